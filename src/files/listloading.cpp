#include "files/listloading.h"

#include "disk/filesystem.h"
#include "disk/listfile.h"
#include "disk/textencoding.h"
#include "flash/flashcards.h"
#include "list/mainform.h"
#include "program/program.h"

namespace {

// Far beyond any list of 32767 entries a person types; keeps a mistaken pick of some huge file
// from exhausting memory.
constexpr qint64 kLargestListFile = qint64(256) * 1024 * 1024;

FileDialogSetup openDialogSetup() {
    FileDialogSetup setup;
    setup.title = QStringLiteral("Load List");
    setup.fileName = QStringLiteral("List.qlf");
    setup.defaultExtension = QStringLiteral("qlf");
    setup.filter = QStringLiteral("Saved Lists (*.qlf)|*.qlf|All Files (*.*)|*.*");
    setup.flags = 4096 + 4;  // file must exist, hide read-only
    return setup;
}

void takeList(Program& program, SavedList& list) {
    ListStore& store = program.store;
    store.Listsize = list.count;
    store.Defname = list.names.Defname;
    store.Vocname = list.names.Vocname;
    store.Defquestion = list.names.Defquestion;
    store.Vocquestion = list.names.Vocquestion;
    store.Wordlist.assign(std::move(list.words));
    store.Deflist.assign(std::move(list.definitions));
}

}  // namespace

void loadList(Program& program, FileSystem& fileSystem) {
    const std::optional<QString> path = program.services.openFile(openDialogSetup());
    if (path) {
        loadListFile(program, fileSystem, *path);
    }
}

void openListFile(Program& program, const QString& path) {
    program.perform(program.main.cmdload,
                    [&program, path] { loadListFile(program, *program.fileSystem, path); });
}

void loadListFile(Program& program, FileSystem& fileSystem, const QString& path) {
    Services& services = program.services;
    const QString unchanged = QStringLiteral(" The list you have is unchanged.");
    QByteArray bytes;
    if (FileFailure failure = fileSystem.readFile(path, kLargestListFile, bytes)) {
        services.message(QStringLiteral("The file ") + path +
                             QStringLiteral(" could not be read: ") + *failure + u'.' + unchanged,
                         kErrorTitle);
        return;
    }
    SavedListReading reading = readSavedList(decodeFileText(bytes));
    bytes = QByteArray();
    switch (reading.outcome) {
        case SavedListReading::Outcome::NotASavedList:
            services.message(QStringLiteral("Not a valid saved list"), kErrorTitle);
            return;
        case SavedListReading::Outcome::Malformed:
            services.message(QStringLiteral("The file ") + path +
                                 QStringLiteral(" is not a complete saved list: ") +
                                 reading.problem + u'.' + unchanged,
                             kErrorTitle);
            return;
        case SavedListReading::Outcome::Read:
            break;
    }

    takeList(program, reading.list);
    refreshCaptions(program);
    enableListCommands(program);
    setMissedCommandsEnabled(program, false);
    program.store.Anymissed = false;
    services.message(QStringLiteral("Loaded!"));
    program.main.Text1->setText(QString());
    showFirstFlashCard(program);
}
