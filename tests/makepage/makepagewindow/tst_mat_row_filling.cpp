// Row filling of None and General mats: available area per mat kind and
// family, row and page breaks, turns, carry-over between groups and the
// length a None mat needs.

#include "matlayout.h"

#include "CutTypes.h"

#include "TestSupport.h"

#include <QtTest>

namespace {
constexpr double k = kMatUnitsPerCm;

ELEMENT_INFO element(double wCm, double hCm, float angle = 0.0f)
{
    ELEMENT_INFO e;
    QPainterPath p;
    p.addRect(QRectF(0, 0, wCm * k, hCm * k));
    if (angle != 0.0f) {
        const QPointF c = p.boundingRect().center();
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(angle);
        t.translate(-c.x(), -c.y());
        p = t.map(p);
    }
    e.path = p;
    e.angle = angle;
    return e;
}

// "10x10,10x10;12x5": groups separated by ';', elements by ','.
QList<QMap<int, ELEMENT_INFO>> groups(const QString& text)
{
    QList<QMap<int, ELEMENT_INFO>> out;
    for (const QString& g : text.split(QLatin1Char(';'))) {
        QMap<int, ELEMENT_INFO> map;
        for (const QString& e : g.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList wh = e.split(QLatin1Char('x'));
            map.insert(map.size(), element(wh[0].toDouble(), wh[1].toDouble()));
        }
        out.append(map);
    }
    return out;
}

MatLayout::RowFillInput input(const QString& type, double accW, double accH)
{
    MatLayout::RowFillInput in;
    in.plate.type = type;
    in.plate.contentOffset = {0.5, 0, 0.5, 0};
    in.accepted.width = accW;
    in.accepted.height = accH;
    return in;
}
}  // namespace

class TestMatRowFilling : public QObject {
    Q_OBJECT
private slots:
    void pagesAndNeededLength_data();
    void pagesAndNeededLength();
    void tooWideElementTurnsWhenItsHeightFits();
    void rotatedElementIsSetUpright();
    void printCutAreaByFamily();
    void cardSizeHoldsLargestUprightElement();
    void cardPagesByLayout();
    void matChangeGroupsByColourInTextOrder();
    void matChangeGrowsNoneLengthAndSkipsOtherKinds();
    void sizeChangeUsesGeneralRowsAndKeepsRotation();
    void paperSheetAreaAndNewSheetStart();
};

void TestMatRowFilling::pagesAndNeededLength_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("accH");
    QTest::addColumn<bool>("k7OrK8");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<double>("needed");

    // W = 29.5 cm: 10 + 0.3 + 10 share a row, a 12 cm one opens a second
    // row, so the used length is 10 + 0.3 + 10 = 20.3 cm.
    QTest::newRow("general third element opens a row that fits") << "General" << 20.5 << false << "10x10,10x10,12x10"
                                                                 << "3" << 0.0;
    QTest::newRow("general second row does not fit") << "General" << 20.2 << false << "10x10,10x10,12x10"
                                                     << "2,1" << 0.0;
    QTest::newRow("general first element too long leaves empty page") << "General" << 5.0 << false << "10x8"
                                                                      << "0,1" << 0.0;
    QTest::newRow("every group starts its own page") << "General" << 29.0 << false << "5x5;5x5"
                                                     << "1,1" << 0.0;
    // The second group continues the first row (x carried over) and adds
    // its height to the carried used length: 15 + 15 > 29 cm.
    QTest::newRow("carried length leaves no room for next group") << "General" << 29.0 << false << "10x15;10x15"
                                                                  << "1,0,1" << 0.0;
    // None: gap after elements staying in a row, new row adds h + 0.3.
    QTest::newRow("none needed length") << "None" << 0.0 << false << "10x10,10x10,10x10"
                                        << "3" << 20.3;
    QTest::newRow("none limit 125 cm") << "None" << 0.0 << false << "10x130"
                                       << "0,1" << 130.3;
    QTest::newRow("none limit 370 cm on K7 and K8") << "None" << 0.0 << true << "10x130"
                                                    << "1" << 130.0;
}

