#include "print/pdfexport.h"

#include "disk/filesystem.h"
#include "print/papersize.h"
#include "print/printcommands.h"
#include "print/printeddocument.h"
#include "program/program.h"

namespace print {

namespace {

FileDialogSetup pdfDialogSetup(const PrintedList& list) {
    FileDialogSetup setup;
    setup.title = QStringLiteral("Export as PDF");
    setup.fileName =
        (list.title.isEmpty() ? QStringLiteral("List") : list.title) + QStringLiteral(".pdf");
    setup.defaultExtension = QStringLiteral("pdf");
    setup.filter = QStringLiteral("PDF documents (*.pdf)|*.pdf");
    return setup;
}

}  // namespace

void exportPdf(Program& program, FileSystem& fileSystem, PaperDialogs& dialogs) {
    Services& services = program.services;
    const PrintedList list = printedListOf(program);
    const std::optional<PaperChoice> choice =
        dialogs.choosePdfPaper({{}, choosePaperSize(systemPaperSources())});
    if (!choice) {
        return;
    }
    const std::optional<QString> path = services.saveFile(pdfDialogSetup(list));
    if (!path) {
        return;
    }
    const QString failed = QStringLiteral("Exporting to ") + *path + QStringLiteral(" failed: ");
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
    const PdfResult pdf = pdfOf(list, choice->options, choice->size);
    if (const std::optional<WholeFileFailure> failure =
            writeWholeFile(fileSystem, *path, pdf.bytes)) {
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
    if (pdf.shortenedTexts > 0) {
        done += u'\n' + shortenedNote(pdf.shortenedTexts);
    }
    services.message(done);
}

}  // namespace print
