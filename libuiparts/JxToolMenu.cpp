#include "JxToolMenu.h"

#include "JxHelper.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

namespace Jxen {

namespace {

const char kTypeProperty[] = "type";
const char kSeparator[] = "separator";

bool isSeparator(const QWidget* widget)
{
    return widget->property(kTypeProperty).toString() == QLatin1String(kSeparator);
}

}  // namespace

JxToolMenu::JxToolMenu(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("TOOL_MENU"));
    outer->addWidget(panel);

    m_column = new QVBoxLayout(panel);
    m_column->setContentsMargins(12, 12, 12, 12);
    m_column->setSpacing(m_spacing);

    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    QColor colour(QStringLiteral("#FCFCFC"));
    colour.setAlphaF(0.1);
    shadow->setColor(colour);
    panel->setGraphicsEffect(shadow);

    connect(qApp, &QApplication::focusChanged, this, &JxToolMenu::onFocusChanged);
}

void JxToolMenu::addActionWidget(QWidget* widget)
{
    if (!widget)
        return;
    m_column->addWidget(widget, 0, Qt::AlignCenter);
    m_actionWidgets.append(widget);

    const QMargins outer = layout()->contentsMargins();
    const QMargins column = m_column->contentsMargins();
    const int sides = outer.left() + outer.right() + column.left() + column.right();
    if (width() - sides < widget->width())
        setFixedWidth(widget->width() + sides + 25);
}

void JxToolMenu::fitWidthToActions()
{
    int widest = 0;
    for (QWidget* widget : qAsConst(m_actionWidgets))
        widest = qMax(widest, widget->width());
    const QMargins outer = layout()->contentsMargins();
    const QMargins column = m_column->contentsMargins();
    setFixedWidth(widest + outer.left() + outer.right() + column.left() + column.right() + 25);
}

void JxToolMenu::removeActionWidget(QWidget* widget)
{
    if (!m_column)
        return;
    m_column->removeWidget(widget);
    m_actionWidgets.removeAll(widget);
}

void JxToolMenu::addSeparator()
{
    auto* line = new QLabel(this);
    line->setProperty(kTypeProperty, QString::fromLatin1(kSeparator));
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("border: 1px solid #D3D3D3;"));
    m_column->addWidget(line, 0);
}

QList<QWidget*> JxToolMenu::actions() const
{
    return m_actionWidgets;
}

void JxToolMenu::clear()
{
    const QList<QWidget*> widgets = m_actionWidgets;
    for (QWidget* widget : widgets) {
        m_column->removeWidget(widget);
        m_actionWidgets.removeAll(widget);
        widget->hide();
        widget->deleteLater();
    }
}

void JxToolMenu::setSecondMenu(JxToolMenu* menu)
{
    m_secondMenu = menu;
}

void JxToolMenu::setSpacing(int spacing)
{
    m_spacing = spacing;
    m_column->setSpacing(spacing);
}

void JxToolMenu::fitToContents()
{
    ensurePolished();
    const QRect area = JxHelper::getAvailableScreenRect();
    const auto needed = [this] {
        m_column->invalidate();
        if (QWidget* panel = m_column->parentWidget())
            panel->updateGeometry();
        layout()->invalidate();
        return layout()->totalSizeHint().expandedTo(minimumSize()).boundedTo(maximumSize());
    };
    m_column->setSpacing(m_spacing);
    QSize size = needed();
    for (int spacing = m_spacing - 1; area.isValid() && size.height() > area.height() && spacing >= 0; --spacing) {
        m_column->setSpacing(spacing);
        size = needed();
    }
    resize(size);
}

void JxToolMenu::setContentsMargins(int left, int top, int right, int bottom)
{
    m_column->setContentsMargins(left, top, right, bottom);
}

bool JxToolMenu::isSelfAncestor(QWidget* widget) const
{
    if (!widget)
        return false;
    for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (w == this)
            return true;
    }
    return false;
}

bool JxToolMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QWidget::eventFilter(watched, event);
}

void JxToolMenu::updateSeparators()
{
    bool seen = false;
    QWidget* pending = nullptr;
    for (int i = 0; i < m_column->count(); ++i) {
        QWidget* widget = m_column->itemAt(i)->widget();
        if (!widget)
            continue;
        if (!isSeparator(widget)) {
            // Widgets not explicitly hidden count as visible here.
            if (!widget->isHidden())
                seen = true;
            continue;
        }
        if (seen)
            pending = widget;
        widget->setVisible(seen);
        seen = false;
    }
    if (pending)
        pending->setVisible(seen);
}

void JxToolMenu::clampToScreen()
{
    const QRect area = JxHelper::getAvailableScreenRect();
    if (!area.isValid())
        return;
    const QRect g = geometry();
    int dx = 0;
    int dy = 0;
    if (area.left() > g.left())
        dx += area.left() - g.left();
    if (g.right() > area.right())
        dx += area.right() - g.right();
    if (area.top() > g.top())
        dy += area.top() - g.top();
    if (g.bottom() > area.bottom())
        dy += area.bottom() - g.bottom();
    if (dx != 0 || dy != 0)
        move(g.left() + dx, g.top() + dy);
}

void JxToolMenu::showEvent(QShowEvent* event)
{
    updateSeparators();
    clampToScreen();
    emit sig_showMenu();
    QWidget::showEvent(event);
}

void JxToolMenu::hideEvent(QHideEvent* event)
{
    // The keys go back to the window the menu belongs to (its shortcuts,
    // the canvas's Ctrl+G), unless another window took them already.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QWidget* active = QApplication::activeWindow();
    if (owner && owner != this && owner->isVisible() && (!active || active == this || isSelfAncestor(active)))
        owner->activateWindow();
    emit sig_hide();
    QWidget::hideEvent(event);
}

void JxToolMenu::onFocusChanged()
{
    QWidget* active = QApplication::activeWindow();
    if (!active || active == this || isSelfAncestor(active))
        return;
    if (m_secondMenu && active == m_secondMenu)
        return;
    hide();
    if (m_secondMenu)
        m_secondMenu->hide();
}

}  // namespace Jxen
