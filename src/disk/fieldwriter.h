#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringView>

#include <cstring>

// Writes the fields of a list file or the backup log as UTF-8 without a byte-order mark: texts
// between double quotes with any quote inside doubled, numbers bare, fields joined by commas,
// lines ended by CR LF. The bytes gather in one byte array, which take() hands over at the end.
class FieldWriter {
public:
    // Makes room for texts of this many UTF-16 code units in all, at the most UTF-8 may take,
    // so that the bytes of a large list are never moved as they grow. The room not written to
    // costs address space only: the system gives a large allocation its pages when touched.
    void reserve(qsizetype units);

    void quoted(QStringView value);
    void number(int value) { append(QByteArray::number(value)); }
    void comma() { append(","); }
    void lineEnd() { append("\r\n"); }

    QByteArray take();

private:
    // Room for at least this many more bytes; where they go.
    char* room(qsizetype most) {
        if (used_ + most > bytes_.size()) {
            grow(most);
        }
        return bytes_.data() + used_;
    }
    void grow(qsizetype most);
    void append(QByteArrayView bytes) {
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    void appendText(QStringView text);

    QByteArray bytes_;  // written up to used_, then free room
    qsizetype used_ = 0;
    QStringEncoder utf8_{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};