void TestMatRowFilling::pagesAndNeededLength()
{
    QFETCH(QString, type);
    QFETCH(double, accH);
    QFETCH(bool, k7OrK8);
    QFETCH(QString, groups);
    QFETCH(QString, pages);
    QFETCH(double, needed);

    MatLayout::RowFillInput in = input(type, 30.5, accH);
    in.k7OrK8Family = k7OrK8;
    const MatLayout::RowFillResult r = MatLayout::fillRows(::groups(groups), in);
    QStringList sizes;
    for (const auto& page : r.pages) {
        sizes << QString::number(page.size());
        int n = 0;
        for (auto it = page.begin(); it != page.end(); ++it, ++n) {
            QCOMPARE(it.key(), n);
            QCOMPARE(it->index, n);
        }
    }
    QCOMPARE(sizes.join(QLatin1Char(',')), pages);
    QCOMPARE(r.neededLength, needed);
}

void TestMatRowFilling::tooWideElementTurnsWhenItsHeightFits()
{
    const MatLayout::RowFillInput in = input(QStringLiteral("General"), 30.5, 50);
    QList<QMap<int, ELEMENT_INFO>> g{{{0, element(40, 20)}, {1, element(40, 35)}}};
    const MatLayout::RowFillResult r = MatLayout::fillRows(g, in);
    QList<QSizeF> got;
    for (const auto& page : r.pages)
        for (const ELEMENT_INFO& e : page)
            got << QSizeF(MatGeometry::roundTo2(e.path.boundingRect().width() / k),
                          MatGeometry::roundTo2(e.path.boundingRect().height() / k));
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0], QSizeF(20, 40));
    QCOMPARE(got[1], QSizeF(40, 35));
    const ELEMENT_INFO& turned = r.pages.first().first();
    QCOMPARE(turned.angle, 0.0f);
    QCOMPARE(turned.center, turned.path.boundingRect().center());
}

void TestMatRowFilling::rotatedElementIsSetUpright()
{
    const MatLayout::RowFillInput in = input(QStringLiteral("General"), 30.5, 30);
    ELEMENT_INFO e = element(10, 5, 30.0f);
    PATH_INFO part;
    part.path = e.path;
    e.pathInfos << part;
    const MatLayout::RowFillResult r = MatLayout::fillRows({{{0, e}}}, in);
    QCOMPARE(r.pages.size(), 1);
    const ELEMENT_INFO& out = r.pages.first().value(0);
    QCOMPARE(out.angle, 0.0f);
    QCOMPARE(MatGeometry::roundTo2(out.path.boundingRect().width() / k), 10.0);
    QCOMPARE(MatGeometry::roundTo2(out.path.boundingRect().height() / k), 5.0);
    QCOMPARE(out.pathInfos.first().path.boundingRect(), out.path.boundingRect());
    QCOMPARE(out.topLeft, out.path.boundingRect().topLeft());
}

void TestMatRowFilling::printCutAreaByFamily()
{
    MatLayout::RowFillInput in = input(QStringLiteral("General"), 30.5, 30);
    in.printCut = true;
    in.plate.spec = QStringLiteral("long");
    in.paper.width = 21;
    in.paper.height = 29.7;
    in.paper.contentOffset = {1, 2, 1, 2};
    in.paper.contentSizes = {{7.37, 15.88, QStringLiteral("short")}, {7.37, 26.57, QStringLiteral("long")}};

    in.k9Family = true;
    QPair<double, double> a = MatLayout::rowFillArea(in);
    QCOMPARE(a.first, MatGeometry::roundTo2(7.37 * k));
    QCOMPARE(a.second, MatGeometry::roundTo2(26.57 * k) / k);

    in.plate.spec = QStringLiteral("wide");  // no entry: the accepted size
    a = MatLayout::rowFillArea(in);
    QCOMPARE(a.first, MatGeometry::roundTo2(30.5 * k));
    QCOMPARE(a.second, MatGeometry::roundTo2(30 * k) / k);

    in.k9Family = false;  // paper minus its offsets, borders not taken off
    in.paper.border = {3, 3, 3, 3};
    a = MatLayout::rowFillArea(in);
    QVERIFY(qAbs(a.first - 19 * k) < 0.01);
    QVERIFY(qAbs(a.second - 25.7) < 0.01);
}

