#include "wordnetlist.h"

#include <QFile>

BenchList loadWordnetList(int count, const QString& path) {
    QFile file(path.isEmpty() ? QStringLiteral("/usr/share/wordnet/data.noun") : path);
    BenchList list;
    if (!file.open(QIODevice::ReadOnly)) {
        return list;
    }
    // A data line: offset lex_filenum ss_type w_cnt word lex_id ... | gloss. Licence lines
    // start with blanks.
    while (list.words.size() < count && !file.atEnd()) {
        const QByteArray raw = file.readLine();
        if (raw.startsWith(' ')) {
            continue;
        }
        const QString line = QString::fromUtf8(raw).trimmed();
        const qsizetype bar = line.indexOf(QStringLiteral(" | "));
        if (bar < 0) {
            continue;
        }
        const QStringList fields = line.left(bar).split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 5) {
            continue;
        }
        list.words.append(QString(fields[4]).replace(u'_', u' '));
        list.definitions.append(line.mid(bar + 3));
    }
    return list;
}
