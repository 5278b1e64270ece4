// One attribute written on elements named by id: the undo step, the
// announcement, renaming texts, and the style the merge groups around the
// element share afterwards (attach, subtract, unify and the kinds left
// alone); writing down a subtree; the outermost attach group.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

QString attr(CSVGElement* e, const wchar_t* name)
{
    return qs(e->getAttribute(name));
}

CSVGElementShape* member(CanvasDoc& d, CSVGElement* group, const std::wstring& id, const std::wstring& ctype,
                         qreal x = 0)
{
    CSVGElementShape* p = d.add(path(d.doc, x, 0, 10, 10, id), group);
    if (!ctype.empty())
        p->setAttribute(L"ctype", ctype, false);
    p->setAttribute(L"fill", L"#ffffff", false);
    p->setAttribute(L"stroke", L"#000000", false);
    return p;
}

}  // namespace

class TestSvgEditSetAttribute : public QObject {
    Q_OBJECT

private slots:
    void renamingATextKeepsItsNameAndAnnouncesNothing()
    {
        CanvasDoc d;
        CSVGElementShape* group = d.add(merge(d.doc, MERGE_SUBTRACT, L"sub"));
        member(d, group, L"first", L"_ct_jc");
        CSVGElementText* t = text(d, L"AB", L"t", group);
        QVERIFY(t->getEditNameEnable());
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        const int steps = d.steps();
        d.doc.SetAttribute({L"t"}, L"name", L"Title", false);
        QCOMPARE(attr(t, L"name"), QStringLiteral("Title"));
        QVERIFY(!t->getEditNameEnable());
        // The subtract group's sharing did not run: the group took nothing.
        QCOMPARE(attr(group, L"fill"), QString());
        QCOMPARE(updated.count(), 0);
        QCOMPARE(d.steps(), steps + 1);
        d.doc.undoManager()->undo();
        QCOMPARE(attr(t, L"name"), QString());
        d.doc.undoManager()->redo();
        QCOMPARE(attr(t, L"name"), QStringLiteral("Title"));
    }

