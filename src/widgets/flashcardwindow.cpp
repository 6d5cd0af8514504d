#include "flashcardwindow.h"

#include "controlfont.h"
#include "formview.h"
#include "formwindow.h"
#include "languagesupport.h"
#include "program/program.h"
#include "twips.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QShortcut>

namespace {

// A learner drills without the mouse: Space flips the card, Right and Left step to the next and
// the previous card, as a click on Flip, Next and Back does (and not while they are disabled).
// Space on a focused Flip, Next or Back presses that button, so that Space, like Enter, walks
// the cards side by side as Flip and Next hand the focus to each other. In a seconds box those
// keys edit the number: a line edit claims them before a window shortcut.
void addCardKeys(FormWindow& window, const FlashFormModel& flash) {
    const auto button = [&window](const ControlModel* control) {
        return qobject_cast<QAbstractButton*>(window.clientArea()->widgetFor(control));
    };
    QAbstractButton* flip = button(flash.cmdflip);
    const QList<QAbstractButton*> cardButtons = {flip, button(flash.cmdnext),
                                                 button(flash.cmdback)};
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), &window);
    QObject::connect(space, &QShortcut::activated, &window, [&window, flip, cardButtons] {
        auto* focused = qobject_cast<QAbstractButton*>(window.focusWidget());
        (cardButtons.contains(focused) ? focused : flip)->click();
    });
    for (const auto& [key, control] :
         {std::pair(Qt::Key_Right, flash.cmdnext), std::pair(Qt::Key_Left, flash.cmdback)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, button(control), &QAbstractButton::click);
    }
}

// Where the Hear button goes: right of Choose a Card, in the row of the card buttons, in space
// no control takes.
constexpr TwipsRect kHearButton{10680, 6360, 1095, 615};

// The side shown is a word when its caption is the first column's name.
void addHearButton(FormWindow& window, Program& program, LanguageSupport& language) {
    const FlashFormModel& flash = program.flash;
    auto* hear = new QPushButton(QStringLiteral("Hear"), window.clientArea());
    hear->setObjectName(QStringLiteral("hearButton"));
    hear->setGeometry(pixelRect(kHearButton));
    hear->setFont(controlFont());
    const auto update = [hear, &language] {
        hear->setEnabled(language.canHear());
        hear->setToolTip(language.hearToolTip() + QStringLiteral(" (H)"));
    };
    update();
    QObject::connect(&language.speaker(), &Speaker::availabilityChanged, hear, update);
    QObject::connect(hear, &QPushButton::clicked, &window, [&program, &language, &flash] {
        const QString text = flash.lbldisplay->caption();
        if (text.isEmpty()) {
            return;
        }
        const bool word = flash.lbltype->caption() == program.store.Vocname;
        language.hear(text, word ? ListColumns::Words : ListColumns::Definitions);
    });
    auto* key = new QShortcut(QKeySequence(Qt::Key_H), &window);
    QObject::connect(key, &QShortcut::activated, hear, &QAbstractButton::click);
    // Leaving the window stops its word.
    QObject::connect(&flash, &FormModel::closed, &language.speaker(), &Speaker::stop);
    QObject::connect(&flash, &FormModel::shown, &language.speaker(), &Speaker::prepare);
    language.speaker().prepare();
}

}  // namespace

std::unique_ptr<FormWindow> makeFlashCardWindow(Program& program, LanguageSupport* language) {
    const FlashFormModel& flash = program.flash;
    ControlLook look;
    for (const ControlModel* card : {flash.lbltype, flash.lblelement, flash.lbldisplay}) {
        look.labelFonts.insert(card, cardFont());
    }
    // The two seconds labels stand side by side: they show one size.
    look.fittedTogether.append(QList<const ControlModel*>{flash.Label1, flash.Label2});
    auto window = std::make_unique<FormWindow>(program, program.flash, look);
    window->setKeyboardOrder({flash.txtworddisplay, flash.txtdefdisplay, flash.Command1,
                              flash.cmdstart, flash.cmdstop, flash.cmddisplay, flash.cmdflip,
                              flash.cmdnext, flash.cmdback, flash.cmdchoose, flash.Option1,
                              flash.Option2});
    addCardKeys(*window, flash);
    if (language) {
        addHearButton(*window, program, *language);
    }
    return window;
}

FlashCardWindowOnDemand::FlashCardWindowOnDemand(Program& program, LanguageSupport* language) {
    // A window made while the program announces the opening misses that announcement: it is
    // shown here, and hears every later one itself.
    connect(&program.flash, &FormModel::shown, this, [this, &program, language] {
        if (!window_) {
            window_ = makeFlashCardWindow(program, language);
            window_->showAsOpened();
        }
    });
}

FlashCardWindowOnDemand::~FlashCardWindowOnDemand() = default;
