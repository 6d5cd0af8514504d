// Search through the real main window: text typed in the real search box, a real click on the
// real Search button, the real "Done!" box, and the lines in the real Text1.

#include "ui/mainform.h"
#include "ui/program.h"
#include "ui/widgets/mainwindow.h"
#include "ui/widgets/qtservices.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

class TestSearchWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void typedSearchShowsItsLinesInText1();

private:
    // Clicks Search with the real mouse and accepts the message box it opens; returns the box's
    // text, or a note of what was met instead.
    QString searchAndAcceptBox();

    template <typename T>
    T* widget(const char* name) {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }

    QtServices services_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<MainWindow> window_;
};

void TestSearchWidget::init() {
    program_ = std::make_unique<Program>(services_);
    program_->startUp();
    ListStore& store = program_->store;
    const QList<std::pair<QString, QString>> entries = {
        {"apple", "a fruit"}, {"dog", "an animal"}, {"pineapple", "a tropical fruit"}};
    store.Listsize = int(entries.size());
    store.Wordlist.resizeClearing(store.Listsize);
    store.Deflist.resizeClearing(store.Listsize);
    for (int k = 1; k <= store.Listsize; ++k) {
        store.Wordlist.set(k, entries[k - 1].first);
        store.Deflist.set(k, entries[k - 1].second);
    }
    enableListCommands(*program_);
    window_ = std::make_unique<MainWindow>(*program_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestSearchWidget::cleanup() {
    while (QWidget* box = QApplication::activeModalWidget()) {
        box->close();
        QApplication::processEvents();
    }
    window_.reset();
    program_.reset();
}

namespace {

// Waits for the modal box to open (for up to about two seconds), notes its text and accepts it.
void acceptBoxWhenOpen(std::shared_ptr<QString> seen, int triesLeft) {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) {
        if (triesLeft > 0) {
            QTimer::singleShot(10, [seen, triesLeft] { acceptBoxWhenOpen(seen, triesLeft - 1); });
        }
        return;
    }
    auto* message = qobject_cast<QMessageBox*>(box);
    *seen = message ? message->text() : QStringLiteral("not a message box");
    if (message) {
        message->accept();
    } else {
        box->close();
    }
}

}  // namespace

QString TestSearchWidget::searchAndAcceptBox() {
    auto seen = std::make_shared<QString>(QStringLiteral("no box"));
    QTimer::singleShot(0, [seen] { acceptBoxWhenOpen(seen, 200); });
    // The box is modal: the click returns once the box has been accepted.
    QTest::mouseClick(widget<QWidget>("cmdsearch"), Qt::LeftButton);
    return *seen;
}

void TestSearchWidget::typedSearchShowsItsLinesInText1() {
    auto* search = widget<QLineEdit>("txtsearch");
    auto* text1 = widget<QPlainTextEdit>("Text1");
    QVERIFY(search && text1 && widget<QWidget>("cmdsearch"));

    search->setFocus();
    QTest::keyClicks(search, "apple");
    QCOMPARE(searchAndAcceptBox(), QStringLiteral("Done!"));
    QCOMPARE(text1->toPlainText(),
             QStringLiteral("1.apple-a fruit\n3.pineapple-a tropical fruit\n"));
    QCOMPARE(search->text(), QStringLiteral("apple"));

    // The other column through the real option button: only a definition holds "animal".
    search->selectAll();
    QTest::keyClicks(search, "animal");
    QTest::mouseClick(widget<QRadioButton>("optv"), Qt::LeftButton);
    QVERIFY(!program_->store.Searchwords);
    QCOMPARE(searchAndAcceptBox(), QStringLiteral("Done!"));
    QCOMPARE(text1->toPlainText(), QStringLiteral("2.dog-an animal\n"));
}

QTEST_MAIN(TestSearchWidget)
#include "tst_searchwidget.moc"
