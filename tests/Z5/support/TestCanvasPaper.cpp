#include "TestCanvasPaper.h"

#include "CanvasCommand.h"
#include "CanvasGroup.h"
#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"
#include "CanvasShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Takes an item off the paper and puts it back; the item stays alive.
class DeleteCommand : public CanvasCommand {
public:
    DeleteCommand(CanvasPaper* paper, CanvasItem* item) : m_paper(paper), m_item(item) {}
    void redo() override
    {
        m_index = m_paper->items().indexOf(m_item);
        m_paper->removeItemInternal(m_item);
        m_item->setParentItem(nullptr);
    }
    void undo() override
    {
        m_item->setParentItem(m_paper);
        m_paper->addItemInternal(m_item, m_index);
    }
    QString description() const override { return QStringLiteral("Delete"); }

private:
    CanvasPaper* m_paper;
    CanvasItem* m_item;
    int m_index = -1;
};

class AddCommand : public CanvasCommand {
public:
    AddCommand(CanvasPaper* paper, CanvasItem* item) : m_paper(paper), m_item(item) {}
    void redo() override
    {
        if (m_paper->items().contains(m_item))
            return;
        m_item->setParentItem(m_paper);
        m_paper->addItemInternal(m_item, -1);
    }
    void undo() override
    {
        m_paper->removeItemInternal(m_item);
        m_item->setParentItem(nullptr);
    }
    QString description() const override { return QStringLiteral("Add"); }

private:
    CanvasPaper* m_paper;
    CanvasItem* m_item;
};

}  // namespace

CanvasPaper::CanvasPaper(QQuickItem* parent) : QQuickItem(parent) {}

CanvasPaper::~CanvasPaper()
{
    qDeleteAll(m_commands);
}

// --- Questions items ask by name. ---

void CanvasPaper::takeKeyboardFocus()
{
    ++focusRequests;
}

bool CanvasPaper::hasSelectionChrome() const
{
    return chrome;
}

bool CanvasPaper::isActiveGroupSelectionMemberItem(CanvasItem* item) const
{
    return activeGroupMembers.contains(item);
}

bool CanvasPaper::isMemberOfSelectedRootGroupInMultiRoot(CanvasItem* item) const
{
    return multiRootGroupMembers.contains(item);
}

bool CanvasPaper::shouldSelectGroupMemberOnClick(CanvasItem* item) const
{
    return drillMembers.contains(item);
}

bool CanvasPaper::outerSelectionConsumesPaperPoint(QPointF paperLocal)
{
    askedPaperPoints.append(paperLocal);
    return outerSelectionArea.contains(paperLocal);
}

void CanvasPaper::setSelectionKind(int value)
{
    if (kind == value)
        return;
    kind = value;
    emit selectionKindChanged();
}

void CanvasPaper::setPxPerMm(double value)
{
    if (m_pxPerMm == value)
        return;
    m_pxPerMm = value;
    emit pxPerMmChanged();
}

// --- Document. ---

void CanvasPaper::add(CanvasItem* item)
{
    item->setParentItem(this);
    addItemInternal(item, -1);
    connectItemSignals(item);
}

void CanvasPaper::undo()
{
    if (m_undoIndex > 0)
        m_commands.at(--m_undoIndex)->undo();
}

void CanvasPaper::redo()
{
    if (m_undoIndex < m_commands.size())
        m_commands.at(m_undoIndex++)->redo();
}

QStringList CanvasPaper::undoDescriptions() const
{
    QStringList descriptions;
    for (int i = 0; i < m_undoIndex; ++i)
        descriptions << m_commands.at(i)->description();
    return descriptions;
}

QString CanvasPaper::itemOrder() const
{
    QStringList ids;
    for (CanvasItem* item : m_items)
        ids << QString::number(item->itemId());
    return ids.join(' ');
}

CanvasGroup* CanvasPaper::contextGroup() const
{
    if (selectionKind() != CanvasSelection::SingleChild || !m_primary)
        return nullptr;
    return qobject_cast<CanvasGroup*>(itemById(m_primary->parentGroupId()));
}

CanvasSelection::Kind CanvasPaper::selectionKind() const
{
    if (kind >= 0)
        return CanvasSelection::Kind(kind);
    return CanvasGroupLogic::inferSelectionKind(m_selection.size(), m_primary && m_primary->isGroup(),
                                                m_primary ? m_primary->parentGroupId() : 0);
}

CanvasItem* CanvasPaper::itemById(int id) const
{
    for (CanvasItem* item : m_items) {
        if (item->itemId() == id)
            return item;
    }
    return nullptr;
}

bool CanvasPaper::canGroupSelection() const
{
    return CanvasGroupLogic::canGroupSelection(m_selection);
}

QList<CanvasItem*> CanvasPaper::flattenGroupMembers(CanvasGroup* group) const
{
    return CanvasGroupBounds::flattenGroupMembers(group, [this](int id) { return itemById(id); });
}

