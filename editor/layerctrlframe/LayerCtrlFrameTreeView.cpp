// The layer page as a tree view (initTreeView), which the panel never shows.

#include "LayerCtrlFrame.h"
#include "LayerPagePlan.h"
#include "LayerRecords.h"

#include <QAbstractItemView>
#include <QHash>
#include <QStandardItemModel>
#include <QTreeView>

QTreeView* LayerCtrlFrame::initTreeView()
{
    if (!m_treeView) {
        m_treeView = new QTreeView(m_ui->page);
        m_treeView->hide();
        m_treeView->setModel(new QStandardItemModel(0, 1, m_treeView));
        m_treeView->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
        m_treeView->setDragDropMode(QAbstractItemView::InternalMove);
        m_treeView->setHeaderHidden(true);
        m_treeView->setItemDelegate(new CutLayerItemDelegate(m_treeView));
    }
    auto* model = static_cast<QStandardItemModel*>(m_treeView->model());
    model->removeRows(0, model->rowCount());
    // The page as the panel plans it: rows still to be made included.
    settleReports();
    const LayerPagePlan& plan = layerPlan();
    QHash<int, QStandardItem*> items;
    for (int index : plan.order) {
        const PlannedRow& planned = plan.rows.at(index);
        QString name;
        if (planned.row)
            name = planned.row->getItemName();
        else if (planned.kind == PlannedRow::Companion)
            name = LayerCtrlFrameItem::tr("cut_PrintThenCut");
        else
            name = layerrecords::attr(planned.record, "name");
        auto* item = new QStandardItem(name);
        item->setData(planned.id, Qt::UserRole);
        item->setEditable(false);
        QStandardItem* parent = items.value(planned.parent, nullptr);
        if (parent)
            parent->appendRow(item);
        else
            model->appendRow(item);
        items.insert(index, item);
    }
    return m_treeView;
}
