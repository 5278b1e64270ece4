#include "SVGElementText.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementTextContent.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"

#include <QFont>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

CSVGElementText::CSVGElementText(CSVGDocument* document)
    : CSVGElementShape(document, L"text", SVGNode::Text), fontPixelSize(12.0f * global.textScaleFactor)
{
    setAttribute(L"font-size", L"12pt", false);
    fontSizeGiven = false;
}

CSVGElementText::~CSVGElementText() = default;

// ---- Copies ------------------------------------------------------------------------

namespace {

// The base copy gives the copy the value before it copies the runs, and the
// value makes a run of its own when the copy has none yet: drop that one
// when the original's runs follow.
CSVGElement* withoutValueRun(CSVGElement* copy, size_t originalRuns, bool deep)
{
    if (copy && deep && originalRuns > 0 && copy->getChildCount() == originalRuns + 1)
        copy->deleteChild(copy->getChild(0));
    return copy;
}

}  // namespace

CSVGElement* CSVGElementText::cloneNode(bool deep)
{
    return keepsItsSize(withoutValueRun(CSVGElementShape::cloneNode(deep), m_children.size(), deep));
}

CSVGElement* CSVGElementText::cloneNodeWithId(bool deep)
{
    return keepsItsSize(withoutValueRun(CSVGElementShape::cloneNodeWithId(deep), m_children.size(), deep));
}

CSVGElement* CSVGElementText::keepsItsSize(CSVGElement* copy) const
{
    // A copy (a use's) says the size the original says, or none.
    if (auto* text = dynamic_cast<CSVGElementText*>(copy))
        text->fontSizeGiven = fontSizeGiven;
    return copy;
}

// ---- Attributes and values -------------------------------------------------------

bool CSVGElementText::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool)
{
    if (name == L"x") {
        textX = global.atof_3(value);
        m_translate.x = textX;
        return true;
    }
    if (name == L"y") {
        textY = global.atof_3(value);
        m_translate.y = textY;
        return true;
    }
    if (name == L"text-curvature") {
        curvature = static_cast<float>(global.strtoi(value));
        return true;
    }
    return false;
}

void CSVGElementText::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name == L"font-size")
        fontSizeGiven = true;
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
    // A tspan keeps the position and length it gives itself; the text's
    // name (its characters) is no name of a tspan's.
    const bool ownToTspans = name == L"x" || name == L"y" || name == L"dx" || name == L"dy" || name == L"rotate"
                             || name == L"textLength" || name == L"lengthAdjust" || name == L"name";
    if (name != L"id")
        for (CSVGElement* child : m_children) {
            // Elements of no SVG kind (another namespace's) keep their own.
            if (!child || child->getNodeType() == 0)
                continue;
            if (child->getNodeType() == SVGNode::Tspan
                && (ownToTspans || static_cast<CSVGElementTspan*>(child)->givesItself(name)))
                continue;
            // A textPath is placed by its path: it takes no position. Its
            // characters are laid out in the text's face, which the text
            // writes in SVG's terms: the model's face name ("Regular") is
            // none of the textPath's.
            if (child->getNodeType() == SVGNode::TextPath
                && (name == L"x" || name == L"y" || name == L"transform" || name == L"font-style"))
                continue;
            child->setAttribute(name, value, notify);
        }
    if (notify)
        pathHasChange();
}

void CSVGElementText::setNodeValue(const std::wstring& value, bool notify)
{
    m_nodeValue = value;
    if (m_children.empty() && addRun(value, notify))
        setAttrChange(true);
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() != 0)
            child->setNodeValue(value, notify);
}

std::wstring CSVGElementText::getNodeValue()
{
    std::wstring value;
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        if (child->getNodeType() == SVGNode::TextContent) {
            value += child->getNodeValue();
        } else if (child->getNodeType() == SVGNode::Tspan) {
            for (CSVGElement* run : child->childList()) {
                if (run && run->getNodeType() == SVGNode::TextContent) {
                    value.push_back(L'\r');
                    value += run->getNodeValue();
                }
            }
        }
    }
    return value;
}

