#include "recovery/recoverykeeper.h"

#include "disk/filesystem.h"
#include "disk/textencoding.h"
#include "mainform/loadedlist.h"
#include "program/program.h"
#include "recovery/recoveryfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

#include <cstdio>

namespace {

// A change is written once the list has been still this long...
constexpr int kQuietMs = 1000;
// ...or this long after the first change not yet written, however the typing goes on.
constexpr int kLongestWaitMs = 3000;
// Between the boxes of one command (forty entries typed in one Enter in List) no event ends:
// the store is looked at this often as well. A look that finds no change compares two pointers.
constexpr int kWatchMs = 1000;
// How soon the offer looks again while a command (the load of a file named at start) runs.
constexpr int kOfferRetryMs = 100;
// As large as the largest list file Load List takes.
constexpr qint64 kLargestCopy = qint64(256) * 1024 * 1024;

QString offerText(int count, const QDateTime& changed) {
    const QLocale locale = QLocale::system();
    return QStringLiteral(
               "A list you were working on was not saved (%1 entries, changed %2 %3). "
               "Open it?")
        .arg(count)
        .arg(locale.toString(changed.date(), QLocale::ShortFormat),
             locale.toString(changed.time(), QLocale::ShortFormat));
}

std::optional<SavedList> readCopy(const QString& path) {
    QByteArray bytes;
    if (DiskFileSystem().readFile(path, kLargestCopy, bytes)) {
        return std::nullopt;
    }
    SavedListReading reading = readSavedList(decodeFileText(bytes));
    if (reading.outcome != SavedListReading::Outcome::Read) {
        return std::nullopt;
    }
    return std::move(reading.list);
}

// Renames in one step, replacing what is at to.
bool renameOver(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(Program& program)
    : program_(program), saved_(ListSnapshot::of(program.store)), latest_(saved_) {
    // The program may outlive the keeper: its handlers then do nothing. Until start, a change is
    // not looked at (no lock): start looks at the store once.
    program_.onEachEvent([keeper = QPointer(this)] {
        if (keeper) {
            keeper->notice();
        }
    });
    program_.onListInFile([keeper = QPointer(this)] {
        if (keeper) {
            keeper->listInFile();
        }
    });
    watch_.setInterval(kWatchMs);
    connect(&watch_, &QTimer::timeout, this, [this] { notice(); });
    debounce_.setSingleShot(true);
    connect(&debounce_, &QTimer::timeout, this, [this] { writeLatest(); });
}

RecoveryKeeper::RecoveryKeeper(Program& program, const QString& folder) : RecoveryKeeper(program) {
    start(folder);
}

void RecoveryKeeper::start(const QString& folder) {
    if (lock_ || folder.isEmpty() || DiskFileSystem().makeFolder(folder)) {
        return;
    }
    folder_ = folder;
    copyPath_ = newCopyPath(folder_);
    lock_ = std::make_unique<QLockFile>(lockPathOf(copyPath_));
    // Only a program that has ended gives its copy up, however long it has run.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        copyPath_.clear();
        return;
    }
    watch_.start();
    // A change made before (a list imported at start) is kept as one made now.
    notice();
}

RecoveryKeeper::~RecoveryKeeper() {
    finish();
}

void RecoveryKeeper::notice() {
    const ListStore& store = program_.store;
    // Between its first boxes, Enter in List has a count but no room for the entries yet: no
    // list to keep.
    if (!lock_ || (store.Listsize > 0 && (store.Wordlist.upperBound() < store.Listsize ||
                                          store.Deflist.upperBound() < store.Listsize))) {
        return;
    }
    ListSnapshot now = ListSnapshot::of(store);
    if (now == latest_) {
        return;
    }
    latest_ = std::move(now);
    if (latest_ == saved_) {
        // Back to what is in a file (an Enter in List cancelled): nothing to keep.
        debounce_.stop();
        if (copy_) {
            writer_.remove(copyPath_);
            copy_.reset();
        }
        return;
    }
    if (!debounce_.isActive()) {
        unwrittenSince_.start();
    }
    debounce_.start(qBound(0, kLongestWaitMs - int(unwrittenSince_.elapsed()), kQuietMs));
}

void RecoveryKeeper::writeLatest() {
    if (!lock_ || latest_ == saved_ || (copy_ && *copy_ == latest_)) {
        return;
    }
    copy_ = latest_;
    writer_.write(copyPath_, latest_);
}

void RecoveryKeeper::listInFile() {
    latest_ = saved_ = ListSnapshot::of(program_.store);
    debounce_.stop();
    if (copy_) {
        writer_.remove(copyPath_);
        copy_.reset();
    }
}

void RecoveryKeeper::finish() {
    if (!lock_) {
        return;
    }
    watch_.stop();
    notice();
    if (debounce_.isActive()) {
        debounce_.stop();
        writeLatest();
    }
    writer_.waitForDone();
}

void RecoveryKeeper::offerLeftCopies() {
    if (!lock_) {
        return;
    }
    QTimer::singleShot(0, this, [this] { offerNow(); });
}

void RecoveryKeeper::offerNow() {
    // The offer waits for the boxes of a command already running (a list named at start).
    if (program_.busy()) {
        QTimer::singleShot(kOfferRetryMs, this, [this] { offerNow(); });
        return;
    }
    // A lock is free once its program has ended: taking it removes it, and releasing it removes
    // the file, so that killed programs leave no locks behind.
    for (const QString& lockPath : locksWithoutCopy(folder_)) {
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) {
            lock.unlock();
        }
    }
    for (const QString& copyPath : waitingCopies(folder_)) {
        if (copyPath != copyPath_ && offer(copyPath)) {
            // One list at a time: the others wait for a later start.
            return;
        }
    }
}

bool RecoveryKeeper::offer(const QString& copyPath) {
    // Held while asking, so that a program started meanwhile does not offer the same copy.
    QLockFile lock(lockPathOf(copyPath));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0) || !QFileInfo::exists(copyPath)) {
        return false;  // its program still runs, or another program has just taken it
    }
    // A copy that does not read as a list is left as it is.
    std::optional<SavedList> list = readCopy(copyPath);
    if (!list) {
        return false;
    }
    if (!program_.services.askYesNo(offerText(list->count, QFileInfo(copyPath).lastModified()))) {
        renameOver(copyPath, keptPathOf(copyPath));
        return false;
    }
    // The copy becomes this program's own before its list is in the store, so that it is never
    // in neither place.
    const bool adopted = renameOver(copyPath, copyPath_);
    // A recovered list was in no file: it is untitled on paper until it is saved.
    program_.perform(program_.main.cmdload,
                     [this, &list] { takeLoadedList(program_, std::move(*list), QString()); });
    latest_ = ListSnapshot::of(program_.store);
    if (adopted) {
        copy_ = latest_;
    } else {
        writeLatest();
    }
    return true;
}
