#include "captchawidget.h"

#include "JxHttp.h"
#include "WebComSettings.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QMouseEvent>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// A JavaScript string literal holding text.
// The text as a quoted script string (JSON encoding; the two line
// separators JSON leaves as they are escaped too), so no value can end the
// string or the line early.
QString jsString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    QString quoted = QString::fromUtf8(array.mid(1, array.size() - 2));
    quoted.replace(QChar(0x2028), QLatin1String("\\u2028")).replace(QChar(0x2029), QLatin1String("\\u2029"));
    return quoted;
}

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return !a.host().isEmpty() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(a.scheme() == QLatin1String("https") ? 443 : 80)
                  == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

bool sameDocument(const QUrl& a, const QUrl& b)
{
    return a.adjusted(QUrl::RemoveFragment) == b.adjusted(QUrl::RemoveFragment);
}

// The view's page: every navigation is put to the view first.
class CaptchaPage : public QWebEnginePage {
public:
    CaptchaPage(QWebEngineProfile* profile, CCaptchaWebEngineView* view) : QWebEnginePage(profile, view), m_view(view)
    {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        return m_view->acceptNavigation(url, type == NavigationTypeLinkClicked, isMainFrame);
    }

private:
    CCaptchaWebEngineView* m_view;
};

}  // namespace

// ---------------------------------------------------------------------------
// CCaptchaWebEngineView
// ---------------------------------------------------------------------------

CCaptchaWebEngineView::CCaptchaWebEngineView(QWidget* parent, QWebEngineProfile* profile) : QWebEngineView(parent)
{
    setPage(new CaptchaPage(profile ? profile : QWebEngineProfile::defaultProfile(), this));
    connect(page(), &QWebEnginePage::linkHovered, this, &CCaptchaWebEngineView::linkHovered);
    connect(this, &QWebEngineView::loadProgress, this, &CCaptchaWebEngineView::progressChanged);
    connect(this, &QWebEngineView::loadFinished, this, &CCaptchaWebEngineView::progressFinished);
    qApp->installEventFilter(this);
}

CCaptchaWebEngineView::~CCaptchaWebEngineView()
{
    qApp->removeEventFilter(this);
}

void CCaptchaWebEngineView::linkHovered(const QUrl& url)
{
    m_lastHoveredLink = url;
}

void CCaptchaWebEngineView::progressChanged(int progress)
{
    QWidget* top = window();
    if (!top)
        return;
    if (progress == 100)
        top->setWindowTitle(title());
    else
        top->setWindowTitle(QStringLiteral("%1 - %2%").arg(title()).arg(progress));
}

void CCaptchaWebEngineView::progressFinished(bool)
{
    emit webViewLoadFinished();
}

std::function<void(const QUrl&)>& CCaptchaWebEngineView::externalOpener()
{
    static std::function<void(const QUrl&)> opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return opener;
}

