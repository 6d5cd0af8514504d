#pragma once

#include "program/services.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// Services for handler tests: the dialogs and Yes/No boxes take queued answers, and every box
// shown is recorded as a line ("message \"Saved!\"", "message \"...\" title \"Error\"",
// "yesno \"...\"", "open", "save"). A box with no queued answer is recorded as "unanswered ..."
// and cancelled.
class RecordingServices : public Services {
public:
    std::deque<std::optional<QString>> files;  // answers of the Open and Save dialogs
    std::deque<bool> yesNoAnswers;
    QStringList boxes;
    QList<FileDialogSetup> dialogs;
    QString folder;
    QString date = QStringLiteral("3/14/2024");
    QString time = QStringLiteral("3:45:12 PM");
    std::function<void()> onMessage;  // runs while a message box is shown

    // The messages shown, in order, as recorded.
    QStringList messages() const { return boxes.filter(QStringLiteral("message ")); }

    void message(const QString& text, const std::optional<QString>& title) override {
        boxes << QStringLiteral("message \"%1\"").arg(text) +
                     (title ? QStringLiteral(" title \"%1\"").arg(*title) : QString());
        if (onMessage) {
            onMessage();
        }
    }
    bool askYesNo(const QString& text) override {
        boxes << QStringLiteral("yesno \"%1\"").arg(text);
        if (yesNoAnswers.empty()) {
            boxes << QStringLiteral("unanswered yesno");
            return false;
        }
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    std::optional<QString> input(const QString& prompt, const QString&, const QString&) override {
        boxes << QStringLiteral("unanswered input \"%1\"").arg(prompt);
        return std::nullopt;
    }
    std::optional<QString> openFile(const FileDialogSetup& setup) override {
        return dialog(QStringLiteral("open"), setup);
    }
    std::optional<QString> saveFile(const FileDialogSetup& setup) override {
        return dialog(QStringLiteral("save"), setup);
    }
    QString currentDate() override { return date; }
    QString currentTime() override { return time; }
    void seedRandomFromClock() override {}
    double randomFraction() override { return 0; }
    QString programFolder() override { return folder; }
    void endProgram() override {}

private:
    std::optional<QString> dialog(const QString& kind, const FileDialogSetup& setup) {
        boxes << kind;
        dialogs << setup;
        if (files.empty()) {
            boxes << QStringLiteral("unanswered ") + kind;
            return std::nullopt;
        }
        const std::optional<QString> answer = files.front();
        files.pop_front();
        return answer;
    }
};
