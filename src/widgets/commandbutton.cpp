#include "commandbutton.h"

#include "literalcaption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    // The plain button text serves accessibility.
    setText(literalCaption(caption));
    update();
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Break between words; a single word wider than the button is broken where it must be.
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (painter.fontMetrics().boundingRect(area, flags, caption_).width() > area.width()) {
        flags = Qt::AlignCenter | Qt::TextWrapAnywhere;
    }
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), caption_,
                          QPalette::ButtonText);
}
