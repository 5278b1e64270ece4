#pragma once
// The process-wide frame of the widget editor: creates and wires the managers
// of the widget editor and the main window, carries messages to the embedded
// web pages, reacts to login, logout and refused tokens, keeps the interface
// locale name, the last window size and last page files, sends the start-up
// server requests (region, server clock, topics, visitor login) and runs the
// latest-firmware check.
//
// Behaviour at the edges:
// - startFirstGuide without a main window does nothing. While the canvas
//   of an earlier run waits in the auto-save (the program was closed or
//   ended during the guide), the guide waits for its restore: a design that
//   came back stays in front of the user and the guide counts as left; a
//   restore that brought nothing back starts the guide, whether it ended
//   before the guide was asked for or after. Asked for while it runs, the
//   guide goes on as it is.
// - The sub-guide steps are kept for the pages; subGuideSteps() reads them.
//   The main page leads the first guide with them: each step it reports
//   (its element's rectangle in the page, the bubble's text, whether the
//   bubble has a Next button, whether clicks reach the element through the
//   hole, the finger, the bubble's side) is shown on the guide overlay, and
//   the bubble's Next is sent back to the page as "guideNextStep" with the
//   step's number. A step reported while the page's view is hidden or not
//   laid out shows once the view shows or takes its size.
// - The first guide ends, the window's title bar and resizing come back and
//   the configuration's guide flag is cleared, however it ends: skipped or
//   finished by the page ("skipGuide", the web router), the main page closed,
//   reloaded or failing to load, or no step reported within
//   guideFirstStepWaitMs().
// - The printer warm-up stops between printers once the application is
//   quitting (flag set from QCoreApplication::aboutToQuit).
// - The firmware check creates its view model through an injectable factory;
//   when the view model has a failure signal "sig_checkUpgradeFailed(QString)"
//   the failure is logged as such and the answer toast is of the Error kind.
// - In test mode (config "app/test", off unless set) the main page is the
//   configured development address (config "server/testPageUrl").
//
// Everything runs on the GUI thread except the printer warm-up task.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class FirmwareUpgradeViewModel;
class JxCalibrationLauncher;
class JxCanvasMgr;
class JxDeviceMgr;
class JxMainFrameDeviceHost;
class JxLoginMgr;
class JxMainWindow;
class JxTitleMgr;
class JxUpdateWindow;
class JxUserInfoViewMgr;
class JxWebComMgr;
class View_MainWindow;
class JxWebCommon;
class JxWindowPages;
class MakePageWindow;
class QTimer;
class QTranslator;
class QWebEnginePage;

class JxMainFrame : public QObject {
    Q_OBJECT
    friend struct JxMainFrameTestAccess;

public:
    // The process-wide frame (function-local static, never null).
    static JxMainFrame* install();

    // Start-up: language, own connections, managers, their wiring, start-up
    // requests and the (hidden unless show) main window. Runs once.
    void init(QTranslator* translator, const QString& i18nName, bool show);
    void showMainWindow(bool show);
    void closeMainWindow();
    JxMainWindow* getMainWindow() const { return m_mainWindow; }
    JxUpdateWindow* getUpdateWindow() const { return m_updateWindow; }

    // Delivers the message to the shared web bridge and then, when the page
    // has one, to the page's own bridge.
    void sendMsg(const QString& page, const QString& method, const QString& payload);
    // Connects a make page to the frame: its web-page messages go to
    // sendMsg, its loading signals to the canvas manager's loading view, its
    // refused moves to a toast and its shadow-mask requests to the main
    // window, whose central frame becomes the parent of its popups.
    void connectMakePage(MakePageWindow* page);
    // The beginner guide ended on the make page: the overlay goes, the web
    // bridges leave guide mode, the device panel closes, the main page stops
    // its guide, the canvas returns to the user's design and the window can
    // be resized again.
    void endMakePageGuide();
    // The make page asks for the guide overlay over it: pointing at the area
    // with the arrow and text, or (a null area) highlighting nothing.
    void focusMakePageGuide(const QRect& area, int arrowDirection, const QString& text);
    // The machine changed during a job in the guide: the guide starts again
    // at the Make step and the make flow runs again.
    void restartGuideAtMake();
    // Page hosting (JxMainFramePages.cpp): the canvas manager's connections
    // to the design window (which also becomes its make-road source) and to
    // the make page.
    void connectDesignWindow(View_MainWindow* design);
    void connectMakePageToCanvas(MakePageWindow* page);
    // The make page's cutting job: its host hooks and connection changes.
    void connectMakePageJob(MakePageWindow* page);

