// Element initialisation on import: turns freshly read SVG elements into the
// form the design canvas works with (paths, texts, images, groups, merges),
// with generated ids, cut types from the markers in the incoming ids, import
// styles, pen identification and folded transforms.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"
#include "SVGDocumentImportSteps.h"
#include "SVGImportRules.h"

#include "CSVGParse/ProjectNodes.h"
#include "Common.h"
#include "FontFamily.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementGradient/SVGElementGradient.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementPath.h"
#include "SVGElementText.h"
#include "SVGElementTextContent.h"
#include "SVGElementTspan.h"
#include "SVGElementUse.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"
#include "SVGTextFormat.h"
#include "SVGUnits.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>

#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <memory>
#include <cmath>
#include <cwctype>
#include <cwchar>
#include <limits>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// Vocabulary indices of the attributes every imported shape is given.
struct ImportNames {
    int ctype = global.getIndexByAttrName(L"ctype");
    int layerId = global.getIndexByAttrName(L"layer-id");
    int name = global.getIndexByAttrName(L"name");
    int id = global.getIndexByAttrName(L"id");
    int fill = global.getIndexByAttrName(L"fill");
    int stroke = global.getIndexByAttrName(L"stroke");
    int strokeWidth = global.getIndexByAttrName(L"stroke-width");
    int strokeOpacity = global.getIndexByAttrName(L"stroke-opacity");
    int fillOpacity = global.getIndexByAttrName(L"fill-opacity");
    int strokeDasharray = global.getIndexByAttrName(L"stroke-dasharray");
    int strokeDashoffset = global.getIndexByAttrName(L"stroke-dashoffset");
    int strokeTransform = global.getIndexByAttrName(CSVGDocument::kStrokeTransform);
    int style = global.getIndexByAttrName(L"style");
};

const ImportNames& importNames()
{
    static const ImportNames names;
    return names;
}

// The program's own default font: what a text is drawn in when its file
// names no font, or none that is installed.
const wchar_t* const kDefaultFontFamily = L"Source Han Sans";
const wchar_t* const kDefaultFontName = L"思源黑体";

struct ImportedFont {
    std::wstring family = kDefaultFontFamily;
    std::wstring name = kDefaultFontName;
};

// The font of a text read from a file: the first family of its
// "font-family" list that is installed (a generic family as the system's
// font configuration resolves it), else the default font, which the log
// names together with the fonts the file asked for.
ImportedFont importedFont(const std::wstring& list, const std::wstring& id)
{
    ImportedFont font;
    QStringList asked;
    for (QString name : QString::fromStdWString(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        name = name.trimmed();
        if (name.size() >= 2 && (name.startsWith(QLatin1Char('"')) || name.startsWith(QLatin1Char('\'')))
            && name.endsWith(name.at(0)))
            name = name.mid(1, name.size() - 2).trimmed();
        if (!name.isEmpty())
            asked << name;
    }
    if (asked.isEmpty())
        return font;
    static const QMap<QString, QFont::StyleHint> generic = {
        {QStringLiteral("serif"), QFont::Serif},         {QStringLiteral("sans-serif"), QFont::SansSerif},
        {QStringLiteral("monospace"), QFont::Monospace}, {QStringLiteral("cursive"), QFont::Cursive},
        {QStringLiteral("fantasy"), QFont::Fantasy},     {QStringLiteral("system-ui"), QFont::System}};
    const QStringList installed = QFontDatabase().families();
    for (const QString& name : asked) {
        if (name.compare(QString::fromWCharArray(kDefaultFontFamily), Qt::CaseInsensitive) == 0
            || name == QString::fromWCharArray(kDefaultFontName))
            return font;
        const auto hint = generic.constFind(name.toLower());
        if (hint != generic.constEnd()) {
            // The family without its foundry: the name other programs
            // know the face by, which the saved file writes.
            QFont query(name);
            query.setStyleHint(hint.value());
            const QString resolved = fontfamily::withoutFoundry(QFontInfo(query).family());
            if (!resolved.isEmpty()) {
                font.family = font.name = resolved.toStdWString();
                return font;
            }
            continue;
        }
        for (const QString& family : installed) {
            if (family.compare(name, Qt::CaseInsensitive) == 0) {
                font.family = font.name = family.toStdWString();
                return font;
            }
        }
        // A family installed from several foundries is listed once per
        // foundry ("Name [foundry]"); the family alone names it, as the font
        // panel applies it, and Qt chooses among its foundries.
        for (const QString& family : installed) {
            const QString bare = fontfamily::withoutFoundry(family);
            if (bare != family && bare.compare(name, Qt::CaseInsensitive) == 0) {
                font.family = font.name = bare.toStdWString();
                return font;
            }
        }
    }
    qCWarning(lcDorvik).noquote() << "import: none of the fonts" << asked.join(QStringLiteral(", ")) << "of text"
                                  << QString::fromStdWString(id) << "is installed; it is drawn in"
                                  << QString::fromWCharArray(kDefaultFontFamily);
    return font;
}

// The weight the elements around `e` give it (a relative weight is taken
// of the one around the element giving it).
int weightAround(CSVGElement* e)
{
    std::vector<std::wstring> given;
    for (CSVGElement* a = e->getParentNode(); a; a = a->getParentNode())
        given.push_back(a->getAttribute(L"font-weight"));
    int weight = 400;
    for (auto it = given.rbegin(); it != given.rend(); ++it)
        weight = svgtext::cssWeight(*it, weight);
    return weight;
}

// Font and face of an imported text and of the tspans that name their own,
// from SVG's "font-family", "font-weight" and "font-style" (which becomes
// the model's face name: "Regular", "Bold", "Italic" ...).
void applyImportedFonts(CSVGElementText* text)
{
    const int textWeight = svgtext::cssWeight(text->getAttribute(L"font-weight"), weightAround(text));
    const std::wstring weight = std::to_wstring(textWeight);
    const std::wstring style = text->getAttribute(L"font-style");
    const std::wstring list = text->getAttribute(L"font-family");
    const ImportedFont font = importedFont(list, text->getAttribute(L"layer-id"));
    text->setAttribute(L"font-family", font.family, true);
    svgtext::keepFileFamilyList(text, list, font.family);
    text->setAttribute(L"font-name", font.name, true);
    text->setAttribute(L"font-id", L"-1", true);
    // A font of the computer is stored by its name, so the text comes back
    // in it when the design is saved and opened again.
    text->setAttribute(L"json-font-id",
                       font.family == kDefaultFontFamily
                           ? std::wstring(L"-1")
                           : ProjectJson::systemFontId(QString::fromStdWString(font.family)).toStdWString(),
                       true);
    text->setAttribute(L"font-style", svgtext::faceOfSvg(weight, style), true);
    for (CSVGElement* child : text->childList()) {
        auto* tspan = child && child->getNodeType() == SVGNode::Tspan ? static_cast<CSVGElementTspan*>(child) : nullptr;
        if (!tspan)
            continue;
        if (tspan->givesItself(L"font-family")) {
            const std::wstring ownList = tspan->getAttribute(L"font-family");
            const ImportedFont own = importedFont(ownList, text->getAttribute(L"layer-id"));
            tspan->setAttribute(L"font-family", own.family, true);
            svgtext::keepFileFamilyList(tspan, ownList, own.family);
            tspan->setAttribute(L"font-name", own.name, true);
        }
        if (tspan->givesItself(L"font-weight") || tspan->givesItself(L"font-style")) {
            const std::wstring w =
                tspan->givesItself(L"font-weight")
                    ? std::to_wstring(svgtext::cssWeight(tspan->getAttribute(L"font-weight"), textWeight))
                    : weight;
            const std::wstring s = tspan->givesItself(L"font-style") ? tspan->getAttribute(L"font-style") : style;
            tspan->setAttribute(L"font-style", svgtext::faceOfSvg(w, s), true);
        }
    }
}

}  // namespace

namespace importstyle {

// Markers in search order; "_ct_kh" is read as "_ct_yw". The marker of
// the best rank found anywhere in the id decides (no copy per element).
Marker findMarker(const std::wstring& id)
{
    static const wchar_t kStart[] = L"_ct_";
    static const std::wstring ranks[] = {L"_ct_jc", L"_ct_bw", L"_ct_ck", L"_ct_hb",  L"_ct_dk", L"_ct_yw",
                                         L"_ct_ax", L"_ct_yd", L"_ct_pc", L"_ct_bzy", L"_ct_kh"};
    constexpr size_t kRanks = sizeof ranks / sizeof ranks[0];
    constexpr size_t kPlain = 0;    // "_ct_jc", also the marker of ids without one
    constexpr size_t kRead = 5;     // "_ct_yw", which "_ct_kh" is read as
    constexpr size_t kReadAs = 10;  // "_ct_kh"
    // Every marker starts with "_ct_": the id is searched for that once,
    // and the markers are compared where it occurs (most ids have none).
    size_t best = kRanks;
    for (size_t at = id.find(kStart); at != std::wstring::npos && best > 0; at = id.find(kStart, at + 1)) {
        for (size_t rank = 0; rank < best; ++rank) {
            if (id.compare(at, ranks[rank].size(), ranks[rank]) == 0) {
                best = rank;
                break;
            }
        }
    }
    if (best == kRanks)
        return {ranks[kPlain], false};
    return {ranks[best == kReadAs ? kRead : best], true};
}

}  // namespace importstyle

