// A test on definitions run through the real main window: the click on the real button, the
// real modal input and message boxes answered as a user answers them, and the outcome shown by
// the real widgets.

#include "ui/mainform.h"
#include "ui/program.h"
#include "ui/widgets/formview.h"
#include "ui/widgets/mainwindow.h"
#include "ui/widgets/qtservices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

// Answers the modal boxes as they open and records what each one showed, as
// "input PROMPT | TITLE" or "message TEXT | TITLE". The input boxes take the given answers in
// order (nothing for Cancel), the message boxes their OK. An input box beyond the answers is
// cancelled, so that a wrong chain of boxes ends instead of waiting forever.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QList<std::optional<QString>> answers) : answers_(std::move(answers)) {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, &BoxAnswerer::answerOpenBox);
        poll_.start();
    }

    const QStringList& seen() const { return seen_; }

private:
    void answerOpenBox() {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == answered_) {
            return;
        }
        answered_ = box;
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            seen_ << QStringLiteral("input %1 | %2").arg(input->labelText(), input->windowTitle());
            const std::optional<QString> answer =
                answers_.isEmpty() ? std::nullopt : answers_.takeFirst();
            auto* buttons = input->findChild<QDialogButtonBox*>();
            if (!answer || !buttons) {
                input->reject();
                return;
            }
            QLineEdit* field = input->findChild<QLineEdit*>();
            field->clear();
            QTest::keyClicks(field, *answer);
            buttons->button(QDialogButtonBox::Ok)->click();
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            seen_ << QStringLiteral("message %1 | %2").arg(message->text(), message->windowTitle());
            message->button(QMessageBox::Ok)->click();
        } else {
            seen_ << QStringLiteral("unexpected %1").arg(box->metaObject()->className());
            box->close();
        }
    }

    QList<std::optional<QString>> answers_;
    QStringList seen_;
    QPointer<QWidget> answered_;
    QTimer poll_;
};

}  // namespace

class TestTestWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void testOnDefinitionsThroughTheRealBoxes();
};

void TestTestWindow::cleanup() {
    while (QWidget* box = QApplication::activeModalWidget()) {
        box->close();
        QCoreApplication::processEvents();
    }
}

void TestTestWindow::testOnDefinitionsThroughTheRealBoxes() {
    QtServices services;
    Program program(services);
    program.startUp();
    ListStore& store = program.store;
    store.Listsize = 2;
    store.Wordlist.resizeClearing(2);
    store.Deflist.resizeClearing(2);
    store.Wordlist.set(1, QStringLiteral("apple"));
    store.Deflist.set(1, QStringLiteral("a fruit;a tree"));
    store.Wordlist.set(2, QStringLiteral("oak"));
    store.Deflist.set(2, QStringLiteral("a tree"));
    enableListCommands(program);

    MainWindow window(program);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FormView& view = *window.clientArea();
    auto* cmdask = qobject_cast<QPushButton*>(view.widgetFor(program.main.cmdask));
    QVERIFY(cmdask && cmdask->isEnabled());
    QVERIFY(!view.widgetFor(program.main.cmdincorrectd)->isEnabled());

    // The range, an alternative of the first definition, a wrong case in the second.
    BoxAnswerer answerer(
        {QStringLiteral("1-2"), QStringLiteral("a tree"), QStringLiteral("A tree")});
    QTest::mouseClick(cmdask, Qt::LeftButton);

    const QStringList expected = {
        QStringLiteral("input How many Definitions do you want to be tested over? There are 2 "
                       "Definitions | Number of questions"),
        QStringLiteral("input What is the definition of apple? | Testing Element 1"),
        QStringLiteral("message You are correct! | Quillory"),
        QStringLiteral("input What is the definition of oak? | Testing Element 2"),
        QStringLiteral("message Sorry, you are incorrect. | Quillory"),
        QStringLiteral("message The correct answer was a tree | Quillory"),
    };
    QCOMPARE(answerer.seen(), expected);

    // What the window shows once the last box has closed.
    auto* text1 = qobject_cast<QPlainTextEdit*>(view.widgetFor(program.main.Text1));
    QVERIFY(text1);
    QCOMPARE(text1->toPlainText(), QStringLiteral("Correct:1  Incorrect:1"));
    auto* congrats = qobject_cast<QLabel*>(view.widgetFor(program.main.lblcongrats));
    QVERIFY(congrats);
    QCOMPARE(congrats->text(), QStringLiteral("Better luck next time"));
    QVERIFY(view.widgetFor(program.main.imgbad)->isVisible());
    QVERIFY(!view.widgetFor(program.main.imggood)->isVisible());
    for (ControlModel* command : {program.main.cmdincorrectd, program.main.cmdincorrectv,
                                  program.main.cmdidisplay, program.main.cmdisave}) {
        QVERIFY2(view.widgetFor(command)->isEnabled(), qPrintable(command->name()));
    }
    QCOMPARE(store.Missedwords[1], QStringLiteral("oak"));
}

QTEST_MAIN(TestTestWindow)
#include "tst_testwindow.moc"
