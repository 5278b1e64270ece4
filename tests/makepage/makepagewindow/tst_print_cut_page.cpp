// The print-then-cut page of the make page: the K9 sheet (outline, triangle,
// centre line, printed content and its colours) and the page of the current
// card on the other families.

#include "TestSupport.h"

#include "Common.h"
#include "CutTypes.h"
#include "makepagewindow.h"
#include "matersetwidget.h"

#include <QPainter>

namespace {

class Page : public MakePageWindow {
public:
    using MakePageWindow::m_cards;
    using MakePageWindow::m_currentIndex;
};

constexpr double kPx = 28.35 * 4;  // pixels per cm on the page

void setMachine(const QString& model)
{
    Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.type = model;
    Common::Instance()->setCurrentDeviceData(device);
}

STRUCT_PAPER_DATA paper(const QString& name)
{
    STRUCT_PAPER_DATA p;
    p.name = name;
    if (name == QLatin1String("A5")) {
        p.width = 14.8;
        p.height = 21;
        p.adapterSizes = {{11.43, 16.51, "short"}, {11.43, 18.5, "long"}};
    } else {
        p.width = 21;
        p.height = 29.7;
        p.adapterSizes = {{8, 16.51, "short"}, {8, 27.2, "long"}};
    }
    p.border = {1, 1.5, 1, 1.5};
    return p;
}

STRUCT_BASE_PLATE_DATA mat(const QString& spec)
{
    STRUCT_BASE_PLATE_DATA m;
    m.type = "General";
    m.spec = spec;
    m.width = 10;
    m.height = 20;
    m.border = {0.5, 0.5, 0.5, 0.5};
    return m;
}

// A filled square of 1 cm whose top-left is 2 cm right of and 3 cm below the
// mat's border corner.
PATH_INFO square(const QString& ctype, const QColor& colour)
{
    PATH_INFO item;
    item.ctype = ctype;
    item.pen = QPen(colour, 1);
    item.brush = QBrush(colour);
    item.path.addRect(QRectF((0.5 + 2) * 28.35, (0.5 + 3) * 28.35, 28.35, 28.35));
    return item;
}

ELEMENT_INFO element(const QList<PATH_INFO>& items, bool visible = true)
{
    ELEMENT_INFO e;
    e.pathInfos = items;
    e.isVisible = visible;
    return e;
}

// Centre of the test square on the page, given the paper border.
QPoint squareCentre(const STRUCT_PAPER_DATA& p)
{
    return QPoint(int((p.border.left + 2.5) * kPx), int((p.border.top + 3.5) * kPx));
}

}  // namespace

class TestPrintCutPage : public QObject {
    Q_OBJECT
private slots:
    void pageFrame_data()
    {
        QTest::addColumn<QString>("paperName");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<bool>("adapters");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("outline");
        QTest::addColumn<bool>("centreLine");
        QTest::newRow("A4 short") << "A4"
                                  << "short" << true << QSize(2381, 3367) << true << true;
        QTest::newRow("A4 long") << "A4"
                                 << "long" << true << QSize(2381, 3367) << true << true;
        QTest::newRow("A5 short") << "A5"
                                  << "short" << true << QSize(1678, 2381) << true << false;
        QTest::newRow("empty spec") << "A4"
                                    << "" << true << QSize(2381, 3367) << false << false;
        QTest::newRow("no adapter sizes") << "A4"
                                          << "short" << false << QSize(2381, 3367) << false << false;
    }

