#include "PlatePushButton.h"

#include "matersetresources.h"
#include "matpreview.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

const QString PlatePushButton::kDragFormat = QStringLiteral("application/plate-pb-item");

namespace {
constexpr QRgb kDragFrom = 0xdef1fe;
}  // namespace

PlatePushButton::PlatePushButton(QWidget* parent) : QPushButton(parent)
{
    ensureMaterSetResources();
    setFixedSize(184, 184);
    setIconSize(QSize(150, 160));
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    setChecked(false);
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, [this] { emit sig_selectIndex(m_index); });
}

void PlatePushButton::setData(int index, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                              const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements,
                              const QString& plateKind, bool printThenCut)
{
    m_index = index;
    m_plate = plate;
    m_size = size;
    m_paper = paper;
    m_elements = elements;
    m_plateKind = plateKind;
    m_printThenCut = printThenCut;
    m_redraw = true;
    updatePlatePixmap();
    update();
}

void PlatePushButton::updateData(const QMap<int, ELEMENT_INFO>& elements)
{
    m_elements = elements;
    m_redraw = true;
    updatePlatePixmap();
    update();
}

void PlatePushButton::overDrag()
{
    if (m_dragOverlay)
        m_dragOverlay->hide();
}

STRUCT_ADAPTER_SIZES_DATA PlatePushButton::getK9AdapaterData(const QString& tag) const
{
    for (const STRUCT_ADAPTER_SIZES_DATA& size : m_paper.adapterSizes) {
        if (size.tag == tag)
            return size;
    }
    STRUCT_ADAPTER_SIZES_DATA none;
    none.width = 0;
    none.height = 0;
    none.tag.clear();
    return none;
}

void PlatePushButton::updatePlatePixmap()
{
    m_cardPixmap = MatPreview::cardArtwork(m_plate, m_size, m_cardPixmap);
}

void PlatePushButton::drawCanvasImage()
{
    MatPreview::Input input =
        MatPreview::inputFor(m_plate, m_size, m_paper, m_printThenCut, m_elements, m_cardPixmap, width());
    input.pixelRatio = devicePixelRatioF();
    m_picture = MatPreview::draw(input, MatPreview::Style::grid());
    setIcon(QIcon(m_picture));
}

QMimeData* PlatePushButton::createDragData() const
{
    auto* data = new QMimeData;
    data->setData(kDragFormat, kDragFormat.toLatin1());
    data->setText(text());
    data->setData(QStringLiteral("index"), QString::number(m_index).toLatin1());
    return data;
}

QImage PlatePushButton::recolourForDrag(const QImage& grabbed)
{
    QImage image = grabbed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xffffff) == kDragFrom)
                line[x] = qRgba(0xb9, 0xd7, 0xec, 0xe6);
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap PlatePushButton::createDragPixmap()
{
    const QImage grabbed = grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QPixmap recoloured = QPixmap::fromImage(recolourForDrag(grabbed));
    QPixmap result(recoloured.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(result.rect()), 12, 12);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, recoloured.scaled(result.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return result;
}

int PlatePushButton::draggedIndex(const QMimeData* data)
{
    return QString::fromLatin1(data->data(QStringLiteral("index"))).toInt();
}

void PlatePushButton::showDragOverlay()
{
    if (!m_dragOverlay) {
        m_dragOverlay = new QLabel(this);
        m_dragOverlay->setStyleSheet(QStringLiteral("QLabel{background: #FFFFFF;border: none;border-radius: 12px;}"));
        m_dragOverlay->setFixedSize(size());
    }
    m_dragOverlay->setGeometry(QRect(QPoint(0, 0), m_dragOverlay->size()));
    m_dragOverlay->show();
    m_dragOverlay->raise();
}

void PlatePushButton::paintEvent(QPaintEvent* event)
{
    if (m_redraw) {
        drawCanvasImage();
        m_redraw = false;
    }
    QPushButton::paintEvent(event);
}

void PlatePushButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->localPos().toPoint();
    QPushButton::mousePressEvent(event);
}

void PlatePushButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->localPos().toPoint();
    if ((pos - m_dragStart).manhattanLength() < QApplication::startDragDistance())
        return;
    if (acceptDrops()) {
        auto* drag = new QDrag(this);
        drag->setMimeData(createDragData());
        drag->setHotSpot(pos);
        drag->setPixmap(createDragPixmap());
        showDragOverlay();
        drag->exec(Qt::MoveAction);
    }
    event->accept();
    QPushButton::mouseMoveEvent(event);
}

void PlatePushButton::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kDragFormat))
        event->acceptProposedAction();
    QPushButton::dragEnterEvent(event);
}

void PlatePushButton::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void PlatePushButton::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kDragFormat)) {
        event->acceptProposedAction();
        m_insertBefore = !(event->pos().x() > width() / 2);
        emit sig_curIndex(m_index, draggedIndex(event->mimeData()), m_insertBefore);
    }
    QPushButton::dragMoveEvent(event);
}

void PlatePushButton::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasFormat(kDragFormat)) {
        overDrag();
        emit sig_dropOver(draggedIndex(event->mimeData()));
        event->acceptProposedAction();
    }
    QPushButton::dropEvent(event);
}
