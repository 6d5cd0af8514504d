#pragma once

#include "speaker.h"

#include <QHash>
#include <QSet>
#include <QThread>

class SpeechWorker;

// How long a word may take before it is stopped, in milliseconds: an engine without an audio
// output never says it has finished.
struct WordTime {
    int base = 8000;
    int perCharacter = 150;
};

// The Speaker of the real program, on Qt TextToSpeech. The engine lives in a thread of its own:
// creating it talks to speech-dispatcher, which takes seconds, and a stuck engine never holds
// up a window. The engines are asked for by name, in order (their order in Qt's list changes
// from run to run).
class EngineSpeaker : public Speaker {
    Q_OBJECT
public:
    // The engines tried, first to last.
    static QStringList defaultEngines() {
        return {QStringLiteral("speechd"), QStringLiteral("flite")};
    }

    explicit EngineSpeaker(QStringList engines = defaultEngines(), WordTime wordTime = {},
                           QObject* parent = nullptr);
    ~EngineSpeaker() override;

    Availability availability() const override { return availability_; }
    QString missingReason() const override { return missingReason_; }
    void prepare() override;
    void say(const QString& text, const QLocale& locale, const QString& voice = {}) override;
    void stop() override;
    QList<QLocale> locales() const override { return locales_; }
    QStringList voices(const QLocale& locale) const override;

    // The engine that works, once one does.
    QString engineName() const { return engineName_; }

private:
    void started(const QString& engine, const QList<QLocale>& locales);
    void failed(const QString& reason);

    QStringList engines_;
    WordTime wordTime_;
    Availability availability_ = Availability::NotStarted;
    QString missingReason_;
    QString engineName_;
    QList<QLocale> locales_;
    QHash<QLocale, QStringList> voicesByLocale_;
    mutable QSet<QLocale> voicesAsked_;
    QThread* thread_ = nullptr;  // made with the worker; see the destructor
    SpeechWorker* worker_ = nullptr;
};