namespace {

using importstyle::findMarker;
using importstyle::Marker;

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

// The entries of the matrix a transform text gives. An imported element's
// transform is read twice, for the range check and to fold it: the text
// read last on this thread is kept with its matrix (valid until the next
// call).
const CSVGMatrix& transformOf(const std::wstring& text)
{
    thread_local std::wstring read;
    thread_local CSVGMatrix matrix;
    thread_local bool any = false;
    if (!any || text != read) {
        CSVGMatrix m;
        m.setText(text);
        matrix = m;
        read = text;
        any = true;
    }
    return matrix;
}

bool parseTransform(CSVGElement* e, QTransform& t)
{
    static const int transformIndex = global.getIndexByAttrName(L"transform");
    // Read in place: most imported elements have no transform.
    const std::wstring& text = e->attributeAt(transformIndex);
    if (text.empty())
        return false;
    t = global.SVGMatrixToQTransform(transformOf(text));
    return true;
}

// `later`: the rectangle attributes are left for the document to write
// where the shape ends up (a file read moves every shape once more).
void setBounds(CSVGElementShape* s, const QRectF& r, bool later = false)
{
    s->setRect(r);
    s->setCenter(QPointF(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5));
    if (later)
        s->deferRectAttributes(r);
    else
        svgedit::writeRectAttributes(s, r);
}

void copyAttributes(CSVGElement* from, CSVGElement* to)
{
    for (const auto& entry : from->getMapAttrValue())
        to->setAttribute(global.getAttrNameByIndex(entry.first), entry.second, true);
}

// Puts `replacement` in the slot of `old` under old's parent and frees old.
void replaceInParent(CSVGDocument* doc, CSVGElement* old, CSVGElement* replacement)
{
    CSVGElement* parent = old->getParentNode();
    if (!parent)
        return;
    parent->insertBefore(replacement, old, false, true);
    parent->removeChildOnly(old);
    doc->forgetIdsOf(old);
    delete old;
}

// Outline (path data) written by prepareImport, or an empty path.
QPainterPath outlineOf(const std::wstring& data)
{
    CSVGPathSegList segments = global.parseSVGFontD(data.c_str());
    const QPainterPath outline = svgSegmentsToPainterPath(segments);
    deletePathSegList(segments);
    return outline;
}

// Folds the picture's box ("x", "y", "width", "height" and
// "preserveAspectRatio") and `transform` into the picture's total
// transform: the canvas draws the picture at its pixel size from the origin
// under that transform. The box attributes become the picture's own size at
// the origin and "transform" the total, so the file shows the picture where
// the canvas does. A "slice" box clips the picture. Returns the picture's
// outline on the canvas (its traced outline, else the part shown), which
// becomes its painter path.
QPainterPath placeImage(CSVGElementImage* image, const QTransform& transform)
{
    // A picture this program wrote before it kept the box was drawn by its
    // transform alone (its box attributes are the ones it was imported
    // with): it keeps that placement.
    const bool writtenBefore = !image->getAttribute(L"rect-x").empty();
    const float x = writtenBefore ? 0.0f : image->getFloatAttribute(L"x");
    const float y = writtenBefore ? 0.0f : image->getFloatAttribute(L"y");
    float w = writtenBefore ? 0.0f : image->getFloatAttribute(L"width");
    float h = writtenBefore ? 0.0f : image->getFloatAttribute(L"height");
    const std::wstring par = writtenBefore ? std::wstring() : image->getAttribute(L"preserveAspectRatio");
    const QSize natural = CSVGElementImage::decodedSize(image->getImageData());
    // Decodes the picture; a traced picture comes back cropped, its total
    // transform placing the crop in the frame of the whole picture.
    image->resetPath();
    const QTransform crop = image->getTotalQTransform();

    QTransform placement;
    QRectF shown;
    if (natural.isValid()) {
        const QRectF frame(0, 0, natural.width(), natural.height());
        // A missing size is the picture's own, keeping its proportions.
        if (w <= 0 && h <= 0) {
            w = natural.width();
            h = natural.height();
        } else if (w <= 0) {
            w = h * natural.width() / natural.height();
        } else if (h <= 0) {
            h = w * natural.height() / natural.width();
        }
        const QRectF box(x, y, w, h);
        placement = svgunits::viewBoxTransform(frame, box, par);
        shown = frame;
        if (svgunits::isSlice(par) && crop.isIdentity()) {
            // Only the part within the box shows: the picture keeps that part.
            const QRect kept = (placement.inverted().mapRect(box) & frame).toAlignedRect();
            image->cropTo(kept);
            placement = QTransform::fromTranslate(kept.x(), kept.y()) * placement;
            shown = QRectF(0, 0, kept.width(), kept.height());
        }
        const QImage picture = image->getImage();
        const QSize own = picture.isNull() ? natural : picture.size();
        image->setFloatAttribute(L"width", static_cast<float>(own.width()), true);
        image->setFloatAttribute(L"height", static_cast<float>(own.height()), true);
        image->RemoveAttrByName({L"preserveAspectRatio"});
    } else {
        // No picture to measure: the box keeps its size and moves to the origin.
        placement = QTransform::fromTranslate(x, y);
        shown = QRectF(0, 0, w, h);
    }
    image->setFloatAttribute(L"x", 0, true);
    image->setFloatAttribute(L"y", 0, true);

    // A clip path met before the import: the picture keeps what it shows.
    const std::wstring clipText = image->getAttribute(CSVGDocument::kPictureClip);
    QPainterPath clip;
    if (!clipText.empty()) {
        clip = placement.inverted().map(outlineOf(clipText));
        image->setClipPath(QTransform::fromTranslate(-crop.dx(), -crop.dy()).map(clip));
        image->RemoveAttrByName({CSVGDocument::kPictureClip});
    }

    const QTransform toCanvas = placement * transform;
    const QTransform total = crop * toCanvas;
    image->setTotalQTransform(total);
    image->setAttribute(L"transform", global.QTransformToSVGMatrix(total).getText(), true);

    QPainterPath outline = svgSegmentsToPainterPath(image->outlineSegments());
    if (outline.isEmpty())
        outline.addRect(shown);
    if (!clipText.empty())
        outline = outline.intersected(clip);
    outline = toCanvas.map(outline);
    // The outline is already where the canvas shows it: no rebuild from "d".
    image->setPath(outline);
    image->setPathHasChanged(false);
    return outline;
}

// The clip a clip path set on a text before the import (see prepareImport)
// on the canvas, where `toCanvas` places the text's own coordinates and
// `glyphs` is its laid-out outline. False when no clip was set. The marks
// leave the text.
bool takeTextClip(CSVGElement* text, const QTransform& toCanvas, const QPainterPath& glyphs, QPainterPath& region)
{
    const std::wstring inOwn = text->getAttribute(CSVGDocument::kTextClip);
    const std::wstring inBox = text->getAttribute(CSVGDocument::kTextClipBox);
    if (inOwn.empty() && inBox.empty())
        return false;
    text->RemoveAttrByName({CSVGDocument::kTextClip, CSVGDocument::kTextClipBox});
    bool clipped = false;
    if (!inOwn.empty()) {
        region = toCanvas.map(outlineOf(inOwn));
        clipped = true;
    }
    if (!inBox.empty() && toCanvas.isInvertible()) {
        const QRectF box = toCanvas.inverted().map(glyphs).boundingRect();
        const QPainterPath own =
            (QTransform(box.width(), 0, 0, box.height(), box.x(), box.y()) * toCanvas).map(outlineOf(inBox));
        region = clipped ? region.intersected(own) : own;
        clipped = true;
    }
    return clipped;
}

// Attributes of a text that its clipped outline, made a path, leaves behind.
const std::vector<std::wstring>& textOnlyAttributes()
{
    static const std::vector<std::wstring> names{L"x",
                                                 L"y",
                                                 L"transform",
                                                 L"translate-transform",
                                                 L"scale-transform",
                                                 L"rotate-transform",
                                                 L"font-family",
                                                 L"font-name",
                                                 L"font-id",
                                                 L"json-font-id",
                                                 L"font-style",
                                                 L"font-size",
                                                 L"font-weight",
                                                 L"text-anchor",
                                                 L"letter-spacing",
                                                 L"word-spacing",
                                                 L"writing-mode",
                                                 L"xml:space"};
    return names;
}

QString translated(const char* key)
{
    return QCoreApplication::translate("CSVGDocument", key);
}

// Targets of the uses being expanded on this thread, outermost first. A use
// met while its own target (or any target of the chain) is being expanded
// belongs to a reference cycle, direct or through other uses, and is refused
// like a use of its own ancestor: otherwise the copy placed for it would
// resolve to the original again, without end.
std::vector<const CSVGElement*>& expandingTargets()
{
    thread_local std::vector<const CSVGElement*> chain;
    return chain;
}

std::atomic<int> g_maxUseCopies{200000};

// Elements copied for uses since the outermost InitElement call on this
// thread began.
struct UseCopies {
    int depth = 0;
    long long copied = 0;
};

UseCopies& useCopies()
{
    thread_local UseCopies copies;
    return copies;
}

class InitScope {
public:
    InitScope()
    {
        if (useCopies().depth++ == 0)
            useCopies().copied = 0;
    }
    ~InitScope() { --useCopies().depth; }
    InitScope(const InitScope&) = delete;
    InitScope& operator=(const InitScope&) = delete;
};

class ExpansionGuard {
public:
    explicit ExpansionGuard(const CSVGElement* target) { expandingTargets().push_back(target); }
    ~ExpansionGuard() { expandingTargets().pop_back(); }
    ExpansionGuard(const ExpansionGuard&) = delete;
    ExpansionGuard& operator=(const ExpansionGuard&) = delete;
    static bool contains(const CSVGElement* target)
    {
        const auto& chain = expandingTargets();
        return std::find(chain.begin(), chain.end(), target) != chain.end();
    }
};

// ---- Numbers out of range ----------------------------------------------------
// The model keeps coordinates in single precision. A number of an imported
// element beyond that range (or one its transform carries there) would be
// written back as "inf", so such an element is refused on import.

}  // namespace