CCaptchaWebEngineView::Navigation CCaptchaWebEngineView::navigationFor(const QUrl& url, bool userClicked,
                                                                       bool isMainFrame, const QUrl& home,
                                                                       const QUrl& loaderHost)
{
    if (home.isValid() && sameDocument(url, home))
        return Navigation::Load;
    // The captcha service's frames inside the page; frames start empty.
    if (!isMainFrame && (sameOrigin(url, loaderHost) || url.toString() == QLatin1String("about:blank")))
        return Navigation::Load;
    const QString scheme = url.scheme().toLower();
    if (userClicked && (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
        return Navigation::OpenOutside;
    return Navigation::Refuse;
}

bool CCaptchaWebEngineView::acceptNavigation(const QUrl& url, bool userClicked, bool isMainFrame)
{
    const Navigation verdict =
        navigationFor(url, userClicked, isMainFrame, m_home, QUrl(webcomsettings::captchaLoaderHost()));
    if (verdict == Navigation::OpenOutside) {
        externalOpener()(url);
    } else if (verdict == Navigation::Refuse) {
        qCDebug(lcDorvik) << "captcha view: navigation refused to"
                          << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
        emit navigationRefused(url);
    }
    return verdict == Navigation::Load;
}

void CCaptchaWebEngineView::loadHome(const QUrl& home)
{
    m_home = home;
    load(home);
}

void CCaptchaWebEngineView::setBridge(QWebChannel* channel)
{
    // The main frame never leaves the home page, so the bridge stays with it.
    page()->setWebChannel(channel);
}

QWebEngineView* CCaptchaWebEngineView::createWindow(QWebEnginePage::WebWindowType)
{
    // A link for a new window: the hovered one, which the user chose.
    if (m_lastHoveredLink.isValid() && acceptNavigation(m_lastHoveredLink, true, true))
        load(m_lastHoveredLink);
    return nullptr;
}

bool CCaptchaWebEngineView::eventFilter(QObject* object, QEvent* event)
{
    if (object && object->parent() == this) {
        switch (event->type()) {
        case QEvent::MouseMove: mouseMoveEvent(static_cast<QMouseEvent*>(event)); break;
        case QEvent::MouseButtonRelease: mouseReleaseEvent(static_cast<QMouseEvent*>(event)); break;
        case QEvent::MouseButtonPress:
            mousePressEvent(static_cast<QMouseEvent*>(event));
            emit mousePress();
            break;
        default: break;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// CWebInteractionContext
// ---------------------------------------------------------------------------

CWebInteractionContext::CWebInteractionContext(QObject* parent) : QObject(parent) {}

CWebInteractionContext::~CWebInteractionContext()
{
    for (const QPointer<QMessageBox>& box : qAsConst(m_boxes))
        delete box.data();
}

std::function<void(QMessageBox*)>& CWebInteractionContext::messageBoxRunner()
{
    static std::function<void(QMessageBox*)> runner = [](QMessageBox* box) { box->open(); };
    return runner;
}

QList<QMessageBox*> CWebInteractionContext::openBoxes() const
{
    QList<QMessageBox*> open;
    for (const QPointer<QMessageBox>& box : m_boxes) {
        if (box)
            open << box;
    }
    return open;
}

void CWebInteractionContext::showInformation(const QString& title, const QString& text)
{
    // No parent window, as the page asks; the captcha window stays on top, so
    // the box does too, or it would open behind it.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The page's words as they are: no markup, links or pictures of its own.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_boxes.removeAll(QPointer<QMessageBox>());
    m_boxes << box;
    messageBoxRunner()(box);
}

void CWebInteractionContext::jscallme()
{
    qCDebug(lcDorvik) << "captcha page: jscallme";
    showInformation(tr("cut_webTestTitle"), tr("cut_webTestText"));
}

void CWebInteractionContext::onMsg(const QString& msg)
{
    // What the page sends is its own content: shown, not logged.
    qCDebug(lcDorvik) << "captcha page: a message to show";
    showInformation(tr("cut_webInputTitle"), msg);
}

void CWebInteractionContext::onGetValidateCode(const QString& code)
{
    emit actionVerifySuccess(code);
}

void CWebInteractionContext::onCloseCaptchaWindow()
{
    emit actionVerifyFail();
}

QString CWebInteractionContext::helpButtonScript()
{
    return QStringLiteral(
               "(function () {\n"
               "  if (window.__helpButtonTimer) { clearTimeout(window.__helpButtonTimer); }\n"
               "  var tries = 0;\n"
               "  function look() {\n"
               "    window.__helpButtonTimer = null;\n"
               "    var button = document.querySelector('.yidun_feedback');\n"
               "    if (button) { button.remove(); return; }\n"
               "    if (++tries >= %1) { return; }\n"
               "    window.__helpButtonTimer = setTimeout(look, 100);\n"
               "  }\n"
               "  look();\n"
               "})();\n")
        .arg(kHelpButtonTries);
}

void CWebInteractionContext::removeHelpButton(QWebEngineView* webView)
{
    if (webView && webView->page())
        webView->page()->runJavaScript(helpButtonScript());
}

void CWebInteractionContext::stopHelpButtonRemoval(QWebEngineView* webView)
{
    if (webView && webView->page())
        webView->page()->runJavaScript(QStringLiteral(
            "if (window.__helpButtonTimer) { clearTimeout(window.__helpButtonTimer); window.__helpButtonTimer = null; }"));
}

QString CWebInteractionContext::languageOption(const QString& language)
{
    if (language.contains(QLatin1String("zh"), Qt::CaseSensitive))
        return QString();
    return QStringLiteral("lang: %1,").arg(jsString(language));
}

QString CWebInteractionContext::loaderScript(const QString& language, const QString& loaderHost,
                                             const QString& captchaId)
{
    const QString source =
        loaderHost + QStringLiteral("/load.min.js?lang=") + QString::fromLatin1(QUrl::toPercentEncoding(language));
    return QStringLiteral(
               "(function () {\n"
               "  var script = document.createElement('script');\n"
               "  script.src = %1;\n"
               "  script.onload = function () {\n"
               "    initNECaptcha({\n"
               "      captchaId: %2,\n"
               "      element: '#captcha',\n"
               "      mode: 'popup',\n"
               "      width: '320px',\n"
               "      apiVersion: 2,\n"
               "      %3\n"
               "      onClose: function () { webobj.onCloseCaptchaWindow(); },\n"
               "      onVerify: function (err, data) {\n"
               "        if (err) { return; }\n"
               "        console.log(data.validate);\n"
               "        webobj.onGetValidateCode(data.validate);\n"
               "      }\n"
               "    }, function (instance) {\n"
               "      window.captchaIns = instance;\n"
               "    }, function (err) {\n"
               "      console.log(err);\n"
               "      webobj.onGetValidateCode('error');\n"
               "    });\n"
               "  };\n"
               "  script.onerror = function () {\n"
               "    console.log('load.min.js load failed');\n"
               "    webobj.onGetValidateCode(\"load_failed\");\n"
               "  };\n"
               "  document.head.appendChild(script);\n"
               "})();\n")
        .arg(jsString(source), jsString(captchaId), languageOption(language));
}

void CWebInteractionContext::setLang(QWebEngineView* webView)
{
    if (!webView || !webView->page())
        return;
    const QString language = CCaptchaWidget::languageProvider() ? CCaptchaWidget::languageProvider()() : QString();
    webView->page()->runJavaScript(
        loaderScript(language, webcomsettings::captchaLoaderHost(), webcomsettings::captchaId()));
}

// ---------------------------------------------------------------------------
// CCaptchaWidget
// ---------------------------------------------------------------------------

std::function<QString()>& CCaptchaWidget::languageProvider()
{
    static std::function<QString()> provider = [] { return JxHttp::getI18nName(); };
    return provider;
}

QWebEngineProfile* CCaptchaWidget::sharedProfile()
{
    // Never deleted: it goes with the process, after the web engine.
    static QWebEngineProfile* const profile = new QWebEngineProfile;
    return profile;
}

CCaptchaWidget::CCaptchaWidget(QWidget* parent) : CCaptchaWidget(QString(), parent) {}

CCaptchaWidget::CCaptchaWidget(const QString& url, QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_profile = sharedProfile();
    initUI();
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &CCaptchaWidget::checkCaptcha);

    if (!url.isEmpty()) {
        m_profile->clearHttpCache();
        m_profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    }
    m_channel = new QWebChannel(m_view);
    m_context = new CWebInteractionContext;
    m_channel->registerObject(QStringLiteral("webContext"), m_context);
    m_view->setBridge(m_channel);
    if (!url.isEmpty())
        m_view->loadHome(QUrl(url));
    initConnections();
}

CCaptchaWidget::~CCaptchaWidget()
{
    m_retryTimer.stop();
    delete m_view;
    m_view = nullptr;
    delete m_context;
}

void CCaptchaWidget::initUI()
{
    setFixedSize(360, 310);
    m_view = new CCaptchaWebEngineView(this, m_profile);
    m_view->page()->profile()->setHttpAcceptLanguage(QStringLiteral("en-US"));
    m_profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    m_view->setGeometry(0, 0, width(), height());
}

void CCaptchaWidget::initUIConnections()
{
    connect(m_view, &CCaptchaWebEngineView::webViewLoadFinished, this, &CCaptchaWidget::onWebViewLoadFinished);
}

void CCaptchaWidget::initConnections()
{
    initUIConnections();
    initWebEngineConnections();
}

void CCaptchaWidget::initWebEngineConnections()
{
    connect(m_view, &QWebEngineView::urlChanged, this, [this] {
        if (m_context)
            m_context->removeHelpButton(m_view);
    });
    connect(m_context, &CWebInteractionContext::actionVerifySuccess, this,
            qOverload<const QString&>(&CCaptchaWidget::onCloseCaptchaWidget));
    connect(m_context, &CWebInteractionContext::actionVerifyFail, this,
            qOverload<>(&CCaptchaWidget::onCloseCaptchaWidget));
}

void CCaptchaWidget::setJsFuncToExec(const QString& script)
{
    m_jsFunc = script;
}

void CCaptchaWidget::callWebViewJsFunc(const QString& script)
{
    if (m_view && m_view->page())
        m_view->page()->runJavaScript(script);
}

void CCaptchaWidget::loadUrl(const QString& url)
{
    if (m_view)
        m_view->loadHome(QUrl(url));
}

void CCaptchaWidget::waitForCaptchaReady(int retries)
{
    m_retriesLeft = retries;
    checkCaptcha();
}

void CCaptchaWidget::onWebViewLoadFinished()
{
    // The loader goes into the home page only.
    if (!m_view || !m_view->home().isValid() || !sameDocument(m_view->url(), m_view->home()))
        return;
    if (m_context)
        m_context->setLang(m_view);
    m_retryTimer.stop();
    m_probesMade = 0;
    waitForCaptchaReady(kMaxProbes);
}

void CCaptchaWidget::checkCaptcha()
{
    if (m_retriesLeft <= 0) {
        qCWarning(lcDorvik) << "captchaIns not ready after max retries";
        return;
    }
    if (!m_view || !m_view->page())
        return;
    ++m_probesMade;
    const QPointer<CCaptchaWidget> self(this);
    const QPointer<CCaptchaWebEngineView> view(m_view);
    m_view->page()->runJavaScript(QString::fromLatin1(kReadyProbe), [self, view](const QVariant& result) {
        if (!self || !view)
            return;
        if (!result.toBool()) {
            --self->m_retriesLeft;
            self->m_retryTimer.start(self->m_retryIntervalMs);
            return;
        }
        qCDebug(lcDorvik) << "captchaIns is ready, calling JS...";
        self->callWebViewJsFunc(self->m_jsFunc);
    });
}

void CCaptchaWidget::onCloseCaptchaWidget(const QString& verifyCode)
{
    close();
    emit captchaViewClosed();
    emit captchaCodeGet(verifyCode);
}

void CCaptchaWidget::onCloseCaptchaWidget()
{
    close();
    emit captchaViewClosed();
}

void CCaptchaWidget::closeEvent(QCloseEvent* event)
{
    if (m_context)
        m_context->stopHelpButtonRemoval(m_view);
    QWidget::closeEvent(event);
}
