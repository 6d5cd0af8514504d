#pragma once

#include "program/services.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// The services of the tests and benchmarks: the dialogs, Yes/No boxes and input boxes take
// queued answers, and every box shown is recorded as a line ("message \"Saved!\"",
// "message \"...\" title \"Error\"", "yesno \"...\"", "input \"...\"", "open", "save"). A box
// with no queued answer is cancelled (No for a Yes/No box) and recorded as "unanswered ...",
// unless the fake is told to take it: Yes, or OK on the text the input box proposes.
class FakeServices : public Services {
public:
    std::deque<std::optional<QString>> files;  // answers of the Open and Save dialogs
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<QString>> inputs;  // nothing for Cancel
    bool unqueuedYesNoIsYes = false;
    bool unqueuedInputTakesProposal = false;
    bool recording = true;  // off where a benchmark would measure the record

    QStringList boxes;
    QList<FileDialogSetup> dialogs;
    QString lastMessage;
    QString folder;
    QString date = QStringLiteral("3/14/2024");
    QString time = QStringLiteral("3:45:12 PM");
    double fraction = 0;                                // every random fraction drawn
    std::function<void()> onMessage;                    // runs while a message box is shown
    std::function<void(const QString& title)> onInput;  // runs while an input box is shown

    // The messages shown, in order, as recorded.
    QStringList messages() const { return boxes.filter(QStringLiteral("message ")); }

    void message(const QString& text, const std::optional<QString>& title) override {
        lastMessage = text;
        record(QStringLiteral("message"), text, title);
        if (onMessage) {
            onMessage();
        }
    }
    bool askYesNo(const QString& text) override {
        record(QStringLiteral("yesno"), text);
        if (yesNoAnswers.empty()) {
            if (!unqueuedYesNoIsYes) {
                record(QStringLiteral("unanswered yesno"));
            }
            return unqueuedYesNoIsYes;
        }
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText, const InputTopic& = {}) override {
        if (onInput) {
            onInput(title);
        }
        if (inputs.empty()) {
            if (unqueuedInputTakesProposal) {
                record(QStringLiteral("input"), prompt);
                return defaultText;
            }
            record(QStringLiteral("unanswered input"), prompt);
            return std::nullopt;
        }
        record(QStringLiteral("input"), prompt);
        const std::optional<QString> answer = inputs.front();
        inputs.pop_front();
        return answer;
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
    double randomFraction() override { return fraction; }
    QString programFolder() override { return folder; }
    void endProgram() override {}

private:
    // Records "KIND", "KIND \"TEXT\"" or "KIND \"TEXT\" title \"TITLE\"". The line is made only
    // when it is kept, so that a benchmark measures no formatting.
    void record(const QString& kind, const std::optional<QString>& text = {},
                const std::optional<QString>& title = {}) {
        if (!recording) {
            return;
        }
        QString line = kind;
        if (text) {
            line += QStringLiteral(" \"%1\"").arg(*text);
        }
        if (title) {
            line += QStringLiteral(" title \"%1\"").arg(*title);
        }
        boxes << line;
    }
    std::optional<QString> dialog(const QString& kind, const FileDialogSetup& setup) {
        record(kind);
        if (recording) {
            dialogs << setup;
        }
        if (files.empty()) {
            record(QStringLiteral("unanswered ") + kind);
            return std::nullopt;
        }
        const std::optional<QString> answer = files.front();
        files.pop_front();
        return answer;
    }
};
