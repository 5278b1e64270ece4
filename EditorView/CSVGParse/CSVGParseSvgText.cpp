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

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kMaxDepth = 512;
constexpr size_t npos = std::wstring::npos;

bool isBlank(wchar_t c)
{
    return global.IsWhiteSpaceCode(static_cast<unsigned int>(c));
}

bool startsWith(const std::wstring& text, size_t at, const wchar_t* prefix)
{
    return text.compare(at, std::char_traits<wchar_t>::length(prefix), prefix) == 0;
}

// The reading position in one text with the elements open at it. Each
// reader takes one kind of markup at the position and tells whether the
// reading goes on (false: the text ended inside it, or nesting went too
// deep).
class SvgTextReader {
public:
    SvgTextReader(CSVGDocument* doc, const std::wstring& text, CSVGElement* root)
        : m_doc(doc), m_text(text), m_n(text.size()), m_stack{root}, m_current(root)
    {}

    // Reads the markup or run at the position; false at the end.
    bool step()
    {
        if (!m_preserve && !(m_marks.back() & Mixed) && !CSVGElementTspan::readsBlanks(m_current))
            while (m_i < m_n && isBlank(m_text[m_i]))
                ++m_i;
        if (m_i >= m_n)
            return false;
        if (m_text[m_i] != L'<')
            return readCharacters();
        if (m_i + 1 >= m_n)
            return false;
        if (startsWith(m_text, m_i, L"<!--"))
            return readComment();
        switch (m_text[m_i + 1]) {
        case L'!': return readDeclaration();
        case L'?': return readProcessingInstruction();
        case L'/': return readEndTag();
        default: return readStartTag();
        }
    }

private:
    // What the reading knows of an element of the stack.
    enum Mark : unsigned char {
        // It lies outside the SVG namespace.
        Foreign = 1,
        // It is kept as written and took characters: its blanks are
        // characters too.
        Mixed = 2,
    };

    CSVGElement* create(const std::wstring& tag)
    {
        CSVGElement* e = m_doc->createElement(tag);
        if (e)
            m_current->addChild(e, false, false);
        return e;
    }

    // A new element of `tag` holding the markup from the position to `end`
    // as its value; the position moves to `end`.
    bool markupElement(const std::wstring& tag, size_t end)
    {
        if (CSVGElement* e = create(tag))
            e->setNodeValue(m_text.substr(m_i, end - m_i), false);
        m_i = end;
        return true;
    }

    // A text run up to the next markup; one cut off by the end is dropped.
    bool readCharacters()
    {
        const size_t end = m_text.find(L'<', m_i);
        if (end == npos)
            return false;
        std::wstring characters = SVGEscape::decode(m_text.substr(m_i, end - m_i));
        m_i = end;
        if (m_stack.size() > 1 && m_doc->takeKeptCharacters(m_current, characters)) {
            m_marks.back() |= Mixed;
            return true;
        }
        if (m_doc->takeSvgCharacters(m_current, characters))
            return true;
        // Characters of a tspan after a tspan it held go on in a run of
        // their own after that one, which stands for it until its end tag.
        if (CSVGElement* holder = CSVGElementTspan::holderOfCharacters(m_current); holder != m_current) {
            m_stack.back() = holder;
            m_current = holder;
        }
        CSVGElementText::takeCharacters(m_current, characters);
        return true;
    }

    bool readComment()
    {
        const size_t end = m_text.find(L"-->", m_i + 4);
        return end != npos && markupElement(L"comment_node", end + 3);
    }

    // <!NAME ...>: a document type, a character data section or another
    // declaration, an element named by what follows "<!".
    bool readDeclaration()
    {
        size_t nameEnd = m_i + 2;
        while (nameEnd < m_n && !isBlank(m_text[nameEnd]))
            ++nameEnd;
        // A character data section needs no blank after its opening.
        if (startsWith(m_text, m_i + 2, L"[CDATA["))
            nameEnd = m_i + 9;
        if (nameEnd >= m_n) {
            const size_t end = m_text.find(L'>', m_i);
            return end != npos && markupElement(L"comment_node", end + 1);
        }
        // A declaration whose name XML does not allow makes no element.
        const bool data = nameEnd == m_i + 9 && startsWith(m_text, m_i + 2, L"[CDATA[");
        CSVGElement* e = data || SVGEscape::isElementName(m_text.data() + m_i + 2, nameEnd - m_i - 2)
                             ? create(m_text.substr(m_i + 2, nameEnd - m_i - 2))
                             : nullptr;
        size_t from = nameEnd;
        if (e && e->getNodeType() == SVGNode::DataSection) {
            from = m_text.find(L"]]>", from);
            if (from == npos)
                return false;
        }
        const size_t end = m_text.find(L'>', from);
        if (end == npos)
            return false;
        if (e)
            e->setNodeValue(m_text.substr(m_i, end + 1 - m_i), false);
        m_i = end + 1;
        return true;
    }

    bool readProcessingInstruction()
    {
        const size_t end = m_text.find(L"?>", m_i + 2);
        return end != npos && markupElement(L"comment_node", end + 2);
    }

    // The end tag closes the current element whatever it names; the root
    // the reading fills stays open.
    bool readEndTag()
    {
        const size_t end = m_text.find(L'>', m_i + 2);
        if (end == npos)
            return false;
        m_i = end + 1;
        m_current->parseReady();
        if (m_stack.size() > 1) {
            m_stack.pop_back();
            m_marks.pop_back();
            m_current = m_stack.back();
        }
        if (m_preserve && m_current == m_preserveText)
            m_preserve = false;
        return true;
    }

