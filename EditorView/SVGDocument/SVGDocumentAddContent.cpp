// Bringing content built elsewhere into the document: the material tree the
// parse worker read from SVG text, the phrase and project requests, drawn
// shapes and paint-server definitions, and the small queries used around
// them.

#include "SVGDocument.h"
#include "SVGDocumentHost.h"
#include "SVGImportRules.h"

#include "Common.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementText.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"
#include "SVGNumbers.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace {

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

bool isGroupKind(CSVGElement* e)
{
    return e && (e->getNodeType() == SVGNode::G || e->getNodeType() == SVGNode::Distort);
}

}  // namespace

// ---------------------------------------------------------------------------
// Material trees

namespace {

// Whether a text's tspans give themselves a style (a colour of their own,
// say): in one node value that style would be lost.
bool tspansGiveThemselvesStyle(CSVGElement* text)
{
    for (CSVGElement* part : text->childList())
        if (part && part->getNodeType() == SVGNode::Tspan && static_cast<CSVGElementTspan*>(part)->givesItselfStyle())
            return true;
    return false;
}

bool blank(const std::wstring& characters)
{
    return characters.find_first_not_of(L" \t\r\n") == std::wstring::npos;
}

// A text whose tspans are lines of their own (each placing itself) with a
// style of their own, as drawing programs write coloured lines, becomes a
// group of texts, one a line: a text keeps one paint, in the design and in
// the project it is saved as. Each takes the text's attributes, then its
// tspan's (the tspan's style text after the text's), and the tspan's
// characters. Null when the text is not of that kind.
CSVGElement* splitStyledLines(CSVGDocument* doc, CSVGElement* text)
{
    if (!tspansGiveThemselvesStyle(text))
        return nullptr;
    std::vector<CSVGElementTspan*> lines;
    for (CSVGElement* part : text->childList()) {
        if (!part)
            continue;
        if (part->getNodeType() == SVGNode::TextContent && blank(part->getNodeValue()))
            continue;
        auto* tspan = part->getNodeType() == SVGNode::Tspan ? static_cast<CSVGElementTspan*>(part) : nullptr;
        if (!tspan || !tspan->startsChunk())
            return nullptr;
        for (CSVGElement* inner : tspan->childList())
            if (inner && inner->getNodeType() != SVGNode::TextContent)
                return nullptr;
        lines.push_back(tspan);
    }
    if (lines.size() < 2)
        return nullptr;
    CSVGElement* group = doc->createElement(L"g");
    if (!group)
        return nullptr;
    const std::wstring textStyle = text->CSVGElement::getAttribute(L"style");
    for (CSVGElementTspan* tspan : lines) {
        CSVGElement* line = doc->createElement(L"text");
        if (!line)
            continue;
        for (const std::wstring& name : text->getAttrNames())
            if (name != L"id" && name != L"style")
                line->setAttribute(name, text->getAttribute(name), false);
        std::wstring style = textStyle;
        for (const std::wstring& name : tspan->getAttrNames()) {
            if (name == L"id" || name.find(L':') != std::wstring::npos)
                continue;
            if (name == L"style") {
                const std::wstring own = tspan->CSVGElement::getAttribute(L"style");
                style = style.empty() ? own : style + L";" + own;
            } else if (tspan->givesItself(name) || name == L"x" || name == L"y") {
                line->setAttribute(name, tspan->getAttribute(name), false);
            }
        }
        if (!style.empty())
            line->setAttribute(L"style", style, false);
        line->setAttribute(L"id", text->getAttributeId() + L"-" + tspan->getAttributeId(), false);
        line->setNodeValue(tspan->getNodeValue(), false);
        group->addChild(line, false, false);
    }
    return group;
}

// The text of a text element's parts, in order; tspans end with a line feed.
std::wstring flattenedText(CSVGDocument* doc, CSVGElement* text)
{
    std::wstring value;
    for (CSVGElement* part : text->childList()) {
        if (!part)
            continue;
        switch (part->getNodeType()) {
        case SVGNode::TextContent:
        case SVGNode::AltGlyph:
        case SVGNode::TextPath: value += part->getNodeValue(); break;
        case SVGNode::Tspan:
            value += part->getNodeValue();
            // A tref's characters go on in the line they stand in.
            if (auto* tspan = dynamic_cast<CSVGElementTspan*>(part); !tspan || !tspan->readFromTref())
                value += L'\n';
            break;
        case SVGNode::Tref: {
            std::wstring ref = part->getAttribute(L"xlink:href");
            if (ref.empty())
                ref = part->getAttribute(L"href");
            const std::wstring id = global.UrlStringGetId(ref);
            if (CSVGElement* target = id.empty() ? nullptr : doc->getElementById(id))
                value += target->getNodeValue();
            break;
        }
        default: break;
        }
    }
    return value;
}

}  // namespace

