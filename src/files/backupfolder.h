#pragma once

#include <QString>

class FileSystem;

// Where the backup slots and the log live: the folder Backup in the program folder, or, when
// the program folder cannot hold it (installed on a read-only or foreign location), the folder
// Backup in the user's data folder for the program. An existing, writable Backup folder in the
// program folder is always used.
QString backupFolderFor(FileSystem& fileSystem, const QString& programFolder);

// The per-user data folder, QStandardPaths' AppDataLocation for organisation and application
// "Quillory", whatever the running executable is called (the program or the scripted driver).
QString userDataFolder();
