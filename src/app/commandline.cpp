#include "commandline.h"

#include "program/program.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// `quillory [options] [file]`, with Qt's own --help and --version.
void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("A drill program for learning lists of paired items."));
    // Qt's own options are single words after one dash, as in -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A saved list to load."),
                                 QStringLiteral("[file]"));
}

}  // namespace

void answerHelpOrVersion(int& argc, char** argv) {
    QCommandLineParser parser;
    describeCommandLine(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Qt's own options (-style, -platform) are not known here and count as no mistake yet.
    parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
        parser.isSet(QStringLiteral("version"))) {
        // The parser prints the help or the version and ends the program.
        QCoreApplication terminal(argc, argv);
        if (parser.isSet(QStringLiteral("version"))) {
            parser.showVersion();
        }
        if (parser.isSet(QStringLiteral("help"))) {
            parser.showHelp();
        }
        parser.process(terminal);
    }
}

StartRequest readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(arguments);  // a mistake is told on the terminal and ends the program
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s: Give one list file at most.\n",
                     qPrintable(QCoreApplication::applicationName()));
        std::exit(EXIT_FAILURE);
    }
    StartRequest request;
    if (!files.isEmpty()) {
        // The Open dialog gives absolute paths, and so does this: the path shows in messages.
        request.listFile = QFileInfo(files.constFirst()).absoluteFilePath();
    }
    return request;
}

void openRequestedList(Program& program, const StartRequest& request) {
    if (!request.listFile) {
        return;
    }
    QTimer::singleShot(0, [&program, path = *request.listFile] { program.openFile(path); });
}
