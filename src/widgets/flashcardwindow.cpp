#include "flashcardwindow.h"

#include "controlfont.h"
#include "formview.h"
#include "formwindow.h"
#include "program/program.h"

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
    return window;
}
