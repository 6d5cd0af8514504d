#pragma once

// Turning an imported file's bytes into text: the encoding by its byte-order mark, by the zero
// bytes of UTF-16, by UTF-8's own rules, and otherwise as uchardet guesses it among the code
// pages learners' files come in.

#include <QByteArray>
#include <QString>

#include <optional>

namespace exchange {

struct DecodedText {
    QString text;         // without its byte-order mark
    QByteArray encoding;  // the name it was read in: "UTF-8", "windows-1251", ...
    bool byteOrderMark = false;
    int strayBytes = 0;   // bytes of a UTF-8 file that were not UTF-8, read as Windows-1252
    int undecodable = 0;  // byte sequences the chosen encoding has no character for
};

// Decodes bytes in the chosen encoding (a byte-order mark of that encoding is skipped), or in
// the detected one. An encoding Qt does not know is read as Windows-1252.
DecodedText decodeImport(const QByteArray& bytes, const std::optional<QByteArray>& chosen);

// UTF-8 where it is valid, each byte that is not read as Windows-1252; strayBytes counts those.
QString decodeUtf8WithStrays(QByteArrayView bytes, int& strayBytes);

}  // namespace exchange
