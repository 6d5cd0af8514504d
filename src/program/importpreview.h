#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The import preview: what a file that is not a list file gives under the current choices, and
// the choices the learner may change before the file is imported. The import handler fills it
// and reads the file again whenever a choice changes; the preview dialog and the scripted driver
// only show it and change choices.

// Cards between blank lines, each split at its first separator, as ImportPreviewChoices's
// cardSeparator.
inline const QString kCardsBetweenBlankLines = QStringLiteral("\n\n");

// The choices the learner has fixed; an unset one is left to the file's detection.
struct ImportPreviewChoices {
    std::optional<QByteArray> encoding;
    std::optional<QString> separator;
    // What ends a card: empty for line ends, ";" (Quizlet's "semicolon between cards"), or
    // kCardsBetweenBlankLines.
    std::optional<QString> cardSeparator;
    std::optional<bool> header;
    std::optional<int> wordColumn;  // 0-based, into ImportPreviewReading::columnNames
    std::optional<int> definitionColumn;
};

// The file as it reads under the current choices, detected or fixed.
struct ImportPreviewReading {
    QString problem;     // not empty: the file cannot be imported so (a clear sentence)
    bool kvtml = false;  // the columns are a vocabulary file's languages: no encoding, separator
                         // or header to choose
    QByteArray encoding;
    QString separator;
    bool separatorFromFile = false;  // fixed by a line of the file itself (sep=, #separator:)
    QString cardSeparator;
    bool header = false;
    QStringList columnNames;  // every column that can be chosen, in file order
    int wordColumn = 0;
    int definitionColumn = 1;
    QString wordName;  // the names the list takes
    QString definitionName;
    QList<std::pair<QString, QString>> firstRows;  // word and definition, at most kShownRows
    qsizetype rows = 0;                            // the rows that will be imported
    qsizetype leftOut = 0;                         // rows beyond the largest list
    QStringList warnings;                          // in plain words, each with its count
};

class ImportPreview : public QObject {
    Q_OBJECT
public:
    static constexpr int kShownRows = 20;
    using Reader = std::function<ImportPreviewReading(const ImportPreviewChoices&)>;

    // Reads the file once with nothing fixed.
    ImportPreview(const QString& fileName, const QList<QByteArray>& encodings, Reader reader);

    const QString& fileName() const { return fileName_; }
    // What the encoding control offers.
    const QList<QByteArray>& encodings() const { return encodings_; }
    const ImportPreviewChoices& choices() const { return choices_; }
    const ImportPreviewReading& reading() const { return reading_; }

    // Each fixes one choice and reads the file again at once. Another separator or card
    // separator makes other columns, so it lets the columns be detected afresh.
    void setEncoding(const QByteArray& encoding);
    void setSeparator(const QString& separator);
    void setCardSeparator(const QString& cardSeparator);
    void setHeader(bool header);
    // Two different columns; choosing for one side the column of the other swaps them.
    void setWordColumn(int column);
    void setDefinitionColumn(int column);
    void swapColumns();

signals:
    // The reading changed.
    void changed();

private:
    void setColumns(int word, int definition);
    void reread();

    QString fileName_;
    QList<QByteArray> encodings_;
    Reader reader_;
    ImportPreviewChoices choices_;
    ImportPreviewReading reading_;
};
