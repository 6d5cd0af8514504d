#pragma once

#include <memory>

class FileSystem;
class Program;

// Puts every subsystem's handlers into the program's event table, each subsystem through its
// one install function. Whoever makes a Program that is to run (the real windows' start-up,
// the scripted driver, a test) calls this once, before startUp. The file subsystem is given the
// file system its loads and saves use: a test passes one that fails on purpose.
void installCommands(Program& program, std::shared_ptr<FileSystem> fileSystem);
// The same on the disk.
void installCommands(Program& program);
