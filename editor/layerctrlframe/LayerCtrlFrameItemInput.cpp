// The layer row's input: mouse selection, hover, the wheel, key input and
// input-method text, and dragging rows onto each other with the
// "application/layer-item" format. The row only interprets input; what a
// click, a drag over or a drop means for the design is the panel's.

#include "LayerCtrlFrameItem.h"

#include "ItemLabel.h"
#include "SVGElement/SVGElement.h"

#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kOutdentStep = 48;
constexpr int kMarkIndentStep = 38;
const QRgb kSelectedColour = qRgb(0xDE, 0xF1, 0xFE);

}  // namespace

// ---- Mouse ----------------------------------------------------------------------------------

void LayerCtrlFrameItem::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
        m_pressPos = rect().center();
        m_mousePressed = true;
        if (isVisible())
            grabMouse();
        if (m_pageKind == 0 && modifiers == Qt::ControlModifier) {
            const bool wasChecked = checked() == QLatin1String("true");
            const QString now = wasChecked ? QStringLiteral("false") : QStringLiteral("true");
            setCheckedState(now);
            setHover(now);
            updateChildChecked(wasChecked ? QStringLiteral("child_false") : QStringLiteral("child_true"));
        } else {
            setCheckedState(QStringLiteral("true"));
            setHover(QStringLiteral("false"));
            updateChildChecked(QStringLiteral("child_true"));
        }
        repolish();
        emit signalOnClickedItem(this, clickReportId(), checked(), m_pageKind, modifiers == Qt::ControlModifier,
                                 modifiers == Qt::ShiftModifier);
    }
    m_dragging = false;
    m_dropPos = QPointF(0, 0);
}

void LayerCtrlFrameItem::mouseMoveEvent(QMouseEvent* event)
{
    if (isFlatCompanion())
        return;
    if (!m_pressPos.isNull()
        && (event->pos() - m_pressPos.toPoint()).manhattanLength() > QApplication::startDragDistance())
        m_dragging = true;
    if (!(event->buttons() & Qt::LeftButton)) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    if (m_dragging)
        startDrag(event);
    event->accept();
}

QMimeData* LayerCtrlFrameItem::createDragData() const
{
    auto* data = new QMimeData;
    data->setData(m_mimeType, m_mimeType.toLatin1());
    data->setData(QStringLiteral("start-x"), QString::number(m_pressPos.x(), 'g', 6).toLatin1());
    data->setText(QString::number(property("INDEX").toInt()));
    return data;
}

QImage LayerCtrlFrameItem::dragImage()
{
    QImage image = grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb replacement = qPremultiply(qRgba(0xB9, 0xD7, 0xEC, 0xE6));
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == kSelectedColour)
                line[x] = replacement;
    }
    return image;
}

void LayerCtrlFrameItem::startDrag(QMouseEvent* event)
{
    m_dragging = false;
    QMimeData* data = createDragData();
    m_pressPos = QPointF(0, 0);
    releaseMouse();
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setHotSpot(event->pos());
    drag->setPixmap(QPixmap::fromImage(dragImage()));
    drag->exec(Qt::MoveAction);
}

void LayerCtrlFrameItem::mouseReleaseEvent(QMouseEvent* event)
{
    m_mousePressed = false;
    releaseMouse();
    emit sig_moveOver(m_pageKind);
    QFrame::mouseReleaseEvent(event);
}

void LayerCtrlFrameItem::wheelEvent(QWheelEvent* event)
{
    if (m_mousePressed)
        emit sig_scrollBarValueChange(event->angleDelta().y() > 0);
    QFrame::wheelEvent(event);
}

void LayerCtrlFrameItem::enterEvent(QEvent* event)
{
    settlePlacement();
    if (m_pageKind == 0) {
        if (!m_nameClicked)
            showEye(true);
        if (isFlatCompanion())
            showEye(false);
        updatePos();
    }
    if (checked() == QLatin1String("false"))
        setHover(QStringLiteral("true"));
    repolish();
    QFrame::enterEvent(event);
}

