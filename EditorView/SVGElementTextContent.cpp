#include "SVGElementTextContent.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementEscape.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"
#include "SVGTextProperties.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QFontDatabase>
#include <QThread>
#include <QFontInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace svgtext {

int attrIndex(const wchar_t* name)
{
    return global.getIndexByAttrName(name);
}

bool parseFontSize(const std::wstring& value, float& size)
{
    if (value.empty())
        return false;
    QString text = QString::fromStdWString(value);
    if (text.indexOf(QLatin1String("pt"), 0, Qt::CaseInsensitive) >= 1) {
        text.remove(QLatin1String("pt"), Qt::CaseInsensitive);
        size = global.atof_3(text.toStdWString()) * global.textScaleFactor;
    } else {
        text.remove(QLatin1String("px"), Qt::CaseInsensitive);
        size = global.atof_3(text.toStdWString());
    }
    if (std::isnan(size))
        return false;
    size = std::clamp(size, 0.0f, kMaxFontSize);
    return true;
}

std::tuple<bool, bool, bool, bool, bool, bool, bool, bool> faceFlags(const std::wstring& fontStyle)
{
    static const QStringList faces = {QStringLiteral("bold"),       QStringLiteral("italic"),
                                      QStringLiteral("regular"),    QStringLiteral("medium"),
                                      QStringLiteral("black"),      QStringLiteral("mediumitalic"),
                                      QStringLiteral("bolditalic"), QStringLiteral("blackitalic")};
    const int face = faces.indexOf(QString::fromStdWString(fontStyle).toLower());
    return {face == 0, face == 1, face == 2, face == 3, face == 4, face == 5, face == 6, face == 7};
}

bool relativeFontSize(const std::wstring& value, double& factor)
{
    const QString text = QString::fromStdWString(value).trimmed().toLower();
    bool number = false;
    if (text == QLatin1String("larger"))
        factor = 1.2;
    else if (text == QLatin1String("smaller"))
        factor = 1 / 1.2;
    else if (text.endsWith(QLatin1Char('%')))
        factor = text.chopped(1).toDouble(&number) / 100;
    else if (text.endsWith(QLatin1String("em")) && !text.endsWith(QLatin1String("rem")))
        factor = text.chopped(2).toDouble(&number);
    else
        return false;
    return number || text == QLatin1String("larger") || text == QLatin1String("smaller");
}

bool isLightFace(const std::wstring& fontStyle, bool* italic)
{
    const QString face = QString::fromStdWString(fontStyle).trimmed().toLower();
    if (italic)
        *italic = face == QLatin1String("lightitalic");
    return face == QLatin1String("light") || face == QLatin1String("lightitalic");
}

std::wstring faceOfSvg(const std::wstring& fontWeight, const std::wstring& fontStyle)
{
    const QString style = QString::fromStdWString(fontStyle).trimmed().toLower();
    // A face name of the model (in files this program wrote before) stands.
    static const QStringList modelFaces = {QStringLiteral("bold"),       QStringLiteral("medium"),
                                           QStringLiteral("black"),      QStringLiteral("mediumitalic"),
                                           QStringLiteral("bolditalic"), QStringLiteral("blackitalic"),
                                           QStringLiteral("light"),      QStringLiteral("lightitalic")};
    if (modelFaces.contains(style))
        return fontStyle;
    const QString weight = QString::fromStdWString(fontWeight).trimmed().toLower();
    bool number = false;
    const int value = weight.toInt(&number);
    const bool italic = style == QLatin1String("italic") || style == QLatin1String("oblique");
    if (number && value >= 800)
        return italic ? L"BlackItalic" : L"Black";
    if ((number && value >= 600) || weight == QLatin1String("bold") || weight == QLatin1String("bolder"))
        return italic ? L"BoldItalic" : L"Bold";
    if (number && value == 500)
        return italic ? L"MediumItalic" : L"Medium";
    if (number && value > 0 && value <= 300)
        return italic ? L"LightItalic" : L"Light";
    return italic ? L"Italic" : L"Regular";
}

