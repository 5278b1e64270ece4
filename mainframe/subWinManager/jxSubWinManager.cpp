#include "jxSubWinManager.h"

#include "BlueUpgrade.h"
#include "calibridge.h"
#include "caliqml.h"
#include "Common.h"
#include "DeviceResources.h"
#include "JxQuickWidget.h"
#include "JxToast.h"
#include "JxWholeRepaint.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "JxWindowPages.h"
#include "QuickWholeRepaint.h"
#include "QuickWindowShape.h"
#include "SubBridge.h"
#include "WindowOwner.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QCursor>
#include <QDebug>
#include <QMetaMethod>
#include <QPainterPath>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <QTimer>

namespace {

const QUrl kAccountUrl(QStringLiteral("qrc:/login/AccountWindow.qml"));
const QUrl kUserUrl(QStringLiteral("qrc:/userinfo/UserInfo.qml"));
const QUrl kCalibrationUrl(QStringLiteral("qrc:/calication/Calication.qml"));
const QUrl kUpgradeUrl(QStringLiteral("qrc:/device_upgrade/UpgradeWin.qml"));
constexpr int kCaliWidth = 700;
constexpr int kCaliHeight = 540;

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

JxMainWindow* mainWindow()
{
    return host()->mainWindow();
}

// The bridge of the main web page, found through the main window's pages.
JxWebCommon* mainPageBridge()
{
    JxMainWindow* window = mainWindow();
    JxWindowPages* pages = window ? window->pages() : nullptr;
    return pages ? pages->getWebCommon(host()->mainPageUrl() + QStringLiteral("?page=MainPage")) : nullptr;
}

}  // namespace

jxSubWinManager* jxSubWinManager::s_instance = nullptr;

jxSubWinManager* jxSubWinManager::instance()
{
    if (!s_instance)
        s_instance = new jxSubWinManager();
    return s_instance;
}

void jxSubWinManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

jxSubWinManager::jxSubWinManager() : QObject(nullptr)
{
    m_subBridge = new SubBridge(this);
    m_caliBridge = new CaliBridge(this);
    registerCalibrationQmlTypes();
    m_blueUpgrade = new BlueUpgrade(this);
    connect(host(), &JxWindowHost::mainWindowResized, this, [this](const QSize& size) {
        if (m_caliMask)
            m_caliMask->setGeometry(0, 0, size.width(), size.height());
    });
}

jxSubWinManager::~jxSubWinManager()
{
    qCDebug(lcDorvik) << "==================~jxSubWinManager";
    if (m_accountWindow)
        m_accountWindow->hide();
    // The views go before the bridges they bind to (the bridges are this
    // object's children); clearing "UserBridge" first would make every
    // binding of the user menu fail on its way out. So does a pressure
    // calibration still open as the program ends (its veil with it).
    delete m_userView.data();
    delete m_caliWidget.data();
    delete m_caliMask.data();
    m_engine.clearComponentCache();
    if (s_instance == this)
        s_instance = nullptr;
}

