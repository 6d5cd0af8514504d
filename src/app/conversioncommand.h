#pragma once

// `quillory --convert INPUT OUTPUT` and its options, from the parsed command line to the
// conversion in exchange/, its warnings and its failure on standard error.

#include "exchange/conversion.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

// The options that only --convert takes.
QList<QCommandLineOption> conversionOptions();

// Names of conversionOptions(), to refuse them without --convert.
QStringList conversionOptionNames();

// Converts as the parsed command line asks, INPUT and OUTPUT given as the system's bytes; the
// exit code of the program.
int runConversion(const QCommandLineParser& parser, const QByteArray& input,
                  const QByteArray& output, const QList<exchange::OutputKind>& kinds);
