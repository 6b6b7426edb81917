#pragma once

// What the program tells the page around the canvas; its script shows it.
// Written in the page's script, hence C linkage.

#include <string>

extern "C" {

// The run has ended with q.
void showEnd();
// The lattice has reached a new step, the furthest, whose lines it has just
// printed (step 0 prints none), with its counts; largestFinite is -1 for
// none.
void showReached(long step, long green, long infinite, long nan, float largestFinite);
// The step on the canvas, the furthest reached, what the step did in words,
// and the steps whose lines the panel is to hold, first to last.
void showStep(long shown, long furthest, const char* summary, long first, long last);
// Lets the timeline and the speed tell the page of their changes, and gives
// the chart the number of sites its shares are of.
void listenToTimeControls(void* page, long sites);
// Lets the colouring and the plane tell the page of their changes, the
// colouring by its place among the names in `colourings` (separated by
// commas), a plane from 0 to planes - 1 or -1 for all; gives the colour bar
// the map (its colours as r, g, b bytes), the colour of an infinite tracer
// and the map's range in decades.
void listenToPictureControls(void* page, const char* colourings, const unsigned char* map,
                             int colours, const unsigned char* infinite, double lowDecade,
                             double highDecade, int planes);
// Lets the page's address, its Stop and Save picture reach the page.
void listenToAddress(void* page);
// What of the address could not be used, or nothing.
void showAddressProblems(const char* text);
// The view shown, as the address's fragment, without '#': the page's
// script puts it into the address a few times a second at most.
void showAddress(const char* fragment);
// The picture's choices as an address made them: the colouring by its
// place among the colourings, the plane or -1 for all.
void showChoice(int colouring, int plane);
// How far the steps an address asks for have been computed; a target
// below 0 when they are done or stopped.
void showReplay(long reached, long target);
// Downloads the canvas as drawn, named after the step.
void saveCanvas(long step);
// Whether the page steps on every frame.
void showRunning(bool running);
// Why the program cannot go on, in place of the picture.
void showFailure(const char* text);
// How many frames the page has drawn, and whether it has asked for another:
// tests wait on what is drawn, not on the clock. The first frame ends the
// start-up.
void showFrames(long drawn, bool due);
// A stage of the start-up reached, as a mark in the browser's timeline.
void markStartUp(const char* stage);
// Whether the canvas has the keyboard's focus.
bool canvasFocused();
// Whether a field that takes typing has it.
bool textFieldFocused();
}

// The fragment of the page's address, without its '#'.
std::string pageFragment();
