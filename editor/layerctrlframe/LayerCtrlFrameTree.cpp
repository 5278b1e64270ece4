// The two pages of the layer panel: the full rebuild from the canvas's
// element list, rows of single records on the layer page (groups followed
// by their members, a flattened merge by its companion row), the colour
// groups of the colour-sync page, keeping both pages in step with added,
// removed and changed elements, and the finishing passes (row refresh and
// warnings, widths, collapsed rows).

#include "LayerCtrlFrame.h"
#include "LayerRecords.h"

#include "AppConstants.h"
#include "JxFlowLayout.h"
#include "SVGElement/SVGElement.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace {

using layerrecords::attr;
using layerrecords::hidden;
using layerrecords::isMerge;



bool isEmptyText(const STRUCT_ELEMENT_DATA& record)
{
    return record.nodeType == SVGNode::Text && record.text.isEmpty();
}

QString colourKey(const STRUCT_ELEMENT_DATA& record)
{
    QString fill = attr(record, "fill");
    if (fill == QLatin1String("none"))
        fill = QStringLiteral("#FFFFFF");
    return fill.toUpper();
}

QPixmap headerSwatch(const QString& key)
{
    QPixmap swatch(25, 25);
    swatch.fill(QColor(255, 255, 255, 0));
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor colour;
    colour.setNamedColor(key);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0, 0, 25, 25), 4, 4);
    return swatch;
}

}  // namespace

bool SortElementByIndex(LayerCtrlFrameItem* a, LayerCtrlFrameItem* b)
{
    return a->getSVGElementData().index < b->getSVGElementData().index;
}

// Pens, foils, guides, print-then-cut and the special tools are not cut
// along their fill colour.
static bool isExcludedCutType(const QString& ctype)
{
    static const QList<QString> excluded = {CTYPE_PC, CTYPE_YD, CTYPE_HB, CTYPE_YW, CTYPE_CK,
                                            CTYPE_DK, CTYPE_WL, CTYPE_BZY, CTYPE_KH};
    return excluded.contains(ctype);
}

bool LayerCtrlFrame::isColourEligible(const STRUCT_ELEMENT_DATA& leaf)
{
    return !isExcludedCutType(attr(leaf, "ctype")) && leaf.mergeType != MERGE_FLATTEN;
}

QList<LayerCtrlFrameItem*> LayerCtrlFrame::pageRows(int page) const
{
    Jxen::JxFlowLayout* layout = page == 0 ? m_layerLayout : m_colorLayout;
    QList<LayerCtrlFrameItem*> rows;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* row = rowAt(layout, i))
            rows.append(row);
    return rows;
}

LayerCtrlFrameItem* LayerCtrlFrame::rowAt(Jxen::JxFlowLayout* layout, int index) const
{
    QLayoutItem* item = layout->itemAt(index);
    return item ? qobject_cast<LayerCtrlFrameItem*>(item->widget()) : nullptr;
}

int LayerCtrlFrame::scrollBarWidth() const
{
    const QScrollBar* bar = m_layerArea->verticalScrollBar();
    return bar->isVisible() ? bar->width() : 0;
}

