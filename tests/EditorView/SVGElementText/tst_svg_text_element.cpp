// Text element and tspan: construction, attribute and value routing to the
// runs, node values, font cache, boxes, glyph stores and child collectors,
// outline assembly and placement by matrix and rotation.

#include "TestSupport.h"
#include "text_fixtures.h"

#include <memory>

using namespace textfx;

namespace {

const QString kWide = QStringLiteral("M0 0 L400 0 L400 500 L0 500 Z");

int subpaths(const QPainterPath& p)
{
    return p.toSubpathPolygons().size();
}

}  // namespace

class TestSvgTextElement : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;
    float savedFactor = 1.0f;

    CSVGElementTspan* tspan(CSVGElement* parent, const std::wstring& value)
    {
        auto* t = static_cast<CSVGElementTspan*>(doc->createElement(L"tspan"));
        parent->addChild(t, false, false);
        t->setAttribute(L"font-family", family().toStdWString(), false);
        t->setNodeValue(value, false);
        return t;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!family().isEmpty());
        // Glyphs 400 units wide advancing by 200: neighbours overlap.
        installSvgFont(QStringLiteral("overlap"), QStringLiteral("1000"), QStringLiteral("800"), QStringLiteral("200"),
                       QStringLiteral("200"), QStringLiteral("200"),
                       {{QStringLiteral("a"), QStringLiteral("200"), kWide}});
    }
    void init()
    {
        savedFactor = global.textScaleFactor;
        doc.reset(new CSVGDocument);
    }
    void cleanup()
    {
        doc.reset();
        global.textScaleFactor = savedFactor;
    }

    // ---- Text element bookkeeping ------------------------------------------------------

    void newText()
    {
        global.textScaleFactor = 2.0f;
        std::unique_ptr<CSVGElement> made(doc->createElement(L"text"));
        auto* t = dynamic_cast<CSVGElementText*>(made.get());
        QVERIFY(t);
        QCOMPARE(t->getNodeType(), static_cast<unsigned short>(85));
        QCOMPARE(ws(t->getAttribute(L"font-size")), QStringLiteral("12pt"));
        QCOMPARE(ws(t->getFontFamily()), QStringLiteral("SimSun"));
        QCOMPARE(t->getFontPixelSize(), 24.0f);
        QCOMPARE(t->getChildCount(), 0u);
        QVERIFY(t->GetOriginalPath().isEmpty());
        QVERIFY(t->GetPaths().isEmpty());
        QCOMPARE(t->getCurvature(), 0.0f);
        QVERIFY(!t->curveGuideValid() && t->curveGuideBendDir() == 1.0);

        std::unique_ptr<CSVGElement> span(doc->createElement(L"tspan"));
        QVERIFY(dynamic_cast<CSVGElementTspan*>(span.get()));
        QVERIFY(span->IsShow());
    }

    void valueCreatesOneRun()
    {
        CSVGElementText* t = text(doc.get(), L"");
        t->setNodeValue(L"hello", false);
        QCOMPARE(t->getChildCount(), 1u);
        CSVGElement* child = t->getChild(0);
        QCOMPARE(child->getNodeType(), static_cast<unsigned short>(94));
        QVERIFY(!child->getAttributeId().empty());
        QVERIFY(doc->idMapContains(child->getAttributeId()) || doc->GetIdsSet().count(child->getAttributeId()));
        QCOMPARE(ws(child->getNodeValue()), QStringLiteral("hello"));
        QCOMPARE(ws(t->getNodeValue()), QStringLiteral("hello"));
        // The new run has the text's font: the attributes set before it existed.
        QCOMPARE(ws(child->getAttribute(L"font-family")), family());
        QCOMPARE(ws(child->getAttribute(L"font-size")), QStringLiteral("12pt"));

        // A second run added by hand: the next value reaches both, no new run.
        CSVGElement* second = doc->createElement(L"textcontent");
        t->addChild(second, false, false);
        t->setNodeValue(L"bye", false);
        QCOMPARE(t->getChildCount(), 2u);
        QCOMPARE(ws(second->getNodeValue()), QStringLiteral("bye"));
        QCOMPARE(ws(t->getNodeValue()), QStringLiteral("byebye"));
        QCOMPARE(ws(t->GetText()), QStringLiteral("byebye"));

        t->setBaseValue(L"base");
        QCOMPARE(ws(t->getBaseNodeValue()), QStringLiteral("base"));
    }

    void copiesKeepOneSetOfRuns()
    {
        CSVGElementText* t = text(doc.get(), L"ab", {{L"font-size", L"20px"}});
        std::unique_ptr<CSVGElement> copy(t->cloneNode(true));
        QCOMPARE(copy->getChildCount(), 1u);
        QCOMPARE(ws(copy->getNodeValue()), QStringLiteral("ab"));
        std::unique_ptr<CSVGElement> withId(t->cloneNodeWithId(true));
        QCOMPARE(withId->getChildCount(), 1u);
        QCOMPARE(ws(withId->getNodeValue()), QStringLiteral("ab"));
        // A shallow copy gets its run from the value.
        std::unique_ptr<CSVGElement> shallow(t->cloneNode(false));
        QCOMPARE(shallow->getChildCount(), 1u);
        QCOMPARE(ws(shallow->getNodeValue()), QStringLiteral("ab"));
    }

    void attributesReachEveryRunButTheId()
    {
        CSVGElementText* t = text(doc.get(), L"ab");
        CSVGElement* second = doc->createElement(L"textcontent");
        t->addChild(second, false, false);
        const std::wstring childId = t->getChild(0)->getAttributeId();

        t->setAttribute(L"id", L"text-9", false);
        QCOMPARE(ws(t->getAttributeId()), QStringLiteral("text-9"));
        QCOMPARE(t->getChild(0)->getAttributeId(), childId);
        QVERIFY(second->getAttributeId().empty());

        t->setAttribute(L"fill", L"#ff0000", false);
        QCOMPARE(ws(t->getChild(0)->getAttribute(L"fill")), QStringLiteral("#ff0000"));
        QCOMPARE(ws(second->getAttribute(L"fill")), QStringLiteral("#ff0000"));

        t->setAttribute(L"x", L"10", false);
        QCOMPARE(t->getTextX(), 10.0f);
        QCOMPARE(t->getTranslate().x, 10.0f);
        QCOMPARE(ws(t->getAttribute(L"x")), QStringLiteral("10"));
        QVERIFY(t->GetSelfStyle().value(global.getIndexByAttrName(L"x")).empty());  // plain store, not style
        t->setAttribute(L"y", L"7.5", false);
        QCOMPARE(t->getPos(), QPointF(10, 7.5));
        QCOMPARE(t->getTranslate().y, 7.5f);

        t->setAttribute(L"text-curvature", L"12.7", false);
        QCOMPARE(t->getCurvature(), 12.0f);
        t->setAttribute(L"text-curvature", L"150", false);
        QCOMPARE(t->getCurvature(), 150.0f);  // clamped only where it is used

        QVERIFY(!t->addorsetAttribute(L"fill", L"#000", false));
        t->setPathHasChanged(false);
        t->setAttribute(L"stroke", L"#00ff00", true);
        QVERIFY(t->getPathHasChanged());
    }

    void valueOfATextWithATspan()
    {
        CSVGElementText* t = text(doc.get(), L"ab");
        CSVGElementTspan* span = tspan(t, L"cd");
        QCOMPARE(ws(t->getNodeValue()), QStringLiteral("ab\rcd"));
        QCOMPARE(ws(t->GetText()), QStringLiteral("abcd"));
        QVERIFY(t->HasChildTSpan());
        const QList<CSVGElementTextContent*> runs = t->GetTextContentArray();
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(1)->getParentNode(), static_cast<CSVGElement*>(span));
        QVERIFY(!text(doc.get(), L"x")->HasChildTSpan());
    }

    void fontCache()
    {
        global.textScaleFactor = 1.0f;
        CSVGElementText* t = text(doc.get(), L"ab", {{L"font-style", L"BoldItalic"}, {L"letter-spacing", L"1.5"}});
        t->setAttribute(L"font-size", L"24pt", false);
        t->ResetTextFont();
        QCOMPARE(t->getFontPixelSize(), 24.0f);
        QVERIFY(t->isBoldItalic() && !t->isBold() && !t->isItalic());
        QCOMPARE(t->getLetterSpacing(), 1.5f);
        QCOMPARE(t->getFontFamily(), family().toStdWString());

        t->setAttribute(L"font-size", L"10.9px", true);
        t->setAttribute(L"font-style", L"Bold Italic", true);
        t->setAttribute(L"font-family", L"", true);
        t->ResetTextFont();
        QVERIFY(near(t->getFontPixelSize(), 10.9, 1e-4));
        QVERIFY(!t->isBoldItalic() && !t->isBold());
        QCOMPARE(t->getFontFamily(), doc->GetDefaultFontName());  // the document's default

        t->setAttribute(L"style", L"writing-mode:TB", true);
        t->ResetTextFont();
        QVERIFY(!t->isVertical());
        QVERIFY(!t->isTextBottom());
        CSVGElementText* vertical = text(doc.get(), L"ab", {{L"style", L"writing-mode:tb"}});
        vertical->ResetTextFont();
        QVERIFY(vertical->isVertical());
        QVERIFY(vertical->isTextBottom());
    }

    void svgFontIsATableKey()
    {
        CSVGElementText* t = text(doc.get(), L"a", {{L"json-font-id", L"overlap"}});
        QVERIFY(t->isSvgFont());
        t->setAttribute(L"json-font-id", L"Overlap", false);
        QVERIFY(!t->isSvgFont());  // exact key
        QVERIFY(!text(doc.get(), L"a")->isSvgFont());
    }

    void placeholderBoxOfAnEmptyText_data()
    {
        QTest::addColumn<QString>("fontSize");
        QTest::addColumn<int>("points");
        QTest::newRow("no size") << "" << 16;
        QTest::newRow("points") << "24pt" << 24;
        QTest::newRow("pixels truncated") << "10.9px" << 10;
    }
    void placeholderBoxOfAnEmptyText()
    {
        QFETCH(QString, fontSize);
        QFETCH(int, points);
        global.textScaleFactor = 1.0f;
        CSVGElementText* t = text(doc.get(), L"", {{L"x", L"30"}, {L"y", L"40"}});
        t->setAttribute(L"font-size", fontSize.toStdWString(), false);
        t->calBBox();
        QFont f(family());
        f.setPointSize(points);
        QPainterPath I;
        I.addText(QPointF(30, 40), f, QStringLiteral("I"));
        QVERIFY(nearRect(qr(t->getBBox()), I.boundingRect(), 1e-3));
    }

    void boxFromTheRuns()
    {
        CSVGElementText* t = text(doc.get(), L"ab", {{L"font-size", L"20px"}, {L"x", L"5"}, {L"y", L"6"}});
        t->resetPath(false);
        t->calBBox();
        const QRectF glyphs = t->GetOriginalPath().boundingRect();
        QVERIFY(nearRect(qr(t->getBBox()), glyphs, 1e-3));
        QVERIFY(nearRect(t->getBoundingRect(), glyphs, 1e-6));
        QVERIFY(near(t->getTextCenter().x(), glyphs.center().x(), 1e-6));

        // The box without the rotation: the outline turned back about its centre.
        t->setRotate(90);
        QTransform back;
        back.translate(glyphs.center().x(), glyphs.center().y());
        back.rotate(-90);
        back.translate(-glyphs.center().x(), -glyphs.center().y());
        QVERIFY(nearRect(t->getBoundingRect(), back.map(t->GetOriginalPath()).boundingRect(), 1e-6));

        // Pattern scaling: the box of a fresh layout is scaled to the given size.
        t->setRotate(0);
        t->resetpatternPath(200, 100);
        QVERIFY(near(t->getBBox().width, 200, 0.01) && near(t->getBBox().height, 100, 0.01));
        CSVGElementText* fresh = text(doc.get(), L"abc", {{L"font-size", L"20px"}});
        fresh->resetpatternPath(300, 60);
        QVERIFY(near(fresh->getBBox().width, 300, 0.01) && near(fresh->getBBox().height, 60, 0.01));
    }

    void hitTestOnTheTurnedRectangle()
    {
        CSVGElementText* t = text(doc.get(), L"ab");
        t->setAttribute(L"id", L"t1", false);
        t->setRect(QRectF(0, 0, 100, 10));
        t->setCenter(QPointF(50, 5));
        std::wstring first, second = L"untouched";
        QVERIFY(t->IsPtInShape(90, 5, first, second));
        QCOMPARE(ws(second), QStringLiteral("t1"));
        second = L"untouched";
        QVERIFY(!t->IsPtInShape(50, 40, first, second));
        QCOMPARE(ws(second), QStringLiteral("untouched"));
        t->setRotate(90);
        QVERIFY(t->IsPtInShape(50, 40, first, second));
        QVERIFY(!t->IsPtInShape(90, 5, first, second));
    }

    void storesAndCollectors()
    {
        CSVGElementText* t = text(doc.get(), L"ab", {{L"font-size", L"20px"}});
        QVERIFY(t->GetPaths().isEmpty());
        CSVGElement* second = doc->createElement(L"textcontent");
        t->addChild(second, false, false);
        t->setNodeValue(L"ab", false);
        second->setNodeValue(L"xyz", false);
        t->resetPath(false);
        const QList<CSVGElementTextContent*> runs = t->GetTextContentArray();
        // Both runs hold indices 1 and 2: the later run's boxes win.
        const std::map<int, CSVGRectF> boxes = t->getContentRectData();
        QCOMPARE(boxes.size(), size_t(4));  // 0..3
        QCOMPARE(boxes.at(1), runs.at(1)->getBoundingRects().value(1));
        QCOMPARE(t->getContentPathData().value(3), runs.at(1)->GetPaths().value(3));
        QCOMPARE(t->getCharValueData().value(1), QChar('x'));
        QCOMPARE(t->GetBasePaths().size(), 5);
        QCOMPARE(t->GetPaths().size(), 3);  // one per index

        QMap<int, QChar> chars;
        chars.insert(1, QChar('q'));
        t->setCharValueData(chars);
        QCOMPARE(runs.at(0)->getCharValueData(), chars);
        QCOMPARE(runs.at(1)->getCharValueData(), chars);
        QMap<int, CSVGRectF> rects;
        rects.insert(4, CSVGRectF(1, 2, 3, 4));
        t->setBaseBoundingRects(rects);
        QCOMPARE(t->getBaseBoundingRects(), rects);
        QMap<int, QPainterPath> shapes;
        QPainterPath square;
        square.addRect(0, 0, 1, 1);
        shapes.insert(2, square);
        t->setBasePaths(shapes);
        QCOMPARE(t->getBasePaths(), shapes);
        QCOMPARE(runs.at(0)->getBasePaths(), shapes);

        QMap<int, QPainterPath> own;
        own.insert(7, square);
        t->setTextPaths(own);
        QCOMPARE(t->GetTextPaths(), own);
        QCOMPARE(t->GetPaths(), QList<QPainterPath>{square});

        QPainterPath other;
        other.addRect(0.5, 0, 1, 1);
        t->setDistortPathList({square, other});
        QCOMPARE(t->GetDistortPaths().size(), 2);
        QVERIFY(nearRect(t->GetDistortPath().boundingRect(), QRectF(0, 0, 1.5, 1), 1e-9));
        QCOMPARE(subpaths(t->GetDistortPath()), 1);  // united
        t->setCurvedPathList({square});
        QCOMPARE(t->getCurvedPath().boundingRect(), square.boundingRect());
        QCOMPARE(t->GetCurvedPaths().size(), 1);
    }

    // ---- Tspan --------------------------------------------------------------------------

    void tspanPositionTexts()
    {
        CSVGElementText* t = text(doc.get(), L"");
        CSVGElementTspan* span = tspan(t, L"ab");
        span->setAttribute(L"dx", L"5", false);
        QCOMPARE(ws(span->getDxText()), QStringLiteral("5"));
        QCOMPARE(ws(span->getAttribute(L"dx")), QStringLiteral("5"));
        span->setAttribute(L"fill", L"#0000ff", false);
        QVERIFY(span->getXText().empty() && span->getYText().empty() && span->getDyText().empty());
        QCOMPARE(ws(span->getAttribute(L"fill")), QStringLiteral("#0000ff"));

        // Without a position of its own it goes on from the pen (on the
        // baseline), moved by its shifts.
        auto* content = static_cast<CSVGElementTextContent*>(span->getChild(0));
        QVERIFY(!span->startsChunk());
        QPointF next = span->layoutFrom(QPointF(10, 20), 7);
        QCOMPARE(content->GetContentPos().x, 15.0f);
        QVERIFY(near(content->getGlyphOrigins().first().x(), 15, 1e-3));
        QVERIFY(near(content->getGlyphOrigins().first().y(), 20, 1e-3));
        QCOMPARE(span->getX(), 10.0f);
        QVERIFY(next.x() > 15 && near(next.y(), 20, 1e-3));  // the pen after "ab"

        span->setAttribute(L"dx", L"", false);  // an emptied shift is no shift
        span->layoutFrom(QPointF(10, 20), 0);
        QCOMPARE(content->GetContentPos().x, 10.0f);

        // Its own position starts a chunk, moved left by the anchor's shift.
        span->setAttribute(L"x", L"30", false);
        span->setAttribute(L"dy", L"-2", false);
        QVERIFY(span->startsChunk());
        QCOMPARE(span->chunkStart(QPointF(10, 20)), 30.0f);
        next = span->layoutFrom(QPointF(10, 20), 4);
        QVERIFY(near(content->getGlyphOrigins().first().x(), 26, 1e-3));
        QVERIFY(near(content->getGlyphOrigins().first().y(), 18, 1e-3));
        QVERIFY(near(next.y(), 18, 1e-3));
        QVERIFY(span->rightExtent() > 26);
        QVERIFY(!span->GetOriginalPath().isEmpty());
        QVERIFY(nearRect(span->GetOriginalPath().boundingRect(), content->GetOriginalPath().boundingRect(), 1e-9));

        span->setPathHasChanged(false);
        span->setAttribute(L"y", L"1", true);
        QVERIFY(span->getPathHasChanged());
    }

    void tspanValueAndBoxes()
    {
        CSVGElementText* t = text(doc.get(), L"");
        CSVGElementTspan* span = tspan(t, L"ab");
        span->addChild(doc->createElement(L"textcontent"), false, false);
        QCOMPARE(span->getChildCount(), 2u);
        QVERIFY(span->getNodeValue().empty());  // not exactly one run
        QCOMPARE(span->GetTextBox(L"ab", 0, 0), CSVGRectF(0, 0, 0, 0));
        span->setNodeValue(L"cd", false);
        QCOMPARE(span->getChildCount(), 1u);
        QCOMPARE(span->getChild(0)->getNodeType(), static_cast<unsigned short>(94));
        QCOMPARE(ws(span->getNodeValue()), QStringLiteral("cd"));
        QVERIFY(!span->GetTextBox(L"cd", 0, 0).IsEmpty());

        // The box spans the runs' boxes; runs with empty boxes are skipped.
        auto* a = static_cast<CSVGElementTextContent*>(span->getChild(0));
        auto* b = static_cast<CSVGElementTextContent*>(doc->createElement(L"textcontent"));
        auto* empty = static_cast<CSVGElementTextContent*>(doc->createElement(L"textcontent"));
        span->addChild(empty, false, false);
        span->addChild(b, false, false);
        a->setAttribute(L"font-family", family().toStdWString(), false);
        b->setAttribute(L"font-family", family().toStdWString(), false);
        b->setNodeValue(L"x", false);
        span->layoutFrom(QPointF(0, 0), 0);
        a->updateMat(QTransform::fromTranslate(100, 50));
        span->calBBox();
        const QRectF expected = a->GetOriginalPath().boundingRect() | b->GetOriginalPath().boundingRect();
        QVERIFY(nearRect(qr(span->getBBox()), expected, 1e-3));

        CSVGElementTspan* bare = static_cast<CSVGElementTspan*>(doc->createElement(L"tspan"));
        t->addChild(bare, false, false);
        QVERIFY(bare->getNodeValue().empty());
        bare->calBBox();
        QVERIFY(bare->getBBox().IsEmpty());
    }

    // ---- Assembly and placement ----------------------------------------------------------

    void overlappingGlyphsUniteOnlyForSystemFonts()
    {
        // '=' is two bars; pulled together the bars of neighbours overlap.
        CSVGElementText* sys = text(doc.get(), L"==", {{L"font-size", L"20px"}, {L"letter-spacing", L"-6"}});
        sys->resetPath(false);
        QCOMPARE(sys->GetTextPaths().size(), 2);
        QCOMPARE(subpaths(sys->GetTextPaths().value(1)) + subpaths(sys->GetTextPaths().value(2)), 4);
        QCOMPARE(subpaths(sys->GetOriginalPath()), 2);

        CSVGElementText* svg = text(doc.get(), L"aa", {{L"json-font-id", L"overlap"}});
        svg->resetPath(false);
        QVERIFY(svg->GetTextPaths().value(1).boundingRect().intersects(svg->GetTextPaths().value(2).boundingRect()));
        QCOMPARE(subpaths(svg->GetOriginalPath()), 2);
    }

    // A group's outlines take a text's glyphs one by one, not its joined
    // outline; the editing rectangle decides hits while the text is edited.
    void drawableBaseUsesTheGlyphs()
    {
        auto* group = doc->createElement(L"g");
        doc->GetRootSVGElement()->addChild(group, false, false);
        CSVGElementText* t = text(doc.get(), L"ab", {{L"font-size", L"20px"}});
        doc->GetRootSVGElement()->removeChildOnly(t);
        group->addChild(t, false, false);
        t->resetPath(false);
        QCOMPARE(t->GetBasePaths().size(), 2);
        const QList<QPainterPath> outlines = static_cast<CSVGElementShape*>(group)->GetAllPath();
        QCOMPARE(outlines.size(), 2);
        QCOMPARE(outlines.at(0).boundingRect(), t->GetBasePaths().at(0).boundingRect());

        t->setEditState(true);
        const QRectF edit = t->getEditBoundingRect();
        QVERIFY(!edit.isEmpty());
        QVERIFY(t->IsContainsPt(float(edit.center().x()), int(edit.center().y())));
        QVERIFY(!t->IsContainsPt(float(edit.right() + 50), int(edit.center().y())));
    }

    void resetPathWithoutRunsOrBend()
    {
        CSVGElementText* empty = text(doc.get(), L"");
        empty->resetPath(true);
        QVERIFY(empty->GetOriginalPath().isEmpty());
        QVERIFY(empty->GetTextPaths().isEmpty());

        CSVGElementText* t = text(doc.get(), L"ab", {{L"font-size", L"20px"}});
        QPainterPath marker;
        marker.addRect(-50, -50, 3, 3);
        t->setCurvedPathList({marker});
        t->setPathHasChanged(false);
        t->resetPath(true);  // curvature 0: laid out, not bent
        QVERIFY(!t->GetOriginalPath().isEmpty());
        QCOMPARE(t->getCurvedPath(), marker);
        QVERIFY(t->getPathHasChanged());

        // Not asked to bend: a bent text keeps its curve and guide.
        t->setAttribute(L"text-curvature", L"50", false);
        t->setCurvature(50);
        const QPainterPath curved = t->getCurvedPath();
        const QList<QPainterPath> list = t->GetCurvedPaths();
        const QPointF centre = t->curveGuideCenter();
        QVERIFY(!curved.isEmpty());
        t->resetPath(false);
        QCOMPARE(t->getCurvedPath(), curved);
        QCOMPARE(t->GetCurvedPaths(), list);
        QCOMPARE(t->curveGuideCenter(), centre);
    }

    void tspanRunsJoinTheOutline()
    {
        CSVGElementText* t = text(doc.get(), L"ab", {{L"font-size", L"20px"}});
        CSVGElementTspan* span = tspan(t, L"cd");
        span->setAttribute(L"y", L"100", false);
        t->resetPath(false);
        // The tspan's y is the baseline of its run.
        auto* run = static_cast<CSVGElementTextContent*>(span->getChild(0));
        QVERIFY(near(run->getGlyphOrigins().first().y(), 100, 1e-3));
        QVERIFY(t->GetOriginalPath().boundingRect().bottom() > 95);
    }

    void placementByTranslation()
    {
        CSVGElementText* t =
            text(doc.get(), L"ab",
                 {{L"font-size", L"20px"}, {L"x", L"40"}, {L"y", L"60"}, {L"transform", L"translate(5,7)"}});
        t->resetPath(true);
        const QRectF laid = t->GetOriginalPath().boundingRect();
        t->resetMatrix(true);
        QVERIFY(nearRect(t->GetOriginalPath().boundingRect(), QRectF(5, 7, laid.width(), laid.height()), 1e-3));
        // textPaths and the runs' boxes follow.
        QVERIFY(near(t->GetTextPaths().value(1).boundingRect().left(), 5, 1e-3));
        const CSVGRectF b1 = t->GetTextContentArray().first()->getBoundingRects().value(1);
        QVERIFY(near(b1.x, 5 + (t->GetTextContentArray().first()->getBaseBoundingRects().value(1).x - laid.x()), 1e-3));
    }

    void placementWithRotation()
    {
        CSVGElementText* t =
            text(doc.get(), L"abc", {{L"font-size", L"20px"}, {L"transform", L"translate(5,7) rotate(90)"}});
        t->setRotate(90);
        t->resetPath(false);
        const QRectF laid = t->GetOriginalPath().boundingRect();
        t->resetMatrix(false);
        // Turned by 90 degrees about the centre of the moved box.
        const QRectF once = t->GetOriginalPath().boundingRect();
        QVERIFY(nearRect(once, QRectF(5 - laid.height(), 7, laid.height(), laid.width()), 1e-3));
        // Working on the current outlines, a second call turns once more.
        t->resetMatrix(false);
        const QRectF twice = t->GetOriginalPath().boundingRect();
        QVERIFY(near(twice.width(), laid.width(), 1e-3) && near(twice.height(), laid.height(), 1e-3));
    }

    void updateTextMatLeavesTheOriginalPath()
    {
        CSVGElementText* t = text(doc.get(), L"ab", {{L"font-size", L"20px"}});
        t->resetPath(false);
        QPainterPath square;
        square.addRect(0, 0, 2, 2);
        t->setDistortPathList({square});
        t->setCurvedPathList({square});
        const QPainterPath original = t->GetOriginalPath();
        const QRectF glyph = t->GetTextPaths().value(1).boundingRect();
        t->updateTextMat(QTransform::fromTranslate(10, 0));
        QCOMPARE(t->GetOriginalPath(), original);
        QVERIFY(nearRect(t->GetTextPaths().value(1).boundingRect(), glyph.translated(10, 0), 1e-6));
        QCOMPARE(t->GetDistortPaths().first().boundingRect(), QRectF(10, 0, 2, 2));
        QCOMPARE(t->GetCurvedPaths().first().boundingRect(), QRectF(10, 0, 2, 2));
        QCOMPARE(t->getCurvedPath().boundingRect(), QRectF(10, 0, 2, 2));

        // Boxes for a layout rectangle reach the runs.
        auto* run = t->GetTextContentArray().first();
        t->updateMatForRect(QTransform());
        QPainterPath all;
        for (const QPainterPath& p : run->getBasePaths())
            all.addPath(p);
        QVERIFY(near(run->getBoundingRects().value(1).x,
                     run->getBaseBoundingRects().value(1).x - static_cast<float>(all.boundingRect().x()), 1e-4));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgTextElement)
#include "tst_svg_text_element.moc"
