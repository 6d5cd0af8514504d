#include "exchange/exporting.h"

#include "exchange/tablefinishing.h"

#include <QFileInfo>
#include <QStringEncoder>

namespace exchange {

namespace {

// A first-row text that an import would take for a line of a prelude (Excel's sep=, Anki's
// #key:, KWordQuiz's Title:) is quoted, so that the row comes back as a row.
bool looksLikePreludeLine(QStringView text) {
    return text.startsWith(u"sep=", Qt::CaseInsensitive) || text.startsWith(u'#') ||
           text.startsWith(u"Title:") || text.startsWith(u"Author:");
}

void appendQuoted(QString& out, const QString& text) {
    out += u'"';
    qsizetype last = 0;
    for (qsizetype quote = text.indexOf(u'"'); quote >= 0; quote = text.indexOf(u'"', last)) {
        out += QStringView(text).sliced(last, quote + 1 - last);
        out += u'"';
        last = quote + 1;
    }
    out += QStringView(text).sliced(last);
    out += u'"';
}

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// Quoted only where a reader would otherwise cut or change it: a tab, a line break, a leading
// quote.
void appendTsvField(QString& out, const QString& text, bool firstRow) {
    if (text.contains(u'\t') || hasLineBreak(text) || text.startsWith(u'"') ||
        (firstRow && looksLikePreludeLine(text))) {
        appendQuoted(out, text);
    } else {
        out += text;
    }
}

// Also quoted: a text with a tab or a semicolon, which an import tries as separators before the
// comma; quoted, they cannot pass for one.
void appendCsvField(QString& out, const QString& text, bool firstRow) {
    if (text.contains(u',') || text.contains(u'"') || hasLineBreak(text) || text.contains(u';') ||
        text.contains(u'\t') || (firstRow && looksLikePreludeLine(text))) {
        appendQuoted(out, text);
    } else {
        out += text;
    }
}

qsizetype estimatedSize(const ExportedList& list) {
    qsizetype size = 64;
    for (qsizetype i = 0; i < list.words.size(); ++i) {
        size += list.words[i].size() + list.definitions.value(i).size() + 4;
    }
    return size;
}

QByteArray utf8(const QString& text) {
    QStringEncoder encoder(QStringConverter::Utf8);
    return encoder.encode(text);
}

ExportedFile writeTsv(const ExportedList& list) {
    QString text;
    text.reserve(estimatedSize(list));
    for (qsizetype i = 0; i < list.words.size(); ++i) {
        appendTsvField(text, list.words[i], i == 0);
        text += u'\t';
        appendTsvField(text, list.definitions.value(i), false);
        text += u'\n';
    }
    return {utf8(text), {}};
}

ExportedFile writeCsv(const ExportedList& list) {
    QString text;
    text.reserve(estimatedSize(list) + list.wordName.size() + list.definitionName.size());
    text += QChar::ByteOrderMark;
    appendCsvField(text, list.wordName, true);
    text += u',';
    appendCsvField(text, list.definitionName, true);
    text += u"\r\n";
    for (qsizetype i = 0; i < list.words.size(); ++i) {
        appendCsvField(text, list.words[i], false);
        text += u',';
        appendCsvField(text, list.definitions.value(i), false);
        text += u"\r\n";
    }
    return {utf8(text), {}};
}

bool fitsXml(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0x20 ? u < 0xD800 || (u >= 0xE000 && u < 0xFFFE)
                     : u == u'\t' || u == u'\n' || u == u'\r';
}

// XML 1.0 cannot hold most control characters, lone surrogates, U+FFFE and U+FFFF (Qt's XML
// writer drops them silently): they are left out, and counted.
QString xmlText(const QString& text, qsizetype& leftOut) {
    if (std::all_of(text.cbegin(), text.cend(), fitsXml)) {
        return text;
    }
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
        } else if (fitsXml(c)) {
            kept += c;
        } else {
            ++leftOut;
        }
    }
    return kept;
}

// The document as KWordQuiz and Parley write it, indented by one space a level. Built as one
// text with Qt's toHtmlEscaped for the texts (which escapes what XML text needs: & < > ") and
// encoded once: QXmlStreamWriter took 2.8 times as long for the largest list (57 ms against
// 20 ms).
ExportedFile writeKvtml(const ExportedList& list, const QDateTime& when) {
    ExportedFile file;
    qsizetype leftOut = 0;
    const auto escaped = [&leftOut](const QString& text) {
        return xmlText(text, leftOut).toHtmlEscaped();
    };
    QString text;
    text.reserve(estimatedSize(list) + list.words.size() * 140);
    text += QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
        "<kvtml version=\"2.0\">\n"
        " <information>\n"
        "  <generator>Quillory " QUILLORY_VERSION
        "</generator>\n"
        "  <title>");
    text += escaped(list.title);
    text += QStringLiteral("</title>\n  <date>");
    text += when.date().toString(Qt::ISODate);
    text += QStringLiteral(
        "</date>\n"
        " </information>\n"
        " <identifiers>\n"
        "  <identifier id=\"0\">\n"
        "   <name>");
    text += escaped(list.wordName);
    text += QStringLiteral(
        "</name>\n"
        "  </identifier>\n"
        "  <identifier id=\"1\">\n"
        "   <name>");
    text += escaped(list.definitionName);
    text += QStringLiteral(
        "</name>\n"
        "  </identifier>\n"
        " </identifiers>\n"
        " <entries>\n");
    for (qsizetype i = 0; i < list.words.size(); ++i) {
        text += QStringLiteral("  <entry id=\"");
        text += QString::number(i);
        text += QStringLiteral(
            "\">\n"
            "   <translation id=\"0\">\n"
            "    <text>");
        text += escaped(list.words[i]);
        text += QStringLiteral(
            "</text>\n"
            "   </translation>\n"
            "   <translation id=\"1\">\n"
            "    <text>");
        text += escaped(list.definitions.value(i));
        text += QStringLiteral(
            "</text>\n"
            "   </translation>\n"
            "  </entry>\n");
    }
    text += QStringLiteral(" </entries>\n</kvtml>\n");
    file.bytes = utf8(text);
    if (leftOut > 0) {
        file.warnings.append({counted(leftOut, "character", "characters") +
                                  QStringLiteral(" that a KVTML file cannot hold ") +
                                  QLatin1StringView(leftOut == 1 ? "was" : "were") +
                                  QStringLiteral(" left out"),
                              int(leftOut)});
    }
    return file;
}

}  // namespace

std::optional<ExportFormat> exportFormatFor(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"tsv" || suffix == u"txt") {
        return ExportFormat::Tsv;
    }
    if (suffix == u"csv") {
        return ExportFormat::Csv;
    }
    if (suffix == u"kvtml") {
        return ExportFormat::Kvtml;
    }
    return std::nullopt;
}

ExportedFile writeExport(ExportFormat format, const ExportedList& list, const QDateTime& when) {
    switch (format) {
        case ExportFormat::Tsv:
            return writeTsv(list);
        case ExportFormat::Csv:
            return writeCsv(list);
        case ExportFormat::Kvtml:
            return writeKvtml(list, when);
    }
    return {};
}

}  // namespace exchange
