#include "run_pace.h"

namespace {

// A step is on time on a frame that comes this little before it is due.
constexpr double kLeewayMs = 4;

}  // namespace

void RunPace::setSpeed(double stepsPerSecond) {
    period = stepsPerSecond > 0 ? 1000 / stepsPerSecond : 0;
}

bool RunPace::stepDue(double now) {
    if (now + kLeewayMs < nextStepAt) return false;
    nextStepAt = now - nextStepAt < period ? nextStepAt + period : now + period;
    return true;
}
