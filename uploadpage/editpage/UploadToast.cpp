#include "UploadToast.h"

#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

UploadToast::UploadToast(QWidget* parent, const QString& text, bool showClose)
    : QFrame(parent), m_text(text), m_showClose(showClose)
{
    setObjectName(QStringLiteral("UPLOAD_MASK_BG"));
    setAttribute(Qt::WA_DeleteOnClose);
    initWin();
}

void UploadToast::initWin()
{
    setStyleSheet(
        QStringLiteral("#UPLOAD_MASK_BG{background: transparent;border:none;}"
                       "#UPLOAD_MASK_CONTENT_FRAME{background: rgba(0, 0, 0, 128);border-radius: 16px;"
                       "border:none;}"));
    auto* outer = new QVBoxLayout(this);
    m_contentFrame = new QFrame(this);
    m_contentFrame->setObjectName(QStringLiteral("UPLOAD_MASK_CONTENT_FRAME"));
    m_contentFrame->setFixedWidth(138);
    outer->addStretch();
    outer->addWidget(m_contentFrame, 0, Qt::AlignHCenter);
    outer->addStretch();

    auto* inner = new QVBoxLayout(m_contentFrame);
    inner->setSpacing(8);
    auto* busy = new QLabel(m_contentFrame);
    busy->setFixedSize(60, 60);
    m_movie = new QMovie(QStringLiteral(":/images/calication/calibraing.gif"), QByteArray(), this);
    m_movie->setScaledSize(QSize(60, 60));
    m_movie->setSpeed(500);
    busy->setMovie(m_movie);
    m_movie->start();
    inner->addWidget(busy, 0, Qt::AlignHCenter);

    m_textLabel = new QLabel(m_text, m_contentFrame);
    QFont font = m_textLabel->font();
    font.setPixelSize(14);
    m_textLabel->setFont(font);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setWordWrap(true);
    m_textLabel->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
    inner->addWidget(m_textLabel);

    m_closeButton = new QPushButton(m_contentFrame);
    m_closeButton->setFixedSize(28, 28);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_closeButton->setIconSize(QSize(28, 28));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setStyleSheet(QStringLiteral("background: none;border:none;"));
    m_closeButton->setVisible(m_showClose);
    connect(m_closeButton, &QPushButton::clicked, this, &UploadToast::sig_close);
}

void UploadToast::placeCloseButton()
{
    m_closeButton->move(m_contentFrame->width() - m_closeButton->width(), 0);
}

void UploadToast::setToastPos(const QPoint&)
{
    placeCloseButton();
}

void UploadToast::resizeEvent(QResizeEvent* event)
{
    placeCloseButton();
    QFrame::resizeEvent(event);
}

void UploadToast::showEvent(QShowEvent* event)
{
    placeCloseButton();
    QFrame::showEvent(event);
}

void RadiusLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (!m_movie)
        return;
    const QPixmap frame = m_movie->currentPixmap();
    if (frame.isNull())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(frame));
    painter.drawRoundedRect(QRectF(0, 0, frame.width(), frame.height()), 15, 15, Qt::AbsoluteSize);
}
