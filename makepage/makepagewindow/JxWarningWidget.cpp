#include "JxWarningWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

JxWarningWidget::JxWarningWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("JxWarningWidget"));
    setStyleSheet(QStringLiteral("#JxWarningWidget { background-color: rgba(0, 0, 0, 76); }"));

    m_box = new QFrame(this);
    m_box->setObjectName(QStringLiteral("JxWarningBox"));
    m_box->setStyleSheet(QStringLiteral("#JxWarningBox { background-color: white; border-radius: 8px; }"));
    m_title = new QLabel(m_box);
    m_content = new QLabel(m_box);
    m_content->setWordWrap(true);
    m_ok = new QPushButton(m_box);
    m_cancel = new QPushButton(m_box);
    m_cancel->hide();
    m_close = new QPushButton(QStringLiteral("×"), m_box);
    m_close->setFlat(true);

    auto* head = new QHBoxLayout;
    head->addWidget(m_title, 1);
    head->addWidget(m_close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto* boxLayout = new QVBoxLayout(m_box);
    boxLayout->addLayout(head);
    boxLayout->addWidget(m_content, 1);
    boxLayout->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_box);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    connect(m_ok, &QPushButton::clicked, this, &JxWarningWidget::sig_ok);
    connect(m_cancel, &QPushButton::clicked, this, &JxWarningWidget::sig_cancel);
    connect(m_close, &QPushButton::clicked, this, [this] {
        emit sig_close();
        close();
    });
}

void JxWarningWidget::setTitle(const QString& text) { m_title->setText(text); }
void JxWarningWidget::setWarnContent(const QString& text) { m_content->setText(text); }
void JxWarningWidget::setOkPbText(const QString& text) { m_ok->setText(text); }

void JxWarningWidget::setCancelPbText(const QString& text)
{
    m_cancel->setText(text);
    m_cancel->show();
}

void JxWarningWidget::setMessageSize(int width, int height)
{
    m_box->setFixedWidth(width);
    m_box->setMinimumHeight(height);
}

QString JxWarningWidget::title() const { return m_title->text(); }
QString JxWarningWidget::warnContent() const { return m_content->text(); }
