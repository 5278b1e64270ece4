// The worker's side of an element paste: one new copy per element the
// document lent it (detached copies of the copied elements), with new ids,
// at the place of its source.

#include "CSVGParse.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGDocument/SVGDocumentEditCommon.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"
#include "imgloader.h"

#include <QDebug>

#include <memory>

namespace {

void copyReferences(CSVGElement* from, CSVGElement* to)
{
    to->setGoodsInfo(from->getGoodsInfo());
    to->setTopicInfo(from->getTopicInfo());
}

}  // namespace

CSVGElement* CSVGParse::pasteCopy(CSVGElement* source)
{
    DocumentLink::Lease doc(m_link);
    if (!doc)
        return nullptr;
    CSVGElement* copy = doc->createElement(source->getTagName());
    if (!copy || !copy->IsShape()) {
        delete copy;
        return nullptr;
    }
    auto* s = static_cast<CSVGElementShape*>(source);
    auto* c = static_cast<CSVGElementShape*>(copy);
    switch (source->getNodeType()) {
    case SVGNode::Merge:
        copy->setMergeType(source->getMergeType());
        CSVGDocument::CopyAttributes(source, copy, false, false);
        copyReferences(source, copy);
        doc->CopyChild(copy, source);
        c->setPath(s->GetPainterPath());
        c->setDistortPath(s->GetDistortPath());
        break;
    case SVGNode::G:
    case SVGNode::Distort:
        CSVGDocument::CopyAttributes(source, copy, false, false);
        copyReferences(source, copy);
        doc->CopyChild(copy, source);
        break;
    case SVGNode::Text: {
        auto* from = static_cast<CSVGElementText*>(source);
        auto* to = static_cast<CSVGElementText*>(copy);
        copy->setNodeValue(source->getNodeValue(), true);
        CSVGDocument::CopyAttributes(source, copy, false, false);
        to->setTotalQTransform(from->getTotalQTransform());
        to->setRotate(from->getRotate());
        to->setTextPaths(from->GetTextPaths());
        to->setPath(from->GetOriginalPath());
        to->setDistortPath(from->GetDistortPath());
        to->setDistortPathList(from->GetDistortPaths());
        to->setCurvedPathList(from->GetCurvedPaths());
        to->setCenter(from->getCenter());
        to->setRect(from->getRect());
        copyReferences(source, copy);
        break;
    }
    case SVGNode::Line:
        CSVGDocument::CopyAttributes(source, copy, false, false);
        copyReferences(source, copy);
        c->setLineType(s->getLineType());
        break;
    case SVGNode::Image: {
        auto* to = static_cast<CSVGElementImage*>(copy);
        to->setLayerQueried(true);
        to->setImage(static_cast<CSVGElementImage*>(source)->getImage());
        CSVGDocument::CopyAttributes(source, copy, true, true);
        c->setTotalQTransform(s->getTotalQTransform());
        c->setPathHasChanged(true);
        copy->setAttribute(L"d", global.pathToString(s->GetOriginalPath()), true);
        c->setPath(s->GetOriginalPath());
        copyReferences(source, copy);
        // Setting the reference dropped the picture (a crop included).
        to->setImage(static_cast<CSVGElementImage*>(source)->getImage());
        break;
    }
    default:
        CSVGDocument::CopyAttributes(source, copy, true, false);
        c->setPathHasChanged(true);
        copy->setAttribute(L"d", global.pathToString(s->GetOriginalPath()), true);
        c->setPath(s->GetOriginalPath());
        c->setDistortPath(s->GetDistortPath());
        copyReferences(source, copy);
        c->setLineType(s->getLineType());
        break;
    }

    copy->setAttribute(L"fill", source->getAttribute(L"fill"), true);
    const QRectF r = s->getRect();
    c->setRect(r);
    svgedit::writeRectAttributes(copy, r);
    copy->setAttribute(L"id", doc->GenerateId(copy->getTagName()), false);
    c->setCenter(QPointF(r.x() + 0.5 * r.width(), r.y() + 0.5 * r.height()));
    c->setRotate(s->getRotate());
    copy->setFloatAttribute(L"angle", s->getRotate(), true);
    return copy;
}

void CSVGParse::slot_pasteElement(QVector<CSVGElement*> vcCopyShapes)
{
    {
        DocumentLink::Lease doc(m_link);
        if (!doc)
            return;
        // What this request took over and built; freed here (under the
        // lease) when the work stops before the result goes.
        std::vector<std::unique_ptr<CSVGElement>> lent;
        std::vector<std::unique_ptr<CSVGElement>> copies;
        for (CSVGElement* source : vcCopyShapes) {
            if (stopping())
                return;
            // Only the document's detached copies are read here; a live
            // element of its tree belongs to the GUI thread and is refused
            // unread.
            if (!doc->parseHandover().takeLent(source)) {
                if (source)
                    qCWarning(lcDorvik) << "CSVGParse: paste refused an element the document did not lend";
                continue;
            }
            lent.emplace_back(source);
            if (!source->IsShape())
                continue;
            if (CSVGElement* copy = pasteCopy(source))
                copies.emplace_back(copy);
        }
        if (stopping())
            return;
        QVector<CSVGElement*> results;
        for (const std::unique_ptr<CSVGElement>& copy : copies) {
            for (CSVGElement* leaf : copy->GetAllChildElementByAttachAndFlat())
                if (leaf && leaf->IsShape() && leaf->getNodeType() != SVGNode::Text)
                    static_cast<CSVGElementShape*>(leaf)->resetPath();
        }
        lent.clear();
        for (std::unique_ptr<CSVGElement>& copy : copies) {
            doc->parseHandover().send(copy.get());
            results.append(copy.release());
        }
        emit sig_pasteResult(results);
    }
    finishBuildingRequest();
}

CSVGElement* CSVGParse::readSvgForPaste(const std::wstring& text)
{
    const PictureRefusalTally refused;
    DocumentLink::Lease doc(m_link);
    if (!doc)
        return nullptr;
    std::unique_ptr<CSVGElement> root(doc->createElement(L"g"));
    if (!root || !readSvgText(text, root.get()))
        return nullptr;
    // Pasted markup is read as an opened file is: its units and structure.
    if (!prepareImportedSvg(doc.document(), root.get()))
        return nullptr;
    doc->parseHandover().send(root.get());
    tellRefusedPictures(refused);
    return root.release();
}
