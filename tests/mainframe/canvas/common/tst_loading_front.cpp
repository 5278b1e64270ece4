// The loading front: the open flow with its pending request, local project
// files (plain, enciphered, refused outside the project folder), storage
// keys through the worker, the deletion of local projects, and library
// materials by kind with the guide pictures.

#include "BusyWorkers.h"
#include "TestSupport.h"

#include "CCosManager.h"
#include "CProjectSqliteOperator.h"
#include "CSVGParse/ProjectCipher.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxCanvasCommon.h"
#include "JxCanvasParseThread.h"

#include <QDir>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSqlQuery>

#include <memory>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

using NodeList = QList<QSharedPointer<Node_JSON>>;

// A front whose host records the page messages and the canvas tab, over a
// canvas that holds elements when `busy` is set.
struct Front {
    JxCanvasCommon common;
    QStringList messages;
    int canvasTabs = 0;
    bool busy = false;
    QStringList events;

    Front()
    {
        JxCanvasCommon::Host& host = common.host();
        host.sendMsg = [this](const QString& page, const QString& message, const QString& value) {
            messages << page + "/" + message + "=" + value;
        };
        host.showCanvasTab = [this] { ++canvasTabs; };
        host.canvasHoldsElements = [this] { return busy; };
        QObject::connect(&common, &JxCanvasCommon::sig_showLoading, [this] { events << "showLoading"; });
        QObject::connect(&common, &JxCanvasCommon::sig_hideLoading, [this] { events << "hideLoading"; });
        QObject::connect(&common, &JxCanvasCommon::sig_parseProjectJson,
                         [this](const QString& path, const QString& id, const QString& name, ProjectType type,
                                const QString& report, bool encrypt) {
                             events << QStringLiteral("worker:%1,%2,%3,%4,%5,%6")
                                           .arg(path, id, name)
                                           .arg(int(type))
                                           .arg(report)
                                           .arg(encrypt);
                         });
        QObject::connect(&common, &JxCanvasCommon::sigProjectDatas,
                         [this](const NodeList& nodes, const ProjectJsonInfo& info, bool edit) {
                             events << QStringLiteral("project:%1,%2,%3,%4")
                                           .arg(nodes.size())
                                           .arg(info.projectName, info.materialId)
                                           .arg(edit);
                         });
        QObject::connect(&common, &JxCanvasCommon::projectNameModified,
                         [this](const QString& name, const QString& id) { events << "name:" + name + "," + id; });
    }
};

QString projectFolder()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/project/json/public");
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    FileUtil::createDir(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

const QByteArray kProject = R"({"viewStartX":3,"contents":[{"type":"Shape","name":"s"},{"type":"Text"}]})";

}  // namespace

class TestLoadingFront : public QObject {
    Q_OBJECT

