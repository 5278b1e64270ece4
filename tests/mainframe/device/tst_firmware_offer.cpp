#include "TestSupport.h"

#include "Common.h"
#include "DeviceMgrFixture.h"
#include "FakeHttpServer.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxConfigManager.h"
#include "JxDeviceNotifier.h"
#include "JxK7PrintView.h"
#include "SimulatedK7.h"
#include "SimulatedMachineRegistry.h"
#include "SimulatedYmodemReceiver.h"
#include "device_adapter_k7.h"
#include "device_manager.h"
#include "ui_firmwareupgradeview.h"
#include "ui_upgradeprocessview.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using devicetest::RecordingHost;

// The firmware offer after a connection (check, prompt, progress view), the
// make entry and the print view of the connection manager.
class TestFirmwareOffer : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachineRegistry> registry;
    testsupport::SimulatedMachine* machine = nullptr;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<JxDeviceMgr> mgr;
    QStringList pageMessages;

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }

    void setCurrent(const QString& firmware, const QString& sn, const QString& address = QString())
    {
        Jxen::_Jx_DEVICE_DATA device = machine->record();
        device.firmwareVer = firmware;
        device.snNumber = sn;
        device.address = address;
        device.isConnected = true;
        Common::Instance()->setCurrentDeviceData(device);
    }

    void offerFile(bool forced)
    {
        server.route(
            "POST", "/firmware/version/latest",
            testsupport::FakeResponse::json(QByteArray("{\"data\":{\"firmWareFileUrl\":\"") + server.baseUrl().toUtf8()
                                            + "/files/fw_2.0.bin\",\"version\":\"2.0\","
                                            + "\"forcedFlag\":" + (forced ? "true" : "false") + "}}"));
        server.route("GET", "/files/fw_2.0.bin", testsupport::FakeResponse::bytes("IMAGE"));
    }

    static void pressEscape(QWidget* widget)
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    // The connection dialog shown, opened for making or not.
    DeviceConnectionView* showConnectionDialog(bool forMake)
    {
        auto* view = new DeviceConnectionView(host->frame);
        view->m_forMake = forMake;
        view->show();
        JxDevicePanelHostTestAccess::connectionView(*host) = view;
        return view;
    }

    // With no delay the make step runs at the next turn of the event loop.
    static void runMakeStep()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        registry = std::make_unique<testsupport::SimulatedMachineRegistry>(transport());
        machine = registry->addUsb(QStringLiteral("M760-USB"));
        transport().connectToDevice(machine->record(), false);
        QTRY_VERIFY(transport().isDeviceConnected());
        devicetest::useShortDelays();
        JxDeviceMgr::timing().makeStepMs = 10;
        UpgradeProcessView::successDisconnectMs() = 10;
    }

    void init()
    {
        if (!transport().isDeviceConnected()) {
            transport().connectToDevice(machine->record(), false);
            QTRY_VERIFY(transport().isDeviceConnected());
        }
        server.clearRequests();
        server.route("POST", "/firmware/version/latest", testsupport::FakeResponse::json("{\"data\":{}}"));
        Common::Instance()->setGuide(false);
        Jxen::JxConfigManager::instance()->setNotUpdateFirmwareVersion(QString());
        host = std::make_unique<RecordingHost>();
        host->window.show();
        mgr = std::make_unique<JxDeviceMgr>();
        mgr->setWindowHost(host.get());
        setCurrent(QStringLiteral("XY_V1.0"), QStringLiteral("SN1"));
        pageMessages.clear();
        connect(mgr.get(), &JxDeviceMgr::sig_sendPageMessage, this,
                [this](const QString& page, const QString& method, const QString& value) {
                    pageMessages << page + "|" + method + "|" + value;
                });
    }

    void cleanup()
    {
        mgr.reset();
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase()
    {
        transport().disconnectDevice();
        registry.reset();
    }

    // ---- prompt

    void promptHeights_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("height");
        QTest::newRow("full, Chinese") << true << "full" << 470;
        QTest::newRow("full, other") << false << "full" << 510;
        QTest::newRow("forced, Chinese") << true << "forced" << 420;
        QTest::newRow("forced, other") << false << "forced" << 460;
        QTest::newRow("no later button, other") << false << "notSeconds" << 460;
    }

    void promptHeights()
    {
        QFETCH(bool, chinese);
        QFETCH(QString, mode);
        QFETCH(int, height);
        host->chinese = chinese;
        auto* prompt = new FirmwareUpgradeView(host->frame);
        if (mode == "forced")
            prompt->setForcedUpgradeMode();
        else if (mode == "notSeconds")
            prompt->setNotSecondsModel();
        QCOMPARE(prompt->height(), height);
        QCOMPARE(prompt->form()->btnClose->isHidden(), mode == "forced");
        QCOMPARE(prompt->form()->btnCancel->isHidden(), mode != "full");
        QCOMPARE(prompt->form()->labDescription->toPlainText(), mode == "forced"
                                                                    ? QStringLiteral("cut_FoundFirmwareForce")
                                                                    : QStringLiteral("cut_FoundFirmwareOptional"));
        delete prompt;
    }

    void promptButtons_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("upgradeNow");
        QTest::addColumn<bool>("moduleCheck");
        QTest::addColumn<QString>("putOff");
        QTest::newRow("upgrade now") << "ok" << true << false << "";
        QTest::newRow("upgrade later") << "later" << false << false << "2.0";
        QTest::newRow("close") << "close" << false << true << "";
        QTest::newRow("Escape, forced") << "escape" << false << true << "";
    }

    void promptButtons()
    {
        QFETCH(QString, action);
        QFETCH(bool, upgradeNow);
        QFETCH(bool, moduleCheck);
        QFETCH(QString, putOff);
        QPointer<FirmwareUpgradeView> prompt = new FirmwareUpgradeView(host->frame);
        prompt->setLatestVersion(QStringLiteral("2.0"));
        prompt->setCurrentVersion(QStringLiteral("1.0"));
        QCOMPARE(prompt->form()->labCurrentVersion->text(), QStringLiteral("V 1.0"));
        prompt->show();
        QSignalSpy now(prompt.data(), &FirmwareUpgradeView::sig_upgradeNow);
        QSignalSpy module(JxDeviceNotifier::instance(), &JxDeviceNotifier::requestModuleUpgradeCheck);
        if (action == "ok")
            QTest::mouseClick(prompt->form()->btnOK, Qt::LeftButton);
        else if (action == "later")
            QTest::mouseClick(prompt->form()->btnCancel, Qt::LeftButton);
        else if (action == "close")
            QTest::mouseClick(prompt->form()->btnClose, Qt::LeftButton);
        else {
            prompt->setForcedUpgradeMode();
            pressEscape(prompt);
        }
        QCOMPARE(now.size(), upgradeNow ? 1 : 0);
        QCOMPARE(module.size(), moduleCheck ? 1 : 0);
        QCOMPARE(Jxen::JxConfigManager::instance()->getNotUpdateFirmwareVersion(), putOff);
        QTRY_VERIFY(prompt.isNull());  // deleted when closed
    }

    // ---- progress view

    void progressHeights_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<int>("height");
        QTest::newRow("progress, Chinese") << true << 0 << false << 260;
        QTest::newRow("progress, other") << false << 0 << false << 284;
        QTest::newRow("progress, forced, Chinese") << true << 0 << true << 196;
        QTest::newRow("progress, forced, other") << false << 0 << true << 220;
        QTest::newRow("success, Chinese") << true << 1 << false << 226;
        QTest::newRow("success, other") << false << 1 << false << 250;
        QTest::newRow("failure, Chinese") << true << 2 << false << 260;
        QTest::newRow("failure, other") << false << 2 << false << 280;
    }

    void progressHeights()
    {
        QFETCH(bool, chinese);
        QFETCH(int, page);
        QFETCH(bool, forced);
        QFETCH(int, height);
        host->chinese = chinese;
        auto* view = new UpgradeProcessView(host->frame);
        view->form()->stackedWidgetMain->setCurrentIndex(page);
        if (forced)
            view->setForcedUpgradeMode();
        QCOMPARE(view->height(), height);
        QCOMPARE(view->form()->stackedWidgetMain->currentIndex(), page);
        delete view;
    }

    void progressTimerArithmetic_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("report");
        QTest::addColumn<int>("end");
        QTest::newRow("20 from 0") << 0 << 20 << 24;
        QTest::newRow("50 from 24: the stopping tick still adds 2") << 24 << 50 << 54;
        QTest::newRow("100 from 81 stops climbing at 89") << 81 << 100 << 89;
        QTest::newRow("100 from 80 stops climbing at 88") << 80 << 100 << 88;
    }

    void progressTimerArithmetic()
    {
        QFETCH(int, start);
        QFETCH(int, report);
        QFETCH(int, end);
        auto* view = new UpgradeProcessView(host->frame);
        view->form()->progressBar->setValue(start);
        view->setUpgradeProcess(report);
        QVERIFY(view->progressTimer()->isActive());
        if (end < 88)
            QTRY_VERIFY(!view->progressTimer()->isActive());
        QTRY_COMPARE(view->form()->progressBar->value(), end);
        QCOMPARE(view->form()->labelProgress->text(), QString::number(end) + "%");
        // A report while another page shows changes nothing.
        view->setDeviceFailed();
        view->setUpgradeProcess(60);
        QVERIFY(!view->progressTimer()->isActive());
        delete view;
    }

    void k7Outcomes_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("disconnects");
        QTest::newRow("finished at 99") << 99 << "AA:01" << 2 << false;
        QTest::newRow("finished at 100, address") << 100 << "AA:01" << 1 << true;
        QTest::newRow("finished at 100, no address") << 100 << "" << 1 << false;
    }

    void k7Outcomes()
    {
        QFETCH(int, last);
        QFETCH(QString, address);
        QFETCH(int, page);
        QFETCH(bool, disconnects);
        setCurrent(QStringLiteral("1.0"), QStringLiteral("SN1"), address);
        auto* view = new UpgradeProcessView(host->frame);
        emit transport().sig_updateFirmwareProgress(150);  // out of range: ignored
        QCOMPARE(view->form()->progressBar->value(), 0);
        emit transport().sig_updateFirmwareProgress(last);
        QCOMPARE(view->form()->progressBar->value(), last);
        QSignalSpy status(mgr.get(), &JxDeviceMgr::sig_updateDeviceConnectionStatus);
        emit transport().sig_updateFirmwareFinished();
        QCOMPARE(view->form()->stackedWidgetMain->currentIndex(), page);
        if (disconnects)
            QTRY_VERIFY(!transport().isDeviceConnected());
        else
            QCOMPARE(status.size(), 0);
        delete view;
    }

    void progressButtons()
    {
        // Escape in forced mode does not stop the upgrade; the help button
        // disconnects and opens the help centre; retry without a machine asks
        // for the connection dialog.
        auto* view = new UpgradeProcessView(host->frame);
        QPointer<UpgradeProcessView> guard(view);
        view->show();
        view->setForcedUpgradeMode();
        pressEscape(view);
        QVERIFY(!guard.isNull());
        QVERIFY(view->isVisible());
        view->setDeviceFailed();
        QVERIFY(view->form()->btnHelpCenter->isHidden());
        QMetaObject::invokeMethod(view, "on_btnHelpCenter_clicked");
        QCOMPARE(host->callsStartingWith("openHelpCenter").size(), 1);
        QTRY_VERIFY(!transport().isDeviceConnected());
        Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
        QVERIFY(!current.isConnected);
        QSignalSpy dialog(view, &UpgradeProcessView::sig_showDeviceConnectionView);
        QTest::mouseClick(view->form()->btnRetry, Qt::LeftButton);
        QCOMPARE(dialog.size(), 1);
        QCOMPARE(view->form()->stackedWidgetMain->currentIndex(), 2);
        delete view;
    }

    void retryAfterAFailedK8Upgrade()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fw.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("IMAGE");
        file.close();
        FirmwareUpgradeViewModel::timing().verdictTimeoutMs = 100;
        FirmwareUpgradeViewModel::timing().fileDelayMs = 10;
        auto* view = new UpgradeProcessView(host->frame);
        view->show();
        view->doUpgradeAction(path);
        QTRY_COMPARE(view->form()->stackedWidgetMain->currentIndex(), 2);  // time-out
        QPointer<FirmwareUpgradeViewModel> model = view->viewModel();
        machine->clearRecording();
        QTest::mouseClick(view->form()->btnRetry, Qt::LeftButton);
        QCOMPARE(view->form()->stackedWidgetMain->currentIndex(), 0);
        QCOMPARE(view->viewModel(), model.data());
        QTRY_VERIFY(machine->receivedBytes().contains("IMAGE"));
        machine->send("\x01\x02" + QByteArray::fromHex(getCrc32("IMAGE").toLatin1()));
        QTRY_COMPARE(view->form()->stackedWidgetMain->currentIndex(), 1);
        delete view;
        FirmwareUpgradeViewModel::timing() = FirmwareUpgradeViewModel::Timing();
    }


    void retryAfterAFailedK7Upgrade()
    {
        // The K7 takes its firmware over Ymodem. The first transfer ends with
        // the cutter unplugged at its second data block (failure page); once
        // it is back, Retry sends the same file again and the cutter takes it
        // whole.
        const QByteArray key("0123456789abcdef");
        Jxen::JxConfigManager::instance()->setValue(Jxen::DeviceAdapterK7::linkKeySettingName(),
                                                    QString::fromLatin1(key));
        transport().disconnectDevice();
        QTRY_VERIFY(!transport().isDeviceConnected());
        testsupport::SimulatedMachine* k7Machine = registry->addHid(QStringLiteral("K7-HID"), QStringLiteral("M720"));
        auto k7 = testsupport::SimulatedK7::install(*k7Machine, key);
        auto failing = std::make_shared<testsupport::SimulatedYmodemReceiver>();
        failing->setRequestInterval(100);
        failing->unplugAtBlock(2);
        k7->setFirmwareReceiver(failing);
        const auto connectK7 = [&] {
            Jxen::_Jx_DEVICE_DATA record = k7Machine->record();
            record.isConnected = true;
            Common::Instance()->setCurrentDeviceData(record);
            transport().initDeviceAdapter();
            transport().connectToDevice(k7Machine->record(), false);
            QTRY_VERIFY(transport().isDeviceConnected());
            QVERIFY(Common::Instance()->currentMachineIsK7());
            // The connection's own queries (serial, firmware version) end first.
            QTRY_VERIFY_WITH_TIMEOUT(!Common::Instance()->getCurrentDevice().firmwareVer.isEmpty(), 10000);
        };
        connectK7();

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("k7.bin"));
        QByteArray firmware;
        for (int i = 0; i < 3000; ++i)
            firmware.append(char((i * 13) & 0xff));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(firmware);
        }
        mgr->showFirmwareUpgradeView(path, false, QStringLiteral("2.0"), true, false);
        QVERIFY(host->firmwareUpgradeView());
        QPointer<UpgradeProcessView> view = host->upgradeProcessView();
        QTest::mouseClick(host->firmwareUpgradeView()->form()->btnOK, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!transport().isDeviceConnected(), 20000);
        QVERIFY(view);
        QTRY_COMPARE(view->form()->stackedWidgetMain->currentIndex(), 2);
        QCOMPARE(failing->dataBlockSizes().size(), 1);
        QVERIFY(!failing->isFinished());
        QVERIFY(view->viewModel() == nullptr);  // the K7 never uses the K8/K9 transfer

        auto taking = std::make_shared<testsupport::SimulatedYmodemReceiver>();
        taking->setRequestInterval(100);
        k7->setFirmwareReceiver(taking);
        k7Machine->plugIn();
        connectK7();
        QTest::mouseClick(view->form()->btnRetry, Qt::LeftButton);
        QCOMPARE(view->form()->stackedWidgetMain->currentIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(view->form()->stackedWidgetMain->currentIndex(), 1, 20000);
        QVERIFY(taking->isFinished());
        QCOMPARE(taking->fileName(), QByteArray("k7.bin"));
        QCOMPARE(taking->data(), firmware);
        QCOMPARE(view->form()->progressBar->value(), 100);
        // The success disconnects the cutter (it restarts into the new
        // firmware); losing the link then keeps the success page.
        QTRY_VERIFY(!transport().isDeviceConnected());
        QCOMPARE(view->form()->stackedWidgetMain->currentIndex(), 1);
        delete view.data();

        transport().disconnectDevice();
        QTRY_VERIFY(!transport().isDeviceConnected());
        registry->clear();
        machine = registry->addUsb(QStringLiteral("M760-USB"));
    }

    // ---- the manager

    void firmwareCheckBranches_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("hid");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<int>("requests");
        QTest::newRow("K7 on HID: no check") << "M720" << true << false << 0;
        QTest::newRow("guide: make entry at once") << "M760" << false << true << 0;
        QTest::newRow("check") << "M760" << false << false << 1;
        QTest::newRow("K7 on USB: check") << "M720" << false << false << 1;
    }

    void firmwareCheckBranches()
    {
        QFETCH(QString, model);
        QFETCH(bool, hid);
        QFETCH(bool, guide);
        QFETCH(int, requests);
        Jxen::_Jx_DEVICE_DATA device = devicetest::knownModel(model);
        device.isHid = hid;
        device.firmwareVer = QStringLiteral("1.0");
        device.snNumber = QStringLiteral("SN1");
        Common::Instance()->setCurrentDeviceData(device);
        Common::Instance()->setGuide(guide);
        JxDeviceMgrTestAccess::firmwareChecked(*mgr) = true;
        // The dialog Make opened, still open while the machine came.
        auto* dialog = new DeviceConnectionView(host->frame);
        dialog->m_forMake = true;
        dialog->show();
        JxDevicePanelHostTestAccess::connectionView(*host) = dialog;
        mgr->doFirmwareUpdate(true);
        QCOMPARE(JxDeviceMgrTestAccess::firmwareChecked(*mgr), !(model == "M720" && hid));
        QCOMPARE(mgr->firmwareCheckModel() != nullptr, requests == 1);
        QTRY_COMPARE(server.requests("POST", "/firmware/version/latest").size(), requests);
        // Nothing newer (or the guide): the make entry follows; K7 on HID
        // leaves it to the connection's own delayed entry.
        if (!(model == "M720" && hid))
            QTRY_COMPARE(host->calls.count("canvasMake"), 1);
        else
            QVERIFY(!host->calls.contains("canvasMake"));
        QTRY_VERIFY(!mgr->firmwareCheckModel());
        Common::Instance()->setGuide(false);
    }

    void optionalOfferWaitsForMaking_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("dialogForMake");
        QTest::addColumn<bool>("offered");
        QTest::newRow("optional, plain") << false << false << true;
        QTest::newRow("optional, on the way to making") << false << true << false;
        QTest::newRow("forced, on the way to making") << true << true << true;
    }

    void optionalOfferWaitsForMaking()
    {
        QFETCH(bool, forced);
        QFETCH(bool, dialogForMake);
        QFETCH(bool, offered);
        offerFile(forced);
        auto* dialog = new DeviceConnectionView(host->frame);
        dialog->m_forMake = dialogForMake;
        dialog->setVisible(dialogForMake);
        JxDevicePanelHostTestAccess::connectionView(*host) = dialog;
        mgr->doFirmwareUpdate(true);
        if (offered) {
            QTRY_VERIFY(host->firmwareUpgradeView());
            FirmwareUpgradeView* prompt = host->firmwareUpgradeView();
            QCOMPARE(prompt->form()->labLatestVersion->text(), QStringLiteral("V 2.0"));
            QCOMPARE(prompt->form()->labCurrentVersion->text(), QStringLiteral("V XY_V1.0"));
            QCOMPARE(prompt->form()->btnCancel->isHidden(), forced);
            QCOMPARE(prompt->parentWidget(), host->frame);
            QVERIFY(host->calls.contains("showShadowMask:1:" + JxDeviceMgr::maskStyle()));
            QVERIFY(host->calls.contains("hideTextFilterPopup"));
            QVERIFY(!host->calls.contains("canvasMake"));
        } else {
            QTRY_COMPARE(host->calls.count("canvasMake"), 1);
            QVERIFY(!host->firmwareUpgradeView());
        }
    }

    void skipRule_data()
    {
        QTest::addColumn<QString>("putOff");
        QTest::addColumn<bool>("askedByHand");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("skippable");
        QTest::addColumn<bool>("shown");
        QTest::newRow("put off, automatic") << "2.0" << false << false << true << true;
        QTest::newRow("put off, not skippable") << "2.0" << false << false << false << true;
        QTest::newRow("put off, by hand") << "2.0" << true << false << true << true;
        QTest::newRow("put off, forced") << "2.0" << false << true << true << true;
        QTest::newRow("other version put off") << "1.9" << false << false << true << true;
        QTest::newRow("not connected") << "" << false << true << true << false;
    }

    void skipRule()
    {
        QFETCH(QString, putOff);
        QFETCH(bool, askedByHand);
        QFETCH(bool, forced);
        QFETCH(bool, skippable);
        QFETCH(bool, shown);
        if (QByteArray(QTest::currentDataTag()) == "not connected")
            transport().disconnectDevice();
        Jxen::JxConfigManager::instance()->setNotUpdateFirmwareVersion(putOff);
        // The first row's put-off offer is the only one skipped.
        const bool skipped = putOff == "2.0" && !askedByHand && !forced && skippable;
        mgr->showFirmwareUpgradeView(QStringLiteral("/x/fw.bin"), forced, QStringLiteral("2.0"), askedByHand,
                                     skippable);
        QCOMPARE(host->firmwareUpgradeView() != nullptr, shown && !skipped);
    }

    void promptReplacedAndUpgradeStarted()
    {
        mgr->showFirmwareUpgradeView(QStringLiteral("/x/fw.bin"), false, QStringLiteral("2.0"), false, true);
        QPointer<FirmwareUpgradeView> first = host->firmwareUpgradeView();
        QPointer<UpgradeProcessView> firstProgress = host->upgradeProcessView();
        QVERIFY(first && firstProgress);
        // A second offer replaces the prompt and its progress view that never started.
        mgr->showFirmwareUpgradeView(QStringLiteral("/x/fw.bin"), false, QStringLiteral("2.1"), false, true);
        QVERIFY(first.isNull());
        QVERIFY(firstProgress.isNull());
        QVERIFY(host->calls.contains("hideShadowMask"));

        // Upgrade now: the progress view stays and runs (a bad file fails at once).
        host->calls.clear();
        QPointer<UpgradeProcessView> progress = host->upgradeProcessView();
        QTest::mouseClick(host->firmwareUpgradeView()->form()->btnOK, Qt::LeftButton);
        QTRY_VERIFY(!host->firmwareUpgradeView());
        QVERIFY(!progress.isNull());
        QVERIFY(progress->isVisible());
        QVERIFY(!host->calls.contains("hideShadowMask"));
        QCOMPARE(progress->form()->stackedWidgetMain->currentIndex(), 2);  // "/x/fw.bin" cannot be read

        // Retry without a machine: the progress view goes, the dialog opens.
        transport().disconnectDevice();
        QTRY_VERIFY(!Common::Instance()->getCurrentDevice().isConnected || !transport().isDeviceConnected());
        setCurrent(QStringLiteral("1.0"), QStringLiteral("SN1"));
        Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
        current.isConnected = false;
        Common::Instance()->setCurrentDeviceData(current);
        QTest::mouseClick(progress->form()->btnRetry, Qt::LeftButton);
        QTRY_VERIFY(progress.isNull());
        QVERIFY(host->connectionView());
        QVERIFY(host->calls.contains("hideShadowMask"));
    }

    void makeEntry_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("forMake");
        QTest::addColumn<bool>("makePageVisible");
        QTest::addColumn<bool>("makes");
        QTest::newRow("dialog for making") << true << true << false << true;
        QTest::newRow("dialog not for making") << true << false << false << false;
        QTest::newRow("no dialog") << false << false << false << false;
        QTest::newRow("make page already visible") << true << true << true << false;
    }

    // The entry is due a moment after the machine is there; by then the
    // user may have closed the dialog, or pressed Make again: no second make
    // page is asked for.
    void makeEntryWaitsForNoneAskedMeanwhile_data()
    {
        QTest::addColumn<bool>("closeDialog");
        QTest::addColumn<bool>("showMakePage");
        QTest::newRow("dialog closed meanwhile") << true << false;
        QTest::newRow("make page shown meanwhile") << false << true;
    }

    void makeEntryWaitsForNoneAskedMeanwhile()
    {
        QFETCH(bool, closeDialog);
        QFETCH(bool, showMakePage);
        host->hasMakePage = true;
        host->makePageWidget->setVisible(false);
        DeviceConnectionView* view = showConnectionDialog(true);
        JxDeviceMgr::timing().makeStepMs = 0;
        host->calls.clear();
        mgr->enterMakeView();
        if (closeDialog)
            view->hide();
        if (showMakePage)
            host->makePageWidget->setVisible(true);
        runMakeStep();
        QCOMPARE(host->calls.count("canvasMake"), 0);
        // A dialog closed before the entry is asked for starts none either.
        if (closeDialog) {
            mgr->enterMakeView();
            runMakeStep();
            QCOMPARE(host->calls.count("canvasMake"), 0);
        }
        JxDeviceMgr::timing().makeStepMs = 10;
    }

    void makeEntry()
    {
        QFETCH(bool, dialog);
        QFETCH(bool, forMake);
        QFETCH(bool, makePageVisible);
        QFETCH(bool, makes);
        host->hasMakePage = true;
        host->makePageWidget->setVisible(makePageVisible);
        if (dialog)
            showConnectionDialog(forMake);
        JxDeviceMgr::timing().makeStepMs = 0;
        host->calls.clear();
        mgr->enterMakeView();
        runMakeStep();
        QCOMPARE(host->calls.count("canvasMake"), makes ? 1 : 0);
        if (makes) {
            QCOMPARE(host->calls, (QStringList{"hideWithMask", "hideShadowMask", "canvasMake"}));
            QVERIFY(host->connectionView()->isHidden());
        }
        JxDeviceMgr::timing().makeStepMs = 10;
    }

    void printView()
    {
        host->hasMakePage = true;
        mgr->showGoPrint();
        QPointer<JxK7PrintView> view = host->printView();
        QVERIFY(view);
        QCOMPARE(view->parentWidget(), host->frame);
        QVERIFY(view->isVisible());
        QVERIFY(view->m_hasCenterCutLine);
        QCOMPARE(view->label("labelPrintSize")->text(), QStringLiteral("A4"));
        QCOMPARE(host->calls.count("showShadowMask:1:" + JxDeviceMgr::maskStyle()), 1);
        mgr->raisePrintView();
        QCOMPARE(host->calls.count("showShadowMask:1:" + JxDeviceMgr::maskStyle()), 2);
        QTest::mouseClick(view->findChild<QPushButton*>("btnFinished"), Qt::LeftButton);
        QCOMPARE(pageMessages, QStringList{"MainPage|getPrintStatus|1"});
        QVERIFY(host->calls.contains("finishPrint"));
        QTRY_VERIFY(view.isNull());
        QVERIFY(!host->printView());

        // Closing sends nothing; without a view raising changes nothing.
        host->calls.clear();
        mgr->showGoPrint();
        QTest::mouseClick(host->printView()->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        QCOMPARE(pageMessages.size(), 1);
        QVERIFY(!host->calls.contains("finishPrint"));
        QTRY_VERIFY(!host->printView());
        host->calls.clear();
        mgr->raisePrintView();
        QVERIFY(host->calls.isEmpty());
    }
};

DORVIK_TEST_MAIN(TestFirmwareOffer)
#include "tst_firmware_offer.moc"
