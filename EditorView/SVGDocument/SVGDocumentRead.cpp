// Reading SVG text: the document's own single-pass tokenizer and the loaders
// that turn a file or a wide string into the document's tree.
//
// The tokenizer is forgiving: it never reports an error and never checks
// that end tags match. Attribute values and text runs are decoded
// (predefined entities and numeric character references), matching the
// escaping of the element writer; comments, declarations and character data
// keep their raw text. Outside files are untrusted: every scan stops at the
// terminating zero, nesting is bounded (the tree code recurses), and file
// size is bounded before a file is read whole.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"
#include "SVGImportRules.h"

#include "SVGElement/SVGElementEscape.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementGradient/SVGElementGradient.h"
#include "SVGElementText.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QTransform>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cwchar>
#include <vector>

namespace {

// Deeper nesting than this ends the walk: the element tree is freed,
// copied and written recursively.
constexpr size_t kMaxDepth = 512;

std::atomic<qint64> g_maxFileSize{256LL * 1024 * 1024};

inline bool isSpace(wchar_t c)
{
    return c == 9 || c == 10 || c == 13 || c == 32;
}

// Position of the first occurrence of `needle` at or after `p`, or null.
const wchar_t* findText(const wchar_t* p, const wchar_t* needle)
{
    for (; *p; ++p) {
        const wchar_t* a = p;
        const wchar_t* b = needle;
        while (*a && *b && *a == *b) {
            ++a;
            ++b;
        }
        if (!*b)
            return p;
        if (!*a)
            return nullptr;
    }
    return nullptr;
}

// Position of the first `c` (not zero) at or after `p`, or null.
const wchar_t* findChar(const wchar_t* p, wchar_t c)
{
    return std::wcschr(p, c);
}

bool isTextElement(CSVGElement* e)
{
    return e && (e->getNodeType() == SVGNode::Text || e->getTagName() == L"text");
}

bool holdsCharacters(CSVGElement* e)
{
    return isTextElement(e) || (e && (e->getNodeType() == SVGNode::Tspan || e->getNodeType() == SVGNode::TextPath));
}

// All the character data an element holds, in its order (that of the
// tspans and other text content elements within it included).
std::wstring characterData(CSVGElement* e)
{
    if (!e)
        return std::wstring();
    if (e->getNodeType() == SVGNode::TextContent || e->getChildCount() == 0)
        return e->getNodeValue();
    std::wstring out;
    for (CSVGElement* child : e->childList()) {
        if (!child)
            continue;
        const unsigned short type = child->getNodeType();
        if (type == SVGNode::TextContent || type == SVGNode::Tspan || type == SVGNode::TextPath || type == SVGNode::Text
            || type == SVGNode::Characters)
            out += characterData(child);
    }
    return out;
}

// The element of `id` in the tree of `root`, or null.
CSVGElement* elementOfId(CSVGElement* root, const std::wstring& id)
{
    if (!root)
        return nullptr;
    if (root->getAttributeId() == id)
        return root;
    for (CSVGElement* child : root->childList())
        if (CSVGElement* found = elementOfId(child, id))
            return found;
    return nullptr;
}

}  // namespace

void CSVGDocument::setMaxFileSize(qint64 bytes)
{
    g_maxFileSize.store(bytes);
}

qint64 CSVGDocument::maxFileSize()
{
    return g_maxFileSize.load();
}

// The reading position of ParserBuffer with the elements open at it. The
// tag and attribute texts are read into buffers kept for the whole text: the
// element stores its own copies.
struct CSVGDocument::ParserBufferState {
    // What the reading knows of an element of the stack.
    enum Mark : unsigned char {
        // It lies outside the SVG namespace (a default namespace of another
        // vocabulary is in force).
        Foreign = 1,
        // It is kept as written and took characters: its blanks are
        // characters too.
        Mixed = 2,
    };
    const wchar_t* p = nullptr;
    std::vector<CSVGElement*> stack;
    // The marks of each element of the stack.
    std::vector<unsigned char> marks;
    bool tagForeign = false;
    CSVGElement* current = nullptr;
    std::wstring tag;
    std::wstring value;
    bool preserve = false;
    CSVGElement* preserveElement = nullptr;
    // The runs read for the trefs of texts, which take the characters of
    // the elements they name once the whole text is read.
    std::vector<CSVGElement*> trefs;

