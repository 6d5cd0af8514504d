#include "exchange/exportcommand.h"

#include "disk/filesystem.h"
#include "exchange/exporting.h"
#include "program/program.h"

#include <QFileInfo>

namespace {

FileDialogSetup exportDialogSetup() {
    FileDialogSetup setup;
    setup.title = QStringLiteral("Export List");
    setup.fileName = QStringLiteral("List.tsv");
    setup.defaultExtension = QStringLiteral("tsv");
    setup.filter = QStringLiteral(
        "Tab-separated values (*.tsv *.txt)|*.tsv;*.txt|"
        "Comma-separated values (*.csv)|*.csv|"
        "KDE vocabulary files (*.kvtml)|*.kvtml");
    return setup;
}

exchange::ExportedList storedList(const ListStore& store, const QString& path) {
    exchange::ExportedList list;
    list.title = QFileInfo(path).completeBaseName();
    list.wordName = store.Vocname;
    list.definitionName = store.Defname;
    list.words.reserve(store.Listsize);
    list.definitions.reserve(store.Listsize);
    for (int k = 1; k <= store.Listsize; ++k) {
        list.words.append(store.Wordlist[k]);
        list.definitions.append(store.Deflist[k]);
    }
    return list;
}

// The whole file written and synced beside its place, then put there in one step.
FileFailure writeNewFile(FileSystem& fileSystem, const QString& path, const QByteArray& bytes) {
    std::unique_ptr<NewFile> file;
    if (FileFailure failure = fileSystem.openNewFile(path, file)) {
        return failure;
    }
    if (FileFailure failure = file->write(bytes)) {
        return failure;
    }
    if (FileFailure failure = file->sync()) {
        return failure;
    }
    return file->commit();
}

// The folder that took the new file: a symbolic link's target is replaced in its own folder.
QString placedFolder(const QString& path) {
    const QFileInfo chosen(path);
    return folderOf(chosen.isSymLink() ? chosen.canonicalFilePath() : path);
}

}  // namespace

void exportList(Program& program, FileSystem& fileSystem) {
    Services& services = program.services;
    const std::optional<QString> path = services.saveFile(exportDialogSetup());
    if (!path) {
        return;
    }
    const QString failed = QStringLiteral("Exporting to ") + *path + QStringLiteral(" failed: ");
    const std::optional<exchange::ExportFormat> format = exchange::exportFormatFor(*path);
    if (!format) {
        services.message(failed + QStringLiteral("its name must end in .tsv, .txt, .csv or .kvtml, "
                                                 "which says the format. Nothing was written."),
                         kErrorTitle);
        return;
    }
    // A folder, a device or a pipe is never replaced by a file.
    if (fileSystem.exists(*path) && !fileSystem.isFile(*path)) {
        services.message(failed + QStringLiteral("it is not a regular file. Nothing was written."),
                         kErrorTitle);
        return;
    }
    const bool replacing = fileSystem.isFile(*path);
    if (replacing &&
        !services.askYesNo(QStringLiteral("Are you sure you want to export over the file ") +
                           *path + u'?')) {
        return;
    }

    const exchange::ExportedFile file = exchange::writeExport(
        *format, storedList(program.store, *path), services.currentDateTime());
    if (FileFailure failure = writeNewFile(fileSystem, *path, file.bytes)) {
        services.message(failed + QStringLiteral("the file could not be written (") + *failure +
                             QStringLiteral("). Nothing was written.") +
                             (replacing ? QStringLiteral(" The file is as it was.") : QString()),
                         kErrorTitle);
        return;
    }
    if (FileFailure failure = fileSystem.syncFolder(placedFolder(*path))) {
        services.message(QStringLiteral("The list was exported to ") + *path +
                             QStringLiteral(", but the system could not confirm that it is "
                                            "safely on disk (") +
                             *failure + QStringLiteral("). Please export again."),
                         kErrorTitle);
        return;
    }
    QString done = QStringLiteral("Exported!");
    for (const exchange::ImportWarning& warning : file.warnings) {
        done += u'\n' + warning.text;
    }
    services.message(done);
}
