// Search through the real main window: text typed in the real search box, a real click on the
// real Search button, the real "Done!" box, and the lines in the real Text1.

#include "modalscript.h"
#include "shownmainwindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

class TestSearchWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedSearchShowsItsLinesInText1();
    void enterInTheSearchBoxSearches();

private:
    // Clicks Search with the real mouse and clicks OK on the one message box it opens; returns
    // each box that opened as ModalScript::seen() tells it, then any fault met.
    QStringList searchAndAcknowledge();

    ShownMainWindow shown_;
};

void TestSearchWidget::init() {
    QVERIFY(shown_.open(
        {{"apple", "a fruit"}, {"dog", "an animal"}, {"pineapple", "a tropical fruit"}}));
}

void TestSearchWidget::cleanup() {
    shown_.close();
}

QStringList TestSearchWidget::searchAndAcknowledge() {
    ModalScript script;
    script.acknowledge();
    script.start();
    // The box is modal: the click returns once the box has been answered.
    QTest::mouseClick(shown_.widget("cmdsearch"), Qt::LeftButton);
    return script.seen() + script.faults();
}

void TestSearchWidget::typedSearchShowsItsLinesInText1() {
    auto* search = shown_.widget<QLineEdit>("txtsearch");
    auto* text1 = shown_.widget<QPlainTextEdit>("Text1");
    QVERIFY(search && text1 && shown_.widget("cmdsearch"));
    const QStringList doneBox = {QStringLiteral("message Done! | Quillory")};

    search->setFocus();
    QTest::keyClicks(search, "apple");
    QCOMPARE(searchAndAcknowledge(), doneBox);
    QCOMPARE(text1->toPlainText(),
             QStringLiteral("1.apple-a fruit\n3.pineapple-a tropical fruit\n"));
    QCOMPARE(search->text(), QStringLiteral("apple"));

    // The other column through the real option button: only a definition holds "animal".
    search->selectAll();
    QTest::keyClicks(search, "animal");
    QTest::mouseClick(shown_.widget<QRadioButton>("optv"), Qt::LeftButton);
    QVERIFY(!shown_.program().store.Searchwords);
    QCOMPARE(searchAndAcknowledge(), doneBox);
    QCOMPARE(text1->toPlainText(), QStringLiteral("2.dog-an animal\n"));
}

void TestSearchWidget::enterInTheSearchBoxSearches() {
    auto* search = shown_.widget<QLineEdit>("txtsearch");
    auto* text1 = shown_.widget<QPlainTextEdit>("Text1");
    QVERIFY(search && text1);
    search->setFocus();
    QTest::keyClicks(search, "dog");
    ModalScript script;
    script.acknowledge();
    script.start();
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(script.seen() + script.faults(), QStringList{"message Done! | Quillory"});
    QCOMPARE(text1->toPlainText(), QStringLiteral("2.dog-an animal\n"));
}

QTEST_MAIN(TestSearchWidget)
#include "tst_searchwidget.moc"