    void showLoginView();
    // The user asked to sign in (title bar, main page): the login view, and
    // a notice while no account window can be shown.
    void askSignIn();
    void hideLoginView();
    void showUserInfoView();
    void hideUserInfoView();
    void setLoginToken(QString token);
    int getSavedPress(int a, int b);
    // The current machine as indented JSON for the pages.
    QString getDevice();
    void setProjectName(const QString& name);
    QString getLanguage();
    QString getMainPageUrl();

    void setI18nName(const QString& name);
    QString i18nName() const { return m_i18nName; }

    void recreateWebView(JxWebCommon* bridge);
    void recreateWebView_page(QWebEnginePage* page);

    void startFirstGuide();
    void addSubGuide(const QString& json);
    QMap<int, QJsonObject> subGuideSteps() const { return m_subGuideSteps; }
    // The first guide ends without its page (see above); nothing when no
    // guide runs.
    void endFirstGuide();
    // The guide's end is taken care of elsewhere (the web router's skip):
    // the watch of the first guide stops.
    void stopGuideWatch();
    // Whether the main page shows a step of its own on the overlay.
    bool pageLeadsGuide() const;
    // How long the main page has to report its first guide step (20 s).
    static int& guideFirstStepWaitMs();

    static void preheatPrintSystem();
    bool moveFile(const QString& sourceFile, const QString& targetFolder);

    // Start-up server requests.
    void updateIPRegion();
    void getServerTime();
    void getTopicInfo();
    void loginByVisitor();
    QString getCurrentTopicId(const QString& topicId) const;

    // Latest firmware check of the connected cutter.
    void queryLastestFirmwareVersion();

    // Opens the calibration of the kind (Type_MachCal) that suits the
    // connected cutter: the pages' calibration requests end here.
    // calibrationLauncher() is the user centre's (which closes its settings
    // dialog before a calibration window opens); the calibration's
    // machine-error boxes follow the user centre's language.
    JxCalibrationLauncher* calibrationLauncher();

    // --- Rules kept apart so they can be checked on their own ---
    // The main window's minimum size and size for a screen of W x H and the
    // saved size (900 x 600 when nothing was saved), both within the size
    // that fits the screen's available area (the whole screen when not
    // given): at a scale of 2 a 1920 x 1080 screen is 960 x 540, less than
    // the 900 x 600 the rules ask for.
    static QSize minimumWindowSizeFor(const QSize& screen, const QSize& available = QSize());
    static QSize windowSizeFor(const QSize& screen, const QSize& saved, const QSize& available = QSize());
    // The web locale ("zh-CN" ... "en-US") and the analytics language label
    // of an interface locale name.
    static QString webLocaleFor(const QString& name);
    static QString analyticsLabelFor(const QString& name);
    // The visitor login plain text: compact {"type":7,"udid":uuid}, "*",
    // decimal server time in ms.
    static QByteArray visitorPayload(const QString& uuid, qint64 serverMs);
    // Set when the application starts quitting (aboutToQuit).
    static std::atomic<bool>& quittingFlag();
    // Visits printer names, stopping between two once the application is
    // quitting; returns how many it visited.
    static int warmUpPrinters(const QStringList& names, const std::function<void(const QString&)>& visit);

    // --- Injection points (defaults as in production) ---
    // Local clock in ms since the epoch.
    static std::function<qint64()>& localClock();
    // Creates the firmware view model (default: new FirmwareUpgradeViewModel
    // without parent).
    static std::function<FirmwareUpgradeViewModel*()>& firmwareViewModelFactory();
    // Makes the main window's web pages (default: empty, the window uses
    // the program's web-view pool and page registry).
    static std::function<JxWindowPages*()>& windowPagesFactory();

