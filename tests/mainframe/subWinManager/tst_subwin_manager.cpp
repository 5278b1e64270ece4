#include "TestSupport.h"

#include "AIChatController.h"
#include "BlueUpgrade.h"
#include "calibridge.h"
#include "Common.h"
#include "FakeWindowPages.h"
#include "FileUtil.h"
#include "JxToastEx.h"
#include "SubBridge.h"
#include "WindowHostRecorder.h"
#include "JxPageHost.h"
#include "QuickWholeRepaint.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"

#include <QCursor>
#include <QLabel>
#include <QQuickItem>
#include <QSettings>

#include <memory>

namespace {

const QString kMain = QStringLiteral("file:///pages/index.html?page=MainPage");

}  // namespace

// The QML sub-window manager against small test pages: account window, user
// view, pressure calibration, Bluetooth upgrade, toasts and the bridges.
class TestSubWinManager : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    FakeWindowPages* pages = nullptr;
    std::unique_ptr<JxMainWindow> window;
    jxSubWinManager* manager = nullptr;

    JxWebCommon* mainBridge() const { return pages->getWebCommon(kMain); }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
        pages = new FakeWindowPages;
        window = std::make_unique<JxMainWindow>(nullptr, pages);
        host.window = window.get();
        window->setMinimumSize(200, 150);
        window->setGeometry(40, 30, 1200, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        manager = jxSubWinManager::instance();
        QCOMPARE(jxSubWinManager::instance(), manager);
        manager->initialize();
        manager->setUserViewHideMs(40);
    }

    void init() { host.calls.clear(); }

    void cleanupTestCase()
    {
        QPointer<QQuickView> view = manager->getUserView();
        QQuickWindow* account = manager->getQQuickWindow();
        account->show();
        QSignalSpy visibility(account, &QWindow::visibleChanged);
        // The program ends with the pressure calibration and the AI chat's
        // picture preview open: each page goes before the bridge it binds
        // to, and no binding fails on the way out.
        manager->showPressCalibration();
        QPointer<QQuickWidget> calibration = manager->getCaliWidget();
        QVERIFY(calibration && calibration->rootObject());
        QPointer<QWidget> chat = window->aiChatWidget();
        QVERIFY(chat);
        window->aiChatController()->showImagePreview(1, 1, 0, QStringLiteral("file:///no/such/picture.png"), 1,
                                                     QStringLiteral("chat"));
        QPointer<QWidget> preview = window->aiChatController()->previewWindow();
        QVERIFY(preview);
        static QStringList failed;
        failed.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
                if (message.contains(QLatin1String("TypeError")) || message.contains(QLatin1String("Calication.qml")))
                    failed << message;
            });
        jxSubWinManager::destroyInstance();
        const bool closedBeforeTheWindow = !calibration && !view;
        window.reset();
        qInstallMessageHandler(previous);
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
        QVERIFY(closedBeforeTheWindow);
        QVERIFY(!chat && !preview);
        QVERIFY(!visibility.isEmpty());
        QCOMPARE(visibility.first().at(0).toBool(), false);  // hidden before the engine goes
        WindowHostRecorder::uninstall();
    }

    void initializeMakesTheWindows()
    {
        QVERIFY(manager->isInitialised());
        QQuickWindow* account = manager->getQQuickWindow();
        QVERIFY(account);
        QVERIFY(!account->isVisible());
        // A dialog of the main window: the window system keeps it above
        // the window, a full-screen one too.
        QCOMPARE(account->flags(), Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
        QCOMPARE(account->transientParent(), window->windowHandle());
        // Drawn in software at a fractional scale, both repaint whole.
        QVERIFY(QuickWholeRepaint::isInstalled(account));

        QQuickView* user = manager->getUserView();
        QVERIFY(user && user->rootObject());
        QCOMPARE(user->source(), QUrl(QStringLiteral("qrc:/userinfo/UserInfo.qml")));
        QCOMPARE(user->resizeMode(), QQuickView::SizeViewToRootObject);
        QCOMPARE(user->flags() & Qt::WindowType_Mask, Qt::WindowFlags(Qt::Tool));
        // Kept above the main window as its tool window, above no other program.
        QVERIFY(!user->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!user->isVisible());
        QVERIFY(QuickWholeRepaint::isInstalled(user));
    }

    void accountWindowShowsCentredOverTheMainWindow()
    {
        QQuickWindow* account = manager->getQQuickWindow();
        QSignalSpy jumped(manager->getSubBridge(), &SubBridge::jumpPage);
        manager->showQmlWindow(2, true);
        QCOMPARE(jumped.count(), 1);
        QCOMPARE(jumped.at(0), (QList<QVariant>{2, true}));
        QCOMPARE(account->property("lastPage").toInt(), 2);
        QVERIFY(!account->isVisible());
        QTRY_VERIFY(account->isVisible());
        QCOMPARE(account->position(), QPoint(40 + (1200 - 400) / 2, 30 + (800 - 300) / 2));

        // Already visible: raised only.
        manager->showQmlWindow(3, false);
        QCOMPARE(jumped.count(), 1);

        QSignalSpy loading(manager->getSubBridge(), &SubBridge::sig_hideLoading);
        manager->hideQmlWindow();
        QCOMPARE(loading.count(), 1);
        QVERIFY(!account->isVisible());
    }

    void userViewShowsAndHidesLater()
    {
        QQuickView* user = manager->getUserView();
        QObject* root = user->rootObject();
        SubBridge* bridge = manager->getSubBridge();
        QSignalSpy firmware(bridge, &SubBridge::sig_requestFirmwareVersion);
        manager->showUserView();
        QVERIFY(user->isVisible());
        QCOMPARE(user->transientParent(), window->windowHandle());
        QCOMPARE(root->property("refreshes").toInt(), 1);
        QCOMPARE(firmware.count(), 1);

        // Shown again before the delay ends: the hide is called off.
        QCursor::setPos(user->geometry().bottomRight() + QPoint(50, 50));
        manager->hideUserView();
        QVERIFY(manager->isUserViewHidePending());
        manager->showUserView();
        QVERIFY(!manager->isUserViewHidePending());
        QVERIFY(user->isVisible());

        // The pointer over the view when the delay ends: stays.
        QCursor::setPos(user->geometry().center());
        manager->hideUserView();
        QVERIFY(user->isVisible());
        QTRY_VERIFY(!manager->isUserViewHidePending());
        QVERIFY(user->isVisible());

        // Otherwise hidden once the delay ends.
        QCursor::setPos(user->geometry().bottomRight() + QPoint(50, 50));
        manager->hideUserView();
        QVERIFY(user->isVisible());
        QTRY_VERIFY(!manager->isUserViewHidePending());
        QVERIFY(!user->isVisible());

        manager->onUserDataReady();
        QVERIFY(user->isVisible());
        emit bridge->sig_hideUser();
        QVERIFY(!user->isVisible());
    }

    void userViewHidesWhenThePointerLeavesIt()
    {
        QQuickView* user = manager->getUserView();
        manager->showUserView();
        QCursor::setPos(user->geometry().center());
        QEvent leaveInside(QEvent::Leave);
        QCoreApplication::sendEvent(user, &leaveInside);
        QVERIFY(user->isVisible());
        QCursor::setPos(user->geometry().bottomRight() + QPoint(50, 50));
        QEvent leaveOutside(QEvent::Leave);
        QCoreApplication::sendEvent(user, &leaveOutside);
        QVERIFY(!user->isVisible());
    }

    void emitToUserPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("signal");  // empty: none
        QTest::newRow("without argument") << "deviceNotConnected" << QVariant() << "deviceNotConnected";
        QTest::newRow("with text") << "existNewFirmwareVersion" << QVariant("1.2") << "existNewFirmwareVersion";
        QTest::newRow("number as text") << "checkVersion" << QVariant(7) << "checkVersion";
        QTest::newRow("text for a signal without argument") << "deviceNotConnected" << QVariant("x") << "";
        QTest::newRow("empty text for a signal with one") << "alreadyLatestFirmwareVersion" << QVariant("") << "";
        QTest::newRow("unknown") << "noSuchSignal" << QVariant("1") << "";
    }

    void emitToUserPage()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QString, signal);
        SubBridge* bridge = manager->getSubBridge();
        QSignalSpy none(bridge, &SubBridge::deviceNotConnected);
        QSignalSpy newer(bridge, &SubBridge::existNewFirmwareVersion);
        QSignalSpy check(bridge, &SubBridge::checkVersion);
        QSignalSpy latest(bridge, &SubBridge::alreadyLatestFirmwareVersion);
        if (signal.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Signal not found: \"%1\"").arg(name)));
        manager->emitToUserPage(name, value);
        QCOMPARE(none.count(), signal == "deviceNotConnected" ? 1 : 0);
        QCOMPARE(newer.count(), signal == "existNewFirmwareVersion" ? 1 : 0);
        QCOMPARE(check.count(), signal == "checkVersion" ? 1 : 0);
        QCOMPARE(latest.count(), 0);
        if (signal == "existNewFirmwareVersion")
            QCOMPARE(newer.at(0).at(0).toString(), QStringLiteral("1.2"));
        if (signal == "checkVersion")
            QCOMPARE(check.at(0).at(0).toString(), QStringLiteral("7"));
    }

    void bridgeSignalsReachTheFrame()
    {
        SubBridge* bridge = manager->getSubBridge();
        QSignalSpy getCode(bridge, &SubBridge::getCode);
        QSignalSpy hideUser(bridge, &SubBridge::sig_hideUser);

        emit bridge->sig_showVerificationCodeView(QStringLiteral("/captcha.html"));
        emit bridge->sig_login(QStringLiteral("ada@example.org"), QStringLiteral("secret"), QString(), QString());
        emit bridge->sig_showLogin();
        QCOMPARE(host.calls,
                 (QStringList{"showCaptchaWindow:/captcha.html", "login:ada@example.org", "showLoginView"}));
        QCOMPARE(hideUser.count(), 1);

        emit JxWindowHost::instance()->closeVerificationCodeView(QStringLiteral("token-1"));
        QCOMPARE(bridge->validate(), QStringLiteral("token-1"));
        QCOMPARE(getCode.count(), 1);
        emit JxWindowHost::instance()->closeVerificationCodeView(QStringLiteral("error"));
        QCOMPARE(bridge->validate(), QString());
        emit JxWindowHost::instance()->closeVerificationCodeView(QString());
        QCOMPARE(bridge->validate(), QString());
        QCOMPARE(getCode.count(), 1);

        QSignalSpy fromCali(manager, &jxSubWinManager::recvFromCali);
        emit manager->getCailBridge()->recvFromCali(QStringLiteral("restart"), QStringLiteral("{}"));
        QCOMPARE(fromCali.count(), 1);
        QCOMPARE(fromCali.at(0), (QList<QVariant>{"restart", "{}"}));

        QSignalSpy language(manager, &jxSubWinManager::sig_showMachineLangUpgrade);
        emit manager->getBlueUpgrade()->sig_showMachineLangUpgrade();
        QCOMPARE(language.count(), 1);
    }

    void calibrationThatCannotLoadGivesEverythingBack()
    {
        QSignalSpy toMain(mainBridge(), &JxWebCommon::qtToJs);
        int initCalis = 0;
        JxPageHost::instance()->initCaliHook = [&initCalis] { ++initCalis; };
        manager->getCailBridge()->setInMake(true);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QML 加载失败:")));
        manager->showPressCalibration();

        QVERIFY(!manager->getCaliWidget());
        QVERIFY(!manager->getMaskWidget());
        QVERIFY(!Common::Instance()->m_isCalibration.load());
        QCOMPARE(window->frameResizeBlocks(), 0);
        // The calibration bridge took the device signals once (the make page's K9 set went off).
        QCOMPARE(initCalis, 1);
        JxPageHost::instance()->initCaliHook = nullptr;
        QCOMPARE(sentTo(toMain), (QStringList{"setcali:{\"on\":true}", "setcali:{\"on\":false}"}));
        QVERIFY(!manager->getCailBridge()->inMake());  // cleared
        const QList<Jxen::JxToastEx*> toasts = window->findChildren<Jxen::JxToastEx*>();
        QVERIFY(!toasts.isEmpty());
        QCOMPARE(toasts.last()->type(), Jxen::JxToastEx::Error);
        QCOMPARE(toasts.last()->textLabel()->text(), QStringLiteral("cut_FailToLoad"));
    }

    void calibrationPanel()
    {
        qmlRegisterModule("CalibrationPageAvailable", 1, 0);
        QSignalSpy toMain(mainBridge(), &JxWebCommon::qtToJs);
        int initCalis = 0;
        JxPageHost::instance()->initCaliHook = [&initCalis] { ++initCalis; };
        manager->showPressCalibration();

        QWidget* mask = manager->getMaskWidget();
        QQuickWidget* panel = manager->getCaliWidget();
        QVERIFY(mask && mask->isVisible());
        QCOMPARE(mask->parentWidget(), window->windowFrame());
        QCOMPARE(mask->geometry(), QRect(0, 0, 1200, 800));
        QCOMPARE(mask->styleSheet(), QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->parentWidget(), mask);
        QCOMPARE(panel->pos(), QPoint(250, 130));
        QVERIFY(Common::Instance()->m_isCalibration.load());
        QCOMPARE(window->frameResizeBlocks(), 1);
        QCOMPARE(initCalis, 1);
        QCOMPARE(sentTo(toMain), QStringList{"setcali:{\"on\":true}"});
        QObject* root = panel->rootObject();
        QTRY_COMPARE(root->property("resets").toInt(), 1);
        QCOMPARE(root->property("materialLoads").toInt(), 1);

        // The page's height places the panel and rounds its corners.
        emit manager->getCailBridge()->qmlHeightChanged(540);
        QCOMPARE(panel->geometry(), QRect(250, 130, 700, 540));
        QVERIFY(!panel->mask().contains(QPoint(0, 0)));
        QVERIFY(panel->mask().contains(QPoint(350, 270)));
        QVERIFY(panel->mask().contains(QPoint(16, 0)));
        manager->onCailHeightChanged(600);
        QCOMPARE(panel->geometry(), QRect(250, 100, 700, 600));

        // The mask follows the main window.
        emit JxWindowHost::instance()->mainWindowResized(QSize(1300, 900));
        QCOMPARE(mask->geometry(), QRect(0, 0, 1300, 900));

        // Opened again: the same widgets, the page reset again, no second block.
        manager->showPressCalibration();
        QCOMPARE(manager->getCaliWidget(), panel);
        QTRY_COMPARE(root->property("resets").toInt(), 2);
        QCOMPARE(window->frameResizeBlocks(), 1);

        // The connection dialog opens over the mask.
        manager->showDeviceConnectionView(true);
        QCOMPARE(host.lastDeviceParent, mask);

        // Closing gives everything back, once.
        QPointer<QWidget> maskGuard(mask);
        window->pushFrameResizeBlock();  // somebody else's overlay
        manager->hidePressCalibration();
        QCOMPARE(window->frameResizeBlocks(), 1);
        QVERIFY(!manager->getMaskWidget());
        QTRY_VERIFY(!maskGuard);
        QVERIFY(!Common::Instance()->m_isCalibration.load());
        QCOMPARE(initCalis, 2);  // once per opening
        JxPageHost::instance()->initCaliHook = nullptr;
        QCOMPARE(sentTo(toMain).last(), QStringLiteral("setcali:{\"on\":false}"));
        manager->hidePressCalibration();
        QCOMPARE(window->frameResizeBlocks(), 1);
        window->popFrameResizeBlock();
    }

    void calibrationBridgeCalls()
    {
        CaliBridge* cali = manager->getCailBridge();
        manager->setMaterialType(QStringLiteral("K9-12"), {QStringLiteral("cut"), QStringLiteral("pen")});
        QCOMPARE(cali->subplateCode(), QStringLiteral("K9-12"));
        QCOMPARE(cali->operateList(), (QStringList{"cut", "pen"}));
        manager->setMakeIndex(true);
        QVERIFY(cali->inMake() && cali->canNext());
        manager->setSelectIndex(QVariantMap{{"materialTypeId", 5}, {"id", 12}});
        QCOMPARE(cali->selectIndex().toMap().value("id").toInt(), 12);
        // Invokables by name: a test grid without a machine asks for a
        // connection over the calibration.
        Jxen::_Jx_DEVICE_DATA offline = Common::Instance()->getCurrentDevice();
        offline.isConnected = false;
        Common::Instance()->setCurrentDeviceData(offline);
        manager->invokeCail(QStringLiteral("start_cut"), QVariant(QVariantMap{{"materialTypeId", 3}}));
        QCOMPARE(host.calls, QStringList{"showDeviceConnectionViewOver:0"});

        // initCali subscribes the bridge to the machine and state signals,
        // clearCali drops them and resets the page flags.
        manager->clearCali();
        QVERIFY(!cali->inMake() && !cali->canNext() && !cali->selectIndex().isValid());
        manager->initCali();
        emit Common::Instance()->sig_subplateCode(QStringLiteral("NoneBasePlate"));
        QCOMPARE(cali->subplateCode(), QStringLiteral("NoneBasePlate"));
        manager->clearCali();
        emit Common::Instance()->sig_subplateCode(QStringLiteral("GeneralBasePlate"));
        QCOMPARE(cali->subplateCode(), QStringLiteral("NoneBasePlate"));
        manager->setCurrentLocale(QStringLiteral("de"));
        QCOMPARE(cali->currentLocale(), QStringLiteral("de"));
        QCOMPARE(manager->getSubBridge()->currentLocale(), QStringLiteral("de"));
        manager->setVisitor(true);
        manager->setLogoutDisabled(true);
        QVERIFY(manager->getSubBridge()->visitor());
        QVERIFY(manager->getSubBridge()->logoutDisabled());
        manager->setLogoutDisabled(false);

        QSettings settings(FileUtil::getAppdataDir() + QStringLiteral("/cutConfig.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("cutConfig/3_17"), 142);
        settings.sync();
        QCOMPARE(manager->getSavedPress(3, 17), 142);
        QCOMPARE(manager->getSavedPress(3, 18), 0);
    }

    void plateData_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("sent");
        QTest::newRow("general long") << "General"
                                      << "long"
                                      << "changeSelectPadIndex:2";
        QTest::newRow("general short") << "General"
                                       << "short"
                                       << "changeSelectPadIndex:1";
        QTest::newRow("general other") << "General"
                                       << ""
                                       << "changeSelectPadIndex:-1";
        QTest::newRow("card") << "Card"
                              << "long"
                              << "";
    }

    void plateData()
    {
        QFETCH(QString, type);
        QFETCH(QString, spec);
        QFETCH(QString, sent);
        QSignalSpy toShared(&shared, &JxWebCommon::qtToJs);
        QSignalSpy aligned(manager->getCailBridge(), &CaliBridge::isAlignChanged);
        STRUCT_BASE_PLATE_DATA plate;
        plate.type = type;
        plate.spec = spec;
        plate.code = QStringLiteral("P1");
        manager->setPlateData(plate);
        QCOMPARE(sentTo(toShared), sent.isEmpty() ? QStringList() : QStringList{sent});
        QCOMPARE(manager->getCailBridge()->plateData(), plate);
        QVERIFY(manager->getCailBridge()->isAlign());
        QCOMPARE(aligned.count(), 1);
    }

    void bluetoothUpgradeWindow()
    {
        QSignalSpy language(manager, &jxSubWinManager::sig_showMachineLangUpgrade);
        manager->closeBleUpgrade();  // none open: still announced
        QCOMPARE(language.count(), 1);

        emit manager->getBlueUpgrade()->sig_showBleUpgrade();
        QPointer<JxQuickWidget> first = manager->getUpgradeWindow();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->parentWidget(), window->windowFrame());
        QCOMPARE(first->geometry(), QRect(0, 0, window->width(), window->height()));
        QVERIFY(first->rootObject()->property("hasModel").toBool());

        // A second request replaces the first window instead of stacking.
        emit manager->getBlueUpgrade()->sig_showBleUpgrade();
        QPointer<JxQuickWidget> second = manager->getUpgradeWindow();
        QVERIFY(second && second != first);
        QTRY_VERIFY(!first);
        QCOMPARE(window->windowFrame()->findChildren<JxQuickWidget*>().size(), 1);

        manager->closeBleUpgrade();
        QCOMPARE(language.count(), 2);
        QVERIFY(!manager->getUpgradeWindow());
        QTRY_VERIFY(!second);

        // The model's own request to close the window closes it and moves on.
        emit manager->getBlueUpgrade()->sig_showBleUpgrade();
        QPointer<JxQuickWidget> third = manager->getUpgradeWindow();
        QVERIFY(third);
        emit manager->getBlueUpgrade()->sig_closeWindow();
        QCOMPARE(language.count(), 3);
        QVERIFY(!manager->getUpgradeWindow());
        QTRY_VERIFY(!third);

        // Without a connected machine there is no module to check: the
        // connection dialog is hidden and the language-pack step follows.
        manager->checkUpgradeVersion();
        QCOMPARE(host.calls, QStringList{"hideDeviceConnectionView"});
        QCOMPARE(language.count(), 4);
    }

    void toastsLastThreeSecondsWithoutWrapping()
    {
        const int before = window->findChildren<Jxen::JxToastEx*>().size();
        emit manager->getSubBridge()->sig_showToast(QStringLiteral("Saved"), Jxen::JxToastEx::Success, true, 10);
        const QList<Jxen::JxToastEx*> toasts = window->findChildren<Jxen::JxToastEx*>();
        QCOMPARE(toasts.size(), before + 1);
        Jxen::JxToastEx* toast = toasts.last();
        QCOMPARE(toast->textLabel()->text(), QStringLiteral("Saved"));
        QVERIFY(!toast->textLabel()->wordWrap());
        // The 10 ms asked for are not used: the toast's own timer holds it
        // three seconds.
        QVERIFY(toast->isVisible());
        QVERIFY(toast->closeTimer()->isActive());
        QCOMPARE(toast->closeTimer()->interval(), Jxen::JxToastEx::lifeFor(QStringLiteral("Saved"), 3000));
        QVERIFY(toast->closeTimer()->interval() >= 3000);
    }
};

DORVIK_TEST_MAIN(TestSubWinManager)
#include "tst_subwin_manager.moc"
