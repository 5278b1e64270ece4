// Undo commands: composite order, the manager's stack, and each command
// family through redo, undo, redo after undo and destruction.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include <QtTest>

#include <functional>
#include <vector>

using namespace editfx;

namespace {

// Records what runs, in a shared log.
class LogCommand : public SVGElementUndoCommand {
public:
    LogCommand(QStringList* log, const QString& name) : m_log(log), m_name(name) {}
    ~LogCommand() override { *m_log << QStringLiteral("~") + m_name; }
    void undo() override { *m_log << QStringLiteral("undo ") + m_name; }
    void redo() override { *m_log << QStringLiteral("redo ") + m_name; }
    void EndValue() override { *m_log << QStringLiteral("end ") + m_name; }

private:
    QStringList* m_log;
    QString m_name;
};

QStringList captured;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured << message;
}

// Debug lines written while `run` runs.
template <typename Run>
QStringList debugLines(Run run)
{
    captured.clear();
    QtMessageHandler previous = qInstallMessageHandler(capture);
    run();
    qInstallMessageHandler(previous);
    return captured;
}

// Two layers of groups of three paths: L0 holds g00, g01 and a weld g02,
// L1 holds g10 and g11, turned by 30 degrees when `turned`; ids
// "<group>p<i>" for the paths.
void buildLayers(CSVGDocument& doc, bool turned)
{
    CSVGElement* root = doc.GetRootSVGElement();
    const std::vector<std::vector<std::wstring>> layers{{L"g00", L"g01", L"g02"}, {L"g10", L"g11"}};
    for (size_t l = 0; l < layers.size(); ++l) {
        CSVGElementShape* layer = group(doc, L"L" + std::to_wstring(l));
        root->addChild(layer, true, false);
        for (size_t g = 0; g < layers[l].size(); ++g) {
            const std::wstring& id = layers[l][g];
            CSVGElementShape* inner = id == L"g02" ? merge(doc, MERGE_WELD, id) : group(doc, id);
            layer->addChild(inner, true, false);
            for (int p = 0; p < 3; ++p)
                inner->addChild(
                    path(doc, 10 + 40 * p + 7 * g, 10 + 90 * l + 30 * g, 25 + p, 15, id + L"p" + std::to_wstring(p)),
                    true, false);
            doc.updateParentElementRect(inner, true);
            if (turned && id == L"g11") {
                inner->setRotate(30);
                doc.updateParentElementRect(inner, true);
            }
        }
    }
}

// Every element's box, centre, turn and written rectangle and visibility,
// and the saved text: what boxing the groups decides.
QStringList boxesOf(CSVGDocument& doc)
{
    QStringList out;
    const auto number = [](qreal v) { return QString::number(v, 'g', 17); };
    std::vector<CSVGElement*> open{doc.GetRootSVGElement()};
    while (!open.empty()) {
        CSVGElement* e = open.back();
        open.pop_back();
        const std::vector<CSVGElement*>& children = e->childList();
        open.insert(open.end(), children.rbegin(), children.rend());
        if (!e->IsShape())
            continue;
        auto* s = static_cast<CSVGElementShape*>(e);
        const QRectF r = s->getRect();
        QString line = qs(e->getAttribute(L"id"));
        for (qreal v :
             {r.x(), r.y(), r.width(), r.height(), s->getCenter().x(), s->getCenter().y(), qreal(s->getRotate())})
            line += QLatin1Char(' ') + number(v);
        for (const wchar_t* name : {L"rect-x", L"rect-y", L"rect-width", L"rect-height", L"visibility"})
            line += QLatin1Char(' ') + qs(e->getAttribute(name));
        out << line;
    }
    out << qs(doc.ToFileXml());
    return out;
}

// Two documents of the same layers with the same shapes selected: `once`
// takes a step through its undo stack, `climbing` runs the commands of the
// same step one by one, each climbing as it does on its own.
struct SameStepTwice {
    CSVGDocument once;
    CSVGDocument climbing;
    UndoCommandComposite* steps[2] = {nullptr, nullptr};