std::wstring CSVGElementText::getBaseNodeValue()
{
    return m_baseNodeValue;
}

void CSVGElementText::setBaseValue(const std::wstring& value)
{
    m_baseNodeValue = value;
}

std::wstring CSVGElementText::GetText()
{
    std::wstring text;
    for (CSVGElementTextContent* content : GetTextContentArray())
        text += content->getNodeValue();
    return text;
}

QList<CSVGElementTextContent*> CSVGElementText::GetTextContentArray() const
{
    QList<CSVGElementTextContent*> list;
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        if (child->getNodeType() == SVGNode::TextContent) {
            if (auto* content = dynamic_cast<CSVGElementTextContent*>(child))
                list.append(content);
        } else if (child->getNodeType() == SVGNode::Tspan) {
            for (CSVGElement* run : child->childList())
                if (run && run->getNodeType() == SVGNode::TextContent)
                    if (auto* content = dynamic_cast<CSVGElementTextContent*>(run))
                        list.append(content);
        }
    }
    return list;
}

namespace {

std::vector<CSVGElement*> runsOf(const std::vector<CSVGElement*>& children)
{
    std::vector<CSVGElement*> runs;
    for (CSVGElement* child : children)
        if (child && child->getNodeType() == SVGNode::TextContent)
            runs.push_back(child);
    return runs;
}

}  // namespace

bool CSVGElementText::hasFileRuns() const
{
    // Runs around a tspan, a textPath or another element are the characters
    // before and after it.
    if (std::any_of(m_children.begin(), m_children.end(),
                    [](CSVGElement* child) { return child && child->getNodeType() != SVGNode::TextContent; }))
        return false;
    // The text's own characters made its first run as they were read; the
    // runs of the file follow it.
    const size_t runs = runsOf(m_children).size();
    return m_nodeValue.empty() ? runs > 0 : runs > 1;
}

bool CSVGElementText::takeFileRuns()
{
    if (!hasFileRuns())
        return false;
    const std::vector<CSVGElement*> runs = runsOf(m_children);
    const bool ownCharacters = !m_nodeValue.empty();
    if (!ownCharacters)
        m_nodeValue = QString::fromStdWString(runs.front()->getNodeValue()).trimmed().toStdWString();
    for (size_t i = 1; i < runs.size(); ++i)
        deleteChild(runs[i]);
    runs.front()->setNodeValue(m_nodeValue, false);
    return true;
}

namespace {

// The "xml:space" an element gives itself (as getAttribute answers it).
const std::wstring& spaceMode(CSVGElement* e)
{
    static const int index = global.getIndexByAttrName(L"xml:space");
    return e->attributeAt(index);
}

}  // namespace

bool CSVGElementText::preservesSpace(CSVGElement* element)
{
    for (CSVGElement* e = element; e; e = e->getParentNode()) {
        const std::wstring& mode = spaceMode(e);
        if (!mode.empty())
            return mode == L"preserve";
    }
    return false;
}

bool CSVGElementText::keepsSomeBlanks()
{
    if (preservesSpace(this))
        return true;
    return std::any_of(m_children.begin(), m_children.end(), [](CSVGElement* child) {
        return child && child->getNodeType() == SVGNode::Tspan && spaceMode(child) == L"preserve";
    });
}

