// The distortion group: its attributes, what it sends to the tool-path
// library (leaves, hidden skip, unrotated outlines, text glyphs) and how the
// results are stored on the descendants; clearing results of a subtree.

#include "TestSupport.h"
#include "kinds_fixtures.h"

#include "CNCTool.h"
#include "SVGElementCircle.h"
#include "SVGElementDistort.h"
#include "SVGElementG.h"
#include "SVGElementPath.h"
#include "SVGElementTextServices.h"

#include <memory>

using namespace kinds;

namespace {

// What the distortion call received; the answer is the library's own, or
// only the first `limit` entries of it.
struct Recorder {
    static inline std::vector<std::string> texts;
    static inline float value = -1;
    static inline int kind = -1;
    static inline int calls = 0;
    static inline int limit = -1;

    static std::vector<CNCContourList> call(std::vector<std::string> t, float v, int k)
    {
        texts = t;
        value = v;
        kind = k;
        ++calls;
        std::vector<CNCContourList> out = CNCTool::distortionPath(t, v, k);
        if (limit >= 0 && static_cast<int>(out.size()) > limit)
            out.resize(static_cast<size_t>(limit));
        return out;
    }
    static void reset()
    {
        texts.clear();
        value = -1;
        kind = -1;
        calls = 0;
        limit = -1;
    }
};

// A text with fixed glyph outlines and the distortion services of a text.
class GlyphText : public CSVGElementShape, public CSVGTextServices {
public:
    explicit GlyphText(CSVGDocument* doc) : CSVGElementShape(doc, L"text", SVGNode::Text)
    {
        for (int i = 0; i < 3; ++i) {
            QPainterPath glyph;
            glyph.addRect(i * 10, 0, 8, 10);
            glyphs.append(glyph);
        }
    }
    bool isSvgFont() override { return false; }
    float getCurvature() const override { return 0; }
    void drawEditText(QPainter*) override {}
    std::map<int, CSVGRectF> getContentRectData() override { return {}; }
    QList<int> getSelectTextIndex() override { return {}; }
    void drawCurveGuideCircle(QPainter*, double) override {}
    QList<QPainterPath> GetPaths() override { return glyphs; }
    QList<QPainterPath> GetCurvedPaths() override { return {}; }
    QList<QPainterPath> GetDistortPaths() override { return distorted; }
    void setDistortPathList(const QList<QPainterPath>& paths) override
    {
        distorted = paths;
        QPainterPath all;
        for (const QPainterPath& p : paths)
            all.addPath(p);
        setDistortPath(all);
    }
    QList<QPainterPath> glyphs;
    QList<QPainterPath> distorted;
};

// A unify merge whose merged outline is the union of its children's.
class MergedShape : public CSVGElementG {
public:
    explicit MergedShape(CSVGDocument* doc) : CSVGElementG(doc, L"merge", SVGNode::Merge) { setMergeType(MERGE_UNIFY); }
    void resetPath() override
    {
        ++rebuilds;
        m_originalPath = QPainterPath();
        for (CSVGElement* child : childList()) {
            auto* s = static_cast<CSVGElementShape*>(child);
            s->resetPath();
            m_originalPath.addPath(s->GetOriginalPath());
        }
        CSVGElementShape::resetPath();
    }
    int rebuilds = 0;
};

QRectF box(const QPainterPath& p)
{
    return p.boundingRect();
}

bool near(const QRectF& a, const QRectF& b, double tolerance = 0.05)
{
    return qAbs(a.left() - b.left()) < tolerance && qAbs(a.top() - b.top()) < tolerance
           && qAbs(a.width() - b.width()) < tolerance && qAbs(a.height() - b.height()) < tolerance;
}

}  // namespace

class TestSvgDistortGroup : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    CSVGElementDistort* distortGroup(std::initializer_list<Attr> attrs = {})
    {
        auto* d = make<CSVGElementDistort>(*doc, L"distort", attrs);
        doc->GetRootSVGElement()->addChild(d, true, false);
        return d;
    }
    CSVGElementPath* pathIn(CSVGElement* parent, const wchar_t* d)
    {
        auto* p = make<CSVGElementPath>(*doc, L"path", {{L"d", d}});
        parent->addChild(p, true, false);
        return p;
    }