namespace importstyle {

bool inFloatRange(double v)
{
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Every number of a number list ("d", "points") read as atof_3 reads it.
bool numberListInRange(const std::wstring& text)
{
    // atof_3 reads the digits of a number without an exponent into 64 bits,
    // which a float holds: only a text with an exponent letter can hold a
    // number beyond the range, and only then is every number read. Each
    // letter is looked for with a plain character search (path data is
    // long).
    if (text.find(L'e') == std::wstring::npos && text.find(L'E') == std::wstring::npos)
        return true;
    size_t i = 0;
    const size_t n = text.size();
    auto numberChar = [](wchar_t c) {
        return CSVGGlobal::ISDigit(c) || c == L'.' || c == L'e' || c == L'E' || c == L'-' || c == L'+';
    };
    while (i < n) {
        while (i < n && !numberChar(text[i]))
            ++i;
        const size_t start = i;
        while (i < n && numberChar(text[i]))
            ++i;
        if (i > start && !inFloatRange(global.atof_3(text.data() + start, i - start)))
            return false;
    }
    return true;
}

}  // namespace importstyle

namespace {

using importstyle::inFloatRange;
using importstyle::numberListInRange;

// The first attribute holding a number beyond the single precision range,
// or an empty text when there is none.
std::wstring attributeOutOfRange(CSVGElement* e)
{
    enum class Kind { Number, List, Transform };
    struct Check {
        const wchar_t* name;
        Kind kind;
        int index;
        bool style;
    };
    // In the order of the verdict: the first failing check names the attribute.
    static const std::vector<Check> checks = [] {
        std::vector<Check> out;
        auto add = [&out](const wchar_t* name, Kind kind) {
            const int index = global.getIndexByAttrName(name);
            out.push_back({name, kind, index, global.IsStyleAttr(index)});
        };
        for (const wchar_t* name : {L"x", L"y", L"width", L"height", L"rx", L"ry", L"cx", L"cy", L"r", L"x1", L"y1",
                                    L"x2", L"y2", L"font-size", L"stroke-width"})
            add(name, Kind::Number);
        add(L"d", Kind::List);
        add(L"points", Kind::List);
        add(L"transform", Kind::Transform);
        return out;
    }();
    // The position of each plain (non-style) check by vocabulary index.
    static const std::vector<int> plainCheck = [] {
        std::vector<int> out;
        for (size_t i = 0; i < checks.size(); ++i) {
            const Check& c = checks[i];
            if (c.style || c.index < 0)
                continue;
            if (static_cast<size_t>(c.index) >= out.size())
                out.resize(static_cast<size_t>(c.index) + 1, -1);
            out[static_cast<size_t>(c.index)] = static_cast<int>(i);
        }
        return out;
    }();
    auto fails = [](const Check& c, const std::wstring& value) {
        switch (c.kind) {
        case Kind::Number: return !value.empty() && !inFloatRange(global.atof_3(value));
        case Kind::List: return !numberListInRange(value);
        case Kind::Transform: {
            if (value.empty())
                return false;
            const CSVGMatrix& m = transformOf(value);
            for (float v : {m.a, m.b, m.c, m.d, m.e, m.f})
                if (!inFloatRange(v))
                    return true;
            return false;
        }
        }
        return false;
    };
    // A path's "d" read without an exponent letter holds no number beyond
    // the range (see numberListInRange): its reading told so already.
    static const int dIndex = global.getIndexByAttrName(L"d");
    const int inRangeData =
        e->getNodeType() == SVGNode::Path && static_cast<CSVGElementPath*>(e)->dataHoldsNoExponentLetter() ? dIndex
                                                                                                           : -1;
    // Plain attributes answer from the stored ones, found in one pass;
    // style properties as the element answers them.
    size_t first = checks.size();
    for (const auto& entry : e->storedAttributes()) {
        if (entry.first < 0 || static_cast<size_t>(entry.first) >= plainCheck.size() || entry.first == inRangeData)
            continue;
        const int at = plainCheck[static_cast<size_t>(entry.first)];
        if (at >= 0 && static_cast<size_t>(at) < first && fails(checks[static_cast<size_t>(at)], entry.second))
            first = static_cast<size_t>(at);
    }
    for (size_t i = 0; i < first; ++i) {
        if (checks[i].style && fails(checks[i], e->attributeAt(checks[i].index))) {
            first = i;
            break;
        }
    }
    return first < checks.size() ? std::wstring(checks[first].name) : std::wstring();
}

bool outlineInRange(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!inFloatRange(e.x) || !inFloatRange(e.y))
            return false;
    }
    return true;
}

const std::vector<std::wstring>& modelAttributes()
{
    static const std::vector<std::wstring> names{
        L"stroke-dasharray", L"stroke",     L"stroke-width", L"stroke-opacity", L"fill",
        L"fill-opacity",     L"color-name", L"style",        L"opacity",        L"class"};
    return names;
}

}  // namespace

namespace importstyle {

// Pen identification: the first pen of width `w` decides; its first colour
// containing `stroke` gives the pen ids.
bool penOf(float w, const std::wstring& stroke, int& groupId, int& colorId)
{
    if (stroke.empty())
        return false;
    const QList<STRUCT_BRUSH_DATA> pens = Common::Instance()->getBrushData();
    for (const STRUCT_BRUSH_DATA& pen : pens) {
        if (!(pen.thickness == w))
            continue;
        // The stroke is made a text to compare only once a pen has its width.
        const QString c = QString::fromStdWString(stroke);
        for (const STRUCT_BRUSH_COLOR_DATA& colour : pen.colorList) {
            if (colour.color.contains(c)) {
                groupId = pen.brushId;
                colorId = colour.colorId;
                return true;
            }
        }
        return false;
    }
    return false;
}

void identifyPen(CSVGElement* target, float w, const std::wstring& stroke)
{
    int group = 0;
    int color = 0;
    if (!penOf(w, stroke, group, color))
        return;
    target->setAttribute(L"pen-group-id", std::to_wstring(group), true);
    target->setAttribute(L"pen-color-id", std::to_wstring(color), true);
}

bool cutTypeSetsStrokeOpacity(const std::wstring& marker)
{
    return marker == L"_ct_jc" || marker == L"_ct_bw" || marker == L"_ct_pc";
}

// The opacity the file gives a shape's fill or stroke (vocabulary index
// `index`): its own value or the one it inherits, a number or a
// percentage, without the cap the "opacity" property puts on it (which
// stays a property of its own). 1 when the file gives none.
bool opacityValue(const std::wstring& given, float& value)
{
    // Most elements give none: no text is made for them.
    if (given.empty())
        return false;
    // Digits with at most one point between them (what files mostly give)
    // are read from their characters in place, rounded to the nearest
    // number as the text's conversion rounds them, with no text made.
    constexpr size_t kPlainLength = 24;
    if (given.size() < kPlainLength) {
        char plain[kPlainLength];
        size_t points = 0;
        size_t n = 0;
        for (; n < given.size(); ++n) {
            const wchar_t c = given[n];
            if (c == L'.')
                ++points;
            else if (!CSVGGlobal::ISDigit(c))
                break;
            plain[n] = static_cast<char>(c);
        }
        double v = 0;
        if (n == given.size() && points <= 1 && given.front() != L'.' && given.back() != L'.'
            && std::from_chars(plain, plain + n, v).ptr == plain + n && std::isfinite(v)) {
            value = static_cast<float>(std::clamp(v, 0.0, 1.0));
            return true;
        }
    }
    QString text = QString::fromStdWString(given).trimmed();
    if (text.isEmpty() || text == QLatin1String("inherit"))
        return false;
    const bool share = text.endsWith(QLatin1Char('%'));
    if (share)
        text.chop(1);
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = static_cast<float>(std::clamp(share ? v / 100.0 : v, 0.0, 1.0));
    return true;
}

float fileOpacity(CSVGElement* e, int index)
{
    float value = 1.0f;
    for (CSVGElement* at = e; at && at->IsStyleable(); at = at->getParentNode())
        if (opacityValue(static_cast<CSVGElementStyleable*>(at)->ownStyleValue(index), value))
            return value;
    return 1.0f;
}

// The cut-type style shows base and ripple cuts opaque, and every cut type
// but print-then-cut and foil with an opaque stroke; what the file draws
// lighter keeps its opacity.
void keepFileOpacities(CSVGElement* e, const std::wstring& marker, float fill, float stroke)
{
    const ImportNames& n = importNames();
    if (fill < 1.0f && (marker == L"_ct_jc" || marker == L"_ct_bw"))
        e->setAttributeAt(n.fillOpacity, svgNumber(fill), true);
    if (stroke < 1.0f && marker != L"_ct_pc" && marker != L"_ct_bzy")
        e->setAttributeAt(n.strokeOpacity, svgNumber(stroke), true);
}

// A stroke value of `to`: its own, else the one `from` draws with
// (inherited included).
std::wstring strokeValue(CSVGElementShape* from, CSVGElementShape* to, int index)
{
    const std::wstring& own = to->attributeAt(index);
    return own.empty() ? std::wstring(from->usedStyleValue(index)) : own;
}

// Each number of a dash list times `factor` (a list with percentages, or
// "none", stays as it is).
std::wstring scaledDashes(const std::wstring& dashes, double factor)
{
    const QString text = QString::fromStdWString(dashes).trimmed();
    if (text.isEmpty() || text == QLatin1String("none") || text.contains(QLatin1Char('%')))
        return dashes;
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    std::wstring out;
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        if (!ok)
            return dashes;
        if (!out.empty())
            out += L' ';
        out += svgNumber(v * factor, 4);
    }
    return out;
}

