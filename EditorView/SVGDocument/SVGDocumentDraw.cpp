// Canvas drawing: a cached background layer, the shapes painted and cached
// one grid cell at a time (both pictures premultiplied; a cell keeps the
// picture it showed before as well, for a step taken back), and a cached
// foreground layer with handles, measurement tooltip, caret, rubber band
// and rulers.

#include "SVGDocument.h"
#include "NumberText.h"

#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QPainter>
#include <QReadLocker>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace {

void setHints(QPainter& painter, bool smoothPixmaps)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (smoothPixmaps)
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// `layer` as a transparent picture of `size`: the picture it holds when it
// has that size already (a new one costs the memory's first touch on every
// frame), a new one otherwise. False when no picture could be made.
bool clearLayer(QImage& layer, const QSize& size, QImage::Format format)
{
    if (layer.size() != size || layer.format() != format)
        layer = QImage(size, format);
    if (layer.isNull())
        return false;
    layer.fill(Qt::transparent);
    return true;
}

QPointF mapPoint(const CSVGMatrix& m, float x, float y)
{
    const CSVGPointF p = CSVGPointF(x, y).matrixTransform(m);
    return QPointF(p.x, p.y);
}

// Whether `element` is in the tree below `root`: its parents lead there (a
// search of the whole tree from the root for every shape of every cell
// cost as much as the cell's picture).
bool isBelow(const CSVGElement* element, const CSVGElement* root)
{
    if (!root)
        return false;
    for (const CSVGElement* p = element ? element->getParentNode() : nullptr; p; p = p->getParentNode())
        if (p == root)
            return true;
    return false;
}

// How many shapes are filed in a cell (those near it from the large shapes'
// list aside).
int filedCount(AreaManager* cell)
{
    QReadLocker lock(&cell->m_lock);
    return int(cell->m_shapes.size());
}

bool isHiddenHandle(int kind)
{
    return FocusHandle::isRotationZone(kind);
}

}  // namespace

std::vector<CSVGElementShape*> CSVGDocument::cellShapes(AreaManager* cell)
{
    std::vector<CSVGElementShape*> shapes;
    for (const auto& entry : shapesNear(cell)) {
        CSVGElementShape* shape = entry.second;
        if (shape->getFloatAttribute(L"offset-preview") == 1.0f || isBelow(shape, m_root))
            shapes.push_back(shape);
    }
    std::stable_sort(shapes.begin(), shapes.end(),
                     [](CSVGElementShape* a, CSVGElementShape* b) { return a->getIndex() < b->getIndex(); });
    return shapes;
}

AreaManager::Look CSVGDocument::cellLook(const std::vector<CSVGElementShape*>& shapes, const QTransform& matrix,
                                         const QSize& size)
{
    AreaManager::Look look;
    look.matrix = matrix;
    look.size = size;
    look.shapes.resize(shapes.size());
    try {
        for (size_t i = 0; i < shapes.size(); ++i)
            if (!shapes[i] || !shapes[i]->plainLook(look.shapes[i]))
                return AreaManager::Look();
    } catch (const std::exception& error) {
        // The cell is then drawn afresh, which reports what goes wrong there.
        qCWarning(lcDorvik) << "the look of a canvas cell cannot be worked out:" << error.what();
        return AreaManager::Look();
    } catch (...) {
        qCWarning(lcDorvik) << "the look of a canvas cell cannot be worked out";
        return AreaManager::Look();
    }
    look.known = true;
    return look;
}

bool CSVGDocument::showCellLook(AreaManager* cell, const AreaManager::Look& look)
{
    if (look == cell->m_look)
        return true;
    const bool previous = look == cell->m_previousLook && cell->m_previousBitmap.size() == cell->m_pbitmap.size();
    // The picture now shown becomes the previous one; the one before it
    // is either shown again or painted over.
    std::swap(cell->m_pbitmap, cell->m_previousBitmap);
    std::swap(cell->m_look, cell->m_previousLook);
    if (previous)
        return true;
    if (cell->m_pbitmap.size() != cell->m_previousBitmap.size())
        cell->m_pbitmap = QImage(cell->m_previousBitmap.size(), cell->m_previousBitmap.format());
    cell->m_look = look;
    return false;
}

