#include "script/scriptedservices.h"

#include "script/scripterror.h"
#include "script/valueformat.h"

#include <QDir>
#include <QLocale>

namespace {

QString describe(const ScriptedServices::Answer& answer) {
    using K = ScriptedServices::AnswerKind;
    switch (answer.kind) {
        case K::Text:
            return QStringLiteral("answer ") + quotedText(answer.text);
        case K::Cancel:
            return QStringLiteral("cancel");
        case K::Yes:
            return QStringLiteral("yes");
        case K::No:
            return QStringLiteral("no");
        case K::File:
            return QStringLiteral("file ") + quotedText(answer.text);
        case K::Linger:
            return QStringLiteral("linger ") + QString::number(answer.lingerMs);
    }
    return {};
}

}  // namespace

QString absoluteFromCurrent(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

ScriptedServices::ScriptedServices(QTextStream& transcript)
    : transcript_(transcript), programFolder_(QDir::currentPath()) {
    generator_.seed(1);
}

void ScriptedServices::setProgramFolder(const QString& path) {
    programFolder_ = absoluteFromCurrent(path);
}

void ScriptedServices::print(const QString& line) {
    transcript_ << line << '\n';
}

void ScriptedServices::reportEnd() {
    if (!endReported_) {
        endReported_ = true;
        print(QStringLiteral("program ended"));
    }
}

ScriptedServices::Answer ScriptedServices::take(const QString& box,
                                                std::initializer_list<AnswerKind> fitting) {
    if (answers_.isEmpty()) {
        print(box);
        throw ScriptError{QStringLiteral("no answer queued for this box")};
    }
    if (std::find(fitting.begin(), fitting.end(), answers_.head().kind) == fitting.end()) {
        print(box);
        throw ScriptError{QStringLiteral("the queued answer does not fit this box: ") +
                          describe(answers_.head())};
    }
    return answers_.dequeue();
}

qint64 ScriptedServices::takeLinger() {
    if (!answers_.isEmpty() && answers_.head().kind == AnswerKind::Linger) {
        return answers_.dequeue().lingerMs;
    }
    return 0;
}

void ScriptedServices::printBox(const QString& line, qint64 lingerMs) {
    print(line);
    if (lingerMs > 0 && passTime_) {
        passTime_(lingerMs);
    }
}

std::optional<QString> ScriptedServices::textOrCancel(const QString& box, AnswerKind given) {
    const qint64 lingerMs = takeLinger();
    const Answer answer = take(box, {given, AnswerKind::Cancel});
    if (answer.kind == AnswerKind::Cancel) {
        printBox(box + QStringLiteral(" -> cancel"), lingerMs);
        return std::nullopt;
    }
    printBox(box + QStringLiteral(" -> ") + quotedText(answer.text), lingerMs);
    return answer.text;
}

void ScriptedServices::message(const QString& text, const std::optional<QString>& title) {
    QString line = QStringLiteral("message ") + quotedText(text);
    if (title) {
        line += QStringLiteral(" title ") + quotedText(*title);
    }
    printBox(line, takeLinger());
}

bool ScriptedServices::askYesNo(const QString& text) {
    const QString box = QStringLiteral("yesno ") + quotedText(text);
    const qint64 lingerMs = takeLinger();
    const Answer answer = take(box, {AnswerKind::Yes, AnswerKind::No});
    const bool yes = answer.kind == AnswerKind::Yes;
    printBox(box + (yes ? QStringLiteral(" -> yes") : QStringLiteral(" -> no")), lingerMs);
    return yes;
}

std::optional<QString> ScriptedServices::input(const QString& prompt, const QString& title,
                                               const QString& defaultText, const InputTopic&) {
    const QString box = QStringLiteral("input ") + quotedText(prompt) + QStringLiteral(" title ") +
                        quotedText(title) + QStringLiteral(" default ") + quotedText(defaultText);
    return textOrCancel(box, AnswerKind::Text);
}

std::optional<QString> ScriptedServices::fileDialog(const QString& kind,
                                                    const FileDialogSetup& setup) {
    const QString box = kind + QStringLiteral(" title ") + quotedText(setup.title) +
                        QStringLiteral(" file ") + quotedText(setup.fileName) +
                        QStringLiteral(" ext ") + quotedText(setup.defaultExtension) +
                        QStringLiteral(" filter ") + quotedText(setup.filter) +
                        QStringLiteral(" flags ") + QString::number(setup.flags);
    return textOrCancel(box, AnswerKind::File);
}

std::optional<QString> ScriptedServices::openFile(const FileDialogSetup& setup) {
    return fileDialog(QStringLiteral("open"), setup);
}

std::optional<QString> ScriptedServices::saveFile(const FileDialogSetup& setup) {
    return fileDialog(QStringLiteral("save"), setup);
}

QDateTime ScriptedServices::now() const {
    return clock_.value_or(QDateTime::currentDateTime());
}

QString ScriptedServices::currentDate() {
    return QLocale::c().toString(now().date(), QStringLiteral("M/d/yyyy"));
}

QString ScriptedServices::currentTime() {
    return QLocale::c().toString(now().time(), QStringLiteral("h:mm:ss AP"));
}

double ScriptedServices::randomFraction() {
    return fractions_.isEmpty() ? generator_.next() : fractions_.dequeue();
}
