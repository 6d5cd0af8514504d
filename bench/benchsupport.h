#pragma once

// What the benchmarks that drive the handlers share: services that answer from a queue, a list
// put into the store, and the fastest of several timed runs.

#include "program/services.h"
#include "store/liststore.h"
#include "wordnetlist.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <deque>
#include <functional>

// The benchmarks of windows run on Qt's offscreen platform unless another is asked for.
inline void preferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Answers the input boxes from a queue and takes every message box without a word.
class QueuedServices : public Services {
public:
    std::deque<QString> answers;
    int messages = 0;

    void message(const QString&, const std::optional<QString>&) override { ++messages; }
    bool askYesNo(const QString&) override { return true; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        if (answers.empty()) {
            return std::nullopt;
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> openFile(const FileDialogSetup&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogSetup&) override { return std::nullopt; }
    QString currentDate() override { return QStringLiteral("1/1/2024"); }
    QString currentTime() override { return QStringLiteral("12:00:00 PM"); }
    void seedRandomFromClock() override {}
    double randomFraction() override { return 0.5; }
    QString programFolder() override { return QStringLiteral("."); }
    void endProgram() override {}
};

inline void loadInto(ListStore& store, const BenchList& list) {
    const int size = int(list.words.size());
    store.Listsize = size;
    store.Wordlist.resizeClearing(size);
    store.Deflist.resizeClearing(size);
    for (int k = 1; k <= size; ++k) {
        store.Wordlist.set(k, list.words[k - 1]);
        store.Deflist.set(k, list.definitions[k - 1]);
    }
}

// The fastest of several runs, in milliseconds; prepare runs untimed before each.
inline double fastestMs(int runs, const std::function<void()>& prepare,
                        const std::function<void()>& measured) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}
