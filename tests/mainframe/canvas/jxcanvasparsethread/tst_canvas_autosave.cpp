// The auto-save of the current canvas on the parse worker: the project
// document of the element records, enciphered and Base64-encoded into
// "canvas/curProject.json", and what happens when it cannot be written.

#include "TestSupport.h"

#include "CSVGParse/ProjectCipher.h"
#include "FileUtil.h"
#include "JxCanvasParseThread.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <unistd.h>

namespace {

STRUCT_ELEMENT_DATA shape(const QString& name)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 72;
    e.attrs = {{"name", name}, {"ctype", "_ct_jc"}};
    e.originalPath.addRect(0, 0, 10, 10);
    e.center = QPointF(5, 5);
    e.pen = QPen(Qt::black);
    e.parentInfo = {ParentInfo{"P", 4}};
    return e;
}

STRUCT_ELEMENT_DATA image(const QString& name)
{
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 64;
    e.attrs = {{"name", name}};
    e.imageData = "data:image/png;base64,AA==";
    e.parentInfo = {ParentInfo{"P", 4}};
    return e;
}

QByteArray stored()
{
    QFile file(JxCanvasParseThread::autoSavePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList warnings;
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

}  // namespace

class TestCanvasAutosave : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FileUtil::deleteDir(QFileInfo(JxCanvasParseThread::autoSavePath()).absolutePath());
        warnings.clear();
    }

    void emptyCanvas()
    {
        JxCanvasParseThread worker;
        worker.slot_saveCurrCanvasProject(QPoint(0, 0), 1.0f, {});
        const QByteArray file = stored();
        QVERIFY(!file.isEmpty());
        // Base64 only, no line break at the end.
        QVERIFY(!file.endsWith('\n'));
        QVERIFY(QRegularExpression("^[A-Za-z0-9+/]+=*$").match(QString::fromLatin1(file)).hasMatch());
        bool ok = false;
        QCOMPARE(ProjectCipher::decipher(file, &ok),
                 QByteArray(R"({"canvasScale":1,"contents":[],"name":"","viewStartX":0,"viewStartY":0})"));
        QVERIFY(ok);
    }

    void documentOfTheCanvas()
    {
        STRUCT_ELEMENT_DATA group;
        group.nodeType = 60;
        group.attrs = {{"name", "g"}};
        group.children << image("inner");
        JxCanvasParseThread worker;
        // The folder is made when missing.
        QVERIFY(!QFileInfo::exists(QFileInfo(JxCanvasParseThread::autoSavePath()).absolutePath()));
        worker.slot_saveCurrCanvasProject(QPoint(-120, 40), 1.5f, {shape("a"), image("b"), group});
        const QByteArray json = ProjectCipher::decipher(stored());
        const QJsonObject project = QJsonDocument::fromJson(json).object();
        // The file holds the compact form exactly.
        QCOMPARE(QJsonDocument(project).toJson(QJsonDocument::Compact), json);
        QCOMPARE(project.value("viewStartX").toInt(), -120);
        QCOMPARE(project.value("viewStartY").toInt(), 40);
        QCOMPARE(project.value("canvasScale").toDouble(), 1.5);
        QCOMPARE(project.value("name").toString(), QString());
        const QJsonArray contents = project.value("contents").toArray();
        QCOMPARE(contents.size(), 3);
        QCOMPARE(contents.at(0).toObject().value("type").toString(), QStringLiteral("Shape"));
        QCOMPARE(contents.at(0).toObject().value("name").toString(), QStringLiteral("a"));
        // A top-level image carries no parent reference; one inside a group does.
        QVERIFY(!contents.at(1).toObject().value("imageInfo").toObject().contains("parentInfo"));
        const QJsonObject inner =
            contents.at(2).toObject().value("groupInfo").toObject().value("contents").toArray().at(0).toObject();
        QVERIFY(inner.value("imageInfo").toObject().contains("parentInfo"));

        // Read back as the design window does.
        ProjectJsonInfo info;
        QList<QSharedPointer<Node_JSON>> nodes;
        QVERIFY(ProjectJson::readProject(json, info, nodes));
        QCOMPARE(nodes.size(), 3);
        QCOMPARE(info.viewStartX, -120);
        QCOMPARE(info.canvasScale, 1.5f);
    }

    // The saved project the canvas belongs to is kept beside it, the name
    // in the document's "name"; the file still reads as a project.
    void identityOfTheProject()
    {
        CanvasProjectIdentity identity;
        identity.known = true;
        identity.projectName = QStringLiteral("Card");
        identity.localProjectId = QStringLiteral("7");
        identity.cloudProjectId = QStringLiteral("c-9");
        identity.projectType = 2;
        identity.saveToCloud = false;
        identity.account = QStringLiteral("someone@example.com");
        JxCanvasParseThread worker;
        worker.slot_saveCurrCanvasProject(QPoint(3, 4), 1.0f, {shape("a")}, identity);
        const QByteArray json = ProjectCipher::decipher(stored());
        const QJsonObject project = QJsonDocument::fromJson(json).object();
        QCOMPARE(project.value("name").toString(), QStringLiteral("Card"));
        const CanvasProjectIdentity back = CanvasProjectIdentity::readFrom(project);
        QVERIFY(back.known);
        QCOMPARE(QStringList({back.projectName, back.localProjectId, back.cloudProjectId, back.account}),
                 QStringList({"Card", "7", "c-9", "someone@example.com"}));
        QCOMPARE(back.projectType, 2);
        QCOMPARE(back.saveToCloud, false);
        ProjectJsonInfo info;
        QList<QSharedPointer<Node_JSON>> nodes;
        QVERIFY(ProjectJson::readProject(json, info, nodes));
        QCOMPARE(nodes.size(), 1);
        QCOMPARE(info.viewStartX, 3);
        // A document without one (an older auto-save) names no project.
        QVERIFY(!CanvasProjectIdentity::readFrom(QJsonObject{{"name", ""}, {"contents", QJsonArray()}}).known);
    }

    // A folder that cannot be made or written: one warning naming the path,
    // nothing shown, and the next save tries again.
    void unwritableFolder()
    {
        const QString folder = QFileInfo(JxCanvasParseThread::autoSavePath()).absolutePath();
        QVERIFY(FileUtil::writeToFile(folder, "a file in the way"));
        JxCanvasParseThread worker;
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        worker.slot_saveCurrCanvasProject(QPoint(), 1.0f, {shape("a")});
        qInstallMessageHandler(previous);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().startsWith("slot_saveCurrCanvasProject: failed to write"));
        QVERIFY(warnings.first().contains(JxCanvasParseThread::autoSavePath()));
        QFile::remove(folder);
        worker.slot_saveCurrCanvasProject(QPoint(), 1.0f, {shape("a")});
        QVERIFY(!ProjectCipher::decipher(stored()).isEmpty());
    }

    // A write that fails keeps the last good auto-save whole.
    void failedWriteKeepsTheLastSave()
    {
        if (geteuid() == 0)
            QSKIP("file permissions do not bind the super-user");
        JxCanvasParseThread worker;
        worker.slot_saveCurrCanvasProject(QPoint(), 1.0f, {shape("first")});
        const QByteArray before = stored();
        const QString folder = QFileInfo(JxCanvasParseThread::autoSavePath()).absolutePath();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        worker.slot_saveCurrCanvasProject(QPoint(), 1.0f, {shape("second"), shape("third")});
        qInstallMessageHandler(previous);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(stored(), before);
    }

    // Saves asked for on the worker's thread run one after the other, in
    // order: the last one asked for is the file's content.
    void savesRunInOrderOnTheThread()
    {
        qRegisterMetaType<QList<STRUCT_ELEMENT_DATA>>("QList<ELEMENT_DATA>");
        QThread thread;
        auto* worker = new JxCanvasParseThread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        for (int i = 1; i <= 5; ++i) {
            QList<STRUCT_ELEMENT_DATA> elements;
            for (int n = 0; n < i; ++n)
                elements << shape(QString::number(n));
            QMetaObject::invokeMethod(worker, "slot_saveCurrCanvasProject", Qt::QueuedConnection,
                                      Q_ARG(QPoint, QPoint(i, 0)), Q_ARG(float, 1.0f),
                                      Q_ARG(QList<STRUCT_ELEMENT_DATA>, elements));
        }
        // Once a call queued behind them has run, all five have.
        QMetaObject::invokeMethod(
            worker, [] {}, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        const QJsonObject project = QJsonDocument::fromJson(ProjectCipher::decipher(stored())).object();
        QCOMPARE(project.value("viewStartX").toInt(), 5);
        QCOMPARE(project.value("contents").toArray().size(), 5);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasAutosave)
#include "tst_canvas_autosave.moc"
