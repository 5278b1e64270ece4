// The canvas manager's side of project loading against a main window with
// its design window: parsed projects put on an empty canvas (or the page
// asked first), names and ids of the open project, the page's answer to
// "ReplaceCanvas" (a fresh canvas, or the pending request replayed), the
// debounced auto-save snapshot, and the auto-save file written by the
// front's worker bringing the same canvas back.

#include "TestSupport.h"

#include "Common.h"
#include "FileUtil.h"
#include "JxCanvasCommon.h"
#include "JxCanvasMgr.h"
#include "JxCanvasParseThread.h"
#include "JxPageHost.h"
#include "main_window_fixture.h"
#include "view_mainwindow.h"
#include "cutsavewarnwidget.h"

#include <cmath>
#include <memory>

namespace {

using NodeList = QList<QSharedPointer<Node_JSON>>;

using canvasfix::oneText;

// A square outline of the given side about (0, 0) moved to `at`, as the
// plain path text of a node.
QString squareText(QPointF at, double side)
{
    const auto pt = [](double x, double y) { return QStringLiteral("%1,%2").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2); };
    const double x = at.x() - side / 2, y = at.y() - side / 2;
    return QStringLiteral("M%1;L%2;L%3;L%4;Z").arg(pt(x, y), pt(x + side, y), pt(x + side, y + side), pt(x, y + side));
}

QSharedPointer<Node_JSON> shapeNode(const QString& name, QPointF centre, double side, double angle, NodeCutType cut)
{
    ShapeNode_JSON* node = nullptr;
    QSharedPointer<Node_JSON> shared = makeNode(&node);
    node->name = name;
    node->cutType = cut;
    node->centerX = centre.x();
    node->centerY = centre.y();
    node->angle = angle;
    node->path = squareText(centre, side);
    return shared;
}

// The canvas as a comparable text: per element (children indented) its
// kind, name, cut type, text, rotation, centre and the bounds of its
// outline on the canvas, rounded to a tenth.
QStringList describe(const QList<STRUCT_ELEMENT_DATA>& elements, const QString& indent = QString())
{
    const auto n = [](double v) { return QString::number(std::round(v * 10) / 10); };
    QStringList out;
    for (const STRUCT_ELEMENT_DATA& e : elements) {
        const QRectF r = e.path.boundingRect();
        out << indent
                   + QStringList{QString::number(e.nodeType),
                                 e.attrs.value("name"),
                                 e.attrs.value("ctype"),
                                 e.text,
                                 n(e.rotate),
                                 n(e.center.x()),
                                 n(e.center.y()),
                                 n(r.x()),
                                 n(r.y()),
                                 n(r.width()),
                                 n(r.height())}
                         .join(' ');
        out += describe(e.children, indent + "  ");
    }
    return out;
}

}  // namespace

class TestCanvasProjectLoading : public QObject {
    Q_OBJECT

    canvasfix::MainWindowFixture fixture;
    std::unique_ptr<JxCanvasMgr> mgr;
    QStringList projectNames;

    View_MainWindow* design() const { return fixture.window->designWindow(); }
    int elements() const { return design()->getCanvasELementData().size(); }

    QStringList sent(const QSignalSpy& spy) const
    {
        QStringList out;
        for (const QList<QVariant>& call : spy)
            out << call.at(1).toString() + "=" + call.at(2).toString();
        return out;
    }

    bool loadText(const QString& text)
    {
        mgr->slot_projectDatas(oneText(text), ProjectJsonInfo(), true);
        return testsupport::waitUntil([this] { return elements() == 1; }, 20000);
    }

private slots:
    void initTestCase()
    {
        fixture.start();
        fixture.window->createViewEidtor();
        QVERIFY(design());
        mgr = std::make_unique<JxCanvasMgr>();
        mgr->setMainWindow(fixture.window.get());
        JxPageHost::instance()->setProjectNameHook = [this](const QString& name) { projectNames << name; };
        Common::Instance()->setGuide(false);
        Common::Instance()->m_holdCanvas = false;
    }

    void cleanupTestCase()
    {
        JxPageHost::instance()->setProjectNameHook = nullptr;
        mgr.reset();
        fixture.stop();
    }

    void init()
    {
        design()->newCanvas();
        projectNames.clear();
        Common::Instance()->setGuide(false);
    }