void CSVGElementText::collapseWhiteSpace()
{
    const bool preserved = preservesSpace(this);
    if (!HasChildTSpan() && runsOf(m_children).size() <= 1) {
        if (preserved)
            return;
        const QString value = QString::fromStdWString(m_nodeValue);
        const QString collapsed = value.simplified();
        if (collapsed == value)
            return;
        // The run takes the collapsed characters; a textPath keeps its own.
        const std::vector<CSVGElement*> runs = runsOf(m_children);
        if (runs.empty()) {
            if (!textPathChild())
                setNodeValue(collapsed.toStdWString(), false);
            return;
        }
        m_nodeValue = collapsed.toStdWString();
        runs.front()->setNodeValue(m_nodeValue, false);
        return;
    }
    // The runs in reading order, those of the tspans included, each with
    // whether it keeps its blanks: a blank it does not keep stays only
    // after a character that is not one, across runs.
    std::vector<std::pair<CSVGElement*, bool>> runs;
    // The runs a textPath's characters stand before (which part a blank
    // before them from one after them).
    std::set<CSVGElement*> afterPath;
    bool path = false;
    for (CSVGElement* child : m_children) {
        // A textPath kept as read (it names no path) parts them as well.
        if (child
            && (child->getNodeType() == SVGNode::TextPath
                || (child->getNodeType() == SVGNode::Kept && child->getTagName() == L"textPath"))) {
            path = path || !QString::fromStdWString(child->getNodeValue()).trimmed().isEmpty();
            continue;
        }
        if (child && child->getNodeType() == SVGNode::TextContent) {
            if (path)
                afterPath.insert(child);
            path = false;
            runs.emplace_back(child, preserved);
        } else if (child && child->getNodeType() == SVGNode::Tspan) {
            for (CSVGElement* run : runsOf(child->childList()))
                if (path)
                    afterPath.insert(run);
            path = false;
            const std::wstring& own = child->getAttribute(L"xml:space");
            const bool keeps = own.empty() ? preserved : own == L"preserve";
            for (CSVGElement* run : runsOf(child->childList()))
                runs.emplace_back(run, keeps);
        }
    }
    if (preserved && std::all_of(runs.begin(), runs.end(), [](const auto& run) { return run.second; }))
        return;
    if (preserved || std::any_of(runs.begin(), runs.end(), [](const auto& run) { return run.second; })) {
        collapseWhiteSpaceByRun(runs);
        return;
    }
    bool afterBlank = true;  // nothing at the start of the text
    std::vector<QString> values;
    for (const auto& [run, keeps] : runs) {
        QString out;
        if (afterPath.count(run))
            afterBlank = false;
        for (QChar c : QString::fromStdWString(run->getNodeValue())) {
            const bool blank =
                c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
            if (blank && afterBlank && !keeps)
                continue;
            out += blank && !keeps ? QChar(QLatin1Char(' ')) : c;
            afterBlank = blank;
        }
        values.push_back(out);
    }
    // No blank at the end of the text, unless it is kept (or a textPath's
    // characters follow it).
    for (size_t i = path ? 0 : values.size(); i-- > 0;) {
        if (values[i].isEmpty())
            continue;
        if (!runs[i].second && values[i].endsWith(QLatin1Char(' ')))
            values[i].chop(1);
        break;
    }
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i].first->getNodeValue() != values[i].toStdWString())
            runs[i].first->setNodeValue(values[i].toStdWString(), false);
    m_nodeValue = runs.empty() || runs.front().first->getParentNode() != this ? std::wstring()
                                                                              : runs.front().first->getNodeValue();
}

void CSVGElementText::collapseWhiteSpaceByRun(const std::vector<std::pair<CSVGElement*, bool>>& runs)
{
    // Each run of characters on its own, as the reference renderer takes
    // a text that keeps some of its blanks: a kept run has its line breaks
    // and tabs as spaces; any other loses its line breaks, has its tabs as
    // spaces and its spaces one, and none at an end where the file put no
    // other element beside it in what holds it.
    const auto elementAround = [this](CSVGElement* run, bool before) {
        CSVGElement* holder = run->getParentNode();
        if (holder && holder->getNodeType() == SVGNode::Tspan) {
            auto* tspan = static_cast<CSVGElementTspan*>(holder);
            return before ? tspan->hasElementBefore() : tspan->hasElementAfter();
        }
        const auto at = std::find(m_children.begin(), m_children.end(), run);
        const auto isElement = [](CSVGElement* child) {
            return child && (child->getNodeType() == SVGNode::Tspan || child->getNodeType() == SVGNode::TextPath);
        };
        return before ? std::any_of(m_children.begin(), at, isElement)
                      : at != m_children.end() && std::any_of(at + 1, m_children.end(), isElement);
    };
    for (const auto& [run, keeps] : runs) {
        const QString value = QString::fromStdWString(run->getNodeValue());
        QString out;
        for (QChar c : value) {
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                if (keeps)
                    out += QLatin1Char(' ');
                continue;
            }
            const bool blank = c == QLatin1Char(' ') || c == QLatin1Char('\t');
            if (blank && !keeps && out.endsWith(QLatin1Char(' ')))
                continue;
            out += blank ? QChar(QLatin1Char(' ')) : c;
        }
        if (!keeps) {
            if (!elementAround(run, true) && out.startsWith(QLatin1Char(' ')))
                out.remove(0, 1);
            if (!elementAround(run, false) && out.endsWith(QLatin1Char(' ')))
                out.chop(1);
        }
        if (out != value)
            run->setNodeValue(out.toStdWString(), false);
    }
    m_nodeValue = runs.empty() || runs.front().first->getParentNode() != this ? std::wstring()
                                                                              : runs.front().first->getNodeValue();
}

