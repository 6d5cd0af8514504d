// Load List (cmdload), Save List (cmdsave) and Save Missed Questions (cmdisave).

#include "files/filecommands.h"

#include "disk/filesystem.h"
#include "files/listloading.h"
#include "files/listsaving.h"
#include "program/program.h"

void installFileCommands(Program& program) {
    program.fileSystem = std::make_shared<DiskFileSystem>();
    program.onClick(program.main.cmdload, [&program] { loadList(program, *program.fileSystem); });
    program.onClick(program.main.cmdsave, [&program] {
        const ListStore& store = program.store;
        saveList(program, *program.fileSystem, store.Listsize, store.Wordlist, store.Deflist);
    });
    program.onClick(program.main.cmdisave, [&program] {
        const ListStore& store = program.store;
        saveList(program, *program.fileSystem, store.Nummissed, store.Missedwords,
                 store.Misseddefs);
    });
}
