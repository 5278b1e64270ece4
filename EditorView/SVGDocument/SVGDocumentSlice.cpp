// Slice: two overlapping shapes cut by each other into the part of each
// outside the other and their overlap (once in each shape's style), as plain
// paths (clipped pictures for a picture) replacing the two, in one undo step.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGCutStyle.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cmath>

using namespace svgedit;

namespace {

bool isVisibleValue(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v.empty() || v == L"visible";
}

qreal whole(qreal v)
{
    return QString::number(v, 'f', 0).toDouble();
}

QString sliceName()
{
    return QCoreApplication::translate("CSVGDocument", "cut_sliceResult");
}

}  // namespace

bool CSVGDocument::isSameSliceShape(const QPainterPath& a, const QPainterPath& b)
{
    if (a.elementCount() != b.elementCount())
        return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element ea = a.elementAt(i);
        const QPainterPath::Element eb = b.elementAt(i);
        if (std::fabs(whole(ea.x) - whole(eb.x)) > 2 || std::fabs(whole(ea.y) - whole(eb.y)) > 2)
            return false;
    }
    return true;
}

CSVGElement* CSVGDocument::makeSlicePiece(const QPainterPath& outline, CSVGElement* source)
{
    CSVGElement* piece = nullptr;
    if (source->getNodeType() == SVGNode::Image) {
        auto* picture = static_cast<CSVGElementImage*>(createElement(L"image"));
        // A slice of a picture is never traced into layers.
        picture->setLayerQueried(true);
        for (const auto& entry : source->getMapAttrValue()) {
            const std::wstring name = global.getAttrNameByIndex(entry.first);
            if (!name.empty())
                picture->setAttribute(name, entry.second, true);
        }
        picture->setAttribute(L"id", GenerateId(L"image"), true);
        picture->setAttribute(L"name", sliceName().toStdWString(), true);
        picture->setGoodsInfo(source->getGoodsInfo());
        picture->setTopicInfo(source->getTopicInfo());
        picture->setAttribute(L"d", global.pathToString(outline), true);
        auto* from = static_cast<CSVGElementImage*>(source);
        picture->setTotalQTransform(from->getTotalQTransform());
        picture->setImage(from->getImage());
        picture->setClipPath(from->getTotalQTransform().inverted().map(outline));
        const QRectF r = outline.boundingRect();
        picture->setFloatAttribute(L"width", static_cast<float>(r.width()), true);
        picture->setFloatAttribute(L"height", static_cast<float>(r.height()), true);
        qCDebug(lcDorvik) << "setClipPath=======" << r.width() << r.height();
        piece = picture;
    } else {
        piece = createElement(L"path");
        for (const auto& style : SVGCutStyle::carried(source, SVGCutStyle::names()))
            piece->setAttribute(style.first, style.second, true);
        piece->setAttribute(L"id", GenerateId(L"path"), true);
        piece->setAttribute(L"name", sliceName().toStdWString(), true);
        piece->setTopicInfo(source->getTopicInfo());
        piece->setGoodsInfo(source->getGoodsInfo());
        static_cast<CSVGElementShape*>(piece)->setPathHasChanged(true);
        piece->setAttribute(L"d", global.pathToString(outline), true);
    }
    auto* s = static_cast<CSVGElementShape*>(piece);
    const QRectF r = outline.boundingRect();
    s->setCenter(QPointF(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5));
    s->setRect(r);
    writeRectAttributes(piece, r);
    return piece;
}

void CSVGDocument::layerSection()
{
    qCDebug(lcDorvik) << "元素操作："
                      << "元素切片";
    if (refuseWhileBusy("layerSection") || !m_root)
        return;
    std::sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
    QList<CSVGElement*> leaves;
    for (CSVGElement* e : m_selection)
        if (e)
            for (CSVGElement* leaf : e->GetAllChildElementByAttach())
                if (leaf && leaf->IsShape() && isVisibleValue(leaf))
                    leaves << leaf;
    std::sort(leaves.begin(), leaves.end(), SortElementByIndex);
    if (leaves.size() != 2)
        return;
    CSVGElement* first = leaves[0];
    CSVGElement* second = leaves[1];
    const QPainterPath a = static_cast<CSVGElementShape*>(first)->GetPainterPath();
    const QPainterPath b = static_cast<CSVGElementShape*>(second)->GetPainterPath();

    std::vector<std::pair<QPainterPath, CSVGElement*>> pieces;
    if (isSameSliceShape(a, b)) {
        pieces = {{a, first}, {b, second}};
    } else {
        QPainterPath overlap = b.intersected(a);
        overlap.closeSubpath();
        if (overlap.elementCount() == 0) {
            emit sig_showWarnContent(QCoreApplication::translate("CSVGDocument", "cut_canvas_slice_result_null"));
            return;
        }
        pieces = {{a.subtracted(b), first}, {b.subtracted(a), second}, {overlap, first}, {overlap, second}};
    }
    auto* composite = new UndoCommandComposite(this);
    const QVector<CSVGElement*> sliced = m_selection;
    ClearAllSelect();
    for (const auto& piece : pieces) {
        if (piece.first.elementCount() == 0)
            continue;
        CSVGElement* element = makeSlicePiece(piece.first, piece.second);
        composite->PushBack(new UndoCommandAdd(this, m_root, element));
        AddElementToArea(static_cast<CSVGElementShape*>(element));
    }
    for (CSVGElement* e : sliced)
        if (e)
            composite->PushBack(new UndoCommandDelete(this, e));
    if (m_undoManager)
        m_undoManager->addCommand(composite);
    else
        delete composite;
    m_redrawForeground = true;
    renumber();
    m_redrawAreas = true;
    dropCellImages();
    ResettoAreaIfChange(m_root);
    emitCanvasLists();
}
