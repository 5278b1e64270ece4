#include "SVGElementTspan.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementEscape.h"
#include "SVGElementText.h"
#include "SVGElementTextContent.h"
#include "SVGGlobal.h"
#include "SVGTextFormat.h"
#include "SVGTextProperties.h"
#include "DorvikLog.h"
#include "SVGElementTextServices.h"

#include <algorithm>
#include <tuple>

namespace {

thread_local bool t_readingFile = false;

}  // namespace

CSVGElementTspan::FileReading::FileReading() : m_outer(t_readingFile)
{
    t_readingFile = true;
}

CSVGElementTspan::FileReading::~FileReading()
{
    t_readingFile = m_outer;
}

bool CSVGElementTspan::FileReading::active()
{
    return t_readingFile;
}

CSVGElementTspan::CSVGElementTspan(CSVGDocument* document) : CSVGElementShape(document, L"tspan", SVGNode::Tspan)
{
    m_show = true;
}

CSVGElementTspan::~CSVGElementTspan() = default;

bool CSVGElementTspan::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name == L"x")
        xText = value;
    else if (name == L"y")
        yText = value;
    else if (name == L"dx")
        dxText = value;
    else if (name == L"dy")
        dyText = value;
    else
        return false;
    if (notify)
        pathHasChange();
    return true;
}

namespace {

CSVGElement* withOwnAttributes(CSVGElement* copy, const std::set<std::wstring>& own)
{
    if (auto* tspan = dynamic_cast<CSVGElementTspan*>(copy))
        for (const std::wstring& name : own)
            tspan->markOwn(name);
    return copy;
}

}  // namespace

CSVGElement* CSVGElementTspan::cloneNode(bool deep)
{
    return withOwnAttributes(CSVGElementShape::cloneNode(deep), m_own);
}

CSVGElement* CSVGElementTspan::cloneNodeWithId(bool deep)
{
    return withOwnAttributes(CSVGElementShape::cloneNodeWithId(deep), m_own);
}

