// Copies of the design over mats: the copies field, the order and flags of
// the copies, their distribution over mats and the paged build of the cards.

#include "TestSupport.h"

#include "CutTypes.h"
#include "ElementInfoBuilder.h"
#include "JxFlowLayout.h"
#include "JxWarningWidget.h"
#include "makepagewindow.h"
#include "Common.h"
#include "mat_test_fixtures.h"
#include "matersetwidget.h"
#include "matlayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {
constexpr double k = kMatUnitsPerCm;

class CopiesProbe : public MakePageWindow {
public:
    using MakePageWindow::m_addCountButton;
    using MakePageWindow::m_applyWarning;
    using MakePageWindow::m_buildPageIndex;
    using MakePageWindow::m_buildTimer;
    using MakePageWindow::m_cardLayout;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_copies;
    using MakePageWindow::m_countEdit;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_elementInfos;
    using MakePageWindow::m_hideLoadingDelayMs;
    using MakePageWindow::m_makeStarted;
    using MakePageWindow::m_nextPending;
    using MakePageWindow::m_plateCountLabel;
    using MakePageWindow::m_subCountButton;
};

using mattest::plateOf;

// An element of w x h cm on a mat whose accepted size is the mat's own size.
ELEMENT_INFO copyElement(double wCm, double hCm, const STRUCT_BASE_PLATE_DATA& plate,
                         const QString& ctype = CutType::Base, const QString& id = QStringLiteral("e"))
{
    ELEMENT_INFO e = initElementInfo(mattest::rectElement(QRectF(0, 0, wCm, hCm), ctype, id), 0);
    e.plateData = plate;
    e.adapterSize.width = plate.width;
    e.adapterSize.height = plate.height;
    e.type = QStringLiteral("no");
    return e;
}

QList<int> matSizes(const MatLayout::CopyDistribution& d)
{
    QList<int> sizes;
    for (const auto& mat : d.plateElementInfos)
        sizes.append(mat.size());
    return sizes;
}

QList<int> cardSizes(const CopiesProbe& page)
{
    return mattest::childCounts(page.m_cards);
}

// The page's design: one element on a single-card mat; no delay before the loading view hides.
void singleCardCopies(CopiesProbe& page)
{
    page.m_hideLoadingDelayMs = 0;
    STRUCT_BASE_PLATE_DATA card = plateOf("Card", 12, 12);
    card.cardLayout = QStringLiteral("Single");
    page.m_elementInfos = {copyElement(2, 2, card)};
}

bool isPrintCut(const STRUCT_ELEMENT_DATA& e)
{
    return MatLayout::isPrintCutElement(e);
}
bool isBase(const STRUCT_ELEMENT_DATA& e)
{
    return MatLayout::isBaseOrRippleElement(e);
}
}  // namespace

class TestMatCopies : public QObject {
    Q_OBJECT
private slots:
    void countFieldKeepsItsBounds_data();
    void countFieldKeepsItsBounds();
    void countFieldReadsTheLanguagesDigits_data();
    void countFieldReadsTheLanguagesDigits();
    void copiesAreGroupedAndFlagged();
    void distributionFillsRowsAndMats_data();
    void distributionFillsRowsAndMats();
    void cardMatsTakeOneOrFourCopies();
    void pagesHoldTenMats_data();
    void pagesHoldTenMats();
    void printCutAreaPerFamily();
    void buildMakesCardsPageByPage();
    void pendingNextRunsAfterTheBuild();
    void newLayoutStopsTheRunningBuild();
    void eventsRunBetweenThePagesOfTheBuild();
    void editedCardsAskBeforeTheLayout();
};

void TestMatCopies::countFieldKeepsItsBounds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("subEnabled");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<bool>("laidOut");
    QTest::newRow("zero") << "0"
                          << "1" << false << true << false;
    QTest::newRow("negative") << "-4"
                              << "1" << false << true << false;
    QTest::newRow("empty") << ""
                           << "1" << false << true << false;
    QTest::newRow("no number") << "x7"
                               << "1" << false << true << false;
    QTest::newRow("one") << "1"
                         << "1" << false << true << false;
    QTest::newRow("two") << "2"
                         << "2" << true << true << true;
    QTest::newRow("461") << "461"
                         << "461" << true << true << true;
    QTest::newRow("462") << "462"
                         << "462" << true << false << true;
    QTest::newRow("too many") << "500"
                              << "462" << true << false << true;
}