    // Builds both, selects `ids` in each and keeps the step `take` makes.
    bool prepare(const QStringList& ids, bool turned, const std::function<UndoCommandComposite*(CSVGDocument&)>& take)
    {
        int which = 0;
        for (CSVGDocument* doc : {&once, &climbing}) {
            buildLayers(*doc, turned);
            doc->AddToSelects(ids);
            if (doc->GetSelectElements().size() != ids.size())
                return false;
            steps[which++] = take(*doc);
        }
        return steps[0] && steps[1] && steps[0]->count() >= ids.size() && steps[1]->count() == steps[0]->count();
    }

    void climbOneByOne(bool undoing)
    {
        QVector<SVGElementUndoCommand*>& actions = steps[1]->GetActions();
        for (SVGElementUndoCommand* action : actions)
            undoing ? action->undo() : action->redo();
    }
};

}  // namespace

class TestSvgUndoCommands : public QObject {
    Q_OBJECT

private slots:
    void compositeRunsInPushOrderBothWays()
    {
        QStringList log;
        auto* composite = new UndoCommandComposite(nullptr);
        composite->PushBack(new LogCommand(&log, "A"));
        composite->PushBack(new LogCommand(&log, "B"));
        composite->PushBack(new LogCommand(&log, "C"));
        QCOMPARE(composite->GetActions().size(), 3);
        composite->redo();
        composite->undo();
        composite->EndValue();
        QCOMPARE(log,
                 QStringList({"redo A", "redo B", "redo C", "undo A", "undo B", "undo C", "end C", "end B", "end A"}));
        QCOMPARE(composite->id(), -1);
        QCOMPARE(composite->kind(), 0);
        log.clear();
        delete composite;
        QCOMPARE(log, QStringList({"~C", "~B", "~A"}));
    }

    void stackDropsUndoneCommandsAndClearsWithoutRunning()
    {
        QStringList log;
        SVGElementUndoManager manager(nullptr);
        QVERIFY(!manager.canUndo());
        manager.addCommand(new LogCommand(&log, "A"));
        manager.addCommand(new LogCommand(&log, "B"));
        manager.addCommand(new LogCommand(&log, "C"));
        QCOMPARE(manager.count(), 3);  // never merged
        manager.undo();
        manager.undo();
        QVERIFY(manager.canRedo());
        log.clear();
        manager.addCommand(new LogCommand(&log, "D"));
        // D runs and the redo branch (C, B) is deleted.
        QVERIFY(log.contains("~B") && log.contains("~C"));
        QCOMPARE(log.first(), QStringLiteral("redo D"));
        QCOMPARE(manager.count(), 2);
        log.clear();
        manager.clear();
        QCOMPARE(manager.count(), 0);
        QVERIFY(!manager.canUndo() && !manager.canRedo());
        QCOMPARE(log.size(), 2);
        for (const QString& line : log)
            QVERIFY2(line.startsWith('~'), qPrintable(line));
        manager.undo();  // nothing left
        QCOMPARE(log.size(), 2);
    }

    void pendingTransformCompositeIsNotPushedWhenEmpty()
    {
        CSVGDocument doc;
        doc.setRecordTransform(true);
        doc.BeginElementTransformAction();  // nothing selected
        QVERIFY(doc.transformComposite());
        doc.EndElementAttrAction();
        QVERIFY(!doc.transformComposite());
        QVERIFY(doc.undoStatckEmpty());
    }

    void addAppendsAndFreesWhenDropped()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        root->addChild(path(doc, 0, 0, 5, 5, L"first"), true, false);
        TrackedPath* added = tracked(doc, &destroyed, 20, L"added");
        doc.undoManager()->addCommand(new UndoCommandAdd(&doc, root, added));
        QCOMPARE(childIds(root), QStringLiteral("first added"));
        QCOMPARE(selectionIds(doc), QStringLiteral("added"));