int cssWeight(const std::wstring& fontWeight, int parent)
{
    const QString weight = QString::fromStdWString(fontWeight).trimmed().toLower();
    if (weight == QLatin1String("normal"))
        return 400;
    if (weight == QLatin1String("bold"))
        return 700;
    if (weight == QLatin1String("bolder"))
        return parent < 350 ? 400 : parent < 550 ? 700 : 900;
    if (weight == QLatin1String("lighter"))
        return parent < 550 ? 100 : parent < 750 ? 400 : 700;
    bool number = false;
    const int value = weight.toInt(&number);
    return number && value >= 1 && value <= 1000 ? value : parent;
}

namespace {

// Whether an element above gives the property a value that is not normal:
// a text by its face, anything else by its attribute.
bool givenAbove(CSVGElement* parent, const std::wstring& name)
{
    for (CSVGElement* e = parent; e; e = e->getParentNode()) {
        if (e->getNodeType() == SVGNode::Text) {
            for (const auto& entry : svgOfFace(e->getAttribute(L"font-style")))
                if (entry.first == name && !entry.second.empty())
                    return true;
            continue;
        }
        const std::wstring value = e->getAttribute(name);
        if (!value.empty() && value != L"normal")
            return true;
    }
    return false;
}

}  // namespace

std::vector<std::pair<std::wstring, std::wstring>> svgOfFace(const std::wstring& face, CSVGElement* parent)
{
    if (parent) {
        auto written = svgOfFace(face);
        for (auto& entry : written)
            if (entry.second.empty() && givenAbove(parent, entry.first))
                entry.second = L"normal";
        return written;
    }
    bool bold, italic, regular, medium, black, mediumItalic, boldItalic, blackItalic;
    std::tie(bold, italic, regular, medium, black, mediumItalic, boldItalic, blackItalic) = faceFlags(face);
    bool lightItalic = false;
    const bool light = isLightFace(face, &lightItalic);
    const bool slanted = italic || mediumItalic || boldItalic || blackItalic || lightItalic;
    std::wstring weight;
    if (light)
        weight = L"300";
    else if (bold || boldItalic)
        weight = L"bold";
    else if (medium || mediumItalic)
        weight = L"500";
    else if (black || blackItalic)
        weight = L"900";
    return {{L"font-style", slanted ? L"italic" : L""}, {L"font-weight", weight}};
}

const wchar_t* const kFileFamilyList = L"file-font-family";

void keepFileFamilyList(CSVGElement* e, const std::wstring& list, const std::wstring& family)
{
    if (!e)
        return;
    const std::wstring written = cssFamilyList(list);
    if (written.empty() || written == cssFamilyName(family)) {
        if (!e->CSVGElement::getAttribute(kFileFamilyList).empty())
            e->RemoveAttrByName({kFileFamilyList});
        return;
    }
    e->CSVGElement::setAttribute(kFileFamilyList, family + L"|" + list, false);
}

std::wstring writtenFontFamily(CSVGElement* e)
{
    if (!e)
        return std::wstring();
    const std::wstring own = e->CSVGElement::getAttribute(L"font-family");
    if (own.empty())
        return own;
    const std::wstring kept = e->CSVGElement::getAttribute(kFileFamilyList);
    const size_t bar = kept.find(L'|');
    if (bar != std::wstring::npos && kept.compare(0, bar, own) == 0)
        return cssFamilyList(kept.substr(bar + 1));
    return cssFamilyName(own);
}

