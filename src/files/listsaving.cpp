#include "files/listsaving.h"

#include "disk/filesystem.h"
#include "disk/listfile.h"
#include "disk/textencoding.h"
#include "files/backupfolder.h"
#include "files/backuplog.h"
#include "program/program.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstring>

namespace {

// A backup log is a few hundred bytes; its fields are read from no more than this.
constexpr qint64 kLargestBackupLog = qint64(1024) * 1024;

// How long a save waits for another program's save into the same backup folder: far longer than
// a save of the largest list takes.
constexpr int kLockWaitMs = 5000;
// A lock older than this is another program's that hung or that ran on another machine, where
// it cannot be told whether it still runs; a lock of a program that has ended is taken over at
// once.
constexpr int kStaleLockMs = 5 * 60 * 1000;

FileDialogSetup saveDialogSetup() {
    FileDialogSetup setup;
    setup.title = QStringLiteral("Save Words As");
    setup.fileName = QStringLiteral("Savelist.qlf");
    setup.defaultExtension = QStringLiteral("qlf");
    setup.filter = QStringLiteral("Saved lists (*.qlf)|*.qlf|All Files (*.*)|*.*");
    return setup;
}

// A file written to its temporary place and synced, ready to be committed.
struct StagedFile {
    std::unique_ptr<NewFile> file;

    FileFailure open(FileSystem& fileSystem, const QString& path) {
        return fileSystem.openNewFile(path, file);
    }
};

// The bytes of the new list, made once they are needed.
using ListBytes = std::function<QByteArray()>;

FileFailure stageBytes(FileSystem& fileSystem, const QString& path, const QByteArray& bytes,
                       StagedFile& staged) {
    if (FileFailure failure = staged.open(fileSystem, path)) {
        return failure;
    }
    if (FileFailure failure = staged.file->write(bytes)) {
        return failure;
    }
    return staged.file->sync();
}

FileFailure stageCopy(FileSystem& fileSystem, const QString& source, const QString& path,
                      StagedFile& staged) {
    if (FileFailure failure = staged.open(fileSystem, path)) {
        return failure;
    }
    if (FileFailure failure = fileSystem.copyInto(source, *staged.file)) {
        return failure;
    }
    return staged.file->sync();
}

// Where a save to path puts its file: the file a symbolic link points to, its folder in
// canonical form where that folder exists, so that two spellings of one place compare equal.
QString placeOf(const QString& path) {
    QFileInfo info(path);
    if (info.isSymLink()) {
        info = QFileInfo(info.symLinkTarget());
    }
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
}

class ListSaver {
public:
    ListSaver(Program& program, FileSystem& fileSystem, const QString& path, ListBytes listBytes)
        : services_(program.services),
          fileSystem_(fileSystem),
          programFolder_(program.services.programFolder()),
          path_(path),
          listBytes_(std::move(listBytes)) {}

    // Writes a file where none was: no question, no backup.
    void saveAsNew() {
        StagedFile list;
        if (FileFailure failure = stageBytes(fileSystem_, path_, listBytes_(), list)) {
            return failed(QStringLiteral("the file could not be written"), *failure);
        }
        if (FileFailure failure = list.file->commit()) {
            return failed(QStringLiteral("the file could not be written"), *failure);
        }
        finish();
    }

