// The make page's cutting job: content rectangles, splitting a mat's records
// by tool, the path texts and machine step of a material load, generation of
// the packet queues, the page's own packets and the previews.

#include "TestSupport.h"

#include "cut_job_fixtures.h"
#include "mat_test_fixtures.h"

#include "Common.h"
#include "CutReportContext.h"
#include "JxConfigManager.h"
#include "JxWarningWidget.h"
#include "matersetwidget.h"
#include "SimulatedTaggedCutter.h"
#include "makepagewindow.h"
#include "ThreadCopy.h"

#include "JxAccountManager.h"

#include <QDeadlineTimer>
#include <QFuture>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtConcurrent>

namespace {

class RecordingFront : public MakeDeviceFront {
public:
    QStringList calls;
    int link = 1;
    void execCommand(int command) override { calls << QStringLiteral("exec %1").arg(command); }
    void clearCache() override { calls << QStringLiteral("clearCache"); }
    void checkedPlate(float width, float length, const QString& kind) override
    {
        calls << QStringLiteral("checkedPlate %1 %2 %3").arg(width).arg(length).arg(kind);
    }
    bool readFeedPaperSwitchState() override
    {
        calls << QStringLiteral("readFeedSwitch");
        return true;
    }
    int linkKind() const override { return link; }
    QByteArray getFirstPackage(const QString& name, int size) override
    {
        return QStringLiteral("F:%1:%2").arg(name).arg(size).toLatin1();
    }
    QByteArray getOtherPackage(const QByteArray& chunk, int index) override
    {
        return QByteArray("P") + QByteArray::number(index) + ":" + chunk;
    }
};

class Page : public MakePageWindow {
public:
    using MakePageWindow::collectCutMaterialInfo;
    using MakePageWindow::commandCountMap;
    using MakePageWindow::CutJobShared;
    using MakePageWindow::cutLength;
    using MakePageWindow::cutStage;
    using MakePageWindow::cutWidth;
    using MakePageWindow::feedPaperLength;
    using MakePageWindow::feedSwitchQueryDelayMs;
    using MakePageWindow::fetchGeometryFor;
    using MakePageWindow::foilBigPathMap;
    using MakePageWindow::foilColorNameHash;
    using MakePageWindow::foilMidCountMap;
    using MakePageWindow::foilMidPacketMap;
    using MakePageWindow::foilMidPathMap;
    using MakePageWindow::foilMinPathMap;
    using MakePageWindow::knifeCutOrder;
    using MakePageWindow::knifePacketMap;
    using MakePageWindow::knifePathMap;
    using MakePageWindow::knifePathText;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_curMater;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_cutShared;
    using MakePageWindow::m_disconnectWarning;
    using MakePageWindow::m_knifeSelectList;
    using MakePageWindow::penPacketMap;
    using MakePageWindow::penPathMap;
    using MakePageWindow::previewBlinkIntervalMs;
    using MakePageWindow::previewRequestId;
    using MakePageWindow::progressTotal;
    using MakePageWindow::toolPathInfoMap;
    using MakePageWindow::totalCommandCount;

    std::shared_ptr<RecordingFront> front = std::make_shared<RecordingFront>();
    Page() { setDeviceFront(front); }
    QList<QByteArray> testCutFile(const QString& text) { return k7CutFile(text); }
};

using cutjobtest::element;
using cutjobtest::record;
using cutjobtest::useMachine;

using mattest::generalMat;

MaterSetWidget* addCard(Page& page, const QMap<int, ELEMENT_INFO>& elements,
                        const STRUCT_BASE_PLATE_DATA& mat = generalMat())
{
    auto* card = new MaterSetWidget(&page);
    card->setIndex(1);
    card->setPlateData(mat);
    card->setAdapterSizeData({21, 29.7, "A4"});
    card->setElementInfos(elements, false, false);
    page.m_cards.insert(1, card);
    page.m_currentIndex = 1;
    return card;
}

MATER_INFO material(int id)
{
    MATER_INFO info;
    info.id = id;
    info.localizedName = "Cardstock";
    return info;
}

using cutjobtest::decodeAll;
using cutjobtest::decodePacket;

}  // namespace

class TestCutJob : public QObject {
    Q_OBJECT
private slots:
    void contentRect_data()
    {
        QTest::addColumn<STRUCT_BASE_PLATE_DATA>("mat");
        QTest::addColumn<STRUCT_ADAPTER_SIZES_DATA>("size");
        QTest::addColumn<bool>("printThenCut");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("General print-then-cut") << generalMat() << STRUCT_ADAPTER_SIZES_DATA{21, 29.7, "A4"} << true
                                                << QRectF(35.4375, 70.875, 864.675, 864.675);
        QTest::newRow("General sized") << generalMat() << STRUCT_ADAPTER_SIZES_DATA{21, 29.7, "A4"} << false
                                       << QRectF(35.4375, 70.875, 595.35, 841.995);
        STRUCT_BASE_PLATE_DATA none;
        none.type = "None";
        none.contentOffset = {1.25, 2.5, 1.25, 2.5};
        QTest::newRow("None with offsets")
            << none << STRUCT_ADAPTER_SIZES_DATA{30, 100, ""} << false << QRectF(35.4375, 70.875, 779.625, 2693.25);
    }
    void contentRect()
    {
        QFETCH(STRUCT_BASE_PLATE_DATA, mat);
        QFETCH(STRUCT_ADAPTER_SIZES_DATA, size);
        QFETCH(bool, printThenCut);
        QFETCH(QRectF, expected);
        const QRectF r = MakePageWindow::getContentRectByPlateData(mat, size, STRUCT_PAPER_DATA(), printThenCut);
        QVERIFY2(qAbs(r.x() - expected.x()) < 1e-6 && qAbs(r.y() - expected.y()) < 1e-6,
                 qPrintable(QString::number(r.x())));
        QVERIFY(qAbs(r.width() - expected.width()) < 1e-6);
        QVERIFY(qAbs(r.height() - expected.height()) < 1e-6);
    }

