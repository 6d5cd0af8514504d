#include "mainform/mainform.h"

#include "mainform/numbertext.h"

#include <QStringBuilder>
#include "program/program.h"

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
    // Room for every line, numbers counted at their widest, so that the text grows in place.
    qsizetype length = 0;
    for (int k = 1; k <= count; ++k) {
        length +=
            kNumberRoom + separator.size() + words[k].size() + 1 + defs[k].size() + newline.size();
    }
    QString text;
    text.reserve(length);
    for (int k = 1; k <= count; ++k) {
        text += DecimalDigits(k).view() % separator % words[k] % u'-' % defs[k] % newline;
    }
    program.main.Text1->setText(text);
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
