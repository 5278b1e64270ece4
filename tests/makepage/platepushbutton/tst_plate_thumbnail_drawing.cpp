// The mat thumbnail's picture: the fit of the mat into 150 x 160, the mat
// kinds, the registration marks per family and the element styles, probed at
// computed pixels of the drawn picture.

#include "TestSupport.h"

#include "Common.h"
#include "CutTypes.h"
#include "PlatePushButton.h"

#include <QImage>

namespace {

constexpr double U = 28.35;

void useFamily(const QString& model)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;  // M72: K7, M74: K8, M760: K9
    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->setMetric(false);
}

STRUCT_EDGE_DATA edges(double e)
{
    STRUCT_EDGE_DATA d;
    d.left = d.top = d.right = d.bottom = e;
    return d;
}

STRUCT_BASE_PLATE_DATA mat(const QString& kind, double w, double h, double border = 0)
{
    STRUCT_BASE_PLATE_DATA p;
    p.type = kind;
    p.width = w;
    p.height = h;
    p.border = edges(border);
    p.color = QStringLiteral("#333333");
    p.materColor = QStringLiteral("#3366CC");
    p.spec = QStringLiteral("short");
    p.cardLayout = QStringLiteral("Single");
    return p;
}

STRUCT_ADAPTER_SIZES_DATA size(double w, double h, const QString& tag = QString())
{
    STRUCT_ADAPTER_SIZES_DATA s;
    s.width = w;
    s.height = h;
    s.tag = tag;
    return s;
}

QImage draw(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& material,
            const QMap<int, ELEMENT_INFO>& elements = {}, bool printThenCut = false,
            const STRUCT_PAPER_DATA& paper = STRUCT_PAPER_DATA())
{
    PlatePushButton button;
    button.setData(1, plate, material, paper, elements, QString(), printThenCut);
    button.drawCanvasImage();
    return button.picture().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool near(QRgb pixel, const QColor& c, int tolerance = 10)
{
    return qAlpha(pixel) > 240 && qAbs(qRed(pixel) - c.red()) <= tolerance
           && qAbs(qGreen(pixel) - c.green()) <= tolerance && qAbs(qBlue(pixel) - c.blue()) <= tolerance;
}

bool transparent(QRgb pixel)
{
    return qAlpha(pixel) < 10;
}

// One element whose single part is the rectangle (mat units).
ELEMENT_INFO rectElement(const QRectF& rect, const QString& ctype, const QPen& pen, const QBrush& brush)
{
    QPainterPath path;
    path.addRect(rect);
    PATH_INFO part;
    part.path = path;
    part.ctype = ctype;
    part.pen = pen;
    part.brush = brush;
    part.elementData.path = path;
    ELEMENT_INFO e;
    e.index = 0;
    e.path = path;
    e.pathInfos << part;
    return e;
}

using Points = QList<QPoint>;

}  // namespace

class TestPlateThumbnailDrawing : public QObject {
    Q_OBJECT

private slots:
    void init() { useFamily(QStringLiteral("M760")); }