CSVGElement* CSVGDocument::prepareMaterialTexts(CSVGElement* element)
{
    if (element->getNodeType() != SVGNode::Text) {
        for (CSVGElement* child : std::vector<CSVGElement*>(element->childList()))
            if (child && child->IsShape())
                prepareMaterialTexts(child);
        return element;
    }
    if (CSVGElement* lines = splitStyledLines(this, element)) {
        if (CSVGElement* parent = element->getParentNode()) {
            parent->insertBefore(lines, element, false, false);
            parent->removeChildOnly(element);
            forgetIdsOf(element);
            delete element;
        }
        return lines;
    }
    // A text whose tspans style themselves in a line of others keeps them,
    // and a text on a path its path.
    if (tspansGiveThemselvesStyle(element))
        return element;
    if (auto* text = dynamic_cast<CSVGElementText*>(element); text && text->textPathChild())
        return element;
    const std::wstring value = flattenedText(this, element);
    for (CSVGElement* part : std::vector<CSVGElement*>(element->childList()))
        if (part)
            element->deleteChild(part);
    element->setNodeValue(value, true);
    return element;
}

void CSVGDocument::adoptProjectPaint(CSVGElement* top)
{
    if (!top)
        return;
    std::vector<CSVGElement*> all;
    top->GetAllElementFlat(all, true);
    for (CSVGElement* e : all) {
        const std::wstring markup = e->getAttribute(kProjectPaintAttribute);
        if (markup.empty())
            continue;
        e->delAttribute(kProjectPaintAttribute);
        CSVGElement holder(this, L"document", SVGNode::Document);
        {
            // Read apart from the design's ids: the markup's ids are ids an
            // earlier session made, which this one may have given elements
            // of the design (a server another shape's markup brought in
            // just now among them); read into the design's table, they would
            // take those ids over, and their renaming would leave them naming
            // nothing.
            const TreeScope apart(this, &holder);
            ParserBuffer(markup.c_str(), &holder);
        }
        CSVGElement* svg = svgOfHolder(&holder);
        if (!svg)
            continue;
        adoptPaintServers(svg);
        std::vector<CSVGElement*> read;
        svg->GetAllElementFlat(read, false);
        const auto painted =
            std::find_if(read.begin(), read.end(), [](CSVGElement* r) { return r->getNodeType() == SVGNode::Path; });
        if (painted != read.end())
            for (const wchar_t* name : {L"fill", L"stroke"}) {
                const std::wstring paint = (*painted)->getAttribute(name);
                if (paint.find(L"url(") != std::wstring::npos)
                    e->setAttribute(name, paint, true);
            }
        forgetIdsOf(svg);
    }
}

QVector<ELEMENT_DATA> CSVGDocument::updateSVG(CSVGElement* pParentElement, QString name,
                                              QVector<GoodsInfo> goodsInfoList, QVector<QString> topicInfo,
                                              MaterialType materialTyp, qlonglong styleId)
{
    QVector<ELEMENT_DATA> result;
    const MaterialStamps stamps{name, goodsInfoList, topicInfo, materialTyp, styleId};
    const bool record = m_recordTransform;
    m_recordTransform = false;
    const std::vector<CSVGElement*> svgs = pParentElement ? pParentElement->childList() : std::vector<CSVGElement*>();
    for (CSVGElement* svg : svgs) {
        MaterialDrawing drawing = materialDrawing(svg);
        if (!drawing.element)
            continue;
        CSVGElement* imported = InitElement(drawing.element, name);
        if (!drawing.wrapped)
            drawing.element = imported;
        if (drawing.element)
            result.append(addMaterialDrawing(drawing, stamps));
    }
    m_recordTransform = record;
    m_loading = false;
    return result;
}

