// Resizing by handles, keeping elements on the canvas, rotation, keyboard
// moves as one undo step, undo and redo, and the older attribute actions.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

QTransform rotationAbout(const QPointF& c, qreal angle)
{
    return QTransform().translate(c.x(), c.y()).rotate(angle).translate(-c.x(), -c.y());
}

struct Doc {
    CSVGDocument doc;
    Doc()
    {
        doc.setScreenSVGMat(CSVGMatrix());
        doc.Resize(800, 600);
    }
    CSVGElementShape* add(CSVGElementShape* e)
    {
        doc.GetRootSVGElement()->addChild(e, true, false);
        return e;
    }
    CSVGElementShape* box() { return sh(doc.getFocusPointInfo()); }
};

}  // namespace

class TestSvgEditTransform : public QObject {
    Q_OBJECT

private slots:
    void resizeStep_data()
    {
        QTest::addColumn<QPoint>("handle");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("sizeLock");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QRectF>("frame");
        QTest::newRow("bottom-right corner")
            << QPoint(100, 50) << QPoint(110, 55) << false << true << QRectF(0, 0, 110, 55);
        QTest::newRow("corner with size lock")
            << QPoint(100, 50) << QPoint(110, 55) << true << true << QRectF(0, 0, 110, 55);
        QTest::newRow("top-left corner") << QPoint(0, 0) << QPoint(-10, -5) << false << true
                                         << QRectF(-10, -5, 110, 55);
        QTest::newRow("right edge") << QPoint(100, 25) << QPoint(150, 25) << false << true << QRectF(0, 0, 150, 50);
        QTest::newRow("right edge, pointer off the axis")
            << QPoint(100, 25) << QPoint(100, 60) << false << true << QRectF(0, 0, std::hypot(100.0, 35.0), 50);
        QTest::newRow("bottom edge") << QPoint(50, 50) << QPoint(50, 100) << false << true << QRectF(0, 0, 100, 100);
        QTest::newRow("top-left past the far corner")
            << QPoint(0, 0) << QPoint(120, 60) << false << false << QRectF(0, 0, 100, 50);
        QTest::newRow("narrower than the minimum")
            << QPoint(100, 25) << QPoint(4, 25) << false << false << QRectF(0, 0, 100, 50);
        QTest::newRow("wider than the canvas")
            << QPoint(100, 25) << QPoint(15000, 25) << false << false << QRectF(0, 0, 100, 50);
    }

