// The main window driven from the keyboard alone: Enter, the keypad's Enter and Space press the
// focused button, and the box the command opens is answered by Escape.

#include "modalscript.h"
#include "shownmainwindow.h"

#include <QTest>

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(shown_.open({{"apple", "a fruit"}, {"dog", "an animal"}})); }
    void cleanup() { shown_.close(); }
    void keyPressesTheFocusedButton_data();
    void keyPressesTheFocusedButton();

private:
    ShownMainWindow shown_;
};

void TestKeyboard::keyPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");  // the first box the command opens, as ModalScript sees it
    const QString rangePrompt =
        "input How many Definitions do you want to be tested over? There "
        "are 2 Definitions | Number of questions";
    QTest::newRow("Enter on Test on Definitions") << "cmdask" << int(Qt::Key_Return) << rangePrompt;
    QTest::newRow("keypad Enter on Test on Definitions")
        << "cmdask" << int(Qt::Key_Enter) << rangePrompt;
    QTest::newRow("Space on Test on Definitions") << "cmdask" << int(Qt::Key_Space) << rangePrompt;
    QTest::newRow("Enter on Load List") << "cmdload" << int(Qt::Key_Return) << "file  | Load List";
    QTest::newRow("Enter on Save List")
        << "cmdsave" << int(Qt::Key_Return) << "file  | Save Words As";
}

void TestKeyboard::keyPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, box);
    QWidget* widget = shown_.widget(button);
    QVERIFY(widget);
    widget->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget);

    ModalScript script;
    script.then([](QWidget* open) { QTest::keyClick(open, Qt::Key_Escape); });
    script.start();
    QTest::keyClick(widget, Qt::Key(key));
    QCOMPARE(script.seen(), QStringList({box}));
    QVERIFY2(script.faults().isEmpty(), qPrintable(script.faults().join('\n')));
    // Escape cancelled the box, and with it the command: nothing changed.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(shown_.program().store.Listsize, 2);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
