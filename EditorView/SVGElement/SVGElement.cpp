#include "SVGElement.h"
#include "SVGPrefetch.h"

#include "SVGBlockRoom.h"
#include "SVGElementEscape.h"
#include "SVGElementShape.h"
#include "SVGElementStyle.h"
#include "SVGElementStyleClass.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGGlobal.h"
#include "Undo/SVGElementLife.h"
#include "DorvikLog.h"

#include <QDebug>

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace {

// Blocks of a few dozen elements, each element at the alignment the
// allocator gives.
constexpr SVGBlockRoom::Shape kElementRoom{32768, alignof(std::max_align_t)};
thread_local SVGBlockRoom::Filling t_elementFilling;

}  // namespace

void* CSVGElement::operator new(size_t size)
{
    return SVGBlockRoom::take(t_elementFilling, size, kElementRoom);
}

void CSVGElement::operator delete(void* element, size_t size)
{
    SVGBlockRoom::give(element, size, kElementRoom);
}

CSVGElement::CSVGElement(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType)
    : m_nodeType(nodeType), m_tagName(global.tagNameText(nodeType, tagName)), m_ownerDocument(document)
{
    // A tag that is the vocabulary's text of its node type has that type
    // already; only other tags are looked at for the types told by name.
    if (!m_tagName) {
        m_ownTagName = std::make_unique<const std::wstring>(tagName);
        m_tagName = m_ownTagName.get();
        setNodeTypeByTagName(tagName);
    }
}

namespace {

// How many elements ahead freeing a list of them asks for their memory.
constexpr size_t kFreedAhead = 8;

// Deletes the children of a list in order, each set to null first, asking
// for the memory of those a few places on while it frees one.
template <typename Before>
void deleteInOrder(std::vector<CSVGElement*>& children, Before before)
{
    const size_t n = children.size();
    for (size_t k = 0; k < n && k < kFreedAhead; ++k)
        if (children[k])
            children[k]->prefetchFreedBlocks();
    for (size_t k = 0; k < n; ++k) {
        if (k + kFreedAhead < n && children[k + kFreedAhead])
            children[k + kFreedAhead]->prefetchFreedBlocks();
        CSVGElement* doomed = children[k];
        if (!doomed)
            continue;
        before(doomed);
        children[k] = nullptr;
        delete doomed;
    }
    children.clear();
}

}  // namespace

CSVGElement::~CSVGElement()
{
    // The id is read in place (the element's values stay until it is gone).
    static const int idIndex = global.getIndexByAttrName(L"id");
    const auto found = m_attrs.find(idIndex);
    const std::wstring none;
    const std::wstring& id = found != m_attrs.end() ? found->second : none;
    if (m_ownerDocument) {
        // The selection belongs to the GUI thread; an element the parse
        // worker frees was never selected.
        if (m_ownerDocument->onDocumentThread())
            m_ownerDocument->RemoveFromSelect(this);
        m_ownerDocument->RemoveId(id);
        m_ownerDocument->forgetIdEntry(id, this);
    }
    qCDebug(lcDorvik) << "=========delete===========" << QString::fromStdWString(id) << QString::fromStdWString(m_name)
                      << QString::fromStdWString(*m_tagName);
    // Children are released whatever the element's id or tag.
    deleteInOrder(m_children, [](CSVGElement*) {});
    m_attrs.clear();
    m_copyElement = nullptr;
    m_valid = 0;
    svgElementLife::died(this);
}

void CSVGElement::setNodeTypeByTagName(const std::wstring& tagName)
{
    if (tagName == L"tref")
        m_nodeType = SVGNode::Tref;
    else if (tagName == L"textPath")
        m_nodeType = SVGNode::TextPath;
    else if (tagName == L"altGlyph")
        m_nodeType = SVGNode::AltGlyph;
}

// ---------------------------------------------------------------------------
// Tree edits

bool CSVGElement::addChild(CSVGElement* child, bool reregister, bool notify)
{
    if (!child)
        return false;
    if (!m_show)
        child->SetShow(false);
    m_children.push_back(child);
    child->m_parent = this;
    child->m_ownerDocument = m_ownerDocument;
    child->setAttrChange(true);
    // Only the new child's subtree needs its ids registered: the rest of
    // this element is registered already (re-registering all siblings made
    // adding n children cost n^2).
    if (reregister)
        child->resetElement();
    if (notify)
        SetCheckModify();
    return true;
}

bool CSVGElement::pushfront(CSVGElement* child, bool reregister, bool notify)
{
    if (!child)
        return false;
    if (!m_show)
        child->SetShow(false);
    m_children.insert(m_children.begin(), child);
    child->m_parent = this;
    child->m_ownerDocument = m_ownerDocument;
    child->setAttrChange(true);
    // Only the new child's subtree needs its ids registered: the rest of
    // this element is registered already (re-registering all siblings made
    // adding n children cost n^2).
    if (reregister)
        child->resetElement();
    if (notify)
        SetCheckModify();
    return true;
}

bool CSVGElement::removeChild(CSVGElement* child, bool notify)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (!child || it == m_children.end())
        return false;
    if (m_ownerDocument) {
        m_ownerDocument->removeFromId(child);
        if (child->IsShape())
            m_ownerDocument->ReMoveElementFromArea(static_cast<CSVGElementShape*>(child));
    }
    child->m_parent = nullptr;
    m_children.erase(it);
    setAttrChange(true);
    if (notify)
        SetCheckModify();
    return true;
}

bool CSVGElement::removeChildOnly(CSVGElement* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (!child || it == m_children.end())
        return false;
    child->m_parent = nullptr;
    m_children.erase(it);
    setAttrChange(true);
    SetCheckModify();
    return true;
}

