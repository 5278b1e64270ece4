// Layer drag of the layer panel (position, parent, visibility, one undo
// step) and the small state queries beside it.

#include "TestSupport.h"
#include "ops_fixtures.h"

#include <QSignalSpy>
#include <QtTest>

using namespace opsfx;

namespace {

// a, a hidden group g holding a group "inner" (holding y), and b.
struct DragFixture {
    CSVGDocument doc;
    CSVGElement* root = doc.GetRootSVGElement();
    std::wstring rootId = root->getAttribute(L"id");
    CSVGElementShape* a = rectPath(doc, 0, 0, 10, 10, L"a", root);
    CSVGElementShape* g = container(doc, L"g", L"g", root);
    CSVGElementShape* inner = container(doc, L"g", L"inner", g);
    CSVGElementShape* y = rectPath(doc, 20, 0, 10, 10, L"y", inner);
    CSVGElementShape* b = rectPath(doc, 40, 0, 10, 10, L"b", root);

    DragFixture()
    {
        for (CSVGElementShape* e : {g, inner, y})
            e->setAttribute(L"visibility", L"hidden", false);
        doc.updateParentElementRect(y, true);
        doc.ReSetAllElementIndex();
    }
};

}  // namespace

class TestSvgDocumentLayerEdit : public QObject {
    Q_OBJECT

private slots:
    void draggingWithinTheTopLevelIsOneStep()
    {
        DragFixture fx;
        selectOnly(fx.doc, {fx.b});
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        LogCapture log;

        fx.doc.appendChildToParent(fx.rootId, fx.rootId, L"a", L"b", true);

        QVERIFY(log.contains(QStringLiteral("图层操作： 拖拽图层")));
        QCOMPARE(childIds(fx.root), QStringLiteral("g b a"));
        QCOMPARE(attr(fx.a, L"visibility"), QString());
        QCOMPARE(fx.doc.undoManager()->count(), 1);
        QCOMPARE(selectionIds(fx.doc), QStringLiteral("a"));
        QCOMPARE(lists.count(), 1);
        const auto selected = lists.first().at(2).value<QList<STRUCT_ELEMENT_DATA>>();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().attrs.value(QStringLiteral("id")), QStringLiteral("a"));
        QVERIFY(!lists.first().at(0).value<QList<STRUCT_ELEMENT_DATA>>().isEmpty());

