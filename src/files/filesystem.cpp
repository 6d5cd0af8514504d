#include "files/filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

class SaveFileNewFile : public NewFile {
public:
    explicit SaveFileNewFile(const QString& path) : file_(path) {}

    FileFailure open() {
        // Unbuffered: each write reaches the system at once, so a short one shows in its count.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return file_.errorString();
        }
        return std::nullopt;
    }

    FileFailure write(QByteArrayView bytes) override {
        const qint64 written = file_.write(bytes.data(), bytes.size());
        if (written != bytes.size()) {
            // A short write is not flagged as an error by QSaveFile, and commit would then put
            // the truncated file in place.
            const QString reason = file_.error() != QFileDevice::NoError
                                       ? file_.errorString()
                                       : QStringLiteral("only %1 of %2 bytes could be written")
                                             .arg(qMax<qint64>(written, 0))
                                             .arg(bytes.size());
            file_.cancelWriting();
            return reason;
        }
        return std::nullopt;
    }

    FileFailure sync() override {
        if (!file_.flush()) {
            const QString reason = file_.errorString();
            file_.cancelWriting();
            return reason;
        }
        if (::fsync(file_.handle()) != 0) {
            const QString reason = systemReason(errno);
            file_.cancelWriting();
            return reason;
        }
        return std::nullopt;
    }

    FileFailure commit() override {
        if (!file_.commit()) {
            return file_.errorString();
        }
        return std::nullopt;
    }

private:
    QSaveFile file_;  // discards the new content when destroyed uncommitted
};

}  // namespace

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

bool DiskFileSystem::exists(const QString& path) {
    return QFileInfo::exists(path);
}

bool DiskFileSystem::isFile(const QString& path) {
    return QFileInfo(path).isFile();
}

bool DiskFileSystem::isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

bool DiskFileSystem::canWriteIn(const QString& folder) {
    // access() also answers no on a read-only mount, where permission bits say nothing.
    return ::access(nativePath(folder).constData(), W_OK | X_OK) == 0;
}

bool DiskFileSystem::sameFile(const QString& a, const QString& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(nativePath(a).constData(), &first) == 0 &&
           ::stat(nativePath(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

FileFailure DiskFileSystem::makeFolder(const QString& path) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The folders about to be made: their entries in the folders above are put on disk after.
    QStringList missing;
    for (QString step = folder; !QFileInfo(step).isDir() && step != folderOf(step);
         step = folderOf(step)) {
        missing << step;
    }
    // QDir gives no reason, but leaves the system's reason for the step that failed in errno.
    errno = 0;
    if (!QDir().mkpath(folder)) {
        return systemReason(errno != 0 ? errno : EEXIST);
    }
    for (const QString& made : missing) {
        if (FileFailure failure = syncFolder(folderOf(made))) {
            return failure;
        }
    }
    return std::nullopt;
}

namespace {

// Reads at most maxSize + 1 bytes of a regular file (a folder gets the system's own reason), so
// that the caller can tell a file longer than maxSize.
FileFailure readUpTo(const QString& path, qint64 maxSize, QByteArray& bytes) {
    struct stat status {};
    if (::stat(nativePath(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode)) {
        return QStringLiteral("it is not a regular file");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    // Read by count, not to the end: a file may grow, or report a size it does not have.
    bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) {
        return file.errorString();
    }
    return std::nullopt;
}

}  // namespace

FileFailure DiskFileSystem::readFile(const QString& path, qint64 maxSize, QByteArray& bytes) {
    const QString tooLarge = QStringLiteral("it is larger than %1 MB").arg(maxSize / (1024 * 1024));
    // A regular file says its size: one too large is refused unread. The read below stops at
    // the limit all the same, for a file that grows meanwhile or whose size says nothing.
    if (const QFileInfo info(path); info.isFile() && info.size() > maxSize) {
        return tooLarge;
    }
    if (FileFailure failure = readUpTo(path, maxSize, bytes)) {
        return failure;
    }
    if (bytes.size() > maxSize) {
        bytes.clear();
        return tooLarge;
    }
    return std::nullopt;
}

FileFailure DiskFileSystem::readStart(const QString& path, qint64 maxSize, QByteArray& bytes) {
    FileFailure failure = readUpTo(path, maxSize, bytes);
    bytes.truncate(maxSize);
    return failure;
}

FileFailure DiskFileSystem::copyInto(const QString& path, NewFile& target) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    constexpr qint64 kChunk = 1 << 20;
    for (;;) {
        const QByteArray chunk = file.read(kChunk);
        if (file.error() != QFileDevice::NoError) {
            return file.errorString();
        }
        if (chunk.isEmpty()) {
            return std::nullopt;
        }
        if (FileFailure failure = target.write(chunk)) {
            return failure;
        }
    }
}

FileFailure DiskFileSystem::openNewFile(const QString& path, std::unique_ptr<NewFile>& file) {
    auto newFile = std::make_unique<SaveFileNewFile>(path);
    if (FileFailure failure = newFile->open()) {
        return failure;
    }
    file = std::move(newFile);
    return std::nullopt;
}

FileFailure DiskFileSystem::syncFolder(const QString& path) {
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return systemReason(errno);
    }
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        return systemReason(error);
    }
    return std::nullopt;
}