bool CSVGDocument::paintCell(AreaManager* cell, const CSVGMatrix& cellMatrix, int& shapesSeen)
{
    // A cell whose shapes look as its picture (or the picture before it)
    // shows them is not painted again.
    const QTransform transform = global.SVGMatrixToQTransform(cellMatrix);
    const std::vector<CSVGElementShape*> shapes = cellShapes(cell);
    shapesSeen += int(shapes.size());
    if (showCellLook(cell, cellLook(shapes, transform, cell->m_pbitmap.size())))
        return true;
    if (!cell->m_pbitmap.isNull())
        cell->m_pbitmap.fill(Qt::transparent);
    QPainter cellPainter(&cell->m_pbitmap);
    if (!cellPainter.isActive()) {
        qCWarning(lcDorvik) << "CSVGDocument::areapainter: QPainter failed to initialize!";
        cell->m_look = AreaManager::Look();
        return false;
    }
    setHints(cellPainter, true);
    cellPainter.setTransform(transform);
    paintShapes(shapes, cellPainter, cellMatrix);
    return true;
}

void CSVGDocument::paintCellShapes(AreaManager* cell, QPainter& painter, const CSVGMatrix& matrix)
{
    paintShapes(cellShapes(cell), painter, matrix);
}

void CSVGDocument::paintShapes(const std::vector<CSVGElementShape*>& shapes, QPainter& painter,
                               const CSVGMatrix& matrix)
{
    for (CSVGElementShape* shape : shapes) {
        if (!shape) {
            qCWarning(lcDorvik) << "Null shape element found!";
            continue;
        }
        painter.setClipping(false);
        try {
            shape->Draw(&painter, &matrix);
        } catch (const std::exception& e) {
            qCWarning(lcDorvik) << "Exception in Draw:" << e.what();
        } catch (...) {
            qCWarning(lcDorvik) << "Unknown exception in Draw!";
        }
    }
}

