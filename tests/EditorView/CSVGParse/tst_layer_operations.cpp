// The layer operations on the parse worker, end to end through the
// document: the worker reads copies of the selection, the document pushes
// the composite it hands back, and undo / redo take the edit back and
// forth. Outlines are checked by sample points.

#include "TestSupport.h"

#include "parse_fixtures.h"

#include "SVGDocument/SVGDocumentHost.h"
#include "SVGElementDistort.h"
#include "SVGElementMerge.h"
#include "SVGElementText.h"
#include "Undo/SVGElementUndoCommand.h"

#include <QMutex>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

using namespace parsefx;

namespace {

using Attributes = std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>;

CSVGElement* makePath(CSVGDocument& doc, const QString& d, Attributes attributes, CSVGElement* parent)
{
    CSVGElement* e = doc.createElement(L"path");
    e->setAttribute(L"id", doc.GenerateId(L"path"), true);
    e->setAttribute(L"d", d.toStdWString(), true);
    for (const auto& a : attributes)
        e->setAttribute(a.first, a.second, true);
    shape(e)->resetPath();
    doc.updateParentElementRect(e, true, nullptr);
    parent->addChild(e, true, true);
    return e;
}

QString rect(double x, double y, double w, double h)
{
    return QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z").arg(x).arg(y).arg(x + w).arg(y + h);
}

// A path of the design (child of `parent`, the root by default).
CSVGElement* addRect(CSVGDocument& doc, double x, double y, double w, double h, Attributes attributes = {},
                     CSVGElement* parent = nullptr)
{
    return makePath(doc, rect(x, y, w, h), attributes, parent ? parent : doc.GetRootSVGElement());
}

// A circle drawn as a path (cubic quarters).
CSVGElement* addCircle(CSVGDocument& doc, double cx, double cy, double r, Attributes attributes = {},
                       CSVGElement* parent = nullptr)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return makePath(doc, ws(global.pathToString(p)), attributes, parent ? parent : doc.GetRootSVGElement());
}

CSVGElement* addContainer(CSVGDocument& doc, const wchar_t* tag, int mergeType = MERGE_NONE, Attributes attributes = {})
{
    CSVGElement* g = doc.createElement(tag);
    g->setAttribute(L"id", doc.GenerateId(tag), true);
    if (mergeType != MERGE_NONE)
        g->setMergeType(mergeType);
    for (const auto& a : attributes)
        g->setAttribute(a.first, a.second, true);
    doc.GetRootSVGElement()->addChild(g, true, true);
    return g;
}

void refresh(CSVGDocument& doc, CSVGElement* container)
{
    container->setPathHasChanged(true);
    shape(container)->resetPath();
    doc.updateParentElementRect(container, true, nullptr);
}

QVector<CSVGElement*> childrenOf(CSVGElement* parent)
{
    return QVector<CSVGElement*>(parent->childList().begin(), parent->childList().end());
}

// The sub-commands of a composite in push order, by class.
QStringList kinds(UndoCommandComposite* composite)
{
    QStringList out;
    QVector<SVGElementUndoCommand*> actions = composite->GetActions();
    for (SVGElementUndoCommand* c : actions) {
        if (dynamic_cast<UndoCommandDelete*>(c))
            out << "Delete";
        else if (dynamic_cast<UndoCommandAdd*>(c))
            out << "Add";
        else if (dynamic_cast<UndoCommanMerge*>(c))
            out << "Merge";
        else if (dynamic_cast<UndoCommanGroup*>(c))
            out << "Group";
        else if (dynamic_cast<UndoCommanDistort*>(c))
            out << "Distort";
        else if (dynamic_cast<UndoCommandAttr*>(c))
            out << "Attr";
        else
            out << "?";
    }
    return out;
}

// One request through the document; the composite it pushed, or null.
class Requests {
public:
    explicit Requests(CSVGDocument& doc) : m_doc(doc) {}

    UndoCommandComposite* merge(QVector<CSVGElement*> selection, MERGE_TYPE kind)
    {
        const int before = stack()->count();
        m_doc.requestLayerMerge(selection, new UndoCommandComposite(&m_doc), kind);
        return finish(before);
    }
    UndoCommandComposite* distort(QVector<CSVGElement*> selection, int type, int value, bool preview,
                                  UndoCommandComposite* composite)
    {
        const int before = stack()->count();
        m_doc.requestLayerDistort(selection, composite,
                                  {{"distortType", type}, {"distortValue", value}, {"bPreView", preview}});
        return finish(before);
    }
    UndoCommandComposite* curvature(QVector<CSVGElement*> selection, int value, bool record)
    {
        const int before = stack()->count();
        m_doc.requestLayerCurvature(selection, record ? new UndoCommandComposite(&m_doc) : nullptr, value);
        return finish(before);
    }
    QUndoStack* stack() const { return m_doc.undoManager()->stack(); }

private:
    UndoCommandComposite* finish(int before)
    {
        if (!testsupport::waitUntil([&] { return !m_doc.isBusy(); }))
            return nullptr;
        if (stack()->count() == before)
            return nullptr;
        return static_cast<UndoCommandComposite*>(const_cast<QUndoCommand*>(stack()->command(stack()->count() - 1)));
    }

    CSVGDocument& m_doc;
};

bool covers(CSVGElement* e, double x, double y)
{
    return shape(e)->GetPainterPath().contains(QPointF(x, y));
}

// Calls of the distortion library, recorded; each input comes back as a
// 10 x 10 square at (100 k, 0), k its position.
struct DistortCalls {
    static QMutex mutex;
    static int calls;
    static int workerCalls;
    static int texts;
    static float value;
    static int style;

