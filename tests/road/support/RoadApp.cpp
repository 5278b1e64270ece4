#include "RoadApp.h"

#include "TestSupport.h"
#include "ScriptProblems.h"

#include "AppLauncher.h"
#include "AppProcess.h"
#include "AppResources.h"
#include "Common.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxCanvasMgr.h"
#include "JxQuickWidget.h"
#include "JxLineEditInputName.h"
#include "JxSaveDialog.h"
#include "JxStartupPage.h"
#include "JxTrack.h"
#include "JxTrackUtils.h"
#include "JxUserInfoViewMgr.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxHelper.h"
#include "JxBeginner.h"
#include "JxDeviceSelection.h"
#include "JxLanguageManager.h"
#include "UISignalManager.h"
#include "JxPath.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "ProjectSaveWorker.h"
#include "QmlRegistration.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedMachineRegistry.h"
#include "SimulatedTaggedCutter.h"
#include "device_connection_view.h"
#include "device_list_view.h"
#include "device_manager.h"
#include "editorview.h"
#include "jxfont_view.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"
#include "view_mainwindow.h"
#include "UploadDBManager.h"
#include "UploadPageWindow.h"
#include "WorkerThreadEnd.h"
#include "ImageEditPageView.h"
#include "WindowTabButton.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QCursor>
#include <qpa/qwindowsysteminterface.h>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPluginLoader>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace road {

namespace {

// A healthy step of the program (a window showing, a button enabling) on a
// machine that may be loaded far beyond its cores: the wait ends as soon as
// the step is done.
constexpr int kStepMs = 120000;


// The program's web pages, where the program looks for them: beside the
// executable.
QString webPages()
{
    return Jxen::JxPath::getAppWebRespath();
}

QString pluginPath()
{
    return qEnvironmentVariable("DORVIK_SIMMACHINE_PLUGIN");
}

bool& newUserStart()
{
    static bool asNewUser = false;
    return asNewUser;
}

RoadApp::StartPage& newUserStartPage()
{
    static RoadApp::StartPage page = RoadApp::StartPage::Brief;
    return page;
}

}  // namespace

const QByteArray RoadApp::kK7LinkKey("0123456789abcdef");

RoadApp& RoadApp::instance()
{
    static RoadApp* app = [] {
        auto* created = new RoadApp;  // lives for the process, as the frame does
        created->m_running = created->start();
        return created;
    }();
    return *app;
}

void RoadApp::startAsNewUser(StartPage startPage)
{
    newUserStart() = true;
    newUserStartPage() = startPage;
}

bool RoadApp::startsAsNewUser()
{
    return newUserStart();
}

RoadApp::RoadApp() = default;
RoadApp::~RoadApp() = default;

bool RoadApp::start()
{
    testsupport::collectScriptProblems();
    // The folder of the settings and data follows the name.
    QCoreApplication::setApplicationName(startsAsNewUser() ? QLatin1String(AppProcess::kApplicationName)
                                                           : QStringLiteral("Dorvik-road"));
    // As the program's start does: the places Qt writes for the program are
    // private before it writes there.
    AppProcess::tidyPlacesQtWrites();
    if (!QFile::exists(QDir(webPages()).filePath(QStringLiteral("mainpage/index.html")))) {
        qWarning() << "road: no web pages beside the test program:" << webPages();
        return false;
    }
    // The version the program's start gives itself (the About page shows it).
    QCoreApplication::setApplicationVersion(
        AppProcess::buildVersionText(QStringLiteral(__DATE__), QStringLiteral(__TIME__)));
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    config->reload();
    const QString testStart = testStartFamily();
    if (!testStart.isEmpty() && !QFile::exists(pluginPath())) {
        qWarning() << "road: DORVIK_SIMMACHINE_PLUGIN names no plugin:" << pluginPath();
        return false;
    }
    if (!testStart.isEmpty() || startsAsNewUser()) {
        // The README's test start.
        config->setTest(!testStart.isEmpty());
        if (!testStart.isEmpty()) {
            config->setValue(QStringLiteral("test/simulatedMachine"), testStart);
            config->setValue(QStringLiteral("test/simulatedMachinePlugin"), pluginPath());
        }
    }
    config->setValue(Jxen::DeviceAdapterK7::linkKeySettingName(), QString::fromLatin1(kK7LinkKey));
    const bool started = startsAsNewUser() ? startNewUser() : startPrepared();
    if (!started)
        return false;
    startAnalytics();
    recordPageMessages();
    if (!waitForMainPage())
        return false;
    if (startsAsNewUser())
        return true;
    // The prepared start is a user past the first screens: they are passed
    // as the user passes them, and a connection dialog, should one be open,
    // is closed.
    if (!passFirstScreens(modelCodeOf(testStart.isEmpty() ? QStringLiteral("K8") : testStart)))
        return false;
    if (connectionDialogShown())
        clickWidget(m_frame->m_deviceHost->connectionView()->findChild<QWidget*>(QStringLiteral("btnClose")));
    return testsupport::waitUntil([this] { return !connectionDialogShown(); }, kStepMs);
}

void RoadApp::startAnalytics()
{
    // As the program's start does: its records stay in the data folder while
    // no collector takes them (the default collector's address resolves
    // nowhere). The analytics worker ends with the application.
    Jxen::JxTrack::m_strDeviceUuid = Jxen::JxHelper::getDeviceUuid().toUtf8().toStdString();
    Jxen::JxTrack::init(std::string(), false, Common::Instance()->getHostNoSSL().toUtf8().toStdString(), "1.10.1");
    qAddPostRoutine([] { Jxen::JxTrack::cleanup(Jxen::workerStopBoundMs()); });
}

QString RoadApp::modelCodeOf(const QString& family)
{
    if (family == QLatin1String("K7"))
        return QStringLiteral("M720");
    if (family == QLatin1String("K9"))
        return QStringLiteral("M760");
    return QStringLiteral("M74");
}

