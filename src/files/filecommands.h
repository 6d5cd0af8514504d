#pragma once

class Program;

// Puts the handlers of Load List, Save List and Save Missed Questions into the program's event
// table.
void installFileCommands(Program& program);
