#include "TestSupport.h"
#include "TrackRecorder.h"

#include "Common.h"
#include "FakeWindowPages.h"
#include "JxConfigManager.h"
#include "JxDeviceSelection.h"
#include "JxTrack.h"
#include "JxBeginner.h"
#include "JxPath.h"
#include "WindowHostRecorder.h"
#include "jxmainwindow.h"

#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

// The main window's one-time start-up steps: clean-up after a fresh
// installation, the start-up machine chooser and binding the beginner guide.
class TestMainWindowStartup : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    std::unique_ptr<JxMainWindow> window;
    QTemporaryDir dir;

    QString configPath() const { return QDir(Jxen::JxPath::getAppDataPath()).filePath(QStringLiteral("config.ini")); }
    QString markerPath() const { return dir.filePath(QStringLiteral("install.ini")); }

    void writeConfig()
    {
        QFile::remove(configPath());
        QSettings config(configPath(), QSettings::IniFormat);
        for (const char* key : {"userAlreadyLogged", "debugH5", "test", "deginnerGuide", "language", "keepMe"})
            config.setValue(QString::fromLatin1(key), QStringLiteral("1"));
        config.setValue(QStringLiteral("paths/resources"), QStringLiteral("/opt/res"));
    }

    void makeWindow()
    {
        window.reset();
        host.calls.clear();
        auto* pages = new FakeWindowPages;
        window = std::make_unique<JxMainWindow>(nullptr, pages);
        host.window = window.get();
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    static void choose(JxDeviceSelection* chooser, const QString& model)
    {
        Jxen::_Jx_DEVICE_DATA device;
        device.type = model;
        emit chooser->sig_selectDevice(device);
    }

    QStringList configKeys() const
    {
        QSettings config(configPath(), QSettings::IniFormat);
        QStringList keys = config.allKeys();
        keys.sort();
        return keys;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
        JxMainWindow::setInstallMarkerPath(markerPath());
    }

    void cleanupTestCase()
    {
        window.reset();
        Jxen::JxBeginner::destroyInstance();
        JxMainWindow::setInstallMarkerPath(QString());
        WindowHostRecorder::uninstall();
    }

    void installMarkerDefaultsToTheProgramFolder()
    {
        JxMainWindow::setInstallMarkerPath(QString());
        QCOMPARE(JxMainWindow::installMarkerPath(),
                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("install.ini")));
        JxMainWindow::setInstallMarkerPath(markerPath());
        QCOMPARE(JxMainWindow::installMarkerPath(), markerPath());
    }

    // marker contents ("" = no marker file) → whether the marker stays and
    // whether the four start-up keys are removed.
    void freshInstallationCleansStartupKeys_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("cleaned");
        QTest::newRow("installed") << "Installed=true\n" << true;
        QTest::newRow("not installed") << "Installed=false\n" << false;
        QTest::newRow("no Installed key") << "Other=true\n" << false;
        QTest::newRow("empty marker") << "\n" << false;
        QTest::newRow("no marker file") << "" << false;
    }
    void freshInstallationCleansStartupKeys()
    {
        QFETCH(QString, marker);
        QFETCH(bool, cleaned);
        writeConfig();
        QFile::remove(markerPath());
        if (!marker.isEmpty()) {
            QFile file(markerPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(marker.toLatin1());
        }
        const QStringList before = configKeys();

        JxMainWindow::checkIsUpdate();

        if (cleaned) {
            QVERIFY(!QFileInfo::exists(markerPath()));
            QCOMPARE(configKeys(), QStringList({"keepMe", "language", "paths/resources"}));
            QCOMPARE(QFileInfo(configPath()).permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        } else {
            QCOMPARE(QFileInfo::exists(markerPath()), !marker.isEmpty());
            QCOMPARE(configKeys(), before);
        }
    }

    // A marker without a settings file removes the marker and creates no
    // keys.
    void freshInstallationWithoutSettingsFile()
    {
        QFile::remove(configPath());
        QFile file(markerPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Installed=true\n");
        file.close();
        JxMainWindow::checkIsUpdate();
        QVERIFY(!QFileInfo::exists(markerPath()));
        QVERIFY(configKeys().isEmpty());
    }

    void chooserIsOnlyShownWhenConfigured()
    {
        makeWindow();
        Jxen::JxConfigManager::instance()->setShowDeviceSection(false);
        QVERIFY(!window->showDeviceSelection());
        window->initDeviceSelection();
        QVERIFY(!window->deviceSelection());
        QVERIFY(!window->deviceSelectionShown());
        QVERIFY(window->windowFrame()->findChildren<JxDeviceSelection*>().isEmpty());

        Jxen::JxConfigManager::instance()->setShowDeviceSection(true);
        QVERIFY(window->showDeviceSelection());
        JxDeviceSelection* chooser = window->deviceSelection();
        QVERIFY(chooser);
        QVERIFY(window->deviceSelectionShown());
        QCOMPARE(chooser->parentWidget(), window->windowFrame());
        QCOMPARE(chooser->geometry(), window->windowFrame()->rect());
        QVERIFY(chooser->isVisible());

        // Shown again: the same chooser, still covering the frame.
        chooser->hide();
        chooser->setGeometry(0, 0, 10, 10);
        QVERIFY(window->showDeviceSelection());
        QCOMPARE(window->deviceSelection(), chooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->geometry(), window->windowFrame()->rect());

        // Loading notices reach the canvas manager; the end of loading
        // reveals the chooser's buttons.
        chooser->setBtnVisable(false);
        host.calls.clear();
        emit JxWindowHost::instance()->showLoadding();
        emit JxWindowHost::instance()->hideLoadding();
        QCOMPARE(host.calls, QStringList({"showCanvasLoading", "hideCanvasLoading"}));
        QVERIFY(chooser->scrollArea()->isVisibleTo(chooser));
    }

    // model → what follows the choice.
    void choosingAMachineStoresItAndMovesOn_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("next");
        QTest::newRow("widget editor machine") << "K8"
                                               << "startFirstGuide";
        QTest::newRow("QML editor family") << "Z5"
                                           << "restartForMachineSwitch";
    }
    void choosingAMachineStoresItAndMovesOn()
    {
        QFETCH(QString, model);
        QFETCH(QString, next);
        makeWindow();
        Jxen::JxConfigManager::instance()->setShowDeviceSection(true);
        QVERIFY(window->showDeviceSelection());
        testsupport::TrackRecorder::clear();
        host.calls.clear();
        QSignalSpy selected(window.get(), &JxMainWindow::sig_selectDevice);

        choose(window->deviceSelection(), model);

        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<Jxen::_Jx_DEVICE_DATA>().type, model);
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedModelType(), model);
        QString remembered;
        Common::Instance()->deseralizeRecentUsedMachine(remembered);
        QCOMPARE(remembered, model);
        QVERIFY(!Jxen::JxConfigManager::instance()->isShowDeviceSection());
        QCOMPARE(host.calls, QStringList({next}));
        const std::vector<std::string> track = testsupport::TrackRecorder::calls();
        QVERIFY(std::find(track.begin(), track.end(), "refreshMakeSessionId:model=" + model.toStdString())
                != track.end());
        QCOMPARE(QString::fromStdString(testsupport::TrackRecorder::superProperties().toJson())
                     .contains(QStringLiteral("\"model\":\"%1\"").arg(model)),
                 true);
    }

    // However often the chooser is armed, the first choice starts the
    // device manager once and later choices no more.
    void firstChoiceStartsTheDeviceManagerOnce()
    {
        makeWindow();
        Jxen::JxConfigManager::instance()->setShowDeviceSection(true);
        window->initDeviceSelection();
        window->initDeviceSelection();
        host.calls.clear();
        choose(window->deviceSelection(), QStringLiteral("K7"));
        QCOMPARE(host.count("startDeviceManager"), 1);
        QCOMPARE(host.count("startFirstGuide"), 1);

        host.calls.clear();
        choose(window->deviceSelection(), QStringLiteral("K7"));
        QCOMPARE(host.count("startDeviceManager"), 0);

        // Not configured any more: arming does nothing.
        window->initDeviceSelection();
        host.calls.clear();
        emit window->sig_selectDevice(Jxen::_Jx_DEVICE_DATA());
        QCOMPARE(host.count("startDeviceManager"), 0);
    }

    void versionCheckEndOpensLoginThenStartsDevices()
    {
        makeWindow();
        host.calls.clear();
        window->appUpdateVersionFinished();
        QCOMPARE(host.calls, QStringList({"showLoginView", "startDeviceManager"}));
    }

    void guideCoversTheFrameAndLocksResizing()
    {
        makeWindow();
        QVERIFY(window->frameResizeEnabled());
        QVERIFY(window->titleBarEnabled());

        window->initBeginner();
        Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
        QCOMPARE(guide->parentWidget(), window->windowFrame());
        QCOMPARE(guide->geometry(), window->windowFrame()->rect());
        QVERIFY(!window->frameResizeEnabled());
        QVERIFY(!window->titleBarEnabled());

        // With resizing already off only the overlay moves: a raised
        // draggable strip stays on top, the title bar stays disabled.
        QWidget guideHost(window->windowFrame());
        guideHost.setGeometry(10, 10, 500, 400);
        QWidget strip(window->windowFrame());
        window->setDraggableWidget(&strip);
        window->initBeginner(&guideHost, 5, 6, 300, 200);
        QCOMPARE(guide->parentWidget(), &guideHost);
        QCOMPARE(guide->geometry(), QRect(5, 6, 300, 200));
        QCOMPARE(window->windowFrame()->children().last(), &strip);
        QVERIFY(!window->frameResizeEnabled());
        QVERIFY(!window->titleBarEnabled());

        // The guide's end turns resizing on again; a new guide on a host
        // locks it once more.
        window->resetResizableWidget(true);
        QVERIFY(window->frameResizeEnabled());
        window->initBeginner(&guideHost, 0, 0, 100, 100);
        QVERIFY(!window->frameResizeEnabled());
        QVERIFY(!window->titleBarEnabled());
        window->setDraggableWidget(nullptr);
        guide->setParent(nullptr);
    }
};

DORVIK_TEST_MAIN(TestMainWindowStartup)
#include "tst_mainwindow_startup.moc"
