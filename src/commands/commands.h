#pragma once

class Program;

// Puts every subsystem's handlers into the program's event table, each subsystem through its
// one install function. Whoever makes a Program that is to run (the real windows' start-up,
// the scripted driver, a test) calls this once, before startUp.
void installCommands(Program& program);