        doc.Undo();
        QVERIFY(!added->getParentNode());
        QVERIFY(doc.GetSelectElements().isEmpty());
        QVERIFY(!doc.getElementById(L"added"));
        // Redo appends, whatever came in meanwhile.
        root->addChild(path(doc, 0, 0, 5, 5, L"later"), true, false);
        doc.Redo();
        QCOMPARE(childIds(root), QStringLiteral("first later added"));

        doc.Undo();
        QCOMPARE(destroyed, 0);
        doc.undoManager()->addCommand(new UndoCommandAttr(&doc, root->getChild(0), L"name", L"n", true));
        QCOMPARE(destroyed, 1);  // the dropped add freed its detached element
        doc.undoManager()->clear();
        QCOMPARE(destroyed, 1);
    }

    void releaseTracksIdentityNotIds()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        // Copies keep their ids: two elements share "dup".
        TrackedPath* held = tracked(doc, &destroyed, 0, L"dup");
        root->addChild(tracked(doc, &destroyed, 20, L"dup"), true, false);
        doc.undoManager()->addCommand(new UndoCommandAdd(&doc, root, held));
        doc.Undo();  // `held` is detached and owned by the command
        // The twin goes, and with it the id: the held element must still be
        // freed, not leaked.
        root->deleteChild(root->getChild(0));
        QCOMPARE(destroyed, 1);
        doc.undoManager()->clear();
        QCOMPARE(destroyed, 2);

        // An element destroyed elsewhere while its id lives on in a twin is
        // not freed a second time.
        TrackedPath* gone = tracked(doc, &destroyed, 0, L"twin");
        root->addChild(tracked(doc, &destroyed, 20, L"twin"), true, false);
        auto* add = new UndoCommandAdd(&doc, root, gone);
        doc.undoManager()->addCommand(add);
        doc.Undo();
        delete gone;
        QCOMPARE(destroyed, 3);
        const QStringList lines = debugLines([&] { doc.undoManager()->clear(); });
        QCOMPARE(destroyed, 3);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().startsWith(QStringLiteral("====~UndoCommandAdd()==== ")), qPrintable(lines.first()));
        QVERIFY(lines.first().endsWith(QStringLiteral("twin")));
        // The id left the id set with the destroyed element although its
        // twin lives on: the id cannot tell which element is gone.
        QVERIFY(lines.contains(QStringLiteral("false")));
        QVERIFY(lines.contains(QStringLiteral("该节点已删除...")));
    }

    void deleteRestoresNeighboursInOrder()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        for (const wchar_t* id : {L"a", L"b", L"c", L"d"})
            root->addChild(path(doc, 0, 0, 5, 5, id), true, false);
        auto* composite = new UndoCommandComposite(&doc);
        composite->PushBack(new UndoCommandDelete(&doc, doc.getElementById(L"b")));
        composite->PushBack(new UndoCommandDelete(&doc, doc.getElementById(L"c")));
        doc.undoManager()->addCommand(composite);
        QCOMPARE(childIds(root), QStringLiteral("a d"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a b c d"));
        QCOMPARE(selectionIds(doc), QStringLiteral("b c"));
        doc.Redo();
        QCOMPARE(childIds(root), QStringLiteral("a d"));
    }

    void deleteOnlyChildOfGroupAndFreeOnClear()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        CSVGElementShape* g = group(doc, L"g");
        root->addChild(g, true, false);
        TrackedPath* only = tracked(doc, &destroyed, 0, L"only");
        g->addChild(only, true, false);
        doc.undoManager()->addCommand(new UndoCommandDelete(&doc, only));
        QVERIFY(!only->getParentNode());
        // The group emptied by the delete left the tree on the climb.
        QCOMPARE(root->getChildCount(), 0u);
        doc.Undo();
        QCOMPARE(only->getParentNode(), static_cast<CSVGElement*>(g));
        QCOMPARE(destroyed, 0);
        doc.Redo();
        doc.Clear();  // tree first, then the stack: the detached element goes once
        QCOMPARE(destroyed, 1);
    }

    void commandsDroppedUnpushedLeaveTreeElementsAlone()
    {
        // A delete command holds its element from construction; dropped
        // before any push (a composite given up, a result never applied),
        // the element is still in the tree and stays there.
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        TrackedPath* kept = tracked(doc, &destroyed, 0, L"kept");
        root->addChild(kept, true, false);
        root->addChild(path(doc, 0, 0, 5, 5, L"other"), true, false);
        doc.AddToSelect(kept);
        delete new UndoCommandDelete(&doc, kept);
        auto* composite = new UndoCommandComposite(&doc);
        composite->PushBack(new UndoCommandDelete(&doc, kept));
        delete composite;
        QCOMPARE(destroyed, 0);
        QCOMPARE(childIds(root), QStringLiteral("kept other"));
        QCOMPARE(doc.getElementById(L"kept"), static_cast<CSVGElement*>(kept));
        QCOMPARE(selectionIds(doc), QStringLiteral("kept"));

        // Pushed, the same command frees it once the stack lets it go.
        doc.undoManager()->addCommand(new UndoCommandDelete(&doc, kept));
        QCOMPARE(childIds(root), QStringLiteral("other"));
        doc.undoManager()->clear();
        QCOMPARE(destroyed, 1);
    }

    void attributeTransformRestoresTotalTransform()
    {
        CSVGDocument doc;
        auto* img = sh(doc.createElement(L"image"));
        doc.GetRootSVGElement()->addChild(img, true, false);
        img->setAttribute(L"transform", L"matrix(1,0,0,1,5,6)", false);
        img->setTotalQTransform(QTransform::fromTranslate(5, 6));
        auto* cmd = new UndoCommandAttr(&doc, img, L"transform", L"matrix(2 0 0 2 0 0)", true);
        doc.undoManager()->addCommand(cmd);
        QCOMPARE(img->getTotalQTransform(), QTransform::fromScale(2, 2));
        doc.Undo();
        QCOMPARE(qs(img->getAttribute(L"transform")), QStringLiteral("matrix(1,0,0,1,5,6)"));
        QCOMPARE(img->getTotalQTransform(), QTransform::fromTranslate(5, 6));

        // An empty old value leaves the total transform alone.
        auto* bare = sh(doc.createElement(L"image"));
        doc.GetRootSVGElement()->addChild(bare, true, false);
        bare->setTotalQTransform(QTransform::fromTranslate(1, 1));
        doc.undoManager()->addCommand(new UndoCommandAttr(&doc, bare, L"transform", L"matrix(1 0 0 1 9 9)", true));
        doc.Undo();
        QCOMPARE(bare->getTotalQTransform(), QTransform::fromTranslate(9, 9));
        QVERIFY(bare->getAttribute(L"transform").empty());
    }

    void valueCommandRestoresCaret()
    {
        CSVGDocument doc;
        CSVGElementShape* p = path(doc, 0, 0, 5, 5, L"p");
        doc.GetRootSVGElement()->addChild(p, true, false);
        doc.setTextEditIndex(2);
        auto* cmd = new UndoCommandValue(&doc, p, L"", 2);
        doc.setTextEditIndex(5);
        cmd->EndValue();
        doc.undoManager()->addCommand(cmd);
        QCOMPARE(doc.getTextEditIndex(), 5);
        doc.Undo();
        QCOMPARE(doc.getTextEditIndex(), 2);
        doc.Redo();
        QCOMPARE(doc.getTextEditIndex(), 5);
    }

    void layerCommands()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        for (const wchar_t* id : {L"a", L"b", L"c"})
            root->addChild(path(doc, 0, 0, 5, 5, id), true, false);
        CSVGElement* a = doc.getElementById(L"a");

        // To top by hand, then EndValue; undo puts the first child first.
        auto* top = new UndoCommandLayer(&doc, a);
        root->appendChild(a, false);
        top->EndValue();
        doc.undoManager()->addCommand(top);
        QCOMPARE(childIds(root), QStringLiteral("b c a"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a b c"));
        doc.Redo();
        QCOMPARE(childIds(root), QStringLiteral("b c a"));

        // To bottom: the push makes the move.
        CSVGElement* c = doc.getElementById(L"c");
        doc.undoManager()->addCommand(new UndoCommandLayerBefore(&doc, root, c, root->getChild(0)));
        QCOMPARE(childIds(root), QStringLiteral("c b a"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("b c a"));

        // Into another parent and back.
        CSVGElementShape* g = group(doc, L"g");
        root->addChild(g, true, false);
        g->addChild(path(doc, 0, 0, 5, 5, L"x"), true, false);
        CSVGElement* b = doc.getElementById(L"b");
        doc.undoManager()->addCommand(new UndoCommandLayerAfter(&doc, g, b, g->getChild(0)));
        QCOMPARE(childIds(g), QStringLiteral("x b"));
        QCOMPARE(childIds(root), QStringLiteral("c a g"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("b c a g"));
        QCOMPARE(childIds(g), QStringLiteral("x"));
    }

    void layerMoveOfDetachedElementDoesNothing()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        root->addChild(path(doc, 0, 0, 5, 5, L"a"), true, false);
        CSVGElementShape* loose = path(doc, 0, 0, 5, 5, L"loose");
        doc.undoManager()->addCommand(new UndoCommandLayerAfter(&doc, root, loose, root->getChild(0)));
        QVERIFY(!loose->getParentNode());
        doc.Undo();
        doc.Redo();
        QVERIFY(!loose->getParentNode());
        QCOMPARE(childIds(root), QStringLiteral("a"));
        doc.undoManager()->clear();
        delete loose;
    }

    void offsetOutlineWithNullAnchorGoesFirst()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        root->addChild(path(doc, 0, 0, 5, 5, L"a"), true, false);
        TrackedPath* outline = tracked(doc, &destroyed, 0, L"off");
        doc.undoManager()->addCommand(new UndoCommanLayerOffset(&doc, root, outline, nullptr));
        QCOMPARE(childIds(root), QStringLiteral("off a"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a"));
        doc.Redo();
        QCOMPARE(childIds(root), QStringLiteral("off a"));
        doc.Undo();
        doc.undoManager()->clear();
        QCOMPARE(destroyed, 1);
    }

    void groupUndoRedo()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        for (const wchar_t* id : {L"a", L"b", L"c", L"d", L"e"})
            root->addChild(path(doc, 0, 0, 5, 5, id), true, false);
        int destroyed = 0;
        auto* g = new TrackedGroup(&doc, &destroyed);
        g->setAttribute(L"id", L"g", false);
        const QVector<CSVGElement*> members{doc.getElementById(L"b"), doc.getElementById(L"c"),
                                            doc.getElementById(L"d")};
        doc.undoManager()->addCommand(new UndoCommanGroup(&doc, root, g, members, doc.getElementById(L"e")));
        QCOMPARE(childIds(root), QStringLiteral("a g e"));
        QCOMPARE(childIds(g), QStringLiteral("b c d"));
        QCOMPARE(selectionIds(doc), QStringLiteral("g"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a b c d e"));
        QCOMPARE(selectionIds(doc), QStringLiteral("b c d"));
        QVERIFY(!g->getParentNode());
        doc.Redo();
        QCOMPARE(childIds(root), QStringLiteral("a g e"));
        QCOMPARE(childIds(g), QStringLiteral("b c d"));
        doc.Undo();
        doc.undoManager()->clear();  // dropped while undone: the container goes
        QCOMPARE(destroyed, 1);
    }

    // Members from several parents go back in place on undo: order, ids,
    // the bounds of the group they left and the selection in member order.
    void undoOfAWrapAcrossParents()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        root->addChild(path(doc, 0, 0, 5, 5, L"a"), true, false);
        CSVGElementShape* inner = group(doc, L"in");
        root->addChild(inner, true, false);
        inner->addChild(path(doc, 10, 0, 5, 5, L"b"), true, false);
        inner->addChild(path(doc, 40, 30, 5, 5, L"c"), true, false);
        inner->addChild(path(doc, 20, 50, 5, 5, L"e"), true, false);
        root->addChild(path(doc, 60, 0, 5, 5, L"d"), true, false);
        doc.updateParentElementRect(inner, true, nullptr);
        const QRectF innerBounds = inner->getRect();
        QVERIFY(sameRect(innerBounds, QRectF(10, 0, 35, 55)));
        CSVGElement* a = doc.getElementById(L"a");
        CSVGElement* b = doc.getElementById(L"b");
        CSVGElement* c = doc.getElementById(L"c");
        CSVGElement* d = doc.getElementById(L"d");
        CSVGElement* e = doc.getElementById(L"e");

        int destroyed = 0;
        auto* merge = new TrackedGroup(&doc, &destroyed, L"merge", SVGNode::Merge);
        merge->setAttribute(L"id", L"m", false);
        doc.undoManager()->addCommand(new UndoCommanMerge(&doc, root, merge, {d, b, a, e}, nullptr));
        QCOMPARE(childIds(root), QStringLiteral("in m"));
        QCOMPARE(childIds(inner), QStringLiteral("c"));
        QVERIFY(sameRect(inner->getRect(), QRectF(40, 30, 5, 5)));

        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a in d"));
        QCOMPARE(childIds(inner), QStringLiteral("b c e"));
        QVERIFY(sameRect(inner->getRect(), innerBounds));
        QCOMPARE(selectionIds(doc), QStringLiteral("d b a e"));
        for (CSVGElement* member : {a, b, c, d, e}) {
            QCOMPARE(doc.getElementById(member->getAttribute(L"id")), member);
            QCOMPARE(member->getOwnerDocument(), &doc);
        }
        QVERIFY(!doc.getElementById(L"m") || doc.getElementById(L"m") == merge);

        doc.Redo();
        QCOMPARE(childIds(root), QStringLiteral("in m"));
        QCOMPARE(childIds(merge), QStringLiteral("d b a e"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a in d"));
        QCOMPARE(childIds(inner), QStringLiteral("b c e"));
        doc.undoManager()->clear();
        QCOMPARE(destroyed, 1);
    }

    void ungroupSelectsVisibleChildrenAndFreesOnce()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        root->addChild(path(doc, 0, 0, 5, 5, L"a"), true, false);
        auto* g = new TrackedGroup(&doc, &destroyed);
        g->setAttribute(L"id", L"g", false);
        root->addChild(g, true, false);
        root->addChild(path(doc, 0, 0, 5, 5, L"z"), true, false);
        for (const wchar_t* id : {L"x", L"y", L"w"})
            g->addChild(path(doc, 0, 0, 5, 5, id), true, false);
        doc.getElementById(L"y")->setAttribute(L"visibility", L"hidden", false);

        doc.AddToSelect(g);  // the dissolved container leaves the selection
        doc.undoManager()->addCommand(new UndoCommanUnGroup(&doc, g));
        QCOMPARE(childIds(root), QStringLiteral("a x y w z"));
        QCOMPARE(selectionIds(doc), QStringLiteral("x w"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a g z"));
        QCOMPARE(childIds(g), QStringLiteral("x y w"));
        QCOMPARE(selectionIds(doc), QStringLiteral("g"));
        doc.Redo();
        QCOMPARE(destroyed, 0);
        doc.Clear();
        QCOMPARE(destroyed, 1);
    }

    void ungroupOfDetachedContainerDoesNothing()
    {
        CSVGDocument doc;
        int destroyed = 0;
        auto* g = new TrackedGroup(&doc, &destroyed);
        g->addChild(path(doc, 0, 0, 5, 5, L"x"), true, false);
        doc.undoManager()->addCommand(new UndoCommanUnGroup(&doc, g));
        QCOMPARE(g->getChildCount(), 1u);
        doc.undoManager()->clear();
        QCOMPARE(destroyed, 0);  // not the command's to free
        delete g;
    }

    void mergeMembersLeaveAndReturnToGrid()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* a = path(doc, 0, 0, 5, 5, L"a");
        CSVGElementShape* b = path(doc, 10, 0, 5, 5, L"b");
        root->addChild(a, true, false);
        root->addChild(b, true, false);
        doc.AddElementToArea(a);
        doc.AddElementToArea(b);
        QVERIFY(!a->areaList().empty());
        int destroyed = 0;
        auto* merge = new TrackedGroup(&doc, &destroyed, L"merge", SVGNode::Merge);
        merge->setAttribute(L"id", L"m", false);
        doc.undoManager()->addCommand(new UndoCommanMerge(&doc, root, merge, {a, b}, nullptr));
        QVERIFY(a->areaList().empty() && b->areaList().empty());
        QCOMPARE(childIds(root), QStringLiteral("m"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a b"));
        QVERIFY(!a->areaList().empty() && !b->areaList().empty());
        QVERIFY(merge->areaList().empty());
        doc.undoManager()->clear();
        QCOMPARE(destroyed, 1);
    }

    // A step that moves many shapes below the same groups boxes each group
    // once after all the moves; that gives what a climb from every move
    // gives (boxes, centres, rectangle attributes, the saved text) after
    // the step, its undo and its redo. A turned group or a weld above a
    // moved shape keeps a climb from every move.
    void movesBoxTheirGroupsAsAClimbFromEachMove_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("turned");
        QTest::newRow("paths across groups and layers")
            << QStringList{"g00p0", "g00p2", "g01p1", "g10p0", "g10p1", "g11p2"} << false;
        QTest::newRow("a whole group beside paths of others") << QStringList{"g01", "g00p1", "g10p2", "g11p0"} << false;
        QTest::newRow("a path in a turned group") << QStringList{"g00p0", "g11p1", "g11p2"} << true;
        QTest::newRow("a turned group as a whole") << QStringList{"g11", "g00p1"} << true;
        QTest::newRow("parts of a weld") << QStringList{"g02p0", "g02p2", "g01p0"} << false;
    }

    void movesBoxTheirGroupsAsAClimbFromEachMove()
    {
        QFETCH(QStringList, ids);
        QFETCH(bool, turned);
        SameStepTwice two;
        QVERIFY(two.prepare(ids, turned, [](CSVGDocument& doc) {
            doc.BeginElementTransformAction();
            for (CSVGElement* e : doc.GetSelectElements())
                doc.TranslateG(QTransform::fromTranslate(13.25, -4.5), e, false);
            return doc.transformComposite();
        }));
        two.once.EndElementAttrAction();
        QCOMPARE(two.once.undoManager()->count(), 1);
        two.steps[1]->EndValue();
        two.climbOneByOne(false);
        QCOMPARE(boxesOf(two.once), boxesOf(two.climbing));
        const QStringList moved = boxesOf(two.once);
        two.steps[0]->undo();
        two.climbOneByOne(true);
        QCOMPARE(boxesOf(two.once), boxesOf(two.climbing));
        QVERIFY(boxesOf(two.once) != moved);
        two.steps[0]->redo();
        two.climbOneByOne(false);
        QCOMPARE(boxesOf(two.once), boxesOf(two.climbing));
        // The step of the second document goes on its stack, to be freed.
        two.climbing.EndElementAttrAction();
    }

    // A change of the outline of many shapes below the same groups, redone,
    // boxes each shape and group once after all the changes; that gives
    // what a climb from every change gives. A group changed as a whole, a
    // turned group or a weld above a changed shape keeps a climb from every
    // change.
    void changesBoxTheirShapesAsAClimbFromEachChange_data() { movesBoxTheirGroupsAsAClimbFromEachMove_data(); }

    void changesBoxTheirShapesAsAClimbFromEachChange()
    {
        QFETCH(QStringList, ids);
        QFETCH(bool, turned);
        SameStepTwice two;
        QVERIFY(two.prepare(ids, turned, [](CSVGDocument& doc) {
            doc.SetAttributes({L"d"}, {L"M5 7 L61.5 7 L61.5 30.25 Z"}, false);
            return doc.undoManager()->count() == 1 ? const_cast<UndoCommandComposite*>(
                       dynamic_cast<const UndoCommandComposite*>(doc.undoManager()->stack()->command(0)))
                                                   : nullptr;
        }));
        const QStringList changed = boxesOf(two.once);
        QCOMPARE(changed, boxesOf(two.climbing));
        // An undone change boxes nothing; its redo boxes again.
        two.steps[0]->undo();
        two.steps[1]->undo();
        QCOMPARE(boxesOf(two.once), boxesOf(two.climbing));
        two.steps[0]->redo();
        two.climbOneByOne(false);
        QCOMPARE(boxesOf(two.once), boxesOf(two.climbing));
    }

    void transformCommandPerKind()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* g = group(doc, L"g");
        root->addChild(g, true, false);
        CSVGElementShape* p = path(doc, 0, 0, 10, 10, L"p");
        CSVGElementShape* l = line(doc, 0, 0, 10, 0, L"l");
        auto* r = sh(doc.createElement(L"rect"));
        r->setAttribute(L"id", L"r", false);
        g->addChild(p, true, false);
        root->addChild(l, true, false);
        root->addChild(r, true, false);
        r->setRect(QRectF(0, 0, 4, 4));
        r->setCenter(QPointF(2, 2));
        doc.updateParentElementRect(p, true);
        const QRectF groupBefore = g->getRect();
        const QRectF pathBefore = p->GetOriginalPath().boundingRect();

        doc.BeginElementTransformAction();
        for (CSVGElement* e :
             {static_cast<CSVGElement*>(p), static_cast<CSVGElement*>(l), static_cast<CSVGElement*>(r)}) {
            doc.transformComposite()->PushBack(new UndoCommandTransform(&doc, e));
            doc.TranslateG(QTransform::fromTranslate(30, 40), e, false);
        }
        doc.updateParentElementRect(p, true);
        QVERIFY(!sameRect(g->getRect(), groupBefore));
        doc.EndElementAttrAction();
        QCOMPARE(doc.undoManager()->count(), 1);

        doc.Undo();
        QVERIFY(sameRect(p->GetOriginalPath().boundingRect(), pathBefore));
        QVERIFY(sameRect(p->getRect(), pathBefore));
        QCOMPARE(p->getCenter(), pathBefore.center());
        QVERIFY(sameRect(g->getRect(), groupBefore));  // parent recomputed
        QCOMPARE(l->getFloatAttribute(L"x1"), 0.0f);
        QCOMPARE(l->getFloatAttribute(L"x2"), 10.0f);
        QCOMPARE(r->getCenter(), QPointF(2, 2));
        QVERIFY(sameRect(r->getRect(), QRectF(0, 0, 4, 4)));
        doc.Redo();
        QCOMPARE(l->getFloatAttribute(L"x1"), 30.0f);
        QCOMPARE(l->getFloatAttribute(L"y2"), 40.0f);
        QVERIFY(sameRect(p->GetOriginalPath().boundingRect(), pathBefore.translated(30, 40)));
    }
};

DORVIK_TEST_MAIN(TestSvgUndoCommands)
#include "tst_svg_undo_commands.moc"
