#include "AppLauncher.h"

#include "AppProcess.h"
#include "AppResources.h"
#include "Common.h"
#include "EditorHost.h"
#include "JxCanvasCommon.h"
#include "JxCanvasMgr.h"
#include "JxMainFrame.h"
#include "JxPopupSurface.h"
#include "JxStartupPage.h"
#include "JxWindowHost.h"
#include "JxUserInfoViewMgr.h"
#include "QuickWholeRepaint.h"
#include "UploadDBManager.h"
#include "WorkerThreadEnd.h"
#include "Z5EditorEngine.h"
#include "Z5SettingController.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQuickWindow>
#include <QDeadlineTimer>
#include <QTimer>

namespace {
Z5EditorEngine* editorEngineState = nullptr;
bool hardExitRequested = false;

QString& styleSheetPathState()
{
    static QString path = QStringLiteral(":/ui_style/cut.qss");
    return path;
}

AppLauncher::RestartHooks& restartHooks()
{
    static AppLauncher::RestartHooks hooks;
    return hooks;
}
}  // namespace

bool AppLauncher::start(QApplication& app, QTranslator& translator, const QString& i18nName, QString& machine)
{
    AppResources::ensureLoaded();
    // After a fresh installation the start-up keys of the settings are
    // cleared before the start reads them.
    JxMainWindow::checkIsUpdate();
    Common::Instance()->deseralizeRecentUsedMachine(machine);

    QPointer<JxStartupPage> page = new JxStartupPage(nullptr);
    page->exec();
    QCoreApplication::processEvents(QEventLoop::AllEvents);

    if (!prepareByMachine(app, translator, i18nName, machine)) {
        if (page) {
            page->close();
            page->deleteLater();
        }
        return false;
    }

    const bool qmlEditor = isQmlEditorMachine(machine);
    QObject::connect(page.data(), &JxStartupPage::finished, &app, [page, qmlEditor] {
        if (qmlEditor) {
            if (editorEngineState)
                editorEngineState->revealMainWindow();
        } else if (JxMainFrame::install()->getMainWindow()) {
            JxMainFrame::install()->showMainWindow(true);
        }
        if (page) {
            page->close();
            page->deleteLater();
        }
    });
    return true;
}

bool AppLauncher::prepareByMachine(QApplication& app, QTranslator& translator, const QString& i18nName,
                                   const QString& machine)
{
    Common* common = Common::Instance();
    if (isQmlEditorMachine(machine)) {
        common->m_editorMode = 1;
        common->m_editorModeSub = 1;
        // A machine of another family chosen in the editor's settings
        // restarts the program into the widget editor.
        Z5SettingController::restartForMachineSwitch() = &AppLauncher::restartToApplyMachineSwitch;
        editorEngineState = new Z5EditorEngine(nullptr);
        // The start page stands in for the engine's splash, and the reveal
        // step shows the window.
        editorEngineState->useSplash = false;
        editorEngineState->autoShowMainWindow = false;
        if (!editorEngineState->start(&app, i18nName)) {
            qCCritical(lcDorvik) << "Z5EditorEngine start failed";
            delete editorEngineState;
            editorEngineState = nullptr;
            return false;
        }
        QuickWholeRepaint::install(editorEngineState->mainWindow());
        return true;
    }

    common->m_editorMode = 0;
    common->m_editorModeSub = 0;
    bool opened = false;
    const QString styleSheet = readStyleSheet(styleSheetPath(), &opened);
    if (opened)
        app.setStyleSheet(styleSheet);
    else
        qCInfo(lcDorvik) << "加载系统样式配置失败！";
    // Pop-ups keep their shape also where no compositing manager runs.
    Jxen::JxPopupSurface::install(&app);

    JxMainFrame::install()->init(&translator, i18nName, false);
    UploadDBManager::instance()->init();
    jxSubWinManager::instance()->initialize();
    // Every hook the frame fills for the windows below it is set now; one
    // left unset would make a window's request a silent no-op.
    for (const HookRegistry* host : {static_cast<const HookRegistry*>(EditorHost::instance()),
                                     static_cast<const HookRegistry*>(JxWindowHost::instance())})
        for (const QString& name : host->unsetHooks())
            qCWarning(lcDorvik).noquote() << "host hook" << name << "is not set after start-up";
    return true;
}

