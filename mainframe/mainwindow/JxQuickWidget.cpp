#include "JxQuickWidget.h"

#include "JxWholeRepaint.h"
#include "QuickWholeRepaint.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlContext>
#include <QVBoxLayout>

JxQuickWidget::JxQuickWidget(QWidget* parent, bool loadingMask, bool transparent) : QFrame(parent)
{
    if (loadingMask) {
        setObjectName(QStringLiteral("LOADING_MASK_BG"));
    } else {
        setAttribute(Qt::WA_TranslucentBackground);
        setStyleSheet(QStringLiteral("background: transparent;"));
    }
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addStretch();
    m_inner = new QFrame(this);
    auto* inner = new QVBoxLayout(m_inner);
    inner->setSpacing(0);
    if (transparent) {
        inner->setContentsMargins(0, 0, 0, 0);
        m_inner->setStyleSheet(QStringLiteral("QFrame {background: transparent;}"));
    } else {
        m_inner->setStyleSheet(QStringLiteral("QFrame {background: #FFFFFF;border-radius: 12px;}"));
        inner->setContentsMargins(6, 6, 6, 6);
    }

    m_view = new QQuickWidget(m_inner);
    Jxen::JxWholeRepaint::install(m_view);
    QuickWholeRepaint::install(m_view);
    shareWebBridge(m_view);
    m_view->setResizeMode(QQuickWidget::SizeViewToRootObject);
    m_view->setAttribute(Qt::WA_TranslucentBackground);
    m_view->setClearColor(Qt::transparent);
    if (transparent)
        m_view->setAttribute(Qt::WA_AlwaysStackOnTop);
    connect(m_view, &QQuickWidget::statusChanged, this, &JxQuickWidget::statusChanged);
    connect(m_view, &QQuickWidget::sceneGraphError, this, &JxQuickWidget::sceneGraphError);
    inner->addWidget(m_view, 0, Qt::AlignCenter);
    outer->addWidget(m_inner, 0, Qt::AlignCenter);
    outer->addStretch();

    connect(JxWindowHost::instance(), &JxWindowHost::mainWindowResized, this,
            [this](const QSize& size) { setGeometry(0, 0, size.width(), size.height()); });
}

void JxQuickWidget::shareWebBridge(QQuickWidget* view)
{
    JxWindowHost* host = JxWindowHost::instance();
    if (view && host->sharedBridgeHook.isSet())
        view->rootContext()->setContextProperty(QStringLiteral("webBridge"), host->sharedBridge());
}

QQuickItem* JxQuickWidget::rootObject() const
{
    return m_view ? m_view->rootObject() : nullptr;
}

QQmlEngine* JxQuickWidget::engine() const
{
    return m_view ? m_view->engine() : nullptr;
}

void JxQuickWidget::setContextProperty(const QString& name, QObject* value)
{
    if (m_view)
        m_view->rootContext()->setContextProperty(name, value);
}

void JxQuickWidget::setSource(const QUrl& url)
{
    if (m_view)
        m_view->setSource(url);
}

void JxQuickWidget::setContent(const QUrl& url, QQmlComponent* component, QObject* item)
{
    if (m_view)
        m_view->setContent(url, component, item);
}

void JxQuickWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_canClose && m_view) {
        const QRect viewRect(m_view->mapTo(this, QPoint(0, 0)), m_view->size());
        if (!viewRect.contains(event->localPos().toPoint())) {
            requestClose();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void JxQuickWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_canClose && event->key() == Qt::Key_Escape) {
        requestClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

void JxQuickWidget::requestClose()
{
    if (m_closeRequest)
        m_closeRequest();
    else
        close();
}
