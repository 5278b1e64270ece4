// The frameless window's chrome: resize bands and cursors, the title-bar
// drag area, mouse handling through the event filter (system move and
// resize with a manual fallback), the resize switch, the block counter with
// the size lock, and the reimplemented window events.

#include "jxmainwindow.h"

#include "Common.h"
#include "JxWindowHost.h"
#include "NoDragSplitter.h"
#include "WindowControls.h"
#include "WindowTabButton.h"
#include "DorvikLog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kBand = 6;        // left and top bands: 0 .. 6
constexpr int kRightBand = 4;   // right band: w - 4 .. w - 1
constexpr int kBottomBand = 7;  // bottom band: h - 7 .. h - 1
// How far a press on the title bar travels before it moves the window, or
// restores a full-screen or maximised one.
constexpr int kDragDistance = 4;

QPoint globalOf(const QMouseEvent* e)
{
    return e->screenPos().toPoint();
}

}  // namespace

bool JxMainWindow::isMaximizedOrFullScreen() const
{
    return isMaximized() || isFullScreen();
}

bool JxMainWindow::isFrameEdgeResizeEnabled() const
{
    return m_frameResizeEnabled && m_frameResizeBlocks == 0;
}

int JxMainWindow::span() const
{
    return isMaximizedOrFullScreen() ? 0 : 5;
}

QRect JxMainWindow::frameRectInWindow() const
{
    if (m_windowFrame && m_windowFrame->isVisible())
        return QRect(m_windowFrame->mapTo(this, QPoint(0, 0)), m_windowFrame->size());
    return rect();
}

bool JxMainWindow::isOnWindowControls(const QPoint& p) const
{
    return m_windowControls && m_windowControls->rect().contains(m_windowControls->mapFrom(this, p));
}

Qt::Edges JxMainWindow::getMouseEdges(const QPoint& p) const
{
    Qt::Edges edges;
    if (isMaximizedOrFullScreen() || !m_frameResizeEnabled || m_frameResizeBlocks != 0)
        return edges;
    const int w = width();
    const int h = height();
    if (p.y() >= 0 && p.y() <= kBand)
        edges |= Qt::TopEdge;
    if (p.x() >= 0 && p.x() <= kBand)
        edges |= Qt::LeftEdge;
    if (p.x() >= w - kRightBand && p.x() <= w - 1)
        edges |= Qt::RightEdge;
    if (p.y() >= h - kBottomBand && p.y() <= h - 1)
        edges |= Qt::BottomEdge;
    if (isOnWindowControls(p))
        return Qt::Edges();
    return edges;
}

bool JxMainWindow::isInResizeArea(const QPoint& p) const
{
    return getMouseEdges(p) != Qt::Edges();
}

bool JxMainWindow::isInTitleBarArea(const QPoint& p) const
{
    const QWidget* bar = findChild<QWidget*>(QStringLiteral("titleBar"));
    if (!bar || !bar->isEnabled() || !titleBarEnabled())
        return false;
    if (!QRect(bar->mapTo(this, QPoint(0, 0)), bar->size()).contains(p))
        return false;
    return !m_windowControls || !isOnWindowControls(p);
}

bool JxMainWindow::isWindowControlWidget(QObject* o) const
{
    for (QObject* object = o; object; object = object->parent()) {
        const QString name = object->objectName();
        if (name == QLatin1String("windowControls") || name == QLatin1String("TAB_BTN")
            || name == QLatin1String("TAB_BTN_2"))
            return true;
    }
    return false;
}

bool JxMainWindow::shouldForwardChromeMouseEvents(QObject* o) const
{
    QWidget* central = centralWidget();
    if (!central || !o || !o->isWidgetType() || isWindowControlWidget(o))
        return false;
    auto* widget = static_cast<QWidget*>(o);
    return widget == central || central->isAncestorOf(widget);
}

