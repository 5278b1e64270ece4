// Merge and distortion containers under the editing core: their bounds,
// moves, and the merge / unmerge / distort / undistort commands.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "CNCTool.h"
#include "SVGElementDistort.h"
#include "SVGElementMerge.h"
#include "SVGElementText.h"

#include <QFontDatabase>
#include <QtTest>

using namespace editfx;

namespace {

int distortCalls = 0;

std::vector<CNCContourList> countingDistort(std::vector<std::string> texts, float value, int kind)
{
    ++distortCalls;
    return CNCTool::distortionPath(texts, value, kind);
}

QString testFamily()
{
    return testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf"));
}


}  // namespace

class TestSvgUndoMerge : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        distortCalls = 0;
        CSVGElementDistort::setDistortFunction(&countingDistort);
    }
    void cleanup() { CSVGElementDistort::setDistortFunction(nullptr); }

    void mergeGroupIsMeasuredByItsOwnOutline()
    {
        CSVGDocument doc;
        CSVGElementShape* m = merge(doc, MERGE_INTERSECT, L"m");
        doc.GetRootSVGElement()->addChild(m, true, false);
        m->addChild(path(doc, 0, 0, 20, 20, L"a"), true, false);
        m->addChild(path(doc, 10, 10, 20, 20, L"b"), true, false);
        doc.updateParentElementRect(m, true);
        // The intersection, not the union of the operands.
        QVERIFY(sameRect(m->getRect(), QRectF(10, 10, 10, 10)));
        QCOMPARE(m->getFloatAttribute(L"rect-width"), 10.0f);
    }

    void movingMergesRecordsChildrenByKind()
    {
        CSVGDocument doc;
        CSVGElementShape* unify = merge(doc, MERGE_UNIFY, L"u");
        CSVGElementShape* attach = merge(doc, MERGE_ATTACH, L"t");
        for (CSVGElementShape* m : {unify, attach}) {
            doc.GetRootSVGElement()->addChild(m, true, false);
            m->addChild(path(doc, 0, 0, 10, 10, L""), true, false);
            m->addChild(path(doc, 20, 0, 10, 10, L""), true, false);
            doc.updateParentElementRect(m, true);
        }
        doc.setRecordTransform(true);
        doc.BeginElementTransformAction();
        // A unify merge follows the document's record flag, not the argument.
        doc.TranslateG(QTransform::fromTranslate(5, 0), unify, false);
        QCOMPARE(doc.transformComposite()->count(), 2);
        // An attach merge follows the argument.
        doc.TranslateG(QTransform::fromTranslate(5, 0), attach, false);
        QCOMPARE(doc.transformComposite()->count(), 2);
        doc.TranslateG(QTransform::fromTranslate(5, 0), attach, true);
        QCOMPARE(doc.transformComposite()->count(), 4);
        QVERIFY(sameRect(unify->getRect(), QRectF(5, 0, 30, 10)));
        QVERIFY(sameRect(sh(unify->getChild(1))->GetOriginalPath().boundingRect(), QRectF(25, 0, 10, 10)));
        QVERIFY(sameRect(unify->GetOriginalPath().boundingRect(), QRectF(5, 0, 30, 10)));
        doc.EndElementAttrAction();
        doc.Undo();
        QVERIFY(sameRect(sh(unify->getChild(1))->GetOriginalPath().boundingRect(), QRectF(20, 0, 10, 10)));
        // The attach merge's first move was not recorded: undo goes back to
        // the state after it.
        QVERIFY(sameRect(sh(attach->getChild(0))->GetOriginalPath().boundingRect(), QRectF(5, 0, 10, 10)));
    }

    void unmergePutsOperandsBackIntoTheGrid()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        root->addChild(path(doc, 50, 50, 5, 5, L"before"), true, false);
        CSVGElementShape* m = merge(doc, MERGE_UNIFY, L"m");
        root->addChild(m, true, false);
        root->addChild(path(doc, 60, 60, 5, 5, L"after"), true, false);
        CSVGElementShape* a = path(doc, 0, 0, 10, 10, L"a");
        CSVGElementShape* b = path(doc, 5, 0, 10, 10, L"b");
        m->addChild(a, true, false);
        m->addChild(b, true, false);
        doc.updateParentElementRect(m, true);
        doc.AddElementToArea(m);
        QVERIFY(a->areaList().empty());

        doc.undoManager()->addCommand(new UndoCommanUnMerge(&doc, m));
        QCOMPARE(childIds(root), QStringLiteral("before a b after"));
        QVERIFY(!a->areaList().empty() && !b->areaList().empty());
        QVERIFY(m->areaList().empty());
        QCOMPARE(selectionIds(doc), QStringLiteral("a b"));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("before m after"));
        QCOMPARE(childIds(m), QStringLiteral("a b"));
        QVERIFY(a->areaList().empty() && b->areaList().empty());
        QVERIFY(!m->areaList().empty());
        QCOMPARE(selectionIds(doc), QStringLiteral("m"));
    }

    void distortUndoClearsTheDistortedOutlines()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* a = path(doc, 0, 0, 40, 40, L"a");
        CSVGElementShape* b = path(doc, 50, 0, 40, 40, L"b");
        root->addChild(a, true, false);
        root->addChild(b, true, false);
        auto* d = static_cast<CSVGElementDistort*>(doc.createElement(L"distort"));
        d->setAttribute(L"id", L"d", false);
        d->setAttribute(L"distortType", L"1", false);
        d->setAttribute(L"distortValue", L"30", false);
        doc.undoManager()->addCommand(new UndoCommanDistort(&doc, root, d, {a, b}, nullptr));
        QCOMPARE(childIds(root), QStringLiteral("d"));
        QCOMPARE(childIds(d), QStringLiteral("a b"));
        QVERIFY(distortCalls > 0);
        QCOMPARE(selectionIds(doc), QStringLiteral("d"));

        a->setDistortPath(a->GetOriginalPath().translated(1, 1));  // as left by a distortion
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("a b"));
        QVERIFY(a->GetDistortPath().isEmpty() && b->GetDistortPath().isEmpty());
        QCOMPARE(selectionIds(doc), QStringLiteral("a b"));
        doc.Redo();
        QCOMPARE(childIds(root), QStringLiteral("d"));

        // Undistort: the members come out without distorted outlines.
        doc.undoManager()->addCommand(new UndoCommanUnDistort(&doc, d));
        QCOMPARE(childIds(root), QStringLiteral("a b"));
        QVERIFY(a->GetDistortPath().isEmpty());
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("d"));
        QCOMPARE(childIds(d), QStringLiteral("a b"));
        QCOMPARE(selectionIds(doc), QStringLiteral("d"));
    }

    void movedTextRefreshesItsDistortGroupOnUndoOnly()
    {
        QVERIFY(!testFamily().isEmpty());
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        auto* d = static_cast<CSVGElementDistort*>(doc.createElement(L"distort"));
        d->setAttribute(L"id", L"d", false);
        d->setAttribute(L"distortType", L"1", false);
        d->setAttribute(L"distortValue", L"30", false);
        root->addChild(d, true, false);
        auto* t = static_cast<CSVGElementText*>(doc.createElement(L"text"));
        d->addChild(t, true, false);
        t->setAttribute(L"font-family", testFamily().toStdWString(), false);
        t->setAttribute(L"font-size", L"20", false);
        t->setNodeValue(L"AB", false);
        t->resetPath(true);
        t->resetMatrix(true);
        doc.updateParentElementRect(t, true);
        const QTransform before = t->getTotalQTransform();

        doc.BeginElementTransformAction();
        doc.transformComposite()->PushBack(new UndoCommandTransform(&doc, t));
        doc.TranslateG(QTransform::fromTranslate(30, 0), t, false);
        const QTransform after = t->getTotalQTransform();
        doc.EndElementAttrAction();
        QVERIFY(after != before);

        distortCalls = 0;
        doc.Undo();
        QCOMPARE(t->getTotalQTransform(), before);
        QVERIFY(distortCalls > 0);
        distortCalls = 0;
        doc.Redo();
        QCOMPARE(t->getTotalQTransform(), after);
        QCOMPARE(distortCalls, 0);
    }

    void draggingBetweenDistortGroupsRefreshesBoth()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        auto distortGroup = [&](const std::wstring& id) {
            auto* d = static_cast<CSVGElementDistort*>(doc.createElement(L"distort"));
            d->setAttribute(L"id", id, false);
            d->setAttribute(L"distortType", L"1", false);
            d->setAttribute(L"distortValue", L"30", false);
            root->addChild(d, true, false);
            return d;
        };
        CSVGElementDistort* from = distortGroup(L"from");
        CSVGElementDistort* to = distortGroup(L"to");
        CSVGElementShape* a = path(doc, 0, 0, 40, 40, L"a");
        from->addChild(a, true, false);
        from->addChild(path(doc, 50, 0, 40, 40, L"b"), true, false);
        to->addChild(path(doc, 0, 50, 40, 40, L"c"), true, false);

        distortCalls = 0;
        doc.undoManager()->addCommand(new UndoCommandLayerAfter(&doc, to, a, to->getChild(0)));
        QCOMPARE(childIds(to), QStringLiteral("c a"));
        QCOMPARE(distortCalls, 1);  // only the receiving group
        distortCalls = 0;
        doc.Undo();
        QCOMPARE(childIds(from), QStringLiteral("a b"));
        QCOMPARE(childIds(to), QStringLiteral("c"));
        QCOMPARE(distortCalls, 2);  // the group it left and the one it returns to
        distortCalls = 0;
        doc.Redo();
        QCOMPARE(childIds(to), QStringLiteral("c a"));
        QCOMPARE(distortCalls, 1);

        // Dropped into a distort group and taken back out: outside every
        // distort group it keeps no distorted outline.
        CSVGElementShape* z = path(doc, 100, 100, 40, 40, L"z");
        root->addChild(z, true, false);
        doc.undoManager()->addCommand(new UndoCommandLayerAfter(&doc, to, z, nullptr));
        QCOMPARE(childIds(to), QStringLiteral("c a z"));
        z->setDistortPath(z->GetOriginalPath().translated(2, 2));
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("from to z"));
        QVERIFY(z->GetDistortPath().isEmpty());
    }
};

DORVIK_TEST_MAIN(TestSvgUndoMerge)
#include "tst_svg_undo_merge.moc"