    void attach(CSVGElement* e) const
    {
        if (e && current)
            current->addChild(e, false, false);
    }

    // What attributeIndex answers where the tag ends before the "=".
    static constexpr int kTagEnds = -2;

    // The vocabulary index of the attribute a start tag names in the
    // `length` characters before its "=" at `text` (SVGEscape::
    // attributeNameBefore), -1 where they name none XML allows, kTagEnds
    // where a ">" comes first. A text repeats a few names on element after
    // element: the texts read last are kept with their indices (a slot by
    // the text's length and ends), and the others are read and the
    // vocabulary, which takes a lock, is asked for them. Indices never
    // change while the vocabulary lives.
    int attributeIndex(const wchar_t* text, size_t length)
    {
        const size_t slot = length == 0 ? 0 : (length * 7 + text[0] + text[length - 1] * 3) % kNameSlots;
        NameSlot& kept = names[slot];
        if (kept.index >= 0 && kept.name.size() == length && std::equal(text, text + length, kept.name.data()))
            return kept.index;
        if (std::wmemchr(text, L'>', length))
            return kTagEnds;
        size_t nameLength = 0;
        const wchar_t* name = SVGEscape::attributeNameBefore(text, text + length, nameLength);
        if (!name)
            return -1;
        const int index = global.getIndexByAttrName(name, nameLength);
        kept.name.assign(text, length);
        kept.index = index;
        return index;
    }

private:
    struct NameSlot {
        std::wstring name;
        int index = -1;
    };
    static constexpr size_t kNameSlots = 16;
    std::array<NameSlot, kNameSlots> names;
};

void CSVGDocument::ParserBuffer(const wchar_t* text, CSVGElement* parent)
{
    if (!text || !parent)
        return;
    m_loading = true;
    const CSVGElementTspan::FileReading reading;
    {
        QMutexLocker lock(&m_idMutex);
        if (++m_reading == 0)
            m_reading = 1;
    }

    ParserBufferState s;
    s.p = text;
    s.stack = {parent};
    s.marks = {0};
    s.current = parent;
    while (*s.p) {
        if (!s.preserve && !(s.marks.back() & ParserBufferState::Mixed) && !CSVGElementTspan::readsBlanks(s.current))
            while (isSpace(*s.p))
                ++s.p;
        if (!*s.p)
            break;
        bool goOn = true;
        if (*s.p != L'<')
            goOn = parseCharacters(s);
        else if (s.p[1] == L'!')
            goOn = parseDeclaration(s);
        else if (s.p[1] == L'/')
            parseEndTag(s);
        else if (s.p[1] == L'?')
            goOn = parseProcessingInstruction(s);
        else
            goOn = parseStartTag(s);
        if (!goOn)
            break;
    }
    // A tref is drawn as a tspan of the characters of the element it names
    // (which may come later in the file), in its own styles and place.
    if (!s.trefs.empty()) {
        CSVGElement* top = parent;
        while (top->getParentNode())
            top = top->getParentNode();
        for (CSVGElement* run : s.trefs) {
            std::wstring href = run->getAttribute(L"xlink:href");
            if (href.empty())
                href = run->getAttribute(L"href");
            const std::wstring id = global.UrlStringGetId(href);
            CSVGElement* named = id.empty() ? nullptr : elementOfId(top, id);
            run->RemoveAttrByName({L"xlink:href", L"href"});
            run->setNodeValue(named ? characterData(named) : std::wstring(), false);
        }
    }
    m_loading = false;
}