void LayerCtrlFrame::emptyPage(Jxen::JxFlowLayout* layout)
{
    // From the end: no remaining row changes its place.
    while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void LayerCtrlFrame::releaseRow(LayerCtrlFrameItem* row, Jxen::JxFlowLayout* layout)
{
    layout->removeWidget(row);
    // The removal may run inside a signal of this very row.
    row->deleteLater();
}

// ---- Wiring ---------------------------------------------------------------------------------

void LayerCtrlFrame::wireColourRow(LayerCtrlFrameItem* row)
{
    connect(row, &LayerCtrlFrameItem::signalOnDragItem, this, &LayerCtrlFrame::slot_OnDragItem);
    connect(row, &LayerCtrlFrameItem::sig_onDragPosItem, this, &LayerCtrlFrame::slot_OnDragPosItem);
    connect(row, &LayerCtrlFrameItem::signalOnClickedItem, this, &LayerCtrlFrame::slot_OnClickedItem);
    connect(row, &LayerCtrlFrameItem::sig_moveOver, this, &LayerCtrlFrame::slot_moveOver);
    connect(row, &LayerCtrlFrameItem::sig_showWarn, this, &LayerCtrlFrame::slot_showWarn);
    connect(row, &LayerCtrlFrameItem::sig_mergeType, this, &LayerCtrlFrame::sig_mergeType);
    connect(row, &LayerCtrlFrameItem::sig_updateItemPixmap, this, &LayerCtrlFrame::sig_updateItemPixmap);
}

void LayerCtrlFrame::wireLayerRow(LayerCtrlFrameItem* row, bool withVisibility)
{
    wireColourRow(row);
    connect(row, &LayerCtrlFrameItem::sig_scrollBarValueChange, this, &LayerCtrlFrame::slot_scrollBarValueChange);
    connect(row, &LayerCtrlFrameItem::sig_updateLayerName, this, &LayerCtrlFrame::slot_updateLayerName);
    connect(row, &LayerCtrlFrameItem::sig_changeLayerName, this, &LayerCtrlFrame::sig_changeLayerName);
    connect(row, &LayerCtrlFrameItem::sig_openChange, this, &LayerCtrlFrame::slot_openChange);
    if (withVisibility) {
        connect(row, &LayerCtrlFrameItem::sig_itemVisible, this, &LayerCtrlFrame::slot_OnItemVisible);
        connect(row, &LayerCtrlFrameItem::sig_updateLayer, this, &LayerCtrlFrame::sig_updateLayer);
    }
}

// ---- Full rebuild ---------------------------------------------------------------------------

void LayerCtrlFrame::addSvgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring id,
                                       QList<STRUCT_ELEMENT_DATA> selected)
{
    QScrollBar* sideways = m_layerArea->horizontalScrollBar();
    disconnect(sideways, &QScrollBar::valueChanged, this, &LayerCtrlFrame::slot_updateItemOptPos);

    emptyPage(m_layerLayout);
    m_layerItems.clear();
    m_selectItems.clear();
    m_currId = id;
    closeWarn();
    emptyPage(m_colorLayout);
    m_colorItems.clear();
    if (elements.isEmpty())
        m_openStates.clear();
    m_elementList = elements;

    for (const STRUCT_ELEMENT_DATA& record : elements) {
        if (isEmptyText(record))
            continue;
        m_insertIndex = 0;
        int index = 0;
        addLayerElement(record, index, 0, nullptr);
        addColourLeaves(record);
    }

    sideways->setValue(0);
    m_rowWidth = qMax(m_rowWidth, width() - scrollBarWidth());
    for (LayerCtrlFrameItem* row : m_layerItems) {
        row->setFixedWidth(m_rowWidth);
        row->updateItemOptPos(sideways->value());
    }
    resetLayerItem();
    resetLayerItemWidth();
    resetOpenItem();
    connect(sideways, &QScrollBar::valueChanged, this, &LayerCtrlFrame::slot_updateItemOptPos);

    QTimer::singleShot(20, this, [this, selected]() {
        for (const STRUCT_ELEMENT_DATA& record : selected)
            addSelectItem(record, QStringLiteral("true"));
    });
}

void LayerCtrlFrame::addColourLeaves(const STRUCT_ELEMENT_DATA& record)
{
    for (const STRUCT_ELEMENT_DATA& leaf : getElementDataByAttach(record))
        if (isColourEligible(leaf))
            addColorItem(leaf);
}

