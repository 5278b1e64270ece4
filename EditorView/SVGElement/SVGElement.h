#pragma once
// CSVGElement: the node of the SVG model. Every element of a design (the
// document itself, groups, shapes, texts, style sheets, unknown tags) is one.
// It holds the tag and node type, the attributes keyed by attribute index,
// the node value, the tree links (the element owns its children), the change
// flags read by drawing and geometry code and a few editor states. It does
// the tree edits with the bookkeeping its owner document needs (ids, spatial
// grid, modified flag), writes its XML text and clones itself.
//
// One tree and its document's tables are used by one thread at a time; the
// element base takes no locks.

#include "SVGAttributeMap.h"
#include "SVGElementData.h"
#include "SVGMatrix.h"
#include "SVGPrefetch.h"
#include "Undo/SVGElementLife.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CSVGDocument;
class UndoCommandComposite;

// Kind of boolean operation that produced a merge element.
enum MERGE_TYPE {
    MERGE_NONE = -1,
    MERGE_WELD = 1,
    MERGE_UNIFY = 2,
    MERGE_SUBTRACT = 3,
    MERGE_INTERSECT = 4,
    MERGE_DIFFERENCE = 5,
    MERGE_ATTACH = 6,
    MERGE_FLATTEN = 7,
    MERGE_MERGE = 8
};

// Node types (tag indices) the element model tests.
namespace SVGNode {
enum : unsigned short {
    // An element of no kind of its own: another namespace's, or one the
    // program does not draw.
    Kept = 0,
    Characters = 2,
    DataSection = 3,
    Comment = 7,
    Document = 8,
    Doctype = 9,
    A = 12,
    AltGlyph = 13,
    ClipPath = 21,
    Defs = 25,
    G = 60,
    Image = 64,
    Line = 65,
    Path = 72,
    Script = 78,
    Style = 81,
    Svg = 82,
    Switch = 83,
    Symbol = 84,
    Text = 85,
    TextPath = 86,
    Tref = 88,
    Tspan = 89,
    Use = 90,
    TextContent = 94,
    Merge = 97,
    Distort = 98
};
// The basic shapes and paint servers.
enum : unsigned short {
    Circle = 20,
    Ellipse = 27,
    LinearGradient = 66,
    Pattern = 73,
    Polygon = 74,
    Polyline = 75,
    RadialGradient = 76,
    Rect = 77,
    Stop = 80
};
}  // namespace SVGNode

class CSVGElement {
public:
    CSVGElement(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType);
    virtual ~CSVGElement();
    // Asks for the memory that freeing this element touches first (the
    // blocks of its texts), without reading it: freeing a list of elements
    // asks for it a few elements ahead.
    virtual void prefetchFreedBlocks() const;
    // Asks for what a pass over the elements of a design reads of this one,
    // in two steps a few elements apart (see visitChildrenAhead):
    // `AheadStep::Arrays` once the element itself has been asked for (the
    // arrays its maps and paint lie in), then `AheadStep::Values` (the first
    // characters of its values).
    enum class AheadStep { Arrays, Values };
    virtual void prefetchAhead(AheadStep step) const;
    CSVGElement(const CSVGElement&) = delete;
    CSVGElement& operator=(const CSVGElement&) = delete;
    // Elements are placed one after another in blocks the making thread
    // fills (a load makes them by the ten thousand, see SVGBlockRoom); a
    // block is freed when its last element is, on any thread.
    static void* operator new(size_t size);
    static void operator delete(void* element, size_t size);
    // An element made in room of the caller's.
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    // ---- Virtual slots ---------------------------------------------------
    virtual CSVGElement* cloneNode(bool deep);
    virtual CSVGElement* cloneNodeWithId(bool deep);
    virtual void setAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // Sets the attribute of vocabulary index `index` (as given by
    // CSVGGlobal::getIndexByAttrName) exactly as setAttribute sets it by
    // name, with the same reactions. Classes whose reactions they can tell
    // from the index answer without the name; the others pass the name on.
    virtual void setAttributeAt(int index, const std::wstring& value, bool notify);
    // Stores the four numbers `values` as the rectangle attributes at
    // `indices` ("rect-x", "rect-y", "rect-width", "rect-height": plain
    // attributes, no style property among them) as four setFloatAttributeAt
    // calls would, the element told with the last: the same texts, change
    // flags and versions. Kinds that know what their setAttribute does with
    // these names store them without the road through the name.
    virtual void storeRectNumbers(const int* indices, const float* values);
    virtual std::wstring getAttribute(const std::wstring& name);
    // The attribute of vocabulary index `index` (CSVGGlobal::getIndexByAttrName)
    // as getAttribute answers it, without a copy: the reference holds until
    // the element's attributes change. Frequent callers look the name up
    // once (a static index) instead of on every call.
    virtual const std::wstring& attributeAt(int index);
    virtual bool delAttribute(const std::wstring& name);
    virtual bool delAllAttribute();
    virtual std::wstring getNodeValue();
    virtual std::wstring getBaseNodeValue();
    virtual void setNodeValue(const std::wstring& value, bool notify);
    virtual void setBaseNodeValue(const std::wstring& value);
    virtual bool Toxml(std::wstring& out, int depth);
    virtual bool IsShape() { return false; }
    virtual bool IsGroup() { return false; }
    virtual bool IsStyleable() { return false; }
    virtual std::set<std::wstring> getAttrNames();
    virtual void resetUseMatrix(CSVGElement* from);
    virtual void SetTwoPrecision();
    virtual void parseReady() {}
    // Whether this element, kept as the file wrote it, holds characters
    // beside elements or other markup (written in their order, with
    // nothing put between them).
    bool holdsMixedContent() const;

