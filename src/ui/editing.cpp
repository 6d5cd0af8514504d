#include "ui/program.h"

void installEditingCommands(Program&) {}