LayerCtrlFrameItem* LayerCtrlFrame::addLayerElement(STRUCT_ELEMENT_DATA data, int& index, int level,
                                                    LayerCtrlFrameItem* parent)
{
    const QString id = attr(data, "id");
    auto* row = new LayerCtrlFrameItem(this, parent, 0);
    row->setOwnerFrame(this);
    row->setObjectName(QStringLiteral("ITEM_WIDGET"));
    row->setItemID(id);
    row->setSVGElementData(data);
    row->setItemType(data.nodeType);
    row->setItemLevel(level);
    row->setItemName(attr(data, "name"));

    m_rowWidth = qMax(m_rowWidth, qMax(level * LayerCtrlFrameItem::kIndentStep + m_baseRowWidth,
                                       width() - scrollBarWidth()));
    row->setFixedWidth(m_rowWidth);
    m_layerLayout->addWidget(row);
    m_layerLayout->insertToWidget(m_layerLayout->count() - 1, m_insertIndex);
    if (hidden(data))
        row->setItemVisible(false);
    m_layerItems.insert(id, row);
    wireLayerRow(row, true);

    const bool listsMembers = data.nodeType == SVGNode::G || data.nodeType == SVGNode::Distort ||
                              (data.nodeType == SVGNode::Merge && data.mergeType >= MERGE_UNIFY &&
                               data.mergeType <= MERGE_ATTACH);
    if (listsMembers) {
        for (int i = data.children.size() - 1; i >= 0; --i) {
            ++m_insertIndex;
            LayerCtrlFrameItem* child = addLayerElement(data.children.at(i), index, level + 1, row);
            row->addChildItem(child);
        }
    } else if (data.nodeType == SVGNode::Merge && data.mergeType == MERGE_FLATTEN) {
        ++m_insertIndex;
        auto* companion = new LayerCtrlFrameItem(this, row, 0);
        companion->setOwnerFrame(this);
        companion->setObjectName(QStringLiteral("ITEM_WIDGET"));
        companion->setItemID(id + QStringLiteral("_child"));
        companion->setSVGElementData(data);
        companion->setItemType(SVGNode::Path);
        companion->setItemLevel(level + 1);
        companion->setItemName(LayerCtrlFrameItem::tr("cut_PrintThenCut"));
        m_rowWidth = qMax(m_rowWidth, qMax((level + 1) * LayerCtrlFrameItem::kIndentStep + m_baseRowWidth,
                                           width() - scrollBarWidth()));
        m_layerLayout->addWidget(companion);
        m_layerLayout->insertToWidget(m_layerLayout->count() - 1, m_insertIndex);
        companion->setParentItem(row);
        row->addChildItem(companion);
        if (hidden(data))
            companion->setItemVisible(false);
        addSelectItem(companion);
        m_layerItems.insert(id + QStringLiteral("_child"), companion);
        wireLayerRow(companion, false);

        QPixmap picture(LayerCtrlFrameItem::kThumbnailSize, LayerCtrlFrameItem::kThumbnailSize);
        picture.fill(QColor(255, 255, 255, 0));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        drawPixmap(data, &picture, &painter, QPainterPath());
        painter.end();
        companion->setPixmap(picture);
    } else {
        row->updateImage();
    }
    return row;
}

void LayerCtrlFrame::addChildElement(STRUCT_ELEMENT_DATA data, int& index, int level, LayerCtrlFrameItem* parent)
{
    addLayerElement(data, index, level, parent);
}

// ---- Colour-sync page -----------------------------------------------------------------------

LayerCtrlFrameItem* LayerCtrlFrame::newColourRow(LayerCtrlFrameItem* header, const STRUCT_ELEMENT_DATA& leaf)
{
    auto* row = new LayerCtrlFrameItem(this, header, 1);
    row->setOwnerFrame(this);
    row->setObjectName(QStringLiteral("ITEM_WIDGET"));
    row->setParentItem(header);
    row->setItemLevel(1);
    row->setItemType(leaf.nodeType);
    row->setItemID(attr(leaf, "id"));
    row->setItemName(attr(leaf, "name"));
    row->setFixedWidth(width() - 20);
    row->installEventFilter(this);
    row->setSVGElementData(leaf);
    row->setHideButtonVisible(true);
    return row;
}

