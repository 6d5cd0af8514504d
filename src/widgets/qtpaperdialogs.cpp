#include "qtpaperdialogs.h"

#include "pagepreview.h"
#include "pages/pageframe.h"
#include "pages/papersize.h"
#include "pages/printeddocument.h"
#include "printlayoutpage.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// The papers offered for a PDF, the system's among them, by their short names.
const struct {
    QPageSize::PageSizeId id;
    const char* name;
} kPapers[] = {
    {QPageSize::A4, "A4"},
    {QPageSize::Letter, "Letter"},
    {QPageSize::Legal, "Legal"},
    {QPageSize::A5, "A5"},
    {QPageSize::A3, "A3"},
    {QPageSize::B5, "B5"},
    {QPageSize::Executive, "Executive"},
    {QPageSize::Tabloid, "Tabloid"},
};

// The paper last picked, by Qt's number for it.
const QString kLastPaperKey = QStringLiteral("Printing/lastPaper");

// The printer's own paper where a real printer is chosen; none for printing to a file.
std::optional<QPageSize> printersOwnPaper(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        return std::nullopt;
    }
    const QPageSize paper = QPrinterInfo(printer).defaultPageSize();
    return paper.isValid() ? std::optional(paper) : std::nullopt;
}

}  // namespace

std::optional<QPageSize> QtPaperDialogs::lastPaper() const {
    bool known = false;
    const int id = QSettings().value(kLastPaperKey).toInt(&known);
    if (!known || id < 0 || id >= int(QPageSize::LastPageSize) || id == int(QPageSize::Custom)) {
        return std::nullopt;
    }
    return QPageSize(QPageSize::PageSizeId(id));
}

void QtPaperDialogs::pickedPaper(const QPageSize& paper) {
    // A size of the printer's own that Qt has no number for is not kept.
    if (paper.isValid() && paper.id() != QPageSize::Custom) {
        QSettings().setValue(kLastPaperKey, int(paper.id()));
    }
}

std::optional<print::PaperChoice> QtPaperDialogs::choosePdfPaper(
    const print::PaperChoice& proposed) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Export as PDF"));
    dialog.setObjectName(QStringLiteral("pdfPaper"));
    auto* page = new PrintLayoutPage(lastOptions_.value_or(proposed.options));
    auto* papers = new QComboBox;
    papers->setObjectName(QStringLiteral("pdfPaperSize"));
    const QPageSize current = lastPaper().value_or(proposed.size);
    for (const auto& paper : kPapers) {
        papers->addItem(QString::fromLatin1(paper.name), int(paper.id));
    }
    papers->setCurrentIndex(std::max(0, papers->findData(int(current.id()))));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* paperRow = new QFormLayout;
    paperRow->addRow(QStringLiteral("&Paper:"), papers);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(page);
    column->addLayout(paperRow);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    lastOptions_ = page->options();
    const QPageSize paper(QPageSize::PageSizeId(papers->currentData().toInt()));
    pickedPaper(paper);
    return print::PaperChoice{*lastOptions_, paper};
}

int QtPaperDialogs::print(const print::PrintedList& list) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(print::shownTitle(list));
    print::PaperSources sources = print::systemPaperSources();
    sources.printer = printersOwnPaper(printer);
    sources.lastPicked = lastPaper();
    print::setUpPages(printer, print::choosePaperSize(sources));

    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("printDialog"));
    // The pages are numbered "n of m", and a range of them prints as numbered.
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    auto* page = new PrintLayoutPage(lastOptions_.value_or(print::PrintOptions{}));
    dialog.setOptionTabs({page});
    // Preview beside Print and Cancel: the pages as they stand in the dialog's layout page, on
    // the paper the printer has.
    auto* preview = new QPushButton(QStringLiteral("Pre&view…"));
    preview->setObjectName(QStringLiteral("printPreviewButton"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        buttons->addButton(preview, QDialogButtonBox::ActionRole);
    } else {
        page->layout()->addWidget(preview);
    }
    QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
        PagePreviewDialog pages(list, page->options(), printer.pageLayout().pageSize(), &dialog);
        pages.exec();
    });
    if (dialog.exec() != QDialog::Accepted) {
        return 0;
    }
    lastOptions_ = page->options();
    const QPageSize paper = printer.pageLayout().pageSize();
    pickedPaper(paper);
    // The dialog may have changed the paper and its margins: the paper stays, the margins and
    // the portrait orientation are the pages' own.
    print::setUpPages(printer, paper);
    const std::unique_ptr<print::PrintedDocument> document =
        print::layOut(list, *lastOptions_, printer);
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int last = printer.toPage() > 0 ? printer.toPage() - 1 : document->pageCount() - 1;
    print::paintPages(*document, printer, first, last);
    return document->shortenedTexts();
}
