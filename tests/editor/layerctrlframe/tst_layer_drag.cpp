// Dragging rows: which drops the panel refuses (shown by red marks) on the
// layer page and on the colour page, what an accepted drop asks of the
// design window, the outdent of a drop below a group's last row, and the
// page scrolling near its edges.

#include "TestSupport.h"

#include "LayerFixtures.h"

#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace layerfixtures;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

STRUCT_ELEMENT_DATA r(const QString& id, const QString& fill = QStringLiteral("#FF0000"), int index = 0)
{
    return rectRecord(id, QRectF(0, 0, 20, 10), fill, QStringLiteral("_ct_jc"), index);
}

// Layer page [F, F_child, G, g1, U, u2, u1, R, L]: a flatten merge, a group,
// a unify merge, a closed rectangle and an open line.
struct LayerDesign {
    LayerCtrlFrame panel;
    LayerDesign()
    {
        panel.addSvgRootElement({lineRecord("L"), r("R"), mergeRecord("U", MERGE_UNIFY, {r("u1"), r("u2")}),
                                 groupRecord("G", {r("g1")}), mergeRecord("F", MERGE_FLATTEN, {r("f1")})},
                                L"root", {});
    }
    int index(const char* id) const { return panel.layerLayout()->indexOf(panel.layerRow(QLatin1String(id))); }
    LayerCtrlFrameItem* row(const char* id) const { return panel.layerRow(QLatin1String(id)); }
};

QString markOf(LayerCtrlFrameItem* row)
{
    if (!row->drawDragPos())
        return QStringLiteral("none");
    return row->dragPosColor() == kRed ? QStringLiteral("red") : QStringLiteral("black");
}

}  // namespace

