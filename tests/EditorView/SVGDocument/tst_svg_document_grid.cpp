// Spatial grid: cell keys and ranges, filing and removal, hit order, and
// filing from a second thread while the GUI thread draws.

#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"

#include "SVGDocument/SVGDocument.h"

#include <QImage>
#include <QSignalSpy>
#include <QPainter>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <vector>
#include <tuple>

using namespace fixtures;

typedef QList<QPoint> CellList;
Q_DECLARE_METATYPE(CSVGRectF)

namespace {

CellList cellsOf(CSVGDocument& doc, const CSVGRectF& r)
{
    CellList out;
    for (AreaManager* cell : doc.GetAreaManagerByRect(r))
        out << QPoint(int(cell->m_rect.x), int(cell->m_rect.y));
    return out;
}

CellList cellsOfShape(CSVGElementShape* shape)
{
    CellList out;
    for (AreaManager* cell : shape->areaList())
        out << QPoint(int(cell->m_rect.x), int(cell->m_rect.y));
    return out;
}

bool filedIn(CSVGDocument& doc, int x, int y, const std::wstring& id)
{
    AreaManager* cell = doc.areaByKey(CSVGDocument::MakeWord(x, y));
    return cell && cell->m_shapes.count(id);
}

// What the grid holds: the entries of every cell that has any, by cell key,
// and the large shapes.
using CellEntries = std::map<int64_t, std::vector<std::pair<std::wstring, CSVGElementShape*>>>;

CellEntries entriesOf(CSVGDocument& doc)
{
    CellEntries out;
    for (AreaManager* cell : doc.areaList())
        for (const auto& entry : cell->m_shapes)
            out[cell->m_key].emplace_back(entry.first.text(), entry.second);
    return out;
}

// The shapes below `e` that the grid files (containers file their shapes),
// in document order.
void leafShapes(CSVGElement* e, std::vector<CSVGElementShape*>& out)
{
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        if (child->childList().empty())
            out.push_back(static_cast<CSVGElementShape*>(child));
        else
            leafShapes(child, out);
    }
}

// Files every shape below `e` one at a time, in document order (a shape
// its container filed already is only found where it is); a plain merge's
// parts are filed and taken out again unless it draws them. A text files
// its own outline.
void fileOneByOne(CSVGDocument& doc, CSVGElement* e)
{
    const bool plainMerge =
        e->getNodeType() == SVGNode::Merge && e->getMergeType() != MERGE_ATTACH && e->getMergeType() != MERGE_FLATTEN;
    for (CSVGElement* child : e->childList()) {
        if (child->IsShape())
            doc.AddElementToArea(static_cast<CSVGElementShape*>(child));
        if (child->getNodeType() != SVGNode::Text)
            fileOneByOne(doc, child);
        if (plainMerge && child->IsShape() && !static_cast<CSVGElementShape*>(e)->getDrawChild())
            doc.ReMoveElementFromArea(static_cast<CSVGElementShape*>(child));
    }
}

// `count` paths of 40 units' height and `width`, scattered over a sheet
// of 2000 x 1200 by steps of `dx` and `dy`.
std::wstring scatteredPaths(int count, int dx, int dy, int width)
{
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += L"<path d=\"M" + std::to_wstring(i * dx % 1900) + L" " + std::to_wstring(i * dy % 1100) + L" l"
                + std::to_wstring(width) + L" 0 l0 40 z\"/>";
    return text;
}

// Everything the grid holds, shapes named by their place in `shapes`: the
// cells in the grid's order with their entries and, for those with any,
// their redraw marks (a cell emptied earlier keeps its mark), each shape's
// cells, and the number of large shapes.
struct GridState {
    std::vector<std::tuple<int64_t, bool, std::vector<std::pair<std::wstring, int>>>> cells;
    std::vector<std::vector<int64_t>> shapeCells;
    size_t large = 0;
    bool operator==(const GridState& other) const
    {
        return cells == other.cells && shapeCells == other.shapeCells && large == other.large;
    }
};

GridState gridState(CSVGDocument& doc, const std::vector<CSVGElementShape*>& shapes)
{
    auto place = [&shapes](CSVGElementShape* shape) {
        return int(std::find(shapes.begin(), shapes.end(), shape) - shapes.begin());
    };
    GridState state;
    for (AreaManager* cell : doc.areaList()) {
        std::vector<std::pair<std::wstring, int>> entries;
        for (const auto& entry : cell->m_shapes)
            entries.emplace_back(entry.first.text(), place(entry.second));
        const bool dirty = cell->m_dirty && !entries.empty();
        state.cells.emplace_back(cell->m_key, dirty, std::move(entries));
    }
    for (CSVGElementShape* shape : shapes) {
        std::vector<int64_t> keys;
        for (AreaManager* cell : shape->areaList())
            keys.push_back(cell->m_key);
        state.shapeCells.push_back(std::move(keys));
    }
    state.large = doc.largeShapeCount();
    return state;
}

// Every shape below `e`, containers among them, in document order.
void allShapes(CSVGElement* e, std::vector<CSVGElementShape*>& out)
{
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        out.push_back(static_cast<CSVGElementShape*>(child));
        allShapes(child, out);
    }
}

}  // namespace