void LayerCtrlFrame::addColorItem(STRUCT_ELEMENT_DATA data)
{
    for (const STRUCT_ELEMENT_DATA& leaf : getElementDataByAttach(data)) {
        if (isExcludedCutType(attr(leaf, "ctype")) || leaf.svgFont)
            continue;
        const QString key = colourKey(leaf);
        auto found = m_colorItems.find(key);
        if (found == m_colorItems.end()) {
            auto* header = new LayerCtrlFrameItem(this, nullptr, 1);
            header->setOwnerFrame(this);
            header->setObjectName(QStringLiteral("ITEM_WIDGET"));
            header->setItemType(SVGNode::G);
            header->setItemLevel(0);
            header->setItemName(key);
            header->setFixedWidth(width() - 20);
            header->installEventFilter(this);
            header->setHideButtonVisible(true);
            m_colorLayout->addWidget(header);
            wireColourRow(header);
            header->setPixmap(headerSwatch(key));

            LayerCtrlFrameItem* member = newColourRow(header, leaf);
            m_colorLayout->addWidget(member);
            wireColourRow(member);
            m_colorItems.insert(key, {header, member});
            member->setPixmap(drawLabelPixmap(leaf, leaf.path));
            header->addChildItem(member);
            continue;
        }
        QList<LayerCtrlFrameItem*> group = found.value();
        if (group.isEmpty())
            continue;
        LayerCtrlFrameItem* header = group.first();
        LayerCtrlFrameItem* member = newColourRow(header, leaf);
        wireColourRow(member);
        const int position = m_colorLayout->indexOf(group.last());
        m_colorLayout->addWidget(member);
        m_colorLayout->insertToWidget(m_colorLayout->count() - 1, position);
        group.append(member);
        group.removeFirst();
        std::sort(group.begin(), group.end(), [](LayerCtrlFrameItem* a, LayerCtrlFrameItem* b) { return SortElementByIndex(a, b); });
        group.prepend(header);
        m_colorItems.insert(key, group);
        member->setPixmap(drawLabelPixmap(leaf, leaf.path));
        header->addChildItem(member);
        if (!header->getOpenState())
            member->hide();
    }
}

void LayerCtrlFrame::updateColorArea()
{
    emptyPage(m_colorLayout);
    m_colorItems.clear();
    for (const STRUCT_ELEMENT_DATA& record : m_elementList)
        addColorItem(record);
}

void LayerCtrlFrame::clearLayout(QLayout* layout, bool deleteWidgets)
{
    if (!layout)
        return;
    // From the end: no remaining row changes its place.
    while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
        if (deleteWidgets && item->widget())
            item->widget()->deleteLater();
        delete item;
    }
}

// ---- Keeping the pages in step --------------------------------------------------------------

void LayerCtrlFrame::addElement(QVector<STRUCT_ELEMENT_DATA> elements)
{
    for (const STRUCT_ELEMENT_DATA& record : elements) {
        m_insertIndex = 0;
        if (isEmptyText(record))
            continue;
        m_elementList.append(record);
        int index = 0;
        addLayerElement(record, index, 0, nullptr);
        addColourLeaves(record);
    }
    resetLayerItem();
}

