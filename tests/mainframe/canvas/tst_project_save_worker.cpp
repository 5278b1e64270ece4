// The project save worker and the saved project file: the document of a
// canvas (view, zoom, nodes in canvas order, top-level texts without
// "parentInfo", nested ones with it), the file deciphering to exactly the
// compact JSON, the account folder ("public" when signed out, unsafe names
// kept inside the folder), unique names for saves in the same moment, a
// write stopped half way leaving nothing behind, and saves of the project
// file and of the auto-save killed at any point leaving only whole files.

#include "TestSupport.h"

#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectCipher.h"
#include "FileUtil.h"
#include "JxCanvasParseThread.h"
#include "ProjectSaveWorker.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

STRUCT_ELEMENT_DATA textRecord(const QString& text)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 85;
    e.text = text;
    e.attrs.insert(QStringLiteral("name"), text);
    return e;
}

STRUCT_ELEMENT_DATA groupRecord(const QList<STRUCT_ELEMENT_DATA>& children)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 60;
    e.children = children;
    return e;
}

QJsonObject readSavedFile(const QString& path, QByteArray* plain = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    bool ok = false;
    const QByteArray bytes = ProjectCipher::decipher(file.readAll(), &ok);
    if (plain)
        *plain = bytes;
    return ok ? QJsonDocument::fromJson(bytes).object() : QJsonObject();
}

// A canvas of many long texts: its project document takes a few MB, so a
// save takes long enough to be killed half way.
QList<STRUCT_ELEMENT_DATA> largeCanvas()
{
    QList<STRUCT_ELEMENT_DATA> elements;
    for (int i = 0; i < 3000; ++i)
        elements << textRecord(QString::number(i) + QString(800, QLatin1Char('w')));
    return elements;
}

// One byte to the parent; a child whose parent has stopped listening ends.
void tell(int fd, char what)
{
    if (::write(fd, &what, 1) != 1)
        ::_exit(0);
}

// A child process that saves again and again (the project file, or the
// auto-save) and says 'w' once a save's bytes are written and before they
// are committed (the project file only), 's' once a save is done. It is
// killed once `saves` saves are done and the next one says `killAt`; `done`
// gets the saves it said were done.
void saveUntilKilled(bool autoSave, const QString& folder, const QList<STRUCT_ELEMENT_DATA>& elements,
                     const QByteArray& json, int saves, char killAt, int& done)
{
    int pipeFds[2];
    QVERIFY(::pipe(pipeFds) == 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        JxCanvasParseThread worker;
        for (;;) {
            if (autoSave)
                worker.slot_saveCurrCanvasProject(QPoint(3, 4), 1.0f, elements);
            else
                ProjectSave::writeProjectFile(folder, json, QDateTime::currentDateTime(),
                                              [fd = pipeFds[1]] { tell(fd, 'w'); });
            tell(pipeFds[1], 's');
        }
    }
    ::close(pipeFds[1]);
    done = 0;
    char said = 0;
    while (::read(pipeFds[0], &said, 1) == 1) {
        if (done >= saves && said == killAt)
            break;
        if (said == 's')
            ++done;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    QVERIFY(WIFSIGNALED(status));
}

}  // namespace

class TestProjectSaveWorker : public QObject {
    Q_OBJECT

private slots:
    void documentOfACanvas()
    {
        const QByteArray json = ElementNodeConverter::projectDocument(
            QStringLiteral("Card"), QPoint(-120, 35), 1.5f, {textRecord("Hi"), groupRecord({textRecord("In")})});
        const QJsonObject doc = QJsonDocument::fromJson(json).object();
        QCOMPARE(doc.value("viewStartX").toInt(), -120);
        QCOMPARE(doc.value("viewStartY").toInt(), 35);
        QCOMPARE(doc.value("canvasScale").toDouble(), 1.5);
        QCOMPARE(doc.value("name").toString(), QStringLiteral("Card"));
        const QJsonArray contents = doc.value("contents").toArray();
        QCOMPARE(contents.size(), 2);
        QCOMPARE(contents.at(0).toObject().value("type").toString(), QStringLiteral("Text"));
        QCOMPARE(contents.at(1).toObject().value("type").toString(), QStringLiteral("Group"));
        QVERIFY(!contents.at(0).toObject().value("textInfo").toObject().contains("parentInfo"));
        const QJsonObject nested = contents.at(1)
                                       .toObject()
                                       .value("groupInfo")
                                       .toObject()
                                       .value("contents")
                                       .toArray()
                                       .at(0)
                                       .toObject()
                                       .value("textInfo")
                                       .toObject();
        QVERIFY(nested.contains("parentInfo"));
        // Compact text, keys as Qt sorts them.
        QVERIFY(json.startsWith("{\"canvasScale\":1.5,\"contents\":["));
        QVERIFY(!json.contains('\n'));

        // The phrase document is the bare array of the same nodes.
        const QJsonDocument phrase =
            QJsonDocument::fromJson(ElementNodeConverter::phraseDocument({textRecord("A"), textRecord("B")}));
        QVERIFY(phrase.isArray());
        QCOMPARE(phrase.array().size(), 2);
    }

