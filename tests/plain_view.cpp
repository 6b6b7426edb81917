// Writes the picture the tests' plain renderer draws of the run after some
// steps as a binary PPM: what the page must show with the same choices and
// camera. Needs a display.
//
//   plain_view STEPS PLANE COLOURING WIDTH HEIGHT OUT.ppm [ELEVATION AZIMUTH DISTANCE X Y]
//
// PLANE is a plane's number or "all", COLOURING "brightness", "magnitude",
// "density" or "speed";
// the camera is the first one unless its five figures are given.
#include <FL/Fl.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "initial_state.h"
#include "plain_renderer.h"

int main(int argc, char** argv) {
    if (argc != 7 && argc != 12) {
        std::fprintf(stderr,
                     "usage: plain_view STEPS PLANE COLOURING WIDTH HEIGHT OUT.ppm "
                     "[ELEVATION AZIMUTH DISTANCE X Y]\n");
        return 2;
    }
    const int steps = std::atoi(argv[1]);
    PlainChoice choice;
    choice.onlyPlane = std::string(argv[2]) == "all" ? -1 : std::atoi(argv[2]);
    const std::string colouring = argv[3];
    const char* names[] = {"brightness", "magnitude", "density", "speed"};
    const auto named = std::find(std::begin(names), std::end(names), colouring);
    if (named == std::end(names)) {
        std::fprintf(stderr, "plain_view: no colouring %s\n", argv[3]);
        return 2;
    }
    choice.colouring = static_cast<PlainColouring>(named - std::begin(names));
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);

    // The steps' lines are not wanted here.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    const std::unique_ptr<Volume> volume = makeInitialVolume();
    for (int step = 0; step < steps; ++step) volume->step();

    Fl::visual(FL_RGB);
    PlainWindow window(0, 0, width, height);
    window.volume = volume.get();
    window.choice = choice;
    if (argc == 12) {
        const auto figure = [&](int i) { return std::strtof(argv[7 + i], nullptr); };
        window.camera = {figure(0), figure(1), figure(2), figure(3), figure(4)};
    }
    window.show();
    while (!window.visible()) Fl::wait();
    window.make_current();
    window.draw();
    glFinish();
    std::vector<unsigned char> pixels(3 * width * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());

    // GL's rows run bottom up, a PPM's top down.
    std::ofstream out(argv[6], std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    for (int row = height - 1; row >= 0; --row) {
        out.write(reinterpret_cast<const char*>(&pixels[3 * width * row]), 3 * width);
    }
    return out ? 0 : 1;
}