std::vector<CSVGElement*> CSVGElement::removeChildrenOnly(const std::function<bool(CSVGElement*)>& take)
{
    std::vector<CSVGElement*> taken;
    std::vector<CSVGElement*> kept;
    kept.reserve(m_children.size());
    for (CSVGElement* child : m_children) {
        if (child && take(child)) {
            child->m_parent = nullptr;
            taken.push_back(child);
        } else {
            kept.push_back(child);
        }
    }
    if (taken.empty())
        return taken;
    m_children.swap(kept);
    setAttrChange(true);
    SetCheckModify();
    return taken;
}

bool CSVGElement::deleteChild(CSVGElement* child)
{
    if (!child)
        return false;
    removeChild(child, true);
    delete child;
    return true;
}

void CSVGElement::deleteAllChild()
{
    deleteInOrder(m_children, [this](CSVGElement* child) {
        if (m_ownerDocument) {
            if (child->IsShape())
                m_ownerDocument->ReMoveElementFromArea(static_cast<CSVGElementShape*>(child));
            m_ownerDocument->removeFromId(child);
        }
    });
}

void CSVGElement::prefetchFreedBlocks() const
{
    for (const auto& entry : m_attrs)
        svgPrefetchText(entry.second);
}

namespace {

// The lines of a value asked for ahead: most values are short, a path's
// data runs over a few lines.
constexpr size_t kAheadValueLines = 32;

}  // namespace

void prefetchAttributeMap(const SVGAttributeMap& map, CSVGElement::AheadStep step)
{
    if (step == CSVGElement::AheadStep::Arrays) {
        if (const void* entries = map.entriesData())
            svgPrefetchRange(entries, map.entriesBytes());
        return;
    }
    for (const auto& entry : map)
        svgPrefetchCharacters(entry.second, kAheadValueLines);
}

void CSVGElement::prefetchAhead(AheadStep step) const
{
    prefetchAttributeMap(m_attrs, step);
}

bool CSVGElement::remove(bool notify)
{
    if (!m_parent)
        return false;
    if (notify)
        SetCheckModify();
    return m_parent->removeChild(this, notify);
}

bool CSVGElement::appendChild(CSVGElement* node, bool notify)
{
    if (node == this)
        return false;
    if (node && node->m_parent) {
        if (notify && node->m_ownerDocument)
            node->m_ownerDocument->SetModify(true);
        node->m_parent->removeChild(node, notify);
    }
    return addChild(node, true, notify);
}

void CSVGElement::detachForInsert(CSVGElement* node)
{
    if (node->m_parent) {
        if (node->m_ownerDocument)
            node->m_ownerDocument->SetModify(true);
        node->m_parent->removeChild(node, true);
    }
    node->setAttrChange(true);
}

bool CSVGElement::insertBefore(CSVGElement* node, CSVGElement* reference, bool reregister, bool notify, bool)
{
    if (!node)
        return false;
    if (!reference) {
        detachForInsert(node);
        if (m_children.empty())
            return addChild(node, reregister, true);
        m_children.insert(m_children.begin(), node);
        node->m_parent = this;
    } else if (m_children.empty()) {
        detachForInsert(node);
        addChild(node, reregister, true);
    } else if (std::find(m_children.begin(), m_children.end(), reference) != m_children.end()) {
        if (node != reference) {
            // The reference's position is taken after the node left its old
            // place, so moving a node within this element lands it right in
            // front of the reference.
            detachForInsert(node);
            auto it = std::find(m_children.begin(), m_children.end(), reference);
            m_children.insert(it, node);
            node->m_parent = this;
        }
    }
    // A reference that is not a child leaves the node where it was.
    if (reregister)
        reregisterAfterInsert();
    if (notify)
        SetCheckModify();
    return true;
}

bool CSVGElement::insertAfter(CSVGElement* node, CSVGElement* reference, bool reregister, bool)
{
    if (!node)
        return false;
    detachForInsert(node);
    auto it = reference ? std::find(m_children.begin(), m_children.end(), reference) : m_children.end();
    const bool isChild = reference && it != m_children.end();
    if (!reference || m_children.empty() || (isChild && it + 1 == m_children.end())) {
        addChild(node, reregister, true);
    } else if (isChild) {
        m_children.insert(it + 1, node);
        node->m_parent = this;
        node->m_ownerDocument = m_ownerDocument;
        SetCheckModify();
        if (reregister)
            reregisterAfterInsert();
        return true;
    } else {
        // A reference that is not a child: the node was already taken from
        // its old parent, so it is appended rather than lost.
        addChild(node, reregister, true);
    }
    if (reregister)
        reregisterAfterInsert();
    return true;
}

void CSVGElement::reregisterAfterInsert()
{
    // An edit batch of the document does it once, when it closes.
    if (m_ownerDocument && m_ownerDocument->deferRegistration(this))
        return;
    resetElement();
}

void CSVGElement::resetElement()
{
    // Read in place: registering does not change the attributes.
    const std::wstring& id = idText();
    if (m_ownerDocument) {
        if (!id.empty())
            m_ownerDocument->buildIdElement(this, id);
        if (m_nodeType == SVGNode::Style)
            m_ownerDocument->AddStyleElement(static_cast<CSVGElementStyle*>(this));
    }
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        child->m_ownerDocument = m_ownerDocument;
        child->resetElement();
    }
}

// ---------------------------------------------------------------------------
// Navigation

CSVGElement* CSVGElement::getChild(unsigned int index) const
{
    return index < m_children.size() ? m_children[index] : nullptr;
}

int CSVGElement::getChildShapeCount() const
{
    int count = 0;
    for (CSVGElement* child : m_children)
        if (child && child->IsShape())
            ++count;
    return count;
}