bool CSVGDocument::parseCharacters(ParserBufferState& s)
{
    const wchar_t* end = findChar(s.p, L'<');
    if (!end)
        return false;
    // Characters XML does not allow are none of the document's: the writer
    // leaves them out, and a text is laid out without them.
    takeCharacters(s, SVGEscape::keptInXml(SVGEscape::decode(std::wstring(s.p, end))));
    s.p = end;
    return true;
}

void CSVGDocument::takeCharacters(ParserBufferState& s, const std::wstring& characters)
{
    if (s.stack.size() > 1 && takeKeptCharacters(s.current, characters)) {
        s.marks.back() |= ParserBufferState::Mixed;
        return;
    }
    if (takeSvgCharacters(s.current, characters))
        return;
    // Characters of a tspan after a tspan it held go on in a run of
    // their own after that one, which stands for it until its end tag.
    if (CSVGElement* holder = CSVGElementTspan::holderOfCharacters(s.current); holder != s.current) {
        s.stack.back() = holder;
        s.current = holder;
    }
    CSVGElementText::takeCharacters(s.current, characters);
}

bool CSVGDocument::takeKeptCharacters(CSVGElement* element, const std::wstring& characters)
{
    if (!element || element->getNodeType() != SVGNode::Kept)
        return false;
    appendCharacters(element, characters);
    return true;
}

void CSVGDocument::appendCharacters(CSVGElement* element, const std::wstring& characters)
{
    if (element->getChildCount() == 0) {
        element->setNodeValue(element->getNodeValue() + characters, false);
        return;
    }
    if (CSVGElement* run = createElement(L"text_node")) {
        run->setNodeValue(characters, false);
        element->addChild(run, false, false);
    }
}

bool CSVGDocument::takeSvgCharacters(CSVGElement* element, const std::wstring& characters)
{
    if (!element)
        return false;
    switch (element->getNodeType()) {
    case SVGNode::Kept:
    case SVGNode::Document:
    case SVGNode::Text:
    case SVGNode::TextPath:
    case SVGNode::Tspan:
    case SVGNode::TextContent:
    case SVGNode::Style:
    case SVGNode::Script: return false;
    default: break;
    }
    if (isTextElement(element))
        return false;
    size_t from = 0;
    size_t to = characters.size();
    while (from < to && isSpace(characters[from]))
        ++from;
    while (to > from && isSpace(characters[to - 1]))
        --to;
    if (from == to)
        return true;
    appendCharacters(element, characters.substr(from, to - from));
    return true;
}

bool CSVGDocument::parseDeclaration(ParserBufferState& s)
{
    const wchar_t* start = s.p;
    const wchar_t* p = s.p;
    if (p[2] == L'-' && p[3] == L'-') {
        const wchar_t* end = findText(p + 2, L"-->");
        if (!end)
            return false;
        addCommentNode(s, start, end + 2);
        return true;
    }
    const wchar_t* nameEnd = p + 2;
    // Character data may start right after its marker: "[CDATA[" is
    // the whole name, whatever follows it.
    static const wchar_t kDataMarker[] = L"[CDATA[";
    const size_t markerLength = sizeof kDataMarker / sizeof kDataMarker[0] - 1;
    const bool data = std::wcsncmp(nameEnd, kDataMarker, markerLength) == 0;
    if (data) {
        nameEnd += markerLength;
        // Inside a text, a tspan or a textPath its content is characters
        // like any others, taken as they stand.
        if (holdsCharacters(s.current)) {
            const wchar_t* close = findText(nameEnd, L"]]>");
            if (!close)
                return false;
            takeCharacters(s, std::wstring(nameEnd, close));
            s.p = close + 3;
            // Blanks right after it are characters too.
            return !*s.p || *s.p == L'<' || parseCharacters(s);
        }
    } else {
        while (*nameEnd && !isSpace(*nameEnd))
            ++nameEnd;
        if (!*nameEnd)
            return false;
    }
    // A declaration whose name XML does not allow makes no element.
    CSVGElement* e = data || SVGEscape::isElementName(p + 2, static_cast<size_t>(nameEnd - (p + 2)))
                         ? createElement(std::wstring(p + 2, nameEnd))
                         : nullptr;
    s.attach(e);
    const wchar_t* from = nameEnd;
    if (e && e->getNodeType() == SVGNode::DataSection) {
        const wchar_t* close = findText(from, L"]]>");
        if (close)
            from = close;
        else
            while (*from)
                ++from;
    }
    const wchar_t* end = findChar(from, L'>');
    if (!end)
        return false;
    if (e)
        e->setNodeValue(std::wstring(start, end + 1), false);
    s.p = end + 1;
    return true;
}

