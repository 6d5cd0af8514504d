// Quillory: a drill program for learning lists of paired items.

#include "commands/commands.h"
#include "program/program.h"
#include "widgets/mainwindow.h"
#include "widgets/pictures.h"
#include "widgets/qtservices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillory"));
    QCoreApplication::setOrganizationName(QStringLiteral("Quillory"));
    QApplication::setWindowIcon(programIcon());

    QtServices services;
    Program program(services);
    installCommands(program);
    program.startUp();

    MainWindow window(program);
    window.show();
    return app.exec();
}