std::vector<DecorationLayer> decorationLayers(CSVGElementTextContent* run)
{
    std::vector<DecorationLayer> out;
    CSVGElement* holder = run ? run->getParentNode() : nullptr;
    auto* tspan = holder && holder->getNodeType() == SVGNode::Tspan ? dynamic_cast<CSVGElementTspan*>(holder) : nullptr;
    CSVGElement* text = tspan ? holder->getParentNode() : holder;
    if (!text || text->getNodeType() != SVGNode::Text)
        return out;
    auto* textShape = static_cast<CSVGElementShape*>(text);
    const auto named = [](const std::wstring& value) {
        for (const QString& line : QString::fromStdWString(value).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (line == QLatin1String("underline") || line == QLatin1String("overline")
                || line == QLatin1String("line-through"))
                return true;
        return false;
    };
    const std::wstring ofText = text->CSVGElement::getAttribute(L"text-decoration");
    if (named(ofText))
        out.push_back({ofText, textShape, std::wstring()});
    if (!tspan)
        return out;
    for (const CSVGElementTspan::OuterDecoration& outer : tspan->outerDecorations())
        out.push_back({outer.lines, outer.paint.empty() ? textShape : nullptr, outer.paint});
    const std::wstring own = tspan->CSVGElement::getAttribute(L"text-decoration");
    if (!out.empty() && tspan->givesItself(L"text-decoration") && named(own))
        out.push_back({own, tspan, std::wstring()});
    return out;
}

QBrush decorationPaint(const std::wstring& paint)
{
    if (paint.empty() || paint == L"none" || paint.compare(0, 4, L"url(") == 0)
        return QBrush();
    return QBrush(global.StdToQColor(paint));
}

CSVGRectF unionOfChildBoxes(const std::vector<CSVGElement*>& children, std::initializer_list<unsigned short> kinds)
{
    CSVGRectF total;
    for (CSVGElement* child : children) {
        if (!child || std::find(kinds.begin(), kinds.end(), child->getNodeType()) == kinds.end())
            continue;
        const CSVGRectF box = static_cast<CSVGElementShape*>(child)->getBBox();
        if (box.IsEmpty())
            continue;
        if (total.IsEmpty()) {
            total = box;
            continue;
        }
        const float left = std::min(total.x, box.x);
        const float top = std::min(total.y, box.y);
        const float right = std::max(total.x + total.width, box.x + box.width);
        const float bottom = std::max(total.y + total.height, box.y + box.height);
        total = CSVGRectF(left, top, right - left, bottom - top);
    }
    return total;
}

}  // namespace svgtext

CSVGElementTextContent::CSVGElementTextContent(CSVGDocument* document)
    : CSVGElementShape(document, L"textcontent", SVGNode::TextContent), fontPixelSize(12.0f * global.textScaleFactor)
{
    m_show = true;
}

CSVGElementTextContent::~CSVGElementTextContent() = default;

bool CSVGElementTextContent::Toxml(std::wstring& out, int depth)
{
    if (m_ownerDocument && m_ownerDocument->isWritingFile()) {
        if (m_parent && m_parent->getNodeType() == SVGNode::Text)
            out += SVGEscape::text(m_nodeValue);
        return true;
    }
    return CSVGElementShape::Toxml(out, depth);
}

void CSVGElementTextContent::setNodeValue(const std::wstring& value, bool notify)
{
    CSVGElement::setNodeValue(value, notify);
    ClearXML();
    if (notify)
        pathHasChange();
}

bool CSVGElementTextContent::IsShapeInRect(const CSVGRectF&)
{
    return false;
}

bool CSVGElementTextContent::usesSvgFont() const
{
    if (jsonFontId.empty())
        return false;
    return Common::Instance()->getSVGFontFamilyData().contains(QString::fromStdWString(jsonFontId));
}

