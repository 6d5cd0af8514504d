#pragma once

#include <QString>
#include <QStringView>

#include <cstring>

// Writes texts one after another into a text whose length the caller has counted beforehand, so
// that a text of any length is built with one allocation and no copy beyond the parts' own.
class TextWriter {
public:
    explicit TextWriter(qsizetype length) : text_(length, Qt::Uninitialized), out_(text_.data()) {}

    void put(QStringView part) {
        if (part.isEmpty()) {
            return;  // an empty text may have no data at all to copy from
        }
        const qsizetype used = out_ - text_.data();
        if (used + part.size() > text_.size()) {
            // A miscounted length costs a reallocation, never a write past the end.
            Q_ASSERT(false);
            text_.resize(used + part.size());
            out_ = text_.data() + used;
        }
        std::memcpy(static_cast<void*>(out_), part.data(),
                    std::size_t(part.size()) * sizeof(QChar));
        out_ += part.size();
    }

    // A number of 0 or more in plain decimal.
    void putNumber(int value) {
        char16_t digits[12];
        int begin = 12;
        do {
            digits[--begin] = char16_t(u'0' + value % 10);
            value /= 10;
        } while (value > 0);
        put(QStringView(digits + begin, 12 - begin));
    }

    // The finished text; the writer is spent.
    QString take() {
        Q_ASSERT(out_ == text_.data() + text_.size());
        text_.truncate(out_ - text_.data());
        return std::move(text_);
    }

    // How many characters putNumber writes for a number of 0 or more.
    static int numberLength(int value) {
        int length = 1;
        while (value >= 10) {
            value /= 10;
            ++length;
        }
        return length;
    }

private:
    QString text_;
    QChar* out_;
};
