#include "loadentries.h"

#include <QFile>
#include <QTemporaryDir>

ListNames defaultListNames() {
    return {kDefaultDefname, kDefaultVocname, kDefaultDefquestion, kDefaultVocquestion};
}

IgnoredReason loadEntries(Program& program, const QStringList& words,
                          const QStringList& definitions, const ListNames& names) {
    if (words.size() != definitions.size()) {
        return QStringLiteral("as many words as definitions are needed");
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("entries.qlf"));
    ListArray wordArray;
    wordArray.assign(QStringList{QString()} + words);
    ListArray definitionArray;
    definitionArray.assign(QStringList{QString()} + definitions);
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(savedListBytes(names, int(words.size()), wordArray, definitionArray)) < 0 ||
        !file.flush()) {
        return QStringLiteral("the list file could not be written");
    }
    file.close();
    if (IgnoredReason ignored = program.openFile(path)) {
        return ignored;
    }
    if (program.store.Listsize != words.size() || ListNames::of(program.store) != names) {
        return QStringLiteral("the list was not loaded");
    }
    return std::nullopt;
}

IgnoredReason loadEntries(Program& program, const QList<Entry>& entries, const ListNames& names) {
    QStringList words;
    QStringList definitions;
    for (const auto& [word, definition] : entries) {
        words << word;
        definitions << definition;
    }
    return loadEntries(program, words, definitions, names);
}