CSVGElement* CSVGElement::getPreviousSibling() const
{
    if (!m_parent)
        return nullptr;
    const auto& list = m_parent->m_children;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end() || it == list.begin())
        return nullptr;
    return *(it - 1);
}

CSVGElement* CSVGElement::getNextSibling() const
{
    if (!m_parent)
        return nullptr;
    const auto& list = m_parent->m_children;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end() || it + 1 == list.end())
        return nullptr;
    return *(it + 1);
}

CSVGElement* CSVGElement::getTopParentShapeNode()
{
    CSVGElement* e = this;
    while (e->m_parent && e->m_parent->IsShape() && e->m_parent->m_nodeType != SVGNode::Svg)
        e = e->m_parent;
    return e;
}

CSVGElement* CSVGElement::getRootSVGElement()
{
    for (CSVGElement* e = this; e; e = e->m_parent)
        if (e->m_nodeType == SVGNode::Svg)
            return e;
    return nullptr;
}

CSVGElement* CSVGElement::getprenode()
{
    if (!m_parent)
        return nullptr;
    CSVGElement* prev = getPreviousSibling();
    if (!prev)
        return m_parent;
    while (
        prev
        && (prev->m_nodeType == SVGNode::G || prev->m_nodeType == SVGNode::Svg || prev->m_nodeType == SVGNode::Distort)
        && !prev->m_children.empty()) {
        CSVGElement* last = prev->m_children.back();
        if (!last)
            return m_parent;
        prev = last;
    }
    return prev;
}

CSVGElement* CSVGElement::getnextnode()
{
    if ((m_nodeType == SVGNode::Distort || m_nodeType == SVGNode::G) && !m_children.empty())
        return m_children.front();
    for (CSVGElement* e = this; e && e->m_parent; e = e->m_parent) {
        if (CSVGElement* next = e->getNextSibling())
            return next;
    }
    return nullptr;
}

std::wstring CSVGElement::getAttributeId()
{
    return idText();
}

const std::wstring& CSVGElement::idText()
{
    // Read from the map itself: "id" is no style value and no kind of
    // element answers it otherwise, and this runs many times per element.
    static const int id = global.getIndexByAttrName(L"id");
    return m_attrs.valueRef(id);
}

std::wstring CSVGElement::getParentId()
{
    return m_parent ? m_parent->getAttribute(L"id") : std::wstring();
}

std::wstring CSVGElement::getPreviousSiblingId()
{
    CSVGElement* e = getPreviousSibling();
    return e ? e->getAttribute(L"id") : std::wstring();
}

std::wstring CSVGElement::getNextSiblingId()
{
    CSVGElement* e = getNextSibling();
    return e ? e->getAttribute(L"id") : std::wstring();
}

// ---------------------------------------------------------------------------
// Attributes and values

void CSVGElement::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    storeAttribute(global.getIndexByAttrName(name), value, notify);
}

void CSVGElement::setAttributeAt(int index, const std::wstring& value, bool notify)
{
    setAttribute(global.getAttrNameByIndex(index), value, notify);
}

void CSVGElement::storeAttribute(int index, const std::wstring& value, bool notify)
{
    storeAttributeValue(index, value, notify);
}

void CSVGElement::storeAttribute(int index, std::wstring&& value, bool notify)
{
    storeAttributeValue(index, std::move(value), notify);
}

template <typename Value>
void CSVGElement::storeAttributeValue(int index, Value&& value, bool notify)
{
    // An index stands for one name: the three names with their own handling
    // are looked up once, together.
    static const struct {
        int clipPath = global.getIndexByAttrName(L"clip-path");
        int name = global.getIndexByAttrName(L"name");
        int id = global.getIndexByAttrName(L"id");
    } kOwn;
    if (index == kOwn.clipPath)
        return;
    if (index == kOwn.name)
        m_name = value;
    // An id read from a file is replaced by a generated one when the shape
    // is imported ("<tag>_<counter>"): its copy is made with room for that.
    constexpr size_t kIdRoom = 15;
    const std::wstring& stored = std::is_lvalue_reference_v<Value> && index == kOwn.id
                                     ? m_attrs.assignWithRoom(index, value, kIdRoom)
                                     : m_attrs.assign(index, std::forward<Value>(value));
    ++m_attrsVersion;
    // `value` may have been one of this element's values, which the store
    // can move: the id registered is the one stored.
    if (index == kOwn.id && m_ownerDocument)
        m_ownerDocument->buildIdElement(this, stored);
    m_attrXml.clear();
    if (notify) {
        SetCheckModify();
        setAttrChange(true);
    }
}

std::wstring CSVGElement::getAttribute(const std::wstring& name)
{
    return storedAttribute(global.getIndexByAttrName(name));
}

const std::wstring& CSVGElement::attributeAt(int index)
{
    return m_attrs.valueRef(index);
}

std::wstring CSVGElement::storedAttribute(int index) const
{
    const auto it = m_attrs.find(index);
    return it == m_attrs.end() ? std::wstring() : it->second;
}

bool CSVGElement::delAttribute(const std::wstring& name)
{
    m_attrs.erase(global.getIndexByAttrName(name));
    ++m_attrsVersion;
    m_attrXml.clear();
    return true;
}

bool CSVGElement::delAllAttribute()
{
    m_attrs.clear();
    ++m_attrsVersion;
    m_attrXml.clear();
    return true;
}

std::wstring CSVGElement::getNodeValue()
{
    return m_nodeValue;
}

std::wstring CSVGElement::getBaseNodeValue()
{
    return m_baseNodeValue;
}

void CSVGElement::setNodeValue(const std::wstring& value, bool notify)
{
    m_nodeValue = value;
    setAttrChange(true);
    m_attrXml.clear();
    if (notify)
        SetCheckModify();
}

