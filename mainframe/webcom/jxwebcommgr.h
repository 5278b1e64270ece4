#pragma once
// The router of the embedded web pages' messages and their heartbeat.
//
// Every page bridge the main window or the user view creates is handed to
// connectWebcom(): the router pushes the current device and language into
// it, forwards the page's own request signals, carries out every message the
// page sends by name (the table in jxwebcommgr.cpp) and pings the page every
// 5000 ms. A page that leaves four pings unanswered is reloaded 1000 ms after
// it was found silent; a reload still unfinished 4000 ms after that moment
// makes the router close the view and emit recreateWebView() so the frame and
// the main window build the page again.
//
// The router reaches the frame, its managers and the main window through a
// JxWebComHost (JxWebComHost.h); without one, or while the object a message
// needs is missing, that message does nothing. Names are compared exactly;
// an unknown name or data that is not a JSON object is not reported.
//
// Choices of this implementation:
// - The page map is kept in the order of the bridges' addresses; an entry
//   whose bridge is gone keeps its place (and its count keeps rising) until
//   removeWebCommon() drops it.
// - The three delays (5000, 1000, 4000 ms) can be changed with setTiming().
// - "log" writes the page's key and text with line breaks and control
//   characters replaced by spaces, each cut to kMaxLogText characters.
// - "encryptRequest" / "decryptResponse" use the common cipher pair of the
//   shared constants (a deployment setting); neither the pair nor the texts
//   are logged. A "decryptResponse" that cannot be deciphered (bad Base64, a
//   length that is no multiple of 16, bad padding) answers an empty text.
// - The agreement pages' host is the setting "server/agreementHost"
//   (WebComSettings.h).
//
// GUI thread only.

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <vector>

#include <functional>

class JxWebComCanvas;
class JxWebComCanvasCommon;
class JxWebComHost;
class JxWebComUserInfo;
class JxWebComWindow;
class JxWebCommon;

// How the heartbeat reaches the view of a page. The default works on the
// views of JxWebEngine; the page object is the view's QWebEnginePage.
class JxWebComViews {
public:
    virtual ~JxWebComViews() = default;
    // The page shown for the bridge; null when the bridge has no view or the
    // view has no page.
    virtual QObject* page(JxWebCommon* bridge) = 0;
    virtual QString url(QObject* page) = 0;
    // Reloads the page bypassing the cache and shows its view.
    virtual void reload(QObject* page) = 0;
    // Links every later finished load of the page to done, replacing the
    // link made earlier with the same context.
    virtual void watchLoad(QObject* page, QObject* context, std::function<void(bool ok)> done) = 0;
    // Closes the view of the page with that URL.
    virtual void close(const QString& url) = 0;
};

class JxWebComMgr : public QObject {
    Q_OBJECT
public:
    struct Timing {
        int heartbeatMs = 5000;
        int reloadMs = 1000;
        int timeoutMs = 4000;
    };

    // Longest page text "log" writes (key and data each).
    static constexpr int kMaxLogText = 2000;

    // Sets up and starts the heartbeat, links the engine's clearChannel to
    // removeWebCommon and subscribes the host's shared bridge to the router.
    explicit JxWebComMgr(QObject* parent = nullptr, JxWebComHost* host = nullptr);
    ~JxWebComMgr() override;

    JxWebComHost* host() const;
    void setTiming(const Timing& timing);
    Timing timing() const { return m_timing; }
    // Starts the reload delay and the reload time-out of the heartbeat
    // (QTimer::singleShot with this router as context by default; tests
    // fire them when they choose). An empty function restores the default.
    using SingleShot = std::function<void(int ms, std::function<void()> fire)>;
    void setSingleShot(SingleShot singleShot);
    // Replaces the view access of the heartbeat (not owned; null restores
    // the default).
    void setViews(JxWebComViews* views);

    // Subscribes a page bridge: _connect, _recvFromJs and a fresh page entry.
    void connectWebcom(JxWebCommon* bridge);
    void _connect(JxWebCommon* bridge);
    void _recvFromJs(JxWebCommon* bridge);

    // Heartbeat.
    void _check();
    void removeWebCommon(const QString& key);
    void stopTimer();
    void restart();
    void disconnectAll();
    bool isHeartbeatRunning() const { return m_timer.isActive(); }

    // Page map, for the frame and for checks: the entry of a live bridge.
    struct PageState {
        bool present = false;
        int unanswered = 0;
        bool reloading = false;
    };
    PageState pageState(JxWebCommon* bridge) const;
    int pageCount() const { return int(m_pages.size()); }

    bool makeRequest() const { return m_makeRequest; }

