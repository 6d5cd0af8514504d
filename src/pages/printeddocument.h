#pragma once

// The printed pages of one list in one layout, for any paged device: a QPrinter for print and
// preview, a QPdfWriter for PDF. The layout is worked out once, against the device's page
// size and resolution; each page is then painted on its own, so that a preview paints only the
// pages it shows.

#include "pages/printedlist.h"

#include <QByteArray>

#include <memory>

class QPageSize;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace print {

class PrintedDocument {
public:
    virtual ~PrintedDocument() = default;
    virtual int pageCount() const = 0;
    // Page `page` (from 0), the painter's origin at the top left inside the margins.
    virtual void paintPage(QPainter& painter, int page) = 0;
    // The texts that did not fit even at the smallest size and end in "…", on the pages
    // painted so far (the cards).
    virtual int shortenedTexts() const { return 0; }
};

// The device's page layout must be set already (setUpPages).
std::unique_ptr<PrintedDocument> layOut(const PrintedList& list, const PrintOptions& options,
                                        const QPaintDevice& device);

// Pages first..last (from 0) painted onto the device, each on a page of its own.
void paintPages(PrintedDocument& document, QPagedPaintDevice& device, int first, int last);

struct PdfResult {
    QByteArray bytes;  // empty when the PDF could not be made
    int pageCount = 0;
    int shortenedTexts = 0;
};

// The whole document as a PDF of the page size.
PdfResult pdfOf(const PrintedList& list, const PrintOptions& options, const QPageSize& size);

// The note that tells how many texts did not fit ("3 cards did not fit ..."), or none.
QString shortenedNote(int shortenedTexts);

}  // namespace print
