#include "enginespeaker.h"

#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <memory>

namespace {

const QString kWhatToInstall = QStringLiteral(
    "No speech engine works here. To hear words, install "
    "qt6-speech-speechd-plugin, speech-dispatcher and espeak-ng.");

// Without an audio output speech-dispatcher reports Speaking for ever: a word is given this
// long, and a little more for each of its characters, then stopped.
constexpr int kLongestWordMs = 8000;
constexpr int kMsPerCharacter = 150;
// A side of a card can hold a page of text: what is spoken is its start.
constexpr qsizetype kLongestSpoken = 2000;

}  // namespace

// The engine's side, in the speech thread.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    explicit SpeechWorker(QStringList engines) : engines_(std::move(engines)) {}

    void start() {
        // Tried once: a machine without an engine does not get one while the program runs.
        if (tried_) {
            return;
        }
        tried_ = true;
        const QStringList available = QTextToSpeech::availableEngines();
        for (const QString& name : engines_) {
            if (!available.contains(name)) {
                continue;
            }
            auto tts = std::make_unique<QTextToSpeech>(name);
            if (tts->engine() != name || tts->state() == QTextToSpeech::Error) {
                continue;
            }
            QHash<QLocale, QStringList> voices;
            const QLocale original = tts->locale();
            for (const QLocale& locale : tts->availableLocales()) {
                tts->setLocale(locale);
                QStringList names;
                for (const QVoice& voice : tts->availableVoices()) {
                    names << voice.name();
                }
                voices.insert(locale, names);
            }
            tts->setLocale(original);
            tts_ = std::move(tts);
            timeout_ = new QTimer(this);
            timeout_->setSingleShot(true);
            connect(timeout_, &QTimer::timeout, tts_.get(), [this] { tts_->stop(); });
            emit started(name, voices);
            return;
        }
        emit failed(kWhatToInstall);
    }

    void say(const QString& text, const QLocale& locale, const QString& voiceName) {
        start();
        if (!tts_) {
            return;
        }
        tts_->stop();
        // After an unsupported locale Qt 6.4 leaves the state at Error even once a good locale
        // is set, while speaking still works: the state is not asked.
        if (tts_->locale() != locale) {
            tts_->setLocale(locale);
        }
        if (!voiceName.isEmpty()) {
            for (const QVoice& voice : tts_->availableVoices()) {
                if (voice.name() == voiceName) {
                    tts_->setVoice(voice);
                    break;
                }
            }
        }
        const QString spoken = text.left(kLongestSpoken);
        tts_->say(spoken);
        timeout_->start(kLongestWordMs + kMsPerCharacter * int(spoken.size()));
    }

    void stop() {
        if (tts_) {
            timeout_->stop();
            tts_->stop();
        }
    }

    // Gone with the thread's end, in the thread.
    void finish() {
        stop();
        tts_.reset();
    }

signals:
    void started(const QString& engine, const QHash<QLocale, QStringList>& voices);
    void failed(const QString& reason);

private:
    QStringList engines_;
    std::unique_ptr<QTextToSpeech> tts_;
    QTimer* timeout_ = nullptr;
    bool tried_ = false;
};

EngineSpeaker::EngineSpeaker(QStringList engines, QObject* parent)
    : Speaker(parent), engines_(std::move(engines)) {}

EngineSpeaker::~EngineSpeaker() {
    if (!worker_) {
        return;
    }
    QMetaObject::invokeMethod(worker_, &SpeechWorker::finish, Qt::QueuedConnection);
    worker_->deleteLater();
    thread_.quit();
    // An engine that is still starting has a few seconds to finish; one that hangs is not waited
    // for, the program is ending.
    if (!thread_.wait(QDeadlineTimer(4000))) {
        thread_.terminate();
        thread_.wait();
    }
}

void EngineSpeaker::prepare() {
    if (availability_ != Availability::NotStarted) {
        return;
    }
    availability_ = Availability::Starting;
    worker_ = new SpeechWorker(engines_);
    worker_->moveToThread(&thread_);
    connect(worker_, &SpeechWorker::started, this, &EngineSpeaker::started);
    connect(worker_, &SpeechWorker::failed, this, &EngineSpeaker::failed);
    thread_.setObjectName(QStringLiteral("speech"));
    thread_.start(QThread::LowPriority);
    QMetaObject::invokeMethod(worker_, &SpeechWorker::start, Qt::QueuedConnection);
    emit availabilityChanged();
}

void EngineSpeaker::say(const QString& text, const QLocale& locale, const QString& voice) {
    prepare();
    if (availability_ == Availability::Missing || text.isEmpty()) {
        return;
    }
    // Taken in turn after the start, so the first word is spoken once the engine is there.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, text, locale, voice] { worker->say(text, locale, voice); });
}

void EngineSpeaker::stop() {
    if (worker_) {
        QMetaObject::invokeMethod(worker_, &SpeechWorker::stop, Qt::QueuedConnection);
    }
}

void EngineSpeaker::started(const QString& engine, const QHash<QLocale, QStringList>& voices) {
    engineName_ = engine;
    voicesByLocale_ = voices;
    availability_ = Availability::Working;
    emit availabilityChanged();
}

void EngineSpeaker::failed(const QString& reason) {
    missingReason_ = reason;
    availability_ = Availability::Missing;
    emit availabilityChanged();
}

#include "enginespeaker.moc"