void JxMainWindow::installChromeMouseFilterOn(QWidget* w)
{
    if (!w)
        return;
    const auto install = [this](QWidget* widget) {
        if (isWindowControlWidget(widget))
            return;
        widget->setAttribute(Qt::WA_MouseTracking);
        widget->installEventFilter(this);
    };
    install(w);
    const QList<QWidget*> descendants = w->findChildren<QWidget*>();
    for (QWidget* child : descendants)
        install(child);
}

void JxMainWindow::setupChromeMouseTracking()
{
    installChromeMouseFilterOn(centralWidget());
}

void JxMainWindow::updateResizeCursor(const QPoint& p, QWidget* target)
{
    if (!target)
        target = this;
    if (isMaximizedOrFullScreen()) {
        target->unsetCursor();
        return;
    }
    const Qt::Edges edges = getMouseEdges(p);
    const bool left = edges.testFlag(Qt::LeftEdge);
    const bool right = edges.testFlag(Qt::RightEdge);
    const bool top = edges.testFlag(Qt::TopEdge);
    const bool bottom = edges.testFlag(Qt::BottomEdge);
    if (left && right) {
        // A window narrower than both bands: the left edge decides.
        target->setCursor(top || bottom ? Qt::SizeFDiagCursor : Qt::SizeHorCursor);
    } else if ((left && top) || (right && bottom)) {
        target->setCursor(Qt::SizeFDiagCursor);
    } else if ((left && bottom) || (right && top)) {
        target->setCursor(Qt::SizeBDiagCursor);
    } else if (left || right) {
        target->setCursor(Qt::SizeHorCursor);
    } else if (top || bottom) {
        target->setCursor(Qt::SizeVerCursor);
    } else {
        target->unsetCursor();
    }
}

bool JxMainWindow::handleWindowChromeMousePress(const QPoint& p, QMouseEvent* e)
{
    if (!e || e->button() != Qt::LeftButton || isOnWindowControls(p))
        return false;
    m_resizeEdges = getMouseEdges(p);
    if (m_resizeEdges != Qt::Edges()) {
        QWindow* handle = windowHandle();
        if (handle && handle->startSystemResize(m_resizeEdges)) {
            m_resizing = true;
            m_manualResize = false;
        } else {
            m_pressFrameGeometry = frameGeometry();
            m_pressGlobalPos = globalOf(e);
            m_resizing = true;
            m_manualResize = true;
        }
    } else {
        if (!isInTitleBarArea(p))
            return false;
        if (isMaximizedOrFullScreen()) {
            m_restorePending = true;
            m_restorePressGlobalPos = globalOf(e);
        } else {
            // The move starts once the pointer travels: a move the window
            // manager runs takes the pointer from the press on, and the
            // second click of a double click would never reach the window.
            m_movePending = true;
            m_movePressGlobalPos = globalOf(e);
        }
    }
    e->accept();
    return true;
}

bool JxMainWindow::handleWindowChromeMouseMove(const QPoint& p, QMouseEvent* e)
{
    Q_UNUSED(p)
    if (!e || !(e->buttons() & Qt::LeftButton))
        return false;
    if (m_resizing && m_manualResize) {
        QRect geometry = m_pressFrameGeometry;
        const QPoint d = globalOf(e) - m_pressGlobalPos;
        if (m_resizeEdges.testFlag(Qt::LeftEdge))
            geometry.setLeft(geometry.left() + d.x());
        if (m_resizeEdges.testFlag(Qt::RightEdge))
            geometry.setRight(geometry.right() + d.x());
        if (m_resizeEdges.testFlag(Qt::TopEdge))
            geometry.setTop(geometry.top() + d.y());
        if (m_resizeEdges.testFlag(Qt::BottomEdge))
            geometry.setBottom(geometry.bottom() + d.y());
        setGeometry(geometry);
    } else if (m_movePending) {
        const QPoint d = globalOf(e) - m_movePressGlobalPos;
        if (qAbs(d.x()) + qAbs(d.y()) < kDragDistance) {
            e->accept();
            return true;
        }
        m_movePending = false;
        // The window first catches up with the pointer, then follows it.
        m_dragOffset = m_movePressGlobalPos - frameGeometry().topLeft();
        move(globalOf(e) - m_dragOffset);
        QWindow* handle = windowHandle();
        m_moving = !handle || !handle->startSystemMove();
    } else if (m_restorePending) {
        const QPoint d = globalOf(e) - m_restorePressGlobalPos;
        if (qAbs(d.x()) + qAbs(d.y()) < kDragDistance) {
            e->accept();
            return true;
        }
        showNormal();
        updateShadowForState();
        if (m_windowControls)
            m_windowControls->updateMaximizeButton();
        m_restorePending = false;
    } else if (m_moving) {
        move(globalOf(e) - m_dragOffset);
    } else {
        return false;
    }
    e->accept();
    return true;
}

