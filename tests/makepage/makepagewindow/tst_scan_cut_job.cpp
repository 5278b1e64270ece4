// Print-then-cut on K8 machines after the registration-mark scan: the scan
// report, the sorting of the mat's records, the cut data made on the pool
// (tool-path calls, framing, counts) and the start of the first tool stage.

#include "TestSupport.h"
#include "TrackRecorder.h"

#include "cut_job_fixtures.h"
#include "mat_test_fixtures.h"

#include "Common.h"
#include "CutReportContext.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxLoopbackLink.h"
#include "JxTrack.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "SimulatedTextCutter.h"
#include "device_manager.h"
#include "makepagewindow.h"
#include "matersetwidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QThreadPool>

namespace {

class ScanFront : public MakeDeviceFront {
public:
    QStringList calls;
    QList<QByteArray> sent;
    void execCommand(int command) override { calls << QStringLiteral("exec %1").arg(command); }
    void clearCache() override {}
    void checkedPlate(float, float, const QString&) override {}
    bool readFeedPaperSwitchState() override { return true; }
    int linkKind() const override { return 1; }
    QByteArray getFirstPackage(const QString&, int) override { return {}; }
    QByteArray getOtherPackage(const QByteArray&, int) override { return {}; }
    void setCutCount(int count) override { calls << QStringLiteral("cutCount %1").arg(count); }
    void setProgressBarValue(int value) override { calls << QStringLiteral("progress %1").arg(value); }
    void setSP(int pressure) override { calls << QStringLiteral("pressure %1").arg(pressure); }
    void setCutSpeed(int speed, int second) override { calls << QStringLiteral("speed %1,%2").arg(speed).arg(second); }
    bool sendCuttingData(const QByteArray& packet) override
    {
        calls << QStringLiteral("send");
        sent << packet;
        return true;
    }
};

class Page : public MakePageWindow {
public:
    using MakePageWindow::commandCountMap;
    using MakePageWindow::currentGroupKey;
    using MakePageWindow::currentToolName;
    using MakePageWindow::cutDataReady;
    using MakePageWindow::foilMidPacketMap;
    using MakePageWindow::groupSending;
    using MakePageWindow::knifeCutOrder;
    using MakePageWindow::knifePacketMap;
    using MakePageWindow::lastPacket;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_curMater;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_knifeSelectList;
    using MakePageWindow::m_materSetFrame;
    using MakePageWindow::m_scanPathInfos;
    using MakePageWindow::penPacketMap;
    using MakePageWindow::progressCommandBase;
    using MakePageWindow::totalCommandCount;

