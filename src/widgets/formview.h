#pragma once

#include "controlfont.h"
#include "picturebox.h"

#include <QHash>
#include <QWidget>

class ClickableLabel;
class CommandButton;
class ControlModel;
class FormModel;
class Program;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class TimerBinding;

// How a read-only text box of several lines shows its text.
struct TextDisplayStyle {
    bool border = true;
    bool wordWrap = false;
    // The button-face colour of the palette behind the text, in place of the base colour.
    bool buttonFaceBackground = false;
    Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAlwaysOff;
    Qt::ScrollBarPolicy vertical = Qt::ScrollBarAlwaysOff;
};

// The client area of a window: one widget per control of the window's model, each at the
// control's place and size, showing every change of the model at once, and delivering the
// user's clicks and typing to the program. The window says which widget each control gets; this
// class binds them alike.
class FormView : public QWidget {
    Q_OBJECT
public:
    FormView(Program& program, FormModel& form, QWidget* parent = nullptr);

    CommandButton* addCommandButton(ControlModel* control);
    QRadioButton* addOptionButton(ControlModel* control);
    // A one-line text box the user types in.
    QLineEdit* addLineEdit(ControlModel* control);
    // A read-only text box of several lines; the model's CR LF breaks show as line breaks.
    QPlainTextEdit* addTextDisplay(ControlModel* control, const TextDisplayStyle& style);
    // A label of the given font, its text aligned top left and wrapped at word boundaries.
    ClickableLabel* addLabel(ControlModel* control, const QFont& font = controlFont());
    PictureBox* addPicture(ControlModel* control, const QPixmap& picture, PictureBox::Fit fit,
                           bool draggable);
    TimerBinding* addTimer(ControlModel* control);

    // Stacks the widgets in the model's order, its first control topmost, and gives the focus
    // to the control the model names. Called once every control has been added.
    void arrange();

    QWidget* widgetFor(const ControlModel* control) const { return widgets_.value(control); }

private:
    void bind(ControlModel* control, QWidget* widget, const QFont& font);
    void syncOptionButtons();
    void showFocus();

    Program& program_;
    FormModel& form_;
    QHash<const ControlModel*, QWidget*> widgets_;
    QList<std::pair<ControlModel*, QRadioButton*>> optionButtons_;
};
