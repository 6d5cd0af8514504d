#include "list/mainform.h"

#include "list/textwriter.h"
#include "program/program.h"

void startMainWindow(Program& program) {
    ListStore& store = program.store;
    store.Answers.resizeClearing(0);
    program.services.seedRandomFromClock();
    store.Newline = QStringLiteral("\r\n");
    store.Numcorrect = 0;
    store.Nummissed = 0;
    program.main.Tstop = 0;
    store.Flashopen = false;
    store.resetNames();
    program.main.optv->setCaption(store.Defname);
    program.main.optd->setCaption(store.Vocname);
    store.Searchwords = true;
}

void Sreset(Program& program) {
    ListStore& store = program.store;
    store.Listsize = 0;
    store.resetNames();
    refreshCaptions(program);
    store.Wordlist.resizeClearing(0);
    store.Deflist.resizeClearing(0);
}

void refreshCaptions(Program& program) {
    const ListStore& store = program.store;
    MainFormModel& main = program.main;
    main.cmdask->setCaption(QStringLiteral("Test on ") + store.Defname);
    main.cmdask2->setCaption(QStringLiteral("Test on ") + store.Vocname);
    main.cmdrand->setCaption(QStringLiteral("Random Test over ") + store.Defname);
    main.cmdrand2->setCaption(QStringLiteral("Random Test over ") + store.Vocname);
    main.cmdincorrectd->setCaption(QStringLiteral("Test over Incorrect ") + store.Defname);
    main.cmdincorrectv->setCaption(QStringLiteral("Test over Incorrect ") + store.Vocname);
    main.optv->setCaption(store.Defname);
    main.optd->setCaption(store.Vocname);
}

void showList(Program& program, int count, const ListArray& words, const ListArray& defs) {
    const QString& newline = program.store.Newline;
    const QString separator = QStringLiteral(". ");
    qsizetype length = 0;
    for (int k = 1; k <= count; ++k) {
        length += TextWriter::numberLength(k) + separator.size() + words[k].size() + 1 +
                  defs[k].size() + newline.size();
    }
    TextWriter text(length);
    for (int k = 1; k <= count; ++k) {
        text.putNumber(k);
        text.put(separator);
        text.put(words[k]);
        text.put(u"-");
        text.put(defs[k]);
        text.put(newline);
    }
    program.main.Text1->setText(text.take());
}

void enableListCommands(Program& program) {
    MainFormModel& main = program.main;
    for (ControlModel* command : {main.cmdask, main.cmdsave, main.cmdcorrect, main.cmdadd,
                                  main.cmdsubtract, main.cmdinput, main.cmddisplay}) {
        command->setEnabled(true);
    }
    main.cmdbegin->setEnabled(false);
    for (ControlModel* command :
         {main.cmdrand, main.cmdask2, main.cmdrand2, main.mnuselect, main.cmdsearch}) {
        command->setEnabled(true);
    }
}

void setMissedCommandsEnabled(Program& program, bool enabled) {
    MainFormModel& main = program.main;
    for (ControlModel* command :
         {main.cmdincorrectd, main.cmdincorrectv, main.cmdidisplay, main.cmdisave}) {
        command->setEnabled(enabled);
    }
}

QString authorNote() {
    return QStringLiteral(
        "This program was made by Fenwarro. It took about three months of evenings to make, "
        "because I wanted a simple way to learn my vocabulary words and their definitions for "
        "school, and I could not find a program that drilled them the way I wanted. Thank you "
        "for downloading it! If you have a suggestion for a new feature or for better graphics, "
        "please send it to fenwarro@example.com. Everyone who contributes an idea or a picture "
        "will be credited in this box. Version 1.8.0");
}

void installMainWindowCommands(Program& program) {
    MainFormModel& main = program.main;
    program.onClick(main.cmdquit, [&program] { program.end(); });
    program.onClick(main.cmdcredits, [&program] { program.services.message(authorNote()); });
    program.onClick(main.Label1,
                    [&program] { program.services.message(QStringLiteral("Fenwarro")); });
    program.onClick(main.mnuflash, [&program] {
        if (program.store.Listsize < 2) {
            program.services.message(QStringLiteral(
                "Your list is too small. Please pick a bigger list to use Flash Cards."));
            return;
        }
        program.open(program.flash);
    });
}