    // Copies the file there into the next backup slot, records it in the log, then replaces it.
    void saveOver() {
        replacing_ = true;
        const QString folder = backupFolderFor(fileSystem_, programFolder_);
        const QString logPath = QDir(folder).filePath(kBackupLogName);
        BackupLog log = BackupLog::fresh();
        if (!fileSystem_.isFolder(folder)) {
            if (FileFailure failure = fileSystem_.makeFolder(folder)) {
                return failed(QStringLiteral("the backup folder ") + folder +
                                  QStringLiteral(" could not be created"),
                              *failure);
            }
        }
        // Another Quillory saving at the same time shares the backup folder: without the lock
        // both would read the same log, fill the same slot, and one replaced file would be in no
        // slot. The lock is held until the list itself is in place, so that a save waiting for
        // it backs up what this one leaves. A lock whose program is gone is taken over.
        QLockFile lock(QDir(folder).filePath(kBackupLockName));
        lock.setStaleLockTime(kStaleLockMs);
        errno = 0;
        if (!lock.tryLock(kLockWaitMs)) {
            // QLockFile names no reason; the system's is in errno ("No space left on device").
            const int error = errno;
            if (lock.error() == QLockFile::LockFailedError) {
                tell(QStringLiteral("Saving to ") + path_ +
                         QStringLiteral(" failed: the backups in ") + folder +
                         QStringLiteral(" are being saved by another Quillory; "
                                        "nothing was saved. The file is as it was."),
                     kErrorTitle);
                return;
            }
            return failed(QStringLiteral("the backup folder ") + folder +
                              QStringLiteral(" could not be locked"),
                          error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                     : QStringLiteral("the lock file could not be written"));
        }
        if (fileSystem_.isFile(logPath)) {
            QByteArray bytes;
            // Only the first six fields count; whatever follows them is never read.
            if (FileFailure failure = fileSystem_.readStart(logPath, kLargestBackupLog, bytes)) {
                return failed(QStringLiteral("the backup log ") + logPath +
                                  QStringLiteral(" could not be read"),
                              *failure);
            }
            const bool cut = bytes.size() == kLargestBackupLog;
            const std::optional<BackupLog> read =
                readBackupLog(cut ? decodeFileStart(bytes) : decodeFileText(bytes));
            if (!read) {
                return repairLog(logPath);
            }
            log = *read;
        }

        const SlotChoice choice =
            chooseBackupSlot(log, services_.currentDate(), services_.currentTime(), path_);
        const QString slotPath = QDir(folder).filePath(backupSlotName(choice.slot));
        if (fileSystem_.sameFile(path_, slotPath)) {
            tell(path_ + QStringLiteral(" is the backup slot that the next backup goes to: "
                                        "saving over it would destroy the backup it holds. "
                                        "Nothing was saved; please choose another name."));
            return;
        }

        // Everything is written and synced beside its place first; only then do the three files
        // take their places, in the order slot, log, list.
        StagedFile slot;
        StagedFile newLog;
        StagedFile list;
        const QString slotWhat =
            QStringLiteral("the backup copy ") + slotPath + QStringLiteral(" could not be written");
        const QString logWhat =
            QStringLiteral("the backup log ") + logPath + QStringLiteral(" could not be written");
        const QString listWhat = QStringLiteral("the file could not be written");
        if (FileFailure failure = stageCopy(fileSystem_, path_, slotPath, slot)) {
            return failed(slotWhat, *failure);
        }
        if (FileFailure failure =
                stageBytes(fileSystem_, logPath, writeBackupLog(choice.updated), newLog)) {
            return failed(logWhat, *failure);
        }
        if (FileFailure failure = stageBytes(fileSystem_, path_, listBytes_(), list)) {
            return failed(listWhat, *failure);
        }
        if (FileFailure failure = slot.file->commit()) {
            return failed(slotWhat, *failure);
        }
        if (FileFailure failure = newLog.file->commit()) {
            return failed(logWhat, *failure);
        }
        if (FileFailure failure = fileSystem_.syncFolder(folder)) {
            return failed(QStringLiteral("the backup folder ") + folder +
                              QStringLiteral(" could not be written to disk"),
                          *failure);
        }
        if (FileFailure failure = list.file->commit()) {
            return failed(listWhat, *failure);
        }
        finish();
    }