CSVGDocument::MaterialDrawing CSVGDocument::materialDrawing(CSVGElement* svg)
{
    MaterialDrawing drawing;
    if (!svg || svg->getNodeType() != SVGNode::Svg)
        return drawing;
    // What the shapes paint with comes along into the design.
    adoptPaintServers(svg);

    // The drawable content, its texts flattened into one node value or
    // split into their styled lines.
    std::vector<CSVGElement*> drawn;
    for (CSVGElement* child : std::vector<CSVGElement*>(svg->childList())) {
        if (!child || !child->IsShape() || child->getNodeType() == SVGNode::Svg)
            continue;
        drawn.push_back(prepareMaterialTexts(child));
    }
    if (drawn.empty())
        return drawing;

    drawing.wrapped = drawn.size() >= 2;
    if (!drawing.wrapped) {
        CSVGElement* e = drawn.front();
        const QList<CSVGElement*> leaves = e->GetAllChildElementByGroup();
        if (leaves.size() == 1)
            e = leaves.first();
        while (e->getChildShapeCount() == 1 && e->getNodeType() != SVGNode::Text) {
            const auto& kids = e->childList();
            e = *std::find_if(kids.begin(), kids.end(), [](CSVGElement* k) { return k && k->IsShape(); });
        }
        drawing.element = e;
    } else {
        drawing.element = createElement(L"g");
        if (drawing.element)
            for (CSVGElement* entry : drawn) {
                svg->removeChildOnly(entry);
                drawing.element->addChild(entry, true, true);
            }
    }
    // The element is imported next (InitElement), with nothing selected.
    if (drawing.element)
        ClearAllSelect();
    return drawing;
}

ELEMENT_DATA CSVGDocument::addMaterialDrawing(const MaterialDrawing& drawing, const MaterialStamps& stamps)
{
    CSVGElement* added = drawing.element;
    const bool wrapped = drawing.wrapped;
    placeTextsOnPaths(added);
    const bool aiPicture = stamps.type == MaterialType_AiPicture;
    const double limit = stamps.type == MaterialType_UserSvg ? kUserSvgSizeLimit
                         : aiPicture                         ? double(kAiPictureWidthLimit)
                                                             : kMaterialSizeLimit;
    const std::wstring wname = stamps.name.toStdWString();

    // Size and place; the outlines take the move and the scale, and their
    // paint servers with them (a text keeps both in its own transform, its
    // paint with it).
    std::vector<std::pair<CSVGElementShape*, QRectF>> outlines;
    for (CSVGElement* leaf : added->GetAllChildElementByAttachAndFlat())
        if (CSVGElementShape* s = asShape(leaf); s && leaf->getNodeType() != SVGNode::Text)
            outlines.emplace_back(s, s->GetPainterPath().boundingRect());
    QTransform placed;
    if (CSVGElementShape* s = asShape(added)) {
        const QRectF r = s->getRect();
        placed = QTransform::fromTranslate(-r.x(), -r.y());
        TranslateG(placed, added, false);
        const QRectF sized = s->getRect();
        const double w = sized.width();
        const double h = sized.height();
        double factor = 0;
        if (aiPicture) {
            if (w > limit)
                factor = limit / w;
        } else {
            const double side = w > h ? w : h;
            if (side > limit)
                factor = limit / side;
        }
        if (factor > 0) {
            ScaleG(QTransform::fromScale(factor, factor), added, added, false);
            placed *= QTransform::fromScale(factor, factor);
        }
    }
    if (!wname.empty())
        added->setAttribute(L"name", wname, true);
    else if (added->getTagName() == L"g")
        added->setAttribute(L"name", tr("cut_group").toStdWString(), true);
    m_placePoint += QPoint(20, 20);
    // Beside what begins at the place point already (the same shape added
    // again after the view was scrolled and back, say).
    if (CSVGElementShape* s = asShape(added))
        m_placePoint += besideWhatBeginsThere(s->getBoundingRect().translated(m_placePoint), added);
    TranslateG(QTransform::fromTranslate(m_placePoint.x(), m_placePoint.y()), added, false);
    placed *= QTransform::fromTranslate(m_placePoint.x(), m_placePoint.y());
    for (const auto& [outline, box] : outlines)
        importstyle::carryPaint(this, outline, outline, placed, box);
    added->remove(true);

    // Catalogue and AI style stamps.
    if (aiPicture) {
        QString written;
        if (!wrapped) {
            const AIChatStyleItem item = SVGDocumentHost::styleItem(stamps.styleId);
            QJsonObject info;
            info.insert(QStringLiteral("resource_id"), item.id);
            info.insert(QStringLiteral("resource_type"), QStringLiteral("AI创作"));
            info.insert(QStringLiteral("tag_id"), item.type);
            written = QString::fromUtf8(QJsonDocument(QJsonArray{info}).toJson(QJsonDocument::Compact));
            added->setAttribute(L"aiStyleInfo", written.toStdWString(), true);
        } else {
            written = QString::number(stamps.styleId);
            added->setAttribute(L"ai-make", L"1", true);
            added->setAttribute(L"ai-style-id", written.toStdWString(), true);
        }
        qCDebug(lcDorvik) << "ai-style-id=============================" << written << stamps.styleId;
    }
    added->setGoodsInfo(stamps.goods);
    if (!wrapped)
        added->setTopicInfo(stamps.topics);

    // One undo step; the element ends selected alone.
    m_undoManager->addCommand(new UndoCommandAdd(this, m_root, added));
    ELEMENT_DATA record = added->getElementInfo();
    AddToSelect(added, QColor(Qt::green), true);
    updateParentElementRect(m_focusPointInfo, true);
    checkedCopyElement(m_focusPointInfo);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    return record;
}