void CSVGElementTextContent::ResetTextFont(const std::wstring&, float, float)
{
    const SVGAttributeMap& style = GetUseStyle();
    float size = 0.0f;
    if (svgtext::parseFontSize(style.value(svgtext::attrIndex(L"font-size")), size))
        fontPixelSize = size;
    fontFamily = style.value(svgtext::attrIndex(L"font-family"));
    jsonFontId = getAttribute(L"json-font-id");
    letterSpacing = global.atof_3(style.value(svgtext::attrIndex(L"letter-spacing")));
    leading = global.atof_3(style.value(svgtext::attrIndex(L"leading")));

    std::tie(bold, italic, regular, medium, black, mediumItalic, boldItalic, blackItalic) =
        svgtext::faceFlags(style.value(svgtext::attrIndex(L"font-style")));
    bool lightItalic = false;
    light = svgtext::isLightFace(style.value(svgtext::attrIndex(L"font-style")), &lightItalic);
    italic = italic || lightItalic;
    // The lines the value names, one or several ("underline overline").
    // A decoration spans what the element naming it holds: those the
    // text and the tspans around the run name are drawn under it too.
    std::wstring decoration = style.value(svgtext::attrIndex(L"text-decoration"));
    for (const svgtext::DecorationLayer& layer : svgtext::decorationLayers(this))
        decoration += L" " + layer.lines;
    const QStringList lines = QString::fromStdWString(decoration).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    underline = lines.contains(QLatin1String("underline"));
    overline = lines.contains(QLatin1String("overline"));
    lineThrough = lines.contains(QLatin1String("line-through"));
    // The width is chosen on the font without one.
    stretch = 0;
    stretch = stretchOfFace(style.value(svgtext::attrIndex(L"font-stretch")));
    baselineName = usedBaseline();
}

int CSVGElementTextContent::stretchOfFace(const std::wstring& value) const
{
    const int asked = svgtext::fontStretchOf(value);
    if (asked == 0)
        return 0;
    // Qt widens or narrows the glyphs of a family without such a face;
    // only a face of that width is taken.
    QFont font = layoutFont();
    font.setStretch(asked);
    const QString face = QFontInfo(font).styleName().toLower();
    const bool narrow = face.contains(QLatin1String("condensed")) || face.contains(QLatin1String("narrow"))
                        || face.contains(QLatin1String("compressed"));
    const bool wide = face.contains(QLatin1String("expanded")) || face.contains(QLatin1String("extended"))
                      || face.contains(QLatin1String("wide"));
    if ((asked < 100 && narrow) || (asked > 100 && wide)) {
        // The face's own width (its OS/2 width class): asked for exactly,
        // Qt takes the face as it is drawn.
        static const int widths[] = {50, 62, 75, 87, 100, 112, 125, 150, 200};
        const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
        if (os2.size() >= 8) {
            const int widthClass = (static_cast<uchar>(os2.at(6)) << 8) | static_cast<uchar>(os2.at(7));
            if (widthClass >= 1 && widthClass <= 9 && widths[widthClass - 1] != 100)
                return widths[widthClass - 1];
        }
        return asked;
    }
    qCDebug(lcDorvik).noquote() << "text: font" << QString::fromStdWString(fontFamily) << "has no face of width"
                                << QString::fromStdWString(value) << "(drawn at its normal width)";
    return 0;
}

std::wstring CSVGElementTextContent::usedBaseline()
{
    // "alignment-baseline" belongs to the tspan that gives it; the dominant
    // baseline is inherited from the text.
    if (m_parent && m_parent->getNodeType() == SVGNode::Tspan) {
        auto* tspan = static_cast<CSVGElementTspan*>(m_parent);
        const std::wstring own =
            tspan->givesItself(L"alignment-baseline") ? tspan->getAttribute(L"alignment-baseline") : std::wstring();
        if (!own.empty() && own != L"auto" && own != L"baseline" && own != L"inherit")
            return own;
    }
    const std::wstring dominant = getAttribute(L"dominant-baseline");
    return dominant == L"inherit" ? std::wstring() : dominant;
}