    static std::vector<CNCContourList> record(std::vector<std::string> inputs, float v, int s)
    {
        QMutexLocker lock(&mutex);
        ++calls;
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++workerCalls;
        texts = static_cast<int>(inputs.size());
        value = v;
        style = s;
        std::vector<CNCContourList> out;
        for (size_t k = 0; k < inputs.size(); ++k) {
            const double x = 100.0 * k;
            auto line = [](double x0, double y0, double x1, double y1) {
                FitCurves::BezierCurve c;
                c.p0 = {x0, y0};
                c.c1 = {x0, y0};
                c.c2 = {x1, y1};
                c.p3 = {x1, y1};
                return c;
            };
            out.push_back(
                {{line(x, 0, x + 10, 0), line(x + 10, 0, x + 10, 10), line(x + 10, 10, x, 10), line(x, 10, x, 0)}});
        }
        return out;
    }
    static int callCount()
    {
        QMutexLocker lock(&mutex);
        return calls;
    }
    static int workerCallCount()
    {
        QMutexLocker lock(&mutex);
        return workerCalls;
    }
};
QMutex DistortCalls::mutex;
int DistortCalls::calls = 0;
int DistortCalls::workerCalls = 0;
int DistortCalls::texts = 0;
float DistortCalls::value = 0;
int DistortCalls::style = 0;

QString translated(const char* key)
{
    return QCoreApplication::translate("CSVGParse", key);
}

}  // namespace