// A transform folded into the outline of the path `to` (made from, or
// being, `from`) is folded into its stroke too. A turn, mirror and even
// scale widen the stroke and its dashes by the scale; any other transform
// (a skew, an uneven scale) stays as the stroke's own transform, which the
// file is written with (see CSVGElementPath::Toxml). Shapes without a
// stroke are left alone.
void foldStroke(CSVGElementShape* from, CSVGElementShape* to, const QTransform& t)
{
    // A move leaves the stroke as it is: its paint is not asked for.
    const QTransform linear(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
    if (linear.isIdentity())
        return;
    const ImportNames& n = importNames();
    const std::wstring& paint = from->usedStyleValue(n.stroke);
    if (paint.empty() || paint == L"none")
        return;
    const std::wstring& kept = to->attributeAt(n.strokeTransform);
    if (!kept.empty()) {
        CSVGMatrix m;
        m.setText(kept);
        const QTransform both = global.SVGMatrixToQTransform(m) * linear;
        to->setAttributeAt(n.strokeTransform, global.QTransformToSVGMatrix(both).getText(), true);
        return;
    }
    // Even when both columns are as long and at a right angle.
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double lengthA = a * a + b * b, lengthB = c * c + d * d;
    const double tolerance = 1e-6 * std::max(lengthA, lengthB);
    if (std::fabs(lengthA - lengthB) > tolerance || std::fabs(a * c + b * d) > tolerance) {
        to->setAttributeAt(n.strokeTransform, global.QTransformToSVGMatrix(linear).getText(), true);
        return;
    }
    const double scale = std::sqrt(lengthA);
    const std::wstring width = strokeValue(from, to, n.strokeWidth);
    const float w = width.empty() ? 1.0f : global.atof_3(width);
    to->setAttributeAt(n.strokeWidth, svgNumber(w * scale, 4), true);
    const std::wstring dashes = strokeValue(from, to, n.strokeDasharray);
    if (!dashes.empty())
        to->setAttributeAt(n.strokeDasharray, scaledDashes(dashes, scale), true);
    const std::wstring offset = strokeValue(from, to, n.strokeDashoffset);
    if (!offset.empty())
        to->setAttributeAt(n.strokeDashoffset, svgNumber(global.atof_3(offset) * scale, 4), true);
}

// A length of a paint server's tile: a number, or a percentage as a fraction.
double serverLength(CSVGDocument* doc, CSVGElement* server, const wchar_t* name, double fallback)
{
    const std::wstring text = paintServerValue(doc, server, name);
    if (text.empty())
        return fallback;
    const double v = static_cast<double>(global.atof_3(text));
    return text.back() == L'%' ? v / 100 : v;
}

// A transform folded into the outline of `to` (made from, or being, `from`,
// whose box was `box` before) is carried into the paint servers that fill
// and stroke it: a pattern paints it through a pattern of its own in user
// space that names the first for its tiles (their box resolved in the
// shape's former box, the rest of the way through "patternTransform"), a
// gradient in user space through one whose "gradientTransform" takes the
// fold. A gradient in the units of the box stays as it is.
// `boxOf` answers the box; it is asked once, before anything is written,
// and only for a shape painted by a server (most paint with colours, and
// the box of an outline just mapped is worked out anew).
template <class BoxOf>
void carryPaintOf(CSVGDocument* doc, CSVGElementShape* from, CSVGElementShape* to, const QTransform& t, BoxOf&& boxOf)
{
    // A change within what the written numbers round away is none: a
    // saved file read again takes no new paint servers.
    constexpr qreal kLinear = 1e-3;
    constexpr qreal kMove = 5e-2;
    if (qAbs(t.m11() - 1) < kLinear && qAbs(t.m12()) < kLinear && qAbs(t.m21()) < kLinear && qAbs(t.m22() - 1) < kLinear
        && qAbs(t.dx()) < kMove && qAbs(t.dy()) < kMove)
        return;
    const ImportNames& n = importNames();
    QRectF box;
    bool boxKnown = false;
    for (const int name : {n.fill, n.stroke}) {
        // Read in place: most shapes paint with colours.
        const std::wstring& paint = from->usedStyleValue(name);
        if (paint.find(L"url(") == std::wstring::npos)
            continue;
        if (!boxKnown) {
            box = boxOf();
            boxKnown = true;
        }
        const std::wstring id = global.UrlStringGetId(paint);
        CSVGElement* server = doc->getElementById(id);
        CSVGElement* parent = server ? server->getParentNode() : nullptr;
        const unsigned short type = server ? server->getNodeType() : 0;
        const bool pattern = type == SVGNode::Pattern;
        if (!parent || (!pattern && type != SVGNode::LinearGradient && type != SVGNode::RadialGradient))
            continue;
        const wchar_t* transformName = pattern ? L"patternTransform" : L"gradientTransform";
        const bool userSpace =
            paintServerValue(doc, server, pattern ? L"patternUnits" : L"gradientUnits") == L"userSpaceOnUse";
        if (!pattern && !userSpace)
            continue;
        const QTransform own = global.transformOfText(paintServerValue(doc, server, transformName));
        CSVGElement* carried = doc->createElement(pattern ? L"pattern" : server->getTagName());
        if (!carried)
            continue;
        QTransform inner;
        if (pattern) {
            // The tile in the shape's former user space; content in the
            // units of the box (without a viewBox) is scaled by the box:
            // the tile is given in units that scale alike.
            QRectF tile(serverLength(doc, server, L"x", 0), serverLength(doc, server, L"y", 0),
                        serverLength(doc, server, L"width", 0), serverLength(doc, server, L"height", 0));
            if (!userSpace)
                tile = QRectF(box.x() + tile.x() * box.width(), box.y() + tile.y() * box.height(),
                              tile.width() * box.width(), tile.height() * box.height());
            if (paintServerValue(doc, server, L"viewBox").empty()
                && paintServerValue(doc, server, L"patternContentUnits") == L"objectBoundingBox" && box.width() > 0
                && box.height() > 0) {
                inner = QTransform::fromScale(box.width(), box.height());
                tile = QRectF(tile.x() / box.width(), tile.y() / box.height(), tile.width() / box.width(),
                              tile.height() / box.height());
            }
            carried->setAttribute(L"patternUnits", L"userSpaceOnUse", true);
            carried->setAttribute(L"patternContentUnits", L"userSpaceOnUse", true);
            carried->setAttribute(L"x", svgNumber(tile.x(), 6), true);
            carried->setAttribute(L"y", svgNumber(tile.y(), 6), true);
            carried->setAttribute(L"width", svgNumber(tile.width(), 6), true);
            carried->setAttribute(L"height", svgNumber(tile.height(), 6), true);
        }
        carried->setAttribute(L"xlink:href", L"#" + id, true);
        carried->setAttribute(transformName, global.QTransformToSVGMatrix(inner * own * t).getText(), true);
        carried->setAttribute(L"id", doc->GenerateId(carried->getTagName()), true);
        parent->addChild(carried, false, false);
        to->setAttributeAt(name, L"url(#" + carried->getAttributeId() + L")", true);
    }
}

void carryPaint(CSVGDocument* doc, CSVGElementShape* from, CSVGElementShape* to, const QTransform& t, const QRectF& box)
{
    carryPaintOf(doc, from, to, t, [&box]() { return box; });
}

void carryPaint(CSVGDocument* doc, CSVGElementShape* from, CSVGElementShape* to, const QTransform& t,
                const QPainterPath& outline)
{
    carryPaintOf(doc, from, to, t, [&outline]() { return outline.boundingRect(); });
}

bool strokeWidthGiven(const std::wstring& width)
{
    const size_t start = width.find_first_not_of(L" \t\r\n");
    return start != std::wstring::npos
           && (std::iswdigit(width[start]) || width[start] == L'.' || width[start] == L'+' || width[start] == L'-');
}

// The stroke width every imported shape is given: its own, else the one it
// inherits; none at all, or one that is no number, becomes 1 (SVG's
// initial width). A width of 0 the file gives stays: that stroke is not
// drawn.
void ownStrokeWidth(CSVGElementShape* from, CSVGElementShape* to)
{
    const ImportNames& n = importNames();
    const std::wstring* given = &to->attributeAt(n.strokeWidth);
    if (given->empty()) {
        const std::wstring inherited = from->usedStyleValue(n.strokeWidth);
        if (!inherited.empty()) {
            to->setAttributeAt(n.strokeWidth, inherited, true);
            given = &to->attributeAt(n.strokeWidth);
        }
    }
    if (given->empty() || (global.atof_3(*given) == 0.0f && !strokeWidthGiven(*given)))
        to->setAttributeAt(n.strokeWidth, L"1", true);
}

void applyCutTypeStyle(CSVGDocument* doc, CSVGElement* e, const std::wstring& marker)
{
    const ImportNames& n = importNames();
    static const std::wstring zero(L"0");
    static const std::wstring one(L"1");
    if (marker == L"_ct_jc" || marker == L"_ct_bw") {
        e->setAttributeAt(n.fillOpacity, one, true);
        e->setAttributeAt(n.strokeOpacity, one, true);
    } else if (marker == L"_ct_pc") {
        e->setAttributeAt(n.fillOpacity, one, true);
        e->setAttributeAt(n.strokeOpacity, zero, true);
    } else if (marker == L"_ct_bzy") {
        doc->initBZYElement(e);
    } else if (marker == L"_ct_yw") {
        e->setAttributeAt(n.strokeWidth, one, true);
        e->setAttributeAt(n.fillOpacity, zero, true);
        e->setAttributeAt(n.strokeDasharray, L"20 10", true);
    } else {
        e->setAttributeAt(n.fillOpacity, zero, true);
    }
}

// A length attribute of a basic shape: its value, and whether it was given.
float shapeLength(CSVGElement* e, const wchar_t* name, bool& given)
{
    const std::wstring text = e->getAttribute(name);
    given = !text.empty() && text != L"auto";
    return given ? e->getFloatAttribute(name) : 0.0f;
}

// A corner or ellipse radius pair as SVG reads it: a negative or missing
// radius is "auto" and takes the other one; a corner with a radius of 0 is
// square.
void resolveRadii(CSVGElement* e, const wchar_t* xName, const wchar_t* yName, bool zeroWhenBothAuto)
{
    bool hasX = false, hasY = false;
    float rx = shapeLength(e, xName, hasX);
    float ry = shapeLength(e, yName, hasY);
    const bool autoX = !hasX || rx < 0, autoY = !hasY || ry < 0;
    if (!autoX && !autoY) {
        // Corners of which one radius is 0 are square.
        if (zeroWhenBothAuto && (rx == 0) != (ry == 0)) {
            e->setFloatAttribute(xName, 0, true);
            e->setFloatAttribute(yName, 0, true);
        }
        return;
    }
    if (autoX && !autoY)
        rx = ry;
    else if (autoY && !autoX)
        ry = rx;
    else if (zeroWhenBothAuto)
        rx = ry = 0;
    else
        return;
    if (hasX || !autoY)
        e->setFloatAttribute(xName, rx, true);
    if (hasY || !autoX)
        e->setFloatAttribute(yName, ry, true);
}

bool startsWithMove(const std::wstring& d)
{
    const size_t first = d.find_first_not_of(L" \t\r\n");
    return first != std::wstring::npos && (d[first] == L'M' || d[first] == L'm');
}

QString unrenderedReason(CSVGElementShape* s)
{
    static const int display = global.getIndexByAttrName(L"display");
    // Read without working out the whole used style: the import changes
    // the style next.
    if (s->usedStyleValue(display) == L"none")
        return QStringLiteral("display none");
    bool given = false;
    switch (s->getNodeType()) {
    case SVGNode::Rect: {
        bool hasHeight = false;
        const float w = shapeLength(s, L"width", given);
        const float h = shapeLength(s, L"height", hasHeight);
        if (!given || !hasHeight || w <= 0 || h <= 0)
            return QStringLiteral("no width or height");
        resolveRadii(s, L"rx", L"ry", true);
        break;
    }
    case SVGNode::Circle:
        if (shapeLength(s, L"r", given) <= 0)
            return QStringLiteral("no radius");
        break;
    case SVGNode::Ellipse: {
        resolveRadii(s, L"rx", L"ry", false);
        bool hasY = false;
        const float rx = shapeLength(s, L"rx", given);
        const float ry = shapeLength(s, L"ry", hasY);
        if (!given || !hasY || rx <= 0 || ry <= 0)
            return QStringLiteral("no radius");
        break;
    }
    case SVGNode::Path: {
        static const int dIndex = global.getIndexByAttrName(L"d");
        if (!startsWithMove(s->attributeAt(dIndex)))
            return QStringLiteral("path data without a first move");
        break;
    }
    case SVGNode::Text: {
        // Characters of no size draw nothing (a tspan may give its own).
        float size = 0;
        if (svgtext::parseFontSize(s->getAttribute(L"font-size"), size) && size <= 0
            && !static_cast<CSVGElementText*>(s)->HasChildTSpan())
            return QStringLiteral("font size 0");
        break;
    }
    default: break;
    }
    return QString();
}

}  // namespace importstyle

void CSVGDocument::forgetIdsOf(CSVGElement* element)
{
    if (!element)
        return;
    std::vector<CSVGElement*> all;
    element->GetAllElementFlat(all, true);
    const std::set<CSVGElement*> doomed(all.begin(), all.end());
    QMutexLocker lock(&m_idMutex);
    m_idTable.forEach([&](CSVGIdTable::Entry& entry) {
        if (entry.element && doomed.count(entry.element))
            unmapId(entry);
    });
}