        fx.doc.appendChildToParent(fx.rootId, fx.rootId, L"a", L"g", false);
        QCOMPARE(childIds(fx.root), QStringLiteral("a g b"));
        fx.doc.Undo();
        QCOMPARE(childIds(fx.root), QStringLiteral("g b a"));
        fx.doc.Undo();
        QCOMPARE(childIds(fx.root), QStringLiteral("a g b"));
    }

    void leavingAHiddenGroupShowsTheElementAndItsDescendants()
    {
        DragFixture fx;
        fx.doc.appendChildToParent(L"g", fx.rootId, L"inner", L"a", true);

        QCOMPARE(childIds(fx.root), QStringLiteral("a inner g b"));
        QCOMPARE(fx.g->getChildCount(), 0u);  // the emptied group stays
        // Shown again: a group's "visibility" follows its members.
        QVERIFY(attr(fx.inner, L"visibility") != QStringLiteral("hidden"));
        QCOMPARE(attr(fx.y, L"visibility"), QString());
        QCOMPARE(selectionIds(fx.doc), QStringLiteral("inner"));
        QCOMPARE(fx.doc.undoManager()->count(), 1);

        fx.doc.Undo();
        QCOMPARE(childIds(fx.root), QStringLiteral("a g b"));
        QCOMPARE(childIds(fx.g), QStringLiteral("inner"));
        QCOMPARE(attr(fx.inner, L"visibility"), QStringLiteral("hidden"));
        QCOMPARE(attr(fx.y, L"visibility"), QStringLiteral("hidden"));
        fx.doc.Redo();
        QCOMPARE(attr(fx.y, L"visibility"), QString());
    }

    void enteringAHiddenGroupHidesTheElement()
    {
        DragFixture fx;
        CSVGElementShape* holder = container(fx.doc, L"g", L"holder", fx.root);
        CSVGElementShape* leaf = rectPath(fx.doc, 60, 0, 10, 10, L"leaf", holder);
        fx.doc.ReSetAllElementIndex();
        fx.doc.appendChildToParent(fx.rootId, L"g", L"holder", L"inner", false);
        QCOMPARE(childIds(fx.g), QStringLiteral("holder inner"));
        QCOMPARE(attr(holder, L"visibility"), QStringLiteral("hidden"));
        QCOMPARE(attr(leaf, L"visibility"), QStringLiteral("hidden"));
        fx.doc.Undo();
        QCOMPARE(attr(leaf, L"visibility"), QString());
        QCOMPARE(childIds(fx.root), QStringLiteral("a g b holder"));
    }

    void impossibleDropsChangeNothing_data()
    {
        QTest::addColumn<QString>("oldParent");
        QTest::addColumn<QString>("newParent");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("logged");
        QTest::newRow("unknown element") << "root"
                                         << "root"
                                         << "nobody"
                                         << "b" << false;
        QTest::newRow("unknown target") << "root"
                                        << "root"
                                        << "a"
                                        << "nobody" << false;
        QTest::newRow("unknown parent") << "nobody"
                                        << "root"
                                        << "a"
                                        << "b" << false;
        QTest::newRow("dropped on itself") << "root"
                                           << "root"
                                           << "a"
                                           << "a" << true;
        QTest::newRow("into its own subtree") << "root"
                                              << "inner"
                                              << "g"
                                              << "y" << true;
    }
    void impossibleDropsChangeNothing()
    {
        QFETCH(QString, oldParent);
        QFETCH(QString, newParent);
        QFETCH(QString, element);
        QFETCH(QString, target);
        QFETCH(bool, logged);
        DragFixture fx;
        const auto id = [&fx](const QString& s) { return s == "root" ? fx.rootId : s.toStdWString(); };
        selectOnly(fx.doc, {fx.b});
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        LogCapture log;
        fx.doc.appendChildToParent(id(oldParent), id(newParent), id(element), id(target), true);
        QCOMPARE(log.contains(QStringLiteral("图层操作： 拖拽图层")), logged);
        QCOMPARE(childIds(fx.root), QStringLiteral("a g b"));
        QCOMPARE(childIds(fx.g), QStringLiteral("inner"));
        QVERIFY(fx.doc.undoStatckEmpty());
        QCOMPARE(lists.count(), 0);
        QCOMPARE(selectionIds(fx.doc), QStringLiteral("b"));
    }

    void mergeGroupTakesTheStyleOfADroppedBaseCut()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* attach = container(doc, L"merge", L"t", root, MERGE_ATTACH);
        CSVGElementShape* pen = rectPath(doc, 0, 0, 10, 10, L"pen", attach);
        pen->setAttribute(L"ctype", L"_ct_hb", false);
        pen->setAttribute(L"fill", L"#00FF00", false);
        CSVGElementShape* base = rectPath(doc, 20, 0, 10, 10, L"base", root);
        base->setAttribute(L"ctype", L"_ct_jc", false);
        base->setAttribute(L"fill", L"#FF0000", false);
        doc.ReSetAllElementIndex();
        doc.appendChildToParent(root->getAttribute(L"id"), L"t", L"base", L"pen", true);
        QCOMPARE(childIds(attach), QStringLiteral("pen base"));
        QCOMPARE(attr(attach, L"fill"), QStringLiteral("#FF0000"));
        QCOMPARE(attr(pen, L"fill"), QStringLiteral("#FF0000"));
        doc.Undo();
        QCOMPARE(attr(pen, L"fill"), QStringLiteral("#00FF00"));
        QCOMPARE(childIds(root), QStringLiteral("t base"));
    }

    void stateQueries()
    {
        DragFixture fx;
        QVERIFY(fx.doc.undoStatckEmpty());
        QVERIFY(!fx.doc.hasSelectText());
        CSVGElement* text = fx.doc.createElement(L"text");
        text->setAttribute(L"id", L"t", false);
        fx.root->addChild(text, true, false);
        selectOnly(fx.doc, {fx.a, text});
        QVERIFY(fx.doc.hasSelectText());

        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        fx.doc.resetLayer();
        QCOMPARE(lists.count(), 1);
        QVERIFY(lists.first().at(0).value<QList<STRUCT_ELEMENT_DATA>>().isEmpty());
        QCOMPARE(lists.first().at(1).value<std::wstring>(), fx.rootId);
        QCOMPARE(childIds(fx.root), QStringLiteral("a g b t"));

        fx.doc.appendChildToParent(fx.rootId, fx.rootId, L"a", L"b", true);
        QVERIFY(!fx.doc.undoStatckEmpty());
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentLayerEdit)
#include "tst_svg_document_layeredit.moc"
