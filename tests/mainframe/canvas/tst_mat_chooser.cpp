// The mat chooser: the mat list JSON, the confirmation, the material text
// stores of the web page and the life of the shared QML window (mat list,
// alignment page, big cut picture, alignment calibration) over a main window.

#include "TestSupport.h"
#include "CatalogueTranslator.h"
#include "make_fixtures.h"

#include "Common.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxCanvasCommon.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "JxQuickWidget.h"
#include "fake_design.h"
#include "jxSubWinManager.h"
#include "calibridge.h"
#include "main_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace makefix;

namespace {

// None, General short and long (30 x 30 and 30 x 61 with 1 cm borders), Card, Multiple.
QList<STRUCT_BASE_PLATE_DATA> plates()
{
    return {mat(QStringLiteral("None"), 30.5, 30.5),
            mat(QStringLiteral("General"), 30, 30, QStringLiteral("short"), edges(1, 1, 1, 1)),
            mat(QStringLiteral("General"), 30, 61, QStringLiteral("long"), edges(1, 1, 1, 1)),
            mat(QStringLiteral("Card"), 30, 30, QString(), edges(1, 1, 1, 1)), mat(QStringLiteral("Multiple"), 0, 0)};
}

void useMachine(const QString& model, bool inch = false)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;  // M74: K8, M760: K9
    Common* common = Common::Instance();
    common->setCurrentDeviceData(device);
    common->setMetric(inch);
    common->setBasePlateDataOfSeries(common->currentSeries(), plates());
}

QJsonObject lastJson(const QSignalSpy& spy)
{
    return QJsonDocument::fromJson(spy.last().at(0).toString().toUtf8()).object();
}

QString pageOf(QQuickItem* root)
{
    QObject* page = root ? root->property("page").value<QObject*>() : nullptr;
    return page ? QString::fromLatin1(page->metaObject()->className()).section(QLatin1Char('_'), 0, 0) : QString();
}

QString matList(bool hasPrint, bool guide = false)
{
    QJsonArray data;
    for (int i = 0; i < 5; ++i)
        data.append(QJsonObject{{"index", i}, {"loseEfficacy", false}, {"content", ""}, {"text", " 28.00x28.00cm"}});
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"data", data},
                                                       {"hasprint", hasPrint},
                                                       {"isGuide", guide},
                                                       {"curMachine", "K9"},
                                                       {"width", 450},
                                                       {"height", 520}})
                                 .toJson(QJsonDocument::Indented));
}

}  // namespace

class TestMatChooser : public QObject {
    Q_OBJECT

    canvasfix::MainWindowFixture fixture;
    std::unique_ptr<JxMainWindow>& window = fixture.window;
    std::unique_ptr<JxCanvasMgr> mgr;
    QStringList recentPads;

    JxCanvasCommon* common() const { return window->canvasCommon(); }
    QStringList k9AdapterCalls;
    QStringList adapterCalls() const { return k9AdapterCalls; }

    QQuickItem* openRoot()
    {
        QQuickItem* root = nullptr;
        [&] { QTRY_VERIFY(mgr->padSettingWidget() && (root = mgr->padSettingWidget()->rootObject())); }();
        return root;
    }

private slots:
    void initTestCase()
    {
        fixture.start();
        // The material-use upload of the make road stays on this machine.
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"),
                                                    QStringLiteral("http://127.0.0.1:1"));
        window->setMinimumSize(200, 150);
        window->setGeometry(50, 40, 900, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        qRegisterMetaType<STRUCT_BASE_PLATE_DATA>();
        qRegisterMetaType<ProjectJsonInfo>();
        qRegisterMetaType<QList<STRUCT_ELEMENT_DATA>>();
        qRegisterMetaType<QMap<int, QList<STRUCT_ELEMENT_DATA>>>();
    }
    void cleanupTestCase()
    {
        mgr.reset();
        fixture.stop();
    }

