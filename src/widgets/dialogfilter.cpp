#include "dialogfilter.h"

#include <QRegularExpression>

namespace {

QString qtPatterns(const QString& patterns) {
    QStringList result;
    for (const QString& pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty()) {
            result << (trimmed == QStringLiteral("*.*") ? QStringLiteral("*") : trimmed);
        }
    }
    return result.join(u' ');
}

}  // namespace

QStringList qtNameFilters(const QString& filter) {
    // Qt reads the patterns from the last parenthesised group of a name filter, so a group the
    // description already shows is replaced by the real patterns.
    static const QRegularExpression shownPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = qtPatterns(parts[i + 1]);
        if (patterns.isEmpty()) {
            continue;
        }
        QString description = parts[i];
        description.remove(shownPatterns);
        description = description.trimmed();
        if (description.isEmpty()) {
            description = patterns;
        }
        filters << description + QStringLiteral(" (") + patterns + u')';
    }
    return filters;
}

QString filterExtension(const QString& nameFilter) {
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.(\\w+)[^()]*\\)\\s*$"));
    const QRegularExpressionMatch match = firstPattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}
