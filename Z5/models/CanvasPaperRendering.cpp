// The rubber-band selection and the paper's own drawing (sheet, picture,
// safe-area guide, rubber band).
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include "CanvasSelectionChrome.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <cmath>


// --- Rubber band. ---

QRectF CanvasPaper::rubberBandRect() const
{
    return QRectF(m_rubberBandStart, m_rubberBandCurrent).normalized();
}

void CanvasPaper::beginRubberBandSelection(const QPointF& p, bool additive)
{
    m_rubberBandAdditive = additive;
    m_rubberBandBase.clear();
    if (additive) {
        m_rubberBandBase = m_selectedItems;
        for (CanvasItem* item : qAsConst(m_selectedItems)) {
            item->setSelected(true);
            item->setHighlightOnly(true);
        }
        m_outerRect = QRectF();
        m_contextRect = QRectF();
        m_outerRectDirty = true;
        m_contextRectDirty = true;
        if (m_selectionKind == CanvasSelection::MultiRoot)
            setMultiRootFrame(QRectF(), multiRootFrameRotation());
        else
            clearMultiRootFrame();
        emit outerSelectionRectChanged();
        emit contextSelectionRectChanged();
    } else {
        clearSelection();
    }
    m_rubberBandActive = true;
    m_rubberBandStart = p;
    m_rubberBandCurrent = p;
    m_rubberBandDirty = true;
    emit rubberBandActiveChanged();
    update();
}

void CanvasPaper::moveRubberBandTo(const QPointF& p)
{
    m_rubberBandCurrent = p;
    m_rubberBandDirty = true;
    updateRubberBandPreview();
    update();
}

void CanvasPaper::updateRubberBandPreview()
{
    if (!m_rubberBandActive)
        return;
    const QRectF r = rubberBandRect();
    QList<CanvasItem*> preview;
    if (r.width() < 2 && r.height() < 2) {
        if (m_rubberBandAdditive)
            preview = m_rubberBandBase;
    } else {
        const QList<CanvasItem*> hits = rootItemsIntersectingRect(r);
        if (m_rubberBandAdditive) {
            preview = m_rubberBandBase;
            for (CanvasItem* hit : hits) {
                if (hit && !preview.contains(hit))
                    preview.append(hit);
            }
        } else {
            preview = hits;
        }
    }
    applyRubberBandPreviewSelection(preview);
}

void CanvasPaper::applyRubberBandPreviewSelection(const QList<CanvasItem*>& list)
{
    QSet<CanvasItem*> wanted;
    for (CanvasItem* item : list) {
        if (item)
            wanted.insert(item);
    }
    QSet<CanvasItem*> current;
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (item)
            current.insert(item);
    }
    if (wanted == current) {
        if (m_rubberBandActive) {
            for (CanvasItem* item : qAsConst(m_selectedItems))
                item->setHighlightOnly(true);
        }
        return;
    }
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (!item || wanted.contains(item))
            continue;
        finishTextEditOf(item);
        deselect(item);
    }
    m_selectedItems.clear();
    m_selectedItem = nullptr;
    for (CanvasItem* item : list) {
        if (!item || !m_items.contains(item) || m_selectedItems.contains(item))
            continue;
        item->setSelected(true);
        item->setHighlightOnly(true);
        m_selectedItems.append(item);
        m_selectedItem = item;
    }
    m_outerRect = QRectF();
    m_contextRect = QRectF();
    m_outerRectDirty = true;
    m_contextRectDirty = true;
    if (m_selectedItems.isEmpty())
        m_selectionKind = CanvasSelection::None;
    else if (m_selectedItems.size() == 1)
        m_selectionKind =
            m_selectedItems.first()->isGroup() ? CanvasSelection::SingleGroup : CanvasSelection::SingleRoot;
    else
        m_selectionKind = CanvasSelection::MultiRoot;
    m_contextGroup = nullptr;
    m_outerHandleMode = 0;
    emit selectedItemChanged();
    emit selectionChanged();
    publishSelectionFrames();
    update();
}

