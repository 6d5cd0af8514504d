#include "flashcardwindow.h"

#include "controlfont.h"
#include "formview.h"
#include "formwindow.h"
#include "program/program.h"

#include <QAbstractButton>
#include <QShortcut>

namespace {

// A learner drills without the mouse: Space flips the card, Right and Left step to the next and
// the previous card, as a click on Flip, Next and Back does (and not while they are disabled).
// In a seconds box those keys edit the number: a line edit claims them before a window shortcut.
void addCardKeys(FormWindow& window, const FlashFormModel& flash) {
    const std::pair<Qt::Key, const ControlModel*> keys[] = {{Qt::Key_Space, flash.cmdflip},
                                                            {Qt::Key_Right, flash.cmdnext},
                                                            {Qt::Key_Left, flash.cmdback}};
    for (const auto& [key, control] : keys) {
        auto* button = qobject_cast<QAbstractButton*>(window.clientArea()->widgetFor(control));
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    }
}

}  // namespace

std::unique_ptr<FormWindow> makeFlashCardWindow(Program& program) {
    const FlashFormModel& flash = program.flash;
    ControlLook look;
    for (const ControlModel* card : {flash.lbltype, flash.lblelement, flash.lbldisplay}) {
        look.labelFonts.insert(card, cardFont());
    }
    auto window = std::make_unique<FormWindow>(program, program.flash, look);
    window->setKeyboardOrder({flash.txtworddisplay, flash.txtdefdisplay, flash.Command1,
                              flash.cmdstart, flash.cmdstop, flash.cmddisplay, flash.cmdflip,
                              flash.cmdnext, flash.cmdback, flash.cmdchoose, flash.Option1,
                              flash.Option2});
    addCardKeys(*window, flash);
    return window;
}
