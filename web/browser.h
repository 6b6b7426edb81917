#pragma once

// What the program reads off the browser itself, and marks in its timeline.

#include <string>

// The fragment of the page's address, without its '#', every byte of it.
std::string pageFragment();
// Whether the canvas has the keyboard's focus.
bool canvasFocused();
// Whether a field that takes typing has it.
bool textFieldFocused();
// A stage of the start-up reached, as a mark in the browser's timeline.
void markStartUp(const char* stage);