namespace {

// `value` with every "url(#old)" (quotes and blanks inside allowed) whose id
// `rename` gives a new one naming that instead; false when none did.
template <typename Rename>
bool renameUrls(std::wstring& value, Rename rename)
{
    bool changed = false;
    for (size_t at = value.find(L"url("); at != std::wstring::npos; at = value.find(L"url(", at + 4)) {
        size_t start = at + 4;
        while (start < value.size() && (value[start] == L' ' || value[start] == L'\'' || value[start] == L'"'))
            ++start;
        if (start >= value.size() || value[start] != L'#')
            continue;
        ++start;
        size_t end = start;
        while (end < value.size() && value[end] != L')' && value[end] != L'\'' && value[end] != L'"'
               && value[end] != L' ')
            ++end;
        const std::wstring* to = rename(value.substr(start, end - start));
        if (!to)
            continue;
        value.replace(start, end - start, *to);
        changed = true;
    }
    return changed;
}

// Whether `reference`, without "#", is read as naming an element of the
// design: a textPath's path (found by its id as the text is laid out).
bool namesPathById(CSVGElement* e, const std::wstring& reference)
{
    return e->getNodeType() == SVGNode::TextPath && !reference.empty()
           && reference.find_first_of(L":/(") == std::wstring::npos;
}

// An attribute of an element that names an element by its id.
using Reference = std::pair<CSVGElement*, int>;

// The attributes of `all` that name elements ("href" and "xlink:href" of
// "#id", or of a path's id on a textPath; "url(#id)" in any value), each
// id named handed to `named`.
template <typename Named>
std::vector<Reference> referencesOf(const std::vector<CSVGElement*>& all, Named named)
{
    static const int hrefIndex = global.getIndexByAttrName(L"href");
    static const int xlinkIndex = global.getIndexByAttrName(L"xlink:href");
    std::vector<Reference> referring;
    for (CSVGElement* e : all) {
        if (!e)
            continue;
        for (const auto& entry : e->storedAttributes()) {
            const std::wstring& value = entry.second;
            if (entry.first == hrefIndex || entry.first == xlinkIndex) {
                // A textPath is read as naming its path by id also without
                // the "#" (some programs write it so).
                const bool hash = !value.empty() && value[0] == L'#';
                if ((hash && value.size() < 2) || (!hash && !namesPathById(e, value)))
                    continue;
                named(hash ? value.substr(1) : value);
            } else if (value.find(L"url(") != std::wstring::npos) {
                std::wstring scan = value;
                renameUrls(scan, [&named](const std::wstring& id) -> const std::wstring* {
                    named(id);
                    return nullptr;
                });
            } else {
                continue;
            }
            referring.emplace_back(e, entry.first);
        }
    }
    return referring;
}

// Each of `referring` names, for every id `rename` gives a new one, that.
template <typename Rename>
void renameReferences(const std::vector<Reference>& referring, Rename rename)
{
    static const int hrefIndex = global.getIndexByAttrName(L"href");
    static const int xlinkIndex = global.getIndexByAttrName(L"xlink:href");
    for (const auto& [e, index] : referring) {
        std::wstring value = e->storedAttributes().valueRef(index);
        if (index == hrefIndex || index == xlinkIndex) {
            const std::wstring* to = rename(value[0] == L'#' ? value.substr(1) : value);
            if (!to)
                continue;
            value = L"#" + *to;
        } else if (!renameUrls(value, rename)) {
            continue;
        }
        e->setAttribute(global.getAttrNameByIndex(index), value, false);
    }
}

// Whether `e` is a definition a shape's paint can bring along: a paint
// server, or what stands in a "defs" (below `top`).
bool paintDefinition(CSVGElement* e, CSVGElement* top)
{
    const unsigned short type = e->getNodeType();
    if (type == SVGNode::LinearGradient || type == SVGNode::RadialGradient || type == SVGNode::Pattern)
        return true;
    for (CSVGElement* a = e->getParentNode(); a && a != top; a = a->getParentNode())
        if (a->getNodeType() == SVGNode::Defs)
            return true;
    return false;
}

}  // namespace

void CSVGDocument::followRenamedIds(CSVGElement* root)
{
    if (!root)
        return;
    static const int layerIndex = global.getIndexByAttrName(L"layer-id");
    static const int idIndex = global.getIndexByAttrName(L"id");
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, true);
    // The ids named by references, and the attributes that name them
    // (most designs have none: nothing more is done then).
    std::unordered_map<std::wstring, std::wstring> renamed;
    const std::vector<Reference> referring =
        referencesOf(all, [&renamed](const std::wstring& id) { renamed.emplace(id, std::wstring()); });
    if (referring.empty())
        return;
    // The new id of each element named by its old one, the first in the
    // file's order where several said the same.
    for (CSVGElement* e : all) {
        if (!e)
            continue;
        const std::wstring& was = e->storedAttributes().valueRef(layerIndex);
        const std::wstring& is = e->storedAttributes().valueRef(idIndex);
        if (was.empty() || is.empty() || was == is)
            continue;
        const auto it = renamed.find(was);
        if (it != renamed.end() && it->second.empty())
            it->second = is;
    }
    renameReferences(referring, [this, &renamed](const std::wstring& id) -> const std::wstring* {
        const auto it = renamed.find(id);
        if (it == renamed.end() || it->second.empty())
            return nullptr;
        // An id some element still carries is no renamed one.
        CSVGElement* holder = getElementById(id);
        return holder && holder->getAttributeId() == id ? nullptr : &it->second;
    });
}

CSVGElement* CSVGDocument::definitions()
{
    if (!m_root)
        return nullptr;
    for (CSVGElement* child : m_root->childList())
        if (child && child->getNodeType() == SVGNode::Defs)
            return child;
    CSVGElement* defs = createElement(L"defs");
    if (defs)
        m_root->addChild(defs, true, false);
    return defs;
}

void CSVGDocument::adoptPaintServers(CSVGElement* svg)
{
    if (!svg || !m_root)
        return;
    // Most files paint with colours alone: a look at the kinds of their
    // elements spares them the walk through the used paint.
    std::vector<CSVGElement*> all;
    svg->GetAllElementFlat(all, true);
    if (std::none_of(all.begin(), all.end(), [](CSVGElement* e) {
            const unsigned short type = e->getNodeType();
            return type == SVGNode::LinearGradient || type == SVGNode::RadialGradient || type == SVGNode::Pattern;
        }))
        return;
    // The servers the shapes paint with and what those name in turn (the
    // gradient whose stops a gradient takes, the pattern whose tiles a
    // pattern takes, what a tile paints with), looked up in the file alone.
    // A chain of thousands of gradients, each naming the next, is met once
    // per element: the names and elements met are looked up in sets.
    std::vector<CSVGElement*> taken;
    std::unordered_set<CSVGElement*> isTaken;
    {
        const TreeScope alone(this, svg);
        std::vector<std::wstring> ids;
        importstyle::collectPaintedBy(svg, ids);
        std::unordered_set<std::wstring> named(ids.begin(), ids.end());
        for (size_t i = 0; i < ids.size(); ++i) {
            CSVGElement* e = getElementById(ids[i]);
            if (!e || !paintDefinition(e, svg) || !isTaken.insert(e).second)
                continue;
            taken.push_back(e);
            std::vector<CSVGElement*> inner;
            e->GetAllElementFlat(inner, true);
            referencesOf(inner, [&ids, &named](const std::wstring& id) {
                if (named.insert(id).second)
                    ids.push_back(id);
            });
        }
    }
    if (taken.empty())
        return;
    // One inside another goes with it.
    const auto within = [&isTaken](CSVGElement* e) {
        for (CSVGElement* a = e->getParentNode(); a; a = a->getParentNode())
            if (isTaken.count(a))
                return true;
        return false;
    };
    taken.erase(std::remove_if(taken.begin(), taken.end(), within), taken.end());
    // Every id they hold is given anew, so that none meets an id of the
    // design (an earlier upload of the same file, another file's "g1"),
    // and the file's references follow.
    std::unordered_map<std::wstring, std::wstring> renamed;
    for (CSVGElement* top : taken) {
        std::vector<CSVGElement*> inner;
        top->GetAllElementFlat(inner, true);
        for (CSVGElement* e : inner) {
            const std::wstring was = e->getAttributeId();
            if (was.empty())
                continue;
            forgetIdEntry(was, e);
            const std::wstring is = GenerateId(e->getTagName());
            e->setAttribute(L"id", is, false);
            renamed.emplace(was, is);
        }
    }
    renameReferences(referencesOf(all, [](const std::wstring&) {}),
                     [&renamed](const std::wstring& id) -> const std::wstring* {
                         const auto it = renamed.find(id);
                         return it == renamed.end() ? nullptr : &it->second;
                     });
    // Taken from each parent at once (one by one, each removal would look
    // through and mark all the siblings left).
    const std::unordered_set<CSVGElement*> moving(taken.begin(), taken.end());
    std::vector<CSVGElement*> parents;
    std::unordered_set<CSVGElement*> hasParent;
    for (CSVGElement* top : taken)
        if (CSVGElement* parent = top->getParentNode(); parent && hasParent.insert(parent).second)
            parents.push_back(parent);
    for (CSVGElement* parent : parents)
        parent->removeChildrenOnly([&moving](CSVGElement* child) { return moving.count(child) != 0; });
    CSVGElement* defs = definitions();
    for (CSVGElement* top : taken)
        defs->addChild(top, true, false);
}

void CSVGDocument::setMaxUseCopies(int elements)
{
    g_maxUseCopies.store(elements);
}

int CSVGDocument::maxUseCopies()
{
    return g_maxUseCopies.load();
}

namespace {

// One InitElement call: brings one element (and, for groups, its content)
// into the form the canvas works with, under the file's name. One step per
// element kind; the content of a group is brought in by an import of its
// own, which knows whether a fold above boxes it.
class ElementImport;

// A group being imported: its content is imported by an import of its own,
// child by child, then the group itself.
struct GroupImport {
    CSVGElement* element = nullptr;
    CSVGElementShape* shape = nullptr;
    QTransform transform;
    bool folds = false;
    bool foldBoxes = false;
    std::unique_ptr<ElementImport> content;
    std::vector<CSVGElement*> children;
    size_t next = 0;
    std::vector<CSVGElement*> uses;
};

class ElementImport {
public:
    ElementImport(CSVGDocument* doc, const QString& name)
        : m_doc(doc), m_name(name), m_wname(name.toStdWString()), m_names(importNames())
    {}

