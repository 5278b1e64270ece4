// Document object: construction and clearing, element factory, ids and
// numbering, url and class bookkeeping, reference text.

#include "BusyWorkers.h"
#include "ProgramEndWorkers.h"
#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"

#include "FileUtil.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGDocument/SVGDocumentEditCommon.h"
#include "SVGElementPath.h"
#include "SVGElementStyle.h"
#include "SVGElementStyleClass.h"

#include <QDir>
#include <QRandomGenerator>
#include <QFile>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace fixtures;

namespace {

// Ids in order, parted by blanks.
QString joinedIds(const std::set<std::wstring>& ids)
{
    QStringList list;
    for (const std::wstring& id : ids)
        list << QString::fromStdWString(id);
    return list.join(QLatin1Char(' '));
}

// The ids the used styles of the shapes of `doc` paint with (each worked
// out as a whole), their links and their classes' rules name.
QString urlsOfUsedStyles(CSVGDocument& doc)
{
    std::vector<CSVGElement*> all;
    doc.GetRootSVGElement()->GetAllElementFlat(all, true);
    std::set<std::wstring> expected;
    for (CSVGElement* e : all) {
        if (e->IsShape()) {
            const SVGAttributeMap& used = static_cast<CSVGElementShape*>(e)->GetUseStyle();
            for (const wchar_t* name : {L"fill", L"stroke"}) {
                const std::wstring& value = used.valueRef(global.getIndexByAttrName(name));
                if (value.find(L"url(") != std::wstring::npos)
                    expected.insert(global.UrlStringGetId(value));
            }
        }
        if (!e->getAttribute(L"xlink:href").empty())
            expected.insert(global.UrlStringGetId(e->getAttribute(L"xlink:href")));
    }
    for (CSVGElementStyle* style : doc.GetStyleElements())
        for (CSVGElementStyleClass* rule : style->GetClass())
            for (const std::wstring& id : rule->GetUrlIDs())
                expected.insert(id);
    return joinedIds(expected);
}

// Outlines whose sides lie within a unit in the last place of each other,
// with left ends on both sides of 0 (so that a width reaches the next power
// of two and a rectangle's right, worked out from it, is off by a unit),
// curves bulging past their points, empty outlines and outlines ending
// with a move: one to ten of them.
std::vector<QPainterPath> nearOutlines(QRandomGenerator& random)
{
    const auto near = [&random](double v) {
        const int steps = int(random.bounded(3)) - 1;
        for (int k = 0; k < std::abs(steps); ++k)
            v = std::nextafter(v, steps > 0 ? 1e300 : -1e300);
        return v;
    };
    const double edge = 1023.9, foot = 511.8;
    std::vector<QPainterPath> paths(1 + random.bounded(10));
    for (QPainterPath& p : paths) {
        const double left = random.bounded(4) ? random.bounded(1.0) - 0.5 : 50 + random.bounded(600.0);
        const double top = random.bounded(4) ? random.bounded(1.0) - 0.5 : 20 + random.bounded(300.0);
        switch (random.bounded(5)) {
        case 0:  // a move only: an empty path
            p.moveTo(left, top);
            break;
        case 1:  // a curve whose right and bottom lie between its points
            p.moveTo(left, top);
            p.cubicTo(near(edge) + 40, top, near(edge) + 40, near(foot) + 30, left, near(foot));
            break;
        case 2:  // ending with a move
            p.moveTo(left, top);
            p.lineTo(near(edge), near(foot));
            p.moveTo(near(edge), top);
            break;
        default:
            p.moveTo(left, top);
            p.lineTo(near(edge), top + 1);
            p.lineTo(near(edge) - 1, near(foot));
            p.closeSubpath();
            break;
        }
    }
    return paths;
}

QByteArray rectBits(const QRectF& r)
{
    const double v[4] = {r.x(), r.y(), r.width(), r.height()};
    return QByteArray(reinterpret_cast<const char*>(v), sizeof v);
}

}  // namespace

// A call a worker makes into the document by emitting `ask` from its thread.
class WorkerCall : public QObject {
    Q_OBJECT
signals:
    void ask();
};

class TestSvgDocumentCore : public QObject {
    Q_OBJECT

    // A shape in the document's root to hand to the worker.
    static CSVGElement* pasteSource(CSVGDocument& doc)
    {
        CSVGElement* source = doc.createElement(L"rect");
        source->setAttribute(L"width", L"5", false);
        source->setAttribute(L"height", L"5", false);
        doc.GetRootSVGElement()->addChild(source, true, false);
        return source;
    }

private slots:
    void cleanup() { Jxen::setProgramEnded(false); }

    void unitedRectIsTheRectOfTheOutlinesAddedIntoOnePath()
    {
        QRandomGenerator random(7);
        for (int round = 0; round < 2000; ++round) {
            const std::vector<QPainterPath> paths = nearOutlines(random);
            QPainterPath whole;
            std::vector<const QPainterPath*> outlines;
            for (const QPainterPath& p : paths) {
                whole.addPath(p);
                outlines.push_back(&p);
            }
            QCOMPARE(rectBits(svgedit::unitedBoundingRect(outlines)), rectBits(whole.boundingRect()));
        }
        QCOMPARE(svgedit::unitedBoundingRect({}), QPainterPath().boundingRect());
    }

    // A group's box is made from the boxes of its leaves' outlines: the
    // least left and top and the greatest right and bottom they give, the
    // left and top those of the outlines joined (QPainterPath::addPath).
    // Joining drops a move that ends an outline another one follows, which
    // the boxes cannot tell: the box is then that of the joined outline.
    void groupBoxIsMadeFromTheBoxesOfItsLeaves()
    {
        QRandomGenerator random(11);
        CSVGDocument doc;
        for (int round = 0; round < 600; ++round) {
            auto* g = static_cast<CSVGElementShape*>(doc.createElement(L"g"));
            doc.GetRootSVGElement()->appendChild(g, false);
            const std::vector<QPainterPath> outlines = nearOutlines(random);
            QPainterPath whole;
            const QPainterPath* last = nullptr;
            bool joinedOnly = false;
            qreal left = 0, top = 0, right = 0, bottom = 0;
            for (const QPainterPath& p : outlines) {
                auto* leaf = static_cast<CSVGElementShape*>(doc.createElement(L"path"));
                g->appendChild(leaf, false);
                leaf->setPath(p);
                leaf->setPathHasChanged(false);
                whole.addPath(p);
                if (p.isEmpty())
                    continue;
                if (last && last->elementAt(last->elementCount() - 1).isMoveTo())
                    joinedOnly = true;
                const QRectF box = p.boundingRect();
                left = last ? std::min(left, box.left()) : box.left();
                top = last ? std::min(top, box.top()) : box.top();
                right = last ? std::max(right, box.right()) : box.right();
                bottom = last ? std::max(bottom, box.bottom()) : box.bottom();
                last = &p;
            }
            const QRectF expected = joinedOnly ? whole.boundingRect()
                                    : last     ? QRectF(left, top, right - left, bottom - top)
                                               : QRectF();
            doc.updateParentElementRect(g, false);
            QCOMPARE(rectBits(g->getRect()), rectBits(expected));
            if (last) {
                QCOMPARE(g->getRect().left(), whole.boundingRect().left());
                QCOMPARE(g->getRect().top(), whole.boundingRect().top());
            }
            g->remove(false);
        }
    }

