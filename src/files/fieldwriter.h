#pragma once

#include "files/filesystem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringEncoder>
#include <QStringView>

#include <functional>
#include <memory>

// Where written bytes go: a new file, or a byte array.
using ByteSink = std::function<FileFailure(QByteArrayView bytes)>;

// Writes the fields of a list file or the backup log as UTF-8: texts between double quotes with
// any quote inside doubled, numbers bare, fields joined by commas, lines ended by CR LF. The
// bytes gather in one small buffer that goes to the sink whenever it fills, so that even the
// largest list is written in one pass without a copy of the whole file in memory.
class FieldWriter {
public:
    explicit FieldWriter(ByteSink sink);
    FieldWriter(const FieldWriter&) = delete;
    FieldWriter& operator=(const FieldWriter&) = delete;

    void quoted(QStringView text);
    void number(int value);
    void comma() { put(','); }
    void lineEnd() {
        put('\r');
        put('\n');
    }

    // Hands the rest to the sink; the first failure of the sink, if any.
    FileFailure finish();

private:
    void put(char c) {
        room(1);
        *cursor_++ = c;
    }
    void text(QStringView text);
    void piece(QStringView piece);
    void room(qsizetype bytes) {
        if (end_ - cursor_ < bytes) {
            flush();
        }
    }
    void flush();

    ByteSink sink_;
    std::unique_ptr<char[]> buffer_;
    char* cursor_;
    char* end_;
    FileFailure failure_;
    QStringEncoder encoder_{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};

// All the bytes at once, for the small backup log and for tests.
QByteArray bytesOf(const std::function<FileFailure(const ByteSink&)>& write);