class TestSvgDocumentGrid : public QObject {
    Q_OBJECT

private slots:
    void cellKeys()
    {
        QCOMPARE(CSVGDocument::MakeWord(0, 0), int64_t(0));
        QCOMPARE(CSVGDocument::MakeWord(284, 568), (int64_t(284) << 32) | 568);
        QCOMPARE(CSVGDocument::MakeWord(-284, -284), int64_t((uint64_t(int64_t(-284)) << 32) | uint32_t(-284)));
        QVERIFY(CSVGDocument::MakeWord(0, -284) != CSVGDocument::MakeWord(-1, 0));
        QCOMPARE(CSVGDocument::FormatFloatToAreaInt(CSVGLineF(-1, 0, 5, 284)), CSVGLine(-284, 0, 284, 568));
        QCOMPARE(CSVGDocument::FormatFloatToAreaInt(CSVGLineF(-284, -5, -1, -1)), CSVGLine(-568, -284, 0, 0));
    }

    void cellRanges_data()
    {
        QTest::addColumn<CSVGRectF>("bounds");
        QTest::addColumn<CellList>("cells");
        QTest::newRow("one cell") << CSVGRectF(0, 0, 10, 10) << CellList{{0, 0}};
        QTest::newRow("across x") << CSVGRectF(280, 0, 10, 10) << CellList{{0, 0}, {284, 0}};
        QTest::newRow("negative start") << CSVGRectF(-1, 0, 6, 10) << CellList{{-284, 0}, {0, 0}};
        QTest::newRow("exact negative") << CSVGRectF(-284, 0, 10, 10) << CellList{{-568, 0}, {-284, 0}};
        QTest::newRow("edge is next cell") << CSVGRectF(0, 0, 284, 1) << CellList{{0, 0}, {284, 0}};
        QTest::newRow("column by column")
            << CSVGRectF(0, 0, 300, 300) << CellList{{0, 0}, {0, 284}, {284, 0}, {284, 284}};
    }

    void cellRanges()
    {
        QFETCH(CSVGRectF, bounds);
        QFETCH(CellList, cells);
        CSVGDocument doc;
        QCOMPARE(cellsOf(doc, bounds), cells);
        const size_t created = doc.areaList().size();
        QCOMPARE(cellsOf(doc, bounds), cells);  // found again, not made twice
        QCOMPARE(doc.areaList().size(), created);
    }

    void filing()
    {
        CSVGDocument doc;
        CSVGElement* g = doc.createElement(L"g");
        g->setAttribute(L"id", L"grp", false);
        TestRect* a = rect(&doc, 0, 0, 10, 10, L"a");
        TestRect* b = rect(&doc, 280, 0, 10, 10, L"b");
        TestRect* hidden = rect(&doc, 0, 0, 10, 10, L"h");
        hidden->SetShow(false);
        g->addChild(a, false, false);
        g->addChild(b, false, false);
        g->addChild(hidden, false, false);
        doc.GetRootSVGElement()->addChild(g, true, false);
        doc.AddElementToArea(static_cast<CSVGElementShape*>(g));
        QCOMPARE(cellsOfShape(a), CellList({{0, 0}}));
        QCOMPARE(cellsOfShape(b), CellList({{0, 0}, {284, 0}}));
        QVERIFY(cellsOfShape(hidden).isEmpty());
        QVERIFY(cellsOfShape(static_cast<CSVGElementShape*>(g)).isEmpty());
        QVERIFY(!filedIn(doc, 0, 0, L"grp"));
        QVERIFY(filedIn(doc, 0, 0, L"a") && filedIn(doc, 284, 0, L"b"));
        QVERIFY(!filedIn(doc, 0, 0, L"h"));

        // A moved shape leaves the cells it no longer touches, which turn dirty.
        for (AreaManager* cell : doc.areaList())
            cell->m_dirty = false;
        b->setAttribute(L"x", L"600", true);
        doc.ResettoAreaIfChange(b);
        QCOMPARE(cellsOfShape(b), CellList({{568, 0}}));
        QVERIFY(!filedIn(doc, 0, 0, L"b") && !filedIn(doc, 284, 0, L"b"));
        QVERIFY(doc.areaByKey(CSVGDocument::MakeWord(0, 0))->m_dirty);
        QVERIFY(doc.areaByKey(CSVGDocument::MakeWord(284, 0))->m_dirty);
        QVERIFY(!b->IsAttrChange());

        // Removing a group takes its shapes out.
        doc.ReMoveElementFromArea(static_cast<CSVGElementShape*>(g));
        QVERIFY(cellsOfShape(a).isEmpty());
        QVERIFY(!filedIn(doc, 0, 0, L"a"));

        // Removal leaves an entry that belongs to another element alone.
        TestRect* twin = rect(&doc, 0, 0, 10, 10, L"a");
        doc.GetRootSVGElement()->addChild(twin, true, false);
        doc.AddElementToArea(twin);
        doc.AddElementToArea(a);  // same id, filed later: replaces the entry
        QCOMPARE(doc.areaByKey(0)->m_shapes.at(L"a"), static_cast<CSVGElementShape*>(a));
        doc.ReMoveElementFromArea(twin);
        QCOMPARE(doc.areaByKey(0)->m_shapes.at(L"a"), static_cast<CSVGElementShape*>(a));
    }

