#include "cutlayerwarnwidget.h"
#include "DorvikLog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CutLayerWarnWidget::CutLayerWarnWidget(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);

    auto* topRow = new QHBoxLayout();
    m_title = new QLabel(this);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: #3D3D3D;"));
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_closeBtn = new QPushButton(this);
    m_closeBtn->setFixedSize(20, 20);
    m_closeBtn->setIcon(QIcon(QStringLiteral(":/images/Layer_icon/close.png")));
    m_closeBtn->setStyleSheet(QStringLiteral("background: transparent;border:none;"));
    m_closeBtn->setCursor(Qt::PointingHandCursor);
    topRow->addWidget(m_title, 1);
    topRow->addWidget(m_closeBtn, 0, Qt::AlignRight);
    layout->addLayout(topRow);

    m_content = new QLabel(this);
    QFont contentFont = m_content->font();
    contentFont.setPixelSize(14);
    contentFont.setWeight(QFont::Normal);
    m_content->setFont(contentFont);
    m_content->setStyleSheet(QStringLiteral("color: #3D3D3D;"));
    m_content->setWordWrap(true);
    m_content->setFixedWidth(538);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_content);

    auto* bottomRow = new QHBoxLayout();
    bottomRow->setSpacing(20);
    m_cancelBtn = new QPushButton(tr("cut_Cancel"), this);
    m_cancelBtn->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_okBtn = new QPushButton(tr("cut_ok"), this);
    m_okBtn->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    for (QPushButton* button : {m_cancelBtn, m_okBtn}) {
        button->setFixedHeight(36);
        button->setStyleSheet(QStringLiteral("padding-left: 26px; padding-right: 26px;"));
        button->setCursor(Qt::PointingHandCursor);
    }
    bottomRow->addStretch();
    bottomRow->addWidget(m_cancelBtn);
    bottomRow->addWidget(m_okBtn);
    layout->addLayout(bottomRow);

    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cancelBtn, &QPushButton::clicked, this, &CutLayerWarnWidget::sig_pbCancelClicked);
    connect(m_okBtn, &QPushButton::clicked, this, &CutLayerWarnWidget::sig_pbOkClicked);
}

void CutLayerWarnWidget::setTitle(const QString& title)
{
    m_title->setText(title);
}

void CutLayerWarnWidget::setContent(const QString& content)
{
    m_content->setText(content);
    qCDebug(lcDorvik) << "=================" << m_content->size();
}

void CutLayerWarnWidget::setCancelPbText(const QString& text)
{
    m_cancelBtn->setText(text);
    m_cancelBtn->show();
}

void CutLayerWarnWidget::setOkPbText(const QString& text)
{
    m_okBtn->setText(text);
    m_okBtn->show();
}

void CutLayerWarnWidget::setCancelVisoble(bool visible)
{
    m_cancelBtn->setVisible(visible);
}

void CutLayerWarnWidget::setOkVisoble(bool visible)
{
    m_okBtn->setVisible(visible);
}

void CutLayerWarnWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

void CutLayerWarnWidget::closeEvent(QCloseEvent* event)
{
    QFrame::closeEvent(event);
    emit sig_close();
}
