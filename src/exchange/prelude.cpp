#include "exchange/prelude.h"

#include <QRegularExpression>

namespace exchange {

namespace {

// The line at position (without its line end), and where the next one starts.
QStringView lineAt(QStringView text, qsizetype position, qsizetype& next) {
    qsizetype end = position;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') {
        ++end;
    }
    next = end;
    if (next < text.size()) {
        next += text[next] == u'\r' && next + 1 < text.size() && text[next + 1] == u'\n' ? 2 : 1;
    }
    return text.sliced(position, end - position);
}

// Excel's first line: sep= and one character, bare or quoted as a field of its own, and nothing
// else. A row whose first text merely begins with "sep=" is a row.
std::optional<QString> excelSeparator(QStringView line) {
    static const QRegularExpression pattern(QStringLiteral("^(\"?)sep=(.)\\1$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(line.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(2);
}

// Anki's names for its separators, or the character itself.
QString ankiSeparator(QStringView value) {
    if (std::optional<QString> named = separatorNamed(value.trimmed())) {
        return *named;
    }
    // The character itself: a tab or a space would be trimmed away, so it is taken as written.
    if (value.size() == 1) {
        return value.toString();
    }
    return value.trimmed().toString();
}

bool readAnkiLine(QStringView line, Prelude& prelude) {
    if (!line.startsWith(u'#')) {
        return false;
    }
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
        return false;
    }
    const QString key = line.sliced(1, colon - 1).trimmed().toString().toLower();
    const QStringView value = line.sliced(colon + 1);
    if (key == u"separator") {
        prelude.separator = ankiSeparator(value);
    } else if (key == u"html") {
        prelude.html = value.trimmed().compare(u"true", Qt::CaseInsensitive) == 0 ? HtmlMode::Always
                                                                                  : HtmlMode::Never;
    } else if (key == u"columns") {
        prelude.columnsLine = value.toString();
    } else if (key == u"guid column" || key == u"notetype column" || key == u"deck column" ||
               key == u"tags column") {
        bool ok = false;
        const int column = value.trimmed().toInt(&ok);
        if (!ok || column < 1) {
            return false;
        }
        prelude.metaColumns.append(column - 1);
    } else if (key != u"tags" && key != u"notetype" && key != u"deck") {
        return false;
    }
    return true;
}

// KWordQuiz writes the document's title and author before its rows: "Title:" and the
// separator, then the text.
bool isKWordQuizLine(QStringView line) {
    for (const QStringView label : {QStringView(u"Title:"), QStringView(u"Author:")}) {
        if (line.startsWith(label) &&
            (line.size() == label.size() || !line[label.size()].isLetterOrNumber())) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<QString> separatorNamed(QStringView name) {
    static const QList<std::pair<QString, QString>> names{
        {QStringLiteral("tab"), QStringLiteral("\t")},
        {QStringLiteral("\\t"), QStringLiteral("\t")},
        {QStringLiteral("comma"), QStringLiteral(",")},
        {QStringLiteral("semicolon"), QStringLiteral(";")},
        {QStringLiteral("pipe"), QStringLiteral("|")},
        {QStringLiteral("space"), QStringLiteral(" ")},
        {QStringLiteral("colon"), QStringLiteral(":")},
    };
    for (const auto& [known, separator] : names) {
        if (name.compare(known, Qt::CaseInsensitive) == 0) {
            return separator;
        }
    }
    return std::nullopt;
}

Prelude readPrelude(QStringView text) {
    Prelude prelude;
    qsizetype next = 0;
    QStringView line = lineAt(text, 0, next);
    if (const std::optional<QString> separator = excelSeparator(line)) {
        prelude.separator = *separator;
        prelude.bodyStart = next;
        return prelude;
    }
    qsizetype position = 0;
    while (position < text.size()) {
        line = lineAt(text, position, next);
        if (readAnkiLine(line, prelude)) {
            prelude.anki = true;
        } else if (!prelude.anki && isKWordQuizLine(line)) {
            prelude.kwordquiz = true;
        } else if (prelude.kwordquiz && line.trimmed().isEmpty()) {
            // the blank line after KWordQuiz's title and author
        } else {
            break;
        }
        position = next;
    }
    prelude.bodyStart = position;
    return prelude;
}

}  // namespace exchange