namespace {
ELEMENT_INFO tagged(const QString& id, const QString& ctype, double wCm = 5, double hCm = 5)
{
    ELEMENT_INFO e = element(wCm, hCm);
    e.id = id;
    e.elementData.nodeType = 1;
    e.elementData.attrs.insert(QStringLiteral("ctype"), ctype);
    return e;
}

QStringList pageIds(const QList<QMap<int, ELEMENT_INFO>>& pages)
{
    QStringList out;
    for (const auto& page : pages) {
        QStringList ids;
        for (const ELEMENT_INFO& e : page)
            ids << e.id;
        out << ids.join(QLatin1Char(','));
    }
    return out;
}
}  // namespace

void TestMatRowFilling::cardSizeHoldsLargestUprightElement()
{
    STRUCT_BASE_PLATE_DATA card;
    card.type = QStringLiteral("Card");
    card.contentOffset = {0.14, 0.315, 0.49, 0.315};
    card.adapterSizes = {{8.9, 12.4, {}}, {10.8, 14, {}}, {11.4, 15.99, {}}};

    // 10 wide and 9.5 high counts upright as 9.5 x 10.
    std::optional<STRUCT_ADAPTER_SIZES_DATA> s = MatLayout::cardSizeFor({{0, element(10, 9.5)}}, card);
    QVERIFY(s);
    QCOMPARE(QSizeF(s->width, s->height), QSizeF(10.8, 14));

    s = MatLayout::cardSizeFor({}, card);
    QVERIFY(s);
    QCOMPARE(QSizeF(s->width, s->height), QSizeF(8.9, 12.4));

    QVERIFY(!MatLayout::cardSizeFor({{0, element(12, 3)}, {1, element(3, 16)}}, card));
}

void TestMatRowFilling::cardPagesByLayout()
{
    QMap<int, ELEMENT_INFO> elements;
    for (int i = 0; i < 6; ++i)
        elements.insert(i, tagged(QString::number(i), CutType::Base));
    QCOMPARE(pageIds(MatLayout::cardPages(elements, QStringLiteral("Four"))), QStringList({"0,1,2,3", "4,5"}));
    const auto single = MatLayout::cardPages(elements, QStringLiteral("Single"));
    QCOMPARE(pageIds(single), QStringList({"0", "1", "2", "3", "4", "5"}));
    QCOMPARE(single.last().firstKey(), 0);
    QCOMPARE(single.last().first().index, 0);
}

void TestMatRowFilling::matChangeGroupsByColourInTextOrder()
{
    const QMap<int, ELEMENT_INFO> elements{{0, tagged("other", "_ct_xx")},
                                           {1, tagged("base", CutType::Base)},
                                           {2, tagged("print", CutType::PrintCut)},
                                           {3, tagged("base2", CutType::Base)}};
    MatLayout::RowFillInput in = input(QStringLiteral("General"), 30.5, 30);
    in.plate.materColor = QStringLiteral("#12AB00");
    QCOMPARE(pageIds(MatLayout::matChangePages(elements, in).pages), QStringList({"base,base2", "print", "other"}));

    in.plate.materColor = QStringLiteral("#FFFFFF");  // white material joins the print-then-cut group
    QCOMPARE(pageIds(MatLayout::matChangePages(elements, in).pages), QStringList({"base,print,base2", "other"}));
}