    CSVGElement* run(CSVGElement* element);

    // run() in two parts around a group's content: true when `element` is
    // a group whose content is to be imported (by group.content, each child
    // with takeChild, or all at once with importContent) before leave()
    // finishes it; false when the element is imported already, `result`
    // what it became (null: it was dropped).
    bool enter(CSVGElement* element, GroupImport& group, CSVGElement*& result);
    // A child of the group: a use waits for the end of the content (its
    // target may lie after it); true when it is a group itself, `inner`
    // then what enter() prepared of it.
    static bool takeChild(GroupImport& group, CSVGElement* child, GroupImport& inner);
    static void importContent(GroupImport& group);
    CSVGElement* leave(GroupImport& group);

private:
    // The import of the content of a group, under the same name.
    ElementImport(const ElementImport& outer, bool boxedAbove) : ElementImport(outer) { m_boxedAbove = boxedAbove; }

    CSVGElement* refuse(CSVGElement* element, const std::wstring& what);
    void styleOwn(CSVGElementShape* s, bool isText);
    void nameOwn(CSVGElementShape* s, const std::wstring& marker, bool isText);
    void paintOwn(CSVGElementShape* s, const std::wstring& marker, bool isText);
    void styleConverted(CSVGElementShape* old, CSVGElementShape* n);
    CSVGElement* useTarget(CSVGElement* use);
    CSVGElement* placeUsed(CSVGElement* use, CSVGElement* target);

    void beginGroup(CSVGElement* element, CSVGElementShape* shape, GroupImport& group);
    void endGroup(GroupImport& group);
    CSVGElement* initPath(CSVGElement* element, CSVGElementShape* shape);
    CSVGElement* initText(CSVGElement* element, CSVGElementShape* shape);
    CSVGElement* regroup(CSVGElement* element);
    void initImage(CSVGElement* element, CSVGElementShape* shape);
    CSVGElement* convertToPath(CSVGElement* element, CSVGElementShape* shape, unsigned short type);
    CSVGElement* makeFoilAttachGroup(CSVGElement* element, CSVGElementShape* shape);