    void cellKeepsIdOrder()
    {
        // Drawing and hit testing take the shapes of a cell in the order of
        // their ids (and keep it among shapes of one index): ids of any
        // length, filed in any order, read back sorted as texts.
        CSVGDocument doc;
        const std::vector<std::wstring> ids = {L"p2",
                                               L"p10",
                                               L"p1_a_rather_long_identifier",
                                               L"p1",
                                               L"\u00e9t\u00e9",
                                               L"P3",
                                               L"p1_a_rather_long_identifiez"};
        for (const std::wstring& id : ids) {
            TestRect* r = rect(&doc, 0, 0, 10, 10, id);
            doc.GetRootSVGElement()->addChild(r, true, false);
            doc.AddElementToArea(r);
        }
        std::vector<std::wstring> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::wstring> filed;
        for (const auto& entry : doc.areaByKey(0)->m_shapes) {
            filed.push_back(entry.first.text());
            QCOMPARE(entry.second->getAttributeId(), filed.back());
        }
        QCOMPARE(filed, sorted);
    }

    void cellEntriesFollowFilingAndRemoval()
    {
        // Shapes filed in runs of ascending ids (as a load files them), one
        // by one, again and renamed (ids may repeat), with removals between,
        // one by one and in runs of ascending ids:
        // the cell holds one entry per id, that of the shape filed last
        // under it, in the order of the ids.
        CSVGDocument doc;
        std::vector<TestRect*> shapes;
        for (int i = 0; i < 40; ++i) {
            TestRect* r = rect(&doc, 0, 0, 10, 10, L"path_" + std::to_wstring(1000 + i));
            doc.GetRootSVGElement()->addChild(r, true, false);
            shapes.push_back(r);
        }
        std::map<std::wstring, CSVGElementShape*> expected;
        const auto file = [&](TestRect* r) {
            doc.AddElementToArea(r);
            expected[r->getAttributeId()] = r;
        };
        // A shape's entry goes with it; one that another shape of the same
        // id took over stays.
        const auto remove = [&](TestRect* r) {
            doc.ReMoveElementFromArea(r);
            const auto at = expected.find(r->getAttributeId());
            if (at != expected.end() && at->second == r)
                expected.erase(at);
        };
        const auto same = [&]() {
            const auto& filed = doc.areaByKey(0)->m_shapes;
            std::map<std::wstring, CSVGElementShape*> held;
            for (const auto& entry : filed)
                held[entry.first.text()] = entry.second;
            return held == expected && filed.size() == expected.size();
        };
        QRandomGenerator random(7);
        for (int i = 0; i < 40; ++i)
            file(shapes[size_t(i)]);
        QVERIFY(same());
        for (int round = 0; round < 300; ++round) {
            TestRect* r = shapes[size_t(random.bounded(40))];
            switch (random.bounded(5)) {
            case 0: remove(r); break;
            case 4:
                // The run after it, taken out one after another (as a
                // design is cleared).
                for (size_t k = size_t(std::find(shapes.begin(), shapes.end(), r) - shapes.begin());
                     k < shapes.size() && k < 45; ++k)
                    remove(shapes[k]);
                break;
            case 1:
                // The run after it, filed one after another.
                for (size_t k = size_t(std::find(shapes.begin(), shapes.end(), r) - shapes.begin());
                     k < shapes.size() && k < 45; ++k)
                    file(shapes[k]);
                break;
            case 2: file(r); break;
            default:
                remove(r);
                r->setAttribute(L"id", L"path_" + std::to_wstring(random.bounded(900, 1100)), false);
                file(r);
                break;
            }
            QVERIFY2(same(), qPrintable(QString::number(round)));
        }
    }

    void filedShapeSetFollowsTheShapes()
    {
        // The document's set of filed shapes against a plain set, through
        // growth, removals that leave runs of neighbours behind, shapes
        // added twice and taken out twice, and a clear. The addresses are
        // only compared, never followed.
        FiledShapeSet set;
        std::set<CSVGElementShape*> model;
        QRandomGenerator random(5);
        std::vector<CSVGElementShape*> pool;
        for (uintptr_t i = 1; i <= 3000; ++i)
            pool.push_back(reinterpret_cast<CSVGElementShape*>(i * (i % 3 ? 16 : 4096)));
        QVERIFY(!set.insert(nullptr) && !set.count(nullptr) && !set.erase(nullptr));
        for (int round = 0; round < 2; ++round) {
            for (int step = 0; step < 40000; ++step) {
                CSVGElementShape* s = pool[random.bounded(int(pool.size()))];
                if (random.bounded(3) == 0)
                    QCOMPARE(set.erase(s), model.erase(s));
                else
                    QCOMPARE(set.insert(s), model.insert(s).second);
                QCOMPARE(set.size(), model.size());
            }
            for (CSVGElementShape* s : pool)
                QCOMPARE(set.count(s), model.count(s));
            std::set<CSVGElementShape*> walked;
            set.forEach([&walked](CSVGElementShape* s) { QVERIFY(walked.insert(s).second); });
            QCOMPARE(walked, model);
            set.clear();
            model.clear();
            QVERIFY(set.empty() && !set.count(pool.front()));
        }
    }