void LayerCtrlFrameItem::leaveEvent(QEvent* event)
{
    settlePlacement();
    if (m_pageKind == 0) {
        if (m_visible)
            showEye(false);
        if (isFlatCompanion())
            showEye(false);
        else if (checked() == QLatin1String("true") && !m_nameClicked)
            showEye(true);
        updatePos();
    }
    setHover(QStringLiteral("false"));
    repolish();
    event->accept();
    QFrame::leaveEvent(event);
}

// ---- Drag and drop --------------------------------------------------------------------------

namespace {

LayerCtrlFrameItem::DragSourceResolver& dragSourceResolver()
{
    static LayerCtrlFrameItem::DragSourceResolver resolver;
    return resolver;
}

}  // namespace

void LayerCtrlFrameItem::setDragSourceResolver(DragSourceResolver resolver)
{
    dragSourceResolver() = std::move(resolver);
}

bool LayerCtrlFrameItem::isSiblingSource(const QDropEvent* event) const
{
    const DragSourceResolver& resolver = dragSourceResolver();
    const QObject* source = resolver ? resolver(event) : event->source();
    const auto* row = qobject_cast<const LayerCtrlFrameItem*>(source);
    return row && row->parentWidget() == parentWidget();
}

void LayerCtrlFrameItem::dragEnterEvent(QDragEnterEvent* event)
{
    // Only rows of the same page: a drag from elsewhere shows a refused drop.
    if (event->mimeData()->hasFormat(m_mimeType) && isSiblingSource(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayerCtrlFrameItem::dragMoveEvent(QDragMoveEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasFormat(m_mimeType) || !isSiblingSource(event)) {
        event->ignore();
        return;
    }
    const int from = data->text().toInt();
    const int to = property("INDEX").toInt();
    m_isTop = event->pos().y() < height() / 2;
    if (m_pageKind == 0 && IsLastElement(m_elementData) && !m_isTop) {
        const int startX = data->data(QStringLiteral("start-x")).toInt();
        const double last = m_dropPos.x();
        const int steps = int(std::ceil(std::fabs(last - startX) / kOutdentStep));
        if (startX > last)
            m_moveItemLevel = qMax(m_itemLevel - steps, 0);
        else if (last > startX)
            m_moveItemLevel = m_itemLevel;
    } else {
        m_moveItemLevel = m_itemLevel;
    }
    emit sig_onDragPosItem(from, to, m_isTop, m_pageKind);
    m_dropPos = event->pos();
    event->acceptProposedAction();
}

void LayerCtrlFrameItem::dragLeaveEvent(QDragLeaveEvent* event)
{
    emit sig_moveOver(m_pageKind);
    QFrame::dragLeaveEvent(event);
}

void LayerCtrlFrameItem::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasFormat(m_mimeType) || !isSiblingSource(event)) {
        event->ignore();
        return;
    }
    const int from = data->text().toInt();
    int to = property("INDEX").toInt();
    m_dropPos = event->pos();
    event->acceptProposedAction();
    if (m_moveItemLevel == m_itemLevel) {
        emit signalOnDragItem(from, to, m_isTop, m_pageKind);
        return;
    }
    for (LayerCtrlFrameItem* up = getParentItem(); up; up = up->getParentItem()) {
        if (up->getItemLevel() == m_moveItemLevel) {
            to = up->property("INDEX").toInt();
            emit signalOnDragItem(from, to, m_isTop, m_pageKind);
            return;
        }
    }
}

bool LayerCtrlFrameItem::IsLastElement(const STRUCT_ELEMENT_DATA& record)
{
    if (!getParentItem())
        return true;
    LayerCtrlFrameItem* top = getTopParentLayerItem();
    if (top == this)
        return true;
    const QList<LayerCtrlFrameItem*> rows = top->getAllChildNodes();
    for (int i = rows.size() - 1; i >= 0; --i) {
        if (!rows.at(i)->isFolded())
            return rows.at(i)->getItemID() == record.attrs.value(QStringLiteral("id"));
    }
    return false;
}