void jxSubWinManager::initialize()
{
    if (m_initialised)
        return;
    m_initialised = true;
    initConnect();
    m_engine.addImportPath(QStringLiteral("qrc:/"));
    m_engine.rootContext()->setContextProperty(QStringLiteral("SubBridge"), m_subBridge);
    m_engine.rootContext()->setContextProperty(QStringLiteral("UserBridge"), m_subBridge);
    connect(
        &m_engine, &QQmlApplicationEngine::objectCreated, this,
        [](QObject* object, const QUrl& url) {
            if (!object && url == kAccountUrl)
                qCCritical(lcDorvik) << "QML 加载失败";
        },
        Qt::QueuedConnection);

    m_engine.load(kAccountUrl);
    const QList<QObject*> roots = m_engine.rootObjects();
    if (!roots.isEmpty()) {
        m_accountRoot = roots.constFirst();
        if (auto* window = qobject_cast<QQuickWindow*>(m_accountRoot))
            m_accountWindow = window;
        else if (auto* item = qobject_cast<QQuickItem*>(m_accountRoot))
            m_accountWindow = item->window();
    }
    if (m_accountWindow) {
        m_accountWindow->setFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
        // A dialog of the main window from here on: above it in every state.
        Jxen::keepAboveOwner(m_accountWindow.data(), mainWindow());
        // AccountWindow.qml's card: the whole window, corners of 16.
        QuickWindowShape::keepShaped(m_accountWindow.data(), 0, 16);
        QuickWholeRepaint::install(m_accountWindow.data());
        m_accountWindow->hide();
    }

    m_userView = new QQuickView(&m_engine, nullptr);
    m_userViewHideTimer = new QTimer(this);
    m_userViewHideTimer->setSingleShot(true);
    connect(m_userViewHideTimer, &QTimer::timeout, this, &jxSubWinManager::hideUserViewUnlessCursorInside);
    m_userView->installEventFilter(this);
    m_userView->setResizeMode(QQuickView::SizeViewToRootObject);
    // Kept above the main window as its tool window (keepAboveOwner before
    // each show), not above every program.
    m_userView->setFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_userView->setColor(Qt::transparent);
    m_userView->setClearBeforeRendering(true);
    // UserInfo.qml: one card of the window's size, corners of 16.
    QuickWindowShape::keepShaped(m_userView.data(), 0, 16);
    QuickWholeRepaint::install(m_userView.data());
    m_userView->setSource(kUserUrl);
    QQuickView* view = m_userView;
    connect(m_userView, &QWindow::screenChanged, this, [view](QScreen* screen) {
        if (!screen || !view->rootObject())
            return;
        QTimer::singleShot(50, view, [view] {
            QQuickItem* root = view->rootObject();
            if (!root)
                return;
            const int w = root->implicitWidth() > 0 ? int(root->implicitWidth()) : int(root->width());
            const int h = root->implicitHeight() > 0 ? int(root->implicitHeight()) : int(root->height());
            view->resize(w, h);
            view->update();
        });
    });
}

void jxSubWinManager::initConnect()
{
    SubBridge* bridge = m_subBridge;
    connect(bridge, &SubBridge::sig_showVerificationCodeView, this,
            [](const QString& path) { JxWindowHost::call(host()->showCaptchaWindowHook, path); });
    connect(host(), &JxWindowHost::closeVerificationCodeView, bridge, [bridge](const QString& result) {
        bridge->setValidate(result);
        if (result.isEmpty())
            return;
        if (result != QLatin1String("error")) {
            qCDebug(lcDorvik) << "网易校验成功";
            emit bridge->getCode();
        } else {
            bridge->setValidate(QString());
        }
    });
    connect(bridge, &SubBridge::sig_login, this,
            [](const QString& a, const QString& b, const QString& c, const QString& d) {
                JxWindowHost::call(host()->loginHook, a, b, c, d);
            });
    connect(bridge, &SubBridge::sig_showToast, this, &jxSubWinManager::showToast);
    connect(bridge, &SubBridge::sig_showLogin, this, [bridge] {
        emit bridge->sig_hideUser();
        JxWindowHost::call(host()->showLoginViewHook);
    });
    connect(bridge, &SubBridge::sig_hideUser, this, [this] {
        if (m_userView)
            m_userView->hide();
    });
    connect(m_caliBridge, &CaliBridge::recvFromCali, this, &jxSubWinManager::recvFromCali);
    connect(m_caliBridge, &CaliBridge::qmlHeightChanged, this, &jxSubWinManager::onCailHeightChanged);
    connect(m_blueUpgrade, &BlueUpgrade::sig_showBleUpgrade, this, &jxSubWinManager::showBleUpgrade);
    connect(m_blueUpgrade, &BlueUpgrade::sig_showMachineLangUpgrade, this,
            &jxSubWinManager::sig_showMachineLangUpgrade);
    connect(m_blueUpgrade, &BlueUpgrade::sig_closeWindow, this, &jxSubWinManager::closeBleUpgrade);
}

// --- Account window ---

