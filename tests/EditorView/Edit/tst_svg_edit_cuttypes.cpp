// Inserted pictures (embedded as PNG, capped size, one undo step, an outline
// on their ink that moving and saving keep) and the automatic cut type pass
// (base-cut rule, flatten groups dissolved in place).

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "SVGElementImage/SVGElementImage.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

std::wstring pictureBase64(int w, int h, const char* format)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(bytes.toBase64()).toStdWString();
}

// A ring and a diagonal stroke on transparent ground.
QImage lineDrawing(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    painter.setPen(QPen(Qt::black, std::min(w, h) / 25.0));
    painter.drawEllipse(QRectF(w * 0.1, h * 0.15, w * 0.75, h * 0.7));
    painter.drawLine(QPointF(w * 0.3, h * 0.05), QPointF(w * 0.95, h * 0.9));
    return image;
}

std::wstring pngBase64Of(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64()).toStdWString();
}

// Intersection over union of the filled outline and the opaque pixels
// (alpha 128 and more) of the picture drawn under `placed`, in canvas units.
double overlap(const QPainterPath& outline, const QImage& picture, const QTransform& placed)
{
    const QRectF area = outline.boundingRect() | placed.mapRect(QRectF(picture.rect()));
    const QSize raster(static_cast<int>(std::ceil(area.width())) + 2, static_cast<int>(std::ceil(area.height())) + 2);
    const QTransform view = QTransform::fromTranslate(1 - area.x(), 1 - area.y());
    QImage filled(raster, QImage::Format_ARGB32);
    filled.fill(Qt::transparent);
    QImage drawn = filled;
    {
        QPainter painter(&filled);
        painter.setTransform(view);
        painter.fillPath(outline, Qt::black);
    }
    {
        QPainter painter(&drawn);
        painter.setTransform(placed * view);
        painter.drawImage(QPointF(0, 0), picture);
    }
    qint64 both = 0, either = 0;
    for (int y = 0; y < raster.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(filled.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            const bool inA = qAlpha(a[x]) >= 128, inB = qAlpha(b[x]) >= 128;
            both += inA && inB;
            either += inA || inB;
        }
    }
    return either ? static_cast<double>(both) / static_cast<double>(either) : 1.0;
}

// The box of the opaque pixels (alpha 128 and more).
QRectF opaqueBox(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) >= 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The first picture element of the document; null when it has none.
CSVGElementImage* firstPicture(CSVGDocument& doc)
{
    std::vector<CSVGElement*> all;
    doc.GetRootSVGElement()->GetAllElementFlat(all, true);
    const auto found =
        std::find_if(all.begin(), all.end(), [](CSVGElement* e) { return e && e->getNodeType() == SVGNode::Image; });
    return found == all.end() ? nullptr : static_cast<CSVGElementImage*>(*found);
}

QString attr(CSVGElement* e, const wchar_t* name)
{
    return qs(e->getAttribute(name));
}

CSVGElementShape* cut(CanvasDoc& d, const std::wstring& id, const std::wstring& ctype, CSVGElement* parent = nullptr)
{
    CSVGElementShape* p = d.add(path(d.doc, 0, 0, 10, 10, id), parent);
    if (!ctype.empty())
        p->setAttribute(L"ctype", ctype, false);
    p->setAttribute(L"stroke-dasharray", L"2,2", false);
    return p;
}

CSVGElementShape* merge(CanvasDoc& d, int kind, const std::wstring& id, CSVGElement* parent = nullptr)
{
    CSVGElementShape* m = editfx::merge(d.doc, kind, id);
    // Added without a box update: an empty group would be dropped as empty.
    (parent ? parent : d.root())->addChild(m, true, false);
    return m;
}

}  // namespace