void CSVGElementText::appendRun(const std::wstring& characters)
{
    CSVGElement* last = nullptr;
    for (CSVGElement* child : m_children)
        if (child
            && (child->getNodeType() == SVGNode::TextContent || child->getNodeType() == SVGNode::Tspan
                || child->getNodeType() == SVGNode::TextPath))
            last = child;
    // Characters after a textPath are a run of their own after it.
    if (last && last->getNodeType() == SVGNode::TextPath) {
        addRun(characters, false);
        return;
    }
    if (!last) {
        // Before the first characters a file may put a title, a
        // description or another SVG element that holds none of them:
        // they become the text's first run all the same.
        static const std::set<std::wstring> aside = {
            L"desc", L"title", L"metadata", L"set", L"animate", L"animateColor", L"animateTransform", L"animateMotion"};
        const bool onlyAside =
            !m_children.empty() && std::all_of(m_children.begin(), m_children.end(), [](CSVGElement* child) {
                return child && aside.count(child->getTagName()) > 0;
            });
        if (onlyAside) {
            m_nodeValue += characters;
            addRun(m_nodeValue, false);
            return;
        }
        setNodeValue(m_nodeValue + characters, false);
        return;
    }
    if (last->getNodeType() == SVGNode::TextContent) {
        const std::wstring value = last->getNodeValue() + characters;
        if (!HasChildTSpan() && runsOf(m_children).size() == 1)
            m_nodeValue = value;
        last->setNodeValue(value, false);
        return;
    }
    addRun(characters, false);
}

bool CSVGElementText::addRun(const std::wstring& characters, bool notify)
{
    CSVGElement* content = m_ownerDocument ? m_ownerDocument->createElement(L"textcontent") : nullptr;
    if (!content)
        return false;
    content->setAttribute(L"id", m_ownerDocument->GenerateId(content->getTagName()), false);
    // The run lays out in the text's font and style: it takes the attributes
    // the text already has (all but the id), as it gets every later one.
    for (const auto& attribute : m_attrs) {
        const std::wstring name = global.getAttrNameByIndex(attribute.first);
        if (!name.empty() && name != L"id")
            content->setAttribute(name, attribute.second, false);
    }
    addChild(content, false, notify);
    content->setNodeValue(characters, notify);
    return true;
}

bool CSVGElementText::readsAfterTspan() const
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        CSVGElement* child = *it;
        // An element of another namespace or a textPath parts what comes
        // after it from what came before as a tspan does.
        if (child
            && (child->getNodeType() == SVGNode::Tspan || child->getNodeType() == SVGNode::TextPath
                || child->getNodeType() == 0))
            return true;
        if (child && child->getNodeType() == SVGNode::TextContent)
            return false;
    }
    return false;
}

void CSVGElementText::takeCharacters(CSVGElement* element, const std::wstring& characters)
{
    if (!element)
        return;
    if (element->getNodeType() == SVGNode::Text)
        if (auto* text = dynamic_cast<CSVGElementText*>(element)) {
            text->appendRun(characters);
            return;
        }
    // A tspan's or a textPath's characters may come in parts (around a
    // link, a tspan inside the textPath or character data).
    if (element->getNodeType() == SVGNode::Tspan || element->getNodeType() == SVGNode::TextPath) {
        element->setNodeValue(element->getNodeValue() + characters, false);
        return;
    }
    element->setNodeValue(characters, false);
}

