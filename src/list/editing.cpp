// Add to List appends entries at the end of the list; Correct List retypes chosen entries with
// their current texts proposed. installEditingCommands also puts the removal, display and search
// commands into the event table.

#include "store/number.h"
#include "quiz/rangeprompt.h"
#include "list/mainform.h"
#include "program/program.h"
#include "list/removing.h"
#include "list/showing.h"

namespace {

// Add to List's count prompt: the number of entries to add, or nothing when cancelled. The
// answer must read as a number of 0 or more whose rounded value still fits the list; anything
// else, the empty answer included, asks again without a message. A fractional count adds its
// rounded value, the same rounding every other count prompt uses.
std::optional<int> askAddCount(Services& services, int listsize) {
    const int room = kMaxListsize - listsize;
    for (;;) {
        const std::optional<QString> answer = services.input(
            QStringLiteral("Add how many elements?"), QStringLiteral("Adding new elements"));
        if (!answer) {
            return std::nullopt;
        }
        if (const std::optional<int> count = roundedCountUpTo(*answer, room)) {
            return count;
        }
    }
}

void addToList(Program& program) {
    ListStore& store = program.store;
    Services& services = program.services;
    const std::optional<int> count = askAddCount(services, store.Listsize);
    if (!count || *count <= 0) {
        return;
    }
    const int oldSize = store.Listsize;
    store.Listsize = oldSize + *count;
    store.Wordlist.resizeKeeping(store.Listsize);
    store.Deflist.resizeKeeping(store.Listsize);
    for (int i = oldSize + 1; i <= store.Listsize; ++i) {
        const QString number = u' ' + QString::number(i);
        const std::optional<QString> word = services.input(
            QStringLiteral("Enter the word"), QStringLiteral("Adding ") + store.Vocname + number);
        store.Wordlist.set(i, word.value_or(QString()));
        std::optional<QString> definition;
        if (word) {
            definition = services.input(QStringLiteral("Enter in the corresponding value, such as "
                                                       "definition or meaning if it is a word."),
                                        QStringLiteral("Adding ") + store.Defname + number);
            store.Deflist.set(i, definition.value_or(QString()));
        }
        if (!definition) {
            // The entry being typed goes, even when its word was given; earlier ones stay.
            store.Listsize = i - 1;
            store.Wordlist.resizeKeeping(store.Listsize);
            store.Deflist.resizeKeeping(store.Listsize);
            break;
        }
    }
    showList(program, store.Listsize, store.Wordlist, store.Deflist);
    services.message(QStringLiteral("Done!"));
}

// One entry chosen for correction, with the number shown for it: as typed in the count form,
// in plain decimal in the range form.
struct ChosenEntry {
    int entry;
    QString shownNumber;
};

// Asks the count form's entry numbers one by one; nothing when a box is cancelled. A number
// that does not round into 1..listsize asks again without a message.
std::optional<QList<ChosenEntry>> askEntryNumbers(Services& services, int count, int listsize) {
    QList<ChosenEntry> chosen;
    chosen.reserve(count);
    for (int j = 1; j <= count; ++j) {
        for (;;) {
            const std::optional<QString> answer = services.input(
                QStringLiteral("Enter in the number of the element you want to correct"),
                QStringLiteral("This is correction number ") + QString::number(j));
            if (!answer) {
                return std::nullopt;
            }
            if (const std::optional<int> entry = roundedNumberIn(*answer, 1, listsize)) {
                chosen.append({*entry, *answer});
                break;
            }
        }
    }
    return chosen;
}

void correctList(Program& program) {
    ListStore& store = program.store;
    Services& services = program.services;
    program.main.Text1->setText(QString());
    const RangeChoice choice =
        askRange(services, QStringLiteral("Correct how many elements?"),
                 QStringLiteral("Number of elements to correct"), store.Listsize);
    QList<ChosenEntry> chosen;
    switch (choice.kind) {
        case RangeChoice::Kind::Cancelled:
        case RangeChoice::Kind::Refused:
            return;
        case RangeChoice::Kind::Range:
            for (int k = choice.first; k <= choice.last; ++k) {
                chosen.append({k, QString::number(k)});
            }
            break;
        case RangeChoice::Kind::Count: {
            // A fractional count asks its rounded value of numbers.
            if (choice.last == 0) {
                return;
            }
            std::optional<QList<ChosenEntry>> numbers =
                askEntryNumbers(services, choice.last, store.Listsize);
            if (!numbers) {
                return;
            }
            chosen = std::move(*numbers);
            break;
        }
    }

    QString lines;
    for (const ChosenEntry& entry : chosen) {
        lines += entry.shownNumber + QStringLiteral(". ") + store.Wordlist[entry.entry] + u'-' +
                 store.Deflist[entry.entry] + store.Newline;
    }
    program.main.Text1->setText(lines);

    // Neither retyping box tells Cancel from OK: Cancel stores the empty text.
    for (const ChosenEntry& entry : chosen) {
        const int k = entry.entry;
        const std::optional<QString> word =
            services.input(QStringLiteral("Enter in the element"),
                           QStringLiteral("Element ") + entry.shownNumber, store.Wordlist[k]);
        store.Wordlist.set(k, word.value_or(QString()));
        const std::optional<QString> definition = services.input(
            QStringLiteral("Enter in the corresponding value, such as the definition if it is a "
                           "word."),
            QStringLiteral("Definition of Element ") + entry.shownNumber, store.Deflist[k]);
        store.Deflist.set(k, definition.value_or(QString()));
    }
    showList(program, store.Listsize, store.Wordlist, store.Deflist);
    services.message(QStringLiteral("Done!"));
}

}  // namespace

void installEditingCommands(Program& program) {
    MainFormModel& main = program.main;
    program.onClick(main.cmdadd, [&program] { addToList(program); });
    program.onClick(main.cmdcorrect, [&program] { correctList(program); });
    program.onClick(main.cmdsubtract, [&program] { removeItemsFromList(program); });
    program.onClick(main.cmddisplay, [&program] { displayList(program); });
    program.onClick(main.cmdsearch, [&program] { searchList(program); });
    program.onClick(main.optd, [&program] { selectSearchColumn(program, true); });
    program.onClick(main.optv, [&program] { selectSearchColumn(program, false); });
}
