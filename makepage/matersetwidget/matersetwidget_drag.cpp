// Reordering cards by drag and drop: the card's side.

#include "matersetwidget.h"

#include "makemirrortipframe.h"

#include <QMimeData>
#include <QMouseEvent>

void MaterSetWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPos = event->pos();
    if (m_pMirrorTip && m_pMirrorTip->isVisible() && !m_pMirrorTip->geometry().contains(event->pos()))
        m_pMirrorTip->close();
    QPushButton::mousePressEvent(event);
}

void MaterSetWidget::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
}

QMimeData* MaterSetWidget::createDragMimeData() const
{
    return new QMimeData;
}

QPixmap MaterSetWidget::dragPixmap(const QImage& grabbed)
{
    return QPixmap::fromImage(grabbed);
}

void MaterSetWidget::dragEnterEvent(QDragEnterEvent* event)
{
    QPushButton::dragEnterEvent(event);
}

void MaterSetWidget::dragMoveEvent(QDragMoveEvent* event)
{
    QPushButton::dragMoveEvent(event);
}

void MaterSetWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void MaterSetWidget::dropEvent(QDropEvent* event)
{
    QPushButton::dropEvent(event);
}