namespace {

// What the tspan keeps to itself: its position and shifts, and the
// decorations of the tspans around it.
bool positional(const std::wstring& name)
{
    return name == L"x" || name == L"y" || name == L"dx" || name == L"dy" || name == L"rotate" || name == L"id"
           || name == L"textLength" || name == L"lengthAdjust" || name == CSVGElementTspan::kOuterDecorations;
}

// A property as the element declares it: in its style text, else as an
// attribute.
std::wstring declared(CSVGElement* e, const wchar_t* name)
{
    SVGAttributeMap style;
    CSVGElementStyleable::ParseStyle(style, e->CSVGElement::getAttribute(L"style"));
    const std::wstring inStyle = style.value(global.getIndexByAttrName(name));
    return inStyle.empty() ? e->CSVGElement::getAttribute(name) : inStyle;
}

// The lines a "text-decoration" names; empty for none.
std::wstring decorationLines(const std::wstring& value)
{
    std::wstring lines;
    for (const QString& line : QString::fromStdWString(value).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (line == QLatin1String("underline") || line == QLatin1String("overline")
            || line == QLatin1String("line-through"))
            lines += (lines.empty() ? L"" : L" ") + line.toStdWString();
    return lines;
}

}  // namespace

void CSVGElementTspan::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    // Its run lays out in its font and style.
    if (!positional(name))
        for (CSVGElement* child : m_children)
            if (child && child->getNodeType() == SVGNode::TextContent)
                child->setAttribute(name, value, notify);
    // A value the text holds too is the text's, passed down when it was
    // written; a decoration is the tspan's own all the same, drawn in its
    // own paint (the writer gives no tspan one it does not name).
    if (FileReading::active()) {
        if (!(m_parent && m_parent->getAttribute(name) == value) || name == L"text-decoration")
            m_own.insert(name);
        // The properties its style text declares are its own as well (a
        // paint of its own, as an editor writes a coloured run).
        if (name == L"style") {
            SVGAttributeMap declarations;
            ParseStyle(declarations, value);
            for (const auto& declaration : declarations) {
                const std::wstring property = global.getAttrNameByIndex(declaration.first);
                if (!property.empty() && !declaration.second.empty()
                    && (!(m_parent && m_parent->getAttribute(property) == declaration.second)
                        || property == L"text-decoration"))
                    m_own.insert(property);
            }
        }
    }
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

bool CSVGElementTspan::givesItselfStyle() const
{
    // Its style text counts by the properties it declares; attributes of
    // other vocabularies (an editor's own, "xml:space") are no style.
    for (const std::wstring& name : m_own)
        if (!positional(name) && name != L"style" && name.find(L':') == std::wstring::npos)
            return true;
    return false;
}

const wchar_t* const CSVGElementTspan::kOuterDecorations = L"outer-decorations";

std::vector<CSVGElementTspan::OuterDecoration> CSVGElementTspan::outerDecorations()
{
    std::vector<OuterDecoration> out;
    const QString value = QString::fromStdWString(CSVGElement::getAttribute(kOuterDecorations));
    for (const QString& item : value.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int at = item.indexOf(QLatin1Char('@'));
        const std::wstring lines = decorationLines(item.left(at).toStdWString());
        if (!lines.empty())
            out.push_back({lines, at < 0 ? std::wstring() : item.mid(at + 1).trimmed().toStdWString()});
    }
    return out;
}

bool CSVGElementTspan::onlyHeldTspans()
{
    if (!elementAfter || !getNodeValue().empty())
        return false;
    for (const wchar_t* name : {L"x", L"y", L"dx", L"dy", L"rotate", L"textLength"})
        if (!CSVGElement::getAttribute(name).empty())
            return false;
    return std::none_of(m_children.begin(), m_children.end(), [](CSVGElement* child) {
        return child && (child->getNodeType() != SVGNode::TextContent || !child->getNodeValue().empty());
    });
}

void CSVGElementTspan::passStylesTo(CSVGElementTspan* inner, bool continuing)
{
    if (!inner)
        return;
    static const int decorationIndex = global.getIndexByAttrName(L"text-decoration");
    if (!continuing) {
        // The inner run is drawn with the decorations around this one and
        // the one this one names, in this one's paint.
        std::wstring around = CSVGElement::getAttribute(kOuterDecorations);
        const std::wstring lines = decorationLines(declared(this, L"text-decoration"));
        if (!lines.empty())
            around += (around.empty() ? L"" : L"|") + lines + L"@" + declared(this, L"fill");
        if (!around.empty())
            inner->CSVGElement::setAttribute(kOuterDecorations, around, false);
    } else if (!CSVGElement::getAttribute(kOuterDecorations).empty()) {
        inner->CSVGElement::setAttribute(kOuterDecorations, CSVGElement::getAttribute(kOuterDecorations), false);
    }
    // Its characters become runs apart from those of the tspans it holds:
    // a length over all of them has nothing to apply to.
    if (!CSVGElement::getAttribute(L"textLength").empty()) {
        qCWarning(lcDorvik).noquote() << "import: the textLength of a tspan that holds tspans is not kept";
        RemoveAttrByName({L"textLength", L"lengthAdjust"});
    }
    static const int shiftIndex = global.getIndexByAttrName(L"baseline-shift");
    const std::wstring innerShift = inner->shiftText();
    // A size relative to this one's ("%", "em", "larger", "smaller"): of
    // this one's, as the inner tspan now stands beside it in the text.
    const std::wstring outerSize = CSVGElement::getAttribute(L"font-size");
    const std::wstring innerSize = inner->CSVGElement::getAttribute(L"font-size");
    double innerFactor = 0;
    if (!outerSize.empty() && svgtext::relativeFontSize(innerSize, innerFactor)) {
        double outerFactor = 0;
        float absolute = 0;
        if (svgtext::relativeFontSize(outerSize, outerFactor))
            inner->setAttribute(L"font-size", svgNumber(outerFactor * innerFactor * 100, 4) + L"%", false);
        else if (svgtext::parseFontSize(outerSize, absolute))
            inner->setAttribute(L"font-size", svgNumber(absolute * innerFactor, 4), false);
    }
    for (const auto& attribute : m_attrs) {
        const std::wstring name = global.getAttrNameByIndex(attribute.first);
        if (name.empty() || positional(name) || name == L"name" || attribute.first == shiftIndex
            || (!continuing && attribute.first == decorationIndex))
            continue;
        if (name == L"style") {
            // The inner style text comes first: of a property declared
            // twice the first declaration is read, so its own win.
            std::wstring outer = attribute.second;
            if (!continuing && outer.find(L"text-decoration") != std::wstring::npos) {
                SVGAttributeMap declarations;
                ParseStyle(declarations, outer);
                declarations.erase(decorationIndex);
                outer = MakeStyleString(declarations);
            }
            const std::wstring own = inner->CSVGElement::getAttribute(L"style");
            if (!outer.empty() || !own.empty())
                inner->setAttribute(L"style", own.empty() ? outer : outer.empty() ? own : own + L";" + outer, false);
        } else if (!inner->storedAttributes().count(attribute.first)) {
            inner->setAttribute(name, attribute.second, false);
        }
    }
    // The inner tspan's baseline is shifted from this one's shifted
    // baseline: side by side in the text, its shift is the sum of both.
    const qreal outer = baselineShift();
    if (outer == 0 && innerShift.empty())
        return;
    inner->SetStyleChange(true);
    const qreal total = outer + (innerShift.empty() ? 0 : inner->shiftOf(innerShift, this));
    std::wstring style = inner->CSVGElement::getAttribute(L"style");
    if (style.find(L"baseline-shift") != std::wstring::npos) {
        SVGAttributeMap declarations;
        ParseStyle(declarations, style);
        declarations.erase(shiftIndex);
        inner->setAttribute(L"style", MakeStyleString(declarations), false);
    }
    inner->setAttribute(L"baseline-shift", svgNumber(total, 4), false);
}

CSVGElementTspan* CSVGElementTspan::continuation()
{
    if (!m_ownerDocument || !m_parent)
        return nullptr;
    auto* next = dynamic_cast<CSVGElementTspan*>(m_ownerDocument->createElement(L"tspan"));
    if (!next)
        return nullptr;
    m_parent->addChild(next, false, false);
    passStylesTo(next, true);
    next->noteElementBefore();
    return next;
}

CSVGElementTspan* CSVGElementTspan::ofText(CSVGElement* e)
{
    if (!e || e->getNodeType() != SVGNode::Tspan || !e->getParentNode())
        return nullptr;
    CSVGElement* holder = e->getParentNode();
    return holder->getNodeType() == SVGNode::Text || holder->getTagName() == L"text"
               ? dynamic_cast<CSVGElementTspan*>(e)
               : nullptr;
}

CSVGElement* CSVGElementTspan::holderOfCharacters(CSVGElement* e)
{
    // A tspan it held was read into the text after it: its characters go on
    // in a run of their own after that one.
    CSVGElementTspan* tspan = ofText(e);
    if (!tspan || tspan->getParentNode()->childList().empty() || tspan->getParentNode()->childList().back() == e)
        return e;
    CSVGElementTspan* next = tspan->continuation();
    return next ? next : e;
}

bool CSVGElementTspan::readsBlanks(CSVGElement* e)
{
    // A textPath lays its characters collapsed: blanks around the tspans
    // it holds part its words.
    if (ofText(e) || (e && e->getNodeType() == SVGNode::TextPath))
        return true;
    auto* text = e && e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGElementText*>(e) : nullptr;
    return text && text->readsAfterTspan();
}

CSVGElementTspan* CSVGElementTspan::lift(CSVGElement* e, CSVGElement* inner)
{
    CSVGElementTspan* outer = inner && inner->getNodeType() == SVGNode::Tspan ? ofText(e) : nullptr;
    if (!outer)
        return nullptr;
    outer->noteElementAfter();
    outer->getParentNode()->addChild(inner, false, false);
    return outer;
}

std::wstring CSVGElementTspan::getNodeValue()
{
    // Its characters are those of its one run: a comment, a title or
    // another element a file put beside them in the tspan holds none.
    CSVGElement* run = nullptr;
    for (CSVGElement* child : m_children) {
        if (!child || child->getNodeType() != SVGNode::TextContent)
            continue;
        if (run)
            return std::wstring();
        run = child;
    }
    return run ? run->getNodeValue() : std::wstring();
}

bool CSVGElementTspan::spacesLikeItsText()
{
    if (!m_parent)
        return false;
    for (const wchar_t* name : {L"font-size", L"font-family", L"font-name", L"font-weight", L"font-style",
                                L"font-stretch", L"font-variant", L"letter-spacing", L"word-spacing"}) {
        const std::wstring own = getAttribute(name);
        if (!own.empty() && own != m_parent->getAttribute(name))
            return false;
    }
    const std::wstring style = CSVGElement::getAttribute(L"style");
    return style.find(L"font") == std::wstring::npos && style.find(L"spacing") == std::wstring::npos;
}

bool CSVGElementTspan::Toxml(std::wstring& out, int depth)
{
    if (!m_ownerDocument || !m_ownerDocument->isWritingFile())
        return CSVGElementShape::Toxml(out, depth);
    const std::wstring value = getNodeValue();
    // The face as SVG names it, in the attributes and the style text. A
    // text inside a clip path is never laid out as a design's text: its
    // runs keep the weight and slant the file gave them.
    bool inClipPath = false;
    for (CSVGElement* e = m_parent; e && !inClipPath; e = e->getParentNode())
        inClipPath = e->getNodeType() == SVGNode::ClipPath;
    AttributeOverrides overrides =
        inClipPath ? AttributeOverrides() : svgtext::svgOfFace(getAttribute(L"font-style"), m_parent);
    const std::wstring family = svgtext::writtenFontFamily(this);
    if (!family.empty())
        overrides.push_back({L"font-family", family});
    overrides.push_back({svgtext::kFileFamilyList, std::wstring()});
    if (!writtenShift.isNull()) {
        if (!xText.empty())
            overrides.push_back({L"x", svgNumber(global.atof_3(xText) + writtenShift.x(), 3)});
        if (!yText.empty())
            overrides.push_back({L"y", svgNumber(global.atof_3(yText) + writtenShift.y(), 3)});
    }
    // A decoration is drawn in the paint of the element that names it: one
    // the tspan takes from the text around it is the text's to write.
    if (!givesItself(L"text-decoration"))
        overrides.push_back({L"text-decoration", std::wstring()});
    std::wstring style = CSVGElement::getAttribute(L"style");
    const bool faceInStyle = svgtext::styleWithFace(style, overrides);
    if ((!family.empty() && svgtext::styleWithDeclaration(style, L"font-family", family)) || faceInStyle)
        overrides.push_back({L"style", style});
    // The decorations of the tspans the run was read in are written as
    // such tspans around it, each naming its lines in its paint; its
    // blanks stay inside, under their lines.
    const std::vector<OuterDecoration> around = outerDecorations();
    if (!around.empty()) {
        overrides.push_back({kOuterDecorations, std::wstring()});
        for (const OuterDecoration& decoration : around) {
            out += L"<tspan text-decoration=\"" + SVGEscape::attribute(decoration.lines) + L"\"";
            if (!decoration.paint.empty())
                out += L" fill=\"" + SVGEscape::attribute(decoration.paint) + L"\"";
            out += L">";
        }
        writeXml(out, depth, overrides, &value, false);
        for (size_t i = 0; i < around.size(); ++i)
            out += L"</tspan>";
        return true;
    }
    // Blanks at the ends of a tspan are dropped there by some renderers:
    // they are written beside it, in the text, where every renderer keeps
    // them, when they are as wide there (the tspan's font is the text's)
    // and, before it, when the tspan does not place itself.
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; };
    size_t first = 0;
    size_t last = value.size();
    while (first < last && blank(value[first]))
        ++first;
    while (last > first && blank(value[last - 1]))
        --last;
    // In a text that keeps some of its blanks every run is read on its
    // own, which trims the blanks at the ends of a run the file did not
    // keep: those left by the import are kept where they are.
    auto* text = dynamic_cast<CSVGElementText*>(m_parent);
    if (text && text->writtenKeepsSomeBlanks()) {
        if ((first > 0 || last < value.size()) && !CSVGElementText::preservesSpace(this))
            overrides.push_back({L"xml:space", L"preserve"});
        return writeXml(out, depth, overrides, &value, false);
    }
    if (first == last || (first == 0 && last == value.size()) || !spacesLikeItsText())
        return writeXml(out, depth, overrides, &value, false);
    // Blanks under the lines of a decoration the tspan names stay under
    // them, kept where they are.
    if (givesItself(L"text-decoration") && !CSVGElementText::preservesSpace(this)) {
        overrides.push_back({L"xml:space", L"preserve"});
        return writeXml(out, depth, overrides, &value, false);
    }
    if (!xText.empty() || !yText.empty() || !dxText.empty() || !dyText.empty()
        || !CSVGElement::getAttribute(L"rotate").empty())
        first = 0;
    out += SVGEscape::text(value.substr(0, first));
    const std::wstring inside = value.substr(first, last - first);
    writeXml(out, depth, overrides, &inside, false);
    out += SVGEscape::text(value.substr(last));
    return true;
}