    void k7ScanPointShiftTruncates()
    {
        STRUCT_BASE_PLATE_DATA mat;
        mat.width = 30.48;
        mat.border = {1.27, 0, 1.27, 0};
        STRUCT_PAPER_DATA paper;
        paper.width = 21.0;
        paper.height = 29.7;
        paper.border = {0.6, 0.5, 0.6, 0.7};
        const MakePageWindow::K7ScanGeometry g = MakePageWindow::k7ScanGeometry(mat, paper);
        // dx = 27.94 - 21 + 0.6 = 7.54 cm -> 213.759 units; dy = 0.5 cm -> 14.175.
        QCOMPARE(g.shift, QPointF(213, 14));
        QCOMPARE(g.x, 3016);
        QCOMPARE(g.y, 200);
        QCOMPARE(g.width, 7919);  // 19.8 cm x 400 truncated in binary floating point
        QCOMPARE(g.length, 11400);
    }

    // The scan of a K7 print-then-cut job must find the four marks the print
    // page draws (round marks centred at the paper's borders), for every
    // shipped paper on every shipped mat of the K7 series.
    void k7ScanRectangleEnclosesPrintedMarks()
    {
        const QString series = QStringLiteral("Velta Orna");
        const auto mats = Common::Instance()->getBasePlateDataOfSeries(series);
        const auto papers = Common::Instance()->getLocalPaperDataOfSeries(series);
        QVERIFY(!mats.isEmpty());
        QVERIFY(!papers.isEmpty());
        for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
            for (const STRUCT_PAPER_DATA& paper : papers) {
                const MakePageWindow::K7ScanGeometry g = MakePageWindow::k7ScanGeometry(mat, paper);
                // Marks in the frame of the reported scan corners (x, y),
                // (x, y + l), (x - w, y + l), (x - w, y): the right-hand
                // marks at x, the others one mark spacing (W - L - R) away;
                // top marks at T, bottom marks at H - B. Plotter units.
                const double inner = mat.width - mat.border.left - mat.border.right;
                const double rightMarks = (inner - paper.width + paper.border.right) * 400;
                const double leftMarks = rightMarks - (paper.width - paper.border.left - paper.border.right) * 400;
                const double topMarks = paper.border.top * 400;
                const double bottomMarks = (paper.height - paper.border.bottom) * 400;
                const QRectF scanned(QPointF(g.x - g.width, g.y), QPointF(g.x, g.y + g.length));
                const QRectF tolerance = scanned.adjusted(-1, -1, 1, 1);  // truncation to whole units
                for (const QPointF mark : {QPointF(rightMarks, topMarks), QPointF(rightMarks, bottomMarks),
                                           QPointF(leftMarks, topMarks), QPointF(leftMarks, bottomMarks)})
                    QVERIFY2(tolerance.contains(mark), qPrintable(mat.name + " / " + paper.name));
            }
        }
    }

    void bezierChainIgnoresLaterStartPoints()
    {
        QVERIFY(MakePageWindow::bezierCurvesToPainterPath({}).isEmpty());
        FitCurves::BezierCurve a{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
        FitCurves::BezierCurve b{{50, 50}, {4, 0}, {5, 0}, {6, 0}};
        const QPainterPath path = MakePageWindow::bezierCurvesToPainterPath({a, b});
        QCOMPARE(path.elementCount(), 7);
        QCOMPARE(path.elementAt(0).type, QPainterPath::MoveToElement);
        QCOMPARE(QPointF(path.elementAt(6)), QPointF(6, 0));
        for (int i = 1; i < path.elementCount(); ++i)
            QVERIFY(QPointF(path.elementAt(i)) != QPointF(50, 50));
    }

    void splitByTool()
    {
        QMap<int, ELEMENT_INFO> elements;
        // A flattened group of three parts: one united print-then-cut record.
        elements.insert(0, element({record({0, 0, 10, 10}, "_ct_jc"), record({5, 0, 10, 10}, "_ct_hb"),
                                    record({20, 0, 5, 5}, "_ct_yw")},
                                   7));
        // An attach element: a flattened child and a pen line.
        PATH_INFO flattened;
        flattened.elementData.nodeType = 97;
        flattened.elementData.mergeType = 7;
        flattened.children = {record({0, 0, 4, 4}, "_ct_jc"), record({2, 2, 4, 4}, "_ct_jc")};
        ELEMENT_INFO attach = element({flattened, record({0, 0, 1, 30}, "_ct_hb", Qt::red)}, 6);
        attach.elementData.attrs.insert("id", "attach");
        elements.insert(1, attach);
        // A hidden element gives nothing; an invisible record is kept.
        ELEMENT_INFO hidden = element({record({0, 0, 3, 3}, "_ct_jc")});
        hidden.isVisible = false;
        elements.insert(2, hidden);
        PATH_INFO invisible = record({0, 0, 3, 3}, "_ct_ck");
        invisible.visible = false;
        elements.insert(3, element({invisible}));

        const auto byTool = MakePageWindow::splitPathInfosByTool(elements);
        QCOMPARE(byTool.value(0).size(), 1);
        QCOMPARE(byTool.value(0).first().pen.color(), QColor(Qt::red));
        const QList<PATH_INFO> blades = byTool.value(1);
        QCOMPARE(blades.size(), 3);
        QCOMPARE(blades[0].ctype, QString("_ct_pc"));
        QCOMPARE(blades[0].path.boundingRect(), QRectF(0, 0, 25, 10));
        QVERIFY(blades[0].children.isEmpty());
        QCOMPARE(blades[1].ctype, QString("_ct_pc"));
        QCOMPARE(blades[1].elementData.attrs.value("id"), QString("attach"));
        QCOMPARE(blades[1].path.boundingRect(), QRectF(0, 0, 6, 6));
        QCOMPARE(blades[2].ctype, QString("_ct_ck"));
        QVERIFY(!blades[2].visible);
    }

    void toolCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("type");
        for (const char* c : {"FP1", "DP1"})
            QTest::newRow(c) << QString(c) << 3;
        for (const char* c : {"R1", "W1", "P1", "S1", "S2", "E1", "D1", "KB1"})
            QTest::newRow(c) << QString(c) << 4;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("lower case") << QString("fp1") << 0;
    }
    void toolCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, type);
        QCOMPARE(MakePageWindow::toolCodeToCNCToolType(code), type);
    }

    void disconnectedLoadOnlyWarns()
    {
        useMachine("M74", false);
        Page page;
        page.resize(800, 600);
        addCard(page, {{0, element({record({0, 0, 10, 10}, "_ct_jc")})}});
        page.penPathMap.insert("#000000", {"keep"});
        QSignalSpy initCut(&page, &MakePageWindow::sig_initCut);
        QSignalSpy web(&page, &MakePageWindow::sig_sendPageMessage);
        page.slot_materPbClicked("k", material(5));
        QCOMPARE(initCut.count(), 1);
        QCOMPARE(web.count(), 0);
        QVERIFY(page.m_disconnectWarning);
        QCOMPARE(page.m_disconnectWarning->title(), MakePageWindow::tr("cut_DeviceDisconnect"));
        QCOMPARE(page.m_curMater.id, -1);
        QVERIFY(page.toolPathInfoMap.isEmpty());
        QCOMPARE(page.penPathMap.value("#000000"), QStringList{"keep"});
        QVERIFY(page.front->calls.isEmpty());
    }

    void k8LoadWritesTextsAndAnnouncesFirstTool()
    {
        useMachine("M74");
        Page page;
        QMap<int, ELEMENT_INFO> elements;
        elements.insert(0, element({record({0, 0, 10, 10}, "_ct_hb", QColor("#ff0000"))}));
        elements.insert(1, element({record({20, 0, 10, 10}, "_ct_hb", QColor("#ff0000"))}));
        elements.insert(2, element({record({0, 30, 10, 10}, "_ct_jc")}));
        elements.insert(3, element({record({40, 30, 10, 10}, "_ct_jc")}));
        elements.insert(4, element({record({0, 60, 10, 10}, "_ct_yw")}));
        elements.insert(5, element({record({0, 90, 10, 10}, "_ct_ck")}));
        MaterSetWidget* card = addCard(page, elements);
        QSignalSpy tool(&page, &MakePageWindow::sig_switchTool);
        QSignalSpy web(&page, &MakePageWindow::sig_sendPageMessage);
        page.slot_materPbClicked("a", material(-1));

        QCOMPARE(web.count(), 1);
        QCOMPARE(web.first().at(1).toString(), QString("materPbClickedCheckSuccess"));
        QCOMPARE(page.penPathMap.value("#ff0000").size(), 2);
        QCOMPARE(page.knifeCutOrder, QStringList({"_ct_jc", "_ct_yw"}));
        // Both base cuts, one after the other, in plotter units: the first
        // square's corner (0, 30) minus the borders is (-35.4375, -40.875)
        // mat units = (-500, -576.7) plotter units.
        const QString base = page.knifePathMap.value("_ct_jc");
        QVERIFY2(base.startsWith("M-500,-577;"), qPrintable(base));
        QCOMPARE(base.count('M'), 2);
        QVERIFY(page.knifePathText.isEmpty());
        QCOMPARE(tool.count(), 1);
        QCOMPARE(tool.first().at(0).toInt(), 0);
        QCOMPARE(tool.first().at(1).toString(), QString("#ff0000"));
        QCOMPARE(tool.first().at(2).toString(), QString("_ct_hb"));
        QCOMPARE(page.cutStage, 1);
        QCOMPARE(page.front->calls.first(), QString("clearCache"));
        QVERIFY(page.front->calls.last().startsWith("checkedPlate"));
        QVERIFY(card->acceptDrops());

        // Another material: the mat is ejected instead of checked, cards take no drops.
        page.front->calls.clear();
        page.slot_materPbClicked("b", material(7));
        QCOMPARE(page.front->calls, QStringList({"clearCache", "exec 3"}));
        QVERIFY(!card->acceptDrops());
    }

    void k9SecondMaterialEjectsFirstAndCardShift()
    {
        useMachine("M760");
        Page page;
        STRUCT_BASE_PLATE_DATA card = generalMat();
        card.type = "Card";
        card.border = {1.0, 0.0, 2.0, 0.0};
        addCard(page, {{0, element({record({28.35, 0, 10, 10}, "_ct_jc")})}}, card);
        page.slot_materPbClicked("", material(3));
        QVERIFY(page.front->calls.last().startsWith("checkedPlate"));
        // K9: shifted by the left border (1 cm = 28.35 units) -> x 0.
        QVERIFY2(page.knifePathMap.value("_ct_jc").startsWith("M0,0"), qPrintable(page.knifePathMap.value("_ct_jc")));
        QCOMPARE(page.knifePathText, page.knifePathMap.value("_ct_jc"));
        page.front->calls.clear();
        page.slot_materPbClicked("", material(4));
        QCOMPARE(page.front->calls.first(), QString("exec 3"));

        // K8 with the same "Card" mat: shifted by the right border (2 cm).
        useMachine("M74");
        Page k8;
        addCard(k8, {{0, element({record({56.7, 0, 10, 10}, "_ct_jc")})}}, card);
        k8.slot_materPbClicked("", material(3));
        QVERIFY2(k8.knifePathMap.value("_ct_jc").startsWith("M0,0"), qPrintable(k8.knifePathMap.value("_ct_jc")));
    }

    void k7FeedLength_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("feed");
        QTest::newRow("None 30 x 100") << "None" << 1000.0;
        QTest::newRow("General 35.5 high") << "General" << 355.0;
    }
    void k7FeedLength()
    {
        QFETCH(QString, kind);
        QFETCH(double, feed);
        useMachine("M72");
        Page page;
        page.feedSwitchQueryDelayMs = 0;
        STRUCT_BASE_PLATE_DATA mat = generalMat();
        mat.type = kind;
        MaterSetWidget* card =
            addCard(page, {{0, element({record({0, 0, 10, 10}, "_ct_ck"), record({0, 0, 5, 5}, "_ct_jc")})}}, mat);
        card->setAdapterSizeData({30, 100, ""});
        page.slot_materPbClicked("", material(2));
        QCOMPARE(double(page.feedPaperLength), feed);
        QCOMPARE(page.cutStage, 1);
        QCOMPARE(page.knifeCutOrder, QStringList({"_ct_jc", "_ct_ck"}));
        QTRY_VERIFY(page.front->calls.contains("readFeedSwitch"));
    }

    void foilPassesAndFirstTool()
    {
        useMachine("M74");
        Page page;
        auto foil = [](const QRectF& r, const QString& style, const QColor& c) {
            PATH_INFO f = record(r, "_ct_bzy", c);
            if (!style.isEmpty())
                f.elementData.attrs.insert("ft-style", style);
            f.elementData.attrs.insert("color-name", "Gold");
            return f;
        };
        addCard(page,
                {{0, element({foil({0, 0, 5, 5}, "FM", QColor("#aa0000")), foil({0, 0, 5, 5}, "FN", QColor("#bb0000")),
                              foil({0, 0, 5, 5}, "", QColor("#cc0000")),
                              record({0, 0, 5, 5}, "_ct_hb", QColor("#000001"))})}});
        QSignalSpy tool(&page, &MakePageWindow::sig_switchTool);
        page.slot_materPbClicked("", material(1));
        QCOMPARE(page.foilMinPathMap.keys(), QStringList{"#aa0000"});
        QCOMPARE(page.foilMidPathMap.keys(), QStringList{"#bb0000"});
        QCOMPARE(page.foilBigPathMap.keys(), QStringList{"#cc0000"});
        QCOMPARE(page.foilColorNameHash.value("#bb0000"), QString("Gold"));
        QCOMPARE(tool.count(), 1);
        QCOMPARE(tool.first(), QVariantList({1, "#bb0000", "FoilTransferMid", "Gold"}));
    }

    void knifeCodesOutsideTheOrderAnnounceNothing()
    {
        useMachine("M74");
        Page page;
        addCard(page, {{0, element({record({0, 0, 5, 5}, "_ct_ck")})}});
        QSignalSpy tool(&page, &MakePageWindow::sig_switchTool);
        page.slot_materPbClicked("", material(1));
        QVERIFY(page.knifeCutOrder.isEmpty());
        QVERIFY(page.knifePathMap.contains("_ct_ck"));
        QCOMPARE(tool.count(), 0);
    }

    void newPageStartValuesAndClear()
    {
        Page page;
        QCOMPARE(page.m_currentIndex, 1);
        QCOMPARE(page.cutStage, 0);
        QCOMPARE(page.m_curMater.id, -1);
        QVERIFY(!page.collectCutMaterialInfo);
        page.penPacketMap.insert("#000000", {"p"});
        page.knifePacketMap.insert("_ct_jc", {"k"});
        page.m_knifeSelectList = {{"R1", "blade"}};
        page.clear();
        QVERIFY(page.CutDataEmIsEmpty());
        QVERIFY(page.m_knifeSelectList.isEmpty());
        page.initMake();
        QCOMPARE(page.m_currentIndex, -1);
        QVERIFY(page.m_cards.isEmpty());
    }

    void disconnectWarningEndsGuideOnlyWhileItRuns()
    {
        useMachine("M74", false);
        for (const bool guide : {true, false}) {
            Common::Instance()->setGuide(guide);
            Page page;
            page.resize(600, 400);
            QSignalSpy ended(&page, &MakePageWindow::sig_guideEnded);
            QSignalSpy connectMachine(&page, &MakePageWindow::sig_connectMachine);
            page.slot_materPbClicked("", material(1));
            QVERIFY(page.m_disconnectWarning);
            QCOMPARE(page.m_disconnectWarning->warnContent(),
                     guide ? MakePageWindow::tr("cut_NewBeginTip_DeviceDisconnect")
                           : MakePageWindow::tr("cut_machine_disconnected"));
            page.m_disconnectWarning->okButton()->click();
            QCOMPARE(connectMachine.count(), 1);
            page.m_disconnectWarning->cancelButton()->click();
            QCOMPARE(ended.count(), guide ? 1 : 0);
            QVERIFY(!Common::Instance()->isGuide());
        }
    }

    void k8PrintThenCutOutlineMargin_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("matKind");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("5 mm") << "mm"
                              << "General" << 14.175 << QStringList{"clearCache", "exec 3"};
        QTest::newRow("5 cm") << "cm"
                              << "General" << 141.75 << QStringList{"clearCache", "exec 3"};
        QTest::newRow("None mat: no mat step") << "mm"
                                               << "None" << 14.175 << QStringList{"clearCache"};
    }
    void k8PrintThenCutOutlineMargin()
    {
        QFETCH(QString, unit);
        QFETCH(QString, matKind);
        QFETCH(double, distance);
        QFETCH(QStringList, calls);
        useMachine("M74");
        const QString account = Jxen::JxAccountManager::Instance()->getAccountId();
        const QString series = Common::Instance()->getCurrentDevice().series;
        Jxen::JxConfigManager::instance()->setExternalOutlineMarginValue(account, series, 5);
        Jxen::JxConfigManager::instance()->setExternalOutlineMarginUnit(account, series, unit);
        Page page;
        STRUCT_BASE_PLATE_DATA mat = generalMat();
        mat.type = matKind;
        MaterSetWidget* card = addCard(page, {{0, element({record({300, 300, 100, 100}, "_ct_pc")})}}, mat);
        card->setCutPadAfterPrinting(true);
        page.slot_materPbClicked("", material(9));
        // Mat coordinates: the outline grows by the margin on every side.
        const QString text = page.knifePathMap.value("_ct_pc");
        double minX = 1e9;
        const QRegularExpression number(QStringLiteral("[MLC](-?[0-9.]+),"));
        for (auto it = number.globalMatch(text); it.hasNext();)
            minX = qMin(minX, it.next().captured(1).toDouble());
        QVERIFY2(qAbs(minX - (300 - distance)) < 1.0, qPrintable(text.left(80)));
        QCOMPARE(page.front->calls, calls);
    }

    void generationTakesToolsAndPenSettings()
    {
        useMachine("M760");
        Page page;
        addCard(page, {});
        MATER_INFO info = material(1);
        MATER_PAINTBRUSHCONFIG_INFO once;
        once.defaultCutTimes = 1;
        MATER_PAINTBRUSHCONFIG_INFO twice;
        twice.defaultCutTimes = 2;
        info.supportPaintingBrushConfigList = {once, twice};
        page.m_curMater = info;
        page.penPathMap.insert("#000000", {"M0,0;L800,0"});
        page.knifePathMap = {{"_ct_jc", "M0,0;L400,0"}, {"_ct_yw", "M0,400;L400,400"}};
        page.knifeCutOrder = QStringList{"_ct_jc", "_ct_yw"};
        // Fewer tools than groups: the knives after the pen get empty codes.
        page.m_knifeSelectList = {{"", "pen"}, {"R1", "blade"}};
        page.ProcessingCuttingData();
        QCOMPARE(page.commandCountMap.value("#000000"), 4);  // drawn twice
        QCOMPARE(page.commandCountMap.value("_ct_yw"), 2);
        QCOMPARE(page.m_knifeSelectList.size(), 2);  // the member list is not consumed
    }

    void k7ScanTextAndGuideSharpAngle()
    {
        useMachine("M72");
        Page page;
        STRUCT_PAPER_DATA paper;
        paper.width = 21;
        paper.height = 29.7;
        MaterSetWidget* card = addCard(page, {});
        card->setCutPadAfterPrinting(true);  // cards keep a paper only for print-then-cut
        card->setPaperData(paper);
        page.penPathMap = {{"#000000", {"M0,0;L800,0"}}, {"#ff0000", {"M0,100;L800,100"}}};
        page.knifePathMap = {{"_ct_jc", "M0,0;L4000,0;L4000,4000;L0,4000;L0,0"}, {"_ct_pc", "M0,800;L400,800"}};
        page.knifeCutOrder = QStringList{"_ct_jc", "_ct_pc"};
        page.m_knifeSelectList = {{"", ""}, {"FP1", "fine"}};
        const auto textOf = [](const QList<QByteArray>& file) {
            QByteArray text;
            for (int i = 1; i < file.size(); ++i)
                text += file[i].mid(file[i].indexOf(':') + 1);
            return QString::fromLatin1(text);
        };
        Common::Instance()->setGuide(false);
        page.ProcessingCuttingData();
        QVERIFY(textOf(page.penPacketMap.value("#000000")).startsWith("!MK"));
        QVERIFY(!textOf(page.penPacketMap.value("#ff0000")).contains("!MK"));
        const QString knife = textOf(page.knifePacketMap.value("_ct_jc"));
        QVERIFY(!knife.contains("!MK"));

        // During the guide "FP1" cuts with 0.6 mm overcut at sharp corners,
        // the same as a material that asks for it.
        page.knifePathMap.insert("_ct_pc", "M0,800;L400,800");
        page.knifeCutOrder = QStringList{"_ct_jc", "_ct_pc"};
        Common::Instance()->setGuide(true);
        page.ProcessingCuttingData();
        Common::Instance()->setGuide(false);
        const QString guided = textOf(page.knifePacketMap.value("_ct_jc"));
        QVERIFY(guided != knife);
        MATER_KNIFECONFIG_INFO fine;
        fine.knifeName = "fine";
        fine.shapeAngleCompensation = 0.6f;
        fine.toolRadius = 7;  // the fine blade cuts with radius 20 on K7 whatever the setting
        page.m_curMater.supportKnifeConfigList = {fine};
        page.knifePathMap.insert("_ct_pc", "M0,800;L400,800");
        page.knifeCutOrder = QStringList{"_ct_jc", "_ct_pc"};
        page.ProcessingCuttingData();
        QCOMPARE(textOf(page.knifePacketMap.value("_ct_jc")), guided);
    }

    void generationK8FramesGroups()
    {
        useMachine("M74");
        Page page;
        addCard(page, {});
        page.foilMidPathMap.insert("#00ff00", {"M0,0;L400,0;L400,400"});
        page.penPathMap.insert("#ff0000", {"M0,0;L800,0", "M0,100;L800,100"});
        page.m_knifeSelectList = {{"R1", "blade"}, {"", ""}};
        page.ProcessingCuttingData();
        const QString foil = decodeAll(page.foilMidPacketMap.value("#00ff00"));
        const QString pen = decodeAll(page.penPacketMap.value("#ff0000"));
        QVERIFY2(foil.startsWith("IN;PU"), qPrintable(foil));
        QVERIFY(!foil.contains("!PG;"));
        QVERIFY2(pen.endsWith("!PG;"), qPrintable(pen));
        QVERIFY(!pen.contains("IN;"));
        QCOMPARE(page.totalCommandCount, page.foilMidCountMap.value("#00ff00") + page.commandCountMap.value("#ff0000"));
        QVERIFY(page.commandCountMap.value("#ff0000") >= 4);
        QVERIFY(!page.CutDataEmIsEmpty());
    }

    void generationMergesPrintCutIntoBaseCut()
    {
        useMachine("M760");
        Page page;
        addCard(page, {});
        page.knifePathMap = {{"_ct_jc", "M0,0;L400,0"}, {"_ct_pc", "M0,800;L400,800"}, {"_ct_yw", "M0,1600;L400,1600"}};
        page.knifeCutOrder = QStringList{"_ct_jc", "_ct_pc", "_ct_yw"};
        page.m_knifeSelectList = {{"R1", "one"}, {"R1", "two"}, {"R1", "three"}};
        page.ProcessingCuttingData();
        QCOMPARE(page.knifePacketMap.keys(), QStringList({"_ct_jc", "_ct_yw"}));
        const QString base = decodeAll(page.knifePacketMap.value("_ct_jc"));
        QVERIFY2(base.startsWith("IN;") && base.contains("800"), qPrintable(base));
        QVERIFY(decodeAll(page.knifePacketMap.value("_ct_yw")).endsWith("!PG;"));
        QCOMPARE(page.knifeCutOrder, QStringList({"_ct_jc", "_ct_yw"}));
        QVERIFY(!page.knifePathMap.contains("_ct_pc"));

        // When the merged print-then-cut code is the last of the order, the
        // base cut still closes the job.
        page.knifePathMap = {{"_ct_jc", "M0,0;L400,0"}, {"_ct_pc", "M0,800;L400,800"}};
        page.knifeCutOrder = QStringList{"_ct_jc", "_ct_pc"};
        page.ProcessingCuttingData();
        QVERIFY(decodeAll(page.knifePacketMap.value("_ct_jc")).endsWith("!PG;"));
    }

    // The generation as a function of its inputs alone: no page, and the
    // program's current machine (a K7) does not decide how a K9 job is
    // framed, counted and cut into packets.
    void generationReadsOnlyItsInputs()
    {
        useMachine("M72");
        MakePageWindow::CutDataInputs in;
        in.device = CNCDeviceK9;
        in.foilBigPaths.insert("#00ff00", {"M0,0;L400,0;L400,400"});
        in.penPaths.insert("#ff0000", {"M0,0;L800,0"});
        in.knifePaths = {{"_ct_jc", "M0,0;L400,0"}, {"_ct_pc", "M0,800;L400,800"}};
        in.order = QStringList{"_ct_jc", "_ct_pc"};
        in.tools = {{"R1", "foil"}, {"", "pen"}, {"R1", "blade"}, {"R1", "unused"}};
        const MakePageWindow::CutDataOutputs out = MakePageWindow::generateCutData(in);

        const QString foil = decodeAll(out.foilBigPackets.value("#00ff00"));
        const QString pen = decodeAll(out.penPackets.value("#ff0000"));
        const QString knife = decodeAll(out.knifePackets.value("_ct_jc"));
        QVERIFY2(foil.startsWith("IN;") && !foil.contains("!PG;"), qPrintable(foil));
        QVERIFY2(!pen.contains("IN;") && !pen.contains("!PG;"), qPrintable(pen));
        QVERIFY2(knife.endsWith("!PG;") && knife.contains("800"), qPrintable(knife));
        QCOMPARE(out.knifePackets.keys(), QStringList({"_ct_jc"}));
        QVERIFY(out.printCutMerged);
        QVERIFY(out.foilMidPackets.isEmpty() && out.foilMinPackets.isEmpty());
        QCOMPARE(out.toolName, QStringLiteral("blade"));
        QCOMPARE(out.totalCommandCount, out.foilBigCounts.value("#00ff00") + out.commandCounts.value("#ff0000")
                                            + out.commandCounts.value("_ct_jc"));
        QVERIFY(out.commandCounts.value("_ct_jc") > 0);
    }

    void closingPenUp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("added");
        QTest::newRow("pen down last") << "PU0,0;PD10,0;PD10,10;"
                                       << "PU10,10;";
        QTest::newRow("pen up last") << "PU0,0;PD10,0;PU5,5;"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("lower case pd") << "PU0,0;pd1,1;"
                                       << "";
    }
    void closingPenUp()
    {
        QFETCH(QString, text);
        QFETCH(QString, added);
        QCOMPARE(MakePageWindow::closingPenUp(text), added);
    }

    void k7CutFileChunks()
    {
        useMachine("M72");
        Page page;
        addCard(page, {});
        page.front->link = 4;
        // One pen group; its text is the K7 library text plus closing pen-up.
        page.penPathMap.insert("#000000", {"M0,0;L400,0"});
        page.knifePathMap.insert("_ct_jc", {"M0,0;L4000,0;L4000,4000;L0,4000;L0,0"});
        page.knifeCutOrder = QStringList{"_ct_jc"};
        page.ProcessingCuttingData();
        QCOMPARE(page.progressTotal, 200);
        const QList<QByteArray> knife = page.knifePacketMap.value("_ct_jc");
        QVERIFY(knife.first().startsWith("F:Dorvik_CUT_FILE_:"));
        QByteArray text;
        for (int i = 1; i < knife.size(); ++i) {
            const QByteArray expectedPrefix = "P" + QByteArray::number(i == knife.size() - 1 ? 0 : i + 1) + ":";
            QVERIFY(knife[i].startsWith(expectedPrefix));
            const QByteArray piece = knife[i].mid(expectedPrefix.size());
            QVERIFY(piece.size() <= 41);
            if (i < knife.size() - 1)
                QCOMPARE(piece.size(), 41);
            text += piece;
        }
        QCOMPARE(knife.first(), QByteArray("F:Dorvik_CUT_FILE_:") + QByteArray::number(text.size()));
        QVERIFY(!text.contains("IN;") && !text.contains("!PG;"));
    }

    void k7CutFileNumbering()
    {
        useMachine("M72");
        Page page;
        page.front->link = 4;
        auto numbers = [&page](int length) {
            QList<int> n;
            page.knifePathMap.clear();
            const QList<QByteArray> file = page.testCutFile(QString(length, 'x'));
            for (int i = 1; i < file.size(); ++i)
                n << file[i].mid(1, file[i].indexOf(':') - 1).toInt();
            return n;
        };
        QCOMPARE(numbers(100), QList<int>({2, 3, 0}));
        QCOMPARE(numbers(0), QList<int>());
        const QList<int> many = numbers(41 * 256);
        QCOMPARE(many.size(), 256);
        QCOMPARE(many.at(253), 255);
        QCOMPARE(many.at(254), 2);
        QCOMPARE(many.last(), 0);
    }

    void packetRoundTripAndRawUpload()
    {
        Page page;
        const QByteArray packet = page.getPackageData("TOVA", "SSSCUT;");
        QCOMPARE(packet.left(4), QByteArray("TOVA"));
        QVERIFY(quint8(packet.at(4)) < 16);
        QCOMPARE(packet.mid(5, 3), QByteArray(3, '\0'));
        QCOMPARE(decodePacket(packet, "TOVA"), QByteArray("SSSCUT;"));
        const QByteArray empty = page.getPackageData("TOVA", "");
        QCOMPARE(empty.size(), 4 + 4 + 4 + 4 + 4);
        QCOMPARE(empty.right(4), QByteArray(4, '\0'));

        QSignalSpy sent(&page, &MakePageWindow::sig_sendCommand);
        page.sendCommand("SSSUPLOAD;");
        page.sendCommand("SSSUPLOAD");
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent[0].first().toByteArray(), QByteArray("SSSUPLOAD;"));
        QCOMPARE(decodePacket(sent[1].first().toByteArray(), "TOVA"), QByteArray("SSSUPLOAD"));

        const QString hundred(100, 'a');
        page.front->link = 4;
        const QList<QByteArray> hid = page.getData("TOVA", hundred);
        QCOMPARE(hid.size(), 3);
        QCOMPARE(decodePacket(hid[2], "TOVA").size(), 18);
        page.front->link = 1;
        QCOMPARE(page.getData("TOVA", hundred).size(), 1);
        QVERIFY(page.getData("TOVA", "").isEmpty());
        QCOMPARE(page.getRandomSecretKey().size(), 4);
    }

    void previewMarksAndScales()
    {
        useMachine("M74");
        QMap<int, QList<PATH_INFO>> paths;
        PATH_INFO pen = record({0, 0, 200, 100}, "_ct_hb", QColor("#ff0000"));
        paths[0] << pen;
        QMap<int, ELEMENT_INFO> elements{{0, element({pen})}};
        // 200 x 100 bounds: scale 2.3, the rectangle spans x 10..470, y 125..355.
        const QImage plain = MakePageWindow::getPreCutImage(paths, 0, "_ct_hb", "", "#FF0000", true, elements);
        QCOMPARE(plain.size(), QSize(480, 480));
        QCOMPARE(plain.format(), QImage::Format_RGB32);
        QCOMPARE(QColor(plain.pixel(5, 5)), QColor(Qt::white));
        QCOMPARE(QColor(plain.pixel(240, 125)).red(), 255);
        QCOMPARE(QColor(plain.pixel(240, 240)), QColor(Qt::white));
        QCOMPARE(QColor(plain.pixel(240, 110)), QColor(Qt::white));

        QList<PATH_INFO> marked;
        const QImage lit =
            MakePageWindow::getPreCutImage(paths, 0, "_ct_hb", "#FFFFFF", "#ff0000", false, elements, &marked);
        QCOMPARE(marked.size(), 1);
        QCOMPARE(QColor(lit.pixel(240, 125)), QColor("#2CD2DB"));
        const QColor dim(lit.pixel(5, 5));
        QVERIFY(qAbs(dim.red() - 204) <= 1);
        QList<PATH_INFO> none;
        MakePageWindow::getPreCutImage(paths, 0, "_ct_hb", "#FFFFFF", "#00ff00", false, elements, &none);
        QVERIFY(none.isEmpty());

        // No visible record: the background alone.
        paths[0].first().visible = false;
        const QImage empty = MakePageWindow::getPreCutImage(paths, 0, "_ct_hb", "#123456", "#ff0000", false, {});
        QCOMPARE(QColor(empty.pixel(240, 240)), QColor("#123456"));
        const QImage bare = MakePageWindow::getPreCutImage(paths, 0, "_ct_hb", "A6A6A6", "#ff0000", true, {});
        QCOMPARE(QColor(bare.pixel(240, 240)), QColor("#A6A6A6"));
    }

    // The make page's picture of a print-then-cut outline is the outline the
    // family cuts: 1 mm outside the print on a K9 and a K7 whatever the
    // outline margin, at the outline margin (here 2 mm) on a K8.
    void previewShowsThePrintCutOutlineAsCut_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("outside");
        QTest::newRow("K9") << "M760" << 2.835;
        QTest::newRow("K7") << "M720" << 2.835;
        QTest::newRow("K8") << "M74" << 5.67;
    }

    void previewShowsThePrintCutOutlineAsCut()
    {
        QFETCH(QString, model);
        QFETCH(double, outside);
        useMachine(model);
        const QString account = Jxen::JxAccountManager::Instance()->getAccountId();
        const QString series = Common::Instance()->getCurrentDevice().series;
        Jxen::JxConfigManager::instance()->setExternalOutlineMarginValue(account, series, 2);
        Jxen::JxConfigManager::instance()->setExternalOutlineMarginUnit(account, series, QStringLiteral("mm"));
        QMap<int, QList<PATH_INFO>> paths;
        PATH_INFO card = record({0, 0, 200, 100}, "_ct_pc", QColor("#000000"));
        paths[1] << card;
        QList<PATH_INFO> marked;
        MakePageWindow::getPreCutImage(paths, 1, "_ct_jc", "#FFFFFF", "#000000", false, {{0, element({card})}},
                                       &marked);
        QCOMPARE(marked.size(), 1);
        const QRectF shown = marked.first().path.boundingRect();
        QVERIFY2(qAbs(shown.width() - (200 + 2 * outside)) < 0.2 && qAbs(shown.height() - (100 + 2 * outside)) < 0.2,
                 qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    }

    void previewLightPenTurnsWhiteOrBlack()
    {
        QMap<int, QList<PATH_INFO>> paths;
        PATH_INFO light = record({0, 0, 200, 100}, "_ct_jc", QColor("#fefefe"));
        paths[1] << light;
        PATH_INFO group;
        group.elementData.nodeType = 97;
        group.elementData.mergeType = 7;
        group.children = {light};
        const QImage ordinary =
            MakePageWindow::getPreCutImage(paths, 1, "_ct_jc", "#FFFFFF", "#000000", true, {{0, element({light})}});
        QCOMPARE(QColor(ordinary.pixel(240, 125)), QColor(Qt::white));
        const QImage part =
            MakePageWindow::getPreCutImage(paths, 1, "_ct_jc", "#FFFFFF", "#000000", true, {{0, element({group})}});
        QVERIFY(QColor(part.pixel(240, 125)).red() < 60);
    }

    void previewLatestRequestBlinksHighlightedFirst()
    {
        useMachine("M74");
        Page page;
        page.previewBlinkIntervalMs = 20;
        PATH_INFO pen = record({0, 0, 200, 100}, "_ct_hb", QColor("#ff0000"));
        pen.elementData.goodsInfo = {{"42", 2}};
        addCard(page, {{0, element({pen})}});
        page.toolPathInfoMap[0] << pen;
        page.collectCutMaterialInfo = true;
        QSignalSpy images(&page, &MakePageWindow::sig_updateCutImage);
        page.drawCutPathImage(0, "_ct_hb", "#FFFFFF", "#00ff00");  // stale
        page.drawCutPathImage(0, "_ct_hb", "#FFFFFF", "#ff0000");
        QCOMPARE(page.previewRequestId, 2);
        QTRY_VERIFY(images.count() >= 2);
        const QImage first = images.at(0).first().value<QImage>();
        const QImage second = images.at(1).first().value<QImage>();
        QCOMPARE(QColor(first.pixel(240, 125)), QColor("#2CD2DB"));
        QCOMPARE(QColor(second.pixel(5, 5)), QColor(Qt::white));
        QCOMPARE(page.getCurrCutMaterialInfo(), (QList<QPair<QString, QString>>{{"42", "字体"}}));
        QVERIFY(CutReportContext::get("cut_content").contains("42"));
        QVERIFY(!page.collectCutMaterialInfo);
    }

    // The preview is drawn from records of its own: while the pool draws it,
    // this thread draws the mat card's parts (the same paths) again and
    // again, and the picture is the one drawn alone.
    void previewDrawsWhileTheCardDrawsTheSameParts()
    {
        useMachine("M74");
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(80);
        for (int round = 0; round < 10; ++round) {
            Page page;
            page.previewBlinkIntervalMs = 20;
            PATH_INFO pen = record({0, 0, 1, 1}, "_ct_hb", QColor("#ff0000"));
            pen.path = QPainterPath();
            pen.path.addText(0, 80, font, QStringLiteral("Ag&%"));
            const QMap<int, ELEMENT_INFO> elements{{0, element({pen})}};
            const QImage alone = MakePageWindow::getPreCutImage({{0, {unshared(pen)}}}, 0, "_ct_hb", "#FFFFFF",
                                                                "#ff0000", false, unshared(elements));
            MaterSetWidget* card = addCard(page, elements);
            page.toolPathInfoMap[0] << pen;
            QSignalSpy images(&page, &MakePageWindow::sig_updateCutImage);
            page.drawCutPathImage(0, "_ct_hb", "#FFFFFF", "#ff0000");
            QImage canvas(480, 480, QImage::Format_RGB32);
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing);
            // Bounded only so that a broken build fails instead of hanging.
            const QDeadlineTimer bound(60000);
            while (images.isEmpty() && !bound.hasExpired()) {
                for (const ELEMENT_INFO& shown : card->getElementInfos())
                    for (const PATH_INFO& part : shown.pathInfos)
                        painter.drawPath(part.path);
                QCoreApplication::processEvents();
            }
            QVERIFY(!images.isEmpty());
            QCOMPARE(images.first().first().value<QImage>(), alone);
        }
    }

    void geometryFetchFromAnotherThread()
    {
        Page page;
        STRUCT_PAPER_DATA paper;
        paper.name = "A4";
        MaterSetWidget* card = addCard(page, {});
        card->setCutPadAfterPrinting(true);  // cards keep a paper only for print-then-cut
        card->setPaperData(paper);
        STRUCT_BASE_PLATE_DATA plate;
        STRUCT_PAPER_DATA fetched;
        QFuture<bool> found = QtConcurrent::run([&]() { return page.fetchCutMaterGeometry(1, plate, fetched); });
        QTRY_VERIFY(found.isFinished());
        QVERIFY(found.result());
        QCOMPARE(plate.type, QString("General"));
        QCOMPARE(fetched.name, QString("A4"));

        STRUCT_BASE_PLATE_DATA untouched;
        untouched.name = "keep";
        STRUCT_PAPER_DATA untouchedPaper;
        untouchedPaper.name = "keep";
        QFuture<bool> missing =
            QtConcurrent::run([&]() { return page.fetchCutMaterGeometry(7, untouched, untouchedPaper); });
        QTRY_VERIFY(missing.isFinished());
        QVERIFY(!missing.result());
        QCOMPARE(untouched.name, QString("keep"));
        QCOMPARE(untouchedPaper.name, QString("keep"));
    }

    // A worker asking the page for its mat while the page goes away gets no
    // answer and returns, without the GUI thread ever running an event.
    void geometryFetchEndsWhenThePageGoes()
    {
        auto* page = new Page;
        addCard(*page, {});
        const auto shared = page->m_cutShared;
        STRUCT_BASE_PLATE_DATA plate;
        plate.name = "keep";
        STRUCT_PAPER_DATA paper;
        QFuture<bool> fetch = QtConcurrent::run(
            [page, shared, &plate, &paper]() { return Page::fetchGeometryFor(page, shared, 1, plate, paper); });
        delete page;
        // Waiting runs no events: the GUI thread answers nothing.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
        QVERIFY(fetch.isFinished());
        QVERIFY(!fetch.result());
        QCOMPARE(plate.name, QString("keep"));
        QCoreApplication::processEvents();  // the late lookup finds the page gone
    }

    void generationOnPoolThreadFetchesGeometry()
    {
        useMachine("M72");
        Page page;
        STRUCT_PAPER_DATA paper;
        paper.width = 21;
        paper.height = 29.7;
        MaterSetWidget* card = addCard(page, {});
        card->setCutPadAfterPrinting(true);  // cards keep a paper only for print-then-cut
        card->setPaperData(paper);
        page.knifePathMap = {{"_ct_jc", "M0,0;L400,0"}, {"_ct_pc", "M0,800;L400,800"}};
        page.knifeCutOrder = QStringList{"_ct_jc", "_ct_pc"};
        QFuture<void> future = page.startCutDataGeneration();
        QTRY_VERIFY(future.isFinished());
        QByteArray text;
        const QList<QByteArray> file = page.knifePacketMap.value("_ct_jc");
        for (int i = 1; i < file.size(); ++i)
            text += file[i].mid(file[i].indexOf(':') + 1);
        QVERIFY2(text.startsWith("!MK"), text.constData());
    }
};

DORVIK_TEST_MAIN(TestCutJob)
#include "tst_cut_job.moc"
