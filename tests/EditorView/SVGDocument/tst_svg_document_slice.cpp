// Slice: pairs of shapes cut into styled pieces replacing them in one undo
// step, the same-shape rule, the warning without overlap, and pictures.

#include "TestSupport.h"
#include "ops_fixtures.h"

#include "SVGElementImage/SVGElementImage.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(QPainterPath)

using namespace opsfx;

namespace {

QPainterPath box(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}

bool near(const QRectF& a, const QRectF& b, qreal tolerance = 0.05)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance
           && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

// Two styled shapes at the top level, "A" before "B".
struct SliceFixture {
    CSVGDocument doc;
    CSVGElement* root = doc.GetRootSVGElement();
    CSVGElementShape* a;
    CSVGElementShape* b;

    SliceFixture(const QPainterPath& first, const QPainterPath& second)
    {
        a = styled(first, L"A", L"#FF0000", L"_ct_jc");
        b = styled(second, L"B", L"#0000FF", L"_ct_hb");
        doc.ReSetAllElementIndex();
    }
    CSVGElementShape* styled(const QPainterPath& outline, const wchar_t* id, const wchar_t* fill, const wchar_t* ct)
    {
        CSVGElementShape* s = pathOf(doc, outline, id, root);
        s->setAttribute(L"fill", fill, false);
        s->setAttribute(L"ctype", ct, false);
        s->setAttribute(L"stroke-width", L"2", false);
        return s;
    }
};

QString pieceLine(CSVGElement* e)
{
    const QRectF r = sh(e)->GetPainterPath().boundingRect();
    return QStringLiteral("%1 %2 %3,%4,%5,%6")
        .arg(attr(e, L"fill"), attr(e, L"ctype"))
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

}  // namespace

class TestSvgDocumentSlice : public QObject {
    Q_OBJECT

private slots:
    void pairsAreCutIntoStyledPieces_data()
    {
        QTest::addColumn<QPainterPath>("first");
        QTest::addColumn<QPainterPath>("second");
        QTest::addColumn<QStringList>("pieces");  // fill, cut type, rounded box
        QTest::newRow("overlapping rectangles") << box(0, 0, 10, 10) << box(5, 0, 10, 10)
                                                << QStringList{"#FF0000 _ct_jc 0,0,5,10", "#0000FF _ct_hb 10,0,5,10",
                                                               "#FF0000 _ct_jc 5,0,5,10", "#0000FF _ct_hb 5,0,5,10"};
        QPainterPath circle;
        circle.addEllipse(QRectF(10, 10, 10, 10));
        // The square minus the circle; nothing of the circle lies outside.
        QTest::newRow("circle inside a square")
            << box(0, 0, 40, 40) << circle
            << QStringList{"#FF0000 _ct_jc 0,0,40,40", "#FF0000 _ct_jc 10,10,10,10", "#0000FF _ct_hb 10,10,10,10"};
        QTest::newRow("copy moved by 1 unit: the same shape") << box(
            0, 0, 10, 10) << box(1, 0, 10, 10) << QStringList{"#FF0000 _ct_jc 0,0,10,10", "#0000FF _ct_hb 1,0,10,10"};
        QTest::newRow("copy moved by 3 units") << box(0, 0, 10, 10) << box(3, 0, 10, 10)
                                               << QStringList{"#FF0000 _ct_jc 0,0,3,10", "#0000FF _ct_hb 10,0,3,10",
                                                              "#FF0000 _ct_jc 3,0,7,10", "#0000FF _ct_hb 3,0,7,10"};
    }
    void pairsAreCutIntoStyledPieces()
    {
        QFETCH(QPainterPath, first);
        QFETCH(QPainterPath, second);
        QFETCH(QStringList, pieces);
        SliceFixture fx(first, second);
        selectOnly(fx.doc, {fx.b, fx.a});
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        LogCapture log;

        fx.doc.layerSection();

        QVERIFY(log.contains(QStringLiteral("元素操作： 元素切片")));
        QStringList made;
        for (CSVGElement* e : fx.root->childList())
            made << pieceLine(e);
        QCOMPARE(made, pieces);
        QCOMPARE(fx.doc.GetSelectElements().size(), pieces.size());
        QStringList ids;
        for (CSVGElement* e : fx.root->childList()) {
            QCOMPARE(e->getTagName(), std::wstring(L"path"));
            QCOMPARE(attr(e, L"name"), QStringLiteral("cut_sliceResult"));
            QCOMPARE(attr(e, L"stroke-width"), QStringLiteral("2"));
            QVERIFY(attr(e, L"id").startsWith(QStringLiteral("path_")));
            QVERIFY(!attr(e, L"d").isEmpty());
            QVERIFY(qAbs(e->getFloatAttribute(L"rect-width") - sh(e)->GetPainterPath().boundingRect().width()) < 0.01);
            ids << attr(e, L"id");
        }
        QCOMPARE(ids.removeDuplicates(), 0);
        QCOMPARE(lists.count(), 1);
        QCOMPARE(lists.first().at(2).value<QList<STRUCT_ELEMENT_DATA>>().size(), pieces.size());

        QCOMPARE(fx.doc.undoManager()->count(), 1);
        fx.doc.Undo();
        QCOMPARE(childIds(fx.root), QStringLiteral("A B"));
        fx.doc.Redo();
        QCOMPARE(fx.root->getChildCount(), static_cast<unsigned int>(pieces.size()));
    }

