#pragma once

class FileSystem;
class Program;

// Load List: the Open dialog, then the chosen file replaces the list in the store, but only a
// complete saved list does; anything else is refused with a message and changes nothing.
void loadList(Program& program, FileSystem& fileSystem);

// A load brings an open flash card window to card 1 of the new list, first side up.
void showFirstFlashCard(Program& program);