void CSVGElementText::moveTspans(float dx, float dy)
{
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::Tspan)
            static_cast<CSVGElementTspan*>(child)->movePosition(dx, dy);
}

bool CSVGElementText::HasChildTSpan() const
{
    for (CSVGElement* child : m_children)
        if (child && child->getNodeType() == SVGNode::Tspan)
            return true;
    return false;
}

bool CSVGElementText::isTextBottom()
{
    return getUseStyle(svgtext::attrIndex(L"writing-mode")) == L"tb";
}

bool CSVGElementText::isSvgFont()
{
    const std::wstring id = getAttribute(L"json-font-id");
    return Common::Instance()->getSVGFontFamilyData().contains(QString::fromStdWString(id));
}

void CSVGElementText::ResetTextFont()
{
    const SVGAttributeMap& style = GetUseStyle();
    float size = 0.0f;
    if (svgtext::parseFontSize(style.value(svgtext::attrIndex(L"font-size")), size))
        fontPixelSize = size;
    fontFamily = style.value(svgtext::attrIndex(L"font-family"));
    letterSpacing = global.atof_3(style.value(svgtext::attrIndex(L"letter-spacing")));
    if (fontFamily.empty() && m_ownerDocument)
        fontFamily = m_ownerDocument->GetDefaultFontName();

    std::tie(bold, italic, regular, medium, black, mediumItalic, boldItalic, blackItalic) =
        svgtext::faceFlags(style.value(svgtext::attrIndex(L"font-style")));
    underline = style.value(svgtext::attrIndex(L"text-decoration")) == L"underline";
    vertical = style.value(svgtext::attrIndex(L"writing-mode")) == L"tb";
}

// ---- Geometry queries ---------------------------------------------------------------

void CSVGElementText::calBBox()
{
    m_bbox = svgtext::unionOfChildBoxes(m_children, {SVGNode::TextContent, SVGNode::Tspan});
    if (!m_bbox.IsEmpty())
        return;
    // An empty text is measured as the letter "I" at its position.
    const SVGAttributeMap& style = GetUseStyle();
    std::wstring family = style.value(svgtext::attrIndex(L"font-family"));
    if (family.empty() && m_ownerDocument)
        family = m_ownerDocument->GetDefaultFontName();
    int pointSize = 16;
    float size = 0.0f;
    if (svgtext::parseFontSize(style.value(svgtext::attrIndex(L"font-size")), size))
        pointSize = static_cast<int>(size);
    QFont font(QString::fromStdWString(family));
    if (pointSize > 0)
        font.setPointSize(pointSize);
    QPainterPath placeholder;
    placeholder.addText(QPointF(static_cast<qreal>(textX), static_cast<qreal>(textY)), font, QStringLiteral("I"));
    const QRectF r = placeholder.boundingRect();
    m_bbox = CSVGRectF(static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                       static_cast<float>(r.height()));
}

QPointF CSVGElementText::getTextCenter() const
{
    return m_originalPath.boundingRect().center();
}

QRectF CSVGElementText::getBoundingRect() const
{
    if (m_rotate == 0.0f)
        return m_originalPath.boundingRect();
    const QPointF c = m_originalPath.boundingRect().center();
    return turnAbout(c, -static_cast<qreal>(m_rotate)).map(m_originalPath).boundingRect();
}

bool CSVGElementText::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const QTransform t = turnAbout(m_center, static_cast<qreal>(m_rotate));
    QPolygonF corners;
    corners << t.map(m_rect.topLeft()) << t.map(m_rect.topRight()) << t.map(m_rect.bottomRight())
            << t.map(m_rect.bottomLeft()) << t.map(m_rect.topLeft());
    const bool hit = corners.containsPoint(QPointF(static_cast<qreal>(x), static_cast<qreal>(y)), Qt::WindingFill);
    if (hit)
        second = getAttributeId();
    return hit;
}