    // The request cipher: Base64 of the AES-128-CBC/PKCS7 ciphertext of the
    // UTF-8 text, and back (empty text when it cannot be deciphered).
    static QString encryptRequest(const QString& plain);
    static QString decryptResponse(const QString& base64);

signals:
    void hideQtView();
    void recreateWebView(JxWebCommon* web);

public slots:
    // The router: carries out one message of a page.
    void _recvFromJs(const QString& name, const QString& data, JxWebCommon* sender);

private:
    struct Message {
        QString name;
        QString data;
        QJsonObject payload;
        QPointer<JxWebCommon> sender;
    };
    using Handler = void (JxWebComMgr::*)(const Message&);
    static const QHash<QString, Handler>& table();

    struct PageEntry {
        quintptr key = 0;
        QPointer<JxWebCommon> page;
        int unanswered = 0;
        bool reloading = false;
    };
    PageEntry* entryOf(JxWebCommon* bridge);
    PageEntry& ensureEntry(JxWebCommon* bridge);
    void scheduleReload(JxWebCommon* bridge, QObject* page, const QString& url);
    void onReloadFinished(JxWebCommon* bridge, bool ok);

    QString pageUrl(const QString& page) const;
    JxWebComCanvas* hostCanvas() const;
    JxWebComWindow* hostWindow() const;
    JxWebComUserInfo* hostUser() const;
    JxWebComCanvasCommon* hostCommon() const;
    void refreshLanguage(JxWebCommon* bridge);

    // Message handlers, one per table row.
    void onShowLoginView(const Message& m);
    void onShowUserInfoView(const Message& m);
    void onShowDeviceConnectionView(const Message& m);
    void onShowMsgBox(const Message& m);
    void onShowSaveProjectView(const Message& m);
    void onMakeBtnClick(const Message& m);
    void onMakeBtnMouseEvent(const Message& m);
    void onNewCanvas(const Message& m);
    void onSaveCanvas(const Message& m);
    void onReplaceCanvas(const Message& m);
    void onQueryLocalDbLocalProject(const Message& m);
    void onEditProject(const Message& m);
    void onMakeProject(const Message& m);
    void onCanvasDataIsEmpty(const Message& m);
    void onSetMainWindowDraggable(const Message& m);
    void onSetUpdateWindowDraggable(const Message& m);
    void onSetToastClearance(const Message& m);
    void onDrawText(const Message& m);
    void onLog(const Message& m);
    void onLoginBtnMouseLeave(const Message& m);
    void onShowWebView(const Message& m);
    void onHideWebView(const Message& m);
    void onKeyboardEvents(const Message& m);
    void onShowAboutView(const Message& m);
    void onExitLoginSuccess(const Message& m);
    void onShowSettingView(const Message& m);
    void onResizeSettingView(const Message& m);
    void onImportSVG(const Message& m);
    void onUploadPhrase(const Message& m);
    void onUploadProject(const Message& m);
    void onGetConfigValue(const Message& m);
    void onSetConfigValue(const Message& m);
    void onShowTitle(const Message& m);
    void onHideTitle(const Message& m);
    void onHeartbeat(const Message& m);
    void onDeleteProject(const Message& m);
    void onResetProjectId(const Message& m);
    void onOpenUserAgreement(const Message& m);
    void onOpenPrivacyPolicy(const Message& m);
    void onGetDevicesData(const Message& m);
    void onMakeView(const Message& m);
    void onCanvasNeedSave(const Message& m);
    void onShowViewByType(const Message& m);
    void onLoginPageMessage(const Message& m);
    void onOpenHelpCenter(const Message& m);
    void onRegisterCommonProperties(const Message& m);
    void onTrackEvent(const Message& m);
    void onDeleteLocal(const Message& m);
    void onShowDefaultCanvasProject(const Message& m);
    void onShowManualView(const Message& m);
    void onOpenSampleProject(const Message& m);
    void onSkipGuide(const Message& m);
    void onSetQuitGuide(const Message& m);
    void onEncryptRequest(const Message& m);
    void onDecryptResponse(const Message& m);
    void onUploadCustom(const Message& m);
    void onResizeWeb(const Message& m);
    void onHideAiPanel(const Message& m);
    void onShowMainPage(const Message& m);
    void onRemoveCanvasTab(const Message& m);
    void onExistenceNotSaved(const Message& m);
    void onCloseWindowCancelled(const Message& m);

    QPointer<JxWebComHost> m_host;
    JxWebComViews* m_views = nullptr;
    QTimer m_timer;
    Timing m_timing;
    SingleShot m_singleShot;
    std::vector<PageEntry> m_pages;
    bool m_makeRequest = false;
    // Bridges whose once-only links (steps 4 to 6 of connecting) exist.
    QHash<quintptr, QPointer<JxWebCommon>> m_linked;
};
