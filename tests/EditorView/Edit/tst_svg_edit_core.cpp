// The document's editing core: group bounds, moves and scales per kind,
// selection entry, keeping elements in view, queries, predicates and the
// drawing tools.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace editfx;

namespace {

QPainterPath turnedRect(const QRectF& r, const QPointF& c, qreal angle)
{
    QPainterPath p;
    p.addRect(r);
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(angle);
    t.translate(-c.x(), -c.y());
    return t.map(p);
}

CSVGElementShape* pathFrom(CSVGDocument& doc, const QPainterPath& outline, const std::wstring& id)
{
    auto* p = sh(doc.createElement(L"path"));
    p->setAttribute(L"d", global.pathToString(outline), false);
    p->setAttribute(L"id", id, false);
    settle(p);
    return p;
}

}  // namespace

class TestSvgEditCore : public QObject {
    Q_OBJECT

private slots:
    // ---- Group bounds ---------------------------------------------------------

    void emptyGroupsLeaveUpToTheRoot()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        root->addChild(path(doc, 0, 0, 5, 5, L"keep"), true, false);
        CSVGElementShape* outer = group(doc, L"outer");
        CSVGElementShape* inner = group(doc, L"inner");
        CSVGElementShape* leaf = path(doc, 0, 0, 5, 5, L"leaf");
        root->addChild(outer, true, false);
        outer->addChild(inner, true, false);
        inner->addChild(leaf, true, false);
        leaf->remove(true);
        doc.updateParentElementRect(inner, true);
        QCOMPARE(childIds(root), QStringLiteral("keep"));
        QVERIFY(!outer->getParentNode() && !inner->getParentNode());
        delete outer;
        delete inner;
        delete leaf;