void JxMainWindow::handleWindowChromeMouseRelease(QMouseEvent* e)
{
    if (!e || e->button() != Qt::LeftButton)
        return;
    m_moving = false;
    m_movePending = false;
    m_restorePending = false;
    m_resizing = false;
    m_manualResize = false;
}

bool JxMainWindow::eventFilter(QObject* o, QEvent* e)
{
    if (!o || !e)
        return false;
    const QEvent::Type type = e->type();
    if (type == QEvent::Resize && o == m_splitter.data()
        && (m_currentPage == PAGE_CANVAS || m_currentPage == PAGE_UPLOAD))
        fitWebPanelBesideTheStack();
    if (type == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(e);
        emit sig_mousePressPos(globalOf(mouse));
        if (m_msgBoxContainer && o == m_msgBoxContainer.data())
            JxWindowHost::instance()->sendMsg(QStringLiteral("MsgBox"), QStringLiteral("hideMsgBox"), QString());
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove && type != QEvent::Leave)
        return false;
    if (!shouldForwardChromeMouseEvents(o) || type == QEvent::Leave)
        return false;

    auto* widget = static_cast<QWidget*>(o);
    auto* mouse = static_cast<QMouseEvent*>(e);
    const QPoint p = widget->mapTo(this, mouse->localPos().toPoint());
    switch (type) {
    case QEvent::MouseMove:
        if (!handleWindowChromeMouseMove(p, mouse) && !(mouse->buttons() & Qt::LeftButton))
            updateResizeCursor(p, widget);
        break;
    case QEvent::MouseButtonPress:
        if (handleWindowChromeMousePress(p, mouse))
            return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (isInTitleBarArea(p)) {
            m_moving = false;
            m_movePending = false;
            m_restorePending = false;
            if (isMaximizedOrFullScreen())
                showNormal();
            else
                showFullScreen();
            if (m_windowControls)
                m_windowControls->updateMaximizeButton();
            updateShadowForState();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton) {
            m_moving = false;
            m_movePending = false;
            m_restorePending = false;
            m_resizing = false;
            m_manualResize = false;
        }
        break;
    default: break;
    }
    return false;
}

void JxMainWindow::resetResizableWidget(const bool& enabled)
{
    if (enabled == m_frameResizeEnabled)
        return;
    // Locked, the title bar keeps only its close button: closing asks as it
    // does at any other time.
    if (m_titleBar) {
        for (QWidget* part : m_titleBar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (part != m_windowControls)
                part->setEnabled(enabled);
        }
    }
    if (m_windowControls) {
        m_windowControls->minimizeButton()->setEnabled(enabled);
        m_windowControls->maximizeButton()->setEnabled(enabled);
    }
    m_frameResizeEnabled = enabled;
    syncFrameResizeConstraint();
}

void JxMainWindow::pushFrameResizeBlock()
{
    ++m_frameResizeBlocks;
    syncFrameResizeConstraint();
}

void JxMainWindow::popFrameResizeBlock()
{
    if (m_frameResizeBlocks > 0)
        --m_frameResizeBlocks;
    syncFrameResizeConstraint();
}

