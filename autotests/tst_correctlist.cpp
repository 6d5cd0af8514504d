#include "commands/commands.h"
#include "fakeservices.h"
#include "mainform/mainform.h"
#include "program/program.h"

#include <QTest>

class TestCorrectList : public QObject {
    Q_OBJECT
private slots:
    void showsChosenEntriesWhileRetyping_data();
    void showsChosenEntriesWhileRetyping();
};

void TestCorrectList::showsChosenEntriesWhileRetyping_data() {
    QTest::addColumn<QStringList>("answers");  // range prompt, then any entry numbers
    QTest::addColumn<QString>("shown");

    QTest::newRow("range") << QStringList{"3-4"} << "3. w3-d3\r\n4. w4-d4\r\n";
    QTest::newRow("count, numbers as typed and in the order given")
        << QStringList{"2", " 5", "2.0"} << " 5. w5-d5\r\n2.0. w2-d2\r\n";
    QTest::newRow("count, a number given twice")
        << QStringList{"2", "1", "1"} << "1. w1-d1\r\n1. w1-d1\r\n";
}

// While the retyping boxes are open, Text1 shows the chosen entries only; afterwards the list.
void TestCorrectList::showsChosenEntriesWhileRetyping() {
    QFETCH(QStringList, answers);
    QFETCH(QString, shown);

    // OK on the proposed text unless an answer is queued; notes what Text1 shows while each
    // retyping box is open.
    FakeServices services;
    services.unqueuedInputTakesProposal = true;
    Program program(services);
    installCommands(program);
    QStringList shownWhileRetyping;
    services.onInput = [&](const QString& title) {
        if (title.startsWith(QStringLiteral("Element "))) {
            shownWhileRetyping.append(program.main.Text1->text());
        }
    };
    program.startUp();
    ListStore& store = program.store;
    store.Listsize = 6;
    store.Wordlist.resizeClearing(6);
    store.Deflist.resizeClearing(6);
    for (int k = 1; k <= 6; ++k) {
        store.Wordlist.set(k, QStringLiteral("w%1").arg(k));
        store.Deflist.set(k, QStringLiteral("d%1").arg(k));
    }
    enableListCommands(program);
    services.inputs.assign(answers.begin(), answers.end());

    QCOMPARE(program.click(program.main.cmdcorrect), std::nullopt);
    QCOMPARE(shownWhileRetyping, QStringList(2, shown));
    QVERIFY(program.main.Text1->text().startsWith(QStringLiteral("1. w1-d1\r\n")));
    QCOMPARE(program.main.Text1->text().count(QStringLiteral("\r\n")), 6);
}

QTEST_APPLESS_MAIN(TestCorrectList)
#include "tst_correctlist.moc"
