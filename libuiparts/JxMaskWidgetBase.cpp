#include "JxMaskWidgetBase.h"

#include "MaskBinder.h"
#include "MaskWidget.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace Jxen {

JxMaskWidgetBase* JxMaskWidgetBase::m_pSelf = nullptr;

namespace {

const char kSkipStyle[] =
    "QPushButton {    border-radius: 20px;    background: #FFFFFF;    border: 1px solid #FFFFFF;    "
    "padding: 7px 17px 7px 17px;}"
    "QPushButton:hover {    background: #CCFFFFFF;    border: 1px solid #EEEEEE;}"
    "QPushButton:pressed {    background: #80FFFFFF;}";

constexpr int kSkipOffset = 72;

// The mark of a widget that lies above the veil.
const char kAboveGuide[] = "_above_guide_";

}  // namespace

JxMaskWidgetBase::JxMaskWidgetBase(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
    qApp->installEventFilter(this);
    m_bubble = new JxBubbleWidget(this);
}

JxMaskWidgetBase::~JxMaskWidgetBase()
{
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_pSelf == this)
        m_pSelf = nullptr;
}

JxMaskWidgetBase* JxMaskWidgetBase::instance()
{
    if (!m_pSelf)
        m_pSelf = new JxMaskWidgetBase(nullptr);
    return m_pSelf;
}

void JxMaskWidgetBase::setMainWidget(QWidget* widget)
{
    m_mainWidget = widget;
    setParent(widget);
}

void JxMaskWidgetBase::initUI()
{
    if (m_skipButton)
        return;
    m_skipButton = new QPushButton(tr("cut_skip"), this);
    m_skipButton->setStyleSheet(QLatin1String(kSkipStyle));
    m_skipButton->setFixedHeight(40);
    m_skipButton->setMinimumWidth(80);
    m_skipButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_skipButton->setCursor(Qt::PointingHandCursor);
    connect(m_skipButton, &QPushButton::clicked, this, &JxMaskWidgetBase::skipClick);
    placeSkipButton();
}

void JxMaskWidgetBase::placeSkipButton()
{
    if (!m_skipButton)
        return;
    m_skipButton->adjustSize();
    const QSize size(qMax(m_skipButton->width(), m_skipButton->minimumWidth()), m_skipButton->height());
    const int right = qMax(0, width() - kSkipOffset - size.width());
    const int bottom = qMax(0, height() - kSkipOffset - size.height());
    // In the bottom-right corner, where the pages keep no headings or
    // controls of their own; the button never covers what the user is
    // shown: over the highlight or the bubble it goes to the bottom-left
    // corner, then to the top-left and the top-right ones.
    const QRect bubble = m_bubble && m_bubble->isVisibleTo(this) ? m_bubble->geometry() : QRect();
    const auto covers = [this, &bubble](const QRect& place) {
        const QRect room = place.adjusted(-8, -8, 8, 8);
        return (!m_focusRect.isNull() && room.intersects(m_focusRect)) || (!bubble.isNull() && room.intersects(bubble));
    };
    const QList<QPoint> corners{QPoint(right, bottom), QPoint(kSkipOffset, bottom), QPoint(kSkipOffset, kSkipOffset),
                                QPoint(right, kSkipOffset)};
    QRect place(corners.first(), size);
    for (const QPoint& corner : corners) {
        if (!covers(QRect(corner, size))) {
            place = QRect(corner, size);
            break;
        }
    }
    m_skipButton->setGeometry(place);
    m_skipButton->raise();
}

void JxMaskWidgetBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSkipButton();
    placeClickThroughHole();
}

void JxMaskWidgetBase::setOpenWidgets(const QList<QWidget*>& widgets)
{
    m_openWidgets.clear();
    for (QWidget* widget : widgets) {
        if (widget && widget != this)
            m_openWidgets.append(widget);
    }
    placeClickThroughHole();
    update();
}

