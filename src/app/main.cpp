// Quillory: a drill program for learning lists of paired items.

#include "commandline.h"
#include "commands/commands.h"
#include "program/program.h"
#include "widgets/flashcardwindow.h"
#include "widgets/formwindow.h"
#include "widgets/mainwindow.h"
#include "widgets/pictures.h"
#include "widgets/qtservices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Quillory"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillory"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
    answerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    const StartRequest request = readCommandLine(QCoreApplication::arguments());
    QApplication::setWindowIcon(programIcon());

    QtServices services;
    Program program(services);
    installCommands(program);
    program.startUp();

    MainWindow window(program);
    // Hidden until Flash Cards opens it.
    const std::unique_ptr<FormWindow> flashCards = makeFlashCardWindow(program);
    window.show();
    openRequestedList(program, request);
    return app.exec();
}
