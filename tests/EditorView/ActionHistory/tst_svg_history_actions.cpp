// Action history: positions, redo tail, kinds looked at by back and
// GetLastComposite, composite order, XML snapshot actions with packed
// property lists, and clearing with elements owned by several actions.

#include "TestSupport.h"
#include "edit_fixtures.h"
#include "ActionHistory/ActionHistory.h"
#include "ActionHistory/ElementActions.h"

#include <QtTest>

using namespace editfx;

namespace {

// Records what runs and when it is destroyed, in a shared log.
class LogAction : public CActionBase {
public:
    LogAction(QStringList* log, const QString& name, int kind = 0)
        : CActionBase(kind, nullptr), m_log(log), m_name(name)
    {}
    ~LogAction() override { *m_log << "~" + m_name; }
    std::wstring Undo() override
    {
        *m_log << "undo " + m_name;
        return ("u" + m_name).toStdWString();
    }
    std::wstring Redo() override
    {
        *m_log << "redo " + m_name;
        return ("r" + m_name).toStdWString();
    }

private:
    QStringList* m_log;
    QString m_name;
};

CXMLMakerNode snapshot(const std::wstring& id, const std::wstring& property)
{
    CXMLMakerNode node(L"path");
    node.SetAttribute(L"id", id);
    if (!property.empty())
        node.SetAttribute(L"property", property);
    return node;
}

}  // namespace

class TestSvgHistoryActions : public QObject {
    Q_OBJECT

private slots:
    void positionsAndRedoTail()
    {
        QStringList log;
        CActionHistory history;
        QVERIFY(!history.CanUndo() && !history.CanRedo());
        QCOMPARE(qs(history.Undo()), QString());
        QCOMPARE(qs(history.Redo()), QString());

        history.AddAction(new LogAction(&log, "A"));
        history.AddAction(new LogAction(&log, "B"));
        history.AddAction(new LogAction(&log, "C"));
        QCOMPARE(history.position(), size_t(3));
        QCOMPARE(qs(history.Undo()), QStringLiteral("uC"));
        QCOMPARE(qs(history.Undo()), QStringLiteral("uB"));
        QVERIFY(history.CanUndo() && history.CanRedo());
        QCOMPARE(history.position(), size_t(1));

        // Redo runs the action at the position and steps past it.
        QCOMPARE(qs(history.Redo()), QStringLiteral("rB"));
        QCOMPARE(qs(history.Undo()), QStringLiteral("uB"));

        log.clear();
        history.AddAction(new LogAction(&log, "D"));
        QCOMPARE(log, QStringList({"~B", "~C"}));
        QCOMPARE(history.size(), size_t(2));
        QCOMPARE(history.position(), size_t(2));
        QVERIFY(!history.CanRedo());

        // Redo at the end: empty, nothing runs, position stays.
        log.clear();
        QCOMPARE(qs(history.Redo()), QString());
        QVERIFY(log.isEmpty());
        QCOMPARE(history.position(), size_t(2));

        history.Undo();
        history.Undo();
        QVERIFY(!history.CanUndo());
        QCOMPARE(qs(history.Undo()), QString());
        QCOMPARE(history.position(), size_t(0));
        log.clear();
        history.ClearEnd();
        QCOMPARE(log, QStringList({"~A", "~D"}));
        QCOMPARE(history.size(), size_t(0));
        history.AddAction(nullptr);
        QCOMPARE(history.size(), size_t(0));
    }

    void popbackDropsTheLastDoneAction()
    {
        QStringList log;
        CActionHistory history;
        history.popback();  // nothing to drop
        history.AddAction(new LogAction(&log, "A"));
        history.AddAction(new LogAction(&log, "B"));
        history.AddAction(new LogAction(&log, "C"));
        history.Undo();
        log.clear();
        history.popback();  // drops B together with the undone C
        QCOMPARE(log, QStringList({"~B", "~C"}));
        QCOMPARE(history.size(), size_t(1));
        QCOMPARE(history.position(), size_t(1));
    }

    void backAndLastCompositeLookAtKinds()
    {
        QStringList log;
        CActionHistory history;
        QVERIFY(!history.back());
        QVERIFY(!history.GetLastComposite());
        auto* composite = new CActionComposite(nullptr);
        history.AddAction(composite);
        QCOMPARE(history.back(), composite);
        QVERIFY(!history.GetLastComposite());
        auto* xml = new CActionXMLNode;
        history.AddAction(xml);
        QVERIFY(!history.back());
        QCOMPARE(history.GetLastComposite(), xml);
        history.AddAction(new LogAction(&log, "A", 4));
        QVERIFY(!history.back());
        QVERIFY(!history.GetLastComposite());

        QCOMPARE(composite->kind(), 1);
        QCOMPARE(xml->kind(), 3);
        QVERIFY(!xml->document());
    }