    void init()
    {
        useMachine(QStringLiteral("M74"));
        Common::Instance()->setGuide(false);
        Common::Instance()->m_isCalibration.store(false);
        Jxen::JxConfigManager::instance()->setPrinterThenCut(true);
        Jxen::JxAccountManager::Instance()->setAccount(QString());
        k9AdapterCalls.clear();
        QObject::disconnect(window.get(), &JxMainWindow::sig_makePageAdapter, this, nullptr);
        connect(window.get(), &JxMainWindow::sig_makePageAdapter, this, [this](int family, bool on) {
            if (family == 9)
                k9AdapterCalls << QStringLiteral("connectAdapterK9:%1").arg(int(on));
        });
        recentPads.clear();
        mgr.reset(new JxCanvasMgr);
        mgr->setMainWindow(window.get());
        JxCanvasMgr::AppServices services;
        services.seralizeRecentUsedPad = [this](const QString& series, int index) {
            recentPads << QStringLiteral("%1:%2").arg(series).arg(index);
        };
        mgr->setAppServices(services);
    }
    void cleanup()
    {
        if (QPointer<JxQuickWidget> w = mgr->padSettingWidget()) {
            mgr->slot_closePadSettingWidget();
            QTRY_VERIFY(w.isNull());
        }
        mgr.reset();
    }

    // ---- mat list JSON

