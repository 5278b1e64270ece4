// Reordering cards by drag and drop: the card's side. A left-button drag
// carries "application/mater-set-item", plain text and the card's "index";
// the card under the pointer reports itself with sig_curIndex (upper half
// flag) and a drop reports the dragged card's index with sig_dropOver. The
// make page moves and renumbers the cards.

#include "matersetwidget.h"

#include "makemirrortipframe.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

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
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if ((event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    if (m_acceptDropsState) {
        auto* drag = new QDrag(this);
        drag->setMimeData(createDragMimeData());
        drag->setHotSpot(event->pos());
        drag->setPixmap(dragPixmap(grab().toImage()));
        if (runDrag)
            runDrag(drag);
        else
            drag->exec(Qt::MoveAction);
    }
    event->accept();
    QPushButton::mouseMoveEvent(event);
}

QMimeData* MaterSetWidget::createDragMimeData() const
{
    auto* data = new QMimeData;
    data->setData(m_mimeType, m_mimeType.toLatin1());
    data->setText(text());
    data->setData(QStringLiteral("index"), QByteArray::number(m_index));
    return data;
}

QImage MaterSetWidget::dragImage(const QImage& grabbed)
{
    QImage image = grabbed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(line[x]) == 0xDE && qGreen(line[x]) == 0xF1 && qBlue(line[x]) == 0xFE)
                line[x] = 0xE6B9D7EC;
        }
    }
    return image;
}

QPixmap MaterSetWidget::dragPixmap(const QImage& grabbed)
{
    const QImage image = dragImage(grabbed);
    QPixmap result(image.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(result.rect()), 24, 24, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0,
                       QPixmap::fromImage(image).scaled(result.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.end();
    return result;
}

void MaterSetWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(m_mimeType))
        event->acceptProposedAction();
    QPushButton::dragEnterEvent(event);
}

void MaterSetWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(m_mimeType)) {
        event->acceptProposedAction();
        emit sig_curIndex(m_index, qRound(event->posF().y()) <= height() / 2);
    }
    QPushButton::dragMoveEvent(event);
}

void MaterSetWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void MaterSetWidget::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(m_mimeType)) {
        bool ok = false;
        const int index = QString::fromLatin1(event->mimeData()->data(QStringLiteral("index"))).toInt(&ok, 10);
        emit sig_dropOver(ok ? index : 0);
        event->acceptProposedAction();
    }
    QPushButton::dropEvent(event);
}
