#pragma once

// Importing a list from another program's file: spreadsheets and other delimited text (tab,
// comma, semicolon, ... with Excel's, Anki's, Quizlet's, Mnemosyne's and KWordQuiz's habits) and
// KDE's vocabulary files (KVTML 1 and 2). readImport turns a file's bytes into a plain table of
// rows with its column names and warnings; it shows nothing and touches no file.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace exchange {

// The most entries a list holds; rows beyond are left out and counted.
inline constexpr int kMostRows = 32767;

// Quizlet's blank line between cards, as ImportChoices::cardSeparator.
inline const QString kBlankLine = QStringLiteral("\n\n");

// What the preview's controls or --convert's options fix; an unset field is detected.
struct ImportChoices {
    std::optional<QByteArray> encoding;  // "UTF-8", "UTF-16LE", "windows-1251", "Shift_JIS", ...
    std::optional<QString> separator;    // "\t", ",", ";", "|", " - ", " = ", or any text
    // What ends a card: empty for line ends, ";" for Quizlet's "semicolon between cards",
    // kBlankLine for cards between blank lines (each card then split at its first separator).
    std::optional<QString> cardSeparator;
    std::optional<bool> header;     // the first row names the columns
    std::optional<int> wordColumn;  // 0-based index into ImportedTable::columnNames
    std::optional<int> definitionColumn;
};

struct ImportWarning {
    QString text;  // plain words with the count: "3 texts had line breaks; they were joined with
                   // spaces"
    int count = 0;
    bool operator==(const ImportWarning&) const = default;
};

struct ImportedTable {
    QString problem;  // not empty: cannot be imported (a clear sentence); the rest unset
    bool kvtml = false;
    QByteArray encoding;    // what was used, detected or chosen (encodings(): the choices)
    QString separator;      // what was used (empty for KVTML)
    QString cardSeparator;  // what was used: empty (line ends), ";" or kBlankLine
    bool separatorFromPrelude = false;  // fixed by sep= or #separator:
    bool header = false;                // the first row named the columns (always false for KVTML)
    QStringList columnNames;            // every choosable column (KVTML: language), in file order;
                                        // unnamed ones as "Column 1", "Column 2", ...
    // (columns empty in every row and Anki's own are not choosable)
    QList<int> columnPositions;  // each choosable column's place in the file's rows, 0-based
    int wordColumn = 0, definitionColumn = 1;
    QString wordName, definitionName;  // for the store: from the file, else
                                       // "Vocabulary"/"Definitions"
    QStringList words, definitions;    // the rows, at most kMostRows
    qsizetype leftOut = 0;             // rows beyond kMostRows
    QList<ImportWarning> warnings;
    QString wordLocale, definitionLocale;  // a KVTML file's <locale> where known, e.g. "fr"
};

// Any bytes (the caller reads the file, with the list file's size cap); never throws, never
// crashes. fileName is only looked at for its extension (".kvtml", ".csv", ".tsv", ".txt").
ImportedTable readImport(const QByteArray& bytes, const QString& fileName,
                         const ImportChoices& choices);

// The encodings the preview offers, by the names readImport takes and gives.
QList<QByteArray> encodings();

// True when the bytes are a Quillory list file (its signature line): those load as Load List
// does.
bool isListFile(const QByteArray& bytes);

}  // namespace exchange
