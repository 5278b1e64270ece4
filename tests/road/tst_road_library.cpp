// Content reaches the canvas from the main window as a user adds it: a
// bundled shape and phrase from the library beside the canvas (no network),
// a library font resolved through the server, a cloud project opened from
// the main page (asked first, because the canvas holds work), and the
// auto-save file written behind the user's back, read back as the design.

#include "TestSupport.h"

#include "RoadApp.h"

#include "CCosManager.h"
#include "CSVGParse/ProjectCipher.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxCanvasCommon.h"
#include "JxCanvasParseThread.h"
#include "jxmainwindow.h"
#include "view_mainwindow.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testsupport::FakeResponse;

namespace {

QByteArray fontBytes()
{
    QFile file(testsupport::sourcePath(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The auto-save file as the design window reads it back: its "contents", or
// nothing while it is missing or does not decipher.
QJsonArray autoSavedContents()
{
    QFile file(JxCanvasParseThread::autoSavePath());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(ProjectCipher::decipher(file.readAll())).object().value("contents").toArray();
}

}  // namespace

class TestRoadLibrary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        road::RoadApp& app = road::RoadApp::instance();
        QVERIFY(app.isRunning());
        CCosManager::instance()->setPreUrl(app.server().baseUrl());
        QFile::remove(JxCanvasParseThread::autoSavePath());
        QVERIFY(app.openCanvas());
        QCOMPARE(app.canvasElementCount(), 0);
    }

    void bundledShapeAndPhrase()
    {
        road::RoadApp& app = road::RoadApp::instance();
        app.clearPageMessages();
        QVERIFY(app.clickMainPage("#library button[data-id='shape-star']"));
        QVERIFY(testsupport::waitUntil([&] { return app.canvasElementCount() == 1; }, 30000));
        QVERIFY(app.clickMainPage("#library button[data-id='phrase-hello']"));
        QVERIFY(testsupport::waitUntil([&] { return app.canvasElementCount() == 2; }, 30000));
        QVERIFY(app.waitForPageMessage("resLoadstate", "1"));
        QVERIFY(!app.pageMessages().contains("resLoadstate:0"));
        // Neither needed the network.
        QCOMPARE(app.server().requests("GET", "/library/shapes/star.svg").size(), 0);
        const QList<STRUCT_ELEMENT_DATA> elements = app.designWindow()->getCanvasELementData();
        QStringList texts;
        for (const STRUCT_ELEMENT_DATA& e : elements)
            texts << e.text;
        QVERIFY2(texts.contains("Hello"), qPrintable(texts.join(',')));
    }

    // The canvas changed: 500 ms later the auto-save file holds it.
    void autoSaveFollowsTheCanvas()
    {
        QVERIFY(testsupport::waitUntil([] { return autoSavedContents().size() == 2; }, 30000));
        QStringList kinds;
        for (const QJsonValue& node : autoSavedContents())
            kinds << node.toObject().value("type").toString();
        QVERIFY2(kinds.contains("Text"), qPrintable(kinds.join(',')));
    }

    void libraryFontThroughTheServer()
    {
        road::RoadApp& app = road::RoadApp::instance();
        testsupport::FakeHttpServer& server = app.server();
        server.route("GET", "/keys/sans.ttf", FakeResponse::bytes(fontBytes()));
        const QJsonObject record{{"id", "1"},
                                 {"name", "Road Sans"},
                                 {"updateTime", "2024-01-01 00:00:00"},
                                 {"fontRegularStyleFileKey", "keys/sans.ttf"}};
        server.route("POST", "/font/app/queryFileByFontId",
                     FakeResponse::json(QJsonDocument(QJsonObject{{"ok", true}, {"code", 0}, {"data", record}})
                                            .toJson(QJsonDocument::Compact)));
        app.clearPageMessages();
        QVERIFY(app.clickMainPage("#library button[data-id='1']"));
        QVERIFY(app.waitForPageMessage("resLoadstate", "1", 30000));
        QCOMPARE(server.requests("GET", "/keys/sans.ttf").size(), 1);
        QVERIFY(QFileInfo::exists(FileUtil::getAppdataDir() + "/font/downloadFonts/Road Sans/fontList.ini"));
    }

    // A cloud project while the canvas holds work: the page is asked first,
    // its answer replaces the canvas with the project.
    void cloudProjectReplacesTheCanvas()
    {
        road::RoadApp& app = road::RoadApp::instance();
        const QByteArray project = R"({"name":"ignored","viewStartX":0,"viewStartY":0,"canvasScale":1,"contents":[
            {"type":"Text","name":"t","visable":true,"cutType":"Base","textInfo":{"text":"Cloud","fontId":"-1",
             "fontSize":40,"transform":{"m11":1,"m22":1,"dx":50,"dy":80}}}]})";
        app.server().route("GET", "/projects/p1.json", FakeResponse::bytes(ProjectCipher::encipher(project)));
        app.clearPageMessages();
        const QString open = QStringLiteral(
            "dorvikBridge.send('editProject', {fileKey: 'projects/p1.json', id: 'P1', name: 'Cloudy', type: 1,"
            " isEncrypt: true}); 'sent'");
        QCOMPARE(app.evalMainPage(open).toString(), QStringLiteral("sent"));
        QVERIFY(app.waitForPageMessage("ReplaceCanvas"));
        // Nothing is replaced before the user agrees.
        const int before = app.canvasElementCount();
        QVERIFY(before >= 2);
        QVERIFY(!app.pageMessages().join(' ').contains("ProjectLoadingCompleted"));
        // The user agrees in the page's box.
        QCOMPARE(app.evalMainPage("dorvikBridge.send('replaceCanvas', '0'); 'sent'").toString(),
                 QStringLiteral("sent"));
        QVERIFY(app.waitForPageMessage("ProjectLoadingCompleted", "1", 30000));
        QVERIFY(testsupport::waitUntil([&] { return app.canvasElementCount() == 1; }, 30000));
        QCOMPARE(app.designWindow()->getCanvasELementData().value(0).text, QStringLiteral("Cloud"));
        QCOMPARE(app.window()->canvasCommon()->projectHeader().materialId, QStringLiteral("P1"));
        QCOMPARE(app.server().requests("GET", "/projects/p1.json").size(), 1);
    }
};

DORVIK_TEST_WEB_MAIN(TestRoadLibrary)
#include "tst_road_library.moc"
