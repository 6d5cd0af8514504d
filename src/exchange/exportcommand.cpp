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
    if (const std::optional<WholeFileFailure> failure =
            writeWholeFile(fileSystem, *path, file.bytes)) {
        if (failure->placed) {
            services.message(QStringLiteral("The list was exported to ") + *path +
                                 QStringLiteral(", but the system could not confirm that it is "
                                                "safely on disk (") +
                                 failure->reason + QStringLiteral("). Please export again."),
                             kErrorTitle);
        } else {
            services.message(
                failed + QStringLiteral("the file could not be written (") + failure->reason +
                    QStringLiteral("). Nothing was written.") +
                    (replacing ? QStringLiteral(" The file is as it was.") : QString()),
                kErrorTitle);
        }
        return;
    }
    QString done = QStringLiteral("Exported!");
    for (const exchange::ImportWarning& warning : file.warnings) {
        done += u'\n' + warning.text;
    }
    services.message(done);
}