    // The frame's managers and state; the application core reaches them directly.
    QMap<int, QJsonObject> m_subGuideSteps;
    QMap<QString, QString> m_topicMap;
    JxMainWindow* m_mainWindow = nullptr;
    JxUpdateWindow* m_updateWindow = nullptr;
    JxLoginMgr* m_loginMgr = nullptr;
    JxUserInfoViewMgr* m_userInfoViewMgr = nullptr;
    JxDeviceMgr* m_deviceMgr = nullptr;
    JxCanvasMgr* m_canvasMgr = nullptr;
    JxWebComMgr* m_webComMgr = nullptr;
    JxTitleMgr* m_titleMgr = nullptr;
    bool m_calibrationLanguageHooked = false;
    QString m_i18nName;
    // What the device manager asks of the main window (kept for the process).
    JxMainFrameDeviceHost* m_deviceHost = nullptr;

signals:
    void sigOpenSubject(QString a, QString b);
    void sigLogin(QByteArray reply);
    void sigLogout();
    void deviceChange();
    void i18nNameChange();
    void signalReceiveResults(QString requestCode, QByteArray body);
    void signalHttpError(QString text);
    void reloadView(QString url);
    void canvasNeedSaveChange(bool needSave);

public slots:
    void reportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties);
    void slotReplyFinished(QNetworkReply* reply);
    void slotError(QNetworkReply::NetworkError code);

protected:
    // Shows a guide step the page reported while its view was not on screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    JxMainFrame();

    void onLogin(const QByteArray& reply);
    void onLogout();
    void onRelogin();
    void recreateWebViewFromUrl(const QString& url);
    // Creates the user-info view manager and relays its logout as sigLogout.
    JxUserInfoViewMgr* createUserInfoViewMgr();
    // Fills the main window's host (JxWindowHost) and relays the frame's
    // notices to it; the managers' notices once they exist.
    void installWindowHost();
    // Fills the design window's host (EditorHost) with the main window's
    // shadow mask and guide overlay and the canvas manager.
    void installEditorHost();
    void relayManagersToWindowHost();
    // The connections of a new main window.
    void wireMainWindow();
    // What the canvas manager asks of the user centre, the restart and the
    // signal hub (JxMainFrameCanvas.cpp).
    void installCanvasAppServices();
    // Fills the page hosting's host (JxPageHost).
    void installPageHost();

    void updateIPRegionToHelper(const QByteArray& body);
    void updateTimeDifferenceToHelper(const QByteArray& body);
    void praseTopicInfo(const QByteArray& body);
    void parseUserInfo(const QByteArray& body);

    // The firmware check's answer: the latest-version toast when the check
    // was answered, else the toast that it could not be made, with "Try
    // again" (which runs the check once more).
    void showFirmwareToast(bool checked);

    // The first guide (JxMainFrameGuide.cpp).
    JxWebCommon* mainPageBridge();
    void watchFirstGuide(JxWebCommon* bridge);
    void showPageGuideStep(int step);
    // The end of any guide: overlay, bridges, device panel, main page,
    // canvas, window chrome.
    void finishGuide();
    QTimer* m_guideWatch = nullptr;
    QList<QMetaObject::Connection> m_guideLinks;
    QMetaObject::Connection m_guideNextLink;
    bool m_guideStepShown = false;
    // The guide waits for the restore of the auto-saved canvas.
    bool m_guideAwaitsRestore = false;
    // A step the page reported while its view was not on screen: shown when
    // the view shows or takes its size (-1: none).
    int m_pendingGuideStep = -1;
    void guideAfterRestore(bool restored);

    void _deseralizeLastUsedWindowSize(int& width, int& height);
    void _seralizeLastUsedWindowSize();
    void _deseralizeLastPreUrl(QString& url);
    void _seralizeLastPreUrl(QString url);

    bool m_initialised = false;
};
