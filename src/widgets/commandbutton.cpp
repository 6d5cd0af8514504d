#include "commandbutton.h"

#include "literalcaption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {}

void CommandButton::setCaption(const QString& caption) {
    caption_ = caption;
    // The plain button text serves accessibility.
    setText(literalCaption(caption));
    fitted_ = false;
    update();
}

QRect CommandButton::captionArea() const {
    QStyleOptionButton option;
    option.initFrom(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return rect().adjusted(frame, frame, -frame, -frame);
}

QFont CommandButton::captionFont() const {
    fitCaption();
    return captionFont_;
}

int CommandButton::captionFlags() const {
    fitCaption();
    return captionFlags_;
}

void CommandButton::fitCaption() const {
    if (fitted_) {
        return;
    }
    const QRect area = captionArea();
    QFont font = this->font();
    // Break between words; a single word wider than the button is broken where it must be.
    // Where the lines are still too tall, the font steps down a point at a time.
    for (;;) {
        const QFontMetrics metrics(font);
        int flags = Qt::AlignCenter | Qt::TextWordWrap;
        QRect needed = metrics.boundingRect(area, flags, caption_);
        if (needed.width() > area.width()) {
            flags = Qt::AlignCenter | Qt::TextWrapAnywhere;
            needed = metrics.boundingRect(area, flags, caption_);
        }
        captionFont_ = font;
        captionFlags_ = flags;
        if (needed.height() <= area.height() || font.pointSizeF() <= 6) {
            break;
        }
        font.setPointSizeF(font.pointSizeF() - 1);
    }
    fitted_ = true;
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    fitCaption();
    painter.setFont(captionFont_);
    style()->drawItemText(&painter, captionArea(), captionFlags_, option.palette, isEnabled(),
                          caption_, QPalette::ButtonText);
}

void CommandButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitted_ = false;
    }
    QPushButton::changeEvent(event);
}

void CommandButton::resizeEvent(QResizeEvent* event) {
    fitted_ = false;
    QPushButton::resizeEvent(event);
}
