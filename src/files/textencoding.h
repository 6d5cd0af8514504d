#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// List files and the backup log are written as UTF-8 without a byte-order mark (FieldWriter).
// Files that are not valid UTF-8 come from older versions of the program or from other
// editors, which stored texts in the Western Windows code page; they are read as Windows-1252.
// Files of ASCII characters only are the same bytes either way.

QString decodeFileText(const QByteArray& bytes);

// The same for the start of a longer file: a character cut in two by the end of what was read is
// left out, so that the cut alone never sends UTF-8 to Windows-1252.
QString decodeFileStart(QByteArray bytes);

// One byte of Windows-1252 as a character. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the code
// page leaves undefined, read as the control characters of the same number, as Windows does.
char16_t windows1252Character(unsigned char byte);