void LayerCtrlFrame::removeChildElement(STRUCT_ELEMENT_DATA element)
{
    const QString id = attr(element, "id");
    for (int i = 0; i < m_elementList.size(); ++i) {
        if (attr(m_elementList.at(i), "id") == id) {
            m_elementList.removeAt(i);
            break;
        }
    }
    if (LayerCtrlFrameItem* row = m_layerItems.value(id)) {
        if (LayerCtrlFrameItem* parent = row->getParentItem())
            parent->removeChildItem(row);
        if (element.mergeType == MERGE_FLATTEN) {
            for (LayerCtrlFrameItem* companion : row->getChildNodes()) {
                m_layerItems.remove(companion->getItemID(), companion);
                m_selectItems.removeAll(companion);
                releaseRow(companion, m_layerLayout);
            }
        }
        m_layerItems.remove(id, row);
        m_selectItems.removeAll(row);
        m_layerLayout->removeWidget(row);
        for (const STRUCT_ELEMENT_DATA& child : element.children)
            removeChildElement(child);
        row->deleteLater();
    }

    const QString fill = colourKey(element);
    for (auto it = m_colorItems.begin(); it != m_colorItems.end(); ++it) {
        if (it.key().toUpper() != fill)
            continue;
        QList<LayerCtrlFrameItem*> group = it.value();
        for (int i = 1; i < group.size(); ++i) {
            LayerCtrlFrameItem* member = group.at(i);
            if (member->getItemID() != id)
                continue;
            group.removeAt(i);
            group.first()->removeChildItem(member);
            releaseRow(member, m_colorLayout);
            break;
        }
        if (group.size() == 1) {
            releaseRow(group.first(), m_colorLayout);
            m_colorItems.erase(it);
        } else {
            it.value() = group;
        }
        break;
    }
}

void LayerCtrlFrame::updateElementData(QVector<STRUCT_ELEMENT_DATA> elements)
{
    for (const STRUCT_ELEMENT_DATA& record : elements) {
        const QString id = attr(record, "id");
        for (STRUCT_ELEMENT_DATA& stored : m_elementList)
            if (attr(stored, "id") == id)
                stored = record;
        LayerCtrlFrameItem* row = m_layerItems.value(id);
        if (row && row->getItemID() == id)
            row->updateElementData(record);
        if (LayerCtrlFrameItem* companion = m_layerItems.value(id + QStringLiteral("_child"))) {
            STRUCT_ELEMENT_DATA flattened = record;
            flattened.mergeType = MERGE_FLATTEN;
            companion->updateElementData(flattened);
        }
    }
    try {
        emptyPage(m_colorLayout);
        m_colorItems.clear();
        for (LayerCtrlFrameItem* row : m_layerItems) {
            if (row->getItemLevel() != 0)
                continue;
            const STRUCT_ELEMENT_DATA record = row->getSVGElementData();
            if (isEmptyText(record))
                continue;
            addColourLeaves(record);
        }
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "color item create fail:" << e.what();
        return;
    } catch (...) {
        qCWarning(lcDorvik) << "Unknown exception in color item create!";
        return;
    }
    resetLayerItem();
}