private slots:
    void init()
    {
        doc.reset(new CSVGDocument);
        Recorder::reset();
        CSVGElementDistort::setDistortFunction(&Recorder::call);
    }
    void cleanup()
    {
        CSVGElementDistort::setDistortFunction(nullptr);
        doc.reset();
    }

    void attributes()
    {
        auto* d = distortGroup();
        QCOMPARE(d->getNodeType(), static_cast<unsigned short>(SVGNode::Distort));
        QVERIFY(d->IsGroup() && d->IsShape() && d->IsStyleable());
        QCOMPARE(d->getDistortType(), 1);
        QCOMPARE(d->getDistortValue(), 0);
        d->setAttribute(L"distortValue", L"12.9", true);
        d->setAttribute(L"distortType", L"3", true);
        QCOMPARE(d->getDistortValue(), 12);
        QCOMPARE(d->getDistortType(), 3);
        QCOMPARE(qs(d->getAttribute(L"distortValue")), QString("12.9"));

        pathIn(d, L"M0 0 L10 0 L10 10 Z");
        d->resetDistortPath(true);
        QCOMPARE(Recorder::calls, 1);
        QCOMPARE(Recorder::value, 12.0f);
        QCOMPARE(Recorder::kind, 2);
        QCOMPARE(int(Recorder::texts.size()), 1);
        QCOMPARE(QString::fromStdString(Recorder::texts[0]), QString("M0,0;L10,0;L10,10;L0,0;Z;"));
    }

    void copiesKeepKindAndAmount()
    {
        auto* d = distortGroup({{L"distortType", L"4"}, {L"distortValue", L"33"}});
        std::unique_ptr<CSVGElement> copy(d->cloneNode(false));
        auto* c = dynamic_cast<CSVGElementDistort*>(copy.get());
        QVERIFY(c);
        QCOMPARE(c->getDistortType(), 4);
        QCOMPARE(c->getDistortValue(), 33);
    }

    void identityAtAmountZero()
    {
        auto* d = distortGroup({{L"distortType", L"2"}});
        CSVGElementPath* p = pathIn(d, L"M0 0 L40 0 L40 20 L0 20 Z");
        d->resetDistortPath(true);
        QVERIFY(near(box(p->GetDistortPath()), QRectF(0, 0, 40, 20)));
        QVERIFY(near(p->getRect(), QRectF(0, 0, 40, 20)));
        QCOMPARE(p->getCenter(), p->getRect().center());
        QCOMPARE(&p->GetPainterPath(), &p->GetDistortPath());  // drawing picks it up
    }

    void bendingStoresTheBentOutline()
    {
        auto* d = distortGroup({{L"distortType", L"1"}, {L"distortValue", L"60"}});
        CSVGElementPath* p = pathIn(d, L"M0 0 L100 0 L100 20 L0 20 Z");
        d->resetDistortPath(true);
        const QRectF bent = box(p->GetDistortPath());
        QVERIFY(!p->GetDistortPath().isEmpty());
        QVERIFY(!near(bent, QRectF(0, 0, 100, 20), 0.5));  // an arch changes the box
        QCOMPARE(p->getRect(), bent);
        QCOMPARE(p->getCenter(), bent.center());
    }

    void hiddenLeavesAreSkipped()
    {
        auto* d = distortGroup();
        CSVGElementPath* shown = pathIn(d, L"M0 0 L10 0 L10 10 Z");
        CSVGElementPath* hidden = pathIn(d, L"M0 0 L50 0 L50 50 Z");
        hidden->setAttribute(L"visibility", L"none", false);
        QPainterPath old;
        old.addEllipse(0, 0, 3, 3);
        hidden->setDistortPath(old);
        d->resetDistortPath(true);
        QCOMPARE(int(Recorder::texts.size()), 1);
        QCOMPARE(hidden->GetDistortPath(), old);
        QVERIFY(!shown->GetDistortPath().isEmpty());

        // Nothing visible: the library is not called at all.
        shown->setAttribute(L"visibility", L"hidden", false);
        Recorder::reset();
        d->resetDistortPath(true);
        QCOMPARE(Recorder::calls, 0);
    }

    void rotatedPathsGoUnrotated()
    {
        auto* d = distortGroup();
        CSVGElementPath* p = pathIn(d, L"M0 0 L100 0 L100 50 L0 50 Z");
        p->setRotate(30);
        const QPainterPath outline = p->GetPainterPath();
        QTransform back;
        const QPointF c = outline.boundingRect().center();
        back.translate(c.x(), c.y());
        back.rotate(-30);
        back.translate(-c.x(), -c.y());
        const QPainterPath unrotated = back.map(outline);
        d->resetDistortPath(true);
        QCOMPARE(QString::fromStdString(Recorder::texts.at(0)),
                 QString::fromStdString(global.pathToString2(unrotated)));
        // The result (unchanged at amount 0) is turned back by +30 degrees;
        // the rectangle is the unturned result's box.
        QVERIFY(near(box(p->GetDistortPath()), QRectF(0, 0, 100, 50), 0.1));
        QVERIFY(near(p->getRect(), unrotated.boundingRect(), 0.1));
    }

    void onlyLeavesBelowChildrenAreSent()
    {
        auto* d = distortGroup();
        auto* direct = make<CSVGElementCircle>(*doc, L"circle", {{L"r", L"5"}});
        d->addChild(direct, true, false);
        d->resetDistortPath(true);
        QCOMPARE(Recorder::calls, 0);  // a shape directly in the group gives nothing

        CSVGElement* g = doc->createElement(L"g");
        d->addChild(g, true, false);
        auto* nested = make<CSVGElementCircle>(*doc, L"circle", {{L"r", L"5"}, {L"cx", L"20"}});
        g->addChild(nested, true, false);
        d->resetDistortPath(true);
        QCOMPARE(int(Recorder::texts.size()), 1);
        QVERIFY(!nested->GetDistortPath().isEmpty());
        QVERIFY(direct->GetDistortPath().isEmpty());
    }

    void textGlyphsTravelAsAList()
    {
        auto* d = distortGroup();
        auto* text = new GlyphText(doc.get());
        d->addChild(text, true, false);
        d->resetDistortPath(true);
        QCOMPARE(int(Recorder::texts.size()), 3);
        QCOMPARE(text->distorted.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(near(text->distorted[i].boundingRect(), text->glyphs[i].boundingRect()));
        QVERIFY(near(text->getRect(), QRectF(0, 0, 28, 10)));
        // A recompute starts from the distorted list when there is one.
        text->distorted = {text->glyphs[0]};
        d->resetDistortPath(true);
        QCOMPARE(int(Recorder::texts.size()), 1);
    }

    void unifiedMergesGoAsOneOutline()
    {
        auto* d = distortGroup();
        auto* merge = new MergedShape(doc.get());
        d->addChild(merge, true, false);
        pathIn(merge, L"M0 0 L10 0 L10 10 Z");
        pathIn(merge, L"M20 0 L30 0 L30 10 Z");
        d->resetDistortPath(true);
        QVERIFY(merge->rebuilds > 0);  // its merged outline is recomputed
        QCOMPARE(int(Recorder::texts.size()), 1);
        QVERIFY(near(box(merge->GetDistortPath()), QRectF(0, 0, 30, 10)));
    }

    void missingResultsKeepTheOldState()
    {
        auto* d = distortGroup();
        CSVGElementPath* first = pathIn(d, L"M0 0 L10 0 L10 10 Z");
        CSVGElementPath* second = pathIn(d, L"M0 0 L20 0 L20 20 Z");
        QPainterPath old;
        old.addRect(1, 1, 1, 1);
        second->setDistortPath(old);
        Recorder::limit = 1;
        d->resetDistortPath(true);
        QVERIFY(near(box(first->GetDistortPath()), QRectF(0, 0, 10, 10)));
        QCOMPARE(second->GetDistortPath(), old);
    }

    void resetChildDistortPathRecomputesNestedGroups()
    {
        CSVGElement* outer = doc->createElement(L"g");
        doc->GetRootSVGElement()->addChild(outer, true, false);
        auto* d = make<CSVGElementDistort>(*doc, L"distort");
        outer->addChild(d, true, false);
        CSVGElementPath* inside = pathIn(d, L"M0 0 L10 0 L10 10 Z");
        CSVGElementPath* outside = pathIn(outer, L"M0 0 L5 0 L5 5 Z");
        QPainterPath stale;
        stale.addEllipse(100, 100, 5, 5);
        inside->setDistortPath(stale);
        outside->setDistortPath(stale);
        outer->resetChildDistortPath();
        QCOMPARE(Recorder::calls, 1);
        QVERIFY(outside->GetDistortPath().isEmpty());                        // cleared
        QVERIFY(near(box(inside->GetDistortPath()), QRectF(0, 0, 10, 10)));  // recomputed

        auto* text = new GlyphText(doc.get());
        outer->addChild(text, true, false);
        text->setDistortPathList({stale});
        text->resetChildDistortPath();
        QVERIFY(text->distorted.isEmpty());
        QVERIFY(text->GetDistortPath().isEmpty());
    }

    void curvesToPainterPath()
    {
        QVERIFY(CSVGElementDistort::bezierCurvesToPainterPath({}).isEmpty());
        const CNCContour curves = {{{0, 0}, {1, 1}, {2, 1}, {3, 0}}, {{99, 99}, {4, -1}, {5, -1}, {6, 0}}};
        const QPainterPath p = CSVGElementDistort::bezierCurvesToPainterPath(curves);
        QCOMPARE(p.elementCount(), 7);
        QCOMPARE(QPointF(p.elementAt(0).x, p.elementAt(0).y), QPointF(0, 0));
        QCOMPARE(p.currentPosition(), QPointF(6, 0));
        QVERIFY(!p.boundingRect().contains(QPointF(99, 99)));  // later starts are not used
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgDistortGroup)
#include "tst_svg_distort_group.moc"
