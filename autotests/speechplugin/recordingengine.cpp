// A text-to-speech engine plugin of the tests' own, "quillorytest": it speaks nothing and appends
// each word it is given, with the locale and voice set at that moment, to the file named by
// QUILLORY_SPEECH_RECORD, one line each: "LOCALE|VOICE|TEXT", and each stop as "stop".

#include <QFile>
#include <QTextToSpeechEngine>
#include <QTextToSpeechPlugin>
#include <QVoice>

namespace {

// The current locale is kept a key of voices_: it starts as one the constructor fills in, and
// setLocale() refuses the rest. The lookups by locale_ therefore find a list that is not empty.
class RecordingEngine : public QTextToSpeechEngine {
public:
    explicit RecordingEngine(QObject* parent) : QTextToSpeechEngine(parent) {
        for (const QLocale& locale :
             {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::Czech, QLocale::Czechia),
              QLocale(QLocale::English, QLocale::UnitedStates)}) {
            // Two voices per locale, named after it: French gets "fr_FR-one" and "fr_FR-two", so a
            // recorded line tells which was chosen.
            voices_.insert(locale, {createVoice(locale.name() + QStringLiteral("-one"), locale,
                                                QVoice::Female, QVoice::Adult, {}),
                                    createVoice(locale.name() + QStringLiteral("-two"), locale,
                                                QVoice::Male, QVoice::Adult, {})});
        }
        // Only after the loop: constFirst() needs a list with an entry. The engine starts on
        // "en_US-one".
        voice_ = voices_.value(locale_).constFirst();
    }

    // The keys of a QHash come in no fixed order.
    QList<QLocale> availableLocales() const override { return voices_.keys(); }
    QList<QVoice> availableVoices() const override { return voices_.value(locale_); }
    void say(const QString& text) override {
        // With French set and no voice chosen since, "chat" is recorded as "fr_FR|fr_FR-one|chat".
        record(locale_.name() + u'|' + voice_.name() + u'|' + text);
    }
    void stop(QTextToSpeech::BoundaryHint) override { record(QStringLiteral("stop")); }
    void pause(QTextToSpeech::BoundaryHint) override {}
    void resume() override {}
    double rate() const override { return 0; }
    bool setRate(double) override { return true; }
    double pitch() const override { return 0; }
    bool setPitch(double) override { return true; }
    QLocale locale() const override { return locale_; }
    bool setLocale(const QLocale& locale) override {
        // Tested before anything changes, so a refused locale leaves both the locale and the voice
        // as they were.
        if (!voices_.contains(locale)) {
            return false;
        }
        locale_ = locale;
        // A change of locale drops the voice set before it; a caller that wants the second voice
        // sets the locale first.
        voice_ = voices_.value(locale).constFirst();
        return true;
    }
    double volume() const override { return 1; }
    bool setVolume(double) override { return true; }
    QVoice voice() const override { return voice_; }
    bool setVoice(const QVoice& voice) override {
        voice_ = voice;
        return true;
    }
    // say() has done all its work when it returns, so there is no speaking state to report.
    QTextToSpeech::State state() const override { return QTextToSpeech::Ready; }
    QTextToSpeech::ErrorReason errorReason() const override {
        return QTextToSpeech::ErrorReason::NoError;
    }
    QString errorString() const override { return {}; }

private:
    static void record(const QString& line) {
        QFile file(qEnvironmentVariable("QUILLORY_SPEECH_RECORD"));
        // Opened and closed for each line, so a test can read the line as soon as say() or stop()
        // returns. Append keeps the earlier lines.
        if (file.open(QIODevice::Append)) {
            file.write((line + u'\n').toUtf8());
        }
    }

    QHash<QLocale, QList<QVoice>> voices_;
    QLocale locale_{QLocale::English, QLocale::UnitedStates};
    QVoice voice_;
};

}  // namespace

class RecordingEnginePlugin : public QObject, public QTextToSpeechPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.qt.speech.tts.plugin/6.0" FILE "recordingengine.json")
    Q_INTERFACES(QTextToSpeechPlugin)

public:
    QTextToSpeechEngine* createTextToSpeechEngine(const QVariantMap&, QObject* parent,
                                                  QString*) const override {
        return new RecordingEngine(parent);
    }
};

#include "recordingengine.moc"
