#pragma once

class FileSystem;
class Program;

// Load List: the Open dialog, then the chosen file replaces the list in the store, but only a
// complete saved list does; anything else is refused with a message and changes nothing.
void loadList(Program& program, FileSystem& fileSystem);
