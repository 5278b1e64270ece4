#include "ColorPopupFrame.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWidget>

namespace colorpopup {

namespace {

// Hides its pop-up on Escape. It watches the application's keys only while
// the pop-up shows, and takes only that key.
class EscapeCloser : public QObject {
public:
    explicit EscapeCloser(QWidget* popup) : QObject(popup), m_popup(popup) { popup->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_popup) {
            if (event->type() == QEvent::Show)
                qApp->installEventFilter(this);
            else if (event->type() == QEvent::Hide)
                qApp->removeEventFilter(this);
            return false;
        }
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape || !m_popup->isVisible())
            return false;
        // The key goes to the pop-up, not to a shortcut or the canvas.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            m_popup->hide();
        return true;
    }

private:
    QWidget* m_popup;
};

}  // namespace

QVBoxLayout* buildShadowPanel(QWidget* popup, int spacing)
{
    new EscapeCloser(popup);
    popup->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    auto* outer = new QVBoxLayout(popup);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(0);
    auto* panel = new QWidget(popup);
    panel->setObjectName(QStringLiteral("TOOL_MENU"));
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    QColor shade(QStringLiteral("#000000"));
    shade.setAlphaF(0.06);
    shadow->setColor(shade);
    panel->setGraphicsEffect(shadow);
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(10, 15, 10, 15);
    layout->setSpacing(spacing);
    return layout;
}

WhiteScroll buildWhiteScroll(QWidget* parent, int spacing)
{
    WhiteScroll scroll;
    scroll.area = new QScrollArea(parent);
    scroll.area->setStyleSheet(QStringLiteral("QScrollArea{background-color:#ffffff;border:none;}"));
    scroll.area->setWidgetResizable(true);
    scroll.area->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll.area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll.content = new QFrame(scroll.area);
    scroll.content->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border:none;}"));
    scroll.layout = new QVBoxLayout(scroll.content);
    scroll.layout->setContentsMargins(0, 0, 0, 0);
    scroll.layout->setSpacing(spacing);
    scroll.area->setWidget(scroll.content);
    return scroll;
}

bool isInside(const QWidget* ancestor, const QWidget* widget)
{
    for (const QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

}  // namespace colorpopup
