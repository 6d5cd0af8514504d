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
// bytes gather in one small buffer that goes to the sink in chunks of exactly kChunkSize bytes
// (only the last one shorter), so that even the largest list is written in one pass without a
// copy of the whole file in memory, and every write but the last covers whole pages of the file:
// a file system such as ext4 writes and syncs a file noticeably slower when writes end inside a
// page.
class FieldWriter {
public:
    static constexpr qsizetype kChunkSize = 64 * 1024;

    explicit FieldWriter(ByteSink sink);
    FieldWriter(const FieldWriter&) = delete;
    FieldWriter& operator=(const FieldWriter&) = delete;

    void quoted(QStringView text);
    void number(int value);
    void comma() {
        *cursor_++ = ',';
        handOverFullChunk();
    }
    void lineEnd() {
        cursor_[0] = '\r';
        cursor_[1] = '\n';
        cursor_ += 2;
        handOverFullChunk();
    }

    // Hands the rest to the sink; the first failure of the sink, if any.
    FileFailure finish();

private:
    // Each step adds at most kRoom bytes, after which a full chunk goes out; so the buffer never
    // holds more than kChunkSize + kRoom bytes.
    void handOverFullChunk() {
        if (cursor_ - buffer_.get() >= kChunkSize) {
            handOverChunk();
        }
    }
    void handOverChunk();
    void longText(QStringView text);

    ByteSink sink_;
    std::unique_ptr<char[]> buffer_;
    char* cursor_;
    FileFailure failure_;
    QStringEncoder encoder_{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};

// All the bytes at once, for the small backup log and for tests.
QByteArray bytesOf(const std::function<FileFailure(const ByteSink&)>& write);
