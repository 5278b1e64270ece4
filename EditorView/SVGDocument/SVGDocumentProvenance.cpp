// Where the design's elements came from: stamping catalogue and topic
// references onto elements, and collecting the catalogue items, parent
// materials and topics of the whole design (each id once, in tree order) for
// the make report.

#include "SVGDocument.h"

#include <QSet>

namespace {

// Walks the merge leaves of the root and keeps the first record of each id.
template <typename Record, typename Read, typename IdOf>
void collectOnce(CSVGElement* root, Read read, IdOf idOf, bool skipHidden, QList<Record>& out)
{
    if (!root)
        return;
    QSet<QString> taken;
    for (CSVGElement* leaf : root->GetAllChildElementByMerge()) {
        if (!leaf || (skipHidden && leaf->getAttribute(L"visibility") == L"hidden"))
            continue;
        for (const Record& record : read(leaf)) {
            const QString id = idOf(record);
            if (taken.contains(id))
                continue;
            taken.insert(id);
            out.append(record);
        }
    }
}

}  // namespace

void CSVGDocument::setGoodsInfo(const QVector<GoodsInfo>& goods, const QVector<QString>& topics)
{
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        e->setGoodsInfo(goods);
        e->setTopicInfo(topics);
    }
}

void CSVGDocument::setExGoodsInfoById(std::wstring id, const QVector<GoodsInfo>& goods)
{
    CSVGElement* element = m_root ? m_root->getElementById(id) : nullptr;
    if (!element)
        return;
    for (CSVGElement* e : element->GetAllChildElementEx())
        if (e)
            e->setGoodsInfo(goods);
}

QList<ParentInfo> CSVGDocument::getElementParentInfoDatas()
{
    QList<ParentInfo> out;
    collectOnce<ParentInfo>(
        m_root, [](CSVGElement* e) { return e->getParentInfo(); }, [](const ParentInfo& r) { return r.id; }, false,
        out);
    return out;
}

QList<GoodsInfo> CSVGDocument::getElementGoodsInfoDatas()
{
    QList<GoodsInfo> out;
    collectOnce<GoodsInfo>(
        m_root, [](CSVGElement* e) { return e->getGoodsInfo(); }, [](const GoodsInfo& r) { return r.id; }, true, out);
    return out;
}

QVector<QString> CSVGDocument::getElementTopicInfoDatas()
{
    QList<QString> out;
    collectOnce<QString>(
        m_root, [](CSVGElement* e) { return e->getTopicInfo(); }, [](const QString& r) { return r; }, false, out);
    return out.toVector();
}

QList<CSVGElement*> CSVGDocument::getParseElementData(CSVGElement* element)
{
    QList<CSVGElement*> out;
    if (!element)
        return out;
    for (CSVGElement* child : element->childList()) {
        if (!child)
            continue;
        if (child->getNodeType() == SVGNode::Svg)
            out += getParseElementData(child);
        else
            out.append(child);
    }
    return out;
}
