// Curved text (arc layout, guide data and guide circle) and text editing
// support (caret and selection hit tests, edit rectangle, edit drawing).

#include "TestSupport.h"
#include "text_fixtures.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <memory>

using namespace textfx;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A paint device that records every path drawn with the pen and brush in
// force at that moment.
class RecordingEngine : public QPaintEngine {
public:
    struct Draw {
        QPainterPath path;
        QPen pen;
        QBrush brush;
    };
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyPen)
            pen = s.pen();
        if (s.state() & DirtyBrush)
            brush = s.brush();
    }
    void drawPath(const QPainterPath& p) override { draws.append({p, pen, brush}); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return QPaintEngine::User; }

    QList<Draw> draws;
    QPen pen;
    QBrush brush;
};

class RecordingDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 1000;
        case PdmWidthMM:
        case PdmHeightMM: return 264;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// Width of the bent line of a run: from the first pen point to the last
// glyph's far edge, as the arc layout measures it.
double bentWidth(CSVGElementTextContent* c)
{
    double minX = 1e9, maxX = -1e9;
    const QMap<int, QPointF> origins = c->getGlyphOrigins();
    for (auto it = origins.constBegin(); it != origins.constEnd(); ++it) {
        if (c->getBasePaths().value(it.key()).isEmpty())
            continue;
        minX = std::min(minX, it.value().x());
        maxX = std::max(maxX, it.value().x() + std::fabs(c->getBaseBoundingRects().value(it.key()).width));
    }
    return maxX - minX;
}

}  // namespace

class TestSvgTextCurve : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    CSVGElementText* laidOut(const std::wstring& value, Attributes extra = {})
    {
        CSVGElementText* t = text(doc.get(), value, {{L"font-size", L"20px"}, {L"x", L"30"}, {L"y", L"40"}});
        for (const auto& a : extra)
            t->setAttribute(a.first, a.second, false);
        t->resetPath(false);
        return t;
    }