void jxSubWinManager::showQmlWindow(int page, bool flag)
{
    if (!m_accountWindow)
        return;
    // The account window takes the user's attention: the user view, which
    // the pointer opened on its way to the login button, goes.
    if (m_userViewHideTimer)
        m_userViewHideTimer->stop();
    if (m_userView)
        m_userView->hide();
    if (m_accountWindow->isVisible()) {
        m_accountWindow->raise();
        return;
    }
    emit m_subBridge->jumpPage(page, flag);
    QTimer::singleShot(100, this, [this] {
        if (!m_accountWindow)
            return;
        if (JxMainWindow* window = mainWindow()) {
            const QRect main = window->geometry();
            m_accountWindow->setPosition(main.x() + (main.width() - m_accountWindow->width()) / 2,
                                         main.y() + (main.height() - m_accountWindow->height()) / 2);
            Jxen::keepAboveOwner(m_accountWindow.data(), window);
        }
        m_accountWindow->show();
        m_accountWindow->raise();
    });
}

void jxSubWinManager::hideQmlWindow()
{
    if (!m_accountWindow)
        return;
    emit m_subBridge->sig_hideLoading();
    m_accountWindow->hide();
}

void jxSubWinManager::setVisitor(bool visitor)
{
    if (m_subBridge)
        m_subBridge->setVisitor(visitor);
}

void jxSubWinManager::setLogoutDisabled(bool disabled)
{
    if (m_subBridge)
        m_subBridge->setLogoutDisabled(disabled);
}

void jxSubWinManager::setCurrentLocale(const QString& locale)
{
    if (m_subBridge)
        m_subBridge->setCurrentLocale(locale);
    if (m_caliBridge)
        m_caliBridge->setCurrentLocale(locale);
}

void jxSubWinManager::emitToUserPage(const QString& name, const QVariant& value)
{
    const QString text = value.toString();
    const QByteArray signature = QMetaObject::normalizedSignature(
        (name + (text.isEmpty() ? QStringLiteral("()") : QStringLiteral("(QString)"))).toUtf8().constData());
    const QMetaObject* meta = m_subBridge->metaObject();
    const int index = meta->indexOfSignal(signature.constData());
    if (index < 0) {
        qCWarning(lcDorvik) << "Signal not found:" << name;
        return;
    }
    meta->method(index).invoke(m_subBridge, Qt::DirectConnection, Q_ARG(QString, text));
}

// --- User-information view ---

void jxSubWinManager::showUserView()
{
    if (m_userViewHideTimer)
        m_userViewHideTimer->stop();
    m_subBridge->queryLatestFirmwareVersion();
    if (!m_userView || !m_userView->rootObject())
        return;
    // Not over the account window the user is working in.
    if (m_accountWindow && m_accountWindow->isVisible())
        return;
    QMetaObject::invokeMethod(m_userView->rootObject(), "getUserInfo");
    showUserViewAboveTheWindow();
}

void jxSubWinManager::hideUserView()
{
    if (m_userView && m_userViewHideTimer)
        m_userViewHideTimer->start(m_userViewHideMs);
}

void jxSubWinManager::hideUserViewUnlessCursorInside()
{
    if (m_userView && !m_userView->geometry().contains(QCursor::pos()))
        m_userView->hide();
}

void jxSubWinManager::onUserDataReady()
{
    if (!m_userView)
        return;
    showUserViewAboveTheWindow();
}

void jxSubWinManager::showUserViewAboveTheWindow()
{
    Jxen::keepAboveOwner(m_userView.data(), mainWindow());
    m_userView->show();
    m_userView->raise();
}

bool jxSubWinManager::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_userView && watched == m_userView.data()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::Leave)
        && !m_userView->geometry().contains(QCursor::pos()))
        m_userView->hide();
    return QObject::eventFilter(watched, event);
}

// --- Pressure calibration ---

QWidget* jxSubWinManager::centralFrame() const
{
    JxMainWindow* window = mainWindow();
    return window ? window->windowFrame() : nullptr;
}