void AppLauncher::releaseEditorWindow()
{
    if (!editorEngineState)
        return;
    QQuickWindow* window = editorEngineState->mainWindow();
    if (!window)
        return;
    window->disconnect();
    window->setPersistentSceneGraph(false);
    window->setPersistentOpenGLContext(false);
    window->hide();
}

void AppLauncher::shutdown()
{
    if (!editorEngineState)
        return;
    releaseEditorWindow();
    editorEngineState = nullptr;
    hardExitRequested = true;
}

void AppLauncher::prepareQuit()
{
    releaseEditorWindow();
}

bool AppLauncher::needsHardProcessExit()
{
    return hardExitRequested;
}

Z5EditorEngine* AppLauncher::editorEngine()
{
    return editorEngineState;
}

bool AppLauncher::isQmlEditorMachine(const QString& machine)
{
    return machine == QLatin1String("Z5");
}

QString AppLauncher::readStyleSheet(const QString& path, bool* ok)
{
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened)
        return QString();
    const QByteArray bytes = file.readAll();
    file.close();
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

QString AppLauncher::styleSheetPath()
{
    return styleSheetPathState();
}

void AppLauncher::setStyleSheetPath(const QString& path)
{
    styleSheetPathState() = path;
}

QString AppLauncher::escapeSingleQuoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return escaped;
}

AppLauncher::RelaunchCommand AppLauncher::relaunchCommand(Platform platform, const QString& applicationDirPath,
                                                          const QString& applicationFilePath,
                                                          const QStringList& programArguments)
{
    RelaunchCommand command;
    if (platform == Platform::MacOS) {
        command.program = QStringLiteral("/bin/sh");
        QString bundle = applicationDirPath;
        bundle.remove(QStringLiteral("/Contents/MacOS"), Qt::CaseSensitive);
        command.arguments = QStringList{QStringLiteral("-c"),
                                        QStringLiteral("sleep 1 && open -n '%1'").arg(escapeSingleQuoted(bundle))};
    } else {
        // No shell: the executable itself, with this run's arguments.
        command.program = applicationFilePath;
        command.arguments = programArguments;
    }
    return command;
}

AppLauncher::RelaunchCommand AppLauncher::relaunchCommandForThisPlatform()
{
#ifdef Q_OS_MACOS
    const Platform platform = Platform::MacOS;
#else
    const Platform platform = Platform::Linux;
#endif
    return relaunchCommand(platform, QCoreApplication::applicationDirPath(), QCoreApplication::applicationFilePath(),
                           QCoreApplication::arguments().mid(1));
}

void AppLauncher::setRestartHooks(RestartHooks hooks)
{
    restartHooks() = std::move(hooks);
}

void AppLauncher::restartToApplyMachineSwitch()
{
    QTimer::singleShot(0, QCoreApplication::instance(), &AppLauncher::runRestart);
}

void AppLauncher::runRestart()
{
    // The end of this copy: everything it waits for gets one bound together,
    // as at a normal end.
    const QDeadlineTimer deadline(qint64(Jxen::workerStopBoundMs()));
    releaseEditorWindow();
    if (!editorEngineState) {
        JxMainFrame* frame = JxMainFrame::install();
        if (frame->m_canvasMgr) {
            frame->m_canvasMgr->finishSavesAtEnd(deadline);
            frame->m_canvasMgr->flushSaveCurrCanvasProject();
        }
        // The auto-save is written by the loading front's worker.
        if (JxMainWindow* window = frame->getMainWindow())
            window->canvasCommon()->waitForWorker(Jxen::remainingMs(deadline));
        if (frame->m_userInfoViewMgr)
            frame->m_userInfoViewMgr->closeSettingDialog();
    }
    // A save handed to the global thread pool must be on disk before the
    // process ends, as on a normal exit.
    AppProcess::endWorkers(deadline);

    // The new copy must not find this one still holding the single-instance
    // guard: the guard goes before the new copy starts.
    AppProcess::releaseSingleInstance();
    const RelaunchCommand command = relaunchCommandForThisPlatform();
    const RestartHooks& hooks = restartHooks();
    if (hooks.startDetached)
        hooks.startDetached(command.program, command.arguments);
    else
        QProcess::startDetached(command.program, command.arguments);

    if (hooks.exitProcess)
        hooks.exitProcess(0);
    else
        AppProcess::endProcessNow(0);
}
