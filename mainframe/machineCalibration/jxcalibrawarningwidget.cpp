#include "jxmachinecalibration.h"

#include "JxMsgBox.h"
#include "JxWindowHost.h"
#include "JxPixelFont.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

using Jxen::pixelFont;

namespace {

// A button of the box holds its words with room at both ends, however long
// the language's are ("Переподключить"); 104 wide at least.
void fitButtonToText(QPushButton* button)
{
    button->ensurePolished();
    button->setMinimumWidth(qMax(104, button->fontMetrics().horizontalAdvance(button->text()) + 32));
}

}  // namespace

JxCalibraWarningWidget::JxCalibraWarningWidget(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_messageFrame = new QFrame(this);
    m_messageFrame->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME_SMALL"));
    auto* layout = new QVBoxLayout(m_messageFrame);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(6);

    // The title keeps clear of the close button in the frame's top right
    // corner, also when it is right-aligned (Arabic) or takes the whole line.
    auto* titleLayout = new QVBoxLayout;
    titleLayout->setContentsMargins(0, 0, 16, 12);
    m_titleLabel = new QLabel(m_messageFrame);
    m_titleLabel->setFont(pixelFont(16, QFont::Bold));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setWordWrap(true);
    titleLayout->addWidget(m_titleLabel);
    layout->addLayout(titleLayout);

    m_movieLabel = new QLabel(m_messageFrame);
    m_movieLabel->setFixedSize(320, 180);
    m_movieLabel->setAlignment(Qt::AlignCenter);
    m_movieLabel->hide();
    layout->addWidget(m_movieLabel);

    m_contentLabel = new QLabel(m_messageFrame);
    m_contentLabel->setFont(pixelFont(14, QFont::Normal));
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->hide();
    layout->addWidget(m_contentLabel);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    m_cancelBtn = new QPushButton(tr("cut_Cancel"), m_messageFrame);
    m_cancelBtn->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_cancelBtn->hide();
    m_enterBtn = new QPushButton(tr("cut_I_know"), m_messageFrame);
    m_enterBtn->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    for (QPushButton* button : {m_cancelBtn, m_enterBtn}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(32);
        fitButtonToText(button);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    m_closeBtn = new QPushButton(this);
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    m_closeBtn->setFixedSize(20, 20);
    // The × of the program's other dialogs.
    m_closeBtn->setStyleSheet(Jxen::JxMsgBoxBase::closeButtonStyle());

    connect(m_cancelBtn, &QPushButton::clicked, this, [this] {
        emit sig_cancel();
        close();
    });
    connect(m_enterBtn, &QPushButton::clicked, this, [this] {
        emit sig_I_know();
        close();
    });
    connect(m_closeBtn, &QPushButton::clicked, this, [this] {
        emit sig_close();
        close();
    });
    connect(JxWindowHost::instance(), &JxWindowHost::mainWindowResized, this,
            [this](const QSize& size) { setFixedSize(size); });
}

void JxCalibraWarningWidget::setTitle(const QString& text)
{
    m_titleLabel->setText(text);
}

void JxCalibraWarningWidget::setContent(const QString& text)
{
    m_contentLabel->show();
    m_contentLabel->setText(text);
}

void JxCalibraWarningWidget::setWarnContent(const QString&) {}

void JxCalibraWarningWidget::setMovie(QString fileName)
{
    auto* movie = new QMovie(fileName, QByteArray(), m_movieLabel);
    movie->setScaledSize(m_movieLabel->size());
    movie->start();
    m_movieLabel->setMovie(movie);
    m_movieLabel->show();
}

void JxCalibraWarningWidget::setMessageSize(int width, int height)
{
    m_messageFrame->setMinimumSize(width, height);
}

void JxCalibraWarningWidget::setCancelPbText(const QString& text)
{
    m_cancelBtn->show();
    m_cancelBtn->setText(text);
    fitButtonToText(m_cancelBtn);
}

void JxCalibraWarningWidget::setEnterPbText(const QString& text)
{
    m_enterBtn->setText(text);
    fitButtonToText(m_enterBtn);
}

void JxCalibraWarningWidget::placeFrame()
{
    const int w = width();
    const int h = height();
    const int fw = m_messageFrame->width();
    const int fh = m_messageFrame->height();
    const int x = (w - 1) / 2 - fw / 2;
    const int y = (h - 1) / 2 - fh / 2;
    m_messageFrame->setGeometry(x, y, fw, fh);
    m_closeBtn->move(x + fw - 10 - m_closeBtn->width(), y + 10);
    m_closeBtn->raise();
}

void JxCalibraWarningWidget::showEvent(QShowEvent* event)
{
    m_messageFrame->adjustSize();
    placeFrame();
    QWidget* before = window()->focusWidget();
    m_focusBefore = before && before != this && !isAncestorOf(before) ? before : nullptr;
    setFocus(Qt::OtherFocusReason);
    QFrame::showEvent(event);
}

void JxCalibraWarningWidget::hideEvent(QHideEvent* event)
{
    QWidget* focus = window()->focusWidget();
    if (m_focusBefore && m_focusBefore->isVisible() && (focus == this || isAncestorOf(focus)))
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    QFrame::hideEvent(event);
}

void JxCalibraWarningWidget::resizeEvent(QResizeEvent* event)
{
    placeFrame();
    QFrame::resizeEvent(event);
}

void JxCalibraWarningWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void JxCalibraWarningWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        emit sig_close();
    }
    QFrame::keyPressEvent(event);
}