bool RoadApp::startPrepared()
{
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    const QString testStart = testStartFamily();
    config->setPressCalibration(false);
    noteFirstScreens();
    Jxen::DeviceManager::instance().initDeviceAdapter();
    // The device manager starts with the window (after the launch version
    // check); the scenarios plug machines in and connect them themselves, so
    // its plug monitor stays off and never races them.
    Jxen::DeviceManager::instance().setPlugMonitorInterval(0);

    m_server = std::make_unique<testsupport::FakeHttpServer>();
    if (!m_server->listen()) {
        qWarning() << "road: the fake web server does not listen";
        return false;
    }
    config->setValue(QStringLiteral("server/host"), m_server->baseUrl());
    Jxen::JxHelper::setVisitorUserId(-1);

    // The simulated machines sit next to the platform transports, as the
    // program's test start puts them (in the test start the program's own
    // plugin offers its machine).
    if (testStart.isEmpty())
        m_registry = new testsupport::SimulatedMachineRegistry(
            Jxen::DeviceManager::instance(), this, testsupport::SimulatedMachineRegistry::Backends::AddToPlatform);

    // The QML names of the program's QML windows, as its start registers them.
    Jxen::qmlregisteralltype();
    Jxen::registerTranslatorSingleton();
    AppResources::ensureLoaded();
    JxLanguageManager& language = JxLanguageManager::Instance();
    language.initWithLanguage(QCoreApplication::instance(), roadLanguage());
    Jxen::UISignalManager::Instance()->setLocale(language.currentUiLocale());
    m_frame = JxMainFrame::install();
    m_frame->init(language.getTranslator(), language.currentTranslationName(), false);
    // The upload history and the QML windows (account window, user view),
    // as the program's start makes them.
    UploadDBManager::instance()->init();
    jxSubWinManager::instance()->initialize();
    JxMainWindow* main = window();
    if (!main) {
        qWarning() << "road: the frame made no main window";
        return false;
    }
    // A road may run in another size of the window (DORVIK_ROAD_WINDOW_SIZE,
    // "937x625": the size of the first start on a 1920 x 1080 screen).
    QSize size(1440, 900);
    const QStringList asked = qEnvironmentVariable("DORVIK_ROAD_WINDOW_SIZE").split(QLatin1Char('x'));
    if (asked.size() == 2 && asked.at(0).toInt() > 0 && asked.at(1).toInt() > 0)
        size = QSize(asked.at(0).toInt(), asked.at(1).toInt());
    main->setMinimumSize(main->minimumSize().boundedTo(size));
    main->resize(size);
    main->show();
    if (!QTest::qWaitForWindowExposed(main)) {
        qWarning() << "road: the main window is not shown";
        return false;
    }
    return testsupport::waitUntil([this] { return mainPage() && mainPageBridge(); }, 60000)
           || (qWarning() << "road: the main page has no view or bridge", false);
}

void RoadApp::recordPageMessages()
{
    if (m_bridgeConnection || !mainPageBridge())
        return;
    m_bridgeConnection =
        connect(mainPageBridge(), &JxWebCommon::qtToJs, this, [this](const QString& method, const QString& payload) {
            m_pageMessages << method + QLatin1Char(':') + payload;
        });
}

bool RoadApp::settingAnswer(const QString& key, QString* value) const
{
    const QString prefix = QStringLiteral("onGetConfigValue:");
    for (const QString& message : m_pageMessages) {
        if (!message.startsWith(prefix))
            continue;
        const QJsonObject reply = QJsonDocument::fromJson(message.mid(prefix.size()).toUtf8()).object();
        if (reply.contains(key)) {
            *value = reply.value(key).toString();
            return true;
        }
    }
    return false;
}

bool RoadApp::waitForStartRestore(int timeoutMs)
{
    const bool ended = testsupport::waitUntil(
        [this] {
            QString unsaved;
            QString open;
            if (!settingAnswer(QStringLiteral("app/existenceProject"), &unsaved))
                return false;
            // The page asks whether a canvas was open only when no unsaved
            // work waits; with neither, nothing is restored.
            if (unsaved != QLatin1String("true")) {
                if (!settingAnswer(QStringLiteral("app/canvasOpen"), &open))
                    return false;
                if (open != QLatin1String("true"))
                    return true;
            }
            // (The lists match whole messages.)
            const int restored = m_pageMessages.lastIndexOf(QRegularExpression(QStringLiteral("canvasRestored:.*")));
            if (restored < 0)
                return false;
            // Nothing came back: the page goes home once the tab is closed.
            return m_pageMessages.at(restored) == QLatin1String("canvasRestored:1")
                   || m_pageMessages.indexOf(QRegularExpression(QStringLiteral("onCloseCanvasReset:.*")), restored) > 0;
        },
        timeoutMs);
    if (!ended)
        qWarning() << "road: the start's restore of the canvas did not end; the page was told"
                   << m_pageMessages.filter(
                          QRegularExpression(QStringLiteral("^(onGetConfigValue|canvasRestored|onCloseCanvasReset):")));
    return ended;
}

bool RoadApp::startNewUser()
{
    noteFirstScreens();
    // Nothing answers at the server's address, as on a machine without
    // network; the fake server only stands by for what a test routes itself.
    m_server = std::make_unique<testsupport::FakeHttpServer>();
    // The program's start, as main() makes it: QML names, resources, the
    // language (the road's, or the one the program saved for its restart),
    // then the launcher with its start page.
    Jxen::qmlregisteralltype();
    Jxen::registerTranslatorSingleton();
    AppResources::ensureLoaded();
    JxLanguageManager& language = JxLanguageManager::Instance();
    language.initWithLanguage(QCoreApplication::instance(), roadLanguage());
    Jxen::UISignalManager::Instance()->setLocale(language.currentUiLocale());
    // The start page is the program's own, but shown for a moment unless
    // its time is asked for: its timeline of 2.6 s is the page's test's
    // (tst_startup_page), and every start of a road would wait for it.
    JxStartupPage::setTimeline(newUserStartPage() == StartPage::Brief ? JxStartupPage::Timeline{0, 50, 0}
                                                                      : JxStartupPage::Timeline{});
    QString machine;
    if (!AppLauncher::start(*qApp, *language.getTranslator(), language.currentTranslationName(), machine)) {
        qWarning() << "road: the program's start failed";
        return false;
    }
    m_frame = JxMainFrame::install();
    // The main page loads while the start page shows, and the program may
    // tell it things by then (how the restore of an unsaved canvas ended).
    recordPageMessages();
    // The start page ends by itself and the frame shows the window.
    if (!testsupport::waitUntil([this] { return window() && window()->isVisible(); }, kStepMs)) {
        qWarning() << "road: the start page did not lead to the main window";
        return false;
    }
    if (!QTest::qWaitForWindowExposed(window())) {
        qWarning() << "road: the main window is not shown";
        return false;
    }
    return testsupport::waitUntil([this] { return mainPage() && mainPageBridge(); }, kStepMs)
           || (qWarning() << "road: the main page has no view or bridge", false);
}

void RoadApp::noteFirstScreens()
{
    // The first screens this start shows, as its settings say.
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    m_accountWindowComes = config->getUserAlreadyLogged() != 1;
    m_machineChooserComes = config->isShowDeviceSection();
    m_guideComes = config->isBeginnerGuide();
}

