#include "TestSupport.h"

#include "FakeHttpServer.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxLoopbackLink.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "FakeWindowPages.h"
#include "jxmainwindow.h"
#include "JxToastEx.h"
#include "SimulatedMachine.h"
#include "device_connection_view.h"
#include "firmwareupgradeview.h"
#include "ui_firmwareupgradeview.h"
#include "device_manager.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

// A view model whose check runs the test's script instead of asking the
// server; counts the live models.
class ScriptedViewModel : public FirmwareUpgradeViewModel {
    Q_OBJECT
public:
    ScriptedViewModel() { ++live(); }
    ~ScriptedViewModel() override { --live(); }
    static int& live()
    {
        static int count = 0;
        return count;
    }
    static std::function<void(FirmwareUpgradeViewModel*, bool)>& script()
    {
        static std::function<void(FirmwareUpgradeViewModel*, bool)> hook;
        return hook;
    }
    void checkUpgradeVersion(bool thenModuleCheck) override
    {
        if (script())
            script()(this, thenModuleCheck);
    }
};

}  // namespace

// The latest-firmware check with view models that emit each answer sequence
// of the lookup, against a machine connected over the loopback link.
class TestMainFrameFirmware : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachine> machine;
    JxMainFrame* frame = nullptr;
    int created = 0;

    QList<Jxen::JxToastEx*> toasts() const { return frame->getMainWindow()->findChildren<Jxen::JxToastEx*>(); }

    void connectMachine()
    {
        auto& manager = Jxen::DeviceManager::instance();
        if (manager.isDeviceConnected())
            return;
        manager.connectToDevice(machine->record(), false);
        QVERIFY(testsupport::waitUntil([&] { return manager.isDeviceConnected(); }, 10000));
        // The connection shows its own toast; only the firmware answers count here.
        qDeleteAll(toasts());
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Dorvik-tst_mainframe_firmware"));
        Jxen::JxConfigManager::instance()->reload();
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        Jxen::DeviceManager::instance().setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
        machine = std::make_unique<testsupport::SimulatedMachine>();

        frame = JxMainFrame::install();
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
        frame->init(nullptr, QStringLiteral("Mervo_en_US"), false);
        QVERIFY(frame->m_deviceMgr);
        QVERIFY(frame->getMainWindow());
        frame->getMainWindow()->move(100, 50);

        JxMainFrame::firmwareViewModelFactory() = [this]() -> FirmwareUpgradeViewModel* {
            ++created;
            return new ScriptedViewModel;
        };
    }

    void init()
    {
        created = 0;
        if (DeviceConnectionView* dialog = frame->m_deviceHost->connectionView())
            dialog->hide();
        frame->m_deviceMgr->hideUpgradeView();
        qDeleteAll(toasts());
    }

    void cleanup()
    {
        ScriptedViewModel::script() = nullptr;
        // Every view model is released by the frame.
        QVERIFY(testsupport::waitUntil([] { return ScriptedViewModel::live() == 0; }));
    }

    void notConnectedOpensTheConnectionDialog()
    {
        QVERIFY(!Jxen::DeviceManager::instance().isDeviceConnected());
        bool checked = false;
        ScriptedViewModel::script() = [&](FirmwareUpgradeViewModel*, bool) { checked = true; };
        QTest::ignoreMessage(QtInfoMsg, "device is not connected when check latest firmware version");
        frame->queryLastestFirmwareVersion();
        DeviceConnectionView* dialog = frame->m_deviceHost->connectionView();
        QVERIFY(dialog);
        QVERIFY(!dialog->isHidden());  // shown (in a main window that is not on screen)
        QVERIFY(!dialog->m_forMake);
        QCOMPARE(created, 0);
        QVERIFY(!checked);
        QVERIFY(toasts().isEmpty());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("toast");             // its text; empty: none
        QTest::addColumn<QVariantList>("upgradeView");  // empty: not opened

        QTest::newRow("latest after the lookup") << "finish,latest"
                                                 << "cut_LatestVer" << QVariantList();
        QTest::newRow("no version on the machine") << "finish,nolocal" << QString() << QVariantList();
        QTest::newRow("downloaded, forced") << "upgrade:/data/fw_v2.bin:1:2.0" << QString()
                                            << QVariantList{"/data/fw_v2.bin", true, "2.0", true, false};
        QTest::newRow("downloaded, optional") << "upgrade:/data/fw_v3.bin:0:3.0" << QString()
                                              << QVariantList{"/data/fw_v3.bin", false, "3.0", true, false};
        // A newer version that could not be fetched, and a lookup without an
        // answer, are no "latest".
        QTest::newRow("new version without file") << "upgrade::0:2.0"
                                                  << "cut_FirmwareCheckFailed" << QVariantList();
        QTest::newRow("lookup failed") << "finish,failed"
                                       << "cut_FirmwareCheckFailed" << QVariantList();
    }

    void answers()
    {
        QFETCH(QString, sequence);
        QFETCH(QString, toast);
        QFETCH(QVariantList, upgradeView);
        connectMachine();

        bool askedSubWindows = false;
        ScriptedViewModel::script() = [&](FirmwareUpgradeViewModel* model, bool also) {
            askedSubWindows = also;
            // Answers come after the call has returned.
            QTimer::singleShot(0, model, [model, sequence] {
                for (const QString& step : sequence.split(',')) {
                    if (step == "finish")
                        emit model->sig_checkUpgradeFinish();
                    else if (step == "latest")
                        emit model->sig_alreadyLatestVersion("1.0");
                    else if (step == "nolocal")
                        emit model->sig_noLocalVersionInfo();
                    else if (step == "failed")
                        emit model->sig_checkUpgradeFailed("timeout");
                    else if (step.startsWith("upgrade:")) {
                        const QStringList parts = step.split(':');
                        emit model->sig_upgradeVersion(parts.at(1), parts.at(2) == "1", parts.at(3));
                    }
                }
            });
        };

        frame->queryLastestFirmwareVersion();
        QCOMPARE(created, 1);
        QVERIFY(askedSubWindows);
        QVERIFY(testsupport::waitUntil([] { return ScriptedViewModel::live() == 0; }));

        QVERIFY(!frame->m_deviceHost->connectionView() || frame->m_deviceHost->connectionView()->isHidden());
        // The offer asked by hand opens the prompt without the upgrade-later
        // button (and without the close button when forced).
        FirmwareUpgradeView* prompt = frame->m_deviceHost->firmwareUpgradeView();
        QCOMPARE(prompt != nullptr, !upgradeView.isEmpty());
        if (prompt) {
            QCOMPARE(prompt->form()->labLatestVersion->text(), QStringLiteral("V ") + upgradeView.at(2).toString());
            QVERIFY(prompt->form()->btnCancel->isHidden());
            QCOMPARE(prompt->form()->btnClose->isHidden(), upgradeView.at(1).toBool());
            QVERIFY(frame->m_deviceHost->upgradeProcessView());
        }

        const QList<Jxen::JxToastEx*> shown = toasts();
        QCOMPARE(shown.size(), toast.isEmpty() ? 0 : 1);
        if (toast.isEmpty())
            return;
        Jxen::JxToastEx* t = shown.first();
        JxMainWindow* window = frame->getMainWindow();
        const bool latest = toast == QLatin1String("cut_LatestVer");
        QCOMPARE(int(t->type()), int(latest ? Jxen::JxToastEx::Info : Jxen::JxToastEx::Error));
        QCOMPARE(t->textLabel()->text(), toast);
        QVERIFY(!t->textLabel()->wordWrap());
        QVERIFY(t->isVisible());
        QCOMPARE(t->pos(), window->mapToGlobal(QPoint(window->width() / 2 - t->width() / 2, 90)));
        // Only a check that could not be made offers to try again.
        QCOMPARE(t->linkButton()->isVisible(), !latest);
        if (latest)
            return;
        QCOMPARE(t->linkButton()->text(), QStringLiteral("cut_TryAgain"));
        QPointer<Jxen::JxToastEx> guard(t);
        QTest::mouseClick(t->linkButton(), Qt::LeftButton);
        QCOMPARE(created, 2);  // the lookup runs again
        QTRY_VERIFY(guard.isNull());
    }

    void eachCallHasItsOwnViewModel()
    {
        connectMachine();
        QList<QPointer<FirmwareUpgradeViewModel>> models;
        ScriptedViewModel::script() = [&](FirmwareUpgradeViewModel* model, bool) { models << model; };
        frame->queryLastestFirmwareVersion();
        frame->queryLastestFirmwareVersion();
        QCOMPARE(created, 2);
        QCOMPARE(models.size(), 2);
        QVERIFY(models.at(0) != models.at(1));
        QVERIFY(!models.at(0)->parent());
        // Each lives until its own lookup ends.
        emit models.at(0)->sig_checkUpgradeFinish();
        QVERIFY(testsupport::waitUntil([&] { return models.at(0).isNull(); }));
        QVERIFY(!models.at(1).isNull());
        emit models.at(1)->sig_checkUpgradeFinish();
        QVERIFY(testsupport::waitUntil([&] { return models.at(1).isNull(); }));
    }
};

DORVIK_TEST_MAIN(TestMainFrameFirmware)
#include "tst_mainframe_firmware.moc"
