// Loading and saving the largest list (32767 WordNet nouns and glosses, about 3 MB), each
// through the real command handler and each beside its floor, measured in the same run:
// - Load List beside a plain loop that reads the same bytes with QFile, decodes them with
//   QStringDecoder and splits them into two QStringLists;
// - Save List under a new name, and over an existing file (backup copy, log and new file, all
//   synced), beside one plain QSaveFile write of the same bytes.
// The files go to a temporary folder under the folder given as the first argument (default:
// the system's temporary folder), so that the disk measured is the one asked for. Each figure
// is the fastest of 15 runs, three at a time, the runs of a floor and of its handlers taking
// turns, all with the page cache and the list in memory warm from the runs before. The saves over
// the list are measured once the four backup slots are full, so each of them replaces an old backup
// too.

#include "benchsupport.h"
#include "disk/filesystem.h"
#include "disk/listfile.h"
#include "files/listloading.h"
#include "files/listsaving.h"
#include "wordnetlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>
#include <functional>

namespace {

// One measured step: prepare (not timed), then the step itself, and the fastest time seen.
struct Contender {
    std::function<void()> prepare;
    std::function<void()> measured;
    double fastestMs = 1e300;
};

// Runs the contenders in turn, a few runs of each at a time, round after round, and keeps each
// one's fastest time: a noisy moment of the machine then falls on the floor and the handlers
// alike, not on one of them, and each still has runs right after its own, as a block of runs
// would (a file system reuses the memory of a file just freed). Before each run everything
// pending on the folder's file system is put on disk, so that no run pays for the writing or
// freeing that the one before it left to the file system.
void runInterleaved(int rounds, int folder, std::vector<Contender*> contenders) {
    constexpr int kRunsAtATime = 3;
    for (int round = 0; round < rounds; ++round) {
        for (Contender* contender : contenders) {
            for (int run = 0; run < kRunsAtATime; ++run) {
                contender->prepare();
                ::syncfs(folder);
                QElapsedTimer timer;
                timer.start();
                contender->measured();
                contender->fastestMs =
                    std::min(contender->fastestMs, double(timer.nsecsElapsed()) / 1e6);
            }
        }
    }
}

// The floor of a load: the bytes read, decoded, and cut into words and definitions.
int plainLoad(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(file.readAll());
    const QList<QStringView> lines = QStringView(text).split(u"\r\n");
    QStringList words;
    QStringList definitions;
    words.reserve(lines.size());
    definitions.reserve(lines.size());
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const qsizetype comma = line.indexOf(u"\",\"");
        if (comma < 0) {
            continue;
        }
        words.append(line.sliced(1, comma - 1).toString());
        definitions.append(line.sliced(comma + 3, line.size() - comma - 4).toString());
    }
    return int(words.size() + definitions.size());
}

// The floor of a save: the bytes written once with QSaveFile.
void plainSave(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "plain save failed\n");
    }
}

// For context only: the same plain write with the syncs every save makes before "Saved!", the
// file's data before the rename and its folder's entry after it.
void plainSyncedSave(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && ::fsync(file.handle()) == 0 && file.commit();
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY);
    if (!written || folder < 0 || ::fsync(folder) != 0) {
        std::fprintf(stderr, "plain synced save failed\n");
    }
    if (folder >= 0) {
        ::close(folder);
    }
}

