// The path element: "d" parsing and its gating flag, outline and sampled
// points, box, hit test, segment edits, path text and pattern scaling.

#include "TestSupport.h"
#include "kinds_fixtures.h"

#include "SVGElementPath.h"

#include <memory>

using namespace kinds;

Q_DECLARE_METATYPE(std::vector<CSVGPointF>)

class TestSvgPathElement : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    std::unique_ptr<CSVGElementPath> path(const wchar_t* d)
    {
        return std::unique_ptr<CSVGElementPath>(make<CSVGElementPath>(*doc, L"path", {{L"d", d}}));
    }

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void factoryMakesPaths()
    {
        std::unique_ptr<CSVGElement> e(doc->createElement(L"path"));
        QVERIFY(dynamic_cast<CSVGElementPath*>(e.get()));
        QCOMPARE(e->getNodeType(), static_cast<unsigned short>(SVGNode::Path));
        QVERIFY(e->IsShape());
    }

    void cubicInStandardOrder()
    {
        auto p = path(L"M0 0 C10 0 10 10 0 10");
        QCOMPARE(p->GetPathSegSize(), 2);
        auto* c = static_cast<CSVGPathSegCurvetoCubic*>(p->getBeginSeg(1));
        QCOMPARE(c->getType(), static_cast<unsigned short>(CSVGPathSeg::PATHSEG_CURVETO_CUBIC));
        QCOMPARE(QPointF(c->ctrl1X, c->ctrl1Y), QPointF(10, 0));
        QCOMPARE(QPointF(c->ctrl2X, c->ctrl2Y), QPointF(10, 10));
        QCOMPARE(QPointF(c->x, c->y), QPointF(0, 10));
        // Relative form: every pair is an offset from the current point.
        auto r = path(L"M5 5 c10 0 10 10 0 10");
        auto* rc = static_cast<CSVGPathSegCurvetoCubic*>(r->getBeginSeg(1));
        QCOMPARE(QPointF(rc->ctrl1X, rc->ctrl1Y), QPointF(15, 5));
        QCOMPARE(QPointF(rc->x, rc->y), QPointF(5, 15));
    }

    // Written by name or by the vocabulary index (as a file read writes it).
    void newDataOnlyWhilePathChanged_data()
    {
        QTest::addColumn<bool>("byIndex");
        QTest::newRow("by name") << false;
        QTest::newRow("by index") << true;
    }

    void newDataOnlyWhilePathChanged()
    {
        QFETCH(bool, byIndex);
        auto p = path(L"M0 0 L10 0");
        const auto setD = [&p, byIndex](const wchar_t* d, bool notify) {
            if (byIndex)
                p->setAttributeAt(global.getIndexByAttrName(L"d"), d, notify);
            else
                p->setAttribute(L"d", d, notify);
        };
        p->resetPath();
        p->setPathHasChanged(false);
        setD(L"M0 0 L1 1 L2 2", false);
        QCOMPARE(p->GetPathSegSize(), 2);                                // outline kept
        QCOMPARE(qs(p->getAttribute(L"d")), QString("M0 0 L1 1 L2 2"));  // attribute stored
        setD(L"M0 0 L5 5 L6 6 L7 7", true);                              // notify sets the flag afterwards
        QCOMPARE(p->GetPathSegSize(), 2);
        QVERIFY(p->getPathHasChanged());
        setD(L"M0 0 L5 5 L6 6 L7 7", false);
        QCOMPARE(p->GetPathSegSize(), 4);
        QCOMPARE(qs(p->getAttribute(L"d")), QString("M0 0 L5 5 L6 6 L7 7"));
    }

    void entityTextsInData()
    {
        auto clean = path(L"M0 0&#xA;L10 0&#x9;L10 10&#xD;");
        QCOMPARE(clean->GetPathSegSize(), 3);
        QCOMPARE(qs(clean->getAttribute(L"d")), QString("M0 0&#xA;L10 0&#x9;L10 10&#xD;"));
        // "&#x20;" is not one of the removed texts: the reader stops at it
        // where a removed entity lets the implicit line-to go on.
        QCOMPARE(path(L"M0 0 L10 5 &#xA;7 8")->GetPathSegSize(), 3);
        QCOMPARE(path(L"M0 0 L10 5 &#x20;7 8")->GetPathSegSize(), 2);
    }

    void quadraticAndSmoothForms_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QVector<QPointF>>("elements");
        // A quadratic is drawn exactly: its cubic controls lie two thirds of
        // the way from each end point to the quadratic's control.
        QTest::newRow("quadratic as its exact cubic")
            << "M0 0 Q30 30 60 0" << QVector<QPointF>{{0, 0}, {20, 20}, {40, 20}, {60, 0}};
        QTest::newRow("relative quadratic")
            << "M30 0 q30 30 60 0" << QVector<QPointF>{{30, 0}, {50, 20}, {70, 20}, {90, 0}};
        QTest::newRow("T after L takes the current point")
            << "M0 0 L30 0 T60 30" << QVector<QPointF>{{0, 0}, {30, 0}, {30, 0}, {40, 10}, {60, 30}};
        QTest::newRow("T after Q reflects")
            << "M0 0 Q30 30 60 0 T120 0"
            << QVector<QPointF>{{0, 0}, {20, 20}, {40, 20}, {60, 0}, {80, -20}, {100, -20}, {120, 0}};
        QTest::newRow("relative t after q reflects")
            << "M0 0 q30 30 60 0 t60 0"
            << QVector<QPointF>{{0, 0}, {20, 20}, {40, 20}, {60, 0}, {80, -20}, {100, -20}, {120, 0}};
        QTest::newRow("S after Q takes the current point")
            << "M0 0 Q30 30 60 0 S90 30 120 0"
            << QVector<QPointF>{{0, 0}, {20, 20}, {40, 20}, {60, 0}, {60, 0}, {90, 30}, {120, 0}};
        QTest::newRow("S after C reflects")
            << "M0 0 C0 10 10 10 10 0 S20 -10 20 0"
            << QVector<QPointF>{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}};
    }
    void quadraticAndSmoothForms()
    {
        QFETCH(QString, d);
        QFETCH(QVector<QPointF>, elements);
        auto p = path(d.toStdWString().c_str());
        p->resetPath();
        QCOMPARE(pathPoints(p->GetOriginalPath()), elements);
    }

    void arcBecomesCubics()
    {
        auto p = path(L"M0 0 A10 10 0 0 1 20 0");
        p->resetPath();
        const QPainterPath& o = p->GetOriginalPath();
        QVERIFY(o.elementCount() >= 4);
        QCOMPARE(o.currentPosition(), QPointF(20, 0));
        // A half circle of radius 10 through the upper or lower side.
        QVERIFY(qAbs(o.boundingRect().height() - 10) < 0.5);
    }

    void curvesAfterCloseStartAtSubpathStart_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QPointF>("firstControl");
        // The arc leaves (0, 0) straight up; from (20, 20), where the old
        // walk left the pen, it would leave sideways.
        QTest::newRow("arc") << "M0 0 L20 0 L20 20 Z A10 10 0 0 1 20 0" << QPointF(0, -5.5228);
        QTest::newRow("quadratic") << "M0 0 L20 0 L20 20 Z Q30 30 60 0" << QPointF(20, 20);
        QTest::newRow("relative move continues from the start")
            << "M10 10 L30 10 Z m0 0 q30 30 60 0" << QPointF(30, 30);
    }
    void curvesAfterCloseStartAtSubpathStart()
    {
        QFETCH(QString, d);
        QFETCH(QPointF, firstControl);
        auto p = path(d.toStdWString().c_str());
        p->resetPath();
        const QPainterPath& o = p->GetOriginalPath();
        int curve = -1;
        for (int i = 0; i < o.elementCount() && curve < 0; ++i)
            if (o.elementAt(i).type == QPainterPath::CurveToElement)
                curve = i;
        QVERIFY(curve > 0);
        const QPointF c1 = o.elementAt(curve);
        QVERIFY2(qAbs(c1.x() - firstControl.x()) < 1e-3 && qAbs(c1.y() - firstControl.y()) < 1e-3,
                 qPrintable(QString("%1,%2").arg(c1.x()).arg(c1.y())));
        // The sampled outline points (the box) follow the same pen.
        QVERIFY(p->getPathpoints().front() == CSVGPointF(o.elementAt(0).x, o.elementAt(0).y));
    }

    void pathPointsAndBox()
    {
        // After the close the line starts again from the subpath's start.
        auto p = path(L"M0 0 L10 0 L10 10 Z L20 20");
        p->resetPath();
        const std::vector<CSVGPointF> expected = {{0, 0}, {10, 0},  {10, 0}, {10, 10},
                                                  {0, 0}, {10, 10}, {0, 0},  {20, 20}};
        QVERIFY(p->getPathpoints() == expected);
        p->calBBox();
        QCOMPARE(p->getBBox(), CSVGRectF(0, 0, 20, 20));
        // No segments: no points and the empty box.
        auto empty = path(L"");
        empty->resetPath();
        empty->calBBox();
        QVERIFY(empty->getPathpoints().empty());
        QCOMPARE(empty->getBBox(), CSVGRectF(0, 0, 0, 0));
    }

    void cubicSamplesLeaveOutTheEnd()
    {
        std::vector<CSVGPointF> pts;
        CSVGElementPath::getBezierpoints({0, 0}, {0, 100}, {100, 100}, {100, 0}, pts);
        QCOMPARE(pts.front(), CSVGPointF(0, 0));
        QVERIFY(pts.size() >= 10 && pts.size() <= 20);
        for (const CSVGPointF& q : pts)
            QVERIFY(!(q == CSVGPointF(100, 0)));
        // The exact box reaches the curve's top at t = 0.5 (y = 75).
        const CSVGRectF box = CSVGElementPath::GetBezierBox({0, 0}, {0, 100}, {100, 100}, {100, 0});
        QCOMPARE(box, CSVGRectF(0, 0, 100, 75));
        QCOMPARE(CSVGElementPath::GetPt({0, 0}, {0, 100}, {100, 100}, {100, 0}, 0.5f), CSVGPointF(50, 75));
    }

    void hitTest_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<float>("angle");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        QTest::newRow("thin band inside") << "M0 0 L100 0" << QRectF(0, 0, 100, 0) << 0.f << QPointF(50, 9) << true;
        QTest::newRow("thin band below") << "M0 0 L100 0" << QRectF(0, 0, 100, 0) << 0.f << QPointF(50, 11) << false;
        QTest::newRow("thin band above") << "M0 0 L100 0" << QRectF(0, 0, 100, 0) << 0.f << QPointF(50, -11) << false;
        QTest::newRow("vertical band") << "M0 0 L0 100" << QRectF(0, 0, 0, 100) << 0.f << QPointF(-9, 50) << true;
        QTest::newRow("box inside") << "M0 0 L100 0 L100 50 Z" << QRectF(0, 0, 100, 50) << 0.f << QPointF(90, 40)
                                    << true;
        QTest::newRow("box outside") << "M0 0 L100 0 L100 50 Z" << QRectF(0, 0, 100, 50) << 0.f << QPointF(90, 60)
                                     << false;
        // Turned by 90 degrees about (50, 25): the box spans x 25..75, y -25..75.
        QTest::newRow("rotated inside") << "M0 0 L100 0 L100 50 Z" << QRectF(0, 0, 100, 50) << 90.f << QPointF(30, 70)
                                        << true;
        QTest::newRow("rotated outside") << "M0 0 L100 0 L100 50 Z" << QRectF(0, 0, 100, 50) << 90.f << QPointF(90, 10)
                                         << false;
    }
    void hitTest()
    {
        QFETCH(QString, d);
        QFETCH(QRectF, rect);
        QFETCH(float, angle);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        auto p = path(d.toStdWString().c_str());
        p->setAttribute(L"id", L"p1", false);
        p->resetPath();
        p->setRect(rect);
        p->setCenter(rect.center());
        p->setRotate(angle);
        std::wstring first = L"untouched", second;
        QCOMPARE(p->IsPtInShape(static_cast<float>(point.x()), static_cast<int>(point.y()), first, second), hit);
        QCOMPARE(qs(second), hit ? QString("p1") : QString());
        QCOMPARE(qs(first), QString("untouched"));
    }

    void segmentEditing()
    {
        auto p = path(L"");
        QVERIFY(!p->getLastSeg(0));
        p->createSVGPathSegMoveto(0, 0);
        CSVGPathSegCurvetoCubic* c = p->createSVGPathSegCurvetoCubic(1, 2, 3, 4, 5, 6);
        QCOMPARE(p->GetPathSegSize(), 2);
        QVERIFY(!p->getBeginSeg(2));
        QCOMPARE(p->getLastSeg(0), static_cast<CSVGPathSeg*>(c));
        QCOMPARE(p->getLastSeg(1), p->getBeginSeg(0));
        p->changeCurvetoCubic(c, 7, 8, 9, 10);
        QCOMPARE(QPointF(c->ctrl1X, c->ctrl1Y), QPointF(7, 8));
        QCOMPARE(QPointF(c->ctrl2X, c->ctrl2Y), QPointF(9, 10));
        QCOMPARE(QPointF(c->x, c->y), QPointF(5, 6));
        p->changeCurvetoCubic(nullptr, 0, 0, 0, 0);  // ignored

        p->ClosePath();
        QCOMPARE(p->GetPathSegSize(), 3);
        QCOMPARE(p->getLastSeg(0)->getType(), static_cast<unsigned short>(CSVGPathSeg::PATHSEG_CLOSEPATH));
        p->unClosePath();
        QCOMPARE(p->GetPathSegSize(), 2);
        p->unClosePath();  // last is not a close: nothing
        QCOMPARE(p->GetPathSegSize(), 2);

        CSVGPathSegArc* a = p->createSVGPathSegArc(5, 6, 30, 10, 10);
        QCOMPARE(int(a->largeArcFlag), 1);
        QCOMPARE(int(a->sweepFlag), 1);
        CSVGPathSegLineto stranger(1, 1);
        p->removeSeg(&stranger);  // not in the list
        QCOMPARE(p->GetPathSegSize(), 3);
        p->removeSeg(c);
        QCOMPARE(p->GetPathSegSize(), 2);
        QCOMPARE(p->getLastSeg(0), static_cast<CSVGPathSeg*>(a));
        p->clear();
        QCOMPARE(p->GetPathSegSize(), 0);
        p->unClosePath();  // empty list: nothing
    }

    void pathText()
    {
        auto closes = path(L"M0 0 Z Z");
        QCOMPARE(qs(closes->pathToString()), QString("M0.00 0.00 Z"));
        auto p = path(L"M0.123 0 L10.456 5 C1 2 3 4 5 6 T8 9");
        QCOMPARE(qs(p->pathToString()), QString("M0.12 0.00 L10.46 5.00 C1.00 2.00 3.00 4.00 5.00 6.00 T8.00 9.00"));
        // SetTwoPrecision writes it back into "d" and the outline survives.
        p->SetTwoPrecision();
        QCOMPARE(qs(p->getAttribute(L"d")), qs(p->pathToString()));
        QCOMPARE(p->GetPathSegSize(), 4);
        QCOMPARE(qs(path(L"")->pathToString()), QString());
    }

    void patternScaling()
    {
        auto p = path(L"M0 0 L10 0 L10 20 L0 20 Z");
        p->setPathHasChanged(true);
        p->resetpatternPath(100, 100);
        QVERIFY(!p->getPathHasChanged());
        const QRectF box = p->GetOriginalPath().boundingRect();
        QVERIFY(qAbs(box.width() - 100) < 0.01 && qAbs(box.height() - 100) < 0.01);
        // Clear flag: nothing happens.
        p->resetpatternPath(10, 10);
        QVERIFY(qAbs(p->GetOriginalPath().boundingRect().width() - 100) < 0.01);
        // A box without height would scale without end: the fit is skipped.
        auto flat = path(L"M0 0 L10 0");
        flat->resetPath();
        const QPainterPath before = flat->GetOriginalPath();
        flat->setPathHasChanged(true);
        flat->resetpatternPath(100, 100);
        QCOMPARE(flat->GetOriginalPath(), before);
        const QRectF r = flat->GetOriginalPath().boundingRect();
        QVERIFY(std::isfinite(r.width()) && std::isfinite(r.height()));
    }

    void outlineRebuildFollowsTheFlag()
    {
        auto p = path(L"M0 0 L10 0");
        p->resetPath();
        QVERIFY(p->getPathHasChanged());  // the base sets it again
        p->setPathHasChanged(false);
        p->createSVGPathSegLineto(10, 10);
        p->resetPath();
        QCOMPARE(p->GetOriginalPath().elementCount(), 2);  // not rebuilt
        p->setPathHasChanged(true);
        p->resetPath();
        QCOMPARE(p->GetOriginalPath().elementCount(), 3);
    }

    // Repeated rebuilds of unchanged segments keep the outline; any change of
    // the segments, also one made in place through a segment pointer, and a
    // fitted pattern outline in between, give the outline of the segments.
    void outlineFollowsEveryChangeOfTheSegments()
    {
        auto p = path(L"M0 0 L10 0 C10 5 5 10 0 10 Z");
        const QRectF first = p->GetPainterPath().boundingRect();
        QCOMPARE(p->GetPainterPath().boundingRect(), first);

        auto* line = static_cast<CSVGPathSegLineto*>(p->getBeginSeg(1));
        line->x = 30;
        QCOMPARE(p->GetPainterPath().boundingRect().right(), 30.0);
        QCOMPARE(p->getPathpoints().at(1).x, 30.0f);

        p->changeCurvetoCubic(p->getBeginSeg(2), 10, 40, 5, 10);
        QVERIFY(p->GetPainterPath().boundingRect().bottom() > 10.5);

        p->setPathHasChanged(true);
        p->resetpatternPath(300, 300);
        QVERIFY(p->GetOriginalPath().boundingRect().width() > 250);
        p->setPathHasChanged(true);
        QCOMPARE(p->GetPainterPath().boundingRect().right(), 30.0);

        p->unClosePath();
        QCOMPARE(p->GetPainterPath().elementCount(), 5);  // move, line, curve (3)
        p->ClosePath();
        QCOMPARE(p->GetPainterPath().elementCount(), 6);
    }

    // An outline built once is asked for again and again without a change
    // in between: whatever changes the path after the build (new data, a
    // segment edited through a pointer taken before or after the build, a
    // segment added or removed, a move or transform of the outline) shows in
    // the next outline asked for, and nothing else replaces a moved outline.
    void outlineAfterEditsFollowingABuild_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("expected");  // the data of the outline expected, "" for the moved one
        QTest::newRow("new data") << 0 << "M0 0 L40 0 L40 40 Z";
        QTest::newRow("pointer taken before the build") << 1 << "M0 0 L30 0 C10 5 5 10 0 10 Z";
        QTest::newRow("pointer taken after the build") << 2 << "M0 0 L30 0 C10 5 5 10 0 10 Z";
        QTest::newRow("segment added") << 3 << "M0 0 L10 0 C10 5 5 10 0 10 Z L5 5";
        QTest::newRow("segment removed") << 4 << "M0 0 C10 5 5 10 0 10 Z";
        QTest::newRow("outline moved") << 5 << "";
        QTest::newRow("outline scaled") << 6 << "";
        QTest::newRow("moved, then new data") << 7 << "M0 0 L40 0 L40 40 Z";
        QTest::newRow("same data read again") << 8 << "M0 0 L10 0 C10 5 5 10 0 10 Z";
    }

    void outlineAfterEditsFollowingABuild()
    {
        QFETCH(int, edit);
        QFETCH(QString, expected);
        auto p = path(L"M0 0 L10 0 C10 5 5 10 0 10 Z");
        CSVGPathSeg* early = edit == 1 ? p->getBeginSeg(1) : nullptr;
        const QPainterPath built = p->GetPainterPath();
        QCOMPARE(p->GetPainterPath(), built);  // asked again, unchanged
        const QTransform move = edit == 6 ? QTransform::fromScale(2, 3) : QTransform::fromTranslate(7, -4);
        switch (edit) {
        case 0: p->setAttribute(L"d", L"M0 0 L40 0 L40 40 Z", true); break;
        case 1: static_cast<CSVGPathSegLineto*>(early)->x = 30; break;
        case 2: static_cast<CSVGPathSegLineto*>(p->getBeginSeg(1))->x = 30; break;
        case 3: p->createSVGPathSegLineto(5, 5); break;
        case 4: p->removeSeg(p->getBeginSeg(1)); break;
        case 5:
        case 6: p->updateTransfrom(move); break;
        case 7:
            p->updateTransfrom(move);
            QCOMPARE(p->GetPainterPath(), move.map(built));
            p->setAttribute(L"d", L"M0 0 L40 0 L40 40 Z", true);
            break;
        case 8: p->setAttribute(L"d", L"M0 0 L10 0 C10 5 5 10 0 10 Z", true); break;
        default: QFAIL("unknown edit");
        }
        if (expected.isEmpty()) {
            QCOMPARE(p->GetPainterPath(), move.map(built));
        } else {
            CSVGPathSegList segments = global.parseSVGFontD(expected.toStdWString().c_str());
            const QPainterPath want = svgSegmentsToPainterPath(segments);
            deletePathSegList(segments);
            QCOMPARE(p->GetPainterPath(), want);
        }
        // Asked once more with no change in between: the same outline.
        const QPainterPath again = p->GetPainterPath();
        QCOMPARE(p->GetPainterPath(), again);
    }

    // The "d" a file gets after whatever happened to the path since its data
    // was read and its outline built: the stored data while the outline is
    // the one it describes, else the outline. The path keeps the outline of
    // its data for the writer; each row changes the data, the outline or
    // both in another way, and the answer is that of the data as it is now.
    void writtenDataFollowsEveryChange_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("nothing") << 0;
        QTest::newRow("outline moved") << 1;
        QTest::newRow("moved and back") << 2;
        QTest::newRow("new data read") << 3;
        QTest::newRow("new data not read (flag off)") << 4;
        QTest::newRow("new data not read, then moved") << 5;
        QTest::newRow("data removed") << 6;
        QTest::newRow("data removed by name list") << 7;
        QTest::newRow("outline replaced") << 8;
        QTest::newRow("segment edited through a pointer") << 9;
        QTest::newRow("other attributes written after a move") << 10;
        QTest::newRow("the same data again, flag off, after a move") << 11;
        QTest::newRow("data with an entity read") << 12;
        QTest::newRow("data set by index, flag off") << 13;
        // A move forgets the outline of the data, where it tells the two
        // apart by their first points.
        QTest::newRow("moved less than outlines differ by") << 14;
        QTest::newRow("turned about the first point") << 15;
        QTest::newRow("moved, then the outline put back (undo)") << 16;
        QTest::newRow("moved, back, then turned about the first point") << 17;
        QTest::newRow("moved, then turned") << 18;
        QTest::newRow("moved, then the outline replaced") << 19;
    }

    void writtenDataFollowsEveryChange()
    {
        QFETCH(int, edit);
        // Relative commands: the data as it is and the outline written
        // anew are two texts.
        const wchar_t* first = L"M0 0 l10 0 c0 5 -5 10 -10 10 z";
        const wchar_t* other = L"M0 0 L40 0 L40 40 Z";
        static const int dIndex = global.getIndexByAttrName(L"d");
        auto p = path(first);
        const QPainterPath built = p->GetPainterPath();
        QVERIFY(!built.isEmpty());
        const QTransform move = QTransform::fromTranslate(7, -4);
        switch (edit) {
        case 0: break;
        case 1: p->updateTransfrom(move); break;
        case 2:
            p->updateTransfrom(move);
            p->updateTransfrom(move.inverted());
            break;
        case 3: p->setAttribute(L"d", other, true); break;
        case 4:
            p->setPathHasChanged(false);
            p->setAttribute(L"d", other, false);
            break;
        case 5:
            p->setPathHasChanged(false);
            p->setAttribute(L"d", other, false);
            p->updateTransfrom(move);
            break;
        case 6: p->delAttribute(L"d"); break;
        case 7: p->RemoveAttrByName({L"d"}); break;
        case 8: p->setPath(move.map(built)); break;
        case 9: static_cast<CSVGPathSegLineto*>(p->getBeginSeg(1))->x = 30; break;
        case 10:
            p->updateTransfrom(move);
            p->setAttribute(L"fill", L"#00ff00", true);
            p->setFloatAttribute(L"rect-x", 7.0f, true);
            break;
        case 11:
            p->updateTransfrom(move);
            p->setPathHasChanged(false);
            p->setAttribute(L"d", first, false);
            break;
        case 12: p->setAttribute(L"d", L"M0 0&#xA;L10 0 L10 10 Z", true); break;
        case 13:
            p->setPathHasChanged(false);
            p->setAttributeAt(dIndex, other, false);
            break;
        case 14: p->updateTransfrom(QTransform::fromTranslate(1e-13, -1e-13)); break;
        case 15: p->updateTransfrom(QTransform().rotate(90)); break;
        case 16:
            p->updateTransfrom(move);
            p->setPath(built);
            break;
        case 17:
            p->updateTransfrom(move);
            p->updateTransfrom(move.inverted());
            p->updateTransfrom(QTransform().rotate(90));
            break;
        case 18:
            p->updateTransfrom(move);
            p->updateTransfrom(QTransform().rotate(30));
            break;
        case 19:
            p->updateTransfrom(move);
            p->setPath(QTransform().scale(2, 2).map(built));
            break;
        default: QFAIL("unknown edit");
        }
        // The answer worked out from the data and the outline as they are,
        // right after the change and once the outline is asked for.
        const auto expected = [&p]() {
            const std::wstring d = p->getAttribute(L"d");
            if (p->GetOriginalPath().isEmpty())
                return CSVGGlobal::standardPathData(d);
            CSVGPathSegList segments = global.parseSVGFontD(svgCleanPathData(d).c_str());
            const QPainterPath described = svgSegmentsToPainterPath(segments);
            deletePathSegList(segments);
            return described == p->GetOriginalPath() ? CSVGGlobal::standardPathData(d)
                                                     : global.pathToSvgData(p->GetOriginalPath());
        };
        for (int asked = 0; asked < 3; ++asked) {
            if (asked > 0)
                p->GetPainterPath();
            QCOMPARE(QString::fromStdWString(p->writtenPathData()), QString::fromStdWString(expected()));
        }
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgPathElement)
#include "tst_svg_path_element.moc"
