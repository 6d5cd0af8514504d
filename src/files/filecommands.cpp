// Load List (cmdload), Save List (cmdsave) and Save Missed Questions (cmdisave).

#include "files/filecommands.h"

#include "files/filesystem.h"
#include "files/listloading.h"
#include "files/listsaving.h"
#include "program/program.h"

void installFileCommands(Program& program) {
    static DiskFileSystem disk;
    program.onClick(program.main.cmdload, [&program] { loadList(program, disk); });
    program.onClick(program.main.cmdsave, [&program] {
        const ListStore& store = program.store;
        saveList(program, disk, store.Listsize, store.Wordlist, store.Deflist);
    });
    program.onClick(program.main.cmdisave, [&program] {
        const ListStore& store = program.store;
        saveList(program, disk, store.Nummissed, store.Missedwords, store.Misseddefs);
    });
}
