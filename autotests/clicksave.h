#pragma once

// Saving as the user does it, for the file tests: a program is started, the entries are put in
// its store, and Save List or Save Missed Questions is clicked, the Save dialog answered with a
// path and the overwrite question with Yes.

#include "commands/commands.h"
#include "disk/filesystem.h"
#include "fakeservices.h"
#include "mainform/mainform.h"
#include "program/program.h"

#include <functional>
#include <memory>

struct SaveClick {
    QString programFolder;
    QString listPath;
    ListArray words;
    ListArray definitions;
    bool missed = false;  // Save Missed Questions, the entries being the missed ones
    std::shared_ptr<FileSystem> fileSystem;   // in place of the disk, when given
    std::function<void(ListStore&)> prepare;  // anything else the store should hold
    std::function<void()> onMessage;          // runs while a message box is shown
};

// Returns the boxes shown, and "ignored: ..." when the command could not be clicked.
inline QStringList clickSave(const SaveClick& save) {
    FakeServices services;
    services.folder = save.programFolder;
    services.files.push_back(save.listPath);
    services.yesNoAnswers.push_back(true);
    services.onMessage = save.onMessage;
    Program program(services);
    installCommands(program,
                    save.fileSystem ? save.fileSystem : std::make_shared<DiskFileSystem>());
    program.startUp();
    ListStore& store = program.store;
    if (save.prepare) {
        save.prepare(store);
    }
    const int count = int(save.words.upperBound());
    ControlModel* command = program.main.cmdsave;
    if (save.missed) {
        store.Nummissed = count;
        store.Missedwords = save.words;
        store.Misseddefs = save.definitions;
        setMissedCommandsEnabled(program, true);
        command = program.main.cmdisave;
    } else {
        store.Listsize = count;
        store.Wordlist = save.words;
        store.Deflist = save.definitions;
        enableListCommands(program);
    }
    if (const IgnoredReason ignored = program.click(command)) {
        services.boxes << QStringLiteral("ignored: ") + *ignored;
    }
    return services.boxes;
}
