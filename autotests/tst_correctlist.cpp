#include "list/mainform.h"
#include "program/program.h"

#include <QTest>

#include <deque>

namespace {

// Answers the boxes from a queue; an input box without a queued answer is OK on the proposed
// text. Records what Text1 shows while each retyping box is open.
class WatchingServices : public Services {
public:
    const ControlModel* text1 = nullptr;
    std::deque<QString> answers;
    QStringList shownWhileRetyping;

    void message(const QString&, const std::optional<QString>&) override {}
    bool askYesNo(const QString&) override { return true; }
    std::optional<QString> input(const QString&, const QString& title,
                                 const QString& defaultText) override {
        if (title.startsWith(QStringLiteral("Element "))) {
            shownWhileRetyping.append(text1->text());
        }
        if (answers.empty()) {
            return defaultText;
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> openFile(const FileDialogSetup&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogSetup&) override { return std::nullopt; }
    QString currentDate() override { return {}; }
    QString currentTime() override { return {}; }
    void seedRandomFromClock() override {}
    double randomFraction() override { return 0; }
    QString programFolder() override { return {}; }
    void endProgram() override {}
};

}  // namespace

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

    WatchingServices services;
    Program program(services);
    services.text1 = program.main.Text1;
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
    services.answers.assign(answers.begin(), answers.end());

    QCOMPARE(program.click(program.main.cmdcorrect), std::nullopt);
    QCOMPARE(services.shownWhileRetyping, QStringList(2, shown));
    QVERIFY(program.main.Text1->text().startsWith(QStringLiteral("1. w1-d1\r\n")));
    QCOMPARE(program.main.Text1->text().count(QStringLiteral("\r\n")), 6);
}

QTEST_APPLESS_MAIN(TestCorrectList)
#include "tst_correctlist.moc"
