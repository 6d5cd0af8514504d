#pragma once

#include <QString>
#include <QStringList>

// Turns a filter of description and pattern pairs, all joined by "|"
// ("Saved Lists (*.qlf)|*.qlf|All Files (*.*)|*.*"), into the name filters of a QFileDialog
// ("Saved Lists (*.qlf)", "All Files (*)"). Each filter shows its description and matches its
// own patterns: several patterns are separated by ";", and "*.*" means every file, as it does
// in the filters' home convention, also for names without a dot. A description without a
// pattern is left out.
QStringList qtNameFilters(const QString& filter);

// The extension a name filter of QFileDialog gives a name typed without one: that of its first
// pattern when it is "*.EXT" ("tsv" for "Tab-separated values (*.tsv *.txt)"); nothing for a
// filter of every file.
QString filterExtension(const QString& nameFilter);