void TestMatCopies::countFieldKeepsItsBounds()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, subEnabled);
    QFETCH(bool, addEnabled);
    QFETCH(bool, laidOut);
    CopiesProbe page;
    QSignalSpy loading(&page, &MakePageWindow::sig_showLoading);
    page.m_countEdit->setText(typed);
    page.slot_makeCountChange();
    QCOMPARE(page.m_countEdit->text(), shown);
    QCOMPARE(page.m_subCountButton->isEnabled(), subEnabled);
    QCOMPARE(page.m_addCountButton->isEnabled(), addEnabled);
    QCOMPARE(loading.count(), laidOut ? 1 : 0);
    QCOMPARE(page.m_copies, shown.toInt());
    // The field is still wired (once) after the correction.
    page.m_countEdit->setText(QStringLiteral("3"));
    emit page.m_countEdit->editingFinished();
    QCOMPARE(loading.count(), laidOut ? 2 : 1);
    QCOMPARE(page.m_copies, 3);
}

void TestMatCopies::countFieldReadsTheLanguagesDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("copies");
    QTest::newRow("ar, its digits") << "ar_EG" << QStringLiteral("٣") << QStringLiteral("٣") << 3;
    QTest::newRow("ar, Latin digits") << "ar_EG"
                                      << "12" << QStringLiteral("١٢") << 12;
    QTest::newRow("ar, too many") << "ar_EG" << QStringLiteral("٥٠٠") << QStringLiteral("٤٦٢") << 462;
    QTest::newRow("ar, none") << "ar_EG"
                              << "" << QStringLiteral("١") << 1;
    QTest::newRow("de") << "de_DE"
                        << "4"
                        << "4" << 4;
    QTest::newRow("en, too many") << "en_US"
                                  << "500"
                                  << "462" << 462;
}

// The copies field in the language's digits: typed in them (or in Latin
// ones) the copies are laid out, and the field shows the number as the
// language writes it.
void TestMatCopies::countFieldReadsTheLanguagesDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, copies);
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    CopiesProbe page;
    QCOMPARE(page.m_countEdit->text(), QLocale(locale).toString(1));
    QCOMPARE(page.m_plateCountLabel->text(), QLocale(locale).toString(1));
    int pos = 0;
    QString text = typed;
    QVERIFY(text.isEmpty() || page.m_countEdit->validator()->validate(text, pos) == QValidator::Acceptable);
    page.m_countEdit->setText(typed);
    page.slot_makeCountChange();
    QCOMPARE(page.m_countEdit->text(), shown);
    QCOMPARE(page.m_copies, copies);
}

void TestMatCopies::copiesAreGroupedAndFlagged()
{
    const STRUCT_BASE_PLATE_DATA general = plateOf("General", 30, 30);
    ELEMENT_INFO pen1 = copyElement(2, 2, general, CutType::Pen, "pen1");
    ELEMENT_INFO printed = copyElement(2, 2, general, CutType::PrintCut, "pc");
    ELEMENT_INFO pen2 = copyElement(2, 2, general, CutType::Pen, "pen2");
    ELEMENT_INFO red1 = copyElement(2, 2, plateOf("General", 30, 30, "#FF0000"), CutType::Base, "red1");
    ELEMENT_INFO green = copyElement(2, 2, plateOf("General", 30, 30, "#00FF00"), CutType::Base, "green");
    ELEMENT_INFO red2 = copyElement(2, 2, plateOf("General", 30, 30, "#FF0000"), CutType::Ripple, "red2");
    pen2.followPlate = false;
    pen1.isSelected = true;
    const auto groups = MatLayout::copyPlateGroups({pen1, printed, pen2, red1, green, red2}, 3, isPrintCut, isBase);
    QStringList ids;
    QList<QList<bool>> follows;
    for (const auto& g : groups) {
        QStringList line;
        QList<bool> flags;
        for (const ELEMENT_INFO& e : g) {
            line.append(e.elementData.attrs.value("id"));
            flags.append(e.followPlate);
            QVERIFY(!e.isSelected);
        }
        ids.append(line.join(','));
        follows.append(flags);
    }
    QCOMPARE(ids, QStringList({"pc,pc,pc", "pen1,pen1,pen1,pen2,pen2,pen2", "red1,red1,red1,red2,red2,red2",
                               "green,green,green"}));
    QCOMPARE(follows[0], QList<bool>({true, false, false}));
    QCOMPARE(follows[1], QList<bool>({true, false, false, false, false, false}));
    QVERIFY(MatLayout::copyPlateGroups({}, 3, isPrintCut, isBase).isEmpty());
}

