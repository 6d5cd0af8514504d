#pragma once

#include <QString>
#include <QStringList>

// A realistic list for the benchmarks: nouns and their glosses from WordNet's data file
// (Debian's wordnet-base), read at run time so that no generated copy lives in the repository.
struct BenchList {
    QStringList words;
    QStringList definitions;
};

// The first count synsets of /usr/share/wordnet/data.noun (or the file named by path): the
// first word of each synset, underscores read as blanks, and its gloss. Fewer entries when the
// file holds fewer; none when it cannot be read.
BenchList loadWordnetList(int count, const QString& path = {});
