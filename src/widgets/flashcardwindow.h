#pragma once

#include <memory>

class FormWindow;
class Program;

// The flash card window, "Flash Cards": the generic window over the flash card model, its card
// labels in the card font, its tab order from the first seconds box to In Order. Hidden until
// the program opens it. Space flips the card, Right and Left step, unless the focus is in a
// seconds box.
std::unique_ptr<FormWindow> makeFlashCardWindow(Program& program);
