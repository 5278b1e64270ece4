#include "XMLMakerNode.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace {

const std::wstring kCDataOpen = L"<![CDATA[";
const std::wstring kCDataClose = L"]]>";
const std::wstring kMarkBegin = L"RANODATABEGIN";
const std::wstring kMarkEnd = L"RANODATAEND";

void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    if (from.empty())
        return;
    std::wstring::size_type pos = 0;
    while ((pos = text.find(from, pos)) != std::wstring::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

bool isBoxAttribute(const std::wstring& name)
{
    return name == L"boxx" || name == L"boxy" || name == L"boxwidth" || name == L"boxheight";
}

bool startsWith(const std::wstring& text, const std::wstring& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::wstring& text, const std::wstring& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Markup characters as entities; in attribute values also quotes and the
// white space a parser would otherwise normalise.
std::wstring escapeXml(const std::wstring& text, bool attribute)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t ch : text) {
        switch (ch) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'"': out += attribute ? L"&quot;" : L"\""; break;
        case L'\t': out += attribute ? L"&#9;" : L"\t"; break;
        case L'\n': out += attribute ? L"&#10;" : L"\n"; break;
        case L'\r': out += L"&#13;"; break;
        default: out += ch;
        }
    }
    return out;
}

// A value that is one CDATA block is written as it is (its inner blocks are
// already replaced by the markers); any other value is plain text.
std::wstring valueForXml(const std::wstring& value)
{
    if (startsWith(value, kCDataOpen) && endsWith(value, kCDataClose)
        && value.size() >= kCDataOpen.size() + kCDataClose.size()) {
        const std::wstring inner =
            value.substr(kCDataOpen.size(), value.size() - kCDataOpen.size() - kCDataClose.size());
        if (inner.find(kCDataClose) == std::wstring::npos)
            return value;
    }
    return escapeXml(value, false);
}