void TestMatCopies::distributionFillsRowsAndMats_data()
{
    QTest::addColumn<STRUCT_BASE_PLATE_DATA>("plate");
    QTest::addColumn<QSizeF>("elementCm");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("k7OrK8");
    QTest::addColumn<QList<int>>("mats");
    // Usable width 576 units: two 10 cm copies share the first row (575.505)
    // but later rows start at 292.005 and hold one; three rows fit in 900 units.
    STRUCT_BASE_PLATE_DATA general = plateOf("General", 576 / k, 900 / k);
    QTest::newRow("first row two, later rows one") << general << QSizeF(10, 10) << 6 << false << QList<int>{4, 2};
    QTest::newRow("first copy taller than the mat") << general << QSizeF(10, 40) << 1 << false << QList<int>{0, 1};
    // No-mat rows of one 50 cm copy each, up to the no-mat length limit.
    STRUCT_BASE_PLATE_DATA none = plateOf("None", 30, 30);
    QTest::newRow("no mat, 125 cm") << none << QSizeF(25, 50) << 8 << false << QList<int>{2, 2, 2, 2};
    QTest::newRow("no mat, 370 cm on K7 and K8") << none << QSizeF(25, 50) << 8 << true << QList<int>{7, 1};
}

void TestMatCopies::distributionFillsRowsAndMats()
{
    QFETCH(STRUCT_BASE_PLATE_DATA, plate);
    QFETCH(QSizeF, elementCm);
    QFETCH(int, copies);
    QFETCH(bool, k7OrK8);
    QFETCH(QList<int>, mats);
    const ELEMENT_INFO e = copyElement(elementCm.width(), elementCm.height(), plate);
    const auto groups = MatLayout::copyPlateGroups({e}, copies, isPrintCut, isBase);
    QCOMPARE(groups.size(), 1);
    MatLayout::CopyDistribution d;
    d.plateCount = 2;  // mats of earlier groups
    MatLayout::CopyAreaInput in;
    in.k7OrK8Family = k7OrK8;
    MatLayout::distributeCopies(d, groups.first(), in);
    QCOMPARE(matSizes(d), mats);
    QCOMPARE(d.plateCount, 2 + mats.size());
    QCOMPARE(d.plateElementInfos.firstKey(), 3);
    // Copies are numbered in the order they joined their mat and never moved.
    for (const auto& mat : d.plateElementInfos) {
        int i = 0;
        for (auto it = mat.cbegin(); it != mat.cend(); ++it, ++i) {
            QCOMPARE(it.key(), i);
            QCOMPARE(it.value().index, i);
            QCOMPARE(it.value().path.boundingRect().topLeft(), QPointF(0, 0));
        }
    }
}

void TestMatCopies::cardMatsTakeOneOrFourCopies()
{
    STRUCT_BASE_PLATE_DATA card = plateOf("Card", 12, 12);
    card.cardLayout = QStringLiteral("Single");
    MatLayout::CopyDistribution single;
    MatLayout::distributeCopies(
        single, MatLayout::copyPlateGroups({copyElement(2, 2, card)}, 3, isPrintCut, isBase).first(), {});
    QCOMPARE(matSizes(single), QList<int>({1, 1, 1}));
    for (const ELEMENT_INFO& r : single.openPage)
        QCOMPARE(r.plateData.cardLayout, QStringLiteral("Single"));

    // Four-card mats take four copies each instead of none.
    card.cardLayout = QStringLiteral("Four");
    MatLayout::CopyDistribution four;
    MatLayout::distributeCopies(
        four, MatLayout::copyPlateGroups({copyElement(2, 2, card)}, 9, isPrintCut, isBase).first(), {});
    QCOMPARE(matSizes(four), QList<int>({4, 4, 1}));
}

