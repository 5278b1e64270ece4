#include "JxQuickPopup.h"

#include "JxWholeRepaint.h"

#include <QCoreApplication>
#include <QMouseEvent>

JxQuickPopup::JxQuickPopup(QWidget* parent) : QQuickWidget(parent)
{
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setClearColor(Qt::transparent);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    Jxen::JxWholeRepaint::install(this);
}

JxQuickPopup::~JxQuickPopup()
{
    removeFilter();
}

void JxQuickPopup::removeFilter()
{
    if (!m_filterInstalled)
        return;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    m_filterInstalled = false;
}

bool JxQuickPopup::event(QEvent* e)
{
    return QQuickWidget::event(e);
}

void JxQuickPopup::showEvent(QShowEvent* e)
{
    QQuickWidget::showEvent(e);
    raise();
    setFocus(Qt::OtherFocusReason);
    if (!m_filterInstalled) {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->installEventFilter(this);
            m_filterInstalled = true;
        }
    }
}

void JxQuickPopup::hideEvent(QHideEvent* e)
{
    removeFilter();
    QQuickWidget::hideEvent(e);
}

bool JxQuickPopup::eventFilter(QObject*, QEvent* e)
{
    if (isVisible() && e->type() == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent*>(e)->screenPos().toPoint();
        const QRect own(mapToGlobal(QPoint(0, 0)), size());
        if (!own.contains(global)) {
            removeFilter();
            hide();
            deleteLater();
            emit sig_clsoe();
        }
    }
    return false;
}

void JxQuickPopup::destroyPopup()
{
    removeFilter();
    hide();
    deleteLater();
}
