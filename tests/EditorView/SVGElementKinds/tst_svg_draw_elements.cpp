// Element drawing: the cut-type pens and fills (as tables), and rendered
// checks of hiding, fills, paint servers, containers, use references,
// pictures and clip paths.

#include "TestSupport.h"
#include "kinds_fixtures.h"

#include "SVGElementDrawStyle.h"
#include "SVGElementG.h"
#include "SVGElementGradient/SVGElementGradient.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementRect.h"
#include "SVGElementTextServices.h"

#include <QPainter>

#include <memory>

using namespace kinds;

Q_DECLARE_METATYPE(Qt::PenStyle)

namespace {

// A use element as the document will make it.
class UseElement : public CSVGElementShape {
public:
    explicit UseElement(CSVGDocument* doc) : CSVGElementShape(doc, L"use", SVGNode::Use) {}
};

class MergeElement : public CSVGElementG {
public:
    MergeElement(CSVGDocument* doc, int kind) : CSVGElementG(doc, L"merge", SVGNode::Merge) { setMergeType(kind); }
};

// A text with a square outline and the drawing services of a text.
class TextStub : public CSVGElementShape, public CSVGTextServices {
public:
    explicit TextStub(CSVGDocument* doc) : CSVGElementShape(doc, L"text", SVGNode::Text)
    {
        m_originalPath.addRect(10, 10, 80, 80);
    }
    bool isSvgFont() override { return svgFont; }
    float getCurvature() const override { return curvature; }
    void drawEditText(QPainter*) override { ++editDraws; }
    std::map<int, CSVGRectF> getContentRectData() override
    {
        return {{0, CSVGRectF(10, 10, 20, 20)}, {1, CSVGRectF(60, 60, 0.5f, 20)}};
    }
    QList<int> getSelectTextIndex() override { return {0, 1, 7}; }
    void drawCurveGuideCircle(QPainter*, double scale) override { guideScales.append(scale); }
    QList<QPainterPath> GetPaths() override { return {}; }
    QList<QPainterPath> GetCurvedPaths() override { return {}; }
    QList<QPainterPath> GetDistortPaths() override { return {}; }
    void setDistortPathList(const QList<QPainterPath>&) override {}
    bool svgFont = false;
    float curvature = 0;
    int editDraws = 0;
    QList<double> guideScales;
};

QImage render(CSVGElementShape* e, int w = 100, int h = 100)
{
    QImage canvas(w, h, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const CSVGMatrix identity;
    e->Draw(&painter, &identity);
    return canvas;
}

const QColor white(Qt::white);

}  // namespace

class TestSvgDrawElements : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    CSVGElementRect* rect(float x, float y, float w, float h, std::initializer_list<Attr> attrs,
                          CSVGElement* parent = nullptr)
    {
        auto* r = make<CSVGElementRect>(*doc, L"rect", attrs);
        r->setAttribute(L"x", global.ftostring(x), true);
        r->setAttribute(L"y", global.ftostring(y), true);
        r->setAttribute(L"width", global.ftostring(w), true);
        r->setAttribute(L"height", global.ftostring(h), true);
        (parent ? parent : doc->GetRootSVGElement())->addChild(r, true, false);
        // Drawing does not rebuild outlines; the document has them built
        // when it files elements in its grid.
        r->resetPath();
        r->calBBox();
        return r;
    }

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void cutTypePens_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("pre");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("hasDocument");
        QTest::addColumn<Qt::PenStyle>("style");
        QTest::addColumn<double>("width");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QVector<qreal>>("dashes");
        const QColor black(0, 0, 0), own(Qt::red);
        QTest::newRow("pen divides its width") << "_ct_hb"
                                               << "" << 2.0 << true << Qt::SolidLine << 2.0 << own << QVector<qreal>{};
        QTest::newRow("pen without document") << "_ct_hb"
                                              << "" << 2.0 << false << Qt::SolidLine << 4.0 << own << QVector<qreal>{};
        QTest::newRow("foil") << "_ct_bzy"
                              << "" << 4.0 << true << Qt::SolidLine << 1.0 << own << QVector<qreal>{};
        QTest::newRow("embossing") << "_ct_yw"
                                   << "" << 2.0 << true << Qt::CustomDashLine << 1.0 << black << QVector<qreal>{40, 20};
        QTest::newRow("hole") << "_ct_ck"
                              << "" << 1.0 << true << Qt::CustomDashLine << 1.0 << black << QVector<qreal>{10, 5};
        QTest::newRow("guide") << "_ct_yd"
                               << "" << 2.0 << true << Qt::SolidLine << 0.5 << QColor(26, 153, 162) << QVector<qreal>{};
        QTest::newRow("print then cut") << "_ct_pc"
                                        << "" << 1.0 << true << Qt::NoPen << 4.0 << own << QVector<qreal>{};
        QTest::newRow("print then cut after pen")
            << "_ct_pc"
            << "_ct_hb" << 2.0 << true << Qt::SolidLine << 4.0 << own << QVector<qreal>{};
        QTest::newRow("sunken") << "_ct_ax"
                                << "" << 4.0 << true << Qt::SolidLine << 0.5 << black << QVector<qreal>{};
        QTest::newRow("sculpture") << "_ct_dk"
                                   << "" << 3.0 << true << Qt::SolidLine << 1.0 << black << QVector<qreal>{};
        QTest::newRow("was a guide") << ""
                                     << "_ct_yd" << 1.0 << true << Qt::NoPen << 4.0 << own << QVector<qreal>{};
        QTest::newRow("base") << "_ct_jc"
                              << "" << 2.0 << true << Qt::SolidLine << 0.5 << black << QVector<qreal>{};
        QTest::newRow("none") << ""
                              << "" << 1.0 << true << Qt::SolidLine << 1.0 << black << QVector<qreal>{};
        QTest::newRow("other case is no code")
            << "_CT_HB"
            << "" << 2.0 << true << Qt::SolidLine << 0.5 << black << QVector<qreal>{};
    }
    void cutTypePens()
    {
        QFETCH(QString, ctype);
        QFETCH(QString, pre);
        QFETCH(double, scale);
        QFETCH(bool, hasDocument);
        QFETCH(Qt::PenStyle, style);
        QFETCH(double, width);
        QFETCH(QColor, colour);
        QFETCH(QVector<qreal>, dashes);
        QPen own(QColor(Qt::red), 4.0);
        const QPen pen = svgdraw::cutTypePen(own, ctype, pre, scale, hasDocument);
        QCOMPARE(pen.style(), style);
        if (style == Qt::NoPen)
            return;
        QCOMPARE(pen.widthF(), width);
        QCOMPARE(pen.color(), colour);
        if (!dashes.isEmpty())
            QCOMPARE(pen.dashPattern(), dashes);
        if (ctype != "_ct_yd")
            QCOMPARE(pen.joinStyle(), Qt::MiterJoin);
    }

    void printThenCutStrokeFontText()
    {
        const QPen pen = svgdraw::cutTypePen(QPen(Qt::red, 3), "_ct_pc", "", 1.0, true, true, "#00ff00");
        QCOMPARE(pen.width(), 1);
        QCOMPARE(pen.color(), QColor(0, 255, 0));
    }

    void plainFills_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<bool>("fills");
        QTest::newRow("base") << "_ct_jc" << true;
        QTest::newRow("print then cut") << "_ct_pc" << true;
        QTest::newRow("ripple") << "_ct_bw" << true;
        QTest::newRow("pen") << "_ct_hb" << false;
        QTest::newRow("guide") << "_ct_yd" << false;
        QTest::newRow("none") << "" << false;
        QTest::newRow("capitals") << "_CT_JC" << false;
    }
    void plainFills()
    {
        QFETCH(QString, ctype);
        QFETCH(bool, fills);
        QCOMPARE(svgdraw::fillsPlainColour(ctype), fills);
        const QBrush red(Qt::red);
        QCOMPARE(svgdraw::plainFill(red, "_ct_pc", "_ct_yd").color(), QColor("#494949"));
        QCOMPARE(svgdraw::plainFill(red, "_ct_pc", "_ct_hb").color(), QColor(Qt::red));
        QCOMPARE(svgdraw::plainFill(red, "_ct_jc", "_ct_yd").color(), QColor(Qt::red));
    }

    void fillsByCutType()
    {
        CSVGElementRect* pen =
            rect(10, 10, 80, 80,
                 {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_hb"}, {L"stroke", L"#0000FF"}, {L"stroke-width", L"4"}});
        QImage img = render(pen);
        QCOMPARE(img.pixelColor(50, 50), white);  // outline only
        QCOMPARE(img.pixelColor(10, 50), QColor(0, 0, 255));

        CSVGElementRect* base = rect(10, 10, 80, 80, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_jc"}});
        img = render(base);
        QCOMPARE(img.pixelColor(50, 50), QColor(255, 0, 0));
        const QColor edge = img.pixelColor(10, 50);
        QVERIFY(edge.red() < 100 && edge.green() < 100);  // black pen of width 1 / s

        CSVGElementRect* printed =
            rect(10, 10, 80, 80, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_pc"}, {L"pre-ctype", L"_ct_yd"}});
        img = render(printed);
        QCOMPARE(img.pixelColor(50, 50), QColor(0x49, 0x49, 0x49));
        QCOMPARE(img.pixelColor(10, 50), QColor(0x49, 0x49, 0x49));  // no outline
        QCOMPARE(img.pixelColor(8, 50), white);
    }

    void drawingClearsTheFlags()
    {
        CSVGElementRect* r = rect(10, 10, 20, 20, {{L"ctype", L"_ct_jc"}});
        r->setAttribute(L"fill", L"#00FF00", true);
        QVERIFY(r->IsAttrChange());
        render(r);
        QVERIFY(!r->IsAttrChange());
        QVERIFY(!r->getPathHasChanged());

        // The painter leaves as it came.
        QImage canvas(20, 20, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        const QPen pen(Qt::cyan, 7);
        painter.setPen(pen);
        painter.setBrush(Qt::yellow);
        painter.translate(3, 4);
        r->Draw(&painter, nullptr);
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), QBrush(Qt::yellow));
        QCOMPARE(painter.transform(), QTransform::fromTranslate(3, 4));
        QVERIFY(!painter.hasClipping());
    }

    void hiding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("hidden") << "visibility"
                                << "hidden" << false;
        QTest::newRow("display none") << "display"
                                      << "none" << false;
        QTest::newRow("other case") << "visibility"
                                    << "Hidden" << true;
        QTest::newRow("visible") << "visibility"
                                 << "visible" << true;
    }
    void hiding()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, drawn);
        CSVGElementRect* r = rect(10, 10, 80, 80, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_jc"}});
        r->setAttribute(name.toStdWString(), value.toStdWString(), true);
        QCOMPARE(render(r).pixelColor(50, 50) == QColor(255, 0, 0), drawn);

        // On a group it hides the children as well.
        CSVGElement* g = doc->createElement(L"g");
        doc->GetRootSVGElement()->addChild(g, true, false);
        rect(10, 10, 80, 80, {{L"fill", L"#00FF00"}, {L"ctype", L"_ct_jc"}}, g);
        g->setAttribute(name.toStdWString(), value.toStdWString(), true);
        QCOMPARE(render(static_cast<CSVGElementShape*>(g)).pixelColor(50, 50) == QColor(0, 255, 0), drawn);
    }

    void paintServerFills()
    {
        auto* g = make<CSVGElementLinearGradient>(*doc, L"linearGradient", {{L"id", L"grad"}, {L"x2", L"1"}});
        auto* stop = make<CSVGElementStop>(*doc, L"stop", {{L"offset", L"0"}, {L"stop-color", L"#0000FF"}});
        g->addChild(stop, false, false);
        doc->GetRootSVGElement()->addChild(g, true, false);

        // Painted whatever the cut type.
        CSVGElementRect* r = rect(10, 10, 80, 80, {{L"fill", L"url(#grad)"}, {L"ctype", L"_ct_hb"}});
        QCOMPARE(render(r).pixelColor(50, 50), QColor(0, 0, 255));
        // A reference to nothing paints nothing.
        CSVGElementRect* missing = rect(10, 10, 80, 80, {{L"fill", L"url(#nothing)"}, {L"ctype", L"_ct_jc"}});
        QCOMPARE(render(missing).pixelColor(50, 50), white);
    }

    void mergeContainers()
    {
        auto* subtract = new MergeElement(doc.get(), MERGE_SUBTRACT);
        doc->GetRootSVGElement()->addChild(subtract, true, false);
        rect(10, 10, 80, 80, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_jc"}}, subtract);
        QPainterPath own;
        own.addRect(20, 20, 60, 60);
        subtract->setPath(own);
        subtract->setDrawChild(true);
        QImage img = render(subtract);
        QCOMPARE(img.pixelColor(50, 50), white);
        QCOMPARE(img.pixelColor(20, 50), white);
        subtract->setDrawChild(false);
        img = render(subtract);  // its own outline, not its children
        QCOMPARE(img.pixelColor(50, 50), white);
        QVERIFY(img.pixelColor(20, 50).red() < 100);

        // A switch strokes its own (empty) outline, never its children.
        CSVGElement* sw = doc->createElement(L"switch");
        doc->GetRootSVGElement()->addChild(sw, true, false);
        rect(10, 10, 80, 80, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_jc"}}, sw);
        QCOMPARE(render(static_cast<CSVGElementShape*>(sw)).pixelColor(50, 50), white);

        auto* attach = new MergeElement(doc.get(), MERGE_ATTACH);
        doc->GetRootSVGElement()->addChild(attach, true, false);
        rect(10, 10, 80, 80, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_jc"}}, attach);
        QCOMPARE(render(attach).pixelColor(50, 50), QColor(255, 0, 0));
    }

    void useReferences()
    {
        CSVGElementRect* target = rect(10, 10, 80, 80, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_jc"}, {L"id", L"t"}});
        Q_UNUSED(target);
        auto* use = new UseElement(doc.get());
        doc->GetRootSVGElement()->addChild(use, true, false);
        use->setAttribute(L"href", L"#t", false);
        QCOMPARE(render(use).pixelColor(50, 50), QColor(255, 0, 0));
        use->setAttribute(L"xlink:href", L"#nothing", false);  // read first, names nothing
        QCOMPARE(render(use).pixelColor(50, 50), white);

        use->setAttribute(L"id", L"self", false);
        use->setAttribute(L"xlink:href", L"#self", false);
        QCOMPARE(render(use).pixelColor(50, 50), white);

        // A use inside the group it shows would draw itself without end.
        CSVGElement* g = doc->createElement(L"g");
        doc->GetRootSVGElement()->addChild(g, true, false);
        g->setAttribute(L"id", L"loop", false);
        auto* inner = new UseElement(doc.get());
        g->addChild(inner, true, false);
        inner->setAttribute(L"xlink:href", L"#loop", false);
        rect(10, 10, 80, 80, {{L"fill", L"#00FF00"}, {L"ctype", L"_ct_jc"}}, g);
        QCOMPARE(render(static_cast<CSVGElementShape*>(g)).pixelColor(50, 50), QColor(0, 255, 0));

        // Two uses naming each other.
        auto* a = new UseElement(doc.get());
        auto* b = new UseElement(doc.get());
        doc->GetRootSVGElement()->addChild(a, true, false);
        doc->GetRootSVGElement()->addChild(b, true, false);
        a->setAttribute(L"id", L"ua", false);
        b->setAttribute(L"id", L"ub", false);
        a->setAttribute(L"xlink:href", L"#ub", false);
        b->setAttribute(L"xlink:href", L"#ua", false);
        QCOMPARE(render(a).pixelColor(50, 50), white);
    }

    void picturesAtTheirPixelSize()
    {
        auto* image =
            make<CSVGElementImage>(*doc, L"image", {{L"width", L"50"}, {L"height", L"50"}, {L"ctype", L"_ct_jc"}});
        image->setAttribute(L"href", wide(pngBase64(10, 10, Qt::red)), true);
        doc->GetRootSVGElement()->addChild(image, true, false);
        image->resetPath();
        image->setTotalQTransform(QTransform::fromTranslate(20, 30));
        const QImage img = render(image);
        QCOMPARE(img.pixelColor(25, 35), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(29, 39), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(31, 35), white);  // not scaled to its box
        QCOMPARE(img.pixelColor(19, 35), white);  // no outline
        QCOMPARE(img.pixelColor(60, 60), white);
    }

    void textLooks()
    {
        auto* text = new TextStub(doc.get());
        doc->GetRootSVGElement()->addChild(text, true, false);
        text->setAttribute(L"fill", L"#FF0000", true);
        text->setAttribute(L"ctype", L"_ct_jc", true);
        QCOMPARE(render(text).pixelColor(50, 50), QColor(255, 0, 0));

        // Stroke fonts are outlines only.
        text->svgFont = true;
        QCOMPARE(render(text).pixelColor(50, 50), white);
        text->svgFont = false;

        // Editing: half-transparent fill, the text's own editing view, and
        // the selected characters shaded (too thin and unknown ones skipped).
        text->setEditState(true);
        QImage img = render(text);
        QCOMPARE(text->editDraws, 1);
        const QColor fill = img.pixelColor(50, 50);
        QVERIFY(fill.red() == 255 && fill.green() > 100 && fill.green() < 160);
        const QColor shaded = img.pixelColor(20, 20);
        QVERIFY(shaded.red() < fill.red() && shaded.green() < fill.green());
        QCOMPARE(img.pixelColor(62, 70), fill);
        QVERIFY(text->guideScales.isEmpty());

        // The guide circle of a curved text, with the document scale.
        text->curvature = 0.5f;
        text->setAttribute(L"text-curvature-circle", L"1", true);
        doc->SetScale(2.0);
        render(text);
        QCOMPARE(text->guideScales, QList<double>{2.0});
    }

    void groupClipPaths()
    {
        auto* clip = doc->createElement(L"clipPath");
        clip->setAttribute(L"id", L"left", false);
        doc->GetRootSVGElement()->addChild(clip, true, false);
        rect(0, 0, 50, 100, {}, clip);

        CSVGElement* g = doc->createElement(L"g");
        doc->GetRootSVGElement()->addChild(g, true, false);
        g->setAttribute(L"clip-path", L"url(#left)", false);
        rect(0, 0, 100, 100, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_jc"}}, g);
        const QImage img = render(static_cast<CSVGElementShape*>(g));
        QCOMPARE(img.pixelColor(25, 50), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(75, 50), white);

        // The element's own clip is intersected with the group's.
        auto* top = doc->createElement(L"clipPath");
        top->setAttribute(L"id", L"top", false);
        doc->GetRootSVGElement()->addChild(top, true, false);
        rect(0, 0, 100, 50, {}, top);
        CSVGElementRect* both = rect(0, 0, 100, 100, {{L"fill", L"#0000FF"}, {L"ctype", L"_ct_jc"}}, g);
        both->setAttribute(L"clip-path", L"url(#top)", false);
        const QImage two = render(both);
        QCOMPARE(two.pixelColor(25, 25), QColor(0, 0, 255));
        QCOMPARE(two.pixelColor(25, 75), white);
        QCOMPARE(two.pixelColor(75, 25), white);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgDrawElements)
#include "tst_svg_draw_elements.moc"
