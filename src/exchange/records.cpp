/*
 * Cuts delimited text into records of fields in one forward pass, and card-style text by plain
 * searching. In the pass, split() asks record() for rows until the text or the limit runs out,
 * record() asks field() for fields, and all of them move one shared position_. A quoted field that
 * turns out malformed is read again from its start as plain text. splitCards() uses none of this:
 * it works on a copy with uniform line ends.
 */
#include "exchange/records.h"

#include <QRegularExpression>

namespace exchange {

namespace {

bool isLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

class RecordSplitter {
public:
    RecordSplitter(QStringView text, QStringView separator, Quoting quoting, SplitCounts& counts)
        : text_(text), separator_(separator), quoting_(quoting), counts_(counts) {}

    Records split(qsizetype most) {
        Records records;
        while (position_ < text_.size() && (most < 0 || records.size() < most)) {
            records.append(record());
        }
        return records;
    }

private:
    bool atSeparator() const {
        return !separator_.isEmpty() && text_.sliced(position_).startsWith(separator_);
    }

    // Steps over the line end at the position, if there is one: CR LF counts as one.
    bool skipLineEnd() {
        if (position_ >= text_.size() || !isLineEnd(text_[position_])) {
            return false;
        }
        if (text_[position_] == u'\r' && position_ + 1 < text_.size() &&
            text_[position_ + 1] == u'\n') {
            ++position_;
        }
        ++position_;
        return true;
    }

    QStringList record() {
        QStringList fields;
        fields.reserve(4);  // one allocation for the rows of most files
        // A separator at the very end still opens one more field: "a," gives "a" and an empty one.
        // A final line end adds no record, since split() stops once the position reaches the end.
        for (;;) {
            fields.append(field());
            if (position_ >= text_.size() || skipLineEnd()) {
                return fields;
            }
            position_ += separator_.size();  // field() stopped at a separator
        }
    }

    QString plainField() {
        const qsizetype start = position_;
        // Checked first, so that the whole separator is compared only where its first character
        // stands.
        const QChar first = separator_.isEmpty() ? QChar() : separator_.front();
        while (position_ < text_.size()) {
            const QChar c = text_[position_];
            if (isLineEnd(c) || (c == first && atSeparator())) {
                break;
            }
            counts_.strayQuotes += c == u'"';
            ++position_;
        }
        return text_.sliced(start, position_ - start).toString();
    }

    QString field() {
        if (quoting_ == Quoting::None || position_ >= text_.size() || text_[position_] != u'"') {
            return plainField();
        }
        const qsizetype start = position_;
        QString value;
        ++position_;
        for (;;) {
            const qsizetype quote = text_.indexOf(u'"', position_);
            if (quote < 0) {
                break;  // never closed
            }
            value += text_.sliced(position_, quote - position_);
            position_ = quote + 1;
            if (position_ < text_.size() && text_[position_] == u'"') {
                value += u'"';
                ++position_;
                continue;
            }
            if (position_ >= text_.size() || isLineEnd(text_[position_]) || atSeparator()) {
                return value;
            }
            break;  // text after the closing quote
        }
        ++counts_.brokenQuotes;
        // The value gathered so far is dropped and reading restarts at the opening quote, so
        // separators and line ends inside count again: with a comma, "a,b"c becomes the two fields
        // "a and b"c.
        position_ = start;
        return plainField();
    }

    QStringView text_;
    QStringView separator_;
    Quoting quoting_;
    SplitCounts& counts_;
    qsizetype position_ = 0;
};

}  // namespace

Records splitRecords(QStringView text, QStringView separator, Quoting quoting, SplitCounts& counts,
                     qsizetype most) {
    return RecordSplitter(text, separator, quoting, counts).split(most);
}

Records splitCards(QStringView text, QStringView cardSeparator, QStringView separator) {
    QString unified = text.toString();
    // CR LF has to go first: replacing lone CRs first would turn it into two line feeds, a false
    // blank line.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList cards;
    if (cardSeparator == kBlankLine) {
        static const QRegularExpression blankLines(QStringLiteral("\n[ \t]*\n\\s*"));
        cards = unified.split(blankLines);
    } else {
        cards = unified.split(cardSeparator.toString());
    }
    Records records;
    for (const QString& card : std::as_const(cards)) {
        // An empty separator would be found at 0 and split off an empty first field, so it means
        // no split. With a comma, a,b,c gives a and b,c.
        const qsizetype at = separator.isEmpty() ? -1 : card.indexOf(separator);
        if (at < 0) {
            records.append({card});
        } else {
            records.append({card.left(at), card.mid(at + separator.size())});
        }
    }
    return records;
}

}  // namespace exchange
