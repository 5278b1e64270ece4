#pragma once
// The captcha window of the account pages: a small frameless, stay-on-top
// window hosting a web view on the local captcha page. A web channel object
// registered as "webContext" (the page's `webobj`) carries the captcha
// service's answer back. After every load of the page the window injects the
// service's loader script, probes until the service's instance object
// (window.captchaIns) exists and then runs the script its owner stored with
// setJsFuncToExec() (the call that pops the captcha up). It closes itself
// when the captcha is solved, fails or is closed by the user.
//
// Choices of this implementation:
// - The view has a web profile of its own (off the record): its HTTP cache
//   is cleared and local content may reach remote addresses only there,
//   never in the default profile the program's other pages use.
// - The loader's base address and the captcha identifier are the settings
//   "captcha/loaderHost" and "captcha/id" (WebComSettings.h); the
//   language comes from languageProvider() (the frame installs its own).
// - The page's hooks jscallme() and onMsg() each show an information box
//   (OK button, no parent window) kept above the captcha window, which stays
//   on top; the page's text is shown as plain text and never logged. The
//   boxes are shown by messageBoxRunner() (default: open()); tests replace it.
//   The context going away takes the boxes still open with it.
// - The help-button removal looks for the button every 100 ms at most
//   kHelpButtonTries times, stops once it is removed and stops when the
//   window closes.
// - The probe interval (300 ms) can be changed with setRetryInterval().
// - The view stays on its captcha page: its main frame shows only the page
//   it was given (its home), which alone has the "webContext" bridge; frames
//   inside it load only from the origin of the captcha loader
//   ("captcha/loaderHost"). Any other link the user clicks (in place or for
//   a new window) opens in the desktop browser when it is an http or https
//   address (externalOpener(), injectable), and nowhere otherwise; other
//   navigations are refused (navigationRefused).
//
// GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>

#include <functional>

class QMessageBox;
class QWebChannel;
class QWebEngineProfile;

class CCaptchaWebEngineView : public QWebEngineView {
    Q_OBJECT
public:
    // With a profile the view's page belongs to it; otherwise to the default.
    explicit CCaptchaWebEngineView(QWidget* parent = nullptr, QWebEngineProfile* profile = nullptr);
    ~CCaptchaWebEngineView() override;

    QUrl lastHoveredLink() const { return m_lastHoveredLink; }

    // What becomes of a navigation to the address (see the window's notes).
    enum class Navigation { Load, OpenOutside, Refuse };
    static Navigation navigationFor(const QUrl& url, bool userClicked, bool isMainFrame, const QUrl& home,
                                    const QUrl& loaderHost);
    // Loads the page the view stays on.
    void loadHome(const QUrl& home);
    QUrl home() const { return m_home; }
    // The bridge of the home page.
    void setBridge(QWebChannel* channel);
    // Opens an address in the desktop browser (default: QDesktopServices).
    static std::function<void(const QUrl&)>& externalOpener();
    // Decides a navigation of the view's page; true when it may load.
    bool acceptNavigation(const QUrl& url, bool userClicked, bool isMainFrame);

signals:
    void webViewLoadFinished();
    void mousePress();
    // A navigation that neither loads nor opens outside.
    void navigationRefused(const QUrl& url);

public slots:
    void linkHovered(const QUrl& url);
    void progressChanged(int progress);
    void progressFinished(bool ok);

protected:
    QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QUrl m_lastHoveredLink;
    QUrl m_home;
};

class CWebInteractionContext : public QObject {
    Q_OBJECT
public:
    explicit CWebInteractionContext(QObject* parent = nullptr);
    ~CWebInteractionContext() override;

    // Hooks of the page: an information box titled "Test" saying "Message
    // from web page!", and one titled "Input text from web" showing msg.
    Q_INVOKABLE void jscallme();
    Q_INVOKABLE void onMsg(const QString& msg);
    // Shows a box made by the hooks (it deletes itself once closed).
    static std::function<void(QMessageBox* box)>& messageBoxRunner();
    // The hooks' boxes still open.
    QList<QMessageBox*> openBoxes() const;
    // Answers of the captcha page.
    Q_INVOKABLE void onGetValidateCode(const QString& code);
    Q_INVOKABLE void onCloseCaptchaWindow();

    // Runs in the view's page: the help-button removal, the loader script.
    void removeHelpButton(QWebEngineView* webView);
    void stopHelpButtonRemoval(QWebEngineView* webView);
    void setLang(QWebEngineView* webView);

    // The language option of the loader ("lang: \"<lang>\"," with the tag
    // JSON-encoded, unless the language contains "zh") and the whole loader
    // script, whose values are all JSON-encoded.
    static QString languageOption(const QString& language);
    static QString loaderScript(const QString& language, const QString& loaderHost, const QString& captchaId);
    static QString helpButtonScript();

    static constexpr int kHelpButtonTries = 50;

signals:
    void actionVerifySuccess(const QString& verifyCode);
    void actionVerifyFail();

private:
    void showInformation(const QString& title, const QString& text);

    QList<QPointer<QMessageBox>> m_boxes;
};

class CCaptchaWidget : public QWidget {
    Q_OBJECT
public:
    explicit CCaptchaWidget(QWidget* parent = nullptr);
    CCaptchaWidget(const QString& url, QWidget* parent = nullptr);
    ~CCaptchaWidget() override;

    void setJsFuncToExec(const QString& script);
    void callWebViewJsFunc(const QString& script);
    void loadUrl(const QString& url);
    void waitForCaptchaReady(int retries);

    CCaptchaWebEngineView* view() const { return m_view; }
    CWebInteractionContext* context() const { return m_context; }
    // The captcha windows' own profile (off the record, apart from the
    // program's default one), shared by every captcha window and kept for
    // the whole run: a profile destroyed right after its page can still be
    // reached by the page's renderer as it winds down, so none is.
    QWebEngineProfile* profile() const { return m_profile; }
    static QWebEngineProfile* sharedProfile();
    int retriesLeft() const { return m_retriesLeft; }
    // Probes made since the last load of the page.
    int probesMade() const { return m_probesMade; }
    bool isProbing() const { return m_retryTimer.isActive(); }
    void setRetryInterval(int ms) { m_retryIntervalMs = ms; }

    static constexpr int kMaxProbes = 20;
    static constexpr const char* kReadyProbe = "typeof captchaIns !== 'undefined' && captchaIns !== null";

    // The interface language the loader is given (default: the HTTP
    // client's language tag).
    static std::function<QString()>& languageProvider();

signals:
    void captchaViewClosed();
    void captchaCodeGet(const QString& verifyCode);

public slots:
    void onCloseCaptchaWidget(const QString& verifyCode);
    void onCloseCaptchaWidget();
    void onWebViewLoadFinished();
    void checkCaptcha();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initUI();
    void initConnections();
    void initUIConnections();
    void initWebEngineConnections();

    QWebEngineProfile* m_profile = nullptr;
    CCaptchaWebEngineView* m_view = nullptr;
    QWebChannel* m_channel = nullptr;
    CWebInteractionContext* m_context = nullptr;
    QString m_jsFunc;
    QTimer m_retryTimer;
    int m_retriesLeft = 0;
    int m_probesMade = 0;
    int m_retryIntervalMs = 300;
};
