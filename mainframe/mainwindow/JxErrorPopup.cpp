#include "JxErrorPopup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

JxErrorPopup::JxErrorPopup(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(400, 200);

    auto* background = new QWidget(this);
    background->setGeometry(0, 0, 400, 200);
    background->setStyleSheet(QStringLiteral("background-color: white; border-radius: 10px;"));
    auto* layout = new QVBoxLayout(background);
    layout->setContentsMargins(20, 0, 20, 20);
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignCenter);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    m_closeButton = new QPushButton(QStringLiteral("×"), background);
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton {  background: transparent;  font-size: 20px;  border: none;  color: black;}"));
    top->addWidget(m_closeButton);
    layout->addLayout(top);

    layout->addSpacing(15);
    m_message = new QLabel(tr("页面异常，请刷新软件！"), background);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setStyleSheet(QStringLiteral("font-size: 14px; color: black;"));
    layout->addWidget(m_message);
    layout->addSpacing(15);

    m_reloadButton = new QPushButton(tr("cut_FontNetworkRefresh"), background);
    m_reloadButton->setMinimumWidth(100);
    m_reloadButton->setFixedHeight(36);
    m_reloadButton->setStyleSheet(
        QStringLiteral("QPushButton {  background-color: #2d8cf0;  color: white;  border: none;  border-radius: 18px;"
                       "  font-size: 14px;  padding: 0px 12px;}QPushButton:hover { background-color: #409eff; }"));
    layout->addWidget(m_reloadButton, 0, Qt::AlignCenter);

    connect(m_closeButton, &QPushButton::clicked, this, &JxErrorPopup::runCallbackAndHide);
    connect(m_reloadButton, &QPushButton::clicked, this, &JxErrorPopup::runCallbackAndHide);
}

void JxErrorPopup::setMessage(const QString& message)
{
    m_message->setText(message);
}

QString JxErrorPopup::message() const
{
    return m_message->text();
}

void JxErrorPopup::setReloadCallback(std::function<void()> callback)
{
    m_reload = std::move(callback);
}

void JxErrorPopup::runCallbackAndHide()
{
    if (m_reload)
        m_reload();
    hide();
}