void CSVGElement::setBaseNodeValue(const std::wstring& value)
{
    m_baseNodeValue = value;
}

std::set<std::wstring> CSVGElement::getAttrNames()
{
    std::set<std::wstring> names;
    for (const auto& entry : m_attrs) {
        std::wstring name = global.getAttrNameByIndex(entry.first);
        if (!name.empty())
            names.insert(name);
    }
    return names;
}

void CSVGElement::setFloatAttribute(const std::wstring& name, float value, bool notify)
{
    if (name.empty())
        return;
    setAttribute(name, global.ftostring(value), notify);
}

void CSVGElement::setFloatAttributeAt(int index, float value, bool notify)
{
    if (index < 0)
        return;
    // The text is made in a buffer this thread keeps: the attribute copies
    // it, mostly into the room its last value left. A store that sets a
    // number again (an element that lays out its parts) makes its own text.
    thread_local std::wstring text;
    thread_local bool inUse = false;
    if (inUse) {
        setAttributeAt(index, global.ftostring(value), notify);
        return;
    }
    struct Use {
        Use() { inUse = true; }
        ~Use() { inUse = false; }
    } use;
    global.ftostringInto(value, text);
    setAttributeAt(index, text, notify);
}

void CSVGElement::storeRectNumbers(const int* indices, const float* values)
{
    for (int i = 0; i < 4; ++i)
        setFloatAttributeAt(indices[i], values[i], i == 3);
}

float CSVGElement::getFloatAttribute(const std::wstring& name)
{
    return getFloatAttributeAt(global.getIndexByAttrName(name));
}

float CSVGElement::getFloatAttributeAt(int index)
{
    const std::wstring& v = attributeAt(index);
    return v.empty() ? 0.0f : global.atof_3(v);
}

int CSVGElement::getIntAttribute(const std::wstring& name)
{
    const std::wstring v = getAttribute(name);
    return v.empty() ? -1 : global.strtoi(v);
}

bool CSVGElement::IsStyleAttr(const std::wstring& name)
{
    return global.IsStyleAttr(global.getIndexByAttrName(name));
}

void CSVGElement::setChildAttribute(const std::wstring& name, const std::wstring& value,
                                    UndoCommandComposite* composite, bool notify)
{
    if (m_nodeType == SVGNode::Text)
        return;
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        if (composite) {
            auto* command = new UndoCommandAttr(m_ownerDocument, child, name, value, notify);
            composite->PushBack(command);
            command->redo();
        } else {
            child->setAttribute(name, value, notify);
        }
        if (!child->m_children.empty())
            child->setChildAttribute(name, value, composite, notify);
    }
}

void CSVGElement::ChangeFillIds(const std::map<std::wstring, std::wstring>& ids)
{
    if (IsShape()) {
        const std::wstring fill = static_cast<CSVGElementShape*>(this)->getUseStyle(L"fill");
        const std::wstring id = global.UrlStringGetId(fill);
        if (!ids.empty()) {
            const auto it = ids.find(id);
            if (it != ids.end())
                setAttribute(L"fill", L"url(#" + it->second + L")", true);
        }
    }
    for (CSVGElement* child : m_children)
        if (child)
            child->ChangeFillIds(ids);
}

// ---------------------------------------------------------------------------
// Flags

void CSVGElement::setAttrChange(bool changed)
{
    m_attrChange = changed;
    // Most writes are to leaves: nothing below them to mark.
    if (changed && !m_children.empty())
        setChildAttrChange();
}

void CSVGElement::setChildAttrChange()
{
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        child->m_attrChange = true;
        child->setChildAttrChange();
    }
}

void CSVGElement::setParentAttrChange()
{
    for (CSVGElement* e = m_parent; e; e = e->m_parent)
        e->m_attrChange = true;
}

void CSVGElement::SetCheckModify()
{
    if (m_ownerDocument)
        m_ownerDocument->SetModify(true);
}

// ---------------------------------------------------------------------------
// XML text

namespace {

// Appends the start tag of `attrs` in index order, `replaced` (by index,
// ascending; an empty value removes the attribute) standing in for the
// stored values.
void appendStartTag(std::wstring& out, const std::wstring& tagName, const SVGAttributeMap& attrs,
                    const std::vector<std::pair<int, const std::wstring*>>& replaced = {})
{
    size_t room = out.size() + tagName.size() + 1;
    for (const auto& entry : attrs)
        room += entry.second.size() + 24;
    for (const auto& entry : replaced)
        room += entry.second->size() + 24;
    // Grows as appending would (reserve doubles a short capacity), once.
    if (out.capacity() < room)
        out.reserve(room);
    out += L'<';
    out += tagName;
    auto next = replaced.begin();
    for (const auto& entry : attrs) {
        for (; next != replaced.end() && next->first < entry.first; ++next)
            CSVGElement::appendAttributeText(out, next->first, *next->second);
        if (next != replaced.end() && next->first == entry.first) {
            CSVGElement::appendAttributeText(out, next->first, *next->second);
            ++next;
            continue;
        }
        CSVGElement::appendAttributeText(out, entry.first, entry.second);
    }
    for (; next != replaced.end(); ++next)
        CSVGElement::appendAttributeText(out, next->first, *next->second);
}

}  // namespace