void CSVGElementTspan::setNodeValue(const std::wstring& value, bool notify)
{
    deleteAllChild();
    if (!m_ownerDocument)
        return;
    CSVGElement* content = m_ownerDocument->createElement(L"textcontent");
    if (!content)
        return;
    for (const auto& attribute : m_attrs) {
        const std::wstring name = global.getAttrNameByIndex(attribute.first);
        if (!name.empty() && !positional(name))
            content->setAttribute(name, attribute.second, false);
    }
    addChild(content, false, notify);
    content->setNodeValue(value, notify);
}

float CSVGElementTspan::chunkStart(const QPointF& pen) const
{
    return xText.empty() ? static_cast<float>(pen.x()) : global.atof_3(xText);
}

QPointF CSVGElementTspan::layoutFrom(const QPointF& pen, float anchorShift)
{
    ResetStyleUsed(nullptr);
    m_originalPath = QPainterPath();
    x = startsChunk() ? chunkStart(pen) - anchorShift : static_cast<float>(pen.x());
    y = yText.empty() ? static_cast<float>(pen.y()) : global.atof_3(yText);
    dx = dxText.empty() ? 0.0f : global.atof_3(dxText);
    dy = dyText.empty() ? 0.0f : global.atof_3(dyText);
    // A vertical text lays its line out across and turns it downwards:
    // "dy" moves along the line, "dx" across it (to the right once turned).
    if (svgtext::isVerticalMode(getAttribute(L"writing-mode")))
        std::tie(dx, dy) = std::make_tuple(dy, -dx);
    // A shifted baseline holds for the tspan's own runs only.
    const qreal shift = baselineShift();
    QPointF next(static_cast<qreal>(x + dx), static_cast<qreal>(y + dy) - shift);
    std::vector<CSVGElementTextContent*> runs;
    for (CSVGElement* child : m_children) {
        if (!child || child->getNodeType() != SVGNode::TextContent)
            continue;
        auto* content = static_cast<CSVGElementTextContent*>(child);
        content->resetTextPathAtBaseline(static_cast<float>(next.x()), static_cast<float>(next.y()));
        runs.push_back(content);
        next = content->endPen();
    }
    // A length of its own spreads its characters before what follows
    // goes on after them (and before the chunk is measured for its anchor).
    const std::wstring length = CSVGElement::getAttribute(L"textLength");
    if (!length.empty())
        next.rx() += CSVGElementText::spreadToLength(runs, static_cast<double>(global.atof_3(length)),
                                                     CSVGElement::getAttribute(L"lengthAdjust") == L"spacingAndGlyphs",
                                                     0.0, 0.0);
    for (CSVGElementTextContent* content : runs)
        m_originalPath.addPath(content->GetOriginalPath());
    calBBox();
    return next + QPointF(0, shift);
}

