// Paint servers: stop lists, references, linear end points, radial and
// pattern textures (with their size cap) and writing only used servers.

#include "TestSupport.h"
#include "kinds_fixtures.h"

#include "SVGElementGradient/SVGElementGradient.h"
#include "SVGElementRect.h"

#include <QLinearGradient>

#include <memory>

using namespace kinds;

namespace {

template <typename T>
QVector<T> qv(const std::vector<T>& v)
{
    return QVector<T>(v.begin(), v.end());
}

uint32_t packed(int r, int g, int b, int a = 255)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16)
           | (static_cast<uint32_t>(a) << 24);
}

// The tile of a pattern's brush in the user units of the shape it fills
// (the texture is drawn finer than one pixel per unit).
QRectF tileOf(const QBrush& b)
{
    return b.transform().mapRect(QRectF(QPointF(0, 0), b.textureImage().size()));
}

// The colour of a brush's tile at a point of the tile, in user units.
QColor tileColour(const QBrush& b, const QPointF& at)
{
    const QPointF pixel = b.transform().inverted().map(tileOf(b).topLeft() + at);
    return b.textureImage().pixelColor(pixel.toPoint());
}

bool nearSize(const QRectF& r, const QSizeF& size)
{
    return qAbs(r.width() - size.width()) < 0.5 && qAbs(r.height() - size.height()) < 0.5;
}

const QLinearGradient* linear(const QBrush& b)
{
    return static_cast<const QLinearGradient*>(b.gradient());
}

}  // namespace