    // A mat's "text" is " %1x%3%4": a leading space, the usable size's
    // numbers as the language writes them, the word of "cut_inch" or
    // "cut_cm" touching the second.
    void matListTextInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<QString>("text");
        QTest::newRow("English, cm") << "en_US" << false << " 28.00x28.00cm";
        QTest::newRow("English, inch") << "en_US" << true << " 11.03x11.03Inch";
        QTest::newRow("German, inch") << "de" << true << " 11,03x11,03Zoll";
        QTest::newRow("Arabic, cm") << "ar" << false << QString::fromUtf8(" ٢٨٫٠٠x٢٨٫٠٠سم");
    }
    void matListTextInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, inch);
        QFETCH(QString, text);
        const testsupport::ShippedLanguage shown(language);
        QVERIFY(shown.loaded());
        useMachine(QStringLiteral("M74"), inch);
        QSignalSpy views(common(), &JxCanvasCommon::sig_showPadSetting);
        mgr->showMaterialSetView({{1, true}}, {}, true);
        QCOMPARE(views.size(), 1);
        const QJsonObject mat = lastJson(views).value("data").toArray().at(1).toObject();
        QCOMPARE(mat.value("text").toString(), text);
    }

    void matListDescribesEveryMatOfTheSeries_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::newRow("cm") << false;
        QTest::newRow("inch") << true;
    }
    void matListDescribesEveryMatOfTheSeries()
    {
        QFETCH(bool, inch);
        useMachine(QStringLiteral("M74"), inch);
        Common::Instance()->setI18nName(QStringLiteral("en_US"));
        QSignalSpy shown(common(), &JxCanvasCommon::sig_showPadSetting);
        // No fit entry for the long mat (2).
        mgr->showMaterialSetView({{0, true}, {1, false}, {3, true}, {4, false}}, {{1, QStringLiteral("cut_tooSmall")}},
                                 true);
        QCOMPARE(shown.size(), 1);
        const QString text = shown.at(0).at(0).toString();
        QVERIFY(text.contains(QLatin1Char('\n')));
        const QJsonObject o = lastJson(shown);
        const QString unit = inch ? QStringLiteral("cut_inch") : QStringLiteral("cut_cm");
        const QString s28 = Common::formatDouble(inch ? 28 * 0.39375 : 28, 2);
        const QString s59 = Common::formatDouble(inch ? 59 * 0.39375 : 59, 2);
        const QString s285 = Common::formatDouble(inch ? 30.5 * 0.39375 : 30.5, 2);
        if (!inch) {
            QCOMPARE(s28, QStringLiteral("28.00"));
            QCOMPARE(s59, QStringLiteral("59.00"));
        }
        const QJsonArray want{
            QJsonObject{
                {"index", 0}, {"loseEfficacy", false}, {"content", ""}, {"text", " " + s285 + "x" + s285 + unit}},
            QJsonObject{{"index", 1},
                        {"loseEfficacy", true},
                        {"content", "cut_tooSmall"},
                        {"text", " " + s28 + "x" + s28 + unit}},
            QJsonObject{{"index", 2}, {"loseEfficacy", true}, {"content", ""}, {"text", " " + s28 + "x" + s59 + unit}},
            QJsonObject{{"index", 3}, {"loseEfficacy", false}, {"content", ""}, {"text", ""}},
            QJsonObject{{"index", 4}, {"loseEfficacy", true}, {"content", ""}, {"text", " 0.00x0.00" + unit}}};
        QCOMPARE(o.value("data").toArray(), want);
        QCOMPARE(o.value("hasprint").toBool(), true);
        QCOMPARE(o.value("curMachine").toString(), QStringLiteral("K8"));
        QCOMPARE(o.value("isGuide").toBool(true), false);
        QCOMPARE(o.value("I18nName").toString(), QStringLiteral("en_US"));
        QCOMPARE(o.value("width").toInt(), 450);
        QCOMPARE(o.value("height").toInt(), qMin(window->height() - 80, 650));
    }

    void openingTheMatListHidesTheMessageBox()
    {
        window->showMsgBox(QStringLiteral("{\"type\":1,\"contentText\":\"hi\"}"));
        QWidget* box = window->msgBoxContainer();
        QVERIFY(box);
        box->show();
        QVERIFY(box->isVisible());
        mgr->showMaterialSetView({{1, true}}, {}, false);
        QVERIFY(!box->isVisible());
    }

    void windowFieldsFollowTheMainWindowHeight_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("height");
        QTest::newRow("600") << 600 << 0 << 520;
        QTest::newRow("606") << 606 << 0 << 526;
        QTest::newRow("607") << 607 << 1 << 527;
        QTest::newRow("700") << 700 << 1 << 620;
        QTest::newRow("900") << 900 << 1 << 650;
    }
    void windowFieldsFollowTheMainWindowHeight()
    {
        QFETCH(int, windowHeight);
        QFETCH(int, type);
        QFETCH(int, height);
        Common::Instance()->setGuide(true);
        QSignalSpy shown(common(), &JxCanvasCommon::sig_showPadSetting);
        common()->updateMaterialSetView(QJsonObject{{"data", QJsonArray()}}, QSize(1000, windowHeight), nullptr);
        const QJsonObject o = lastJson(shown);
        QCOMPARE(o.value("type").toInt(-1), type);
        QCOMPARE(o.value("height").toInt(), height);
        QCOMPARE(o.value("width").toInt(), 450);
        QCOMPARE(o.value("isGuide").toBool(), true);
    }

    // ---- confirmation

    void confirmationRecordsAndHandsTheMatOver_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("record");
        QTest::newRow("record the choice") << 2 << true;
        QTest::newRow("without record") << 2 << false;
        QTest::newRow("outside the table, recorded") << 7 << true;
        QTest::newRow("negative") << -1 << false;
    }
    void confirmationRecordsAndHandsTheMatOver()
    {
        QFETCH(int, index);
        QFETCH(bool, record);
        Common::Instance()->setDefaultPlateData(0);
        const STRUCT_BASE_PLATE_DATA before = Common::Instance()->getDefaultPlateData();
        QSignalSpy made(mgr.get(), &JxCanvasMgr::sig_make);
        mgr->slot_padSettingConfirmed(index, record);
        const bool inside = index >= 0 && index < plates().size();
        QCOMPARE(made.size(), inside ? 1 : 0);
        if (inside)
            QCOMPARE(made.at(0).at(0).value<STRUCT_BASE_PLATE_DATA>(), plates().at(index));
        const QString series = Common::Instance()->getCurrentDevice().series;
        QCOMPARE(recentPads, record ? QStringList{QStringLiteral("%1:%2").arg(series).arg(index + 1)} : QStringList());
        if (record && inside)
            QCOMPARE(Common::Instance()->getDefaultPlateData(), plates().at(index));
        if (!record)
            QCOMPARE(Common::Instance()->getDefaultPlateData(), before);
    }

    void confirmationWithoutCanvasManagerDoesNothing()
    {
        Common::Instance()->setDefaultPlateData(0);
        JxCanvasCommon lone;
        lone.slot_nextMaterialSet(2, true);
        QCOMPARE(Common::Instance()->getDefaultPlateData(), plates().at(0));
        QVERIFY(recentPads.isEmpty());
    }

    // ---- material text stores

    void textStoresLiveInTheMaterialFolder_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("customFile");
        QTest::newRow("no account") << ""
                                    << "customMater_M760_.json";
        QTest::newRow("account with separators") << "a/../b\\c:d"
                                                 << "customMater_M760_a_.._b_c_d.json";
    }
    void textStoresLiveInTheMaterialFolder()
    {
        QFETCH(QString, account);
        QFETCH(QString, customFile);
        useMachine(QStringLiteral("M760"));
        Jxen::JxAccountManager::Instance()->setAccount(account);
        QDir folder(QDir(FileUtil::getAppdataDir()).filePath(QStringLiteral("material")));
        folder.removeRecursively();
        QCOMPARE(common()->getCustomMaterData(), QString());
        common()->setCustomMaterData(QStringLiteral("[{\"name\":\"卡纸\"}]"));
        common()->setRecentlyMaterData(QStringLiteral("long text"));
        common()->setRecentlyMaterData(QStringLiteral("short"));
        QCOMPARE(folder.entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
        QVERIFY(folder.exists(customFile));
        QCOMPARE(common()->getCustomMaterData(), QStringLiteral("[{\"name\":\"卡纸\"}]"));
        QCOMPARE(common()->getRecentlyMaterData(), QStringLiteral("short"));
        // The text ends at the first NUL.
        QFile file(folder.filePath(customFile));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("abc\0def", 7));
        file.close();
        QCOMPARE(common()->getCustomMaterData(), QStringLiteral("abc"));
    }

    // ---- the shared window

    void printThenCutOnK9OpensTheAlignmentPage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("aid");
        QTest::addColumn<bool>("align");
        QTest::newRow("K9, aid on") << "M760" << true << true;
        QTest::newRow("K9, aid off") << "M760" << false << false;
        QTest::newRow("K8") << "M74" << true << false;
    }
    void printThenCutOnK9OpensTheAlignmentPage()
    {
        QFETCH(QString, model);
        QFETCH(bool, aid);
        QFETCH(bool, align);
        useMachine(model);
        Jxen::JxConfigManager::instance()->setPrinterThenCut(aid);
        Common::Instance()->m_isCalibration.store(true);
        QSignalSpy reported(mgr.get(), &JxCanvasMgr::sig_reportEvent);
        mgr->slot_showPadSetting(matList(true));
        QQuickItem* root = openRoot();
        QVERIFY(root);
        QTRY_COMPARE(pageOf(root), align ? QStringLiteral("AlignSetting") : QStringLiteral("PlateSetting"));
        QCOMPARE(root->property("showAlign").toBool(), align);
        QCOMPARE(mgr->isAlignShown(), align);
        QCOMPARE(reported.size(), align ? 1 : 0);
        if (align) {
            QCOMPARE(reported.at(0).at(0).toString(), QStringLiteral("PopupDisplay"));
            QVERIFY(reported.at(0).at(1).value<QJsonObject>().isEmpty());
            QCOMPARE(reported.at(0).at(2).value<QJsonObject>(),
                     (QJsonObject{{"element_type", "popup"},
                                  {"element_name", QStringLiteral("counter_support\u200B")},
                                  {"element_title", QStringLiteral("对位辅助")}}));
        } else {
            // The list page got the JSON.
            QObject* page = root->property("page").value<QObject*>();
            QTRY_COMPARE(page->property("rows").value<QObject*>()->property("count").toInt(), 5);
        }
        QCOMPARE(adapterCalls(), align ? QStringList{"connectAdapterK9:0"} : QStringList());
        QPointer<JxQuickWidget> w = mgr->padSettingWidget();
        QVERIFY(QMetaObject::invokeMethod(root, "closePadSettingWidget"));
        QTRY_VERIFY(w.isNull());
        QVERIFY(!mgr->padSettingWidget());
        QCOMPARE(adapterCalls(), align ? (QStringList{"connectAdapterK9:0", "connectAdapterK9:1"}) : QStringList());
        QCOMPARE(Common::Instance()->m_isCalibration.load(), !align);
    }

    void matChosenOnTheAlignmentWayOpensTheCalibrationPage()
    {
        useMachine(QStringLiteral("M760"));
        Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
        device.isConnected = true;
        Common::Instance()->setCurrentDeviceData(device);
        canvasfix::FakeDesign design;
        design.elements = {shape(QStringLiteral("_ct_pc"), 5, 5)};
        mgr->setDesignSource(&design);
        QSignalSpy made(mgr.get(), &JxCanvasMgr::sig_make);
        mgr->makeToAlign();
        QQuickItem* root = openRoot();
        QVERIFY(root);
        QTRY_COMPARE(pageOf(root), QStringLiteral("AlignSetting"));
        QPointer<JxQuickWidget> w = mgr->padSettingWidget();

        QSignalSpy web(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        const STRUCT_BASE_PLATE_DATA chosen = plates().at(2);
        mgr->make(2, chosen);
        // The calibration page is asked for on a later turn of the event loop.
        QCOMPARE(pageOf(root), QStringLiteral("AlignSetting"));
        QCOMPARE(web.size(), 1);
        QCOMPARE(web.at(0).at(1).toString(), QStringLiteral("onMakeViewType"));
        QCOMPARE(web.at(0).at(2).toString(), QStringLiteral("0"));
        CaliBridge* bridge = jxSubWinManager::instance()->getCailBridge();
        QCOMPARE(bridge->plateData(), chosen);
        QVERIFY(Common::Instance()->m_isCalibration.load());
        QCOMPARE(w->view()->rootContext()->contextProperty(QStringLiteral("CailBridge")).value<QObject*>(),
                 static_cast<QObject*>(bridge));
        QTRY_COMPARE(pageOf(root), QStringLiteral("Calication"));
        QObject* page = root->property("page").value<QObject*>();
        QVERIFY(page->property("enterAlignFromMake").toBool());
        QVERIFY(page->property("hasBridge").toBool());
        // The long General mat reaches the page through the shared web bridge.
        QCOMPARE(fixture.shared.property("selectPadIndex").toInt(), 2);
        QCOMPARE(page->property("selectPad").toInt(), 2);
        QVERIFY(made.isEmpty());
        QCOMPARE(mgr->padSettingWidget(), w.data());

        // The alignment frame done (or skipped): the aid goes off, the window
        // closes and the job goes on to the make page on the chosen mat.
        QVERIFY(QMetaObject::invokeMethod(page, "closeWin"));
        QCOMPARE(Jxen::JxConfigManager::instance()->isPrinterThenCut(), false);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(Common::Instance()->m_isCalibration.load(), false);
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.first().at(0).value<STRUCT_BASE_PLATE_DATA>(), chosen);
        mgr->setDesignSource(nullptr);
    }

    void alignmentWindowReplacedBeforeItWentStillHandsTheMachineBack()
    {
        useMachine(QStringLiteral("M760"));
        mgr->slot_showPadSetting(matList(true));
        QVERIFY(openRoot());
        QTRY_VERIFY(mgr->isAlignShown());
        QPointer<JxQuickWidget> alignWindow = mgr->padSettingWidget();
        Common::Instance()->m_isCalibration.store(true);
        mgr->slot_closePadSettingWidget();
        mgr->slot_showPadSetting(matList(false));
        QVERIFY(!mgr->isAlignShown());
        QTRY_VERIFY(alignWindow.isNull());
        QCOMPARE(adapterCalls(), (QStringList{"connectAdapterK9:0", "connectAdapterK9:1"}));
        QCOMPARE(Common::Instance()->m_isCalibration.load(), false);
    }

    void pageConfirmationHandsTheMatOverAndSkipTurnsTheAidOff()
    {
        QSignalSpy made(mgr.get(), &JxCanvasMgr::sig_make);
        mgr->slot_showPadSetting(matList(false));
        QQuickItem* root = openRoot();
        QVERIFY(root);
        QTRY_VERIFY(root->property("page").value<QObject*>());
        QVERIFY(QMetaObject::invokeMethod(root, "skipAlign"));
        QCOMPARE(Jxen::JxConfigManager::instance()->isPrinterThenCut(), false);
        QVERIFY(QMetaObject::invokeMethod(root, "confirmed", Q_ARG(int, 1), Q_ARG(bool, false)));
        QCOMPARE(made.size(), 1);
        QCOMPARE(made.at(0).at(0).value<STRUCT_BASE_PLATE_DATA>(), plates().at(1));
        // The hand-over closes the window.
        QTRY_VERIFY(!mgr->padSettingWidget());
    }

    // The chooser left without a mat (Escape, its close button or Cancel):
    // the window goes and the main page leaves its make panel for the
    // canvas; a chosen mat goes on to the make page instead.
    void leavingTheChooserGivesTheCanvasBack()
    {
        QSignalSpy web(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        const auto canvasAsked = [&web] {
            int count = 0;
            for (const QList<QVariant>& message : qAsConst(web))
                count += message.at(1).toString() == QLatin1String("showCanvas") ? 1 : 0;
            return count;
        };
        mgr->slot_showPadSetting(matList(false));
        QVERIFY(openRoot());
        QPointer<JxQuickWidget> w = mgr->padSettingWidget();
        QTest::keyClick(w.data(), Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
        QCOMPARE(canvasAsked(), 1);
        QCOMPARE(web.last().at(0).toString(), QStringLiteral("MainPage"));

        mgr->slot_showPadSetting(matList(false));
        QQuickItem* root = openRoot();
        QVERIFY(root);
        QTRY_VERIFY(root->property("page").value<QObject*>());
        QVERIFY(QMetaObject::invokeMethod(root, "confirmed", Q_ARG(int, 1), Q_ARG(bool, false)));
        QTRY_VERIFY(!mgr->padSettingWidget());
        QCOMPARE(canvasAsked(), 1);
    }

    void guideRectanglesOfTheChosenRowAndTheOkButton()
    {
        QSignalSpy rects(mgr.get(), &JxCanvasMgr::sig_getMakeBtnPosition);
        mgr->slot_showPadSetting(matList(false, true));
        QVERIFY(openRoot());
        QTRY_COMPARE(rects.size(), 2);
        QCOMPARE(rects.at(0).at(0).toInt(), 4);
        QCOMPARE(rects.at(1).at(0).toInt(), 5);
        QQuickItem* root = mgr->padSettingWidget()->rootObject();
        auto* ok = qobject_cast<QQuickItem*>(root->property("oktn").value<QObject*>());
        QVERIFY(ok);
        // Each rectangle is the item's, grown by 5 on every side, moved by
        // the offsets of the 450-wide page centred in the main window.
        const QRect okRect = rects.at(1).at(1).toRect();
        QCOMPARE(okRect.size(), QSize(int(ok->width() + 10), int(ok->height() + 10)));
        const int dx = qMax(0, (window->width() - 450) / 2);
        QCOMPARE(okRect.x(), dx + qRound(ok->mapToScene(QPointF(0, 0)).x()) - 5);
        auto* row = qobject_cast<QQuickItem*>(root->property("currentItem").value<QObject*>());
        QVERIFY(row);
        QCOMPARE(rects.at(0).at(1).toRect().size(), QSize(int(row->width() + 10), int(row->height() + 10)));
    }

    void bigPictureFollowsTheLiveCutImage()
    {
        mgr->slot_showBigImg();
        QVERIFY(mgr->isBigImageShown());
        QQuickItem* root = openRoot();
        QVERIFY(root);
        QTRY_COMPARE(pageOf(root), QStringLiteral("BigImageView"));
        QImage picture(3, 3, QImage::Format_ARGB32);
        picture.fill(Qt::yellow);
        QSignalSpy text(mgr.get(), &JxCanvasMgr::sig_updateCutImage);
        mgr->onUpdateCutImage(picture);
        QObject* page = root->property("page").value<QObject*>();
        QTRY_COMPARE(page->property("imageUrl").toString(), text.at(0).at(0).toString());
        // A click on the picture closes the window.
        QPointer<JxQuickWidget> w = mgr->padSettingWidget();
        QVERIFY(QMetaObject::invokeMethod(root, "showMainPage"));
        QTRY_VERIFY(w.isNull());
        QVERIFY(!mgr->isBigImageShown());
    }

    void bigPictureAskedOverTheMatWindowDoesNotCloseALaterMatWindow()
    {
        mgr->slot_showPadSetting(matList(false));
        QQuickItem* root = openRoot();
        QPointer<JxQuickWidget> first = mgr->padSettingWidget();
        mgr->slot_showBigImg();
        QCOMPARE(mgr->padSettingWidget(), first.data());
        QVERIFY(!mgr->isBigImageShown());
        QTRY_COMPARE(pageOf(root), QStringLiteral("PlateSetting"));
        mgr->slot_closePadSettingWidget();
        QTRY_VERIFY(first.isNull());
        mgr->slot_showPadSetting(matList(false));
        QPointer<JxQuickWidget> second = mgr->padSettingWidget();
        QVERIFY(second);
        QTRY_VERIFY(second->rootObject());
        QVERIFY(second->isVisible());
        QCOMPARE(mgr->padSettingWidget(), second.data());
    }

    void replacingCentresTheWindowOnlyDuringTheGuide_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::newRow("guide") << true;
        QTest::newRow("no guide") << false;
    }
    void replacingCentresTheWindowOnlyDuringTheGuide()
    {
        QFETCH(bool, guide);
        mgr->slot_centerInPadSettingWidget(300, 200);  // no window: nothing happens
        QVERIFY(!mgr->padSettingWidget());
        mgr->slot_showPadSetting(matList(false));
        Common::Instance()->setGuide(guide);
        mgr->slot_centerInPadSettingWidget(300, 200);
        auto* frame = window->findChild<QWidget*>(QStringLiteral("windowFrame"));
        QVERIFY(frame);
        const QRect want = guide ? QRect((frame->width() - 300) / 2, (frame->height() - 200) / 2, 300, 200)
                                 : QRect(QPoint(0, 0), frame->size());
        QCOMPARE(mgr->padSettingWidget()->geometry(), want);
        QVERIFY(mgr->padSettingWidget()->isVisible());
    }

    void calibrationViewCleansUpWhenClosed()
    {
        mgr->slot_showCail();
        QVERIFY(Common::Instance()->m_isCalibration.load());
        QCOMPARE(adapterCalls(), QStringList{"connectAdapterK9:0"});
        QPointer<JxQuickWidget> w = mgr->padSettingWidget();
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(window.get()));
        QCOMPARE(w->geometry(), QRect(0, 0, window->width(), window->height()));
        mgr->slot_closePadSettingWidget();
        QTRY_VERIFY(w.isNull());
        QCOMPARE(Common::Instance()->m_isCalibration.load(), false);
        QCOMPARE(adapterCalls(), (QStringList{"connectAdapterK9:0", "connectAdapterK9:1"}));
    }
};

DORVIK_TEST_MAIN(TestMatChooser)
#include "tst_mat_chooser.moc"