void CSVGDocument::Draw(QPainter* painter)
{
    m_redrawAreas = false;
    const QRectF view(0, 0, m_viewWidth, m_viewHeight);
    ReDrawBackground();
    ReDrawForeground();
    if (!painter || !painter->isActive()) {
        qCWarning(lcDorvik) << "CSVGDocument::Draw: QPainter failed to initialize!";
        return;
    }
    setHints(*painter, false);
    painter->resetTransform();
    if (m_layerbottomImage.isNull())
        qCDebug(lcDorvik) << "m_layerbottomImage is null!";
    else
        painter->drawImage(0, 0, m_layerbottomImage);

    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const QRectF docView = global.SVGMatrixToQTransform(inverse).mapRect(view);
    const CSVGRectF visible(static_cast<float>(docView.x()), static_cast<float>(docView.y()),
                            static_cast<float>(docView.width()), static_cast<float>(docView.height()));
    painter->resetTransform();
    const QTransform screen = global.SVGMatrixToQTransform(m_screenMatrix);
    // Zoomed out so far that the view covers too many cells to keep: paint
    // the shapes straight onto the canvas instead of creating them.
    const CSVGLine span = FormatFloatToAreaInt(visible.ToLineF());
    const double columns = (double(span.endX) - span.startX) / AreaManager::kCellSize;
    const double rows = (double(span.endY) - span.startY) / AreaManager::kCellSize;
    if (!std::isfinite(columns) || !std::isfinite(rows) || columns * rows > kMaxVisibleCells) {
        painter->save();
        painter->setClipRect(view);
        DrawAll(painter, m_screenMatrix);
        painter->restore();
        if (m_layertopImage.isNull())
            qCDebug(lcDorvik) << "m_layertopImage is null!";
        else
            painter->drawImage(0, 0, m_layertopImage);
        return;
    }
    const std::vector<AreaManager*> cells = GetAreaManagerByRect(visible);

    // The shapes of the cells brought up to date in this frame.
    int shapesSeen = 0;
    m_cellsLeft = false;
    for (AreaManager* cell : cells) {
        const QRectF onCanvas =
            screen.mapRect(QRectF(cell->m_rect.x, cell->m_rect.y, cell->m_rect.width, cell->m_rect.height));
        const qreal x = onCanvas.x(), y = onCanvas.y(), w = onCanvas.width(), h = onCanvas.height();
        const int iw = static_cast<int>(w + 1);
        const int ih = static_cast<int>(h + 1);
        CSVGMatrix cellMatrix = m_screenMatrix;
        cellMatrix.LTranslate(static_cast<float>(-x), static_cast<float>(-y));

        if (iw > kMaxCellImageSide || ih > kMaxCellImageSide) {
            // Too large to cache at this zoom: paint the cell's shapes
            // straight onto the canvas, clipped to the cell.
            cell->m_pbitmap = QImage();
            cell->m_previousBitmap = QImage();
            cell->m_look = cell->m_previousLook = AreaManager::Look();
            cell->m_dirty = false;
            painter->save();
            painter->setClipRect(onCanvas.intersected(view));
            painter->setTransform(screen);  // elements draw in document units
            paintCellShapes(cell, *painter, m_screenMatrix);
            painter->restore();
            continue;
        }
        if (cell->m_pbitmap.isNull()) {
            cell->m_dirty = true;
            cell->m_look = AreaManager::Look();
            // Premultiplied, as the background: the raster engine blends
            // into it as it stands, where a plain ARGB picture has every
            // pixel an outline touches converted there and back (drawing a
            // thousand outlines takes half the time).
            cell->m_pbitmap = QImage(iw, ih, QImage::Format_ARGB32_Premultiplied);
            cell->m_pbitmap.fill(Qt::transparent);
        }
        // A cell whose shapes would take the frame beyond its bound waits,
        // but for the frame's first.
        if (cell->m_dirty && shapesSeen > 0 && shapesSeen + filedCount(cell) > m_shapesPerFrame) {
            // Left for a later frame: it shows its picture as it is.
            m_cellsLeft = true;
        } else if (cell->m_dirty.exchange(false) && !paintCell(cell, cellMatrix, shapesSeen)) {
            continue;
        }
        if (m_layerbottomImage.isNull())
            continue;
        const int px = static_cast<int>(x + 0.5);
        const int py = static_cast<int>(y + 0.5);
        // The background under the cell (transparent beyond the view), then
        // the cell's picture over it.
        if (!clearLayer(m_cellPiece, QSize(iw, ih), m_layerbottomImage.format()))
            continue;
        {
            QPainter piecePainter(&m_cellPiece);
            if (!piecePainter.isActive()) {
                qCWarning(lcDorvik) << "CSVGDocument::painterbg: QPainter failed to initialize!";
                continue;
            }
            piecePainter.setCompositionMode(QPainter::CompositionMode_Source);
            piecePainter.drawImage(0, 0, m_layerbottomImage, px, py, iw, ih);
            piecePainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            setHints(piecePainter, true);
            if (cell->m_pbitmap.isNull())
                qCWarning(lcDorvik) << "pManager->m_pbitmap is null!";
            else
                piecePainter.drawImage(0, 0, cell->m_pbitmap);
        }
        painter->drawImage(px, py, m_cellPiece);
    }

    if (m_layertopImage.isNull())
        qCDebug(lcDorvik) << "m_layertopImage is null!";
    else
        painter->drawImage(0, 0, m_layertopImage);
    // The next frame brings the cells left up to date.
    if (m_cellsLeft)
        m_redrawAreas = true;
}

void CSVGDocument::ReDrawBackground()
{
    if (!m_redrawBackground)
        return;
    m_redrawBackground = false;
    if (!clearLayer(m_layerbottomImage, QSize(m_viewWidth, m_viewHeight), QImage::Format_ARGB32_Premultiplied)) {
        qCWarning(lcDorvik) << "m_layerbottomImage failed to initialize!" << m_viewWidth << m_viewHeight;
        return;
    }
    QPainter painter(&m_layerbottomImage);
    if (!painter.isActive()) {
        qCWarning(lcDorvik) << "ReDrawBackground(): QPainter failed to initialize!";
        return;
    }
    setHints(painter, true);
    painter.fillRect(QRectF(0, 0, m_viewWidth, m_viewHeight), QColor(250, 250, 250));
    if (m_showGrid)
        DrawVerGridLine(painter);
}