    void shapesApartOnlyWarn()
    {
        SliceFixture fx(box(0, 0, 10, 10), box(30, 0, 10, 10));
        selectOnly(fx.doc, {fx.b, fx.a});
        QSignalSpy warnings(&fx.doc, &CSVGDocument::sig_showWarnContent);
        fx.doc.layerSection();
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.first().first().toString(), QStringLiteral("cut_canvas_slice_result_null"));
        QCOMPARE(childIds(fx.root), QStringLiteral("A B"));
        QVERIFY(fx.doc.undoStatckEmpty());
        // The selection stays, sorted by document index.
        QCOMPARE(selectionIds(fx.doc), QStringLiteral("A B"));
    }

    void threeVisibleShapesDoNothing()
    {
        SliceFixture fx(box(0, 0, 10, 10), box(5, 0, 10, 10));
        CSVGElementShape* c = rectPath(fx.doc, 2, 2, 10, 10, L"C", fx.root);
        selectOnly(fx.doc, {fx.a, fx.b, c});
        QSignalSpy warnings(&fx.doc, &CSVGDocument::sig_showWarnContent);
        fx.doc.layerSection();
        QCOMPARE(childIds(fx.root), QStringLiteral("A B C"));
        QCOMPARE(warnings.count(), 0);
        QVERIFY(fx.doc.undoStatckEmpty());
    }

    void aGroupIsDeletedWholeWithItsHiddenShape()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* g = container(doc, L"g", L"g", root);
        rectPath(doc, 0, 0, 10, 10, L"x", g);
        rectPath(doc, 5, 0, 10, 10, L"y", g);
        CSVGElementShape* hidden = rectPath(doc, 50, 0, 10, 10, L"h", g);
        hidden->setAttribute(L"visibility", L"hidden", false);
        doc.ReSetAllElementIndex();
        selectOnly(doc, {g});
        doc.layerSection();
        QCOMPARE(root->getChildCount(), 4u);
        QVERIFY(!g->getParentNode());
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("g"));
        QCOMPARE(childIds(g), QStringLiteral("x y h"));
    }

    void aPictureIsCutIntoClippedPictures()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        QImage red(20, 20, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        auto* picture = static_cast<CSVGElementImage*>(doc.createElement(L"image"));
        picture->setAttribute(L"id", L"pic", false);
        picture->setAttribute(L"x", L"0", false);
        picture->setAttribute(L"y", L"0", false);
        picture->setAttribute(L"width", L"20", false);
        picture->setAttribute(L"height", L"20", false);
        picture->setAttribute(L"href", QString::fromLatin1(png.toBase64()).toStdWString(), false);
        picture->setAttribute(L"d", global.pathToString(box(0, 0, 20, 20)), false);
        picture->setLayerQueried(true);
        root->addChild(picture, true, false);
        settle(picture);
        CSVGElementShape* shape = rectPath(doc, 10, 0, 20, 20, L"s", root);
        doc.ReSetAllElementIndex();
        QVERIFY(near(picture->GetPainterPath().boundingRect(), QRectF(0, 0, 20, 20)));
        selectOnly(doc, {picture, shape});

        doc.layerSection();

        QCOMPARE(root->getChildCount(), 4u);
        QStringList tags;
        for (CSVGElement* e : root->childList())
            tags << qs(e->getTagName());
        QCOMPARE(tags, (QStringList{"image", "path", "image", "path"}));
        auto* left = static_cast<CSVGElementImage*>(root->getChild(0));
        QVERIFY(left->layerQueried());
        QCOMPARE(attr(left, L"width"), QStringLiteral("10"));
        QVERIFY(attr(left, L"id").startsWith(QStringLiteral("image_")));
        QCOMPARE(attr(left, L"name"), QStringLiteral("cut_sliceResult"));
        // Only the piece's part of the picture stays opaque.
        const QImage clipped = left->getImage();
        QVERIFY(!clipped.isNull());
        QCOMPARE(qAlpha(clipped.pixel(2, 10)), 255);
        QCOMPARE(qAlpha(clipped.pixel(17, 10)), 0);
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentSlice)
#include "tst_svg_document_slice.moc"
