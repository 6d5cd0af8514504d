#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One case of a transcript case file: fixtures, a script and what it must print and leave.
struct TranscriptCase {
    struct Path {
        // A folder before the script, nothing of that name after it.
        enum class Kind { File, FolderOrNothing, Fifo, Device, Link };
        QString name;                     // relative to the case's folder
        std::optional<QByteArray> bytes;  // a file's contents, a link's target
        Kind kind = bytes ? Kind::File : Kind::FolderOrNothing;
    };

    QString name;
    int line = 0;           // of its "===" line
    QList<Path> fixtures;   // @file, @dir, @fifo, @device and @link before the script
    QString script;         // the script lines, as written
    QStringList expected;   // the transcript lines
    QList<Path> afterward;  // @file, @nofile, @fifo, @device and @link after the transcript
};

struct TranscriptCaseFile {
    QList<TranscriptCase> cases;
    QString error;  // "line N: why" when the file is not in the case format
};

// Reads a case file:
//   === name
//   @file NAME "TEXT" / @dir NAME      fixtures, before the script
//   @fifo NAME / @device NAME          a named pipe, a null character device
//   @link NAME "TARGET"                a symbolic link
//   script lines
//   ---
//   expected transcript lines
//   @file NAME "TEXT" / @nofile NAME   what the folder must hold afterwards
//   @fifo, @device, @link as above     still standing as they were
// Outside a case, and in the transcript part, blank lines and # lines are comments. TEXT knows
// the script escapes plus \xHH for one raw byte; other characters stand for their UTF-8 bytes.
TranscriptCaseFile parseTranscriptCases(const QString& text);
