#include "recovery/recoveryfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kCopyPrefix = QStringLiteral("unsaved-");
const QString kKeptPrefix = QStringLiteral("kept-");
const QString kCopySuffix = QStringLiteral(".qlf");
const QString kLockSuffix = QStringLiteral(".lock");

}  // namespace

QString recoveryFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/Recovery");
}

QString newCopyPath(const QString& folder) {
    const QString stem = kCopyPrefix +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                         u'-' + QString::number(QCoreApplication::applicationPid());
    // Process ids come round again after a restart; a copy left from then keeps its name.
    QString path = QDir(folder).filePath(stem + kCopySuffix);
    for (int n = 2; QFileInfo::exists(path) || QFileInfo::exists(lockPathOf(path)) ||
                    QFileInfo::exists(keptPathOf(path));
         ++n) {
        path = QDir(folder).filePath(stem + u'-' + QString::number(n) + kCopySuffix);
    }
    return path;
}

QString lockPathOf(const QString& copyPath) {
    QString path = copyPath;
    path.chop(kCopySuffix.size());
    return path + kLockSuffix;
}

QString keptPathOf(const QString& copyPath) {
    const QFileInfo copy(copyPath);
    return copy.dir().filePath(kKeptPrefix + copy.fileName());
}

QStringList waitingCopies(const QString& folder) {
    QStringList paths;
    const QFileInfoList copies =
        QDir(folder).entryInfoList({kCopyPrefix + u'*' + kCopySuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& copy : copies) {
        paths << copy.absoluteFilePath();
    }
    return paths;
}

QStringList locksWithoutCopy(const QString& folder) {
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({kCopyPrefix + u'*' + kLockSuffix}, QDir::Files)) {
        QString copy = name;
        copy.chop(kLockSuffix.size());
        if (!dir.exists(copy + kCopySuffix)) {
            paths << dir.filePath(name);
        }
    }
    return paths;
}
