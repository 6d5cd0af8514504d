#include "files/backupfolder.h"

#include "disk/filesystem.h"
#include "files/backuplog.h"

#include <QDir>
#include <QStandardPaths>

QString userDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) {
        return {};
    }
    return data + QStringLiteral("/Quillory/Quillory");
}

QString backupFolderFor(FileSystem& fileSystem, const QString& programFolder) {
    const QString inProgramFolder = QDir(programFolder).filePath(kBackupFolderName);
    const bool programFolderHoldsIt = fileSystem.isFolder(inProgramFolder)
                                          ? fileSystem.canWriteIn(inProgramFolder)
                                          : !fileSystem.isFile(inProgramFolder) &&
                                                fileSystem.isFolder(programFolder) &&
                                                fileSystem.canWriteIn(programFolder);
    const QString userData = userDataFolder();
    if (programFolderHoldsIt || userData.isEmpty()) {
        return inProgramFolder;
    }
    return QDir(userData).filePath(kBackupFolderName);
}
