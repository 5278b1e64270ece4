#include "ColorPopupFrame.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QScrollArea>
#include <QWidget>

namespace colorpopup {

QVBoxLayout* buildShadowPanel(QWidget* popup, int spacing)
{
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
