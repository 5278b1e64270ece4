#include "AppLauncher.h"
#include "AppConstants.h"
#include "AppProcess.h"
#include "AppResources.h"
#include "CCosManager.h"
#include "Common.h"
#include "JxCanvasMgr.h"
#include "JxCertManager.h"
#include "JxHelper.h"
#include "JxLanguageManager.h"
#include "JxLogManager.h"
#include "JxParfaitManager.h"
#include "JxTrack.h"
#include "QmlRegistration.h"
#include "TerminationWatcher.h"
#include "cphrasesavewidget.h"
#include "cprojectuploadwidget.h"
#include "UISignalManager.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QDebug>
#include <QTimer>

#include <memory>

int main(int argc, char* argv[])
{
    // 0. Stop requests wait for the watcher of step 4 instead of killing a
    // half-started process.
    TerminationWatcher::holdSignals();
    // 1. High-DPI scaling and pixmaps, pass-through rounding of the factor.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // 2. The display's OpenGL, found before any thread runs; where it is
    // missing or only rasterised in software, the program renders in
    // software. The web engine's environment (its software path then).
    const AppProcess::OpenGl openGl = AppProcess::probeOpenGl();
    const bool withoutOpenGl = openGl == AppProcess::OpenGl::None || openGl == AppProcess::OpenGl::Software;
    if (withoutOpenGl)
        AppProcess::renderWithoutOpenGl();
    AppProcess::applyWebEngineEnvironment(withoutOpenGl);
    // 3. Shared OpenGL contexts (QML scenes and web views), and the web
    // engine, which Qt wants initialised before the application object.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    AppProcess::initialiseWebEngine();

    // 4. The application object; without a working OpenGL, Qt Quick
    // renders in software instead of aborting when its first scene shows.
    auto app = std::make_unique<QApplication>(argc, argv);
    const bool softwareScenes = AppProcess::chooseSceneGraph(openGl);
    // A platform that has no working OpenGL although it could have (an X
    // server without GLX or EGL): the web engine, which reads its flags when
    // its first page is made, takes its software path as well.
    if (softwareScenes && !withoutOpenGl)
        AppProcess::applyWebEngineEnvironment(true);
    QApplication::setApplicationName(QLatin1String(AppProcess::kApplicationName));
    QApplication::setApplicationDisplayName(QLatin1String(AppProcess::kApplicationName));
    // SIGTERM, SIGINT and SIGHUP quit through the normal path. A request that
    // arrives while start-up processes events (before the loop runs) would be
    // lost with the loop not yet running; it is kept and honoured at once.
    auto terminationWatcher = std::make_unique<TerminationWatcher>();
    bool terminationRequested = false;
    QObject::connect(terminationWatcher.get(), &TerminationWatcher::terminationRequested, app.get(),
                     [&terminationRequested] { terminationRequested = true; });

    // 5. Version from the build date and time.
    QApplication::setApplicationVersion(
        AppProcess::buildVersionText(QStringLiteral(__DATE__), QStringLiteral(__TIME__)));

    // 6. Single instance. The guard comes before crash reporting: a copy it
    // refuses must neither take the running copy's crash marker for a crash
    // nor replace it with its own.
    if (AppProcess::anotherInstanceRuns()) {
        // Said on the standard error and in the log of the copy that runs.
        const QString refusal = QStringLiteral("Dorvik is running, can not start up again");
        qCInfo(lcDorvik).noquote() << refusal;
        JxLogManager::appendLine(
            QtInfoMsg, QMessageLogContext(__FILE__, __LINE__, Q_FUNC_INFO, lcDorvik().categoryName()), refusal);
        return -1;
    }

    // 7. Crash reporting, owned by the copy that runs; the places where Qt
    // and the web engine keep files for the program are made private before
    // they write there, and what earlier runs left open to others is closed.
    JxParfaitManager::Instance().init();
    AppProcess::tidyPlacesQtWrites();

    // 8. Analytics, once the event loop (or a start-up event pass) runs.
    QTimer::singleShot(100, app.get(), [] {
        Jxen::JxTrack::m_strDeviceUuid = Jxen::JxHelper::getDeviceUuid().toUtf8().toStdString();
        Jxen::JxTrack::init(std::string(), false, Common::Instance()->getHostNoSSL().toUtf8().toStdString(),
                            APP_VERSION_TEXT);
    });

    // 9. QML names of the widget editor's QML windows.
    Jxen::qmlregisteralltype();
    Jxen::registerTranslatorSingleton();

    // 10. Log, certificates, object storage, language (its translations are
    // in the compiled-in bundles).
    AppResources::ensureLoaded();
    JxLogManager::Instance().init(argc, argv);
    if (openGl == AppProcess::OpenGl::Software)
        qCInfo(lcDorvik) << "OpenGL is rasterised in software: Qt Quick renders in software and the web engine "
                            "without GPU";
    else if (softwareScenes)
        qCInfo(lcDorvik) << "OpenGL is not available: Qt Quick renders in software and the web engine without GPU";
    JxCertManager::InitLocalCert();
    CCosManager::instance()->initPreUrl();
    CCosManager::instance()->initCosTempSecretKeyInfo();
    JxLanguageManager& language = JxLanguageManager::Instance();
    language.init(app.get());

    // 11. UI locale of the QML windows.
    Jxen::UISignalManager::Instance()->setLocale(language.currentUiLocale());

    // The content upload's name windows belong to the application's widgets.
    JxCanvasMgr::setUploadNameWindowFactory([](bool phrase, const QString& name, QWidget* parent) -> QWidget* {
        if (phrase) {
            auto* window = new CPhraseSaveWidget(parent);
            window->setPhraseName(name);
            return window;
        }
        auto* window = new CProjectUploadWidget(parent);
        window->setProjectName(name);
        return window;
    });

    // 12. Start page and editor.
    QString machine;
    int status = AppProcess::kFailedStartStatus;
    if (AppLauncher::start(*app, language.translator(), language.currentTranslationName(), machine)) {
        // 13. The main loop and the program's end; the quit handler runs
        // inside the aboutToQuit emission, once the end has begun.
        if (terminationRequested)
            QTimer::singleShot(0, app.get(), &QCoreApplication::quit);
        AppProcess::EndSteps steps;
        steps.atQuit = [&machine] { AppProcess::handleAboutToQuit(machine); };
        status = AppProcess::runToTheEnd(*app, steps);
    } else {
        // 14. A start that failed ends as a normal end does: nothing starts
        // after it, and what the start began gets the end's bound.
        status = AppProcess::endAfterFailedStart();
    }

    // 15. The application object goes last.
    machine.clear();
    terminationWatcher.reset();
    app.reset();
    return status;
}
