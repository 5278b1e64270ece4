// The boolean operations over many operands: the areas against Clipper
// called directly on the same points and against QPainterPath's own
// one-at-a-time fold, on random sets and on curves, holes and fill rules;
// through the document, the merge group keeps the outline its worker
// computed (no boolean operation on the GUI thread) and rebuilds it when an
// operand changes; and the GUI thread keeps handling events while the worker
// computes.

#include "TestSupport.h"

#include "parse_fixtures.h"
#include "SharedPaths.h"
#include "ThreadCopy.h"

#include "CSVGParse/CSVGParse.h"
#include "SVGBooleanOps.h"
#include "SVGElementMerge.h"
#include "Undo/SVGElementUndoCommand.h"

#include <polyclipping/clipper.hpp>

#include <QPainter>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QUndoStack>

#include <atomic>
#include <cmath>
#include <memory>

using namespace parsefx;

namespace {

constexpr double kScale = 1e4;

QPolygonF star(QRandomGenerator& random, QPointF c, double r)
{
    QPolygonF p;
    const int points = 5 + int(random.bounded(4));
    const double turn = random.bounded(6.28);
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 ? r * 0.45 : r;
        const double a = turn + M_PI * i / points;
        p << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    return p;
}

QPolygonF polygonCircle(QPointF c, double r)
{
    QPolygonF p;
    for (int i = 0; i < 64; ++i)
        p << QPointF(c.x() + r * std::cos(2 * M_PI * i / 64), c.y() + r * std::sin(2 * M_PI * i / 64));
    return p;
}

// Random stars and 64-sided circles around (200, 200); `spread` sets how
// far apart their centres lie.
QList<QPolygonF> randomShapes(quint32 seed, int n, double spread)
{
    QRandomGenerator random(seed);
    QList<QPolygonF> out;
    for (int i = 0; i < n; ++i) {
        const QPointF c(200 + random.bounded(spread), 200 + random.bounded(spread));
        const double r = 30 + random.bounded(20.0);
        out << (i % 2 ? polygonCircle(c, r) : star(random, c, r));
    }
    return out;
}

QPainterPath pathOf(const QPolygonF& p)
{
    QPainterPath path;
    path.addPolygon(p);
    path.closeSubpath();
    return path;
}

ClipperLib::Path clipperPath(const QPolygonF& p)
{
    ClipperLib::Path out;
    for (const QPointF& q : p)
        out.emplace_back(ClipperLib::cInt(std::llround(q.x() * kScale)),
                         ClipperLib::cInt(std::llround(q.y() * kScale)));
    if (ClipperLib::Area(out) < 0)
        std::reverse(out.begin(), out.end());
    return out;
}

double clipperArea(const ClipperLib::Paths& paths)
{
    double sum = 0;
    for (const auto& p : paths)
        sum += ClipperLib::Area(p);
    return std::fabs(sum) / (kScale * kScale);
}

// The reference: Clipper on the same (simple, outward-turned) polygons.
double referenceArea(int kind, const QList<QPolygonF>& shapes)
{
    ClipperLib::Paths result;
    if (kind == MERGE_INTERSECT) {
        result = {clipperPath(shapes.first())};
        for (int i = 1; i < shapes.size(); ++i) {
            ClipperLib::Clipper c;
            c.AddPaths(result, ClipperLib::ptSubject, true);
            c.AddPath(clipperPath(shapes.at(i)), ClipperLib::ptClip, true);
            ClipperLib::Paths next;
            c.Execute(ClipperLib::ctIntersection, next, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
            result.swap(next);
        }
        return clipperArea(result);
    }
    ClipperLib::Clipper c;
    if (kind == MERGE_SUBTRACT) {
        c.AddPath(clipperPath(shapes.first()), ClipperLib::ptSubject, true);
        for (int i = 1; i < shapes.size(); ++i)
            c.AddPath(clipperPath(shapes.at(i)), ClipperLib::ptClip, true);
        c.Execute(ClipperLib::ctDifference, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    } else {
        for (const QPolygonF& p : shapes)
            c.AddPath(clipperPath(p), ClipperLib::ptSubject, true);
        const auto rule = kind == MERGE_DIFFERENCE ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero;
        c.Execute(ClipperLib::ctUnion, result, rule, rule);
    }
    return clipperArea(result);
}

// QPainterPath's own fold, one operand at a time.
QPainterPath qtFold(int kind, const QList<QPainterPath>& paths)
{
    QPainterPath out = kind == MERGE_UNIFY ? QPainterPath() : paths.first();
    for (int i = kind == MERGE_UNIFY ? 0 : 1; i < paths.size(); ++i) {
        const QPainterPath& b = paths.at(i);
        switch (kind) {
        case MERGE_UNIFY: out = out.united(b); break;
        case MERGE_SUBTRACT: out = out.subtracted(b); break;
        case MERGE_INTERSECT: out = out.intersected(b); break;
        default: out = out.united(b).subtracted(out.intersected(b)); break;
        }
    }
    return out;
}

// Sample points (a grid) where the two outlines disagree, leaving out the
// points within `margin` of either outline's edge.
int disagreements(const QPainterPath& a, const QPainterPath& b, const QRectF& area, double step, double margin)
{
    int out = 0;
    for (double y = area.top(); y <= area.bottom(); y += step)
        for (double x = area.left(); x <= area.right(); x += step) {
            const QPointF p(x, y);
            if (a.contains(p) == b.contains(p))
                continue;
            QPainterPath near;
            near.addEllipse(p, margin, margin);
            const bool edge = (a.intersects(near) && !a.contains(near)) || (b.intersects(near) && !b.contains(near));
            if (!edge)
                ++out;
        }
    return out;
}

CSVGElement* addPathElement(CSVGDocument& doc, const QPainterPath& p)
{
    CSVGElement* e = doc.createElement(L"path");
    e->setAttribute(L"id", doc.GenerateId(L"path"), true);
    e->setAttribute(L"d", global.pathToString(p), true);
    shape(e)->resetPath();
    doc.updateParentElementRect(e, true, nullptr);
    doc.GetRootSVGElement()->addChild(e, true, true);
    return e;
}

UndoCommandComposite* mergeThroughDocument(CSVGDocument& doc, const QVector<CSVGElement*>& selection, int kind)
{
    QUndoStack* stack = doc.undoManager()->stack();
    const int before = stack->count();
    doc.requestLayerMerge(selection, new UndoCommandComposite(&doc), MERGE_TYPE(kind));
    if (!testsupport::waitUntil([&] { return !doc.isBusy(); }, 60000) || stack->count() == before)
        return nullptr;
    return static_cast<UndoCommandComposite*>(const_cast<QUndoCommand*>(stack->command(stack->count() - 1)));
}

}  // namespace

class TestBooleanBatch : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        svgbool::setOperationHook(nullptr);
        CSVGParse::setPauseForTests(nullptr);
    }