std::wstring CSVGElementTspan::shiftText()
{
    std::wstring value = getAttribute(L"baseline-shift");
    if (value.empty()) {
        SVGAttributeMap style;
        ParseStyle(style, CSVGElement::getAttribute(L"style"));
        value = style.value(global.getIndexByAttrName(L"baseline-shift"));
    }
    return value;
}

qreal CSVGElementTspan::baselineShift()
{
    return shiftOf(shiftText());
}

qreal CSVGElementTspan::specifiedFontSize(CSVGElement* above)
{
    qreal factor = 1;
    for (CSVGElement* e = this; e; e = e == this && !m_parent ? above : e->getParentNode()) {
        // The 12pt a text starts with is no size the file gives.
        auto* holder = e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGElementText*>(e) : nullptr;
        std::wstring value = holder && !holder->hasOwnFontSize() ? std::wstring() : e->getAttribute(L"font-size");
        if (value.empty()) {
            SVGAttributeMap style;
            ParseStyle(style, e->CSVGElement::getAttribute(L"style"));
            value = style.value(svgtext::attrIndex(L"font-size"));
        }
        const QString text = QString::fromStdWString(value).trimmed().toLower();
        float size = 0;
        if (text.endsWith(QLatin1Char('%')))
            factor *= text.chopped(1).toDouble() / 100.0;
        else if (text.endsWith(QLatin1String("em")))
            factor *= text.chopped(2).toDouble();
        else if (!text.isEmpty() && text.at(0).isDigit() && svgtext::parseFontSize(value, size))
            return factor * static_cast<qreal>(size);
    }
    return factor * 16;
}

