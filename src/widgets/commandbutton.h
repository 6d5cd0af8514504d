#pragma once

#include <QPushButton>
#include <QString>

// A push button whose caption wraps onto several lines when it does not fit on one, as the
// command buttons of the windows are designed: "Test over Incorrect Definitions" on two lines.
// The caption is shown as typed: an "&" in a column name is no keyboard mnemonic.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};
