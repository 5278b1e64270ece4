// Inserting a picture as an embedded image element, and the automatic cut
// type pass over the whole design.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "ActionHistory/ElementActions.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementUndoCommand.h"
#include "imgloader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

using namespace svgedit;

namespace {

bool isMerge(CSVGElement* e, int kind)
{
    return e && e->getNodeType() == SVGNode::Merge && e->getMergeType() == kind;
}

bool isHidden(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v == L"hidden" || v == L"none";
}

// Every visible element whose cut type is not base cut, pen or guide line
// becomes a base cut with an opaque fill and a full one-unit stroke.
void applyBaseCut(CSVGElement* x)
{
    const std::wstring old = x->getAttribute(L"ctype");
    if (isHidden(x) || old == L"_ct_yd" || old == L"_ct_hb" || old == L"_ct_jc")
        return;
    x->setAttribute(L"ctype", L"_ct_jc", true);
    x->setAttribute(L"fill-opacity", L"1", true);
    if (old == L"_ct_yw" || old == L"_ct_ck")
        x->setAttribute(L"stroke-dasharray", L"", true);
    x->setAttribute(L"stroke-width", L"1", true);
    x->setAttribute(L"stroke-opacity", L"1", true);
}

// The picture's Base64 text as PNG: other formats are re-encoded so the data
// matches the "image/png" label it is stored under.
std::wstring asPngBase64(const std::wstring& base64)
{
    // A PNG's signature and the first bytes of its header chunk, in
    // Base64: a PNG keeps its text, without decoding it here.
    if (base64.compare(0, 11, L"iVBORw0KGgo") == 0)
        return base64;
    const QByteArray bytes = QByteArray::fromBase64(QString::fromStdWString(base64).toLatin1());
    const QByteArray format = ImgLoader::formatOf(bytes);
    if (format.isEmpty() || format == "png")
        return base64;
    const QImage image = ImgLoader::decode(bytes);
    if (image.isNull())
        return base64;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG"))
        return base64;
    return QString::fromLatin1(png.toBase64()).toStdWString();
}

}  // namespace

void CSVGDocument::InsertImage(const std::wstring& base64)
{
    if (!m_root)
        return;
    CSVGElement* image = createElement(L"image");
    auto* command = new UndoCommandAdd(this, m_root, image);
    if (m_undoManager) {
        m_undoManager->addCommand(command);
    } else {
        command->redo();
        delete command;
    }
    image->setAttribute(L"x", L"0", true);
    image->setAttribute(L"y", L"0", true);
    m_actionHistory.AddAction(new CActionAdd(this, m_root, image));
    const std::wstring png = base64.empty() ? base64 : asPngBase64(base64);
    const QImage picture = png.empty() ? QImage() : CSVGElementImage::LoadFromBase64(png);
    image->setAttribute(L"width", global.itostring(picture.width()), true);
    image->setAttribute(L"height", global.itostring(picture.height()), true);
    image->setAttribute(L"xlink:href", L"data:image/png;base64," + png, true);
    // The picture decoded above is the one traced: it is not decoded again.
    auto* element = dynamic_cast<CSVGElementImage*>(image);
    if (element && !picture.isNull()) {
        element->setImage(picture);
        element->setLayerQueried(true);
        element->querySVGLayer(std::wstring());
    }
    if (CSVGElementShape* s = shape(image))
        s->resetPath();
    ClearAllSelect();
    AddToSelect(image, QColor(Qt::green), true);
    m_redrawForeground = true;
}

// Puts the members of a flatten group back in its place with the cut types
// they had before flattening.
void CSVGDocument::dissolveFlatten(CSVGElement* flatten)
{
    if (auto* styled = dynamic_cast<CSVGElementStyleable*>(flatten))
        styled->StyleOrClasstoAttr();
    CSVGElement* parent = flatten->getParentNode();
    if (!parent)
        return;
    for (int i = static_cast<int>(flatten->getChildCount()) - 1; i >= 0; --i) {
        CSVGElement* child = flatten->getChild(static_cast<unsigned int>(i));
        flatten->removeChildOnly(child);
        parent->insertAfter(child, flatten, false, false);
        if (child->IsShape()) {
            TrySetCSSFromElement(nullptr, flatten, child);
            child->setAttribute(L"ctype", child->getAttribute(L"pre-ctype"), true);
        }
    }
    if (parent->IsShape())
        AddElementToArea(static_cast<CSVGElementShape*>(parent));
    flatten->remove(true);
}

// One pass over the leaves; true when a flatten group was dissolved.
bool CSVGDocument::autoCTypePass()
{
    bool dissolved = false;
    for (CSVGElement* e : m_root->GetAllChildElementByGroup()) {
        if (!e || !e->IsShape())
            continue;
        if (isMerge(e, MERGE_ATTACH)) {
            for (CSVGElement* l : e->GetAllChildElementByAttach()) {
                if (!l || !l->IsShape())
                    continue;
                if (isMerge(l, MERGE_FLATTEN)) {
                    dissolveFlatten(l);
                    dissolved = true;
                } else {
                    applyBaseCut(l);
                }
            }
        } else if (isMerge(e, MERGE_FLATTEN)) {
            dissolveFlatten(e);
            dissolved = true;
        } else {
            applyBaseCut(e);
        }
    }
    return dissolved;
}

void CSVGDocument::AutoCType()
{
    if (!m_root)
        return;
    // A pass repeats while flatten groups remain below the root; one that
    // dissolves nothing ends the repetition (a flatten group inside another
    // kind of merge group is out of the leaf lists' reach).
    do {
        ClearAllSelect();
    } while (autoCTypePass() && IsChildHasFlatElement(m_root));
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResettoAreaIfChange(m_root);
    emit sig_svgRootElement(getCanvasELementData(), m_root->getAttribute(L"id"), QList<STRUCT_ELEMENT_DATA>());
    emit sig_autoCTypeSuccess();
}
