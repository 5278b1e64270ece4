// The view of the design canvas: zooming to a scale and scrolling within the
// rule that keeps the view covered by the canvas, the display switches, and
// locking and size-locking elements.

#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QSignalSpy>
#include <QtTest>

using namespace fixtures;

namespace {

bool near(double a, double b)
{
    return qAbs(a - b) < 0.01;
}

QString matrixText(const CSVGMatrix& m)
{
    return QStringLiteral("(%1, %2, %3, %4, %5, %6)").arg(m.a).arg(m.b).arg(m.c).arg(m.d).arg(m.e).arg(m.f);
}

CSVGElementShape* square(CSVGDocument& doc, CSVGElement* parent, qreal x, const std::wstring& id)
{
    auto* r = static_cast<CSVGElementShape*>(doc.createElement(L"rect"));
    r->setAttribute(L"id", id, false);
    r->setFloatAttribute(L"x", static_cast<float>(x), false);
    r->setFloatAttribute(L"width", 10, false);
    r->setFloatAttribute(L"height", 10, false);
    parent->addChild(r, true, false);
    const QRectF b = r->GetPainterPath().boundingRect();
    r->setRect(b);
    r->setCenter(b.center());
    return r;
}

}  // namespace

class TestSvgDocumentView : public QObject {
    Q_OBJECT

private slots:
    // The view is the default 1468 x 861; the view centre is (733, 430).
    void zoom_data()
    {
        QTest::addColumn<double>("first");  // an earlier zoom (0: none)
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("e");
        QTest::addColumn<double>("f");
        QTest::addColumn<bool>("emitted");

        const QPoint centre(733, 430);
        QTest::newRow("current scale changes nothing") << 0.0 << centre << 1.0 << 1.0 << 20.0 << 20.0 << false;
        QTest::newRow("back to 1 resets the matrix") << 2.0 << centre << 1.0 << 1.0 << 20.0 << 20.0 << true;
        // 2 * (20 + 733) - 733 = 773: the top-left corner of the canvas is
        // inside the view, so the first case brings it back to (20, 20).
        QTest::newRow("in, corner pulled back") << 0.0 << centre << 2.0 << 2.0 << 20.0 << 20.0 << true;
        // 6 * (20 + 1468) - 1468 lies right of the view: no overlap at all.
        QTest::newRow("in, canvas apart from the view")
            << 0.0 << QPoint(1468, 861) << 6.0 << 6.0 << 20.0 << 20.0 << true;
        // 0.3 * 753 - 733 and 0.3 * 450 - 430: the canvas still covers the view.
        QTest::newRow("out, canvas still covers") << 0.0 << centre << 0.3 << 0.3 << -507.1 << -295.0 << true;
    }

    void zoom()
    {
        QFETCH(double, first);
        QFETCH(QPoint, point);
        QFETCH(double, scale);
        QFETCH(double, a);
        QFETCH(double, e);
        QFETCH(double, f);
        QFETCH(bool, emitted);
        CSVGDocument doc;
        if (first > 0)
            doc.zoomSCale(point, static_cast<float>(first));
        QSignalSpy zoomed(&doc, &CSVGDocument::sig_ZoomScale);
        doc.zoomSCale(point, static_cast<float>(scale));
        const CSVGMatrix m = doc.getScreenSVGMat();
        QVERIFY2(near(m.a, a) && near(m.d, a) && m.b == 0 && m.c == 0 && near(m.e, e) && near(m.f, f),
                 qPrintable(matrixText(m)));
        QCOMPARE(zoomed.count(), emitted ? 1 : 0);
        if (emitted) {
            QVERIFY(near(zoomed.first().first().toFloat(), scale));
            QVERIFY(near(doc.getScale(), scale));
        }
        QCOMPARE(doc.GetMatrixSxAndSy().first, double(m.a));
        QCOMPARE(doc.getScreenMat(), QTransform(m.a, m.b, m.c, m.d, m.e, m.f));
        QCOMPARE(doc.getCanvasCurPos(), QPoint(int(m.e), int(m.f)));
    }

    void zoomStartsFromTheResetMatrix()
    {
        CSVGDocument doc;
        doc.moveCanvas(-500, -300, false);
        doc.zoomSCale(QPoint(0, 0), 2.0f);
        // 2 * (q + 20) - 0: the earlier scroll is gone, then the corner case.
        const CSVGMatrix m = doc.getScreenSVGMat();
        QVERIFY2(near(m.e, 20) && near(m.f, 20), qPrintable(matrixText(m)));
        QVERIFY(doc.needRedrawBackground() && doc.needRedrawForeground() && doc.needRedrawAreas());
    }

    void scroll_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("notify");
        QTest::addColumn<double>("e");
        QTest::addColumn<double>("f");
        QTest::addColumn<QPoint>("shift");  // (0, 0): nothing emitted