    std::shared_ptr<ScanFront> front = std::make_shared<ScanFront>();
    Page() { setDeviceFront(front); }
};

using cutjobtest::decodeAll;
using cutjobtest::element;
using cutjobtest::record;
using cutjobtest::useMachine;

void setOutlineConfig(int margin, const QString& unit, bool inner)
{
    const QString account = Jxen::JxAccountManager::Instance()->getAccountId();
    const QString series = Common::Instance()->getCurrentDevice().series;
    auto* config = Jxen::JxConfigManager::instance();
    config->setExternalOutlineMarginValue(account, series, margin);
    config->setExternalOutlineMarginUnit(account, series, unit);
    config->setInternalOutlineCutFlag(account, series, inner);
}

MATER_KNIFECONFIG_INFO knife(const QString& name, double radius, int times, float sharp, float closure,
                             int pressure = 650, int speed = 0)
{
    MATER_KNIFECONFIG_INFO k;
    k.knifeName = name;
    k.toolRadius = radius;
    k.defaultCutTimes = times;
    k.shapeAngleCompensation = sharp;
    k.closureCompensation = closure;
    k.defaultCutPressure = pressure;
    k.defaultSpeed = speed;
    return k;
}

// A tool-path call recorder: every call as one line of its arguments after
// the path text; the PLT text given back is `reply` (or three moves).
struct PltRecorder {
    QStringList calls;
    QStringList paths;
    QString reply = QStringLiteral("PU0,0;PD10,0;PD10,10");
    MakePageWindow::ScanPltFunction function()
    {
        return [this](std::string& path, CNCDeviceType device, CNCToolType tool, int radius, int times, bool outline,
                      float sharp, float closure, std::vector<CNCPoint> source, std::vector<CNCPoint> target,
                      bool finalCut) {
            const auto points = [](const std::vector<CNCPoint>& list) {
                QStringList out;
                for (const CNCPoint& p : list)
                    out << QStringLiteral("%1,%2").arg(p.x).arg(p.y);
                return out.join(' ');
            };
            calls << QStringLiteral("dev%1 tool%2 r%3 x%4 %5 %6 %7 [%8] [%9] %10")
                         .arg(device)
                         .arg(tool)
                         .arg(radius)
                         .arg(times)
                         .arg(outline ? "outline" : "plain")
                         .arg(double(sharp))
                         .arg(double(closure))
                         .arg(points(source), points(target))
                         .arg(finalCut ? "final" : "calibration");
            paths << QString::fromStdString(path);
            return reply.toStdString();
        };
    }
};

const QVector<QPointF> kCorners{{400, 800}, {8400, 800}, {400, 11200}, {8400, 11200}};
const QVector<QPointF> kMarks{{402.9, 797.5}, {8401.2, 803}, {399.5, -3.7}, {8398, 11199.9}};
const QString kPoints = QStringLiteral("[400,800 8400,800 400,11200 8400,11200] [402,797 8401,803 399,-3 8398,11199]");

MakePageWindow::ScanCutJob scanJob(const QMap<int, QList<PATH_INFO>>& records, const MATER_INFO& material,
                                   const QList<KNIFE_INFO>& tools, PltRecorder& recorder)
{
    MakePageWindow::ScanCutJob job;
    job.expectedCorners = kCorners;
    job.measuredMarks = kMarks;
    job.pathInfos = records;
    job.material = material;
    job.tools = tools;
    job.cutTypeOrder = QStringList{"_ct_jc", "_ct_pc", "_ct_yw"};
    job.plt = recorder.function();
    return job;
}

double minX(const QString& pathText)
{
    double result = 1e12;
    const QRegularExpression number(QStringLiteral("[MLC] ?(-?[0-9.]+),"));
    for (auto it = number.globalMatch(pathText); it.hasNext();)
        result = qMin(result, it.next().captured(1).toDouble());
    return result;
}

MaterSetWidget* addCard(Page& page, const QMap<int, ELEMENT_INFO>& elements)
{
    auto* card = new MaterSetWidget(&page);
    card->setIndex(1);
    STRUCT_BASE_PLATE_DATA mat = mattest::generalMat();
    mat.border = {};  // the expected cuts below are for a mat without frame
    card->setPlateData(mat);
    card->setCutPadAfterPrinting(true);
    card->setElementInfos(elements, false, false);
    page.m_cards.insert(1, card);
    page.m_currentIndex = 1;
    return card;
}

// The cut reports sent so far, as the analytics facade recorded them.
QStringList cutReports()
{
    QStringList reports;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        if (QString::fromStdString(call).startsWith(QLatin1String("trackEvent:PCPerformanceCutLog:")))
            reports << QString::fromStdString(call);
    return reports;
}

// Runs the scan result through the page and waits for the first stage.
void scanAndWait(Page& page)
{
    QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
    page.slot_scanSuccess(kMarks, kCorners);
    QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
}

}  // namespace