    // A start tag: the name runs to the first blank, "/" or ">".
    bool readStartTag()
    {
        size_t nameEnd = m_i + 1;
        while (nameEnd < m_n && !isBlank(m_text[nameEnd]) && m_text[nameEnd] != L'/' && m_text[nameEnd] != L'>')
            ++nameEnd;
        if (nameEnd >= m_n || m_stack.size() > kMaxDepth)
            return false;
        // An element of another namespace and what it holds are no SVG
        // content (see CSVGDocument::parseStartTag).
        const std::wstring tag = m_text.substr(m_i + 1, nameEnd - m_i - 1);
        const SVGEscape::Namespace declared = SVGEscape::declaredNamespace(m_text.c_str() + nameEnd);
        // So is a text's run outside any text, which SVG does not draw.
        const bool outside = (tag.compare(0, 4, L"svg:") != 0
                              && (declared == SVGEscape::Namespace::Other
                                  || (declared == SVGEscape::Namespace::NotGiven && (m_marks.back() & Foreign))))
                             || ((tag == L"tspan" || tag == L"textPath")
                                 && std::none_of(m_stack.begin(), m_stack.end(), [](CSVGElement* e) {
                                        return e && e->getNodeType() == SVGNode::Text;
                                    }));
        // A tag whose name XML does not allow is no element: what it holds
        // belongs to the element around it.
        if (!SVGEscape::isElementName(tag.data(), tag.size())) {
            m_i = nameEnd;
            return readTagAttributes(nullptr, nullptr, outside, true);
        }
        CSVGElement* e = outside ? m_doc->createElementOutsideSvg(tag) : m_doc->createElement(tag);
        // A tspan inside a tspan becomes a run of the text after the outer
        // one, with its styles.
        CSVGElementTspan* outerTspan = CSVGElementTspan::lift(m_current, e);
        if (e && !outerTspan)
            m_current->addChild(e, false, false);
        m_i = nameEnd;
        return readTagAttributes(e, outerTspan, outside, false);
    }

    // The attributes of the start tag of `e` up to its end: "/>" closes it
    // at once, ">" opens it for its content. A tag that `standsIn` for no
    // element opens the current element once more, for its end tag.
    bool readTagAttributes(CSVGElement* e, CSVGElementTspan* outerTspan, bool outside, bool standsIn)
    {
        while (true) {
            while (m_i < m_n && isBlank(m_text[m_i]))
                ++m_i;
            if (m_i >= m_n)
                return false;
            if (startsWith(m_text, m_i, L"/>")) {
                m_i += 2;
                if (outerTspan)
                    outerTspan->passStylesTo(dynamic_cast<CSVGElementTspan*>(e));
                return true;
            }
            if (m_text[m_i] == L'>') {
                ++m_i;
                if (outerTspan)
                    outerTspan->passStylesTo(dynamic_cast<CSVGElementTspan*>(e));
                if (standsIn) {
                    m_stack.push_back(m_current);
                    m_marks.push_back(m_marks.back());
                } else if (e) {
                    open(e, outside);
                }
                return true;
            }
            if (!readAttribute(e))
                return false;
        }
    }

    // An attribute: the name up to "=", the value between the next
    // quotation mark and the next one of the same kind. Words without a
    // value up to the tag's end are left out.
    bool readAttribute(CSVGElement* e)
    {
        const size_t eq = m_text.find_first_of(L"=>", m_i);
        if (eq == npos)
            return false;
        if (m_text[eq] == L'>') {
            m_i = m_text[eq - 1] == L'/' ? eq - 1 : eq;
            return true;
        }
        size_t length = 0;
        const wchar_t* named = SVGEscape::attributeNameBefore(m_text.data() + m_i, m_text.data() + eq, length);
        const std::wstring name = named ? std::wstring(named, length) : std::wstring();
        const size_t open = m_text.find_first_of(L"\"'", eq + 1);
        if (open == npos)
            return false;
        const size_t close = m_text.find(m_text[open], open + 1);
        const std::wstring value =
            close == npos ? std::wstring() : SVGEscape::decode(m_text.substr(open + 1, close - open - 1));
        if (e && !name.empty())
            e->setAttribute(name, value, true);
        if (close == npos)
            return false;
        m_i = close + 1;
        return true;
    }

    // `e` takes what follows until its end tag.
    void open(CSVGElement* e, bool outside)
    {
        m_stack.push_back(e);
        m_marks.push_back(outside ? Foreign : 0);
        m_current = e;
        if (!m_preserveText && e->getNodeType() == SVGNode::Text && CSVGElementText::preservesSpace(e)) {
            m_preserve = true;
            m_preserveText = e;
        }
    }

    CSVGDocument* m_doc;
    const std::wstring& m_text;
    const size_t m_n;
    size_t m_i = 0;
    std::vector<CSVGElement*> m_stack;
    // The marks of each element of the stack.
    std::vector<unsigned char> m_marks{0};
    CSVGElement* m_current;
    bool m_preserve = false;
    CSVGElement* m_preserveText = nullptr;
};

}  // namespace

bool CSVGParse::readSvgText(const std::wstring& text, CSVGElement* root)
{
    DocumentLink::Lease doc(m_link);
    if (!doc || !root)
        return false;
    const CSVGElementTspan::FileReading reading;
    SvgTextReader reader(doc.document(), text, root);
    while (true) {
        if (stopping())
            return false;
        if (!reader.step())
            return true;
    }
}
