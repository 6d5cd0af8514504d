// Saves killed midway where the system cannot make unnamed temporary files: the new files then
// stand under temporary names until they are renamed into place, and a kill before the rename
// leaves them behind. The next save in the same folder removes what it recognises as left by a
// save that has ended, and nothing else.

#include "filefixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kNewList =
    "\"Quillory Program by Fenwarro\"\r\n1\r\n\"D\",\"V\",\"Q\",\"R\"\r\n\"new\",\"list\"\r\n";

// Runs quillory-script on script in folder (its program folder) with the preload that refuses
// O_TMPFILE, and the preload's other switches (such as QUILLORY_KILL_AT_RENAME) set. Gives back
// the exit status, or -1 when the driver was killed; the transcript goes to output.
int runWithoutUnnamedFiles(const QString& folder, const QByteArray& script,
                           const QStringList& switches, QByteArray* output = nullptr) {
    QProcess driver;
    driver.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUILLORY_NOTMPFILE));
    // A sanitizer build wants its runtime first; the preload comes before it here.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("verify_asan_link_order=0:detect_leaks=0"));
    for (const QString& name : switches) {
        environment.insert(name, QStringLiteral("1"));
    }
    driver.setProcessEnvironment(environment);
    driver.start(QStringLiteral(QUILLORY_SCRIPT), {QStringLiteral("-")});
    driver.write(script);
    driver.closeWriteChannel();
    if (!driver.waitForFinished(30000)) {
        driver.kill();
        driver.waitForFinished();
        return -2;
    }
    if (output) {
        *output = driver.readAllStandardOutput();
    }
    return driver.exitStatus() == QProcess::CrashExit ? -1 : driver.exitCode();
}

// Loads new.qlf and saves it over old.qlf, answering Yes.
int saveWithoutUnnamedFiles(const QString& folder, bool killAtRename) {
    return runWithoutUnnamedFiles(
        folder, "file \"new.qlf\"\nclick cmdload\nfile \"old.qlf\"\nclick cmdsave\nyes\n",
        killAtRename ? QStringList{QStringLiteral("QUILLORY_KILL_AT_RENAME")} : QStringList());
}

// The files in folder whose names the program's temporary files have.
QStringList temporaries(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.quillory-save-*")},
                                  QDir::Files | QDir::Hidden);
}

}  // namespace

class TestInterruptedSaves : public QObject {
    Q_OBJECT
private slots:
    void nextSaveRemovesWhatAKilledSaveLeft();
    void newNameIsTakenWithoutRenameNoReplace_data();
    void newNameIsTakenWithoutRenameNoReplace();
};

void TestInterruptedSaves::nextSaveRemovesWhatAKilledSaveLeft() {
    QTemporaryDir root;
    const QString folder = root.path();
    const QString backups = folder + QStringLiteral("/Backup");
    put(folder + "/new.qlf", kNewList);
    put(folder + "/old.qlf", kOldList);
    // Files of the learner's that look a little like temporary files, and one of a save that
    // is still running (this test's own process): none of them may go.
    const QStringList kept{"old.qlf.AbC123", "old.qlf.quillory-save-1-abcdef",
                           ".old.qlf.quillory-save-x-abcdef",
                           ".old.qlf.quillory-save-" +
                               QString::number(QCoreApplication::applicationPid()) + "-abcdef"};
    for (const QString& name : kept) {
        put(folder + u'/' + name, "the learner's");
    }

    QCOMPARE(saveWithoutUnnamedFiles(folder, true), -1);
    // Killed with the slot, the log and the new list written under their temporary names.
    QCOMPARE(contentOf(folder + "/old.qlf"), kOldList);
    QCOMPARE(temporaries(backups).size(), 2);
    QCOMPARE(temporaries(folder).size(), 3 + 1);  // three look-alikes and the new list

    QCOMPARE(saveWithoutUnnamedFiles(folder, false), 0);
    QCOMPARE(contentOf(folder + "/old.qlf"), kNewList);
    QCOMPARE(contentOf(backups + "/Backup1.qlf"), kOldList);
    QCOMPARE(temporaries(backups), QStringList());
    QStringList lookAlikes{kept[1], kept[2], kept[3]};
    lookAlikes.sort();
    QCOMPARE(temporaries(folder), lookAlikes);
    for (const QString& name : kept) {
        QCOMPARE(contentOf(folder + u'/' + name), QByteArray("the learner's"));
    }
    QCOMPARE(QDir(backups).entryList(QDir::Files | QDir::Hidden),
             QStringList({"Backup1.qlf", "BackupLogs.txt"}));
}

void TestInterruptedSaves::newNameIsTakenWithoutRenameNoReplace_data() {
    QTest::addColumn<QStringList>("switches");
    QTest::newRow("no RENAME_NOREPLACE: a hard link takes the name")
        << QStringList{"QUILLORY_NO_RENAME_NOREPLACE"};
    QTest::newRow("no RENAME_NOREPLACE, no hard links: a look, then the rename")
        << QStringList{"QUILLORY_NO_RENAME_NOREPLACE", "QUILLORY_NO_HARD_LINKS"};
}

void TestInterruptedSaves::newNameIsTakenWithoutRenameNoReplace() {
    // Where the system cannot rename without replacing, a new file still takes its name whole,
    // and its temporary name goes.
    QFETCH(QStringList, switches);
    QTemporaryDir root;
    const QString folder = root.path();
    put(folder + "/new.qlf", kNewList);
    QByteArray transcript;
    QCOMPARE(runWithoutUnnamedFiles(
                 folder, "file \"new.qlf\"\nclick cmdload\nfile \"fresh.qlf\"\nclick cmdsave\n",
                 switches, &transcript),
             0);
    QVERIFY2(transcript.endsWith("message \"Saved!\"\n"), transcript.constData());
    QCOMPARE(contentOf(folder + "/fresh.qlf"), kNewList);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList({"fresh.qlf", "new.qlf"}));
}

QTEST_GUILESS_MAIN(TestInterruptedSaves)
#include "tst_interruptedsaves.moc"
