#include "JxMessageBox.h"

#include "JxMaskWidgetBase.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace Jxen {

JxMessageBox::JxMessageBox(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A box of the window: above the beginner guide's veil.
    JxMaskWidgetBase::setAboveGuide(this);

    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setContentsMargins(30, 30, 30, 30);

    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME"));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_titleLayout = new QVBoxLayout;
    m_titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLayout->setSpacing(20);

    QFont font = this->font();
    font.setPixelSize(18);
    font.setWeight(75);
    m_titleLabel = new QLabel(m_card);
    m_titleLabel->setFont(font);
    m_titleLayout->addWidget(m_titleLabel, 0, Qt::AlignLeft);

    m_imageLabel = new QLabel(m_card);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setFixedSize(300, 194);
    m_imageLabel->setFont(font);
    m_imageLabel->hide();
    m_imageLabel->setStyleSheet(QStringLiteral("border-radius:26px;"));
    m_titleLayout->addWidget(m_imageLabel, 0, Qt::AlignCenter);

    column->addLayout(m_titleLayout);
    font.setPixelSize(14);
    font.setWeight(50);

    m_contentLabel = new QLabel(m_card);
    m_contentLabel->setAlignment(Qt::AlignCenter);
    m_contentLabel->setFont(font);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setStyleSheet(QStringLiteral("margin-bottom: 20px;"));
    column->addWidget(m_contentLabel);

    m_mainLayout->addLayout(column);
    m_mainLayout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(30);
    m_cancelButton = new QPushButton(m_card);
    m_cancelButton->setObjectName(QStringLiteral("SECOND_BTN"));
    m_enterButton = new QPushButton(m_card);
    m_enterButton->setObjectName(QStringLiteral("FIRST_BTN"));
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_enterButton);
    buttons->addStretch();
    for (QPushButton* button : {m_cancelButton, m_enterButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(40);
        button->setMinimumWidth(160);
        button->hide();
    }
    connect(m_cancelButton, &QPushButton::clicked, this, &JxMessageBox::sig_cancel);
    connect(m_enterButton, &QPushButton::clicked, this, &JxMessageBox::sig_ok);
    m_mainLayout->addLayout(buttons);
    m_card->setLayout(m_mainLayout);

    m_closeButton = new QPushButton(this);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setIconSize(QSize(20, 20));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_closeButton->setStyleSheet(QStringLiteral("background: none;border:none;"));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void JxMessageBox::setTitleText(const QString& text, Qt::Alignment alignment)
{
    m_titleLayout->removeWidget(m_titleLabel);
    m_titleLabel->setAlignment(alignment);
    m_titleLabel->setText(text);
    m_titleLabel->ensurePolished();
    m_titleLabel->adjustSize();
    m_titleLayout->insertWidget(0, m_titleLabel, 0, alignment);
}

void JxMessageBox::setContentText(const QString& text)
{
    m_contentLabel->setText(text);
    // Polished first, so the measured height includes the style's margin.
    m_contentLabel->ensurePolished();
    m_contentLabel->adjustSize();
}

void JxMessageBox::setCancelText(const QString& text)
{
    m_cancelButton->show();
    m_cancelButton->setText(text);
}

void JxMessageBox::setEnterText(const QString& text)
{
    m_enterButton->show();
    m_enterButton->setText(text);
}

void JxMessageBox::setMessageSize(int width, int height)
{
    m_card->setFixedWidth(width);
    m_card->setMinimumHeight(height);
    m_minHeight = height;
}

void JxMessageBox::setPixmap(const QPixmap& picture)
{
    m_imageLabel->show();
    m_imageLabel->setPixmap(picture.scaled(m_imageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void JxMessageBox::setMovie(const QString& path)
{
    m_imageLabel->show();
    auto* movie = new QMovie(path, QByteArray(), m_imageLabel);
    movie->setScaledSize(m_imageLabel->size());
    movie->start();
    m_imageLabel->setMovie(movie);
}

void JxMessageBox::setCloseEnable(bool enable)
{
    m_closeButton->setVisible(enable);
}

void JxMessageBox::setMainContentsMargins(int left, int top, int right, int bottom)
{
    m_mainLayout->setContentsMargins(left, top, right, bottom);
}

void JxMessageBox::adjustSize()
{
    // isHidden(): the parts count as soon as they are switched on, also
    // before the box itself is shown.
    int h = !m_titleLabel->isHidden() ? m_titleLabel->height() + 80 : 60;
    if (!m_imageLabel->isHidden())
        h += m_imageLabel->height();
    h += m_contentLabel->height() + 16;
    if (!m_enterButton->isHidden() || !m_cancelButton->isHidden())
        h += 40;
    h += m_mainLayout->spacing();
    // The minimum is the one of setMessageSize: fixing the height also raises
    // the widget's own minimum, which must not keep the card from shrinking.
    h = qMax(h, m_minHeight);
    m_card->setFixedHeight(h);
}

void JxMessageBox::setVisible(bool visible)
{
    // Sized before the card and its labels are shown: showing lays the card
    // out, which would squeeze the labels whose heights adjustSize() reads.
    if (visible && !isVisible())
        adjustSize();
    QFrame::setVisible(visible);
    if (visible)
        placeCard();
}

void JxMessageBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeCard();
}

void JxMessageBox::placeCard()
{
    const int w = m_card->width();
    const int h = m_card->height();
    m_card->setGeometry((width() - 1) / 2 - w / 2, (height() - 1) / 2 - h / 2, w, h);
    m_closeButton->move(m_card->x() + w - m_closeButton->width() - 20, m_card->y() + 20);
    m_closeButton->raise();
}

}  // namespace Jxen
