// Import List… and Export List… where a script cannot reach: a file beyond the largest list, a
// file beyond the size cap, and an export that fails at each of its file operations.

#include "commands/commands.h"
#include "disk/listfile.h"
#include "failingfilesystem.h"
#include "fakeservices.h"
#include "filefixtures.h"
#include "mainform/mainform.h"
#include "program/program.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A program on the fake services, its list the entries given, as after a load.
struct TestProgram {
    FakeServices services;
    std::unique_ptr<Program> program;

    explicit TestProgram(std::shared_ptr<FileSystem> fileSystem = {},
                         const QList<std::pair<QString, QString>>& entries = {}) {
        program = std::make_unique<Program>(services);
        installCommands(*program,
                        fileSystem ? std::move(fileSystem) : std::make_shared<DiskFileSystem>());
        program->startUp();
        if (!entries.isEmpty()) {
            ListStore& store = program->store;
            QStringList words;
            QStringList definitions;
            for (const auto& [word, definition] : entries) {
                words << word;
                definitions << definition;
            }
            store.Listsize = int(entries.size());
            store.Wordlist = arrayOf(words);
            store.Deflist = arrayOf(definitions);
            enableListCommands(*program);
        }
    }
};

}  // namespace

class TestExchangeCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(folder_.isValid()); }
    void rowsBeyondTheLargestListAreLeftOutAndTold();
    void aFileBeyondTheSizeCapIsRefusedAsLoadListRefusesIt();
    void aFailingExportLeavesTheFormerFile_data();
    void aFailingExportLeavesTheFormerFile();

private:
    QString path(const QString& name) const { return folder_.filePath(name); }
    QTemporaryDir folder_;
};

void TestExchangeCommands::rowsBeyondTheLargestListAreLeftOutAndTold() {
    QByteArray rows;
    const int total = kMaxListsize + 40;
    for (int k = 1; k <= total; ++k) {
        rows += "word " + QByteArray::number(k) + "\tdefinition " + QByteArray::number(k) + '\n';
    }
    put(path("long.tsv"), rows);
    TestProgram test;
    test.services.files.push_back(path("long.tsv"));
    ImportPreviewReading shown;
    test.services.onPreview = [&shown](ImportPreview& preview) {
        shown = preview.reading();
        return true;
    };
    QVERIFY(!test.program->click(test.program->main.mnuimport));

    QCOMPARE(shown.rows, qsizetype(kMaxListsize));
    QCOMPARE(shown.leftOut, qsizetype(40));
    QCOMPARE(shown.firstRows.size(), qsizetype(ImportPreview::kShownRows));
    using Row = std::pair<QString, QString>;
    QCOMPARE(shown.firstRows.last(), Row("word 20", "definition 20"));
    const ListStore& store = test.program->store;
    QCOMPARE(store.Listsize, kMaxListsize);
    QCOMPARE(store.Wordlist[kMaxListsize], QStringLiteral("word %1").arg(kMaxListsize));
    QCOMPARE(store.Deflist[1], QStringLiteral("definition 1"));
    QCOMPARE(test.services.messages(),
             QStringList({"message \"Loaded!\"",
                          "message \"Only the first 32767 rows were imported, as a list holds "
                          "32767 entries at most: 40 more were left out.\""}));
}

void TestExchangeCommands::aFileBeyondTheSizeCapIsRefusedAsLoadListRefusesIt() {
    // Sparse: it takes no room on the disk, and is never read.
    QFile huge(path("huge.csv"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(kLargestListFile + 1));
    huge.close();

    TestProgram test(nullptr, {{"perro", "dog"}});
    test.services.files = {path("huge.csv"), path("huge.csv")};
    QVERIFY(!test.program->click(test.program->main.mnuimport));
    QVERIFY(!test.program->click(test.program->main.cmdload));
    const QStringList messages = test.services.messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], messages[1]);
    QVERIFY2(messages[0].contains("could not be read: it is larger than 256 MB"),
             qPrintable(messages[0]));
    QCOMPARE(test.program->store.Listsize, 1);
    QCOMPARE(test.program->store.Wordlist[1], QStringLiteral("perro"));
}

void TestExchangeCommands::aFailingExportLeavesTheFormerFile_data() {
    QTest::addColumn<int>("failAt");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("message");
    const QString failed =
        "message \"Exporting to %1 failed: the file could not be written (injected failure). "
        "Nothing was written. The file is as it was.\" title \"Error\"";
    QTest::newRow("open") << 1 << false << failed;
    QTest::newRow("write") << 2 << false << failed;
    QTest::newRow("sync") << 3 << false << failed;
    QTest::newRow("commit") << 4 << false << failed;
    // In place, but not known to be on the disk.
    QTest::newRow("sync folder") << 5 << true
                                 << "message \"The list was exported to %1, but the system "
                                    "could not confirm that it is safely on disk (injected "
                                    "failure). Please export again.\" title \"Error\"";
    QTest::newRow("none") << 6 << true << "message \"Exported!\"";
}

void TestExchangeCommands::aFailingExportLeavesTheFormerFile() {
    QFETCH(int, failAt);
    QFETCH(bool, replaced);
    QFETCH(QString, message);
    const QByteArray former = "former\tfile\n";
    const QTemporaryDir folder;
    const QString out = folder.filePath("out.tsv");
    put(out, former);
    auto fileSystem = std::make_shared<FailingFileSystem>();
    TestProgram test(fileSystem, {{"perro", "dog"}});
    test.services.files.push_back(out);
    test.services.yesNoAnswers.push_back(true);
    fileSystem->failAt = failAt;
    QVERIFY(!test.program->click(test.program->main.mnuexport));

    QCOMPARE(test.services.boxes.last(), message.arg(out));
    QCOMPARE(contentOf(out),
             std::optional<QByteArray>(replaced ? QByteArray("perro\tdog\n") : former));
    // Nothing else is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({"out.tsv"}));
}

QTEST_MAIN(TestExchangeCommands)
#include "tst_exchangecommands.moc"
