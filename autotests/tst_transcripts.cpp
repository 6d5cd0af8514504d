// Runs every case of autotests/transcripts/*.txt through the driver, each in a fresh empty
// folder that is the current directory, and compares the whole transcript and the files left.

#include "script/scriptrunner.h"
#include "transcriptcases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

const QString kTmp = QStringLiteral("$TMP");

// Expected and actual transcripts side by side from the first line where they part.
QString describeMismatch(const QStringList& expected, const QStringList& actual) {
    qsizetype first = 0;
    while (first < expected.size() && first < actual.size() && expected[first] == actual[first]) {
        ++first;
    }
    QString text = QStringLiteral("transcripts part at line %1\n--- expected\n").arg(first + 1);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        text += (i == first ? QStringLiteral(">>") : QStringLiteral("  ")) + expected[i] + u'\n';
    }
    text += QStringLiteral("--- actual\n");
    for (qsizetype i = 0; i < actual.size(); ++i) {
        text += (i == first ? QStringLiteral(">>") : QStringLiteral("  ")) + actual[i] + u'\n';
    }
    return text;
}

QByteArray withTmp(QByteArray bytes, const QString& folder) {
    return bytes.replace(kTmp.toUtf8(), folder.toUtf8());
}

}  // namespace

class TestTranscripts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void runsCase_data();
    void runsCase();

private:
    QList<TranscriptCase> cases_;
    QStringList errors_;
    QString startFolder_;
};

void TestTranscripts::initTestCase() {
    // As quillory-script names itself, for any code that looks up standard paths.
    QCoreApplication::setOrganizationName(QStringLiteral("Quillory"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillory"));
    startFolder_ = QDir::currentPath();
}

void TestTranscripts::cleanup() {
    QDir::setCurrent(startFolder_);
}

void TestTranscripts::runsCase_data() {
    QTest::addColumn<int>("index");
    const QDir folder(QStringLiteral(QUILLORY_TRANSCRIPTS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QVERIFY2(!files.isEmpty(), "no transcript case files found");
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const TranscriptCaseFile parsed = parseTranscriptCases(QString::fromUtf8(file.readAll()));
        QVERIFY2(parsed.error.isEmpty(), qPrintable(name + QStringLiteral(": ") + parsed.error));
        for (const TranscriptCase& c : parsed.cases) {
            const QString row = QFileInfo(name).completeBaseName() + QStringLiteral(": ") + c.name;
            QTest::newRow(qPrintable(row)) << int(cases_.size());
            cases_.append(c);
        }
    }
}

void TestTranscripts::runsCase() {
    QFETCH(int, index);
    const TranscriptCase& c = cases_[index];

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QVERIFY(QDir::setCurrent(temporary.path()));
    const QString folder = QDir::currentPath();
    for (const TranscriptCase::Path& fixture : c.fixtures) {
        if (!fixture.bytes) {
            QVERIFY(QDir(folder).mkpath(fixture.name));
            continue;
        }
        QVERIFY(QDir(folder).mkpath(QFileInfo(fixture.name).path()));
        QFile file(fixture.name);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(fixture.name));
        file.write(withTmp(*fixture.bytes, folder));
    }

    QString scriptText = c.script;
    scriptText.replace(kTmp, folder);
    QTextStream script(&scriptText, QIODevice::ReadOnly);
    QString transcript;
    QTextStream out(&transcript, QIODevice::WriteOnly);
    const int status = runScript(script, out);
    out.flush();

    transcript.replace(folder, kTmp);
    QStringList actual = transcript.split(u'\n');
    if (!actual.isEmpty() && actual.last().isEmpty()) {
        actual.removeLast();
    }
    if (actual != c.expected) {
        QFAIL(qPrintable(QStringLiteral("case at line %1: ").arg(c.line) +
                         describeMismatch(c.expected, actual)));
    }
    const bool endsInError = !actual.isEmpty() && actual.last().startsWith(u"error: ");
    QCOMPARE(status, endsInError ? 2 : 0);

    for (const TranscriptCase::Path& expectation : c.afterward) {
        if (!expectation.bytes) {
            QVERIFY2(!QFileInfo::exists(expectation.name),
                     qPrintable(expectation.name + QStringLiteral(" should not exist")));
            continue;
        }
        QFile file(expectation.name);
        QVERIFY2(file.open(QIODevice::ReadOnly),
                 qPrintable(expectation.name + QStringLiteral(" should exist")));
        QCOMPARE(file.readAll(), withTmp(*expectation.bytes, folder));
    }
}

QTEST_GUILESS_MAIN(TestTranscripts)
#include "tst_transcripts.moc"