    void compositeUndoesBackwardsAndRedoesForwards()
    {
        QStringList log;
        auto* composite = new CActionComposite(nullptr);
        composite->PushBack(new LogAction(&log, "A"));
        composite->PushBack(new LogAction(&log, "B"));
        composite->PushBack(new LogAction(&log, "C"));
        composite->PushBack(nullptr);
        QCOMPARE(composite->GetActions().size(), size_t(3));
        QCOMPARE(qs(composite->Undo()), QString());
        QCOMPARE(qs(composite->Redo()), QString());
        QCOMPARE(log, QStringList({"undo C", "undo B", "undo A", "redo A", "redo B", "redo C"}));
        log.clear();
        delete composite;
        QCOMPARE(log, QStringList({"~A", "~B", "~C"}));
    }

    void packedPropertyLists_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("three entries") << "a|1;b|;c" << QStringList{"a", "b", "c"} << QStringList{"1", "", ""};
        QTest::newRow("empty") << "" << QStringList{} << QStringList{};
        QTest::newRow("runs of separators") << ";;x|2;;" << QStringList{"x"} << QStringList{"2"};
        QTest::newRow("bars only") << "||;y|3" << QStringList{"y"} << QStringList{"3"};
        QTest::newRow("extra parts") << "z|1|2" << QStringList{"z"} << QStringList{"1"};
        QTest::newRow("leading bar") << "|v" << QStringList{"v"} << QStringList{""};
    }

    void packedPropertyLists()
    {
        QFETCH(QString, param);
        QFETCH(QStringList, names);
        QFETCH(QStringList, values);
        std::vector<std::wstring> n{L"old"}, v{L"old"};
        CActionXMLNode::GetAttrValueFromParam(param.toStdWString(), n, v);
        QStringList gotN, gotV;
        for (const auto& s : n)
            gotN << qs(s);
        for (const auto& s : v)
            gotV << qs(s);
        QCOMPARE(gotN, QStringList{"old"} + names);  // appended, not cleared
        QCOMPARE(gotV, QStringList{"old"} + values);
    }

    void redoDataCompletesUndoSnapshots()
    {
        CActionXMLNode action;
        QVector<CXMLMakerNode> undo{snapshot(L"p1", L"a|1"), snapshot(L"p2", L""), snapshot(L"p3", L"c|5;b|2")};
        QVector<CXMLMakerNode> redo{snapshot(L"p1", L"b|7;a|2"), snapshot(L"p2", L"c|9")};
        action.AddAction(undo, redo);
        QVector<CXMLMakerNode> newRedo{snapshot(L"p1", L"b|8;a|3"), snapshot(L"p2", L"c|9")};
        action.ChangeRedoData(newRedo);

        const QVector<CXMLMakerNode> data = action.GetUndoData();
        QCOMPARE(qs(data[0].GetAttribute(L"property")), QStringLiteral("a|1;b|;c|"));
        // An undo snapshot without properties gets every name, starting with ";".
        QCOMPARE(qs(data[1].GetAttribute(L"property")), QStringLiteral(";a|;b|;c|"));
        QCOMPARE(qs(data[2].GetAttribute(L"property")), QStringLiteral("c|5;b|2;a|"));
        // The completed property moved to the end of the node's attributes.
        std::vector<std::wstring> names, values;
        data[0].GetAttribute(names, values);
        QCOMPARE(qs(names.back()), QStringLiteral("property"));
        QCOMPARE(qs(action.GetRedoData()[0].GetAttribute(L"property")), QStringLiteral("b|8;a|3"));

        // Only a and b named by the redo side: just ";b|" is appended.
        CActionXMLNode simple;
        QVector<CXMLMakerNode> u{snapshot(L"e", L"a|1")};
        QVector<CXMLMakerNode> r{snapshot(L"e", L"a|2;b|x")};
        simple.AddAction(u, u);
        simple.ChangeRedoData(r);
        QCOMPARE(qs(simple.GetUndoData()[0].GetAttribute(L"property")), QStringLiteral("a|1;b|"));
    }

    void snapshotText()
    {
        CActionXMLNode action;
        QCOMPARE(qs(action.Undo()), QStringLiteral("<svgsvg selectelementids=\"\" editingfocusid=\"\">\n</svgsvg>\n"));
        QVector<CXMLMakerNode> undo{snapshot(L"p1", L"fill|red")};
        QVector<CXMLMakerNode> redo{snapshot(L"p1", L"fill|blue"), snapshot(L"p2", L"")};
        action.AddAction(undo, redo);
        QCOMPARE(qs(action.Undo()), QStringLiteral("<svgsvg selectelementids=\"\" editingfocusid=\"\">\n"
                                                   "<path id=\"p1\" property=\"fill|red\">\n</path>\n"
                                                   "</svgsvg>\n"));
        QCOMPARE(qs(action.Redo()), QStringLiteral("<svgsvg selectelementids=\"\" editingfocusid=\"\">\n"
                                                   "<path id=\"p1\" property=\"fill|blue\">\n</path>\n"
                                                   "<path id=\"p2\">\n</path>\n"
                                                   "</svgsvg>\n"));
        // Replaying does not change the action.
        QCOMPARE(action.Undo(), action.Undo());
        QCOMPARE(action.GetRedoData().size(), 2);

        // A second AddAction replaces both lists.
        QVector<CXMLMakerNode> none;
        action.AddAction(none, undo);
        QCOMPARE(qs(action.Undo()), QStringLiteral("<svgsvg selectelementids=\"\" editingfocusid=\"\">\n</svgsvg>\n"));
    }

    // Two delete actions claiming the same element: it is destroyed once.
    void clearingDestroysSharedElementsOnce()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        TrackedPath* p = tracked(doc, &destroyed, 0, L"p");
        root->addChild(p, true, false);
        auto* first = new CActionDel(&doc, p);
        p->remove(true);
        auto* second = new CActionDel(&doc, p);
        QCOMPARE(first->getToBeDeletedShapes(), std::vector<CSVGElement*>{p});

        CActionHistory history;
        history.AddAction(first);
        history.AddAction(second);
        history.ClearHistory();
        QCOMPARE(destroyed, 1);
        QCOMPARE(history.size(), size_t(0));
        QCOMPARE(history.position(), size_t(0));
        QCOMPARE(history.collectedShapes().size(), 1);
        history.ClearAll();
        QVERIFY(history.collectedShapes().isEmpty());
    }

    // Composites: an element inside one claimed earlier is not destroyed
    // again when the composite owning its container comes later.
    void clearingComposites()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int paths = 0, groups = 0;
        auto* g = new TrackedGroup(&doc, &groups);
        g->setAttribute(L"id", L"g", false);
        TrackedPath* inner = tracked(doc, &paths, 0, L"inner");
        TrackedPath* other = tracked(doc, &paths, 20, L"other");
        g->addChild(inner, true, false);
        root->addChild(g, true, false);
        root->addChild(other, true, false);

        auto* a = new CActionComposite(&doc);
        a->PushBack(new CActionDel(&doc, other));
        other->remove(true);
        auto* b = new CActionComposite(&doc);
        b->PushBack(new CActionDel(&doc, g));
        b->PushBack(new CActionAttr(&doc, root, L"name"));
        g->remove(true);
        QCOMPARE(b->getToBeDeletedShapes(), std::vector<CSVGElement*>{g});

        CActionHistory history;
        history.AddAction(a);
        history.AddAction(b);
        history.AddAction(new CActionComposite(&doc));
        history.ClearAll();
        QCOMPARE(paths, 2);
        QCOMPARE(groups, 1);
    }

    void historyOfADocumentReleasesWithIt()
    {
        int destroyed = 0;
        {
            CSVGDocument doc;
            CSVGElement* root = doc.GetRootSVGElement();
            TrackedPath* p = tracked(doc, &destroyed, 0, L"p");
            root->addChild(p, true, false);
            auto* history = new CActionHistory;
            history->AddAction(new CActionDel(&doc, p));
            p->remove(true);
            history->Undo();  // back in the tree: the tree owns it again
            history->Redo();  // out again: the action owns it
            QVERIFY(!p->getParentNode());
            delete history;
            QCOMPARE(destroyed, 1);
        }
        QCOMPARE(destroyed, 1);

        // The document's own history lets its detached elements go while
        // the document's tables still exist.
        destroyed = 0;
        {
            CSVGDocument doc;
            CSVGElement* root = doc.GetRootSVGElement();
            TrackedPath* kept = tracked(doc, &destroyed, 0, L"kept");
            TrackedPath* gone = tracked(doc, &destroyed, 20, L"gone");
            root->addChild(kept, true, false);
            root->addChild(gone, true, false);
            doc.AddToSelect(gone);
            auto* composite = new CActionComposite(&doc);
            composite->PushBack(new CActionDel(&doc, gone));
            composite->Redo();
            doc.actionHistory().AddAction(composite);
            QVERIFY(!gone->getParentNode());
            QVERIFY(doc.GetSelectElements().isEmpty());
            QCOMPARE(destroyed, 0);
        }
        QCOMPARE(destroyed, 2);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgHistoryActions)
#include "tst_svg_history_actions.moc"
