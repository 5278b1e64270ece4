// Items on the paper: automatic placement and z values of new items, the item
// list and id table, undo and redo of adding, layer order inside a scope and
// for the selection, deleting with undo, and clearing the paper.
#include "TestSupport.h"

#include "CanvasCommand.h"
#include "CanvasCommandStack.h"
#include "CanvasImage.h"
#include "CanvasImageCache.h"
#include "CanvasSvgShape.h"
#include "PaperFixture.h"
#include "imgloader.h"

#include <QPointer>
#include <QBuffer>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace paperfixture;

namespace {

constexpr double kStep = 59.05511811023622;

// A shape of its own size created through createShape's path (automatic
// placement unless x and y are both given).
CanvasShape* created(CanvasPaper& paper, double x = -1, double y = -1, double size = 100)
{
    auto* shape = new CanvasShape(&paper);
    shape->setSize(QSizeF(size, size));
    paper.finishCreateItem(shape, x, y, false, false, false);
    return shape;
}

}  // namespace

class TestCanvasPaperItems : public QObject {
    Q_OBJECT

private slots:
    // --- Creation and placement. ---

    void newItemsAreCentredThenCascade()
    {
        CanvasPaper paper;
        QSignalSpy added(&paper, &CanvasPaper::itemAdded);
        QSignalSpy count(&paper, &CanvasPaper::itemCountChanged);
        CanvasShape* first = created(paper);
        QCOMPARE(first->ix(), (paper.paperW() - 100) / 2);
        QCOMPARE(first->iy(), (paper.paperH() - 100) / 2);
        QCOMPARE(first->z(), 1.0);
        QCOMPARE(first->parentItem(), &paper);
        QCOMPARE(paper.selectedItem(), first);
        QCOMPARE(paper.lastCreatedItem(), first);
        QCOMPARE(added.count(), 1);
        QVERIFY(count.count() >= 1);
        QVERIFY(paper.canUndo());

        CanvasShape* second = created(paper);
        QCOMPARE(second->ix(), first->ix() + kStep);
        QCOMPARE(second->iy(), first->iy() + kStep);
        QCOMPARE(second->z(), 2.0);

        // One coordinate given is automatic placement too.
        CanvasShape* third = created(paper, 10, -1);
        QCOMPARE(third->ix(), second->ix() + kStep);

        // An explicit position still becomes the last created item.
        CanvasShape* placed = created(paper, 10, 20);
        QCOMPARE(placed->ix(), 10.0);
        QCOMPARE(placed->iy(), 20.0);
        CanvasShape* next = created(paper);
        QCOMPARE(next->ix(), 10 + kStep);
        QCOMPARE(next->iy(), 20 + kStep);
    }

    void cascadeEndsWhenTheLastItemLeaves()
    {
        CanvasPaper paper;
        CanvasShape* first = created(paper);
        paper.deleteItem(first);
        CanvasShape* next = created(paper);
        QCOMPARE(next->ix(), (paper.paperW() - 100) / 2);
        QPointer<CanvasShape> gone = next;
        paper.clearAll();
        QVERIFY(gone.isNull());
        QVERIFY(!paper.lastCreatedItem());
    }

    void givenPositionKeepsTheLastCreatedItem()
    {
        CanvasPaper paper;
        CanvasShape* first = created(paper);
        addShape(paper, QStringLiteral("given"), 5, 5);
        QCOMPARE(paper.lastCreatedItem(), first);
    }

    void createShapeSetsTheType()
    {
        CanvasPaper paper;
        auto* shape = qobject_cast<CanvasShape*>(paper.createShape(CanvasShape::Ellipse, 40, 50));
        QVERIFY(shape);
        QCOMPARE(shape->shapeType(), int(CanvasShape::Ellipse));
        // A new basic shape is a 20 mm square, not an empty box.
        QCOMPARE(shape->width(), 20 * paper.pxPerMm());
        QCOMPARE(shape->height(), 20 * paper.pxPerMm());
        QCOMPARE(shape->ix(), 40.0);
        QCOMPARE(shape->iy(), 50.0);
        QCOMPARE(paper.itemById(shape->itemId()), shape);
        QCOMPARE(shape->selectionColor(), paper.selectionColor());
    }