    void parsedProjectsGoOnAnEmptyCanvas()
    {
        QSignalSpy messages(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        QSignalSpy replaced(mgr.get(), &JxCanvasMgr::sig_canvasContentReplaced);
        mgr->m_projectType = 2;
        ProjectJsonInfo header;
        header.projectName = QStringLiteral("Card");
        header.materialId = QStringLiteral("M1");
        mgr->slot_projectDatas(oneText("Hi"), header, true);
        QVERIFY(testsupport::waitUntil([this] { return elements() == 1; }, 20000));
        QCOMPARE(sent(messages), QStringList{"ProjectLoadingCompleted=2"});
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(mgr->m_projectHeader.materialId, QStringLiteral("M1"));
        QCOMPARE(projectNames, QStringList{"Card"});

        // The canvas holds work now: the page is asked, nothing changes.
        messages.clear();
        ProjectJsonInfo other;
        other.materialId = QStringLiteral("M2");
        mgr->slot_projectDatas(oneText("Other"), other, false);
        QCOMPARE(sent(messages), QStringList{"ReplaceCanvas="});
        QCOMPARE(mgr->m_projectHeader.materialId, QStringLiteral("M1"));
        QCOMPARE(elements(), 1);
    }

    void namesAndIds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("cloudId");
        QTest::addColumn<QString>("localId");
        QTest::newRow("content") << 0 << ""
                                 << "";
        QTest::newRow("cloud") << 1 << "P9"
                               << "";
        QTest::newRow("local") << 2 << ""
                               << "P9";
    }

    void namesAndIds()
    {
        QFETCH(int, type);
        QFETCH(QString, cloudId);
        QFETCH(QString, localId);
        mgr->resetProjectId(QString());
        mgr->editProject(QStringLiteral("none"), QStringLiteral("P9"), QStringLiteral("Nine"), type, false);
        QCOMPARE(mgr->m_isCloudProject, type == 1);
        mgr->slot_projectNameModified(QStringLiteral("Nine"), QStringLiteral("P9"));
        QCOMPARE(mgr->projectUploadInfo.projectName, QStringLiteral("Nine"));
        QCOMPARE(mgr->projectUploadInfo.cloudProjectId, cloudId);
        QCOMPARE(mgr->projectUploadInfo.localProjectId, localId);
        QCOMPARE(mgr->m_saveToCloud, type == 1);
        // Only an empty id or the cloud id forgets the project.
        mgr->resetProjectId(QStringLiteral("someone else"));
        QCOMPARE(mgr->projectUploadInfo.projectName, QStringLiteral("Nine"));
        mgr->resetProjectId(cloudId.isEmpty() ? QString() : cloudId);
        QCOMPARE(mgr->projectUploadInfo.projectName, QString());
        QCOMPARE(mgr->projectUploadInfo.cloudProjectId + mgr->projectUploadInfo.localProjectId, QString());
    }

    void loadErrorForgetsTheProject()
    {
        QSignalSpy messages(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        mgr->m_projectType = 1;
        mgr->projectUploadInfo.projectName = QStringLiteral("X");
        mgr->projectUploadInfo.cloudProjectId = QStringLiteral("C");
        mgr->slot_loadProjectError();
        QCOMPARE(mgr->projectUploadInfo.projectName, QString());
        QCOMPARE(mgr->projectUploadInfo.cloudProjectId, QString());
        QCOMPARE(sent(messages), QStringList{"ProjectLoadingCompleted=1"});
        QCOMPARE(projectNames, QStringList{""});
    }

    void freshCanvas_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::addColumn<bool>("folder");
        QTest::newRow("auto-save file removed") << false << true;
        QTest::newRow("missing folder not made") << false << false;
        QTest::newRow("during the guide") << true << true;
    }

    void freshCanvas()
    {
        QFETCH(bool, guide);
        QFETCH(bool, folder);
        QVERIFY(loadText("Old"));
        const QString path = JxCanvasParseThread::autoSavePath();
        const QString dir = QFileInfo(path).absolutePath();
        FileUtil::deleteDir(dir);
        if (folder)
            QVERIFY(FileUtil::writeToFile(path, "earlier save"));
        mgr->projectUploadInfo.cloudProjectId = QStringLiteral("C1");
        mgr->projectUploadInfo.projectName = QStringLiteral("Old");
        Common::Instance()->setGuide(guide);
        QSignalSpy messages(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        QSignalSpy hint(mgr.get(), &JxCanvasMgr::sig_showCanvasGuide);
        CutSaveWarnWidget::setOptType(static_cast<CutSaveWarnWidget::OPT_TYPE>(2));
        mgr->replaceCanvas(true, false);
        QCOMPARE(int(CutSaveWarnWidget::getOptType()), 0);  // the save option starts over
        QCOMPARE(elements(), 0);
        QCOMPARE(hint.count(), 1);
        QCOMPARE(QFileInfo::exists(dir), folder);
        // Never left as an empty file that a restore would read as broken.
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(sent(messages), guide ? QStringList() : QStringList{"ProjectLoadingCompleted=0"});
        QCOMPARE(mgr->projectUploadInfo.cloudProjectId, guide ? QStringLiteral("C1") : QString());
    }

    // The page agreed to replace the canvas: the pending request is opened
    // now that the canvas is empty.
    void replacedCanvasReplaysThePendingRequest()
    {
        QVERIFY(loadText("Work"));
        JxCanvasCommon* front = fixture.window->canvasCommon();
        QSignalSpy requests(front, &JxCanvasCommon::sig_parseProjectJson);
        mgr->makeProject(QStringLiteral("cloud/p.json"), QStringLiteral("P1"), QStringLiteral("One"), 1,
                         QStringLiteral("{}"), true);
        QCOMPARE(requests.count(), 0);
        QVERIFY(fixture.host.calls.contains("sendMsg:MainPage:ReplaceCanvas:"));
        CutSaveWarnWidget::setOptType(static_cast<CutSaveWarnWidget::OPT_TYPE>(2));
        mgr->replaceCanvas(false, true);
        QCOMPARE(int(CutSaveWarnWidget::getOptType()), 0);
        QCOMPARE(elements(), 0);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first(),
                 (QVariantList{"cloud/p.json", "P1", "One", QVariant::fromValue(ProjectType_Cloud), "{}", true}));
    }

