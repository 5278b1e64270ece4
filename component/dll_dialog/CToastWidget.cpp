#include "CToastWidget.h"

#include "SysUtil.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void setRegularFont(QLabel* label, int pointSize)
{
    if (!label)
        return;
    label->setFont(QFont(SysUtil::getRegularSystemFont(), pointSize > 0 ? pointSize : 1));
}

void setTextColor(QLabel* label, int r, int g, int b)
{
    if (label)
        label->setStyleSheet(QStringLiteral("color:rgb(%1, %2, %3)").arg(r).arg(g).arg(b));
}

}  // namespace

CToastWidget::CToastWidget(QWidget* parent) : QWidget(parent) {}

CToastWidget::CToastWidget(int kind, const QString& content, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_content(content)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(getToastDefaultSize());

    m_mainLayout = new QVBoxLayout(this);
    buildTitleRow();
    buildActionRow();

    m_contentRow = new QVBoxLayout;
    m_contentRow->setContentsMargins(0, 0, 0, 0);
    m_contentLabel = new QLabel(content, this);
    m_contentLabel->setFixedHeight(25);
    m_contentRow->addWidget(m_contentLabel, 0, Qt::AlignCenter);

    const qreal textWidth = QFontMetricsF(m_contentLabel->font()).boundingRect(content).width();
    if (textWidth > getToastDefaultSize().width())
        setFixedWidth(int(textWidth) + 12);

    m_mainLayout->addStretch();
    if (m_titleRow)
        m_mainLayout->addLayout(m_titleRow);
    m_mainLayout->addLayout(m_contentRow);
    if (m_actionRow)
        m_mainLayout->addLayout(m_actionRow);
    m_mainLayout->addStretch();
}

void CToastWidget::buildTitleRow()
{
    if (!(m_kind & (TitleIcon | TitleText | CloseButton)))
        return;
    m_titleRow = new QHBoxLayout;
    m_titleRow->setContentsMargins(10, 10, 10, 10);
    if (m_kind & TitleIcon) {
        m_titleIcon = new QLabel(this);
        m_titleIcon->setFixedSize(16, 16);
        m_titleRow->addWidget(m_titleIcon);
    }
    if (m_kind & TitleText) {
        m_titleText = new QLabel(this);
        m_titleText->setFixedHeight(32);
        m_titleRow->addWidget(m_titleText);
    }
    if (m_kind & CloseButton) {
        m_closeButton = new QPushButton(this);
        m_closeButton->setFixedSize(32, 32);
        m_closeButton->setStyleSheet(
            QStringLiteral("QPushButton{border-image: url(:/images/Toast/close.png);}"
                           "QPushButton:hover{border-image: url(:/images/Toast/close-hover.png);}"
                           "QPushButton:pressed{border-image: url(:/images/Toast/close-click.png);}"));
        m_titleRow->addStretch();
        m_titleRow->addWidget(m_closeButton);
        connect(m_closeButton, &QPushButton::clicked, this, [this] {
            close();
            emit closeBtnClicked();
        });
    }
}

QPushButton* CToastWidget::newActionButton(const QString& text, void (CToastWidget::*signal)())
{
    auto* button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, [this, signal] {
        close();
        emit(this->*signal)();
    });
    return button;
}

void CToastWidget::buildActionRow()
{
    if (!(m_kind & (TitleIcon | TitleText | OkCancel)))
        return;
    m_actionRow = new QHBoxLayout;
    m_actionRow->setContentsMargins(10, 10, 10, 10);
    m_actionRow->setSpacing(10);
    if (m_kind & (TitleIcon | OkCancel)) {
        m_okButton = newActionButton(tr("cut_Ok"), &CToastWidget::okBtnClicked);
        m_actionRow->addStretch();
        m_actionRow->addWidget(m_okButton);
    }
    if (m_kind & (TitleText | OkCancel)) {
        m_cancelButton = newActionButton(tr("cut_Cancel"), &CToastWidget::cancelBtnClicked);
        m_actionRow->addWidget(m_cancelButton);
    }
}

void CToastWidget::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void CToastWidget::setTitleText(const QString& text)
{
    if (m_titleText)
        m_titleText->setText(text);
}

void CToastWidget::setTitleIconPath(const QString& path)
{
    if (!m_titleIcon)
        return;
    const QPixmap picture(path);
    m_titleIcon->setPixmap(picture.isNull() ? QPixmap()
                                            : picture.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void CToastWidget::setTitleFontSize(int pointSize)
{
    setRegularFont(m_titleText, pointSize);
}

void CToastWidget::setContentFontSize(int pointSize)
{
    setRegularFont(m_contentLabel, pointSize);
}

void CToastWidget::setTitleTextColor(int r, int g, int b)
{
    setTextColor(m_titleText, r, g, b);
}

void CToastWidget::setContentTextColor(int r, int g, int b)
{
    setTextColor(m_contentLabel, r, g, b);
}

void CToastWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(m_background);
        painter.drawRoundedRect(rect(), 4, 4);
    }
    QWidget::paintEvent(event);
}
