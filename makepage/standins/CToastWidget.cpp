#include "CToastWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

CToastWidget::CToastWidget(int flags, const QString& text, QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(flags)
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFixedSize(250, 42);
    m_content = new QLabel(text, this);
    m_content->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
}

void CToastWidget::setBackgroundColor(const QColor& color)
{
    m_background = color;
    update();
}

void CToastWidget::setContentFontSize(int size)
{
    QFont font = m_content->font();
    font.setPixelSize(qMax(1, size));
    m_content->setFont(font);
}

void CToastWidget::setContentTextColor(int r, int g, int b)
{
    m_content->setStyleSheet(QStringLiteral("color:rgb(%1, %2, %3)").arg(r).arg(g).arg(b));
}

QString CToastWidget::contentText() const
{
    return m_content->text();
}

void CToastWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_background);
    painter.drawRoundedRect(rect(), 4, 4);
}
