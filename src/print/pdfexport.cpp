#include "print/pdfexport.h"

#include "mainform/exportedfile.h"
#include "pages/papersize.h"
#include "pages/printeddocument.h"
#include "print/printcommands.h"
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
    const std::optional<bool> replacing = mayExportTo(program, fileSystem, *path);
    if (!replacing) {
        return;
    }
    const PdfResult pdf = pdfOf(list, choice->options, choice->size);
    if (!writeExportedFile(program, fileSystem, *path, pdf.bytes, *replacing)) {
        return;
    }
    QString done = QStringLiteral("Exported!");
    if (pdf.shortenedTexts > 0) {
        done += u'\n' + shortenedNote(pdf.shortenedTexts);
    }
    services.message(done);
}

}  // namespace print
