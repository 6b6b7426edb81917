#pragma once

// When Run takes its next step. Frames come at the screen's pace, not at
// the step's: a step is due on the first frame at or a little before its
// time, the next one a period after it, so that the pace holds over many
// frames; a frame that comes a period late or more starts the count again
// from now, with no burst of steps to catch up.
class RunPace {
public:
    // Steps a second; 0 steps on every frame.
    void setSpeed(double stepsPerSecond);
    // The first step on the next frame.
    void restart() { nextStepAt = 0; }
    // Whether a step is due on a frame at `now` ms; if so, the next one is
    // counted from it.
    bool stepDue(double now);

private:
    double period = 100;  // ms between steps
    double nextStepAt = 0;
};