    CSVGDocument* m_doc;
    QString m_name;
    std::wstring m_wname;
    const ImportNames& m_names;
    // The transform of a group above is folded into what this import brings
    // in, after it: that fold maps and boxes it again.
    bool m_boxedAbove = false;
};

CSVGElement* ElementImport::run(CSVGElement* element)
{
    GroupImport group;
    CSVGElement* result = nullptr;
    if (!enter(element, group, result))
        return result;
    importContent(group);
    return leave(group);
}

bool ElementImport::takeChild(GroupImport& group, CSVGElement* child, GroupImport& inner)
{
    if (!child)
        return false;
    if (child->getNodeType() == SVGNode::Use) {
        group.uses.push_back(child);
        return false;
    }
    CSVGElement* result = nullptr;
    return group.content->enter(child, inner, result);
}

void ElementImport::importContent(GroupImport& group)
{
    while (group.next < group.children.size()) {
        GroupImport inner;
        if (takeChild(group, group.children[group.next++], inner)) {
            importContent(inner);
            group.content->leave(inner);
        }
    }
}

CSVGElement* ElementImport::leave(GroupImport& group)
{
    endGroup(group);
    CSVGElement* element = group.element;
    if (element->getNodeType() == SVGNode::G
        && element->getAttribute(L"layer-id").find(L"_ct_fs") != std::wstring::npos)
        return makeFoilAttachGroup(element, group.shape);
    return element;
}

bool ElementImport::enter(CSVGElement* element, GroupImport& group, CSVGElement*& result)
{
    result = nullptr;
    CSVGElementShape* shape = asShape(element);
    if (!shape)
        return false;
    const std::wstring outOfRange = attributeOutOfRange(element);
    if (!outOfRange.empty()) {
        result = refuse(element, outOfRange);
        return false;
    }

    // What the file does not draw is neither drawn nor cut here: content
    // with "display: none" (its own or an ancestor's), and shapes the SVG
    // rules leave unrendered (no width or height, no radius, path data that
    // does not start with a move).
    const QString unrendered = importstyle::unrenderedReason(shape);
    if (!unrendered.isEmpty()) {
        qCDebug(lcDorvik).noquote() << "import:" << QString::fromStdWString(element->getTagName())
                                    << QString::fromStdWString(element->getAttributeId())
                                    << "is not drawn:" << unrendered;
        if (CSVGElement* parent = element->getParentNode()) {
            parent->removeChildOnly(element);
            m_doc->forgetIdsOf(element);
            delete element;
        }
        return false;
    }

    const unsigned short type = element->getNodeType();
    if (type == SVGNode::G || type == SVGNode::Distort || type == SVGNode::Merge) {
        beginGroup(element, shape, group);
        return true;
    }
    result = element;
    if (type == SVGNode::Path)
        result = initPath(element, shape);
    else if (type == SVGNode::Text)
        result = initText(element, shape);
    else if (type == SVGNode::Switch || type == SVGNode::Symbol || type == SVGNode::A)
        result = regroup(element);
    else if (type == SVGNode::Image)
        initImage(element, shape);
    else if (type == SVGNode::Use)
        result = placeUsed(element, useTarget(element));
    else
        result = convertToPath(element, shape, type);
    return false;
}

// Refuses the element: logged, taken out of its tree and freed.
CSVGElement* ElementImport::refuse(CSVGElement* element, const std::wstring& what)
{
    qCWarning(lcDorvik).noquote() << "import:" << QString::fromStdWString(element->getTagName())
                                  << QString::fromStdWString(element->getAttributeId()) << "dropped, its"
                                  << QString::fromStdWString(what) << "leaves the number range";
    if (CSVGElement* parent = element->getParentNode()) {
        parent->removeChildOnly(element);
        m_doc->forgetIdsOf(element);
        delete element;
    }
    return nullptr;
}

// Path and text import style (the common part).
void ElementImport::styleOwn(CSVGElementShape* s, bool isText)
{
    const Marker m = findMarker(s->idText());
    // A text takes its names first: it hands its attributes on to its runs
    // as it stores them. A path takes them after its paint, whose
    // properties have the lower indices: added first, they move fewer of
    // the attributes kept in index order.
    if (isText)
        nameOwn(s, m.marker, true);
    paintOwn(s, m.marker, isText);
    if (!isText)
        nameOwn(s, m.marker, false);
}

// The cut type, names and generated id of an imported path or text.
void ElementImport::nameOwn(CSVGElementShape* s, const std::wstring& marker, bool isText)
{
    s->setAttributeAt(m_names.ctype, marker, true);
    if (isText) {
        // A copy: a text hands its attributes on to its runs after storing.
        s->setAttributeAt(m_names.layerId, std::wstring(s->idText()), true);
        // A text on a path is named by the characters it shows, those on
        // the path among them.
        auto* text = dynamic_cast<CSVGElementText*>(s);
        CSVGElement* onPath = text ? text->textPathChild() : nullptr;
        std::wstring name = s->getNodeValue();
        if (onPath)
            name = (QString::fromStdWString(name) + QLatin1Char(' ') + QString::fromStdWString(onPath->getNodeValue()))
                       .simplified()
                       .toStdWString();
        s->setAttributeAt(m_names.name, name, false);
    } else {
        s->setAttributeAt(m_names.name, m_wname, true);
        s->setAttributeAt(m_names.layerId, s->idText(), true);
    }
    s->setAttributeAt(m_names.id, m_doc->generatedIdText(s->getTagName()), true);
}

// The paint of an imported path or text, made its own.
void ElementImport::paintOwn(CSVGElementShape* s, const std::wstring& marker, bool isText)
{
    // The used style is worked out once, after the writes below. The stroke
    // is kept for the pen below; the fill is stored from where it is read
    // (the store takes values of the element's own), before anything else
    // changes the style: a fill of none is stored white at once.
    const float fillOpacity = importstyle::fileOpacity(s, m_names.fillOpacity);
    const float strokeOpacity = importstyle::fileOpacity(s, m_names.strokeOpacity);
    // Copied into room kept on this thread: a load imports one shape after
    // another, and nothing below imports another before the pen is found.
    thread_local std::wstring stroke;
    stroke = s->usedStyleValue(m_names.stroke);
    static const std::wstring white(L"#FFFFFF");
    const std::wstring& used = s->usedStyleValue(m_names.fill);
    const std::wstring& fill = used.find(L"none") != std::wstring::npos ? white : used;
    // A fill a path holds as its own and stores already (the file's fill
    // attribute), without a style text to write it into, is not stored
    // again: the stroke's write marks the path as this one would. (A text
    // hands the fill on to its runs as it stores it.)
    const SVGAttributeMap& stored = s->storedAttributes();
    if (isText || fill.empty() || stored.valueRef(m_names.fill) != fill || !stored.valueRef(m_names.style).empty()
        || s->attributeAt(m_names.fill) != fill || !s->attributeAt(m_names.style).empty())
        s->setAttributeAt(m_names.fill, fill, true);
    s->setAttributeAt(m_names.stroke, stroke, true);
    importstyle::ownStrokeWidth(s, s);
    // The cut types that set the stroke opacity themselves set it once.
    if (!importstyle::cutTypeSetsStrokeOpacity(marker))
        s->setAttributeAt(m_names.strokeOpacity, L"1", true);
    importstyle::identifyPen(s, s->getFloatAttributeAt(m_names.strokeWidth), stroke);
    importstyle::applyCutTypeStyle(m_doc, s, marker);
    importstyle::keepFileOpacities(s, marker, fillOpacity, strokeOpacity);
}

// Import style of an element converted into the path `n`.
void ElementImport::styleConverted(CSVGElementShape* old, CSVGElementShape* n)
{
    const Marker m = findMarker(n->getAttributeId());
    importstyle::applyCutTypeStyle(m_doc, n, m.marker);
    importstyle::keepFileOpacities(n, m.marker, importstyle::fileOpacity(old, m_names.fillOpacity),
                                   importstyle::fileOpacity(old, m_names.strokeOpacity));
    const std::wstring fill = old->GetUseStyleVlaue(0);
    const std::wstring stroke = old->GetUseStyleVlaue(24);
    n->setAttribute(L"fill", fill, true);
    n->setAttribute(L"stroke", stroke, true);
    importstyle::ownStrokeWidth(old, n);
    importstyle::identifyPen(n, n->getFloatAttributeAt(m_names.strokeWidth), stroke);
    if (fill.find(L"none") != std::wstring::npos)
        n->setAttribute(L"fill", L"#FFFFFF", true);
    n->setAttribute(L"ctype", m.marker, true);
    n->setAttribute(L"name", m_wname, true);
    n->setAttribute(L"layer-id", old->getAttributeId(), true);
    n->setAttribute(L"id", m_doc->GenerateId(old->getTagName()), true);
}

// Resolves a use: a detached copy of its target, or null. A target that
// contains the use itself, or that is being expanded already (a cycle of
// uses), is refused: it would copy itself forever.
CSVGElement* ElementImport::useTarget(CSVGElement* use)
{
    auto* u = dynamic_cast<CSVGElementUse*>(use);
    CSVGElement* target = u ? u->getUseElement() : nullptr;
    if (!target || target == use || target->containsElement(use))
        return nullptr;
    if (ExpansionGuard::contains(target)) {
        qCWarning(lcDorvik) << "import: a use that refers back to itself through"
                            << QString::fromStdWString(u->getHref()) << "is dropped";
        return nullptr;
    }
    // Uses of uses multiply: a few hundred bytes can ask for millions of
    // copies.
    std::vector<CSVGElement*> parts;
    target->GetAllElementFlat(parts, true);
    if (useCopies().copied + static_cast<long long>(parts.size()) > CSVGDocument::maxUseCopies()) {
        qCWarning(lcDorvik) << "import: a use of" << QString::fromStdWString(u->getHref()) << "is dropped, more than"
                            << CSVGDocument::maxUseCopies() << "elements were copied for uses";
        return nullptr;
    }
    useCopies().copied += static_cast<long long>(parts.size());
    const std::wstring originalId = target->getAttribute(L"id");
    CSVGElement* copy = m_doc->CopyByNode(target);
    // The copy took over the original's id entry; give it back.
    if (!originalId.empty())
        m_doc->buildIdElement(target, originalId);
    if (copy)
        copy->setAttribute(L"id", m_doc->GenerateId(copy->getTagName()), true);
    return copy;
}

// Places the copy of a use's target in the use's slot and initialises it,
// with the original target on the chain being expanded.
CSVGElement* ElementImport::placeUsed(CSVGElement* use, CSVGElement* target)
{
    auto* u = dynamic_cast<CSVGElementUse*>(use);
    const ExpansionGuard guard(u ? u->getUseElement() : nullptr);
    const float x = use->getFloatAttribute(L"x");
    const float y = use->getFloatAttribute(L"y");
    static const wchar_t* const held[] = {L"fill", L"stroke", L"fill-opacity", L"stroke-opacity", L"stroke-width"};
    std::vector<std::wstring> values;
    for (const wchar_t* n : held)
        values.push_back(use->getAttribute(n));
    // A lone use outside any tree leaves its target standing free.
    if (CSVGElement* parent = use->getParentNode()) {
        if (target)
            parent->insertBefore(target, use, false, true);
        m_doc->forgetIdsOf(use);
        parent->deleteChild(use);
    }
    if (!target)
        return nullptr;
    CSVGElement* r = run(target);
    if (!r)
        return nullptr;
    for (size_t i = 0; i < values.size(); ++i)
        if (!values[i].empty())
            r->setAttribute(held[i], values[i], true);
    QTransform t;
    t.translate(x, y);
    m_doc->TranslateG(t, r, false);
    m_doc->updateImportedElementRect(r);
    return r;
}

// Groups, distort groups and merge groups: the content first (uses last),
// then the group's bounds, cut type, names and folded transform.
void ElementImport::beginGroup(CSVGElement* element, CSVGElementShape* shape, GroupImport& group)
{
    // A group or distortion whose transform is folded is boxed by the fold,
    // where its leaves end up: ScaleG maps and boxes every container and
    // path below it. Its content is imported, and folded, before it: the
    // folds below leave their boxes to it.
    group.element = element;
    group.shape = shape;
    group.folds = parseTransform(element, group.transform);
    const unsigned short type = element->getNodeType();
    group.foldBoxes = group.folds && (type == SVGNode::G || type == SVGNode::Distort);
    group.content.reset(new ElementImport(*this, m_boxedAbove || group.foldBoxes));
    // Over a copy of the list: a child may be replaced or refused.
    group.children = element->childList();
}

void ElementImport::endGroup(GroupImport& group)
{
    CSVGElement* element = group.element;
    CSVGElementShape* shape = group.shape;
    const bool folds = group.folds;
    const bool foldBoxes = group.foldBoxes;
    const QTransform& t = group.transform;
    for (CSVGElement* use : group.uses)
        group.content->placeUsed(use, group.content->useTarget(use));

    // A group shows when one of its children does: the visibility the file
    // gives it has reached its leaves (prepareImport). Only a mark that
    // says otherwise is written (the attribute as stored, which the layer
    // rows read, or a style text); a merge keeps its own.
    if (element->getNodeType() != SVGNode::Merge && element->getChildCount() > 0) {
        static const int visibility = global.getIndexByAttrName(L"visibility");
        const std::wstring& stored = element->storedAttributes().valueRef(visibility);
        const bool allHidden = element->isAllHidden();
        if (allHidden
                ? stored != L"hidden" && stored != L"none"
                : importstyle::hidesContent(stored) || importstyle::hidesContent(element->attributeAt(visibility)))
            element->setAttribute(L"visibility", allHidden ? L"hidden" : L"visible", true);
    }

    // The leaves stay those of the group until its transform is folded
    // below. A group boxed by a fold is not boxed here as well: that would
    // join every leaf's outline once more for a box that is replaced.
    const std::vector<CSVGElement*> leaves = svgedit::leavesByGroup(element);
    if (!foldBoxes) {
        // The box of the outline of all leaves joined, to the last bit,
        // from their outlines as they are when asked for, without a copy
        // of every point: the leaves keep the boxes of their outlines (a
        // leaf that no transform moved was boxed as it was read). A load
        // writes the rectangle attributes where the group ends up.
        std::vector<const QPainterPath*> parts;
        parts.reserve(leaves.size());
        for (CSVGElement* leaf : leaves)
            if (CSVGElementShape* s = asShape(leaf))
                parts.push_back(&s->GetPainterPath());
        setBounds(shape, svgedit::unitedBoundingRect(parts), m_doc->rectAttributesLater());
    } else {
        // Asking a shape for its outline makes it again from the shape's
        // data when that changed (a shape made a path, whose data was just
        // written): the fold maps that outline. Each leaf is asked, as the
        // join asks it.
        for (CSVGElement* leaf : leaves)
            if (CSVGElementShape* s = asShape(leaf))
                s->GetPainterPath();
    }

    const Marker m = findMarker(element->getAttributeId());
    element->setAttribute(L"ctype", m.marker, true);
    if (m.found)
        element->setChildAttribute(L"ctype", m.marker, nullptr, true);
    if (element->getAttributeId().empty()) {
        element->setAttribute(L"name", translated(QT_TRANSLATE_NOOP("CSVGDocument", "cut_group")).toStdWString(), true);
        element->setAttribute(L"id", m_doc->GenerateId(element->getTagName()), true);
    } else if (m.marker == L"_ct_bzy") {
        element->setAttribute(L"stroke-width", L"5", true);
        element->setAttribute(L"stroke", L"#EEDB5F", true);
    } else if (m.marker == L"_ct_yw") {
        element->setAttribute(L"stroke-width", L"1", true);
        element->setAttribute(L"fill-opacity", L"0", true);
        element->setAttribute(L"stroke-dasharray", L"20 10", true);
    } else {
        element->setAttribute(L"name", m_wname, true);
    }
    element->setAttribute(L"layer-id", element->getAttributeId(), true);
    element->setAttribute(L"id", m_doc->GenerateId(element->getTagName()), true);
    if (folds) {
        element->RemoveAttrByName({L"transform"});
        for (CSVGElement* leaf : leaves) {
            if (!leaf || leaf->getNodeType() != SVGNode::Path)
                continue;
            auto* path = static_cast<CSVGElementShape*>(leaf);
            importstyle::foldStroke(path, path, t);
            importstyle::carryPaint(m_doc, path, path, t, path->GetPainterPath());
        }
        m_doc->ScaleG(
            t, element, element, false,
            m_boxedAbove ? CSVGDocument::ContainerBoxes::LeaveToOuterFold : CSVGDocument::ContainerBoxes::Update);
    }
    shape->resetPath();
}

// A path: its transform folded into the outline, its line type and bounds.
CSVGElement* ElementImport::initPath(CSVGElement* element, CSVGElementShape* shape)
{
    // The outline is read where it is (no shared copy to take and drop)
    // unless a transform maps it into a new one.
    const QPainterPath& outline = shape->GetPainterPath();
    QTransform t;
    const bool transformed = parseTransform(element, t);
    const QPainterPath mapped = transformed ? t.map(outline) : QPainterPath();
    const QPainterPath& p = transformed ? mapped : outline;
    if (transformed) {
        if (!outlineInRange(p))
            return refuse(element, L"transformed outline");
        element->RemoveAttrByName({L"transform"});
        element->setAttribute(L"d", global.pathToSvgData(p), true);
        importstyle::foldStroke(shape, shape, t);
    }
    const bool closed = m_doc->isCloseedPath(p);
    const QRectF r = p.boundingRect();
    if (r.width() == 0 && r.height() != 0)
        shape->setLineType(1);
    else if (r.height() == 0 && r.width() != 0)
        shape->setLineType(2);
    else if (!closed)
        shape->setLineType(3);
    setBounds(shape, r, m_doc->rectAttributesLater());
    styleOwn(shape, false);
    // The outline is that of the path data read unless a transform was
    // folded into new data.
    if (transformed) {
        importstyle::carryPaint(m_doc, shape, shape, t, outline);
        shape->resetPath();
    }
    return element;
}

// A text: the default font, its anchor moved into the matrix; a clipped
// text becomes the path of what the clip leaves of its glyphs.
CSVGElement* ElementImport::initText(CSVGElement* element, CSVGElementShape* shape)
{
    auto* text = dynamic_cast<CSVGElementText*>(element);
    // A text this program wrote before its files placed texts by their
    // baseline keeps the placement it was written with.
    const bool writtenBefore = text && text->takeFileRuns();
    styleOwn(shape, true);
    QTransform t;
    if (parseTransform(element, t)) {
        shape->setTotalQTransform(t);
    } else {
        const std::wstring identity = CSVGMatrix().getText();
        for (const wchar_t* n : {L"transform", L"translate-transform", L"scale-transform", L"rotate-transform"})
            element->setAttribute(n, identity, true);
    }
    if (text) {
        applyImportedFonts(text);
    } else {
        element->setAttribute(L"font-family", kDefaultFontFamily, true);
        element->setAttribute(L"font-name", kDefaultFontName, true);
        element->setAttribute(L"font-id", L"-1", true);
        element->setAttribute(L"json-font-id", L"-1", true);
        element->setAttribute(L"font-style", L"Regular", true);
    }
    const float x = element->getFloatAttribute(L"x");
    const float y = element->getFloatAttribute(L"y");
    QTransform move = QTransform::fromTranslate(x, y);
    element->setFloatAttribute(L"x", 0, true);
    element->setFloatAttribute(L"y", 0, true);
    if (text)
        text->moveTspans(-x, -y);
    if (text) {
        text->resetPath(true);
        text->resetMatrix(true);
        // SVG puts the anchor of the first line, on its baseline, at
        // (x, y); the layout has put the box of the glyphs at the
        // matrix's origin. The move between the two is made in the
        // text's own coordinates, then carried through the matrix.
        QPointF anchor;
        QRectF box;
        if (!writtenBefore && text->svgAnchor(anchor, box)) {
            const QPointF v(box.x() + x - anchor.x(), box.y() + y - anchor.y());
            move = QTransform::fromTranslate(t.m11() * v.x() + t.m21() * v.y(), t.m12() * v.x() + t.m22() * v.y());
        }
    } else {
        shape->resetPath();
    }
    m_doc->TranslateG(move, element, false);
    if (text && text->textPathChild())
        text->noteFilePlacement(t);
    m_doc->updateImportedElementRect(element);
    // A clipped text is cut as the part of its glyphs the clip leaves:
    // it becomes the path of that outline, or goes when none is left.
    const QPainterPath glyphs = shape->GetPainterPath();
    // The text's user space is now the one its written transform gives:
    // its paint servers go with the change.
    const QRectF unplaced = t.isInvertible() ? t.inverted().map(glyphs).boundingRect() : QRectF();
    QPainterPath region;
    if (!takeTextClip(element, t, glyphs, region) || region.contains(glyphs.boundingRect())) {
        const QTransform placed = text ? text->userSpace() : QTransform();
        if (placed.isInvertible() && !unplaced.isNull())
            importstyle::carryPaint(m_doc, shape, shape, t * placed.inverted(), unplaced);
        return element;
    }
    const QPainterPath kept = glyphs.intersected(region);
    CSVGElement* parent = element->getParentNode();
    if (kept.isEmpty()) {
        if (parent) {
            parent->removeChildOnly(element);
            m_doc->forgetIdsOf(element);
            delete element;
        }
        return nullptr;
    }
    auto* n = static_cast<CSVGElementShape*>(m_doc->createElement(L"path"));
    copyAttributes(element, n);
    n->RemoveAttrByName(textOnlyAttributes());
    n->setAttribute(L"d", global.pathToSvgData(kept), true);
    n->setPath(kept);
    setBounds(n, kept.boundingRect());
    if (!unplaced.isNull())
        importstyle::carryPaint(m_doc, shape, n, t, unplaced);
    if (parent)
        replaceInParent(m_doc, element, n);
    return n;
}

// A switch, symbol or link: its drawable leaves move into a new group that
// takes its place.
CSVGElement* ElementImport::regroup(CSVGElement* element)
{
    CSVGElement* g = m_doc->createElement(L"g");
    g->setAttribute(L"name", m_wname, true);
    g->setAttribute(L"layer-id", element->getAttributeId(), true);
    g->setAttribute(L"id", m_doc->GenerateId(g->getTagName()), true);
    for (CSVGElement* leaf : element->GetAllChildElementByGroup()) {
        if (CSVGElement* parent = leaf->getParentNode())
            parent->removeChildOnly(leaf);
        g->addChild(leaf, true, true);
    }
    run(g);
    if (element->getParentNode())
        replaceInParent(m_doc, element, g);
    return g;
}

// A picture: printed then cut, placed by its transform.
void ElementImport::initImage(CSVGElement* element, CSVGElementShape* shape)
{
    element->setAttribute(L"ctype", L"_ct_pc", true);
    element->setAttribute(L"layer-id", element->getAttributeId(), true);
    element->setAttribute(L"name", m_wname, false);
    element->setAttribute(L"id", m_doc->GenerateId(element->getTagName()), true);
    QTransform t;
    parseTransform(element, t);
    if (auto* image = dynamic_cast<CSVGElementImage*>(element))
        setBounds(shape, placeImage(image, t).boundingRect());
    m_doc->updateImportedElementRect(element);
}

// Lines and every other drawable become paths.
CSVGElement* ElementImport::convertToPath(CSVGElement* element, CSVGElementShape* shape, unsigned short type)
{
    if (type != SVGNode::Line)
        shape->resetPath();
    QPainterPath p = shape->GetPainterPath();
    const QRectF unmapped = p.boundingRect();
    QTransform t;
    const bool transformed = parseTransform(element, t);
    if (transformed)
        p = t.map(p);
    if (!outlineInRange(p))
        return refuse(element, L"transformed outline");
    auto* n = static_cast<CSVGElementShape*>(m_doc->createElement(L"path"));
    copyAttributes(element, n);
    if (transformed)
        importstyle::foldStroke(shape, n, t);
    element->RemoveAttrByName({L"transform"});
    // The path draws by its data alone: the geometry of the shape it
    // replaces would only mislead a reader of the file.
    n->RemoveAttrByName({L"transform", L"x", L"y", L"width", L"height", L"rx", L"ry", L"cx", L"cy", L"r", L"x1", L"y1",
                         L"x2", L"y2", L"points"});
    n->setAttribute(L"d", global.pathToSvgData(p), true);
    n->setPath(p);
    const QRectF r = p.boundingRect();
    if (type == SVGNode::Line) {
        if (r.height() < 1.0)
            n->setLineType(2);
        else if (r.width() < 1.0)
            n->setLineType(1);
    }
    setBounds(n, r);
    styleConverted(shape, n);
    if (transformed)
        importstyle::carryPaint(m_doc, shape, n, t, unmapped);
    if (element->getParentNode())
        replaceInParent(m_doc, element, n);
    return n;
}

// A group marked as a foil attach group becomes an attach merge of its
// leaves, styled after its first visible base or ripple cut.
CSVGElement* ElementImport::makeFoilAttachGroup(CSVGElement* element, CSVGElementShape* shape)
{
    auto* merge = static_cast<CSVGElementShape*>(m_doc->createElement(L"merge"));
    merge->setMergeType(MERGE_ATTACH);
    merge->setAttribute(L"name", m_wname, true);
    merge->setAttribute(L"layer-id", element->getAttribute(L"layer-id"), true);
    merge->setAttribute(L"id", m_doc->GenerateId(merge->getTagName()), true);
    const QList<CSVGElement*> leaves = element->GetAllChildElementByGroup();
    for (CSVGElement* leaf : leaves) {
        if (CSVGElement* parent = leaf->getParentNode())
            parent->removeChildOnly(leaf);
        merge->appendChild(leaf, true);
    }
    CSVGElement* model = nullptr;
    for (CSVGElement* leaf : leaves) {
        const std::wstring vis = leaf->getAttribute(L"visibility");
        const std::wstring ct = leaf->getAttribute(L"ctype");
        if (leaf->IsShape() && vis != L"hidden" && vis != L"none" && (ct == L"_ct_bw" || ct == L"_ct_jc")) {
            model = leaf;
            break;
        }
    }
    if (model) {
        for (const std::wstring& n : modelAttributes())
            merge->setAttribute(n, model->getAttribute(n), true);
    } else if (!leaves.isEmpty()) {
        model = leaves.first();
    }
    if (model) {
        for (CSVGElement* k : merge->GetChildElements()) {
            if (!k || !k->IsShape())
                continue;
            const std::wstring ct = k->getAttribute(L"ctype");
            if (ct == L"_ct_pc")
                continue;
            for (const std::wstring& n : modelAttributes()) {
                if (ct == L"_ct_bw" || ct == L"_ct_jc")
                    k->setAttribute(n, model->getAttribute(n), true);
                else if (n == L"fill")
                    k->setAttribute(n, model->getAttribute(n), true);
            }
        }
    }
    merge->setPathHasChanged(true);
    merge->resetPath();
    merge->setCenter(shape->getCenter());
    const QRectF r = shape->getRect();
    merge->setRect(r);
    svgedit::writeRectAttributes(merge, r);
    merge->setAttribute(L"ctype", L"_ct_jc", true);
    merge->setAttribute(L"name", translated(QT_TRANSLATE_NOOP("CSVGDocument", "cut_attach")).toStdWString(), true);
    merge->setAttribute(L"fill-opacity", L"1", true);
    if (element->getParentNode())
        replaceInParent(m_doc, element, merge);
    return merge;
}

}  // namespace