void CanvasPaper::finishRubberBandSelection(const QPointF& p)
{
    if (!m_rubberBandActive)
        return;
    m_rubberBandCurrent = p;
    m_rubberBandDirty = true;
    if (std::abs(p.x() - m_rubberBandStart.x()) < 2 && std::abs(p.y() - m_rubberBandStart.y()) < 2)
        applyRubberBandPreviewSelection(m_rubberBandAdditive ? m_rubberBandBase : QList<CanvasItem*>());
    else
        updateRubberBandPreview();
    m_rubberBandActive = false;
    m_rubberBandAdditive = false;
    m_rubberBandBase.clear();
    emit rubberBandActiveChanged();
    updateMultiSelectState();
    update();
}

void CanvasPaper::startRubberBandAt(double viewX, double viewY)
{
    const bool additive = QGuiApplication::queryKeyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    beginRubberBandSelection(viewToPaper(viewX, viewY), additive);
    update();
}

void CanvasPaper::updateRubberBandAt(double viewX, double viewY)
{
    if (m_rubberBandActive)
        moveRubberBandTo(viewToPaper(viewX, viewY));
}

void CanvasPaper::finishRubberBandAt(double viewX, double viewY)
{
    if (m_rubberBandActive)
        finishRubberBandSelection(viewToPaper(viewX, viewY));
}

// --- Drawing. ---

QRectF CanvasPaper::sheetRect() const
{
    if (m_showBleedLines)
        return QRectF(0, 0, width(), height());
    return QRectF(m_bleedLeftMm * m_pxPerMm, m_bleedTopMm * m_pxPerMm, m_safeWmm * m_pxPerMm, m_safeHmm * m_pxPerMm);
}

void CanvasPaper::appendDashedSegments(QVector<QPointF>* out, const QPointF& a, const QPointF& b, double dash,
                                       double gap)
{
    for (const QLineF& d : CanvasSelectionChrome::dashesAlong(a, b, dash, gap))
        *out << d.p1() << d.p2();
}

QVector<QPointF> CanvasPaper::safeAreaGuideSegments() const
{
    QVector<QPointF> points;
    if (!m_showBleedLines)
        return points;
    const double left = m_bleedLeftMm * m_pxPerMm;
    const double top = m_bleedTopMm * m_pxPerMm;
    const double w = m_safeWmm * m_pxPerMm;
    const double h = m_safeHmm * m_pxPerMm;
    const QPointF corners[] = {QPointF(left, top), QPointF(left + w, top), QPointF(left + w, top + h),
                               QPointF(left, top + h)};
    for (int i = 0; i < 4; ++i)
        appendDashedSegments(&points, corners[i], corners[(i + 1) % 4], m_pxPerMm, m_pxPerMm);
    return points;
}

void CanvasPaper::renderRubberBand(QImage* image, QRectF* rect) const
{
    *image = QImage();
    *rect = QRectF();
    const QRectF r = rubberBandRect();
    if (!(r.width() > 0) || !(r.height() > 0))
        return;
    const double z = std::max(m_zoom, 0.01);
    const double w = 2 / z;
    const double half = w / 2;
    const double margin = 1 / z + half;
    const QRectF grown = r.adjusted(-margin, -margin, margin, margin);
    *image = QImage(std::max(1, qRound(grown.width())), std::max(1, qRound(grown.height())),
                    QImage::Format_ARGB32_Premultiplied);
    image->fill(Qt::transparent);
    *rect = grown;
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-grown.topLeft());
    painter.fillRect(r, QColor(0x30, 0xCC, 0xD8, 20));
    painter.setPen(QPen(QColor(0x30, 0xCC, 0xD8), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(half, half, -half, -half));
}

static QSGTexture* blankTexture(QQuickWindow* window)
{
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    return window->createTextureFromImage(blank, QQuickWindow::TextureCanUseAtlas);
}