namespace {

// Style and weight of the first style flag that is set.
void applyStyleFlags(QFont& font, bool regular, bool bold, bool italic, bool medium, bool black, bool mediumItalic,
                     bool boldItalic, bool blackItalic)
{
    if (regular) {
        font.setStyle(QFont::StyleNormal);
    } else if (bold) {
        font.setWeight(75);
    } else if (italic) {
        font.setStyle(QFont::StyleItalic);
    } else if (medium) {
        font.setWeight(57);
    } else if (black) {
        font.setWeight(87);
    } else if (mediumItalic) {
        font.setStyle(QFont::StyleItalic);
        font.setWeight(57);
    } else if (boldItalic) {
        font.setStyle(QFont::StyleItalic);
        font.setWeight(75);
    } else if (blackItalic) {
        font.setStyle(QFont::StyleItalic);
        font.setWeight(87);
    }
}

}  // namespace

QFont CSVGElementTextContent::layoutFont() const
{
    QFont font;
    font.setFamily(QString::fromStdWString(fontFamily));
    // Fonts are drawn at whole pixel sizes: a size with a fraction (a named
    // or relative size, points) takes the nearest one, not the one below.
    font.setPixelSize(fontPixelSize >= 0.5f ? static_cast<int>(std::lround(fontPixelSize)) : 0);
    font.setUnderline(underline);
    font.setOverline(overline);
    font.setStrikeOut(lineThrough);
    applyStyleFlags(font, regular, bold, italic, medium, black, mediumItalic, boldItalic, blackItalic);
    if (light)
        font.setWeight(QFont::Light);
    font.setLetterSpacing(QFont::AbsoluteSpacing, static_cast<qreal>(letterSpacing));
    if (stretch != 0)
        font.setStretch(stretch);
    return font;
}

QFont CSVGElementTextContent::boxFont() const
{
    QFont font;
    font.setFamily(QString::fromStdWString(fontFamily));
    font.setPointSizeF(static_cast<qreal>(fontPixelSize));
    font.setUnderline(underline);
    applyStyleFlags(font, regular, bold, italic, medium, black, mediumItalic, boldItalic, blackItalic);
    if (light)
        font.setWeight(QFont::Light);
    return font;
}

bool CSVGElementTextContent::doesFontSupportChar(QFont font, QChar ch)
{
    // Building a raw font is costly: one per layout (per font) is enough.
    // A text the parse worker laid out is made a raw font of this thread's
    // own: the worker goes on using the engine of the one it made.
    if (!m_rawFontReady || !(m_rawFontSource == font) || m_rawFontThread != QThread::currentThread()) {
        m_rawFont = QRawFont::fromFont(font, QFontDatabase::Any);
        m_rawFontThread = QThread::currentThread();
        m_rawFontSource = font;
        m_rawFontReady = true;
    }
    if (m_rawFont.isValid())
        return m_rawFont.supportsCharacter(ch);
    if (!m_rawFontWarned) {
        m_rawFontWarned = true;
        qCWarning(lcDorvik).noquote() << QStringLiteral("无法加载字体:") + QString::fromStdWString(fontFamily);
    }
    return false;
}

void CSVGElementTextContent::FormatSpaceString()
{
    std::wstring out;
    out.reserve(m_nodeValue.size());
    for (wchar_t c : m_nodeValue) {
        if (c == L'\t')
            out.push_back(L' ');
        else if (c != L'\n')
            out.push_back(c);
    }
    m_nodeValue = out;
}

void CSVGElementTextContent::resetCurveGuide()
{
    guideValid = false;
    guideCenter = QPointF();
    guideRadius = 0.0;
    guideThetaStart = 0.0;
    guideThetaEnd = 0.0;
    guideBendDir = 1.0;
}

// The run's bounding box follows its whole-run outline, so the text and the
// tspan can measure themselves from their runs.
void CSVGElementTextContent::refreshBox()
{
    const QRectF r = m_originalPath.boundingRect();
    if (m_originalPath.isEmpty() || r.isNull())
        m_bbox.Empty();
    else
        m_bbox = CSVGRectF(static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                           static_cast<float>(r.height()));
}
