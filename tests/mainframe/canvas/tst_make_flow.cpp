// The Make button flow of the canvas manager, its mat hand-over, hover tip
// and guide material, against a scripted design window and the series
// tables of Common.

#include "TestSupport.h"
#include "TrackRecorder.h"
#include "make_fixtures.h"

#include "Common.h"
#include "JxCanvasCommon.h"
#include "JxCanvasMgr.h"
#include "JxHttp.h"
#include "JxConfigManager.h"
#include "JxBeginner.h"
#include "JxDeviceMgr.h"
#include "JxMakeDesignSource.h"
#include "JxMakeToolTips.h"
#include "JxQuickWidget.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"

#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace makefix;

// Reads what the connection manager was last asked to do with its dialog.
struct JxDeviceMgrTestAccess {
    static bool& hideAfterConnect(JxDeviceMgr& m) { return m.m_hideAfterConnect; }
    static bool& reconnectInCut(JxDeviceMgr& m) { return m.m_reconnectInCut; }
};

namespace {

// The common analytics properties registered since the last clear.
QStringList registeredPages()
{
    QStringList pages;
    for (const std::string& call : testsupport::TrackRecorder::calls()) {
        const QString text = QString::fromStdString(call);
        if (text.startsWith(QLatin1String("registerCommonProperties:")))
            pages << text;
    }
    return pages;
}

const QString JC = QStringLiteral("_ct_jc");
const QString PC = QStringLiteral("_ct_pc");

class ScriptedDesign : public JxMakeDesignSource {
public:
    QList<STRUCT_ELEMENT_DATA> elements;
    QSizeF exceeded{0, 0};
    bool cutTypesOk = true;
    int sizeQueries = 0;
    int focusResets = 0;

    QList<STRUCT_ELEMENT_DATA> getMakeELementData() override { return elements; }
    QSizeF IsComplianceSize() override
    {
        ++sizeQueries;
        return exceeded;
    }
    bool IsComplianceCutType() override { return cutTypesOk; }
    void resetTextFocus() override { ++focusResets; }
    void loadDefaultCanvasProject(const std::function<void(const CanvasProjectIdentity&)>&) override {}
    void openSampleProject(const std::function<void(bool)>& done) override { done(false); }
    QWidget* tipParent() override { return nullptr; }
};

void useMachine(const QString& model, bool connected, bool inch = false)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;  // M72: K7, M74: K8, M760: K9
    device.isConnected = connected;
    Common* common = Common::Instance();
    common->setCurrentDeviceData(device);
    common->setMetric(inch);
    const MakeCheckEnv tables = makefix::env(false);
    common->setBasePlateDataOfSeries(common->currentSeries(), tables.plates);
    STRUCT_PAPER_DATA paper = tables.defaultPaper;
    paper.isDefault = true;
    common->setLocalPaperDataOfSeries(common->currentSeries(), {paper});
}

// Web messages the manager sent, as "name=value".
QStringList messages(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& call : spy) {
        if (call.at(0).toString() == QLatin1String("MainPage"))
            out << call.at(1).toString() + QLatin1Char('=') + call.at(2).toString();
    }
    return out;
}

// The mat list the chooser was last opened with.
QJsonObject lastMatList(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(spy.last().at(0).toString().toUtf8()).object();
}

// Properties of the last tracked event of that name.
QJsonObject trackedEvent(const std::string& name)
{
    QJsonObject found;
    for (const auto& event : testsupport::TrackRecorder::events()) {
        if (event.name == name)
            found = QJsonDocument::fromJson(QByteArray::fromStdString(event.properties.toJson())).object();
    }
    return found;
}

}  // namespace

