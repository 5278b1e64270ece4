#include "Z5WindowHelper.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

const QColor kBackground(240, 242, 245);

}  // namespace

Z5WindowHelper::Z5WindowHelper(QQuickWindow* window, QObject* parent) : QObject(parent), m_window(window)
{
    if (window)
        connect(window, &QQuickWindow::afterRendering, this, &Z5WindowHelper::onFrameSwapped);
}

Z5WindowHelper::~Z5WindowHelper()
{
    if (m_overlay) {
        m_overlay->hide();
        delete m_overlay;
        m_overlay = nullptr;
    }
    m_window.clear();
}

void Z5WindowHelper::toggleMaximize()
{
    if (m_maximized)
        restore(true);
    else
        maximize();
}

void Z5WindowHelper::restoreFromMaximized()
{
    if (m_maximized)
        restore(false);
}

void Z5WindowHelper::beginMoveGesture()
{
    rememberGestureOrigin(MoveGesture);
}

void Z5WindowHelper::beginResizeGesture()
{
    if (!m_window)
        return;
    m_gesture = ResizeGesture;
    m_gestureOrigin = m_window->geometry();
    m_gestureFromMaximized = false;
}

void Z5WindowHelper::rememberGestureOrigin(MoveResizeGesture gesture)
{
    if (!m_window)
        return;
    m_gesture = gesture;
    m_gestureOrigin = m_window->geometry();
    m_gestureFromMaximized =
        gesture == MoveGesture && (m_maximized || m_window->property("maximallyExpanded").toBool());
}

int Z5WindowHelper::intProperty(const char* name) const
{
    return m_window ? m_window->property(name).toInt() : 0;
}

QRect Z5WindowHelper::currentScreenWorkRect() const
{
    if (!m_window)
        return QRect();
    const QRect g = m_window->geometry();
    const QPoint centre((g.left() + g.right()) / 2, (g.top() + g.bottom()) / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : g;
}

bool Z5WindowHelper::titleBarInCurrentScreenWorkArea() const
{
    if (!m_window)
        return true;
    const QRect work = currentScreenWorkRect();
    if (work.right() < work.left() || work.bottom() < work.top())
        return true;
    const int shadow = intProperty("shadowMargin");
    int titleHeight = intProperty("titleBarHeight");
    if (titleHeight < 1)
        titleHeight = 40;
    const QRect g = m_window->geometry();
    const QRect titleBar(g.left() + shadow, g.top() + shadow, g.width() - 2 * shadow, titleHeight);
    if (titleBar.width() <= 0)
        return false;
    return titleBar.intersects(work);
}

QPixmap Z5WindowHelper::snapshot(const QSize& fallbackSize) const
{
    QPixmap picture;
    if (m_window && m_window->isExposed())
        picture = QPixmap::fromImage(m_window->grabWindow());
    if (picture.isNull()) {
        picture = QPixmap(fallbackSize.expandedTo(QSize(1, 1)));
        picture.fill(kBackground);
    }
    return picture;
}

void Z5WindowHelper::maximize()
{
    if (!m_window || m_maximized)
        return;
    const QRect work = currentScreenWorkRect();
    if (!work.isValid())
        return;
    m_normalGeometry = m_window->geometry();
    m_normalMinimumSize = m_window->minimumSize();

    showOverlay(snapshot(work.size()), work);
    if (QScreen* screen = QGuiApplication::screenAt(work.center()))
        m_window->setScreen(screen);

    m_maximized = true;
    syncQmlMaximizedFlag();
    m_window->setColor(kBackground);
    emit maximizedChanged();

    m_window->setMinimumSize(m_normalMinimumSize.boundedTo(work.size()));
    m_window->setGeometry(work);
    scheduleHideOverlay();
}

void Z5WindowHelper::restore(bool withSnapshot)
{
    if (!m_window || !m_maximized)
        return;
    if (withSnapshot) {
        const QRect area = m_window->geometry().united(m_normalGeometry);
        showOverlay(snapshot(area.size()), area);
    } else {
        hideOverlay();
    }
    m_window->setMinimumSize(m_normalMinimumSize);
    m_window->setGeometry(m_normalGeometry);

    m_maximized = false;
    syncQmlMaximizedFlag();
    m_window->setColor(Qt::transparent);
    emit maximizedChanged();
    if (withSnapshot)
        scheduleHideOverlay();
}

void Z5WindowHelper::endMoveResizeGesture()
{
    if (m_gesture == NoGesture || !m_window)
        return;
    const MoveResizeGesture gesture = m_gesture;
    const QRect origin = m_gestureOrigin;
    const bool fromMaximized = m_gestureFromMaximized;
    m_gesture = NoGesture;
    m_gestureFromMaximized = false;

    const QRect work = currentScreenWorkRect();
    if (titleBarInCurrentScreenWorkArea()) {
        if (!work.isValid())
            return;
        const int shadow = intProperty("shadowMargin");
        const QRect g = m_window->geometry();
        if (g.top() + shadow >= work.top())
            return;
        const int top = work.top() - shadow;
        if (gesture == ResizeGesture)
            m_window->setGeometry(g.translated(0, top - g.top()));
        else
            m_window->setPosition(g.left(), top);
        return;
    }
    if (gesture == MoveGesture && fromMaximized) {
        maximize();
        return;
    }
    if (gesture == ResizeGesture)
        m_window->setGeometry(origin);
    else
        m_window->setPosition(origin.topLeft());
}

void Z5WindowHelper::showOverlay(const QPixmap& pixmap, const QRect& rect)
{
    if (!m_overlay) {
        m_overlay = new QLabel(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_overlay->setAttribute(Qt::WA_ShowWithoutActivating);
        m_overlay->setAttribute(Qt::WA_TranslucentBackground, false);
        m_overlay->setScaledContents(true);
        m_overlay->setStyleSheet(QStringLiteral("background-color: #F0F2F5;"));
    }
    m_overlay->setPixmap(pixmap);
    m_overlay->setGeometry(rect);
    m_overlay->show();
    m_overlay->raise();
}

void Z5WindowHelper::hideOverlay()
{
    if (m_overlay)
        m_overlay->hide();
}

void Z5WindowHelper::scheduleHideOverlay()
{
    m_framesBeforeHide = 2;
    m_overlayHidePending = true;
    QTimer::singleShot(kOverlayHideMs, this, [this] {
        if (!m_overlayHidePending)
            return;
        m_overlayHidePending = false;
        hideOverlay();
    });
}

void Z5WindowHelper::onFrameSwapped()
{
    if (!m_overlayHidePending)
        return;
    if (m_framesBeforeHide <= 1) {
        m_overlayHidePending = false;
        hideOverlay();
        return;
    }
    --m_framesBeforeHide;
}

void Z5WindowHelper::syncQmlMaximizedFlag()
{
    if (m_window)
        m_window->setProperty("maximallyExpanded", m_maximized);
}

bool Z5WindowHelper::nativeEventFilter(const QByteArray& /*eventType*/, void* /*message*/, long* /*result*/)
{
    return false;
}