void report(const char* what, double ms, double floorMs, double target) {
    std::printf("%-38s %8.2f ms   floor %8.2f ms   %5.2fx   (target within %.1fx)\n", what, ms,
                floorMs, ms / floorMs, target);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const BenchList list = loadWordnetList(kMaxListsize);
    if (list.words.isEmpty()) {
        std::fprintf(stderr, "no WordNet data (install wordnet-base)\n");
        return 1;
    }
    QTemporaryDir work(QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath())
                           .filePath(QStringLiteral("bench_files-XXXXXX")));
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }

    // Each dialog's answer is queued before the command runs.
    BenchProgram bench;
    TestServices& services = bench.services;
    Program& program = bench.program;
    services.setProgramFolder(work.filePath(QStringLiteral("program")));
    QDir().mkpath(services.programFolder());
    ListStore& store = program.store;
    bench.load(list);
    const QByteArray bytes =
        savedListBytes(ListNames::of(store), store.Listsize, store.Wordlist, store.Deflist);
    std::printf("list of %d entries, %.2f MB, in %s\n", store.Listsize, bytes.size() / 1e6,
                qPrintable(work.path()));

    const QString listPath = work.filePath(QStringLiteral("list.qlf"));
    const QString plainPath = work.filePath(QStringLiteral("plain.qlf"));
    plainSave(listPath, bytes);
    DiskFileSystem disk;
    constexpr int kRounds = 5;
    const int folder = ::open(QFile::encodeName(work.path()).constData(), O_RDONLY | O_DIRECTORY);
    const auto nothing = [] {};

    int cut = 0;
    Contender loadFloor{nothing, [&] { cut = plainLoad(listPath); }};
    Contender load{[&] { services.file(listPath); }, [&] { loadList(program, disk); }};
    runInterleaved(kRounds, folder, {&loadFloor, &load});
    if (bench.lastMessage() != QStringLiteral("message \"Loaded!\"") || store.Listsize * 2 != cut) {
        std::fprintf(stderr, "the load went wrong: %s\n", qPrintable(bench.lastMessage()));
        return 1;
    }

    const auto save = [&] {
        saveList(program, disk, store.Listsize, store.Wordlist, store.Deflist);
        if (bench.lastMessage() != QStringLiteral("message \"Saved!\"")) {
            std::fprintf(stderr, "the save went wrong: %s\n", qPrintable(bench.lastMessage()));
            std::exit(1);
        }
    };
    // Fill the four backup slots first, so that every measured save over the list also replaces
    // the oldest backup, as it does for anyone who saves often.
    for (int slot = 1; slot <= 4; ++slot) {
        services.file(listPath).yes();
        save();
    }
    const QString newPath = work.filePath(QStringLiteral("new.qlf"));
    Contender saveFloor{[&] { QFile::remove(plainPath); }, [&] { plainSave(plainPath, bytes); }};
    Contender syncedFloor{[&] { QFile::remove(plainPath); },
                          [&] { plainSyncedSave(plainPath, bytes); }};
    // The plain write over an existing file, which frees the replaced file's blocks as any
    // save over a file does.
    Contender overFloor{nothing, [&] { plainSave(plainPath, bytes); }};
    Contender saveNew{[&] {
                          QFile::remove(newPath);
                          services.file(newPath);
                      },
                      save};
    Contender saveOver{[&] { services.file(listPath).yes(); }, save};
    // Where a save's time beyond the floor goes: the list's own bytes, which the floor is given.
    qsizetype written = 0;
    Contender formatting{nothing, [&] {
                             written = savedListBytes(ListNames::of(store), store.Listsize,
                                                      store.Wordlist, store.Deflist)
                                           .size();
                         }};
    runInterleaved(kRounds, folder,
                   {&saveFloor, &syncedFloor, &overFloor, &saveNew, &saveOver, &formatting});

    report("Load List", load.fastestMs, loadFloor.fastestMs, 1.5);
    report("Save List under a new name", saveNew.fastestMs, saveFloor.fastestMs, 2.0);
    report("Save List over a file (with backup)", saveOver.fastestMs, saveFloor.fastestMs, 5.0);
    std::printf("of which the list's bytes alone (no file)  %8.2f ms\n", formatting.fastestMs);
    std::printf("the floor's write synced as a save syncs    %8.2f ms   (new name: %.2fx of it)\n",
                syncedFloor.fastestMs, saveNew.fastestMs / syncedFloor.fastestMs);
    std::printf(
        "the floor's write over an existing file     %8.2f ms   (over a file: %.2fx of it)\n",
        overFloor.fastestMs, saveOver.fastestMs / overFloor.fastestMs);
    ::close(folder);
    return written > 0 ? 0 : 1;
}