void CSVGDocument::ReDrawForeground()
{
    if (!m_redrawForeground)
        return;
    m_redrawForeground = false;
    if (!clearLayer(m_layertopImage, QSize(m_viewWidth, m_viewHeight), QImage::Format_ARGB32)) {
        qCWarning(lcDorvik) << "m_layertopImage failed to initialize!" << m_viewWidth << m_viewHeight;
        return;
    }
    QPainter painter(&m_layertopImage);
    if (!painter.isActive()) {
        qCWarning(lcDorvik) << "ReDrawForeground(): QPainter failed to initialize!";
        return;
    }
    setHints(painter, true);
    if (m_showRule)
        DrawRuleCross(painter);

    for (CFocusForElement* set : m_focusManager.GetFocusElement()) {
        if (!set)
            continue;
        for (const FOCUS_LINE_INFO& line : set->GetFocusLines()) {
            painter.setPen(QPen(QBrush(line.color, Qt::SolidPattern), line.width,
                                static_cast<Qt::PenStyle>(line.penStyle), Qt::SquareCap, Qt::BevelJoin));
            painter.drawLine(mapPoint(m_screenMatrix, line.line.startX, line.line.startY),
                             mapPoint(m_screenMatrix, line.line.endX, line.line.endY));
        }
        QList<QPainterPath> handles;
        // The measurement goes on top of the handles it shares its place with.
        std::function<void()> measurement;
        for (const FOCUS_POINT_INFO& point : set->GetFocusPoints()) {
            if (isHiddenHandle(point.handleKind) || !point.element || !point.element->IsShape())
                continue;
            auto* element = static_cast<CSVGElementShape*>(point.element);
            const qreal angle = element->getRotate();
            const QRectF r = element->getRect();
            const QPointF p = mapPoint(m_screenMatrix, point.point.x, point.point.y);
            QTransform turn;
            turn.translate(p.x(), p.y());
            turn.rotate(angle);
            turn.translate(-p.x(), -p.y());
            QPainterPath handle;
            const QRectF square(p.x() - 5, p.y() - 5, 10, 10);
            const int kind = point.handleKind;
            if (kind == 10012)
                measurement = [this, &painter, p, turn, element] { drawMeasurementTooltip(painter, p, turn, element); };
            const bool edge =
                kind == 10001 || kind == 10003 || kind == 10005 || kind == 10007 || (kind >= 20001 && kind <= 20004);
            if (edge) {
                const bool degenerate = (r.width() < 1 && r.height() > 1) || (r.width() > 1 && r.height() < 1);
                if (degenerate)
                    handle.addRect(square);
                if (!element->GetSizeLock()) {
                    if (kind == 10001 || kind == 10005)
                        handle.addRect(QRectF(p.x() - 10, p.y() - 3, 32, 6));
                    else if (kind == 10003 || kind == 10007)
                        handle.addRect(QRectF(p.x() - 3, p.y() - 10, 6, 32));
                    else
                        handle.addRect(square);
                }
            } else {
                handle.addRect(square);
            }
            if (!handle.isEmpty())
                handles.append(turn.map(handle));
        }
        bool overlap = false;
        for (int i = 0; i < handles.size() && !overlap; ++i)
            for (int j = i + 1; j < handles.size() && !overlap; ++j)
                overlap = handles[i].intersects(handles[j]);
        if (!overlap) {
            painter.setPen(QPen(Qt::gray));
            painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
            for (const QPainterPath& handle : handles)
                painter.drawPath(handle);
        }
        if (measurement)
            measurement();
    }

    const FLASH_FOCUS_INFO* flash = m_focusManager.GetFlashFocus();
    if (flash && m_showFlash) {
        painter.setPen(
            QPen(QBrush(flash->color, Qt::SolidPattern), flash->width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(mapPoint(m_screenMatrix, flash->line.startX, flash->line.startY),
                         mapPoint(m_screenMatrix, flash->line.endX, flash->line.endY));
    }

    if (std::fabs(m_rubberBand.width) >= 1 && std::fabs(m_rubberBand.height) >= 1) {
        painter.setPen(
            QPen(QBrush(QColor(0x4D, 0x4D, 0x4D), Qt::SolidPattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(QBrush(QColor(188, 188, 188, 100), Qt::SolidPattern));
        painter.drawRect(QRect(static_cast<int>(m_rubberBand.x), static_cast<int>(m_rubberBand.y),
                               static_cast<int>(m_rubberBand.width), static_cast<int>(m_rubberBand.height)));
    }

    DrawHorizonRuler(painter);
    DrawVerticalRuler(painter);
}

void CSVGDocument::DrawAll(QPainter* painter, const CSVGMatrix& matrix)
{
    if (!painter || !m_root)
        return;
    // Shapes draw in document units, as into a cell.
    painter->setTransform(global.SVGMatrixToQTransform(matrix));
    for (CSVGElement* child : m_root->childList())
        if (child && child->IsShape())
            static_cast<CSVGElementShape*>(child)->Draw(painter, &matrix);
}

QString CSVGDocument::measurementText(CSVGElementShape* element)
{
    const bool inch = unitIsInch();
    // Centimetres, or inches, with two decimals as the language writes them.
    auto number = [inch](double units) {
        double value = units / 28.35;
        if (inch)
            value *= 0.39375;
        return NumberText::number(value, 2);
    };
    if (m_mouseOperation == 1) {
        QPainterPath joined;
        for (CSVGElement* selected : m_selection) {
            if (!selected)
                continue;
            for (CSVGElement* e : selected->GetAllChildElement()) {
                if (!e || !e->IsShape())
                    continue;
                const std::wstring visibility = e->getAttribute(L"visibility");
                if (!visibility.empty() && visibility != L"visible")
                    continue;
                joined.addPath(static_cast<CSVGElementShape*>(e)->GetPainterPath());
            }
        }
        const QRectF box = joined.boundingRect();
        return QStringLiteral("x=%1 y=%2")
            .arg(number(static_cast<int>(box.left())), number(static_cast<int>(box.top())));
    }
    if (!element)
        return QString();
    if (m_mouseOperation == 3)
        return QStringLiteral("%1%2").arg(static_cast<double>(element->getRotate())).arg(QChar(0x00B0));
    double w = element->getRect().width();
    double h = element->getRect().height();
    if (m_selection.size() == 1) {
        CSVGElement* only = m_selection.first();
        if (only && only->IsShape()
            && (only->getNodeType() == SVGNode::Line || static_cast<CSVGElementShape*>(only)->getLineType() != 0)) {
            const int lineType = static_cast<CSVGElementShape*>(only)->getLineType();
            if (lineType == 1) {
                w = 0;
                h = static_cast<int>(h);
            } else if (lineType == 2) {
                w = static_cast<int>(w);
                h = 0;
            }
        }
    }
    return QStringLiteral("%1*%2%3").arg(number(w), number(h), inch ? tr("cut_Inch") : tr("cut_Cm"));
}

void CSVGDocument::drawMeasurementTooltip(QPainter& painter, const QPointF& p, const QTransform& turn,
                                          CSVGElementShape* element)
{
    const QString text = measurementText(element);
    if (text.isEmpty() || !std::isfinite(p.x()) || !std::isfinite(p.y()))
        return;
    const QFontMetricsF metrics(painter.font());
    const int tw = static_cast<int>(metrics.boundingRect(text).width());
    const int th = static_cast<int>(metrics.height());
    if (tw <= 0 || th <= 0)
        return;
    const qreal x0 = p.x() - tw / 2;
    const qreal y0 = p.y() - th / 2;
    QPainterPath box;
    box.addRoundedRect(QRectF(x0 - 5, y0 - 3, tw + 10, th + 8), 10, 10, Qt::AbsoluteSize);
    QPainterPath label;
    label.addText(QPointF(x0, y0 + th - 3), painter.font(), text);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillPath(turn.map(box), QColor(0x21, 0x21, 0x21));
    painter.setPen(QPen(Qt::white));
    painter.setBrush(QBrush(Qt::white));
    painter.drawPath(turn.map(label));
    painter.restore();
}