void CSVGElementText::resetpatternPath(int width, int height)
{
    resetPath(true);
    // The box of the fresh layout is the one to scale.
    calBBox();
    const double sx = width / static_cast<double>(m_bbox.width) + 0.00001;
    const double sy = height / static_cast<double>(m_bbox.height) + 0.00001;
    // A text without box keeps its box (an empty box would scale by infinity).
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return;
    const float fx = static_cast<float>(sx);
    const float fy = static_cast<float>(sy);
    m_bbox = CSVGRectF(m_bbox.x * fx, m_bbox.y * fy, m_bbox.width * fx, m_bbox.height * fy);
}

// ---- Glyph outline stores --------------------------------------------------------------

QList<QPainterPath> CSVGElementText::GetPaths()
{
    return textPaths.values();
}

void CSVGElementText::setDistortPathList(const QList<QPainterPath>& list)
{
    distortPathList = list;
    m_distortPath = QPainterPath();
    for (const QPainterPath& p : distortPathList)
        m_distortPath += p;
}

void CSVGElementText::setCurvedPathList(const QList<QPainterPath>& list)
{
    curvedPathList = list;
    m_curvedPath = QPainterPath();
    for (const QPainterPath& p : curvedPathList)
        m_curvedPath += p;
}

QList<QPainterPath> CSVGElementText::GetBasePaths() const
{
    QList<QPainterPath> list;
    for (CSVGElementTextContent* content : GetTextContentArray())
        for (const QPainterPath& p : content->basePaths)
            list.append(p);
    return list;
}

// ---- Child collectors and distributors -------------------------------------------------------
// The runs read and written here are the text's own text content children.

namespace {

template <typename Map, typename Getter>
Map collectFromRuns(const std::vector<CSVGElement*>& children, Getter get)
{
    Map out;
    for (CSVGElement* child : children) {
        if (!child || child->getNodeType() != SVGNode::TextContent)
            continue;
        const Map part = get(static_cast<CSVGElementTextContent*>(child));
        for (auto it = part.constBegin(); it != part.constEnd(); ++it)
            out.insert(it.key(), it.value());
    }
    return out;
}

template <typename Setter>
void giveToRuns(const std::vector<CSVGElement*>& children, Setter set)
{
    for (CSVGElement* child : children)
        if (child && child->getNodeType() == SVGNode::TextContent)
            set(static_cast<CSVGElementTextContent*>(child));
}

}  // namespace

std::map<int, CSVGRectF> CSVGElementText::getContentRectData()
{
    const QMap<int, CSVGRectF> boxes = collectFromRuns<QMap<int, CSVGRectF>>(
        m_children, [](CSVGElementTextContent* c) { return c->getBoundingRects(); });
    return boxes.toStdMap();
}

QMap<int, CSVGRectF> CSVGElementText::getBaseBoundingRects() const
{
    return collectFromRuns<QMap<int, CSVGRectF>>(m_children,
                                                 [](CSVGElementTextContent* c) { return c->getBaseBoundingRects(); });
}

void CSVGElementText::setBaseBoundingRects(const QMap<int, CSVGRectF>& map)
{
    giveToRuns(m_children, [&](CSVGElementTextContent* c) { c->setBaseBoundingRects(map); });
}

QMap<int, QPainterPath> CSVGElementText::getContentPathData() const
{
    return collectFromRuns<QMap<int, QPainterPath>>(m_children,
                                                    [](CSVGElementTextContent* c) { return c->GetPaths(); });
}

QMap<int, QPainterPath> CSVGElementText::getBasePaths() const
{
    return collectFromRuns<QMap<int, QPainterPath>>(m_children,
                                                    [](CSVGElementTextContent* c) { return c->getBasePaths(); });
}

void CSVGElementText::setBasePaths(const QMap<int, QPainterPath>& map)
{
    giveToRuns(m_children, [&](CSVGElementTextContent* c) { c->setBasePaths(map); });
}

QMap<int, QChar> CSVGElementText::getCharValueData() const
{
    return collectFromRuns<QMap<int, QChar>>(m_children,
                                             [](CSVGElementTextContent* c) { return c->getCharValueData(); });
}

void CSVGElementText::setCharValueData(const QMap<int, QChar>& map)
{
    giveToRuns(m_children, [&](CSVGElementTextContent* c) { c->setCharValueData(map); });
}