bool RoadApp::waitForMainPage()
{
    // The page is ready once its scripts drew the home view.
    if (!waitMainPage(QStringLiteral("String(!!document.getElementById('newCanvasBtn'))"), QStringLiteral("true"),
                      kStepMs)) {
        qWarning() << "road: the main page did not load";
        return false;
    }
    return true;
}

JxMainWindow* RoadApp::window() const
{
    return m_frame ? m_frame->getMainWindow() : nullptr;
}

View_MainWindow* RoadApp::designWindow() const
{
    return window() ? window()->designWindow() : nullptr;
}

MakePageWindow* RoadApp::makePage() const
{
    return window() ? window()->existingMakePage() : nullptr;
}

QWebEngineView* RoadApp::mainPage() const
{
    QWidget* view = window() ? window()->mainPageView() : nullptr;
    if (!view)
        return nullptr;
    if (auto* web = qobject_cast<QWebEngineView*>(view))
        return web;
    return view->findChild<QWebEngineView*>();
}

JxWebCommon* RoadApp::mainPageBridge() const
{
    return JxWebEngine::install()->getWebCommon(QStringLiteral("MainPage"));
}

// ---- the machine --------------------------------------------------------------------------

QString RoadApp::testStartFamily()
{
    return qEnvironmentVariable("DORVIK_ROAD_TEST_START");
}

bool RoadApp::hasMachine() const
{
    return m_machine.isValid() || m_testStartPlugged;
}

QList<QByteArray> RoadApp::finishedJobs() const
{
    if (m_testStartPlugged) {
        QList<QByteArray> jobs;
        QPluginLoader loader(pluginPath());  // the instance the program loaded
        QVariantList list;
        if (QObject* plugin = loader.instance())
            QMetaObject::invokeMethod(plugin, "finishedJobs", Q_RETURN_ARG(QVariantList, list));
        for (const QVariant& job : qAsConst(list))
            jobs << job.toByteArray();
        return jobs;
    }
    if (m_machine.k7)
        return m_machine.k7->finishedJobs();
    return m_machine.tagged ? m_machine.tagged->toolTexts() : QList<QByteArray>();
}

void RoadApp::setProgramK7LinkKey(const QByteArray& key)
{
    Jxen::JxConfigManager::instance()->setValue(Jxen::DeviceAdapterK7::linkKeySettingName(), QString::fromLatin1(key));
    Jxen::DeviceManager::instance().initDeviceAdapter();
}

testsupport::SimulatedFamilyMachine& RoadApp::plugMachine(const QString& family, const QByteArray& k7LinkKey)
{
    if (hasMachine())
        unplugMachine();
    if (!testStartFamily().isEmpty()) {
        m_testStartPlugged = family == testStartFamily();
        m_machine.family = family;
        return m_machine;
    }
    if (m_registry)
        m_machine = testsupport::addFamilyMachine(*m_registry, family, k7LinkKey.isEmpty() ? kK7LinkKey : k7LinkKey);
    if (m_machine.k7) {
        m_machine.k7->setBladeCode("FP1");  // the fine-point blade the materials ask for
        m_machine.k7->setHasPaper(true);
    }
    return m_machine;
}

void RoadApp::unplugMachine()
{
    Jxen::DeviceManager& manager = Jxen::DeviceManager::instance();
    if (manager.isDeviceConnected()) {
        manager.disconnectDevice();
        if (!testsupport::waitUntil([&manager] { return !manager.isDeviceConnected(); }, 10000))
            qWarning() << "road: the program still holds the machine";
    }
    if (m_registry)
        m_registry->clear();
    m_machine = testsupport::SimulatedFamilyMachine();
    m_testStartPlugged = false;
}

bool RoadApp::connectMachine(int timeoutMs)
{
    return clickMainPage(QStringLiteral("#connectBtn")) && connectInDialog(timeoutMs);
}

bool RoadApp::connectionDialogShown() const
{
    DeviceConnectionView* dialog = m_frame->m_deviceHost ? m_frame->m_deviceHost->connectionView() : nullptr;
    return dialog && dialog->isVisible() && dialog->deviceListView();
}

bool RoadApp::closeConnectionDialog(int timeoutMs)
{
    if (!testsupport::waitUntil([this] { return connectionDialogShown(); }, timeoutMs)) {
        qWarning() << "road: no connection dialog shows";
        return false;
    }
    return clickWidget(m_frame->m_deviceHost->connectionView()->findChild<QWidget*>(QStringLiteral("btnClose")))
           && testsupport::waitUntil([this] { return !connectionDialogShown() && titleBarEnabled(); }, timeoutMs);
}

bool RoadApp::answerMessageBox(const QString& button, int timeoutMs)
{
    QWidget* box = window()->msgBoxContainer();
    if (!testsupport::waitUntil([box] { return box && box->isVisible(); }, timeoutMs))
        return false;
    return clickPageText(window()->msgBoxView(), button, timeoutMs)
           && testsupport::waitUntil([box] { return !box->isVisible(); }, timeoutMs);
}

bool RoadApp::connectInDialog(int timeoutMs)
{
    if (!chooseInDialog(timeoutMs))
        return false;
    Jxen::DeviceManager& manager = Jxen::DeviceManager::instance();
    const QString name =
        m_machine.machine ? m_machine.machine->record().name : QStringLiteral("Simulated ") + m_machine.family;
    if (!testsupport::waitUntil([&manager] { return manager.isDeviceConnected(); }, timeoutMs)) {
        qWarning() << "road: clicking" << name << "did not connect it";
        return false;
    }
    // The program knows the machine once its identity arrived.
    if (!testsupport::waitUntil([] { return Common::Instance()->getCurrentDevice().isConnected; }, timeoutMs)) {
        qWarning() << "road: the program does not take" << name << "as its current machine";
        return false;
    }
    DeviceConnectionView* dialog = m_frame->m_deviceHost->connectionView();
    if (dialog && dialog->isVisible())
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("btnClose")), Qt::LeftButton);
    return true;
}

bool RoadApp::chooseInDialog(int timeoutMs)
{
    if (!hasMachine()) {
        qWarning() << "road: no machine plugged in";
        return false;
    }
    if (!testsupport::waitUntil([this] { return connectionDialogShown(); }, timeoutMs)) {
        qWarning() << "road: no connection dialog shows";
        return false;
    }
    DeviceConnectionView* dialog = m_frame->m_deviceHost->connectionView();
    // The machine's row, once the search listed it.
    const QString name =
        m_machine.machine ? m_machine.machine->record().name : QStringLiteral("Simulated ") + m_machine.family;
    QListWidget* list = nullptr;
    QListWidgetItem* row = nullptr;
    const bool listed = testsupport::waitUntil(
        [&] {
            list = dialog->deviceListView()->findChild<QListWidget*>();
            if (!list || !list->isVisible())
                return false;
            for (int i = 0; i < list->count(); ++i) {
                QWidget* widget = list->itemWidget(list->item(i));
                if (!widget)
                    continue;
                for (QLabel* label : widget->findChildren<QLabel*>()) {
                    if (label->text() == name) {
                        row = list->item(i);
                        return true;
                    }
                }
            }
            return false;
        },
        timeoutMs);
    if (!listed) {
        qWarning() << "road: the connection dialog does not list" << name;
        return false;
    }
    list->scrollToItem(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(row).center());
    return true;
}