QRegion JxMaskWidgetBase::openRegion() const
{
    QRegion open;
    for (const QPointer<QWidget>& widget : m_openWidgets) {
        if (!widget || !widget->isVisible() || widget->window() != window())
            continue;
        open += QRect(widget->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0)), widget->size());
    }
    return open.intersected(rect());
}

void JxMaskWidgetBase::placeClickThroughHole()
{
    // A hole that lets clicks through is left out of the widget itself: the
    // element under it takes the pointer at once, also when the pointer
    // already rests there as the hole opens (no move tells the veil then).
    // So are the open widgets. Where the pointer rests, the veil takes it
    // or lets it through as the new hole says (the last move may have been
    // inside a hole that is gone: what lies under the veil there is out of
    // reach, and shows no tip).
    setAttribute(Qt::WA_TransparentForMouseEvents,
                 m_clickThrough && m_focusRect.contains(mapFromGlobal(QCursor::pos())));
    QRegion shape(rect());
    shape -= openRegion();
    if (m_clickThrough && !m_focusRect.isEmpty()) {
        // The hole as it is painted, rounded corners included.
        QPainterPath hole;
        hole.addRoundedRect(QRectF(m_focusRect), m_radius, m_radius, Qt::AbsoluteSize);
        shape -= QRegion(hole.toFillPolygon().toPolygon());
    }
    const QRegion before = mask().isEmpty() ? QRegion(rect()) : mask();
    if (shape == QRegion(rect()))
        clearMask();
    else
        setMask(shape);
    // What the veil no longer covers, or covers again, is drawn anew from
    // the widgets below. Each of them is asked itself: a web page's view
    // repaints only what it is asked, not what its parent is (it kept its
    // darkened picture inside a new hole, whose rounded corners alone showed
    // the page).
    const QRegion changed = before.xored(shape);
    if (QWidget* below = parentWidget(); below && !changed.isEmpty()) {
        const QRegion inBelow = changed.translated(pos());
        below->update(inBelow);
        repaintUnder(below, inBelow);
    }
}

void JxMaskWidgetBase::setFocusArea(const QRect& rect, int radius, bool clickThrough, bool showBubble,
                                    JxBubbleWidget::ArrowDirection direction, const QString& title,
                                    const QString& content, bool showNext)
{
    if (!m_skipButton)
        initUI();
    m_focusRect = rect;
    m_radius = radius;
    m_clickThrough = clickThrough;
    placeSkipButton();
    placeClickThroughHole();
    if (m_bubble) {
        m_bubble->setVisible(showBubble);
        if (showBubble)
            m_bubble->setBubbleContent(title, content, showNext, direction);
        setBubbleLocation(direction, rect);
    }
    show();
    raise();
    update();
}

void JxMaskWidgetBase::repaintUnder(QWidget* widget, const QRegion& region) const
{
    for (QObject* child : widget->children()) {
        auto* below = qobject_cast<QWidget*>(child);
        if (!below || below == this || below->isWindow() || !below->isVisible())
            continue;
        const QRegion part = region.translated(-below->pos()).intersected(below->rect());
        if (part.isEmpty())
            continue;
        below->update(part);
        repaintUnder(below, part);
    }
}

bool JxMaskWidgetBase::bubblePosition(JxBubbleWidget::ArrowDirection direction, const QRect& rect, const QSize& bubble,
                                      QPoint* topLeft)
{
    const int bw = bubble.width();
    const int bh = bubble.height();
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    switch (direction) {
    case JxBubbleWidget::ArrowRight: *topLeft = QPoint(left - bw - 30, cy - bh / 2); return true;
    case JxBubbleWidget::ArrowBottom:
    case JxBubbleWidget::ArrowBottomCenter: *topLeft = QPoint(cx - bw / 2, top - bh - 30); return true;
    case JxBubbleWidget::ArrowBottomRight:
        if (JxBubbleWidget::chineseInterface())
            *topLeft = QPoint(left - bw / 2 - 40, top - bh - 30);
        else
            *topLeft = QPoint(right - bw + 1, top - bh - 30);
        return true;
    case JxBubbleWidget::ArrowLeft: *topLeft = QPoint(right + 30, cy - bh / 2); return true;
    case JxBubbleWidget::ArrowTop: *topLeft = QPoint(cx - bw / 2, bottom + 30); return true;
    case JxBubbleWidget::ArrowTopRight: *topLeft = QPoint(right - bw + 20, bottom + 30); return true;
    default: return false;
    }
}