void CanvasPaper::renumber()
{
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setZ(i);
}

void CanvasPaper::addItemInternal(CanvasItem* item, int index)
{
    if (!item || m_items.contains(item))
        return;
    if (index >= 0 && index < m_items.size()) {
        m_items.insert(index, item);
        renumber();
    } else {
        m_items.append(item);
        item->setZ(m_items.size() - 1);
    }
}

void CanvasPaper::removeItemInternal(CanvasItem* item)
{
    m_items.removeAll(item);
    if (m_selection.removeAll(item)) {
        item->setSelected(false);
        item->setHighlightOnly(false);
    }
    if (m_primary == item)
        m_primary = m_selection.value(0);
}

void CanvasPaper::connectItemSignals(CanvasItem* item)
{
    // Once per item, as the document must.
    ++m_connections[item];
}

void CanvasPaper::restoreItemOrder(const QList<CanvasItem*>& order)
{
    QList<CanvasItem*> result;
    for (CanvasItem* item : order) {
        if (m_items.contains(item) && !result.contains(item))
            result.append(item);
    }
    for (CanvasItem* item : m_items) {
        if (!result.contains(item))
            result.append(item);
    }
    m_items = result;
    renumber();
}

void CanvasPaper::reparentKeepingPaperGeometry(CanvasItem* item, QQuickItem* parent)
{
    const CanvasItem::GeomSnapshot s = item->snapshot();
    item->setParentItem(parent);
    item->setGeometryBatched(s.x, s.y, s.w, s.h, s.rotation);
}

void CanvasPaper::attachGroupChild(CanvasGroup* group, CanvasItem* item)
{
    if (!CanvasGroupGraph::attachChild(group, item, [this](int id) { return itemById(id); }))
        return;
    reparentKeepingPaperGeometry(item, group);
    group->invalidateBounds();
}

bool CanvasPaper::detachGroupChild(CanvasGroup* group, CanvasItem* item)
{
    if (!CanvasGroupGraph::detachChild(group, item))
        return false;
    reparentKeepingPaperGeometry(item, this);
    group->invalidateBounds();
    return true;
}

bool CanvasPaper::replaceGroupChildren(CanvasGroup* group, const QList<CanvasItem*>& items)
{
    if (!group)
        return false;
    const QList<int> before = group->childIds();
    if (!CanvasGroupGraph::replaceChildren(group, items, [this](int id) { return itemById(id); }))
        return false;
    for (CanvasItem* item : items)
        reparentKeepingPaperGeometry(item, group);
    for (int id : before) {
        CanvasItem* old = itemById(id);
        if (old && !group->childIds().contains(id))
            reparentKeepingPaperGeometry(old, this);
    }
    group->invalidateBounds();
    return true;
}

bool CanvasPaper::replaceGroupChildrenByIds(CanvasGroup* group, const QList<int>& ids)
{
    QList<CanvasItem*> items;
    for (int id : ids) {
        if (CanvasItem* item = itemById(id))
            items.append(item);
    }
    return replaceGroupChildren(group, items);
}

void CanvasPaper::updateGroupMembersZOrder(const QList<CanvasItem*>& members)
{
    CanvasGroup* group = nullptr;
    for (CanvasItem* member : members) {
        if (member && (group = qobject_cast<CanvasGroup*>(itemById(member->parentGroupId()))))
            break;
    }
    if (!group || members.isEmpty() || !m_items.contains(members.last()))
        return;
    m_items.removeAll(group);
    m_items.insert(m_items.indexOf(members.last()) + 1, group);
    renumber();
}

void CanvasPaper::setSelection(const QList<CanvasItem*>& items)
{
    for (CanvasItem* item : m_selection) {
        item->setSelected(false);
        item->setHighlightOnly(false);
    }
    m_selection = items;
    m_primary = items.value(0);
    for (CanvasItem* item : m_selection) {
        item->setSelected(true);
        item->setHighlightOnly(CanvasGroupLogic::shouldHighlightOnly(selectionKind(), item, m_primary, true));
    }
    emit selectionKindChanged();
}

void CanvasPaper::setSelectedInternal(CanvasItem* item, const QVariant&)
{
    setSelection(item ? QList<CanvasItem*>{item} : QList<CanvasItem*>());
}

void CanvasPaper::selectMultipleItems(const QList<CanvasItem*>& items)
{
    QList<CanvasItem*> onPaper;
    for (CanvasItem* item : items) {
        if (m_items.contains(item) && !onPaper.contains(item))
            onPaper.append(item);
    }
    setSelection(onPaper);
}

void CanvasPaper::clearSelection()
{
    setSelection({});
}

void CanvasPaper::pushUndo(CanvasCommand* command)
{
    while (m_commands.size() > m_undoIndex)
        delete m_commands.takeLast();
    m_commands.append(command);
    m_undoIndex = m_commands.size();
    command->redo();
}

