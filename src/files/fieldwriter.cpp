#include "files/fieldwriter.h"

#include <cstring>

namespace {

// The most bytes UTF-8 takes for one UTF-16 code unit.
constexpr qsizetype kBytesPerUnit = 3;

}  // namespace

void FieldWriter::reserve(qsizetype units) {
    room(kBytesPerUnit * units);
}

char* FieldWriter::room(qsizetype most) {
    if (used_ + most > bytes_.size()) {
        bytes_.resize(qMax(2 * bytes_.size(), used_ + most));
    }
    return bytes_.data() + used_;
}

void FieldWriter::append(QByteArrayView bytes) {
    std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    used_ += bytes.size();
}

void FieldWriter::appendText(QStringView text) {
    char* const start = room(kBytesPerUnit * text.size());
    used_ += utf8_.appendToBuffer(start, text) - start;
}

void FieldWriter::quoted(QStringView value) {
    append("\"");
    for (qsizetype quote = value.indexOf(u'"'); quote >= 0; quote = value.indexOf(u'"')) {
        appendText(value.first(quote + 1));
        append("\"");
        value = value.sliced(quote + 1);
    }
    appendText(value);
    append("\"");
}

QByteArray FieldWriter::take() {
    bytes_.truncate(used_);
    used_ = 0;
    return std::exchange(bytes_, QByteArray());
}