void jxSubWinManager::showPressCalibration()
{
    if (JxWebCommon* bridge = mainPageBridge())
        bridge->setcali(true);
    JxMainWindow* window = mainWindow();
    if (window)
        window->connectAdapterK9(false);
    // The bridge follows the machine while the page is open (a second
    // subscription adds nothing).
    initCali();
    Common::Instance()->m_isCalibration.store(true);

    QWidget* frame = centralFrame();
    if (!m_caliMask && frame) {
        m_caliMask = new QWidget(frame);
        m_caliMask->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    }
    if (m_caliMask) {
        if (frame)
            m_caliMask->setGeometry(0, 0, frame->width(), frame->height());
        m_caliMask->show();
        m_caliMask->raise();
        if (window && !m_caliBlockTaken) {
            window->raiseDrag();
            m_caliBlockTaken = true;
        }
    }

    bool madeNow = false;
    if (!m_caliWidget && m_caliMask) {
        madeNow = true;
        m_caliWidget = createCalibrationView(m_caliMask, m_caliBridge, kCalibrationUrl);
    }
    if (m_caliWidget && m_caliWidget->status() == QQuickWidget::Ready) {
        if (QPointer<QQuickItem> root = m_caliWidget->rootObject()) {
            QTimer::singleShot(0, this, [root] {
                if (!root)
                    return;
                QMetaObject::invokeMethod(root, "reset");
                QMetaObject::invokeMethod(root, "initAllMaterial");
            });
        }
        m_caliWidget->show();
        m_caliWidget->move((m_caliMask->width() - kCaliWidth) / 2, (m_caliMask->height() - kCaliHeight) / 2);
        return;
    }
    if (madeNow && m_caliWidget) {
        qCWarning(lcDorvik) << "QML 加载失败:" << m_caliWidget->errors();
        delete m_caliWidget.data();
        m_caliWidget.clear();
    }
    // Nothing to calibrate with: give the window and the machine back.
    hidePressCalibration();
    showToast(tr("cut_FailToLoad"), Jxen::JxToastEx::Error);
}

QQuickWidget* jxSubWinManager::createCalibrationView(QWidget* mask, QObject* bridge, const QUrl& page)
{
    auto* view = new QQuickWidget(mask);
    view->setResizeMode(QQuickWidget::SizeViewToRootObject);
    view->rootContext()->setContextProperty(QStringLiteral("CailBridge"), bridge);
    JxQuickWidget::shareWebBridge(view);
    Jxen::JxWholeRepaint::install(view);
    view->setSource(page);
    if (view->status() == QQuickWidget::Ready) {
        view->setWindowFlag(Qt::FramelessWindowHint);
        view->setClearColor(Qt::transparent);
        view->setAttribute(Qt::WA_TranslucentBackground);
    }
    return view;
}

void jxSubWinManager::fitCalibrationView(QQuickWidget* view, int h)
{
    view->resize(kCaliWidth, h);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, kCaliWidth, h), 16, 16, Qt::AbsoluteSize);
    view->setMask(QRegion(path.toFillPolygon().toPolygon()));
    if (QWidget* mask = view->parentWidget())
        view->move((mask->width() - kCaliWidth) / 2, (mask->height() - h) / 2);
}

void jxSubWinManager::onCailHeightChanged(int h)
{
    if (m_caliWidget)
        fitCalibrationView(m_caliWidget, h);
}

void jxSubWinManager::hidePressCalibration()
{
    qCDebug(lcDorvik) << "============hidePressCalibration";
    if (m_caliBridge)
        m_caliBridge->clear();
    if (JxWebCommon* bridge = mainPageBridge())
        bridge->setcali(false);
    JxMainWindow* window = mainWindow();
    if (window)
        window->connectAdapterK9(true);
    Common::Instance()->m_isCalibration.store(false);
    if (m_caliMask) {
        m_caliMask->close();
        m_caliMask->deleteLater();
        m_caliMask.clear();
        m_caliWidget.clear();
    }
    if (m_caliBlockTaken) {
        m_caliBlockTaken = false;
        if (window)
            window->popFrameResizeBlock();
    }
}