class TestLayerOperations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!testFontFamily().isEmpty()); }
    void cleanup() { CSVGElementDistort::setDistortFunction(nullptr); }

    void unifyGroupsTheInputsWhereTheFirstWas()
    {
        CSVGDocument doc;
        CSVGElement* before = addRect(doc, 500, 500, 5, 5);
        CSVGElement* square = addRect(doc, 0, 0, 40, 40, {{L"fill", L"#FF0000"}, {L"ctype", L"_ct_jc"}});
        CSVGElement* circle = addCircle(doc, 40, 20, 15, {{L"fill", L"#00FF00"}, {L"ctype", L"_ct_bw"}});
        CSVGElement* root = doc.GetRootSVGElement();
        Requests requests(doc);
        UndoCommandComposite* composite = requests.merge({square, circle}, MERGE_UNIFY);
        QVERIFY(composite);
        QCOMPARE(kinds(composite), QStringList{"Merge"});
        CSVGElement* group = root->getChild(1);
        QCOMPARE(ws(group->getTagName()), QStringLiteral("merge"));
        QCOMPARE(group->getMergeType(), int(MERGE_UNIFY));
        QCOMPARE(attr(group, L"name"), translated("cut_Unify"));
        QCOMPARE(attr(group, L"fill"), QStringLiteral("#FF0000"));
        QCOMPARE(attr(group, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(group->getChild(0), square);
        QCOMPARE(group->getChild(1), circle);
        QVERIFY(covers(group, 5, 5) && covers(group, 50, 20));
        QVERIFY(!covers(group, 80, 80));
        QVERIFY(doc.parseHandover().lentCount() == 0);

        requests.stack()->undo();
        QCOMPARE(root->getChildCount(), 3u);
        QCOMPARE(root->getChild(0), before);
        QCOMPARE(root->getChild(1), square);
        QCOMPARE(root->getChild(2), circle);
        requests.stack()->redo();
        QCOMPARE(root->getChild(1), group);
        QCOMPARE(group->getChildCount(), 2u);
    }

    void booleanOutlines_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("nameKey");
        QTest::newRow("subtract: circle cuts a hole") << int(MERGE_SUBTRACT) << "square, circle inside"
                                                      << "5,5"
                                                      << "50,50;200,200"
                                                      << "cut_subtract";
        QTest::newRow("intersect of overlapping squares") << int(MERGE_INTERSECT) << "overlapping squares"
                                                          << "35,35"
                                                          << "5,5;65,65"
                                                          << "cut_intersect";
        QTest::newRow("difference of three: odd cover only") << int(MERGE_DIFFERENCE) << "three squares"
                                                             << "5,5;35,35"
                                                             << "25,25;15,35"
                                                             << "cut_differenceSet";
        QTest::newRow("difference of one visible leaf") << int(MERGE_DIFFERENCE) << "one visible"
                                                        << "5,5;35,35"
                                                        << "45,45"
                                                        << "cut_differenceSet";
        QTest::newRow("unify skips a hidden first child") << int(MERGE_UNIFY) << "group, hidden first"
                                                          << "65,5"
                                                          << "5,5"
                                                          << "cut_Unify";
        QTest::newRow("unify keeps an unusual visibility") << int(MERGE_UNIFY) << "collapse"
                                                           << "5,5;65,5"
                                                           << "45,5"
                                                           << "cut_Unify";
        QTest::newRow("a subtract group is one leaf") << int(MERGE_UNIFY) << "nested subtract"
                                                      << "5,5;65,5"
                                                      << "20,20"
                                                      << "cut_Unify";
    }

    void booleanOutlines()
    {
        QFETCH(int, kind);
        QFETCH(QString, fixture);
        QFETCH(QString, inside);
        QFETCH(QString, outside);
        QFETCH(QString, nameKey);
        CSVGDocument doc;
        QVector<CSVGElement*> selection;
        QString styleFill;
        if (fixture == "square, circle inside") {
            selection = {addRect(doc, 0, 0, 100, 100, {{L"fill", L"#111111"}}), addCircle(doc, 50, 50, 20)};
            styleFill = "#111111";
        } else if (fixture == "overlapping squares") {
            selection = {addRect(doc, 0, 0, 40, 40, {{L"fill", L"#222222"}}), addRect(doc, 30, 30, 40, 40)};
            styleFill = "#222222";
        } else if (fixture == "three squares") {
            // A and B overlap at (20..30, 20..30), all three at (30..40, 30..40)
            selection = {addRect(doc, 0, 0, 40, 40, {{L"fill", L"#333333"}}), addRect(doc, 20, 20, 20, 20),
                         addRect(doc, 10, 30, 30, 10)};
            styleFill = "#333333";
        } else if (fixture == "one visible") {
            selection = {addRect(doc, 0, 0, 40, 40, {{L"fill", L"#444444"}}),
                         addRect(doc, 40, 40, 40, 40, {{L"visibility", L"hidden"}})};
            styleFill = "#444444";
        } else if (fixture == "group, hidden first") {
            CSVGElement* g = addContainer(doc, L"g");
            addRect(doc, 0, 0, 10, 10, {{L"visibility", L"hidden"}, {L"fill", L"#000001"}}, g);
            addRect(doc, 60, 0, 10, 10, {{L"fill", L"#000002"}}, g);
            refresh(doc, g);
            selection = {g};
            styleFill = "#000002";
        } else if (fixture == "collapse") {
            selection = {addRect(doc, 0, 0, 10, 10, {{L"visibility", L"collapse"}, {L"fill", L"#000003"}}),
                         addRect(doc, 60, 0, 10, 10)};
            styleFill = "#000003";
        } else {
            CSVGElement* subtract = addContainer(doc, L"merge", MERGE_SUBTRACT, {{L"fill", L"#000004"}});
            addRect(doc, 0, 0, 40, 40, {}, subtract);
            addRect(doc, 10, 10, 20, 20, {}, subtract);
            refresh(doc, subtract);
            selection = {subtract, addRect(doc, 60, 0, 10, 10)};
            styleFill = "#000004";
        }
        Requests requests(doc);
        UndoCommandComposite* composite = requests.merge(selection, MERGE_TYPE(kind));
        QVERIFY(composite);
        CSVGElement* group = doc.GetRootSVGElement()->getChild(0);
        QCOMPARE(group->getMergeType(), kind);
        QCOMPARE(attr(group, L"name"), translated(qPrintable(nameKey)));
        QCOMPARE(attr(group, L"fill"), styleFill);
        for (const QString& p : inside.split(';'))
            QVERIFY2(covers(group, p.section(',', 0, 0).toDouble(), p.section(',', 1).toDouble()), qPrintable(p));
        for (const QString& p : outside.split(';'))
            QVERIFY2(!covers(group, p.section(',', 0, 0).toDouble(), p.section(',', 1).toDouble()), qPrintable(p));
        // Undo puts the inputs back, redo groups them again.
        requests.stack()->undo();
        QCOMPARE(doc.GetRootSVGElement()->getChild(0), selection.first());
        requests.stack()->redo();
        QCOMPARE(doc.GetRootSVGElement()->getChild(0), group);
    }

    void emptyResultsWarnAndChangeNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("subtract, square inside circle") << int(MERGE_SUBTRACT) << true;
        QTest::newRow("intersect of disjoint shapes") << int(MERGE_INTERSECT) << false;
        QTest::newRow("weld of hidden shapes") << int(MERGE_WELD) << false;
        QTest::newRow("unify of hidden shapes") << int(MERGE_UNIFY) << false;
    }

    void emptyResultsWarnAndChangeNothing()
    {
        QFETCH(int, kind);
        QFETCH(bool, reversed);
        CSVGDocument doc;
        QVector<CSVGElement*> selection;
        if (reversed) {
            selection = {addCircle(doc, 50, 50, 10), addRect(doc, 0, 0, 100, 100)};
        } else if (kind == MERGE_INTERSECT) {
            selection = {addRect(doc, 0, 0, 10, 10), addRect(doc, 50, 50, 10, 10)};
        } else {
            selection = {addRect(doc, 0, 0, 10, 10, {{L"visibility", L"hidden"}}),
                         addRect(doc, 50, 50, 10, 10, {{L"visibility", L"none"}})};
        }
        QSignalSpy warn(&doc, &CSVGDocument::sig_showWarnContent);
        Requests requests(doc);
        QVERIFY(!requests.merge(selection, MERGE_TYPE(kind)));
        QCOMPARE(warn.count(), 1);
        QCOMPARE(warn.at(0).at(0).toString(), translated("cut_group_noresult"));
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 2u);
        QCOMPARE(doc.GetRootSVGElement()->getChild(0), selection.at(0));
        QCOMPARE(doc.parseHandover().inFlightCount(), 0);
    }

    void weldReplacesTheInputsByOnePath()
    {
        CSVGDocument doc;
        CSVGElement* g = addContainer(doc, L"g");
        CSVGElement* a = addRect(doc, 0, 0, 20, 20, {{L"fill", L"#ABCDEF"}, {L"ctype", L"_ct_jc"}}, g);
        CSVGElement* hidden = addRect(doc, 100, 100, 20, 20, {{L"visibility", L"hidden"}}, g);
        a->setGoodsInfo({{QStringLiteral("ga"), 3}});
        hidden->setGoodsInfo({{QStringLiteral("gh"), 3}});
        refresh(doc, g);
        CSVGElement* b = addRect(doc, 10, 0, 20, 20);
        b->setGoodsInfo({{QStringLiteral("gb"), 3}});
        b->setTopicInfo({QStringLiteral("tb")});
        CSVGElement* last = addRect(doc, 300, 300, 5, 5);
        Requests requests(doc);
        UndoCommandComposite* composite = requests.merge({g, b}, MERGE_WELD);
        QVERIFY(composite);
        QCOMPARE(kinds(composite), (QStringList{"Delete", "Delete", "Add"}));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildCount(), 2u);
        // The shape that lay above the welded ones stays above their path.
        QCOMPARE(root->getChild(1), last);
        CSVGElement* path = root->getChild(0);
        QCOMPARE(ws(path->getTagName()), QStringLiteral("path"));
        QCOMPARE(attr(path, L"name"), translated("cut_weldResult"));
        QCOMPARE(attr(path, L"fill"), QStringLiteral("#ABCDEF"));
        QVERIFY(!attr(path, L"d").isEmpty());
        QVERIFY(covers(path, 5, 5) && covers(path, 25, 5));
        QVERIFY(!covers(path, 110, 110));
        QCOMPARE(path->goodsInfo(), (QVector<GoodsInfo>{{QStringLiteral("ga"), 3}, {QStringLiteral("gb"), 3}}));
        QCOMPARE(path->topicIds(), QVector<QString>{QStringLiteral("tb")});
        // Undo brings both inputs back and takes the path away.
        requests.stack()->undo();
        QCOMPARE(root->getChildCount(), 3u);
        QVERIFY(root->hasChildElement(g) && root->hasChildElement(b) && root->hasChildElement(last));
        QVERIFY(!root->hasChildElement(path));
        requests.stack()->redo();
        QCOMPARE(root->getChild(0), path);
        QCOMPARE(root->getChild(1), last);
    }

    // A layer operation's result takes the place of the highest of its
    // shapes in the drawing order, inside the group those lie in: what lay
    // above them stays above it, what lay below or between them below it;
    // undo puts every shape back in its place. A design is written from the
    // bottom up: W a shape the operation takes, a letter one it keeps,
    // g[...] a group and its children; the result shows as P (a path) or M
    // (a group holding the shapes).
    void resultTakesThePlaceOfItsHighestShape_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("chosen");  // the shapes chosen in selection order, by position among the shapes
        QTest::addColumn<QString>("after");
        const int weld = MERGE_WELD;
        QTest::newRow("weld, kept shape on top") << weld << "WWa"
                                                 << "01"
                                                 << "Pa";
        QTest::newRow("weld, welded on top") << weld << "aWW"
                                             << "12"
                                             << "aP";
        QTest::newRow("weld, kept shape between") << weld << "WaWb"
                                                  << "02"
                                                  << "aPb";
        QTest::newRow("weld, selected from the top down") << weld << "WaWb"
                                                          << "20"
                                                          << "aPb";
        QTest::newRow("weld, kept shapes on both sides") << weld << "aWbWc"
                                                         << "31"
                                                         << "abPc";
        QTest::newRow("weld in a group") << weld << "g[WWWab]"
                                         << "012"
                                         << "g[Pab]";
        QTest::newRow("weld in a group above others") << weld << "cg[aWbW]d"
                                                      << "24"
                                                      << "cg[abP]d";
        QTest::newRow("weld in a group within a group") << weld << "g[ag[WWb]c]"
                                                        << "12"
                                                        << "g[ag[Pb]c]";
        QTest::newRow("weld of two groups' shapes: the higher group") << weld << "g[WaW]g[bWc]"
                                                                      << "024"
                                                                      << "g[a]g[bPc]";
        QTest::newRow("weld emptying a lower group") << weld << "g[WW]g[Wa]"
                                                     << "120"
                                                     << "g[Pa]";
        QTest::newRow("weld of a whole group's shapes") << weld << "ag[WW]b"
                                                        << "12"
                                                        << "ag[P]b";
        const struct {
            const char* name;
            int kind;
        } wrapping[] = {{"unify", MERGE_UNIFY},           {"subtract", MERGE_SUBTRACT}, {"intersect", MERGE_INTERSECT},
                        {"difference", MERGE_DIFFERENCE}, {"attach", MERGE_ATTACH},     {"flatten", MERGE_FLATTEN}};
        for (const auto& w : wrapping) {
            QTest::addRow("%s in a group", w.name) << w.kind << "g[WaWb]"
                                                   << "02"
                                                   << "g[aMb]";
            QTest::addRow("%s chosen from the top down", w.name) << w.kind << "cg[WaWb]"
                                                                 << "31"
                                                                 << "cg[aMb]";
            QTest::addRow("%s at the top", w.name) << w.kind << "aWbW"
                                                   << "13"
                                                   << "abM";
            QTest::addRow("%s emptying a lower group", w.name) << w.kind << "g[WW]g[aW]"
                                                               << "013"
                                                               << "g[aM]";
        }
    }

    void resultTakesThePlaceOfItsHighestShape()
    {
        QFETCH(int, kind);
        QFETCH(QString, order);
        QFETCH(QString, chosen);
        QFETCH(QString, after);
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        QVector<CSVGElement*> shapes;
        QHash<CSVGElement*, QChar> names;
        QVector<CSVGElement*> groups{root};
        for (const QChar c : order) {
            if (c == QLatin1Char('g')) {
                CSVGElement* g = doc.createElement(L"g");
                g->setAttribute(L"id", doc.GenerateId(L"g"), true);
                groups.last()->addChild(g, true, true);
                names.insert(g, c);
                groups.append(g);
            } else if (c == QLatin1Char(']')) {
                refresh(doc, groups.takeLast());
            } else if (c != QLatin1Char('[')) {
                // Overlapping squares: every operation has a result.
                shapes.append(addRect(doc, 2 * shapes.size(), 0, 10, 10, {}, groups.last()));
                names.insert(shapes.last(), c);
            }
        }
        QVector<CSVGElement*> selection;
        for (const QChar position : chosen)
            selection.append(shapes.at(position.digitValue()));
        std::function<QString(CSVGElement*)> shown = [&](CSVGElement* parent) {
            QString text;
            for (CSVGElement* child : parent->childList()) {
                const QChar name = names.value(child, kind == MERGE_WELD ? QLatin1Char('P') : QLatin1Char('M'));
                text += name;
                if (name == QLatin1Char('g'))
                    text += QLatin1Char('[') + shown(child) + QLatin1Char(']');
            }
            return text;
        };
        QCOMPARE(shown(root), order);
        Requests requests(doc);
        UndoCommandComposite* composite = requests.merge(selection, MERGE_TYPE(kind));
        QVERIFY(composite);
        QCOMPARE(shown(root), after);
        if (kind != MERGE_WELD) {
            // The chosen shapes are in the group, in the order they were chosen.
            CSVGElement* group = nullptr;
            std::function<void(CSVGElement*)> find = [&](CSVGElement* e) {
                for (CSVGElement* child : e->childList())
                    if (child->getNodeType() == SVGNode::Merge)
                        group = child;
                    else
                        find(child);
            };
            find(root);
            QVERIFY(group);
            QCOMPARE(childrenOf(group), selection);
        }
        requests.stack()->undo();
        QCOMPARE(shown(root), order);
        std::vector<CSVGElement*> all;
        root->GetAllElementFlat(all, false);
        all.erase(std::remove_if(all.begin(), all.end(), [&](CSVGElement* e) { return !shapes.contains(e); }),
                  all.end());
        QCOMPARE(all, std::vector<CSVGElement*>(shapes.begin(), shapes.end()));
        requests.stack()->redo();
        QCOMPARE(shown(root), after);
    }

    void liveElementsHandedInAreRefused()
    {
        CSVGDocument doc;
        CSVGElement* a = addRect(doc, 0, 0, 10, 10);
        QSignalSpy warn(&doc, &CSVGDocument::sig_showWarnContent);
        QTest::ignoreMessage(QtWarningMsg, "CSVGParse: merge refused an element the document did not lend");
        emit doc.sig_layerMerge({a}, new UndoCommandComposite(&doc), MERGE_UNIFY);
        QVERIFY(testsupport::waitForSignal(warn));
        QCOMPARE(doc.undoManager()->count(), 0);
        QCOMPARE(doc.GetRootSVGElement()->getChild(0), a);
    }

    void attachRestylesToItsBase_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("base rectangle and a pen drawing") << "base+pen";
        QTest::newRow("pen first, ripple is the base") << "pen+ripple";
        QTest::newRow("no base: the hidden first leaf restyles") << "no base";
        QTest::newRow("print-then-cut and flatten groups keep their style") << "keepers";
        QTest::newRow("a unify leaf restyles its children at once") << "unify leaf";
    }

    void attachRestylesToItsBase()
    {
        QFETCH(QString, fixture);
        CSVGDocument doc;
        const Attributes baseStyle = {
            {L"ctype", L"_ct_jc"}, {L"fill", L"#FF0000"}, {L"stroke", L"#00FF00"}, {L"fill-opacity", L"0.5"}};
        QVector<CSVGElement*> selection;
        CSVGElement* watched = nullptr;
        CSVGElement* watchedChild = nullptr;
        QString groupFill;
        if (fixture == "base+pen") {
            selection = {addRect(doc, 0, 0, 20, 20, baseStyle),
                         addRect(doc, 10, 10, 20, 20, {{L"ctype", L"_ct_hb"}, {L"stroke", L"#0000FF"}})};
            watched = selection.at(1);
            groupFill = "#FF0000";
        } else if (fixture == "pen+ripple") {
            selection = {addRect(doc, 0, 0, 20, 20, {{L"ctype", L"_ct_hb"}, {L"fill", L"#123123"}}),
                         addRect(doc, 30, 0, 20, 20, {{L"ctype", L"_ct_bw"}, {L"fill", L"#456456"}})};
            watched = selection.at(0);
            groupFill = "#456456";
        } else if (fixture == "no base") {
            selection = {
                addRect(doc, 0, 0, 20, 20, {{L"ctype", L"_ct_yd"}, {L"fill", L"#789789"}, {L"visibility", L"hidden"}}),
                addRect(doc, 30, 0, 20, 20, {{L"ctype", L"_ct_ck"}, {L"fill", L"#000000"}})};
            watched = selection.at(1);
        } else if (fixture == "keepers") {
            CSVGElement* flat = addContainer(doc, L"merge", MERGE_FLATTEN, {{L"fill", L"#FEFEFE"}});
            addRect(doc, 50, 0, 10, 10, {{L"ctype", L"_ct_pc"}}, flat);
            refresh(doc, flat);
            selection = {addRect(doc, 0, 0, 20, 20, baseStyle),
                         addRect(doc, 30, 0, 10, 10, {{L"ctype", L"_ct_pc"}, {L"fill", L"#EEEEEE"}}), flat};
            watched = selection.at(1);
            watchedChild = flat;
            groupFill = "#FF0000";
        } else {
            CSVGElement* unify = addContainer(doc, L"merge", MERGE_UNIFY, {{L"ctype", L"_ct_bw"}});
            watchedChild = addRect(doc, 50, 0, 10, 10, {{L"fill", L"#010101"}}, unify);
            refresh(doc, unify);
            selection = {addRect(doc, 0, 0, 20, 20, baseStyle), unify};
            groupFill = "#FF0000";
        }
        const QString watchedFill = attr(watched, L"fill");
        const QString watchedChildFill = attr(watchedChild, L"fill");
        const QVector<CSVGElement*> order = childrenOf(doc.GetRootSVGElement());
        Requests requests(doc);
        UndoCommandComposite* composite = requests.merge(selection, MERGE_ATTACH);
        QVERIFY(composite);
        QCOMPARE(kinds(composite).last(), QStringLiteral("Group"));
        // The one new child of the root is the group.
        CSVGElement* group = nullptr;
        for (CSVGElement* e : childrenOf(doc.GetRootSVGElement()))
            if (!order.contains(e))
                group = e;
        QVERIFY(group);
        QCOMPARE(group->getMergeType(), int(MERGE_ATTACH));
        QCOMPARE(attr(group, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(group, L"name"), translated("cut_attach"));
        QCOMPARE(group->getChildCount(), static_cast<unsigned int>(selection.size()));

        if (fixture == "base+pen") {
            // The base's records run after the direct "fill-opacity" "1".
            QCOMPARE(attr(group, L"fill-opacity"), QStringLiteral("0.5"));
            QCOMPARE(attr(group, L"stroke"), QStringLiteral("#00FF00"));
            QCOMPARE(attr(watched, L"fill"), QStringLiteral("#FF0000"));
            QCOMPARE(attr(watched, L"stroke"), QStringLiteral("#0000FF"));
            QCOMPARE(attr(watched, L"ctype"), QStringLiteral("_ct_hb"));
            // Both outlines, side by side.
            QVERIFY(covers(group, 5, 5) && covers(group, 25, 25));
        } else if (fixture == "pen+ripple") {
            QCOMPARE(attr(group, L"fill"), groupFill);
            QCOMPARE(attr(watched, L"fill"), groupFill);
        } else if (fixture == "no base") {
            // The group takes no records; both leaves take the base's fill.
            QCOMPARE(attr(group, L"fill"), QString());
            QCOMPARE(attr(group, L"fill-opacity"), QStringLiteral("1"));
            QCOMPARE(kinds(composite).count(QStringLiteral("Attr")), 2);
            QCOMPARE(attr(watched, L"fill"), QStringLiteral("#789789"));
        } else if (fixture == "keepers") {
            QCOMPARE(attr(watched, L"fill"), watchedFill);
            QCOMPARE(attr(watchedChild, L"fill"), watchedChildFill);
        } else {
            QCOMPARE(attr(watchedChild, L"fill"), QStringLiteral("#FF0000"));
        }
        requests.stack()->undo();
        QCOMPARE(attr(watched, L"fill"), watchedFill);
        QCOMPARE(attr(watchedChild, L"fill"), watchedChildFill);
        QCOMPARE(childrenOf(doc.GetRootSVGElement()).size(), order.size());
        for (CSVGElement* e : order)
            QVERIFY(doc.GetRootSVGElement()->hasChildElement(e));
    }

    void flattenTurnsLeavesIntoPrintThenCut()
    {
        CSVGDocument doc;
        int events = 0;
        QString event;
        QJsonObject common;
        QJsonObject properties;
        SVGDocumentHost::instance().reportEvent = [&](const QString& name, const QJsonObject& c, const QJsonObject& p) {
            QVERIFY(QThread::currentThread() == doc.thread());
            ++events;
            event = name;
            common = c;
            properties = p;
        };
        CSVGElement* earlier = addContainer(doc, L"merge", MERGE_FLATTEN, {{L"ctype", L"_ct_pc"}});
        addRect(doc, 200, 200, 10, 10, {{L"ctype", L"_ct_hb"}}, earlier);
        refresh(doc, earlier);
        CSVGElement* pen = addRect(doc, 0, 0, 10, 10, {{L"ctype", L"_ct_hb"}});
        CSVGElement* base = addRect(doc, 20, 0, 10, 10, {{L"ctype", L"_ct_jc"}, {L"fill-opacity", L"1"}});
        CSVGElement* strokeOnly =
            addRect(doc, 40, 0, 10, 10, {{L"ctype", L"_ct_jc"}, {L"stroke-opacity", L"1"}, {L"fill-opacity", L"0"}});
        CSVGElement* guide =
            addRect(doc, 60, 0, 10, 10, {{L"ctype", L"_ct_yd"}, {L"stroke-opacity", L"1"}, {L"fill-opacity", L"0"}});
        CSVGElement* tail = addRect(doc, 500, 500, 5, 5);
        Requests requests(doc);
        UndoCommandComposite* composite = requests.merge({earlier, pen, base, strokeOnly, guide}, MERGE_FLATTEN);
        QVERIFY(composite);
        QCOMPARE(kinds(composite).size(), 17);
        QCOMPARE(events, 1);
        QCOMPARE(event, QStringLiteral("PCElementClick"));
        QCOMPARE(common.value("page_code").toString(), QStringLiteral("dorpc00006"));
        QCOMPARE(common.value("page_title").toString(), QStringLiteral("画布"));
        QCOMPARE(properties.value("element_title").toString(), QStringLiteral("压平"));

        // The group takes the place of the highest of its members: the shape
        // above them stays above it.
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildCount(), 2u);
        CSVGElement* group = root->getChild(0);
        QCOMPARE(root->getChild(1), tail);
        QCOMPARE(group->getMergeType(), int(MERGE_FLATTEN));
        QCOMPARE(attr(group, L"ctype"), QStringLiteral("_ct_pc"));
        const struct {
            CSVGElement* leaf;
            const char* previous;
            const char* stroke;
            const char* fill;
        } expected[] = {{pen, "_ct_hb", "1", "0"},
                        {base, "_ct_jc", "0", "1"},
                        {strokeOnly, "_ct_jc", "1", "0"},
                        {guide, "_ct_yd", "0", "1"}};
        for (const auto& e : expected) {
            QCOMPARE(attr(e.leaf, L"pre-ctype"), QString::fromLatin1(e.previous));
            QCOMPARE(attr(e.leaf, L"ctype"), QStringLiteral("_ct_pc"));
            QCOMPARE(attr(e.leaf, L"stroke-opacity"), QString::fromLatin1(e.stroke));
            QCOMPARE(attr(e.leaf, L"fill-opacity"), QString::fromLatin1(e.fill));
        }
        // The earlier flatten group and its members are untouched, but its
        // outline counts.
        QVERIFY(attr(earlier, L"pre-ctype").isEmpty());
        QCOMPARE(attr(earlier->getChild(0), L"ctype"), QStringLiteral("_ct_hb"));
        QVERIFY(covers(group, 205, 205));

        requests.stack()->undo();
        QCOMPARE(attr(pen, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attr(strokeOnly, L"fill-opacity"), QStringLiteral("0"));
        QVERIFY(attr(base, L"pre-ctype").isEmpty());

        // Reported also for an empty selection.
        requests.merge({}, MERGE_FLATTEN);
        QCOMPARE(events, 2);
        SVGDocumentHost::instance().reportEvent = nullptr;
    }

    void mergeReplacesEachShapeByItsOutline()
    {
        CSVGDocument doc;
        CSVGElement* unify = addContainer(doc, L"merge", MERGE_UNIFY, {{L"fill", L"#0A0A0A"}});
        CSVGElement* a = addRect(doc, 0, 0, 20, 20, {}, unify);
        CSVGElement* b = addRect(doc, 10, 0, 20, 20, {}, unify);
        a->setGoodsInfo({{QStringLiteral("g1"), 3}});
        b->setGoodsInfo({{QStringLiteral("g1"), 3}, {QStringLiteral("g2"), 3}});
        refresh(doc, unify);
        CSVGElement* hiddenMerge = addContainer(doc, L"merge", MERGE_SUBTRACT, {{L"visibility", L"hidden"}});
        addRect(doc, 100, 0, 40, 40, {{L"visibility", L"hidden"}}, hiddenMerge);
        addRect(doc, 110, 10, 20, 20, {{L"visibility", L"hidden"}}, hiddenMerge);
        refresh(doc, hiddenMerge);
        CSVGElement* hiddenPath = addRect(doc, 200, 0, 10, 10, {{L"visibility", L"hidden"}, {L"ctype", L"_ct_hb"}});
        const QRectF unifyRect = shape(unify)->getRect();
        Requests requests(doc);
        UndoCommandComposite* composite = requests.merge({unify, hiddenMerge, hiddenPath}, MERGE_MERGE);
        QVERIFY(composite);
        QCOMPARE(kinds(composite), (QStringList{"Add", "Delete", "Add", "Delete", "Add", "Delete"}));
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildCount(), 3u);
        CSVGElement* fromUnify = root->getChild(0);
        CSVGElement* fromHiddenMerge = root->getChild(1);
        CSVGElement* fromHiddenPath = root->getChild(2);
        QCOMPARE(attr(fromUnify, L"name"), translated("cut_merge"));
        QCOMPARE(attr(fromUnify, L"fill"), QStringLiteral("#0A0A0A"));
        QVERIFY(covers(fromUnify, 5, 5) && covers(fromUnify, 25, 5));
        QCOMPARE(shape(fromUnify)->getRect(), unifyRect);
        QCOMPARE(fromUnify->goodsInfo(), (QVector<GoodsInfo>{{QStringLiteral("g1"), 3}, {QStringLiteral("g2"), 3}}));
        QCOMPARE(attr(fromHiddenMerge, L"visibility"), QStringLiteral("hidden"));
        QVERIFY(shape(fromHiddenMerge)->GetOriginalPath().contains(QPointF(105, 5)));
        QVERIFY(!shape(fromHiddenMerge)->GetOriginalPath().contains(QPointF(120, 20)));
        QCOMPARE(attr(fromHiddenPath, L"visibility"), QStringLiteral("hidden"));
        QCOMPARE(attr(fromHiddenPath, L"ctype"), QStringLiteral("_ct_hb"));
        requests.stack()->undo();
        QCOMPARE(root->getChildCount(), 3u);
        QCOMPARE(root->getChild(0), unify);
    }

    void symmetricDifferenceSplitsInTheMiddle()
    {
        QPainterPath a;
        a.addRect(0, 0, 30, 30);
        QPainterPath b;
        b.addRect(10, 10, 30, 30);
        QPainterPath c;
        c.addRect(20, 20, 30, 30);
        const QPainterPath result = CSVGParse::layeredSubtractPaths({a, b, c});
        QVERIFY(result.contains(QPointF(5, 5)));     // A only
        QVERIFY(!result.contains(QPointF(15, 15)));  // A and B
        QVERIFY(result.contains(QPointF(25, 25)));   // all three
        QVERIFY(result.contains(QPointF(45, 45)));   // C only
        QCOMPARE(CSVGParse::layeredSubtractPaths({a}), a);
        QVERIFY(CSVGParse::layeredSubtractPaths({}).isEmpty());
        QVERIFY(CSVGParse::batchUnionSubtract({a, b}, 1, 0).isEmpty());
        QVERIFY(CSVGParse::batchUnionSubtract({a, b}, 0, 2).isEmpty());
    }

    void distortionBuildsOneGroupAndApplies()
    {
        CSVGElementDistort::setDistortFunction(&DistortCalls::record);
        CSVGDocument doc;
        CSVGElement* before = addRect(doc, 500, 500, 5, 5);
        CSVGElement* a = addRect(doc, 0, 0, 20, 20);
        CSVGElement* hidden = addRect(doc, 30, 0, 20, 20, {{L"visibility", L"hidden"}});
        CSVGElement* c = addRect(doc, 60, 0, 20, 20);
        Requests requests(doc);
        const int callsBefore = DistortCalls::workerCallCount();
        UndoCommandComposite* edit = requests.distort({a, hidden, c}, 3, 40, true, new UndoCommandComposite(&doc));
        QVERIFY(edit);
        QCOMPARE(kinds(edit), QStringList{"Distort"});
        QVERIFY(DistortCalls::workerCallCount() > callsBefore);
        QCOMPARE(DistortCalls::value, 40.0f);
        QCOMPARE(DistortCalls::style, 2);
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChild(0), before);
        CSVGElement* group = root->getChild(1);
        QCOMPARE(ws(group->getTagName()), QStringLiteral("distort"));
        QCOMPARE(attr(group, L"name"), translated("cut_warp") + QStringLiteral("3"));
        QCOMPARE(attr(group, L"distortType"), QStringLiteral("3"));
        QCOMPARE(group->getChildCount(), 3u);
        // The hidden leaf keeps its outline; the next leaf gets the second result.
        QVERIFY(shape(hidden)->GetDistortPath().isEmpty());
        QCOMPARE(shape(c)->GetDistortPath().boundingRect(), QRectF(100, 0, 10, 10));

        // Previews of the same edit: their composites go, the edit's stays.
        const int steps = requests.stack()->count();
        const int calls = DistortCalls::workerCallCount();
        QVERIFY(!requests.distort({group}, 3, 40, true, new UndoCommandComposite(&doc)));
        QCOMPARE(DistortCalls::workerCallCount(), calls);  // same type and value: nothing recomputed
        QVERIFY(!requests.distort({group}, 5, 60, true, new UndoCommandComposite(&doc)));
        QCOMPARE(attr(group, L"distortType"), QStringLiteral("3"));
        QCOMPARE(static_cast<CSVGElementDistort*>(group)->getDistortType(), 5);
        // Applied: the attribute changes join the edit's composite.
        bool committed = false;
        connect(doc.svgParse(), &CSVGParse::sig_layerDistortResult, this,
                [&](CSVGElement*, UndoCommandComposite*, bool updateParent, bool) { committed = updateParent; });
        QVERIFY(!requests.distort({group}, 5, 60, false, new UndoCommandComposite(&doc)));
        QVERIFY(committed);
        QCOMPARE(requests.stack()->count(), steps);
        QCOMPARE(kinds(edit), (QStringList{"Distort", "Attr", "Attr", "Attr"}));
        QCOMPARE(attr(group, L"distortType"), QStringLiteral("5"));
        QCOMPARE(attr(group, L"distortValue"), QStringLiteral("60"));
        QCOMPARE(attr(group, L"name"), translated("cut_warp") + QStringLiteral("5"));

        requests.stack()->undo();
        QCOMPARE(root->getChild(1), a);
        QCOMPARE(root->getChildCount(), 4u);
    }

    void aDroppedEditStartsAFreshOne()
    {
        CSVGElementDistort::setDistortFunction(&DistortCalls::record);
        CSVGDocument doc;
        CSVGElement* a = addRect(doc, 0, 0, 20, 20);
        Requests requests(doc);
        QVERIFY(requests.distort({a}, 2, 10, true, new UndoCommandComposite(&doc)));
        CSVGElement* group = doc.GetRootSVGElement()->getChild(0);
        // The stack drops the edit's composite: the worker forgets it, so
        // the next request starts a new edit that comes back.
        doc.undoManager()->clear();
        UndoCommandComposite* fresh = requests.distort({group}, 2, 20, true, new UndoCommandComposite(&doc));
        QVERIFY(fresh);
        QCOMPARE(requests.stack()->count(), 1);
    }

    void rotatedShapesAreDistortedUnrotated()
    {
        CSVGDocument doc;
        CSVGElement* a = addRect(doc, 0, 0, 40, 20);
        shape(a)->setRotate(30);
        const QRectF drawn = shape(a)->GetPainterPath().boundingRect();
        Requests requests(doc);
        QVERIFY(requests.distort({a}, 1, 0, false, new UndoCommandComposite(&doc)));
        const QRectF distorted = shape(a)->GetDistortPath().boundingRect();
        QVERIFY2(std::fabs(distorted.width() - drawn.width()) < 1 && std::fabs(distorted.height() - drawn.height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(distorted.width()).arg(distorted.height())));
        QVERIFY(std::fabs(shape(a)->getRotate() - 30) < 1e-4);
    }

    void curvatureIsOneStepOrAPreview()
    {
        CSVGDocument doc;
        auto addText = [&](const QString& value) {
            CSVGElement* t = doc.createElement(L"text");
            t->setAttribute(L"font-family", testFontFamily().toStdWString(), true);
            t->setAttribute(L"font-size", L"20", true);
            t->setNodeValue(value.toStdWString(), true);
            static_cast<CSVGElementText*>(t)->resetPath(true);
            doc.GetRootSVGElement()->addChild(t, true, true);
            return static_cast<CSVGElementText*>(t);
        };
        CSVGElementText* first = addText(QStringLiteral("Hello"));
        CSVGElement* square = addRect(doc, 0, 0, 10, 10);
        CSVGElementText* second = addText(QStringLiteral("World"));
        QVector<bool> carried;
        connect(doc.svgParse(), &CSVGParse::sig_layerCurvatureResult, this,
                [&](CSVGElement*, UndoCommandComposite* composite, bool) { carried.append(composite != nullptr); });
        Requests requests(doc);
        UndoCommandComposite* step = requests.curvature({first, square, second}, 40, true);
        QVERIFY(step);
        QCOMPARE(kinds(step), (QStringList{"Attr", "Attr"}));
        QCOMPARE(carried, (QVector<bool>{true, false}));
        QCOMPARE(attr(first, L"text-curvature"), QStringLiteral("40"));
        QCOMPARE(attr(second, L"text-curvature"), QStringLiteral("40"));
        requests.stack()->undo();
        QVERIFY(attr(first, L"text-curvature").isEmpty());

        // A preview bends at once and records nothing.
        const int steps = requests.stack()->count();
        QVERIFY(!requests.curvature({first}, -30, false));
        QCOMPARE(first->getCurvature(), -30.0f);
        QCOMPARE(requests.stack()->count(), steps);
        // A composite that reaches no text is not handed back.
        QVERIFY(!requests.curvature({square}, 20, true));
    }
};

DORVIK_TEST_GUI_MAIN(TestLayerOperations)
#include "tst_layer_operations.moc"