QList<QByteArray> RoadApp::receivedToolTexts() const
{
    if (m_machine.k7) {
        const QByteArray plot = m_machine.k7->plotData();
        return plot.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{plot};
    }
    return m_machine.tagged ? m_machine.tagged->toolTexts() : QList<QByteArray>();
}

// ---- the first screens ----------------------------------------------------------------------

QWidget* RoadApp::guideOverlay() const
{
    if (!Jxen::JxBeginner::exists())
        return nullptr;
    QWidget* overlay = Jxen::JxBeginner::instance();
    return overlay->isVisible() ? overlay : nullptr;
}

bool RoadApp::titleBarEnabled() const
{
    return window() && window()->titleBarEnabled();
}

bool RoadApp::skipGuide(int timeoutMs)
{
    if (!testsupport::waitUntil([this] { return guideOverlay() != nullptr; }, timeoutMs)) {
        qWarning() << "road: no beginner guide shows";
        return false;
    }
    // The skip button, then the box that asks whether to leave.
    if (!clickText(shown(QStringLiteral("Skip")), timeoutMs))
        return false;
    if (!testsupport::waitUntil(
            [this] { return window()->msgBoxContainer() && window()->msgBoxContainer()->isVisible(); }, timeoutMs)) {
        qWarning() << "road: skipping the guide asked nothing";
        return false;
    }
    if (!clickPageText(window()->msgBoxContainer(), shown(QStringLiteral("Leave")), timeoutMs))
        return false;
    return waitForGuideEnd(timeoutMs);
}

bool RoadApp::guideEnded() const
{
    return !Jxen::JxConfigManager::instance()->isBeginnerGuide() && !Common::Instance()->isGuide() && !guideOverlay()
           && titleBarEnabled();
}

bool RoadApp::waitForGuideEnd(int timeoutMs)
{
    if (testsupport::waitUntil([this] { return guideEnded(); }, timeoutMs))
        return true;
    qWarning() << "road: the guide did not end (asked for" << Jxen::JxConfigManager::instance()->isBeginnerGuide()
               << ", running" << Common::Instance()->isGuide() << ", overlay" << guideOverlay() << ", title bar"
               << titleBarEnabled() << ")";
    return false;
}

bool RoadApp::passFirstScreens(const QString& modelCode, int timeoutMs, bool skipTheGuide)
{
    // The account window of the first start: closed by its close mark.
    if (m_accountWindowComes) {
        QQuickWindow* account = jxSubWinManager::instance()->getQQuickWindow();
        if (!testsupport::waitUntil([account] { return account && account->isVisible(); }, timeoutMs)) {
            qWarning() << "road: the account window of the first start does not show";
            return false;
        }
        if (!clickQuickText(shown(QStringLiteral("\u00d7")), timeoutMs)
            || !testsupport::waitUntil([account] { return !account->isVisible(); }, timeoutMs)) {
            qWarning() << "road: the account window does not close";
            return false;
        }
    }
    // The machine chooser: the model's card, then Enter.
    if (m_machineChooserComes) {
        if (!testsupport::waitUntil(
                [this] { return window()->deviceSelection() && window()->deviceSelection()->isVisible(); },
                timeoutMs)) {
            qWarning() << "road: the machine chooser does not show";
            return false;
        }
        if (!clickText(modelCode, timeoutMs) || !clickText(shown(QStringLiteral("Enter Dorvik")), timeoutMs))
            return false;
        if (!testsupport::waitUntil([this] { return !window()->deviceSelection()->isVisible(); }, timeoutMs)) {
            qWarning() << "road: the machine chooser stays";
            return false;
        }
    }
    if (!m_guideComes || !skipTheGuide)
        return true;
    if (!skipGuide(timeoutMs))
        return false;
    // Left without a machine, the guide opens the connection dialog; the
    // user closes it.
    if (Jxen::DeviceManager::instance().isDeviceConnected())
        return true;
    return closeConnectionDialog(timeoutMs);
}

// ---- files and the end -----------------------------------------------------------------------

bool RoadApp::uploadFile(const QString& path, int timeoutMs)
{
    if (!clickPageText(mainPage(), shown(QStringLiteral("Upload")), timeoutMs))
        return false;
    return clickText(shown(QStringLiteral("Upload image(s)")), timeoutMs) && chooseFileInDialog(path, timeoutMs);
}

bool RoadApp::dropOnUploadPage(const QString& path, int timeoutMs)
{
    if (!clickPageText(mainPage(), shown(QStringLiteral("Upload")), timeoutMs))
        return false;
    QWidget* area = waitForWidget(shown(QStringLiteral("Drag the image here, or click here to add")), timeoutMs);
    return area && dropFiles(area->mapToGlobal(area->rect().center()), {path});
}

bool RoadApp::confirmUploadSetting(bool firstUpload, int timeoutMs)
{
    // Kept on this computer: no cloud is reached from here.
    return !firstUpload
           || (clickText(shown(QStringLiteral("Save to This Device (Local)")), timeoutMs)
               && clickText(shown(QStringLiteral("Confirm")), timeoutMs));
}

bool RoadApp::uploadDesign(const QString& svgPath, int timeoutMs)
{
    const int before = canvasElementCount();
    const bool first = UploadPageWindow::asksWhereUploadsAreKept();
    if (!uploadFile(svgPath, timeoutMs) || !confirmUploadSetting(first, timeoutMs))
        return false;
    if (!waitForUploadOnCanvas(before, timeoutMs)) {
        qWarning() << "road: uploading" << svgPath << "put nothing on the canvas";
        return false;
    }
    // The canvas tells the page what can be made a moment after it changed.
    return makeOffered();
}

bool RoadApp::waitForUploadOnCanvas(int elementsBefore, int timeoutMs)
{
    // The upload is on the canvas once the window has gone back from the
    // upload page to the canvas page (it switches a moment after the design
    // grew) and the design is done with what it brought in (it may still be
    // placing it).
    return testsupport::waitUntil(
        [&] {
            UploadPageWindow* upload = window()->uploadPage();
            return canvasElementCount() > elementsBefore && designWindow() && designWindow()->isVisible()
                   && !(upload && upload->isVisible()) && designWindow()->document()
                   && !designWindow()->document()->isBusy();
        },
        timeoutMs);
}