    void cellEntriesAreReused()
    {
        // A cell keeps room for its entries and takes back the room of the
        // shapes that leave it: many shapes filed, taken out, moved away and
        // filed anew leave exactly the shapes that are there, each under its
        // id, in id order, and a hit finds them.
        CSVGDocument doc;
        std::map<std::wstring, TestRect*> expected;
        std::vector<TestRect*> all;
        for (int i = 0; i < 600; ++i) {
            const std::wstring id = L"s" + std::to_wstring(i);
            TestRect* r = rect(&doc, 10 + i % 40 * 6, 10 + i / 40 * 6, 5, 5, id);
            doc.GetRootSVGElement()->addChild(r, true, false);
            doc.AddElementToArea(r);
            all.push_back(r);
            expected[id] = r;
        }
        for (int i = 0; i < 600; i += 2) {
            doc.ReMoveElementFromArea(all[size_t(i)]);
            expected.erase(L"s" + std::to_wstring(i));
        }
        for (int i = 1; i < 600; i += 6) {
            all[size_t(i)]->setAttribute(L"x", L"600", true);
            doc.ResettoAreaIfChange(all[size_t(i)]);
            expected.erase(L"s" + std::to_wstring(i));
        }
        for (int i = 0; i < 400; ++i) {
            const std::wstring id = L"t" + std::to_wstring(i);
            TestRect* r = rect(&doc, 10 + i % 40 * 6, 100 + i / 40 * 6, 5, 5, id);
            doc.GetRootSVGElement()->addChild(r, true, false);
            doc.AddElementToArea(r);
            expected[id] = r;
        }
        AreaManager* cell = doc.areaByKey(0);
        QVERIFY(cell);
        QCOMPARE(cell->m_shapes.size(), expected.size());
        auto want = expected.begin();
        for (const auto& entry : cell->m_shapes) {
            QCOMPARE(entry.first.text(), want->first);
            QCOMPARE(entry.second, static_cast<CSVGElementShape*>(want->second));
            ++want;
        }
        for (int i = 1; i < 600; i += 6)
            QVERIFY(filedIn(doc, 568, 0, L"s" + std::to_wstring(i)));
        QCOMPARE(doc.getShapeByPoint(138, 114), static_cast<CSVGElementShape*>(expected.at(L"t101")));
        QCOMPARE(doc.getShapeByPoint(30, 42), static_cast<CSVGElementShape*>(expected.at(L"s203")));
        QVERIFY(!doc.getShapeByPoint(24, 42));  // s202 was taken out
        QVERIFY(!doc.getShapeByPoint(54, 12));  // s7 moved away
    }

    void mergeChildrenFiling()
    {
        CSVGDocument doc;
        TestGroup* weld = merge(&doc, 1);
        TestRect* part = rect(&doc, 0, 0, 10, 10, L"part");
        weld->addChild(part, false, false);
        doc.GetRootSVGElement()->addChild(weld, true, false);
        doc.ResettoAreaIfChange(weld);
        QVERIFY(!filedIn(doc, 0, 0, L"part"));  // only the merge's own outline is shown
        weld->setDrawChild(true);
        doc.ResettoAreaIfChange(weld);
        QVERIFY(filedIn(doc, 0, 0, L"part"));

        TestGroup* attach = merge(&doc, 6);
        TestRect* piece = rect(&doc, 0, 0, 10, 10, L"piece");
        attach->addChild(piece, false, false);
        doc.GetRootSVGElement()->addChild(attach, true, false);
        doc.ResettoAreaIfChange(attach);
        QVERIFY(filedIn(doc, 0, 0, L"piece"));
    }

    // Select all files again only what selecting changes: an open merge
    // closes (its parts leave the grid for its own outline) and a shape
    // with a change pending moves; the cells of the other shapes keep
    // their pictures, and the selection is reported in one call.
    void selectAllFilesOnlyWhatItChanges()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        TestRect* still = rect(&doc, 300, 300, 10, 10, L"still");
        TestRect* moved = rect(&doc, 600, 0, 10, 10, L"moved");
        TestGroup* weld = merge(&doc, 1);
        weld->setAttribute(L"id", L"weld", false);
        TestRect* part = rect(&doc, 0, 600, 10, 10, L"part");
        weld->addChild(part, false, false);
        for (CSVGElement* e : std::initializer_list<CSVGElement*>{still, moved, weld})
            root->addChild(e, true, false);
        weld->setDrawChild(true);
        doc.ResettoAreaIfChange(root);
        QVERIFY(filedIn(doc, 0, 568, L"part"));
        moved->setAttribute(L"x", L"1200", true);
        for (AreaManager* cell : doc.areaList())
            cell->m_dirty = false;

        QSignalSpy one(&doc, &CSVGDocument::sig_addSelectElement);
        QSignalSpy all(&doc, &CSVGDocument::sig_addSelectElements);
        doc.SelectAll();

        QVERIFY(!doc.areaByKey(CSVGDocument::MakeWord(284, 284))->m_dirty);
        QCOMPARE(cellsOfShape(moved), CellList({{1136, 0}}));
        QVERIFY(doc.areaByKey(CSVGDocument::MakeWord(568, 0))->m_dirty);
        QVERIFY(!weld->getDrawChild());
        QVERIFY(!filedIn(doc, 0, 568, L"part"));
        QVERIFY(!moved->IsAttrChange() && !root->IsAttrChange());

