#include "TestSupport.h"

#include "AppLauncher.h"
#include "AppProcess.h"
#include "CProjectSqliteOperator.h"
#include "Common.h"
#include "FileUtil.h"
#include "QuickWholeRepaint.h"
#include "JxCanvasMgr.h"
#include "JxCanvasParseThread.h"
#include "JxConfigManager.h"
#include "FakeWindowPages.h"
#include "JxMainFrame.h"
#include "jxmainwindow.h"
#include "JxPath.h"
#include "JxStartupPage.h"
#include "JxUserInfoViewMgr.h"
#include "UploadDBManager.h"
#include "Z5EditorEngine.h"
#include "WorkerThreadEnd.h"
#include "Z5SettingController.h"
#include "jxSubWinManager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSettings>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <QtConcurrent>

#include <atomic>

namespace {

Q_LOGGING_CATEGORY(lcHeldWorker, "dorvik.heldworker")

QList<JxStartupPage*> startupPages()
{
    QList<JxStartupPage*> pages;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* page = qobject_cast<JxStartupPage*>(widget))
            pages << page;
    }
    return pages;
}

void closeStartupPages()
{
    qDeleteAll(startupPages());
}

bool noStartupPageLeft()
{
    return testsupport::waitUntil(
        [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return startupPages().isEmpty();
        },
        5000);
}

QString runShell(const QString& command)
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    shell.waitForFinished(10000);
    return QString::fromUtf8(shell.readAllStandardOutput());
}

}  // namespace

// The launcher: choice of editor, start page hand-over, window release, the
// restart (with the process start and the process end injected) and the
// pure command and style-sheet helpers.
class TestAppLauncher : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QTranslator m_translator;
    QList<int> m_editorExits;

    bool start(const QString& lastMachine, QString& machine)
    {
        Common::Instance()->seralizeRecentUsedMachine(lastMachine);
        Common::Instance()->m_editorMode = 7;
        Common::Instance()->m_editorModeSub = 7;
        machine = QStringLiteral("stale");
        return AppLauncher::start(*qApp, m_translator, QStringLiteral("Mervo_en_US"), machine);
    }

