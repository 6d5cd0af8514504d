#pragma once

// Reads printed PDFs back with poppler's tools (pdftotext, pdfinfo, pdffonts), never with the
// program's own code: what they read is what a reader of the file gets.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

struct PdfWord {
    int page;  // from 0
    QRectF box;
    QString text;
};

struct PdfPageSize {
    double width, height;  // points
};

class PopplerReader {
public:
    // The PDF is written to a file of its own in a temporary folder.
    explicit PopplerReader(const QByteArray& pdf) : path_(folder_.filePath("printed.pdf")) {
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) {
            qFatal("cannot write %s", qPrintable(path_));
        }
    }
    explicit PopplerReader(QString path) : path_(std::move(path)) {}

    // The text of pages first..last (from 1; 0 for the whole document), in reading order, with
    // ligatures and radicals read as PDF viewers search them (see searchable).
    QString text(int first = 0, int last = 0) const {
        QStringList arguments;
        if (first > 0) {
            arguments << "-f" << QString::number(first) << "-l" << QString::number(last);
        }
        arguments << "-enc"
                  << "UTF-8" << path_ << "-";
        return searchable(QString::fromUtf8(run("pdftotext", arguments)));
    }
    // The whole text as pdftotext gives it.
    QString rawText() const {
        return QString::fromUtf8(run("pdftotext", {"-enc", "UTF-8", path_, "-"}));
    }
    // Each page's text.
    QStringList pages() const {
        return text().split(u'\f', Qt::KeepEmptyParts).mid(0, pageCount());
    }
    // The `Key:` line of pdfinfo.
    QString info(const QString& key) const {
        const QString out = QString::fromUtf8(run("pdfinfo", {path_}));
        for (const QString& line : out.split(u'\n')) {
            if (line.startsWith(key + u':')) {
                return line.mid(key.size() + 1).trimmed();
            }
        }
        return {};
    }
    int pageCount() const { return info("Pages").toInt(); }
    // "595 x 842 pts (A4)" read as width and height.
    PdfPageSize pageSize() const {
        const QStringList parts = info("Page size").split(u' ');
        return {parts.value(0).toDouble(), parts.value(2).toDouble()};
    }
    QString fonts() const { return QString::fromUtf8(run("pdffonts", {path_})); }

    // Every word with its box (pdftotext -bbox).
    QList<PdfWord> words() const {
        QList<PdfWord> words;
        QXmlStreamReader xml(run("pdftotext", {"-bbox", path_, "-"}));
        int page = -1;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == u"page") {
                ++page;
            } else if (xml.name() == u"word") {
                const auto a = xml.attributes();
                const QRectF box(QPointF(a.value("xMin").toDouble(), a.value("yMin").toDouble()),
                                 QPointF(a.value("xMax").toDouble(), a.value("yMax").toDouble()));
                words.append({page, box, searchable(xml.readElementText())});
            }
        }
        if (xml.hasError()) {
            qFatal("pdftotext -bbox: %s", qPrintable(xml.errorString()));
        }
        return words;
    }

    // pdftotext gives a CJK ideograph whose glyph the font shares with a Kangxi radical as the
    // radical ("⽂" for "文"), and a ligature's glyph as the ligature ("ﬁ" for "fi"): the same
    // glyph, read back in compatibility composition (NFKC) as viewers search it. Only those
    // characters, so that the rest ("…") reads as written, and quickly.
    static QString searchable(const QString& text) {
        QString read;
        read.reserve(text.size());
        for (const QChar c : text) {
            const char16_t code = c.unicode();
            const bool ligature = code >= 0xFB00 && code <= 0xFB06;
            const bool radical = code >= 0x2E80 && code <= 0x2FDF;
            read += ligature || radical ? QString(c).normalized(QString::NormalizationForm_KC)
                                        : QString(c);
        }
        return read;
    }

private:
    static QByteArray run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            qFatal("%s failed: %s", qPrintable(program),
                   process.readAllStandardError().constData());
        }
        return process.readAllStandardOutput();
    }

    QTemporaryDir folder_;
    QString path_;
};
