#pragma once

// What the benchmarks that drive the handlers share: the offscreen platform, a started program,
// a list put into the store, and the fastest of several timed runs.

#include "commands/commands.h"
#include "fakeservices.h"
#include "mainform/mainform.h"
#include "program/program.h"
#include "store/liststore.h"
#include "wordnetlist.h"

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <functional>

// The benchmarks of windows run on Qt's offscreen platform unless another is asked for.
inline void preferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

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

// A program with every command installed and started, on services that say Yes to every
// question and record nothing, so that the figures are the handlers' alone.
struct BenchProgram {
    BenchProgram() {
        services.unqueuedYesNoIsYes = true;
        services.recording = false;
        installCommands(program);
        program.startUp();
    }

    // The list in the store and the list commands enabled, as after a load.
    void load(const BenchList& list) {
        loadInto(program.store, list);
        enableListCommands(program);
    }

    FakeServices services;
    Program program{services};
};