    FakeHttpServer server;

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        CCosManager::instance()->setPreUrl(server.baseUrl());
        Common::Instance()->m_holdCanvas = false;
    }

    void cleanup() { Common::Instance()->setGuide(false); }

    // ---- the end

    // The front goes while its worker is in a job (a download waiting for
    // its reply, say): the GUI thread does not wait for it, and the worker
    // and its thread delete themselves once the job is over.
    void goingDoesNotWaitForTheWorker()
    {
        auto common = std::make_unique<JxCanvasCommon>();
        const QString fault =
            testsupport::endWhileBusy({common->parseThread()->thread()}, [&common] { common.reset(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // ---- the open flow

    void emptyCanvasGoesStraightOn()
    {
        Front f;
        f.common.isEncrypt = true;
        f.common.editProject("cloud/p.json", "7", "Card", ProjectType_Cloud);
        QVERIFY(f.messages.isEmpty());
        QVERIFY(f.common.pendingRequest().isEmpty());
        QVERIFY(f.common.editFlag());
        QCOMPARE(f.events, (QStringList{"showLoading", "worker:cloud/p.json,7,Card,1,,1"}));
        QVERIFY(f.common.isAboutAdding());
        QVERIFY(!f.common.isAboutAdding());

        f.events.clear();
        f.common.isEncrypt = false;
        f.common.makeProject("cloud/q.json", "8", "Box", ProjectType_Cloud, "{\"entryType\":\"e\"}");
        QVERIFY(!f.common.editFlag());
        QCOMPARE(f.events, (QStringList{"showLoading", "worker:cloud/q.json,8,Box,1,{\"entryType\":\"e\"},0"}));
    }

    void busyCanvasAsksFirst()
    {
        Front f;
        f.busy = true;
        f.common.editProject("k1", "1", "One", ProjectType_Cloud);
        QCOMPARE(f.messages, QStringList{"MainPage/ReplaceCanvas="});
        QVERIFY(f.events.isEmpty());
        QVERIFY(f.common.isAboutAdding());
        // A second request before the answer replaces the pending one.
        f.common.makeProject("k2", "2", "Two", ProjectType_Local, "{}");
        QCOMPARE(f.messages.size(), 2);
        const QVariantMap pending = f.common.pendingRequest();
        QCOMPARE(pending.value("bEditProject").toBool(), true);
        QCOMPARE(pending.value("fileKey").toString(), QStringLiteral("k2"));
        QCOMPARE(pending.value("materialId").toString(), QStringLiteral("2"));
        QCOMPARE(pending.value("projectName").toString(), QStringLiteral("Two"));
        QCOMPARE(pending.value("reportInfo").toString(), QStringLiteral("{}"));

        // The page agreed and the canvas was cleared: the request is replayed.
        f.busy = false;
        f.common.loadProject(true, ProjectType_Local);
        QCOMPARE(f.events, (QStringList{"showLoading", "worker:k2,2,Two,2,{},0"}));
        QVERIFY(!f.common.editFlag());
        QVERIFY(f.common.pendingRequest().isEmpty());
        // Nothing pending any more: nothing happens.
        f.events.clear();
        f.common.loadProject(false, ProjectType_Local);
        QVERIFY(f.events.isEmpty());
    }

    void loadProjectForEditingDropsTheReport()
    {
        Front f;
        f.busy = true;
        f.common.makeProject("k3", "3", "Three", ProjectType_Cloud, "{\"x\":1}");
        f.busy = false;
        f.common.loadProject(false, ProjectType_Cloud);
        QCOMPARE(f.events, (QStringList{"showLoading", "worker:k3,3,Three,1,,0"}));
        QVERIFY(f.common.editFlag());
    }

    void holdCanvasFlagAsksToo()
    {
        Front f;
        Common::Instance()->m_holdCanvas = true;
        f.common.editProject("k", "1", "One", ProjectType_Cloud);
        Common::Instance()->m_holdCanvas = false;
        QCOMPARE(f.messages, QStringList{"MainPage/ReplaceCanvas="});
    }

    // ---- local files and storage keys

    void localProjectFiles_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("isEncrypt");
        QTest::addColumn<bool>("read");
        QTest::newRow("plain") << false << false << true;
        QTest::newRow("enciphered") << true << true << true;
        QTest::newRow("enciphered read as plain") << true << false << false;
        QTest::newRow("plain read as enciphered") << false << true << false;
    }

    void localProjectFiles()
    {
        QFETCH(bool, stored);
        QFETCH(bool, isEncrypt);
        QFETCH(bool, read);
        const QString path =
            writeFile(projectFolder() + "/p.json", stored ? ProjectCipher::encipher(kProject) : kProject);
        QVERIFY(!path.isEmpty());
        Front f;
        f.common.isEncrypt = isEncrypt;
        f.common.editProject(path, "L1", "Local", ProjectType_Local);
        if (read) {
            QCOMPARE(f.events, (QStringList{"project:2,Local,L1,1", "name:Local,L1"}));
            QVERIFY(f.messages.isEmpty());
            QCOMPARE(f.common.projectHeader().viewStartX, 3);
        } else {
            QCOMPARE(f.events, QStringList{"hideLoading"});
            QCOMPARE(f.messages, QStringList{"MainPage/resLoadstate=0"});
        }
    }

    // A page message names the path: files outside the project folder are
    // never read, the path goes to the worker as a storage key.
    void pathsOutsideTheProjectFolderAreKeys()
    {
        QTemporaryDir elsewhere;
        const QString outside = writeFile(elsewhere.filePath("p.json"), kProject);
        const QString sneaky = writeFile(projectFolder() + "/../../../outside.json", kProject);
        for (const QString& path : {outside, sneaky, QStringLiteral("/etc/passwd")}) {
            Front f;
            f.common.editProject(path, "1", "X", ProjectType_Local);
            QCOMPARE(f.events.value(0), QStringLiteral("showLoading"));
            QVERIFY2(f.events.value(1).startsWith("worker:" + path), qPrintable(f.events.join(' ')));
        }
        QVERIFY(JxCanvasCommon::isLocalProjectFile(writeFile(projectFolder() + "/ok.json", kProject)));
    }

    // A storage key: loading view, then the worker's result through the
    // relays (canvas tab, header, edit flag, name).
    void storageKeyThroughTheWorker()
    {
        server.route("GET", "/cloud/one.json", FakeResponse::bytes(ProjectCipher::encipher(kProject)));
        server.route("GET", "/cloud/bad.json", FakeResponse::bytes("not json"));
        Front f;
        f.common.isEncrypt = true;
        f.common.makeProject("cloud/one.json", "C1", "Cloudy", ProjectType_Cloud, R"({"module_name":"m"})");
        QVERIFY(testsupport::waitUntil([&] { return f.events.size() >= 4; }, 30000));
        QCOMPARE(f.events.mid(2), (QStringList{"project:2,Cloudy,C1,0", "name:Cloudy,C1"}));
        QCOMPARE(f.canvasTabs, 1);
        QCOMPARE(f.common.projectHeader().moduleName, QStringLiteral("m"));

        f.events.clear();
        f.common.isEncrypt = false;
        f.common.editProject("cloud/bad.json", "C2", "Bad", ProjectType_Cloud);
        QVERIFY(testsupport::waitUntil([&] { return f.events.contains("hideLoading"); }, 30000));
        QCOMPARE(f.messages, QStringList{"MainPage/resLoadstate=0"});
    }

    // The GUI-thread readers: each node keeps its own name, no topic id is
    // added, the parent reference is filled at any depth.
    void twinReaders()
    {
        Front f;
        Common::Instance()->setCurrentTopic(QStringLiteral("T"));
        ShapeNode_JSON shape;
        QVERIFY(f.common.parseShapeJsonObject(QJsonDocument::fromJson(R"({"type":"Shape","name":"own"})").object(), "P",
                                              &shape, 4, true));
        QCOMPARE(shape.name, QStringLiteral("own"));
        QVERIFY(shape.topicInfo.isEmpty());
        QCOMPARE(shape.parentInfo.size(), 1);
        QCOMPARE(shape.parentInfo.first().id, QStringLiteral("P"));
        TextNode_JSON text;
        QVERIFY(
            f.common.parseTextJsonObject(QJsonDocument::fromJson(R"({"type":"Text"})").object(), "P", &text, 4, false));
        QVERIFY(text.parentInfo.isEmpty());
        QCOMPARE(text.fontId, QStringLiteral("-1"));
        ImageNode_JSON image;
        QVERIFY(f.common.parseImageJsonObject(QJsonDocument::fromJson(R"({"type":"Image","cutType":"Pen"})").object(),
                                              "P", &image, 4, true));
        QCOMPARE(image.cutType, NodeCutType::PrintThenCut);
        GroupNode_JSON group;
        QVERIFY(f.common.parseGroupJsonObject(
            QJsonDocument::fromJson(R"({"type":"Group","name":"g","groupInfo":{"contents":[
            {"type":"Group","name":"h","groupInfo":{"contents":[{"type":"Text","name":"t"}]}}]}})")
                .object(),
            "PH", &group, 1));
        const auto* inner = nodeAs<GroupNode_JSON>(group.contents.first());
        QVERIFY(inner);
        const auto* leaf = nodeAs<TextNode_JSON>(inner->contents.first());
        QCOMPARE(leaf->name, QStringLiteral("t"));
        QVERIFY(leaf->topicInfo.isEmpty());
        QCOMPARE(leaf->parentInfo.first().id, QStringLiteral("PH"));
        QCOMPARE(leaf->parentInfo.first().type, 1);

        QSignalSpy phrases(&f.common, &JxCanvasCommon::sigPhraseDatas);
        QVERIFY(f.common.parsePhraseJson(R"([{"type":"Shape","name":"a"}])", "PH"));
        QCOMPARE(phrases.count(), 1);
        QVERIFY(!f.common.parsePhraseJson(R"({"type":"Shape"})", "PH"));
        QCOMPARE(f.events, QStringList{"hideLoading"});
        QCOMPARE(f.messages, QStringList{"MainPage/resLoadstate=0"});
    }

    // ---- deleting local projects

    void deleteProject_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("folder");
        QTest::newRow("signed out") << ""
                                    << "public";
        QTest::newRow("signed in") << "ann@example.com"
                                   << "ann@example.com";
        QTest::newRow("separators in the name") << "../../evil"
                                                << ".._.._evil";
        QTest::newRow("dot-dot") << ".."
                                 << "__";
    }

    void deleteProject()
    {
        QFETCH(QString, account);
        QFETCH(QString, folder);
        QCOMPARE(CProjectSqliteOperator::accountFolderName(account), folder);
        const QString dir = FileUtil::getAppdataDir() + "/project/db/" + folder;
        FileUtil::deleteDir(dir);
        Front f;
        f.common.host().loginAccount = [account] { return account; };
        // No folder: nothing is created.
        f.common.deleteProject("1");
        QVERIFY(!QFileInfo::exists(dir));

        FileUtil::createDir(dir);
        const QString file = dir + "/Dorvik_Project.db";
        // A folder without the table: nothing changes.
        f.common.deleteProject("1");
        {
            CProjectSqliteOperator op(file, nullptr);
            QVERIFY(op.openDb());
            QSqlQuery q(QSqlDatabase::database());
            QVERIFY(
                q.exec("CREATE TABLE project_local (projectId INTEGER PRIMARY KEY NOT NULL, projectName TEXT NOT NULL, "
                       "imageFileData TEXT NOT NULL, jsonFilePath TEXT NOT NULL, updateTime TEXT NOT NULL, "
                       "isEncrypt BOOLEAN NOT NULL)"));
            for (const char* name : {"a", "b", "c"})
                QVERIFY(q.exec(QStringLiteral("INSERT INTO project_local (projectName, imageFileData, jsonFilePath, "
                                              "updateTime, isEncrypt) VALUES ('%1', '', '', '', 1)")
                                   .arg(name)));
        }
        // The id is bound: SQL in it is only text.
        f.common.deleteProject("2 OR 1=1");
        f.common.deleteProject("2");
        QSqlQuery rows(QSqlDatabase::database());
        QVERIFY(rows.exec("SELECT projectName FROM project_local ORDER BY projectId"));
        QStringList names;
        while (rows.next())
            names << rows.value(0).toString();
        QCOMPARE(names, (QStringList{"a", "c"}));
        QVERIFY(f.messages.isEmpty());
    }

    // ---- library materials

    void materialKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("materialId");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("image") << 0 << "m1" << false << QStringList{"showLoading", "image:m1,0,k/a.svg,A"};
        QTest::newRow("phrase") << 1 << "m1" << false << QStringList{"showLoading", "phrase:m1,k/a.svg,A,0"};
        QTest::newRow("font") << 2 << "f9" << false << QStringList{"showLoading", "font:f9,k/a.svg,A"};
        QTest::newRow("shape") << 3 << "m1" << false << QStringList{"showLoading", "shape:m1,3,k/a.svg,A"};
        QTest::newRow("project") << 4 << "m1" << false << QStringList{};
        QTest::newRow("user svg") << 5 << "m1" << false << QStringList{};
        QTest::newRow("guide id outside the guide")
            << 0 << "x_guideSvg_3" << false << QStringList{"showLoading", "image:x_guideSvg_3,0,k/a.svg,A"};
        QTest::newRow("other case in the guide")
            << 0 << "GuideSvg_3" << true << QStringList{"showLoading", "image:GuideSvg_3,0,k/a.svg,A"};
    }

    void materialKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, materialId);
        QFETCH(bool, guide);
        QFETCH(QStringList, expected);
        Front f;
        QObject::connect(&f.common, &JxCanvasCommon::sig_downloadImageData,
                         [&](const QString& id, MaterialType t, const QString& url, const QString& name) {
                             f.events << QStringLiteral("image:%1,%2,%3,%4").arg(id).arg(int(t)).arg(url, name);
                         });
        QObject::connect(&f.common, &JxCanvasCommon::sig_downloadShapeData,
                         [&](const QString& id, MaterialType t, const QString& url, const QString& name) {
                             f.events << QStringLiteral("shape:%1,%2,%3,%4").arg(id).arg(int(t)).arg(url, name);
                         });
        QObject::connect(&f.common, &JxCanvasCommon::sig_parsePhraseJson,
                         [&](const QString& id, const QString& url, const QString& name, ProjectType t) {
                             f.events << QStringLiteral("phrase:%1,%2,%3,%4").arg(id, url, name).arg(int(t));
                         });
        QObject::connect(&f.common, &JxCanvasCommon::sig_parseFontData,
                         [&](const QString& id, const QString& url, const QString& name) {
                             f.events << QStringLiteral("font:%1,%2,%3").arg(id, url, name);
                         });
        Common::Instance()->setGuide(guide);
        f.common.addImageToCanvas(materialId, MaterialType(kind), "k/a.svg", "A");
        QCOMPARE(f.events, expected);
        QVERIFY(f.common.isAboutAdding());
        QVERIFY(f.messages.isEmpty());
    }

    void guidePicturesComeFromTheResources()
    {
        Front f;
        QList<QByteArray> pictures;
        QObject::connect(&f.common, &JxCanvasCommon::sigImageDatas,
                         [&](const QByteArray& bytes, const QString& name, const QString& id, MaterialType type) {
                             pictures << bytes;
                             QCOMPARE(name, QStringLiteral("Guide"));
                             QCOMPARE(id, QStringLiteral("a_guideSvg_3"));
                             QCOMPARE(int(type), 0);
                         });
        QSignalSpy downloads(&f.common, &JxCanvasCommon::sig_downloadImageData);
        Common::Instance()->setGuide(true);
        f.common.addImageToCanvas("a_guideSvg_3", MaterialType_Image, "some/where/svg_3.svg", "Guide");
        QCOMPARE(pictures.size(), 1);
        QFile resource(":/images/guide_svg/svg_3.svg");
        QVERIFY(resource.open(QIODevice::ReadOnly));
        // The picture as it is stored: one prolog only.
        QCOMPARE(pictures.first(), resource.readAll());
        QCOMPARE(pictures.first().count("<?xml"), 1);
        QCOMPARE(downloads.count(), 0);
        QCOMPARE(f.canvasTabs, 0);
        QVERIFY(f.messages.isEmpty());

        // A missing guide picture: empty data, still no download.
        f.common.addImageToCanvas("a_guideSvg_3", MaterialType_Image, "svg_99.svg", "Guide");
        QCOMPARE(pictures.size(), 2);
        QVERIFY(pictures.last().isEmpty());
    }

    void downloadedPictures_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("relayed");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("picture") << false << QByteArray("<svg/>") << "1" << true << false;
        QTest::newRow("nothing, outside the guide") << false << QByteArray() << "0" << true << false;
        QTest::newRow("nothing, in the guide") << true << QByteArray() << "0" << false << true;
        QTest::newRow("picture, in the guide") << true << QByteArray("<svg/>") << "1" << true << false;
    }

    void downloadedPictures()
    {
        QFETCH(bool, guide);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(bool, relayed);
        QFETCH(bool, hidden);
        Front f;
        QSignalSpy images(&f.common, &JxCanvasCommon::sigImageDatas);
        Common::Instance()->setGuide(guide);
        f.common.slot_imageDatas(bytes, "P", "m", MaterialType_Image);
        QCOMPARE(f.canvasTabs, 1);
        QCOMPARE(f.messages, QStringList{"MainPage/resLoadstate=" + message});
        QCOMPARE(images.count(), relayed ? 1 : 0);
        QCOMPARE(f.events.contains("hideLoading"), hidden);
    }

    // A shape download arrives through the worker and is relayed even when
    // nothing came back.
    void shapesThroughTheWorker()
    {
        server.route("GET", "/lib/star.svg", FakeResponse::bytes("<svg id='star'/>", "image/svg+xml"));
        Front f;
        QList<QByteArray> shapes;
        QObject::connect(&f.common, &JxCanvasCommon::sigAddSVGShapeData,
                         [&](const QByteArray& bytes, const QString&, const QString&, MaterialType type) {
                             QCOMPARE(int(type), 3);
                             shapes << bytes;
                         });
        f.common.addImageToCanvas("s1", MaterialType_Shape, "lib/star.svg", "Star");
        f.common.addImageToCanvas("s2", MaterialType_Shape, "lib/missing.svg", "None");
        QVERIFY(testsupport::waitUntil([&] { return shapes.size() == 2; }, 30000));
        QCOMPARE(shapes, (QList<QByteArray>{"<svg id='star'/>", QByteArray()}));
        QCOMPARE(f.canvasTabs, 2);
    }
};

DORVIK_TEST_GUI_MAIN(TestLoadingFront)
#include "tst_loading_front.moc"
