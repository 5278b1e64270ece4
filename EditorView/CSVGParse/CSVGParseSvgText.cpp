// The worker's reader of SVG text (materials and imported SVG): a forgiving
// single pass that never reports an error and never checks that end tags
// match. Attribute values and text runs are decoded (predefined entities and
// numeric character references); comments, declarations and character data
// keep their raw markup. The text comes from outside: every scan is bounded
// by the end of the text, markup cut off by the end stops the reading with
// what was built so far, and nesting deeper than kMaxDepth ends the walk
// (the element tree is freed, copied and written recursively).

#include "CSVGParse.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementEscape.h"
#include "SVGElementText.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"

#include <vector>

namespace {

constexpr size_t kMaxDepth = 512;

bool isBlank(wchar_t c)
{
    return global.IsWhiteSpaceCode(static_cast<unsigned int>(c));
}

std::wstring trimmed(const std::wstring& s)
{
    size_t from = 0;
    size_t to = s.size();
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return s.substr(from, to - from);
}

bool startsWith(const std::wstring& text, size_t at, const wchar_t* prefix)
{
    return text.compare(at, std::char_traits<wchar_t>::length(prefix), prefix) == 0;
}

}  // namespace

bool CSVGParse::readSvgText(const std::wstring& text, CSVGElement* root)
{
    DocumentLink::Lease doc(m_link);
    if (!doc || !root)
        return false;
    const CSVGElementTspan::FileReading reading;
    constexpr size_t npos = std::wstring::npos;
    const size_t n = text.size();
    size_t i = 0;
    std::vector<CSVGElement*> stack{root};
    // Whether each element of the stack lies outside the SVG namespace.
    std::vector<bool> foreign{false};
    CSVGElement* current = root;
    bool preserve = false;
    CSVGElement* preserveText = nullptr;

    auto create = [&](const std::wstring& tag) {
        CSVGElement* e = doc->createElement(tag);
        if (e)
            current->addChild(e, false, false);
        return e;
    };
    // A new element of `tag` holding the markup [start, end) as its value.
    auto markupElement = [&](const std::wstring& tag, size_t start, size_t end) {
        if (CSVGElement* e = create(tag))
            e->setNodeValue(text.substr(start, end - start), false);
    };

    while (true) {
        if (stopping())
            return false;
        if (!preserve && !CSVGElementTspan::readsBlanks(current))
            while (i < n && isBlank(text[i]))
                ++i;
        if (i >= n)
            return true;

        // A text run up to the next markup; one cut off by the end is dropped.
        if (text[i] != L'<') {
            const size_t end = text.find(L'<', i);
            if (end == npos)
                return true;
            // Characters of a tspan after a tspan it held go on in a run of
            // their own after that one, which stands for it until its end tag.
            if (CSVGElement* holder = CSVGElementTspan::holderOfCharacters(current); holder != current) {
                stack.back() = holder;
                current = holder;
            }
            CSVGElementText::takeCharacters(current, SVGEscape::decode(text.substr(i, end - i)));
            i = end;
            continue;
        }
        const size_t start = i;
        if (i + 1 >= n)
            return true;

        if (startsWith(text, i, L"<!--")) {
            const size_t end = text.find(L"-->", i + 4);
            if (end == npos)
                return true;
            markupElement(L"comment_node", start, end + 3);
            i = end + 3;
            continue;
        }

        if (text[i + 1] == L'!') {
            size_t nameEnd = i + 2;
            while (nameEnd < n && !isBlank(text[nameEnd]))
                ++nameEnd;
            // A character data section needs no blank after its opening.
            if (startsWith(text, i + 2, L"[CDATA["))
                nameEnd = i + 9;
            if (nameEnd >= n) {
                const size_t end = text.find(L'>', i);
                if (end == npos)
                    return true;
                markupElement(L"comment_node", start, end + 1);
                i = end + 1;
                continue;
            }
            CSVGElement* e = create(text.substr(i + 2, nameEnd - i - 2));
            size_t from = nameEnd;
            if (e && e->getNodeType() == SVGNode::DataSection) {
                from = text.find(L"]]>", from);
                if (from == npos)
                    return true;
            }
            const size_t end = text.find(L'>', from);
            if (end == npos)
                return true;
            if (e)
                e->setNodeValue(text.substr(start, end + 1 - start), false);
            i = end + 1;
            continue;
        }

        if (text[i + 1] == L'?') {
            const size_t end = text.find(L"?>", i + 2);
            if (end == npos)
                return true;
            markupElement(L"comment_node", start, end + 2);
            i = end + 2;
            continue;
        }

        if (text[i + 1] == L'/') {
            const size_t end = text.find(L'>', i + 2);
            if (end == npos)
                return true;
            i = end + 1;
            current->parseReady();
            if (stack.size() > 1) {
                stack.pop_back();
                foreign.pop_back();
                current = stack.back();
            }
            if (preserve && current == preserveText)
                preserve = false;
            continue;
        }

        // A start tag: the name runs to the first blank, "/" or ">".
        size_t nameEnd = i + 1;
        while (nameEnd < n && !isBlank(text[nameEnd]) && text[nameEnd] != L'/' && text[nameEnd] != L'>')
            ++nameEnd;
        if (nameEnd >= n || stack.size() > kMaxDepth)
            return true;
        // An element of another namespace and what it holds are no SVG
        // content (see CSVGDocument::parseStartTag).
        const std::wstring tag = text.substr(i + 1, nameEnd - i - 1);
        const SVGEscape::Namespace declared = SVGEscape::declaredNamespace(text.c_str() + nameEnd);
        const bool outside = tag.compare(0, 4, L"svg:") != 0
                             && (declared == SVGEscape::Namespace::Other
                                 || (declared == SVGEscape::Namespace::NotGiven && foreign.back()));
        // A tspan inside a tspan becomes a run of the text after the outer
        // one, with its styles.
        CSVGElement* e = outside ? doc->createElementOutsideSvg(tag) : doc->createElement(tag);
        CSVGElementTspan* outerTspan = CSVGElementTspan::lift(current, e);
        if (e && !outerTspan)
            current->addChild(e, false, false);
        i = nameEnd;
        while (true) {
            while (i < n && isBlank(text[i]))
                ++i;
            if (i >= n)
                return true;
            if (startsWith(text, i, L"/>")) {
                i += 2;
                if (outerTspan)
                    outerTspan->passStylesTo(dynamic_cast<CSVGElementTspan*>(e));
                break;
            }
            if (text[i] == L'>') {
                ++i;
                if (outerTspan)
                    outerTspan->passStylesTo(dynamic_cast<CSVGElementTspan*>(e));
                if (e) {
                    stack.push_back(e);
                    foreign.push_back(outside);
                    current = e;
                    if (!preserveText && e->getNodeType() == SVGNode::Text && CSVGElementText::preservesSpace(e)) {
                        preserve = true;
                        preserveText = e;
                    }
                }
                break;
            }
            // An attribute: the name up to "=", the value between the next
            // quotation mark and the next one of the same kind.
            const size_t eq = text.find(L'=', i);
            if (eq == npos)
                return true;
            const std::wstring name = trimmed(text.substr(i, eq - i));
            const size_t open = text.find_first_of(L"\"'", eq + 1);
            if (open == npos)
                return true;
            const size_t close = text.find(text[open], open + 1);
            const std::wstring value =
                close == npos ? std::wstring() : SVGEscape::decode(text.substr(open + 1, close - open - 1));
            if (e && !name.empty())
                e->setAttribute(name, value, true);
            if (close == npos)
                return true;
            i = close + 1;
        }
    }
}