void TestMatRowFilling::matChangeGrowsNoneLengthAndSkipsOtherKinds()
{
    const QMap<int, ELEMENT_INFO> elements{{0, tagged("a", CutType::Base, 10, 40)},
                                           {1, tagged("b", CutType::Base, 10, 10)}};
    MatLayout::RowFillInput in = input(QStringLiteral("None"), 30.5, 30);
    MatLayout::MatChangePages r = MatLayout::matChangePages(elements, in);
    QCOMPARE(pageIds(r.pages), QStringList({"a,b"}));
    QCOMPARE(r.acceptedHeight, 40.0);

    in.accepted.height = 60;  // long enough already: kept
    QCOMPARE(MatLayout::matChangePages(elements, in).acceptedHeight, 60.0);

    in.plate.type = QStringLiteral("Multiple");
    r = MatLayout::matChangePages(elements, in);
    QVERIFY(r.pages.isEmpty());
    QCOMPARE(r.acceptedHeight, 60.0);
}

void TestMatRowFilling::sizeChangeUsesGeneralRowsAndKeepsRotation()
{
    // None mat, new size 30.5 x 20.5 cm: the size bounds the length (no
    // 125 cm limit) and the rows follow the General rules.
    MatLayout::RowFillInput in = input(QStringLiteral("None"), 30.5, 20.5);
    in.sizeChange = true;
    MatLayout::RowFillResult r = MatLayout::fillRows(groups("10x10,10x10,12x10"), in);
    QCOMPARE(r.pages.size(), 1);
    QCOMPARE(r.pages.first().size(), 3);
    QCOMPARE(r.neededLength, 0.0);
    in.accepted.height = 20.2;
    r = MatLayout::fillRows(groups("10x10,10x10,12x10"), in);
    QCOMPARE(r.pages.size(), 2);

    ELEMENT_INFO tilted = element(10, 5, 30.0f);
    const QRectF before = tilted.path.boundingRect();
    r = MatLayout::fillRows({{{0, tilted}}}, in);
    QCOMPARE(r.pages.first().first().angle, 30.0f);
    QCOMPARE(r.pages.first().first().path.boundingRect(), before);
}

void TestMatRowFilling::paperSheetAreaAndNewSheetStart()
{
    STRUCT_PAPER_DATA a4;
    a4.width = 21;
    a4.height = 29.7;
    a4.border = {1, 1, 1, 1};
    a4.contentOffset = {0.5, 0.5, 0.5, 0.5};
    a4.contentSizes = {{7.37, 15.88, QStringLiteral("short")}, {7.37, 26.57, QStringLiteral("long")}};
    QCOMPARE(MatLayout::paperSheetArea(a4, QStringLiteral("long"), true), QSizeF(7.37 * k, 26.57 * k));
    QCOMPARE(MatLayout::paperSheetArea(a4, QStringLiteral("wide"), true), QSizeF(21 * k, 29.7 * k));
    const QSizeF other = MatLayout::paperSheetArea(a4, QStringLiteral("long"), false);
    QVERIFY(qAbs(other.width() - 18 * k) < 0.01);
    QVERIFY(qAbs(other.height() - 26.7 * k) < 0.01);

    // 10 x 10 cm elements on a 10.5 x 10.5 cm area: one per sheet; the new
    // sheet starts at the element's own size, so each sheet takes exactly one.
    QMap<int, ELEMENT_INFO> pool;
    for (int i = 0; i < 3; ++i)
        pool.insert(i, element(10, 10));
    const auto sheets = MatLayout::fillPaperSheets(pool, QSizeF(10.5 * k, 10.5 * k));
    QCOMPARE(sheets.size(), 3);
    for (const auto& sheet : sheets) {
        QCOMPARE(sheet.size(), 1);
        QCOMPARE(sheet.first().index, 0);
    }
    QVERIFY(MatLayout::fillPaperSheets({}, QSizeF(10 * k, 10 * k)).isEmpty());
}

DORVIK_TEST_CORE_MAIN(TestMatRowFilling)
#include "tst_mat_row_filling.moc"