    // Shows the box that the save ended with.
    void showReport() { services_.message(report_.first, report_.second); }

private:
    // A damaged log is written afresh and the save is not done; the user saves again.
    void repairLog(const QString& logPath) {
        StagedFile fresh;
        FileFailure failure =
            stageBytes(fileSystem_, logPath, writeBackupLog(BackupLog::fresh()), fresh);
        if (!failure) {
            failure = fresh.file->commit();
        }
        if (!failure) {
            failure = fileSystem_.syncFolder(folderOf(logPath));
        }
        if (failure) {
            return failed(QStringLiteral("the backup log ") + logPath +
                              QStringLiteral(" is damaged and could not be repaired"),
                          *failure);
        }
        tell(
            QStringLiteral("The BackupLogs.txt file has been tampered with. It has been repaired, "
                           "please try saving again."));
    }

    // The new file is in place; its folder entry must reach the disk before "Saved!".
    void finish() {
        // Saving through a symbolic link replaces the file it points to, in that file's folder.
        const QFileInfo chosen(path_);
        const QString placed = chosen.isSymLink() ? chosen.canonicalFilePath() : path_;
        if (FileFailure failure = fileSystem_.syncFolder(folderOf(placed))) {
            tell(QStringLiteral("The list was written to ") + path_ +
                     QStringLiteral(", but the system could not confirm that it is "
                                    "safely on disk (") +
                     *failure + QStringLiteral("). Please save again."),
                 kErrorTitle);
            return;
        }
        tell(QStringLiteral("Saved!"));
    }

    // The box that ends the save is shown after the save, once the backup folder is free again:
    // the learner may leave it open, and another program's save must not wait for that.
    void tell(const QString& text, const std::optional<QString>& title = std::nullopt) {
        report_ = {text, title};
    }

    void failed(const QString& what, const QString& reason) {
        tell(QStringLiteral("Saving to ") + path_ + QStringLiteral(" failed: ") + what +
                 QStringLiteral(" (") + reason + QStringLiteral("). Nothing was saved.") +
                 (replacing_ ? QStringLiteral(" The file is as it was.") : QString()),
             kErrorTitle);
    }

    Services& services_;
    FileSystem& fileSystem_;
    QString programFolder_;
    QString path_;
    ListBytes listBytes_;
    bool replacing_ = false;
    std::pair<QString, std::optional<QString>> report_;
};

}  // namespace

void saveList(Program& program, FileSystem& fileSystem, int count, const ListArray& words,
              const ListArray& definitions) {
    Services& services = program.services;
    const std::optional<QString> path = services.saveFile(saveDialogSetup());
    if (!path) {
        return;
    }
    const ListNames names = ListNames::of(program.store);
    ListSaver saver(program, fileSystem, *path,
                    [&] { return savedListBytes(names, count, words, definitions); });
    // The lock file goes when the save that holds it ends: a list saved in its place would go
    // with it, after "Saved!".
    const QString lockPath =
        QDir(backupFolderFor(fileSystem, services.programFolder())).filePath(kBackupLockName);
    if (placeOf(*path) == placeOf(lockPath)) {
        services.message(*path + QStringLiteral(" is the file that marks a save in progress in "
                                                "the backup folder: a list saved there would be "
                                                "removed when the save ends. Nothing was saved; "
                                                "please choose another name."));
        return;
    }
    if (fileSystem.exists(*path) && !fileSystem.isFile(*path)) {
        // A folder, a device or a pipe is never replaced by a list: /dev/null would become a
        // file. A link to a regular file is saved through, as the file it points to.
        services.message(
            QStringLiteral("Saving to ") + *path +
                QStringLiteral(" failed: it is not a regular file. Nothing was saved."),
            kErrorTitle);
        return;
    }
    if (!fileSystem.isFile(*path)) {
        saver.saveAsNew();
        saver.showReport();
        return;
    }
    if (!services.askYesNo(QStringLiteral("Are you sure you want to save over the file ") + *path +
                           u'?')) {
        return;
    }
    saver.saveOver();
    saver.showReport();
}
