#include "SVGElementStyle.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementStyleClass.h"
#include "SVGGlobal.h"

CSVGElementStyle::CSVGElementStyle(CSVGDocument* document) : CSVGElement(document, L"style", SVGNode::Style)
{
    // A sheet the parse worker builds joins the document's sheets when its
    // tree reaches the GUI thread (joinDocument).
    if (m_ownerDocument && m_ownerDocument->onDocumentThread())
        m_ownerDocument->AddStyleElement(this);
}

CSVGElementStyle::~CSVGElementStyle()
{
    if (m_ownerDocument && (m_ownerDocument->onDocumentThread() || m_ownerDocument->inTreeScope()))
        m_ownerDocument->RemoveStyleElement(this);
    Clear();
}

void CSVGElementStyle::joinDocument()
{
    if (!m_ownerDocument)
        return;
    // As parseReady does on the document's thread: a rule whose class the
    // document knows already is read into that rule instead.
    for (auto it = m_classes.begin(); it != m_classes.end();) {
        CSVGElementStyleClass* rule = *it;
        CSVGElementStyleClass* known = rule ? m_ownerDocument->getClassByName(rule->getName()) : nullptr;
        if (known && known != rule) {
            known->parseClass(rule->getText().c_str());
            delete rule;
            it = m_classes.erase(it);
        } else {
            ++it;
        }
    }
    m_ownerDocument->AddStyleElement(this);
}

CSVGElement* CSVGElementStyle::cloneNodeWithId(bool deep)
{
    CSVGElement* copy = CSVGElement::cloneNodeWithId(deep);
    if (copy && copy->getNodeType() == SVGNode::Style) {
        auto* style = static_cast<CSVGElementStyle*>(copy);
        for (CSVGElementStyleClass* rule : m_classes)
            if (rule)
                style->m_classes.push_back(rule->Clone());
    }
    return copy;
}

void CSVGElementStyle::parseReady()
{
    std::wstring text = m_nodeValue;
    for (CSVGElement* child : m_children) {
        if (!child || child->getNodeType() != SVGNode::DataSection)
            continue;
        std::wstring value = child->getNodeValue();
        value = global.g_replace_all_distinct(value, L"<![CDATA[", L"");
        value = global.g_replace_all_distinct(value, L"]]>", L"");
        text += value;
    }
    parserValue(text);
}

void CSVGElementStyle::parserValue(const std::wstring& source)
{
    const std::wstring text = source;
    const size_t n = text.size();
    size_t i = 0;
    auto isSpace = [](wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r' || c == L' '; };
    while (i < n) {
        if (text[i] != L'.') {
            ++i;
            continue;
        }
        size_t selectorEnd = i + 1;
        while (selectorEnd < n && !isSpace(text[selectorEnd]) && text[selectorEnd] != L'{')
            ++selectorEnd;
        const std::wstring selector = text.substr(i + 1, selectorEnd - i - 1);
        const size_t open = text.find(L'{', selectorEnd);
        if (open == std::wstring::npos)
            return;
        const size_t close = text.find(L'}', open);
        if (close == std::wstring::npos)
            return;
        const std::wstring body = text.substr(open + 1, close - open - 1);
        for (std::wstring piece : global.tokenize(selector, L",")) {
            if (!piece.empty() && piece[0] == L'.')
                piece.erase(0, 1);
            // Off the document's thread the document's rules are not touched.
            CSVGElementStyleClass* rule = m_ownerDocument && m_ownerDocument->onDocumentThread()
                                              ? m_ownerDocument->getClassByName(piece)
                                              : nullptr;
            if (!rule)
                rule = getClassByName(piece);
            if (!rule) {
                rule = new CSVGElementStyleClass;
                rule->setName(piece);
                m_classes.push_back(rule);
            }
            rule->parseClass(body.c_str());
        }
        i = close + 1;
    }
}

bool CSVGElementStyle::Toxml(std::wstring& out, int depth)
{
    if (m_children.empty() && m_ownerDocument) {
        if (CSVGElement* data = m_ownerDocument->createElement(L"[CDATA["))
            addChild(data, true, true);
    }
    if (m_children.size() == 1 && m_children.front() && m_children.front()->getNodeType() == SVGNode::DataSection) {
        std::wstring css = L"<![CDATA[\r\n";
        for (CSVGElementStyleClass* rule : m_classes) {
            if (!rule)
                continue;
            css += L".";
            css += rule->getName();
            css += L" {";
            const auto& attrs = rule->getAttrs();
            for (auto it = attrs.constBegin(); it != attrs.constEnd(); ++it) {
                if (it.value().empty())
                    continue;
                css += it.key();
                css += L":";
                css += it.value();
                css += L";";
            }
            css += L"}\r\n";
        }
        css += L"]]>\r\n";
        m_children.front()->setNodeValue(css, true);
        setNodeValue(std::wstring(), true);
    }
    return CSVGElement::Toxml(out, depth);
}

CSVGElementStyleClass* CSVGElementStyle::getClassByName(const std::wstring& name) const
{
    for (auto it = m_classes.rbegin(); it != m_classes.rend(); ++it)
        if (*it && (*it)->getName() == name)
            return *it;
    return nullptr;
}

std::vector<std::wstring> CSVGElementStyle::GetClassNames() const
{
    std::vector<std::wstring> names;
    for (CSVGElementStyleClass* rule : m_classes)
        if (rule)
            names.push_back(rule->getName());
    return names;
}

bool CSVGElementStyle::addClass(CSVGElementStyleClass* rule)
{
    if (!rule)
        return false;
    for (CSVGElementStyleClass* existing : m_classes)
        if (existing && existing->getText() == rule->getText())
            return false;
    m_classes.push_back(rule);
    return true;
}

void CSVGElementStyle::Clear()
{
    for (CSVGElementStyleClass* rule : m_classes)
        delete rule;
    m_classes.clear();
}
