#include "files/fieldwriter.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A text longer than this goes out in pieces of at most this many code units.
constexpr qsizetype kPieceLength = 4096;
// The most one step adds to the buffer: a piece at three bytes a code unit (a doubled quote
// takes two), or a short text with both its quotes, or a number.
constexpr qsizetype kRoom = 3 * kPieceLength + 16;

#if defined(__SSE2__)

// Packs sixteen code units to sixteen bytes at out, and returns special with a bit added for
// any unit that is not ASCII or is a double quote.
inline __m128i packBlock(const char16_t* in, char* out, __m128i special) {
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
    const __m128i bytes = _mm_packus_epi16(first, second);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    const __m128i notAscii =
        _mm_and_si128(_mm_or_si128(first, second), _mm_set1_epi16(short(0xff80)));
    return _mm_or_si128(special, _mm_or_si128(notAscii, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))));
}

inline bool noneSpecial(__m128i special) {
    return _mm_movemask_epi8(_mm_cmpeq_epi8(special, _mm_setzero_si128())) == 0xffff;
}

#endif

// Copies text to out as one byte a code unit and tells whether every unit was ASCII other than
// the double quote, as nearly every text of a list is; when not, what it copied is to be written
// over. Texts of every length are read in a few whole blocks, the last ones overlapping the ones
// before, so that a text costs nearly the same few steps whatever its length.
bool copyPlainAscii(const char16_t* in, qsizetype length, char* out) {
#if defined(__SSE2__)
    __m128i special = _mm_setzero_si128();
    if (length >= 16) {
        for (qsizetype i = 0; i < length - 16; i += 16) {
            special = packBlock(in + i, out + i, special);
        }
        special = packBlock(in + length - 16, out + length - 16, special);
        return noneSpecial(special);
    }
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i highBits = _mm_set1_epi16(short(0xff80));
    if (length >= 8) {
        // The first eight units and the last eight, packed into one block.
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + length - 8));
        const __m128i bytes = _mm_packus_epi16(first, last);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + length - 8), _mm_srli_si128(bytes, 8));
        special = _mm_or_si128(_mm_and_si128(_mm_or_si128(first, last), highBits),
                               _mm_cmpeq_epi8(bytes, quote));
        return noneSpecial(special);
    }
    if (length >= 4) {
        // The first four units and the last four.
        const __m128i units =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + length - 4)));
        const __m128i bytes = _mm_packus_epi16(units, units);
        char packed[8];
        _mm_storel_epi64(reinterpret_cast<__m128i*>(packed), bytes);
        std::memcpy(out, packed, 4);
        std::memcpy(out + length - 4, packed + 4, 4);
        special = _mm_or_si128(_mm_and_si128(units, highBits), _mm_cmpeq_epi8(bytes, quote));
        return noneSpecial(special);
    }
#endif
    bool plain = true;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t unit = in[i];
        plain = plain && unit < 0x80 && unit != u'"';
        out[i] = char(unit);
    }
    return plain;
}

// Writes text (at most kPieceLength units) as UTF-8 with every quote doubled; returns the end.
char* writeText(char* out, QStringView text, QStringEncoder& encoder) {
    if (copyPlainAscii(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), out)) {
        return out + text.size();
    }
    for (qsizetype quote = text.indexOf(u'"'); quote >= 0; quote = text.indexOf(u'"')) {
        out = encoder.appendToBuffer(out, text.first(quote + 1));
        *out++ = '"';
        text = text.sliced(quote + 1);
    }
    return encoder.appendToBuffer(out, text);
}

}  // namespace

FieldWriter::FieldWriter(ByteSink sink)
    : sink_(std::move(sink)), buffer_(new char[kChunkSize + kRoom]), cursor_(buffer_.get()) {}

void FieldWriter::quoted(QStringView value) {
    if (value.size() > kPieceLength) {
        longText(value);
        return;
    }
    char* out = cursor_;
    *out++ = '"';
    out = writeText(out, value, encoder_);
    *out++ = '"';
    cursor_ = out;
    handOverFullChunk();
}

void FieldWriter::longText(QStringView value) {
    *cursor_++ = '"';
    while (!value.isEmpty()) {
        qsizetype length = qMin(value.size(), kPieceLength);
        // A surrogate pair stays in one piece.
        if (length < value.size() && value[length - 1].isHighSurrogate()) {
            --length;
        }
        cursor_ = writeText(cursor_, value.first(length), encoder_);
        value = value.sliced(length);
        handOverFullChunk();
    }
    *cursor_++ = '"';
    handOverFullChunk();
}

void FieldWriter::number(int value) {
    const QByteArray digits = QByteArray::number(value);
    std::memcpy(cursor_, digits.constData(), digits.size());
    cursor_ += digits.size();
    handOverFullChunk();
}

void FieldWriter::handOverChunk() {
    char* const start = buffer_.get();
    if (failure_) {
        // The sink has failed: the rest is not written anywhere.
        cursor_ = start;
        return;
    }
    failure_ = sink_(QByteArrayView(start, kChunkSize));
    const qsizetype rest = cursor_ - start - kChunkSize;
    std::memmove(start, start + kChunkSize, rest);
    cursor_ = start + rest;
}

FileFailure FieldWriter::finish() {
    char* const start = buffer_.get();
    if (!failure_ && cursor_ != start) {
        failure_ = sink_(QByteArrayView(start, cursor_ - start));
    }
    cursor_ = start;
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