    // Pictures from the upload panel and from the element library are
    // placed by kinds of their own.
    void picturesOfEachOriginPlaceApart()
    {
        CanvasPaper paper;
        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        CanvasItem* element = paper.createImageFromData(png);
        QCOMPARE(element->createPlacementKind(), QStringLiteral("CanvasImageElement"));
        QCOMPARE(qobject_cast<CanvasImage*>(element)->image().size(), QSize(40, 20));
        CanvasItem* second = paper.createImageFromData(png);
        QCOMPARE(second->ix(), element->ix() + kStep);
        CanvasItem* upload = paper.createImage();
        QCOMPARE(upload->createPlacementKind(), QStringLiteral("CanvasImageUpload"));
        QCOMPARE(upload->ix(), (paper.paperW() - upload->width()) / 2);

        // A known cache key shows the cached picture without any bytes.
        CanvasImageCache::instance().put(QStringLiteral("0123456789abcdef0123456789abcdef"), picture);
        auto* cached = qobject_cast<CanvasImage*>(
            paper.createImageFromData(QByteArray(), -1, -1, QStringLiteral("0123456789abcdef0123456789abcdef")));
        QCOMPARE(cached->image().size(), QSize(40, 20));

        // Bytes that are no picture still give an (empty) picture item.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("loadFromData failed, bytes= 3")));
        auto* broken = qobject_cast<CanvasImage*>(paper.createImageFromData(QByteArray("abc")));
        QVERIFY(broken);
        QVERIFY(broken->image().isNull());
        QVERIFY(paper.items().contains(broken));
        QCOMPARE(paper.selectedItem(), broken);

        // The bytes come from the element library's download: a picture
        // above the program's picture cap is not decoded.
        const int side = ImgLoader::maxSide();
        ImgLoader::setSizeCap(30, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("loadFromData failed")));
        auto* large = qobject_cast<CanvasImage*>(paper.createImageFromData(png));
        ImgLoader::setSizeCap(side, 0);
        QVERIFY(large->image().isNull());
    }

    void svgShapesFromDataAndFiles()
    {
        CanvasPaper paper;
        const QByteArray svg =
            "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
            "<rect x='0' y='0' width='10' height='5'/></svg>";
        auto* shape = qobject_cast<CanvasSvgShape*>(paper.createSvgShapeFromData(svg));
        QVERIFY(shape);
        QVERIFY(!shape->sourceElements().isEmpty());
        QVERIFY(shape->width() > 0);
        QCOMPARE(shape->ix(), (paper.paperW() - shape->width()) / 2);
        QVERIFY(paper.canUndo());
        // A file that does not load leaves the empty shape, selected.
        CanvasItem* missing = paper.createSvgShape(QStringLiteral("/nonexistent/art.svg"));
        QVERIFY(missing);
        QCOMPARE(paper.selectedItem(), missing);
        QCOMPARE(paper.items().size(), 2);
    }

    void biggestZRoundsHalvesAway()
    {
        ThreeShapes s;
        s.c->setZ(6.5);
        QCOMPARE(s.paper.biggestZ(), 7);
        CanvasShape* d = addShape(s.paper, QStringLiteral("D"), 0, 0);
        QCOMPARE(d->z(), 8.0);
    }

    // --- Registration. ---

    void addItemInternalInsertsOrAppends()
    {
        ThreeShapes s;
        auto* bottom = new CanvasShape(&s.paper);
        bottom->setObjectName(QStringLiteral("bottom"));
        s.paper.addItemInternal(bottom, 0);
        QCOMPARE(names(s.paper.items()), (QStringList{"bottom", "A", "B", "C"}));
        QCOMPARE(zValues(s.paper), (QList<double>{1, 2, 3, 4}));
        auto* top = new CanvasShape(&s.paper);
        top->setObjectName(QStringLiteral("top"));
        top->setZ(42);
        s.paper.addItemInternal(top, 99);
        QCOMPARE(names(s.paper.items()).last(), QStringLiteral("top"));
        QCOMPARE(top->z(), 42.0);
        QSignalSpy count(&s.paper, &CanvasPaper::itemCountChanged);
        s.paper.addItemInternal(top, 0);
        QCOMPARE(count.count(), 0);
        QCOMPARE(s.paper.itemById(top->itemId()), top);
    }

    void removeItemInternalKeepsTheSelectionConsistent()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b, s.c});
        QCOMPARE(s.paper.selectedItem(), s.c);
        s.paper.removeItemInternal(s.c);
        QCOMPARE(s.paper.selectedItem(), s.b);
        QVERIFY(!s.c->isSelected());
        QVERIFY(!s.c->highlightOnly());
        QVERIFY(!s.paper.itemById(s.c->itemId()));
        QSignalSpy count(&s.paper, &CanvasPaper::itemCountChanged);
        s.paper.removeItemInternal(s.c);
        QCOMPARE(count.count(), 0);
    }

    void undoAndRedoOfAdding()
    {
        CanvasPaper paper;
        CanvasShape* shape = created(paper);
        shape->setZ(5);
        paper.undo();
        QVERIFY(paper.items().isEmpty());
        QVERIFY(!shape->parentItem());
        QVERIFY(!paper.itemById(shape->itemId()));
        QVERIFY(paper.canRedo());
        QCOMPARE(paper.selectedItem(), nullptr);
        paper.redo();
        QCOMPARE(paper.items(), QList<CanvasItem*>{shape});
        QCOMPARE(shape->parentItem(), &paper);
        QCOMPARE(shape->z(), 5.0);
    }

    void aPushAfterUndoDropsTheRedo()
    {
        CanvasPaper paper;
        created(paper);
        paper.undo();
        QSignalSpy canRedo(&paper, &CanvasPaper::canRedoChanged);
        created(paper);
        QVERIFY(!paper.canRedo());
        QVERIFY(canRedo.count() >= 1);
        QCOMPARE(paper.commandStack()->undoList().size(), 1);
    }

    void itemGeometryCommitsAreRecordedOnce()
    {
        ThreeShapes s;
        s.paper.connectItemSignals(s.a);
        s.paper.connectItemSignals(s.a);
        const int before = s.paper.commandStack()->undoList().size();
        s.a->applyLayoutGeometry(10, 20, 30, 40, 15);
        QCOMPARE(s.paper.commandStack()->undoList().size(), before + 1);
        s.paper.undo();
        QCOMPARE(s.a->ix(), 100.0);
        QCOMPARE(s.a->iw(), 100.0);
        QCOMPARE(s.a->irot(), 0.0);
        // The change undo made is not recorded again.
        QCOMPARE(s.paper.commandStack()->undoList().size(), before);
        s.paper.redo();
        QCOMPARE(s.a->ix(), 10.0);
        QCOMPARE(s.a->irot(), 15.0);
        QCOMPARE(s.paper.commandStack()->undoList().size(), before + 1);
    }

    // --- Layer order. ---

    void oneItemWithinItsScope_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("bring A to front") << "front"
                                          << "A" << QStringList{"B", "C", "A"};
        QTest::newRow("send C to back") << "back"
                                        << "C" << QStringList{"C", "A", "B"};
        QTest::newRow("raise A") << "raise"
                                 << "A" << QStringList{"B", "A", "C"};
        QTest::newRow("lower C") << "lower"
                                 << "C" << QStringList{"A", "C", "B"};
        QTest::newRow("front of the top") << "front"
                                          << "C" << QStringList{"A", "B", "C"};
        QTest::newRow("back of the bottom") << "back"
                                            << "A" << QStringList{"A", "B", "C"};
        QTest::newRow("raise the top") << "raise"
                                       << "C" << QStringList{"A", "B", "C"};
        QTest::newRow("lower the bottom") << "lower"
                                          << "A" << QStringList{"A", "B", "C"};
    }
    void oneItemWithinItsScope()
    {
        QFETCH(QString, operation);
        QFETCH(QString, item);
        QFETCH(QStringList, order);
        ThreeShapes s;
        CanvasItem* target = s.paper.findChild<CanvasItem*>(item);
        const int steps = s.paper.commandStack()->undoList().size();
        if (operation == QLatin1String("front"))
            s.paper.layerBringToFront(target);
        else if (operation == QLatin1String("back"))
            s.paper.layerSendToBack(target);
        else if (operation == QLatin1String("raise"))
            s.paper.layerRaise(target);
        else
            s.paper.layerLower(target);
        QCOMPARE(names(s.paper.items()), order);
        QCOMPARE(zValues(s.paper), (QList<double>{1, 2, 3}));
        const bool changed = order != QStringList{"A", "B", "C"};
        QCOMPARE(s.paper.commandStack()->undoList().size(), steps + (changed ? 1 : 0));
        if (changed) {
            QCOMPARE(s.paper.commandStack()->undoList().last()->description(), QStringLiteral("Change z-order"));
            s.paper.undo();
            QCOMPARE(names(s.paper.items()), (QStringList{"A", "B", "C"}));
        }
        s.paper.layerRaise(nullptr);
        QCOMPARE(names(s.paper.items()), (QStringList{"A", "B", "C"}));
    }

    // Members of a group form their own scope: the top-level scope A, G, B
    // is rewritten in its own slots only.
    void scopesFollowTheParentGroup()
    {
        ThreeShapes s;
        auto* m1 = addShape(s.paper, QStringLiteral("m1"), 0, 0);
        auto* m2 = addShape(s.paper, QStringLiteral("m2"), 0, 0);
        m1->setParentGroupId(900001);
        m2->setParentGroupId(900001);
        // [A, B, C, m1, m2]: bringing A to front moves it past C only.
        s.paper.layerBringToFront(s.a);
        QCOMPARE(names(s.paper.items()), (QStringList{"B", "C", "A", "m1", "m2"}));
        s.paper.layerRaise(m1);
        QCOMPARE(names(s.paper.items()), (QStringList{"B", "C", "A", "m2", "m1"}));
        s.paper.layerSendToBack(m1);
        QCOMPARE(names(s.paper.items()), (QStringList{"B", "C", "A", "m1", "m2"}));
        QCOMPARE(CanvasPaper::mergeSiblingOrder({s.a, s.b, m1, m2, s.c}, {s.c, s.a, s.b}),
                 (QList<CanvasItem*>{s.c, s.a, m1, m2, s.b}));
    }

    void selectionWithinItsScope()
    {
        ThreeShapes s;
        CanvasShape* d = addShape(s.paper, QStringLiteral("D"), 700, 100);
        s.paper.selectMultipleItems({s.a, s.c});
        QVERIFY(s.paper.canBringSelectionToFront());
        QVERIFY(s.paper.canSendSelectionToBack());
        s.paper.bringSelectionToFront();
        QCOMPARE(names(s.paper.items()), (QStringList{"B", "D", "A", "C"}));
        QVERIFY(!s.paper.canBringSelectionToFront());
        QVERIFY(!s.paper.canRaiseSelection());
        s.paper.undo();
        s.paper.raiseSelection();
        QCOMPARE(names(s.paper.items()), (QStringList{"B", "A", "D", "C"}));
        s.paper.lowerSelection();
        QCOMPARE(names(s.paper.items()), (QStringList{"A", "B", "C", "D"}));
        s.paper.sendSelectionToBack();
        QCOMPARE(names(s.paper.items()), (QStringList{"A", "C", "B", "D"}));
        QVERIFY(!s.paper.canSendSelectionToBack());
        QCOMPARE(zValues(s.paper), (QList<double>{1, 2, 3, 4}));

        s.paper.selectAll();
        QVERIFY(!s.paper.canBringSelectionToFront());
        QVERIFY(!s.paper.canSendSelectionToBack());
        const int steps = s.paper.commandStack()->undoList().size();
        s.paper.bringSelectionToFront();
        s.paper.lowerSelection();
        QCOMPARE(s.paper.commandStack()->undoList().size(), steps);

        // A selection spanning two scopes has no layer actions.
        d->setParentGroupId(900002);
        s.paper.selectMultipleItems({s.a, d});
        QVERIFY(!s.paper.canBringSelectionToFront());
        QVERIFY(!s.paper.canSendSelectionToBack());
    }

    void restoreItemOrderPutsTheRestOnTop()
    {
        ThreeShapes s;
        QSignalSpy availability(&s.paper, &CanvasPaper::actionAvailabilityChanged);
        s.paper.restoreItemOrder({s.c, nullptr, s.a, s.c});
        QCOMPARE(names(s.paper.items()), (QStringList{"C", "A", "B"}));
        QCOMPARE(zValues(s.paper), (QList<double>{1, 2, 3}));
        QCOMPARE(availability.count(), 1);
        s.paper.removeItemInternal(s.b);
        s.paper.restoreItemOrder({s.b, s.a});
        QCOMPARE(names(s.paper.items()), (QStringList{"A", "C"}));
    }

    // --- Deleting. ---

    void deletingThePrimaryOfThree()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b, s.c});
        QSignalSpy removed(&s.paper, &CanvasPaper::itemRemoved);
        s.paper.deleteItem(s.c);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().value<CanvasItem*>(), s.c);
        QCOMPARE(s.paper.selectedItem(), s.b);
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::MultiRoot));
        QVERIFY(!s.c->parentItem());
        QVERIFY(!s.c->isSelected());
        s.paper.undo();
        QCOMPARE(names(s.paper.items()), (QStringList{"A", "B", "C"}));
        QCOMPARE(s.c->parentItem(), &s.paper);
    }

    void deletingRestoresTheLayerOnUndo()
    {
        ThreeShapes s;
        s.paper.deleteItem(s.a);
        QCOMPARE(names(s.paper.items()), (QStringList{"B", "C"}));
        s.paper.undo();
        QCOMPARE(names(s.paper.items()), (QStringList{"A", "B", "C"}));
        QCOMPARE(zValues(s.paper), (QList<double>{1, 2, 3}));
        s.paper.redo();
        QCOMPARE(names(s.paper.items()), (QStringList{"B", "C"}));
    }

    void deletingWhatIsNotThereDoesNothing()
    {
        ThreeShapes s;
        CanvasShape stray;
        QSignalSpy removed(&s.paper, &CanvasPaper::itemRemoved);
        QSignalSpy count(&s.paper, &CanvasPaper::itemCountChanged);
        const int steps = s.paper.commandStack()->undoList().size();
        s.paper.deleteItem(&stray);
        s.paper.deleteItem(nullptr);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(count.count(), 0);
        QCOMPARE(s.paper.commandStack()->undoList().size(), steps);
    }

    void deleteSelectedItemsOfAMultiSelection()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.c});
        const int steps = s.paper.commandStack()->undoList().size();
        s.paper.deleteSelectedItems();
        QCOMPARE(names(s.paper.items()), (QStringList{"B"}));
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::None));
        QVERIFY(s.paper.selectionList().isEmpty());
        QCOMPARE(s.paper.commandStack()->undoList().size(), steps + 2);
        s.paper.undo();
        s.paper.undo();
        QCOMPARE(names(s.paper.items()), (QStringList{"A", "B", "C"}));
    }

    void clearAllRecordsNothing()
    {
        ThreeShapes s;
        s.paper.selectItem(s.b);
        s.paper.deleteItem(s.a);
        QPointer<CanvasItem> b = s.b;
        QSignalSpy removed(&s.paper, &CanvasPaper::itemRemoved);
        QSignalSpy count(&s.paper, &CanvasPaper::itemCountChanged);
        s.paper.clearAll();
        QVERIFY(s.paper.items().isEmpty());
        QVERIFY(b.isNull());
        QVERIFY(!s.paper.canUndo());
        QVERIFY(!s.paper.canRedo());
        QCOMPARE(removed.count(), 0);
        QVERIFY(count.count() >= 1);
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::None));
        // The item an earlier command took off is still the paper's child.
        QCOMPARE(s.a->parent(), &s.paper);
    }

    void installedDuplicatesKeepTheirZAndSelectTheRoots()
    {
        CanvasPaper paper;
        auto* a = new CanvasShape(&paper);
        auto* b = new CanvasShape(&paper);
        a->setParentItem(nullptr);
        b->setParentItem(nullptr);
        for (CanvasShape* shape : {a, b}) {
            shape->setSize(QSizeF(50, 50));
            shape->setZ(1);
        }
        a->setPosition(QPointF(10, 10));
        QSignalSpy availability(&paper, &CanvasPaper::actionAvailabilityChanged);
        paper.installDuplicatedItems({a, b}, 20, 30, {b, a, b});
        QCOMPARE(paper.items(), (QList<CanvasItem*>{a, b}));
        QCOMPARE(a->parentItem(), &paper);
        QCOMPARE(a->ix(), 30.0);
        QCOMPARE(a->iy(), 40.0);
        QCOMPARE(a->z(), 1.0);
        QCOMPARE(b->z(), 1.0);
        QCOMPARE(paper.selectionKind(), int(CanvasSelection::MultiRoot));
        QCOMPARE(paper.selectedItem(), a);
        QVERIFY(availability.count() >= 1);
        QCOMPARE(paper.commandStack()->undoList().size(), 2);
        paper.undo();
        paper.undo();
        QVERIFY(paper.items().isEmpty());

        auto* c = new CanvasShape(&paper);
        paper.installDuplicatedItems({c}, 0, 0, {c});
        QCOMPARE(paper.selectionKind(), int(CanvasSelection::SingleRoot));
        QCOMPARE(paper.selectedItem(), c);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperItems)
#include "tst_canvas_paper_items.moc"