// ---- Painting, size -------------------------------------------------------------------------

void LayerCtrlFrameItem::paintEvent(QPaintEvent* event)
{
    // Brought into view some way the panel did not see (its scrolling and
    // the row's moves settle a pending placement before the paint): placed
    // now and drawn once more.
    if (m_placePending) {
        settlePlacement();
        update();
    }
    if (m_restylePending)
        restyleNow();
    QFrame::paintEvent(event);
    if (!m_drawDragPos)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_dragPosColor, 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int x0 = m_moveItemLevel * kMarkIndentStep + kOpenButtonSize + 16;
    const int markY = m_isTop ? 0 : height() - 4;
    const int lineY = m_isTop ? 2 : height() - 2;
    painter.drawEllipse(QRect(QPoint(x0, markY), QPoint(x0 + 5, markY + 5)));
    pen.setDashPattern({2, 2});
    painter.setPen(pen);
    painter.drawLine(QPoint(x0 + 6, lineY), QPoint(width(), lineY));
}

void LayerCtrlFrameItem::resizeEvent(QResizeEvent* event)
{
    placeWhenInView();
    QFrame::resizeEvent(event);
}

void LayerCtrlFrameItem::moveEvent(QMoveEvent* event)
{
    settleIfInView();
    QFrame::moveEvent(event);
}

void LayerCtrlFrameItem::showEvent(QShowEvent* event)
{
    // Shown with its parent (setVisible is not called then).
    makeInsides();
    // A page of a thousand rows shown at once places only the rows in view.
    placeWhenInView();
    QFrame::showEvent(event);
}

// ---- Keys -----------------------------------------------------------------------------------

bool LayerCtrlFrameItem::eventFilter(QObject* watched, QEvent* event)
{
    // The warning's reason as it stands when the pointer comes to the button
    // (the unit or the machine may have changed since it was shown).
    if (watched == m_warnButton && event->type() == QEvent::Enter)
        updateWarnTip();
    if (watched == this && event->type() == QEvent::KeyPress) {
        OnKeyEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (watched == this && event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        if (!input->preeditString().isEmpty())
            return false;
        if (!input->commitString().isEmpty())
            emit sig_mergeType(QStringLiteral("inputText"), input->commitString());
    }
    return QFrame::eventFilter(watched, event);
}

void LayerCtrlFrameItem::OnKeyEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const int key = event->key();
    const QString text = event->text();
    const auto word = [this](const char* name) { emit sig_mergeType(QLatin1String(name), QString()); };
    if (key == Qt::Key_Space || key == Qt::Key_Return) {
        if (!text.isEmpty())
            emit sig_mergeType(QStringLiteral("inputText"), text);
        return;
    }
    if (key == Qt::Key_D && (modifiers & Qt::ControlModifier))
        return word("copyPaste");
    if (key == Qt::Key_G && (modifiers & Qt::ControlModifier))
        return word("group");
    if (key == Qt::Key_Backspace)
        return word("backspace");
    if (key == Qt::Key_Delete)
        return word("delete");
    const struct {
        QKeySequence::StandardKey sequence;
        const char* name;
    } standard[] = {{QKeySequence::Undo, "undo"},
                    {QKeySequence::SelectAll, "selectAll"},
                    {QKeySequence::Copy, "copy"},
                    {QKeySequence::Paste, "paste"},
                    {QKeySequence::Cut, "cut"}};
    for (const auto& entry : standard)
        if (event->matches(entry.sequence))
            return word(entry.name);
    if (key == Qt::Key_BracketRight && event->modifiers() == Qt::ControlModifier)
        return word("layerUp");
    if (key == Qt::Key_BracketLeft && event->modifiers() == Qt::ControlModifier)
        return word("layerDown");
    if (key == Qt::Key_Right)
        return word("right");
    if (key == Qt::Key_Left)
        return word("left");
    const bool letterOrDigit = (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
    if ((letterOrDigit && !text.isEmpty()) || text.size() == 1)
        emit sig_mergeType(QStringLiteral("inputText"), text);
}
