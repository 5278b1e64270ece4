// Element copies: the free-standing copy of one shape (CopyByNode, used for
// <use> replacements), the deep copy of children with new ids (CopyChild,
// also run by the worker for a paste), and the detached copies the document
// lends its worker so that the worker never reads an element of the live
// tree.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementShape.h"
#include "SVGElementDistort.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "ThreadCopy.h"
#include "DorvikLog.h"

#include <QDebug>

#include <map>

namespace {

CSVGElementShape* shapeOf(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

void copyReferences(CSVGElement* from, CSVGElement* to)
{
    to->setGoodsInfo(from->getGoodsInfo());
    to->setTopicInfo(from->getTopicInfo());
}

// What a clone leaves out and a copy made from it must still find: kinds,
// references, outlines, boxes, transforms, glyph caches, pictures and the
// distortion a distort group was computed with. The outlines are copies of
// their own: the worker measures and combines them while this thread draws
// the originals. Walks source and clone side by side while their child lists
// match, pairing each clone node with its source in `pairs`.
void carryState(CSVGElement* source, CSVGElement* clone, std::map<CSVGElement*, CSVGElement*>& pairs)
{
    if (!source || !clone)
        return;
    pairs[clone] = source;
    if (source->getNodeType() == SVGNode::Distort && clone->getNodeType() == SVGNode::Distort) {
        auto* from = static_cast<CSVGElementDistort*>(source);
        static_cast<CSVGElementDistort*>(clone)->setDistortState(from->getDistortType(), from->getDistortValue());
    }
    clone->setMergeType(source->getMergeType());
    clone->goodsInfo() = source->goodsInfo();
    clone->topicIds() = source->topicIds();
    clone->parentInfo() = source->parentInfo();
    CSVGElementShape* from = shapeOf(source);
    CSVGElementShape* to = shapeOf(clone);
    if (from && to) {
        to->setTotalQTransform(from->getTotalQTransform());
        to->setRect(from->getRect());
        to->setCenter(from->getCenter());
        to->setRotate(from->getRotate());
        to->setLineType(from->getLineType());
        if (source->getNodeType() == SVGNode::Text && clone->getNodeType() == SVGNode::Text) {
            auto* text = static_cast<CSVGElementText*>(source);
            auto* textCopy = static_cast<CSVGElementText*>(clone);
            textCopy->setTextPaths(unshared(text->GetTextPaths()));
            textCopy->setDistortPathList(unshared(text->GetDistortPaths()));
            textCopy->setCurvedPathList(unshared(text->GetCurvedPaths()));
        }
        if (source->getNodeType() == SVGNode::Image && clone->getNodeType() == SVGNode::Image) {
            auto* picture = static_cast<CSVGElementImage*>(clone);
            picture->setImage(static_cast<CSVGElementImage*>(source)->getImage());
            picture->setLayerQueried(true);
        }
        to->setPath(unsharedPath(from->GetOriginalPath()));
        to->setDistortPath(unsharedPath(from->GetDistortPath()));
        to->setCurvedPath(unsharedPath(from->getCurvedPath()));
        to->setPathHasChanged(from->getPathHasChanged());
    }
    if (source->getChildCount() != clone->getChildCount())
        return;
    for (unsigned int i = 0; i < source->getChildCount(); ++i)
        carryState(source->getChild(i), clone->getChild(i), pairs);
}

// Every non-empty attribute but "id" (the copy takes its own).
void copyNonEmpty(CSVGElement* from, CSVGElement* to)
{
    for (const auto& entry : from->getMapAttrValue()) {
        const std::wstring name = global.getAttrNameByIndex(entry.first);
        if (!name.empty() && name != L"id" && !entry.second.empty())
            to->setAttribute(name, entry.second, true);
    }
}

}  // namespace

void CSVGDocument::CopyAttributes(CSVGElement* from, CSVGElement* to, bool skipD, bool onlyMissing)
{
    // "id" is left out: the copy gets its own, and setting the source's first
    // would hand the source's id index entry to the copy.
    for (const auto& entry : from->getMapAttrValue()) {
        const std::wstring name = global.getAttrNameByIndex(entry.first);
        if (name.empty() || name == L"id" || (skipD && name == L"d"))
            continue;
        if (onlyMissing && (!to->getAttribute(name).empty() || entry.second.empty()))
            continue;
        to->setAttribute(name, entry.second, true);
    }
}

QVector<CSVGElement*> CSVGDocument::lendToWorker(const QVector<CSVGElement*>& elements)
{
    QVector<CSVGElement*> lent;
    IdFreeScope noIds(this);
    for (CSVGElement* e : elements) {
        if (!shapeOf(e))
            continue;
        CSVGElement* clone = e->cloneNode(true);
        if (!clone)
            continue;
        std::map<CSVGElement*, CSVGElement*> pairs;
        carryState(e, clone, pairs);
        m_handover.lend(clone, pairs);
        lent.append(clone);
    }
    return lent;
}

void CSVGDocument::CopyChild(CSVGElement* copy, CSVGElement* source)
{
    if (!copy || !source)
        return;
    for (unsigned int i = 0; i < source->getChildCount(); ++i) {
        CSVGElement* child = source->getChild(i);
        CSVGElementShape* from = shapeOf(child);
        if (!from)
            continue;
        CSVGElement* made = createElement(child->getTagName());
        CSVGElementShape* to = shapeOf(made);
        if (!to) {
            delete made;
            continue;
        }
        switch (child->getNodeType()) {
        case SVGNode::Merge:
            made->setMergeType(child->getMergeType());
            CopyAttributes(child, made, false, false);
            copyReferences(child, made);
            CopyChild(made, child);
            to->setPath(from->GetOriginalPath());
            to->setDistortPath(from->GetDistortPath());
            break;
        case SVGNode::G:
        case SVGNode::Distort:
            CopyAttributes(child, made, false, false);
            copyReferences(child, made);
            CopyChild(made, child);
            break;
        case SVGNode::Text: {
            auto* text = static_cast<CSVGElementText*>(child);
            auto* textCopy = static_cast<CSVGElementText*>(made);
            made->setNodeValue(child->getNodeValue(), true);
            CopyAttributes(child, made, false, false);
            textCopy->setTotalQTransform(text->getTotalQTransform());
            textCopy->setRotate(text->getRotate());
            made->setAttribute(L"transform", text->getTotalMatrix().getText(), true);
            textCopy->setTextPaths(text->GetTextPaths());
            textCopy->setPath(text->GetOriginalPath());
            textCopy->setDistortPath(text->GetDistortPath());
            textCopy->setDistortPathList(text->GetDistortPaths());
            textCopy->setCurvedPathList(text->GetCurvedPaths());
            textCopy->setCenter(text->getCenter());
            textCopy->setRect(text->getRect());
            copyReferences(child, made);
            break;
        }
        case SVGNode::Line:
            CopyAttributes(child, made, false, false);
            copyReferences(child, made);
            to->setLineType(from->getLineType());
            break;
        case SVGNode::Image: {
            auto* picture = static_cast<CSVGElementImage*>(made);
            picture->setLayerQueried(true);
            picture->setImage(static_cast<CSVGElementImage*>(child)->getImage());
            CopyAttributes(child, made, true, true);
            to->setTotalQTransform(from->getTotalQTransform());
            to->setPathHasChanged(true);
            made->setAttribute(L"d", global.pathToString(from->GetOriginalPath()), true);
            to->setPath(from->GetOriginalPath());
            copyReferences(child, made);
            // Setting the reference dropped the picture (a crop included).
            picture->setImage(static_cast<CSVGElementImage*>(child)->getImage());
            break;
        }
        default:
            CopyAttributes(child, made, true, false);
            to->setPathHasChanged(true);
            made->setAttribute(L"d", global.pathToString(from->GetOriginalPath()), true);
            to->setPath(from->GetOriginalPath());
            to->setDistortPath(from->GetDistortPath());
            copyReferences(child, made);
            to->setLineType(from->getLineType());
            break;
        }
        made->setAttribute(L"fill", child->getAttribute(L"fill"), true);
        const QRectF r = from->getRect();
        to->setRect(r);
        to->setCenter(from->getCenter());
        to->setRotate(from->getRotate());
        svgedit::writeRectAttributes(made, r);
        made->setAttribute(L"id", GenerateId(made->getTagName()), false);
        copy->addChild(made, true, true);
    }
}

CSVGElement* CSVGDocument::CopyByNode(CSVGElement* element)
{
    if (!element)
        return nullptr;
    CSVGElementShape* from = shapeOf(element);
    if (!from) {
        qCCritical(lcDorvik) << "CopyByNode: pElement不是CSVGElementShape类型！";
        return nullptr;
    }
    const std::wstring tag = element->getTagName();
    CSVGElement* copy = createElement(tag);
    if (!copy) {
        qCCritical(lcDorvik) << "CopyByNode: createElement返回空指针！tagName=" << QString::fromStdWString(tag);
        return nullptr;
    }
    CSVGElementShape* to = shapeOf(copy);
    if (!to) {
        qCCritical(lcDorvik) << "CopyByNode: pCopyElement不是CSVGElementShape类型！";
        delete copy;
        return nullptr;
    }
    switch (element->getNodeType()) {
    case SVGNode::Merge: {
        copy->setMergeType(element->getMergeType());
        copyNonEmpty(element, copy);
        copy->setGoodsInfo(element->getGoodsInfo());
        CopyChild(copy, element);
        const QPainterPath outline = from->GetPainterPath();
        if (!outline.isEmpty())
            to->setPath(outline);
        break;
    }
    case SVGNode::G:
    case SVGNode::Distort:
        copyNonEmpty(element, copy);
        copy->setGoodsInfo(element->getGoodsInfo());
        CopyChild(copy, element);
        break;
    case SVGNode::Text: {
        auto* text = static_cast<CSVGElementText*>(element);
        auto* textCopy = static_cast<CSVGElementText*>(copy);
        copyNonEmpty(element, copy);
        copy->setNodeValue(element->getNodeValue(), true);
        textCopy->setTotalQTransform(text->getTotalQTransform());
        textCopy->setRotate(text->getRotate());
        textCopy->setPath(text->GetPainterPath());
        textCopy->setCenter(text->getCenter());
        textCopy->setRect(text->getRect());
        copy->setGoodsInfo(element->getGoodsInfo());
        break;
    }
    case SVGNode::Line:
        copyNonEmpty(element, copy);
        copy->setGoodsInfo(element->getGoodsInfo());
        to->setLineType(from->getLineType());
        break;
    case SVGNode::Image: {
        auto* picture = dynamic_cast<CSVGElementImage*>(element);
        auto* pictureCopy = dynamic_cast<CSVGElementImage*>(copy);
        if (!picture || !pictureCopy) {
            qCCritical(lcDorvik) << (!picture ? "CopyByNode: SVG_IMAGE节点不是CSVGElementImage类型！"
                                              : "CopyByNode: 拷贝对象不是CSVGElementImage类型！");
            delete copy;
            return nullptr;
        }
        // A copy is never traced again.
        pictureCopy->setLayerQueried(true);
        pictureCopy->setImage(picture->getImage());
        CopyAttributes(element, copy, true, true);
        to->setTotalQTransform(from->getTotalQTransform());
        const QPainterPath outline = from->GetPainterPath();
        if (!outline.isEmpty()) {
            to->setPathHasChanged(true);
            const std::wstring d = global.pathToString(outline);
            if (!d.empty())
                copy->setAttribute(L"d", d, true);
        }
        copy->setGoodsInfo(element->getGoodsInfo());
        // Setting the reference drops the picture; the copy keeps the
        // source's (a traced picture keeps its crop).
        pictureCopy->setImage(picture->getImage());
        break;
    }
    default:
        CopyAttributes(element, copy, true, false);
        to->setPathHasChanged(true);
        copy->setAttribute(L"d", global.pathToString(from->GetPainterPath()), true);
        copy->setGoodsInfo(element->getGoodsInfo());
        to->setLineType(from->getLineType());
        break;
    }
    copy->setAttribute(L"fill", element->getAttribute(L"fill"), true);
    const QRectF r = from->getRect();
    to->setRect(r);
    svgedit::writeRectAttributes(copy, r);
    copy->setAttribute(L"id", GenerateId(tag), false);
    to->setCenter(r.center());
    to->setRotate(from->getRotate());
    copy->setFloatAttribute(L"angle", from->getRotate(), true);
    // The copy keeps the source's place: the reader puts it where the <use>
    // says.
    return copy;
}