bool RoadApp::uploadPicture(const QString& path, Conversion conversion, bool crop, int timeoutMs, Arrival arrival)
{
    const int before = canvasElementCount();
    const bool first = UploadPageWindow::asksWhereUploadsAreKept();
    if (!(arrival == Arrival::Dropped ? dropOnUploadPage(path, timeoutMs) : uploadFile(path, timeoutMs)))
        return false;
    UploadPageWindow* upload = window()->uploadPage();
    if (!upload
        || !testsupport::waitUntil([upload] { return upload->editPage() && upload->editPage()->isVisible(); },
                                   timeoutMs)) {
        qWarning() << "road: the upload page shows no edit page for" << path;
        return false;
    }
    if (crop && !clickText(shown(QStringLiteral("1:1")), timeoutMs))
        return false;
    if (!clickText(shown(QStringLiteral("Continue")), timeoutMs)
        || !waitForWidget(shown(QStringLiteral("Choose how to convert the picture")), timeoutMs))
        return false;
    const auto enabled = [](const QString& text) {
        QWidget* button = visibleWidget(text);
        return button && button->isEnabled();
    };
    if (conversion == Conversion::FlatImage) {
        if (!clickText(shown(QStringLiteral("Flat image")), timeoutMs))
            return false;
    } else {
        // The colour layers (the first card, chosen already): Continue once
        // its preview is made, then the layer page's single layer.
        if (!testsupport::waitUntil([&] { return enabled(QStringLiteral("Continue")); }, timeoutMs)
            || !clickText(shown(QStringLiteral("Continue")), timeoutMs)
            || !clickText(shown(QStringLiteral("Single layer")), timeoutMs))
            return false;
    }
    if (!testsupport::waitUntil([&] { return enabled(QStringLiteral("Upload")); }, timeoutMs)
        || !clickText(shown(QStringLiteral("Upload")), timeoutMs) || !confirmUploadSetting(first, timeoutMs))
        return false;
    if (!waitForUploadOnCanvas(before, timeoutMs)) {
        qWarning() << "road: uploading" << path << "put nothing on the canvas";
        return false;
    }
    return true;
}

bool RoadApp::makeOffered()
{
    return waitMainPage(QStringLiteral("String(!document.getElementById('canvasMakeBtn').disabled)"),
                        QStringLiteral("true"), kStepMs);
}

bool RoadApp::answerCloseButton(const QString& answer, int timeoutMs)
{
    QWidget* close = visibleWidget(shown(QStringLiteral("Close")));
    if (!close) {
        qWarning() << "road: the window shows no close button";
        return false;
    }
    QPointer<JxMainWindow> main = window();
    if (!clickWidget(close))
        return false;
    if (answer.isEmpty())
        return true;
    return testsupport::waitUntil(
               [main] { return !main || (main->msgBoxContainer() && main->msgBoxContainer()->isVisible()); }, timeoutMs)
           && main && clickPageText(main->msgBoxContainer(), shown(answer), timeoutMs);
}

bool RoadApp::quitBy(const std::function<bool()>& steps, int timeoutMs)
{
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    guard.start(timeoutMs);
    // The steps run inside the loop, which the program's quit ends.
    QTimer::singleShot(0, &loop, [steps, &loop] {
        if (!steps())
            loop.exit(2);
    });
    const int ended = loop.exec();
    if (ended != 0) {
        qWarning() << "road: the program did not end" << (ended == 2 ? "(a step failed)" : "in time");
        return false;
    }
    AppProcess::handleAboutToQuit(QString());
    return true;
}

bool RoadApp::quitForRestart(const std::function<bool()>& steps, QString* program, int timeoutMs)
{
    auto started = std::make_shared<QString>();
    AppLauncher::setRestartHooks({[started](const QString& command, const QStringList&) {
                                      *started = command;
                                      return true;
                                  },
                                  [](int status) { QCoreApplication::exit(status); }});
    const bool ended = quitBy(steps, timeoutMs);
    AppLauncher::setRestartHooks({});
    if (program)
        *program = *started;
    if (started->isEmpty())
        qWarning() << "road: the program did not ask to be started again";
    return ended && !started->isEmpty();
}

bool RoadApp::quitByCloseButton(const QString& answer, int timeoutMs)
{
    // The box that asks about unsaved work gets its answer in the loop too.
    return quitBy([this, answer, timeoutMs] { return answerCloseButton(answer, timeoutMs); }, timeoutMs);
}

// ---- the main page ------------------------------------------------------------------------

QVariant RoadApp::evalMainPage(const QString& script, int timeoutMs)
{
    return evalIn(mainPage(), script, timeoutMs);
}

QVariant RoadApp::evalIn(QWidget* widget, const QString& script, int timeoutMs)
{
    auto* view = qobject_cast<QWebEngineView*>(widget);
    if (!view && widget)
        view = widget->findChild<QWebEngineView*>();
    if (!view)
        return QVariant();
    auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    view->page()->runJavaScript(script, [result](const QVariant& value) {
        result->first = true;
        result->second = value;
    });
    testsupport::waitUntil([&] { return result->first; }, timeoutMs);
    return result->second;
}

bool RoadApp::clickMainPage(const QString& selector)
{
    const QString script =
        QStringLiteral(
            "(function () { var e = document.querySelector(%1);"
            " if (!e) return 'missing';"
            " if (e.disabled) return 'disabled';"
            " if (e.offsetParent === null) return 'hidden';"
            " e.click(); return 'clicked'; })()")
            .arg(QLatin1Char('"') + QString(selector).replace(QLatin1Char('"'), QLatin1String("\\\""))
                 + QLatin1Char('"'));
    const QString outcome = evalMainPage(script).toString();
    if (outcome != QLatin1String("clicked")) {
        qWarning() << "road: cannot click" << selector << "on the main page:" << outcome;
        return false;
    }
    return true;
}

bool RoadApp::waitMainPage(const QString& expression, const QString& expected, int timeoutMs, QString* last)
{
    return waitIn(mainPage(), expression, expected, timeoutMs, last);
}

bool RoadApp::waitIn(QWidget* view, const QString& expression, const QString& expected, int timeoutMs, QString* last)
{
    QString value;
    const bool ok = testsupport::waitUntil(
        [&] {
            value = evalIn(view, expression).toString();
            return value == expected;
        },
        timeoutMs);
    if (last)
        *last = value;
    if (!ok)
        qWarning() << "road: the page shows" << value << "for" << expression << "not" << expected;
    return ok;
}

