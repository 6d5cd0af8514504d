#pragma once

// Whether a cell of a file's first row names its column: a header word ("Word", "Definition",
// "Front", "Antwort", ...) or the name of a language, in English or in the language itself
// ("German", "Deutsch"), as QLocale knows them.

#include <QStringView>

namespace exchange {

bool isHeaderName(QStringView cell);

}  // namespace exchange