    // The auto-save snapshot goes through the front to its worker, and
    // the file it writes brings the same canvas back: rotated shapes, a
    // text, a rotated weld holding a rotated shape.
    void autoSaveBringsTheCanvasBack()
    {
        NodeList nodes = oneText("Saved");
        nodes << shapeNode("tilted", QPointF(100, 50), 20, 30, NodeCutType::Pen);
        GroupNode_JSON* group = nullptr;
        nodes << makeNode(&group);
        group->name = QStringLiteral("weld");
        group->mergeType = NodeMergeType::Weld;
        group->cutType = NodeCutType::Base;
        group->angle = 40;
        group->centerX = 200;
        group->centerY = 200;
        group->contents << shapeNode("inner", QPointF(190, 200), 30, 10, NodeCutType::Base)
                        << shapeNode("other", QPointF(215, 200), 20, 0, NodeCutType::Base);
        mgr->slot_projectDatas(nodes, ProjectJsonInfo(), true);
        QVERIFY(testsupport::waitUntil([this] { return elements() == 3; }, 20000));
        const QStringList before = describe(design()->getCanvasELementData());

        // Wired as the main frame wires it.
        JxCanvasCommon* front = fixture.window->canvasCommon();
        const QMetaObject::Connection chain = connect(mgr.get(), &JxCanvasMgr::sig_saveCurrCanvasProject, front,
                                                      &JxCanvasCommon::sig_saveCurrCanvasProject);
        const QString path = JxCanvasParseThread::autoSavePath();
        QFile::remove(path);
        mgr->saveCurrCanvasProject();
        mgr->flushSaveCurrCanvasProject();
        disconnect(chain);
        QVERIFY(testsupport::waitUntil([&path] { return QFileInfo(path).size() > 0; }, 20000));

        design()->newCanvas();
        QCOMPARE(elements(), 0);
        design()->loadDefaultCanvasProject();
        QVERIFY(testsupport::waitUntil([this] { return elements() == 3; }, 20000));
        QCOMPARE(describe(design()->getCanvasELementData()), before);
    }

    void autoSaveDebounce()
    {
        QVERIFY(loadText("Saved"));
        QSignalSpy snapshots(mgr.get(), &JxCanvasMgr::sig_saveCurrCanvasProject);
        QTimer* countdown = mgr->autoSaveTimer();
        QSignalSpy countdownsEnded(countdown, &QTimer::timeout);
        for (int i = 0; i < 5; ++i)
            mgr->saveCurrCanvasProject();
        QVERIFY(countdown->isActive());
        QVERIFY(testsupport::waitForSignal(snapshots, 1, 10000));
        // Five requests, one countdown, and none left to run.
        QVERIFY(!countdown->isActive());
        QVERIFY(testsupport::letTimersFire(countdown->interval()));
        QCOMPARE(countdownsEnded.count(), 1);
        QCOMPARE(snapshots.count(), 1);
        QCOMPARE(snapshots.first().at(2).value<QList<STRUCT_ELEMENT_DATA>>().size(), 1);

        // While the guide runs the user's design is saved all the same: it
        // must come back after a crash at any step of the guide.
        Common::Instance()->setGuide(true);
        mgr->saveCurrCanvasProject();
        QVERIFY(testsupport::waitForSignal(countdownsEnded, 2));
        QCOMPARE(snapshots.count(), 2);
        QCOMPARE(snapshots.last().at(2).value<QList<STRUCT_ELEMENT_DATA>>().size(), 1);
        Common::Instance()->setGuide(false);

        // A flush saves a pending countdown at once, and nothing without one.
        mgr->saveCurrCanvasProject();
        mgr->flushSaveCurrCanvasProject();
        QCOMPARE(snapshots.count(), 3);
        mgr->flushSaveCurrCanvasProject();
        QCOMPARE(snapshots.count(), 3);
    }
};

DORVIK_TEST_MAIN(TestCanvasProjectLoading)
#include "tst_canvas_project_loading.moc"
