#include "print/carddocument.h"

#include "print/printfonts.h"
#include "print/textblock.h"

#include <QPainter>

#include <algorithm>

namespace print {

namespace {

constexpr double kCardPaddingMillimetres = 4;

constexpr auto kBetweenWords = QTextOption::WordWrap;
constexpr auto kAnywhere = QTextOption::WrapAtWordBoundaryOrAnywhere;

bool fits(const QString& text, double points, double width, double height,
          const QPaintDevice& device, QTextOption::WrapMode wrap = kBetweenWords) {
    const TextBlock block(text, sansFont(points), width, &device, Qt::AlignHCenter, wrap);
    return block.height() <= height && (wrap != kBetweenWords || block.naturalWidth() <= width);
}

// The longest start of the text that, with "…" after it, fits at the smallest size.
QString shortenedToFit(const QString& text, double width, double height,
                       const QPaintDevice& device) {
    const QString ellipsis(QChar(0x2026));
    qsizetype low = 0;  // fits (nothing but "…" always does on a card)
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(text.left(middle) + ellipsis, kSmallestCardPoints, width, height, device,
                 kAnywhere)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // Not in the middle of a surrogate pair.
    if (low > 0 && text.at(low - 1).isHighSurrogate()) {
        --low;
    }
    return text.left(low).trimmed() + ellipsis;
}

}  // namespace

FittedText fitText(const QString& text, double width, double height, const QPaintDevice& device) {
    // Most words fit at the largest size: one layout for them.
    if (fits(text, kLargestCardPoints, width, height, device)) {
        return {text, kLargestCardPoints, kBetweenWords, false};
    }
    if (!fits(text, kSmallestCardPoints, width, height, device)) {
        if (fits(text, kSmallestCardPoints, width, height, device, kAnywhere)) {
            return {text, kSmallestCardPoints, kAnywhere, false};
        }
        return {shortenedToFit(text, width, height, device), kSmallestCardPoints, kAnywhere, true};
    }
    // The largest whole size that fits, between the smallest (fits) and the largest (does not).
    int low = int(kSmallestCardPoints);
    int high = int(kLargestCardPoints) - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(text, middle, width, height, device)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return {text, double(low), kBetweenWords, false};
}

CardDocument::CardDocument(const PrintedList& list, const QPaintDevice& device)
    : device_(device),
      geometry_(device),
      frame_(shownTitle(list), device),
      words_(list.words),
      definitions_(list.definitions) {}

int CardDocument::pageCount() const {
    return std::max(1, int((words_.size() + kRows - 1) / kRows));
}

void CardDocument::paintCard(QPainter& painter, const QString& text, const QRectF& card) {
    const double padding = geometry_.mm(kCardPaddingMillimetres);
    const QRectF inner = card.adjusted(padding, padding, -padding, -padding);
    const FittedText fitted = fitText(text, inner.width(), inner.height(), device_);
    if (fitted.shortened) {
        ++shortened_;
    }
    const TextBlock block(fitted.text, sansFont(fitted.points), inner.width(), &device_,
                          Qt::AlignHCenter, fitted.wrap);
    painter.setPen(Qt::black);
    block.draw(painter, QPointF(inner.left(), inner.top() + (inner.height() - block.height()) / 2));
}

void CardDocument::paintPage(QPainter& painter, int page) {
    const int first = page * kRows;
    const int rows = std::clamp(int(words_.size()) - first, 0, kRows);
    const double rowHeight = (geometry_.height - frame_.footerHeight()) / kRows;
    const double half = geometry_.width / 2;
    for (int row = 0; row < rows; ++row) {
        const double top = row * rowHeight;
        paintCard(painter, words_.at(first + row), QRectF(0, top, half, rowHeight));
        paintCard(painter, definitions_.at(first + row), QRectF(half, top, half, rowHeight));
    }
    if (rows > 0) {
        const double bottom = rows * rowHeight;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, geometry_.pt(0.5)));
        painter.drawRect(QRectF(0, 0, geometry_.width, bottom));
        for (int row = 1; row < rows; ++row) {
            painter.drawLine(QPointF(0, row * rowHeight),
                             QPointF(geometry_.width, row * rowHeight));
        }
        QPen fold(QColor(90, 90, 90), geometry_.pt(0.5), Qt::CustomDashLine);
        fold.setDashPattern({8, 6});
        painter.setPen(fold);
        painter.drawLine(QPointF(half, 0), QPointF(half, bottom));
    }
    frame_.drawFooter(painter, page, pageCount());
}

}  // namespace print