qreal CSVGElementTspan::shiftOf(const std::wstring& value, CSVGElement* above)
{
    const QString text = QString::fromStdWString(value).trimmed().toLower();
    if (text.isEmpty() || text == QLatin1String("baseline") || text == QLatin1String("inherit"))
        return 0;
    // While the file is read the used style has not worked the sizes out
    // (it holds the 12pt a text starts with): the sizes the file gives are
    // taken then, as they are for a size relative to the parent's.
    float size = 0;
    const bool reading = m_ownerDocument && m_ownerDocument->isLoading();
    const std::wstring used = reading ? std::wstring() : getUseStyle(svgtext::attrIndex(L"font-size"));
    const bool relative = used.find(L'%') != std::wstring::npos || used.find(L"em") != std::wstring::npos;
    const qreal em =
        !relative && svgtext::parseFontSize(used, size) ? static_cast<qreal>(size) : specifiedFontSize(above);
    // The shifts the common renderers give the keywords.
    if (text == QLatin1String("super"))
        return 0.4 * em;
    if (text == QLatin1String("sub"))
        return -0.2 * em;
    if (text.endsWith(QLatin1Char('%')))
        return text.chopped(1).toDouble() / 100.0 * em;
    if (text.endsWith(QLatin1String("em")))
        return text.chopped(2).toDouble() * em;
    return static_cast<qreal>(global.atof_3(value));
}