        QTest::newRow("within the canvas") << -500.0 << -300.0 << true << -480.0 << -280.0 << QPoint();
        // The canvas's right edge (20 - 14000 + 14175 = 195) meets the view's (1468).
        QTest::newRow("past the right edge") << -14000.0 << 0.0 << true << -12707.0 << 20.0 << QPoint(1273, 0);
        QTest::newRow("past the right edge, quiet") << -14000.0 << 0.0 << false << -12707.0 << 20.0 << QPoint();
        QTest::newRow("past the bottom edge") << 0.0 << -14000.0 << true << 20.0 << -13314.0 << QPoint(0, 666);
        QTest::newRow("before the origin") << 100.0 << 40.0 << true << 20.0 << 20.0 << QPoint(-100, -40);
        QTest::newRow("correction truncated toward zero") << 10.7 << 0.0 << true << 20.0 << 20.0 << QPoint(-10, 0);
    }

    void scroll()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(bool, notify);
        QFETCH(double, e);
        QFETCH(double, f);
        QFETCH(QPoint, shift);
        CSVGDocument doc;
        QSignalSpy moved(&doc, &CSVGDocument::sig_canvasMove);
        doc.moveCanvas(static_cast<float>(dx), static_cast<float>(dy), notify);
        const CSVGMatrix m = doc.getScreenSVGMat();
        QVERIFY2(near(m.e, e) && near(m.f, f), qPrintable(matrixText(m)));
        if (shift.isNull()) {
            QCOMPARE(moved.count(), 0);
        } else {
            QCOMPARE(moved.count(), 1);
            QCOMPARE(QPoint(moved.first().at(0).toInt(), moved.first().at(1).toInt()), shift);
        }
        // The placement point follows the visible area.
        CSVGMatrix inverse = m;
        inverse.Inverse();
        const QPointF corner =
            QTransform(inverse.a, inverse.b, inverse.c, inverse.d, inverse.e, inverse.f).map(QPointF(311.85, 311.85));
        QCOMPARE(doc.getPlacePoint(), QPoint(int(corner.x()) + 10, int(corner.y()) + 3));
    }

    void displaySwitches()
    {
        CSVGDocument doc;
        doc.Resize(200, 200);
        doc.ReDrawBackground();
        doc.ReDrawForeground();

        doc.SetShowGrid(false);
        QVERIFY(!doc.IsShowGrid() && doc.needRedrawBackground() && !doc.needRedrawForeground());
        doc.ReDrawBackground();
        doc.SetShowCanas(false);
        QVERIFY(!doc.IsShowCanvas() && doc.needRedrawBackground());
        doc.ReDrawBackground();
        doc.ShowRule(false);
        QVERIFY(!doc.IsShowRule() && doc.needRedrawForeground() && !doc.needRedrawBackground());
        doc.ReDrawForeground();

        // The caret: a repeated value leaves the marks alone.
        doc.SetShowFalsh(true);
        QVERIFY(!doc.needRedrawForeground());
        doc.SetShowFalsh(false);
        QVERIFY(!doc.GetShowFlash() && doc.needRedrawForeground());

        QVERIFY(!doc.HasTextFlash());
        doc.setTextEditIndex(0);
        QVERIFY(doc.HasTextFlash());
        QCOMPARE(doc.getCanvasScreenRect(), QRect(0, 0, 200, 200));
    }

    void lockTakesTheSelectedChildOnly()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        auto* g = static_cast<CSVGElementShape*>(doc.createElement(L"g"));
        g->setAttribute(L"id", L"g", false);
        root->addChild(g, true, false);
        CSVGElementShape* inner = square(doc, g, 0, L"inner");
        square(doc, g, 20, L"other");
        doc.AddToSelect(g);
        doc.setSelectChild(inner);

        doc.Lock();
        QVERIFY(inner->IsLock());
        QVERIFY(!g->IsLock());
        QCOMPARE(doc.GetSelectChild(), static_cast<CSVGElement*>(nullptr));
        QCOMPARE(doc.GetSelectElements().size(), 1);
        QVERIFY(doc.HasLockShape());
    }

    void lockTakesTheSelectionAndUnlockFreesAll()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* a = square(doc, root, 0, L"a");
        CSVGElementShape* b = square(doc, root, 50, L"b");
        doc.AddToSelect(a);
        doc.AddToSelect(b);
        doc.Lock();
        QVERIFY(a->IsLock() && b->IsLock());
        QVERIFY(doc.GetSelectElements().isEmpty());
        QVERIFY(doc.focusManager().GetFocusElement().isEmpty());
        // A locked element cannot be selected again.
        doc.AddToSelect(a);
        QVERIFY(doc.GetSelectElements().isEmpty());

        doc.UnLock();
        QVERIFY(!a->IsLock() && !b->IsLock());
        QVERIFY(!doc.HasLockShape());
        doc.AddToSelect(a);
        QCOMPARE(doc.GetSelectElements().size(), 1);
    }

    void sizeLockReachesTheSelection()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* a = square(doc, root, 0, L"a");
        CSVGElementShape* b = square(doc, root, 50, L"b");
        doc.AddToSelect(a);
        QVERIFY(doc.GetSizeLock() && a->GetSizeLock());
        doc.SizeLock(false);
        QVERIFY(!doc.GetSizeLock());
        QVERIFY(!a->GetSizeLock());
        QVERIFY(b->GetSizeLock());
        QVERIFY(!doc.getFocusPointInfo()->GetSizeLock());
        QVERIFY(doc.needRedrawForeground() && doc.needRedrawAreas());
        doc.Clear();
        QVERIFY(doc.GetSizeLock());
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentView)
#include "tst_svg_document_view.moc"
