#include "JxStartupPage.h"

#include "AppResources.h"
#include "ui_JxStartupPage.h"

#include <QColor>
#include <QEasingCurve>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

const char* const JxStartupPage::kVersionText = "1.10.1";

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

    auto* shadow = new QGraphicsDropShadowEffect(ui->frame);
    shadow->setOffset(0, 6);
    shadow->setBlurRadius(12);
    QColor shadowColour(Qt::black);
    shadowColour.setAlphaF(0.12);
    shadow->setColor(shadowColour);
    ui->frame->setGraphicsEffect(shadow);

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
    QTimer::singleShot(kSlideDelayMs, this, [this] { animateLabel(ui->checking_label); });
    QWidget::showEvent(event);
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
    animation->setDuration(kSlideDurationMs);
    animation->setStartValue(start);
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(animation, &QPropertyAnimation::finished, this, [this] {
        m_dotTimer->start();
        QTimer::singleShot(kFinishDelayMs, this, [this] {
            emit finished();
            emit sig_queryVersion();
        });
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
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