private slots:
    void initTestCase()
    {
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
        // A QML editor document that fails to load asks the application to
        // exit; here that is recorded instead.
        Z5EditorEngine::exitApplication() = [this](int code) { m_editorExits << code; };
        QVERIFY(m_tmp.isValid());
    }

    void cleanup()
    {
        closeStartupPages();
        AppProcess::releaseSingleInstance();
        AppLauncher::setRestartHooks({});
        AppLauncher::setStyleSheetPath(QStringLiteral(":/ui_style/cut.qss"));
        qApp->setStyleSheet(QString());
    }

    void machineChoice()
    {
        QVERIFY(AppLauncher::isQmlEditorMachine(QStringLiteral("Z5")));
        for (const char* other : {"z5", "", "M760", "Z5 ", "Z50"})
            QVERIFY2(!AppLauncher::isQmlEditorMachine(QLatin1String(other)), other);
    }

    void singleQuoteEscapingSurvivesTheShell_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/Applications/Dorvik.app";
        QTest::newRow("quote") << "/Users/ann/Dorvik's copy.app";
        QTest::newRow("quotes and shell syntax") << "/tmp/a'b''c $(touch x) `id` \"q\" ;&|";
        QTest::newRow("trailing quote") << "/tmp/end'";
    }

    void singleQuoteEscapingSurvivesTheShell()
    {
        QFETCH(QString, path);
        const QString escaped = AppLauncher::escapeSingleQuoted(path);
        QCOMPARE(escaped.count(QStringLiteral("'\\''")), path.count(QLatin1Char('\'')));
        QCOMPARE(runShell(QStringLiteral("printf %s '%1'").arg(escaped)), path);
    }

    void macRelaunchCommand()
    {
        const AppLauncher::RelaunchCommand command = AppLauncher::relaunchCommand(
            AppLauncher::Platform::MacOS, QStringLiteral("/Applications/Ann's Dorvik.app/Contents/MacOS"),
            QStringLiteral("/Applications/Ann's Dorvik.app/Contents/MacOS/Dorvik"));
        QCOMPARE(command.program, QStringLiteral("/bin/sh"));
        QCOMPARE(command.arguments,
                 (QStringList{QStringLiteral("-c"),
                              QStringLiteral("sleep 1 && open -n '/Applications/Ann'\\''s Dorvik.app'")}));
    }

    // The Linux command starts the executable itself, with no shell between:
    // whatever its path and arguments hold reaches it unchanged and nothing of
    // them runs as shell syntax.
    void linuxRelaunchCommandStartsTheExecutable()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("it's a \"dir\" $(touch INJECTED) `touch INJECTED`"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/Dor'vik");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$MARKER\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QStringList arguments{QStringLiteral("--lang"), QStringLiteral("a 'b' \"c\" $(touch INJECTED)")};

        const AppLauncher::RelaunchCommand command =
            AppLauncher::relaunchCommand(AppLauncher::Platform::Linux, folder, program, arguments);
        QCOMPARE(command.program, program);
        QCOMPARE(command.arguments, arguments);

        QProcess started;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MARKER"), dir.filePath(QStringLiteral("marker")));
        started.setProcessEnvironment(env);
        started.setWorkingDirectory(dir.path());
        started.start(command.program, command.arguments);
        QVERIFY(started.waitForFinished(15000));
        QCOMPARE(started.exitCode(), 0);
        QFile marker(dir.filePath(QStringLiteral("marker")));
        QVERIFY(marker.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(marker.readAll()), arguments.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("INJECTED"))));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/INJECTED")));

        const AppLauncher::RelaunchCommand here = AppLauncher::relaunchCommandForThisPlatform();
        QCOMPARE(here.program, QCoreApplication::applicationFilePath());
        QCOMPARE(here.arguments, QCoreApplication::arguments().mid(1));
    }

    void shutdownWithoutQmlEditorChangesNothing()
    {
        AppLauncher::shutdown();
        AppLauncher::prepareQuit();
        QVERIFY(!AppLauncher::needsHardProcessExit());
        QVERIFY(!AppLauncher::editorEngine());
    }

    void widgetEditorChoice_data()
    {
        QTest::addColumn<QString>("lastMachine");
        QTest::newRow("lower-case z5") << "z5";
        QTest::newRow("none") << "";
        QTest::newRow("M760") << "M760";
    }

    void widgetEditorChoice()
    {
        QFETCH(QString, lastMachine);
        QString machine;
        QVERIFY(start(lastMachine, machine));
        QCOMPARE(machine, lastMachine);
        QCOMPARE(Common::Instance()->m_editorMode.load(), 0);
        QCOMPARE(Common::Instance()->m_editorModeSub.load(), 0);
        QVERIFY(!AppLauncher::editorEngine());
        QVERIFY(qApp->styleSheet().contains(QLatin1String("FIRST_BTN")));
        QVERIFY(JxMainFrame::install()->getMainWindow());
        QVERIFY(JxMainFrame::install()->m_canvasMgr);
        QVERIFY(UploadDBManager::instance()->isOpen());
        QVERIFY(jxSubWinManager::instance()->isInitialised());
        QCOMPARE(startupPages().size(), 1);
        QVERIFY(startupPages().constFirst()->isVisible());
    }

    // The installation marker is read at every start: after a fresh
    // installation the start-up keys are gone before the editor starts.
    void freshInstallationIsCleanedAtStart()
    {
        const QString marker = m_tmp.filePath(QStringLiteral("install.ini"));
        {
            QSettings install(marker, QSettings::IniFormat);
            install.setValue(QStringLiteral("Installed"), true);
        }
        const QString configPath = QDir(Jxen::JxPath::getAppDataPath()).filePath(QStringLiteral("config.ini"));
        {
            QSettings config(configPath, QSettings::IniFormat);
            config.setValue(QStringLiteral("debugH5"), 1);
            config.setValue(QStringLiteral("keptByInstallation"), 2);
        }
        JxMainWindow::setInstallMarkerPath(marker);
        QString machine;
        QVERIFY(start(QStringLiteral("M760"), machine));
        JxMainWindow::setInstallMarkerPath(QString());
        QVERIFY(!QFile::exists(marker));
        QSettings config(configPath, QSettings::IniFormat);
        QVERIFY(!config.contains(QStringLiteral("debugH5")));
        QCOMPARE(config.value(QStringLiteral("keptByInstallation")).toInt(), 2);
        config.remove(QStringLiteral("keptByInstallation"));
    }

    void missingStyleSheetStartsUnstyled()
    {
        AppLauncher::setStyleSheetPath(m_tmp.filePath(QStringLiteral("missing.qss")));
        QTest::ignoreMessage(QtInfoMsg, "加载系统样式配置失败！");
        QString machine;
        QVERIFY(start(QStringLiteral("M760"), machine));
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(Common::Instance()->m_editorMode.load(), 0);
    }

    void finishedStartPageRevealsTheMainWindow()
    {
        QString machine;
        QVERIFY(start(QStringLiteral("M760"), machine));
        JxMainWindow* window = JxMainFrame::install()->getMainWindow();
        window->hide();
        QPointer<JxStartupPage> page = startupPages().value(0);
        QVERIFY(page);
        QSignalSpy finished(page.data(), &JxStartupPage::finished);
        QVERIFY(!window->isVisible());
        QVERIFY(testsupport::waitForSignal(finished, 1, 10000));
        QVERIFY(window->isVisible());
        QVERIFY(noStartupPageLeft());
        window->hide();
    }

    // A pending auto-save that finishes on the thread pool is on disk before
    // the process ends, and so is a project save still writing, its row
    // naming its file; the settings dialog goes; the single-instance guard
    // is let go.
    void restartSavesThenStartsTheNewCopyAndEnds()
    {
        QString machine;
        QVERIFY(start(QStringLiteral("M760"), machine));
        closeStartupPages();
        JxMainFrame* frame = JxMainFrame::install();
        QVERIFY(frame->m_canvasMgr && frame->m_userInfoViewMgr);

        // A change on the canvas starts the auto-save countdown.
        frame->getMainWindow()->createViewEidtor();
        Common::Instance()->setGuide(false);
        QFile::remove(JxCanvasParseThread::autoSavePath());
        frame->m_canvasMgr->saveCurrCanvasProject();
        QVERIFY(frame->m_canvasMgr->autoSaveTimer()->isActive());
        frame->m_userInfoViewMgr->showSettingPage();
        QPointer<QWidget> dialog = frame->m_userInfoViewMgr->settingDialog();
        QVERIFY(dialog);
        QVERIFY(!AppProcess::anotherInstanceRuns());
        // A save of the project on this computer, its write held until the
        // restart is asked for.
        FileUtil::deleteDir(FileUtil::getAppdataDir() + QStringLiteral("/project"));
        auto writing = std::make_shared<QSemaphore>();
        auto goOn = std::make_shared<QSemaphore>();
        frame->m_canvasMgr->setSaveWriteInterrupt([writing, goOn] {
            writing->release();
            goOn->acquire();
        });
        frame->m_canvasMgr->onSaveBtnClicked(false, QStringLiteral("Restarted"));
        QVERIFY(writing->tryAcquire(1, 60000));
        const auto savedRowNamesItsFile = [] {
            CProjectSqliteOperator database(JxCanvasMgr::databasePath(QString()), nullptr);
            QList<LocalProjectInfo> rows;
            if (!database.openDb() || !database.isTableExist(CProjectSqliteOperator::localTable())
                || !database.queryTableAllProject(CProjectSqliteOperator::localTable(), rows))
                return false;
            return rows.size() == 1 && rows.first().projectName == QLatin1String("Restarted")
                   && QFileInfo(rows.first().jsonFilePath).isFile();
        };

        QString program;
        QStringList arguments;
        int exitStatus = -100;
        bool savedAtExit = false;
        bool projectSavedAtExit = false;
        bool attachedAtExit = true;
        bool attachedAtStart = true;
        AppLauncher::setRestartHooks({[&](const QString& p, const QStringList& a) {
                                          program = p;
                                          arguments = a;
                                          attachedAtStart = AppProcess::holdsSingleInstance();
                                          return true;
                                      },
                                      [&](int status) {
                                          exitStatus = status;
                                          savedAtExit = QFileInfo(JxCanvasParseThread::autoSavePath()).size() > 0;
                                          projectSavedAtExit = savedRowNamesItsFile();
                                          attachedAtExit = AppProcess::holdsSingleInstance();
                                      }});

        AppLauncher::restartToApplyMachineSwitch();
        goOn->release();
        QCOMPARE(exitStatus, -100);  // the caller's slot returns first
        QVERIFY(testsupport::waitUntil([&] { return exitStatus != -100; }, 10000));

        QCOMPARE(exitStatus, 0);
        QVERIFY(savedAtExit);
        QVERIFY(projectSavedAtExit);
        frame->m_canvasMgr->setSaveWriteInterrupt(nullptr);
        QVERIFY(!attachedAtExit);
        // The new copy starts without this one's single-instance guard.
        QVERIFY(!attachedAtStart);
        const AppLauncher::RelaunchCommand expected = AppLauncher::relaunchCommandForThisPlatform();
        QCOMPARE(program, expected.program);
        QCOMPARE(arguments, expected.arguments);
        QVERIFY(!frame->m_canvasMgr->autoSaveTimer()->isActive());
        QVERIFY(!frame->m_userInfoViewMgr->settingDialog());
        QVERIFY(testsupport::waitUntil(
            [&dialog] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return dialog.isNull();
            },
            5000));
    }

    // A restart with work still running (a task of the global pool, a
    // worker thread let go) ends this copy after the one bound of the end,
    // not after a wait of its own for each of them.
    void restartWaitsForHeldWorkersWithinOneBound()
    {
        constexpr int kBoundMs = 1500;
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("app/workerStopBoundMs"), kBoundMs);
        QString machine;
        QVERIFY(start(QStringLiteral("M760"), machine));
        closeStartupPages();
        QVERIFY(JxMainFrame::install()->getMainWindow());

        QSemaphore poolBegun;
        QSemaphore poolGoOn;
        QThreadPool::globalInstance()->start([&] {
            poolBegun.release();
            poolGoOn.acquire();
        });
        auto* thread = new QThread;
        auto* worker = new QObject;
        worker->moveToThread(thread);
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
        QPointer<QThread> released(thread);
        testsupport::ThreadHold hold(thread);
        QVERIFY(poolBegun.tryAcquire(1, testsupport::kDefaultWaitMs));
        QVERIFY(hold.held());
        Jxen::releaseWorkerThread(thread, lcHeldWorker, "a held worker");

        qint64 endedAfterMs = -1;
        QElapsedTimer sinceRestart;
        AppLauncher::setRestartHooks({[](const QString&, const QStringList&) { return true; },
                                      [&](int) { endedAfterMs = sinceRestart.elapsed(); }});
        sinceRestart.start();
        AppLauncher::restartToApplyMachineSwitch();
        const bool ended = testsupport::waitUntil([&] { return endedAfterMs >= 0; });
        poolGoOn.release();
        hold.release();
        Jxen::JxConfigManager::instance()->remove(QStringLiteral("app/workerStopBoundMs"));
        QVERIFY(ended);
        qInfo() << "the restart ended this copy after" << endedAfterMs << "ms, bound" << kBoundMs << "ms";
        QVERIFY2(endedAfterMs >= kBoundMs, qPrintable(QString::number(endedAfterMs)));
        QVERIFY2(endedAfterMs < 2 * kBoundMs, qPrintable(QString::number(endedAfterMs)));
        QVERIFY(QThreadPool::globalInstance()->waitForDone(testsupport::kDefaultWaitMs));
        QVERIFY(testsupport::waitUntil([&released] { return released.isNull(); }));
    }

    void failingQmlEditorStartClosesThePage()
    {
        qputenv("DORVIK_Z5_MAIN_QML", "qrc:/no/such/Main.qml");
        QTest::ignoreMessage(QtCriticalMsg, "Z5EditorEngine start failed");
        QString machine;
        const bool started = start(QStringLiteral("Z5"), machine);
        qunsetenv("DORVIK_Z5_MAIN_QML");
        QVERIFY(!started);
        QVERIFY(testsupport::waitUntil([this] { return m_editorExits == QList<int>{-1}; }));
        m_editorExits.clear();
        QCOMPARE(machine, QStringLiteral("Z5"));
        QCOMPARE(Common::Instance()->m_editorMode.load(), 1);
        QVERIFY(!AppLauncher::editorEngine());
        QVERIFY(noStartupPageLeft());
        QVERIFY(!AppLauncher::needsHardProcessExit());
    }

    void qmlEditorRunAndItsEnd()
    {
        QString machine;
        QVERIFY(start(QStringLiteral("Z5"), machine));
        QCOMPARE(Common::Instance()->m_editorMode.load(), 1);
        QCOMPARE(Common::Instance()->m_editorModeSub.load(), 1);
        Z5EditorEngine* engine = AppLauncher::editorEngine();
        QVERIFY(engine);
        QVERIFY(!engine->useSplash);
        QVERIFY(!engine->autoShowMainWindow);
        QPointer<QQuickWindow> window = engine->mainWindow();
        QCOMPARE(window->objectName(), QStringLiteral("z5MainWindow"));
        QVERIFY(window);
        QVERIFY(!window->isVisible());  // the start page shows first

        QPointer<JxStartupPage> page = startupPages().value(0);
        QVERIFY(page);
        QSignalSpy finished(page.data(), &JxStartupPage::finished);
        QVERIFY(testsupport::waitForSignal(finished, 1, 10000));
        QVERIFY(window->isVisible());
        QVERIFY(noStartupPageLeft());
        // The window opens on its first tab: the editor page with its paper,
        // and the action controller bound to that paper.
        QObject* editorPage = window->property("currentPage").value<QObject*>();
        QVERIFY(editorPage);
        QCOMPARE(editorPage->objectName(), QStringLiteral("editorTabPage"));
        QObject* paper = editorPage->property("canvasPaper").value<QObject*>();
        QVERIFY(paper && paper->inherits("CanvasPaper"));
        QObject* actions = editorPage->property("canvasActionController").value<QObject*>();
        QVERIFY(actions);
        QCOMPARE(actions->property("canvas").value<QObject*>(), paper);

        // A restart from the QML editor releases its window and leaves the
        // widget editor's managers alone.
        JxCanvasMgr* canvas = JxMainFrame::install()->m_canvasMgr;
        QVERIFY(canvas);
        QSignalSpy widgetSaves(canvas, &JxCanvasMgr::sig_saveCurrCanvasProject);
        canvas->autoSaveTimer()->start(60000);
        int exitStatus = -100;
        bool windowShownAtExit = true;
        AppLauncher::setRestartHooks({[](const QString&, const QStringList&) { return true; },
                                      [&](int status) {
                                          exitStatus = status;
                                          windowShownAtExit = window && window->isVisible();
                                      }});
        AppLauncher::restartToApplyMachineSwitch();
        QVERIFY(testsupport::waitUntil([&] { return exitStatus != -100; }, 10000));
        QCOMPARE(exitStatus, 0);
        QVERIFY(!windowShownAtExit);
        QCOMPARE(widgetSaves.count(), 0);
        QVERIFY(canvas->autoSaveTimer()->isActive());
        canvas->autoSaveTimer()->stop();
        window->show();

        // About to quit: the window is released, the engine stays.
        AppLauncher::prepareQuit();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->isPersistentSceneGraph());
        QVERIFY(!window->isPersistentOpenGLContext());
        QCOMPARE(AppLauncher::editorEngine(), engine);
        QVERIFY(!AppLauncher::needsHardProcessExit());

        AppLauncher::shutdown();
        QVERIFY(!AppLauncher::editorEngine());
        QVERIFY(AppLauncher::needsHardProcessExit());
        QVERIFY(window);  // forgotten, not deleted: the process ends hard
        delete engine;
    }

    // In the running program the QML editor's settings overlay shows the
    // settings dialog of the settings model.
    void qmlEditorSettingsShowTheSettingsDialog()
    {
        QString machine;
        QVERIFY(start(QStringLiteral("Z5"), machine));
        closeStartupPages();
        Z5EditorEngine* engine = AppLauncher::editorEngine();
        QVERIFY(engine && engine->mainWindow());
        QVERIFY(QuickWholeRepaint::isInstalled(engine->mainWindow()));
        engine->revealMainWindow();
        QQuickItem* host = engine->mainWindow()->findChild<QQuickItem*>(QStringLiteral("settingDialogHost"));
        QVERIFY(host);
        QVERIFY(!host->isVisible());
        engine->settingController()->open();
        QTRY_VERIFY(host->isVisible());
        QQuickItem* dialog = nullptr;
        QVERIFY(testsupport::waitUntil([&] {
            for (QObject* object : host->findChildren<QObject*>()) {
                if (object->inherits("QQuickLoader") && object->property("status").toInt() == 1)
                    dialog = object->property("item").value<QQuickItem*>();
            }
            return dialog != nullptr;
        }));
        QVERIFY(dialog->implicitWidth() > 0);
        QQuickItem* unavailable = host->findChild<QQuickItem*>(QStringLiteral("settingDialogUnavailable"));
        QVERIFY(unavailable && !unavailable->isVisible());
        // The dialog closes itself through its model.
        emit engine->settingController()->settingModel()->closeSettingDialog();
        QTRY_VERIFY(!host->isVisible());
        engine->mainWindow()->hide();
        AppLauncher::shutdown();
        delete engine;
    }

    // Choosing a machine of another family in the QML editor's settings
    // remembers it and restarts the program, which then starts the widget
    // editor; a machine of the Z5 family keeps the editor running.
    void machineSwitchInTheQmlEditorRestarts()
    {
        QString machine;
        QVERIFY(start(QStringLiteral("Z5"), machine));
        closeStartupPages();
        Z5EditorEngine* engine = AppLauncher::editorEngine();
        QVERIFY(engine && engine->settingController());
        Jxen::_Jx_DEVICE_DATA widgetMachine;
        widgetMachine.type = QStringLiteral("M760");
        Jxen::_Jx_DEVICE_DATA z5;
        z5.type = QStringLiteral("Z5");
        z5.series = QStringLiteral("Zed");
        Common::Instance()->setServerDeviceData({widgetMachine, z5});
        int exitStatus = -100;
        QStringList arguments;
        AppLauncher::setRestartHooks({[&](const QString&, const QStringList& a) {
                                          arguments = a;
                                          return true;
                                      },
                                      [&](int status) { exitStatus = status; }});
        JxSetting* model = engine->settingController()->settingModel();

        emit model->setCurrentMachine(1);
        QVERIFY(testsupport::letTimersFire(0));
        QCOMPARE(exitStatus, -100);
        QVERIFY(engine->mainWindow());

        emit model->setCurrentMachine(0);
        QVERIFY(testsupport::waitUntil([&] { return exitStatus != -100; }, 10000));
        QCOMPARE(exitStatus, 0);
        QCOMPARE(arguments, AppLauncher::relaunchCommandForThisPlatform().arguments);
        QString remembered;
        Common::Instance()->deseralizeRecentUsedMachine(remembered);
        QCOMPARE(remembered, QStringLiteral("M760"));
        QVERIFY(!AppLauncher::isQmlEditorMachine(remembered));
        QVERIFY(!engine->mainWindow()->isVisible());

        // (The hard exit is requested already by the run above.)
        AppLauncher::shutdown();
        delete engine;
        Common::Instance()->setServerDeviceData({});
    }
};

DORVIK_TEST_MAIN(TestAppLauncher)
#include "tst_app_launcher.moc"