std::wstring escapeJson(const std::wstring& text)
{
    std::wstring out = L"\"";
    for (wchar_t ch : text) {
        switch (ch) {
        case L'"': out += L"\\\""; break;
        case L'\\': out += L"\\\\"; break;
        case L'\n': out += L"\\n"; break;
        case L'\r': out += L"\\r"; break;
        case L'\t': out += L"\\t"; break;
        case L'\b': out += L"\\b"; break;
        case L'\f': out += L"\\f"; break;
        default:
            if (static_cast<unsigned long>(ch) < 0x20) {
                wchar_t buf[8];
                std::swprintf(buf, 8, L"\\u%04x", static_cast<unsigned>(ch));
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += L"\"";
    return out;
}

std::wstring ws(const QString& s)
{
    return s.toStdWString();
}

}  // namespace

CXMLMakerNode::CXMLMakerNode(std::wstring tagName) : m_tagName(std::move(tagName)) {}

void CXMLMakerNode::SetAttribute(std::wstring name, std::wstring value)
{
    for (size_t i = 0; i < m_attrNames.size(); ++i) {
        if (m_attrNames[i] == name) {
            m_attrNames.erase(m_attrNames.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < m_attrValues.size())
                m_attrValues.erase(m_attrValues.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    m_attrNames.push_back(std::move(name));
    m_attrValues.push_back(std::move(value));
}

std::wstring CXMLMakerNode::GetAttribute(const std::wstring& name) const
{
    if (m_attrNames.size() != m_attrValues.size())
        return std::wstring();
    for (size_t i = 0; i < m_attrNames.size(); ++i)
        if (m_attrNames[i] == name)
            return m_attrValues[i];
    return std::wstring();
}

float CXMLMakerNode::getFloatAttribute(const std::wstring& name) const
{
    return global.atof_3(GetAttribute(name));
}

void CXMLMakerNode::GetAttribute(std::vector<std::wstring>& names, std::vector<std::wstring>& values) const
{
    if (m_attrNames.size() != m_attrValues.size())
        return;
    if (&names != &m_attrNames)
        names = m_attrNames;
    if (&values != &m_attrValues)
        values = m_attrValues;
}

void CXMLMakerNode::SetNodeValueAsCDATA(const std::wstring& value)
{
    std::wstring v = value;
    if (v.find(kCDataOpen) != std::wstring::npos) {
        replaceAll(v, kCDataOpen, kMarkBegin);
        replaceAll(v, kCDataClose, kMarkEnd);
    }
    m_nodeValue = kCDataOpen + v + kCDataClose;
}

std::wstring CXMLMakerNode::GetNodeValue() const
{
    std::wstring v = m_nodeValue;
    replaceAll(v, kMarkBegin, kCDataOpen);
    replaceAll(v, kMarkEnd, kCDataClose);
    if (startsWith(v, kCDataOpen)) {
        v.erase(0, kCDataOpen.size());
        v.erase(v.size() >= kCDataClose.size() ? v.size() - kCDataClose.size() : 0);
    }
    return v;
}

std::wstring CXMLMakerNode::GetXML() const
{
    std::wstring out;
    appendXML(out);
    return out;
}

void CXMLMakerNode::appendXML(std::wstring& out) const
{
    out += L"<";
    out += m_tagName;
    const size_t count = std::min(m_attrNames.size(), m_attrValues.size());
    for (size_t i = 0; i < count; ++i) {
        if (isBoxAttribute(m_attrNames[i]))
            continue;
        out += L" ";
        out += m_attrNames[i];
        out += L"=\"";
        out += escapeXml(m_attrValues[i], true);
        out += L"\"";
    }
    if (!m_nodeValue.empty()) {
        out += L">";
        out += valueForXml(m_nodeValue);
    } else {
        out += L">\n";
    }
    for (const CXMLMakerNode& child : m_children)
        child.appendXML(out);
    out += L"</";
    out += m_tagName;
    out += L">\n";
}

std::wstring CXMLMakerNode::GetJSON(bool top) const
{
    std::vector<std::wstring> members;
    const size_t count = std::min(m_attrNames.size(), m_attrValues.size());
    for (size_t i = 0; i < count; ++i)
        members.push_back(escapeJson(L"@" + m_attrNames[i]) + L":" + escapeJson(m_attrValues[i]));
    if (!m_nodeValue.empty())
        members.push_back(escapeJson(L"#text") + L":" + escapeJson(GetNodeValue()));
    for (const CXMLMakerNode& child : m_children) {
        std::wstring text = child.GetJSON(false);
        if (!text.empty() && text.back() == L'\n')
            text.pop_back();
        members.push_back(text);
    }
    std::wstring out = top ? std::wstring(L"{\n") : escapeJson(m_tagName) + L":{\n";
    for (size_t i = 0; i < members.size(); ++i) {
        if (i)
            out += L",\n";
        out += members[i];
    }
    if (!members.empty())
        out += L"\n";
    out += L"}\n";
    return out;
}

void CXMLMakerNode::LoadFromXml(const std::wstring& text)
{
    QDomDocument document;
    if (!document.setContent(QString::fromStdWString(text), false))
        return;
    QDomElement root = document.documentElement();
    ParserElement(root);
}

void CXMLMakerNode::LoadFromJSON(const std::wstring&) {}

void CXMLMakerNode::ParserElement(QDomElement& element)
{
    bool cut = false;
    parseElement(element, 1, cut);
    if (cut)
        qCWarning(lcDorvik) << "XML node: elements nested deeper than" << kMaxDepth << "levels dropped";
}

void CXMLMakerNode::parseElement(const QDomElement& element, int depth, bool& cut)
{
    m_tagName = ws(element.nodeName());
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode item = attributes.item(i);
        m_attrNames.push_back(ws(item.nodeName()));
        m_attrValues.push_back(ws(item.nodeValue()));
    }
    const QDomNode first = element.firstChild();
    if (first.isCDATASection()) {
        m_nodeValue = kCDataOpen + ws(first.toCDATASection().data()) + kCDataClose;
    } else if (first.isText()) {
        // The element's own text only: the text of its children is theirs.
        QString text;
        for (QDomNode child = first; !child.isNull(); child = child.nextSibling())
            if (child.isText())
                text += child.toText().data();
        m_nodeValue = ws(text);
    }
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement childElement = child.toElement();
        if (childElement.nodeName().isEmpty())
            continue;
        if (depth >= kMaxDepth) {
            cut = true;
            break;
        }
        CXMLMakerNode node;
        node.parseElement(childElement, depth + 1, cut);
        m_children.append(node);
    }
}

CSVGElement* CXMLMakerNode::CreateElement(CSVGDocument* document) const
{
    if (!document)
        return nullptr;
    CSVGElement* element = document->createElement(m_tagName);
    if (!element)
        return nullptr;
    const size_t count = std::min(m_attrNames.size(), m_attrValues.size());
    for (size_t i = 0; i < count; ++i)
        element->setAttribute(m_attrNames[i], m_attrValues[i], true);
    if (!m_nodeValue.empty())
        element->setNodeValue(m_nodeValue, true);
    for (const CXMLMakerNode& child : m_children)
        element->addChild(child.CreateElement(document), true, true);
    return element;
}

void CXMLMakerNode::FromSVGElement(CSVGElement* element)
{
    if (!element)
        return;
    std::wstring text;
    element->Toxml(text, 0);
    LoadFromXml(text);
}

void CXMLMakerNode::FromSVGElementWithBBox(CSVGElement* element)
{
    if (!element)
        return;
    FromSVGElement(element);
    if (!element->IsShape())
        return;
    const CSVGRectF box = static_cast<CSVGElementShape*>(element)->getBBox();
    SetAttribute(L"boxx", global.ftostring(box.x));
    SetAttribute(L"boxy", global.ftostring(box.y));
    SetAttribute(L"boxwidth", global.ftostring(box.width));
    SetAttribute(L"boxheight", global.ftostring(box.height));
}

CXMLMakerNode* CXMLMakerNode::GetElemnetById(const std::wstring& id)
{
    if (m_attrNames.size() == m_attrValues.size()) {
        for (size_t i = 0; i < m_attrNames.size(); ++i) {
            if (m_attrNames[i] == L"id") {
                if (m_attrValues[i] == id)
                    return this;
                break;
            }
        }
    }
    for (CXMLMakerNode& child : m_children)
        if (CXMLMakerNode* found = child.GetElemnetById(id))
            return found;
    return nullptr;
}

void CXMLMakerNode::FindParent(const CXMLMakerNode* target, bool& found, QVector<CXMLMakerNode>& path) const
{
    if (this == target) {
        found = true;
        path.append(*this);
        return;
    }
    if (m_children.isEmpty())
        return;
    for (const CXMLMakerNode& child : m_children) {
        child.FindParent(target, found, path);
        if (found)
            break;
    }
    if (found)
        path.prepend(*this);
}

std::wstring CXMLMakerNode::GetChildMatrix(const CXMLMakerNode* target) const
{
    bool found = false;
    QVector<CXMLMakerNode> path;
    FindParent(target, found, path);
    CSVGMatrix total;
    for (const CXMLMakerNode& node : path) {
        CSVGMatrix m;
        m.setText(node.GetAttribute(L"transform"));
        total.Add(m);
    }
    return total.getText();
}

void CXMLMakerNode::CreateRectFocus(bool small, const std::wstring& x, const std::wstring& y, const std::wstring& fill,
                                    const std::wstring& ownerid, const std::wstring& id, const std::wstring& index)
{
    const int h = small ? 3 : 5;
    SetAttribute(L"x", global.ftostring(static_cast<float>(global.strtoi(x) - h)));
    SetAttribute(L"y", global.ftostring(static_cast<float>(global.strtoi(y) - h)));
    SetAttribute(L"width", global.ftostring(static_cast<float>(2 * h)));
    SetAttribute(L"height", global.ftostring(static_cast<float>(2 * h)));
    SetAttribute(L"stroke", L"#000000");
    SetAttribute(L"fill", fill);
    SetAttribute(L"stroke-opacity", L"1");
    SetAttribute(L"stroke-width", L"1");
    SetAttribute(L"fill-opacity", L"1");
    SetAttribute(L"id", id);
    SetAttribute(L"ownerid", ownerid);
    SetAttribute(L"index", index);
    SetAttribute(L"isfocus", L"true");
    SetAttribute(L"nocheckmodify", L"true");
}
