#include "ui/program.h"

void installTestCommands(Program&) {}
