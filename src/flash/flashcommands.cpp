// The flash card window's handlers and the check that keeps it in line with the list.

#include "flash/flashcommands.h"

#include "flash/flashcards.h"

#include "program/program.h"

void installFlashCommands(Program& program) {
    installCardHandlers(program);
    installTimedDisplay(program);
    program.onEachEvent([&program] { followListChanges(program); });
}