void CanvasPaper::deleteItem(CanvasItem* item)
{
    pushUndo(new DeleteCommand(this, item));
}

QByteArray CanvasPaper::serializeItems(const QList<CanvasItem*>& items)
{
    QJsonArray list;
    for (CanvasItem* item : items) {
        const CanvasItem::GeomSnapshot s = item->snapshot();
        QJsonObject o{{"type", item->itemType()},
                      {"id", item->itemId()},
                      {"parentGroupId", item->parentGroupId()},
                      {"x", s.x},
                      {"y", s.y},
                      {"w", s.w},
                      {"h", s.h},
                      {"r", s.rotation}};
        if (auto* group = qobject_cast<CanvasGroup*>(item)) {
            QJsonArray ids;
            for (int id : group->childIds())
                ids.append(id);
            o.insert("childIds", ids);
        }
        list.append(o);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QList<CanvasItem*> CanvasPaper::deserializeItems(const QByteArray& bytes)
{
    QList<CanvasItem*> created;
    QHash<int, int> newIds;
    const QJsonArray list = QJsonDocument::fromJson(bytes).array();
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        const QString type = o.value("type").toString();
        CanvasItem* item = type == QLatin1String("CanvasGroup")   ? new CanvasGroup
                           : type == QLatin1String("CanvasShape") ? new CanvasShape
                                                                  : new CanvasItem;
        item->setGeometrySilent(o.value("x").toDouble(), o.value("y").toDouble(), o.value("w").toDouble(),
                                o.value("h").toDouble(), o.value("r").toDouble());
        newIds.insert(o.value("id").toInt(), item->itemId());
        created.append(item);
    }
    for (int i = 0; i < created.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        const int parent = o.value("parentGroupId").toInt();
        created[i]->setParentGroupId(newIds.value(parent, parent));
        if (auto* group = qobject_cast<CanvasGroup*>(created[i])) {
            QList<int> ids;
            for (const QJsonValue& id : o.value("childIds").toArray())
                ids.append(newIds.value(id.toInt(), id.toInt()));
            group->setChildIds(ids);
        }
    }
    return created;
}

void CanvasPaper::installCopy(CanvasItem* item, double dx, double dy)
{
    item->setSelectionColor(m_selectionColor);
    const CanvasItem::GeomSnapshot s = item->snapshot();
    item->setParentItem(this);
    item->setGeometrySilent(s.x + dx, s.y + dy, s.w, s.h, s.rotation);
    m_items.append(item);
    renumber();
    connectItemSignals(item);
    pushUndo(new AddCommand(this, item));
}

void CanvasPaper::installDuplicatedItems(const QList<CanvasItem*>& items, double dx, double dy,
                                         const QList<CanvasItem*>& toSelect)
{
    clearSelection();
    for (CanvasItem* item : items)
        installCopy(item, dx, dy);
    for (CanvasItem* item : items) {
        if (auto* group = qobject_cast<CanvasGroup*>(itemById(item->parentGroupId())))
            attachGroupChild(group, item);
    }
    for (CanvasItem* item : items) {
        if (auto* group = qobject_cast<CanvasGroup*>(item))
            CanvasGroupDocumentOps::reconcileGroupOrientedFrame(group, this, [this](int id) { return itemById(id); });
    }
    QList<CanvasItem*> chosen;
    for (CanvasItem* item : toSelect) {
        if (items.contains(item))
            chosen.append(item);
    }
    if (chosen.size() == 1)
        setSelectedInternal(chosen.first(), QVariant());
    else if (!chosen.isEmpty())
        selectMultipleItems(chosen);
    notifyActionAvailabilityChanged();
}

void CanvasPaper::installDuplicatedItemsIntoGroup(CanvasGroup* group, const QList<CanvasItem*>& items, double dx,
                                                  double dy)
{
    if (!group || !m_items.contains(group))
        return;
    clearSelection();
    CanvasItem* topMember = nullptr;
    for (CanvasItem* member : flattenGroupMembers(group)) {
        if (!topMember || m_items.indexOf(member) > m_items.indexOf(topMember))
            topMember = member;
    }
    for (CanvasItem* item : items) {
        item->setParentGroupId(0);
        installCopy(item, dx, dy);
        attachGroupChild(group, item);
    }
    if (topMember) {
        QList<CanvasItem*> order = m_items;
        for (CanvasItem* item : items)
            order.removeAll(item);
        int at = order.indexOf(topMember) + 1;
        for (CanvasItem* item : items)
            order.insert(at++, item);
        restoreItemOrder(order);
    }
    CanvasGroupDocumentOps::reconcileGroupOrientedFrame(group, this, [this](int id) { return itemById(id); });
    if (!items.isEmpty())
        setSelectedInternal(items.last(), QVariant());
    notifyActionAvailabilityChanged();
}