// ---------------------------------------------------------------------------
// Phrase and project requests

void CSVGDocument::addPhraseData(QList<QSharedPointer<Node_JSON>> datas, CSVGElement*, CActionComposite*)
{
    qCDebug(lcDorvik) << "元素操作："
                      << "添加短语";
    resetTextFocus(false);
    sendToWorker([&]() { emit sig_parsePhrase(datas); });
}

void CSVGDocument::addProjectData(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo,
                                  bool bEditProject, bool bDefault, CSVGElement*, CActionComposite*)
{
    qCDebug(lcDorvik) << "元素操作："
                      << "添加项目" << projectInfo.projectName;
    if (datas.isEmpty()) {
        emit sig_loadSVGSuccess(true);
        return;
    }
    sendToWorker([&]() { emit sig_parseProject(datas, projectInfo, bEditProject, bDefault); });
}

// ---------------------------------------------------------------------------
// Queries

bool CSVGDocument::hasDistortElement()
{
    if (!m_root)
        return false;
    for (CSVGElement* child : m_root->childList()) {
        if (!child || child->getAttribute(L"visibility") == L"hidden")
            continue;
        if (child->getNodeType() == SVGNode::Distort || child->hasDistortElement())
            return true;
    }
    return false;
}

bool CSVGDocument::IsContainsSVGFontForSelect()
{
    for (CSVGElement* selected : m_selection) {
        if (!selected)
            continue;
        for (CSVGElement* leaf : selected->GetAllChildElementByAttach()) {
            auto* text = dynamic_cast<CSVGElementText*>(leaf);
            if (text && text->isSvgFont())
                return true;
        }
    }
    return false;
}

void CSVGDocument::GetChildElement(CSVGElement* element, std::vector<CSVGElement*>& out)
{
    if (!element)
        return;
    out.push_back(element);
    for (CSVGElement* child : element->childList())
        GetChildElement(child, out);
}

QStringList CSVGDocument::ConvertPathToStringList(const QPainterPath& path)
{
    QStringList out;
    QString current;
    bool open = false;
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (open)
                out << current;
            current = QStringLiteral("M%1,%2;").arg(svgFinite(e.x)).arg(svgFinite(e.y));
            open = true;
        } else if (e.isLineTo()) {
            current += QStringLiteral("L%1,%2;").arg(svgFinite(e.x)).arg(svgFinite(e.y));
        } else if (e.isCurveTo()) {
            if (i + 2 >= count)
                break;  // a cubic without its two data points is dropped
            current += CSVGGlobal::cubicStepText(path, i);
            i += 2;
        }
    }
    if (open)
        out << current;
    return out;
}

QList<QPainterPath> CSVGDocument::getGroupPathData(CSVGElement* element)
{
    QList<QPainterPath> out;
    if (!element)
        return out;
    if (!isGroupKind(element)) {
        if (CSVGElementShape* s = asShape(element))
            out << s->GetPainterPath();
        return out;
    }
    for (CSVGElement* child : element->childList()) {
        if (isGroupKind(child))
            out += getGroupPathData(child);
        else if (CSVGElementShape* s = asShape(child))
            out << s->GetPainterPath();
    }
    return out;
}

// ---------------------------------------------------------------------------
// Drawn shapes and paint servers