void CSVGDocument::parseEndTag(ParserBufferState& s)
{
    const wchar_t* end = findChar(s.p, L'>');
    if (end) {
        s.p = end + 1;
    } else {
        while (*s.p)
            ++s.p;
    }
    if (s.current)
        s.current->parseReady();
    // The parent the text is read into stays open: an end tag more than
    // the start tags before it closes nothing.
    if (s.stack.size() > 1) {
        s.stack.pop_back();
        s.marks.pop_back();
        s.current = s.stack.back();
        if (s.preserve && s.current == s.preserveElement)
            s.preserve = false;
    }
}

bool CSVGDocument::parseProcessingInstruction(ParserBufferState& s)
{
    const wchar_t* start = s.p;
    const wchar_t* end = findText(s.p + 1, L"?>");
    if (!end)
        return false;
    addCommentNode(s, start, end + 1);
    return true;
}

void CSVGDocument::addCommentNode(ParserBufferState& s, const wchar_t* start, const wchar_t* last)
{
    CSVGElement* e = createElement(L"comment_node");
    s.attach(e);
    if (e)
        e->setNodeValue(std::wstring(start, last + 1), false);
    s.p = last + 1;
}

bool CSVGDocument::parseStartTag(ParserBufferState& s)
{
    const wchar_t* nameEnd = s.p + 1;
    while (*nameEnd && !isSpace(*nameEnd) && *nameEnd != L'/' && *nameEnd != L'>')
        ++nameEnd;
    if (!*nameEnd)
        return false;
    // Tags written with the SVG namespace's usual prefix ("svg:svg",
    // "svg:path") are the plain SVG tags.
    std::wstring& tag = s.tag;
    tag.assign(s.p + 1, nameEnd);
    const bool prefixed = tag.compare(0, 4, L"svg:") == 0;
    if (prefixed)
        tag.erase(0, 4);
    // An element of another namespace ("<a xmlns=\"http://example.org\">")
    // and what it holds are no SVG content: kept as they are, drawn never,
    // their characters no part of a text around them.
    // So is a text's run outside any text, which SVG does not draw.
    const SVGEscape::Namespace declared = SVGEscape::declaredNamespace(nameEnd);
    s.tagForeign =
        (!prefixed
         && (declared == SVGEscape::Namespace::Other
             || (declared == SVGEscape::Namespace::NotGiven && (s.marks.back() & ParserBufferState::Foreign))))
        || ((tag == L"tspan" || tag == L"textPath") && std::none_of(s.stack.begin(), s.stack.end(), isTextElement));
    // A link inside a text is no element of its own: its runs and
    // characters belong to the element around it (the stack holds that
    // element once more, for the link's end tag).
    // So is a tspan inside a textPath (and one inside that): its
    // characters join those the textPath lays along its path.
    // A tag whose name XML does not allow ("<a\"/>", "<x=\"y\"/>") is no
    // element either: what it holds belongs to the element around it.
    const bool named = SVGEscape::isElementName(tag.data(), tag.size());
    const bool linkInText =
        !named
        || (!s.tagForeign
            && ((tag == L"a" && std::any_of(s.stack.begin(), s.stack.end(), isTextElement))
                || (tag == L"tspan" && s.current && s.current->getNodeType() == SVGNode::TextPath)));
    // A tref inside a text or a tspan is read as the tspan it draws.
    const bool tref = !linkInText && !s.tagForeign && tag == L"tref" && s.current
                      && (isTextElement(s.current) || s.current->getNodeType() == SVGNode::Tspan);
    CSVGElement* e = nullptr;
    if (tref)
        e = createElement(L"tspan");
    else if (!linkInText)
        e = s.tagForeign ? createElementOutsideSvg(tag) : createElement(tag);
    if (tref && e) {
        if (auto* run = dynamic_cast<CSVGElementTspan*>(e))
            run->markReadFromTref();
        s.trefs.push_back(e);
    }
    // A tspan inside a tspan becomes a run of the text after the outer
    // one, with its styles.
    CSVGElementTspan* outerTspan = CSVGElementTspan::lift(s.current, e);
    if (!outerTspan)
        s.attach(e);
    s.p = nameEnd;
    const bool goOn = parseTagAttributes(s, e, linkInText);
    if (outerTspan)
        outerTspan->passStylesTo(dynamic_cast<CSVGElementTspan*>(e));
    return goOn;
}