    // The leaves of a container gathered into one vector are those
    // GetAllChildElementByGroup lists, in its order: groups, switches and
    // distortions below are opened, merges, links, symbols and texts are
    // leaves, what is not a shape is left out; a container of another
    // kind is its own leaf, and what is not a shape has none.
    void leavesByGroupAreThoseTheGroupLists()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        const auto add = [&doc](CSVGElement* parent, const wchar_t* tag) {
            CSVGElement* e = doc.createElement(tag);
            parent->appendChild(e, false);
            return e;
        };
        CSVGElement* layer = add(root, L"g");
        add(layer, L"path");
        CSVGElement* sw = add(layer, L"switch");
        add(sw, L"rect");
        add(add(sw, L"g"), L"circle");
        add(sw, L"title");
        CSVGElement* distort = add(layer, L"distort");
        add(distort, L"ellipse");
        add(add(distort, L"distort"), L"line");
        CSVGElement* merge = add(layer, L"merge");
        add(merge, L"path");
        add(merge, L"path");
        add(add(layer, L"a"), L"path");
        add(add(layer, L"symbol"), L"polygon");
        add(add(layer, L"text"), L"tspan");
        add(layer, L"g");
        add(layer, L"desc");
        add(layer, L"image");
        const auto listed = [](CSVGElement* e) {
            const QList<CSVGElement*> list = e->GetAllChildElementByGroup();
            return std::vector<CSVGElement*>(list.begin(), list.end());
        };
        QCOMPARE(listed(layer).size(), size_t(10));
        for (CSVGElement* e : {root, layer, sw, distort, merge, layer->getChild(4), layer->getChild(5),
                               layer->getChild(6), layer->getChild(7), layer->getChild(8), layer->getChild(0)})
            QCOMPARE(svgedit::leavesByGroup(e), listed(e));
    }

    // The rectangle attributes written in one go are those four number
    // attributes set by name give, the last one telling the element, the
    // elements below it and the document, for every kind of element: plain
    // groups, which take the attributes without their names, and the
    // kinds that react to attributes set.
    void rectAttributesAreThoseSetByName()
    {
        const QRectF rect(-12.345, 7.004999, 1023.9951, 0.0001);
        // With "d" read, a path knows what its data holds until a store
        // other than its own changes the attributes.
        for (const bool withData : {false, true})
            for (const wchar_t* tag :
                 {L"g", L"path", L"text", L"merge", L"distort", L"switch", L"a", L"symbol", L"rect", L"defs"}) {
                CSVGDocument written;
                CSVGDocument named;
                const std::unique_ptr<CSVGElement> own(written.createElement(tag));
                const std::unique_ptr<CSVGElement> other(named.createElement(tag));
                CSVGElement* a = own.get();
                CSVGElement* b = other.get();
                for (CSVGElement* e : {a, b}) {
                    e->setAttribute(L"style", L"fill:#102030;stroke-width:2", true);
                    if (withData)
                        e->setAttribute(L"d", L"M0 0L10 10", false);
                    e->setAttribute(L"rect-y", L"3", false);
                    e->setAttribute(L"rect-x", L"1", false);
                    e->appendChild(e->getOwnerDocument()->createElement(L"path"), false);
                    e->setAttrChange(false);
                    e->getChild(0)->setAttrChange(false);
                    e->setPathHasChanged(false);
                }
                written.SetModify(false);
                named.SetModify(false);
                svgedit::writeRectAttributes(a, rect);
                b->setFloatAttribute(L"rect-x", static_cast<float>(rect.x()), false);
                b->setFloatAttribute(L"rect-y", static_cast<float>(rect.y()), false);
                b->setFloatAttribute(L"rect-width", static_cast<float>(rect.width()), false);
                b->setFloatAttribute(L"rect-height", static_cast<float>(rect.height()), true);
                const QString kind = QString::fromWCharArray(tag) + (withData ? " with d" : "");
                QVERIFY2(a->getMapAttrValue() == b->getMapAttrValue(), qPrintable(kind));
                QCOMPARE(QString::fromStdWString(a->getAttribute(L"rect-width")),
                         QString::fromStdWString(b->getAttribute(L"rect-width")));
                QVERIFY2(a->attributesVersion() == b->attributesVersion(), qPrintable(kind));
                QVERIFY2(a->IsAttrChange() == b->IsAttrChange(), qPrintable(kind));
                QVERIFY2(a->getChild(0)->IsAttrChange() == b->getChild(0)->IsAttrChange(), qPrintable(kind));
                QVERIFY2(written.IsModify() == named.IsModify(), qPrintable(kind));
                QVERIFY2(a->getPathHasChanged() == b->getPathHasChanged(), qPrintable(kind));
                const auto* pathA = dynamic_cast<CSVGElementPath*>(a);
                const auto* pathB = dynamic_cast<CSVGElementPath*>(b);
                QVERIFY2(!pathA == !pathB, qPrintable(kind));
                if (pathA) {
                    QVERIFY2(pathA->dataKnownWhole() == withData, qPrintable(kind));
                    QVERIFY2(pathA->dataKnownWhole() == pathB->dataKnownWhole(), qPrintable(kind));
                }
            }
    }

    void freshDocument()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        QVERIFY(root);
        QCOMPARE(int(root->getNodeType()), 82);
        QCOMPARE(root->getParentNode(), static_cast<CSVGElement*>(&doc));
        QCOMPARE(ws(root->getAttribute(L"id")), QStringLiteral("svg_root2"));
        QCOMPARE(ws(root->getAttribute(L"viewBox")), QStringLiteral("0 0 600 600"));
        QCOMPARE(doc.getElementById(L"svg_root2"), root);
        QVERIFY(doc.getElementById(L"select_e"));
        QCOMPARE(doc.getElementById(L"select_e"), doc.getFocusPointInfo());
        QVERIFY(doc.GetIdsSet().count(L"svg_root2") && doc.GetIdsSet().count(L"select_e"));
        QVERIFY(doc.idMapContains(L"idnoused"));
        QCOMPARE(doc.idCounter(), 1);
        QVERIFY(doc.IsModify());
        QCOMPARE(ws(doc.getFocusPointInfo()->getAttribute(L"visibility")), QStringLiteral("hidden"));
        QVERIFY(!root->containsElement(doc.getFocusPointInfo()));
        QCOMPARE(ws(doc.getTagName()), QStringLiteral("document"));
        QCOMPARE(int(doc.getNodeType()), 8);
        QCOMPARE(doc.getScreenSVGMat(), CSVGMatrix(1, 0, 0, 1, 20, 20));
        QCOMPARE(doc.getScale(), 1.0f);
        QVERIFY(doc.GetSizeLock());
        QCOMPARE(doc.getCanvasScreenRect(), QRect(0, 0, 1468, 861));
        QCOMPARE(doc.getPlacePoint(), QPoint(301, 294));
        QCOMPARE(ws(doc.GetDefaultFontSize()), QStringLiteral("24pt"));
        QVERIFY(doc.parseThread() && doc.parseThread()->isRunning());
    }

    void generateIds_data()
    {
        QTest::addColumn<QStringList>("prefixes");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("counter");
        QTest::newRow("fresh") << QStringList{"path", "path", "g"} << QStringList{"path_1", "path_2", "g_2"} << 2;
        QTest::newRow("shared counter") << QStringList{"g", "rect", "g"} << QStringList{"g_1", "rect_1", "g_2"} << 2;
    }

    void generateIds()
    {
        QFETCH(QStringList, prefixes);
        QFETCH(QStringList, expected);
        QFETCH(int, counter);
        CSVGDocument doc;
        QStringList got;
        for (const QString& p : prefixes)
            got << ws(doc.GenerateId(p.toStdWString()));
        QCOMPARE(got, expected);
        QCOMPARE(doc.idCounter(), counter);
        for (const QString& id : got)
            QVERIFY(doc.GetIdsSet().count(id.toStdWString()));
    }

    void idRegistration()
    {
        CSVGDocument doc;
        std::unique_ptr<CSVGElement> a(doc.createElement(L"g"));
        std::unique_ptr<CSVGElement> b(doc.createElement(L"g"));
        a->setAttribute(L"id", L"rect_41", false);
        QCOMPARE(ws(doc.GenerateId(L"rect")), QStringLiteral("rect_42"));
        b->setAttribute(L"id", L"x_4", false);  // below the counter: unchanged
        QCOMPARE(doc.idCounter(), 42);

        CSVGDocument low;
        std::unique_ptr<CSVGElement> c(low.createElement(L"g"));
        c->setAttribute(L"id", L"x_4", false);
        QCOMPARE(low.idCounter(), 5);
        c->setAttribute(L"id", L"path_007", false);
        QCOMPARE(low.idCounter(), 8);
        for (const wchar_t* id : {L"plain", L"trailing_", L"x_abc"}) {
            c->setAttribute(L"id", id, false);
            QCOMPARE(low.idCounter(), 8);
        }

        // Numbers at the top of the int range (ids of files from elsewhere)
        // never push the counter past it; generated ids stay unique.
        CSVGDocument top;
        std::unique_ptr<CSVGElement> d(top.createElement(L"g"));
        d->setAttribute(L"id", L"x_2147483520", false);  // numbers are read in single precision
        QCOMPARE(top.idCounter(), 2147483521);
        for (const wchar_t* id : {L"y_2147483647", L"y_99999999999", L"y_1e30"}) {
            d->setAttribute(L"id", id, false);
            QCOMPARE(top.idCounter(), 2147483521);
        }
        QCOMPARE(ws(top.GenerateId(L"path")), QStringLiteral("path_2147483521"));

        // The map gives the later element; the set holds the id once.
        a->setAttribute(L"id", L"same", false);
        b->setAttribute(L"id", L"same", false);
        QCOMPARE(doc.getElementById(L"same"), b.get());
        QCOMPARE(doc.GetIdsSet().count(L"same"), size_t(1));
        doc.removeFromId(b.get());
        QCOMPARE(doc.getElementById(L"same"), static_cast<CSVGElement*>(nullptr));
        QVERIFY(doc.GetIdsSet().count(L"same"));
        doc.RemoveId(L"same");
        QVERIFY(!doc.GetIdsSet().count(L"same"));
        doc.RemoveId(L"");  // nothing happens
        QCOMPARE(doc.getElementById(L"nothing"), static_cast<CSVGElement*>(nullptr));

        // A destroyed element is never found again by its id, while a live
        // element holding the same id keeps its entry.
        CSVGElement* doomed = doc.createElement(L"g");
        doomed->setAttribute(L"id", L"gone_1", false);
        QCOMPARE(doc.getElementById(L"gone_1"), doomed);
        delete doomed;
        QCOMPARE(doc.getElementById(L"gone_1"), static_cast<CSVGElement*>(nullptr));
        CSVGElement* older = doc.createElement(L"g");
        older->setAttribute(L"id", L"twin", false);
        a->setAttribute(L"id", L"twin", false);
        delete older;
        QCOMPARE(doc.getElementById(L"twin"), a.get());
    }

    void treeScopeResolvesTheTreeAlone()
    {
        CSVGDocument doc;
        // A detached tree with the same id and class name, as the parse
        // worker reads one (the design, registered later, keeps the id).
        std::unique_ptr<CSVGElement> tree(doc.createElement(L"g"));
        auto* treeSheet = static_cast<CSVGElementStyle*>(doc.createElement(L"style"));
        treeSheet->parserValue(L".k{fill:#00ff00}");
        // A sheet read off the GUI thread is not one of the design's.
        doc.RemoveStyleElement(treeSheet);
        tree->addChild(treeSheet, false, false);
        CSVGElement* twin = doc.createElement(L"g");
        twin->setAttribute(L"id", L"a", false);
        tree->addChild(twin, false, false);
        // The design: an element "a", a sheet with class "k".
        CSVGElement* root = doc.GetRootSVGElement();
        auto* designSheet = static_cast<CSVGElementStyle*>(doc.createElement(L"style"));
        designSheet->parserValue(L".k{fill:#ff0000}");
        root->addChild(designSheet, true, false);
        TestRect* live = rect(&doc, 0, 0, 1, 1, L"a");
        root->addChild(live, true, false);
        doc.SetModify(false);

        QCOMPARE(doc.getElementById(L"a"), live);
        {
            const CSVGDocument::TreeScope alone(&doc, tree.get());
            QVERIFY(doc.inTreeScope());
            QCOMPARE(doc.getElementById(L"a"), twin);
            QCOMPARE(doc.getClassByName(L"k"), treeSheet->getClassByName(L"k"));
            // Ids set in the scope stay in it.
            CSVGElement* made = doc.createElement(L"g");
            made->setAttribute(L"id", L"made_9", false);
            tree->addChild(made, false, false);
            QCOMPARE(doc.getElementById(L"made_9"), made);
            // Freeing the tree's "a" leaves the design's entry and id alone,
            // and the tree no longer finds it.
            tree->deleteChild(twin);
            QCOMPARE(doc.getElementById(L"a"), static_cast<CSVGElement*>(nullptr));
            // A sheet freed in the scope leaves its look-ups.
            tree->deleteChild(treeSheet);
            QCOMPARE(doc.getClassByName(L"k"), static_cast<CSVGElementStyleClass*>(nullptr));
        }
        QVERIFY(!doc.inTreeScope());
        QCOMPARE(doc.getElementById(L"a"), live);
        QVERIFY(doc.idSetContains(L"a"));
        QVERIFY(!doc.idMapContains(L"made_9"));
        QCOMPARE(doc.getClassByName(L"k"), designSheet->getClassByName(L"k"));
        QVERIFY(!doc.IsModify());
        // On another thread the scope of this one is not seen.
        {
            const CSVGDocument::TreeScope alone(&doc, tree.get());
            CSVGElement* seen = nullptr;
            std::unique_ptr<QThread> other(QThread::create([&] { seen = doc.getElementById(L"a"); }));
            other->start();
            QVERIFY(other->wait(5000));
            QCOMPARE(seen, live);
        }
    }

    void clear()
    {
        CSVGDocument doc;
        TestRect* r = rect(&doc, 0, 0, 10, 10, L"r1");
        doc.GetRootSVGElement()->addChild(r, true, false);
        doc.AddElementToArea(r);
        // A copy filed in the grid but kept outside the tree (undo, clipboard).
        std::unique_ptr<TestRect> survivor(rect(&doc, 0, 0, 10, 10, L"keep"));
        doc.AddElementToArea(survivor.get());
        QVERIFY(!survivor->areaList().empty());
        doc.GenerateId(L"path");
        const int counter = doc.idCounter();

        doc.Clear();
        QCOMPARE(ws(doc.GetRootSVGElement()->getAttribute(L"id")), QStringLiteral("svg_root1"));
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 0u);
        QVERIFY(!doc.IsModify());
        QVERIFY(!doc.idMapContains(L"svg_root1"));
        QVERIFY(!doc.idMapContains(L"idnoused"));
        QVERIFY(doc.GetIdsSet().empty());
        QVERIFY(doc.areaList().empty());
        QVERIFY(survivor->areaList().empty());  // no pointer to a released cell
        QCOMPARE(doc.idCounter(), counter);     // never reset
        QVERIFY(doc.getFocusPointInfo());       // the selection box survives
        QCOMPARE(doc.getScreenSVGMat(), CSVGMatrix(1, 0, 0, 1, 20, 20));
        QVERIFY(doc.needRedrawAreas());
        // The survivor can still be filed and released afterwards.
        doc.AddElementToArea(survivor.get());
        QVERIFY(!survivor->areaList().empty());
        survivor.reset();
        QVERIFY(doc.areaByKey(CSVGDocument::MakeWord(0, 0))->m_shapes.empty());
    }

    void clearThenLoadAgain()
    {
        // Clearing a loaded design drops its grid and ids at once: nothing
        // of it is left for the next load, nor for the edits after that.
        const std::wstring first =
            L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">"
            L"<g id=\"layer\" transform=\"translate(5 5)\"><path id=\"a\" d=\"M10 10 h20 v20 h-20 z\"/>"
            L"<path id=\"b\" d=\"M400 400 h20 v20 h-20 z\"/></g>"
            L"<rect id=\"hidden\" visibility=\"hidden\" x=\"600\" y=\"600\" width=\"9\" height=\"9\"/>"
            L"<rect id=\"huge\" width=\"3000000\" height=\"3000000\"/></svg>";
        const std::wstring second =
            L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\">"
            L"<path d=\"M700 100 h20 v20 h-20 z\"/><path d=\"M20 700 h20 v20 h-20 z\"/></svg>";
        // The shapes each cell files, by cell key; each entry must name a
        // shape of the document under its id.
        auto filed = [](CSVGDocument& d) {
            std::map<int64_t, size_t> out;
            for (AreaManager* cell : d.areaList()) {
                for (const auto& entry : cell->m_shapes) {
                    if (d.getElementById(entry.first.text()) != entry.second)
                        return std::map<int64_t, size_t>{{-1, 0}};
                    ++out[cell->m_key];
                }
            }
            return out;
        };
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(first, QStringLiteral("one")));
        QCOMPARE(doc.largeShapeCount(), size_t(1));
        const std::set<std::wstring> firstIds = doc.GetIdsSet();
        doc.Clear();
        QVERIFY(doc.areaList().empty());
        QCOMPARE(doc.largeShapeCount(), size_t(0));
        QVERIFY(doc.GetIdsSet().empty());

        QVERIFY(doc.LoadFromBuff(second, QStringLiteral("two")));
        CSVGDocument fresh;
        QVERIFY(fresh.LoadFromBuff(second, QStringLiteral("two")));
        const std::map<int64_t, size_t> cells = filed(doc);
        QCOMPARE(cells, filed(fresh));
        QCOMPARE(cells.size(), size_t(2));
        QCOMPARE(doc.largeShapeCount(), size_t(0));
        QCOMPARE(doc.GetIdsSet().size(), fresh.GetIdsSet().size());
        // An id of the first design names nothing, or an element of the second.
        std::vector<CSVGElement*> all;
        doc.GetRootSVGElement()->GetAllElementFlat(all, true);
        all.push_back(doc.GetRootSVGElement());
        for (const std::wstring& id : firstIds) {
            CSVGElement* named = doc.getElementById(id);
            QVERIFY(!named || std::find(all.begin(), all.end(), named) != all.end());
        }

        // A shape deleted from the new design leaves its cells.
        CSVGElement* group = doc.GetRootSVGElement()->getChild(0);
        QVERIFY(group && group->getChildCount() == 2);
        CSVGElement* shape = group->getChild(0);
        group->deleteChild(shape);
        size_t left = 0;
        for (const auto& cell : filed(doc))
            left += cell.second;
        QCOMPARE(left, size_t(1));
    }

    void factory_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<QString>("elementTag");
        QTest::addColumn<bool>("shape");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("styleable");
        QTest::newRow("cdata") << "[CDATA[" << 3 << "[CDATA[" << false << false << false;
        QTest::newRow("comment") << "comment_node" << 7 << "comment" << false << false << false;
        QTest::newRow("doctype") << "DOCTYPE" << 9 << "DOCTYPE" << false << false << false;
        QTest::newRow("a") << "a" << 12 << "a" << true << true << true;
        QTest::newRow("clipPath") << "clipPath" << 21 << "clipPath" << false << false << true;
        QTest::newRow("defs") << "defs" << 25 << "defs" << false << false << false;
        QTest::newRow("g") << "g" << 60 << "g" << true << true << true;
        QTest::newRow("script") << "script" << 78 << "script" << false << false << false;
        QTest::newRow("style") << "style" << 81 << "style" << false << false << false;
        QTest::newRow("svg") << "svg" << 82 << "svg" << true << false << true;
        QTest::newRow("switch") << "switch" << 83 << "switch" << true << true << true;
        QTest::newRow("symbol") << "symbol" << 84 << "symbol" << true << true << true;
        QTest::newRow("unknown") << "title" << 0 << "title" << false << false << false;
        QTest::newRow("not in table") << "my-tag" << 0 << "my-tag" << false << false << false;
    }

    void factory()
    {
        QFETCH(QString, tag);
        QFETCH(int, nodeType);
        QFETCH(QString, elementTag);
        QFETCH(bool, shape);
        QFETCH(bool, group);
        QFETCH(bool, styleable);
        CSVGDocument doc;
        doc.PrepareDraw();
        QVERIFY(!doc.treeChanged());
        std::unique_ptr<CSVGElement> e(doc.createElement(tag.toStdWString()));
        QVERIFY(e);
        QVERIFY(doc.treeChanged());
        QCOMPARE(int(e->getNodeType()), nodeType);
        QCOMPARE(ws(e->getTagName()), elementTag);
        QCOMPARE(e->IsShape(), shape);
        QCOMPARE(e->IsGroup(), group);
        QCOMPARE(e->IsStyleable(), styleable);
        QCOMPARE(e->getOwnerDocument(), &doc);
        QCOMPARE(e->getParentNode(), static_cast<CSVGElement*>(nullptr));
    }

    void emptyTag()
    {
        CSVGDocument doc;
        doc.PrepareDraw();
        QCOMPARE(doc.createElement(L""), static_cast<CSVGElement*>(nullptr));
        QVERIFY(!doc.treeChanged());
    }

    void numbering()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElement* a = doc.createElement(L"g");
        CSVGElement* a1 = doc.createElement(L"g");
        CSVGElement* b = doc.createElement(L"title");
        b->setAttribute(L"id", L"b", false);
        a->addChild(a1, false, false);
        root->addChild(a, true, false);
        root->addChild(b, true, false);
        doc.PrepareDraw();
        QCOMPARE(root->getIndex(), 1);
        QCOMPARE(a->getIndex(), 2);
        QCOMPARE(a1->getIndex(), 3);
        QCOMPARE(b->getIndex(), 4);
        QVERIFY(ws(a->getAttribute(L"id")).startsWith(QStringLiteral("g_")));
        QVERIFY(ws(a1->getAttribute(L"id")).startsWith(QStringLiteral("g_")));
        QVERIFY(a->getAttribute(L"id") != a1->getAttribute(L"id"));
        QCOMPARE(ws(b->getAttribute(L"id")), QStringLiteral("b"));

        // No element made since: no renumbering.
        b->setIndex(99);
        doc.PrepareDraw();
        QCOMPARE(b->getIndex(), 99);
        delete doc.createElement(L"g");
        doc.PrepareDraw();
        QCOMPARE(b->getIndex(), 4);
    }

    void viewGeometry()
    {
        CSVGDocument doc;
        doc.Resize(100.7f, 50.2f);
        QCOMPARE(doc.viewWidth(), 100);
        QCOMPARE(doc.viewHeight(), 50);
        QCOMPARE(doc.getViewRect(), QRectF(20, 20, 100, 50));
        QVERIFY(doc.needRedrawBackground() && doc.needRedrawForeground());

        doc.setScreenSVGMat(CSVGMatrix(2, 0, 0, 2, 5, 5));
        doc.OnZoomRestore();
        QCOMPARE(doc.getScreenSVGMat(), CSVGMatrix(1, 0, 0, 1, 20, 20));
        QCOMPARE(doc.GetMatrixSxAndSy(), std::make_pair(1.0, 1.0));

        doc.SetScale(1000);
        QCOMPARE(double(doc.getScale()), CSVGDocument::kMaxScale);
        doc.SetScale(0);
        QCOMPARE(double(doc.getScale()), double(float(CSVGDocument::kMinScale)));
    }

    void urlAndClassBookkeeping()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        auto* style = static_cast<CSVGElementStyle*>(doc.createElement(L"style"));
        style->parserValue(L".a{fill:url(#g1)} .b{stroke:url(#g9)}");
        root->addChild(style, true, false);
        TestRect* r = rect(&doc, 0, 0, 1, 1, L"r");
        r->setAttribute(L"fill", L"url(#g2)", false);
        r->setAttribute(L"stroke", L"url(#g3)", false);
        root->addChild(r, true, false);
        CSVGElement* use = doc.createElement(L"use");
        use->setAttribute(L"xlink:href", L"#img", false);
        root->addChild(use, true, false);
        doc.ResetUrlUsed();
        for (const wchar_t* id : {L"g1", L"g2", L"g3", L"img"})
            QVERIFY2(doc.IsUrlIdUsedByShape(id), qPrintable(ws(id)));
        QVERIFY(!doc.IsUrlIdUsedByShape(L"g9"));  // class strokes are not followed

        QCOMPARE(doc.getClassByName(L"a"), style->getClassByName(L"a"));
        QVERIFY(!doc.RemoveStyleElement(nullptr));
        doc.AddStyleElement(style);  // already listed
        QCOMPARE(doc.GetStyleElements().size(), size_t(1));
        QVERIFY(doc.RemoveStyleElement(style));
        QCOMPARE(doc.getClassByName(L"a"), static_cast<CSVGElementStyleClass*>(nullptr));
        doc.AddStyleElement(style);

        doc.setLocalFolder(L"/pictures/");
        QCOMPARE(ws(doc.getLocalFolder()), QStringLiteral("/pictures/"));
    }

    // The ids the write keeps as used (ResetUrlUsed) are those the used
    // styles of the shapes paint with, their links and their classes' rules
    // name, whether the used styles were worked out or not: over designs as
    // a load leaves them (their used styles mostly still to be worked out)
    // and as an edit after the load leaves them.
    void urlsInUseAreThoseOfTheUsedStyles_data()
    {
        QTest::addColumn<QString>("design");
        // Edits after the load, "<layer-id>,<attribute>,<value>" each ("page"
        // for the page), parted by "|".
        QTest::addColumn<QString>("edit");
        const QString defs = QStringLiteral(
            "<defs><linearGradient id=\"lg\"><stop offset=\"0\" stop-color=\"#f00\"/></linearGradient>"
            "<radialGradient id=\"rg\"><stop offset=\"1\" stop-color=\"#00f\"/></radialGradient>"
            "<pattern id=\"pt\" width=\"4\" height=\"4\"><rect width=\"2\" height=\"2\"/></pattern>"
            "<clipPath id=\"cp\"><rect width=\"50\" height=\"50\"/></clipPath>"
            "<marker id=\"mk\"><path d=\"M0 0 L2 1 L0 2 Z\"/></marker></defs>");
        const auto page = [&defs](const QString& content, const QString& rootPaint = QString()) {
            return QStringLiteral(
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"100\"%1>%2%3"
                       "</svg>")
                .arg(rootPaint, defs, content);
        };
        const QString plain = QStringLiteral("<path id=\"a\" fill=\"#ff0000\" d=\"M1 1 L9 1 L9 9 Z\"/>");
        QTest::newRow("plain paint") << page(plain) << QString();
        QTest::newRow("a gradient fill, a pattern stroke")
            << page("<path id=\"a\" fill=\"url(#lg)\" stroke=\"url(#pt)\" d=\"M1 1 L9 1 L9 9 Z\"/>") << QString();
        QTest::newRow("paint servers in the style text")
            << page("<path id=\"a\" style=\"fill:url(#rg);stroke:url(#lg);stroke-width:2\" d=\"M1 1 L9 1 L9 9 Z\"/>")
            << QString();
        QTest::newRow("a fill inherited from the group") << page(
            "<g id=\"g\" fill=\"url(#lg)\" stroke=\"url(#rg)\"><path id=\"a\" d=\"M1 1 L9 1 L9 9 Z\"/>"
            "<path id=\"b\" fill=\"#00ff00\" d=\"M2 2 L8 2 L8 8 Z\"/></g>")
                                                         << QString();
        QTest::newRow("a fill inherited through the group's style") << page(
            "<g id=\"g\" style=\"fill:url(#pt)\"><g id=\"h\"><path id=\"a\" fill-opacity=\"0.5\" "
            "d=\"M1 1 L9 1 L9 9 Z\"/></g></g>") << QString();
        QTest::newRow("a fill inherited from the page")
            << page(plain + "<path id=\"b\" d=\"M2 2 L8 2 L8 8 Z\"/>", " fill=\"url(#rg)\"") << QString();
        QTest::newRow("classes of the page's style sheet") << page(
            "<style>.c{fill:url(#lg)} .d{stroke:url(#pt)}</style><path id=\"a\" class=\"c\" "
            "d=\"M1 1 L9 1 L9 9 Z\"/><path id=\"b\" class=\"d\" fill=\"#00ff00\" d=\"M2 2 L8 2 L8 8 Z\"/>")
                                                           << QString();
        QTest::newRow("clip paths and markers") << page(
            "<path id=\"a\" fill=\"#ff0000\" clip-path=\"url(#cp)\" marker-end=\"url(#mk)\" "
            "d=\"M1 1 L9 1 L9 9\"/>") << QString();
        QTest::newRow("a use and a text") << page(
            "<path id=\"a\" fill=\"url(#lg)\" d=\"M1 1 L9 1 L9 9 Z\"/><use id=\"u\" xlink:href=\"#a\" "
            "x=\"20\"/><text id=\"t\" x=\"5\" y=\"40\" fill=\"url(#rg)\">A<tspan id=\"s\" "
            "stroke=\"url(#pt)\">B</tspan></text>")
                                          << QString();
        QTest::newRow("a fill set on the group after the load")
            << page("<g id=\"g\"><path id=\"a\" d=\"M1 1 L9 1 L9 9 Z\"/></g>") << QStringLiteral("g,fill,url(#lg)");
        QTest::newRow("a style text set on the path after the load")
            << page("<g id=\"g\" fill=\"url(#lg)\"><path id=\"a\" d=\"M1 1 L9 1 L9 9 Z\"/></g>")
            << QStringLiteral("a,style,fill:#00ff00;stroke:url(#rg)");
        QTest::newRow("a fill the page gives, the path's own taken off")
            << page(plain) << QStringLiteral("page,fill,url(#pt)|a,fill,");
        QTest::newRow("a stroke the page's style gives, the path's own taken off")
            << page("<path id=\"a\" fill=\"#ff0000\" stroke=\"#000000\" d=\"M1 1 L9 1 L9 9 Z\"/>")
            << QStringLiteral("page,style,stroke:url(#rg)|a,stroke,|a,style,");
        QTest::newRow("a paint server taken off after the load")
            << page("<path id=\"a\" fill=\"url(#lg)\" d=\"M1 1 L9 1 L9 9 Z\"/>") << QStringLiteral("a,fill,#ff0000");
    }

    void urlsInUseAreThoseOfTheUsedStyles()
    {
        QFETCH(QString, design);
        QFETCH(QString, edit);
        const auto loaded = [&](CSVGDocument& doc) {
            QVERIFY(doc.LoadFromBuff(design.toStdWString(), QString()));
            std::vector<CSVGElement*> all;
            doc.GetRootSVGElement()->GetAllElementFlat(all, true);
            for (const QString& change : edit.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                const QStringList parts = change.split(QLatin1Char(','));
                const auto it = std::find_if(all.begin(), all.end(), [&parts](CSVGElement* e) {
                    return e->getAttribute(L"layer-id") == parts.at(0).toStdWString();
                });
                CSVGElement* e = parts.at(0) == QLatin1String("page") ? doc.GetRootSVGElement()
                                 : it != all.end()                    ? *it
                                                                      : nullptr;
                QVERIFY(e);
                e->setAttribute(parts.at(1).toStdWString(), parts.mid(2).join(QLatin1Char(',')).toStdWString(), true);
            }
        };
        CSVGDocument doc;
        loaded(doc);
        doc.ResetUrlUsed();
        const std::set<std::wstring> found = doc.GetUrlUsed();

        // The same design, every used style worked out first.
        CSVGDocument full;
        loaded(full);
        const QString expected = urlsOfUsedStyles(full);
        QCOMPARE(joinedIds(found), expected);
        full.ResetUrlUsed();
        QCOMPARE(joinedIds(full.GetUrlUsed()), expected);
    }

    void referenceText()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        auto* style = static_cast<CSVGElementStyle*>(doc.createElement(L"style"));
        style->parserValue(L".st0{fill:url(#grad)}");
        root->addChild(style, true, false);
        CSVGElement* grad = doc.createElement(L"linearGradient");
        grad->setAttribute(L"id", L"grad", false);
        root->addChild(grad, true, false);
        CSVGElement* pattern = doc.createElement(L"pattern");
        pattern->setAttribute(L"id", L"pat", false);
        root->addChild(pattern, true, false);

        CSVGElement* g = doc.createElement(L"g");
        TestRect* a = rect(&doc, 0, 0, 1, 1, L"a");
        a->setAttribute(L"class", L"st0", false);
        TestRect* b = rect(&doc, 0, 0, 1, 1, L"b");
        b->setAttribute(L"fill", L"url(#pat)", false);
        TestRect* c = rect(&doc, 0, 0, 1, 1, L"c");
        c->setAttribute(L"class", L"st0", false);
        g->addChild(a, false, false);
        g->addChild(b, false, false);
        g->addChild(c, false, false);
        root->addChild(g, true, false);

        std::wstring out;
        doc.ParseGetRefText(nullptr, g, out);
        // A class's fill reaches the element's own style values once the
        // cascade ran, so the gradient is written as the element's fill; the
        // rule's reference is then already in the text and not repeated.
        const QString expected = QStringLiteral(
            "<linearGradient id=\"grad\"/>\n"
            "<style type=\"text/css\">\n.st0{fill:url(#grad)}\n</style>\n"
            "<pattern id=\"pat\"/>\n"
            "<linearGradient id=\"grad\"/>\n"
            "<style type=\"text/css\">\n.st0{fill:url(#grad)}\n</style>\n");
        QCOMPARE(ws(out), expected);
    }

    void constructorClearsUndoFolder()
    {
        const QString folder = FileUtil::getAppdataDir() + QStringLiteral("/canvas/undo");
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/old.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        const QString sibling = FileUtil::getAppdataDir() + QStringLiteral("/canvas/keep");
        QVERIFY(QDir().mkpath(sibling));
        CSVGDocument doc;
        QVERIFY(!QDir(folder).exists());
        QVERIFY(QDir(sibling).exists());
        QDir(sibling).removeRecursively();
    }

    void workerThreadEndsWithDocument()
    {
        QPointer<QThread> thread;
        {
            CSVGDocument doc;
            thread = doc.parseThread();
            QVERIFY(thread->isRunning());
        }
        // Not waited for: it ends and goes on its own.
        QTRY_VERIFY(thread.isNull());
    }

    // Once the program's end has begun a document starts no worker: what it
    // would ask of one ends unanswered at once, leaving it not busy.
    void noWorkerOnceTheEndHasBegun()
    {
        Jxen::setProgramEnded();
        CSVGDocument doc;
        QVERIFY(!doc.parseThread());
        QVERIFY(!doc.svgParse());
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        doc.requestPaste({pasteSource(doc)});
        QVERIFY(!doc.isBusy());
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 1u);
        QCOMPARE(added.count(), 0);
    }

    // The document is still there when the program ends: the end lets its
    // worker go and waits for it within its bound; the document asks no
    // more of it.
    void theProgramsEndLetsTheWorkerGo()
    {
        CSVGDocument doc;
        CSVGElement* source = pasteSource(doc);
        const QString fault = testsupport::endOfProgramWaitsFor(doc.parseThread());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(!doc.parseThread());
        QTRY_VERIFY(!doc.svgParse());
        doc.requestPaste({source});
        QVERIFY(!doc.isBusy());
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 1u);
    }

    // The worker calls into the document and waits for the answer when
    // the document goes: the call is dropped, which lets the worker go on,
    // and nothing waits for it. The worker calls through a connection to
    // the document, as workers answer: whether the document goes before
    // the call is posted or after, the call never reaches a deleted
    // document.
    void workerWaitingOnTheDocumentIsLetGo()
    {
        auto doc = std::make_unique<CSVGDocument>();
        QPointer<QThread> thread = doc->parseThread();
        QSemaphore calling;
        bool answered = false;
        WorkerCall call;
        connect(
            &call, &WorkerCall::ask, doc.get(), [&answered]() { answered = true; }, Qt::BlockingQueuedConnection);
        QMetaObject::invokeMethod(
            doc->svgParse(),
            [&call, &calling]() {
                calling.release();
                emit call.ask();
            },
            Qt::QueuedConnection);
        QVERIFY(calling.tryAcquire(1, testsupport::kDefaultWaitMs));
        const qint64 held = testsupport::guiHeldMs([&doc] { doc.reset(); });
        QVERIFY2(held < testsupport::kGuiHoldLimitMs, qPrintable(QString::number(held)));
        QTRY_VERIFY(thread.isNull());
        QVERIFY(!answered);
    }

    // Undo and redo asked for while the worker holds elements (a pasted
    // shape is not in yet, or is in and the worker not done with its
    // request) are taken once the worker is done, in the order asked.
    void undoAndRedoWhileTheWorkerHoldsElementsWaitForIt()
    {
        CSVGDocument doc;
        CSVGElement* source = doc.createElement(L"rect");
        source->setAttribute(L"width", L"5", false);
        source->setAttribute(L"height", L"5", false);
        doc.GetRootSVGElement()->addChild(source, true, false);
        const auto children = [&doc] { return doc.GetRootSVGElement()->getChildCount(); };
        doc.requestPaste({source});
        QTRY_VERIFY(!doc.isBusy());
        QCOMPARE(children(), 2u);

        testsupport::ThreadHold hold(doc.parseThread());
        QVERIFY(hold.held());
        doc.requestPaste({source});
        QVERIFY(doc.isBusy());
        doc.Undo();
        doc.Undo();
        doc.Redo();
        QCOMPARE(children(), 2u);
        QVERIFY(!doc.CanRedo());
        QSignalSpy shown(&doc, &CSVGDocument::sig_update);
        hold.release();
        // The second paste comes in, both are undone, the first is redone:
        // the second is left to redo. The view is told to show the paste,
        // then the steps taken.
        QTRY_VERIFY(doc.CanRedo());
        QTRY_COMPARE(shown.count(), 2);
        QVERIFY(!doc.isBusy());
        QCOMPARE(children(), 2u);
        doc.Redo();
        QCOMPARE(children(), 3u);
    }

    // Neither emptying the document nor closing it waits for a worker held
    // up (here in a step ahead of a paste): the clear replaces the worker,
    // drops the paste and frees its copies at once, the new worker serves
    // what comes next, and the old one ends on its own without reaching the
    // document.
    void aHeldWorkerIsWaitedForNeitherByClearNorByClose()
    {
        auto doc = std::make_unique<CSVGDocument>();
        TestRect* a = rect(doc.get(), 0, 0, 10, 10, L"a");
        doc->GetRootSVGElement()->addChild(a, true, false);
        CSVGElement* pasted = doc->createElement(L"rect");
        pasted->setAttribute(L"width", L"5", false);
        pasted->setAttribute(L"height", L"5", false);
        doc->GetRootSVGElement()->addChild(pasted, true, false);
        auto entered = std::make_shared<QSemaphore>(0);
        auto gate = std::make_shared<QSemaphore>(0);
        auto holdWorker = [&] {
            QMetaObject::invokeMethod(
                doc->svgParse(),
                [entered, gate]() {
                    entered->release();
                    gate->acquire();
                },
                Qt::QueuedConnection);
            return entered->tryAcquire(1, testsupport::kDefaultWaitMs);
        };
        QSignalSpy added(doc.get(), &CSVGDocument::sig_addElement);
        QSignalSpy busy(doc.get(), &CSVGDocument::sig_busyChanged);

        QVERIFY(holdWorker());
        QPointer<QThread> first = doc->parseThread();
        doc->requestPaste({pasted});
        QVERIFY(doc->isBusy());
        {
            testsupport::StuckGuiRescue rescue([gate] { gate->release(); });
            const qint64 held = testsupport::guiHeldMs([&doc] { doc->Clear(); });
            QVERIFY(rescue.back());
            QVERIFY2(held < testsupport::kGuiHoldLimitMs, qPrintable(QString::number(held)));
        }
        QVERIFY(!doc->getElementById(L"a"));
        QVERIFY(!doc->isBusy());
        QCOMPARE(busy.count(), 2);
        QCOMPARE(busy.last().first().toBool(), false);
        QVERIFY(doc->parseThread() != first);
        QVERIFY(first && first->isRunning());
        gate->release();
        QTRY_VERIFY(first.isNull());
        QCOMPARE(added.count(), 0);

        // The new worker serves the next paste.
        CSVGElement* again = doc->createElement(L"rect");
        again->setAttribute(L"width", L"5", false);
        again->setAttribute(L"height", L"5", false);
        doc->GetRootSVGElement()->addChild(again, true, false);
        doc->requestPaste({again});
        QTRY_VERIFY(!doc->isBusy());
        QCOMPARE(added.count(), 1);

        // The document goes while its worker is held: it is not waited for,
        // the thread is left to end on its own and then deletes itself. A
        // request queued behind the held step never runs.
        QVERIFY(holdWorker());
        auto queuedRan = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(
            doc->svgParse(), [queuedRan]() { queuedRan->store(true); }, Qt::QueuedConnection);
        QPointer<QThread> thread = doc->parseThread();
        {
            testsupport::StuckGuiRescue rescue([gate] { gate->release(); });
            const qint64 held = testsupport::guiHeldMs([&doc] { doc.reset(); });
            QVERIFY(rescue.back());
            QVERIFY2(held < testsupport::kGuiHoldLimitMs, qPrintable(QString::number(held)));
        }
        QVERIFY(thread && thread->isRunning());
        gate->release();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), testsupport::kDefaultWaitMs);
        QVERIFY(!queuedRan->load());
    }

    void clearSelectionAndPreviews()
    {
        CSVGDocument doc;
        TestRect* a = rect(&doc, 0, 0, 10, 10, L"a");
        TestRect* b = rect(&doc, 20, 0, 10, 10, L"b");
        doc.GetRootSVGElement()->addChild(a, true, false);
        doc.GetRootSVGElement()->addChild(b, true, false);
        doc.AddToSelect(a);
        doc.AddToSelect(b);
        QVERIFY(a->getSelectState() && b->getSelectState());
        auto* box = static_cast<CSVGElementShape*>(doc.getFocusPointInfo());
        box->setRotate(30);
        QSignalSpy cleared(&doc, &CSVGDocument::sig_clearAllselect);
        doc.ClearAllSelect();
        QCOMPARE(cleared.count(), 1);
        QVERIFY(doc.GetSelectElements().isEmpty());
        QVERIFY(!a->getSelectState() && !b->getSelectState());
        // Only the selection box keeps handles (its refresh files them).
        for (CFocusForElement* set : doc.focusManager().GetFocusElement())
            QCOMPARE(set->GetElement(), doc.getFocusPointInfo());
        QCOMPARE(box->getRotate(), 0.0f);
        QVERIFY(doc.needRedrawForeground());

        // Offset previews are filed off the tree and released by the clear.
        auto* preview = new CSVGElementPath(&doc);
        preview->setAttribute(L"d", L"M0 0L10 0L10 10Z", false);
        preview->setAttribute(L"id", L"offset_1", false);
        preview->setAttribute(L"offset-preview", L"1", false);
        doc.AddElementToArea(preview);
        doc.addOffsetPreview(QStringLiteral("offset_1"), preview);
        QVERIFY(doc.areaByKey(0)->m_shapes.count(L"offset_1"));
        doc.layerOffestClear();
        QVERIFY(!doc.areaByKey(0)->m_shapes.count(L"offset_1"));
        QVERIFY(!doc.GetIdsSet().count(L"offset_1"));     // released
        QVERIFY(doc.areaByKey(0)->m_shapes.count(L"a"));  // the tree is filed again
    }

    void fillReferencesRenamed()
    {
        CSVGDocument doc;
        CSVGElement* g = doc.createElement(L"g");
        TestRect* a = rect(&doc, 0, 0, 1, 1, L"a");
        TestRect* b = rect(&doc, 0, 0, 1, 1, L"b");
        a->setAttribute(L"fill", L"url(#old)", false);
        b->setAttribute(L"fill", L"url(#other)", false);
        g->addChild(a, false, false);
        g->addChild(b, false, false);
        doc.GetRootSVGElement()->addChild(g, true, false);
        g->ChangeFillIds({{L"old", L"new"}});
        QCOMPARE(ws(a->getAttribute(L"fill")), QStringLiteral("url(#new)"));
        QCOMPARE(ws(b->getAttribute(L"fill")), QStringLiteral("url(#other)"));
        g->ChangeFillIds({});
        QCOMPARE(ws(a->getAttribute(L"fill")), QStringLiteral("url(#new)"));

        TestGroup* outer = merge(&doc, 6);
        TestGroup* inner = merge(&doc, 1);
        outer->addChild(inner, false, false);
        inner->addChild(g->getChild(0) == a ? (g->removeChild(a, false), a) : a, false, false);
        QCOMPARE(a->GetAllMergeParentElement(), (QList<CSVGElement*>{inner, outer}));
        std::vector<CSVGElement*> flat;
        outer->GetAllElementFlat(flat, false);
        QCOMPARE(flat, (std::vector<CSVGElement*>{inner, a}));
        QCOMPARE(a->getMapAttrValue().at(global.getIndexByAttrName(L"fill")), std::wstring(L"url(#new)"));
        delete outer;
    }

    void idsFromTwoThreads()
    {
        CSVGDocument doc;
        constexpr int kPerThread = 500;
        std::vector<std::wstring> fromWorker;
        QThread* worker = QThread::create([&] {
            for (int i = 0; i < kPerThread; ++i) {
                fromWorker.push_back(doc.GenerateId(L"path"));
                delete doc.createElement(L"g");
            }
        });
        worker->start();
        std::vector<std::wstring> fromGui;
        for (int i = 0; i < kPerThread; ++i)
            fromGui.push_back(doc.GenerateId(L"path"));
        QVERIFY(worker->wait(30000));
        delete worker;
        std::set<std::wstring> all(fromWorker.begin(), fromWorker.end());
        all.insert(fromGui.begin(), fromGui.end());
        QCOMPARE(all.size(), size_t(2 * kPerThread));  // every id unique
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgDocumentCore)
#include "tst_svg_document_core.moc"
