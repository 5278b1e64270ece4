// Arranging the selection: layer order of the single selected element,
// quarter turns, mirrors, grouping and ungrouping: placement, undo and redo,
// and the cases that change nothing.

#include "TestSupport.h"
#include "edit_fixtures.h"


#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

using Doc = CanvasDoc;

// Ids of the root's children in order, non-shapes included.
QString order(CSVGElement* parent)
{
    QStringList ids;
    for (unsigned int i = 0; i < parent->getChildCount(); ++i)
        ids << qs(parent->getChild(i)->getAttribute(L"id"));
    return ids.join(QLatin1Char(','));
}

// A root holding a definitions element first, then shapes a, b, c.
struct Layers : Doc {
    CSVGElementShape* a;
    CSVGElementShape* b;
    CSVGElementShape* c;
    Layers()
    {
        CSVGElement* defs = doc.createElement(L"defs");
        defs->setAttribute(L"id", L"defs", false);
        root()->addChild(defs, true, false);
        a = add(path(doc, 0, 0, 10, 10, L"a"));
        b = add(path(doc, 20, 0, 10, 10, L"b"));
        c = add(path(doc, 40, 0, 10, 10, L"c"));
    }
    CSVGElementShape* byId(const QString& id)
    {
        return id == QLatin1String("a") ? a : id == QLatin1String("b") ? b : c;
    }
};

using Command = void (CSVGDocument::*)();

}  // namespace

Q_DECLARE_METATYPE(Command)