        QCOMPARE(one.count(), 0);
        QCOMPARE(all.count(), 1);
        QStringList ids;
        for (const STRUCT_ELEMENT_DATA& record : all.at(0).at(0).value<QList<STRUCT_ELEMENT_DATA>>())
            ids << record.attrs.value(QStringLiteral("id"));
        QCOMPARE(ids, QStringList({"still", "moved", "weld"}));
    }

    // Selecting by ids (the layer panel's clicks) files again only what
    // selecting changes: a merge opened for a part it holds brings its parts
    // into the grid and closing it takes them out, a change pending in a top
    // that holds the selection is filed (with that top); the cells of a
    // layer's shapes keep their pictures when one of them is selected,
    // however many shapes the layer holds.
    void selectingByIdsFilesOnlyWhatItChanges()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        auto* layer = new TestGroup(&doc, L"g", SVGNode::G);
        layer->setAttribute(L"id", L"layer", false);
        TestRect* a = rect(&doc, 300, 0, 10, 10, L"a");
        TestRect* b = rect(&doc, 300, 300, 10, 10, L"b");
        layer->addChild(a, false, false);
        layer->addChild(b, false, false);
        TestGroup* weld = merge(&doc, 1);
        weld->setAttribute(L"id", L"weld", false);
        weld->addChild(rect(&doc, 600, 600, 10, 10, L"part"), false, false);
        for (CSVGElement* e : std::initializer_list<CSVGElement*>{layer, weld})
            root->addChild(e, true, false);
        doc.ResettoAreaIfChange(root);
        QVERIFY(!filedIn(doc, 568, 568, L"part"));
        const auto clean = [&doc] {
            for (AreaManager* cell : doc.areaList())
                cell->m_dirty = false;
        };
        const auto anyDirty = [&doc] {
            for (AreaManager* cell : doc.areaList())
                if (cell->m_dirty)
                    return true;
            return false;
        };

        clean();
        doc.AddToSelects({QStringLiteral("a")});
        QCOMPARE(doc.GetSelectElements().size(), 1);
        QVERIFY(!anyDirty());

        doc.AddToSelects({QStringLiteral("part")});
        QVERIFY(weld->getDrawChild());
        QVERIFY(filedIn(doc, 568, 568, L"part"));

        clean();
        doc.AddToSelects({QStringLiteral("b")});
        QVERIFY(!weld->getDrawChild());
        QVERIFY(!filedIn(doc, 568, 568, L"part"));
        QVERIFY(!doc.areaByKey(CSVGDocument::MakeWord(284, 0))->m_dirty);
        QVERIFY(!doc.areaByKey(CSVGDocument::MakeWord(284, 284))->m_dirty);

        a->setAttribute(L"x", L"1200", true);
        clean();
        doc.AddToSelects({QStringLiteral("b")});
        QCOMPARE(cellsOfShape(a), CellList({{1136, 0}}));
        QVERIFY(!a->IsAttrChange());
    }

    void textBounds()
    {
        CSVGDocument doc;
        auto* text = new TestText(&doc);
        text->setAttribute(L"id", L"t", false);
        QPainterPath outline;
        outline.addRect(0, 0, 40, 10);
        text->setPath(outline);
        doc.GetRootSVGElement()->addChild(text, true, false);
        doc.AddElementToArea(text);
        QCOMPARE(cellsOfShape(text), CellList({{0, 0}}));

        // Editing: the editing frame counts.
        text->setEditState(true);
        text->editRect = QRectF(0, 0, 300, 10);
        doc.AddElementToArea(text);
        QCOMPARE(cellsOfShape(text), CellList({{0, 0}, {284, 0}}));

        // A curved text with its guide circle shown.
        text->setEditState(false);
        text->curvature = 30;
        text->guide.addEllipse(QRectF(-10, 0, 20, 20));
        doc.AddElementToArea(text);
        QCOMPARE(cellsOfShape(text), CellList({{0, 0}}));
        text->setAttribute(L"text-curvature-circle", L"1", false);
        doc.AddElementToArea(text);
        QCOMPARE(cellsOfShape(text), CellList({{-284, 0}, {0, 0}}));
    }

    void selectedElementsRefiled()
    {
        CSVGDocument doc;
        CSVGElement* g = doc.createElement(L"g");
        TestRect* r = rect(&doc, 0, 0, 10, 10, L"r");
        g->addChild(r, false, false);
        doc.GetRootSVGElement()->addChild(g, true, false);
        doc.AddElementToArea(static_cast<CSVGElementShape*>(g));
        doc.AddToSelect(r);
        r->setAttribute(L"x", L"300", true);
        doc.ResetSelectElementToAreaIfChange();
        QCOMPARE(cellsOfShape(r), CellList({{284, 0}}));
        QVERIFY(!filedIn(doc, 0, 0, L"r"));
        QVERIFY(doc.needRedrawAreas() && doc.needRedrawBackground() && doc.needRedrawForeground());
    }

    void hitOrder()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        TestRect* path = rect(&doc, 0, 0, 50, 50, L"path_a");
        TestRect* locked = rect(&doc, 0, 0, 50, 50, L"rect_b");
        locked->SetLock(true);
        root->addChild(path, true, false);
        root->addChild(locked, true, false);
        doc.ResettoAreaIfChange(root);
        doc.PrepareDraw();
        QVERIFY(locked->getIndex() > path->getIndex());
        QCOMPARE(doc.getShapeByPoint(10, 10), static_cast<CSVGElementShape*>(path));
        QCOMPARE(doc.getShapeByPoint(100, 100), static_cast<CSVGElementShape*>(nullptr));

        // The topmost unlocked shape wins.
        TestRect* top = rect(&doc, 0, 0, 20, 20, L"top");
        root->addChild(top, true, false);
        doc.AddElementToArea(top);
        doc.ReSetAllElementIndex();
        QCOMPARE(doc.getShapeByPoint(10, 10), static_cast<CSVGElementShape*>(top));
        QCOMPARE(doc.getShapeByPoint(30, 30), static_cast<CSVGElementShape*>(path));

        // The children of a locked container can still be hit.
        CSVGElement* g = doc.createElement(L"g");
        TestRect* inner = rect(&doc, 200, 200, 20, 20, L"inner");
        g->addChild(inner, false, false);
        root->addChild(g, true, false);
        auto* lockedGroup = static_cast<CSVGElementShape*>(g);
        lockedGroup->SetLock(true);
        CSVGElementShape* hit = nullptr;
        doc.getShapeShape(lockedGroup, 210, 210, hit);
        QCOMPARE(hit, static_cast<CSVGElementShape*>(inner));

        // An entry whose id the document no longer maps to it is skipped.
        doc.removeFromId(top);
        QCOMPARE(doc.getShapeByPoint(10, 10), static_cast<CSVGElementShape*>(path));

        // A point outside every cell makes no cell.
        const size_t cells = doc.areaList().size();
        QCOMPARE(doc.getShapeByPoint(-5000, -5000), static_cast<CSVGElementShape*>(nullptr));
        QCOMPARE(doc.areaList().size(), cells);
        CSVGDocument empty;
        QCOMPARE(empty.getShapeByPoint(0, 0), static_cast<CSVGElementShape*>(nullptr));
    }

    void hugeShapeMakesNoCells()
    {
        // A 51-byte file whose rectangle would touch about 1.1e8 cells.
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(L"<svg><rect width=\"3000000\" height=\"3000000\"/></svg>", QStringLiteral("x")));
        QVERIFY(doc.areaList().size() <= 1);
        QCOMPARE(doc.largeShapeCount(), size_t(1));
        size_t filed = 0;
        std::function<void(CSVGElement*)> count = [&](CSVGElement* e) {
            if (e->IsShape() && !static_cast<CSVGElementShape*>(e)->areaList().empty()) {
                ++filed;
                QCOMPARE(static_cast<CSVGElementShape*>(e)->areaList().size(), size_t(1));
            }
            for (CSVGElement* child : e->childList())
                count(child);
        };
        count(doc.GetRootSVGElement());
        QCOMPARE(filed, size_t(1));
    }

    void loadFilesAsShapesFiledOneByOne()
    {
        // A load files its shapes once, where the import leaves them: the
        // cells, their entries and each shape's list of cells are those of
        // the same shapes filed one at a time, in document order (a later
        // shape of a repeated id takes the entry).
        std::wstring text =
            L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"1200\">"
            L"<path id=\"edge\" d=\"M270 10 h30 v30 h-30 z\"/>"
            L"<path id=\"curves\" d=\"M500 500 C520 480 560 480 580 500 S640 520 660 500 Q680 480 700 500 T740 500\"/>"
            L"<path id=\"arc\" d=\"m900 300 a120 80 30 1 1 200 100\"/>"
            L"<rect id=\"twin\" x=\"40\" y=\"600\" width=\"30\" height=\"30\"/>"
            L"<rect id=\"twin\" x=\"600\" y=\"40\" width=\"30\" height=\"30\"/>"
            L"<g transform=\"translate(300 250) rotate(20)\">"
            L"<circle id=\"round\" cx=\"0\" cy=\"0\" r=\"60\"/>"
            L"<ellipse cx=\"400\" cy=\"10\" rx=\"200\" ry=\"20\"/></g>"
            L"<rect id=\"huge\" x=\"0\" y=\"0\" width=\"30000\" height=\"30000\"/>";
        text += scatteredPaths(60, 31, 47, 40);
        text += L"</svg>";
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(text, QStringLiteral("grid")));
        std::vector<CSVGElementShape*> shapes;
        leafShapes(doc.GetRootSVGElement(), shapes);
        QCOMPARE(shapes.size(), size_t(68));
        const CellEntries loaded = entriesOf(doc);
        std::vector<CellList> loadedCells;
        for (CSVGElementShape* shape : shapes)
            loadedCells.push_back(cellsOfShape(shape));
        QVERIFY(loaded.size() > 4);
        QCOMPARE(doc.largeShapeCount(), size_t(1));

        for (CSVGElementShape* shape : shapes)
            doc.ReMoveElementFromArea(shape);
        QVERIFY(entriesOf(doc).empty());
        QCOMPARE(doc.largeShapeCount(), size_t(0));
        for (CSVGElementShape* shape : shapes)
            doc.AddElementToArea(shape);
        QCOMPARE(entriesOf(doc), loaded);
        QCOMPARE(doc.largeShapeCount(), size_t(1));
        for (size_t i = 0; i < shapes.size(); ++i)
            QCOMPARE(cellsOfShape(shapes[i]), loadedCells[i]);
    }

    void resetFilesAsShapesFiledOneByOne_data()
    {
        QTest::addColumn<bool>("large");
        QTest::newRow("grid shapes only") << false;
        QTest::newRow("with a large shape") << true;
    }

    void resetFilesAsShapesFiledOneByOne()
    {
        // A reset files a container's shapes with it and skips them on the
        // way down: the grid it leaves (cells and their order, redraw
        // marks, entries, each shape's cells, large shapes) is the one the
        // same shapes filed one at a time leave, over groups and
        // transforms, hidden shapes, texts, a repeated id, a large shape
        // and merges.
        QFETCH(bool, large);
        std::wstring text =
            L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"1200\">"
            L"<g id=\"layer\" transform=\"translate(40 30)\">"
            L"<g transform=\"rotate(15 500 500)\"><path id=\"p1\" d=\"M270 10 h30 v30 h-30 z\"/>"
            L"<path id=\"p2\" d=\"M500 500 C520 480 560 480 580 500 S640 520 660 500\"/></g>"
            L"<rect id=\"twin\" x=\"40\" y=\"40\" width=\"30\" height=\"30\"/>"
            L"<rect id=\"twin\" x=\"60\" y=\"50\" width=\"30\" height=\"30\"/>"
            L"<rect visibility=\"hidden\" x=\"1500\" y=\"900\" width=\"30\" height=\"30\"/>"
            L"<g visibility=\"hidden\"><circle cx=\"1200\" cy=\"200\" r=\"40\"/></g>"
            L"<text x=\"700\" y=\"700\" font-size=\"40\">Grid<tspan x=\"700\" dy=\"50\">two</tspan></text>"
            L"</g>";
        text += scatteredPaths(40, 131, 67, 300);
        if (large)
            text += L"<rect id=\"huge\" x=\"0\" y=\"0\" width=\"30000\" height=\"30000\"/>";
        text += L"</svg>";
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        // Takes every shape out of the grid and clears the redraw marks;
        // false when an entry is left.
        auto takeAllOut = [&doc](const std::vector<CSVGElementShape*>& shapes) {
            for (CSVGElementShape* shape : shapes)
                doc.ReMoveElementFromArea(shape);
            for (AreaManager* cell : doc.areaList())
                cell->m_dirty = false;
            return entriesOf(doc).empty();
        };
        // The grid as it stands, then after every shape was taken out and
        // filed again one at a time.
        auto compareWithOneByOne = [&doc, &root, &takeAllOut]() {
            std::vector<CSVGElementShape*> shapes;
            allShapes(root, shapes);
            const GridState reset = gridState(doc, shapes);
            for (const auto& cell : reset.cells)
                if (!std::get<2>(cell).empty() && !std::get<1>(cell))
                    return false;  // a filed cell is to be drawn again
            if (!takeAllOut(shapes))
                return false;
            fileOneByOne(doc, root);
            return gridState(doc, shapes) == reset && reset.cells.size() > 8;
        };
        QVERIFY(doc.LoadFromBuff(text, QStringLiteral("grid")));
        root = doc.GetRootSVGElement();
        QCOMPARE(doc.largeShapeCount(), size_t(large ? 1 : 0));
        QVERIFY(compareWithOneByOne());

        // Shapes the user hid, groups among them: they keep their cells
        // but are filed in none.
        std::vector<CSVGElementShape*> loaded;
        allShapes(root, loaded);
        size_t hidden = 0;
        for (size_t i = 1; i < loaded.size(); i += 7, ++hidden)
            loaded[i]->SetShow(false);
        QVERIFY(hidden > 4);
        // Merges: a plain one shows its own outline only, an attached one
        // its parts.
        TestGroup* weld = merge(&doc, 1);
        weld->addChild(rect(&doc, 300, 300, 20, 20, L"weldA"), false, false);
        weld->addChild(rect(&doc, 900, 320, 20, 20, L"weldB"), false, false);
        TestGroup* attach = merge(&doc, MERGE_ATTACH);
        attach->addChild(rect(&doc, 1300, 600, 20, 20, L"piece"), false, false);
        root->addChild(weld, true, false);
        root->addChild(attach, true, false);
        // Two shapes under one id in one cell: the later one takes the entry.
        root->addChild(rect(&doc, 100, 100, 20, 20, L"same"), false, false);
        root->addChild(rect(&doc, 110, 110, 20, 20, L"same"), false, false);
        for (AreaManager* cell : doc.areaList())
            cell->m_dirty = false;
        doc.ResettoAreaIfChange(root);
        QVERIFY(compareWithOneByOne());
        // The same again through a reset of a grid with nothing filed.
        std::vector<CSVGElementShape*> shapes;
        allShapes(root, shapes);
        const GridState filed = gridState(doc, shapes);
        QVERIFY(takeAllOut(shapes));
        doc.ResettoAreaIfChange(root);
        QVERIFY(gridState(doc, shapes) == filed);
    }

    void largeShapesAreHitAndDrawn()
    {
        CSVGDocument doc;
        doc.Resize(600, 400);
        CSVGElement* root = doc.GetRootSVGElement();
        TestRect* huge = rect(&doc, 0, 0, 3.0e6f, 3.0e6f, L"huge");
        TestRect* small = rect(&doc, 10, 10, 20, 20, L"small");
        root->addChild(huge, true, false);
        root->addChild(small, true, false);
        doc.ResettoAreaIfChange(root);
        doc.ReSetAllElementIndex();
        QCOMPARE(doc.largeShapeCount(), size_t(1));
        QCOMPARE(cellsOfShape(small), CellList({{0, 0}}));
        const size_t cells = doc.areaList().size();

        // Hit order holds across the grid and the large shapes.
        QCOMPARE(doc.getShapeByPoint(15, 15), static_cast<CSVGElementShape*>(small));
        QCOMPARE(doc.getShapeByPoint(100, 100), static_cast<CSVGElementShape*>(huge));
        QCOMPARE(doc.getShapeByPoint(2900000, 2900000), static_cast<CSVGElementShape*>(huge));
        QCOMPARE(doc.getShapeByPoint(-5000, -5000), static_cast<CSVGElementShape*>(nullptr));
        QCOMPARE(doc.areaList().size(), cells);  // hit tests make no cell

        // A large shape shows in the cells of the view; filing it marks them.
        QImage canvas(600, 400, QImage::Format_ARGB32);
        {
            QPainter painter(&canvas);
            doc.Draw(&painter);
        }
        QVERIFY(huge->drawCount > 0);
        QVERIFY(!doc.areaList().empty());
        for (AreaManager* cell : doc.areaList())
            cell->m_dirty = false;
        huge->setAttribute(L"x", L"-100", true);
        doc.ResettoAreaIfChange(huge);
        for (AreaManager* cell : doc.areaList())
            QVERIFY(cell->m_dirty);
        QCOMPARE(doc.getShapeByPoint(-50, 100), static_cast<CSVGElementShape*>(huge));

        // Shrunk, it goes back to the grid; removed, it is nowhere.
        huge->setAttribute(L"width", L"100", true);
        huge->setAttribute(L"height", L"100", true);
        doc.ResettoAreaIfChange(huge);
        QCOMPARE(doc.largeShapeCount(), size_t(0));
        QCOMPARE(cellsOfShape(huge), CellList({{-284, 0}, {0, 0}}));
        huge->setAttribute(L"width", L"1e12", true);
        doc.ResettoAreaIfChange(huge);
        QCOMPARE(doc.largeShapeCount(), size_t(1));
        QVERIFY(!filedIn(doc, 0, 0, L"huge"));
        doc.ReMoveElementFromArea(huge);
        QCOMPARE(doc.largeShapeCount(), size_t(0));
        QVERIFY(huge->areaList().empty());
        QCOMPARE(doc.getShapeByPoint(100, 100), static_cast<CSVGElementShape*>(nullptr));
    }

    void cellCap_data()
    {
        constexpr float kSide = 64 * AreaManager::kCellSize;
        QTest::addColumn<CSVGRectF>("bounds");
        QTest::addColumn<bool>("large");
        QTest::newRow("64 x 64 cells") << CSVGRectF(0, 0, kSide - 1, kSide - 1) << false;
        QTest::newRow("65 columns") << CSVGRectF(0, 0, kSide, 10) << false;
        QTest::newRow("65 x 65 cells") << CSVGRectF(0, 0, kSide, kSide) << true;
        QTest::newRow("a long thin line") << CSVGRectF(0, 0, 2.0e6f, 0) << true;
        QTest::newRow("beyond the key range") << CSVGRectF(2.0e9f, 0, 10, 10) << true;
    }

    void cellCap()
    {
        QFETCH(CSVGRectF, bounds);
        QFETCH(bool, large);
        CSVGDocument doc;
        TestRect* r = rect(&doc, bounds.x, bounds.y, bounds.width, bounds.height, L"r");
        doc.GetRootSVGElement()->addChild(r, true, false);
        doc.AddElementToArea(r);
        QCOMPARE(doc.largeShapeCount(), size_t(large ? 1 : 0));
        QVERIFY(doc.areaList().size() <= size_t(AreaManager::kMaxCellsPerShape));
        QCOMPARE(r->areaList().empty(), false);
    }

    void destroyedShapeLeavesItsCells()
    {
        CSVGDocument doc;
        TestRect* r = rect(&doc, 0, 0, 10, 10, L"r");
        doc.GetRootSVGElement()->addChild(r, true, false);
        doc.AddElementToArea(r);
        r->setAttribute(L"id", L"renamed", false);  // filed under its old id
        doc.GetRootSVGElement()->deleteChild(r);
        AreaManager* cell = doc.areaByKey(0);
        for (const auto& entry : cell->m_shapes)
            QVERIFY(entry.second != static_cast<CSVGElementShape*>(r));
    }

    void fileFromSecondThreadWhileDrawing()
    {
        CSVGDocument doc;
        doc.Resize(600, 400);
        constexpr int kShapes = 200;
        std::vector<std::unique_ptr<TestRect>> previews;
        for (int i = 0; i < kShapes; ++i) {
            auto* r =
                rect(&doc, float((i * 37) % 1500), float((i * 53) % 900), 30, 30, L"offset_" + std::to_wstring(i));
            r->setAttribute(L"offset-preview", L"1", false);
            // Outlines and styles are built before the job starts; the job
            // only reads them.
            r->setDistortPath(r->GetPainterPath());
            r->GetPen();
            previews.emplace_back(r);
        }
        std::atomic<bool> done{false};
        std::atomic<bool> drawing{false};
        QThread* job = QThread::create([&] {
            // Start filing only once the first frame is under way, so the two
            // really overlap even on a loaded machine.
            while (!drawing)
                QThread::yieldCurrentThread();
            for (int round = 0; round < 3; ++round)
                for (auto& r : previews)
                    doc.AddElementToArea(r.get());
            done = true;
        });
        job->start();
        QImage canvas(600, 400, QImage::Format_ARGB32);
        int frames = 0;
        do {
            QPainter painter(&canvas);
            doc.SetNeedRepaintAll();
            drawing = true;
            doc.Draw(&painter);
            ++frames;
        } while (!done && frames < 10000);
        QVERIFY(job->wait(60000));
        delete job;
        QVERIFY(frames > 0);
        for (auto& r : previews)
            QVERIFY(!r->areaList().empty());
        // A final frame draws the previews filed in view (off the tree).
        QPainter painter(&canvas);
        doc.SetNeedRepaintAll();
        for (auto& r : previews)
            r->drawCount = 0;
        doc.Draw(&painter);
        QVERIFY(previews[0]->drawCount > 0);
        previews.clear();
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgDocumentGrid)
#include "tst_svg_document_grid.moc"
