#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Program;

// What the command line asks of a start: `quillory [FILE]`.
struct StartRequest {
    // The list file to load, as an absolute path, or none.
    std::optional<QString> listFile;
};

// Before the application exists: --help and --version are answered on the terminal, where no
// window system is needed, and end the program.
void answerHelpOrVersion(int& argc, char** argv);

// The command line once the application has taken its own options out of it. A command line
// it cannot take is told on the terminal and ends the program.
StartRequest readCommandLine(const QStringList& arguments);

// Opens the requested file once the event loop runs, so that its boxes show over the shown main
// window: the program's opening of a file by name, which for a list file is Load List's own load
// from the point where its dialog has given a path.
void openRequestedList(Program& program, const StartRequest& request);