bool RoadApp::waitForPageMessage(const QString& method, const QString& payloadPrefix, int timeoutMs)
{
    const QString start = method + QLatin1Char(':') + payloadPrefix;
    const bool ok = testsupport::waitUntil(
        [&] {
            for (const QString& message : qAsConst(m_pageMessages))
                if (message.startsWith(start))
                    return true;
            return false;
        },
        timeoutMs);
    if (!ok)
        qWarning() << "road: the main page got no" << start;
    return ok;
}

QStringList RoadApp::scriptProblems() const
{
    return testsupport::scriptProblems();
}

void RoadApp::clearScriptProblems()
{
    testsupport::scriptProblems().clear();
}

// ---- the user's steps ----------------------------------------------------------------------

bool RoadApp::openCanvas()
{
    const QString canvasShown = QStringLiteral("String(!document.getElementById('canvasView').hidden)");
    if (designWindow() && designWindow()->isVisible() && evalMainPage(canvasShown).toString() == QLatin1String("true"))
        return true;
    WindowTabButton* tab = window()->tabButton(BAR_CANVAS_TAB);
    if (tab && tab->isVisible()) {
        // The canvas opened before is reached by its tab in the title bar.
        QTest::mouseClick(tab, Qt::LeftButton);
    } else if (!clickMainPage(QStringLiteral("#newCanvasBtn"))) {
        return false;
    }
    if (!testsupport::waitUntil([this] { return designWindow() && designWindow()->isVisible(); }, kStepMs)) {
        qWarning() << "road: no design window shows";
        return false;
    }
    return waitMainPage(canvasShown, QStringLiteral("true"));
}

bool RoadApp::newCanvas()
{
    const QString canvasShown = QStringLiteral("String(!document.getElementById('canvasView').hidden)");
    if (canvasElementCount() == 0 && designWindow() && designWindow()->isVisible()
        && evalMainPage(canvasShown).toString() == QLatin1String("true"))
        return true;
    // From the home page; a canvas that holds a design is replaced after
    // the box asks.
    if (evalMainPage(canvasShown).toString() == QLatin1String("true")
        && !clickPageText(mainPage(), shown(QStringLiteral("Home"))))
        return false;
    const int before = canvasElementCount();
    if (!clickPageText(mainPage(), shown(QStringLiteral("New canvas"))))
        return false;
    if (before > 0) {
        if (!testsupport::waitUntil(
                [this] { return window()->msgBoxContainer() && window()->msgBoxContainer()->isVisible(); }, kStepMs)
            || !clickPageText(window()->msgBoxContainer(), QStringLiteral("Replace")))
            return false;
    }
    if (!testsupport::waitUntil(
            [this] { return designWindow() && designWindow()->isVisible() && canvasElementCount() == 0; }, kStepMs)) {
        qWarning() << "road: New canvas left" << canvasElementCount() << "elements";
        return false;
    }
    return waitMainPage(canvasShown, QStringLiteral("true"));
}

bool RoadApp::chooseComputerFont(const QString& shownFont, const QString& family, int timeoutMs)
{
    QWidget* fontButton = waitForWidget(shownFont, timeoutMs);
    if (!fontButton || !clickWidget(fontButton))
        return false;
    QWidget* failed = waitForWidget(shown(QStringLiteral("Loading failed")), timeoutMs);
    auto* panel = failed ? qobject_cast<JxFontWidget*>(failed->window()) : nullptr;
    QListWidget* fonts = panel ? panel->localFontList() : nullptr;
    if (!fonts || !fonts->isVisible()) {
        qWarning() << "road: the font panel lists no fonts of this computer";
        return false;
    }
    const QList<QListWidgetItem*> found = fonts->findItems(family, Qt::MatchExactly);
    if (found.size() != 1) {
        qWarning() << "road: the font panel lists" << family << found.size() << "times";
        return false;
    }
    fonts->scrollToItem(found.first());
    if (!clickAt(fonts->viewport()->mapToGlobal(fonts->visualItemRect(found.first()).center())))
        return false;
    if (!testsupport::waitUntil([&] { return visibleWidget(family) && !visibleWidget(shownFont); }, timeoutMs)) {
        qWarning() << "road: the tool bar does not name" << family;
        return false;
    }
    return true;
}

