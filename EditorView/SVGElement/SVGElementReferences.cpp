// Catalogue, parent-material and topic references of elements: the setters
// hand one list to a placed subtree, the getters of containers gather what
// their drawable leaves carry.

#include "SVGElement.h"

#include <QMetaType>

#include <functional>

void registerElementRecordMetaTypes()
{
    qRegisterMetaType<GoodsInfo>("GoodsInfo");
    qRegisterMetaType<ParentInfo>("ParentInfo");
    qRegisterMetaType<QVector<GoodsInfo>>("QVector<GoodsInfo>");
    qRegisterMetaType<QVector<ParentInfo>>("QVector<ParentInfo>");
    qRegisterMetaType<STRUCT_ELEMENT_DATA>("STRUCT_ELEMENT_DATA");
    qRegisterMetaType<STRUCT_ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<STRUCT_ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<QVector<STRUCT_ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
}

namespace {

// The records travel through queued signals as soon as a document and its
// worker exist; registering while the library is loaded covers every
// document, whoever creates it.
const bool kRecordTypesRegistered = [] {
    registerElementRecordMetaTypes();
    return true;
}();

bool gathersOverLeaves(const CSVGElement* e)
{
    const unsigned short t = e->getNodeType();
    return t == SVGNode::G || t == SVGNode::Merge || t == SVGNode::Distort;
}

// The setters' walk: this element, then its children unless it is a text.
void forSubtree(CSVGElement* e, const std::function<void(CSVGElement*)>& apply)
{
    apply(e);
    if (e->getNodeType() == SVGNode::Text)
        return;
    for (CSVGElement* child : e->childList())
        if (child)
            forSubtree(child, apply);
}

// Appends entries whose key is not in the result yet, first one winning.
template <typename T, typename Key>
void appendNew(QVector<T>& out, const QVector<T>& in, Key key)
{
    for (const T& entry : in) {
        bool seen = false;
        for (const T& have : out)
            if (key(have) == key(entry)) {
                seen = true;
                break;
            }
        if (!seen)
            out.append(entry);
    }
}

}  // namespace

void CSVGElement::setGoodsInfo(const QVector<GoodsInfo>& list)
{
    forSubtree(this, [&list](CSVGElement* e) { e->m_goodsInfo = list; });
}

void CSVGElement::setParentInfo(const QVector<ParentInfo>& list)
{
    forSubtree(this, [&list](CSVGElement* e) { e->m_parentInfo = list; });
}

void CSVGElement::setTopicInfo(const QVector<QString>& list)
{
    forSubtree(this, [&list](CSVGElement* e) { e->m_topicIds = list; });
}

QVector<GoodsInfo> CSVGElement::getGoodsInfo()
{
    if (!gathersOverLeaves(this))
        return m_goodsInfo;
    QVector<GoodsInfo> out;
    for (CSVGElement* leaf : GetAllChildElementByMerge())
        appendNew(out, leaf->getGoodsInfo(), [](const GoodsInfo& g) { return g.id; });
    return out;
}

QVector<ParentInfo> CSVGElement::getParentInfo()
{
    if (!gathersOverLeaves(this))
        return m_parentInfo;
    QVector<ParentInfo> out;
    for (CSVGElement* leaf : GetAllChildElementByMerge())
        appendNew(out, leaf->getParentInfo(), [](const ParentInfo& p) { return p.id; });
    return out;
}

QVector<QString> CSVGElement::getTopicInfo()
{
    if (!gathersOverLeaves(this))
        return m_topicIds;
    QVector<QString> out;
    for (CSVGElement* leaf : GetAllChildElementByMerge())
        appendNew(out, leaf->getTopicInfo(), [](const QString& t) { return t; });
    return out;
}
