#include "exchange/separatorguess.h"

#include "exchange/importing.h"
#include "exchange/records.h"

#include <QHash>
#include <QRegularExpression>

#include <array>

namespace exchange {

namespace {

// Enough records to see a file's shape; the guess need not read a large file whole.
constexpr qsizetype kSampleRecords = 200;
constexpr qsizetype kSampleCharacters = 64 * 1024;

bool isBlank(const QStringList& record) {
    return std::all_of(record.cbegin(), record.cend(),
                       [](const QString& field) { return QStringView(field).trimmed().isEmpty(); });
}

struct Shape {
    qsizetype sharing = 0;  // records with the most common field count of at least 2
    qsizetype count = 0;    // that field count
    // Quotes the separator leaves broken or in the middle of a field: it cuts through quoted
    // texts, as a semicolon does through a CSV's quoted "a;b".
    int brokenQuotes = 0;
};

Shape shapeUnder(QStringView text, QStringView separator) {
    SplitCounts split;
    const Records records = splitRecords(text, separator, Quoting::Rfc4180, split, kSampleRecords);
    QHash<qsizetype, qsizetype> counts;
    for (const QStringList& record : records) {
        if (record.size() >= 2 && !isBlank(record)) {
            ++counts[record.size()];
        }
    }
    Shape shape;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > shape.sharing ||
            (it.value() == shape.sharing && it.key() == 2 && shape.count != 2)) {
            shape = {it.value(), it.key(), 0};
        }
    }
    shape.brokenQuotes = split.brokenQuotes + split.strayQuotes;
    return shape;
}

qsizetype nonBlankLines(QStringView text) {
    qsizetype lines = 0;
    for (const QStringView line : text.tokenize(u'\n')) {
        lines += !line.trimmed().isEmpty();
    }
    return lines;
}

}  // namespace

QString guessSeparator(QStringView text) {
    static const std::array<QString, 6> candidates{QStringLiteral("\t"),  QStringLiteral(";"),
                                                   QStringLiteral(","),   QStringLiteral("|"),
                                                   QStringLiteral(" - "), QStringLiteral(" = ")};
    QString best = candidates.front();
    Shape bestShape;
    for (const QString& candidate : candidates) {
        const Shape shape = shapeUnder(text, candidate);
        const bool tie = shape.sharing == bestShape.sharing;
        const bool twoBreaksTie = (shape.count == 2) != (bestShape.count == 2);
        if (shape.sharing > bestShape.sharing || (tie && twoBreaksTie && shape.count == 2) ||
            (tie && !twoBreaksTie && shape.brokenQuotes < bestShape.brokenQuotes)) {
            best = candidate;
            bestShape = shape;
        }
    }
    return best;
}

bool isQuizletSemicolonForm(QStringView whole) {
    const QStringView text = whole.first(qMin(whole.size(), kSampleCharacters));
    // Quizlet never quotes and writes no tab in this form: a text with either is a CSV or TSV
    // whose texts hold semicolons.
    if (text.contains(u'\t') || text.contains(u'"')) {
        return false;
    }
    qsizetype pieces = 0;
    for (const QStringView piece : text.tokenize(u';')) {
        if (piece.trimmed().isEmpty()) {
            continue;
        }
        if (!piece.contains(u',')) {
            return false;
        }
        ++pieces;
    }
    return pieces >= 2 && pieces * 2 > nonBlankLines(text) * 3;
}

QString guessCardSeparator(QStringView whole, QStringView separator) {
    const QStringView text = whole.first(qMin(whole.size(), kSampleCharacters));
    if (separator == u"," && isQuizletSemicolonForm(text)) {
        return QStringLiteral(";");
    }
    static const QRegularExpression blankLine(QStringLiteral("\\n[ \\t\\r]*\\n"));
    QString unified = text.toString();
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (separator.isEmpty() || !unified.contains(blankLine)) {
        return QString();
    }
    // Cards between blank lines: every card holds the separator, and read by lines (quotes and
    // all) some line has none, a definition that runs on, which would become a row of its own.
    for (const QString& card : unified.split(blankLine, Qt::SkipEmptyParts)) {
        if (!card.trimmed().isEmpty() && !card.contains(separator)) {
            return QString();
        }
    }
    SplitCounts ignored;
    const Records records =
        splitRecords(unified, separator, Quoting::Rfc4180, ignored, kSampleRecords);
    const bool someLineWithout = std::any_of(
        records.cbegin(), records.cend(),
        [](const QStringList& record) { return record.size() == 1 && !isBlank(record); });
    return someLineWithout ? kBlankLine : QString();
}

}  // namespace exchange