void JxMainWindow::syncFrameResizeConstraint()
{
    if ((m_frameResizeEnabled && m_frameResizeBlocks <= 0) || isMaximizedOrFullScreen()) {
        if (m_sizeConstraintSaved) {
            setMinimumSize(m_savedMinSize);
            setMaximumSize(m_savedMaxSize);
            m_sizeConstraintSaved = false;
        }
        return;
    }
    if (!m_sizeConstraintSaved) {
        m_savedMinSize = minimumSize();
        m_savedMaxSize = maximumSize();
        m_sizeConstraintSaved = true;
    }
    // The size the window has, or, coming back from maximised or full
    // screen, the one it goes back to.
    const QSize current = m_normalSize.isValid() ? m_normalSize : size();
    setMinimumSize(current);
    setMaximumSize(current);
}

void JxMainWindow::updateShadowForState()
{
    m_shadowMargin = 0;
    update();
}

void JxMainWindow::moveEvent(QMoveEvent* e)
{
    const QPoint delta = e->pos() - e->oldPos();
    emit JxWindowHost::instance()->mainWindowMoved(delta.x(), delta.y());
    Common::Instance()->setMainframeRect(geometry());
    QMainWindow::moveEvent(e);
}

void JxMainWindow::resizeEvent(QResizeEvent* e)
{
    qCDebug(lcDorvik) << "====resizeEvent====" << geometry() << pos() << e->size() << e->oldSize() << minimumSize();
    emit JxWindowHost::instance()->mainWindowResized(e->size());
    if (!isMaximizedOrFullScreen())
        m_normalSize = size();
    const QRect frame = m_windowFrame ? m_windowFrame->rect() : QRect();
    if (m_deviceSelection)
        m_deviceSelection->setGeometry(frame);
    if (m_shadowMask)
        m_shadowMask->setGeometry(frame);
    if (m_shadowMask2)
        m_shadowMask2->setGeometry(frame);
    Common::Instance()->setMainframeRect(geometry());
    QMainWindow::resizeEvent(e);
}

void JxMainWindow::showEvent(QShowEvent* e)
{
    if (m_deviceSelection && m_windowFrame)
        m_deviceSelection->setGeometry(m_windowFrame->rect());
    if (QWindow* account = JxWindowHost::instance()->accountWindow(); account && account->isVisible()) {
        account->show();
        account->raise();
    }
    if (m_checkUpdateOnShow) {
        m_checkUpdateOnShow = false;
        JxWindowHost::call(JxWindowHost::instance()->queryLatestVersionHook);
    }
    if (m_msgBoxContainer && m_msgBoxContainer->isVisible())
        showMsgBox(m_msgBoxJson);
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &JxMainWindow::onScreenChanged, Qt::UniqueConnection);
    QMainWindow::showEvent(e);
}

void JxMainWindow::closeEvent(QCloseEvent* e)
{
    requestCloseFromMainPage(false);
    e->ignore();
}

void JxMainWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange) {
        updateShadowForState();
        if (m_windowControls)
            m_windowControls->updateMaximizeButton();
        // Maximised or full screen while an overlay locks the size, the
        // window fills the screen only once the lock is lifted; back to
        // normal, it is locked again.
        syncFrameResizeConstraint();
    }
    QMainWindow::changeEvent(e);
}

void JxMainWindow::paintEvent(QPaintEvent* e)
{
    QMainWindow::paintEvent(e);
}

void JxMainWindow::onScreenChanged(QScreen* screen)
{
    if (!screen)
        return;
    qCInfo(lcDorvik) << "Screen changed to:" << screen->name() << "DPI:" << screen->logicalDotsPerInch()
                     << "isMaximized:" << (isMaximized() ? "true" : "false") << "window size:" << geometry()
                     << "screen geometry:" << screen->geometry() << "minimumSize:" << minimumSize();
    if (isMaximizedOrFullScreen()) {
        showNormal();
    } else if (screen->size().width() >= width() && screen->size().height() >= height()) {
        QTimer::singleShot(0, this,
                           [this] { resize(width() == minimumWidth() ? width() + 1 : width() - 1, height()); });
    } else {
        resize(minimumSize());
    }
}
