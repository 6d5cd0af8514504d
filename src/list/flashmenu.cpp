// The Flash Cards menu (mnuflash).

#include "list/listhandlers.h"
#include "program/program.h"

void openFlashCards(Program& program) {
    if (program.store.Listsize < 2) {
        program.services.message(QStringLiteral(
            "Your list is too small. Please pick a bigger list to use Flash Cards."));
    }
    // With two or more entries the flash card window is to open here; it does not exist yet.
}