    void resizeStep()
    {
        QFETCH(QPoint, handle);
        QFETCH(QPoint, to);
        QFETCH(bool, sizeLock);
        QFETCH(bool, applied);
        QFETCH(QRectF, frame);
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 100, 50, L"p"));
        p->SizeLock(sizeLock);
        d.doc.AddToSelect(p);
        d.doc.OnMouseLButtonDown(handle, false, false, false);
        QVERIFY(d.doc.pressHandle().handleKind >= 10000);
        d.doc.setMousePoints(to, handle);
        QCOMPARE(d.doc.ElementSizeTo(CSVGPointF(), false), applied);
        QVERIFY2(sameRect(d.box()->getRect(), frame), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                     .arg(d.box()->getRect().x())
                                                                     .arg(d.box()->getRect().y())
                                                                     .arg(d.box()->getRect().width())
                                                                     .arg(d.box()->getRect().height())));
        QVERIFY(sameRect(p->getRect(), frame, 1e-2));
        QCOMPARE(d.doc.mouseOperation(), 2);
    }

    void resizeWithoutHandleIsRefused()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 100, 50, L"p"));
        d.doc.AddToSelect(p);
        QVERIFY(!d.doc.ElementSizeTo(CSVGPointF(), false));
        QCOMPARE(d.doc.mouseOperation(), 0);
    }

    // A thin frame around a horizontal line resizes from its ends without the
    // size check that its zero height would fail.
    void thinFrameSkipsSizeCheck()
    {
        Doc d;
        CSVGElementShape* l = d.add(path(d.doc, 0, 100, 100, 0.5, L"l"));
        l->setLineType(2);
        d.doc.AddToSelect(l);
        d.doc.OnMouseLButtonDown(QPoint(100, 100), false, false, false);
        QCOMPARE(d.doc.pressHandle().handleKind, 20002);
        d.doc.setMousePoints(QPoint(150, 100), QPoint(100, 100));
        QVERIFY(d.doc.ElementSizeTo(CSVGPointF(), false));
        QVERIFY(qAbs(l->getRect().width() - 150) < 1e-2);
    }

    // The factors are taken in the frame's own axes.
    void rotatedFrameResizesAlongItsAxes()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 100, 50, L"p"));
        p->SizeLock(false);
        d.doc.AddToSelect(p);
        d.doc.RotateG(QTransform().translate(50, 25).rotate(90).translate(-50, -25), d.box(), 90, false);
        d.doc.focusManager().ResetFocus(d.box(), -1);
        // The top edge handle now sits at (75, 25); dragging it further out
        // along the turned axis makes the frame taller along its own height.
        d.doc.OnMouseLButtonDown(QPoint(75, 25), false, false, false);
        QCOMPARE(d.doc.pressHandle().handleKind, 10001);
        d.doc.setMousePoints(QPoint(100, 25), QPoint(75, 25));
        QVERIFY(d.doc.ElementSizeTo(CSVGPointF(), false));
        // The outline, turned upright, grew from 50 to 75 along x only.
        const QRectF outline = p->GetOriginalPath().boundingRect();
        QVERIFY2(qAbs(outline.width() - 75) < 1e-3 && qAbs(outline.height() - 100) < 1e-3,
                 qPrintable(QStringLiteral("%1 x %2").arg(outline.width()).arg(outline.height())));
    }

    void keepOnCanvas_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("left overhang") << QRectF(-10, 5, 20, 20) << QRectF(0, 5, 20, 20);
        QTest::newRow("two sides") << QRectF(14170, -10, 20, 20) << QRectF(0, 0, 20, 20);
        QTest::newRow("bottom overhang") << QRectF(50, 14170, 20, 20) << QRectF(50, 14155, 20, 20);
        QTest::newRow("inside") << QRectF(50, 50, 20, 20) << QRectF(50, 50, 20, 20);
    }

    void keepOnCanvas()
    {
        QFETCH(QRectF, rect);
        QFETCH(QRectF, expected);
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, rect.x(), rect.y(), rect.width(), rect.height(), L"p"));
        d.doc.checkedElementPos({p, nullptr, d.doc.GetRootSVGElement()->getChild(99)});
        QVERIFY(sameRect(p->getRect(), expected));
    }

    // A frame of zero height is never contained: while rotating it gets the
    // selection's rotation instead.
    void zeroHeightFrameTakesSelectionRotation()
    {
        Doc d;
        CSVGElementShape* l = d.add(line(d.doc, 10, 10, 50, 10, L"l"));
        d.doc.setMouseOperation(3);
        d.doc.setSelectRotate(40);
        d.doc.checkedElementPos({l});
        QCOMPARE(l->getRotate(), 40.0f);
        QCOMPARE(d.doc.selectRotate(), 0.0f);
    }

    void rotationNormalised_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("angle");
        QTest::addColumn<QString>("stored");
        QTest::newRow("past a full turn") << 350.0f << 20.0f << "10";
        QTest::newRow("below zero") << 10.0f << -20.0f << "350";
        QTest::newRow("plain") << 0.0f << 45.5f << "45.50";
    }

    void rotationNormalised()
    {
        QFETCH(float, start);
        QFETCH(float, angle);
        QFETCH(QString, stored);
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 100, 50, L"p"));
        p->setRotate(start);
        d.doc.RotateG(rotationAbout(p->getCenter(), angle), p, angle, false);
        QCOMPARE(qs(p->getAttribute(L"angle")), stored);
        QVERIFY(p->getRotate() >= 0 && p->getRotate() < 360);
    }

    void rotatingSelectionKeepsItsFrame()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 100, 50, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 200, 0, 100, 50, L"b"));
        d.doc.AddToSelect(a);
        d.doc.AddToSelect(b);
        const QRectF frame = d.box()->getRect();
        const QPointF centre = d.box()->getCenter();
        d.doc.RotateG(rotationAbout(centre, 90), d.box(), 90, false);
        QCOMPARE(d.box()->getRect(), frame);
        QCOMPARE(d.box()->getCenter(), centre);
        QCOMPARE(d.box()->getRotate(), 90.0f);
        QCOMPARE(a->getRotate(), 90.0f);
        QVERIFY(d.box()->getAttribute(L"angle").empty());  // the frame keeps no attribute
    }

    void lineTurnsAboutItsMiddle()
    {
        Doc d;
        CSVGElementShape* l = d.add(line(d.doc, 0, 0, 10, 0, L"l"));
        d.doc.RotateG(rotationAbout(QPointF(5, 0), 90), l, 90, false);
        QCOMPARE(l->getFloatAttribute(L"x1"), 5.0f);
        QCOMPARE(l->getFloatAttribute(L"y1"), -5.0f);
        QCOMPARE(l->getFloatAttribute(L"x2"), 5.0f);
        QCOMPARE(l->getFloatAttribute(L"y2"), 5.0f);
        QCOMPARE(qs(l->getAttribute(L"angle")), QStringLiteral("90"));
    }

    void groupTurnsPathsNotOtherKinds()
    {
        Doc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        auto* r = sh(d.doc.createElement(L"rect"));
        r->setFloatAttribute(L"width", 10, false);
        r->setFloatAttribute(L"height", 10, false);
        CSVGElementShape* p = path(d.doc, 20, 0, 10, 10, L"p");
        g->addChild(r, true, false);
        g->addChild(p, true, false);
        d.doc.updateParentElementRect(g, true);
        d.doc.RotateG(rotationAbout(g->getCenter(), 90), g, 90, false);
        QCOMPARE(p->getRotate(), 90.0f);
        QCOMPARE(g->getRotate(), 90.0f);
        QCOMPARE(qs(r->getAttribute(L"width")), QStringLiteral("10"));
        QVERIFY(r->getAttribute(L"angle").empty());
    }

    void editedTextStopsGroupTurn()
    {
        Doc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* p = path(d.doc, 0, 0, 10, 10, L"p");
        auto* t = sh(d.doc.createElement(L"text"));
        g->addChild(p, true, false);
        g->addChild(t, true, false);
        t->setEditState(true);
        d.doc.RotateG(rotationAbout(QPointF(5, 5), 30), g, 30, false);
        QCOMPARE(p->getRotate(), 30.0f);
        QCOMPARE(g->getRotate(), 0.0f);
    }

    void transformStepRecordsStartOnce()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 10, 10, L"p"));
        d.doc.AddToSelect(p);
        d.doc.BeginElementTransformAction();
        // The flag still says first step: the step holds the start already.
        d.doc.BeginElementTransformAction();
        QCOMPARE(d.doc.transformComposite()->count(), 1);
        d.doc.setRecordTransform(false);
        d.doc.BeginElementTransformAction();
        QCOMPARE(d.doc.transformComposite()->count(), 1);
        d.doc.EndElementAttrAction();
        QVERIFY(!d.doc.transformComposite());
        QVERIFY(d.doc.recordTransform());
        QCOMPARE(d.doc.undoManager()->count(), 1);
    }

    void keyboardMoveIsOneUndoStep()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 100, 100, 10, 10, L"p"));
        d.doc.AddToSelect(p);
        for (int i = 0; i < 3; ++i)
            d.doc.MoveSelect(1, 0);
        QCOMPARE(p->getRect().x(), 103.0);
        QCOMPARE(d.doc.undoManager()->count(), 0);  // still open
        d.doc.MoveOver();
        QCOMPARE(d.doc.undoManager()->count(), 1);
        d.doc.MoveOver();  // nothing open: nothing pushed
        QCOMPARE(d.doc.undoManager()->count(), 1);
        d.doc.Undo();
        QCOMPARE(p->getRect().x(), 100.0);
        d.doc.Redo();
        QCOMPARE(p->getRect().x(), 103.0);
    }

    // A move of a group in groups records each element of it once, and
    // its undo takes each back to where the move found it.
    void groupMoveRecordsEachElementOnce()
    {
        Doc d;
        CSVGElementShape* outer = d.add(group(d.doc, L"outer"));
        CSVGElementShape* inner = group(d.doc, L"inner");
        CSVGElementShape* p = path(d.doc, 100, 100, 10, 10, L"p");
        CSVGElementShape* q = path(d.doc, 200, 100, 10, 10, L"q");
        CSVGElementShape* r = path(d.doc, 300, 100, 10, 10, L"r");
        inner->addChild(p, true, false);
        inner->addChild(q, true, false);
        outer->addChild(inner, true, false);
        outer->addChild(r, true, false);
        for (CSVGElement* container : {inner, outer})
            d.doc.updateParentElementRect(container, true, nullptr);
        d.doc.AddToSelect(outer);
        d.doc.MoveSelect(0, 2);
        d.doc.MoveSelect(0, 2);
        QVERIFY(d.doc.transformComposite());
        QCOMPARE(d.doc.transformComposite()->count(), 5);
        d.doc.MoveOver();
        QCOMPARE(p->getRect().y(), 104.0);
        QCOMPARE(r->getRect().y(), 104.0);
        d.doc.Undo();
        for (CSVGElementShape* s : {p, q, r})
            QCOMPARE(s->getRect().y(), 100.0);
        d.doc.Redo();
        for (CSVGElementShape* s : {p, q, r})
            QCOMPARE(s->getRect().y(), 104.0);
    }

    // A lost arrow release does not merge the move into the next edit.
    void lostKeyReleaseClosesBeforeNextEdit()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 100, 100, 10, 10, L"p"));
        d.doc.AddToSelect(p);
        d.doc.MoveSelect(0, 5);
        d.doc.setCurrentTool(2);
        d.doc.OnMouseLButtonDown(QPoint(400, 400), false, false, false);
        QCOMPARE(d.doc.undoManager()->count(), 2);
        const unsigned int drawn = d.doc.GetRootSVGElement()->getChildCount();
        d.doc.Undo();  // takes the rectangle back only
        QCOMPARE(d.doc.GetRootSVGElement()->getChildCount(), drawn - 1);
        QCOMPARE(p->getRect().y(), 105.0);
        d.doc.Undo();
        QCOMPARE(p->getRect().y(), 100.0);

        // An undo command pushed directly closes the step too.
        d.doc.AddToSelect(p);
        d.doc.MoveSelect(0, 5);
        d.doc.undoManager()->addCommand(new UndoCommandAttr(&d.doc, p, L"fill", L"#FF0000", true));
        d.doc.Undo();
        QCOMPARE(p->getRect().y(), 105.0);
        QVERIFY(!d.doc.transformComposite());
    }

    void keyboardMoveKeepsOnCanvas()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 10, 10, L"p"));
        d.doc.AddToSelect(p);
        d.doc.MoveSelect(-1, 0);
        QCOMPARE(p->getRect().x(), 0.0);
        d.doc.MoveOver();
    }

    void undoLogsAndReportsSelection()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 0, 0, 10, 10, L"p"));
        QSignalSpy rows(&d.doc, &CSVGDocument::sig_svgRootElement);
        d.doc.AddToSelect(p);
        QTest::ignoreMessage(QtDebugMsg, "元素操作： 撤销");
        d.doc.Undo();  // nothing on the stack: the selection stays
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{p});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.first()[2].value<QList<STRUCT_ELEMENT_DATA>>().size(), 1);

        d.doc.undoManager()->addCommand(new UndoCommandDelete(&d.doc, p));
        QTest::ignoreMessage(QtDebugMsg, "元素操作： 撤销");
        d.doc.Undo();  // the deleted element comes back selected
        QCOMPARE(rows.count(), 2);
        QCOMPARE(rows.last()[2].value<QList<STRUCT_ELEMENT_DATA>>().size(), 1);
        QTest::ignoreMessage(QtDebugMsg, "元素操作： 重做");
        d.doc.Redo();
        QCOMPARE(rows.count(), 3);
        QVERIFY(!p->getParentNode());
    }

    void undoOfUnchangedEditedTextDoesNothing()
    {
        Doc d;
        auto* t = sh(d.doc.createElement(L"text"));
        d.add(t);
        d.doc.AddToSelect(t);
        t->setEditState(true);
        d.doc.undoManager()->addCommand(new UndoCommandAttr(&d.doc, t, L"fill", L"#FF0000", true));
        QSignalSpy rows(&d.doc, &CSVGDocument::sig_svgRootElement);
        d.doc.Undo();
        QCOMPARE(rows.count(), 0);
        QVERIFY(d.doc.CanUndo());
        QCOMPARE(d.doc.GetSelectElements().size(), 1);
    }

    void operationEndAsksForSave()
    {
        CSVGDocument doc;
        QSignalSpy save(&doc, &CSVGDocument::sig_saveDoProject);
        doc.OptOver();
        QCOMPARE(save.count(), 1);
    }

    void attributeActionsRecordSizeAttributes()
    {
        Doc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* p = path(d.doc, 0, 0, 10, 10, L"p");
        g->addChild(p, true, false);
        d.doc.BeginElementAction(nullptr, nullptr);
        d.doc.BeginGElementSizeTo(g);
        CActionComposite* first = d.doc.currentElementAction();
        QCOMPARE(int(first->GetActions().size()), 6);  // d, angle and the rect attributes
        p->setAttribute(L"angle", L"15", true);
        // A second bracket closes the first into the history instead of
        // dropping it.
        d.doc.BeginElementAction(p, nullptr);
        QCOMPARE(d.doc.actionHistory().size(), size_t(1));
        auto* angle = static_cast<CActionAttr*>(first->GetActions()[1]);
        QCOMPARE(qs(angle->name()), QStringLiteral("angle"));
        QCOMPARE(qs(angle->newValue()), QStringLiteral("15"));
        QCOMPARE(int(d.doc.currentElementAction()->GetActions().size()), 6);  // the element's own
        d.doc.EndElementAction();
        QVERIFY(!d.doc.currentElementAction());
        QCOMPARE(d.doc.actionHistory().size(), size_t(2));

        // A composite handed in stays the caller's.
        CActionComposite mine(&d.doc);
        d.doc.BeginElementAction(nullptr, &mine);
        QCOMPARE(d.doc.currentElementAction(), &mine);
        d.doc.EndElementAction();
        QCOMPARE(d.doc.actionHistory().size(), size_t(2));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgEditTransform)
#include "tst_svg_edit_transform.moc"
