// Project JSON read by the design window itself and the restore of the
// auto-saved canvas: the document and phrase levels with the loading view,
// and the enciphered auto-save file read on the thread pool with the
// hand-over brought back to the GUI thread.

#include "TestSupport.h"

#include "../editor_fixtures.h"

#include "CSVGParse/ProjectCipher.h"
#include "CSVGParse/ProjectNodes.h"
#include "EditorHost.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "FontTaskPool.h"
#include "JxConfigManager.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

QString canvasFolder()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("canvas");
}

void writeAutoSave(const QByteArray& bytes)
{
    QDir().mkpath(canvasFolder());
    QFile file(View_MainWindow::defaultCanvasProjectPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A project document of three shapes, as the auto-save writes it.
QByteArray threeShapes()
{
    QList<QSharedPointer<Node_JSON>> nodes;
    for (int i = 0; i < 3; ++i) {
        ShapeNode_JSON* shape = nullptr;
        nodes << makeNode(&shape);
        shape->name = QStringLiteral("shape %1").arg(i);
        shape->path = QStringLiteral("M0,0;L%1,10;Z;").arg(10 * (i + 1));
    }
    return ProjectJson::writeProject(QString(), 3, 4, 1.5f, nodes);
}

// A project document of one text in the library font `fontId`.
QByteArray oneText(const QString& fontId)
{
    TextNode_JSON* text = nullptr;
    QList<QSharedPointer<Node_JSON>> nodes{makeNode(&text)};
    text->text = QStringLiteral("Hi");
    text->fontId = fontId;
    text->fontSize = 24;
    return ProjectJson::writeProject(QString(), 0, 0, 1.0f, nodes);
}

// The projects the document was asked to build, as
// "project:<nodes>:edit=<flag>:noUndo=<flag>:isProject=<flag>".
struct ProjectRequests : QObject {
    explicit ProjectRequests(CSVGDocument* doc, std::function<void()> onRequest = {})
    {
        connect(doc, &CSVGDocument::sig_parseProject, this,
                [this, onRequest](QList<QSharedPointer<Node_JSON>> nodes, const ProjectJsonInfo& info, bool edit,
                                  bool noUndo) {
                    if (onRequest)
                        onRequest();
                    requests << QStringLiteral("project:%1:edit=%2:noUndo=%3:isProject=%4")
                                    .arg(nodes.size())
                                    .arg(edit)
                                    .arg(noUndo)
                                    .arg(info.isProject);
                });
    }
    QStringList requests;
};

// The threads on which a warning starting with `prefix` was logged.
struct WarningThreads {
    static QString& prefix()
    {
        static QString text;
        return text;
    }
    static QList<QThread*>& threads()
    {
        static QList<QThread*> list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && message.startsWith(prefix()))
            threads() << QThread::currentThread();
    }
};

// Where and in which order the window's loading signals were emitted.
struct LoadingRecord {
    QStringList events;
    QList<QThread*> hideThreads;

    void watch(View_MainWindow& window)
    {
        QObject::connect(
            &window, &View_MainWindow::sig_showLoading, &window, [this]() { events << QStringLiteral("show"); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &View_MainWindow::sig_hideLoading, &window,
            [this]() {
                events << QStringLiteral("hide");
                hideThreads << QThread::currentThread();
            },
            Qt::DirectConnection);
    }
};

}  // namespace

class TestCanvasRestore : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        EditorHost::instance()->clearHooks();
        QDir(canvasFolder()).removeRecursively();
    }

    void documentLevel_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("warning");

        const QString project = QStringLiteral("^project json failed to parse as JSON object:");
        QTest::newRow("empty bytes") << QByteArray() << false << project;
        QTest::newRow("array") << QByteArray(R"([{"type":"Shape"}])") << false << project;
        QTest::newRow("no contents") << QByteArray(R"({"name":"n","canvasScale":"2"})") << true << QString();
        QTest::newRow("only unknown nodes") << QByteArray(R"({"contents":[3,{"type":"Circle"}]})") << true << QString();
    }

    void documentLevel()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, warning);
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        View_MainWindow window(nullptr, nullptr);
        QSignalSpy hidden(&window, &View_MainWindow::sig_hideLoading);
        QSignalSpy shown(&window, &View_MainWindow::sig_showLoading);
        QTEST(window.parseProjectJson(json, QStringLiteral("p"), true), "result");
        QCOMPARE(hidden.count(), 1);
        QCOMPARE(shown.count(), 0);
    }

    void phraseLevelRejectsWhatIsNoNodeArray()
    {
        View_MainWindow window(nullptr, nullptr);
        QSignalSpy hidden(&window, &View_MainWindow::sig_hideLoading);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^phrase json failed to parse")));
        QVERIFY(!window.parsePhraseJson(R"({"type":"Text"})", ProjectJsonInfo(), false));
        QVERIFY(!window.parsePhraseJson(R"([1,{"type":"text"}])", ProjectJsonInfo(), false));
        QCOMPARE(hidden.count(), 2);
        QVERIFY(window.parsePhraseJson(R"([{"type":"Shape"}])", ProjectJsonInfo(), false));
    }

    void autoSaveFileDeciphersToTheProject()
    {
        const QByteArray project = threeShapes();
        writeAutoSave(ProjectCipher::encipher(project));
        QCOMPARE(View_MainWindow::readDefaultCanvasProject(), project);
    }

    void autoSaveFileThatDoesNotDecipherGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray good = ProjectCipher::encipher(threeShapes());
        QTest::newRow("plain project JSON") << threeShapes();
        QTest::newRow("torn write") << good.left(good.size() / 2 + 3);
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not Base64") << QByteArray("%%%% not base64 %%%%");
    }

    void autoSaveFileThatDoesNotDecipherGivesNothing()
    {
        QFETCH(QByteArray, content);
        writeAutoSave(content);
        QCOMPARE(View_MainWindow::readDefaultCanvasProject(), QByteArray());
    }

    void restoreWithoutUsableFileAddsNothing_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("first start, no file") << false << QByteArray();
        QTest::newRow("damaged file") << true << QByteArray(R"({"contents":[{"type":"Shape"}]})");
    }

    void restoreWithoutUsableFileAddsNothing()
    {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, content);
        if (fileExists)
            writeAutoSave(content);
        View_MainWindow window(nullptr, nullptr);
        LoadingRecord record;
        record.watch(window);
        WarningThreads::prefix() = QStringLiteral("project json failed to parse as JSON object:");
        WarningThreads::threads().clear();
        const QtMessageHandler previous = qInstallMessageHandler(&WarningThreads::handler);
        window.loadDefaultCanvasProject();
        QTRY_COMPARE(record.events, (QStringList{QStringLiteral("show"), QStringLiteral("hide")}));
        qInstallMessageHandler(previous);
        QVERIFY(QDir(canvasFolder()).exists());
        QVERIFY(window.getCanvasELementData().isEmpty());
        // The file was read and parsed on the pool, not on the window's thread.
        QCOMPARE(WarningThreads::threads().size(), 1);
        QVERIFY(WarningThreads::threads().first() != window.thread());
        QTRY_VERIFY(window.findChildren<QFutureWatcherBase*>().isEmpty());
    }

    void restoredShapesAreAddedForEditingWithoutAnUndoStep()
    {
        writeAutoSave(ProjectCipher::encipher(threeShapes()));
        View_MainWindow window(nullptr, nullptr);
        ProjectRequests doc(window.document());
        LoadingRecord record;
        record.watch(window);
        QStringList makeRequests;
        EditorHost::instance()->makeBtnClickedHook = [&makeRequests](const ProjectJsonInfo& info) {
            makeRequests << info.projectName;
        };

        window.loadDefaultCanvasProject();
        QTRY_COMPARE(window.getCanvasELementData().size(), 3);
        QCOMPARE(doc.requests, QStringList{"project:3:edit=1:noUndo=1:isProject=1"});
        QVERIFY(window.undoStatckEmpty());
        QVERIFY(makeRequests.isEmpty());
        // Loading goes down at the hand-over, and again when the document
        // reports the project built; always on the window's thread.
        QTRY_COMPARE(record.events,
                     (QStringList{QStringLiteral("show"), QStringLiteral("hide"), QStringLiteral("hide")}));
        for (QThread* thread : record.hideThreads)
            QCOMPARE(thread, window.thread());
        QTRY_VERIFY(window.findChildren<QFutureWatcherBase*>().isEmpty());
    }

    // The AI styles of a shape made by the AI chat come back with it, as a
    // save and reopen keeps them.
    void restoredShapesKeepTheirAiStyles()
    {
        const QString styles = QStringLiteral(R"([{"id":7,"name":"Ink"}])");
        QList<QSharedPointer<Node_JSON>> nodes;
        ShapeNode_JSON* shape = nullptr;
        nodes << makeNode(&shape);
        shape->name = QStringLiteral("styled");
        shape->path = QStringLiteral("M0,0;L10,10;L0,10;Z;");
        shape->aiStyleInfo = styles;
        writeAutoSave(ProjectCipher::encipher(ProjectJson::writeProject(QString(), 0, 0, 1.0f, nodes)));
        View_MainWindow window(nullptr, nullptr);
        window.loadDefaultCanvasProject();
        QTRY_COMPARE(window.getCanvasELementData().size(), 1);
        QCOMPARE(window.getCanvasELementData().first().aiStyleInfo, styles);
        QTRY_VERIFY(window.findChildren<QFutureWatcherBase*>().isEmpty());
    }

    void restoredTextsWaitForTheirLibraryFont()
    {
        testsupport::FakeHttpServer server;
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        const QString query = QStringLiteral("/font/app/queryFileByFontId");
        server.route("POST", query, testsupport::FakeResponse::json(R"({"ok":false,"code":5001,"msg":"no"})"));
        writeAutoSave(ProjectCipher::encipher(oneText(QStringLiteral("512"))));
        View_MainWindow window(nullptr, nullptr);
        // How many font queries the server had seen when the project went to the document.
        int queriesAtHandOver = -1;
        ProjectRequests doc(window.document(), [&]() { queriesAtHandOver = server.requests("POST", query).size(); });
        LoadingRecord record;
        record.watch(window);

        window.loadDefaultCanvasProject();
        QTRY_COMPARE_WITH_TIMEOUT(doc.requests.size(), 1, 20000);
        QCOMPARE(queriesAtHandOver, 1);
        QCOMPARE(record.events.value(0), QStringLiteral("show"));
        // The font road adds the project with the stored edit flag, without
        // an undo step (a restored design starts with an empty history).
        QCOMPARE(doc.requests, QStringList{"project:1:edit=1:noUndo=1:isProject=1"});
        QTRY_COMPARE(window.getCanvasELementData().size(), 1);
        QTRY_VERIFY(window.findChildren<QFutureWatcherBase*>().isEmpty());
        QTRY_VERIFY(window.fontTaskPool() == nullptr || window.fontTaskPool()->runningCount() == 0);
    }

    void layerPanelIsRebuiltWhenTheCanvasHoldsElements_data()
    {
        QTest::addColumn<bool>("holdsElements");
        QTest::newRow("empty canvas") << false;
        QTest::newRow("canvas with an element") << true;
    }

    void layerPanelIsRebuiltWhenTheCanvasHoldsElements()
    {
        QFETCH(bool, holdsElements);
        View_MainWindow window(nullptr, nullptr);
        if (holdsElements)
            editorfx::addShape(*window.document(), L"path", QRectF(0, 0, 10, 10), L"kept");
        QSignalSpy rebuilt(window.document(), &CSVGDocument::sig_svgRootElement);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^project json failed to parse")));
        window.loadDefaultCanvasProject();
        QTRY_VERIFY(window.findChildren<QFutureWatcherBase*>().isEmpty());
        QCOMPARE(rebuilt.count(), holdsElements ? 1 : 0);
        QCOMPARE(window.getCanvasELementData().size(), holdsElements ? 1 : 0);
    }

    // A crash restore lands before the canvas shows, when the document does
    // not know the size of its view yet: once the view has its size, however
    // small the window, the design shows inside it.
    void restoredDesignShowsInTheViewOnceItHasItsSize()
    {
        // Within the view a document assumes before it is told its size,
        // beyond the view of a small window.
        ShapeNode_JSON* shape = nullptr;
        QList<QSharedPointer<Node_JSON>> nodes{makeNode(&shape)};
        shape->name = QStringLiteral("far");
        shape->path = QStringLiteral("M1200,700;L1300,700;L1300,760;L1200,760;Z;");
        writeAutoSave(ProjectCipher::encipher(ProjectJson::writeProject(QString(), 0, 0, 1.0f, nodes)));
        View_MainWindow window(nullptr, nullptr);
        window.loadDefaultCanvasProject();
        QTRY_COMPARE(window.getCanvasELementData().size(), 1);
        CSVGDocument* doc = window.document();
        // Restored with nothing selected.
        QVERIFY(doc->GetSelectElements().isEmpty());
        auto* restored = dynamic_cast<CSVGElementShape*>(doc->GetRootSVGElement()->getChild(0));
        QVERIFY(restored);

        window.resize(937, 625);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(QSize(doc->viewWidth(), doc->viewHeight()), window.editorView()->size());
        QVERIFY(doc->viewWidth() < 1200);
        // The part of the view inside the rulers.
        const QRectF view(20, 20, doc->viewWidth() - 20, doc->viewHeight() - 20);
        const QRectF shown = global.SVGMatrixToQTransform(doc->getScreenSVGMat()).mapRect(restored->getMatrixRect());
        QVERIFY2(view.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())
                                                      .arg(view.width())
                                                      .arg(view.height())));
    }

    void windowGoneBeforeTheRestoreEndsIsHarmless()
    {
        writeAutoSave(ProjectCipher::encipher(threeShapes()));
        auto* window = new View_MainWindow(nullptr, nullptr);
        window->loadDefaultCanvasProject();
        delete window;
        QVERIFY(QThreadPool::globalInstance()->waitForDone(5000));
        QCoreApplication::processEvents();
        QVERIFY(QDir(canvasFolder()).exists());
    }
};

DORVIK_TEST_MAIN(TestCanvasRestore)
#include "tst_canvas_restore.moc"