void CSVGDocument::addShapeElement(CSVGElement* element)
{
    if (!element || refuseWhileBusy("addShapeElement"))
        return;
    if (isGroupKind(element)) {
        // Each member moves to the root on its own; it leaves the group
        // first, so no element ends up listed under two parents.
        for (CSVGElement* child : std::vector<CSVGElement*>(element->childList())) {
            if (!child)
                continue;
            element->removeChildOnly(child);
            addShapeElement(child);
        }
        return;
    }
    CSVGElementShape* s = asShape(element);
    if (!s || !m_root)
        return;
    const QRectF r = s->GetPainterPath().boundingRect();
    s->setRect(r);
    s->setCenter(r.center());
    s->setFloatAttribute(L"rect-x", static_cast<float>(r.x()), true);
    s->setFloatAttribute(L"rect-y", static_cast<float>(r.y()), true);
    s->setFloatAttribute(L"rect-width", static_cast<float>(r.width()), true);
    s->setFloatAttribute(L"rect-height", static_cast<float>(r.height()), true);
    s->setAttribute(L"ctype", L"_ct_jc", true);
    const std::wstring id = s->getAttribute(L"id");
    s->setAttribute(L"name", id, true);
    s->setAttribute(L"layer-id", id, true);
    s->setAttribute(L"id", GenerateId(s->getTagName()), true);
    m_root->addChild(s, true, true);
    AddElementToArea(s);
    ClearAllSelect();
    AddToSelect(s, QColor(Qt::green), true);
    emit sig_addSelectElement(s->getElementInfo(), true);
}

void CSVGDocument::FillUrl(const std::wstring& text)
{
    if (refuseWhileBusy("FillUrl") || !m_root)
        return;
    auto* composite = new CActionComposite(this);
    m_actionHistory.AddAction(composite);

    std::vector<CSVGElement*> moved;
    {
        CSVGDocument source;
        CSVGElement holder(&source, L"document", SVGNode::Document);
        source.ParserBuffer(text.c_str(), &holder);
        for (CSVGElement* e : std::vector<CSVGElement*>(holder.childList())) {
            if (!e)
                continue;
            // Its id entries leave the temporary document before it goes.
            source.forgetIdsOf(e);
            holder.removeChild(e, true);
            m_root->appendChild(e, true);
            e->resetUseMatrix(nullptr);
            composite->PushBack(new CActionAdd(this, m_root, e));
            moved.push_back(e);
        }
    }
    std::wstring id;
    if (moved.size() == 1) {
        id = global.MakeId();
        moved.front()->setAttribute(L"id", id, true);
    }
    renumber();
    if (!id.empty()) {
        std::vector<CSVGElement*> targets;
        if (m_selectChild)
            targets.push_back(m_selectChild);
        else
            targets.assign(m_selection.begin(), m_selection.end());
        const std::wstring url = L"url(#" + id + L")";
        for (CSVGElement* target : targets) {
            if (!target)
                continue;
            auto* fill = new CActionAttr(this, target, L"fill");
            auto* opacity = new CActionAttr(this, target, L"fill-opacity");
            target->setAttribute(L"fill", url, true);
            target->setAttribute(L"fill-opacity", L"1", true);
            fill->EndValue();
            opacity->EndValue();
            composite->PushBack(fill);
            composite->PushBack(opacity);
        }
    }
    m_redrawForeground = true;
    m_redrawAreas = true;
}

// ---------------------------------------------------------------------------
// Foil transfer

void CSVGDocument::initBZYElement(CSVGElement* element)
{
    if (!element)
        return;
    const float width = element->getFloatAttribute(L"stroke-width");
    const QString stroke = QString::fromStdWString(element->getAttribute(L"stroke")).toUpper();
    const QHash<QString, STRUCT_BRUSH_DATA> foils = Common::Instance()->getBZYBrushData();
    // Walked in key order, so the first matching record is always the same.
    QStringList keys = foils.keys();
    keys.sort();
    for (const QString& key : keys) {
        const STRUCT_BRUSH_DATA& foil = foils[key];
        if (QString::number(foil.thickness, 'f', 2).toFloat() != width)
            continue;
        element->setAttribute(L"ft-style", foil.brushCode.toStdWString(), true);
        for (const STRUCT_BRUSH_COLOR_DATA& colour : foil.colorList) {
            if (colour.color.toUpper() == stroke) {
                element->setAttribute(L"color-name", colour.colorLocalName.toStdWString(), true);
                break;
            }
        }
        return;
    }
    element->setAttribute(L"ft-style", L"FM", true);
}
