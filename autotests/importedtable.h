#pragma once

// An imported table's rows and warnings in the forms the import tests compare.

#include "exchange/importing.h"

#include <QStringList>

// "word\tdefinition" for each row, the easiest form to read in a table.
inline QStringList rowsOf(const exchange::ImportedTable& table) {
    QStringList rows;
    for (qsizetype i = 0; i < table.words.size(); ++i) {
        rows.append(table.words[i] + u'\t' + table.definitions.value(i));
    }
    return rows;
}

inline QStringList warningsOf(const exchange::ImportedTable& table) {
    QStringList texts;
    for (const exchange::ImportWarning& warning : table.warnings) {
        texts.append(warning.text);
    }
    return texts;
}
