#pragma once

// The lines some programs put before the rows of a delimited file, read and taken off:
// - Excel's `sep=X`, which fixes the separator;
// - Anki's header lines (`#separator:tab`, `#html:true`, `#columns:Front<TAB>Back`,
//   `#guid column:1`, `#notetype column:2`, `#deck column:3`, `#tags column:4`, `#tags:`,
//   `#notetype:`, `#deck:`), after which a line starting with # is a comment;
// - KWordQuiz's `Title:` and `Author:` lines, after which nothing is quoted.

#include "exchange/textcleaning.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace exchange {

struct Prelude {
    qsizetype bodyStart = 0;  // where the rows begin in the text
    std::optional<QString> separator;
    HtmlMode html = HtmlMode::Detect;
    std::optional<QString> columnsLine;  // the text of #columns:, split once the separator is known
    QList<int> metaColumns;              // 0-based: guid, note type, deck, tags
    bool anki = false;                   // later lines starting with # are comments
    bool kwordquiz = false;              // never quoted
};

Prelude readPrelude(QStringView text);

// A separator by Anki's names for them (tab, comma, semicolon, pipe, space, colon, in any case)
// or the escape \t; none for any other text.
std::optional<QString> separatorNamed(QStringView name);

}  // namespace exchange