// ---- Record walks ---------------------------------------------------------------------------

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrame::getElementDataByAttach(STRUCT_ELEMENT_DATA data) const
{
    const auto descends = [](const STRUCT_ELEMENT_DATA& r) {
        return r.nodeType == SVGNode::G || r.nodeType == SVGNode::Distort ||
               (r.nodeType == SVGNode::Merge && r.mergeType == MERGE_ATTACH);
    };
    if (!descends(data) && data.nodeType != SVGNode::Svg)
        return {data};
    QList<STRUCT_ELEMENT_DATA> leaves;
    for (const STRUCT_ELEMENT_DATA& child : data.children) {
        if (descends(child))
            leaves += getElementDataByAttach(child);
        else
            leaves.append(child);
    }
    return leaves;
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrame::getElementDataByMerge(STRUCT_ELEMENT_DATA data) const
{
    return LayerCtrlFrameItem::getElementDataByMerge(data);
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrame::getAllElementData(STRUCT_ELEMENT_DATA data) const
{
    return LayerCtrlFrameItem::GetAllChildElementData(data);
}

// ---- Finishing passes -----------------------------------------------------------------------

void LayerCtrlFrame::resetLayerItem()
{
    closeWarn();
    for (const QList<LayerCtrlFrameItem*>& group : m_colorItems)
        for (LayerCtrlFrameItem* row : group)
            row->resetLayerItem();
    for (LayerCtrlFrameItem* row : m_layerItems) {
        row->resetLayerItem();
        if (row->getParentItem()) {
            row->setWarnState(false);
            row->setWarnCutTypeList({});
            row->setWarnSize(QRectF());
        } else {
            row->updateWarn();
            const QStringList codes = hasComplianceCutType(row);
            const QList<STRUCT_ELEMENT_DATA> oversized = hasComplianceSize(row);
            if (!oversized.isEmpty()) {
                float largest = 0;
                QRectF bounds;
                for (const STRUCT_ELEMENT_DATA& record : oversized) {
                    const float side = float(qMax(record.rect.width(), record.rect.height()));
                    if (side > largest) {
                        largest = side;
                        bounds = record.rect;
                    }
                }
                row->setWarnState(true);
                row->setWarnSize(bounds);
                row->setWarnCutTypeList({});
            } else if (!codes.isEmpty()) {
                row->setWarnState(true);
                row->setWarnCutTypeList(codes);
                row->setWarnSize(QRectF());
            } else {
                row->setWarnState(false);
                row->setWarnCutTypeList({});
                row->setWarnSize(QRectF());
            }
        }
        row->updatePos();
    }
}

void LayerCtrlFrame::resetLayerItemWidth()
{
    int widest = m_baseRowWidth;
    for (LayerCtrlFrameItem* row : m_layerItems)
        widest = qMax(widest, row->getItemLevel() * LayerCtrlFrameItem::kIndentStep + m_baseRowWidth);
    m_rowWidth = widest;
    for (LayerCtrlFrameItem* row : m_layerItems)
        row->setFixedWidth(m_rowWidth);
    for (const QList<LayerCtrlFrameItem*>& group : m_colorItems)
        for (LayerCtrlFrameItem* row : group)
            row->setFixedWidth(m_baseRowWidth);
    const QScrollBar* sideways = m_layerArea->horizontalScrollBar();
    const int offset = sideways->isVisible() ? sideways->value() : 0;
    for (LayerCtrlFrameItem* row : m_layerItems)
        row->updateItemOptPos(offset);
}

void LayerCtrlFrame::resetOpenItem()
{
    const QHash<QString, bool> states = m_openStates;
    for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
        LayerCtrlFrameItem* row = m_layerItems.value(it.key());
        if (!row || it.value()) {
            m_openStates.remove(it.key());
            continue;
        }
        row->updateOpenStatus();
    }
}

void LayerCtrlFrame::slot_openChange(QString id, bool bOpen)
{
    if (bOpen && m_openStates.contains(id))
        m_openStates.remove(id);
    else
        m_openStates.insert(id, bOpen);
}

// ---- Row helpers without callers in the program ---------------------------------------------

void LayerCtrlFrame::resetChildItemLevel(LayerCtrlFrameItem* item, int level)
{
    if (!item)
        return;
    for (LayerCtrlFrameItem* child : item->getChildNodes()) {
        child->setItemLevel(level + 1);
        resetChildItemLevel(child, level + 1);
    }
}

QList<QLayoutItem*> LayerCtrlFrame::takeParentItems(LayerCtrlFrameItem* item)
{
    QList<QLayoutItem*> taken;
    if (!item)
        return taken;
    const QList<LayerCtrlFrameItem*> children = item->getChildNodes();
    for (int i = children.size() - 1; i >= 0; --i) {
        taken += takeParentItems(children.at(i));
        if (QLayoutItem* own = m_layerLayout->takeAt(m_layerLayout->indexOf(children.at(i))))
            taken.append(own);
    }
    return taken;
}

void LayerCtrlFrame::deleteChildItem(LayerCtrlFrameItem* item)
{
    if (!item)
        return;
    for (LayerCtrlFrameItem* child : item->getChildNodes()) {
        deleteChildItem(child);
        item->removeChildItem(child);
        m_layerItems.remove(child->getItemID(), child);
        m_selectItems.removeAll(child);
        releaseRow(child, m_layerLayout);
    }
}

void LayerCtrlFrame::slot_image(std::wstring id, QPixmap pixmap)
{
    if (LayerCtrlFrameItem* row = m_layerItems.value(QString::fromStdWString(id)))
        row->setPixmap(pixmap);
}
