#include "ui/program.h"

void installFileCommands(Program&) {}
