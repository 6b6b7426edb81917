#pragma once

// The messages between the program and the page's script, each by one name
// on both sides: web/page/bridge.js declares the same ones.

struct RunChart;
class WorldPage;

// From the program to the page: each calls the script's handler of the
// same name.
extern "C" {

// The page's handle, for the script to send its messages back with.
void connectPage(WorldPage* page);
// The colour bar's map (its colours as r, g, b bytes), the colour of an
// infinite value, the map's range in decades and in speeds, and the number
// of planes.
void showColourMap(const unsigned char* map, int colours, const unsigned char* infinite,
                   double lowDecade, double highDecade, double slowest, double fastest, int planes);
// The lattice has reached a new step, the furthest, whose lines it has just
// printed; step 0 prints none.
void showReached(long step);
// The step on the canvas, the furthest reached, what the step shown did in
// words, and the steps whose lines the panel is to hold, first to last.
void showStep(long shown, long furthest, const char* summary, long first, long last);
// Whether Run is going forward at its speed.
void showRunning(bool running);
// The picture's choices, as an address made them: the colouring by its
// name, the plane or -1 for all.
void showChoice(const char* colouring, int plane);
// The view shown, as the address's fragment without '#': the script puts
// it into the address a few times a second at most.
void showAddress(const char* fragment);
// What of the address could not be used, or nothing.
void showAddressProblems(const char* text);
// How far the steps an address asks for have been computed; a target
// below 0 when they are done or stopped.
void showReplay(long reached, long target);
// The site picked, in words at the step shown, and where it is; "" and -1s
// for none.
void showSite(const char* text, int column, int row, int plane);
// A file the script asked for, by its name and bytes: a view of the
// program's memory, to be copied or used up before the call returns.
void takeFile(const char* name, const unsigned char* data, int length);
// A frame of a video, width x height RGBA pixels, rows from the top: a view
// of the program's memory, to be copied before the call returns.
void takeFrame(const unsigned char* rgba, int width, int height);
// Downloads the canvas as drawn, named after the step.
void saveCanvas(long step);
// How many frames the page has drawn, and whether it has asked for another:
// tests wait on what is drawn, not on the clock. The first frame ends the
// start-up.
void showFrames(long drawn, bool due);
// The run has ended with q.
void showEnd();
// Why the program cannot go on, in place of the picture.
void showFailure(const char* text);

}  // extern "C"

// The run so far, in the columns the script asked for with requestChart,
// with the picked site's values and the step shown.
void showChart(const RunChart& chart, long shown);

// From the page to the program, each with the handle `connect` gave; the
// script calls them by these names. A value the page's controls cannot give
// is ignored.
extern "C" {

// Shows a step reached, from 0 to the furthest.
void goTo(WorldPage* page, long step);
// Step: the next step, computed only from the furthest.
void stepForward(WorldPage* page);
// Back: the step before.
void stepBack(WorldPage* page);
// Run, or Pause.
void toggleRun(WorldPage* page);
// Run's pace in steps a second; 0 steps on every frame.
void setSpeed(WorldPage* page, double stepsPerSecond);
// The colouring by its name, and a plane from 0 to 49 or -1 for all.
void choosePicture(WorldPage* page, const char* colouring, int plane);
// The address was changed in the tab: shows its view.
void openAddress(WorldPage* page);
// Stop: ends the computing of an address's steps at the step reached.
void stopReplay(WorldPage* page);
// Save picture.
void savePicture(WorldPage* page);
// Asks for showChart, in at most this many columns.
void requestChart(WorldPage* page, int columns);
// Picks the site at column, row and plane, each from 0 to 49; -1s for none.
void pickSite(WorldPage* page, int column, int row, int plane);
// Picks the site of the lines' line "Lattice i", i from 0 to 9.
void pickLine(WorldPage* page, int line);
// A step reached as VTK image data, handed to takeFile.
void requestStepData(WorldPage* page, long step);
// The ParaView collection of the steps from first to last, handed to
// takeFile.
void requestCollection(WorldPage* page, long first, long last);
// A video's frame of a step reached, the camera turned by `turn` degrees,
// width x height pixels, handed to takeFrame.
void renderVideoFrame(WorldPage* page, long step, double turn, int width, int height);

}  // extern "C"