namespace {

// ` name="` of the attribute of `index`, or null for an index without a
// name or with one XML does not allow (a project or a paste may bring one).
// Kept per thread once made (a name never changes once given): a write
// writes the same few names over thousands of elements.
const std::wstring* attributeOpening(int index)
{
    if (index < 0)
        return nullptr;
    thread_local std::vector<std::wstring> openings;
    const auto at = static_cast<size_t>(index);
    if (at < openings.size() && !openings[at].empty())
        return &openings[at];
    std::wstring opening(1, L' ');
    if (!global.appendAttrNameByIndex(opening, index)
        || !SVGEscape::isAttributeName(opening.data() + 1, opening.size() - 1))
        return nullptr;
    opening += L"=\"";
    if (at >= openings.size())
        openings.resize(at + 1);
    openings[at] = std::move(opening);
    return &openings[at];
}

}  // namespace

void CSVGElement::appendAttributeText(std::wstring& tag, int index, const std::wstring& value)
{
    if (value.empty())
        return;
    const std::wstring* opening = attributeOpening(index);
    if (!opening)
        return;
    tag += *opening;
    SVGEscape::appendAttribute(tag, value);
    tag += L'"';
}

const std::wstring& CSVGElement::getAttrxml()
{
    if (m_attrXml.empty())
        appendStartTag(m_attrXml, *m_tagName, m_attrs);
    return m_attrXml;
}

bool CSVGElement::Toxml(std::wstring& out, int depth)
{
    return writeXml(out, depth, {}, nullptr, true);
}

namespace {

// How many elements being written hold mixed content around the element
// written now: inside one, blanks and line breaks would read back as its
// characters.
thread_local int t_mixedDepth = 0;

}  // namespace

bool CSVGElement::writeXml(std::wstring& out, int depth, const AttributeOverrides& overrides, const std::wstring* value,
                           bool children)
{
    // Inside a text nothing is written between the runs, tspans and other
    // elements it holds (a textPath, another namespace's): blanks and line
    // breaks there would read back as blanks of the text.
    // An element whose tag XML does not allow (one a project or a paste
    // brought) is left out; what it holds is written in its place.
    if (m_ownTagName && !SVGEscape::isElementName(m_ownTagName->data(), m_ownTagName->size())) {
        if (children)
            for (CSVGElement* child : m_children)
                if (child)
                    child->Toxml(out, depth);
        return true;
    }
    bool inText = t_mixedDepth > 0 || m_nodeType == SVGNode::Tspan || m_nodeType == SVGNode::TextContent;
    for (CSVGElement* up = m_parent; up && !inText; up = up->m_parent)
        inText = up->m_nodeType == SVGNode::Text;
    if (!inText && depth > 0)
        out.append(static_cast<size_t>(depth), L' ');
    if (overrides.empty()) {
        // Written in place where no start tag is kept yet: a write passes
        // over each element once.
        if (m_attrXml.empty())
            appendStartTag(out, *m_tagName, m_attrs);
        else
            out += m_attrXml;
    } else {
        // The overrides by index, the last of one name holding.
        std::vector<std::pair<int, const std::wstring*>> replaced;
        for (const auto& o : overrides) {
            const int index = global.getIndexByAttrName(o.first);
            const auto at =
                std::lower_bound(replaced.begin(), replaced.end(), index,
                                 [](const std::pair<int, const std::wstring*>& r, int i) { return r.first < i; });
            if (at != replaced.end() && at->first == index)
                at->second = &o.second;
            else
                replaced.insert(at, {index, &o.second});
        }
        appendStartTag(out, *m_tagName, m_attrs, replaced);
    }
    const std::wstring& text = value ? *value : m_nodeValue;
    const bool anyChild = children && !m_children.empty();
    const wchar_t* lineEnd = inText ? L"" : L"\n";
    if (!anyChild && text.empty()) {
        out += L"/>";
        out += lineEnd;
        return true;
    }
    out += L">";
    if (!text.empty())
        out += SVGEscape::text(text);
    // A kept element's characters and elements are written in their order
    // and as they stand, with nothing between them.
    const bool mixed = anyChild && holdsMixedContent();
    if (mixed)
        ++t_mixedDepth;
    if (children)
        for (CSVGElement* child : m_children)
            if (child)
                child->Toxml(out, depth + 1);
    if (mixed)
        --t_mixedDepth;
    // The end tag is indented only below children: after characters alone
    // (a title, a description) the blanks would read back as part of them.
    if (anyChild && m_nodeType != SVGNode::Text && !inText && !mixed && depth > 0)
        out.append(static_cast<size_t>(depth), L' ');
    out += L"</";
    out += *m_tagName;
    out += L">";
    out += lineEnd;
    return true;
}

bool CSVGElement::holdsMixedContent() const
{
    if (m_nodeType != SVGNode::Kept || m_children.empty())
        return false;
    return !m_nodeValue.empty() || std::any_of(m_children.begin(), m_children.end(), [](const CSVGElement* child) {
        return child && child->m_nodeType == SVGNode::Characters;
    });
}

CSVGElement* CSVGElement::GetOrNewStyle()
{
    CSVGElement* svg = getRootSVGElement();
    if (!svg || !m_ownerDocument)
        return nullptr;
    CSVGElement* style = m_ownerDocument->createElement(L"style");
    svg->insertBefore(style, nullptr, false, true);
    return style;
}

// ---------------------------------------------------------------------------
// Cloning

CSVGElement* CSVGElement::baseClone(bool deep)
{
    if (!m_ownerDocument)
        return nullptr;
    CSVGElement* copy = m_ownerDocument->createElement(*m_tagName);
    if (!copy)
        return nullptr;
    copy->m_attrs = m_attrs;
    ++copy->m_attrsVersion;
    copy->m_attrXml.clear();
    copy->setAttribute(L"id", std::wstring(), true);
    copy->setNodeValue(m_nodeValue, true);
    if (deep) {
        for (CSVGElement* child : m_children) {
            if (!child)
                continue;
            if (CSVGElement* c = child->cloneNode(true))
                copy->addChild(c, true, true);
        }
    }
    return copy;
}