JxSaveDialog* RoadApp::shownSaveDialog(int timeoutMs) const
{
    JxSaveDialog* dialog = nullptr;
    testsupport::waitUntil(
        [&] {
            dialog = window() ? window()->findChild<JxSaveDialog*>() : nullptr;
            return dialog && dialog->isVisible();
        },
        timeoutMs);
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

bool RoadApp::saveInDialog(const QString& name, int timeoutMs)
{
    JxSaveDialog* dialog = shownSaveDialog(timeoutMs);
    if (!dialog || !clickWidget(dialog->nameEdit()))
        return false;
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText(name);
    return clickText(shown(QStringLiteral("This computer")), timeoutMs) && clickWidget(dialog->okButton());
}

bool RoadApp::saveOnThisComputer(const QString& name, int timeoutMs)
{
    clearPageMessages();
    if (!clickQuickText(shown(QStringLiteral("Save")), timeoutMs) || !saveInDialog(name, timeoutMs)
        || !waitForPageMessage(QStringLiteral("ProjectSaveStatus"), QStringLiteral("1"), timeoutMs))
        return false;
    WindowTabButton* tab = window()->tabButton(BAR_CANVAS_TAB);
    return testsupport::waitUntil([&] { return tab->tabText() == name && !tab->isDirty(); }, timeoutMs);
}

bool RoadApp::openDesign(const QString& svgPath, int timeoutMs)
{
    // A new job: a new canvas, the file brought in through Upload (the
    // normal mode's road for a file).
    return newCanvas() && uploadDesign(svgPath, qMax(timeoutMs, kStepMs));
}

bool RoadApp::isShown(const QString& elementId)
{
    return evalMainPage(QStringLiteral("String(!document.getElementById('%1').hidden)").arg(elementId)).toString()
           == QLatin1String("true");
}

QQuickItem* RoadApp::shownMatChooser() const
{
    JxCanvasMgr* canvas = m_frame ? m_frame->m_canvasMgr : nullptr;
    JxQuickWidget* view = canvas ? canvas->padSettingWidget() : nullptr;
    if (!view || !view->isVisible() || !view->rootObject())
        return nullptr;
    return view->rootObject()->findChild<QQuickItem*>(QStringLiteral("okButton")) ? view->rootObject() : nullptr;
}

bool RoadApp::chooseOfferedMat()
{
    QQuickItem* root = shownMatChooser();
    if (!root)
        return false;
    // The rows and buttons take a click through their own click(), as a
    // mouse click on them would: pixel positions inside the scrolled list
    // are not stable while the window settles.
    auto clickItem = [](QQuickItem* item) { return QMetaObject::invokeMethod(item, "click"); };
    // The machine's default mat when the chooser offers it (the mat the
    // user has on the machine), else the first mat it offers.
    const QList<STRUCT_BASE_PLATE_DATA> plates = Common::Instance()->getBasePlateData();
    const QString defaultRow =
        QStringLiteral("plateItem_%1").arg(plates.indexOf(Common::Instance()->getDefaultPlateData()));
    QQuickItem* row = nullptr;
    if (!testsupport::waitUntil(
            [&] {
                // Repeater rows are visual children, not object children.
                QList<QQuickItem*> items{root};
                QQuickItem* first = nullptr;
                while (!items.isEmpty()) {
                    QQuickItem* item = items.takeFirst();
                    if (item->objectName().startsWith(QLatin1String("plateItem_")) && item->isEnabled()
                        && item->isVisible() && item->height() > 0) {
                        if (item->objectName() == defaultRow) {
                            row = item;
                            return true;
                        }
                        if (!first)
                            first = item;
                    }
                    items += item->childItems();
                }
                row = first;
                return row != nullptr;
            },
            kStepMs)) {
        qWarning() << "road: the mat chooser offers no mat";
        return false;
    }
    if (!clickItem(row))
        return false;
    const int chosen = root->property("choice").toInt();
    if (QStringLiteral("plateItem_%1").arg(chosen) != row->objectName()) {
        qWarning() << "road: a click on" << row->objectName() << "chose" << chosen;
        return false;
    }
    QQuickItem* ok = root->findChild<QQuickItem*>(QStringLiteral("okButton"));
    if (!ok) {
        qWarning() << "road: the mat chooser has no OK";
        return false;
    }
    if (!testsupport::waitUntil([ok] { return ok->isEnabled(); }, kStepMs)) {
        qWarning() << "road: choosing a mat left OK off";
        return false;
    }
    return clickItem(ok);
}

bool RoadApp::make()
{
    // Make takes a click once the page offers it.
    if (!makeOffered())
        return false;
    clearPageMessages();
    if (!clickMainPage(QStringLiteral("#canvasMakeBtn")) || !waitForPageMessage(QStringLiteral("onMakeViewType")))
        return false;
    // A default without mat, or a design the default mat cannot take, has
    // the user choose the mat first.
    if (!testsupport::waitUntil([this] { return shownMatChooser() || (makePage() && makePage()->isVisible()); },
                                kStepMs)) {
        qWarning() << "road: Make showed neither the mat chooser nor the make page";
        return false;
    }
    if (shownMatChooser() && !chooseOfferedMat())
        return false;
    if (!waitMainPage(QStringLiteral("String(!document.getElementById('makeView').hidden)"), QStringLiteral("true")))
        return false;
    if (!testsupport::waitUntil([this] { return makePage() && makePage()->isVisible(); }, kStepMs)) {
        qWarning() << "road: Make showed no make page";
        return false;
    }
    return true;
}

bool RoadApp::nextToMaterials()
{
    MakePageWindow* page = makePage();
    auto* next = page ? page->findChild<QPushButton*>(QStringLiteral("MAKE_OK_PB")) : nullptr;
    if (!next || !testsupport::waitUntil([next] { return next->isVisible() && next->isEnabled(); }, kStepMs)) {
        qWarning() << "road: the make page offers no Next";
        return false;
    }
    QTest::mouseClick(next, Qt::LeftButton);
    return waitMainPage(QStringLiteral("String(document.querySelectorAll('#materialGroups .material').length > 0)"),
                        QStringLiteral("true"));
}

bool RoadApp::chooseMaterialAndStart(const QString& readyMessage, int timeoutMs)
{
    clearPageMessages();
    return clickMainPage(QStringLiteral("#materialGroups .material"))
           && waitForPageMessage(readyMessage, QString(), timeoutMs) && clickMainPage(QStringLiteral("#startBtn"));
}

bool RoadApp::finishJob()
{
    if (!clickMainPage(QStringLiteral("#finishBtn")))
        return false;
    if (!testsupport::waitUntil([this] { return !makePage() || !makePage()->isVisible(); }, kStepMs)) {
        qWarning() << "road: Finish left the make page open";
        return false;
    }
    return waitMainPage(QStringLiteral("String(!document.getElementById('canvasView').hidden)"), QStringLiteral("true"))
           && testsupport::waitUntil([this] { return designWindow() && designWindow()->isVisible(); }, kStepMs);
}

int RoadApp::canvasElementCount() const
{
    View_MainWindow* design = designWindow();
    return design ? design->getMakeELementData().size() : 0;
}

// ---- the user menu and Settings -----------------------------------------------------------

QWidget* moveOntoLoginButton()
{
    QWidget* button = waitForWidget(shown(QStringLiteral("Log in now")), 60000);
    if (!button)
        return nullptr;
    const QPoint centre = button->mapToGlobal(button->rect().center());
    QWindow* window = button->window()->windowHandle();
    // From beside the button onto it, as the pointer comes.
    QTest::mouseMove(window, window->mapFromGlobal(centre + QPoint(0, 80)));
    QTest::mouseMove(window, window->mapFromGlobal(centre));
    return button;
}

bool pointAtLoginButton()
{
    if (!moveOntoLoginButton())
        return false;
    return testsupport::waitUntil(
        [] {
            QQuickView* menu = jxSubWinManager::instance()->getUserView();
            return menu && menu->isVisible();
        },
        60000);
}

QQuickItem* settingsDialog()
{
    JxQuickWidget* dialog = JxMainFrame::install()->m_userInfoViewMgr->settingDialog();
    return dialog && dialog->isVisible() ? dialog->rootObject() : nullptr;
}

bool openSettings()
{
    if (!pointAtLoginButton() || !clickQuickText(shown(QStringLiteral("Settings")), 60000))
        return false;
    // The user menu the dialog was opened from (the click made it the
    // active window) gives the keyboard back to the window as it goes, as
    // the window manager moves the focus off a window that closes (the
    // desktop of the tests does not always): keys reach the dialog then.
    const bool takesKeys = testsupport::waitUntil(
        [] {
            JxQuickWidget* dialog = JxMainFrame::install()->m_userInfoViewMgr->settingDialog();
            QWindow* keys = QGuiApplication::focusWindow();
            if (dialog && dialog->isVisible() && keys && !keys->isVisible())
                QWindowSystemInterface::handleWindowActivated(dialog->window()->windowHandle(),
                                                              Qt::ActiveWindowFocusReason);
            QWidget* focus = QApplication::focusWidget();
            return settingsDialog() && focus && (focus == dialog || dialog->isAncestorOf(focus))
                   && QGuiApplication::focusWindow() == dialog->window()->windowHandle();
        },
        60000);
    if (!takesKeys) {
        QQuickView* menu = jxSubWinManager::instance()->getUserView();
        qWarning() << "road: the settings dialog" << settingsDialog() << "does not take the keys: they go to"
                   << QApplication::focusWidget() << "in" << QGuiApplication::focusWindow() << "; the user menu"
                   << (menu && menu->isVisible() ? "shows" : "is hidden") << "; the pointer is at" << QCursor::pos();
    }
    return takesKeys;
}

bool settingsClosed()
{
    return testsupport::waitUntil([] { return !JxMainFrame::install()->m_userInfoViewMgr->settingDialog(); }, 60000);
}

// ---- the data folder ----------------------------------------------------------------------

QString analyticsStagingFile()
{
    return QDir(FileUtil::getAppdataDir())
        .relativeFilePath(Jxen::JxTrackUtils::getAppTrackDataPath() + "/staging_file");
}

QStringList localProjectFiles()
{
    return QDir(ProjectSave::jsonFolder(QString()))
        .entryList({QStringLiteral("project_save_*.json")}, QDir::Files | QDir::Hidden);
}

QList<LocalProjectInfo> localProjectRows()
{
    CProjectSqliteOperator database(JxCanvasMgr::databasePath(QString()), nullptr);
    QList<LocalProjectInfo> rows;
    if (!database.openDb() || !database.queryTableAllProject(CProjectSqliteOperator::localTable(), rows))
        return {};
    return rows;
}

QStringList openToOthers(int* files, QStringList* seenFiles)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QStringList open;
    int seen = 0;
    // The data folder (the web engine's profile in it too), the cache folder
    // (the QML cache) and Qt's own settings file of the file dialog.
    const QList<QPair<QString, QString>> places{
        {QString(), FileUtil::getAppdataDir()},
        {QStringLiteral("cache/"), QStandardPaths::writableLocation(QStandardPaths::CacheLocation)},
        {QStringLiteral("config/"), QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                        .filePath(QStringLiteral("QtProject.conf"))}};
    for (const auto& place : places) {
        const QFileInfo top(place.second);
        if (!top.exists())
            continue;
        const auto look = [&](const QString& path, const QFileInfo& info) {
            if (info.isSymLink())
                return;
            const QString relative =
                place.first + (top.isDir() ? QDir(place.second).relativeFilePath(path) : top.fileName());
            if (info.isFile()) {
                ++seen;
                if (seenFiles)
                    *seenFiles << relative;
            }
            if (QFile::permissions(path) & others)
                open << relative;
        };
        if (!top.isDir()) {
            look(place.second, top);
            continue;
        }
        QDirIterator it(place.second, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            look(path, it.fileInfo());
        }
    }
    if (files)
        *files = seen;
    open.sort();
    return open;
}

