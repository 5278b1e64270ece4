// Layer row thumbnails: the picture of a record as a pure function (fit,
// centring, thin shapes, pens and fills by cut type, hidden elements, kind
// icons), the render on the thread pool with the answer on the GUI thread,
// and the record queries on cut types.

#include "TestSupport.h"

#include "LayerFixtures.h"
#include "PaintedDesign.h"
#include "ThreadCopy.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace layerfixtures;

namespace {

int alphaAt(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).alpha();
}

// The rows and columns where the picture has paint above the alpha floor.
QRect paintedBounds(const QImage& image, int floor = 40)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > floor)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

class tst_layer_thumbnails : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settleThumbnails(); }

    // A row's picture of each element of a design paints it as the canvas
    // does at its own size: gradients, a pattern, a red text and a plain
    // colour, each fitted into the 28 x 28 picture and centred (a text's
    // glyphs in their colour, as they show on the canvas, though a canvas
    // zoomed out as far would outline them in black).
    void picturesPaintAsTheCanvas()
    {
        CSVGDocument doc;
        const std::vector<CSVGElementShape*> leaves = paintfixture::load(doc);
        QCOMPARE(leaves.size(), paintfixture::elements().size());
        QString failed;
        for (size_t i = 0; i < leaves.size(); ++i) {
            const STRUCT_ELEMENT_DATA record = leaves[i]->getElementInfo();
            const QImage picture = LayerCtrlFrameItem::renderThumbnail(record, QStringLiteral("e"));
            const QRectF box = paintfixture::drawnBox(leaves[i]);
            const QRectF area = box.adjusted(-2, -2, 2, 2);
            const QImage reference = paintfixture::canvas(doc, {leaves[i]}, area);
            const double k = 28 / std::max(box.width(), box.height());
            QRectF shown(0, 0, box.width() * k, box.height() * k);
            shown.moveCenter(QPointF(14, 14));
            failed += paintfixture::comparePaint(picture, shown, reference, box.translated(-area.topLeft()), i, 48);
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void fitAndCentre_data()
    {
        QTest::addColumn<QRectF>("shape");
        QTest::addColumn<QRect>("painted");
        QTest::newRow("100 x 50 becomes 28 x 14") << QRectF(40, 60, 100, 50) << QRect(0, 7, 28, 14);
        QTest::newRow("50 x 100 becomes 14 x 28") << QRectF(0, 0, 50, 100) << QRect(7, 0, 14, 28);
        QTest::newRow("10 x 10 keeps its size") << QRectF(3, 3, 10, 10) << QRect(9, 9, 10, 10);
        QTest::newRow("10 x 5 is enlarged") << QRectF(0, 0, 10, 5) << QRect(0, 7, 28, 14);
        QTest::newRow("large square fills") << QRectF(0, 0, 300, 300) << QRect(0, 0, 28, 28);
    }

    void fitAndCentre()
    {
        QFETCH(QRectF, shape);
        QFETCH(QRect, painted);
        STRUCT_ELEMENT_DATA record = rectRecord("r", shape);
        record.pen = QPen(Qt::NoPen);
        const QImage picture = LayerCtrlFrameItem::renderThumbnail(record, QStringLiteral("r"));
        QCOMPARE(picture.size(), QSize(28, 28));
        const QRect bounds = paintedBounds(picture);
        // Antialiased edges may add one pixel on a side.
        QVERIFY2(qAbs(bounds.left() - painted.left()) <= 1 && qAbs(bounds.right() - painted.right()) <= 1
                     && qAbs(bounds.top() - painted.top()) <= 1 && qAbs(bounds.bottom() - painted.bottom()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(bounds.x())
                                .arg(bounds.y())
                                .arg(bounds.width())
                                .arg(bounds.height())));
        QVERIFY(near(picture.pixelColor(14, 14), QColor(255, 0, 0)));
    }

    void thinShapesAreWidenedBeforeFitting()
    {
        // A 100-long horizontal line: scaled by 28 / 100 (not 28 / 20), so it
        // runs across the whole picture on its middle row.
        STRUCT_ELEMENT_DATA line = lineRecord("l", 2);
        const QImage picture = LayerCtrlFrameItem::renderThumbnail(line, QStringLiteral("l"));
        QVERIFY(alphaAt(picture, 1, 14) > 0 || alphaAt(picture, 1, 13) > 0);
        QVERIFY(alphaAt(picture, 26, 14) > 0 || alphaAt(picture, 26, 13) > 0);
        QCOMPARE(alphaAt(picture, 14, 8), 0);

        STRUCT_ELEMENT_DATA element;
        element.nodeType = SVGNode::Line;
        element.path = QPainterPath(QPointF(0, 0));
        element.path.lineTo(100, 0);
        element.attrs = {{"x1", "0"}, {"y1", "0"}, {"x2", "100"}, {"y2", "0"}, {"ctype", "_ct_jc"}};
        // Drawn under the fit, its pen is scaled too: a faint line.
        const QImage drawn = LayerCtrlFrameItem::renderThumbnail(element, QStringLiteral("e"));
        const QRect bounds = paintedBounds(drawn, 0);
        QVERIFY(bounds.width() >= 26);
        QVERIFY(bounds.height() <= 2);
    }

    void pensAndFillsByCutType_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QColor>("outline");
        QTest::newRow("base cut") << "_ct_jc" << true << QColor(0, 0, 0);
        QTest::newRow("ripple") << "_ct_bw" << true << QColor(0, 0, 0);
        QTest::newRow("perforate") << "_ct_ck" << false << QColor(0, 0, 0);
        QTest::newRow("guide") << "_ct_yd" << false << QColor(26, 153, 162);
        QTest::newRow("recessed") << "_ct_ax" << false << QColor(0, 0, 0);
        QTest::newRow("pen keeps its stroke") << "_ct_hb" << false << QColor(0, 0, 255);
        QTest::newRow("print then cut keeps its stroke") << "_ct_pc" << true << QColor(0, 0, 255);
    }

    void pensAndFillsByCutType()
    {
        QFETCH(QString, ctype);
        QFETCH(bool, filled);
        QFETCH(QColor, outline);
        // 100 x 50 is drawn on the rows 7 to 21; the outline runs along row 7,
        // so the row above it holds the outline only.
        STRUCT_ELEMENT_DATA record = rectRecord("r", QRectF(0, 0, 100, 50), QStringLiteral("#FF0000"), ctype);
        record.pen = QPen(QColor(0, 0, 255), 14);
        const QImage picture = LayerCtrlFrameItem::renderThumbnail(record, QStringLiteral("r"));
        QCOMPARE(alphaAt(picture, 14, 14) > 0, filled);
        const QColor edge = picture.pixelColor(3, 6);
        QVERIFY2(edge.alpha() > 0 && near(edge, outline, 60), qPrintable(edge.name()));
    }

    // A text of white fill (a library phrase's) shows by its outline, as on
    // the canvas: the outline is a whole pixel wide, not a hairline.
    void whiteTextShowsByItsOutline()
    {
        STRUCT_ELEMENT_DATA record = rectRecord("t", QRectF(0, 0, 100, 50), QStringLiteral("#FFFFFF"));
        record.nodeType = SVGNode::Text;
        const QImage picture = LayerCtrlFrameItem::renderThumbnail(record, QStringLiteral("t"));
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                dark += colour.alpha() > 128 && colour.value() < 100;
            }
        QVERIFY2(dark >= 20, qPrintable(QString::number(dark)));
    }

    void hiddenElementsAreFaint()
    {
        STRUCT_ELEMENT_DATA record = rectRecord("r", QRectF(0, 0, 100, 100));
        record.attrs.insert(QStringLiteral("visibility"), QStringLiteral("hidden"));
        const int hidden = alphaAt(LayerCtrlFrameItem::renderThumbnail(record, QString()), 14, 14);
        QVERIFY2(hidden > 65 && hidden < 90, qPrintable(QString::number(hidden)));
        record.attrs.insert(QStringLiteral("visibility"), QStringLiteral("Hidden"));
        QCOMPARE(alphaAt(LayerCtrlFrameItem::renderThumbnail(record, QString()), 14, 14), 255);
    }

    void kindIcons_data()
    {
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("icon");
        QTest::newRow("group") << int(SVGNode::G) << -1 << "g"
                               << "group.png";
        QTest::newRow("distortion") << int(SVGNode::Distort) << -1 << "d"
                                    << "distort.svg";
        QTest::newRow("attach") << int(SVGNode::Merge) << 6 << "m"
                                << "attach.png";
        QTest::newRow("flatten row") << int(SVGNode::Merge) << 7 << "m"
                                     << "flat.png";
        QTest::newRow("flatten companion") << int(SVGNode::Merge) << 7 << "m_child"
                                           << "";
    }

    void kindIcons()
    {
        QFETCH(int, nodeType);
        QFETCH(int, mergeType);
        QFETCH(QString, id);
        QFETCH(QString, icon);
        const STRUCT_ELEMENT_DATA record = groupRecord(
            "m", {rectRecord("a", QRectF(0, 0, 10, 10)), rectRecord("b", QRectF(20, 0, 10, 10))}, nodeType, mergeType);
        const QImage picture = LayerCtrlFrameItem::renderThumbnail(record, id);
        if (icon.isEmpty()) {
            // The companion draws the flattened leaves, side by side.
            QCOMPARE(picture.size(), QSize(28, 28));
            QVERIFY(alphaAt(picture, 4, 14) > 0 && alphaAt(picture, 24, 14) > 0);
            QCOMPARE(alphaAt(picture, 14, 14), 0);
            return;
        }
        const QImage expected(QStringLiteral(":/images/Layer_icon/") + icon);
        QVERIFY(!expected.isNull());
        QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }

    // A row renders its picture on the pool once it shows: a row that never
    // shows (far down a page of thousands) paints nothing, and keeps the
    // group picture it was made with until then.
    void rowRendersOnThePoolOnceShown()
    {
        QWidget page;
        page.show();
        LayerCtrlFrameItem row(&page, nullptr, 0);
        const QImage before = row.pixmap().toImage();
        const STRUCT_ELEMENT_DATA record = rectRecord("r", QRectF(0, 0, 100, 50), QStringLiteral("#00FF00"));
        row.setItemID(QStringLiteral("r"));
        row.setSVGElementData(record);
        QCOMPARE(Jxen::backgroundPool()->activeThreadCount(), 0);
        settleThumbnails();
        QVERIFY(!row.insidesMade());
        QCOMPARE(row.pixmap().toImage(), before);
        row.show();
        QVERIFY(row.insidesMade());
        settleThumbnails();
        const QImage expected =
            LayerCtrlFrameItem::renderThumbnail(record, QStringLiteral("r")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(row.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);
        QCOMPARE(row.thumbnailLabel()->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected);
    }

    // The row renders from a record of its own: while the pool renders it,
    // this thread draws the element's outline (the path the row's record
    // came with, as the canvas draws it) again and again, and both pictures
    // are the ones each makes alone.
    void rowRendersWhileTheCanvasDrawsTheSameOutline()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(60);
        QPainterPath outline;
        outline.addText(0, 60, font, QStringLiteral("Ag&%"));
        const auto canvasPicture = [](const QPainterPath& path) {
            QImage image(200, 80, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::red, 2));
            painter.setBrush(Qt::black);
            painter.drawPath(path);
            return image;
        };
        const QImage canvasAlone = canvasPicture(QPainterPath(outline));
        STRUCT_ELEMENT_DATA alone = rectRecord("r", outline.boundingRect());
        alone.path = outline;
        const QImage thumbnailAlone =
            LayerCtrlFrameItem::renderThumbnail(alone, QStringLiteral("r")).convertToFormat(QImage::Format_ARGB32);

        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        page.show();
        row.setItemID(QStringLiteral("r"));
        for (int round = 0; round < 20; ++round) {
            STRUCT_ELEMENT_DATA record = alone;
            record.path = unsharedPath(outline);  // data no one has drawn or measured yet
            row.setSVGElementData(record);
            do {
                QCOMPARE(canvasPicture(record.path), canvasAlone);
            } while (Jxen::backgroundPool()->activeThreadCount() > 0);
            settleThumbnails();
            QCOMPARE(row.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), thumbnailAlone);
        }
    }

    void staleRendersAreDropped()
    {
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        page.show();
        row.setSVGElementData(rectRecord("r", QRectF(0, 0, 100, 50)));  // a render starts
        QPixmap newer(28, 28);
        newer.fill(Qt::blue);
        row.setPixmap(newer);  // a newer picture is set before it answers
        settleThumbnails();
        QCOMPARE(row.pixmap().toImage().pixelColor(14, 14), QColor(Qt::blue));
    }

    void rowDeletedWhileItsThumbnailRenders()
    {
        QWidget page;
        QPointer<LayerCtrlFrameItem> row(new LayerCtrlFrameItem(&page, nullptr, 0));
        LayerCtrlFrameItem other(&page, nullptr, 0);
        page.show();
        for (int i = 0; i < 20; ++i)
            row->setSVGElementData(rectRecord("r", QRectF(0, 0, 100 + i, 50)));
        const STRUCT_ELEMENT_DATA record = rectRecord("o", QRectF(0, 0, 50, 50));
        other.setSVGElementData(record);
        delete row.data();
        QVERIFY(Jxen::backgroundPool()->waitForDone(60000));
        QCoreApplication::sendPostedEvents();
        // The answers were delivered: the row still there shows its picture,
        // the renders of the deleted one reached nothing.
        QCOMPARE(
            other.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
            LayerCtrlFrameItem::renderThumbnail(record, QStringLiteral("o")).convertToFormat(QImage::Format_ARGB32));
    }

    void imagesAreScaledAtOnce()
    {
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        page.show();
        STRUCT_ELEMENT_DATA record;
        record.nodeType = SVGNode::Image;
        record.image = QImage(100, 50, QImage::Format_ARGB32);
        record.image.fill(Qt::red);
        row.setSVGElementData(record);
        QCOMPARE(row.pixmap().size(), QSize(28, 14));
    }

    void cutTypeQueries()
    {
        const STRUCT_ELEMENT_DATA pc = rectRecord("p", QRectF(0, 0, 5, 5), "#000", "_ct_pc");
        const STRUCT_ELEMENT_DATA bw = rectRecord("w", QRectF(0, 0, 5, 5), "#000", "_ct_bw");
        const STRUCT_ELEMENT_DATA ck = rectRecord("c", QRectF(0, 0, 5, 5), "#000", "_ct_ck");
        QVERIFY(!LayerCtrlFrameItem::hasBWCType(mergeRecord("m", MERGE_ATTACH, {})));
        QVERIFY(LayerCtrlFrameItem::hasBWCType(mergeRecord("m", MERGE_ATTACH, {pc, mergeRecord("n", 6, {bw})})));
        QVERIFY(!LayerCtrlFrameItem::hasBWCType(groupRecord("g", {bw})));  // only attach merges are searched
        QVERIFY(LayerCtrlFrameItem::hasTowCType(mergeRecord("m", MERGE_ATTACH, {ck})));
        QVERIFY(!LayerCtrlFrameItem::hasTowCType(bw));

        const STRUCT_ELEMENT_DATA nested = groupRecord("g", {pc, groupRecord("h", {bw, ck}), mergeRecord("u", 2, {})});
        QStringList ids;
        for (const STRUCT_ELEMENT_DATA& leaf : LayerCtrlFrameItem::getAllElementData(nested))
            ids << leaf.attrs.value(QStringLiteral("id"));
        QCOMPARE(ids, (QStringList{"p", "w", "c", "u"}));
        QVERIFY(LayerCtrlFrameItem::getAllElementData(mergeRecord("u", 2, {pc})).isEmpty());

        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        const auto pcOf = [&row](const STRUCT_ELEMENT_DATA& record) {
            row.setSVGElementData(record);
            return row.hasPCtype();
        };
        STRUCT_ELEMENT_DATA hiddenPc = pc;
        hiddenPc.attrs.insert(QStringLiteral("visibility"), QStringLiteral("none"));
        QVERIFY(pcOf(pc));
        QVERIFY(!pcOf(hiddenPc));
        QVERIFY(pcOf(mergeRecord("m", MERGE_ATTACH, {bw, hiddenPc})));  // the merge's visibility decides
        STRUCT_ELEMENT_DATA hiddenMerge = mergeRecord("m", MERGE_ATTACH, {pc});
        hiddenMerge.attrs.insert(QStringLiteral("visibility"), QStringLiteral("hidden"));
        QVERIFY(!pcOf(hiddenMerge));
    }
};

DORVIK_TEST_MAIN(tst_layer_thumbnails)
#include "tst_layer_thumbnails.moc"