CSVGElement* CSVGElement::cloneNode(bool deep)
{
    return baseClone(deep);
}

CSVGElement* CSVGElement::cloneNodeWithId(bool deep)
{
    if (!m_ownerDocument)
        return nullptr;
    CSVGElement* copy = m_ownerDocument->createElement(*m_tagName);
    if (!copy)
        return nullptr;
    const SVGAttributeMap attrs = m_attrs;
    for (const auto& entry : attrs) {
        const std::wstring name = global.getAttrNameByIndex(entry.first);
        if (!name.empty())
            copy->setAttribute(name, entry.second, false);
    }
    copy->setNodeValue(m_nodeValue, false);
    if (deep) {
        for (CSVGElement* child : m_children) {
            if (!child)
                continue;
            if (CSVGElement* c = child->cloneNodeWithId(true))
                copy->addChild(c, true, false);
        }
    }
    return copy;
}

// ---------------------------------------------------------------------------
// Collectors

namespace {

bool isMergeOf(CSVGElement* e, int lo, int hi)
{
    return e->getNodeType() == SVGNode::Merge && e->getMergeType() >= lo && e->getMergeType() <= hi;
}

bool isAttachOrFlatMerge(CSVGElement* e)
{
    return isMergeOf(e, MERGE_ATTACH, MERGE_FLATTEN);
}

bool isType(CSVGElement* e, std::initializer_list<unsigned short> types)
{
    for (unsigned short t : types)
        if (e->getNodeType() == t)
            return true;
    return false;
}

template <typename Open, typename Collect>
void walkShapeChildren(const std::vector<CSVGElement*>& children, QList<CSVGElement*>& out, Open open, Collect collect)
{
    for (CSVGElement* child : children) {
        if (!child || !child->IsShape())
            continue;
        if (open(child))
            out += collect(child);
        else
            out.append(child);
    }
}

}  // namespace

QList<CSVGElement*> CSVGElement::GetAllChildElement()
{
    if (isType(this, {SVGNode::Path, SVGNode::Text}) || isMergeOf(this, MERGE_UNIFY, MERGE_DIFFERENCE))
        return {this};
    QList<CSVGElement*> out;
    walkShapeChildren(
        m_children, out,
        [](CSVGElement* c) {
            return isType(c, {SVGNode::G, SVGNode::Distort}) || isAttachOrFlatMerge(c);
        },
        [](CSVGElement* c) { return c->GetAllChildElement(); });
    return out;
}

QList<CSVGElement*> CSVGElement::GetChildElements()
{
    if (m_nodeType == SVGNode::Text)
        return {this};
    QList<CSVGElement*> out;
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        out.append(child);
        if (!child->m_children.empty() && child->m_nodeType != SVGNode::Text)
            out += child->GetAllChildElement();
    }
    return out;
}

QList<CSVGElement*> CSVGElement::GetAllChildElementEx()
{
    if (m_nodeType == SVGNode::Text || m_children.empty())
        return {this};
    QList<CSVGElement*> out{this};
    const bool openAll = isType(this, {SVGNode::A, SVGNode::Symbol});
    walkShapeChildren(
        m_children, out,
        [openAll](CSVGElement* c) {
            return openAll || isType(c, {SVGNode::G, SVGNode::Distort}) || isAttachOrFlatMerge(c);
        },
        [](CSVGElement* c) { return c->GetAllChildElementEx(); });
    return out;
}

QList<CSVGElement*> CSVGElement::GetAllChildElementByAttach()
{
    const bool walked = isType(this, {SVGNode::G, SVGNode::Svg, SVGNode::Symbol, SVGNode::Distort, SVGNode::A})
                        || isMergeOf(this, MERGE_ATTACH, MERGE_ATTACH);
    if (!walked)
        return IsShape() ? QList<CSVGElement*>{this} : QList<CSVGElement*>{};
    QList<CSVGElement*> out;
    const bool openAll = isType(this, {SVGNode::A, SVGNode::Symbol});
    walkShapeChildren(
        m_children, out,
        [openAll](CSVGElement* c) {
            return openAll || isType(c, {SVGNode::G, SVGNode::Distort}) || isMergeOf(c, MERGE_ATTACH, MERGE_ATTACH);
        },
        [](CSVGElement* c) { return c->GetAllChildElementByAttach(); });
    return out;
}

QList<CSVGElement*> CSVGElement::GetAllChildElementByMerge()
{
    const bool walked =
        isType(this, {SVGNode::G, SVGNode::Svg, SVGNode::Symbol, SVGNode::Merge, SVGNode::Distort, SVGNode::A});
    if (!walked)
        return IsShape() ? QList<CSVGElement*>{this} : QList<CSVGElement*>{};
    QList<CSVGElement*> out;
    const bool openAll = isType(this, {SVGNode::Svg, SVGNode::A, SVGNode::Symbol});
    walkShapeChildren(
        m_children, out,
        [openAll](CSVGElement* c) {
            return openAll || isType(c, {SVGNode::G, SVGNode::Merge, SVGNode::Distort});
        },
        [](CSVGElement* c) { return c->GetAllChildElementByMerge(); });
    return out;
}

QList<CSVGElement*> CSVGElement::GetAllChildElementByGroup()
{
    const bool walked =
        isType(this, {SVGNode::G, SVGNode::Svg, SVGNode::Switch, SVGNode::Symbol, SVGNode::Distort, SVGNode::A});
    if (!walked)
        return IsShape() ? QList<CSVGElement*>{this} : QList<CSVGElement*>{};
    QList<CSVGElement*> out;
    walkShapeChildren(
        m_children, out,
        [](CSVGElement* c) {
            return isType(c, {SVGNode::G, SVGNode::Switch, SVGNode::Distort});
        },
        [](CSVGElement* c) { return c->GetAllChildElementByGroup(); });
    return out;
}