    // One step for the call; a change of paint announces the shapes written,
    // any other change them with their ancestors.
    void writesListedShapesAsOneStepAndAnnouncesThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("fill") << "fill"
                              << "#ff0000" << QStringList{"a", "b"};
        QTest::newRow("cut type") << "ctype"
                                  << "_ct_hb" << QStringList{"a", "g", "b"};
    }

    void writesListedShapesAsOneStepAndAnnouncesThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QStringList, told);
        const std::wstring key = name.toStdWString();
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"), g);
        CSVGElementShape* b = d.add(path(d.doc, 20, 0, 10, 10, L"b"));
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        const int steps = d.steps();
        d.doc.SetAttribute({L"a", L"missing", L"b"}, key, value.toStdWString(), true);
        QCOMPARE(attr(a, key.c_str()), value);
        QCOMPARE(attr(b, key.c_str()), value);
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(updated.count(), 1);
        QStringList ids;
        for (const STRUCT_ELEMENT_DATA& r : updated.first().first().value<QVector<STRUCT_ELEMENT_DATA>>()) {
            ids << r.attrs.value(QStringLiteral("id"));
            QCOMPARE(r.attrs.value(name), r.nodeType == SVGNode::G ? QString() : value);
        }
        QCOMPARE(ids, told);
        d.doc.undoManager()->undo();
        QCOMPARE(attr(a, key.c_str()), QString());
        QCOMPARE(attr(b, key.c_str()), QString());
        d.doc.undoManager()->redo();
        QCOMPARE(attr(b, key.c_str()), value);
    }

    void noIdFoundStillMakesOneEmptyStep()
    {
        CanvasDoc d;
        d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        const int steps = d.steps();
        d.doc.SetAttribute({L"missing"}, L"fill", L"#ff0000", true);
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(updated.count(), 1);
        QVERIFY(updated.first().first().value<QVector<STRUCT_ELEMENT_DATA>>().isEmpty());
    }

    void attachGroupSharesStyleByCutType_data()
    {
        // The edited member is a pen cut with stroke #00ff00; its fill is set
        // to #0000ff. Columns: the other members' cut types, then what the
        // group and each other member hold afterwards as "fill/stroke".
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("base, print-then-cut and pen members")
            << QStringList{"_ct_jc", "_ct_pc", "_ct_hb", ""} << "#0000ff/#00ff00"
            << QStringList{"#0000ff/#00ff00", "#ffffff/#000000", "#0000ff/#000000", "#0000ff/#000000"};
        QTest::newRow("ripple member") << QStringList{"_ct_bw"} << "#0000ff/#00ff00" << QStringList{"#0000ff/#00ff00"};
        QTest::newRow("pen members only: the group keeps its style")
            << QStringList{"_ct_hb", "_ct_hb"} << "/" << QStringList{"#0000ff/#000000", "#0000ff/#000000"};
        QTest::newRow("edited member alone") << QStringList{} << "/" << QStringList{};
    }

    void attachGroupSharesStyleByCutType()
    {
        QFETCH(QStringList, others);
        QFETCH(QString, group);
        QFETCH(QStringList, after);
        CanvasDoc d;
        CSVGElementShape* attach = d.add(merge(d.doc, MERGE_ATTACH, L"attach"));
        CSVGElementShape* edited = member(d, attach, L"edited", L"_ct_hb");
        edited->setAttribute(L"stroke", L"#00ff00", false);
        QList<CSVGElementShape*> members;
        for (int i = 0; i < others.size(); ++i)
            members << member(d, attach, L"m" + std::to_wstring(i), others[i].toStdWString(), 20.0 * (i + 1));
        const int steps = d.steps();
        d.doc.SetAttribute({L"edited"}, L"fill", L"#0000ff", true);
        auto paint = [](CSVGElement* e) { return attr(e, L"fill") + "/" + attr(e, L"stroke"); };
        QCOMPARE(paint(attach), group);
        QCOMPARE(attr(edited, L"fill"), QStringLiteral("#0000ff"));
        for (int i = 0; i < members.size(); ++i)
            QCOMPARE(paint(members[i]), after[i]);
        QCOMPARE(d.steps(), steps + 1);
        d.doc.undoManager()->undo();
        QCOMPARE(paint(attach), QStringLiteral("/"));
        QCOMPARE(paint(edited), QStringLiteral("#ffffff/#00ff00"));
        for (CSVGElementShape* m : members)
            QCOMPARE(paint(m), QStringLiteral("#ffffff/#000000"));
    }

    void attachGroupTakesTheStyleOfALoneBaseMember()
    {
        CanvasDoc d;
        CSVGElementShape* attach = d.add(merge(d.doc, MERGE_ATTACH, L"attach"));
        member(d, attach, L"edited", L"_ct_jc");
        d.doc.SetAttribute({L"edited"}, L"stroke-width", L"3", true);
        QCOMPARE(attr(attach, L"stroke-width"), QStringLiteral("3"));
        QCOMPARE(attr(attach, L"stroke"), QStringLiteral("#000000"));
    }

    void subtractAndUnifyGroupsKeepTheFirstVisibleMembersStyle()
    {
        CanvasDoc d;
        CSVGElementShape* sub = d.add(merge(d.doc, MERGE_SUBTRACT, L"sub"));
        CSVGElementShape* first = member(d, sub, L"first", L"_ct_jc");
        first->setAttribute(L"stroke", L"#111111", false);
        CSVGElementShape* second = member(d, sub, L"second", L"_ct_hb", 20);
        // The second member's stroke goes back to the first member's at once,
        // and so does its cut type.
        d.doc.SetAttribute({L"second"}, L"stroke", L"#ff0000", true);
        QCOMPARE(attr(second, L"stroke"), QStringLiteral("#111111"));
        QCOMPARE(attr(second, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(sub, L"stroke"), QStringLiteral("#111111"));
        d.doc.undoManager()->undo();
        QCOMPARE(attr(second, L"stroke"), QStringLiteral("#000000"));
        QCOMPARE(attr(second, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attr(sub, L"stroke"), QString());
        d.doc.undoManager()->redo();
        QCOMPARE(attr(second, L"stroke"), QStringLiteral("#111111"));

        CSVGElementShape* unify = d.add(merge(d.doc, MERGE_UNIFY, L"uni"));
        CSVGElementShape* hidden = member(d, unify, L"hidden", L"_ct_jc");
        hidden->setAttribute(L"visibility", L"hidden", false);
        hidden->setAttribute(L"stroke", L"#aaaaaa", false);
        CSVGElementShape* shown = member(d, unify, L"shown", L"_ct_jc", 20);
        shown->setAttribute(L"stroke", L"#bbbbbb", false);
        CSVGElementShape* last = member(d, unify, L"last", L"_ct_jc", 40);
        d.doc.SetAttribute({L"last"}, L"stroke", L"#cccccc", true);
        QCOMPARE(attr(last, L"stroke"), QStringLiteral("#bbbbbb"));
        QCOMPARE(attr(unify, L"stroke"), QStringLiteral("#bbbbbb"));
        // One undo gives every member its own stroke back, also where the
        // group passed its stroke on.
        d.doc.undoManager()->undo();
        QCOMPARE(attr(hidden, L"stroke"), QStringLiteral("#aaaaaa"));
        QCOMPARE(attr(shown, L"stroke"), QStringLiteral("#bbbbbb"));
        QCOMPARE(attr(last, L"stroke"), QStringLiteral("#000000"));
        QCOMPARE(attr(unify, L"stroke"), QString());
    }

    void weldFlattenAndMergeGroupsAreLeftAlone_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("weld") << int(MERGE_WELD);
        QTest::newRow("flatten") << int(MERGE_FLATTEN);
        QTest::newRow("merge") << int(MERGE_MERGE);
    }

    void weldFlattenAndMergeGroupsAreLeftAlone()
    {
        QFETCH(int, kind);
        CanvasDoc d;
        CSVGElementShape* group = d.add(merge(d.doc, kind, L"grp"));
        member(d, group, L"a", L"_ct_jc");
        CSVGElementShape* b = member(d, group, L"b", L"_ct_jc", 20);
        d.doc.SetAttribute({L"a"}, L"fill", L"#123456", true);
        QCOMPARE(attr(group, L"fill"), QString());
        QCOMPARE(attr(b, L"fill"), QStringLiteral("#ffffff"));
    }

    void childAttributeGoesDownTheSubtreeButNotIntoTexts()
    {
        CanvasDoc d;
        CSVGElementShape* outer = d.add(group(d.doc, L"outer"));
        CSVGElementShape* inner = group(d.doc, L"inner");
        outer->addChild(inner, true, false);
        CSVGElementShape* leaf = d.add(path(d.doc, 0, 0, 10, 10, L"leaf"), inner);
        CSVGElementText* t = text(d, L"AB", L"t", outer);
        auto* composite = new UndoCommandComposite(&d.doc);
        d.doc.setChildAttribute(composite, outer, L"ctype", L"_ct_hb");
        QCOMPARE(attr(inner, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attr(leaf, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attr(t, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(composite->count(), 3);
        d.doc.undoManager()->addCommand(composite);
        d.doc.undoManager()->undo();
        QCOMPARE(attr(leaf, L"ctype"), QString());
        QCOMPARE(attr(t, L"ctype"), QString());

        // A text, a childless element and null change nothing.
        auto* none = new UndoCommandComposite(&d.doc);
        d.doc.setChildAttribute(none, t, L"fill", L"#ff0000");
        d.doc.setChildAttribute(none, leaf, L"fill", L"#ff0000");
        d.doc.setChildAttribute(none, nullptr, L"fill", L"#ff0000");
        QCOMPARE(none->count(), 0);
        delete none;
        // Without a composite the writes still happen.
        d.doc.setChildAttribute(nullptr, inner, L"fill", L"#00ff00");
        QCOMPARE(attr(leaf, L"fill"), QStringLiteral("#00ff00"));
    }

    void outermostAttachGroupIsFound()
    {
        CanvasDoc d;
        // Put together from the leaf up: an empty group is dropped when its
        // box is measured.
        CSVGElementShape* outer = d.add(merge(d.doc, MERGE_ATTACH, L"outer"));
        CSVGElementShape* inner = merge(d.doc, MERGE_ATTACH, L"inner");
        outer->addChild(inner, true, false);
        CSVGElementShape* leaf = d.add(path(d.doc, 0, 0, 10, 10, L"leaf"), inner);
        CSVGElementShape* loose = d.add(path(d.doc, 20, 0, 10, 10, L"loose"));
        QCOMPARE(d.doc.getParentAttachElement(leaf), static_cast<CSVGElement*>(outer));
        QCOMPARE(d.doc.getParentAttachElement(outer), static_cast<CSVGElement*>(outer));
        QCOMPARE(d.doc.getParentAttachElement(loose), static_cast<CSVGElement*>(nullptr));
    }
};

DORVIK_TEST_MAIN(TestSvgEditSetAttribute)
#include "tst_svg_edit_setattribute.moc"
