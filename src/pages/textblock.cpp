#include "pages/textblock.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace print {

QString withLineSeparators(const QString& text) {
    if (!text.contains(u'\n') && !text.contains(u'\r')) {
        return text;
    }
    QString separated = text;
    separated.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    separated.replace(u'\n', QChar::LineSeparator);
    separated.replace(u'\r', QChar::LineSeparator);
    return separated;
}

double drawTextLine(QPainter& painter, QPointF baseline, const QString& text, const QFont& font,
                    const QPaintDevice* device) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(text.size()));
    layout.endLayout();
    layout.draw(&painter, baseline - QPointF(0, line.ascent()));
    return line.naturalTextWidth();
}

TextBlock::TextBlock(const QString& text, const QFont& font, double width,
                     const QPaintDevice* device, Qt::Alignment alignment,
                     QTextOption::WrapMode wrap)
    : layout_(std::make_unique<QTextLayout>(withLineSeparators(text), font, device)) {
    QTextOption option(alignment);
    option.setWrapMode(wrap);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    double y = 0;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout_->endLayout();
    height_ = y;
}

TextBlock::~TextBlock() = default;
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;

int TextBlock::lineCount() const {
    return layout_->lineCount();
}

double TextBlock::lineTop(int line) const {
    return layout_->lineAt(line).y();
}

double TextBlock::lineBottom(int line) const {
    const QTextLine textLine = layout_->lineAt(line);
    return textLine.y() + textLine.height();
}

double TextBlock::naturalWidth() const {
    double widest = 0;
    for (int i = 0; i < layout_->lineCount(); ++i) {
        widest = std::max(widest, layout_->lineAt(i).naturalTextWidth());
    }
    return widest;
}

void TextBlock::draw(QPainter& painter, QPointF topLeft) const {
    layout_->draw(&painter, topLeft);
}

void TextBlock::drawLines(QPainter& painter, QPointF topLeft, int first, int end) const {
    if (first >= end) {
        return;
    }
    const QPointF shift = topLeft - QPointF(0, lineTop(first));
    for (int i = first; i < end; ++i) {
        layout_->lineAt(i).draw(&painter, shift);
    }
}

}  // namespace print
