#include "JxStartupPage.h"

#include "AppConstants.h"
#include "AppResources.h"
#include "ui_JxStartupPage.h"

#include <QColor>
#include <QEasingCurve>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

const char* const JxStartupPage::kVersionText = APP_VERSION_TEXT;

namespace {
JxStartupPage::Timeline& currentTimeline()
{
    static JxStartupPage::Timeline timeline;
    return timeline;
}
}  // namespace

void JxStartupPage::setTimeline(const Timeline& timeline)
{
    currentTimeline() = timeline;
}

JxStartupPage::Timeline JxStartupPage::timeline()
{
    return currentTimeline();
}

JxStartupPage::JxStartupPage(QWidget* parent) : QWidget(parent), ui(nullptr)
{
    AppResources::ensureLoaded();
    ui = new Ui::JxStartupPage;
    ui->setupUi(this);

    setWindowTitle(QStringLiteral("Dorvik"));
    ui->frame->setObjectName(QStringLiteral("LAYER_FRAME_BK"));

    setAttribute(Qt::WA_TranslucentBackground, true);
    setStyleSheet(
        QStringLiteral("JxStartupPage {  background: transparent;  border: none;}"
                       "QFrame#LAYER_FRAME_BK {  background-color: #FFFFFF;  border: 1px solid #CDD0D9;}"));
    ui->gridLayout_2->setContentsMargins(12, 12, 12, 18);


    QFont font = ui->version_label->font();
    font.setPixelSize(18);
    ui->version_label->setFont(font);
    QFont checkingFont = ui->checking_label->font();
    checkingFont.setPixelSize(18);
    ui->checking_label->setFont(checkingFont);
    ui->version_label->setText(QStringLiteral("V ") + QLatin1String(kVersionText));

    m_dotTimer = new QTimer(this);
    m_dotTimer->setInterval(kDotIntervalMs);
    connect(m_dotTimer, &QTimer::timeout, this, &JxStartupPage::stepDots);
}

JxStartupPage::~JxStartupPage()
{
    delete ui;
}

void JxStartupPage::exec()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(807, 574);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.x() + (available.width() - width()) / 2, available.y() + (available.height() - height()) / 2);
    }
    show();
    raise();
    activateWindow();
}

void JxStartupPage::showEvent(QShowEvent* event)
{
    m_shown.start();
    QTimer::singleShot(timeline().slideDelayMs, this, [this] { animateLabel(ui->checking_label); });
    QWidget::showEvent(event);
}

QImage JxStartupPage::cardShadow(const QImage& card)
{
    // Qt's drop shadow effect draws the card over its shadow; drawn once,
    // the shadow alone is what remains of that picture where the card does
    // not cover it (premultiplied: drawn = card + shadow × (1 − card's alpha)).
    const QImage source = card.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = source.devicePixelRatio();
    QGraphicsScene scene;
    QGraphicsPixmapItem* shape = scene.addPixmap(QPixmap::fromImage(source));
    auto* effect = new QGraphicsDropShadowEffect;
    effect->setOffset(0, kShadowOffsetY);
    effect->setBlurRadius(kShadowBlurRadius);
    QColor colour(Qt::black);
    colour.setAlphaF(kShadowOpacity);
    effect->setColor(colour);
    shape->setGraphicsEffect(effect);
    const QSize own = (QSizeF(source.size()) / ratio).toSize();
    const QRectF area(QPointF(-kShadowMargin, -kShadowMargin), own + QSize(2 * kShadowMargin, 2 * kShadowMargin));
    QImage drawn((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        scene.render(&painter, QRectF(QPointF(0, 0), area.size() * ratio), area);
    }
    const int margin = qRound(kShadowMargin * ratio);
    for (int y = 0; y < source.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(drawn.scanLine(y + margin)) + margin;
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int uncovered = 255 - qAlpha(in[x]);
            if (uncovered == 0) {
                out[x] = 0;
                continue;
            }
            auto left = [&](int drawnValue, int cardValue) {
                return qBound(0, ((drawnValue - cardValue) * 255 + uncovered / 2) / uncovered, 255);
            };
            out[x] = qRgba(left(qRed(out[x]), qRed(in[x])), left(qGreen(out[x]), qGreen(in[x])),
                           left(qBlue(out[x]), qBlue(in[x])), left(qAlpha(out[x]), qAlpha(in[x])));
        }
    }
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

void JxStartupPage::paintEvent(QPaintEvent* event)
{
    const QSize card = ui->frame->size();
    const qreal ratio = devicePixelRatioF();
    if (m_shadow.isNull() || m_shadowCard != card || !qFuzzyCompare(m_shadow.devicePixelRatio(), ratio)) {
        // The card's own look (its background and border, as its style
        // draws them) gives the shadow its shape.
        QImage look((QSizeF(card) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        ui->frame->render(&look, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        m_shadow = cardShadow(look);
        m_shadowCard = card;
    }
    QPainter painter(this);
    painter.drawImage(ui->frame->pos() - QPoint(kShadowMargin, kShadowMargin), m_shadow);
    QWidget::paintEvent(event);
}

void JxStartupPage::hideEvent(QHideEvent* event)
{
    m_dotTimer->stop();
    QWidget::hideEvent(event);
}

void JxStartupPage::animateLabel(QLabel* label)
{
    if (!label)
        return;
    const QPoint target = label->pos();
    const int startY = label->parentWidget() ? label->parentWidget()->height() : target.y();
    const QPoint start(target.x(), startY);
    label->move(start);

    auto* animation = new QPropertyAnimation(label, "pos", label);
    animation->setDuration(timeline().slideDurationMs);
    animation->setStartValue(start);
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(animation, &QPropertyAnimation::finished, this, [this] {
        m_dotTimer->start();
        QTimer::singleShot(timeline().finishDelayMs, this, [this] {
            emit finished();
            emit sig_queryVersion();
        });
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    // Late (the editor's preparation held the events up), the line is
    // where it would be by now; it arrives 1600 ms after the show as long
    // as the hold-up was shorter than that.
    const qint64 since = m_sinceShown ? m_sinceShown() : (m_shown.isValid() ? m_shown.elapsed() : 0);
    const qint64 late = qBound<qint64>(0, since - timeline().slideDelayMs, timeline().slideDurationMs);
    if (late > 0)
        animation->setCurrentTime(int(late));
}

void JxStartupPage::stepDots()
{
    QString text = ui->checking_label->text();
    if (text.endsWith(QLatin1String("...")))
        text.remove(QLatin1Char('.'));
    else
        text.append(QLatin1Char('.'));
    ui->checking_label->setText(text);
}
