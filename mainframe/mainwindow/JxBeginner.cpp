#include "JxBeginner.h"

#include "JxWindowHost.h"
#include "jxmainwindow.h"

#include <QMovie>
#include <QPainter>
#include <QPainterPath>

namespace Jxen {

QPointer<JxBeginner> JxBeginner::m_pBeg;

JxBeginner* JxBeginner::instance()
{
    if (!m_pBeg)
        m_pBeg = new JxBeginner(nullptr);
    return m_pBeg;
}

void JxBeginner::destroyInstance()
{
    if (!m_pBeg)
        return;
    JxBeginner* overlay = m_pBeg;
    disconnect(overlay, nullptr, nullptr, nullptr);
    overlay->deleteLater();
    m_pBeg.clear();
}

JxBeginner::JxBeginner(QWidget* parent) : JxMaskWidgetBase(parent)
{
    init();
}

JxBeginner::~JxBeginner()
{
    delete m_movie;
    m_movie = nullptr;
}

void JxBeginner::init()
{
    m_movie = new QMovie(QStringLiteral(":/default/guide_finger.gif"), QByteArray(), this);
    m_movie->setScaledSize(QSize(100, 100));
    connect(m_movie, &QMovie::frameChanged, this, [this](int) { update(); });
    connect(this, &JxMaskWidgetBase::skipClick, this, [] {
        JxWindowHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("showLeaveTutorial"), QString());
    });
    if (m_bubble)
        connect(m_bubble, &JxBubbleWidget::sig_clickNextStep, this, &JxBeginner::skip);
    connect(JxWindowHost::instance(), &JxWindowHost::sig_getMakeBtnPosition, this,
            [this](int step, const QRect& rect) { m_targets.insert(SkipStep(step), rect); });
}

void JxBeginner::setNextStep(bool show)
{
    if (m_bubble)
        m_bubble->setNextStep(show);
}

void JxBeginner::changeBubbleContent(const QString& text, bool next, JxBubbleWidget::ArrowDirection direction)
{
    if (m_bubble)
        m_bubble->changeBubbleContent(text, next, direction);
}

void JxBeginner::stopMovie()
{
    if (m_movie)
        m_movie->stop();
    m_fingerPos = QPoint(0, 0);
    update();
}

void JxBeginner::pointFinger(bool on)
{
    if (!on) {
        stopMovie();
        return;
    }
    placeFinger();
    // No room left of the highlight: the bubble alone points at it.
    if (m_fingerPos.x() < 0) {
        stopMovie();
        return;
    }
    if (m_movie)
        m_movie->start();
    update();
}

void JxBeginner::setOverlayColor(const QColor& color)
{
    m_overlayColor = color;
    update();
}

void JxBeginner::placeFinger()
{
    const QSize finger = m_movie ? m_movie->scaledSize() : QSize();
    m_fingerPos = QPoint(m_focusRect.left() - finger.width() - 10,
                         (m_focusRect.top() + m_focusRect.bottom()) / 2 - finger.height() / 2);
}

void JxBeginner::skip()
{
    switch (m_step) {
    case SkipCanvasEntrance:
        m_step = SkipMakeButton;
        if (JxMainWindow* window = JxWindowHost::instance()->mainWindow())
            window->getMakeBtnPosition();
        if (!m_targets.contains(SkipCanvasEntrance))
            return;
        m_focusRect = m_targets.value(SkipCanvasEntrance);
        changeBubbleContent(tr("cut_viewtutorials_entrance"), true, JxBubbleWidget::ArrowTop);
        setBubbleLocation(JxBubbleWidget::ArrowTop, m_focusRect);
        update();
        break;
    case SkipMakeButton:
        m_step = SkipMakePressed;
        if (!m_targets.contains(SkipMakeButton))
            return;
        if (m_movie)
            m_movie->start();
        m_focusRect = m_targets.value(SkipMakeButton);
        placeFinger();
        changeBubbleContent(tr("cut_finishdesign_clickmake"), false, JxBubbleWidget::ArrowTopRight);
        m_clickThrough = true;
        setBubbleLocation(JxBubbleWidget::ArrowTopRight, m_focusRect);
        update();
        break;
    case SkipReset: m_step = SkipCanvasEntrance; break;
    case SkipMakePressed:
        m_step = SkipSelectPlate;
        m_focusRect = QRect();
        if (m_bubble)
            m_bubble->hide();
        if (m_movie)
            m_movie->stop();
        m_fingerPos = QPoint(0, 0);
        update();
        break;
    case SkipSelectPlate:
        m_step = SkipConfirm;
        if (!m_targets.contains(SkipSelectPlate))
            return;
        m_focusRect = m_targets.value(SkipSelectPlate);
        changeBubbleContent(tr("cut_SelectPlate_guide"), true, JxBubbleWidget::ArrowTop);
        setBubbleLocation(JxBubbleWidget::ArrowTop, m_focusRect);
        if (m_bubble)
            m_bubble->show();
        update();
        break;
    case SkipConfirm:
        m_step = SkipCanvasEntrance;
        if (!m_targets.contains(SkipConfirm))
            return;
        if (m_movie)
            m_movie->start();
        m_focusRect = m_targets.value(SkipConfirm);
        placeFinger();
        changeBubbleContent(tr("cut_clikeconfirm_nextstep"), false, JxBubbleWidget::ArrowBottomRight);
        setBubbleLocation(JxBubbleWidget::ArrowBottomRight, m_focusRect);
        update();
        break;
    default: break;
    }
}

void JxBeginner::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath whole;
    whole.addRect(QRectF(0, 0, width(), height()));
    if (!m_focusRect.isNull()) {
        QPainterPath hole;
        hole.addRoundedRect(QRectF(m_focusRect.left(), m_focusRect.top(), m_focusRect.width(), m_focusRect.height()),
                            m_radius, m_radius, Qt::AbsoluteSize);
        whole -= hole;
    }
    QPainterPath open;
    open.addRegion(openRegion());
    whole -= open;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(whole, QBrush(m_overlayColor));
    if (m_fingerPos != QPoint(0, 0) && m_movie) {
        const QPixmap frame = m_movie->currentPixmap();
        if (!frame.isNull())
            painter.drawPixmap(m_fingerPos, frame);
    }
    painter.end();
    QWidget::paintEvent(event);
}

}  // namespace Jxen