    void workerWritesTheEncipheredDocument_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("folder");
        QTest::newRow("signed out") << QString() << "public";
        QTest::newRow("account") << "ann@example.com"
                                 << "ann@example.com";
        QTest::newRow("unsafe account") << "../../evil"
                                        << "";
    }

    void workerWritesTheEncipheredDocument()
    {
        QFETCH(QString, account);
        QFETCH(QString, folder);
        ProjectSave::Worker worker;
        worker.snapshot.viewStart = QPoint(-120, 35);
        worker.snapshot.zoom = 1.5f;
        worker.snapshot.saveName = QStringLiteral("Empty");
        worker.snapshot.account = account;
        worker.snapshot.thumbnailPng = QByteArray("\x89PNG fake bytes", 15);
        const ProjectSaveResult result = worker();
        QVERIFY(result.success);
        QCOMPARE(result.thumbnail, worker.snapshot.thumbnailPng.toBase64());
        const QString jsonRoot = QDir::cleanPath(FileUtil::getAppdataDir() + "/project/json");
        const QFileInfo info(result.filePath);
        // Always directly inside project/json, whatever the account name.
        QCOMPARE(QDir::cleanPath(info.absoluteDir().absolutePath() + "/.."), jsonRoot);
        if (!folder.isEmpty())
            QCOMPARE(info.absoluteDir().dirName(), folder);
        QVERIFY(info.fileName().startsWith("project_save_"));
        QVERIFY(info.fileName().endsWith(".json"));

        QFile file(result.filePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(QRegularExpression("^[A-Za-z0-9+/]+=*$").match(QString::fromLatin1(content)).hasMatch());
        QByteArray plain;
        readSavedFile(result.filePath, &plain);
        QCOMPARE(plain, QByteArray("{\"canvasScale\":1.5,\"contents\":[],\"name\":\"Empty\",\"viewStartX\":-120,"
                                   "\"viewStartY\":35}"));
    }

    // Two saves in the same moment get two files; neither replaces the other.
    void sameMomentGivesTwoFiles()
    {
        QTemporaryDir dir;
        const QDateTime moment(QDate(2026, 5, 1), QTime(10, 0, 0, 5));
        const ProjectSaveResult a = ProjectSave::writeProjectFile(dir.path(), "{\"name\":\"A\"}", moment);
        const ProjectSaveResult b = ProjectSave::writeProjectFile(dir.path(), "{\"name\":\"B\"}", moment);
        QVERIFY(a.success && b.success);
        QVERIFY(a.filePath != b.filePath);
        QCOMPARE(readSavedFile(a.filePath).value("name").toString(), QStringLiteral("A"));
        QCOMPARE(readSavedFile(b.filePath).value("name").toString(), QStringLiteral("B"));
    }

    // A save stopped after writing and before committing leaves no file;
    // the worker reports the failure with the warning.
    void interruptedSaveLeavesNothing()
    {
        ProjectSave::Worker worker;
        worker.snapshot.account = QStringLiteral("interrupted");
        worker.interrupt = [] { throw std::runtime_error("killed"); };
        const QString folder = ProjectSave::jsonFolder(worker.snapshot.account);
        QTest::ignoreMessage(QtWarningMsg, "saveProject worker threw an exception");
        const ProjectSaveResult result = worker();
        QVERIFY(!result.success);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A save killed at any point (between saves, after its bytes are
    // written and before they are committed, anywhere on the way) leaves
    // in the folder whole files only: never an empty one, a half one or a
    // temporary one; the auto-save keeps its last whole copy.
    void killedSavesLeaveOnlyWholeFiles_data()
    {
        QTest::addColumn<bool>("autoSave");
        QTest::newRow("project file") << false;
        QTest::newRow("auto-save") << true;
    }
    void killedSavesLeaveOnlyWholeFiles()
    {
        QFETCH(bool, autoSave);
        const QList<STRUCT_ELEMENT_DATA> elements = largeCanvas();
        const QByteArray json =
            autoSave ? ElementNodeConverter::autoSaveDocument(CanvasProjectIdentity(), QPoint(3, 4), 1.0f, elements)
                     : ElementNodeConverter::projectDocument("Big", QPoint(3, 4), 1.0f, elements);
        QTemporaryDir projects;
        const QString folder =
            autoSave ? QFileInfo(JxCanvasParseThread::autoSavePath()).absolutePath() : projects.path();
        QDir(folder).removeRecursively();
        QVERIFY(FileUtil::createDir(folder));
        int saved = 0;
        for (int kill = 0; kill < 12; ++kill) {
            const char killAt = autoSave || kill % 2 ? 's' : 'w';
            int done = 0;
            saveUntilKilled(autoSave, folder, elements, json, kill % 3, killAt, done);
            if (QTest::currentTestFailed())
                return;
            saved += done;
            const QStringList entries =
                QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            // Every save said done is there (one more may have ended just
            // before the kill); the auto-save is one file.
            const int least = autoSave ? qMin(saved, 1) : saved;
            const int most = autoSave ? 1 : saved + kill + 1;
            QVERIFY2(entries.size() >= least && entries.size() <= most, qPrintable(entries.join(QLatin1Char(' '))));
            for (const QString& name : entries) {
                const QString path = QDir(folder).filePath(name);
                QVERIFY2(autoSave ? path == JxCanvasParseThread::autoSavePath()
                                  : QDir::match(QStringLiteral("project_save_*.json"), name),
                         qPrintable(name));
                QVERIFY2(QFileInfo(path).size() > 0, qPrintable(name));
                QByteArray plain;
                readSavedFile(path, &plain);
                QVERIFY2(plain == json, qPrintable(name));
            }
        }
    }

    void unwritableFolderFails()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath("file");
        QVERIFY(FileUtil::writeToFile(blocker, "x"));
        // A folder below a plain file can never be made.
        const ProjectSaveResult result = ProjectSave::writeProjectFile(blocker + "/sub", "{}");
        QVERIFY(!result.success);
        QCOMPARE(result.filePath, QString());
    }
};

DORVIK_TEST_MAIN(TestProjectSaveWorker)
#include "tst_project_save_worker.moc"
