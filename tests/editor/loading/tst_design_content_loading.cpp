// Content handed to the design canvas: the font ids a node list needs,
// projects and phrases parked for their fonts or handed over at once (with
// the web message), SVG materials with their catalogue records, and the
// canvas view's hand-over to the document.

#include "DesignWindowProbe.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "SVGElement/SVGElement.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace designtest;

namespace {

using Nodes = QList<QSharedPointer<Node_JSON>>;

// What the document was asked to build, in order.
struct DocumentRequests : QObject {
    explicit DocumentRequests(CSVGDocument* doc)
    {
        connect(doc, &CSVGDocument::sig_parseProject, this,
                [this](Nodes nodes, const ProjectJsonInfo& info, bool edit, bool noUndo) {
                    requests << QStringLiteral("project:%1:edit=%2:noUndo=%3:isProject=%4")
                                    .arg(nodes.size())
                                    .arg(edit)
                                    .arg(noUndo)
                                    .arg(info.isProject);
                    lastInfo = info;
                });
        connect(doc, &CSVGDocument::sig_parsePhrase, this,
                [this](Nodes nodes) { requests << QStringLiteral("phrase:%1").arg(nodes.size()); });
        connect(doc, &CSVGDocument::sig_parseSvg, this,
                [this](std::wstring text, QString name, QVector<GoodsInfo> goods, QVector<QString> topics,
                       MaterialType type, qlonglong id) {
                    requests << QStringLiteral("svg:%1:%2:%3").arg(QString::fromStdWString(text), name).arg(type);
                    lastGoods = goods;
                    lastTopics = topics;
                    lastStyleId = id;
                });
    }
    QStringList requests;
    ProjectJsonInfo lastInfo;
    QVector<GoodsInfo> lastGoods;
    QVector<QString> lastTopics;
    qlonglong lastStyleId = 0;
};

// Fonts the application registered so far (ids are given out in order).
int applicationFontCount()
{
    int count = 0;
    while (!QFontDatabase::applicationFontFamilies(count).isEmpty())
        ++count;
    return count;
}

}  // namespace