class TestSvgGradientServers : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    // A gradient of the tag with one stop per "offset:colour[:opacity]".
    template <typename T>
    T* gradient(const wchar_t* tag, const QStringList& stops, std::initializer_list<Attr> attrs = {})
    {
        T* g = make<T>(*doc, tag, attrs);
        for (const QString& s : stops) {
            const QStringList parts = s.split(':');
            auto* stop = make<CSVGElementStop>(*doc, L"stop");
            stop->setAttribute(L"offset", parts[0].toStdWString(), false);
            stop->setAttribute(L"stop-color", parts[1].toStdWString(), false);
            if (parts.size() > 2)
                stop->setAttribute(L"stop-opacity", parts[2].toStdWString(), false);
            g->addChild(stop, false, false);
        }
        doc->GetRootSVGElement()->addChild(g, true, false);
        return g;
    }

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void stopLists_data()
    {
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<QVector<float>>("offsets");
        QTest::addColumn<QVector<uint32_t>>("colours");
        const uint32_t red = packed(255, 0, 0), green = packed(0, 255, 0), blue = packed(0, 0, 255);
        QTest::newRow("sorted") << QStringList{"0.8:#FF0000", "0.2:#00FF00", "0.5:#0000FF"}
                                << QVector<float>{0, 0.2f, 0.5f, 0.8f, 1}
                                << QVector<uint32_t>{green, green, blue, red, red};
        QTest::newRow("equal offsets keep order")
            << QStringList{"0.5:#FF0000", "0.5:#0000FF", "0.1:#00FF00"} << QVector<float>{0, 0.1f, 0.5f, 0.5f, 1}
            << QVector<uint32_t>{green, green, red, blue, blue};
        QTest::newRow("no stops") << QStringList{} << QVector<float>{0, 0}
                                  << QVector<uint32_t>{0xFFFFFFFFu, 0xFFFFFFFFu};
        QTest::newRow("one stop") << QStringList{"0.4:#0000FF"} << QVector<float>{0, 0.4f, 1}
                                  << QVector<uint32_t>{blue, blue, blue};
        QTest::newRow("opacity") << QStringList{"0:#FF0000:0.5"} << QVector<float>{0, 0, 1}
                                 << QVector<uint32_t>{packed(255, 0, 0, 127), packed(255, 0, 0, 127),
                                                      packed(255, 0, 0, 127)};
        QTest::newRow("percent and unclamped")
            << QStringList{"50%:#FF0000", "1.5:#0000FF"} << QVector<float>{0, 0.5f, 1.5f, 1}
            << QVector<uint32_t>{red, red, blue, blue};
    }
    void stopLists()
    {
        QFETCH(QStringList, stops);
        QFETCH(QVector<float>, offsets);
        QFETCH(QVector<uint32_t>, colours);
        auto* g = gradient<CSVGElementLinearGradient>(L"linearGradient", stops);
        g->BuildFromStopElement();
        QCOMPARE(g->getEntryCount(), offsets.size());
        QCOMPARE(qv(g->getOffsets()), offsets);
        QCOMPARE(qv(g->getColors()), colours);
    }

    void stopColourFromStyleText()
    {
        auto* g = gradient<CSVGElementLinearGradient>(L"linearGradient", {});
        auto* stop = make<CSVGElementStop>(*doc, L"stop",
                                           {{L"offset", L"0.3"}, {L"style", L"stop-color:#00FF00;stop-opacity:0.2"}});
        g->addChild(stop, false, false);
        g->BuildFromStopElement();
        QCOMPARE(g->getColors()[1], packed(0, 255, 0, 51));
        QCOMPARE(qs(stop->getAttribute(L"offset")), QString("0.3"));
        QCOMPARE(stop->getOffset(), 0.3f);
    }

    void referencesMergeStops()
    {
        auto* base = gradient<CSVGElementLinearGradient>(
            L"linearGradient", {"0.9:#FF0000"},
            {{L"id", L"g1"}, {L"gradientUnits", L"userSpaceOnUse"}, {L"gradientTransform", L"translate(5,0)"}});
        Q_UNUSED(base);
        auto* onlyRef = gradient<CSVGElementLinearGradient>(L"linearGradient", {}, {{L"xlink:href", L"#g1"}});
        onlyRef->BuildFromStopElement();
        QCOMPARE(qv(onlyRef->getOffsets()), (QVector<float>{0, 0.9f, 1}));
        QCOMPARE(qs(onlyRef->getUnits()), QString("userSpaceOnUse"));
        QCOMPARE(onlyRef->GetGradientMatrix().e, 5.0f);

        auto* merged = gradient<CSVGElementLinearGradient>(
            L"linearGradient", {"0.1:#00FF00"},
            {{L"xlink:href", L"url(#g1)"}, {L"gradientUnits", L"objectBoundingBox"}});
        merged->BuildFromStopElement();
        QCOMPARE(qv(merged->getOffsets()), (QVector<float>{0, 0.1f, 0.9f, 1}));
        QCOMPARE(merged->getColors()[1], packed(0, 255, 0));
        QCOMPARE(merged->getColors()[2], packed(255, 0, 0));
        QCOMPARE(qs(merged->getUnits()), QString("objectBoundingBox"));  // own units kept

        // A missing reference leaves the own stops alone.
        auto* dangling =
            gradient<CSVGElementLinearGradient>(L"linearGradient", {"0.3:#0000FF"}, {{L"xlink:href", L"#nope"}});
        dangling->BuildFromStopElement();
        QCOMPARE(dangling->getEntryCount(), 3);
    }

    void linearEndPoints_data()
    {
        QTest::addColumn<QString>("coords");  // x1 y1 x2 y2
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("finalStop");
        const QRectF box(10, 20, 100, 50);
        QTest::newRow("left to right") << "0 0 1 0" << box << QPointF(10, 20) << QPointF(110, 20);
        QTest::newRow("right to left") << "1 0 0 0" << box << QPointF(110, 20) << QPointF(10, 20);
        QTest::newRow("bottom edge") << "0 1 1 1" << box << QPointF(10, 70) << QPointF(110, 70);
        QTest::newRow("top to bottom") << "0 0 0 1" << box << QPointF(10, 20) << QPointF(10, 70);
        QTest::newRow("right edge up") << "1 1 1 0" << box << QPointF(110, 70) << QPointF(110, 20);
        QTest::newRow("same point") << "1 1 1 1" << box << QPointF(10, 20) << QPointF(110, 20);
        QTest::newRow("diagonal square") << "0 0 1 1" << QRectF(0, 0, 100, 100) << QPointF(0, 0) << QPointF(100, 100);
        QTest::newRow("diagonal reversed square")
            << "1 1 0 0" << QRectF(0, 0, 100, 100) << QPointF(100, 100) << QPointF(0, 0);
        // Colour lines parallel to the other diagonal, through the box centre's normal.
        QTest::newRow("diagonal wide") << "0 0 1 1" << QRectF(0, 0, 200, 100) << QPointF(60, -30) << QPointF(140, 130);
        QTest::newRow("anti-diagonal square")
            << "0 1 1 0" << QRectF(0, 0, 100, 100) << QPointF(0, 100) << QPointF(100, 0);
        // Coordinates other than 0 and 1 are mapped through the box.
        QTest::newRow("half height") << "0 0.5 1 0.5" << box << QPointF(10, 45) << QPointF(110, 45);
        QTest::newRow("quarter span") << "0.25 0 0.75 0" << box << QPointF(35, 20) << QPointF(85, 20);
    }
    void linearEndPoints()
    {
        QFETCH(QString, coords);
        QFETCH(QRectF, box);
        QFETCH(QPointF, start);
        QFETCH(QPointF, finalStop);
        const QStringList c = coords.split(' ');
        auto* g = gradient<CSVGElementLinearGradient>(L"linearGradient", {"0:#FF0000"});
        const wchar_t* names[] = {L"x1", L"y1", L"x2", L"y2"};
        for (int i = 0; i < 4; ++i)
            g->setAttribute(names[i], c[i].toStdWString(), true);
        const QBrush brush = g->getBrush(CSVGRectF(box.x(), box.y(), box.width(), box.height()), 1.0f);
        QCOMPARE(brush.style(), Qt::LinearGradientPattern);
        const QPointF s = linear(brush)->start(), e = linear(brush)->finalStop();
        QVERIFY2(qAbs(s.x() - start.x()) < 0.01 && qAbs(s.y() - start.y()) < 0.01,
                 qPrintable(QString("start %1,%2").arg(s.x()).arg(s.y())));
        QVERIFY2(qAbs(e.x() - finalStop.x()) < 0.01 && qAbs(e.y() - finalStop.y()) < 0.01,
                 qPrintable(QString("final %1,%2").arg(e.x()).arg(e.y())));
    }

    void userSpaceAndOpacity()
    {
        auto* g = gradient<CSVGElementLinearGradient>(
            L"linearGradient", {"0:#FF0000", "1.5:#0000FF"},
            {{L"gradientUnits", L"userSpaceOnUse"}, {L"x2", L"100"}, {L"gradientTransform", L"translate(10,0)"}});
        const QBrush brush = g->getBrush(CSVGRectF(500, 500, 1, 1), 0.5f);
        QCOMPARE(linear(brush)->start(), QPointF(10, 0));
        QCOMPARE(linear(brush)->finalStop(), QPointF(110, 0));
        const QGradientStops stops = linear(brush)->stops();
        QVERIFY(!stops.isEmpty());
        for (const QGradientStop& s : stops) {
            QVERIFY(s.first >= 0 && s.first <= 1);  // 1.5 clamped, not dropped
            QCOMPARE(s.second.alpha(), 127);        // 255 x 0.5
        }
        QCOMPARE(stops.last().second.blue(), 255);
    }

    void stopListFollowsTheChangeFlag()
    {
        auto* g = gradient<CSVGElementLinearGradient>(L"linearGradient", {"0.5:#FF0000"}, {{L"x2", L"1"}});
        g->getBrush(CSVGRectF(0, 0, 10, 10), 1.0f);
        QVERIFY(!g->IsAttrChange());
        auto* stop = make<CSVGElementStop>(*doc, L"stop", {{L"offset", L"0.7"}, {L"stop-color", L"#0000FF"}});
        g->addChild(stop, false, false);
        g->getBrush(CSVGRectF(0, 0, 10, 10), 1.0f);
        QCOMPARE(g->getEntryCount(), 3);  // cache kept
        g->setAttribute(L"x2", L"1", true);
        g->getBrush(CSVGRectF(0, 0, 10, 10), 1.0f);
        QCOMPARE(g->getEntryCount(), 4);
    }

    void radialTexture()
    {
        auto* g = gradient<CSVGElementRadialGradient>(L"radialGradient", {"0:#FF0000", "1:#0000FF"});
        const QBrush brush = g->getBrush(CSVGRectF(10, 20, 100, 50), 1.0f);
        const QImage t = brush.textureImage();
        QCOMPARE(t.size(), QSize(100, 50));
        QCOMPARE(brush.transform(), QTransform::fromTranslate(10, 20));
        const QColor centre = t.pixelColor(50, 25);
        QVERIFY(centre.red() > 200 && centre.blue() < 50);
        const QColor corner = t.pixelColor(0, 0);  // outside the circle: the last colour
        QVERIFY(corner.blue() > 200 && corner.red() < 50);
        QCOMPARE(g->getOutColor(), packed(0, 0, 255));
        QCOMPARE(qs(g->getAttribute(L"cx")), QString());  // defaults live in the fields only

        auto* user = gradient<CSVGElementRadialGradient>(
            L"radialGradient", {"0:#FF0000", "1:#0000FF"},
            {{L"gradientUnits", L"userSpaceOnUse"}, {L"cx", L"50"}, {L"cy", L"50"}, {L"r", L"20"}});
        const QImage u = user->getBrush(CSVGRectF(0, 0, 100, 100), 1.0f).textureImage();
        QCOMPARE(u.size(), QSize(100, 100));
        QVERIFY(u.pixelColor(50, 50).red() > 200);
        QVERIFY(u.pixelColor(90, 50).blue() > 200);
    }

    void largeTexturesAreCapped()
    {
        auto* g = gradient<CSVGElementRadialGradient>(L"radialGradient", {"0:#FF0000", "1:#0000FF"});
        const QBrush brush = g->getBrush(CSVGRectF(0, 0, 14175, 14175), 1.0f);
        const QImage t = brush.textureImage();
        QVERIFY(t.width() <= CSVGElementGradient::kMaxBrushSide && t.height() <= CSVGElementGradient::kMaxBrushSide);
        QVERIFY(t.width() > 1000);
        // The texture still covers the whole box.
        const QRectF covered = brush.transform().mapRect(QRectF(0, 0, t.width(), t.height()));
        QVERIFY(qAbs(covered.width() - 14175) < 5 && qAbs(covered.height() - 14175) < 5);

        auto* p = make<CSVGElementPattern>(
            *doc, L"pattern", {{L"patternUnits", L"userSpaceOnUse"}, {L"width", L"10000"}, {L"height", L"10"}});
        std::unique_ptr<CSVGElementPattern> owner(p);
        const QBrush tile = p->getBrush(CSVGRectF(0, 0, 100, 100));
        QVERIFY(tile.textureImage().width() <= CSVGElementGradient::kMaxBrushSide);
        QVERIFY(qAbs(tileOf(tile).width() - 10000) < 5);
    }

    void patternTile()
    {
        auto* p = make<CSVGElementPattern>(
            *doc, L"pattern",
            {{L"patternContentUnits", L"objectBoundingBox"}, {L"width", L"0.5"}, {L"height", L"0.5"}});
        std::unique_ptr<CSVGElementPattern> owner(p);
        auto* r = make<CSVGElementRect>(
            *doc, L"rect",
            {{L"width", L"1"}, {L"height", L"1"}, {L"fill", L"#00FF00"}, {L"ctype", L"_ct_jc"}, {L"stroke", L"none"}});
        p->addChild(r, false, false);
        const QBrush brush = p->getBrush(CSVGRectF(5, 6, 100, 40));
        // The tile is half the box each way, from the box's corner.
        QVERIFY(nearSize(tileOf(brush), QSizeF(50, 20)));
        QCOMPARE(tileOf(brush).topLeft(), QPointF(5, 6));
        // The child was fitted to the tile and painted over it in its own
        // fill, without an outline.
        for (const QPointF& at : {QPointF(25, 10), QPointF(48, 18), QPointF(1, 1)})
            QCOMPARE(tileColour(brush, at), QColor(0, 255, 0));

        // User units: the tile is the pattern's own size and starts transparent.
        auto* q = make<CSVGElementPattern>(
            *doc, L"pattern", {{L"patternUnits", L"userSpaceOnUse"}, {L"width", L"10"}, {L"height", L"8"}});
        std::unique_ptr<CSVGElementPattern> owner2(q);
        const QBrush empty = q->getBrush(CSVGRectF(0, 0, 100, 100));
        QVERIFY(nearSize(tileOf(empty), QSizeF(10, 8)));
        QCOMPARE(tileColour(empty, QPointF(5, 5)).alpha(), 0);
        // The tile in the units of the box by default: a tenth of a box of
        // 100 by 50.
        auto* boxed = make<CSVGElementPattern>(*doc, L"pattern", {{L"width", L"0.1"}, {L"height", L"0.2"}});
        std::unique_ptr<CSVGElementPattern> owner3(boxed);
        QVERIFY(nearSize(tileOf(boxed->getBrush(CSVGRectF(0, 0, 100, 50))), QSizeF(10, 10)));
    }

    // A tile shape filled with its own pattern, directly or through a second
    // pattern, is painted without that fill instead of recursing without end.
    void patternsFillingThemselves()
    {
        auto pattern = [this](const wchar_t* id, const wchar_t* loopFill) {
            auto* p = make<CSVGElementPattern>(
                *doc, L"pattern",
                {{L"id", id}, {L"patternContentUnits", L"objectBoundingBox"}, {L"width", L"0.5"}, {L"height", L"0.5"}});
            for (const wchar_t* fill : {L"#00FF00", loopFill}) {
                auto* r = make<CSVGElementRect>(*doc, L"rect",
                                                {{L"width", L"1"},
                                                 {L"height", L"1"},
                                                 {L"fill", fill},
                                                 {L"ctype", L"_ct_jc"},
                                                 {L"stroke", L"none"}});
                p->addChild(r, false, false);
            }
            doc->GetRootSVGElement()->addChild(p, true, false);
            return p;
        };
        // The second tile shape would fill with the pattern itself: only the
        // first one's plain fill shows.
        CSVGElementPattern* self = pattern(L"self", L"url(#self)");
        const QBrush selfTile = self->getBrush(CSVGRectF(0, 0, 40, 40));
        QVERIFY(nearSize(tileOf(selfTile), QSizeF(20, 20)));
        QCOMPARE(tileColour(selfTile, QPointF(10, 10)), QColor(0, 255, 0));

        CSVGElementPattern* a = pattern(L"pa", L"url(#pb)");
        pattern(L"pb", L"url(#pa)");
        const QBrush loopTile = a->getBrush(CSVGRectF(0, 0, 40, 40));
        QVERIFY(nearSize(tileOf(loopTile), QSizeF(20, 20)));
        // The second shape is filled with the tiles of "pb", whose own
        // second shape gets no fill: green cells, no outlines.
        for (const QPointF& at : {QPointF(5, 5), QPointF(15, 15), QPointF(10, 5)})
            QCOMPARE(tileColour(loopTile, at), QColor(0, 255, 0));
        // Once a tile is done the pattern can be painted again.
        QCOMPARE(a->getBrush(CSVGRectF(0, 0, 40, 40)).textureImage(), loopTile.textureImage());
    }

    // A pattern that takes its tile from the pattern being painted, by
    // naming it, paints that tile inside itself: its paint is dropped, as a
    // paint naming itself is (the cell it fills stays empty).
    void patternsNamingThePatternBeingPainted()
    {
        auto* first = make<CSVGElementPattern>(
            *doc, L"pattern",
            {{L"id", L"first"}, {L"patternContentUnits", L"objectBoundingBox"}, {L"width", L"1"}, {L"height", L"1"}});
        for (const auto& [x, fill] :
             {std::pair<const wchar_t*, const wchar_t*>{L"0", L"#00FF00"}, {L"0.5", L"url(#second)"}}) {
            auto* r = make<CSVGElementRect>(*doc, L"rect",
                                            {{L"x", x},
                                             {L"width", L"0.5"},
                                             {L"height", L"1"},
                                             {L"fill", fill},
                                             {L"ctype", L"_ct_jc"},
                                             {L"stroke", L"none"}});
            first->addChild(r, false, false);
        }
        doc->GetRootSVGElement()->addChild(first, true, false);
        doc->GetRootSVGElement()->addChild(
            make<CSVGElementPattern>(*doc, L"pattern", {{L"id", L"second"}, {L"xlink:href", L"#first"}}), true, false);
        const QBrush tile = first->getBrush(CSVGRectF(0, 0, 40, 40));
        QCOMPARE(tileColour(tile, QPointF(10, 20)), QColor(0, 255, 0));
        // Not a smaller copy of the tile: nothing at all.
        for (const QPointF& at : {QPointF(25, 10), QPointF(25, 30), QPointF(35, 20)})
            QCOMPARE(tileColour(tile, at).alpha(), 0);
    }

    // Patterns whose tiles are filled with the next pattern, thousands deep
    // or many to a tile, are painted within a bound of depth and of tile
    // pixels: a few levels show, and beyond the bound a tile gets no fill
    // (before, the stack overflowed or the drawing never ended).
    void patternsInsidePatternsAreBounded_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<int>("shapesPerTile");
        QTest::addColumn<bool>("innermostShows");
        QTest::newRow("ten deep") << 10 << 1 << true;
        QTest::newRow("two thousand deep") << 2000 << 1 << false;
        // The first shape of each tile leads to the innermost one; the
        // tiles of the others are left when the pixels run out.
        QTest::newRow("twelve deep, eight to a tile") << 12 << 8 << true;
    }
    void patternsInsidePatternsAreBounded()
    {
        QFETCH(int, levels);
        QFETCH(int, shapesPerTile);
        QFETCH(bool, innermostShows);
        CSVGElementPattern* outer = nullptr;
        for (int level = 0; level < levels; ++level) {
            const std::wstring id = L"p" + std::to_wstring(level);
            auto* p = make<CSVGElementPattern>(*doc, L"pattern",
                                               {{L"id", id.c_str()},
                                                {L"patternContentUnits", L"objectBoundingBox"},
                                                {L"width", L"1"},
                                                {L"height", L"1"}});
            const std::wstring fill = level + 1 < levels ? L"url(#p" + std::to_wstring(level + 1) + L")" : L"#00FF00";
            for (int i = 0; i < shapesPerTile; ++i)
                p->addChild(make<CSVGElementRect>(*doc, L"rect",
                                                  {{L"width", L"1"},
                                                   {L"height", L"1"},
                                                   {L"fill", fill.c_str()},
                                                   {L"ctype", L"_ct_jc"},
                                                   {L"stroke", L"none"}}),
                            false, false);
            doc->GetRootSVGElement()->addChild(p, true, false);
            if (!outer)
                outer = p;
        }
        const QBrush tile = outer->getBrush(CSVGRectF(0, 0, 40, 40));
        QVERIFY(nearSize(tileOf(tile), QSizeF(40, 40)));
        const QColor middle = tileColour(tile, QPointF(20, 20));
        if (innermostShows)
            QCOMPARE(middle, QColor(0, 255, 0));
        else
            QCOMPARE(middle.alpha(), 0);
    }

    void copiesKeepTheirSettings()
    {
        auto* g = gradient<CSVGElementLinearGradient>(L"linearGradient", {"0.25:#FF0000"},
                                                      {{L"gradientUnits", L"userSpaceOnUse"}, {L"x2", L"50"}});
        std::unique_ptr<CSVGElement> copy(g->cloneNode(true));
        auto* c = dynamic_cast<CSVGElementLinearGradient*>(copy.get());
        QVERIFY(c);
        const QBrush brush = c->getBrush(CSVGRectF(0, 0, 1, 1), 1.0f);
        QCOMPARE(linear(brush)->finalStop(), QPointF(50, 0));
        QCOMPARE(QVector<float>(c->getOffsets().begin(), c->getOffsets().end()), (QVector<float>{0, 0.25f, 1}));

        auto* p = make<CSVGElementPattern>(
            *doc, L"pattern", {{L"patternUnits", L"userSpaceOnUse"}, {L"width", L"12"}, {L"height", L"7"}});
        std::unique_ptr<CSVGElementPattern> owner(p);
        std::unique_ptr<CSVGElement> pc(p->cloneNode(false));
        QVERIFY(nearSize(tileOf(static_cast<CSVGElementPattern*>(pc.get())->getBrush(CSVGRectF(0, 0, 5, 5))),
                         QSizeF(12, 7)));
    }

    void unusedServersAreNotWritten()
    {
        auto* used = gradient<CSVGElementLinearGradient>(L"linearGradient", {"0:#FF0000"}, {{L"id", L"used"}});
        auto* unused = gradient<CSVGElementLinearGradient>(L"linearGradient", {"0:#FF0000"}, {{L"id", L"spare"}});
        auto* pattern = make<CSVGElementPattern>(*doc, L"pattern", {{L"id", L"pat"}});
        doc->GetRootSVGElement()->addChild(pattern, true, false);
        auto* r = make<CSVGElementRect>(*doc, L"rect", {{L"fill", L"url(#used)"}});
        doc->GetRootSVGElement()->addChild(r, true, false);
        doc->ResetUrlUsed();

        std::wstring out;
        QVERIFY(used->Toxml(out, 0));
        QVERIFY(qs(out).contains("linearGradient"));
        std::wstring none = L"before";
        QVERIFY(!unused->Toxml(none, 0));
        QVERIFY(!pattern->Toxml(none, 0));
        QCOMPARE(qs(none), QString("before"));
        // The whole document drops them too.
        std::wstring all;
        doc->GetRootSVGElement()->Toxml(all, 0);
        QVERIFY(qs(all).contains("\"used\""));
        QVERIFY(!qs(all).contains("spare"));
        QVERIFY(!qs(all).contains("\"pat\""));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgGradientServers)
#include "tst_svg_gradient_servers.moc"