    void setNodeTypeByTagName(const std::wstring& tagName);
    // The element is of no kind of its own from now on: kept and written as
    // read, drawn never (a textPath that names no path).
    void keepAsRead() { m_nodeType = SVGNode::Kept; }

    // ---- Tree edits --------------------------------------------------------
    bool addChild(CSVGElement* child, bool reregister, bool notify);
    bool pushfront(CSVGElement* child, bool reregister, bool notify);
    bool removeChild(CSVGElement* child, bool notify);
    bool removeChildOnly(CSVGElement* child);
    // Detaches, in one pass, every child for which `take` answers true and
    // hands them to the caller in order, as removeChildOnly does one by one.
    std::vector<CSVGElement*> removeChildrenOnly(const std::function<bool(CSVGElement*)>& take);
    bool deleteChild(CSVGElement* child);
    void deleteAllChild();
    bool remove(bool notify);
    bool appendChild(CSVGElement* node, bool notify);
    bool insertBefore(CSVGElement* node, CSVGElement* reference, bool reregister, bool notify, bool unused = false);
    bool insertAfter(CSVGElement* node, CSVGElement* reference, bool reregister, bool unused = false);
    void resetElement();

    // ---- Navigation --------------------------------------------------------
    CSVGElement* getParentNode() const { return m_parent; }
    CSVGDocument* getOwnerDocument() const { return m_ownerDocument; }
    unsigned int getChildCount() const { return static_cast<unsigned int>(m_children.size()); }
    CSVGElement* getChild(unsigned int index) const;
    int getChildShapeCount() const;
    CSVGElement* getPreviousSibling() const;
    CSVGElement* getNextSibling() const;
    CSVGElement* getTopParentShapeNode();
    CSVGElement* getRootSVGElement();
    CSVGElement* getprenode();
    CSVGElement* getnextnode();
    std::wstring getAttributeId();
    // The "id" as attributeAt answers it, without a copy: the reference
    // holds until the element's attributes change.
    const std::wstring& idText();
    std::wstring getParentId();
    std::wstring getPreviousSiblingId();
    std::wstring getNextSiblingId();
    const std::wstring& getTagName() const { return *m_tagName; }
    unsigned short getNodeType() const { return m_nodeType; }
    const std::vector<CSVGElement*>& childList() const { return m_children; }