bool CSVGDocument::parseTagAttributes(ParserBufferState& s, CSVGElement* e, bool linkInText)
{
    for (;;) {
        while (isSpace(*s.p))
            ++s.p;
        if (!*s.p)
            return false;
        if (s.p[0] == L'/' && s.p[1] == L'>') {
            s.p += 2;
            return true;
        }
        if (*s.p == L'>') {
            ++s.p;
            if (linkInText) {
                if (s.stack.size() >= kMaxDepth)
                    return false;
                s.stack.push_back(s.current);
                s.marks.push_back(s.marks.back());
            }
            if (e) {
                if (s.stack.size() >= kMaxDepth)
                    return false;
                s.stack.push_back(e);
                s.marks.push_back(s.tagForeign ? ParserBufferState::Foreign : 0);
                s.current = e;
                if (!s.preserveElement && isTextElement(e) && CSVGElementText::preservesSpace(e)) {
                    s.preserve = true;
                    s.preserveElement = e;
                }
            }
            return true;
        }
        // The name is looked up where it stands, and the value is
        // copied out of the text once. Words without a value up to the
        // tag's end are left out.
        const wchar_t* eq = findChar(s.p, L'=');
        const int name = eq ? s.attributeIndex(s.p, static_cast<size_t>(eq - s.p)) : ParserBufferState::kTagEnds;
        if (name == ParserBufferState::kTagEnds) {
            const wchar_t* end = findChar(s.p, L'>');
            if (!end)
                return false;
            s.p = end[-1] == L'/' ? end - 1 : end;
            continue;
        }
        const wchar_t* q = eq + 1;
        while (*q && *q != L'"' && *q != L'\'')
            ++q;
        if (!*q) {
            if (e && name >= 0)
                e->setAttributeAt(name, std::wstring(), false);
            return false;
        }
        const wchar_t quote = *q;
        const wchar_t* close = findChar(q + 1, quote);
        if (!close) {
            if (e && name >= 0)
                e->setAttributeAt(name, std::wstring(), false);
            return false;
        }
        if (e && name >= 0) {
            s.value.assign(q + 1, close);
            s.value = SVGEscape::decode(std::move(s.value));
            e->setAttributeAt(name, s.value, false);
        }
        s.p = close + 1;
    }
}

bool CSVGDocument::LoadFromFile(const std::wstring& path)
{
    QString name;
    std::wstring text;
    return readFileText(path, name, text) && LoadFromBuff(text, name);
}