// ---- the design ---------------------------------------------------------------------------

QString shownScript(const char* id)
{
    return QStringLiteral("String(!document.getElementById('%1').hidden)").arg(QLatin1String(id));
}

void collectItems(QQuickItem* item, QList<QQuickItem*>* items)
{
    if (!item || !item->isVisible() || item->opacity() <= 0)
        return;
    items->append(item);
    for (QQuickItem* child : item->childItems())
        collectItems(child, items);
}

QString plainText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

const char kShownElementFunction[] =
    "  function shown(e) {"
    "    for (var p = e; p; p = p.parentElement) {"
    "      if (p.hidden) return false;"
    "      var s = getComputedStyle(p);"
    "      if (s.display === 'none' || s.visibility === 'hidden' || s.opacity === '0') return false;"
    "    }"
    "    var r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0;"
    "  }";

QString textScript(const char* id)
{
    return QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id));
}

QString writeRoadDesign(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("road.svg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The canvas reads SVG user units as its own (72 per inch); every
    // shape carries its cut type ("_ct_jc", the base cut) and one fill (the
    // base cuts of one colour share a mat), as the program writes designs.
    const auto u = [](double mm) { return QString::number(mm * kCanvasUnitsPerMm, 'f', 3); };
    const QString svg =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
            .arg(u(160), u(40))
        + QStringLiteral("  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"#000000\" ctype=\"_ct_jc\"/>\n")
              .arg(u(10), u(30), u(20))
        + QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#000000\" ctype=\"_ct_jc\"/>\n")
              .arg(u(62.5), u(20), u(12.5))
        + QStringLiteral("  <path d=\"M %1 %2 L %3 %2 L %4 %5 Z\" fill=\"#000000\" ctype=\"_ct_jc\"/>\n")
              .arg(u(85), u(32.5), u(115), u(100), u(7.5))
        + QStringLiteral(
              "  <text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans\" font-size=\"%3\" fill=\"#000000\""
              " ctype=\"_ct_jc\">Road</text>\n")
              .arg(u(122), u(27), u(10))
        + QStringLiteral("</svg>\n");
    file.write(svg.toUtf8());
    return path;
}

std::unique_ptr<QProcess> startChildStep(const QString& step, const QString& home)
{
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVIK_ROAD_PHASE"), step);
    env.insert(QStringLiteral("DORVIK_ROAD_HOME"), home);
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedChannels);
    // The shared test executable runs the class its first argument names.
    QStringList args;
    if (!testsupport::runningTestName().isEmpty())
        args << testsupport::runningTestName();
    child->start(QCoreApplication::applicationFilePath(), args << QStringLiteral("childStep"));
    return child;
}

bool runChildStep(const QString& step, const QString& home, int runMs)
{
    std::unique_ptr<QProcess> child = startChildStep(step, home);
    if (!child->waitForStarted(runMs)) {
        qWarning() << "road: the step" << step << "does not start";
        return false;
    }
    if (!testsupport::waitUntil([&] { return child->state() == QProcess::NotRunning; }, runMs)) {
        qWarning() << "road: the step" << step << "does not end";
        return false;
    }
    if (child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0) {
        qWarning() << "road: the step" << step << "ended with" << child->exitStatus() << child->exitCode();
        return false;
    }
    return true;
}

QString childStepName()
{
    return qEnvironmentVariable("DORVIK_ROAD_PHASE");
}

QString childStepHome()
{
    return qEnvironmentVariable("DORVIK_ROAD_HOME");
}

bool startChildAsNewUser()
{
    qputenv("HOME", QFile::encodeName(childStepHome()));
    RoadApp::startAsNewUser();
    return RoadApp::instance().isRunning();
}

}  // namespace road