class TestScanCutJob : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        useMachine("M74");
        setOutlineConfig(0, "mm", false);
        CutReportContext::clear();
        testsupport::TrackRecorder::clear();
    }

    void machineTransformAndPointTruncation()
    {
        STRUCT_BASE_PLATE_DATA plate;
        plate.border = {9.9, 2.54, 1.265, 7.7};  // the right border counts, not the left
        const QTransform t = MakePageWindow::scanMachineTransform(plate, QPointF(0, 0));
        const QPointF origin = t.map(QPointF(35.86275, 72.009));
        QVERIFY2(qAbs(origin.x()) < 1e-9 && qAbs(origin.y()) < 1e-9, qPrintable(QString::number(origin.x())));
        const QPointF cm = t.map(QPointF(35.86275 + 28.35, 72.009));
        QVERIFY(qAbs(cm.x() - 400) < 1e-9 && qAbs(cm.y()) < 1e-9);

        const std::vector<CNCPoint> points =
            MakePageWindow::toCNCPoints({{1000.7, -3.7}, {-0.9, 0.9}, {qQNaN(), 1e20}, {-1e20, 7}});
        const std::vector<CNCPoint> expected{{1000, -3}, {0, 0}, {0, 2147483647}, {-2147483647, 7}};
        QCOMPARE(points.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            QCOMPARE(points[i], expected[i]);
    }

    void sortingByMergeType()
    {
        // Flattened element: the union of all its parts as one outline.
        const ELEMENT_INFO flat = element({record({0, 0, 100, 100}, "_ct_jc"), record({50, 0, 100, 100}, "_ct_hb")}, 7);
        // Attached group: a flattened part becomes one outline of its
        // children added together; pens go to 0, the rest to 1.
        PATH_INFO flattenedPart;
        flattenedPart.elementData.nodeType = 97;
        flattenedPart.elementData.mergeType = 7;
        flattenedPart.children = {record({300, 0, 100, 100}, "_ct_jc"), record({350, 0, 100, 100}, "_ct_jc")};
        ELEMENT_INFO attached =
            element({flattenedPart, record({0, 300, 10, 10}, "_ct_hb"), record({0, 400, 10, 10}, "_ct_yw")}, 6);
        attached.elementData.attrs.insert("id", "attached");
        ELEMENT_INFO hidden = element({record({0, 0, 5, 5}, "_ct_jc")});
        hidden.isVisible = false;
        const ELEMENT_INFO plain = element({record({0, 500, 10, 10}, "_ct_hb"), record({0, 600, 10, 10}, "_ct_bzy")});

        const QMap<int, QList<PATH_INFO>> sorted =
            MakePageWindow::scanPathInfosOf({{0, flat}, {1, attached}, {2, hidden}, {3, plain}});
        const QList<PATH_INFO> pens = sorted.value(0);
        const QList<PATH_INFO> others = sorted.value(1);
        QCOMPARE(pens.size(), 2);
        QCOMPARE(pens[0].path.boundingRect(), QRectF(0, 300, 10, 10));
        QCOMPARE(pens[1].path.boundingRect(), QRectF(0, 500, 10, 10));
        QCOMPARE(others.size(), 4);
        QCOMPARE(others[0].ctype, QStringLiteral("_ct_pc"));
        QCOMPARE(others[0].path.toSubpathPolygons().size(), 1);  // united
        QCOMPARE(others[0].path.boundingRect(), QRectF(0, 0, 150, 100));
        QCOMPARE(others[1].ctype, QStringLiteral("_ct_pc"));
        QCOMPARE(others[1].path.toSubpathPolygons().size(), 2);  // added, not united
        QCOMPARE(others[1].elementData.attrs.value("id"), QStringLiteral("attached"));
        QCOMPARE(others[2].ctype, QStringLiteral("_ct_yw"));
        QCOMPARE(others[3].ctype, QStringLiteral("_ct_bzy"));

        QVERIFY(MakePageWindow::scanPathInfosOf({{0, hidden}}).isEmpty());
    }

    void toolPathCallsPerStage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("innerFlag");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("outlineArg");
        QTest::newRow("K8, inner outlines not cut") << "M74" << false << "dev2"
                                                    << "outline";
        QTest::newRow("K8, inner outlines cut") << "M74" << true << "dev2"
                                                << "plain";
        QTest::newRow("K9") << "M760" << true << "dev0"
                            << "outline";
    }
    void toolPathCallsPerStage()
    {
        QFETCH(QString, model);
        QFETCH(bool, innerFlag);
        QFETCH(QString, device);
        QFETCH(QString, outlineArg);
        useMachine(model);
        setOutlineConfig(0, "mm", innerFlag);
        MATER_INFO material;
        material.supportKnifeConfigList = {knife("blade", 25.7, 2, 0.5f, 0.25f),
                                           knife("cut_fine_blade", 10.9, 3, 0.125f, 0.75f)};
        MATER_PAINTBRUSHCONFIG_INFO once, twice;
        twice.defaultCutTimes = 2;
        material.supportPaintingBrushConfigList = {once, twice};
        const QMap<int, QList<PATH_INFO>> records{
            {0, {record({0, 0, 10, 10}, "_ct_hb", Qt::red)}},
            {1,
             {record({0, 0, 10, 10}, "_ct_bzy", Qt::green, "FN"), record({0, 0, 20, 20}, "_ct_pc"),
              record({0, 0, 30, 30}, "_ct_jc"), record({0, 0, 40, 40}, "_ct_yw")}}};
        const QList<KNIFE_INFO> tools{{"R1", "blade"}, {"", "pen"}, {"R1", "blade"}, {"W1", "unknown"}};
        PltRecorder recorder;
        MakePageWindow::ScanCutJob job = scanJob(records, material, tools, recorder);
        MakePageWindow::ProcessScanCutData(job);

        const QString tail = QStringLiteral(" ") + kPoints + QStringLiteral(" final");
        const QStringList expected{
            device + " tool4 r25 x2 plain 0.5 0.25" + tail,                 // foil with its setting
            device + " tool0 r0 x2 plain 0 0" + tail,                       // pen: last pen setting
            device + " tool3 r10 x3 " + outlineArg + " 0.125 0.75" + tail,  // print-then-cut, fine blade
            device + " tool4 r25 x2 plain 0.5 0.25" + tail,                 // base cut
            device + " tool4 r0 x1 plain 0 0" + tail,                       // embossing, no setting
        };
        QCOMPARE(recorder.calls, expected);
        // Every path is in plotter units: the 10-unit square is 141 units wide.
        QVERIFY2(recorder.paths[0].contains("L141,141"), qPrintable(recorder.paths[0]));

        const MakePageWindow::ScanCutResult& r = job.result;
        const QString moves = recorder.reply + QStringLiteral(";PU10,10;");
        QCOMPARE(r.texts.size(), 5);
        QCOMPARE(r.texts.first(), QStringLiteral("IN;") + moves);
        QCOMPARE(r.texts.last(), moves + QStringLiteral("!PG;"));
        for (int i = 1; i < 4; ++i)
            QCOMPARE(r.texts[i], moves);
        QCOMPARE(r.foilMiddlePackets.keys(), QStringList{QColor(Qt::green).name()});
        QCOMPARE(decodeAll(r.foilMiddlePackets.first()), r.texts[0]);
        QCOMPARE(decodeAll(r.penPackets.value(QColor(Qt::red).name())), r.texts[1]);
        // The outlines' packets come first under the base cut, and its count
        // is theirs plus the base cut's.
        QCOMPARE(decodeAll(r.knifePackets.value("_ct_jc")), r.texts[2] + r.texts[3]);
        QCOMPARE(r.commandCounts.value("_ct_jc"), 6);
        QCOMPARE(r.commandCounts.value("_ct_yw"), 3);
        QCOMPARE(r.foilMiddleCommandCounts.first(), 3);
        QCOMPARE(r.totalCommandCount, 15);
        QCOMPARE(r.cutTypeOrder, QStringList({"_ct_jc", "_ct_yw"}));
        QCOMPARE(r.currentToolName, QStringLiteral("unknown"));
        QVERIFY(r.toolTaken);
    }

    void foilStylesAndColourNames()
    {
        PATH_INFO fine = record({0, 0, 10, 10}, "_ct_bzy", Qt::blue, "FM");
        fine.elementData.attrs.insert("color-name", "Gold");
        PATH_INFO rough = record({0, 0, 10, 10}, "_ct_bzy", Qt::blue, "XX");
        rough.elementData.attrs.insert("color-name", "Silver");  // the later path of a colour names it
        const QMap<int, QList<PATH_INFO>> records{{1,
                                                   {fine, record({0, 0, 10, 10}, "_ct_bzy", Qt::red, "FN"), rough,
                                                    record({0, 0, 10, 10}, "_ct_bzy", Qt::green)}}};
        PltRecorder recorder;
        MakePageWindow::ScanCutJob job = scanJob(records, MATER_INFO(), {}, recorder);
        MakePageWindow::ProcessScanCutData(job);
        const MakePageWindow::ScanCutResult& r = job.result;
        QCOMPARE(r.foilFinePaths.keys(), QStringList{QColor(Qt::blue).name()});
        QCOMPARE(r.foilMiddlePaths.keys(), QStringList{QColor(Qt::red).name()});
        QCOMPARE(r.foilRoughPaths.keys(), QStringList({QColor(Qt::blue).name(), QColor(Qt::green).name()}));
        QCOMPARE(r.foilColorNames.value(QColor(Qt::blue).name()), QStringLiteral("Silver"));
        QCOMPARE(r.foilColorNames.value(QColor(Qt::green).name()), QString());
        // Stages run middle, rough, fine; without tools nothing is taken.
        QCOMPARE(r.texts.size(), 4);
        QVERIFY(r.texts[0].startsWith("IN;") && r.texts[3].endsWith("!PG;"));
        QCOMPARE(decodeAll(r.foilFinePackets.first()), r.texts[3]);
        QVERIFY(!r.toolTaken);
    }

    void framingAcrossRuns_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pen-down end gets a pen-up") << "PU0,0;PD5,5;"
                                                    << "IN;PU0,0;PD5,5;PU5,5;!PG;";
        QTest::newRow("unterminated last command is closed") << "PU0,0;PD5,5"
                                                             << "IN;PU0,0;PD5,5;PU5,5;!PG;";
        QTest::newRow("pen-up end gets nothing") << "PD5,5;PU7,7;"
                                                 << "IN;PD5,5;PU7,7;!PG;";
        QTest::newRow("empty text") << ""
                                    << "IN;!PG;";
    }
    void framingAcrossRuns()
    {
        QFETCH(QString, reply);
        QFETCH(QString, expected);
        PltRecorder recorder;
        recorder.reply = reply;
        MakePageWindow::ScanCutJob job =
            scanJob({{1, {record({0, 0, 10, 10}, "_ct_bzy", Qt::red, "FN")}}}, MATER_INFO(), {}, recorder);
        MakePageWindow::ProcessScanCutData(job);
        QCOMPARE(job.result.texts, QStringList{expected});
        QCOMPARE(job.result.totalCommandCount, reply.split(';', Qt::SkipEmptyParts).size());
        // "IN;" belongs to the run: a second run starts with it again.
        MakePageWindow::ScanCutJob again =
            scanJob({{1, {record({0, 0, 10, 10}, "_ct_bzy", Qt::red, "FN")}}}, MATER_INFO(), {}, recorder);
        MakePageWindow::ProcessScanCutData(again);
        QCOMPARE(again.result.texts, QStringList{expected});
    }

    void printThenCutBladeSettings()
    {
        const QMap<int, QList<PATH_INFO>> records{
            {1, {record({0, 0, 20, 20}, "_ct_pc"), record({0, 0, 30, 30}, "_ct_jc")}}};
        PltRecorder recorder;

        // Two fine-blade settings: two outline texts under the base cut; its
        // count is the second's plus the base cut's.
        MATER_INFO two;
        two.supportKnifeConfigList = {knife("cut_fine_blade", 1, 1, 0, 0), knife("blade", 2, 1, 0, 0),
                                      knife("cut_fine_blade", 3, 1, 0, 0)};
        recorder.reply = "PD1,1;PD2,2";
        MakePageWindow::ScanCutJob job = scanJob(records, two, {{"R1", "blade"}}, recorder);
        MakePageWindow::ProcessScanCutData(job);
        QCOMPARE(recorder.calls.size(), 3);
        QVERIFY(recorder.calls[0].contains("tool3 r1 ") && recorder.calls[1].contains("tool3 r3 "));
        QCOMPARE(job.result.texts.size(), 3);
        QCOMPARE(job.result.commandCounts.value("_ct_jc"), 4);
        QCOMPARE(job.result.totalCommandCount, 6);
        QCOMPARE(decodeAll(job.result.knifePackets.value("_ct_jc")), job.result.texts.join(QString()));
        QVERIFY(job.result.texts.last().endsWith("!PG;"));

        // No fine blade: the outlines make no data; the base cut still closes the job.
        recorder.calls.clear();
        MATER_INFO none;
        none.supportKnifeConfigList = {knife("blade", 2, 1, 0, 0)};
        MakePageWindow::ScanCutJob plain = scanJob(records, none, {{"R1", "blade"}}, recorder);
        MakePageWindow::ProcessScanCutData(plain);
        QCOMPARE(recorder.calls.size(), 1);
        QCOMPARE(plain.result.texts.size(), 1);
        QVERIFY(plain.result.texts[0].startsWith("IN;") && plain.result.texts[0].endsWith("!PG;"));
        QCOMPARE(plain.result.cutTypeOrder, QStringList{"_ct_jc"});
    }

    void cutTypesOutsideTheOrderAreNotCut()
    {
        PltRecorder recorder;
        MakePageWindow::ScanCutJob job =
            scanJob({{1, {record({0, 0, 10, 10}, "_ct_bw")}}}, MATER_INFO(), {{"R1", "blade"}}, recorder);
        MakePageWindow::ProcessScanCutData(job);
        QVERIFY(recorder.calls.isEmpty());
        QVERIFY(job.result.knifePackets.isEmpty());
        QVERIFY(job.result.cutTypeOrder.isEmpty());
        QCOMPARE(job.result.totalCommandCount, 0);

        // Beside a pen text the job still ends: the pen text closes it.
        MakePageWindow::ScanCutJob mixed =
            scanJob({{0, {record({0, 0, 10, 10}, "_ct_hb")}}, {1, {record({0, 0, 10, 10}, "_ct_bw")}}}, MATER_INFO(),
                    {}, recorder);
        MakePageWindow::ProcessScanCutData(mixed);
        QCOMPARE(mixed.result.texts.size(), 1);
        QVERIFY(mixed.result.texts[0].endsWith("!PG;"));

        // Hidden records and an empty mat: nothing at all.
        PATH_INFO hidden = record({0, 0, 10, 10}, "_ct_jc");
        hidden.visible = false;
        MakePageWindow::ScanCutJob empty = scanJob({{1, {hidden}}}, MATER_INFO(), {}, recorder);
        MakePageWindow::ProcessScanCutData(empty);
        QVERIFY(empty.result.texts.isEmpty());
    }

    void outlineMargin_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("distance");  // mat units
        QTest::newRow("K8 3 mm") << "M74" << 3 << "mm" << 8.505;
        QTest::newRow("K8 1 cm") << "M74" << 1 << "cm" << 28.35;
        QTest::newRow("K8 other unit taken as cm") << "M74" << 1 << "in" << 28.35;
        QTest::newRow("K9 never offset") << "M760" << 3 << "mm" << 0.0;
    }
    void outlineMargin()
    {
        QFETCH(QString, model);
        QFETCH(int, value);
        QFETCH(QString, unit);
        QFETCH(double, distance);
        useMachine(model);
        setOutlineConfig(value, unit, false);
        MATER_INFO material;
        material.supportKnifeConfigList = {knife("cut_fine_blade", 0, 1, 0, 0)};
        PltRecorder recorder;
        MakePageWindow::ScanCutJob job =
            scanJob({{1, {record({300, 300, 100, 100}, "_ct_pc")}}}, material, {}, recorder);
        MakePageWindow::ProcessScanCutData(job);
        QCOMPARE(recorder.paths.size(), 1);
        const double expected = (300 - distance) * 14.109347442680775;
        QVERIFY2(qAbs(minX(recorder.paths[0]) - expected) < 2.0, qPrintable(recorder.paths[0].left(120)));
    }

    void scanResultReportsAndStartsTheFirstStage()
    {
        Page page;
        page.m_materSetFrame = new QWidget(&page);
        MATER_INFO material;
        material.supportKnifeConfigList = {knife("blade", 20, 1, 0, 0, 700, 120)};
        material.supportKnifeConfigList[0].cutPressureOffset = 11;
        material.supportKnifeConfigList[0].speedOffset = 3;
        page.m_curMater = material;
        page.m_knifeSelectList = {{"R1", "blade"}};
        addCard(page, {{0, element({record({100, 100, 50, 50}, "_ct_jc"), record({0, 0, 5, 5}, "_ct_hb", Qt::red)})}});
        PltRecorder recorder;
        page.setScanPltFunction(recorder.function());
        QSignalSpy shown(&page, &MakePageWindow::sig_showLoading);
        QSignalSpy messages(&page, &MakePageWindow::sig_sendPageMessage);
        QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);

        page.slot_scanSuccess(kMarks, kCorners);
        // Reported before the worker's result is taken.
        const QStringList reports = cutReports();
        QCOMPARE(reports.size(), 1);
        const QString call = reports.first();
        const QJsonObject report =
            QJsonDocument::fromJson(call.mid(QStringLiteral("trackEvent:PCPerformanceCutLog:").size()).toUtf8())
                .object();
        QCOMPARE(report.value("scan_status").toBool(), true);
        QCOMPARE(report.value("scan_result").toArray().size(), 4);
        QCOMPARE(report.value("scan_result").toArray().first().toString(), QStringLiteral("{\"x\":402.9,\"y\":797.5}"));
        QCOMPARE(report.value("scan_info").toArray().last().toString(), QStringLiteral("{\"x\":8400,\"y\":11200}"));
        QVERIFY(report.value("end_timestamp").toDouble() > 1.6e12);
        QVERIFY(CutReportContext::toJson().isEmpty());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.first(), QVariantList({"MainPage", "onStartCut", "0"}));
        QVERIFY(page.cutDataReady);
        QCOMPARE(page.m_scanPathInfos.value(0).size(), 1);
        QCOMPARE(page.m_scanPathInfos.value(1).size(), 1);

        QVERIFY(page.m_materSetFrame->isEnabled());
        QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
        QVERIFY(!page.m_materSetFrame->isEnabled());  // the mats stay as they are while cutting
        // The pen stage goes first: the pen settings (none: 800 / 140).
        QCOMPARE(page.front->calls, QStringList({"cutCount 6", "pressure 800", "speed 140,10", "progress 3", "send"}));
        QCOMPARE(page.currentToolName, QStringLiteral("cut_pen"));
        QCOMPARE(page.currentGroupKey, QColor(Qt::red).name());
        QVERIFY(page.penPacketMap.isEmpty());
        QVERIFY(!page.groupSending);
        QCOMPARE(decodeAll({page.lastPacket}), QStringLiteral("IN;PU0,0;PD10,0;PD10,10;PU10,10;"));
        QCOMPARE(page.knifeCutOrder, QStringList{"_ct_jc"});
        QCOMPARE(page.totalCommandCount, 6);
        QCOMPARE(page.knifePacketMap.keys(), QStringList{"_ct_jc"});
    }

    void firstStage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("cutType");
        QTest::addColumn<bool>("withSetting");
        QTest::addColumn<bool>("sending");
        QTest::addColumn<int>("replyRepeat");
        QTest::addColumn<QStringList>("calls");
        const QStringList jc{"cutCount 3", "progress 3", "pressure 711", "speed 123,10", "exec 5", "send"};
        QTest::newRow("base cut: blade tip adjust") << "M74"
                                                    << "_ct_jc" << true << true << 1 << jc;
        QTest::newRow("embossing: no adjust")
            << "M74"
            << "_ct_yw" << true << true << 1
            << QStringList{"cutCount 3", "progress 3", "pressure 711", "speed 123,10", "send"};
        QTest::newRow("no setting for the tool: 800 / 140")
            << "M74"
            << "_ct_yw" << false << true << 1
            << QStringList{"cutCount 3", "progress 3", "pressure 800", "speed 140,10", "send"};
        QTest::newRow("sending stopped meanwhile: progress only")
            << "M74"
            << "_ct_jc" << true << false << 1 << QStringList{"cutCount 3", "progress 3"};
        QTest::newRow("many packets: the rest waits")
            << "M74"
            << "_ct_jc" << true << true << 400
            << QStringList{"cutCount 1200", "progress 1200", "pressure 711", "speed 123,10", "exec 5", "send"};
        QTest::newRow("not a K8: nothing sent") << "M760"
                                                << "_ct_jc" << true << true << 1 << QStringList{};
    }
    void firstStage()
    {
        QFETCH(QString, model);
        QFETCH(QString, cutType);
        QFETCH(bool, withSetting);
        QFETCH(bool, sending);
        QFETCH(int, replyRepeat);
        QFETCH(QStringList, calls);
        useMachine(model);
        Page page;
        if (withSetting) {
            page.m_curMater.supportKnifeConfigList = {knife("blade", 20, 1, 0, 0, 700, 120)};
            page.m_curMater.supportKnifeConfigList[0].cutPressureOffset = 11;
            page.m_curMater.supportKnifeConfigList[0].speedOffset = 3;
        }
        page.m_knifeSelectList = {{"R1", "blade"}};
        page.groupSending = sending;
        addCard(page, {{0, element({record({100, 100, 50, 50}, cutType)})}});
        PltRecorder recorder;
        recorder.reply = QStringLiteral("PU0,0;PD10,0;PD10,10;").repeated(replyRepeat);
        page.setScanPltFunction(recorder.function());
        scanAndWait(page);
        QCOMPARE(page.front->calls, calls);
        if (!calls.contains("send"))
            return;
        QCOMPARE(page.currentGroupKey, cutType);
        const bool single = replyRepeat == 1;
        QCOMPARE(page.knifePacketMap.contains(cutType), !single);
        QCOMPARE(page.knifeCutOrder, single ? QStringList() : QStringList{cutType});
        QCOMPARE(page.groupSending, !single);
        if (!single)
            QCOMPARE(decodeAll(QList<QByteArray>{page.lastPacket} + page.knifePacketMap.value(cutType)),
                     QStringLiteral("IN;") + recorder.reply + QStringLiteral("PU10,10;!PG;"));
    }

    void foilGoesBeforeKnife()
    {
        Page page;
        page.m_knifeSelectList = {{"R1", "foil"}, {"R1", "blade"}};
        addCard(page,
                {{0, element({record({0, 0, 10, 10}, "_ct_jc"), record({0, 0, 10, 10}, "_ct_bzy", Qt::green, "FN")})}});
        PltRecorder recorder;
        page.setScanPltFunction(recorder.function());
        scanAndWait(page);
        QCOMPARE(page.currentGroupKey, QColor(Qt::green).name());
        QCOMPARE(page.currentToolName, QStringLiteral("foil"));
        QVERIFY(page.foilMidPacketMap.isEmpty());
        QCOMPARE(page.knifePacketMap.keys(), QStringList{"_ct_jc"});  // started later by the job
        QCOMPARE(page.front->calls.count("send"), 1);
    }

    void secondScanDoesNotDuplicatePackets()
    {
        Page page;
        page.m_knifeSelectList = {{"R1", "blade"}};
        addCard(page, {{0, element({record({0, 0, 10, 10}, "_ct_jc"), record({0, 0, 10, 10}, "_ct_yw")})}});
        PltRecorder recorder;
        page.setScanPltFunction(recorder.function());
        scanAndWait(page);
        const QMap<QString, int> counts = page.commandCountMap;
        const QString waiting = decodeAll(page.knifePacketMap.value("_ct_yw"));
        const int total = page.totalCommandCount;
        page.groupSending = true;  // the job sends again when the sheet is scanned again
        scanAndWait(page);
        QCOMPARE(page.commandCountMap, counts);
        QCOMPARE(page.knifePacketMap.keys(), QStringList{"_ct_yw"});
        QCOMPARE(decodeAll(page.knifePacketMap.value("_ct_yw")), waiting);
        QCOMPARE(page.totalCommandCount, total);
        QCOMPARE(page.front->calls.count("send"), 2);  // one first packet per run
    }

    void resultDroppedWhenTheJobIsReset()
    {
        Page page;
        page.m_knifeSelectList = {{"R1", "blade"}};
        addCard(page, {{0, element({record({0, 0, 10, 10}, "_ct_jc")})}});
        PltRecorder recorder;
        page.setScanPltFunction(recorder.function());
        QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
        page.slot_scanSuccess(kMarks, kCorners);
        page.clear();  // the job is dropped while the data is made
        QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
        QVERIFY(page.front->calls.isEmpty());
        QVERIFY(page.knifePacketMap.isEmpty());
    }

    void newerScanReplacesARunStillBeingMade()
    {
        Page page;
        page.m_knifeSelectList = {{"R1", "blade"}};
        addCard(page, {{0, element({record({0, 0, 10, 10}, "_ct_jc")})}});
        PltRecorder recorder;
        page.setScanPltFunction(recorder.function());
        QSignalSpy shown(&page, &MakePageWindow::sig_showLoading);
        QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
        page.slot_scanSuccess(kMarks, kCorners);
        page.slot_scanSuccess(kMarks, kCorners);
        QVERIFY(testsupport::waitUntil([&] { return page.front->calls.contains("send"); }));
        QThreadPool::globalInstance()->waitForDone(10000);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Both runs ended; only the newer one's data went out, and the page
        // was uncovered once, when it ended.
        QCOMPARE(recorder.calls.size(), 2);
        QCOMPARE(page.front->calls.count("send"), 1);
        QCOMPARE(page.front->calls.count("cutCount 3"), 1);
        QCOMPARE(shown.count(), 2);
        QCOMPARE(hidden.count(), 1);
    }

    void resultDroppedWhenThePageIsGone()
    {
        auto* page = new Page;
        const std::shared_ptr<ScanFront> front = page->front;
        addCard(*page, {{0, element({record({0, 0, 10, 10}, "_ct_jc")})}});
        PltRecorder recorder;
        page->setScanPltFunction(recorder.function());
        page->slot_scanSuccess(kMarks, kCorners);
        delete page;
        QThreadPool::globalInstance()->waitForDone(10000);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(recorder.calls.size(), 1);  // the run itself completed
        QVERIFY(front->calls.isEmpty());
    }

    void simulatedK8ScanCutsTheSheetAtItsMarks()
    {
        // The whole way: the machine scans, the page makes the data with the
        // tool-path library and sends the first packet back to the machine.
        auto& manager = Jxen::DeviceManager::instance();
        manager.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
        testsupport::SimulatedMachine machine;
        auto cutter = testsupport::SimulatedTextCutter::install(machine, testsupport::SimulatedTextCutter::K8);
        auto reader = testsupport::SimulatedTaggedCutter::install(machine, Common::Instance()->getSecrets());
        Jxen::_Jx_DEVICE_DATA device = machine.record();
        device.isConnected = true;
        Common::Instance()->setCurrentDeviceData(device);
        QSignalSpy state(&manager, &Jxen::JxDeviceManagerBase::sig_connectStateChanged);
        manager.connectToDevice(machine.record(), false);
        QVERIFY(testsupport::waitForSignal(state));
        setOutlineConfig(0, "mm", false);

        Page page;
        page.setDeviceFront(nullptr);  // the device manager
        page.m_curMater.supportKnifeConfigList = {knife("cut_fine_blade", 0, 1, 0, 0)};
        page.m_knifeSelectList = {{"R1", "blade"}};
        addCard(page, {{0, element({record({100, 100, 200, 150}, "_ct_pc")})}});
        // The printed sheet lies 40 units right of and 20 units above where
        // it was expected.
        cutter->setMarks({{440, 780}, {8440, 780}, {440, 11180}, {8440, 11180}});
        QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
        QSignalSpy finished(&page, &MakePageWindow::sig_cutAllFinish);
        QVERIFY(manager.makstrXYWL(400, 800, 8000, 10400));
        QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
        QVERIFY(testsupport::waitUntil([&] { return !reader->toolTexts().isEmpty(); }));
        const QString text = QString::fromLatin1(reader->toolTexts().first());
        QVERIFY2(text.startsWith("IN;PU") && text.endsWith("!PG;"), qPrintable(text));
        QCOMPARE(reader->badPackets(), 0);
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN;
        const QRegularExpression move(QStringLiteral("P[UD](-?\\d+),(-?\\d+)"));
        for (auto it = move.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            minX = qMin(minX, m.captured(1).toInt());
            maxX = qMax(maxX, m.captured(1).toInt());
            minY = qMin(minY, m.captured(2).toInt());
        }
        // The outline (100..300 by 100.. mat units) in plotter units, moved with the marks.
        QVERIFY2(qAbs(minX - (1410 + 40)) <= 2 && qAbs(maxX - (4232 + 40)) <= 2, qPrintable(text));
        QVERIFY2(qAbs(minY - (1410 - 20)) <= 2, qPrintable(text));
        QCOMPARE(cutter->cutCount(), page.totalCommandCount);
        // The machine's progress of the scanned job ends the mat and the job.
        QVERIFY(testsupport::waitForSignal(finished, 1, 10000));
        manager.disconnectDevice();
    }

    void deviceManagerScanSignalReachesThePage()
    {
        Page page;
        PltRecorder recorder;
        page.setScanPltFunction(recorder.function());
        QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
        emit Jxen::DeviceManager::instance().sig_scanSuccess(kMarks, kCorners);
        QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
        QCOMPARE(cutReports().size(), 1);
        // No card and no data: only the (empty) command count is sent.
        QCOMPARE(page.front->calls, QStringList{"cutCount 0"});
    }
};

DORVIK_TEST_MAIN(TestScanCutJob)
#include "tst_scan_cut_job.moc"
