#include "JxPicSelectItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

namespace Jxen {

JxPicSelectItem::JxPicSelectItem(QWidget* parent)
    : QWidget(parent), m_checkIconPath(QStringLiteral("://images/item_slected.png"))
{
    static const int typeId = qRegisterMetaType<Jxen::JxPicSelectItem*>("JxPicSelectItem*");
    Q_UNUSED(typeId);
    update();
}

void JxPicSelectItem::setItemChecked(bool checked)
{
    m_checked = checked;
    update();
}

void JxPicSelectItem::setPicturePath(const QString& path)
{
    m_picturePath = path;
    update();
}

void JxPicSelectItem::mousePressEvent(QMouseEvent*)
{
    if (m_checked)
        return;
    m_checked = true;
    emit changeItemCheckStatus(this, true);
    update();
}

void JxPicSelectItem::paintEvent(QPaintEvent* event)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    QPainterPath background;
    background.addRoundedRect(QRectF(event->rect()), 16, 16, Qt::AbsoluteSize);
    painter.setPen(Qt::NoPen);
    painter.fillPath(background, QColor(QStringLiteral("#BCBCBC")));

    if (!m_picturePath.isEmpty()) {
        const QPixmap picture(m_picturePath);
        if (!picture.isNull())
            painter.drawPixmap(0, 0, picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    if (m_checked) {
        painter.setPen(QPen(QColor(QStringLiteral("#0078D6")), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(0, 0, w, h), 16, 16, Qt::AbsoluteSize);
        const QPixmap icon = QPixmap(m_checkIconPath).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter.drawPixmap(w / 2 - icon.width() / 2, h / 2 - icon.height() / 2, icon);
    }
    painter.end();
    QWidget::paintEvent(event);
}

}  // namespace Jxen