bool CSVGDocument::readFileText(const std::wstring& path, QString& name, std::wstring& text)
{
    if (path.empty())
        return false;
    m_showGrid = true;
    m_showRule = true;
    m_showCanvas = true;
    m_redrawBackground = true;
    m_redrawForeground = true;

    const QString qpath = QString::fromStdWString(path);
    // The folder is the path up to its last separator of either kind.
    const int cut = std::max(qpath.lastIndexOf(QLatin1Char('/')), qpath.lastIndexOf(QLatin1Char('\\')));
    // The design is named after the file, never after where it lies (the
    // name goes into the files the user saves): the file's name without
    // its suffix, after a "】" and before a "-".
    QString fileName = qpath.mid(cut + 1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        fileName.truncate(dot);
    name.clear();
    const QStringList parts = fileName.split(QStringLiteral("】"), Qt::SkipEmptyParts);
    if (!parts.isEmpty()) {
        const QStringList pieces = parts.last().split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (!pieces.isEmpty())
            name = pieces.first().trimmed();
    }

    m_filePath = cut >= 0 ? qpath.left(cut).toStdWString() : path;

    QFile file(qpath);
    const qint64 limit = maxFileSize();
    if (limit > 0 && QFileInfo(qpath).size() > limit) {
        qCDebug(lcDorvik) << "file too large to load:" << qpath;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QByteArray bytes = limit > 0 ? file.read(limit + 1) : file.readAll();
    if (limit > 0 && bytes.size() > limit)
        return false;
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    text = QString::fromUtf8(bytes).toStdWString();
    return true;
}

void CSVGDocument::outputTagName(CSVGElement* element, bool followIds)
{
    if (!element)
        return;
    // Over a copy of the list: a child may be replaced or refused.
    for (CSVGElement* child : std::vector<CSVGElement*>(element->childList()))
        if (child)
            InitElement(child, QString());
    if (followIds)
        followRenamedIds(element);
}

namespace importstyle {

bool movedPaintTransform(bool pattern, const std::wstring& units, const std::wstring& transform, const QPointF& by,
                         std::wstring& moved)
{
    const bool userSpace = units == L"userSpaceOnUse";
    if (!pattern && !userSpace)
        return false;
    // A gradient in the units of the shape's box needs no change; a
    // pattern's tiles placed in that box move with it already, its
    // transform is taken about the moved origin.
    const QTransform t = global.transformOfText(transform);
    const QTransform move = QTransform::fromTranslate(by.x(), by.y());
    moved = global.QTransformToSVGMatrix(userSpace ? t * move : move.inverted() * t * move).getText();
    return true;
}

void collectPaintedBy(CSVGElement* e, std::vector<std::wstring>& ids)
{
    const unsigned short type = e->getNodeType();
    if (type == SVGNode::Defs || type == SVGNode::Pattern || type == SVGNode::ClipPath || type == SVGNode::Symbol
        || type == SVGNode::LinearGradient || type == SVGNode::RadialGradient || e->getTagName() == L"mask"
        || e->getTagName() == L"marker")
        return;
    if (e->IsShape()) {
        static const int fill = global.getIndexByAttrName(L"fill");
        static const int stroke = global.getIndexByAttrName(L"stroke");
        for (const int index : {fill, stroke}) {
            const std::wstring& paint = static_cast<CSVGElementShape*>(e)->usedStyleValue(index);
            if (paint.find(L"url(") != std::wstring::npos) {
                const std::wstring id = global.UrlStringGetId(paint);
                if (std::find(ids.begin(), ids.end(), id) == ids.end())
                    ids.push_back(id);
            }
        }
    }
    for (CSVGElement* child : e->childList())
        if (child)
            collectPaintedBy(child, ids);
}

}  // namespace importstyle

namespace {

// Whether `text` can name an element: a reference needs "href" or "url",
// or a character reference standing for their letters.
bool textMayNameIds(const std::wstring& text)
{
    return text.find(L"href") != std::wstring::npos || text.find(L"url") != std::wstring::npos
           || text.find(L"&#") != std::wstring::npos;
}

// A file's design moved by `by` as a whole: the paint servers of its shapes that
// lie in its coordinates move with it (the tiles of a pattern, the colours
// of a gradient in user space), so that they paint the shapes as before.
// Each takes the move once, from the transform it gave before any took it
// (a server may take its transform from another one that moves too).
void movePaintServers(CSVGDocument* doc, CSVGElement* root, const QPointF& by)
{
    std::vector<std::wstring> ids;
    importstyle::collectPaintedBy(root, ids);
    std::vector<std::pair<CSVGElement*, std::wstring>> moved;
    for (const std::wstring& id : ids) {
        CSVGElement* server = doc->getElementById(id);
        const unsigned short type = server ? server->getNodeType() : 0;
        const bool pattern = type == SVGNode::Pattern;
        if (!pattern && type != SVGNode::LinearGradient && type != SVGNode::RadialGradient)
            continue;
        std::wstring transform;
        if (importstyle::movedPaintTransform(
                pattern, paintServerValue(doc, server, pattern ? L"patternUnits" : L"gradientUnits"),
                paintServerValue(doc, server, pattern ? L"patternTransform" : L"gradientTransform"), by, transform))
            moved.emplace_back(server, transform);
    }
    for (const auto& [server, transform] : moved)
        server->setAttribute(server->getNodeType() == SVGNode::Pattern ? L"patternTransform" : L"gradientTransform",
                             transform, true);
}

// The rectangle attributes the import left to the end, for the shapes the
// final move did not write (it writes those it moves).
void writeDeferredRectAttributes(CSVGElement* element)
{
    if (!element)
        return;
    QRectF r;
    if (element->IsShape() && static_cast<CSVGElementShape*>(element)->takeDeferredRectAttributes(r))
        svgedit::writeRectAttributes(element, r);
    for (CSVGElement* child : element->childList())
        writeDeferredRectAttributes(child);
}

}  // namespace

void CSVGDocument::placeTextsOnPaths(CSVGElement* root)
{
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, true);
    for (CSVGElement* e : all) {
        auto* text = e && e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGElementText*>(e) : nullptr;
        if (!text || !text->textPathChild())
            continue;
        text->placeOnPathAsRead();
        updateParentElementRect(text, true);
    }
}

bool CSVGDocument::LoadFromBuff(const std::wstring& text, const QString& name)
{
    importText(text, name);
    moveReadToOrigin(m_root);
    finishImport(m_root);
    listReadRows();
    return true;
}

QTransform CSVGDocument::moveToOrigin(const QRectF& box)
{
    constexpr double kAtOrigin = 0.001;
    const auto side = [](double v) { return std::abs(v) < kAtOrigin ? 0.0 : -v; };
    return QTransform::fromTranslate(side(box.x()), side(box.y()));
}

void CSVGDocument::moveReadToOrigin(CSVGElement* root)
{
    QPointF moved;
    for (CSVGElement* child : std::vector<CSVGElement*>(root->childList())) {
        if (!child || !child->IsShape())
            continue;
        const QTransform t = moveToOrigin(static_cast<CSVGElementShape*>(child)->getRect());
        TranslateG(t, child, false);
        moved = QPointF(t.dx(), t.dy());
    }
    // The import gathers two or more shapes into one group: a file's design
    // moves as a whole, and its paint with it (the writer's reading of a
    // design moves the design's paint with it so, see readBackQuickly).
    if (!moved.isNull() && m_paintServersNamed)
        movePaintServers(this, root, moved);
}

void CSVGDocument::listReadRows()
{
    // The canvas rows are the records of the root's shape children. The
    // design opens with nothing selected, so the layer panel selects no row
    // (the load cleared the document's selection). A document nobody lists
    // (the writer's temporary one) builds none.
    static const QMetaMethod rowsSignal = QMetaMethod::fromSignal(&CSVGDocument::sig_svgRootElement);
    if (isSignalConnected(rowsSignal))
        emit sig_svgRootElement(getCanvasELementData(), m_root->getAttribute(L"id"), QList<STRUCT_ELEMENT_DATA>());
}

void CSVGDocument::importText(const std::wstring& text, const QString& name)
{
    // The text is read where it is, up to its first zero (a file's text
    // ends at its first zero too).
    Clear();
    // The import moves, groups and shifts the shapes: they are filed in the
    // grid once, at the end (ResettoAreaIfChange), where they end up.
    m_fileShapesLater = true;
    m_rectAttributesLater = true;

    // The text is read into a holder outside the tree and the tree is put
    // together in one go: no event runs in between (no nested event loop),
    // so input, painting, undo and web messages only ever meet the design
    // before the load or the whole loaded one.
    const std::unique_ptr<CSVGElement> holder = readIntoHolder(text);
    attachRead(holder.get());
    CSVGElement* root = m_root;
    prepareRead(root, text);
    outputTagName(root, m_textNamesIds);
    arrangeRead(root, name);
}

std::unique_ptr<CSVGElement> CSVGDocument::readIntoHolder(const std::wstring& text)
{
    std::unique_ptr<CSVGElement> holder(new CSVGElement(this, L"document", SVGNode::Document));
    // The id tables get room for an id of the file and a generated one per
    // tag at once, instead of being rebuilt as they grow (up to a bound: the
    // text comes from outside).
    constexpr size_t kIdRoomAtOnce = size_t(1) << 20;
    reserveIds(std::min(kIdRoomAtOnce, 2 * static_cast<size_t>(std::count(text.begin(), text.end(), L'<'))));
    ParserBuffer(text.c_str(), holder.get());
    return holder;
}

CSVGElement* CSVGDocument::svgOfHolder(CSVGElement* holder)
{
    for (CSVGElement* node : holder->childList())
        if (node && node->getNodeType() == SVGNode::Svg)
            return node;
    return nullptr;
}

void CSVGDocument::attachRead(CSVGElement* holder)
{
    CSVGElement* svg = svgOfHolder(holder);
    while (holder->getChildCount() > 0) {
        CSVGElement* node = holder->getChild(0);
        holder->removeChildOnly(node);
        addChild(node, false, false);
    }
    if (svg)
        m_root = svg;
}

void CSVGDocument::prepareRead(CSVGElement* root, const std::wstring& text)
{
    prepareImport(root);
    // Following references walks every value of every element: a text
    // without any (most designs) is spared that.
    m_textNamesIds = textMayNameIds(text);
}

void CSVGDocument::arrangeRead(CSVGElement* root, const QString& name)
{
    placeTextsOnPaths(root);

    if (root->getChildShapeCount() >= 2) {
        CSVGElement* group = createElement(L"g");
        group->setAttribute(L"name", name.toStdWString(), true);
        group->setAttribute(L"id", GenerateId(group->getTagName()), true);
        // The children move in one pass and are registered once, when the
        // group joins the root: moving them one by one re-registers and
        // re-flags the whole tree for each of them.
        const std::vector<CSVGElement*> shapes =
            root->removeChildrenOnly([](CSVGElement* child) { return child->IsShape(); });
        for (CSVGElement* child : shapes)
            group->addChild(child, false, true);
        updateParentElementRect(group, true);
        root->addChild(group, true, true);
        AddElementToArea(static_cast<CSVGElementShape*>(group));
        if (!name.isEmpty())
            ChangeChildName(group, name);
    }
}

void CSVGDocument::finishImport(CSVGElement* moved)
{
    m_fileShapesLater = false;
    m_rectAttributesLater = false;
    writeDeferredRectAttributes(moved);
    ResettoAreaIfChange(moved);
    if (m_boxFitLater) {
        m_boxFitLater = false;
        refitSelectionBox();
    }
}

bool CSVGDocument::LoadSVGBuff(const std::wstring& text, const QString& name, QVector<GoodsInfo> goods,
                               QVector<QString> topics, MaterialType type, qlonglong id)
{
    // The material's text is the user's content: only its length is logged.
    qCDebug(lcDorvik) << "添加素材" << text.size() << "characters";
    resetTextFocus(false);
    // The worker answers empty text with nothing at all, so such a request
    // is sent without entering the busy state.
    if (text.empty())
        emit sig_parseSvg(text, name, goods, topics, type, id);
    else
        sendToWorker([&]() { emit sig_parseSvg(text, name, goods, topics, type, id); });
    return true;
}