        // Without climbing only the empty group itself goes.
        CSVGElementShape* g2 = group(doc, L"g2");
        CSVGElementShape* g3 = group(doc, L"g3");
        root->addChild(g2, true, false);
        g2->addChild(g3, true, false);
        doc.updateParentElementRect(g3, false);
        QCOMPARE(childIds(root), QStringLiteral("keep g2"));
        delete g3;
    }

    void groupVisibilityAndHiddenChildren()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        CSVGElementShape* a = path(doc, 0, 0, 10, 10, L"a");
        CSVGElementShape* b = path(doc, 100, 100, 10, 10, L"b");
        g->addChild(a, true, false);
        g->addChild(b, true, false);
        b->setAttribute(L"visibility", L"hidden", false);
        doc.updateParentElementRect(a, true);
        QVERIFY(sameRect(g->getRect(), QRectF(0, 0, 10, 10)));
        QCOMPARE(g->getFloatAttribute(L"rect-width"), 10.0f);
        QCOMPARE(g->getCenter(), QPointF(5, 5));
        QCOMPARE(qs(g->getAttribute(L"visibility")), QStringLiteral("visible"));

        a->setAttribute(L"visibility", L"none", false);
        b->setAttribute(L"visibility", L"hidden", false);
        doc.updateParentElementRect(g, true);
        QCOMPARE(qs(g->getAttribute(L"visibility")), QStringLiteral("hidden"));
        b->setAttribute(L"visibility", L"visible", false);
        doc.updateParentElementRect(g, true);
        QCOMPARE(qs(g->getAttribute(L"visibility")), QStringLiteral("visible"));
        QVERIFY(sameRect(g->getRect(), QRectF(100, 100, 10, 10)));
    }

    void rotatedGroupKeepsItsTurn()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        const QPointF c(60, 45);
        g->addChild(pathFrom(doc, turnedRect(QRectF(50, 40, 20, 10), c, 30), L"p"), true, false);
        g->setRotate(30);
        g->setCenter(QPointF(0, 0));  // stale: the re-centring does not depend on it
        doc.updateParentElementRect(g, true);
        QCOMPARE(g->getRotate(), 30.0f);
        QVERIFY2(sameRect(g->getRect(), QRectF(50, 40, 20, 10)), qPrintable(QString("%1 %2 %3 %4")
                                                                                .arg(g->getRect().x())
                                                                                .arg(g->getRect().y())
                                                                                .arg(g->getRect().width())
                                                                                .arg(g->getRect().height())));
        QVERIFY(qAbs(g->getCenter().x() - c.x()) < 1e-3 && qAbs(g->getCenter().y() - c.y()) < 1e-3);
    }

    // A shape's own box: its outline's, turned back when the shape is
    // turned, none when it is hidden; written to the rect attributes,
    // flagging the shape and the document.
    void leafBoxTurnsBackAndHides_data()
    {
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("upright") << qreal(0) << QString() << QRectF(50, 40, 20, 10);
        QTest::newRow("turned") << qreal(30) << QString() << QRectF(50, 40, 20, 10);
        QTest::newRow("turned a quarter") << qreal(90) << QString() << QRectF(50, 40, 20, 10);
        QTest::newRow("hidden") << qreal(0) << QStringLiteral("hidden") << QRectF();
        QTest::newRow("hidden by none") << qreal(0) << QStringLiteral("none") << QRectF();
    }

    void leafBoxTurnsBackAndHides()
    {
        QFETCH(qreal, angle);
        QFETCH(QString, visibility);
        QFETCH(QRectF, expected);
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        const QPointF c(60, 45);
        CSVGElementShape* p = pathFrom(doc, turnedRect(QRectF(50, 40, 20, 10), c, angle), L"p");
        g->addChild(p, true, false);
        p->setRotate(static_cast<float>(angle));
        p->setCenter(c);
        if (!visibility.isEmpty())
            p->setAttribute(L"visibility", visibility.toStdWString(), false);
        doc.SetModify(false);
        p->setAttrChange(false);

        doc.updateParentElementRect(p, false);

        const QRectF r = p->getRect();
        QVERIFY2(sameRect(r, expected),
                 qPrintable(QString("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QVERIFY(qAbs(p->getCenter().x() - expected.center().x()) < 1e-3);
        QVERIFY(qAbs(p->getCenter().y() - expected.center().y()) < 1e-3);
        QVERIFY(qAbs(p->getFloatAttribute(L"rect-x") - expected.x()) < 0.01);
        QVERIFY(qAbs(p->getFloatAttribute(L"rect-y") - expected.y()) < 0.01);
        QVERIFY(qAbs(p->getFloatAttribute(L"rect-width") - expected.width()) < 0.01);
        QVERIFY(qAbs(p->getFloatAttribute(L"rect-height") - expected.height()) < 0.01);
        QVERIFY(p->IsAttrChange());
        QVERIFY(doc.IsModify());
    }

    void emptyLineAddsNothingToItsGroup()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        g->addChild(path(doc, 10, 10, 10, 10, L"p"), true, false);
        auto* l = sh(doc.createElement(L"line"));  // no end points: empty outline
        l->setAttribute(L"id", L"l", false);
        g->addChild(l, true, false);
        l->setPath(QPainterPath());
        l->setPathHasChanged(false);
        doc.updateParentElementRect(g, true);
        QVERIFY(sameRect(g->getRect(), QRectF(10, 10, 10, 10)));
    }

    void selectionBoxWithoutAndWithSelection()
    {
        CSVGDocument doc;
        auto* box = sh(doc.getFocusPointInfo());
        CSVGElementShape* a = path(doc, 0, 0, 10, 10, L"a");
        CSVGElementShape* b = path(doc, 30, 20, 10, 10, L"b");
        doc.GetRootSVGElement()->addChild(a, true, false);
        doc.GetRootSVGElement()->addChild(b, true, false);
        doc.AddToSelect(a);
        doc.AddToSelect(b);
        doc.updateParentElementRect(box, true);
        QVERIFY(sameRect(box->getRect(), QRectF(0, 0, 40, 30)));

        doc.ClearAllSelect();
        QVERIFY(sameRect(box->getRect(), QRectF(0, 0, 0, 0)));
        QCOMPARE(box->getCenter(), QPointF(0, 0));
        QCOMPARE(qs(box->getAttribute(L"visibility")), QStringLiteral("visible"));
        bool handles = false;
        for (CFocusForElement* set : doc.focusManager().GetFocusElement())
            handles = handles || set->GetElement() == box;
        QVERIFY(handles);

        // One hidden element selected: the box collapses.
        doc.AddToSelect(a);
        a->setAttribute(L"visibility", L"hidden", false);
        box->setRotate(15);
        doc.updateParentElementRect(box, true);
        QVERIFY(sameRect(box->getRect(), QRectF(0, 0, 0, 0)));
        QCOMPARE(box->getRotate(), 0.0f);
    }

    void childNamesAndGrouping()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* g = group(doc, L"g");
        root->addChild(g, true, false);
        g->addChild(path(doc, 0, 0, 5, 5, L"x"), true, false);
        g->addChild(path(doc, 0, 0, 5, 5, L"y"), true, false);
        root->addChild(path(doc, 0, 0, 5, 5, L"z"), true, false);
        doc.ChangeChildName(root, QStringLiteral("L"));
        QCOMPARE(qs(g->getAttribute(L"name")), QStringLiteral("L1"));
        QCOMPARE(qs(doc.getElementById(L"x")->getAttribute(L"name")), QStringLiteral("L1-1"));
        QCOMPARE(qs(doc.getElementById(L"y")->getAttribute(L"name")), QStringLiteral("L1-2"));
        QCOMPARE(qs(doc.getElementById(L"z")->getAttribute(L"name")), QStringLiteral("L2"));

        const std::vector<CSVGElement*> all = doc.GetAllElements();
        QStringList order;
        for (CSVGElement* e : all)
            order << qs(e->getAttribute(L"id"));
        QCOMPARE(order.join(' '), QStringLiteral("svg_root2 g x y z"));

        root->setAttribute(L"class", L"st0", false);
        doc.MakeGroup();
        QCOMPARE(root->getChildCount(), 1u);
        CSVGElementShape* made = sh(root->getChild(0));
        QCOMPARE(childIds(made), QStringLiteral("g z"));
        QCOMPARE(qs(made->getAttribute(L"class")), QStringLiteral("st0"));
        QVERIFY(made->getRect().contains(QRectF(0, 0, 5, 5)));
        QCOMPARE(made->getFloatAttribute(L"rect-width"), static_cast<float>(made->getRect().width()));
        doc.MakeGroup();  // one child: nothing changes
        QCOMPARE(root->getChild(0), static_cast<CSVGElement*>(made));
        QCOMPARE(made->getChildCount(), 2u);
    }

    void layerRowsAndOutlineRebuild()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* g = group(doc, L"g");
        root->addChild(g, true, false);
        g->addChild(path(doc, 0, 0, 10, 10, L"a"), true, false);
        g->addChild(path(doc, 30, 0, 10, 10, L"b"), true, false);
        CSVGElement* defs = doc.createElement(L"defs");
        root->addChild(defs, true, false);
        root->addChild(path(doc, 0, 50, 5, 5, L"c"), true, false);
        // One row per shape child of the root, in order.
        QCOMPARE(doc.getCanvasELementData().size(), 2);

        QPainterPath all;
        doc.ResetSize(root, all);
        QVERIFY(sameRect(all.boundingRect(), QRectF(0, 0, 40, 55)));
    }

    // ---- Moves and scales ---------------------------------------------------------

    void movingTheSelectionBoxMovesEachOnce()
    {
        CSVGDocument doc;
        CSVGElementShape* a = path(doc, 0, 0, 10, 10, L"a");
        CSVGElementShape* b = path(doc, 20, 0, 10, 10, L"b");
        doc.GetRootSVGElement()->addChild(a, true, false);
        doc.GetRootSVGElement()->addChild(b, true, false);
        doc.AddToSelect(a);
        doc.AddToSelect(b);
        auto* box = sh(doc.getFocusPointInfo());
        const QRectF before = box->getRect();
        doc.TranslateG(QTransform::fromTranslate(10, 5), box, false);
        QVERIFY(sameRect(a->GetOriginalPath().boundingRect(), QRectF(10, 5, 10, 10)));
        QVERIFY(sameRect(b->GetOriginalPath().boundingRect(), QRectF(30, 5, 10, 10)));
        QVERIFY(sameRect(a->getRect(), QRectF(10, 5, 10, 10)));
        QCOMPARE(a->getFloatAttribute(L"rect-x"), 10.0f);
        QVERIFY(sameRect(box->getRect(), before.translated(10, 5)));
        QVERIFY(box->getAttribute(L"rect-x").empty());
        // A path carries the move in its outline only.
        QVERIFY(a->getAttribute(L"transform").empty());
    }

    void movingAGroupMovesEachKind()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        CSVGElementShape* p = path(doc, 0, 0, 10, 10, L"p");
        CSVGElementShape* l = line(doc, 0, 20, 10, 20, L"l");
        auto* r = sh(doc.createElement(L"rect"));
        r->setAttribute(L"id", L"r", false);
        auto* img = sh(doc.createElement(L"image"));
        img->setAttribute(L"id", L"i", false);
        for (CSVGElementShape* e : {p, l, r, img})
            g->addChild(e, true, false);
        r->setRect(QRectF(0, 0, 4, 4));
        r->setCenter(QPointF(2, 2));
        g->setRect(QRectF(0, 0, 10, 20));
        g->setCenter(QPointF(5, 10));

        doc.BeginElementTransformAction();  // nothing selected: an empty pending composite
        doc.TranslateG(QTransform::fromTranslate(10, 5), g, true);
        QCOMPARE(doc.transformComposite()->count(), 4);  // one per child, recorded before the move
        QVERIFY(sameRect(p->GetOriginalPath().boundingRect(), QRectF(10, 5, 10, 10)));
        QCOMPARE(l->getFloatAttribute(L"x1"), 10.0f);
        QCOMPARE(l->getFloatAttribute(L"y1"), 25.0f);
        QCOMPARE(l->getFloatAttribute(L"x2"), 20.0f);
        QCOMPARE(r->getCenter(), QPointF(12, 7));
        QCOMPARE(qs(r->getAttribute(L"transform")), QStringLiteral("matrix(1,0,0,1,10,5)"));
        QCOMPARE(img->getTotalQTransform(), QTransform::fromTranslate(10, 5));
        QCOMPARE(qs(img->getAttribute(L"transform")), QStringLiteral("matrix(1,0,0,1,10,5)"));
        QVERIFY(sameRect(g->getRect(), QRectF(10, 5, 10, 20)));
        QCOMPARE(g->getFloatAttribute(L"rect-y"), 5.0f);
        doc.EndElementAttrAction();
        QCOMPARE(doc.undoManager()->count(), 1);
        doc.Undo();
        QVERIFY(sameRect(p->GetOriginalPath().boundingRect(), QRectF(0, 0, 10, 10)));
        QCOMPARE(l->getFloatAttribute(L"x1"), 0.0f);
        QCOMPARE(img->getTotalQTransform(), QTransform());
    }

    void scalingARotatedGroupFollowsItsAxes()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        const QPointF c(100, 100);
        CSVGElementShape* p = pathFrom(doc, turnedRect(QRectF(90, 95, 20, 10), c, 30), L"p");
        g->addChild(p, true, false);
        g->setRotate(30);
        g->setCenter(c);
        doc.updateParentElementRect(g, true);

        QTransform t;
        t.translate(c.x(), c.y());
        t.scale(2, 1);
        t.translate(-c.x(), -c.y());
        doc.ScaleG(t, g, g, false);
        // Turned back into the group's frame, the outline is twice as wide.
        QTransform back;
        back.translate(c.x(), c.y());
        back.rotate(-30);
        back.translate(-c.x(), -c.y());
        QVERIFY(sameRect(back.map(p->GetOriginalPath()).boundingRect(), QRectF(80, 95, 40, 10)));
        QVERIFY(sameRect(g->getRect(), QRectF(80, 95, 40, 10)));
        QCOMPARE(g->getRotate(), 30.0f);
    }

    void primitivesMoveButDoNotScale()
    {
        CSVGDocument doc;
        auto* r = sh(doc.createElement(L"rect"));
        doc.GetRootSVGElement()->addChild(r, true, false);
        r->setRect(QRectF(0, 0, 4, 4));
        r->setCenter(QPointF(2, 2));
        doc.ScaleG(QTransform::fromScale(3, 3), r, r, false);
        QVERIFY(sameRect(r->getRect(), QRectF(0, 0, 4, 4)));
        QVERIFY(r->getAttribute(L"transform").empty());
        doc.TranslateG(QTransform::fromTranslate(1, 1), r, false);
        QVERIFY(sameRect(r->getRect(), QRectF(1, 1, 4, 4)));
    }

    void elementBeingEditedIsNotScaled()
    {
        CSVGDocument doc;
        CSVGElementShape* p = path(doc, 0, 0, 10, 10, L"p");
        doc.GetRootSVGElement()->addChild(p, true, false);
        p->setEditState(true);
        doc.setTextEditIndex(4);
        doc.ScaleG(QTransform::fromScale(2, 2), p, p, false);
        QCOMPARE(doc.getTextEditIndex(), -1);
        QVERIFY(sameRect(p->GetOriginalPath().boundingRect(), QRectF(0, 0, 10, 10)));
    }

    void lineScaledInItsReferenceFrame()
    {
        CSVGDocument doc;
        CSVGElementShape* l = line(doc, 0, 0, 10, 0, L"l");
        doc.GetRootSVGElement()->addChild(l, true, false);
        QTransform t;
        t.scale(2, 1);
        doc.ScaleG(t, l, l, false);
        QCOMPARE(l->getFloatAttribute(L"x2"), 20.0f);
        QVERIFY(sameRect(l->getRect(), QRectF(0, 0, 20, 0)));
    }

    // ---- Selection ------------------------------------------------------------------

    void nestedSelectionGivesWayToTheContainer()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        CSVGElementShape* a = path(doc, 0, 0, 5, 5, L"a");
        CSVGElementShape* b = path(doc, 10, 0, 5, 5, L"b");
        CSVGElementShape* other = path(doc, 50, 0, 5, 5, L"o");
        g->addChild(a, true, false);
        g->addChild(b, true, false);
        doc.GetRootSVGElement()->addChild(other, true, false);
        doc.AddToSelect(a, Qt::green, false);
        doc.AddToSelect(other, Qt::green, false);
        doc.AddToSelect(g, Qt::green, false);
        QCOMPARE(selectionIds(doc), QStringLiteral("o g"));
        QVERIFY(g->getSelectState());
        // Adding it again changes nothing.
        doc.AddToSelect(g, Qt::green, false);
        QCOMPARE(selectionIds(doc), QStringLiteral("o g"));
        // Locked elements and the selection box never enter.
        CSVGElementShape* locked = path(doc, 0, 0, 5, 5, L"lk");
        doc.GetRootSVGElement()->addChild(locked, true, false);
        locked->SetLock(true);
        doc.AddToSelect(locked);
        doc.AddToSelect(doc.getFocusPointInfo());
        QCOMPARE(selectionIds(doc), QStringLiteral("o g"));
    }

    void ctrlPromotesAFullySelectedGroup()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        CSVGElementShape* a = path(doc, 0, 0, 5, 5, L"a");
        CSVGElementShape* b = path(doc, 10, 0, 5, 5, L"b");
        g->addChild(a, true, false);
        g->addChild(b, true, false);

        QWindow window;
        window.show();
        QTest::keyPress(&window, Qt::Key_Control, Qt::ControlModifier);
        QVERIFY(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        QSignalSpy spy(&doc, &CSVGDocument::sig_addSelectElement);
        doc.AddToSelect(a);
        QCOMPARE(spy.count(), 0);  // b is not selected yet
        doc.AddToSelect(b);
        QTest::keyRelease(&window, Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(selectionIds(doc), QStringLiteral("g"));
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(1).toBool(), false);
        QCOMPARE(spy.at(1).at(1).toBool(), false);
        QCOMPARE(spy.at(2).at(1).toBool(), true);
        QVERIFY(!g->getDrawChild());
        QVERIFY(g->getSelectState() && a->getSelectState() && b->getSelectState());

        // Without Ctrl nothing is promoted.
        doc.ClearAllSelect();
        doc.AddToSelect(a);
        doc.AddToSelect(b);
        QCOMPARE(selectionIds(doc), QStringLiteral("a b"));
    }

    // Adding a list at once ends as adding its elements one at a time:
    // the same entries, flags, signals and selection box.
    void addingManyAtOnceMatchesOneAtATime_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QString>("selected");
        const auto list = [](const char* ids) { return QString::fromLatin1(ids).split(QLatin1Char(' ')); };
        QTest::newRow("separate shapes") << list("a o b") << false << "a o b";
        QTest::newRow("repeats and a locked one") << list("a a lk b") << false << "a b";
        QTest::newRow("container after its children") << list("a b g") << false << "g";
        QTest::newRow("child, other, container") << list("a o g") << false << "o g";
        // The hidden container alone leaves the box where the two before it
        // put it.
        QTest::newRow("hidden container after its children") << list("x y o hg") << false << "o hg";
        QTest::newRow("only a hidden container remains") << list("x y hg") << false << "hg";
        QTest::newRow("ctrl promotes the full group") << list("o a b") << true << "o g";
        QTest::newRow("nothing that can enter") << list("lk") << false << "";
    }

    void addingManyAtOnceMatchesOneAtATime()
    {
        QFETCH(QStringList, ids);
        QFETCH(bool, ctrl);
        QFETCH(QString, selected);
        // Two documents with the same tree.
        const auto build = [](CSVGDocument& doc) {
            CSVGElement* root = doc.GetRootSVGElement();
            CSVGElementShape* g = group(doc, L"g");
            root->addChild(g, true, false);
            g->addChild(path(doc, 0, 0, 5, 5, L"a"), true, false);
            g->addChild(path(doc, 10, 0, 5, 5, L"b"), true, false);
            root->addChild(path(doc, 50, 0, 5, 5, L"o"), true, false);
            CSVGElementShape* locked = path(doc, 70, 0, 5, 5, L"lk");
            root->addChild(locked, true, false);
            locked->SetLock(true);
            CSVGElementShape* hidden = group(doc, L"hg");
            root->addChild(hidden, true, false);
            hidden->addChild(path(doc, 0, 40, 5, 5, L"x"), true, false);
            hidden->addChild(path(doc, 20, 60, 5, 7, L"y"), true, false);
            hidden->setAttribute(L"visibility", L"hidden", false);
            sh(doc.getFocusPointInfo())->setRect(QRectF(1, 2, 3, 4));
        };
        CSVGDocument one;
        CSVGDocument many;
        build(one);
        build(many);
        QSignalSpy oneSignals(&one, &CSVGDocument::sig_addSelectElement);
        QSignalSpy manySignals(&many, &CSVGDocument::sig_addSelectElement);

        QWindow window;
        if (ctrl) {
            window.show();
            QTest::keyPress(&window, Qt::Key_Control, Qt::ControlModifier);
            QVERIFY(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        }
        QVector<CSVGElement*> list;
        for (const QString& id : ids) {
            one.AddToSelect(one.getElementById(id.toStdWString()));
            list.append(many.getElementById(id.toStdWString()));
        }
        many.AddToSelect(list);
        if (ctrl)
            QTest::keyRelease(&window, Qt::Key_Control, Qt::NoModifier);

        QCOMPARE(selectionIds(many), selected);
        QCOMPARE(selectionIds(one), selected);
        for (const wchar_t* id : {L"g", L"a", L"b", L"o", L"lk", L"hg", L"x", L"y"})
            QCOMPARE(sh(many.getElementById(id))->getSelectState(), sh(one.getElementById(id))->getSelectState());
        QCOMPARE(manySignals.count(), oneSignals.count());
        auto* oneBox = sh(one.getFocusPointInfo());
        auto* manyBox = sh(many.getFocusPointInfo());
        QCOMPARE(manyBox->getRect(), oneBox->getRect());
        QCOMPARE(manyBox->getCenter(), oneBox->getCenter());
        QCOMPARE(manyBox->getRotate(), oneBox->getRotate());
        QCOMPARE(manyBox->getLineType(), oneBox->getLineType());
        QCOMPARE(manyBox->GetSizeLock(), oneBox->GetSizeLock());
        QCOMPARE(manyBox->getAttribute(L"visibility"), oneBox->getAttribute(L"visibility"));
        QCOMPARE(many.focusManager().GetFocusElement().size(), one.focusManager().GetFocusElement().size());
    }

    void selectionBoxForOneElement()
    {
        CSVGDocument doc;
        auto* box = sh(doc.getFocusPointInfo());
        CSVGElementShape* hidden = path(doc, 0, 0, 10, 10, L"h");
        doc.GetRootSVGElement()->addChild(hidden, true, false);
        hidden->setAttribute(L"visibility", L"hidden", false);
        box->setRect(QRectF(1, 2, 3, 4));
        doc.AddToSelect(hidden);
        QVERIFY(sameRect(box->getRect(), QRectF(1, 2, 3, 4)));  // left as it was

        doc.ClearAllSelect();
        CSVGElementShape* l = line(doc, 0, 20, 30, 20, L"l");
        doc.GetRootSVGElement()->addChild(l, true, false);
        l->setLineType(2);
        doc.AddToSelect(l);
        QCOMPARE(box->getRect().height(), 0.0);
        QCOMPARE(box->getRect().width(), 30.0);
        QCOMPARE(box->getLineType(), 2);
    }

    void pastedElementsComeBackIntoTheArea_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QPointF>("shift");
        QTest::newRow("inside") << QRectF(100, 100, 50, 50) << QPointF(0, 0);
        QTest::newRow("past right") << QRectF(14150, 100, 50, 50) << QPointF(-25, 0);
        QTest::newRow("past left and bottom") << QRectF(-30, 14160, 50, 50) << QPointF(30, -35);
        QTest::newRow("flat line past top") << QRectF(10, -5, 50, 0) << QPointF(0, 5);
    }

    void pastedElementsComeBackIntoTheArea()
    {
        QFETCH(QRectF, box);
        QFETCH(QPointF, shift);
        CSVGDocument doc;
        doc.setPlacePoint(QPoint(7, 7));
        CSVGElementShape* p = path(doc, box.x(), box.y(), box.width(), std::max<qreal>(box.height(), 1e-9), L"p");
        doc.GetRootSVGElement()->addChild(p, true, false);
        p->setRect(box);
        p->setCenter(box.center());
        doc.checkedCopyElement(p);
        QVERIFY(sameRect(p->getRect(), box.translated(shift)));
        QCOMPARE(doc.getPlacePoint(), shift.isNull() ? QPoint(7, 7) : QPoint(27, 27));
    }

    void endingTheEditOfABlankElementDeletesItUndoably()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* keep = path(doc, 0, 0, 5, 5, L"keep");
        CSVGElementShape* blank = path(doc, 0, 0, 5, 5, L"blank");
        root->addChild(keep, true, false);
        root->addChild(blank, true, false);
        blank->setBaseNodeValue(L"before");
        blank->setNodeValue(L" \n ", false);
        doc.AddToSelect(blank);
        blank->setEditState(true);
        doc.setTextEditIndex(2);
        QSignalSpy rows(&doc, &CSVGDocument::sig_svgRootElement);
        doc.resetTextFocus(false);
        QCOMPARE(childIds(root), QStringLiteral("keep"));
        QCOMPARE(doc.undoManager()->count(), 1);
        QCOMPARE(doc.getTextEditIndex(), -1);
        QCOMPARE(rows.count(), 2);
        QVERIFY(doc.GetSelectElements().isEmpty());
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("keep blank"));
        QCOMPARE(qs(blank->getNodeValue()), QStringLiteral("before"));
        QCOMPARE(qs(blank->getAttribute(L"name")), QStringLiteral("before"));
        QVERIFY(!blank->getEditState());

        // Text left behind stays.
        doc.ClearAllSelect();
        doc.AddToSelect(keep);
        keep->setNodeValue(L"x", false);
        keep->setEditState(true);
        doc.resetTextFocus(false);
        QCOMPARE(childIds(root), QStringLiteral("keep blank"));
        QVERIFY(!keep->getEditState());
    }

    void showElementInCanvas()
    {
        CSVGDocument doc;
        doc.Resize(800, 600);
        CSVGElementShape* near = path(doc, 100, 100, 10, 10, L"near");
        CSVGElementShape* far = path(doc, 14160, 14160, 10, 10, L"far");
        doc.GetRootSVGElement()->addChild(near, true, false);
        doc.GetRootSVGElement()->addChild(far, true, false);
        QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
        doc.showElementInCanvas(near);
        QCOMPARE(moved.count(), 0);

        const CSVGMatrix before = doc.getScreenSVGMat();
        doc.showElementInCanvas(far);
        QCOMPARE(moved.count(), 1);
        const QTransform q = global.SVGMatrixToQTransform(doc.getScreenSVGMat());
        // The widget's pixels inside the rulers.
        const QRectF view(20, 20, 780, 580);
        QVERIFY(view.contains(q.mapRect(far->getMatrixRect())));
        // The page's bottom-right corner is pulled to the view's.
        const QRectF page = q.mapRect(QRectF(0, 0, 14175, 14175));
        QVERIFY(qAbs(page.right() - view.right()) < 1e-3);
        QVERIFY(qAbs(page.bottom() - view.bottom()) < 1e-3);
        const int dx = moved.at(0).at(0).toInt();
        const int dy = moved.at(0).at(1).toInt();
        QVERIFY(qAbs(doc.getScreenSVGMat().e - before.e - dx) <= 1.0f);
        QVERIFY(qAbs(doc.getScreenSVGMat().f - before.f - dy) <= 1.0f);

        // A design that only shows a sliver at an edge of the view is
        // brought wholly into it; one larger than the view needs only to
        // meet it.
        doc.OnZoomRestore();
        CSVGElementShape* sliver = path(doc, 770, 300, 170, 150, L"sliver");
        CSVGElementShape* wide = path(doc, 700, 100, 1500, 100, L"wide");
        doc.GetRootSVGElement()->addChild(sliver, true, false);
        doc.GetRootSVGElement()->addChild(wide, true, false);
        doc.showElementInCanvas(wide);
        QCOMPARE(moved.count(), 1);
        doc.showElementInCanvas(sliver);
        QCOMPARE(moved.count(), 2);
        const QTransform shown = global.SVGMatrixToQTransform(doc.getScreenSVGMat());
        QVERIFY(view.contains(shown.mapRect(sliver->getMatrixRect())));
    }

    // ---- Queries and predicates --------------------------------------------------------

    void layerQueries()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* a = path(doc, 0, 0, 5, 5, L"A");
        CSVGElement* defs = doc.createElement(L"defs");
        defs->setAttribute(L"id", L"D", false);
        CSVGElementShape* b = path(doc, 0, 0, 5, 5, L"B");
        root->addChild(a, true, false);
        root->addChild(defs, true, false);
        root->addChild(b, true, false);
        QCOMPARE(qs(doc.GetLayerUp(a)), QStringLiteral("B"));
        QCOMPARE(qs(doc.GetLayerDown(b)), QStringLiteral("A"));
        QCOMPARE(qs(doc.GetLayerUp(b)), QString());
        QCOMPARE(qs(doc.GetLayerDown(a)), QString());
        QCOMPARE(qs(doc.GetLayerTop(a)), QStringLiteral("B"));

        // [A, B, defs]: the trailing non-shape is skipped.
        root->appendChild(defs, false);
        QCOMPARE(childIds(root), QStringLiteral("A B D"));
        QCOMPARE(qs(doc.GetLayerTop(a)), QStringLiteral("B"));
        QCOMPARE(qs(doc.GetLayerTop(b)), QString());
        QCOMPARE(qs(doc.GetLayerBottom(b)), QStringLiteral("A"));
        QCOMPARE(qs(doc.GetLayerBottom(a)), QString());

        // [defs, A, B]: the bottom is the first child, shape or not.
        root->insertBefore(defs, nullptr, true, false);
        QCOMPARE(qs(doc.GetLayerBottom(a)), QStringLiteral("D"));
        QCOMPARE(qs(doc.GetLayerUp(nullptr)), QString());
        QCOMPARE(qs(doc.GetLayerUp(defs)), QString());

        bool found = false;
        doc.IsInRoot(root, b, found);
        QVERIFY(found);
        found = false;
        CSVGElementShape* loose = path(doc, 0, 0, 1, 1, L"loose");
        doc.IsInRoot(root, loose, found);
        QVERIFY(!found);
        delete loose;
    }

    void turnAndMirror()
    {
        CSVGDocument doc;
        auto* img = sh(doc.createElement(L"image"));
        img->setAttribute(L"id", L"i", false);
        doc.GetRootSVGElement()->addChild(img, true, false);
        img->setRect(QRectF(0, 0, 10, 10));
        img->setCenter(QPointF(5, 5));
        img->setPath([] {
            QPainterPath p;
            p.addRect(0, 0, 10, 10);
            return p;
        }());
        img->setPathHasChanged(false);
        QCOMPARE(qs(doc.GetTurnRight(img)), QStringLiteral("matrix(0,1,-1,0,10,0)"));
        QCOMPARE(qs(doc.GetTurnLeft(img)), QStringLiteral("matrix(0,-1,1,0,0,10)"));

        img->setAttribute(L"transform", img->getTotalMatrix().getText(), false);
        const std::wstring text = img->getAttribute(L"transform");
        const QTransform total = img->getTotalQTransform();
        const QPainterPath outline = img->GetOriginalPath();
        QCOMPARE(qs(doc.GetMirrorRight(img)), QStringLiteral("matrix(-1,0,0,1,10,0)"));
        QCOMPARE(qs(doc.GetMirrorRight(img)), qs(text));
        QCOMPARE(img->getTotalQTransform(), total);
        QCOMPARE(qs(img->getAttribute(L"transform")), qs(text));
        QVERIFY(sameRect(img->GetOriginalPath().boundingRect(), outline.boundingRect()));
        QCOMPARE(qs(doc.GetMirrorBottom(img)), QStringLiteral("matrix(1,0,0,-1,0,10)"));
        QCOMPARE(qs(doc.GetMirrorRight(nullptr)), QString());
    }

    void sortPredicates()
    {
        CSVGDocument doc;
        auto place = [&](const std::wstring& id, qreal x, qreal y, qreal w) {
            CSVGElementShape* p = path(doc, x, y, w, 10, id);
            doc.GetRootSVGElement()->addChild(p, true, false);
            return static_cast<CSVGElement*>(p);
        };
        // Centres 10, 30, 20.
        std::vector<CSVGElement*> v{place(L"a", 5, 40, 10), place(L"b", 20, 0, 20), place(L"c", 15, 20, 10)};
        auto ids = [](const std::vector<CSVGElement*>& list) {
            QStringList out;
            for (CSVGElement* e : list)
                out << qs(e->getAttribute(L"id"));
            return out.join(' ');
        };
        std::sort(v.begin(), v.end(), SortElementByCenterX);
        QCOMPARE(ids(v), QStringLiteral("b c a"));
        std::sort(v.begin(), v.end(), SortElementByPosX);
        QCOMPARE(ids(v), QStringLiteral("a c b"));
        std::sort(v.begin(), v.end(), SortElementByRight);
        QCOMPARE(ids(v), QStringLiteral("a c b"));
        std::sort(v.begin(), v.end(), SortElementByPosY);
        QCOMPARE(ids(v), QStringLiteral("b c a"));
        std::sort(v.begin(), v.end(), SortElementByCenterY);
        QCOMPARE(ids(v), QStringLiteral("a c b"));
        std::sort(v.begin(), v.end(), SortElementByBottom);
        QCOMPARE(ids(v), QStringLiteral("b c a"));
        std::sort(v.begin(), v.end(), SortElementByX);
        QCOMPARE(ids(v), QStringLiteral("a c b"));
        std::sort(v.begin(), v.end(), SortElementByY);
        QCOMPARE(ids(v), QStringLiteral("b c a"));
        std::sort(v.begin(), v.end(), IsShapeXSmall);
        QCOMPARE(ids(v), QStringLiteral("a c b"));
        std::sort(v.begin(), v.end(), IsShapeYSmall);
        QCOMPARE(ids(v), QStringLiteral("b c a"));
        doc.ReSetAllElementIndex();
        std::sort(v.begin(), v.end(), SortElementByIndex);
        QCOMPARE(ids(v), QStringLiteral("a b c"));
        QVERIFY(IsShapeIndexSmall(sh(v[0]), sh(v[1])));

        // Equal keys and failed preconditions compare false both ways.
        CSVGElement* twin = place(L"t", 5, 90, 10);
        QVERIFY(!SortElementByPosX(v[0], twin) && !SortElementByPosX(twin, v[0]));
        CSVGElement* defs = doc.createElement(L"defs");
        QVERIFY(!SortElementByCenterX(defs, v[0]) && !SortElementByCenterX(v[0], defs));
        QVERIFY(!SortElementByIndex(nullptr, v[0]) && !SortElementByIndex(v[0], nullptr));
        QVERIFY(IsXSmall(CSVGRectF(1, 9, 1, 1), CSVGRectF(2, 0, 1, 1)));
        QVERIFY(!IsXSmall(CSVGRectF(2, 0, 1, 1), CSVGRectF(2, 5, 1, 1)));
        QVERIFY(IsYSmall(CSVGRectF(9, 1, 1, 1), CSVGRectF(0, 2, 1, 1)));
        delete defs;
    }

    // ---- Drawing tools ---------------------------------------------------------------

    void pathToolAddsTheDefaultRectangle()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        doc.SetDrawTool(9, {}, {}, false, false);
        doc.SetDrawTool(9, {}, {}, false, false);
        QCOMPARE(root->getChildCount(), 2u);
        CSVGElementShape* first = sh(root->getChild(0));
        CSVGElementShape* second = sh(root->getChild(1));
        QCOMPARE(first->getNodeType(), static_cast<unsigned short>(SVGNode::Path));
        const QList<QPair<QString, QString>> expected{
            {"stroke", "#000000"}, {"stroke-width", "1"}, {"stroke-dasharray", ""}, {"stroke-opacity", "1"},
            {"fill", "#242421"},   {"fill-opacity", "1"}, {"ctype", "_ct_jc"}};
        for (const auto& attr : expected)
            QCOMPARE(qs(second->getAttribute(attr.first.toStdWString())), attr.second);
        QVERIFY(sameRect(first->GetPainterPath().boundingRect(), QRectF(100, 100, 100, 50)));
        QVERIFY(sameRect(second->getRect(), QRectF(100, 100, 100, 50)));
        QCOMPARE(second->getCenter(), QPointF(150, 125));
        QCOMPARE(second->getFloatAttribute(L"rect-height"), 50.0f);
        QVERIFY(first->getAttribute(L"id") != second->getAttribute(L"id"));
        QCOMPARE(second->getAttribute(L"name"), second->getAttribute(L"id"));
        QCOMPARE(selectionIds(doc), qs(second->getAttribute(L"id")));
        QCOMPARE(doc.GetDrawTool(), 0);
        QCOMPARE(doc.undoManager()->count(), 2);
        doc.Undo();
        QCOMPARE(root->getChildCount(), 1u);

        // Other tools do nothing here.
        doc.SetDrawTool(3, {}, {}, false, false);
        QCOMPARE(root->getChildCount(), 1u);
    }

    void textToolbarFlags_data()
    {
        QTest::addColumn<QString>("curvature");
        QTest::addColumn<bool>("curved");
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("below three digits") << "0.0004" << false;
        QTest::newRow("one thousandth") << "0.001" << true;
        QTest::newRow("negative") << "-1" << true;
        QTest::newRow("fifty") << "50" << true;
    }

    void textToolbarFlags()
    {
        QFETCH(QString, curvature);
        QFETCH(bool, curved);
        CSVGDocument doc;
        CSVGElementShape* e = path(doc, 0, 0, 1, 1, L"t");
        if (!curvature.isNull())
            e->setAttribute(L"text-curvature", curvature.toStdWString(), false);
        QCOMPARE(hasTextCurvature(e), curved);
        QVERIFY(!hasTextCurvature(nullptr));
        QMap<int, QString> map{{-101, "x"}, {0, "keep"}};
        setTextToolbarFlags(map, true, false, curved);
        QCOMPARE(map.value(-101), QStringLiteral("1"));
        QCOMPARE(map.value(-102), QStringLiteral("0"));
        QCOMPARE(map.value(-103), curved ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(map.value(0), QStringLiteral("keep"));
        e->setNodeValue(L"one line", false);
        QVERIFY(!isMultiLineText(e));
        e->setNodeValue(L"two\nlines", false);
        QVERIFY(isMultiLineText(e));
        e->setNodeValue(L"two\rlines", false);
        QVERIFY(isMultiLineText(e));
        QVERIFY(!isMultiLineText(nullptr));
        delete e;
    }
};

DORVIK_TEST_MAIN(TestSvgEditCore)
#include "tst_svg_edit_core.moc"