QList<CSVGElement*> CSVGElement::GetAllChildElementByAttachAndFlat()
{
    const bool walked = isType(this, {SVGNode::G, SVGNode::Svg, SVGNode::Symbol, SVGNode::Distort, SVGNode::A})
                        || isAttachOrFlatMerge(this);
    if (!walked)
        return {this};
    QList<CSVGElement*> out;
    walkShapeChildren(
        m_children, out,
        [](CSVGElement* c) {
            return isType(c, {SVGNode::G, SVGNode::Distort}) || isAttachOrFlatMerge(c);
        },
        [](CSVGElement* c) { return c->GetAllChildElementByAttachAndFlat(); });
    return out;
}

QList<CSVGElement*> CSVGElement::GetAllDistortElement()
{
    const bool walked = isType(this, {SVGNode::G, SVGNode::Svg, SVGNode::Symbol, SVGNode::Distort, SVGNode::A})
                        || isAttachOrFlatMerge(this);
    QList<CSVGElement*> out;
    if (!walked)
        return out;
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        if (child->m_nodeType == SVGNode::Distort) {
            out.append(child);
            out += child->GetAllDistortElement();
        } else if (isType(child, {SVGNode::G, SVGNode::Merge})) {
            out += child->GetAllDistortElement();
        }
    }
    return out;
}

QList<CSVGElement*> CSVGElement::UpdateAllChildElementBeforeFilter()
{
    m_descendantCache.clear();
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        m_descendantCache.append(child);
        if (child->m_nodeType != SVGNode::Text)
            m_descendantCache += child->UpdateAllChildElementBeforeFilter();
    }
    return m_descendantCache;
}

QList<CSVGElement*> CSVGElement::GetAllMergeParentElement()
{
    QList<CSVGElement*> out;
    for (CSVGElement* e = m_parent; e; e = e->m_parent)
        if (e->m_nodeType == SVGNode::Merge)
            out.append(e);
    return out;
}

void CSVGElement::GetAllElementFlat(std::vector<CSVGElement*>& out, bool includeSelf)
{
    if (includeSelf)
        out.push_back(this);
    for (CSVGElement* child : m_children)
        if (child)
            child->GetAllElementFlat(out, true);
}

// ---------------------------------------------------------------------------
// Search, replacement and tests

CSVGElement* CSVGElement::getElementById(const std::wstring& id)
{
    if (idText() == id)
        return this;
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        if (CSVGElement* found = child->getElementById(id))
            return found;
    }
    return nullptr;
}

bool CSVGElement::replaceInSubtree(const std::wstring& oldId, CSVGElement* newElement)
{
    for (size_t i = 0; i < m_children.size(); ++i) {
        CSVGElement* child = m_children[i];
        if (!child || !child->IsShape())
            continue;
        if (child->getAttribute(L"id") == oldId) {
            m_children[i] = newElement;
            if (!m_show)
                newElement->SetShow(false);
            newElement->m_parent = this;
            newElement->m_ownerDocument = m_ownerDocument;
            newElement->setAttrChange(true);
            if (m_ownerDocument) {
                m_ownerDocument->removeFromId(child);
                m_ownerDocument->ReMoveElementFromArea(static_cast<CSVGElementShape*>(child));
            }
            child->m_parent = nullptr;
            SetCheckModify();
            return true;
        }
        if (!child->m_children.empty() && child->replaceInSubtree(oldId, newElement))
            return true;
    }
    return false;
}

void CSVGElement::replaceElement(CSVGElement* oldElement, CSVGElement* newElement)
{
    if (!oldElement || !newElement)
        return;
    replaceInSubtree(oldElement->getAttribute(L"id"), newElement);
}

bool CSVGElement::containsElement(CSVGElement* node) const
{
    if (!node)
        return false;
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        if (child == node || child->containsElement(node))
            return true;
    }
    return false;
}

bool CSVGElement::hasChildElement(CSVGElement* node) const
{
    return node && std::find(m_children.begin(), m_children.end(), node) != m_children.end();
}

bool CSVGElement::containsDistortElement()
{
    CSVGElement* e = this;
    while (e) {
        if (e->m_nodeType == SVGNode::Distort)
            return true;
        CSVGElement* first = nullptr;
        for (CSVGElement* child : e->m_children) {
            if (child) {
                first = child;
                break;
            }
        }
        e = first;
    }
    return false;
}

bool CSVGElement::hasDistortElement()
{
    for (CSVGElement* child : m_children) {
        if (!child)
            continue;
        if (child->m_nodeType == SVGNode::Distort || child->hasDistortElement())
            return true;
    }
    return false;
}

bool CSVGElement::isAllVisible()
{
    for (CSVGElement* child : m_children)
        if (child && isHiddenValue(child->getAttribute(L"visibility")))
            return false;
    return true;
}