class TestDesignContentLoading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fonts of these tests are never found: no server answers.
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"),
                                                    QStringLiteral("http://127.0.0.1:9"));
    }

    void fontIdsOfNodeLists_data()
    {
        QTest::addColumn<Nodes>("nodes");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("no texts") << Nodes{shape(), group({shape()})} << QStringList{};
        QTest::newRow("default only") << Nodes{text("-1"), group({text("-1")})} << QStringList{"-1"};
        QTest::newRow("default moves to the front")
            << Nodes{text("7"), group({text("-1"), group({text("7"), text("9")})})} << QStringList{"-1", "7", "9"};
        QTest::newRow("case-sensitive, empty kept")
            << Nodes{text("a"), text("A"), text("")} << QStringList{"a", "A", ""};
    }
    void fontIdsOfNodeLists()
    {
        QFETCH(Nodes, nodes);
        QFETCH(QStringList, ids);
        QCOMPARE(View_MainWindow::collectFontIds(nodes), ids);
    }

    void textCountOfOneNodeKeepsRepeatsOfNestedGroups()
    {
        WindowProbe window;
        QCOMPARE(window.getTextCount(text("5")), QStringList{"5"});
        QCOMPARE(window.getTextCount(shape()), QStringList{});
        QCOMPARE(window.getTextCount(group({text("7"), text("7"), group({text("7"), text("8")})})),
                 (QStringList{"7", "7", "8"}));
    }

    void projectWithFontsWaitsForThem()
    {
        WindowProbe window;
        DocumentRequests doc(window.document());
        Recorder recorder(&window);
        ProjectJsonInfo info;
        info.projectName = QStringLiteral("P");
        window.addProjectDatas({text("7"), group({text("-1"), group({text("7")})}), text("9")}, info, false);
        QCOMPARE(recorder.events.value(0), QStringLiteral("show"));
        QVERIFY(!recorder.events.contains("hide"));
        // The default id is accounted for at once; 7 and 9 wait for their tasks.
        QCOMPARE(window.rows(), QStringList{"-1|-1|思源黑体|Source Han Sans|Regular"});
        QCOMPARE(window.m_nLoadFontCount, 2);
        QVERIFY(window.m_loadFontIdList.isEmpty());
        QVERIFY(window.m_projectJsonInfo.isProject);
        QCOMPARE(window.m_projectJsonInfo.projectName, QStringLiteral("P"));
        QVERIFY(!window.m_bEditProject);
        QCOMPARE(window.m_projectNodeList.size(), 3);
        QVERIFY(!window.m_bCanvasFontMode);
        QVERIFY(doc.requests.isEmpty());
    }

    void contentWithoutFontsIsHandedOverAtOnce()
    {
        WindowProbe window;
        DocumentRequests doc(window.document());
        Recorder recorder(&window);
        ProjectJsonInfo info;
        info.isProject = false;  // the window marks it
        window.addProjectDatas({shape(), group({shape()})}, info, true);
        QCOMPARE(doc.requests, QStringList{"project:2:edit=1:noUndo=1:isProject=1"});
        QCOMPARE(recorder.events, QStringList{"MainPage|resLoadstate|1"});

        window.addProjectDatas({shape()}, info, false);
        QCOMPARE(doc.requests.last(), QStringLiteral("project:1:edit=0:noUndo=1:isProject=1"));

        // A phrase: loading off, handed over as a phrase with a default header.
        recorder.events.clear();
        window.m_projectJsonInfo.projectName = QStringLiteral("old");
        window.onPhraseDatas({shape()});
        QCOMPARE(doc.requests.last(), QStringLiteral("phrase:1"));
        QCOMPARE(recorder.events, (QStringList{"hide", "MainPage|resLoadstate|1"}));
        QVERIFY(!window.m_projectJsonInfo.isProject);
        QVERIFY(window.m_projectJsonInfo.projectName.isEmpty());
        QCOMPARE(window.m_nLoadFontCount, 0);
    }

    void phraseWithFontsWaitsAndKeepsTheEditFlag()
    {
        WindowProbe window;
        DocumentRequests doc(window.document());
        Recorder recorder(&window);
        window.m_bEditProject = false;
        window.onPhraseDatas({text("-1"), text("")});
        // Both are default ids: the phrase goes over right after the queue walk.
        QCOMPARE(window.rows(),
                 (QStringList{"-1|-1|思源黑体|Source Han Sans|Regular", "-1|-1|思源黑体|Source Han Sans|Regular"}));
        QCOMPARE(doc.requests, QStringList{"phrase:2"});
        QVERIFY(!window.m_bEditProject);
        QCOMPARE(recorder.events.value(0), QStringLiteral("show"));
        QVERIFY(window.fontTaskPool() == nullptr || window.fontTaskPool()->runningCount() == 0);
    }

    void svgMaterialsCarryTheirRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("up to the first NUL")
            << QByteArray("<g>\0tail", 8) << "t-1" << QStringList{"svg:<g>:Star:3"} << QStringList{"show"};
        QTest::newRow("empty topic kept")
            << QByteArray("<svg/>") << "" << QStringList{"svg:<svg/>:Star:3"} << QStringList{"show"};
        // Nothing to build: the view reports the failed load at once and the
        // window's load handler takes the loading view down again.
        QTest::newRow("empty bytes") << QByteArray() << "t-1" << QStringList{} << QStringList{"show", "hide"};
    }
    void svgMaterialsCarryTheirRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, topic);
        QFETCH(QStringList, requests);
        WindowProbe window;
        DocumentRequests doc(window.document());
        Recorder recorder(&window);
        QSignalSpy loaded(window.editorView(), &EditorView::sig_loadElementSuccess);
        Common::Instance()->setCurrentTopic(topic);
        window.slot_addSVGShapeData(bytes, QStringLiteral("Star"), QStringLiteral("m-42"), MaterialType_Shape);
        QTEST(recorder.events, "events");
        QCOMPARE(doc.requests, requests);
        if (requests.isEmpty()) {
            QCOMPARE(loaded.count(), 1);
            QCOMPARE(loaded.first().first().toBool(), false);
            return;
        }
        QCOMPARE(doc.lastGoods, (QVector<GoodsInfo>{GoodsInfo{QStringLiteral("m-42"), MaterialType_Shape}}));
        QCOMPARE(doc.lastTopics, QVector<QString>{topic});
        QCOMPARE(doc.lastStyleId, qlonglong(-1));
    }

    void imageMaterialsAndAiPicturesTakeTheSameRoad()
    {
        WindowProbe window;
        DocumentRequests doc(window.document());
        Common::Instance()->setCurrentTopic(QStringLiteral("t-2"));
        window.onImageDatas("<svg/>", QStringLiteral("Img"), QStringLiteral("i-1"), MaterialType_Image);
        QCOMPARE(doc.requests, QStringList{"svg:<svg/>:Img:0"});
        QCOMPARE(doc.lastGoods, (QVector<GoodsInfo>{GoodsInfo{QStringLiteral("i-1"), MaterialType_Image}}));
        window._addSVGShapeData("<svg/>", {GoodsInfo{QStringLiteral("ai"), 6}}, {}, MaterialType_AiPicture,
                                QStringLiteral("AI"), 77, true);
        QCOMPARE(doc.requests.last(), QStringLiteral("svg:<svg/>:AI:6"));
        QCOMPARE(doc.lastStyleId, qlonglong(77));
        QVERIFY(doc.lastTopics.isEmpty());
    }

    // A project opened on the canvas (over a canvas that had a history)
    // starts with an empty undo history: Undo is not offered, and the first
    // undo after an edit takes back only that edit, the project staying.
    void anOpenedProjectStartsWithAnEmptyUndoHistory()
    {
        WindowProbe window;
        CSVGDocument* doc = window.document();
        QSignalSpy loaded(doc, &CSVGDocument::sig_loadSVGSuccess);
        window.addProjectDatas({shape()}, ProjectJsonInfo(), true);
        QVERIFY(loaded.wait(60000));
        doc->SelectAll();
        doc->MoveSelect(5, 0);
        doc->MoveOver();
        QVERIFY(doc->CanUndo());

        window.newCanvas();
        loaded.clear();
        window.addProjectDatas({shape(), group({shape(), shape()})}, ProjectJsonInfo(), true);
        QVERIFY(loaded.wait(60000));
        QTRY_VERIFY(!doc->isBusy());
        QCOMPARE(window.getCanvasELementData().size(), 2);
        QVERIFY(!doc->CanUndo());
        QVERIFY(doc->undoStatckEmpty());

        const auto xs = [&window] {
            QList<qreal> out;
            for (const STRUCT_ELEMENT_DATA& e : window.getCanvasELementData())
                out << e.path.boundingRect().x();
            return out;
        };
        const QList<qreal> opened = xs();
        doc->SelectAll();
        doc->MoveSelect(5, 0);
        doc->MoveOver();
        QVERIFY(doc->CanUndo());
        QVERIFY(xs() != opened);
        doc->Undo();
        QTRY_VERIFY(!doc->isBusy());
        QCOMPARE(xs(), opened);
        QVERIFY(!doc->CanUndo());
    }

    void canvasViewRoutesProjectsAndPhrases()
    {
        WindowProbe window;
        DocumentRequests doc(window.document());
        ProjectJsonInfo project;
        project.isProject = true;
        window.editorView()->addProjectData({shape()}, project, false, true);
        window.editorView()->addProjectData({shape(), shape()}, ProjectJsonInfo(), false, true);
        window.editorView()->addPhraseData({shape()});
        QCOMPARE(doc.requests, (QStringList{"project:1:edit=0:noUndo=1:isProject=1", "phrase:2", "phrase:1"}));
    }

    void materialNodeRecordsGoToTheSelection()
    {
        WindowProbe window;
        CSVGDocument* doc = window.document();
        doc->LoadFromBuff(
            L"<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"0\" y=\"0\" width=\"10\" height=\"10\"/></svg>",
            QStringLiteral("t"));
        doc->SelectAll();
        QCOMPARE(doc->GetSelectElements().size(), 1);
        CSVGElement* selected = doc->GetSelectElements().first();

        ShapeNode_JSON* record = nullptr;
        QSharedPointer<Node_JSON> node = makeNode<ShapeNode_JSON>(&record);
        record->goodsInfo = {GoodsInfo{QStringLiteral("g-1"), 3}};
        record->topicInfo = {QStringLiteral("topic-1")};
        // A group node and a null node change nothing.
        window.slot_materialNodeData(group({node}));
        window.slot_materialNodeData(QSharedPointer<Node_JSON>());
        QVERIFY(selected->getGoodsInfo().isEmpty());
        window.slot_materialNodeData(node);
        QCOMPARE(selected->getGoodsInfo(), record->goodsInfo);
        QCOMPARE(selected->getTopicInfo(), record->topicInfo);
    }

    void shippedDefaultFontsAreRegisteredOnConstruction_data()
    {
        QTest::addColumn<QStringList>("files");  // "name:kind", kind font, svg or junk
        QTest::addColumn<bool>("registers");
        QTest::newRow("refused file ends the scan") << QStringList{"b.ttf:junk"} << false;
        QTest::newRow("ordinary font") << QStringList{"a.ttf:font"} << true;
        QTest::newRow("svg font suppresses the final apply") << QStringList{"a.ttf:font", "s.svg:svg"} << true;
    }
    void shippedDefaultFontsAreRegisteredOnConstruction()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, registers);
        QTemporaryDir resources;
        const QString folder = resources.path() + "/font/defaultFont";
        QVERIFY(QDir().mkpath(folder));
        QFile source(testsupport::sourcePath("tests/EditorView/fonts/DejaVuSansMono.ttf"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray font = source.readAll();
        for (const QString& entry : files) {
            QFile file(folder + "/" + entry.section(':', 0, 0));
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QString kind = entry.section(':', 1);
            file.write(kind == "font" ? font : kind == "svg" ? QByteArray("<svg><font/></svg>") : QByteArray("junk"));
        }
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("paths/resources"), resources.path());
        const int before = applicationFontCount();
        if (!registers)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("the default font Source Han Sans could not be loaded: the font "
                                                    "database refuses .*b\\.ttf - its texts are drawn in .+"));
        WindowProbe window;
        Jxen::JxConfigManager::instance()->remove(QStringLiteral("paths/resources"));
        // One font data call (an ordinary font, or the SVG font alone) took the count down once.
        QCOMPARE(window.m_nLoadFontCount, -1);
        QVERIFY(window.rows().isEmpty());
        QCOMPARE(applicationFontCount(), before + (registers ? 1 : 0));
        if (registers) {
            QCOMPARE(QFontDatabase::applicationFontFamilies(before), QStringList{"DejaVu Sans Mono"});
            // Texts in the default font, by its family or its name, are drawn in it.
            for (const QString& family : {QStringLiteral("Source Han Sans"), QStringLiteral("思源黑体")})
                QCOMPARE(QFontInfo(QFont(family)).family(), QStringLiteral("DejaVu Sans Mono"));
        }
    }
};

DORVIK_TEST_MAIN(TestDesignContentLoading)
#include "tst_design_content_loading.moc"