CSVGElement* CSVGDocument::InitElement(CSVGElement* element, QString name)
{
    const InitScope scope;
    return ElementImport(this, name).run(element);
}

// The groups being imported, the outermost first, each imported by the
// import of the group above it (the first by `top`).
struct SVGImportSteps::State {
    State(CSVGDocument* document, const QString& name) : top(document, name) {}
    ElementImport top;
    std::vector<GroupImport> groups;
    CSVGElement* element = nullptr;
    CSVGElement* result = nullptr;
    bool started = false;
    bool done = false;
    // Use copies counted since the import began (see InitScope).
    long long useCopies = 0;
};

SVGImportSteps::SVGImportSteps(CSVGDocument* document, CSVGElement* element, const QString& name)
    : m_state(new State(document, name))
{
    m_state->element = element;
}

SVGImportSteps::~SVGImportSteps() = default;

bool SVGImportSteps::proceed(const QDeadlineTimer& deadline)
{
    State& s = *m_state;
    if (s.done)
        return true;
    // The copies that uses make count over the whole import, as over one
    // InitElement call.
    const InitScope scope;
    useCopies().copied = s.useCopies;
    if (!s.started) {
        s.started = true;
        GroupImport group;
        if (s.top.enter(s.element, group, s.result))
            s.groups.push_back(std::move(group));
        else
            s.done = true;
    }
    while (!s.done) {
        GroupImport& group = s.groups.back();
        if (group.next < group.children.size()) {
            GroupImport inner;
            if (ElementImport::takeChild(group, group.children[group.next++], inner))
                s.groups.push_back(std::move(inner));
        } else {
            GroupImport finished = std::move(group);
            s.groups.pop_back();
            ElementImport& owner = s.groups.empty() ? s.top : *s.groups.back().content;
            CSVGElement* result = owner.leave(finished);
            if (s.groups.empty()) {
                s.result = result;
                s.done = true;
            }
        }
        if (deadline.hasExpired())
            break;
    }
    s.useCopies = useCopies().copied;
    return s.done;
}

CSVGElement* SVGImportSteps::result() const
{
    return m_state->result;
}