class TestSvgEditArrange : public QObject {
    Q_OBJECT

private slots:
    void layerMovesPlaceTheElementAndUndoInOneStep_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("after");
        QTest::newRow("top from the bottom") << &CSVGDocument::LayerTop << "a"
                                             << "defs,b,c,a";
        QTest::newRow("top when already on top") << &CSVGDocument::LayerTop << "c"
                                                 << "defs,a,b,c";
        QTest::newRow("bottom goes before a non-shape") << &CSVGDocument::LayerBottom << "c"
                                                        << "c,defs,a,b";
        QTest::newRow("up one shape") << &CSVGDocument::LayerUP << "a"
                                      << "defs,b,a,c";
        QTest::newRow("up from the top stays at the end") << &CSVGDocument::LayerUP << "c"
                                                          << "defs,a,b,c";
        QTest::newRow("down one shape") << &CSVGDocument::LayerDown << "c"
                                        << "defs,a,c,b";
        QTest::newRow("down from the lowest shape goes first") << &CSVGDocument::LayerDown << "a"
                                                               << "a,defs,b,c";
    }

    void layerMovesPlaceTheElementAndUndoInOneStep()
    {
        QFETCH(Command, command);
        QFETCH(QString, element);
        QFETCH(QString, after);
        Layers d;
        CSVGElementShape* e = d.byId(element);
        d.select(e);
        const QString before = order(d.root());
        QSignalSpy root(&d.doc, &CSVGDocument::sig_svgRootElement);
        const int steps = d.steps();
        (d.doc.*command)();
        QCOMPARE(order(d.root()), after);
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(root.count(), 1);
        const auto selected = root.first().at(2).value<QList<STRUCT_ELEMENT_DATA>>();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selectionIds(d.doc), element);
        // The tree indices follow the new order.
        for (unsigned int i = 1; i < d.root()->getChildCount(); ++i) {
            auto* prev = d.root()->getChild(i - 1);
            auto* next = d.root()->getChild(i);
            QVERIFY(prev->getIndex() < next->getIndex());
        }
        d.doc.undoManager()->undo();
        QCOMPARE(order(d.root()), before);
        d.doc.undoManager()->redo();
        QCOMPARE(order(d.root()), after);
    }

    void layerCommandsThatMoveNothingRecordNothing()
    {
        // Two selected elements: only the log line.
        {
            Layers d;
            d.doc.AddToSelect(d.a);
            d.doc.AddToSelect(d.b);
            QSignalSpy root(&d.doc, &CSVGDocument::sig_svgRootElement);
            const int steps = d.steps();
            for (Command c : {&CSVGDocument::LayerTop, &CSVGDocument::LayerBottom, &CSVGDocument::LayerUP,
                              &CSVGDocument::LayerDown})
                (d.doc.*c)();
            QCOMPARE(order(d.root()), QStringLiteral("defs,a,b,c"));
            QCOMPARE(d.steps(), steps);
            QCOMPARE(root.count(), 0);
        }
        // Bottom on the element that is already first.
        {
            Doc d;
            CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"));
            d.add(path(d.doc, 20, 0, 10, 10, L"b"));
            d.select(a);
            QSignalSpy root(&d.doc, &CSVGDocument::sig_svgRootElement);
            const int steps = d.steps();
            d.doc.LayerBottom();
            QCOMPARE(order(d.root()), QStringLiteral("a,b"));
            QCOMPARE(d.steps(), steps);
            QCOMPARE(root.count(), 0);
        }
    }

    void quarterTurnsAreOneUndoStepEach()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 40, 10, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 100, 0, 10, 20, L"b"));
        d.doc.AddToSelect(a);
        d.doc.AddToSelect(b);
        const QString ta = attr(a), tb = attr(b);
        const int steps = d.steps();
        d.doc.TurnRight();
        QVERIFY(attr(a) != ta);
        QVERIFY(attr(b) != tb);
        QCOMPARE(d.steps(), steps + 1);
        const QString turnedA = attr(a);
        d.doc.undoManager()->undo();
        QCOMPARE(attr(a), ta);
        QCOMPARE(attr(b), tb);
        d.doc.undoManager()->redo();
        QCOMPARE(attr(a), turnedA);
        // A left turn after a right turn brings back the start position.
        d.doc.TurnLeft();
        QCOMPARE(d.steps(), steps + 2);
        QVERIFY(sameRect(a->getMatrixRect(), QRectF(0, 0, 40, 10), 1e-2));
    }

    void mirrorsFlipTheSelectionAboutItsCentre_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QRectF>("mirroredA");
        // Selection box (0,0)-(100,20): a at (0,0,10,10), b at (90,10,10,10).
        QTest::newRow("left-right") << &CSVGDocument::MirrorRight << QRectF(90, 0, 10, 10);
        QTest::newRow("top-bottom") << &CSVGDocument::MirrorBottom << QRectF(0, 10, 10, 10);
    }

    void mirrorsFlipTheSelectionAboutItsCentre()
    {
        QFETCH(Command, command);
        QFETCH(QRectF, mirroredA);
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 90, 10, 10, 10, L"b"));
        d.doc.AddToSelect(a);
        d.doc.AddToSelect(b);
        auto box = [](CSVGElementShape* s) { return s->getMatrixRect(); };
        const int steps = d.steps();
        (d.doc.*command)();
        QVERIFY2(sameRect(box(a), mirroredA, 1e-2), qPrintable(QString("%1 %2").arg(box(a).x()).arg(box(a).y())));
        QCOMPARE(d.steps(), steps + 1);
        d.doc.undoManager()->undo();
        QVERIFY(sameRect(box(a), QRectF(0, 0, 10, 10), 1e-2));
        QVERIFY(sameRect(box(b), QRectF(90, 10, 10, 10), 1e-2));
        d.doc.undoManager()->redo();
        QVERIFY(sameRect(box(a), mirroredA, 1e-2));
        // Mirroring again restores the positions.
        (d.doc.*command)();
        QVERIFY(sameRect(box(a), QRectF(0, 0, 10, 10), 1e-2));
        QVERIFY(sameRect(box(b), QRectF(90, 10, 10, 10), 1e-2));
    }

    void mirrorWithNothingSelectedRecordsNothing()
    {
        Doc d;
        d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        const int steps = d.steps();
        d.doc.MirrorRight();
        d.doc.MirrorBottom();
        d.doc.TurnRight();
        QCOMPARE(d.steps(), steps);
    }

    void groupWrapsTheSelectionInSelectionOrder()
    {
        Layers d;
        // Selected in reverse document order: the group takes c's place and
        // holds c, then b, in front of nothing (a stays below).
        d.doc.AddToSelect(d.c);
        d.doc.AddToSelect(d.b);
        QSignalSpy root(&d.doc, &CSVGDocument::sig_svgRootElement);
        const int steps = d.steps();
        d.doc.Group();
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(root.count(), 1);
        QCOMPARE(d.doc.GetSelectElements().size(), 1);
        CSVGElement* g = d.doc.GetSelectElements().first();
        QCOMPARE(g->getNodeType(), static_cast<unsigned short>(SVGNode::G));
        QVERIFY(qs(g->getAttribute(L"id")).startsWith(QLatin1String("g_")));
        QVERIFY(!g->getAttribute(L"name").empty());
        QCOMPARE(order(g), QStringLiteral("c,b"));
        QCOMPARE(g->getParentNode(), d.root());
        QCOMPARE(d.root()->getChildCount(), 3u);
        QCOMPARE(d.root()->getChild(1), d.a);
        QCOMPARE(d.root()->getChild(2), g);
        QVERIFY(sameRect(sh(g)->getMatrixRect(), QRectF(20, 0, 30, 10), 1e-2));

        d.doc.undoManager()->undo();
        QCOMPARE(order(d.root()), QStringLiteral("defs,a,b,c"));
        d.doc.undoManager()->redo();
        QCOMPARE(d.b->getParentNode(), g);
        QCOMPARE(order(g), QStringLiteral("c,b"));
    }

    void groupAnchorsAfterTheSelectedRun()
    {
        Layers d;
        d.doc.AddToSelect(d.a);
        d.doc.AddToSelect(d.b);
        d.doc.Group();
        CSVGElement* g = d.doc.GetSelectElements().first();
        QCOMPARE(d.root()->getChildCount(), 3u);
        QCOMPARE(d.root()->getChild(1), g);
        QCOMPARE(d.root()->getChild(2), d.c);
        QCOMPARE(order(g), QStringLiteral("a,b"));
    }

    void groupInsideAMergeGroupGoesToTheEndOfTheRoot()
    {
        Doc d;
        auto* m = sh(d.doc.createElement(L"merge"));
        m->setMergeType(1);
        m->setAttribute(L"id", L"m", false);
        d.add(m);
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"), m);
        CSVGElementShape* b = d.add(path(d.doc, 20, 0, 10, 10, L"b"), m);
        d.add(path(d.doc, 50, 0, 10, 10, L"z"));
        d.doc.AddToSelect(a, QColor(Qt::green), false);
        d.doc.AddToSelect(b, QColor(Qt::green), false);
        QCOMPARE(d.doc.GetSelectElements().size(), 2);
        d.doc.Group();
        CSVGElement* g = d.doc.GetSelectElements().first();
        QCOMPARE(g->getParentNode(), d.root());
        QCOMPARE(d.root()->getChild(d.root()->getChildCount() - 1), g);
    }

    void groupOrUngroupWithoutEnoughSelectedDoesNothing()
    {
        Layers d;
        d.select(d.a);
        QSignalSpy root(&d.doc, &CSVGDocument::sig_svgRootElement);
        const int steps = d.steps();
        d.doc.Group();
        QVERIFY(!d.doc.CanUnGroup());
        d.doc.UnGroup();
        QCOMPARE(d.steps(), steps);
        QCOMPARE(root.count(), 0);
        QCOMPARE(selectionIds(d.doc), QStringLiteral("a"));
        QCOMPARE(order(d.root()), QStringLiteral("defs,a,b,c"));
    }

    void ungroupDissolvesOnlyGroupsInPlace()
    {
        Layers d;
        d.doc.AddToSelect(d.a);
        d.doc.AddToSelect(d.b);
        d.doc.Group();
        CSVGElement* g = d.doc.GetSelectElements().first();
        d.doc.AddToSelect(d.c);
        QVERIFY(d.doc.CanUnGroup());
        const int steps = d.steps();
        d.doc.UnGroup();
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(order(d.root()), QStringLiteral("defs,a,b,c"));
        QCOMPARE(selectionIds(d.doc), QStringLiteral("a b"));
        d.doc.undoManager()->undo();
        QCOMPARE(g->getParentNode(), d.root());
        QCOMPARE(order(g), QStringLiteral("a,b"));
        d.doc.undoManager()->redo();
        QCOMPARE(order(d.root()), QStringLiteral("defs,a,b,c"));
    }

    void paintCopyFillsOnlyMissingAttributes()
    {
        Doc d;
        CSVGElementShape* source = d.add(path(d.doc, 0, 0, 10, 10, L"s"));
        CSVGElementShape* target = d.add(path(d.doc, 0, 0, 10, 10, L"t"));
        source->setAttribute(L"fill", L"#FF0000", false);
        source->setAttribute(L"stroke", L"#00FF00", false);
        source->setAttribute(L"opacity", L"0.5", false);
        target->setAttribute(L"fill", L"#0000FF", false);
        const int steps = d.steps();
        d.doc.TrySetCSSFromElement(nullptr, source, target);
        QCOMPARE(qs(target->getAttribute(L"fill")), QStringLiteral("#0000FF"));
        QCOMPARE(qs(target->getAttribute(L"stroke")), QStringLiteral("#00FF00"));
        QCOMPARE(qs(target->getAttribute(L"opacity")), QStringLiteral("0.5"));
        QCOMPARE(d.steps(), steps);
        d.doc.TrySetCSSFromElement(nullptr, nullptr, target);
    }

private:
    static QString attr(CSVGElement* e) { return qs(e->getAttribute(L"transform")); }
};

DORVIK_TEST_MAIN(TestSvgEditArrange)
#include "tst_svg_edit_arrange.moc"
