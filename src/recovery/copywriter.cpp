#include "recovery/copywriter.h"

#include "disk/filesystem.h"

#include <QFile>

namespace {

// The safe write of a save; a failure leaves the copy there before, which is all that can be
// done about it: the learner's list is still in the store.
void writeCopy(const QString& path, const QByteArray& bytes) {
    DiskFileSystem disk;
    std::unique_ptr<NewFile> file;
    if (disk.openNewFile(path, file) || file->write(bytes) || file->sync() || file->commit()) {
        return;
    }
    disk.syncFolder(folderOf(path));
}

}  // namespace

CopyWriter::CopyWriter() {
    pool_.setMaxThreadCount(1);
    // The thread stays for the program's life: a copy is written again and again.
    pool_.setExpiryTimeout(-1);
}

CopyWriter::~CopyWriter() {
    waitForDone();
}

void CopyWriter::ask(std::function<void()> work) {
    // One thread takes the work in order; each piece runs only while nothing newer waits.
    const quint64 ticket = ++latest_;
    pool_.start([this, ticket, work = std::move(work)] {
        if (ticket == latest_.load()) {
            work();
        }
    });
}

void CopyWriter::write(const QString& path, const ListSnapshot& list) {
    ask([path, list] { writeCopy(path, list.bytes()); });
}

void CopyWriter::remove(const QString& path) {
    ask([path] {
        if (QFile::remove(path)) {
            DiskFileSystem().syncFolder(folderOf(path));
        }
    });
}

void CopyWriter::waitForDone() {
    pool_.waitForDone();
}
