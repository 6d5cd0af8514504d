#include "files/listloading.h"

#include "disk/filesystem.h"
#include "disk/listfile.h"
#include "disk/textencoding.h"
#include "mainform/loadedlist.h"
#include "program/program.h"

namespace {

FileDialogSetup openDialogSetup() {
    FileDialogSetup setup;
    setup.title = QStringLiteral("Load List");
    setup.fileName = QStringLiteral("List.qlf");
    setup.defaultExtension = QStringLiteral("qlf");
    setup.filter = QStringLiteral("Saved Lists (*.qlf)|*.qlf|All Files (*.*)|*.*");
    setup.flags = 4096 + 4;  // file must exist, hide read-only
    return setup;
}

}  // namespace

void loadList(Program& program, FileSystem& fileSystem) {
    const std::optional<QString> path = program.services.openFile(openDialogSetup());
    if (path) {
        loadListFile(program, fileSystem, *path);
    }
}

void loadListFile(Program& program, FileSystem& fileSystem, const QString& path) {
    Services& services = program.services;
    const QString unchanged = QStringLiteral(" The list you have is unchanged.");
    QByteArray bytes;
    if (FileFailure failure = fileSystem.readFile(path, kLargestListFile, bytes)) {
        services.message(unreadableFileText(path, *failure), kErrorTitle);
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

    takeLoadedList(program, std::move(reading.list));
}
