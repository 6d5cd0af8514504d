#pragma once

#include "quiz/testflow.h"

class Program;

// The test commands of the main window, one per way of choosing the questions.

// Entries of a count or a range, in list order, titled "Testing Element <entry number>".
void runOrderTest(Program& program, Direction direction);

// Entries of a count or a range, drawn at random without repeats, titled
// "<questions still to come> questions to go!".
void runRandomTest(Program& program, Direction direction);

// A count of the missed pairs, drawn at random without repeats. Counts its answers on its own:
// the missed lists, Numcorrect and Nummissed stay as the last test over the list left them.
void runMissedTest(Program& program, Direction direction);

// The missed pairs as numbered lines in Text1, word first.
void displayMissed(Program& program);
