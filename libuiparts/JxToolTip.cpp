#include "JxToolTip.h"

#include "JxMaskWidgetBase.h"
#include "JxToolTipWidget.h"

#include "Common.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <mutex>

namespace Jxen {

namespace {

const int kDelayMs = 500;

// Whether the beginner guide's veil covers the point of the screen: what
// lies there cannot be reached, and its tip does not show. A hole that lets
// clicks through and the widgets the veil leaves open are not covered.
bool coveredByGuide(const QPoint& global)
{
    for (QWidget* widget = QApplication::widgetAt(global); widget; widget = widget->parentWidget()) {
        if (qobject_cast<JxMaskWidgetBase*>(widget))
            return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

// The system's processor brand text: the brand query exists on macOS only,
// so on this platform there is none.
QByteArray queryProcessorBrand()
{
    return QByteArray();
}

struct ProcessorAnswer {
    std::mutex mutex;
    std::function<QByteArray()> query;
    int cached = -1;  // -1 not asked yet, else 0 / 1
};

ProcessorAnswer& processorAnswer()
{
    static ProcessorAnswer answer;
    return answer;
}

// Placement of a tip rectangle inside the main window's rectangle: per axis,
// an overflow on the far side wins over one on the near side.
int shiftInto(int tipNear, int tipFar, int areaNear, int areaFar)
{
    if (tipFar > areaFar)
        return areaFar - tipFar;
    if (tipNear < areaNear)
        return areaNear - tipNear;
    return 0;
}

}  // namespace

void setProcessorBrandQuery(std::function<QByteArray()> query)
{
    ProcessorAnswer& answer = processorAnswer();
    std::lock_guard<std::mutex> lock(answer.mutex);
    answer.query = std::move(query);
    answer.cached = -1;
}

JxToolTip* JxToolTip::Instance(QObject* parent)
{
    static JxToolTip* const tip = new JxToolTip(parent);
    return tip;
}

JxToolTip::JxToolTip(QObject* parent) : QObject(parent)
{
    connect(&m_showTimer, &QTimer::timeout, this, &JxToolTip::placeTip);
}

JxToolTipWidget* JxToolTip::currentTip() const
{
    return m_tip.data();
}

void JxToolTip::showToolTip(const QString& title, const QString& content, const QString& animationPath, QWidget* anchor,
                            TooltipPosition position, int displayTimeMs, bool immediate)
{
    if (content == m_content && m_tip && m_tip->isVisible())
        return;
    m_title = title;
    m_content = content;
    m_animationPath = animationPath;
    m_anchor = anchor;
    m_position = position;
    m_displayTime = displayTimeMs;
    m_showTimer.stop();
    m_showTimer.start(immediate ? 0 : kDelayMs);
}

void JxToolTip::hideToolTip()
{
    m_showTimer.stop();
    if (!m_tip)
        return;
    // The tip closed here is let go before its close, so a show asked for
    // after this call survives it. The delayed close applies to this tip
    // only, never to one placed meanwhile.
    if (!m_animationPath.isEmpty()) {
        const QPointer<JxToolTipWidget> tip = m_tip;
        const auto close = [this, tip] {
            if (!tip || tip->underMouse())
                return;
            if (tip == m_tip)
                releaseTip();
            tip->close();
        };
        runAfter(m_delayScheduler, 100, this, close);
        return;
    }
    if (!m_tip->underMouse()) {
        JxToolTipWidget* tip = m_tip;
        releaseTip();
        tip->close();
    }
}

void JxToolTip::placeTip()
{
    if (m_tip) {
        delete m_tip.data();  // runs onTipDestroyed
        m_tip = nullptr;
    }
    const QPoint target =
        m_anchor && m_position == BelowAnchor ? m_anchor->mapToGlobal(m_anchor->rect().center()) : QCursor::pos();
    if (m_anchor && m_anchor->isVisible() && !coveredByGuide(target)) {
        auto* tip = new JxToolTipWidget(nullptr);
        tip->setContent(m_title, m_content, m_animationPath);
        tip->setEnabled(true);
        connect(tip, &QObject::destroyed, this, &JxToolTip::onTipDestroyed);
        tip->installEventFilter(this);
        m_tip = tip;

        QPoint topLeft;
        if (m_position == BelowAnchor) {
            const QPoint g = m_anchor->mapToGlobal(QPoint(0, 0));
            topLeft = QPoint(g.x() - 8, g.y() + m_anchor->height() + (isMacBookPro() ? 15 : 0));
        } else {
            const QPoint c = QCursor::pos();
            topLeft = QPoint(c.x() + 2, c.y() + 5);
        }
        QRect rect(topLeft, tip->size());

        // Without a stored main-window rectangle there is nothing to clamp into.
        const QRect main = Common::Instance()->getMainframeRect();
        if (main.isValid() && !main.contains(rect)) {
            const int dx = shiftInto(rect.left(), rect.right(), main.left(), main.right());
            const int dy = shiftInto(rect.top(), rect.bottom(), main.top(), main.bottom());
            if (dx != 0 || dy != 0)
                rect.translate(dx, dy);
        }
        tip->setGeometry(rect);
        tip->showWithTimeout(m_displayTime);
        // Watches the whole program while a tip shows (see eventFilter).
        if (!m_watchingProgram && qApp) {
            qApp->installEventFilter(this);
            m_watchingProgram = true;
        }
    }
    m_showTimer.stop();
}

void JxToolTip::dismissTip()
{
    m_showTimer.stop();
    if (!m_tip)
        return;
    JxToolTipWidget* tip = m_tip;
    releaseTip();
    tip->close();
}

bool JxToolTip::leavesTip(QObject* watched, QEvent* event) const
{
    if (!m_tip || !m_tip->isVisible())
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Another window opens (a dialog, a menu, the About window), or the
        // beginner guide shows a step: the tip no longer belongs on top.
        return (watched->isWindowType() && watched != static_cast<QObject*>(m_tip->windowHandle()))
               || qobject_cast<JxMaskWidgetBase*>(watched);
    case QEvent::MouseButtonPress:
    case QEvent::Wheel: return watched->isWindowType() && !m_tip->geometry().contains(QCursor::pos());
    case QEvent::MouseMove: {
        // Once per move, at the window the move is delivered to: the
        // pointer is neither on the control the tip is for nor on the tip.
        if (!watched->isWindowType())
            return false;
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPos();
        const bool onAnchor = m_anchor && m_anchor->isVisible()
                              && QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size()).contains(at);
        return !onAnchor && !m_tip->geometry().contains(at);
    }
    case QEvent::ApplicationDeactivate: return true;
    default: return false;
    }
}

void JxToolTip::onTipDestroyed()
{
    m_showTimer.stop();
    m_tip = nullptr;
}

void JxToolTip::onTipClosing()
{
    m_showTimer.stop();
    releaseTip();
}

void JxToolTip::releaseTip()
{
    if (!m_tip)
        return;
    disconnect(m_tip.data(), &QObject::destroyed, this, &JxToolTip::onTipDestroyed);
    m_tip->removeEventFilter(this);
    m_tip = nullptr;
}

bool JxToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && m_tip && watched == m_tip.data())
        onTipClosing();
    else if (leavesTip(watched, event))
        dismissTip();
    return QObject::eventFilter(watched, event);
}

}  // namespace Jxen

int getLongestLineWidth(QLabel* label)
{
    if (!label)
        return 0;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

bool isMacBookPro()
{
    auto& answer = Jxen::processorAnswer();
    std::lock_guard<std::mutex> lock(answer.mutex);
    if (answer.cached < 0) {
        QByteArray raw = answer.query ? answer.query() : Jxen::queryProcessorBrand();
        const int zero = raw.indexOf('\0');
        if (zero >= 0)
            raw.truncate(zero);
        answer.cached = QString::fromLocal8Bit(raw).contains(QLatin1String("pro"), Qt::CaseInsensitive) ? 1 : 0;
    }
    return answer.cached == 1;
}