void CSVGElementTspan::takeRunOutlines()
{
    m_originalPath = QPainterPath();
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::TextContent)
            m_originalPath.addPath(static_cast<CSVGElementShape*>(child)->GetOriginalPath());
    calBBox();
}

float CSVGElementTspan::rightExtent() const
{
    float right = x + dx;
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::TextContent)
            right = std::max(right, static_cast<CSVGElementTextContent*>(child)->rightExtent());
    return right;
}

void CSVGElementTspan::movePosition(float byX, float byY)
{
    if (!xText.empty())
        setAttribute(L"x", global.ftostring(global.atof_3(xText) + byX), false);
    if (!yText.empty())
        setAttribute(L"y", global.ftostring(global.atof_3(yText) + byY), false);
}

void CSVGElementTspan::calBBox()
{
    m_bbox = svgtext::unionOfChildBoxes(m_children, {SVGNode::TextContent});
}

CSVGRectF CSVGElementTspan::GetTextBox(const std::wstring& text, float px, float py)
{
    if (m_children.size() == 1 && m_children.front() && m_children.front()->getNodeType() == SVGNode::TextContent)
        return static_cast<CSVGElementTextContent*>(m_children.front())->GetTextBox(text, px, py);
    return CSVGRectF(0, 0, 0, 0);
}