void JxMaskWidgetBase::setBubbleLocation(JxBubbleWidget::ArrowDirection direction, QRect rect)
{
    if (!m_bubble)
        return;
    QPoint topLeft;
    if (bubblePosition(direction, rect, m_bubble->size(), &topLeft))
        m_bubble->move(topLeft);
    placeSkipButton();
}

void JxMaskWidgetBase::setSkipButton(bool visible, const QPoint& point)
{
    Q_UNUSED(point);
    if (m_skipButton)
        m_skipButton->setVisible(visible);
}

void JxMaskWidgetBase::setAboveGuide(QWidget* widget, bool above)
{
    if (widget)
        widget->setProperty(kAboveGuide, above);
}

bool JxMaskWidgetBase::isAboveGuide(const QWidget* widget)
{
    if (!widget || widget->isWindow())
        return false;
    const QVariant mark = widget->property(kAboveGuide);
    if (mark.isValid())
        return mark.toBool();
    return qobject_cast<const QDialog*>(widget) || qobject_cast<const MaskWidget*>(widget)
           || MaskBinder::from(const_cast<QWidget*>(widget));
}

void JxMaskWidgetBase::keepBoxesAbove()
{
    if (m_restacking)
        return;
    m_restacking = true;
    // At each level from the veil up to its window: the boxes among the
    // siblings of what holds the veil there. When one of them lies below
    // it, all of them are raised in their order, so that they keep it.
    QWidget* holder = this;
    for (QWidget* parent = parentWidget(); parent; holder = parent, parent = parent->parentWidget()) {
        QList<QPointer<QWidget>> boxes;
        bool below = true;
        bool oneBelow = false;
        for (QObject* child : parent->children()) {
            if (child == holder) {
                below = false;
                continue;
            }
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget->isHidden() || !isAboveGuide(widget))
                continue;
            boxes << widget;
            oneBelow = oneBelow || below;
        }
        if (oneBelow) {
            for (const QPointer<QWidget>& box : qAsConst(boxes)) {
                if (box)
                    box->raise();
            }
        }
        if (parent->isWindow())
            break;
    }
    m_restacking = false;
}

bool JxMaskWidgetBase::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint local = mapFromGlobal(move->screenPos().toPoint());
        setAttribute(Qt::WA_TransparentForMouseEvents, m_clickThrough && m_focusRect.contains(local));
        break;
    }
    case QEvent::Show:
        // A box shows: above the veil, wherever it was made.
        if (watched != this && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->window() == window() && isAboveGuide(widget))
                keepBoxesAbove();
        }
        break;
    case QEvent::ZOrderChange:
        // The veil raised for a step, or what holds it: the boxes stay above.
        if (watched == this || (watched->isWidgetType() && static_cast<QWidget*>(watched)->isAncestorOf(this)))
            keepBoxesAbove();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void JxMaskWidgetBase::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath veil;
    veil.addRect(QRectF(rect()));
    if (!m_focusRect.isEmpty()) {
        QPainterPath hole;
        hole.addRoundedRect(QRectF(m_focusRect), m_radius, m_radius, Qt::AbsoluteSize);
        veil = veil.subtracted(hole);
    }
    QPainterPath open;
    open.addRegion(openRegion());
    painter.fillPath(veil.subtracted(open), QColor(0, 0, 0, 100));
    painter.end();
    QWidget::paintEvent(event);
}

void JxMaskWidgetBase::showEvent(QShowEvent* event)
{
    placeSkipButton();
    placeClickThroughHole();
    keepBoxesAbove();
    QWidget::showEvent(event);
}

}  // namespace Jxen