bool CSVGElement::isAllHidden()
{
    for (CSVGElement* child : m_children)
        if (child && !isHiddenValue(child->getAttribute(L"visibility")))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Matrices

CSVGMatrix CSVGElement::getMatrix()
{
    CSVGMatrix m;
    m.setText(getAttribute(L"transform"));
    return m;
}

CSVGMatrix CSVGElement::DoMatrixTranslate(const CSVGMatrix& m)
{
    CSVGMatrix result;
    result.Add(m);
    result.Add(getMatrix());
    return result;
}

CSVGMatrix CSVGElement::getParentMatrix() const
{
    return m_parent ? m_parent->m_usedMatrix : CSVGMatrix::getNullMatrix();
}

CSVGMatrix CSVGElement::getScreenMatrix() const
{
    return m_ownerDocument ? m_ownerDocument->getScreenSVGMat() : CSVGMatrix();
}

void CSVGElement::resetUseMatrix(CSVGElement* from)
{
    m_usedMatrix = CSVGMatrix();
    if (from)
        m_usedMatrix = from->m_usedMatrix;
    else if (m_parent)
        m_usedMatrix = m_parent->m_usedMatrix;
    m_usedMatrix.Add(getMatrix());
    for (CSVGElement* child : m_children)
        if (child)
            child->resetUseMatrix(nullptr);
}

std::pair<double, double> CSVGElement::GetMatrixSxAndSy() const
{
    return m_ownerDocument ? m_ownerDocument->GetMatrixSxAndSy() : std::pair<double, double>(0.0, 0.0);
}

float CSVGElement::getScale() const
{
    return m_ownerDocument ? m_ownerDocument->getScale() : 1.0f;
}

// ---------------------------------------------------------------------------
// Enclosing groups, names and clean-up

void CSVGElement::GetGroupElement(CSVGElement*& out)
{
    for (CSVGElement* p = m_parent;
         p && p->IsShape() && (p->m_nodeType == SVGNode::G || p->m_nodeType == SVGNode::Distort); p = p->m_parent)
        out = p;
}

CSVGElement* CSVGElement::GetTopGroupElement()
{
    CSVGElement* top = nullptr;
    GetGroupElement(top);
    return top;
}

void CSVGElement::AddToLabelName(std::set<std::wstring>& names)
{
    names.insert(*m_tagName);
    for (const auto& entry : m_attrs) {
        std::wstring name = global.getAttrNameByIndex(entry.first);
        if (!name.empty())
            names.insert(name);
    }
    for (CSVGElement* child : m_children)
        if (child)
            child->AddToLabelName(names);
}

void CSVGElement::RemoveChildByTagNames(const std::vector<std::wstring>& names)
{
    for (size_t i = m_children.size(); i-- > 0;) {
        CSVGElement* child = m_children[i];
        if (child && std::find(names.begin(), names.end(), *child->m_tagName) != names.end()) {
            m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(i));
            child->m_parent = nullptr;
            delete child;
        }
    }
    for (size_t i = m_children.size(); i-- > 0;)
        if (m_children[i])
            m_children[i]->RemoveChildByTagNames(names);
}

void CSVGElement::RemoveAttrByName(const std::vector<std::wstring>& names)
{
    // The names are looked up once for the whole tree, and each value is
    // read where it is kept (getAttribute reads the same one, as a copy).
    std::vector<int> indices;
    indices.reserve(names.size());
    for (const std::wstring& name : names)
        indices.push_back(global.getIndexByAttrName(name));
    removeAttributesBelow(names, indices);
}

void CSVGElement::removeAttributesBelow(const std::vector<std::wstring>& names, const std::vector<int>& indices)
{
    for (size_t k = 0; k < names.size(); ++k)
        if (!attributeAt(indices[k]).empty())
            setAttribute(names[k], std::wstring(), true);
    for (size_t i = m_children.size(); i-- > 0;)
        if (m_children[i])
            m_children[i]->removeAttributesBelow(names, indices);
}

void CSVGElement::RemoveAttrByKeyName(const std::vector<std::wstring>& keys)
{
    for (const std::wstring& name : getAttrNames()) {
        for (const std::wstring& key : keys) {
            if (key.empty() || name.find(key) != std::wstring::npos) {
                setAttribute(name, std::wstring(), true);
                break;
            }
        }
    }
    for (size_t i = m_children.size(); i-- > 0;)
        if (m_children[i])
            m_children[i]->RemoveAttrByKeyName(keys);
}

void CSVGElement::SetTwoPrecision()
{
    const std::wstring transform = getAttribute(L"transform");
    if (!transform.empty()) {
        CSVGMatrix m;
        m.setText(transform);
        setAttribute(L"transform", m.getText(), true);
    }
    for (size_t i = m_children.size(); i-- > 0;)
        if (m_children[i])
            m_children[i]->SetTwoPrecision();
}

void CSVGElement::DeclineMoreClass()
{
    std::vector<CSVGElement*> all;
    GetAllElementFlat(all, true);
    std::vector<CSVGElementStyle*> styles;
    for (CSVGElement* e : all)
        if (e->m_nodeType == SVGNode::Style)
            styles.push_back(static_cast<CSVGElementStyle*>(e));
    if (styles.size() < 2)
        return;
    CSVGElementStyle* first = styles.front();
    const std::set<CSVGElement*> later(styles.begin() + 1, styles.end());
    for (size_t i = 1; i < styles.size(); ++i) {
        for (const std::wstring& name : styles[i]->GetClassNames()) {
            if (first->getClassByName(name))
                continue;
            CSVGElementStyleClass* rule = styles[i]->getClassByName(name);
            if (!rule)
                continue;
            CSVGElementStyleClass* copy = rule->Clone();
            if (!first->addClass(copy))
                delete copy;
        }
    }
    // A sheet held inside another later sheet goes with that one: deleting
    // it on its own would release it twice.
    std::vector<CSVGElementStyle*> outermost;
    for (size_t i = 1; i < styles.size(); ++i) {
        bool nested = false;
        for (CSVGElement* up = styles[i]->m_parent; up && !nested; up = up->m_parent)
            nested = later.count(up) != 0;
        if (!nested)
            outermost.push_back(styles[i]);
    }
    for (CSVGElementStyle* sheet : outermost) {
        if (sheet->m_parent)
            sheet->m_parent->removeChild(sheet, false);
        delete sheet;
    }
}
