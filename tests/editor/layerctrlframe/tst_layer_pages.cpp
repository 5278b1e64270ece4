// The two pages of the layer panel: the layer tree from a full element list
// (order, flattened merges, empty texts and groups, widths), the colour-sync
// groups, keeping both in step with added, removed and changed records, the
// selection pass after a rebuild and collapsed rows across rebuilds.

#include "TestSupport.h"

#include "LayerFixtures.h"

#include "ItemLabel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <functional>

using namespace layerfixtures;

namespace {

STRUCT_ELEMENT_DATA r(const QString& id, const QString& fill = QStringLiteral("#FF0000"), int index = 0,
                      const QString& ctype = QStringLiteral("_ct_jc"))
{
    return rectRecord(id, QRectF(0, 0, 20, 10), fill, ctype, index);
}

// The colour page as "KEY: ids" per group in page order.
QStringList colourPage(const LayerCtrlFrame& panel)
{
    QStringList groups;
    for (LayerCtrlFrameItem* row : panel.pageRows(1)) {
        if (row->getItemLevel() == 0)
            groups << row->getItemName() + QLatin1Char(':');
        else
            groups.last() += QLatin1Char(' ') + row->getItemID();
    }
    return groups;
}

}  // namespace

class tst_layer_pages : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settleThumbnails(); }

    void layerOrderIsTopmostFirstAndDepthFirst()
    {
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA g = groupRecord("G", {r("x"), r("y")});
        panel.addSvgRootElement({r("A"), g, r("B")}, L"root", {});
        QCOMPARE(pageIds(panel, 0), (QStringList{"B", "G", "y", "x", "A"}));
        LayerCtrlFrameItem* group = panel.layerRow(QStringLiteral("G"));
        QCOMPARE(group->getChildNodeCount(), 2);
        QCOMPARE(panel.layerRow(QStringLiteral("x"))->getItemLevel(), 1);
        QCOMPARE(panel.layerRow(QStringLiteral("x"))->getParentItem(), group);
        QCOMPARE(panel.getMakeELementData().size(), 3);
        // INDEX follows the page order.
        QCOMPARE(panel.layerRow(QStringLiteral("y"))->property("INDEX").toInt(), 2);
    }

    void flattenedMergeGetsOneCompanionRow()
    {
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA flat =
            mergeRecord("a1", MERGE_FLATTEN, {r("m1"), rectRecord("m2", QRectF(40, 0, 20, 10))});
        panel.addSvgRootElement({flat}, L"root", {});
        QCOMPARE(pageIds(panel, 0), (QStringList{"a1", "a1_child"}));
        LayerCtrlFrameItem* companion = panel.layerRow(QStringLiteral("a1_child"));
        QCOMPARE(companion->getItemType(), quint16(SVGNode::Path));
        QCOMPARE(companion->getItemLevel(), 1);
        QCOMPARE(companion->getItemName(), QStringLiteral("cut_PrintThenCut"));
        QVERIFY(!companion->nameLabel()->editEnable());
        QVERIFY(companion->visibleButton()->isHidden());
        QVERIFY(companion->isFlatCompanion());
        QVERIFY(!panel.layerRow(QStringLiteral("m1")));
        QVERIFY(panel.colourGroups().isEmpty());
        // Its picture shows both leaves, fitted side by side.
        settleThumbnails();
        const QImage picture = companion->pixmap().toImage();
        QVERIFY(picture.pixelColor(4, 14).alpha() > 0 && picture.pixelColor(24, 14).alpha() > 0);
        QCOMPARE(picture.pixelColor(14, 14).alpha(), 0);
    }

    void rowsOfSpecialRecords()
    {
        LayerCtrlFrame panel;
        STRUCT_ELEMENT_DATA weld = mergeRecord("w", MERGE_WELD, {r("w1"), r("w2")});
        weld.attrs.insert(QStringLiteral("fill"), QStringLiteral("#00FF00"));
        panel.addSvgRootElement({textRecord("t", QString()), groupRecord("empty", {}), weld, r("d"), r("d")}, L"root",
                                {});
        QCOMPARE(pageIds(panel, 0), (QStringList{"d", "d", "w", "empty"}));
        QCOMPARE(panel.layerRows(QStringLiteral("d")).size(), 2);
        QCOMPARE(panel.layerRow(QStringLiteral("empty"))->getChildNodeCount(), 0);
        QCOMPARE(panel.layerRow(QStringLiteral("w"))->getChildNodeCount(), 0);
        QVERIFY(!panel.layerRow(QStringLiteral("t")));
        QCOMPARE(colourPage(panel), (QStringList{"#00FF00: w", "#FF0000: d d"}));

        panel.addSvgRootElement({}, L"root", {});
        QVERIFY(pageIds(panel, 0).isEmpty());
        QVERIFY(pageIds(panel, 1).isEmpty());
    }

    void rowWidthsFollowTheDeepestRow()
    {
        LayerCtrlFrame panel;
        panel.resize(260, 600);
        const STRUCT_ELEMENT_DATA deep = groupRecord("g1", {groupRecord("g2", {groupRecord("g3", {r("leaf")})})});
        panel.addSvgRootElement({r("top"), deep}, L"root", {});
        QCOMPARE(panel.layerRow(QStringLiteral("leaf"))->getItemLevel(), 3);
        for (LayerCtrlFrameItem* row : panel.pageRows(0))
            QCOMPARE(row->width(), 356);
        for (LayerCtrlFrameItem* row : panel.pageRows(1))
            QCOMPARE(row->width(), 260);
        QCOMPARE(panel.rowWidth(), 356);
    }

    void colourGroups()
    {
        LayerCtrlFrame panel;
        STRUCT_ELEMENT_DATA svgText = textRecord("svgtext", QStringLiteral("s"));
        svgText.svgFont = true;
        panel.addSvgRootElement(
            {r("a", "#ff0000", 1), r("b", "#FF0000", 2), r("c", "#ff0000", 3), r("n", "none", 4),
             r("pen", "#00FF00", 5, "_ct_hb"), r("pc", "#00FF00", 6, "_ct_pc"), r("ck", "#00FF00", 7, "_ct_ck"),
             r("bw", "#00FF00", 8, "_ct_bw"), svgText, textRecord("plain", QStringLiteral("p"))},
            L"root", {});
        QCOMPARE(colourPage(panel), (QStringList{"#FF0000: plain c b a", "#FFFFFF: n", "#00FF00: bw"}));
        const QList<LayerCtrlFrameItem*> red = panel.colourGroups().value(QStringLiteral("#FF0000"));
        QStringList listOrder;
        for (LayerCtrlFrameItem* row : red)
            listOrder << (row->getItemID().isEmpty() ? QStringLiteral("header") : row->getItemID());
        QCOMPARE(listOrder, (QStringList{"header", "plain", "a", "b", "c"}));
        // The header's swatch is its colour; "none" shows white.
        const QImage swatch = panel.colourGroups().value(QStringLiteral("#FFFFFF")).first()->pixmap().toImage();
        QCOMPARE(swatch.pixelColor(12, 12), QColor(Qt::white));
        const QImage redSwatch = red.first()->pixmap().toImage();
        QCOMPARE(redSwatch.pixelColor(12, 12), QColor(Qt::red));
    }

    void attachLeavesAndClosedHeaders()
    {
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA attach =
            mergeRecord("m", MERGE_ATTACH, {r("l1", "#FF0000", 1), r("l2", "#0000FF", 2), r("l3", "#FF0000", 3)});
        panel.addSvgRootElement({attach}, L"root", {});
        QCOMPARE(colourPage(panel), (QStringList{"#FF0000: l3 l1", "#0000FF: l2"}));
        LayerCtrlFrameItem* header = panel.colourGroups().value(QStringLiteral("#0000FF")).first();
        header->updateOpenStatus();
        panel.addColorItem(r("late", "#0000FF", 9));
        LayerCtrlFrameItem* late = panel.colourGroups().value(QStringLiteral("#0000FF")).last();
        QCOMPARE(late->getItemID(), QStringLiteral("late"));
        QVERIFY(late->isFolded());
        QVERIFY(!late->pixmap().isNull());
    }

    void selectionPassAfterARebuild()
    {
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA b = r("b");
        panel.addSvgRootElement({r("a"), b}, L"root", {b});
        QVERIFY(panel.selectedRows().isEmpty());
        QTRY_COMPARE(panel.selectedRows().size(), 1);
        QCOMPARE(idOf(panel.selectedRows().first()), QStringLiteral("b"));
        QCOMPARE(panel.layerRow(QStringLiteral("b"))->checked(), QStringLiteral("true"));
    }

    // ---- Keeping the pages in step --------------------------------------------------------

    void addingElements()
    {
        LayerCtrlFrame panel;
        panel.addSvgRootElement({r("first")}, L"root", {});
        panel.addElement({textRecord("empty", QString()), groupRecord("g", {r("r1"), r("r2", "#00FF00")})});
        QCOMPARE(pageIds(panel, 0), (QStringList{"g", "r2", "r1", "first"}));
        QCOMPARE(panel.getMakeELementData().size(), 2);
        QCOMPARE(colourPage(panel), (QStringList{"#FF0000: r1 first", "#00FF00: r2"}));
        QVERIFY(!panel.layerRow(QStringLiteral("empty")));
    }

    void removingElements()
    {
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA inner = groupRecord("inner", {r("deep", "#0000FF")});
        const STRUCT_ELEMENT_DATA outer = groupRecord("outer", {r("a", "#ff0000"), inner});
        const STRUCT_ELEMENT_DATA flat = mergeRecord("f", MERGE_FLATTEN, {r("fm")});
        panel.addSvgRootElement({outer, r("solo", "#00FF00"), flat}, L"root", {});
        panel.addSelectItem(panel.layerRow(QStringLiteral("f")));
        QPointer<LayerCtrlFrameItem> deepRow(panel.layerRow(QStringLiteral("deep")));

        panel.removeChildElement(outer);  // nested rows and their colour rows go
        QCOMPARE(pageIds(panel, 0), (QStringList{"f", "f_child", "solo"}));
        QCOMPARE(colourPage(panel), (QStringList{"#00FF00: solo"}));
        QVERIFY(!panel.colourGroups().contains(QStringLiteral("#0000FF")));
        QVERIFY(!panel.layerRow(QStringLiteral("deep")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(deepRow.isNull());

        panel.removeChildElement(flat);
        QCOMPARE(pageIds(panel, 0), (QStringList{"solo"}));
        QVERIFY(panel.selectedRows().isEmpty());
        panel.removeChildElement(r("solo", "#00ff00"));  // found by its upper-cased fill
        QVERIFY(pageIds(panel, 1).isEmpty());
        QVERIFY(panel.colourGroups().isEmpty());
        QCOMPARE(panel.getMakeELementData().size(), 0);
    }

    void changingElements()
    {
        LayerCtrlFrame panel;
        STRUCT_ELEMENT_DATA flat = mergeRecord("f", MERGE_FLATTEN, {r("fm")});
        flat.attrs.insert(QStringLiteral("fill"), QStringLiteral("#0000FF"));
        panel.addSvgRootElement({r("b", "#00FF00"), r("a", "#FF0000"), flat}, L"root", {});
        QCOMPARE(colourPage(panel), (QStringList{"#00FF00: b", "#FF0000: a"}));
        STRUCT_ELEMENT_DATA renamed = r("b", "#00FF00");
        renamed.attrs.insert(QStringLiteral("name"), QStringLiteral("Bee"));
        STRUCT_ELEMENT_DATA unflat = flat;
        unflat.mergeType = MERGE_UNIFY;
        panel.updateElementData({renamed, unflat});
        QCOMPARE(panel.layerRow(QStringLiteral("b"))->getItemName(), QStringLiteral("Bee"));
        QCOMPARE(panel.layerRow(QStringLiteral("f_child"))->getSVGElementData().mergeType, int(MERGE_FLATTEN));
        // Colour groups now follow the ascending ids of the top-level rows.
        QCOMPARE(colourPage(panel), (QStringList{"#FF0000: a", "#00FF00: b", "#0000FF: f"}));
        QCOMPARE(panel.getMakeELementData().at(0).attrs.value(QStringLiteral("name")), QStringLiteral("Bee"));
    }

    // A changed element's record, reported alone, reaches its row, the
    // records the rows above it hold of it and the top-level list; the
    // colour page moves its row to the group of its new colour, as a panel
    // built afresh from those records lists it. A member of a weld, which
    // has no row of its own, reaches the weld's record.
    void changedRecordsReachTheRecordsAboveThem()
    {
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA layer =
            groupRecord("L", {groupRecord("g1", {r("a", "#FF0000", 1), r("b", "#00FF00", 2)}),
                              groupRecord("g2", {r("c", "#FF0000", 3), r("d", "#0000FF", 4)})});
        STRUCT_ELEMENT_DATA weld = mergeRecord("w", MERGE_WELD, {r("w1", "#FF0000", 6), r("w2", "#FF0000", 7)});
        weld.attrs.insert(QStringLiteral("fill"), QStringLiteral("#FF0000"));
        weld.index = 5;
        panel.addSvgRootElement({layer, weld}, L"root", {});
        QCOMPARE(colourPage(panel), (QStringList{"#FF0000: w c a", "#00FF00: b", "#0000FF: d"}));

        const auto fillOf = [](const STRUCT_ELEMENT_DATA& record) {
            return record.attrs.value(QStringLiteral("fill"));
        };
        const auto check = [&](const QStringList& colours) {
            LayerCtrlFrame fresh;
            fresh.addSvgRootElement(panel.getMakeELementData(), L"root", {});
            QCOMPARE(colourPage(panel), colours);
            QCOMPARE(colourPage(fresh), colours);
            QCOMPARE(pageIds(panel, 0), pageIds(fresh, 0));
        };
        panel.updateElementData({r("c", "#00FF00", 3), r("a", "#00FF00", 1)});
        QCOMPARE(fillOf(panel.layerRow("a")->elementData()), QStringLiteral("#00FF00"));
        QCOMPARE(fillOf(panel.layerRow("g1")->elementData().children.at(0)), QStringLiteral("#00FF00"));
        QCOMPARE(fillOf(panel.layerRow("g2")->elementData().children.at(0)), QStringLiteral("#00FF00"));
        QCOMPARE(fillOf(panel.layerRow("L")->elementData().children.at(1).children.at(0)), QStringLiteral("#00FF00"));
        QCOMPARE(fillOf(panel.getMakeELementData().at(0).children.at(0).children.at(0)), QStringLiteral("#00FF00"));
        // Unchanged records stay as they were.
        QCOMPARE(fillOf(panel.getMakeELementData().at(0).children.at(0).children.at(1)), QStringLiteral("#00FF00"));
        QCOMPARE(fillOf(panel.getMakeELementData().at(0).children.at(1).children.at(1)), QStringLiteral("#0000FF"));
        check({"#00FF00: c b a", "#0000FF: d", "#FF0000: w"});
        // The moved rows know their header, which lists them as they came.
        LayerCtrlFrameItem* green = panel.colourGroups().value(QStringLiteral("#00FF00")).first();
        for (LayerCtrlFrameItem* member : panel.colourGroups().value(QStringLiteral("#00FF00")).mid(1))
            QCOMPARE(member->getParentItem(), green);
        QCOMPARE(green->getChildNodeCount(), 3);

        panel.updateElementData({r("w1", "#123456", 6)});
        QCOMPARE(fillOf(panel.layerRow("w")->elementData().children.at(0)), QStringLiteral("#123456"));
        QCOMPARE(fillOf(panel.getMakeELementData().at(1).children.at(0)), QStringLiteral("#123456"));
        QCOMPARE(fillOf(panel.getMakeELementData().at(1).children.at(1)), QStringLiteral("#FF0000"));
        check({"#00FF00: c b a", "#0000FF: d", "#FF0000: w"});

        // Rows moved between the groups there are: a group left empty goes,
        // one whose first leaf comes earlier now stands earlier.
        panel.updateElementData({r("d", "#00FF00", 4)});
        check({"#00FF00: d c b a", "#FF0000: w"});
        panel.updateElementData({r("a", "#FF0000", 1)});
        check({"#FF0000: w a", "#00FF00: d c b"});
        QCOMPARE(panel.colourGroups().value(QStringLiteral("#FF0000")).size(), 3);
        QCOMPARE(panel.colourGroups().value(QStringLiteral("#FF0000")).at(1)->getItemID(), QStringLiteral("a"));
    }

    void collapsedRowsSurviveRebuilds()
    {
        LayerCtrlFrame panel;
        const QList<STRUCT_ELEMENT_DATA> design = {groupRecord("g", {r("x")}), groupRecord("h", {r("y")})};
        panel.addSvgRootElement(design, L"root", {});
        panel.layerRow(QStringLiteral("g"))->slot_openClicked();
        QCOMPARE(panel.openStates().value(QStringLiteral("g"), true), false);

        panel.addSvgRootElement(design, L"root", {});
        QVERIFY(!panel.layerRow(QStringLiteral("g"))->getOpenState());
        QVERIFY(panel.layerRow(QStringLiteral("x"))->isFolded());
        QVERIFY(panel.layerRow(QStringLiteral("h"))->getOpenState());

        panel.layerRow(QStringLiteral("g"))->slot_openClicked();  // opened again: forgotten
        QVERIFY(!panel.openStates().contains(QStringLiteral("g")));
        panel.addSvgRootElement(design, L"root", {});
        QVERIFY(panel.layerRow(QStringLiteral("g"))->getOpenState());

        panel.layerRow(QStringLiteral("h"))->slot_openClicked();
        panel.addSvgRootElement({groupRecord("g", {r("x")})}, L"root", {});  // h vanished
        QVERIFY(!panel.openStates().contains(QStringLiteral("h")));
        panel.layerRow(QStringLiteral("g"))->slot_openClicked();
        panel.addSvgRootElement({}, L"root", {});
        QVERIFY(panel.openStates().isEmpty());
    }

    // The tree view the panel never shows lists the layer page as it
    // stands: the same order, members under their rows, a flattened merge's
    // companion under it; each call fills it again.
    void treeViewMirrorsTheLayerPage()
    {
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA flat = mergeRecord("a1", MERGE_FLATTEN, {r("m1")});
        panel.addSvgRootElement({r("A"), groupRecord("G", {r("x"), groupRecord("H", {r("z")}), r("y")}), flat}, L"root",
                                {});
        QTreeView* view = panel.initTreeView();
        QVERIFY(view);
        QVERIFY(view->isHidden());
        QVERIFY(view->isHeaderHidden());
        QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(view->dragDropMode(), QAbstractItemView::InternalMove);
        QVERIFY(qobject_cast<CutLayerItemDelegate*>(view->itemDelegate()));
        QCOMPARE(view->model()->columnCount(), 1);

        // "name(id)" per item, members in brackets after their row.
        std::function<QString(const QModelIndex&)> tree = [&](const QModelIndex& parent) {
            QStringList items;
            for (int i = 0; i < view->model()->rowCount(parent); ++i) {
                const QModelIndex index = view->model()->index(i, 0, parent);
                QString item = index.data().toString() + '(' + index.data(Qt::UserRole).toString() + ')';
                if (view->model()->rowCount(index) > 0)
                    item += '[' + tree(index) + ']';
                items << item;
            }
            return items.join(' ');
        };
        QCOMPARE(tree(QModelIndex()),
                 QStringLiteral("a1(a1)[cut_PrintThenCut(a1_child)] G(G)[y(y) H(H)[z(z)] x(x)] A(A)"));

        panel.addSvgRootElement({r("B")}, L"root", {});
        QCOMPARE(panel.initTreeView(), view);
        QCOMPARE(tree(QModelIndex()), QStringLiteral("B(B)"));
        // The layer page itself stays as it is.
        QCOMPARE(pageIds(panel, 0), QStringList{"B"});
    }

    void rowHelpersWithoutCallers()
    {
        LayerCtrlFrame panel;
        panel.addSvgRootElement({groupRecord("g", {r("a"), groupRecord("h", {r("b")})})}, L"root", {});
        LayerCtrlFrameItem* g = panel.layerRow(QStringLiteral("g"));
        panel.resetChildItemLevel(g, 2);
        QCOMPARE(panel.layerRow(QStringLiteral("b"))->getItemLevel(), 4);
        const QList<QLayoutItem*> taken = panel.takeParentItems(g);
        QCOMPARE(taken.size(), 3);
        QCOMPARE(pageIds(panel, 0), QStringList{"g"});
        for (QLayoutItem* item : taken)
            panel.layerLayout()->addItem(item);
        panel.deleteChildItem(g);
        QCOMPARE(pageIds(panel, 0), QStringList{"g"});
        QCOMPARE(panel.layerRowMap().size(), 1);
    }
};

DORVIK_TEST_MAIN(tst_layer_pages)
#include "tst_layer_pages.moc"
