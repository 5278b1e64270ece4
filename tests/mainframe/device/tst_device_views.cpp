#include "TestSupport.h"

#include "DeviceMgrFixture.h"
#include "FakeHttpServer.h"
#include "JxDeviceNotifier.h"
#include "SimulatedMachineRegistry.h"
#include "device_manager.h"
#include "ui_device_connection_view.h"
#include "ui_devicestatustipsview.h"
#include "ui_newdevicetipsview.h"

#include <QTimer>

#include <memory>

using devicetest::RecordingHost;

// The connection manager's device panels: the main and the calibration
// connection dialog with their close handlers, disconnecting, the new-machine
// tip and its link switches, the incompatible-machine tip and the
// disconnect-during-printing tip.
class TestDeviceViews : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachineRegistry> registry;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<JxDeviceMgr> mgr;
    QStringList pageMessages;

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }
    DeviceConnectionView* dialog() { return host->connectionView(); }

    bool connectTo(testsupport::SimulatedMachine* machine)
    {
        QSignalSpy changed(mgr.get(), &JxDeviceMgr::sig_connectStateChanged);
        transport().connectToDevice(machine->record(), false);
        return testsupport::waitForSignal(changed) && transport().isDeviceConnected();
    }

    DeviceStatusTipsView* onlyTip(QWidget* parent)
    {
        const QList<DeviceStatusTipsView*> tips =
            parent->findChildren<DeviceStatusTipsView*>(QString(), Qt::FindDirectChildrenOnly);
        return tips.size() == 1 ? tips.first() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        server.route("POST", "/device/upload", testsupport::FakeResponse::json("{\"code\":0}"));
        registry = std::make_unique<testsupport::SimulatedMachineRegistry>(transport());
        devicetest::useShortDelays();
        JxDeviceMgr::timing().remakeMs = 20;
    }

    void init()
    {
        transport().disconnectDevice();
        registry->clear();
        Common::Instance()->setGuide(false);
        devicetest::setCurrentModel(QStringLiteral("M760"));
        Jxen::JxConfigManager::instance()->setLastConnectedDeviceName(QStringLiteral("M720-HID"));
        Jxen::JxConfigManager::instance()->setLastConnectedModel(QStringLiteral("before"));
        host = std::make_unique<RecordingHost>();
        host->window.show();
        mgr = std::make_unique<JxDeviceMgr>();
        mgr->setWindowHost(host.get());
        pageMessages.clear();
        connect(mgr.get(), &JxDeviceMgr::sig_sendPageMessage, this,
                [this](const QString& page, const QString& method, const QString& value) {
                    pageMessages << page + '|' + method + '|' + value;
                });
    }

    void cleanup()
    {
        mgr.reset();
        host.reset();
        Common::Instance()->setGuide(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void mainDialogOpensOnceAndSearches()
    {
        const int searches = registry->searchCount();
        mgr->showDeviceConnectionView(true, false, false);
        QVERIFY(dialog());
        QCOMPARE(dialog()->parentWidget(), host->frame);
        QVERIFY(dialog()->isVisible());
        QVERIFY(dialog()->m_forMake);
        QCOMPARE(host->calls, QStringList{"showWithMask:0"});
        QCOMPARE(dialog()->form()->stkMainLeft->currentWidget(), dialog()->form()->pageNoDevice);
        QTRY_COMPARE(registry->searchCount(), searches + 1);
        QVERIFY(mgr->isDeviceConnectionVisible());

        // While it is visible a second call only takes the flags.
        Common::Instance()->setGuide(true);
        host->calls.clear();
        mgr->showDeviceConnectionView(false, true, true);
        QVERIFY(JxDeviceMgrTestAccess::reconnectInCut(*mgr));
        QVERIFY(JxDeviceMgrTestAccess::hideAfterConnect(*mgr));
        QVERIFY(dialog()->m_forMake);
        QCOMPARE(host->calls, QStringList{"guideStep:3"});
        QCoreApplication::processEvents();
        QCOMPARE(registry->searchCount(), searches + 1);
    }

    void guideShowsTheDialogWithoutAMask()
    {
        Common::Instance()->setGuide(true);
        mgr->showDeviceConnectionView(false, false, false);
        QVERIFY(dialog()->isVisible());
        QCOMPARE(host->calls, QStringList{"guideStep:3"});
        QVERIFY(dialog()->form()->btnClose->isHidden());
    }

    void openingStopsTheReconnectLoop_data()
    {
        QTest::addColumn<bool>("calibration");
        QTest::newRow("main dialog") << false;
        QTest::newRow("calibration dialog") << true;
    }

    void openingStopsTheReconnectLoop()
    {
        QFETCH(bool, calibration);
        QPointer<QTimer> timer = new QTimer(mgr.get());
        timer->start(100000);
        JxDeviceMgrTestAccess::reconnectTimer(*mgr) = timer;
        JxDeviceMgrTestAccess::loopSearching(*mgr) = true;
        QTest::ignoreMessage(QtInfoMsg, "stop connect last device timer");
        QTest::ignoreMessage(QtInfoMsg, "stop connect process");
        if (calibration)
            mgr->showDeviceConnectionView(&host->window, false, false);
        else
            mgr->showDeviceConnectionView(false, false, false);
        // Stopped and forgotten at once; deleted from the event loop (the
        // loop may be stopped from the timer's own time-out).
        QVERIFY(timer && !timer->isActive());
        QVERIFY(!JxDeviceMgrTestAccess::reconnectTimer(*mgr));
        QTRY_VERIFY(timer.isNull());
        QVERIFY(!JxDeviceMgrTestAccess::loopSearching(*mgr));
    }

    void closingTheMainDialog_data()
    {
        QTest::addColumn<bool>("cancelMake");
        QTest::addColumn<bool>("reconnectInCut");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("plain") << false << false << false << QStringList{"hideWithMask"};
        QTest::newRow("after a reconnect from the incompatible tip")
            << true << false << false << QStringList{"cancelMakePage", "hideWithMask"};
        QTest::newRow("reconnect during a cut")
            << false << true << false << QStringList{"hideWithMask", "returnLastStepInMakeCut"};
        QTest::newRow("guide moves on to the next step")
            << true << false << true
            << QStringList{"hideWithMask", "destroyBeginnerGuide",
                           "focusBeginnerGuide:10,20,30,40:cut_confirmmat_click"};
    }

    void closingTheMainDialog()
    {
        QFETCH(bool, cancelMake);
        QFETCH(bool, reconnectInCut);
        QFETCH(bool, guide);
        QFETCH(QStringList, calls);
        host->hasMakePage = true;
        host->makePageWidget->show();
        mgr->showDeviceConnectionView(false, reconnectInCut, false);
        JxDeviceMgrTestAccess::cancelMake(*mgr) = cancelMake;
        Common::Instance()->setGuide(guide);
        host->calls.clear();
        QSignalSpy closed(mgr.get(), &JxDeviceMgr::sig_closeConnectionView);
        QPointer<DeviceConnectionView> kept = dialog();
        QTest::mouseClick(kept->form()->btnClose, Qt::LeftButton);
        QCOMPARE(host->calls, calls);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!kept.isNull());  // hidden and kept
        QVERIFY(!kept->isVisible());
        QCOMPARE(JxDeviceMgrTestAccess::cancelMake(*mgr), cancelMake && guide);
        // The next call reuses it.
        mgr->showDeviceConnectionView(false, false, false);
        QCOMPARE(dialog(), kept.data());
    }

    void aConnectionClearsAPendingCancel()
    {
        testsupport::SimulatedMachine* machine = registry->addUsb(QStringLiteral("M760-USB"));
        host->hasMakePage = true;
        host->makePageWidget->show();
        mgr->showDeviceConnectionView(false, false, true);
        JxDeviceMgrTestAccess::cancelMake(*mgr) = true;
        QVERIFY(connectTo(machine));
        QVERIFY(!JxDeviceMgrTestAccess::cancelMake(*mgr));
        host->calls.clear();
        mgr->showDeviceConnectionView(false, false, false);
        QMetaObject::invokeMethod(dialog(), "closeWindow");
        QVERIFY(!host->calls.contains("cancelMakePage"));
    }

    void hubRequestHidesTheDialogs()
    {
        mgr->showDeviceConnectionView(false, false, false);
        QWidget calibrationWindow;
        mgr->showDeviceConnectionView(&calibrationWindow, false, false);
        QPointer<DeviceConnectionView> calibration = host->calibrationConnectionView();
        QVERIFY(calibration);
        host->calls.clear();
        emit JxDeviceNotifier::instance()->hideDeviceConnect();
        QCOMPARE(host->calls, QStringList{"hideWithMask"});
        QVERIFY(!dialog()->isVisible());
        QVERIFY(!host->calibrationConnectionView());
        QTRY_VERIFY(calibration.isNull());
    }

    void calibrationDialog()
    {
        QWidget calibrationWindow;
        calibrationWindow.resize(800, 700);
        calibrationWindow.show();
        const int searches = registry->searchCount();
        mgr->showDeviceConnectionView(&calibrationWindow, true, true);
        DeviceConnectionView* calibration = host->calibrationConnectionView();
        QVERIFY(calibration);
        QCOMPARE(calibration->parentWidget(), &calibrationWindow);
        QVERIFY(calibration->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(calibration->isVisible());
        QCOMPARE(calibration->pos(), QPoint((800 - calibration->width()) / 2, (700 - calibration->height()) / 2));
        QVERIFY(!host->connectionView());
        QVERIFY(mgr->isDeviceConnectionVisible());  // the calibration dialog alone
        QVERIFY(host->calls.isEmpty());             // no mask
        QTRY_COMPARE(registry->searchCount(), searches + 1);
    }

    void closingTheCalibrationDialog_data()
    {
        QTest::addColumn<bool>("forMake");
        QTest::addColumn<bool>("padSetting");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("padSignals");
        QTest::newRow("not for making") << false << true << QStringList() << 0;
        QTest::newRow("for making, pressure calibration")
            << true << false << QStringList{"hidePressCalibration", "cancelMakePage"} << 0;
        QTest::newRow("for making, pad setting") << true << true << QStringList{"cancelMakePage"} << 1;
    }

    void closingTheCalibrationDialog()
    {
        QFETCH(bool, forMake);
        QFETCH(bool, padSetting);
        QFETCH(QStringList, calls);
        QFETCH(int, padSignals);
        host->hasMakePage = true;
        QWidget calibrationWindow;
        mgr->showDeviceConnectionView(&calibrationWindow, forMake, padSetting);
        QPointer<DeviceConnectionView> calibration = host->calibrationConnectionView();
        JxDeviceMgrTestAccess::cancelMake(*mgr) = true;
        QSignalSpy pad(mgr.get(), &JxDeviceMgr::sig_closePadSettingWidget);
        QStringList alsoHeard;
        connect(calibration.data(), &DeviceConnectionView::closeWindow, this, [&] { alsoHeard << "closeWindow"; });
        QTest::keyClick(calibration, Qt::Key_Escape);
        // Closed inside its own signal: forgotten and hidden at once, deleted
        // from the event loop, and the signal still reaches its other
        // receivers.
        QVERIFY(!host->calibrationConnectionView());
        QVERIFY(calibration && !calibration->isVisible());
        QCOMPARE(alsoHeard, QStringList{"closeWindow"});
        QTRY_VERIFY(calibration.isNull());
        QCOMPARE(host->calls, calls);
        QCOMPARE(pad.count(), padSignals);
        QCOMPARE(JxDeviceMgrTestAccess::cancelMake(*mgr), !forMake);
        // The next call builds a new one.
        mgr->showDeviceConnectionView(&calibrationWindow, false, false);
        QVERIFY(host->calibrationConnectionView());
    }

    void disconnectingTheCurrentMachine()
    {
        testsupport::SimulatedMachine* machine = registry->addUsb(QStringLiteral("M760-USB"));
        mgr->showDeviceConnectionView(false, false, false);
        QVERIFY(connectTo(machine));
        QCOMPARE(dialog()->form()->stkMainLeft->currentWidget(), dialog()->form()->pageConnectedDevice);
        QSignalSpy status(mgr.get(), &JxDeviceMgr::sig_updateDeviceConnectionStatus);
        QTest::mouseClick(dialog()->form()->btnDisconnect, Qt::LeftButton);
        QVERIFY(!transport().isDeviceConnected());
        QCOMPARE(status.first(), (QList<QVariant>{false, QString()}));
        const Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
        QVERIFY(current.name.isEmpty());
        QVERIFY(!current.isConnected);
        QCOMPARE(current.type, QStringLiteral("M760"));
        QCOMPARE(dialog()->form()->stkMainLeft->currentWidget(), dialog()->form()->pageNoDevice);
        QVERIFY(dialog()->isVisible());
    }

    void newDeviceTipSwitches_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("usb");
        QTest::newRow("to USB") << "M760-USB" << true;
        QTest::newRow("to HID") << "M720-HID" << false;
    }

    void newDeviceTipSwitches()
    {
        QFETCH(QString, newName);
        QFETCH(bool, usb);
        testsupport::SimulatedMachine* bluetooth = registry->addBluetooth(QStringLiteral("Lumo"), "AA:01", -50);
        registry->addUsb(QStringLiteral("M760-USB"));
        registry->addHid(QStringLiteral("M720-HID"));
        const int before = registry->searchCount();
        mgr->showDeviceConnectionView(false, false, false);
        QTRY_COMPARE(registry->searchCount(), before + 1);
        QVERIFY(connectTo(bluetooth));
        mgr->deviceReport().upsertDevice(QJsonObject{{"mac", "AA:01"}, {"rssi", -50}, {"name", "Lumo"}});
        host->calls.clear();

        mgr->showChangeToNewDevice(QStringLiteral("Lumo"), newName);
        QPointer<NewDeviceTipsView> tip = host->newDeviceTipsView();
        QVERIFY(tip);
        QCOMPARE(tip->parentWidget(), host->frame);
        QCOMPARE(tip->form()->labNewDevice->text(), " " + newName);
        QCOMPARE(host->calls, QStringList{"showWithMask:0"});
        // A further notice refills the same tip.
        mgr->showChangeToNewDevice(QStringLiteral("Lumo"), newName);
        QCOMPARE(host->newDeviceTipsView(), tip.data());

        const int searches = registry->searchCount();
        QTest::mouseClick(tip->form()->btnOK, Qt::LeftButton);
        QVERIFY(!transport().isDeviceConnected());  // dropped at once
        QVERIFY(host->calls.contains("hideShadowMask"));
        QTRY_VERIFY(tip.isNull());
        QTRY_VERIFY(transport().isDeviceConnected());
        const Jxen::_Jx_DEVICE_DATA now = transport().connectedDevice();
        QCOMPARE(now.name, newName);
        QCOMPARE(now.isUsb, usb);
        QCOMPARE(now.isHid, !usb);
        QVERIFY(mgr->deviceReport().m_beginTime.isValid());
        QCOMPARE(mgr->deviceReport().getDeviceCount(), usb ? 1 : 0);
        if (!usb) {
            QCOMPARE(now.type, Common::Instance()->getFirstDeviceK7().type);
            QTRY_VERIFY(registry->searchCount() > searches);  // the dialog searches again at once
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(registry->searchCount(), searches);
        }
    }

    void incompatibleTipContinue_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("outside the guide") << false << QStringList{"hideShadowMask2", "cancelMakePage", "canvasMake"};
        QTest::newRow("during the guide")
            << true << QStringList{"hideShadowMask2",       "setMainPageGuide:0,0", "closePadSettingWidget",
                                   "stopGuideRevertCanvas", "destroyBeginnerGuide", "resetResizable:1"};
    }

    void incompatibleTipContinue()
    {
        QFETCH(bool, guide);
        QFETCH(QStringList, calls);
        host->hasMakePage = true;
        Common::Instance()->setGuide(guide);
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        Jxen::_Jx_DEVICE_DATA current = devicetest::knownModel(QStringLiteral("M74"));
        Common::Instance()->setCurrentDeviceData(current);
        Jxen::_Jx_DEVICE_DATA device = current;
        device.name = QStringLiteral("M74-USB");
        QSignalSpy hubRequest(JxDeviceNotifier::instance(), &JxDeviceNotifier::requestHideDeviceConnect);

        mgr->showDeviceStatusTipsView(device, true);
        QPointer<DeviceStatusTipsView> tip = onlyTip(&host->window);
        QVERIFY(tip);
        QCOMPARE(host->calls, QStringList{"showShadowMask2:1:background-color: rgba(0, 0, 0, 76);"});
        QCOMPARE(tip->form()->stackedWidget->currentWidget(), tip->form()->pageIncompatibleDevice);
        QVERIFY(tip->isVisible());
        host->calls.clear();

        QTest::mouseClick(tip->form()->btnOKIncompatible, Qt::LeftButton);
        QTRY_VERIFY(tip.isNull());
        if (!guide)
            QTRY_VERIFY(host->calls.contains("canvasMake"));
        // The mask is hidden once more when the closed tip is gone; where that
        // falls among the other calls depends on the event loop.
        QStringList seen = host->calls;
        for (int i = seen.lastIndexOf(QStringLiteral("hideShadowMask2")); i > 0;
             i = seen.lastIndexOf(QStringLiteral("hideShadowMask2")))
            seen.removeAt(i);
        QCOMPARE(seen.mid(0, calls.size()), calls);
        QVERIFY(JxDeviceMgrTestAccess::statusTipsConfirmed(*mgr));
        QCOMPARE(hubRequest.count(), guide ? 1 : 0);
        QCOMPARE(pageMessages.contains("MainPage|stopGuideToMainPage|"), guide);
        QCOMPARE(Common::Instance()->isGuide(), false);
        QCOMPARE(Jxen::JxConfigManager::instance()->isBeginnerGuide(), !guide);
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        QCOMPARE(config->getLastConnectedModelType(), QStringLiteral("M74"));
        QCOMPARE(config->getLastConnectedModel(), current.series);
        QCOMPARE(config->getLastConnectedDeviceName(), QStringLiteral("M74-USB"));
    }

    void incompatibleTipReconnect_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered as the last machine") << true;
        QTest::newRow("not remembered") << false;
    }

    void incompatibleTipReconnect()
    {
        QFETCH(bool, remember);
        host->hasMakePage = true;
        host->makePageWidget->show();
        Jxen::_Jx_DEVICE_DATA device = devicetest::knownModel(QStringLiteral("M760"));
        device.name = QStringLiteral("Lumo");
        mgr->showDeviceStatusTipsView(device, remember);
        QPointer<DeviceStatusTipsView> tip = onlyTip(&host->window);
        QTest::mouseClick(tip->form()->btnReconnectIncompatible, Qt::LeftButton);
        QTRY_VERIFY(tip.isNull());
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedDeviceName(),
                 remember ? QStringLiteral("Lumo") : QStringLiteral("M720-HID"));
        QVERIFY(JxDeviceMgrTestAccess::statusTipsConfirmed(*mgr));
        QVERIFY(dialog() && dialog()->isVisible());
        QVERIFY(JxDeviceMgrTestAccess::hideAfterConnect(*mgr));
        QVERIFY(JxDeviceMgrTestAccess::cancelMake(*mgr));

        // Closing that dialog outside the guide cancels the make page.
        host->calls.clear();
        QTest::mouseClick(dialog()->form()->btnClose, Qt::LeftButton);
        QCOMPARE(host->calls.first(), QStringLiteral("cancelMakePage"));
        QVERIFY(!JxDeviceMgrTestAccess::cancelMake(*mgr));
    }

    void printTip()
    {
        mgr->showDisconnectDeviceInPrintTips();
        QPointer<DeviceStatusTipsView> first = onlyTip(host->frame);
        QVERIFY(first);
        QCOMPARE(first->form()->stackedWidget->currentWidget(), first->form()->pageDisconnectDevicePrint);
        QCOMPARE(host->printTipsView(), first.data());
        mgr->showDisconnectDeviceInPrintTips();  // the earlier one goes first
        QVERIFY(first.isNull());
        QPointer<DeviceStatusTipsView> tip = host->printTipsView();
        QCOMPARE(host->callsStartingWith("showShadowMask2").size(), 2);

        QSignalSpy confirmed(mgr.get(), &JxDeviceMgr::sig_confirmDisconnectDeviceInMake);
        QTest::mouseClick(tip->form()->btnReconnect, Qt::LeftButton);
        QCOMPARE(confirmed.count(), 1);
        QTRY_VERIFY(tip.isNull());
        QVERIFY(dialog() && dialog()->isVisible());
        QVERIFY(JxDeviceMgrTestAccess::hideAfterConnect(*mgr));
        QVERIFY(host->calls.contains("hideShadowMask2"));
    }

    // Without a host no panel opens; the panels of a host without a main
    // window open only the calibration dialog, a child of its caller's.
    void withoutAMainWindowNoPanelIsCreated_data()
    {
        QTest::addColumn<bool>("panelsWithoutWindow");
        QTest::newRow("no host") << false;
        QTest::newRow("panels without a main window") << true;
    }

    void withoutAMainWindowNoPanelIsCreated()
    {
        QFETCH(bool, panelsWithoutWindow);
        devicetest::PanelsWithoutWindow panels;
        mgr->setWindowHost(panelsWithoutWindow ? &panels : nullptr);
        mgr->showDeviceConnectionView(false, false, false);
        mgr->showChangeToNewDevice(QStringLiteral("A"), QStringLiteral("B-USB"));
        mgr->showDeviceStatusTipsView(devicetest::knownModel(QStringLiteral("M760")), true);
        mgr->showDisconnectDeviceInPrintTips();
        mgr->showGoPrint();
        QVERIFY(!panels.connectionView());
        QVERIFY(!panels.newDeviceTipsView());
        QVERIFY(!panels.printTipsView());
        QVERIFY(!panels.printView());
        for (QWidget* widget : QApplication::allWidgets()) {
            QVERIFY(!qobject_cast<DeviceConnectionView*>(widget));
            QVERIFY(!qobject_cast<NewDeviceTipsView*>(widget));
            QVERIFY(!qobject_cast<DeviceStatusTipsView*>(widget));
        }
        QVERIFY(!mgr->isDeviceConnectionVisible());

        QWidget calibrationWindow;
        mgr->showDeviceConnectionView(&calibrationWindow, false, false);
        QCOMPARE(panels.calibrationConnectionView() != nullptr, panelsWithoutWindow);
        if (panelsWithoutWindow)
            QCOMPARE(panels.calibrationConnectionView()->parentWidget(), &calibrationWindow);
        mgr->setWindowHost(nullptr);
    }
};

DORVIK_TEST_MAIN(TestDeviceViews)
#include "tst_device_views.moc"