void TestMatCopies::pagesHoldTenMats_data()
{
    QTest::addColumn<int>("mats");
    QTest::addColumn<QList<int>>("pages");
    QTest::newRow("25") << 25 << QList<int>{10, 10, 5};
    QTest::newRow("20") << 20 << QList<int>{10, 10, 0};
    QTest::newRow("none") << 0 << QList<int>{0};
}

void TestMatCopies::pagesHoldTenMats()
{
    QFETCH(int, mats);
    QFETCH(QList<int>, pages);
    STRUCT_BASE_PLATE_DATA card = plateOf("Card", 12, 12);
    card.cardLayout = QStringLiteral("Single");
    MatLayout::CopyDistribution d;
    if (mats > 0) {
        const auto groups = MatLayout::copyPlateGroups({copyElement(2, 2, card)}, mats, isPrintCut, isBase);
        MatLayout::distributeCopies(d, groups.first(), {});
    }
    MatLayout::closeCopyPages(d);
    QList<int> sizes;
    for (const auto& p : d.pages)
        sizes.append(p.size());
    QCOMPARE(sizes, pages);
}

void TestMatCopies::printCutAreaPerFamily()
{
    ELEMENT_INFO r;
    r.plateData = plateOf("General", 30, 30);
    r.plateData.spec = QStringLiteral("long");
    r.plateData.contentOffset = {1, 1, 1, 1};
    r.adapterSize.width = 20;
    r.adapterSize.height = 25;
    r.paperData.width = 21;
    r.paperData.height = 30;
    r.paperData.border = {0.5, 0.5, 0.5, 0.5};
    r.paperData.contentSizes = {{18, 20, "short"}, {19, 27, "long"}};
    QCOMPARE(MatLayout::copyArea(r, false, false),
             QSizeF(MatGeometry::roundTo2(18 * k), MatGeometry::roundTo2(23 * k)));
    QCOMPARE(MatLayout::copyArea(r, true, true), QSizeF(MatGeometry::roundTo2(19 * k), MatGeometry::roundTo2(27 * k)));
    QCOMPARE(MatLayout::copyArea(r, true, false), QSizeF(MatGeometry::roundTo2(20 * k), MatGeometry::roundTo2(29 * k)));
    r.plateData.spec = QStringLiteral("other");
    QCOMPARE(MatLayout::copyArea(r, true, true), QSizeF(MatGeometry::roundTo2(21 * k), MatGeometry::roundTo2(30 * k)));
}

void TestMatCopies::buildMakesCardsPageByPage()
{
    CopiesProbe page;
    singleCardCopies(page);
    page.m_currentIndex = 4;
    QSignalSpy shown(&page, &MakePageWindow::sig_showLoading);
    QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
    page.makeApply(25);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(page.m_copies, 25);
    QCOMPARE(page.m_plateCountLabel->text(), QStringLiteral("25"));
    QVERIFY(page.m_cards.isEmpty());  // cards come with the timer
    QVERIFY(page.isBuildingCopies());
    QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
    QCOMPARE(page.m_buildPageIndex, 3);
    QCOMPARE(page.m_cards.size(), 25);
    QCOMPARE(page.m_cardLayout->count(), 25);
    QCOMPARE(page.m_currentIndex, 1);
    QVERIFY(page.m_cards.value(1)->isChecked());
    QVERIFY(!page.m_cards.value(2)->isChecked());
    QCOMPARE(page.m_cards.value(25)->getIndex(), 25);
    QVERIFY(!page.isBuildingCopies());

    // 20 mats: a third, empty step.
    page.makeApply(20);
    QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
    QCOMPARE(page.m_buildPageIndex, 3);
    QCOMPARE(page.m_cards.size(), 20);
    QCOMPARE(page.m_cardLayout->count(), 20);
}

void TestMatCopies::pendingNextRunsAfterTheBuild()
{
    // A connected machine of no particular family: Next goes through once
    // the copies are laid out.
    Jxen::_Jx_DEVICE_DATA device;
    device.type = QStringLiteral("other");
    device.isConnected = true;
    Common::Instance()->setCurrentDeviceData(device);
    CopiesProbe page;
    page.m_hideLoadingDelayMs = 0;
    page.m_elementInfos = {copyElement(2, 2, plateOf("General", 30, 30))};
    page.m_countEdit->setText(QStringLiteral("3"));
    page.slot_next();
    QVERIFY(page.m_nextPending);
    QVERIFY(!page.m_makeStarted);
    QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
    page.slot_makeCountChange();
    QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
    QVERIFY(!page.m_nextPending);
    QVERIFY(page.m_makeStarted);
    QCOMPARE(cardSizes(page), QList<int>({3}));
}