private slots:
    void initTestCase() { QVERIFY(!family().isEmpty()); }
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    // ---- Curvature ---------------------------------------------------------------------

    void curvatureIsClamped()
    {
        CSVGElementText* t = laidOut(L"abc");
        t->setCurvature(250);
        QCOMPARE(t->getCurvature(), 100.0f);
        t->setCurvature(-300);
        QCOMPARE(t->getCurvature(), -100.0f);

        // A tiny value is stored but bends nothing.
        t->setCurvature(-0.0000001f);
        QCOMPARE(t->getCurvature(), -0.0000001f);
        QVERIFY(t->getCurvedPath().isEmpty());
        QVERIFY(t->GetCurvedPaths().isEmpty());
        QVERIFY(!t->curveGuideValid());

        // Without runs only the path is marked changed.
        CSVGElementText* bare = text(doc.get(), L"");
        bare->setPathHasChanged(false);
        bare->setCurvature(30);
        QCOMPARE(bare->getCurvature(), 30.0f);
        QVERIFY(bare->getPathHasChanged());
        QVERIFY(!bare->curveGuideValid());
    }

    void radiusOfTheArc_data()
    {
        QTest::addColumn<float>("curvature");
        QTest::addColumn<double>("turns");  // part of a full circle
        QTest::newRow("full circle") << 100.0f << 1.0;
        QTest::newRow("half circle") << 50.0f << 0.5;
        QTest::newRow("hanging half circle") << -50.0f << 0.5;
    }
    void radiusOfTheArc()
    {
        QFETCH(float, curvature);
        QFETCH(double, turns);
        CSVGElementText* t = laidOut(L"abcd");
        CSVGElementTextContent* c = t->GetTextContentArray().first();
        const double L = bentWidth(c);
        t->setCurvature(curvature);
        const double R = L / (2 * kPi * turns);
        QVERIFY2(near(t->curveGuideRadius(), R, 1e-6), qPrintable(QString::number(t->curveGuideRadius())));
        QVERIFY(near(c->curveGuideRadius(), R, 1e-6));
        QVERIFY(t->hasCurveGuideCircle());
        QVERIFY(near(t->curveGuideCircleRadius(), R, 1e-6));
        QVERIFY(near(t->curveGuideThetaEnd() - t->curveGuideThetaStart(), 2 * kPi * turns, 1e-9));
        QCOMPARE(t->curveGuideBendDir(), curvature > 0 ? 1.0 : -1.0);
        // Every glyph sits on the arc, outside the circle: its outline comes
        // no nearer to the centre than R, and its nearest point is no
        // further than the corner of its foot (half its width beside the
        // point where it touches the arc).
        QCOMPARE(c->getCurvedPaths().size(), 4);
        QCOMPARE(t->GetCurvedPaths().size(), 4);
        QVERIFY(!t->getCurvedPath().isEmpty());
        const QPointF C = c->curveGuideCenter();
        for (int k = 1; k <= 4; ++k) {
            double nearest = 1e9;
            for (const QPolygonF& polygon : c->getCurvedPaths().value(k).toFillPolygons())
                for (const QPointF& p : polygon)
                    nearest = std::min(nearest, std::hypot(p.x() - C.x(), p.y() - C.y()));
            const double halfWidth = std::fabs(c->getBaseBoundingRects().value(k).width) / 2;
            QVERIFY2(nearest >= R - 1e-3 && nearest <= std::hypot(R, halfWidth) + 1e-3,
                     qPrintable(QString("glyph %1: %2 from the centre, radius %3").arg(k).arg(nearest).arg(R)));
        }
    }

    void middleGlyphStaysUpright()
    {
        CSVGElementText* t = laidOut(L"aaa");
        CSVGElementTextContent* c = t->GetTextContentArray().first();
        const QMap<int, QPainterPath> base = c->getBasePaths();
        t->setCurvature(40);
        const QMap<int, QPainterPath> bent = c->getCurvedPaths();
        // The middle glyph keeps its place: upright, its bottom on the text's
        // bottom at the middle of the text.
        QVERIFY(nearRect(bent.value(2).boundingRect(), base.value(2).boundingRect(), 1e-6));
        const double bottom = base.value(2).boundingRect().bottom();
        QVERIFY(near(c->curveGuideCenter().y(), bottom + c->curveGuideRadius(), 1e-6));
        // The outer glyphs come down the arch on both sides.
        const QPointF left = bent.value(1).boundingRect().center(), mid = bent.value(2).boundingRect().center(),
                      right = bent.value(3).boundingRect().center();
        QVERIFY(left.y() > mid.y() + 0.5 && right.y() > mid.y() + 0.5);
        QVERIFY(left.x() < mid.x() && mid.x() < right.x());
        QVERIFY(near(left.y(), right.y(), 2.0));  // nearly symmetric ('a' itself is not)

        // Hanging: the centre lies above the text, the outer glyphs go up.
        t->setCurvature(-40);
        const QMap<int, QPainterPath> hung = c->getCurvedPaths();
        const double top = base.value(2).boundingRect().top();
        QVERIFY(near(c->curveGuideCenter().y(), top - c->curveGuideRadius(), 1e-6));
        QVERIFY(nearRect(hung.value(2).boundingRect(), base.value(2).boundingRect(), 1e-6));
        QVERIFY(hung.value(1).boundingRect().center().y() < hung.value(2).boundingRect().center().y() - 0.5);
    }

    void blanksAndLineBreaks()
    {
        CSVGElementText* spaced = laidOut(L"a b");
        spaced->setCurvature(30);
        CSVGElementTextContent* c = spaced->GetTextContentArray().first();
        QVERIFY(c->getCurvedPaths().contains(2));
        QVERIFY(c->getCurvedPaths().value(2).isEmpty());
        QVERIFY(!c->getCurvedPaths().value(3).isEmpty());

        CSVGElementText* lines = laidOut(L"a\nb");
        lines->setCurvature(30);
        QVERIFY(lines->getCurvedPath().isEmpty());
        QVERIFY(lines->GetCurvedPaths().isEmpty());
        QVERIFY(!lines->curveGuideValid());
        QVERIFY(!lines->hasCurveGuideCircle());

        // Straightening clears the bend.
        spaced->setCurvature(0);
        QVERIFY(spaced->getCurvedPath().isEmpty());
        QVERIFY(spaced->GetCurvedPaths().isEmpty());
        QVERIFY(!spaced->hasCurveGuideCircle());
    }

    void baseAngleTurnsTheArc()
    {
        CSVGElementText* t = laidOut(L"abc");
        t->setPathHasChanged(false);
        t->setBaseAngle(30);
        QCOMPARE(t->getBaseAngle(), 30.0f);
        QCOMPARE(ws(t->getAttribute(L"text-curve-angle")), QStringLiteral("30"));
        QCOMPARE(ws(t->getChild(0)->getAttribute(L"text-curve-angle")), QStringLiteral("30"));
        QVERIFY(t->getPathHasChanged());
        t->setCurvature(50);
        QVERIFY(near((t->curveGuideThetaStart() + t->curveGuideThetaEnd()) / 2, 30 * kPi / 180, 1e-9));

        t->setAttribute(L"text-curvature", L"250", false);
        t->setAttribute(L"text-curve-angle", L"-15", false);
        t->syncCurveParamsFromAttr();
        QCOMPARE(t->getCurvature(), 100.0f);
        QCOMPARE(t->getBaseAngle(), -15.0f);
    }

    void relayoutBendsAgainFromTheAttributes()
    {
        CSVGElementText* t = laidOut(L"abc", {{L"text-curvature", L"50"}, {L"transform", L"translate(100,0)"}});
        t->resetPath(true);
        QVERIFY(t->curveGuideValid());
        QCOMPARE(t->GetCurvedPaths().size(), 3);
        const QRectF bent = t->getCurvedPath().boundingRect();
        const QRectF straight = t->GetOriginalPath().boundingRect();
        const QPointF centre = t->curveGuideCenter();
        QVERIFY(!bent.isEmpty());
        t->resetMatrix(true);
        // The bent outline and its guide are placed with the straight one.
        const QPointF shift(100 - straight.x(), -straight.y());
        QVERIFY(near(t->GetOriginalPath().boundingRect().left(), 100, 1e-3));
        QVERIFY(nearRect(t->getCurvedPath().boundingRect(), bent.translated(shift), 1e-3));
        QVERIFY(near(t->curveGuideCenter().x(), centre.x() + shift.x(), 1e-3));
        QVERIFY(near(t->curveGuideCenter().y(), centre.y() + shift.y(), 1e-3));
    }

    void guideCircle()
    {
        CSVGElementText* t = laidOut(L"abc");
        t->setCurveGuideCircle(QPointF(5, 5), 0);
        QVERIFY(!t->hasCurveGuideCircle());
        QVERIFY(t->getCurveGuideCirclePath().isEmpty());
        t->setCurveGuideCircle(QPointF(5, 5), 10);
        QVERIFY(t->hasCurveGuideCircle());
        QCOMPARE(t->getCurveGuideCirclePath().boundingRect(), QRectF(-5, -5, 20, 20));
        t->setCurveGuideCirclePath(QPainterPath(), QPointF(1, 1), 3);
        QVERIFY(!t->hasCurveGuideCircle());
        QPainterPath own;
        own.addRect(0, 0, 4, 4);
        t->setCurveGuideCirclePath(own, QPointF(2, 2), 2);
        QVERIFY(t->hasCurveGuideCircle());
        QCOMPARE(t->curveGuideCircleCenter(), QPointF(2, 2));
        t->clearCurveGuideData();
        QVERIFY(!t->hasCurveGuideCircle() && !t->curveGuideValid());
    }

    void guideCirclePen_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("dash");
        QTest::addColumn<double>("gap");
        QTest::newRow("scale 2") << 2.0 << 0.6 << 3.0 << 2.0;
        QTest::newRow("scale 0.5") << 0.5 << 2.0 << 12.0 << 8.0;
        QTest::newRow("scale 0") << 0.0 << 10000.0 << 60000.0 << 40000.0;
    }
    void guideCirclePen()
    {
        QFETCH(double, scale);
        QFETCH(double, width);
        QFETCH(double, dash);
        QFETCH(double, gap);
        CSVGElementText* t = laidOut(L"abc");
        RecordingDevice device;
        {
            QPainter painter(&device);
            t->drawCurveGuideCircle(&painter, scale);  // no circle yet
            QVERIFY(device.engine.draws.isEmpty());
            t->setCurvature(50);
            t->drawCurveGuideCircle(&painter, scale);
            t->drawCurveGuideCircle(nullptr, scale);
        }
        QCOMPARE(device.engine.draws.size(), 1);
        const RecordingEngine::Draw d = device.engine.draws.first();
        QCOMPARE(d.pen.color(), QColor(0xFF, 0x69, 0xB4));
        QVERIFY(near(d.pen.widthF(), width, 1e-9));
        QCOMPARE(d.pen.style(), Qt::CustomDashLine);
        QCOMPARE(d.pen.dashPattern().size(), 2);
        QVERIFY(near(d.pen.dashPattern().at(0), dash, 1e-6) && near(d.pen.dashPattern().at(1), gap, 1e-6));
        QCOMPARE(d.pen.capStyle(), Qt::RoundCap);
        QCOMPARE(d.pen.joinStyle(), Qt::RoundJoin);
        QCOMPARE(d.brush.style(), Qt::NoBrush);
        QCOMPARE(d.path, t->getCurveGuideCirclePath());
    }

    void scalingTheGuide()
    {
        CSVGElementText* t = laidOut(L"abcd");
        t->setCurvature(60);
        const double radius = t->curveGuideRadius(), circle = t->curveGuideCircleRadius();
        const double start = t->curveGuideThetaStart(), end = t->curveGuideThetaEnd();
        t->updateTextMat(QTransform::fromScale(2, 2));
        QVERIFY(near(t->curveGuideRadius(), 2 * radius, 1e-6));
        QVERIFY(near(t->curveGuideCircleRadius(), 2 * circle, 1e-6));
        QCOMPARE(t->curveGuideThetaStart(), start);
        QCOMPARE(t->curveGuideThetaEnd(), end);

        // A run mapped by a translation keeps its radius.
        CSVGElementTextContent* c = t->GetTextContentArray().first();
        const double runRadius = c->curveGuideRadius();
        const QPointF runCentre = c->curveGuideCenter();
        c->updateMat(QTransform::fromTranslate(5, 0));
        QVERIFY(near(c->curveGuideRadius(), runRadius, 1e-9));
        QVERIFY(near(c->curveGuideCenter().x(), runCentre.x() + 5, 1e-9));

        // The displayed radius reaches the middle of the glyph band.
        const QMap<int, CSVGRectF> boxes = t->getBaseBoundingRects();
        float lo = 1e9f, hi = -1e9f;
        for (const CSVGRectF& b : boxes) {
            lo = std::min(lo, b.y);
            hi = std::max(hi, b.y + b.height);
        }
        QVERIFY(near(t->curveGuideDisplayRadius(), t->curveGuideRadius() + (hi - lo) / 2, 1e-4));
    }

    // ---- Editing -------------------------------------------------------------------------

    void selectedRangeSpansTheRuns()
    {
        // Run 2's characters 9 and 10 are moved over run 1's 3 and 4.
        CSVGElementText* t = laidOut(L"abcdefgh");
        auto* second = static_cast<CSVGElementTextContent*>(doc->createElement(L"textcontent"));
        t->addChild(second, false, false);
        second->setAttribute(L"font-family", family().toStdWString(), false);
        second->setAttribute(L"font-size", L"20px", false);
        second->setNodeValue(L"abcdefghij", false);
        second->resetTextPathAtBaseline(30, 40);  // on the text's baseline, as its runs are
        auto* first = t->GetTextContentArray().first();
        const CSVGRectF b3 = first->getBoundingRects().value(3), b4 = first->getBoundingRects().value(4);
        second->updateMat(QTransform::fromTranslate(b3.x - second->getBoundingRects().value(9).x, 0));
        const CSVGRectF sel(b3.x + 0.5f, b3.y + 2, (b4.x + 1) - (b3.x + 0.5f), 4);
        t->updateSelectIndex(sel);
        QCOMPARE(t->getSelectTextIndex(), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10}));

        // A first entry above the last gives nothing.
        CSVGElementText* u = laidOut(L"abcdefg");
        auto* tail = static_cast<CSVGElementTextContent*>(doc->createElement(L"textcontent"));
        u->addChild(tail, false, false);
        tail->setAttribute(L"font-family", family().toStdWString(), false);
        tail->setAttribute(L"font-size", L"20px", false);
        tail->setNodeValue(L"ab", false);
        tail->resetTextPathAtBaseline(30, 40);
        auto* head = u->GetTextContentArray().first();
        const CSVGRectF b7 = head->getBoundingRects().value(7);
        tail->updateMat(QTransform::fromTranslate(b7.x - tail->getBoundingRects().value(2).x, 0));
        u->updateSelectIndex(CSVGRectF(b7.x + 0.5f, b7.y + 2, b7.width - 1, 4));
        QVERIFY(u->getSelectTextIndex().isEmpty());

        u->updateSelectIndex(CSVGRectF(-1000, -1000, 1, 1));
        QVERIFY(u->getSelectTextIndex().isEmpty());
    }

    void singleRunQueries()
    {
        CSVGElementText* t = laidOut(L"ab\nc");
        auto* run = t->GetTextContentArray().first();
        QCOMPARE(t->GetLeftTextBox(1), run->GetTextBox(1));
        QCOMPARE(t->GetLeftTextBox(3).width, 0.0f);  // the line feed
        QCOMPARE(t->GetLeftFontPixelSize(), 20);

        t->addChild(doc->createElement(L"textcontent"), false, false);
        QCOMPARE(t->GetLeftTextBox(1), CSVGRectF(0, 0, 0, 0));
        QCOMPARE(t->GetLeftFontPixelSize(), 0);

        CSVGElementText* withSpan = text(doc.get(), L"");
        auto* span = static_cast<CSVGElementTspan*>(doc->createElement(L"tspan"));
        withSpan->addChild(span, false, false);
        span->setNodeValue(L"ab", false);
        withSpan->resetPath(false);
        QCOMPARE(withSpan->GetLeftTextBox(1), CSVGRectF(0, 0, 0, 0));
        QCOMPARE(withSpan->GetLeftFontPixelSize(), 0);
    }

    void caretPositionUnderAPoint()
    {
        CSVGElementText* t = laidOut(L"abcd");  // glyph boxes from y = 40
        const CSVGRectF b2 = t->GetTextContentArray().first()->getBoundingRects().value(2);
        t->setRect(QRectF(0, 0, 200, 60));
        t->setCenter(QPointF(100, 30));
        QCOMPARE(t->GetTextPos(b2.x + b2.width * 0.75f, b2.y + 5), 2);
        QCOMPARE(t->GetTextPos(190, 10), 0);   // in the rectangle, on no character
        QCOMPARE(t->GetTextPos(500, 10), -1);  // outside
        t->setRotate(90);
        QCOMPARE(t->GetTextPos(b2.x + b2.width * 0.75f, b2.y + 5), 2);  // a character wins whatever the rotation
        QCOMPARE(t->GetTextPos(100, -50), 0);
        QCOMPARE(t->GetTextPos(190, 10), -1);

        // Edited: the rectangle is the extent of the boxes with their centres
        // turned back by the rotation, here about the boxes' top-left corner,
        // which lifts most of it above them.
        QRectF boxes;
        for (const auto& entry : t->getContentRectData())
            boxes |= qr(entry.second);
        t->setCenter(boxes.topLeft());
        t->setEditState(true);
        const QRectF edit = t->getEditBoundingRect();
        QVERIFY(edit.top() < boxes.top() - 10);
        QCOMPARE(t->GetTextPos(static_cast<float>(edit.center().x()), static_cast<float>(edit.top() + 0.5)), 0);
        QCOMPARE(t->GetTextPos(-500, -500), -1);

        CSVGElementText* bare = text(doc.get(), L"");
        bare->setRect(QRectF(0, 0, 10, 10));
        QCOMPARE(bare->GetTextPos(5, 5), 0);
        QCOMPARE(bare->GetTextPos(50, 50), -1);
    }

    void editRectangle()
    {
        CSVGElementText* t = laidOut(L"ab");
        QRectF boxes;
        for (const auto& entry : t->getContentRectData())
            boxes |= qr(entry.second);
        QVERIFY(nearRect(t->getEditBoundingRect(), boxes, 1e-4));

        // Rotated: each box moves with its centre turned back, keeping its size.
        t->setCenter(boxes.topLeft());
        t->setRotate(180);
        const QRectF turned = t->getEditBoundingRect();
        QVERIFY(near(turned.width(), boxes.width(), 1e-3) && near(turned.height(), boxes.height(), 1e-3));
        QVERIFY(near(turned.right(), boxes.left(), 1e-3) && near(turned.bottom(), boxes.top(), 1e-3));

        QVERIFY(text(doc.get(), L"")->getEditBoundingRect().isEmpty());
    }

    void editedCurvedTextIsDrawnStraight()
    {
        CSVGElementText* t = laidOut(L"abc", {{L"fill", L"#ff0000"}});
        t->setCurvature(50);
        t->setRotate(30);
        t->setCenter(QPointF(50, 50));
        t->setEditState(true);
        RecordingDevice device;
        const QPen outer(Qt::blue, 3);
        {
            QPainter painter(&device);
            painter.setPen(outer);
            painter.setBrush(Qt::green);
            t->drawEditText(&painter);
            t->drawEditText(nullptr);
            QCOMPARE(painter.brush().color(), QColor(Qt::green));
            QCOMPARE(painter.pen(), outer);
        }
        const QList<RecordingEngine::Draw> draws = device.engine.draws;
        QCOMPARE(draws.size(), 4);  // three bent glyphs, then the straight text
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(draws.at(i).brush.color().alpha(), 0);
            QCOMPARE(draws.at(i).pen.style(), Qt::NoPen);
        }
        const RecordingEngine::Draw straight = draws.last();
        QCOMPARE(straight.brush.color(), QColor(255, 0, 0));
        QCOMPARE(straight.pen, outer);
        QTransform back;
        back.translate(50, 50);
        back.rotate(-30);
        back.translate(-50, -50);
        QVERIFY(nearRect(straight.path.boundingRect(), back.map(t->GetOriginalPath()).boundingRect(), 1e-6));

        RecordingDevice quiet;
        {
            QPainter painter(&quiet);
            t->drawEditSelection(&painter);
        }
        QVERIFY(quiet.engine.draws.isEmpty());
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgTextCurve)
#include "tst_svg_text_curve.moc"
