#pragma once

#include "program/randomgenerator.h"
#include "program/services.h"

// The services of the real program: Qt's message boxes, input boxes and file dialogs, the
// system clock and locale, the program's own random generator. The boxes are modal and centred
// on the window that is active when they open. The file dialogs are Qt's own, not the
// desktop's, so that they behave alike on every desktop and under test.
class QtServices : public Services {
public:
    void message(const QString& text, const std::optional<QString>& title = {}) override;
    bool askYesNo(const QString& text) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText = {}) override;
    std::optional<QString> openFile(const FileDialogSetup& setup) override;
    std::optional<QString> saveFile(const FileDialogSetup& setup) override;
    bool previewImport(ImportPreview& preview) override;
    QString currentDate() override;
    QString currentTime() override;
    QDateTime currentDateTime() override;
    void seedRandomFromClock() override;
    double randomFraction() override;
    QString programFolder() override;
    void endProgram() override;

private:
    RandomGenerator random_;
};
