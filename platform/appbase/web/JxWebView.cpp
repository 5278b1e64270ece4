#include "JxWebView.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QWebEnginePage>

namespace {

// "rgb(r, g, b)" or "rgba(r, g, b, a)" as the page's style reports it.
QColor cssColour(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^rgba?\(\s*(\d+),\s*(\d+),\s*(\d+)(?:,\s*([\d.]+))?\s*\)$)"));
    const QRegularExpressionMatch m = pattern.match(text.trimmed());
    if (!m.hasMatch())
        return QColor(Qt::transparent);
    QColor colour(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!m.captured(4).isEmpty())
        colour.setAlphaF(qBound(0.0, m.captured(4).toDouble(), 1.0));
    return colour;
}

}  // namespace

JxWebView::JxWebView(QWidget* parent) : QWebEngineView(parent), m_pageBackground(Qt::transparent)
{
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (!ok)
            return;
        QPointer<JxWebView> self(this);
        page()->runJavaScript(QStringLiteral("getComputedStyle(document.body).backgroundColor"),
                              [self](const QVariant& result) {
                                  if (!self)
                                      return;
                                  self->m_pageBackground = cssColour(result.toString());
                                  // Edges drawn before the colour was known.
                                  for (QWidget* child : self->findChildren<QWidget*>())
                                      child->update();
                              });
    });
}

bool JxWebView::event(QEvent* event)
{
    // The page is drawn by a child widget the engine makes (again for a new
    // page or after a renderer crash): each one is watched.
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    return QWebEngineView::event(event);
}

bool JxWebView::eventFilter(QObject* watched, QEvent* event)
{
    // At a fractional scale (1.04 on a 100 dpi screen) the widget that draws
    // the page leaves its last screen pixels on the right and at the bottom
    // undrawn or half drawn: there the window keeps what it showed before
    // (nothing, black, in a translucent window), a stale column beside the
    // next panel. Once it has painted, its last two logical pixels on those
    // edges get the page's background.
    if (event->type() != QEvent::Paint || !watched->isWidgetType() || m_pageBackground.alpha() == 0)
        return QWebEngineView::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    const qreal ratio = widget->devicePixelRatioF();
    if (ratio == qRound(ratio))
        return QWebEngineView::eventFilter(watched, event);
    const QRegion painted = static_cast<QPaintEvent*>(event)->region();
    widget->removeEventFilter(this);
    QCoreApplication::sendEvent(widget, event);
    widget->installEventFilter(this);
    const int w = widget->width();
    const int h = widget->height();
    const QRegion fill = (QRegion(w - 2, 0, 2, h) + QRegion(0, h - 2, w, 2)) & painted;
    if (!fill.isEmpty()) {
        QPainter painter(widget);
        for (const QRect& rect : fill)
            painter.fillRect(rect, m_pageBackground);
    }
    return true;
}
