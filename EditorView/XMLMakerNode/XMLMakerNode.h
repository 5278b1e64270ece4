#pragma once
// CXMLMakerNode: a small in-memory XML node (tag, ordered attributes, text
// value, ordered children) used for XML snapshots of elements. It writes
// itself as XML text, reads XML text through the Qt DOM (no namespace
// processing), captures an element of the SVG model and builds elements of
// a document from itself.
//
// A value type: copying a node copies its subtree (the children vector is
// implicitly shared until one side changes). Attribute names and values are
// two parallel vectors; a lookup answers only while their lengths agree.
//
// Node values may carry a whole CDATA block. SetNodeValueAsCDATA wraps a
// value in one CDATA section and replaces the delimiters of any CDATA block
// inside it by the marker words RANODATABEGIN / RANODATAEND, so the written
// XML never nests CDATA sections; GetNodeValue undoes both.
//
// Written XML escapes attribute values and plain text values, so what
// LoadFromXml reads back through the DOM is what was stored. The four
// bounding-box attributes ("boxx", "boxy", "boxwidth", "boxheight") stay in
// memory and are never written.
//
// GUI thread (the thread owning the document); no locks.

#include <QVector>

#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;
class QDomElement;

class CXMLMakerNode {
public:
    CXMLMakerNode() = default;
    explicit CXMLMakerNode(std::wstring tagName);

    void SetTagName(const std::wstring& tagName) { m_tagName = tagName; }
    std::wstring GetTagName() const { return m_tagName; }

    // Removes an attribute of that name, then appends name and value: a
    // re-set attribute moves to the end.
    void SetAttribute(std::wstring name, std::wstring value);
    // The first attribute of that name; empty when absent or when the two
    // attribute vectors differ in length.
    std::wstring GetAttribute(const std::wstring& name) const;
    // The attribute read by CSVGGlobal::atof_3 (0 for empty or unreadable).
    float getFloatAttribute(const std::wstring& name) const;
    // Copies both vectors into the outputs when their lengths agree; an
    // output that is this node's own vector is left alone.
    void GetAttribute(std::vector<std::wstring>& names, std::vector<std::wstring>& values) const;

    void SetNodeValue(const std::wstring& value) { m_nodeValue = value; }
    void SetNodeValueAsCDATA(const std::wstring& value);
    std::wstring GetNodeValue() const;
    // The value exactly as stored (with any CDATA wrapping and markers).
    const std::wstring& storedNodeValue() const { return m_nodeValue; }

    void AddChild(const CXMLMakerNode& child) { m_children.append(child); }
    const QVector<CXMLMakerNode>& children() const { return m_children; }
    QVector<CXMLMakerNode>& children() { return m_children; }
    void setChildren(const QVector<CXMLMakerNode>& children) { m_children = children; }

    // XML of the subtree; never self-closing, one element per line.
    std::wstring GetXML() const;
    // JSON text of the subtree: attributes as "@name" members, a non-empty
    // value as "#text", children as members named by their tag. With `top`
    // the text is one object; otherwise it is the member "tag":{...}.
    std::wstring GetJSON(bool top) const;

    // Deepest nesting read (this node is level 1); deeper elements are
    // dropped with a warning, as the tree is copied, written and freed
    // recursively.
    static constexpr int kMaxDepth = 512;

    // Parses the text and appends what its document element holds; text the
    // DOM cannot parse leaves the node unchanged.
    void LoadFromXml(const std::wstring& text);
    // Kept for the interface: reads nothing.
    void LoadFromJSON(const std::wstring& text);
    // Tag, attributes, value and child elements of a DOM element. When the
    // first child is text the value is the element's own text (its direct
    // text children joined), when it is a CDATA section that section; so
    // writing a node and reading it back gives the same tree.
    void ParserElement(QDomElement& element);

    // A new detached element tree built with the document's element
    // classes; null when the document has no element for the tag. The
    // caller owns the result.
    CSVGElement* CreateElement(CSVGDocument* document) const;
    // Fills the node from the element's own XML text (nothing for null).
    void FromSVGElement(CSVGElement* element);
    // As FromSVGElement, plus "boxx", "boxy", "boxwidth", "boxheight" from
    // a shape's bounding box.
    void FromSVGElementWithBBox(CSVGElement* element);

    // This node or the first descendant (depth first) whose "id" attribute
    // is present and equal to `id`; null when none. Points into this tree.
    CXMLMakerNode* GetElemnetById(const std::wstring& id);
    // Copies of the nodes from this node down to `target` (compared by
    // address), root first; `path` is unchanged when the target is absent.
    void FindParent(const CXMLMakerNode* target, bool& found, QVector<CXMLMakerNode>& path) const;
    // The "transform" texts from this node down to and including `target`,
    // combined, as matrix text; the identity's text when the target is absent.
    std::wstring GetChildMatrix(const CXMLMakerNode* target) const;

    // Attributes of a square handle of side 6 (small) or 10 centred on the
    // whole-number position (x, y).
    void CreateRectFocus(bool small, const std::wstring& x, const std::wstring& y, const std::wstring& fill,
                         const std::wstring& ownerid, const std::wstring& id, const std::wstring& index);

private:
    void appendXML(std::wstring& out) const;
    void parseElement(const QDomElement& element, int depth, bool& cut);

    QVector<CXMLMakerNode> m_children;
    std::wstring m_tagName;
    std::wstring m_nodeValue;
    std::vector<std::wstring> m_attrNames;
    std::vector<std::wstring> m_attrValues;
};
