// Preloaded (LD_PRELOAD) into a program under measurement, so that the program itself is the one
// users run, unchanged: once its application exists, this watches for the first paint of its
// main window and reports on standard output how long the start took and the peak memory, then
// ends the process.
//   QUILLORY_PROBE=start  report as soon as the main window has been painted once
//   QUILLORY_PROBE=list   then answer the box the program shows (if any), press the button
//                         "cmddisplay" and report once "Text1" has been painted with the list
// QUILLORY_PROBE_T0 is the CLOCK_MONOTONIC time in nanoseconds when the process was started.

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include <unistd.h>

namespace {

double millisecondsSinceStart() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 start = qEnvironmentVariable("QUILLORY_PROBE_T0").toLongLong();
    return (qint64(now.tv_sec) * 1000000000 + now.tv_nsec - start) / 1e6;
}

// The process's peak resident memory, VmHWM, in kB.
long peakMemoryKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
        }
    }
    return -1;
}

[[noreturn]] void report(double ms) {
    std::printf("painted %.3f ms peak %ld kB\n", ms, peakMemoryKb());
    std::fflush(stdout);
    ::_exit(0);
}

class Probe : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(object);
        if (stage_ == Stage::WaitingForWindow && qobject_cast<QMainWindow*>(widget->window())) {
            stage_ = Stage::Painting;
            // The whole window is painted in this pass; the report follows it.
            QTimer::singleShot(0, this, [this] { windowPainted(); });
        } else if (stage_ == Stage::WaitingForList &&
                   widget->parentWidget() == findShown<QPlainTextEdit*>("Text1")) {
            stage_ = Stage::Painting;
            QTimer::singleShot(0, this, [] { report(millisecondsSinceStart()); });
        }
        return false;
    }

private:
    enum class Stage { WaitingForWindow, Painting, WaitingForBox, WaitingForList };

    template <typename T>
    static T findShown(const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = top->findChild<T>(QLatin1String(name))) {
                return found;
            }
        }
        return nullptr;
    }

    void windowPainted() {
        const double ms = millisecondsSinceStart();
        if (qEnvironmentVariable("QUILLORY_PROBE") != QLatin1String("list")) {
            report(ms);
        }
        stage_ = Stage::WaitingForBox;
        answerBoxThenDisplay(0);
    }

    // The program opens its box ("Loaded!") from its event loop: wait for it a little.
    void answerBoxThenDisplay(int tries) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->accept();
        } else if (tries < 200 && qEnvironmentVariable("QUILLORY_PROBE_BOX") != "none") {
            QTimer::singleShot(5, this, [this, tries] { answerBoxThenDisplay(tries + 1); });
            return;
        }
        QTimer::singleShot(0, this, [this] {
            auto* display = findShown<QAbstractButton*>("cmddisplay");
            if (!display) {
                std::fprintf(stderr, "no cmddisplay button\n");
                ::_exit(1);
            }
            stage_ = Stage::WaitingForList;
            display->click();
        });
    }

    Stage stage_ = Stage::WaitingForWindow;
};

void installProbe() {
    if (qEnvironmentVariableIsSet("QUILLORY_PROBE")) {
        qApp->installEventFilter(new Probe);
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