    void areasAgreeWithClipper_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("spread");
        for (int n : {2, 10, 60}) {
            const double spread = 25.0 * std::sqrt(double(n));
            QTest::addRow("unify %d", n) << int(MERGE_UNIFY) << n << spread;
            QTest::addRow("subtract %d", n) << int(MERGE_SUBTRACT) << n << spread;
            QTest::addRow("intersect %d", n) << int(MERGE_INTERSECT) << n << 8.0;
            QTest::addRow("difference %d", n) << int(MERGE_DIFFERENCE) << n << spread;
        }
    }

    // The whole set in one pass covers what Clipper covers on the same
    // points, within 0.01 % of the area, and what the one-at-a-time fold of
    // QPainterPath covers.
    void areasAgreeWithClipper()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(double, spread);
        for (quint32 seed : {1u, 2u, 3u}) {
            QList<QPolygonF> shapes = randomShapes(seed * 100 + quint32(count), count, spread);
            if (kind == MERGE_SUBTRACT)  // a sheet around them, minus the shapes
                shapes.prepend(
                    QPolygonF({{150, 150}, {260 + spread, 150}, {260 + spread, 260 + spread}, {150, 260 + spread}}));
            QList<QPainterPath> paths;
            for (const QPolygonF& p : shapes)
                paths << pathOf(p);
            const QPainterPath ours = CSVGElementMerge::combine(kind, paths);
            const double expected = referenceArea(kind, shapes);
            QVERIFY2(expected > 0, "the fixture must leave something");
            QVERIFY2(std::fabs(svgbool::area(ours) - expected) <= expected * 1e-4,
                     qPrintable(QString("seed %1: %2 against %3").arg(seed).arg(svgbool::area(ours)).arg(expected)));
            if (count <= 10) {
                const QPainterPath fold = qtFold(kind, paths);
                QCOMPARE(disagreements(ours, fold, fold.boundingRect().united(ours.boundingRect()), 2.0, 0.5), 0);
            }
        }
    }

    // Curves, holes and fill rules read as QPainterPath reads them.
    void curvesHolesAndFillRules_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fixture");
        const char* names[] = {"ring and a disc in its hole", "winding path over itself", "curve disjoint kept"};
        for (int f = 0; f < 3; ++f)
            for (int kind : {int(MERGE_UNIFY), int(MERGE_SUBTRACT), int(MERGE_INTERSECT), int(MERGE_DIFFERENCE)})
                QTest::addRow("%s, kind %d", names[f], kind) << kind << f;
    }

    void curvesHolesAndFillRules()
    {
        QFETCH(int, kind);
        QFETCH(int, fixture);
        QList<QPainterPath> paths;
        if (fixture == 0) {
            QPainterPath ring;
            ring.addEllipse(QPointF(100, 100), 80, 80);
            ring.addEllipse(QPointF(100, 100), 40, 40);  // odd-even: a hole
            QPainterPath disc;
            disc.addEllipse(QPointF(110, 100), 30, 30);
            paths << ring << disc;
        } else if (fixture == 1) {
            QPainterPath twice;
            twice.setFillRule(Qt::WindingFill);
            twice.addRect(0, 0, 100, 100);
            twice.addRect(50, 50, 100, 100);  // same turn: no hole under winding
            QPainterPath square;
            square.addRect(60, 60, 30, 30);
            paths << twice << square;
        } else {
            QPainterPath a;
            a.addEllipse(QPointF(50, 50), 40, 40);
            QPainterPath b;
            b.addEllipse(QPointF(70, 60), 30, 30);
            QPainterPath far;
            far.addEllipse(QPointF(400, 400), 20, 20);
            paths << a << b << far;
        }
        const QPainterPath ours = CSVGElementMerge::combine(kind, paths);
        const QPainterPath fold = qtFold(kind, paths);
        QCOMPARE(disagreements(ours, fold, QRectF(-10, -10, 440, 440), 3.0, 1.0), 0);
        if (fixture == 2 && kind == MERGE_UNIFY) {
            // An operand that meets nobody keeps its curves.
            bool curve = false;
            for (int i = 0; i < ours.elementCount(); ++i)
                curve = curve || ours.elementAt(i).type == QPainterPath::CurveToElement;
            QVERIFY(curve);
        }
    }

    void edgeCases()
    {
        QPainterPath a;
        a.addRect(0, 0, 10, 10);
        QPainterPath b;
        b.addRect(20, 0, 10, 10);
        QVERIFY(svgbool::unite({}).isEmpty());
        QVERIFY(svgbool::intersect({a, b}).isEmpty());
        QCOMPARE(svgbool::subtract({a, b}), a);  // nothing reaches it: unchanged
        QVERIFY(svgbool::subtract({a, a}).isEmpty());
        QCOMPARE(svgbool::area(svgbool::exclusive({a, a})), 0.0);
        QCOMPARE(svgbool::area(svgbool::unite({a, b})), 200.0);
        // An empty operand takes no part in a union.
        QCOMPARE(svgbool::area(svgbool::unite({a, QPainterPath(), b})), 200.0);
    }

    // Through the document: the worker computes, the group keeps its outline
    // and nothing is computed again on the GUI thread, not even when the
    // group is redrawn, undone and redone; moving an operand rebuilds it.
    void mergeGroupKeepsTheWorkersOutline()
    {
        CSVGDocument doc;
        QVector<CSVGElement*> selection;
        for (const QPolygonF& p : randomShapes(77, 40, 150))
            selection << addPathElement(doc, pathOf(p));
        const int before = svgbool::mainThreadOperations();
        UndoCommandComposite* composite = mergeThroughDocument(doc, selection, MERGE_UNIFY);
        QVERIFY(composite);
        auto* group = dynamic_cast<CSVGElementMerge*>(doc.GetRootSVGElement()->getChild(0));
        QVERIFY(group);
        QCOMPARE(int(group->getChildCount()), selection.size());
        QList<QPolygonF> shapes = randomShapes(77, 40, 150);
        const double expected = referenceArea(MERGE_UNIFY, shapes);
        QVERIFY(std::fabs(svgbool::area(shape(group)->GetPainterPath()) - expected) <= expected * 1e-4);
        doc.updateParentElementRect(group, true, nullptr);
        doc.undoManager()->stack()->undo();
        doc.undoManager()->stack()->redo();
        doc.updateParentElementRect(group, true, nullptr);
        QCOMPARE(svgbool::mainThreadOperations(), before);

        // A changed operand: the outline follows it (computed again).
        CSVGElement* far = selection.first();
        QPainterPath moved;
        moved.addRect(2000, 2000, 10, 10);
        shape(far)->setPathHasChanged(true);
        far->setAttribute(L"d", global.pathToString(moved), true);
        shape(far)->resetPath();
        doc.updateParentElementRect(group, true, nullptr);
        QVERIFY(svgbool::mainThreadOperations() > before);
        QVERIFY(shape(group)->GetPainterPath().contains(QPointF(2005, 2005)));
    }

    // The worker combines outlines of its own: the copies lent to it equal
    // the operands' outlines without sharing their data, and while it unites
    // them this thread draws the operands again and again (filling the
    // drawing caches of their paths) and the result is the one computed
    // alone.
    void workerCombinesOutlinesOfItsOwnWhileTheCanvasDraws()
    {
        CSVGDocument doc;
        QVector<CSVGElement*> selection;
        const QList<QPolygonF> shapes = randomShapes(21, 40, 150);
        for (const QPolygonF& p : shapes)
            selection << addPathElement(doc, pathOf(p));

        const QVector<CSVGElement*> lent = doc.lendToWorker(selection);
        QCOMPARE(lent.size(), selection.size());
        for (int i = 0; i < lent.size(); ++i) {
            const QPainterPath& own = shape(lent.at(i))->GetOriginalPath();
            const QPainterPath& live = shape(selection.at(i))->GetOriginalPath();
            QCOMPARE(own, live);
            QVERIFY(!sharesData(own, live));
        }
        for (CSVGElement* copy : doc.parseHandover().takeBack(std::vector<CSVGElement*>(lent.begin(), lent.end())))
            delete copy;

        QImage canvas(600, 600, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        QUndoStack* stack = doc.undoManager()->stack();
        doc.requestLayerMerge(selection, new UndoCommandComposite(&doc), MERGE_UNIFY);
        int rounds = 0;
        while (doc.isBusy()) {
            for (CSVGElement* e : selection)
                painter.drawPath(shape(e)->GetPainterPath());
            ++rounds;
            QCoreApplication::processEvents();
        }
        painter.end();
        QVERIFY(rounds > 0);
        QCOMPARE(stack->count(), 1);
        auto* group = dynamic_cast<CSVGElementMerge*>(doc.GetRootSVGElement()->getChild(0));
        QVERIFY(group);
        const double expected = referenceArea(MERGE_UNIFY, shapes);
        QVERIFY(std::fabs(svgbool::area(shape(group)->GetPainterPath()) - expected) <= expected * 1e-4);

        QImage alone(canvas.size(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter once(&alone);
        once.setPen(Qt::NoPen);
        once.setBrush(Qt::black);
        for (CSVGElement* e : selection)
            once.drawPath(unsharedPath(shape(e)->GetPainterPath()));
        once.end();
        QCOMPARE(canvas, alone);
    }

    // While the worker computes, the GUI thread goes on handling events: the
    // operation is held until an event posted to the GUI thread after the
    // request has been handled there, which cannot happen while the GUI
    // thread waits for the worker.
    void guiThreadHandlesEventsWhileTheWorkerComputes()
    {
        CSVGDocument doc;
        QVector<CSVGElement*> selection;
        for (const QPolygonF& p : randomShapes(5, 12, 80))
            selection << addPathElement(doc, pathOf(p));
        auto release = std::make_shared<QSemaphore>(0);
        auto onGui = std::make_shared<std::atomic<int>>(0);
        auto held = std::make_shared<std::atomic<int>>(0);
        QThread* gui = QThread::currentThread();
        svgbool::setOperationHook([release, onGui, held, gui]() {
            if (QThread::currentThread() == gui) {
                ++*onGui;
                return;
            }
            ++*held;
            // Bounded only so that a broken build fails instead of hanging.
            release->tryAcquire(1, 60000);
        });
        bool busyWhenHandled = false;
        QMetaObject::invokeMethod(
            &doc,
            [&]() {
                busyWhenHandled = doc.isBusy();
                release->release(1000);
            },
            Qt::QueuedConnection);
        UndoCommandComposite* composite = mergeThroughDocument(doc, selection, MERGE_UNIFY);
        QVERIFY(composite);
        QVERIFY(busyWhenHandled);
        QVERIFY(held->load() > 0);
        QCOMPARE(onGui->load(), 0);
    }

    // The command is over once its result is in: the busy state ends while
    // the worker still pauses after answering (held here until the end), and
    // what was lent to the worker is freed with it.
    void busyStateEndsWithTheResultNotAfterTheWorkersPause()
    {
        auto release = std::make_shared<QSemaphore>(0);
        auto pausing = std::make_shared<std::atomic<int>>(0);
        CSVGParse::setPauseForTests([release, pausing]() {
            ++*pausing;
            // Bounded only so that a broken build fails instead of hanging.
            release->tryAcquire(1, 60000);
        });
        {
            CSVGDocument doc;
            QVector<CSVGElement*> selection;
            for (const QPolygonF& p : randomShapes(6, 10, 80))
                selection << addPathElement(doc, pathOf(p));
            QSignalSpy busy(&doc, &CSVGDocument::sig_busyChanged);
            UndoCommandComposite* composite = mergeThroughDocument(doc, selection, MERGE_SUBTRACT);
            QVERIFY(composite);
            QTRY_COMPARE(pausing->load(), 1);
            QCOMPARE(busy.count(), 2);
            QCOMPARE(busy.at(1).at(0).toBool(), false);
            QCOMPARE(doc.parseHandover().lentCount(), 0);
            // A second command while the worker still pauses waits its turn
            // and ends alike.
            QVector<CSVGElement*> more;
            for (const QPolygonF& p : randomShapes(7, 4, 60))
                more << addPathElement(doc, pathOf(p));
            release->release(1);
            QVERIFY(mergeThroughDocument(doc, more, MERGE_UNIFY));
            QTRY_COMPARE(pausing->load(), 2);
            release->release(1);
        }
    }
};

DORVIK_TEST_GUI_MAIN(TestBooleanBatch)
#include "tst_boolean_batch.moc"
