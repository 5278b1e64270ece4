#include "JxDoingButton.h"

#include "JxHBoxLayout.h"

#include <QLabel>
#include <QMovie>

namespace Jxen {

namespace {

QString normalStyle(int radius)
{
    return QStringLiteral(
               "QPushButton{color: #FFFFFFFF;background-color: #FF171717;border-radius: %1px;font-size: 14px;}"
               "QPushButton:hover{color: #CCFFFFFF;background-color: #CC171717;}"
               "QPushButton:pressed{color: #7FFFFFFF;background-color: #7F171717;}"
               "QPushButton:disabled{color: #FFFFFF;background-color: #CCCFD4}"
               "QPushButton:focus{outline: none;}")
        .arg(radius);
}

QString busyStyle(int radius)
{
    return QStringLiteral(
               "QPushButton{color: #FFFFFFFF;background-color: #FF171717;border-radius: %1px;font-size: 14px;"
               "text-align: left;padding-right:30px;}"
               "QPushButton:hover{color: #CCFFFFFF;background-color: #CC171717;}"
               "QPushButton:pressed{color: #7FFFFFFF;background-color: #7F171717;}"
               "QPushButton:disabled{color: #FFFFFF;background-color: #CCCFD4}"
               "QPushButton:focus{outline: none;}")
        .arg(radius);
}

}  // namespace

JxDoingButton::JxDoingButton(QWidget* parent) : QPushButton(parent)
{
    setStyleSheet(normalStyle(height() / 2));

    auto* row = new JxHBoxLayout(nullptr);
    row->setContentsMargins(12, 0, 12, 0);
    row->setSpacing(0);

    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setStyleSheet(QStringLiteral("color: #FFFFFF;font-size: 14px;"));
    row->addWidget(m_textLabel, 1);

    m_busyLabel = new QLabel(this);
    m_busyLabel->setFixedSize(22, 22);
    m_busyLabel->hide();
    m_movie = new QMovie(QStringLiteral(":/images/common/doing.gif"), QByteArray(), this);
    m_movie->setScaledSize(QSize(22, 22));
    m_busyLabel->setMovie(m_movie);
    m_movie->start();
    row->addWidget(m_busyLabel, 0);

    setLayout(row);
    connect(this, &QPushButton::clicked, this, &JxDoingButton::onClicked);
}

void JxDoingButton::setText(const QString& text)
{
    m_textLabel->setText(text);
    m_textLabel->adjustSize();
    applyWidthRule();
}

void JxDoingButton::setFixedSize(int width, int height)
{
    setStyleSheet(normalStyle(height / 2));
    QWidget::setFixedHeight(height);
    m_textLabel->setFixedHeight(height);
    m_minWidth = width;
    applyWidthRule();
}

void JxDoingButton::setFixedHeight(int height)
{
    setStyleSheet(normalStyle(height / 2));
    QWidget::setFixedHeight(height);
}

void JxDoingButton::setDoingAction()
{
    setStyleSheet(busyStyle(height() / 2));
}

void JxDoingButton::resetUI()
{
    setStyleSheet(normalStyle(height() / 2));
    m_busyLabel->hide();
    setFixedWidth(qMax(m_minWidth, m_textLabel->width() + 24));
}

void JxDoingButton::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
}

void JxDoingButton::applyWidthRule()
{
    // isHidden(): the busy label counts once shown, also before the button is.
    int width = m_textLabel->width() + 24;
    if (!m_busyLabel->isHidden())
        width += m_busyLabel->width();
    setFixedWidth(qMax(m_minWidth, width));
}

void JxDoingButton::onClicked()
{
    m_busyLabel->show();
    m_textLabel->adjustSize();
    applyWidthRule();
}

}  // namespace Jxen