void TestMatCopies::newLayoutStopsTheRunningBuild()
{
    CopiesProbe page;
    singleCardCopies(page);
    QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
    page.makeApply(40);
    QTRY_VERIFY(page.m_buildPageIndex >= 1);
    QVERIFY(page.isBuildingCopies());
    page.makeApply(3);
    QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(page.m_cards.size(), 3);
    QCOMPARE(page.m_cardLayout->count(), 3);
    QVERIFY(!page.isBuildingCopies());
    QCOMPARE(page.m_cards.keys(), QList<int>({1, 2, 3}));
    // A new make request stops a build too: no card of the old layout arrives afterwards.
    page.makeApply(40);
    QTRY_VERIFY(page.m_buildPageIndex >= 1);
    page.initMake();
    QVERIFY(!page.isBuildingCopies());
    QCOMPARE(page.m_copies, 1);
    QCOMPARE(page.m_countEdit->text(), QStringLiteral("1"));
    QVERIFY(page.m_cards.isEmpty());
    page.makeApply(1);
    QVERIFY(testsupport::waitForSignal(hidden, hidden.count() + 1));
    QCOMPARE(page.m_cards.size(), 1);
}

// Cards are built a page per timer step; whatever else is due (input,
// painting, a new layout) runs between two steps, from the event loop, never
// inside a step over a half-built page.
void TestMatCopies::eventsRunBetweenThePagesOfTheBuild()
{
    CopiesProbe page;
    singleCardCopies(page);
    QSignalSpy hidden(&page, &MakePageWindow::sig_hideLoading);
    int between = 0;
    int inside = 0;
    QTimer probe;
    probe.setInterval(0);
    connect(&probe, &QTimer::timeout, [&] {
        if (!page.isBuildingCopies() || page.m_buildPageIndex == 0)
            return;
        ++(page.m_buildTimer->isActive() ? between : inside);
    });
    page.makeApply(25);
    probe.start();
    QVERIFY(testsupport::waitForSignal(hidden));
    QCOMPARE(page.m_cards.size(), 25);
    QVERIFY(between > 0);
    QCOMPARE(inside, 0);
}

void TestMatCopies::editedCardsAskBeforeTheLayout()
{
    CopiesProbe page;
    page.m_hideLoadingDelayMs = 0;
    const STRUCT_BASE_PLATE_DATA general = plateOf("General", 30, 30);
    page.m_elementInfos = {copyElement(2, 2, general)};
    auto* card = new MaterSetWidget(&page);
    card->setPlateData(general);
    card->initWin();
    ELEMENT_INFO hiddenElement = page.m_elementInfos.first();
    hiddenElement.isVisible = false;
    card->setElementInfos({{0, hiddenElement}}, false, false);
    page.m_cards.insert(1, card);
    QVERIFY(card->IsHasHide());

    QSignalSpy shown(&page, &MakePageWindow::sig_showLoading);
    page.m_countEdit->setText(QStringLiteral("2"));
    page.slot_apply();
    QCOMPARE(shown.count(), 0);
    QVERIFY(page.m_applyWarning);
    QCOMPARE(page.m_applyWarning->title(), QStringLiteral("cut_ConfirmAction"));
    // Closing keeps the layout and puts its count back.
    page.m_applyWarning->closeButton()->click();
    QTRY_VERIFY(!page.m_applyWarning);
    QCOMPARE(page.m_countEdit->text(), QStringLiteral("1"));
    QVERIFY(!page.m_subCountButton->isEnabled());
    QCOMPARE(shown.count(), 0);

    page.m_countEdit->setText(QStringLiteral("2"));
    page.slot_apply();
    QVERIFY(page.m_applyWarning);
    page.m_applyWarning->okButton()->click();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(page.m_copies, 2);
    QTRY_VERIFY(!page.m_applyWarning);
    QCOMPARE(page.m_countEdit->text(), QStringLiteral("2"));
}

DORVIK_TEST_MAIN(TestMatCopies)
#include "tst_mat_copies.moc"