void jxSubWinManager::clearCali()
{
    if (m_caliBridge)
        m_caliBridge->clear();
}

void jxSubWinManager::initCali()
{
    if (m_caliBridge)
        m_caliBridge->initConnect();
}

void jxSubWinManager::setMaterialType(const QString& code, QStringList list)
{
    if (!m_caliBridge)
        return;
    m_caliBridge->setSubplateCode(code);
    m_caliBridge->setOperateList(list);
}

void jxSubWinManager::setSelectIndex(QVariant index)
{
    if (m_caliBridge)
        m_caliBridge->setSelectIndex(index);
}

void jxSubWinManager::setMakeIndex(bool inMake)
{
    if (!m_caliBridge)
        return;
    m_caliBridge->setInMake(inMake);
    m_caliBridge->setCanNext(inMake);
}

int jxSubWinManager::getSavedPress(int a, int b)
{
    return m_caliBridge ? m_caliBridge->load_cutPress(a, b) : 0;
}

void jxSubWinManager::invokeCail(const QString& method, const QVariant& value)
{
    if (m_caliBridge)
        QMetaObject::invokeMethod(m_caliBridge, method.toUtf8().constData(), Qt::AutoConnection,
                                  Q_ARG(QVariant, value));
}

void jxSubWinManager::invokeCail(const QString& method, const QVariantMap& value)
{
    if (m_caliBridge)
        QMetaObject::invokeMethod(m_caliBridge, method.toUtf8().constData(), Qt::AutoConnection,
                                  Q_ARG(QVariantMap, value));
}

void jxSubWinManager::setPlateData(STRUCT_BASE_PLATE_DATA plate)
{
    if (plate.type == QLatin1String("General")) {
        const int index = plate.spec == QLatin1String("long") ? 2 : plate.spec == QLatin1String("short") ? 1 : -1;
        if (JxWebCommon* shared = host()->sharedBridge())
            shared->changeSelectPadIndex(index);
    }
    if (m_caliBridge)
        m_caliBridge->setPlateData(plate);
}

void jxSubWinManager::showDeviceConnectionView(bool flag)
{
    JxWindowHost::call(host()->showDeviceConnectionViewOverHook, m_caliMask.data(), flag);
}

// --- Bluetooth upgrade ---

void jxSubWinManager::showBleUpgrade()
{
    JxMainWindow* window = mainWindow();
    QWidget* frame = centralFrame();
    if (!window || !frame)
        return;
    if (m_upgradeWindow)
        m_upgradeWindow->close();
    initDeviceResources();  // the upgrade pages ship with the device panels
    auto* upgrade = new JxQuickWidget(frame, true, false);
    m_upgradeWindow = upgrade;
    upgrade->setContextProperty(QStringLiteral("UpgradeModel"), m_blueUpgrade);
    upgrade->setWindowFlag(Qt::FramelessWindowHint);
    upgrade->setAttribute(Qt::WA_TranslucentBackground);
    upgrade->setAttribute(Qt::WA_DeleteOnClose);
    upgrade->setSource(kUpgradeUrl);
    upgrade->setGeometry(0, 0, window->width(), window->height());
    upgrade->show();
    upgrade->activateWindow();
}

void jxSubWinManager::closeBleUpgrade()
{
    if (m_upgradeWindow) {
        m_upgradeWindow->close();
        m_upgradeWindow.clear();
    }
    emit sig_showMachineLangUpgrade();
}

void jxSubWinManager::checkUpgradeVersion()
{
    JxWindowHost::call(host()->hideDeviceConnectionViewHook);
    if (m_blueUpgrade)
        m_blueUpgrade->checkUpgradeVersion();
}

// --- Toasts ---

void jxSubWinManager::showToast(const QString& text, Jxen::JxToastEx::ToastType type, bool, int)
{
    Jxen::JxToast::showToastEx(text, type, mainWindow(), false, 3000);
}