class tst_layer_drag : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        LayerCtrlFrameItem::setDragSourceResolver({});
        settleThumbnails();
    }

    void layerDrops_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("appended");  // "fromParent,toParent,from,to" or empty
        QTest::newRow("group onto its own child") << "G"
                                                  << "g1"
                                                  << "red"
                                                  << "";
        QTest::newRow("line into a unify merge") << "L"
                                                 << "u1"
                                                 << "red"
                                                 << "";
        QTest::newRow("closed shape into a unify merge") << "R"
                                                         << "u1"
                                                         << "black"
                                                         << "root,U,R,u1";
        QTest::newRow("line beside the unify merge itself") << "L"
                                                            << "U"
                                                            << "black"
                                                            << "root,root,L,U";
        QTest::newRow("onto the companion row") << "R"
                                                << "F_child"
                                                << "red"
                                                << "";
        QTest::newRow("onto itself") << "R"
                                     << "R"
                                     << "black"
                                     << "root,root,R,R";
        QTest::newRow("child out to the top") << "g1"
                                              << "R"
                                              << "black"
                                              << "G,root,g1,R";
    }

    void layerDrops()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, mark);
        QFETCH(QString, appended);
        LayerDesign d;
        const int from = d.index(qPrintable(source));
        const int to = d.index(qPrintable(target));
        d.panel.slot_OnDragPosItem(from, to, true, 0);
        for (LayerCtrlFrameItem* row : d.panel.pageRows(0))
            QCOMPARE(markOf(row), row == d.row(qPrintable(target)) ? mark : QStringLiteral("none"));
        QSignalSpy append(&d.panel, &LayerCtrlFrame::sig_appendChild);
        d.panel.slot_OnDragItem(from, to, true, 0);
        for (LayerCtrlFrameItem* row : d.panel.pageRows(0))
            QCOMPARE(markOf(row), QStringLiteral("none"));
        if (appended.isEmpty()) {
            QCOMPARE(append.count(), 0);
            return;
        }
        QCOMPARE(append.count(), 1);
        QStringList got;
        for (int i = 0; i < 4; ++i)
            got << QString::fromStdWString(append.first().at(i).value<std::wstring>());
        QCOMPARE(got.join(QLatin1Char(',')), appended);
        QCOMPARE(append.first().at(4).toBool(), true);
    }

    void aLineLeavesTheMergeByMovingLeft()
    {
        LayerDesign d;
        d.panel.show();
        LayerCtrlFrameItem* source = d.row("L");
        LayerCtrlFrameItem* last = d.row("u1");  // the last visible row under U
        LayerCtrlFrameItem::setDragSourceResolver([source](const QDropEvent*) { return source; });
        QSignalSpy append(&d.panel, &LayerCtrlFrame::sig_appendChild);
        QMimeData data;
        data.setData(QStringLiteral("application/layer-item"), QByteArray("application/layer-item"));
        data.setData(QStringLiteral("start-x"), QByteArray("130"));
        data.setText(QString::number(d.index("L")));
        const auto move = [&](int x, int y) {
            QDragMoveEvent event(QPoint(x, y), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            deliver(last, &event);
        };
        move(130, 10);
        move(130, 50);  // below the middle, no sideways move: refused
        QCOMPARE(markOf(last), QStringLiteral("red"));
        move(82, 50);  // the previous x was 130: no outdent yet
        move(82, 50);  // 48 to the left of the start: one level out
        QCOMPARE(last->getMoveItemLevel(), 0);
        QCOMPARE(markOf(last), QStringLiteral("black"));
        QDropEvent drop(QPoint(82, 50), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        deliver(last, &drop);
        QCOMPARE(append.count(), 1);
        QCOMPARE(append.first().at(3).value<std::wstring>(), std::wstring(L"U"));
        QCOMPARE(append.first().at(1).value<std::wstring>(), std::wstring(L"root"));
    }

    void colourDrops_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("update");  // "ids=colour" or empty
        // Colour page: [red header 0, b 1, a 2, green header 3, c 4].
        QTest::newRow("onto a header") << 2 << 3 << "red"
                                       << "";
        QTest::newRow("within its group") << 2 << 1 << "black"
                                          << "";
        QTest::newRow("header onto its own element") << 0 << 1 << "black"
                                                     << "";
        QTest::newRow("onto another group") << 2 << 4 << "black"
                                            << "a=#00FF00";
        QTest::newRow("a header onto another group") << 0 << 4 << "black"
                                                     << "a,b=#00FF00";
        QTest::newRow("past the end uses the last row") << 1 << 5 << "none"
                                                        << "b=#00FF00";
        QTest::newRow("before the start uses the first row") << 4 << -1 << "none"
                                                             << "";
    }

    void colourDrops()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, mark);
        QFETCH(QString, update);
        LayerCtrlFrame panel;
        panel.addSvgRootElement({r("a", "#FF0000", 1), r("b", "#FF0000", 2), r("c", "#00FF00", 3)}, L"root", {});
        const QList<LayerCtrlFrameItem*> rows = panel.pageRows(1);
        panel.slot_OnDragPosItem(from, to, false, 1);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(markOf(rows.at(i)), i == to ? mark : QStringLiteral("none"));
        QSignalSpy layer(&panel, &LayerCtrlFrame::sig_updateLayer);
        panel.slot_OnDragItem(from, to, false, 1);
        for (LayerCtrlFrameItem* row : rows)
            QCOMPARE(markOf(row), QStringLiteral("none"));
        if (update.isEmpty()) {
            QCOMPARE(layer.count(), 0);
            return;
        }
        QCOMPARE(layer.count(), 1);
        QStringList ids;
        for (const std::wstring& id : layer.first().at(0).value<QList<std::wstring>>())
            ids << QString::fromStdWString(id);
        QCOMPARE(ids.join(QLatin1Char(',')) + QLatin1Char('=')
                     + QString::fromStdWString(layer.first().at(2).value<std::wstring>()),
                 update);
        QCOMPARE(layer.first().at(1).value<std::wstring>(), std::wstring(L"fill"));
        QCOMPARE(layer.first().at(3).toBool(), true);
    }

    void moveOverClearsOnePage()
    {
        LayerDesign d;
        d.panel.slot_OnDragPosItem(d.index("R"), d.index("L"), true, 0);
        QCOMPARE(markOf(d.row("L")), QStringLiteral("black"));
        d.panel.slot_moveOver(1);
        QCOMPARE(markOf(d.row("L")), QStringLiteral("black"));
        d.panel.slot_moveOver(0);
        QCOMPARE(markOf(d.row("L")), QStringLiteral("none"));
        // Indexes that name no row change no mark and send nothing.
        QSignalSpy append(&d.panel, &LayerCtrlFrame::sig_appendChild);
        d.panel.slot_OnDragPosItem(99, d.index("L"), true, 0);
        d.panel.slot_OnDragItem(d.index("R"), 99, true, 0);
        QCOMPARE(append.count(), 0);
    }

    void pageScrollsNearItsEdges()
    {
        LayerCtrlFrame panel;
        QList<STRUCT_ELEMENT_DATA> many;
        for (int i = 0; i < 30; ++i)
            many << r(QStringLiteral("e%1").arg(i));
        panel.addSvgRootElement(many, L"root", {});
        panel.resize(300, 500);
        panel.show();
        QScrollArea* area = panel.layerArea();
        QScrollBar* bar = area->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 2 * bar->singleStep());
        QPoint cursor = area->mapToGlobal(QPoint(50, 10));
        panel.setCursorSource([&cursor]() { return cursor; });

        bar->setValue(2 * bar->singleStep());
        QSignalSpy steps(bar, &QScrollBar::valueChanged);
        panel.slot_OnDragPosItem(1, 2, true, 0);
        QVERIFY(panel.scrollTimer()->isActive());
        QCOMPARE(panel.scrollDirection(), 0);
        QTRY_VERIFY(!panel.scrollTimer()->isActive());
        QCOMPARE(bar->value(), 0);
        QCOMPARE(steps.count(), 2);  // one single step per tick

        cursor = area->mapToGlobal(QPoint(50, area->height() - 30));
        panel.slot_OnDragPosItem(1, 2, true, 0);
        QCOMPARE(panel.scrollDirection(), 2);
        QTRY_VERIFY(bar->value() > 0);
        cursor = area->mapToGlobal(QPoint(50, area->height() / 2));
        panel.slot_OnDragPosItem(1, 2, true, 0);
        QVERIFY(!panel.scrollTimer()->isActive());
        QCOMPARE(panel.scrollDirection(), 1);

        cursor = area->mapToGlobal(QPoint(50, area->height() - 10));
        panel.slot_OnDragPosItem(1, 2, true, 0);
        QVERIFY(panel.scrollTimer()->isActive());
        QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!panel.scrollTimer()->isActive());
    }

    void predicates()
    {
        LayerDesign d;
        QVERIFY(d.panel.IsParentToChildItem(d.row("G"), d.row("g1")));
        QVERIFY(!d.panel.IsParentToChildItem(d.row("G"), d.row("G")));
        QVERIFY(!d.panel.IsParentToChildItem(d.row("R"), d.row("L")));
        QVERIFY(d.panel.IsToMergeFlatItem(d.row("F_child")));
        QVERIFY(!d.panel.IsToMergeFlatItem(d.row("F")));
        QVERIFY(!d.panel.IsToMergeItem(d.row("u2"), d.row("u1")));  // same parent
        QVERIFY(!d.panel.IsMergeToMergeItem(d.row("U"), d.row("U")));
    }
};

DORVIK_TEST_MAIN(tst_layer_drag)
#include "tst_layer_drag.moc"