    void pageFrame()
    {
        QFETCH(QString, paperName);
        QFETCH(QString, spec);
        QFETCH(bool, adapters);
        QFETCH(QSize, size);
        QFETCH(bool, outline);
        QFETCH(bool, centreLine);
        STRUCT_PAPER_DATA p = paper(paperName);
        if (!adapters)
            p.adapterSizes.clear();
        QMap<int, ELEMENT_INFO> elements{{1, element({square(CutType::PrintCut, Qt::red)})}};
        Page page;
        const QImage image = page.drawK9PcImage({elements}, {mat(spec)}, p);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(page.hasCenterCutLine(), centreLine);

        // The print-then-cut content lands at the paper's border corner
        // whatever the frame.
        QCOMPARE(image.pixelColor(squareCentre(p)), QColor(Qt::red));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));

        // Outline: a 2-point line starting 1 point inside the border corner.
        const double w = spec == "long" ? p.adapterSizes.value(1).width : p.adapterSizes.value(0).width;
        const int leftLineX = int((p.border.left * 28.35 + 1) * 4);
        const int midY = int((p.border.top + 8) * kPx);
        QCOMPARE(image.pixelColor(leftLineX, midY) == QColor(Qt::black), outline);
        if (outline) {
            const int rightLineX = int((p.border.left * 28.35 + w * 28.35 - 1) * 4) - 1;
            QCOMPARE(image.pixelColor(rightLineX, midY), QColor(Qt::black));
            const int apexX = int((p.border.left * 28.35 + w * 28.35 / 2) * 4);
            const int topY = int(p.border.top * 28.35 * 4);
            // Upward triangle below the outline's top line (2 points): 3
            // points down it is 3 points wide each side of the apex.
            QCOMPARE(image.pixelColor(apexX, topY + 13), QColor(Qt::black));
            QCOMPARE(image.pixelColor(apexX - 24, topY + 13), QColor(Qt::white));
        }
        // The dashed centre line above the outline: black on its "on"
        // stretches, white between.
        const int centreX = int(p.width * 28.35 / 2 * 4);
        int black = 0;
        int white = 0;
        for (int y = 0; y < int((p.border.top * 28.35 - 3) * 4); ++y) {
            const QColor c = image.pixelColor(centreX, y);
            black += c.lightness() < 128;
            white += c == QColor(Qt::white);
        }
        QCOMPARE(black > 0, centreLine);
        QVERIFY(white > 0);
    }

    void onlyVisiblePrintCutContentIsPrinted_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<bool>("elementVisible");
        QTest::addColumn<bool>("itemVisible");
        QTest::addColumn<bool>("printed");
        QTest::newRow("print then cut") << CutType::PrintCut << true << true << true;
        QTest::newRow("knife") << CutType::Base << true << true << false;
        QTest::newRow("pen") << CutType::Pen << true << true << false;
        QTest::newRow("hidden element") << CutType::PrintCut << false << true << false;
        QTest::newRow("disabled item") << CutType::PrintCut << true << false << false;
    }

    void onlyVisiblePrintCutContentIsPrinted()
    {
        QFETCH(QString, ctype);
        QFETCH(bool, elementVisible);
        QFETCH(bool, itemVisible);
        QFETCH(bool, printed);
        PATH_INFO item = square(ctype, Qt::blue);
        item.visible = itemVisible;
        const STRUCT_PAPER_DATA p = paper("A4");
        Page page;
        const QImage image = page.drawK9PcImage({{{1, element({item}, elementVisible)}}}, {mat("short")}, p);
        QCOMPARE(image.pixelColor(squareCentre(p)), printed ? QColor(Qt::blue) : QColor(Qt::white));
    }

    void printStyling_data()
    {
        // Outline-only squares (no brush): the pen colour decides the edge.
        QTest::addColumn<bool>("svgFont");
        QTest::addColumn<QString>("preCtype");
        QTest::addColumn<QColor>("pen");
        QTest::addColumn<QColor>("edge");
        QTest::addColumn<QColor>("inside");
        QTest::newRow("plain") << false << "" << QColor(Qt::green) << QColor(Qt::green) << QColor(Qt::blue);
        QTest::newRow("svg font: fill colour, no brush")
            << true << "" << QColor(Qt::green) << QColor(Qt::red) << QColor(Qt::white);
        QTest::newRow("was guide: grey fill")
            << false << CutType::Guide << QColor(Qt::green) << QColor(Qt::green) << QColor("#494949");
        QTest::newRow("was pen: stroke colour, no brush")
            << false << CutType::Pen << QColor(Qt::green) << QColor(Qt::red) << QColor(Qt::white);
        QTest::newRow("pen equal to the mat colour is white")
            << false << "" << QColor("#A6A6A6") << QColor(Qt::white) << QColor(Qt::blue);
        QTest::newRow("pen close to the mat colour is white")
            << false << "" << QColor("#B0A0A0") << QColor(Qt::white) << QColor(Qt::blue);
    }

    void printStyling()
    {
        QFETCH(bool, svgFont);
        QFETCH(QString, preCtype);
        QFETCH(QColor, pen);
        QFETCH(QColor, edge);
        QFETCH(QColor, inside);
        PATH_INFO item = square(CutType::PrintCut, Qt::blue);
        item.pen = QPen(pen, 6);
        item.preCtype = preCtype;
        item.elementData.svgFont = svgFont;
        item.elementData.attrs = {{"fill", "#ff0000"}, {"stroke", "#ff0000"}, {"stroke-width", "6"}};
        if (svgFont)
            item.pen.setWidthF(6);  // replaced by width 1
        const STRUCT_PAPER_DATA p = paper("A4");
        Page page;
        const QImage image = page.drawK9PcImage({{{1, element({item})}}}, {mat("short")}, p);
        const QPoint centre = squareCentre(p);
        QCOMPARE(image.pixelColor(centre), inside);
        // The left edge of the square, on the line itself.
        const QPoint onEdge(int((p.border.left + 2) * kPx), centre.y());
        QCOMPARE(image.pixelColor(onEdge), edge);
    }

    void flattenedGroupDrawsItsParts()
    {
        PATH_INFO group;
        group.ctype = CutType::Base;  // the group record itself is never printed
        group.elementData.nodeType = 97;
        group.elementData.mergeType = 7;
        group.children = {square(CutType::PrintCut, Qt::blue)};
        const STRUCT_PAPER_DATA p = paper("A4");
        Page page;
        const QImage image = page.drawK9PcImage({{{1, element({group})}}}, {mat("short")}, p);
        QCOMPARE(image.pixelColor(squareCentre(p)), QColor(Qt::blue));
    }

    void pageOfTheCurrentCard()
    {
        Page page;
        QVERIFY(page.getPcImage().isNull());
        QVERIFY(!page.getPapcrSize().isValid());
        QVERIFY(page.getPapcrSizeStr().isEmpty());

        auto* card = new MaterSetWidget(&page);
        card->setIndex(1);
        card->setPlateData(mat("short"));
        card->setCutPadAfterPrinting(true);
        card->setPaperData(paper("A4"));
        card->setElementInfos({{1, element({square(CutType::PrintCut, Qt::red)})}}, false, false);
        page.m_cards.insert(1, card);
        page.m_currentIndex = 1;

        // K7 / K8: the card's own picture, no print mark.
        for (const QString& model : {QStringLiteral("M72"), QStringLiteral("M74")}) {
            setMachine(model);
            QCOMPARE(page.getPcImage(), card->getPcImage());
            QVERIFY(!card->property("print").isValid());
        }
        QCOMPARE(page.getPapcrSizeStr(), card->getPapcrSizeStr());
        QCOMPARE(page.getPapcrSize(), card->getPapcrSize());

        setMachine(QStringLiteral("M760"));
        const QImage k9 = page.getPcImage();
        QCOMPARE(k9.size(), QSize(2381, 3367));
        QCOMPARE(k9.pixelColor(squareCentre(paper("A4"))), QColor(Qt::red));
        QCOMPARE(card->property("print").toBool(), true);
        QVERIFY(page.hasCenterCutLine());

        // Confirming the printed sheet marks only the cards that were printed.
        auto* other = new MaterSetWidget(&page);
        page.m_cards.insert(2, other);
        page.m_cards.insert(3, nullptr);
        page.finishPrint();
        QVERIFY(card->getFinishPrintState());
        QVERIFY(!other->getFinishPrintState());
        setMachine(QString());
    }
};

DORVIK_TEST_MAIN(TestPrintCutPage)
#include "tst_print_cut_page.moc"