class TestSvgEditCutTypes : public QObject {
    Q_OBJECT

private slots:
    void insertedPictureIsCappedSelectedAndUndoable()
    {
        CanvasDoc d;
        d.add(path(d.doc, 0, 0, 10, 10, L"a"));
        const std::wstring data = pictureBase64(4000, 1000, "PNG");
        const int steps = d.steps();
        d.doc.InsertImage(data);
        QCOMPARE(d.steps(), steps + 1);
        QCOMPARE(d.root()->getChildCount(), 2u);
        CSVGElement* image = d.root()->getChild(1);
        QCOMPARE(qs(image->getTagName()), QStringLiteral("image"));
        QCOMPARE(attr(image, L"x"), QStringLiteral("0"));
        QCOMPARE(attr(image, L"y"), QStringLiteral("0"));
        QCOMPARE(attr(image, L"width"), QStringLiteral("2000"));
        QCOMPARE(attr(image, L"height"), QStringLiteral("500"));
        QCOMPARE(attr(image, L"xlink:href"), QStringLiteral("data:image/png;base64,") + qs(data));
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{image});
        d.doc.undoManager()->undo();
        QCOMPARE(d.root()->getChildCount(), 1u);
        d.doc.undoManager()->redo();
        QCOMPARE(d.root()->getChildCount(), 2u);
        QCOMPARE(d.root()->getChild(1), image);
    }

    // A line drawing on transparent ground keeps an outline on its ink:
    // inserted (traced at the size it is decoded at), moved, saved and opened
    // again, whatever its size against the 2,000-pixel decoding cap.
    void insertedPictureOutlineLiesOnItsInk_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("move");
        for (const QSize& size : {QSize(1999, 1999), QSize(2001, 2001), QSize(2400, 1600), QSize(4000, 4000)})
            for (const QPoint& move : {QPoint(0, 0), QPoint(300, 120)})
                QTest::addRow("%d x %d, moved by %d, %d", size.width(), size.height(), move.x(), move.y())
                    << size << move;
    }

    void insertedPictureOutlineLiesOnItsInk()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, move);
        const QImage drawing = lineDrawing(size);
        CanvasDoc d;
        d.doc.InsertImage(pngBase64Of(drawing));
        auto* inserted = static_cast<CSVGElementImage*>(d.root()->getChild(0));
        inserted->resetPath();
        if (!move.isNull()) {
            d.select(inserted);
            d.doc.MoveSelect(move.x(), move.y());
            d.doc.MoveOver();
        }

        // The picture is decoded within 2,000 pixels and shown at that size,
        // at the point it was inserted at: its ink, there, is what the
        // outline follows.
        const QSize shown = size.scaled(QSize(2000, 2000), Qt::KeepAspectRatio).boundedTo(size);
        QImage ink(shown, QImage::Format_ARGB32);
        ink.fill(Qt::transparent);
        QPainter(&ink).drawImage(QRect(QPoint(0, 0), shown), drawing);
        const QTransform placed = QTransform::fromTranslate(move.x(), move.y());
        const double onInk = overlap(inserted->GetPainterPath(), ink, placed);
        QVERIFY2(onInk >= 0.98, qPrintable(QStringLiteral("outline against the ink: %1").arg(onInk)));
        const double onPicture =
            overlap(inserted->GetPainterPath(), inserted->getImage(), inserted->getTotalQTransform());
        QVERIFY2(onPicture >= 0.98, qPrintable(QStringLiteral("outline against the picture: %1").arg(onPicture)));

        // Saved and opened again, the outline still lies on the picture.
        CSVGDocument reopened;
        QVERIFY(reopened.LoadFromBuff(d.doc.ToFileXml(), QString()));
        CSVGElementImage* image = firstPicture(reopened);
        QVERIFY(image);
        image->resetPath();
        const double again = overlap(image->GetPainterPath(), image->getImage(), image->getTotalQTransform());
        QVERIFY2(again >= 0.98, qPrintable(QStringLiteral("reopened, outline against the picture: %1").arg(again)));
    }

    // A picture opaque throughout is its own outline: it is not cropped and
    // keeps the bytes it was inserted with (one copy in the written file),
    // which give the same picture when the file is opened again, also when
    // it was decoded within the 2,000-pixel cap.
    void insertedPictureTracedWholeKeepsItsBytes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("300 x 200") << QSize(300, 200) << QSize(300, 200);
        QTest::newRow("2400 x 1600, over the cap") << QSize(2400, 1600) << QSize(2000, 1333);
    }

    void insertedPictureTracedWholeKeepsItsBytes()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, shown);
        QImage scan(size, QImage::Format_RGB32);
        scan.fill(QColor(250, 250, 246));
        {
            QPainter painter(&scan);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(32, 32, 40), 3));
            for (int i = 0; i < 12; ++i)
                painter.drawLine(QPointF(size.width() * 0.1, size.height() * (0.1 + 0.07 * i)),
                                 QPointF(size.width() * 0.9, size.height() * (0.12 + 0.07 * i)));
        }
        const std::wstring data = pngBase64Of(scan);
        CanvasDoc d;
        d.doc.InsertImage(data);
        auto* inserted = static_cast<CSVGElementImage*>(d.root()->getChild(0));
        inserted->resetPath();
        QCOMPARE(attr(inserted, L"xlink:href"), QStringLiteral("data:image/png;base64,") + qs(data));
        QVERIFY(inserted->getAttribute(L"href").empty());
        QCOMPARE(attr(inserted, L"width"), QString::number(shown.width()));
        QCOMPARE(attr(inserted, L"height"), QString::number(shown.height()));
        const QImage picture = inserted->getImage();
        QCOMPARE(picture.size(), shown);
        QCOMPARE(picture, CSVGElementImage::LoadFromBase64(data));
        QCOMPARE(inserted->GetPainterPath().boundingRect(), QRectF(QPointF(0, 0), QSizeF(shown)));

        const std::wstring file = d.doc.ToFileXml();
        const size_t at = file.find(data);
        QVERIFY(at != std::wstring::npos);
        QCOMPARE(file.find(data, at + data.size()), std::wstring::npos);
        CSVGDocument reopened;
        QVERIFY(reopened.LoadFromBuff(file, QString()));
        CSVGElementImage* image = firstPicture(reopened);
        QVERIFY(image);
        image->resetPath();
        QCOMPARE(image->getImage(), picture);
        const QRectF outline = image->getTotalQTransform().inverted().map(image->GetPainterPath()).boundingRect();
        QVERIFY2(std::abs(outline.left()) < 0.01 && std::abs(outline.top()) < 0.01
                     && std::abs(outline.width() - shown.width()) < 0.01
                     && std::abs(outline.height() - shown.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 %2 %3 %4")
                                .arg(outline.left())
                                .arg(outline.top())
                                .arg(outline.width())
                                .arg(outline.height())));
    }

    // A file (or dropped markup) that shows the picture in a box of its own
    // size: the outline lies on the picture where it is drawn, and the
    // picture keeps all of its ink.
    void openedPictureOutlineLiesOnItsInk_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize& size : {QSize(1999, 1999), QSize(2001, 2001), QSize(2400, 1600), QSize(4000, 4000)})
            QTest::addRow("%d x %d", size.width(), size.height()) << size;
    }

    void openedPictureOutlineLiesOnItsInk()
    {
        QFETCH(QSize, size);
        const QImage drawing = lineDrawing(size);
        const QString file = QStringLiteral(
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                 "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1\" height=\"%2\">"
                                 "<image x=\"40\" y=\"30\" width=\"%1\" height=\"%2\" "
                                 "xlink:href=\"data:image/png;base64,%3\"/></svg>")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(QString::fromStdWString(pngBase64Of(drawing)));
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(file.toStdWString(), QString()));
        CSVGElementImage* image = firstPicture(doc);
        QVERIFY(image);
        const double onPicture = overlap(image->GetPainterPath(), image->getImage(), image->getTotalQTransform());
        QVERIFY2(onPicture >= 0.98, qPrintable(QStringLiteral("outline against the picture: %1").arg(onPicture)));

        // The ink of the picture at its own size, where the load (which
        // moves what it reads to the origin) put it: the outline traced at
        // 2,000 pixels and scaled to the box is placed within a pixel or two.
        const QPointF corner = image->GetPainterPath().boundingRect().topLeft() - opaqueBox(drawing).topLeft();
        double onInk = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                onInk = std::max(onInk, overlap(image->GetPainterPath(), drawing,
                                                QTransform::fromTranslate(corner.x() + dx, corner.y() + dy)));
        QVERIFY2(onInk >= 0.98, qPrintable(QStringLiteral("outline against the ink: %1").arg(onInk)));
    }

    void insertedPictureOfAnotherFormatIsStoredAsPng()
    {
        CanvasDoc d;
        d.doc.InsertImage(pictureBase64(30, 20, "BMP"));
        CSVGElement* image = d.root()->getChild(0);
        const QString href = attr(image, L"xlink:href");
        QVERIFY(href.startsWith(QLatin1String("data:image/png;base64,")));
        const QByteArray bytes = QByteArray::fromBase64(href.mid(22).toLatin1());
        QVERIFY(bytes.startsWith("\x89PNG"));
        QCOMPARE(attr(image, L"width"), QStringLiteral("30"));

        // Undecodable data still adds an empty picture.
        d.doc.InsertImage(L"not a picture");
        QCOMPARE(attr(d.root()->getChild(1), L"width"), QStringLiteral("0"));
    }

    void baseCutRuleByCutType_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("dash");
        QTest::newRow("pen stays") << "_ct_hb" << false << "_ct_hb"
                                   << "2,2";
        QTest::newRow("guide stays") << "_ct_yd" << false << "_ct_yd"
                                     << "2,2";
        QTest::newRow("ripple becomes base, keeps dash") << "_ct_bw" << false << "_ct_jc"
                                                         << "2,2";
        QTest::newRow("hidden ripple stays") << "_ct_bw" << true << "_ct_bw"
                                             << "2,2";
        QTest::newRow("none becomes base") << "" << false << "_ct_jc"
                                           << "2,2";
        QTest::newRow("emboss loses dash") << "_ct_yw" << false << "_ct_jc"
                                           << "";
        QTest::newRow("hole loses dash") << "_ct_ck" << false << "_ct_jc"
                                         << "";
    }

    void baseCutRuleByCutType()
    {
        QFETCH(QString, ctype);
        QFETCH(bool, hidden);
        QFETCH(QString, after);
        QFETCH(QString, dash);
        CanvasDoc d;
        CSVGElementShape* e = cut(d, L"e", ctype.toStdWString());
        if (hidden)
            e->setAttribute(L"visibility", L"hidden", false);
        d.select(e);
        QSignalSpy done(&d.doc, &CSVGDocument::sig_autoCTypeSuccess);
        const int steps = d.steps();
        d.doc.AutoCType();
        QCOMPARE(attr(e, L"ctype"), after);
        QCOMPARE(attr(e, L"stroke-dasharray"), dash);
        const bool changed = after != ctype;
        for (const wchar_t* name : {L"fill-opacity", L"stroke-width", L"stroke-opacity"})
            QCOMPARE(attr(e, name), changed ? QStringLiteral("1") : QString());
        QCOMPARE(done.count(), 1);
        QCOMPARE(d.steps(), steps);
        QVERIFY(d.doc.GetSelectElements().isEmpty());
    }

    void flattenGroupsDissolveInPlace()
    {
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        cut(d, L"before", L"_ct_hb", g);
        CSVGElementShape* f = merge(d, MERGE_FLATTEN, L"f", g);
        f->setAttribute(L"fill", L"#123456", false);
        CSVGElementShape* m1 = cut(d, L"m1", L"_ct_jc", f);
        CSVGElementShape* m2 = cut(d, L"m2", L"_ct_jc", f);
        CSVGElementShape* m3 = cut(d, L"m3", L"_ct_jc", f);
        m1->setAttribute(L"pre-ctype", L"_ct_bw", false);
        m2->setAttribute(L"pre-ctype", L"_ct_hb", false);
        m2->setAttribute(L"fill", L"#FFFFFF", false);
        cut(d, L"after", L"_ct_hb", g);
        QSignalSpy done(&d.doc, &CSVGDocument::sig_autoCTypeSuccess);
        d.doc.AutoCType();
        QCOMPARE(childIds(g), QStringLiteral("before m1 m2 m3 after"));
        QCOMPARE(attr(m1, L"ctype"), QStringLiteral("_ct_bw"));
        QCOMPARE(attr(m2, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attr(m3, L"ctype"), QString());
        QCOMPARE(attr(m1, L"fill"), QStringLiteral("#123456"));
        QCOMPARE(attr(m2, L"fill"), QStringLiteral("#FFFFFF"));
        QCOMPARE(done.count(), 1);
    }

    void nestedFlattenGroupsTakeAnotherPass()
    {
        CanvasDoc d;
        CSVGElementShape* outer = merge(d, MERGE_FLATTEN, L"outer");
        CSVGElementShape* inner = merge(d, MERGE_FLATTEN, L"inner", outer);
        CSVGElementShape* leaf = cut(d, L"leaf", L"_ct_jc", inner);
        leaf->setAttribute(L"pre-ctype", L"_ct_bw", false);
        inner->setAttribute(L"pre-ctype", L"_ct_jc", false);
        QSignalSpy done(&d.doc, &CSVGDocument::sig_autoCTypeSuccess);
        d.doc.AutoCType();
        QCOMPARE(leaf->getParentNode(), d.root());
        QCOMPARE(d.root()->getChildCount(), 1u);
        // The last pass dissolved the inner group: its member keeps the
        // restored cut type.
        QCOMPARE(attr(leaf, L"ctype"), QStringLiteral("_ct_bw"));
        QCOMPARE(done.count(), 1);
    }

    void flattenOutOfReachEndsThePass()
    {
        CanvasDoc d;
        CSVGElementShape* weld = merge(d, MERGE_WELD, L"weld");
        CSVGElementShape* f = merge(d, MERGE_FLATTEN, L"f", weld);
        cut(d, L"x", L"_ct_jc", f);
        QSignalSpy done(&d.doc, &CSVGDocument::sig_autoCTypeSuccess);
        d.doc.AutoCType();
        QCOMPARE(done.count(), 1);
        QCOMPARE(f->getParentNode(), static_cast<CSVGElement*>(weld));
    }

    void flattenInsideAttachDissolvesIntoTheAttachGroup()
    {
        CanvasDoc d;
        CSVGElementShape* attach = merge(d, MERGE_ATTACH, L"attach");
        CSVGElementShape* base = cut(d, L"base", L"_ct_bw", attach);
        CSVGElementShape* f = merge(d, MERGE_FLATTEN, L"f", attach);
        CSVGElementShape* m = cut(d, L"m", L"_ct_jc", f);
        m->setAttribute(L"pre-ctype", L"_ct_pc", false);
        d.doc.AutoCType();
        QCOMPARE(m->getParentNode(), static_cast<CSVGElement*>(attach));
        QCOMPARE(attach->getParentNode(), d.root());
        QCOMPARE(attr(base, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(m, L"ctype"), QStringLiteral("_ct_pc"));
    }
};

DORVIK_TEST_MAIN(TestSvgEditCutTypes)
#include "tst_svg_edit_cuttypes.moc"
