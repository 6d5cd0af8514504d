#include "files/fieldwriter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr qsizetype kBufferSize = 64 * 1024;
// A text longer than this goes out in pieces; at three bytes a code unit a piece always fits.
constexpr qsizetype kPieceLength = kBufferSize / 4;

// Copies the leading run of text that is ASCII without a double quote, one byte a character,
// and returns its length. Nearly every text of a list is such a run from end to end.
qsizetype copyPlainAscii(const char16_t* in, qsizetype length, char* out) {
#if defined(__SSE2__)
    const auto special = [](__m128i units) {
        const __m128i highBits = _mm_set1_epi16(short(0xff80));
        const __m128i notAscii =
            _mm_xor_si128(_mm_cmpeq_epi16(_mm_and_si128(units, highBits), _mm_setzero_si128()),
                          _mm_set1_epi16(-1));
        return _mm_movemask_epi8(
            _mm_or_si128(notAscii, _mm_cmpeq_epi16(units, _mm_set1_epi16('"'))));
    };
    if (length >= 8) {
        // Eight units at a time; the last block may overlap the one before it, which spares
        // a byte-by-byte tail.
        qsizetype i = 0;
        for (;;) {
            if (i > length - 8) {
                i = length - 8;
            }
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            if (special(units) != 0) {
                break;
            }
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(units, units));
            if (i == length - 8) {
                return length;
            }
            i += 8;
        }
        for (; i < length; ++i) {
            const char16_t unit = in[i];
            if (unit >= 0x80 || unit == u'"') {
                return i;
            }
            out[i] = char(unit);
        }
        return length;
    }
#endif
    qsizetype i = 0;
    for (; i < length; ++i) {
        const char16_t unit = in[i];
        if (unit >= 0x80 || unit == u'"') {
            break;
        }
        out[i] = char(unit);
    }
    return i;
}

}  // namespace

FieldWriter::FieldWriter(ByteSink sink)
    : sink_(std::move(sink)),
      buffer_(new char[kBufferSize]),
      cursor_(buffer_.get()),
      end_(buffer_.get() + kBufferSize) {}

void FieldWriter::quoted(QStringView value) {
    if (value.size() <= kPieceLength) {
        // The common case: the whole field, its quotes and a separator fit at once.
        room(3 * value.size() + 4);
        *cursor_++ = '"';
        piece(value);
        *cursor_++ = '"';
        return;
    }
    put('"');
    text(value);
    put('"');
}

void FieldWriter::text(QStringView value) {
    while (value.size() > kPieceLength) {
        qsizetype length = kPieceLength;
        // A surrogate pair stays in one piece.
        if (value[length - 1].isHighSurrogate()) {
            --length;
        }
        piece(value.first(length));
        value = value.sliced(length);
    }
    piece(value);
}

void FieldWriter::piece(QStringView value) {
    // Three bytes a code unit at most; a doubled quote takes two.
    room(3 * value.size());
    const qsizetype plain =
        copyPlainAscii(reinterpret_cast<const char16_t*>(value.utf16()), value.size(), cursor_);
    cursor_ += plain;
    if (plain == value.size()) {
        return;
    }
    QStringView rest = value.sliced(plain);
    for (qsizetype quote = rest.indexOf(u'"'); quote >= 0; quote = rest.indexOf(u'"')) {
        cursor_ = encoder_.appendToBuffer(cursor_, rest.first(quote + 1));
        *cursor_++ = '"';
        rest = rest.sliced(quote + 1);
    }
    cursor_ = encoder_.appendToBuffer(cursor_, rest);
}

void FieldWriter::number(int value) {
    const QByteArray digits = QByteArray::number(value);
    room(digits.size());
    for (const char digit : digits) {
        *cursor_++ = digit;
    }
}

void FieldWriter::flush() {
    if (!failure_ && cursor_ != buffer_.get()) {
        failure_ = sink_(QByteArrayView(buffer_.get(), cursor_ - buffer_.get()));
    }
    cursor_ = buffer_.get();
}

FileFailure FieldWriter::finish() {
    flush();
    return failure_;
}

QByteArray bytesOf(const std::function<FileFailure(const ByteSink&)>& write) {
    QByteArray bytes;
    write([&bytes](QByteArrayView part) -> FileFailure {
        bytes.append(part);
        return std::nullopt;
    });
    return bytes;
}