    void matIsFittedIntoThePicture_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<Points>("body");
        QTest::addColumn<Points>("empty");
        // 10 cm wide General mats, 5 x 5 cm material at the top left.
        // Square: stretched to 150 x 160 (x 150 / W, y 160 / W).
        QTest::newRow("square") << 10.0 << Points{{100, 158}, {147, 100}, {120, 130}} << Points{{148, 158}};
        // Tall (20 cm): 160 / H, 80 px wide, centred.
        QTest::newRow("tall") << 20.0 << Points{{100, 120}, {40, 120}} << Points{{30, 80}, {120, 80}};
        // Slightly taller than wide: the height fit gives 156.4 px of width,
        // clamped to 150 so the picture ends at 153.4 px.
        QTest::newRow("nearly square") << 290.0 / U << Points{{100, 140}, {148, 140}} << Points{{75, 157}};
    }
    void matIsFittedIntoThePicture()
    {
        QFETCH(double, height);
        QFETCH(Points, body);
        QFETCH(Points, empty);
        const QImage image = draw(mat("General", 10, height), size(5, 5));
        QCOMPARE(image.size(), QSize(150, 160));
        for (const QPoint& p : body)
            QVERIFY2(near(image.pixel(p), QColor("#333333")),
                     qPrintable(QStringLiteral("body at %1,%2").arg(p.x()).arg(p.y())));
        for (const QPoint& p : empty)
            QVERIFY2(transparent(image.pixel(p)), qPrintable(QStringLiteral("empty at %1,%2").arg(p.x()).arg(p.y())));
    }

    void noneMatIsOffsetAndShrunk()
    {
        // W = H2 = 10 cm + 30: scales 0.4785 / 0.5104, then + (20, 20) and
        // x 13/15, y 7/8; the material covers the left half of the grey mat.
        const QImage image = draw(mat("None", 10, 10), size(5, 10));
        QVERIFY(near(image.pixel(117, 87), QColor(165, 165, 165)));
        QVERIFY(near(image.pixel(47, 87), QColor("#3366CC")));
        QVERIFY(transparent(image.pixel(10, 87)));   // left of the offset mat
        QVERIFY(transparent(image.pixel(140, 87)));  // right of the shrunk mat
        QVERIFY(transparent(image.pixel(47, 10)));
    }

    void registrationMarksFollowTheFamily_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("cornerDark");
        QTest::addColumn<bool>("legDark");
        QTest::newRow("K7 circles") << "M72" << true << false;
        QTest::newRow("K8 corner marks") << "M74" << true << true;
        QTest::newRow("K9 none") << "M760" << false << false;
    }
    void registrationMarksFollowTheFamily()
    {
        QFETCH(QString, model);
        QFETCH(bool, cornerDark);
        QFETCH(bool, legDark);
        useFamily(model);
        // 30 x 30 cm mat with 1 cm borders, a 20 x 20 cm paper with 1 cm
        // borders: the marks' corner is at (56.7, 56.7) mat units, px (10, 10.7).
        STRUCT_PAPER_DATA paper;
        paper.width = 20;
        paper.height = 20;
        paper.border = edges(1);
        paper.adapterSizes = {size(20, 20, QStringLiteral("short"))};
        const QImage image = draw(mat("General", 30, 30, 1), size(5, 5), {}, true, paper);
        auto dark = [](QRgb p) { return qAlpha(p) > 200 && qGray(p) < 128; };
        QCOMPARE(dark(image.pixel(10, 10)), cornerDark);
        QCOMPARE(dark(image.pixel(15, 10)), legDark);   // on the K8 mark's leg, off the K7 circle
        QVERIFY(near(image.pixel(40, 40), Qt::white));  // the paper
    }

    // The General mat's machine pictures follow the family: the K9 insert
    // chevrons along the left edge, the K8 set with its white grip at the
    // bottom centre, the K7 wordmark at the top right. Each probed region
    // differs from the other two families' pictures only for its own family.
    void generalMatDecorationsFollowTheFamily()
    {
        QMap<QString, QImage> images;
        for (const char* model : {"M72", "M74", "M760"}) {
            useFamily(QLatin1String(model));
            images.insert(QLatin1String(model), draw(mat("General", 30, 30, 1), size(5, 5)));
        }
        const auto same = [](const QImage& a, const QImage& b, const QRect& r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (a.pixel(x, y) != b.pixel(x, y))
                        return false;
            return true;
        };
        const QList<QPair<QString, QRect>> regions{{QStringLiteral("M760"), QRect(1, 11, 5, 18)},
                                                   {QStringLiteral("M74"), QRect(72, 155, 7, 2)},
                                                   {QStringLiteral("M72"), QRect(117, 2, 11, 5)}};
        for (const auto& region : regions) {
            QStringList others = images.keys();
            others.removeOne(region.first);
            QVERIFY2(same(images.value(others.at(0)), images.value(others.at(1)), region.second),
                     qPrintable(region.first));
            QVERIFY2(!same(images.value(region.first), images.value(others.at(0)), region.second),
                     qPrintable(region.first));
        }
        QVERIFY(near(images.value(QStringLiteral("M74")).pixel(75, 156), Qt::white, 30));
    }

    void singleCardSheetIgnoresTheColourOpacity()
    {
        useFamily(QStringLiteral("M72"));  // no card picture
        STRUCT_BASE_PLATE_DATA card = mat("Card", 10, 15, 1);
        card.materColor = QStringLiteral("#FF0000");
        card.materColorAlpha = 0.4f;
        const QImage image = draw(card, size(8, 5));
        QVERIFY(near(image.pixel(59, 26), QColor(255, 0, 0)));
        QVERIFY(transparent(image.pixel(59, 100)));  // below the sheet: nothing drawn without the picture
    }

    void emptyOrUnknownMatsDrawNoMat()
    {
        const QImage blank = draw(STRUCT_BASE_PLATE_DATA(), STRUCT_ADAPTER_SIZES_DATA());
        QCOMPARE(blank.size(), QSize(150, 160));
        for (int y = 0; y < blank.height(); ++y)
            for (int x = 0; x < blank.width(); ++x)
                QVERIFY(transparent(blank.pixel(x, y)));

        // A Multiple mat shows its elements alone.
        QMap<int, ELEMENT_INFO> elements;
        elements.insert(0, rectElement(QRectF(10, 10, 36, 36), CutType::Base, QPen(Qt::red, 1), QBrush(Qt::blue)));
        const QImage multiple = draw(mat("Multiple", 2, 2), size(2, 2), elements);
        QVERIFY(near(multiple.pixel(80, 80), Qt::blue));
        QVERIFY(transparent(multiple.pixel(5, 5)));
    }

    void penCloseToTheSheetColourTurnsWhite_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("same colour") << "#3366CC" << QColor(Qt::white);
        QTest::newRow("within 0.15") << "#3a6dd2" << QColor(Qt::white);
        QTest::newRow("far") << "#FF0000" << QColor("#3366CC");
        // The text is read as stored: without "#" it is no colour (black).
        QTest::newRow("no hash") << "3366CC" << QColor("#3366CC");
    }
    void penCloseToTheSheetColourTurnsWhite()
    {
        QFETCH(QString, second);
        QFETCH(QColor, expected);
        STRUCT_BASE_PLATE_DATA plate = mat("Multiple", 2, 2);
        plate.materColor = second;
        QMap<int, ELEMENT_INFO> elements;
        elements.insert(0, rectElement(QRectF(10, 10, 36, 36), CutType::Base, QPen(QColor("#3366CC"), 3), Qt::NoBrush));
        // Scales 2.65 / 2.82: the left edge (1 unit wide) covers pixel column 26.
        const QImage image = draw(plate, size(2, 2), elements);
        QVERIFY(near(image.pixel(26, 80), expected));
        QVERIFY(transparent(image.pixel(80, 80)));
    }

    void printThenCutPartsGetPlainOutlines_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("edge");
        QTest::addColumn<QColor>("inside");
        // A white part gets the outline #191A1A (from no pen: black, 1 unit).
        QTest::newRow("cut part, white") << CutType::Base << QColor(Qt::white) << QColor("#191A1A")
                                         << QColor(Qt::white);
        // A former pen part: stroke colour, plain 1-unit line, no fill.
        QTest::newRow("pen part") << CutType::Pen << QColor(Qt::white) << QColor(0, 255, 0) << QColor();
        // A former guide part fills #494949 and gets a black outline.
        QTest::newRow("guide part") << CutType::Guide << QColor(Qt::red) << QColor(Qt::black) << QColor("#494949");
    }
    void printThenCutPartsGetPlainOutlines()
    {
        QFETCH(QString, before);
        QFETCH(QColor, fill);
        QFETCH(QColor, edge);
        QFETCH(QColor, inside);
        QPen dashed(Qt::red, 0.2, Qt::DotLine);
        ELEMENT_INFO e = rectElement(QRectF(10, 10, 36, 36), CutType::PrintCut, dashed, QBrush(fill));
        e.pathInfos[0].preCtype = before;
        e.pathInfos[0].elementData.attrs.insert(QStringLiteral("stroke"), QStringLiteral("#00FF00"));
        e.pathInfos[0].elementData.attrs.insert(QStringLiteral("stroke-width"), QStringLiteral("0.2"));
        const QImage image = draw(mat("Multiple", 2, 2), size(2, 2), {{0, e}});
        QVERIFY(near(image.pixel(26, 80), edge, 16));
        if (inside.isValid())
            QVERIFY(near(image.pixel(80, 80), inside));
        else
            QVERIFY(transparent(image.pixel(80, 80)));
    }

    void pictureIsDrawnOnTheFirstPaintAfterAChange()
    {
        PlatePushButton button;
        button.setData(1, mat("General", 10, 10), size(5, 5), {}, {}, QString(), false);
        QVERIFY(button.picture().isNull());
        QVERIFY(button.needsRedraw());
        QImage target(button.size(), QImage::Format_ARGB32);
        button.render(&target);
        QVERIFY(!button.needsRedraw());
        QCOMPARE(button.picture().size(), QSize(150, 160));
        QVERIFY(!button.icon().isNull());
        button.updateData({});
        QVERIFY(button.needsRedraw());
    }
};

DORVIK_TEST_MAIN(TestPlateThumbnailDrawing)
#include "tst_plate_thumbnail_drawing.moc"