QSGNode* CanvasPaper::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QQuickWindow* w = window();
    if (!w)
        return old;
    QSGNode* root = old;
    if (!root) {
        root = new QSGNode;
        m_backgroundNode = w->createRectangleNode();
        root->appendChildNode(m_backgroundNode);
        m_pictureNode = w->createImageNode();
        m_pictureNode->setOwnsTexture(true);
        m_pictureNode->setTexture(blankTexture(w));
        m_pictureNode->setRect(QRectF(0, 0, 1, 1));
        root->appendChildNode(m_pictureNode);
        m_guidesNode = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawLines);
        geometry->setLineWidth(1);
        m_guidesNode->setGeometry(geometry);
        m_guidesNode->setFlag(QSGNode::OwnsGeometry);
        auto* material = new QSGFlatColorMaterial;
        material->setColor(m_safeAreaColor);
        material->setFlag(QSGMaterial::Blending);
        m_guidesNode->setMaterial(material);
        m_guidesNode->setFlag(QSGNode::OwnsMaterial);
        root->appendChildNode(m_guidesNode);
        m_rubberBandNode = nullptr;
        m_backgroundDirty = m_pictureDirty = m_guidesDirty = true;
    }
    const QRectF sheet = sheetRect();
    if (m_backgroundDirty) {
        m_backgroundNode->setRect(sheet);
        m_backgroundNode->setColor(m_backgroundColor);
        m_backgroundNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        m_backgroundDirty = false;
    }
    if (m_pictureDirty) {
        if (!m_useImageFill || m_paperPicture.isNull()) {
            m_pictureNode->setTexture(blankTexture(w));
            m_pictureNode->setRect(QRectF(0, 0, 1, 1));
        } else {
            m_pictureNode->setTexture(w->createTextureFromImage(m_paperPicture, QQuickWindow::TextureCanUseAtlas));
            m_pictureNode->setFiltering(QSGTexture::Linear);
            m_pictureNode->setRect(sheet);
        }
        m_pictureNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        m_pictureDirty = false;
    }
    if (m_guidesDirty) {
        static_cast<QSGFlatColorMaterial*>(m_guidesNode->material())->setColor(m_safeAreaColor);
        const QVector<QPointF> points = safeAreaGuideSegments();
        QSGGeometry* geometry = m_guidesNode->geometry();
        geometry->allocate(points.size());
        geometry->setLineWidth(points.isEmpty() ? 1 : 1.2f);
        QSGGeometry::Point2D* v = geometry->vertexDataAsPoint2D();
        for (int i = 0; i < points.size(); ++i)
            v[i].set(float(points[i].x()), float(points[i].y()));
        m_guidesNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        m_guidesDirty = false;
    }
    if (!m_rubberBandNode) {
        m_rubberBandNode = w->createImageNode();
        m_rubberBandNode->setOwnsTexture(true);
        m_rubberBandNode->setTexture(blankTexture(w));
        m_rubberBandNode->setRect(QRectF(0, 0, 1, 1));
        root->appendChildNode(m_rubberBandNode);
        m_rubberBandDirty = true;
    }
    if (m_rubberBandDirty) {
        if (m_rubberBandActive) {
            QImage picture;
            QRectF rect;
            renderRubberBand(&picture, &rect);
            if (!picture.isNull()) {
                m_rubberBandNode->setTexture(w->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas));
                m_rubberBandNode->setFiltering(QSGTexture::Linear);
                m_rubberBandNode->setRect(rect);
                m_rubberBandNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
            }
        } else {
            m_rubberBandNode->setTexture(blankTexture(w));
            m_rubberBandNode->setRect(QRectF(0, 0, 1, 1));
            m_rubberBandNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        }
        m_rubberBandDirty = false;
    }
    if (m_outerRectDirty || m_contextRectDirty) {
        // The chrome is another item: it is told through the event loop.
        if (m_chrome)
            QMetaObject::invokeMethod(m_chrome, "syncFromPaper", Qt::QueuedConnection);
        m_outerRectDirty = false;
        m_contextRectDirty = false;
    }
    return root;
}

void CanvasPaper::releaseResources()
{
    m_backgroundNode = nullptr;
    m_pictureNode = nullptr;
    m_guidesNode = nullptr;
    m_rubberBandNode = nullptr;
}