    // ---- Attributes and values ----------------------------------------------
    void setFloatAttribute(const std::wstring& name, float value, bool notify);
    void setFloatAttributeAt(int index, float value, bool notify);
    float getFloatAttribute(const std::wstring& name);
    float getFloatAttributeAt(int index);
    int getIntAttribute(const std::wstring& name);
    bool IsStyleAttr(const std::wstring& name);
    void setChildAttribute(const std::wstring& name, const std::wstring& value, UndoCommandComposite* composite,
                           bool notify);
    void ChangeFillIds(const std::map<std::wstring, std::wstring>& ids);
    const std::wstring& getNameCopy() const { return m_name; }

    // ---- Change flags and editor state ---------------------------------------
    void setAttrChange(bool changed);
    void setChildAttrChange();
    void setParentAttrChange();
    bool IsAttrChange() const { return m_attrChange; }
    void setPathHasChanged(bool changed) { m_pathChange = changed; }
    bool getPathHasChanged() const { return m_pathChange; }
    void pathHasChange() { m_pathChange = true; }
    void SetCheckModify();
    bool IsShow() const { return m_show; }
    void SetShow(bool show) { m_show = show; }
    bool IsLock() const { return m_lock; }
    void SetLock(bool lock) { m_lock = lock; }
    bool GetSizeLock() const { return m_sizeLock; }
    void SizeLock(bool lock) { m_sizeLock = lock; }
    bool getEditState() const { return m_editState; }
    void setEditState(bool state) { m_editState = state; }
    bool getEditNameEnable() const { return m_editNameEnable; }
    void setEditNameEnable(bool enable) { m_editNameEnable = enable; }
    int getMergeType() const { return m_mergeType; }
    void setMergeType(int type) { m_mergeType = type; }
    CSVGElement* getCopyElement() const { return m_copyElement; }
    void setCopyElement(CSVGElement* element) { m_copyElement = element; }
    bool isCurrObjectValid() const { return m_valid == 0xFFFF; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    // The record of live elements' part of this element (svgElementLife).
    const svgElementLife::Mark& lifeMark() const { return m_life; }

    // ---- Catalogue, parent-material and topic references (stored only) -------
    QVector<GoodsInfo>& goodsInfo() { return m_goodsInfo; }
    QVector<QString>& topicIds() { return m_topicIds; }
    QVector<ParentInfo>& parentInfo() { return m_parentInfo; }
    // The setters give the list to this element and every descendant, but
    // not to the parts of a text. The getters of a g, merge or distort
    // answer the union over their leaves (first entry of an id wins); any
    // other element answers its own list.
    void setGoodsInfo(const QVector<GoodsInfo>& list);
    void setParentInfo(const QVector<ParentInfo>& list);
    void setTopicInfo(const QVector<QString>& list);
    QVector<GoodsInfo> getGoodsInfo();
    QVector<ParentInfo> getParentInfo();
    QVector<QString> getTopicInfo();

    // ---- Cut types and size compliance against the current machine ----------
    bool IsComplianceCutType();
    // Empty when every shown leaf fits its mat or paper, else the cut type
    // standing for the first leaf that does not.
    QString IsComplianceSize();
    bool hasPCTypeByElement(CSVGElement* element);
    bool hasPCType();
    QStringList getCutTypeData();
    QStringList getShowCutTypeData();
    bool hasBWCType(const STRUCT_ELEMENT_DATA& record);
    bool hasTowCType(const STRUCT_ELEMENT_DATA& record);
    // One map per shape leaf with the keys "fill" and "ctype".
    QList<QMap<QString, QString>> getChildElementAttr();
    std::vector<std::pair<CSVGElement*, QPainterPath>> getBezierPaths();

    // ---- Report record and picture ---------------------------------------------
    // The shape's record for a drawable element, the defaults otherwise.
    STRUCT_ELEMENT_DATA getElementInfo();
    // The element drawn into a transparent ARGB32 picture of that size,
    // scaled to fit and centred.
    QImage SaveElementImage(int width, int height);

    // ---- XML text --------------------------------------------------------------
    // Attribute values that replace the stored ones in one written text; an
    // empty value leaves the attribute out.
    using AttributeOverrides = std::vector<std::pair<std::wstring, std::wstring>>;
    const std::wstring& getAttrxml();
    void ClearXML() { m_attrXml.clear(); }
    // Appends what a start tag holds for one attribute, ` name="value"`
    // (the value escaped), to `tag`; nothing for an empty value or an index
    // that names no attribute.
    static void appendAttributeText(std::wstring& tag, int index, const std::wstring& value);
    CSVGElement* GetOrNewStyle();

    // ---- Subtree queries -------------------------------------------------------
    QList<CSVGElement*> GetAllChildElement();
    QList<CSVGElement*> GetChildElements();
    QList<CSVGElement*> GetAllChildElementEx();
    QList<CSVGElement*> GetAllChildElementByAttach();
    QList<CSVGElement*> GetAllChildElementByMerge();
    QList<CSVGElement*> GetAllChildElementByGroup();
    QList<CSVGElement*> GetAllChildElementByAttachAndFlat();
    QList<CSVGElement*> GetAllDistortElement();
    QList<CSVGElement*> UpdateAllChildElementBeforeFilter();
    QList<CSVGElement*> GetAllChildElementBeforeFilter() const { return m_descendantCache; }
    QList<CSVGElement*> GetAllMergeParentElement();
    void GetAllElementFlat(std::vector<CSVGElement*>& out, bool includeSelf);
    SVGAttributeMap getMapAttrValue() const { return m_attrs; }
    // The stored attributes by vocabulary index, without a copy (style
    // properties as stored, which attributeAt may answer otherwise).
    const SVGAttributeMap& storedAttributes() const { return m_attrs; }
    // Changes with every change of the stored attributes.
    quint32 attributesVersion() const { return m_attrsVersion; }

    CSVGElement* getElementById(const std::wstring& id);
    void replaceElement(CSVGElement* oldElement, CSVGElement* newElement);
    bool containsElement(CSVGElement* node) const;
    bool hasChildElement(CSVGElement* node) const;
    bool IsElementInRootElement(CSVGElement* node) const { return hasChildElement(node); }
    bool containsDistortElement();
    bool hasDistortElement();
    bool isAllVisible();
    bool isAllHidden();

    CSVGMatrix getMatrix();
    CSVGMatrix DoMatrixTranslate(const CSVGMatrix& m);
    CSVGMatrix getUsedMatrix() const { return m_usedMatrix; }
    CSVGMatrix getParentMatrix() const;
    CSVGMatrix getScreenMatrix() const;
    std::pair<double, double> GetMatrixSxAndSy() const;
    float getScale() const;

    void GetGroupElement(CSVGElement*& out);
    CSVGElement* GetTopGroupElement();

    void AddToLabelName(std::set<std::wstring>& names);
    void RemoveChildByTagNames(const std::vector<std::wstring>& names);
    void RemoveAttrByName(const std::vector<std::wstring>& names);
    void RemoveAttrByKeyName(const std::vector<std::wstring>& keys);

    // Merges every style sheet of the subtree into the first one.
    void DeclineMoreClass();

    // Clears the distortion results of the subtree and recomputes the
    // distortion groups in it (defined with the distortion group).
    void resetChildDistortPath();

protected:
    // The plain stores behind setAttribute/getAttribute for a name whose
    // vocabulary index the caller has looked up already.
    void storeAttribute(int index, const std::wstring& value, bool notify);
    // The same, moving `value` in (which must not be one of this element's values).
    void storeAttribute(int index, std::wstring&& value, bool notify);
    std::wstring storedAttribute(int index) const;

    // Copies the attribute map and node value into a fresh element (cloneNode).
    CSVGElement* baseClone(bool deep);
    // Writes the element as Toxml does, with `overrides` applied to the
    // attributes written, `value` (when given) in place of the node value
    // and the children only when `children` is true. The element is not
    // changed.
    bool writeXml(std::wstring& out, int depth, const AttributeOverrides& overrides, const std::wstring* value,
                  bool children);
    static bool isHiddenValue(const std::wstring& v) { return v == L"hidden" || v == L"none"; }

    // Fields. Those every element writes when it is made and loaded come
    // first, the small ones packed together: a design holds elements by
    // the ten thousand, and a load makes and walks each of them.
    unsigned short m_nodeType;
    bool m_show = true;
    bool m_attrChange = true;
    bool m_pathChange = true;
    bool m_lock = false;
    bool m_sizeLock = true;
    bool m_editNameEnable = true;
    // The vocabulary's text of the tag, or m_ownTagName for a tag outside
    // it: the thousands of elements of a design share their tag texts.
    const std::wstring* m_tagName;
    CSVGDocument* m_ownerDocument;
    CSVGElement* m_parent = nullptr;
    std::vector<CSVGElement*> m_children;
    SVGAttributeMap m_attrs;
    quint32 m_attrsVersion = 0;
    int m_index = 0;
    int m_mergeType = MERGE_NONE;
    int m_valid = 0xFFFF;
    bool m_editState = false;
    // The record of live elements' part (see lifeMark).
    svgElementLife::Mark m_life;
    CSVGMatrix m_usedMatrix;
    std::wstring m_name;
    std::wstring m_nodeValue;
    std::wstring m_baseNodeValue;
    std::wstring m_attrXml;
    QVector<GoodsInfo> m_goodsInfo;
    QVector<QString> m_topicIds;
    QVector<ParentInfo> m_parentInfo;
    QList<CSVGElement*> m_descendantCache;
    CSVGElement* m_copyElement = nullptr;
    std::unique_ptr<const std::wstring> m_ownTagName;

private:
    // RemoveAttrByName below this element, with the indices of the names.
    void removeAttributesBelow(const std::vector<std::wstring>& names, const std::vector<int>& indices);
    template <typename Value>
    void storeAttributeValue(int index, Value&& value, bool notify);
    void detachForInsert(CSVGElement* node);
    // The re-registration an insert with `reregister` runs on this element.
    void reregisterAfterInsert();
    bool replaceInSubtree(const std::wstring& oldId, CSVGElement* newElement);
    bool isKind(unsigned short type) const { return m_nodeType == type; }
};

// Asks for what prefetchAhead names of the entries of `map`.
void prefetchAttributeMap(const SVGAttributeMap& map, CSVGElement::AheadStep step);

// The bytes of an element asked for whole ahead of a pass: a path's, the
// commonest element of a large design.
constexpr size_t kElementAheadBytes = 1088;

// Calls `visit` with each child of `children` in order. A pass over the
// thousands of children of a large design's group finds most of their
// memory out of the cache, each child's apart: waiting for each in turn
// held a load's passes more than their work. So each child is asked for
// twelve places ahead, what it points to eight places ahead and its
// values four places ahead, and the waits overlap; the first children are
// asked for so before the first visit (a group of ten paths waits about
// three times, not thirty). The list is read afresh at each step, as an
// index loop over it would.
template <typename Visit>
void visitChildrenAhead(const std::vector<CSVGElement*>& children, Visit&& visit)
{
    constexpr size_t kObjectAhead = 12;
    constexpr size_t kArraysAhead = 8;
    constexpr size_t kValuesAhead = 4;
    for (size_t k = 0; k < children.size() && k < kObjectAhead; ++k)
        if (children[k])
            svgPrefetchRange(children[k], kElementAheadBytes);
    for (size_t k = 0; k < children.size() && k < kArraysAhead; ++k)
        if (children[k])
            children[k]->prefetchAhead(CSVGElement::AheadStep::Arrays);
    for (size_t k = 0; k < children.size() && k < kValuesAhead; ++k)
        if (children[k])
            children[k]->prefetchAhead(CSVGElement::AheadStep::Values);
    for (size_t k = 0; k < children.size(); ++k) {
        const size_t count = children.size();
        if (k + kObjectAhead < count && children[k + kObjectAhead])
            svgPrefetchRange(children[k + kObjectAhead], kElementAheadBytes);
        if (k + kArraysAhead < count && children[k + kArraysAhead])
            children[k + kArraysAhead]->prefetchAhead(CSVGElement::AheadStep::Arrays);
        if (k + kValuesAhead < count && children[k + kValuesAhead])
            children[k + kValuesAhead]->prefetchAhead(CSVGElement::AheadStep::Values);
        visit(children[k]);
    }
}
