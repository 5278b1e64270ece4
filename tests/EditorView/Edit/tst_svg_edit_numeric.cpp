// Numeric setters of the selection: size factors, position offsets, the
// absolute angle, fixed sizes, the size texts and fitting into the cut size.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

QRectF box(CSVGElementShape* s)
{
    return s->getMatrixRect();
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestSvgEditNumeric : public QObject {
    Q_OBJECT

private slots:
    void sizeAndPositionSettersAreOneUndoStep()
    {
        CanvasDoc d;
        CSVGElementShape* a = d.add(path(d.doc, 10, 10, 20, 20, L"a"));
        d.select(a);
        int steps = d.steps();
        d.doc.UpdateSize(2, 1);
        QVERIFY2(sameRect(box(a), QRectF(10, 10, 40, 20), 1e-2), qPrintable(rectText(box(a))));
        QCOMPARE(d.steps(), steps + 1);

        steps = d.steps();
        d.doc.UpdatePos(5, -3);
        QVERIFY2(sameRect(box(a), QRectF(15, 7, 40, 20), 1e-2), qPrintable(rectText(box(a))));
        QCOMPARE(d.steps(), steps + 1);
        d.doc.undoManager()->undo();
        QVERIFY(sameRect(box(a), QRectF(10, 10, 40, 20), 1e-2));
        d.doc.undoManager()->undo();
        QVERIFY(sameRect(box(a), QRectF(10, 10, 20, 20), 1e-2));
        d.doc.undoManager()->redo();
        d.doc.undoManager()->redo();
        QVERIFY(sameRect(box(a), QRectF(15, 7, 40, 20), 1e-2));
    }

    void rotateTurnsToTheAbsoluteAngle()
    {
        CanvasDoc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 40, 10, L"a"));
        d.select(a);
        const QPointF centre = box(a).center();
        d.doc.Rotate(30, false);
        const int steps = d.steps();
        d.doc.Rotate(45, true);
        QCOMPARE(d.steps(), steps + 1);
        // At 45 degrees a 40 x 10 box spans (40 + 10) / sqrt(2) both ways.
        const qreal span = 50 / std::sqrt(2.0);
        QVERIFY2(sameRect(box(a), QRectF(centre.x() - span / 2, centre.y() - span / 2, span, span), 1e-2),
                 qPrintable(rectText(box(a))));
        // Rotating to the same angle again changes nothing.
        d.doc.Rotate(45, false);
        QVERIFY(sameRect(box(a), QRectF(centre.x() - span / 2, centre.y() - span / 2, span, span), 1e-2));
        d.doc.undoManager()->undo();
        d.doc.undoManager()->undo();
        QVERIFY(std::abs(box(a).width() - (40 * std::cos(M_PI / 6) + 10 * std::sin(M_PI / 6))) < 1e-2);
    }

    void fixedSizeScalesEachElementAboutItsOwnCentre()
    {
        CanvasDoc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 20, 10, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 100, 100, 50, 50, L"b"));
        d.doc.AddToSelect(a);
        d.doc.AddToSelect(b);
        const int steps = d.steps();
        d.doc.ZoomSizeFixValue(100, 50, false);
        QCOMPARE(d.steps(), steps + 1);
        QVERIFY2(sameRect(box(a), QRectF(-40, -20, 100, 50), 1e-2), qPrintable(rectText(box(a))));
        QVERIFY2(sameRect(box(b), QRectF(75, 100, 100, 50), 1e-2), qPrintable(rectText(box(b))));
        d.doc.undoManager()->undo();
        QVERIFY(sameRect(box(a), QRectF(0, 0, 20, 10), 1e-2));
        QVERIFY(sameRect(box(b), QRectF(100, 100, 50, 50), 1e-2));
        d.doc.undoManager()->redo();
        QVERIFY(sameRect(box(a), QRectF(-40, -20, 100, 50), 1e-2));
    }

    void sizeTextsOfTheFirstSelectedElement_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QString>("text");
        QTest::newRow("near whole") << 20.00004 << "20";
        QTest::newRow("fraction") << 20.5 << "20.50";
    }

    void sizeTextsOfTheFirstSelectedElement()
    {
        QFETCH(qreal, width);
        QFETCH(QString, text);
        CanvasDoc d;
        QCOMPARE(qs(d.doc.GetSelectWidth()), QString());
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, width, 7, L"a"));
        d.select(a);
        QCOMPARE(qs(d.doc.GetSelectWidth()), text);
        QCOMPARE(qs(d.doc.GetSelectHeight()), QStringLiteral("7"));
    }

    void topParentIsTheAncestorBelowTheRoot()
    {
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 10, L"a"), g);
        CSVGElementShape* lone = path(d.doc, 0, 0, 10, 10, L"lone");
        QCOMPARE(d.doc.GetTopParentElement(a), static_cast<CSVGElement*>(g));
        QCOMPARE(d.doc.GetTopParentElement(g), static_cast<CSVGElement*>(g));
        QCOMPARE(d.doc.GetTopParentElement(lone), nullptr);
        delete lone;
    }

    void autoSizeFitsTheTopLevelElement_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QSizeF>("limit");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("too wide") << QSizeF(300, 100) << QSizeF(200, 200) << 2.0 / 3;
        QTest::newRow("too high, then too wide") << QSizeF(100, 300) << QSizeF(200, 150) << 0.5;
        QTest::newRow("fits") << QSizeF(100, 100) << QSizeF(200, 200) << 1.0;
    }

    void autoSizeFitsTheTopLevelElement()
    {
        QFETCH(QSizeF, size);
        QFETCH(QSizeF, limit);
        QFETCH(qreal, factor);
        CanvasDoc d;
        CSVGElementShape* a = d.add(path(d.doc, 10, 20, size.width(), size.height(), L"a"));
        QSignalSpy root(&d.doc, &CSVGDocument::sig_svgRootElement);
        d.doc.AutoSize(L"a", QRectF(QPointF(10, 20), size), CUTSIZE{limit.width(), limit.height()});
        QVERIFY2(sameRect(box(a), QRectF(10, 20, size.width() * factor, size.height() * factor), 1e-2),
                 qPrintable(rectText(box(a))));
        QCOMPARE(root.count(), 1);
        // An unknown id changes nothing.
        d.doc.AutoSize(L"missing", QRectF(0, 0, 1000, 1000), CUTSIZE{10, 10});
        QCOMPARE(root.count(), 1);
    }

    void autoSizeKeepsTheMinimumSideOfTheTopLevelGroup()
    {
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 3, 20, L"a"), g);
        d.doc.AutoSize(L"a", QRectF(0, 0, 3, 20), CUTSIZE{200, 200});
        QVERIFY(a->getParentNode() == g);
        const QRectF r = g->getRect();
        QVERIFY2(std::abs(r.width() - 4.2525) < 1e-2, qPrintable(rectText(r)));
        QVERIFY2(std::abs(r.height() - 20 * 4.2525 / 3) < 1e-2, qPrintable(rectText(r)));
        QVERIFY(std::abs(r.x()) < 1e-2 && std::abs(r.y()) < 1e-2);
        d.doc.undoManager()->undo();
        QVERIFY2(sameRect(box(a), QRectF(0, 0, 3, 20), 1e-2), qPrintable(rectText(box(a))));
    }
};

DORVIK_TEST_MAIN(TestSvgEditNumeric)
#include "tst_svg_edit_numeric.moc"