class TestMakeFlow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCoreApplication::installTranslator(&m_translator);
        // The material-use upload of the make road stays on this machine.
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"),
                                                    QStringLiteral("http://127.0.0.1:1"));
        qRegisterMetaType<STRUCT_BASE_PLATE_DATA>();
        qRegisterMetaType<ProjectJsonInfo>();
        qRegisterMetaType<QList<STRUCT_ELEMENT_DATA>>();
        qRegisterMetaType<QMap<int, QList<STRUCT_ELEMENT_DATA>>>();
    }

    void init()
    {
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
        Jxen::JxConfigManager::instance()->setPrinterThenCut(false);
        Common::Instance()->m_isGuide.store(false);
        Common::Instance()->m_isCalibration.store(false);
        useMachine(QStringLiteral("M74"), true);
        m_window.reset(new QWidget);
        m_window->setGeometry(100, 100, 900, 700);
        m_frame = new QWidget(m_window.get());
        m_frame->setObjectName(QStringLiteral("windowFrame"));
        m_frame->setGeometry(0, 40, 900, 660);
        m_design = ScriptedDesign();
        m_mgr.reset(new JxCanvasMgr);
        m_mgr->setDesignSource(&m_design);
        m_mgr->setMainWindow(m_window.get());
        m_common.reset(new JxCanvasCommon);
        m_common->setMainWindow(m_window.get());
        m_mgr->setCanvasCommon(m_common.get());
    }
    void cleanup()
    {
        m_mgr.reset();
        m_common.reset();
        m_window.reset();
    }

    void emptyCanvasOnlyShowsAndHidesTheLoadingView()
    {
        QSignalSpy loading(m_mgr.get(), &JxCanvasMgr::sig_loadingVisible);
        QSignalSpy web(m_mgr.get(), &JxCanvasMgr::sig_sendMsg);
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QCOMPARE(loading.size(), 2);
        QCOMPARE(loading.at(0).at(0).toBool(), true);
        QCOMPARE(loading.at(1).at(0).toBool(), false);
        QVERIFY(!m_mgr->lastWarning());
        QVERIFY(web.isEmpty());
        QVERIFY(made.isEmpty());
        QCOMPARE(m_design.focusResets, 1);
    }

    // The loading view covers the main window, once, and hides again.
    void loadingViewCoversTheMainWindow()
    {
        m_window->resize(800, 600);
        m_window->show();
        m_mgr->slot_showLoading();
        m_mgr->slot_showLoading();
        const QList<QWidget*> views = m_window->findChildren<QWidget*>();
        QWidget* view = nullptr;
        for (QWidget* child : views) {
            if (child->property("subViewType").toString() == QLatin1String("canvas")) {
                QVERIFY(!view);
                view = child;
            }
        }
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->size(), QSize(116, 120));
        // The dimming mask under it covers the central frame.
        QPointer<QWidget> mask = view->parentWidget();
        QVERIFY(mask && mask != m_frame);
        QCOMPARE(mask->geometry(), QRect(QPoint(0, 0), m_frame->size()));
        QPointer<QWidget> shown(view);
        m_mgr->slot_hideLoading();
        QVERIFY(!view->isVisible());
        QTRY_VERIFY(shown.isNull() && mask.isNull());
    }

    void cutProcessIdIsNewPerPress()
    {
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        const QString first = m_mgr->cutProcessId();
        testsupport::TrackRecorder::clear();
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QCOMPARE(first.size(), 38);
        QVERIFY(first.startsWith(QLatin1Char('{')) && first.endsWith(QLatin1Char('}')));
        QVERIFY(first != m_mgr->cutProcessId());
        const QJsonObject toMake = trackedEvent("PCToMake");
        QCOMPARE(toMake.value(QStringLiteral("first_entry")).toString(), QStringLiteral("画布"));
        QCOMPARE(toMake.value(QStringLiteral("cut_process_id")).toString(), m_mgr->cutProcessId());
    }

    void nothingMakeableShowsTheCheckProjectBox_data()
    {
        QTest::addColumn<QList<STRUCT_ELEMENT_DATA>>("elements");
        QTest::newRow("hidden and guide") << QList<STRUCT_ELEMENT_DATA>{shape(JC, 5, 5, QStringLiteral("hidden")),
                                                                        shape(QStringLiteral("_ct_yd"), 5, 5)};
        QTest::newRow("capital Hidden is not makeable")
            << QList<STRUCT_ELEMENT_DATA>{shape(JC, 5, 5, QStringLiteral("Hidden"))};
        QTest::newRow("attach merge of hidden children")
            << QList<STRUCT_ELEMENT_DATA>{container(97, 6, {shape(JC, 5, 5, QStringLiteral("none"))})};
    }
    void nothingMakeableShowsTheCheckProjectBox()
    {
        QFETCH(QList<STRUCT_ELEMENT_DATA>, elements);
        m_design.elements = elements;
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        JxWarningWidget* box = m_mgr->lastWarning();
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), m_frame.data());
        QCOMPARE(box->title(), QStringLiteral("cut_NotDeal"));
        QCOMPARE(box->warnContent(), QStringLiteral("cut_checkProject"));
        QCOMPARE(box->size(), m_frame->size());
        QCOMPARE(box->innerFrame()->width(), 538);
        QVERIFY(made.isEmpty());
        QCOMPARE(m_design.sizeQueries, 0);
    }

    void withoutMachineNothingGoesOn()
    {
        useMachine(QStringLiteral("M74"), false);
        m_design.elements = {shape(JC, 5, 5)};
        QSignalSpy web(m_mgr.get(), &JxCanvasMgr::sig_sendMsg);
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QVERIFY(web.isEmpty());
        QVERIFY(made.isEmpty());
        QVERIFY(!m_mgr->lastWarning());
    }

    // Without a machine the connection dialog opens for making and the flow
    // stops; the Cancel of the unsupported-type box opens it to be left once
    // a machine is connected.
    void connectionDialogOfTheMakeRoad()
    {
        JxDeviceMgr devices;
        m_mgr->setDeviceMgr(&devices);
        JxDeviceMgrTestAccess::hideAfterConnect(devices) = true;
        JxDeviceMgrTestAccess::reconnectInCut(devices) = true;
        useMachine(QStringLiteral("M74"), false);
        m_design.elements = {shape(JC, 5, 5)};
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QCOMPARE(JxDeviceMgrTestAccess::hideAfterConnect(devices), false);
        QCOMPARE(JxDeviceMgrTestAccess::reconnectInCut(devices), false);
        QVERIFY(made.isEmpty());

        useMachine(QStringLiteral("M74"), true);
        m_design.cutTypesOk = false;
        JxDeviceMgrTestAccess::reconnectInCut(devices) = true;
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QPointer<JxWarningWidget> box = m_mgr->lastWarning();
        QVERIFY(box);
        box->cancelButton()->click();
        QCOMPARE(JxDeviceMgrTestAccess::hideAfterConnect(devices), true);
        QCOMPARE(JxDeviceMgrTestAccess::reconnectInCut(devices), false);
        QVERIFY(made.isEmpty());
        QTRY_VERIFY(box.isNull());
        m_mgr->setDeviceMgr(nullptr);
    }

    // While the beginner guide runs, a print-then-cut design on K9 goes
    // through the checks of make() and always to the mat chooser.
    void guideAlwaysChoosesTheMat()
    {
        useMachine(QStringLiteral("M760"), true);
        Jxen::JxConfigManager::instance()->setPrinterThenCut(true);
        Common::Instance()->m_isGuide.store(true);
        m_design.elements = {shape(PC, 5, 5)};
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        QSignalSpy chooser(m_common.get(), &JxCanvasCommon::sig_showPadSetting);
        testsupport::TrackRecorder::clear();
        Jxen::JxBeginner::destroyInstance();
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        Common::Instance()->m_isGuide.store(false);
        QCOMPARE(m_design.sizeQueries, 1);
        QVERIFY(made.isEmpty());
        QCOMPARE(chooser.size(), 1);
        QCOMPARE(lastMatList(chooser).value(QStringLiteral("isGuide")).toBool(), true);
        QCOMPARE(registeredPages().size(), 1);
        // make() moved the guide on.
        QVERIFY(Jxen::JxBeginner::exists());
        Jxen::JxBeginner::destroyInstance();
    }

    // A design made with AI pictures reports the Make press with its styles.
    void aiMadeDesignIsReportedWithItsStyles()
    {
        STRUCT_ELEMENT_DATA picture = shape(JC, 5, 5);
        picture.aiStyleInfo = QStringLiteral("[{\"resource_id\":8,\"tag_id\":9}]");
        m_design.elements = {picture};
        QSignalSpy reported(m_mgr.get(), &JxCanvasMgr::sig_reportEvent);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("PCElementClick"));
        const QJsonObject element = reported.at(0).at(2).value<QJsonObject>();
        QCOMPARE(element.value(QStringLiteral("element_name")).toString(), QStringLiteral("make"));
        const QJsonArray list =
            QJsonDocument::fromJson(element.value(QStringLiteral("tag_resource_list")).toString().toUtf8()).array();
        QCOMPARE(
            list,
            (QJsonArray{QJsonObject{{"resource_id", 8}, {"resource_type", QStringLiteral("AI创作")}, {"tag_id", 9}}}));
    }

    void sizeWarningNeedsBothAxes_data()
    {
        QTest::addColumn<QSizeF>("exceeded");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<QString>("content");
        QTest::newRow("both, cm") << QSizeF(30.48, 30.48) << false << "AdjustMaterial(30.48*30.48cut_cm)";
        QTest::newRow("both, inch") << QSizeF(30.48, 30.48) << true << "AdjustMaterial(12.00*12.00cut_inch)";
        QTest::newRow("NaN counts") << QSizeF(std::nan(""), 5) << false << "";
        QTest::newRow("one axis only") << QSizeF(12.5, 0) << false << QString();
    }
    void sizeWarningNeedsBothAxes()
    {
        QFETCH(QSizeF, exceeded);
        QFETCH(bool, inch);
        QFETCH(QString, content);
        useMachine(QStringLiteral("M74"), true, inch);
        m_design.elements = {shape(JC, 5, 5)};
        m_design.exceeded = exceeded;
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        if (content.isNull()) {
            QVERIFY(!m_mgr->lastWarning());
            QCOMPARE(made.size(), 1);
            return;
        }
        QVERIFY(m_mgr->lastWarning());
        QCOMPARE(m_mgr->lastWarning()->title(), QStringLiteral("cut_SizeLarge"));
        if (!content.isEmpty())
            QCOMPARE(m_mgr->lastWarning()->warnContent(), content);
        QCOMPARE(m_mgr->lastWarning()->innerFrame()->width(), 538);
        QVERIFY(made.isEmpty());
    }

    void unsupportedTypesConvertCopiesOnContinue()
    {
        const STRUCT_ELEMENT_DATA hole = shape(QStringLiteral("_ct_ck"), 5, 5);
        m_design.elements = {hole, container(60, -1, {shape(JC, 2, 2), shape(QStringLiteral("_ct_hb"), 2, 2)})};
        m_design.cutTypesOk = false;
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        QSignalSpy web(m_mgr.get(), &JxCanvasMgr::sig_sendMsg);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QPointer<JxWarningWidget> box = m_mgr->lastWarning();
        QVERIFY(box);
        QCOMPARE(box->title(), QStringLiteral("cut_UnSupTypeTitle"));
        QCOMPARE(box->warnContent(), QStringLiteral("cut_UnSupTypeTips"));
        QCOMPARE(box->okButton()->text(), QStringLiteral("cut_ContinueToMake"));
        QCOMPARE(box->cancelButton()->text(), QStringLiteral("cut_UpgradeReconnect"));
        QCOMPARE(box->innerFrame()->width(), 480);
        QVERIFY(made.isEmpty());

        box->okButton()->click();
        QCOMPARE(made.size(), 1);
        const auto elements = made.at(0).at(4).value<QList<STRUCT_ELEMENT_DATA>>();
        QCOMPARE(elements.size(), 3);  // the group gave way to its leaves
        QCOMPARE(elements.at(0).attrs.value(QStringLiteral("ctype")), JC);
        QCOMPARE(elements.at(0).attrs.value(QStringLiteral("fill")), QStringLiteral("#D6DCDC"));
        QCOMPARE(m_design.elements.at(0).attrs, hole.attrs);  // the canvas is unchanged
        QCOMPARE(messages(web), QStringList{QStringLiteral("onMakeViewType=0")});
        QTRY_VERIFY(box.isNull());
    }

    void makeWayWithDefaultMat()
    {
        m_design.elements = {shape(JC, 5, 5), shape(QStringLiteral("_ct_hb"), 3, 3),
                             shape(JC, 5, 5, QStringLiteral("hidden"))};
        m_mgr->projectUploadInfo.localProjectId = QStringLiteral("L-1");
        m_mgr->m_saveToCloud = false;  // a local project
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.at(0).at(0).value<STRUCT_BASE_PLATE_DATA>(), Common::Instance()->getDefaultPlateData());
        const auto groups = made.at(0).at(1).value<QMap<int, QList<STRUCT_ELEMENT_DATA>>>();
        QCOMPARE(groups.keys(), (QList<int>{1, 2, 3}));
        QCOMPARE(groups.value(1).size(), 0);
        QCOMPARE(groups.value(2).size(), 1);
        QCOMPARE(groups.value(3).size(), 1);
        QCOMPARE(made.at(0).at(2).toString(), QStringLiteral("L-1"));
        QCOMPARE(made.at(0).at(4).value<QList<STRUCT_ELEMENT_DATA>>().size(), 3);
        // The material-use report went out on a client of its own.
        QCOMPARE(m_mgr->findChildren<JxHttp*>().size(), 1);
    }

    void chooserWhenTheDefaultMatIsTheOneWithoutMat()
    {
        // The design fits the default mat, but a default without mat always
        // lets the user choose.
        const QList<STRUCT_BASE_PLATE_DATA> mats = Common::Instance()->getBasePlateData();
        const auto none = std::find_if(mats.begin(), mats.end(),
                                       [](const STRUCT_BASE_PLATE_DATA& m) { return m.type == QLatin1String("None"); });
        QVERIFY(none != mats.end());
        Common::Instance()->setDefaultPlateData(int(none - mats.begin()));
        m_design.elements = {shape(JC, 5, 5)};
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        QSignalSpy chooser(m_common.get(), &JxCanvasCommon::sig_showPadSetting);
        testsupport::TrackRecorder::clear();
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        Common::Instance()->setDefaultPlateData(-1);
        QVERIFY(made.isEmpty());
        QCOMPARE(chooser.size(), 1);
        QCOMPARE(registeredPages().size(), 1);
    }

    void chooserWhenTheDefaultMatCannotTakeTheDesign()
    {
        m_design.elements = {shape(JC, 5, 5), shape(JC, 50, 50)};
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        QSignalSpy chooser(m_common.get(), &JxCanvasCommon::sig_showPadSetting);
        testsupport::TrackRecorder::clear();
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QVERIFY(made.isEmpty());
        QCOMPARE(registeredPages().size(), 1);
        QVERIFY(registeredPages().at(0).contains(QLatin1String("\"page_code\":\"dorpc00016\"")));
        QVERIFY(registeredPages().at(0).contains(QLatin1String("choose_board")));
        QCOMPARE(chooser.size(), 1);
        const QJsonObject list = lastMatList(chooser);
        QCOMPARE(list.value(QStringLiteral("hasprint")).toBool(true), false);
        // The Multiple mat's entry comes last: one group, one fill colour.
        const QJsonArray data = list.value(QStringLiteral("data")).toArray();
        QCOMPARE(data.size(), 5);
        QCOMPARE(data.at(1).toObject().value(QStringLiteral("loseEfficacy")).toBool(), true);
        QCOMPARE(data.at(4).toObject().value(QStringLiteral("loseEfficacy")).toBool(), true);
    }

    void printThenCutOnK9TakesTheAlignWay_data()
    {
        QTest::addColumn<bool>("printThenCutFirst");
        QTest::addColumn<bool>("designer");
        QTest::addColumn<int>("sizeQueries");
        // The make press is reported when a print-then-cut element comes
        // first; the alignment aid's pop-up always.
        QTest::addColumn<QStringList>("events");
        const QStringList popup{QStringLiteral("PopupDisplay")};
        QTest::newRow("after the first makeable element") << false << false << 0 << popup;
        QTest::newRow("first, reported") << true << false << 0 << QStringList{QStringLiteral("PCElementClick")} + popup;
        QTest::newRow("designer mode goes through make") << false << true << 1 << popup;
    }
    void printThenCutOnK9TakesTheAlignWay()
    {
        QFETCH(bool, printThenCutFirst);
        QFETCH(bool, designer);
        QFETCH(int, sizeQueries);
        QFETCH(QStringList, events);
        useMachine(QStringLiteral("M760"), true);
        Jxen::JxConfigManager::instance()->setPrinterThenCut(true);
        Jxen::JxConfigManager::instance()->setDesignToolModel(designer);
        m_design.elements = {shape(JC, 5, 5), shape(PC, 5, 5)};
        if (printThenCutFirst)
            std::swap(m_design.elements[0], m_design.elements[1]);
        QSignalSpy reported(m_mgr.get(), &JxCanvasMgr::sig_reportEvent);
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        QSignalSpy chooser(m_common.get(), &JxCanvasCommon::sig_showPadSetting);
        testsupport::TrackRecorder::clear();
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QVERIFY(registeredPages().isEmpty());  // the chooser of the align way registers no page
        QCOMPARE(m_design.sizeQueries, sizeQueries);
        QStringList names;
        for (const QList<QVariant>& event : reported)
            names << event.at(0).toString();
        QCOMPARE(names, events);
        QVERIFY(made.isEmpty());
        QCOMPARE(chooser.size(), 1);
        QCOMPARE(lastMatList(chooser).value(QStringLiteral("hasprint")).toBool(), true);
    }

    void handOverCalibrationWayOnK9()
    {
        useMachine(QStringLiteral("M760"), true);
        Jxen::JxConfigManager::instance()->setPrinterThenCut(true);
        m_design.elements = {shape(PC, 5, 5)};
        m_mgr->makeToAlign();
        // The chooser window is open on its alignment aid page.
        QVERIFY(m_mgr->padSettingWidget());
        QQuickItem* root = m_mgr->padSettingWidget()->rootObject();
        QVERIFY(root);
        QTRY_VERIFY(root->property("showAlign").toBool());
        QObject* alignPage = root->property("page").value<QObject*>();
        QVERIFY(alignPage);
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        QSignalSpy web(m_mgr.get(), &JxCanvasMgr::sig_sendMsg);
        m_mgr->make(3, makefix::env().plates.at(3));
        QVERIFY(made.isEmpty());
        QCOMPARE(messages(web), QStringList{QStringLiteral("onMakeViewType=0")});
        // The flag is set and the window stays for the calibration page,
        // which takes the aid page's place.
        QVERIFY(Common::Instance()->m_isCalibration.load());
        QVERIFY(m_mgr->padSettingWidget());
        QTRY_VERIFY(root->property("page").value<QObject*>() && root->property("page").value<QObject*>() != alignPage);
    }

    void handOverMakeWay_data()
    {
        QTest::addColumn<int>("projectType");
        QTest::addColumn<QString>("text");
        QTest::newRow("local project") << 2 << "Local1700000000";
        QTest::newRow("other project") << 1 << "material-7";
    }
    void handOverMakeWay()
    {
        QFETCH(int, projectType);
        QFETCH(QString, text);
        m_design.elements = {shape(PC, 5, 5), shape(JC, 5, 5), shape(QStringLiteral("_ct_yd"), 5, 5)};
        m_mgr->makeToAlign();
        m_mgr->m_projectType = projectType;
        m_mgr->projectUploadInfo.localProjectId = QStringLiteral("1700000000");
        m_mgr->m_projectHeader.materialId = QStringLiteral("material-7");
        QSignalSpy made(m_mgr.get(), &JxCanvasMgr::sig_make);
        QSignalSpy web(m_mgr.get(), &JxCanvasMgr::sig_sendMsg);
        const STRUCT_BASE_PLATE_DATA plate = makefix::env().plates.at(2);
        m_mgr->make(5, plate);
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.at(0).at(0).value<STRUCT_BASE_PLATE_DATA>(), plate);
        const auto groups = made.at(0).at(1).value<QMap<int, QList<STRUCT_ELEMENT_DATA>>>();
        QCOMPARE(groups.value(1).size(), 1);
        QCOMPARE(groups.value(1).at(0).attrs.value(QStringLiteral("ctype")), PC);
        QCOMPARE(groups.value(3).size(), 1);
        QCOMPARE(made.at(0).at(2).toString(), text);
        QCOMPARE(made.at(0).at(4).value<QList<STRUCT_ELEMENT_DATA>>().size(), 3);
        QCOMPARE(messages(web), QStringList{QStringLiteral("onMakeViewType=0")});
    }

    void hoverTipShowsOnceAfterTheDelay()
    {
        m_mgr->showMakeTip(true, 0);
        QPointer<JxMakeToolTips> tip = m_mgr->makeTip();
        QVERIFY(tip);
        QVERIFY(!tip->isVisible());
        const int width = tip->width();
        m_mgr->showMakeTip(true, 0);
        QCOMPARE(m_mgr->makeTip(), tip.data());
        QTRY_VERIFY(tip->isVisible());
        const QRect g = m_window->geometry();
        QCOMPARE(tip->pos(), QPoint(g.right() - width - 34, g.top() + 73));
        delete tip.data();
    }

    void hoverTipLeftBeforeTheDelayNeverShows()
    {
        m_mgr->showMakeTip(true, 0);
        QPointer<JxMakeToolTips> tip = m_mgr->makeTip();
        int shows = 0;
        ShowCounter counter(&shows);
        tip->installEventFilter(&counter);
        m_mgr->showMakeTip(false, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 10000);
        QCOMPARE(shows, 0);
    }

    // Make pressed under the tip: the tip goes at once, shown or still
    // waiting for its delay, and never comes over what Make opens.
    void makePressedTakesTheTipAway_data()
    {
        QTest::addColumn<bool>("shownFirst");
        QTest::newRow("tip shown") << true;
        QTest::newRow("tip still waiting") << false;
    }
    void makePressedTakesTheTipAway()
    {
        QFETCH(bool, shownFirst);
        m_mgr->setTipShowDelay(0);
        m_mgr->showMakeTip(true, 0);
        QPointer<JxMakeToolTips> tip = m_mgr->makeTip();
        QVERIFY(tip);
        if (shownFirst)
            QTRY_VERIFY(tip->isVisible());
        int shows = 0;
        ShowCounter counter(&shows);
        tip->installEventFilter(&counter);
        m_mgr->makeBtnClicked(ProjectJsonInfo());
        QVERIFY(!tip->isVisible());
        QVERIFY(!m_mgr->makeTip());
        QTRY_VERIFY(tip.isNull());
        QCOMPARE(shows, 0);
    }

    void guideMaterialOfTheFamily_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("pressure");
        QTest::newRow("K7") << "M72" << 200;
        QTest::newRow("K8") << "M74" << 760;
        QTest::newRow("K9") << "M760" << 740;
        QTest::newRow("no family") << "Z5" << -1;
    }
    void guideMaterialOfTheFamily()
    {
        QFETCH(QString, model);
        QFETCH(int, pressure);
        useMachine(model, true);
        QSignalSpy web(m_mgr.get(), &JxCanvasMgr::sig_sendMsg);
        m_mgr->getOfflineGuideMaterial();
        if (pressure < 0) {
            QVERIFY(web.isEmpty());
            return;
        }
        QCOMPARE(web.size(), 1);
        QCOMPARE(web.at(0).at(1).toString(), QStringLiteral("getOfflineGuideMaterial"));
        const QString text = web.at(0).at(2).toString();
        QVERIFY(text.contains(QLatin1Char('\n')));
        const QJsonObject material = QJsonDocument::fromJson(text.toUtf8()).object();
        QCOMPARE(material.value(QStringLiteral("id")).toInt(), 52);
        const QJsonObject knife = material.value(QStringLiteral("supportKnifeConfigList")).toArray().at(0).toObject();
        QCOMPARE(knife.value(QStringLiteral("defaultCutPressure")).toInt(), pressure);
    }

private:
    class ShowCounter : public QObject {
    public:
        explicit ShowCounter(int* count) : m_count(count) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                ++*m_count;
            return false;
        }
        int* m_count;
    };

    makefix::PlaceholderTranslator m_translator;
    ScriptedDesign m_design;
    std::unique_ptr<QWidget> m_window;
    QPointer<QWidget> m_frame;
    std::unique_ptr<JxCanvasMgr> m_mgr;
    std::unique_ptr<JxCanvasCommon> m_common;
};

DORVIK_TEST_MAIN(TestMakeFlow)
#include "tst_make_flow.moc"
