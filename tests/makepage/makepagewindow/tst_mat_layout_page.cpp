// The make page's mat layout on real mat cards: the first layout of a group,
// the entry with its groups, the mat strip, selecting cards, reordering them
// by drag and drop, and hiding and showing elements.

#include "TestSupport.h"

#include "Common.h"
#include "CutTypes.h"
#include "CSVGParse/ProjectNodes.h"
#include "ElementInfoBuilder.h"
#include "GridPreviewPage.h"
#include "JxFlowLayout.h"
#include "MakeHideElementListFrame.h"
#include "MakeIndicator.h"
#include "PlatePushButton.h"
#include "canvasview.h"
#include "makepagewindow.h"
#include "mat_test_fixtures.h"
#include "matersetwidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {
constexpr double k = kMatUnitsPerCm;

class PageProbe : public MakePageWindow {
public:
    using MakePageWindow::m_canvasView;
    using MakePageWindow::m_cardLayout;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_contentRect;
    using MakePageWindow::m_countEdit;
    using MakePageWindow::m_curMater;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_dropIndicator;
    using MakePageWindow::m_ejectMaterial;
    using MakePageWindow::m_elementInfos;
    using MakePageWindow::m_gridPage;
    using MakePageWindow::m_hiddenButton;
    using MakePageWindow::m_hideElementList;
    using MakePageWindow::m_makeStarted;
    using MakePageWindow::m_newPlateData;
    using MakePageWindow::m_nextButton;
    using MakePageWindow::m_plateButtons;
    using MakePageWindow::m_plateCountLabel;
    using MakePageWindow::m_plateData;
    using MakePageWindow::m_plateListBar;
    using MakePageWindow::m_plateListView;
    using MakePageWindow::m_scaleButton;
    using MakePageWindow::m_viewStack;
    using MakePageWindow::sendPacketList;
};

STRUCT_ELEMENT_DATA element(double wCm, double hCm, const QString& ctype = CutType::Base, const QString& id = {})
{
    return mattest::rectElement(QRectF(0, 0, wCm, hCm), ctype, id);
}

STRUCT_BASE_PLATE_DATA mat(const QString& type, double w, double h)
{
    return mattest::plateOf(type, w, h);
}

QList<int> elementCounts(const PageProbe& page)
{
    return mattest::childCounts(page.m_cards);
}

// The last "onMakeTypeList" the page sent the main page: its cut types and
// mat kind, or nothing.
QJsonObject lastTypeList(const QSignalSpy& messages)
{
    for (int i = messages.count() - 1; i >= 0; --i)
        if (messages.at(i).at(0) == QStringLiteral("MainPage")
            && messages.at(i).at(1) == QStringLiteral("onMakeTypeList"))
            return QJsonDocument::fromJson(messages.at(i).at(2).toString().toUtf8()).object();
    return QJsonObject();
}

QStringList typesOf(const QJsonObject& list)
{
    QStringList types;
    for (const QJsonValue& code : list.value(QStringLiteral("typeList")).toArray())
        types << code.toString();
    return types;
}
}  // namespace

class TestMatLayoutPage : public QObject {
    Q_OBJECT
private slots:
    void cardMatDealsFourOrOnePerCard_data();
    void cardMatDealsFourOrOnePerCard();
    void rowFillingOpensCardsAndCopiesFirstCard();
    void printCutGroupTakesPaperAndFlag();
    void entryLaysGroupsOutAndResetsCounters();
    void entryWithNothingLeavesNoCard();
    void stripFollowsCardsAndCurrentMat();
    void selectingCardChecksItAndShowsItOnCanvas();
    void selectingInExecutionStepEjectsOnce();
    void dropRenumbersCardsAndThumbnails();
    void dropWithoutPlaceholderMovesCardToFront();
    void hidingAndShowingElements();
    void toolLineFollowsTheDesignAndTheMats();
    void hiddenListUnhidesInOrderOfHiding();
    void hiddenListClosesAndPlacesItself();
    void hiddenThumbnailIsScaledAndCentred();
    void matChangeDealsCardsBehindCurrentAndRenumbers();
    void matChangeToKindThatLaysNothingKeepsElements();
    void matChangeToRowsDealsColourGroupsOntoMatsOfTheirOwn();
    void sizeChangeOfEmptyCardOnlyMovesCanvas();
    void sizeChangePoolsCardsOfTheSameMat_data();
    void sizeChangePoolsCardsOfTheSameMat();
    void paperChangePoolsPrintCutCardsOntoNewSheets();
};

void TestMatLayoutPage::cardMatDealsFourOrOnePerCard_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("Four") << "Four" << QList<int>{4, 4, 1};
    QTest::newRow("four in lower case") << "four" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("Single") << "Single" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void TestMatLayoutPage::cardMatDealsFourOrOnePerCard()
{
    QFETCH(QString, layout);
    QFETCH(QList<int>, counts);
    PageProbe page;
    STRUCT_BASE_PLATE_DATA card = mat("Card", 30, 30);
    card.cardLayout = layout;
    card.adapterSizes = {{8.9, 12.4, "s"}, {10.8, 14, "m"}, {11.4, 15.9, "l"}, {12.1, 12.1, "w"}};
    page.m_newPlateData = card;
    QList<STRUCT_ELEMENT_DATA> list;
    for (int i = 0; i < 9; ++i)
        list.append(element(5, 5));
    int counter = 2;
    page.addMaterSetWidget(counter, QStringLiteral("need"), QStringLiteral("#abcdef"), list);
    QCOMPARE(counter, 2 + counts.size());
    QCOMPARE(page.m_cards.firstKey(), 3);
    QCOMPARE(elementCounts(page), counts);
    MaterSetWidget* first = page.m_cards.first();
    QCOMPARE(first->getPlateData().materColor, QStringLiteral("#ABCDEF"));
    QCOMPARE(first->getType(), QStringLiteral("need"));
    QCOMPARE(first->getAdapterSizeData().tag, QStringLiteral("s"));  // the smallest that holds 5 x 5 cm
    QCOMPARE(first->getIndex(), 3);
    QVERIFY(!first->isChecked());
    QCOMPARE(page.m_cardLayout->count(), counts.size());
}

void TestMatLayoutPage::rowFillingOpensCardsAndCopiesFirstCard()
{
    PageProbe page;
    // General mat whose inner size is one of its entries: 21.6 x 30.48.
    STRUCT_BASE_PLATE_DATA general = mat("General", 24.13, 35.56);
    general.border = {1.265, 2.54, 1.265, 2.54};
    general.adapterSizes = {{21.6, 27.9, "Letter"}, {21, 29.7, "A4"}, {21.6, 30.48, ""}};
    page.m_newPlateData = general;
    // Content 21.6 x 30.48 cm: a 40 cm element on 20 cm height is turned (20 x 40 > 30.48: new card);
    // rows of 10 cm elements: two per row.
    QList<STRUCT_ELEMENT_DATA> list{element(10, 14), element(10, 14), element(10, 14), element(10, 14)};
    int counter = 0;
    page.addMaterSetWidget(counter, QStringLiteral("no"), QStringLiteral("#cccccc"), list);
    QCOMPARE(elementCounts(page), (QList<int>{4}));
    QCOMPARE(page.m_cards.value(1)->getAdapterSizeData().height, 30.48);

    // One more row no longer fits: a second card with the first card's size.
    list.append(element(10, 14));
    PageProbe page2;
    page2.m_newPlateData = general;
    counter = 0;
    page2.addMaterSetWidget(counter, QStringLiteral("no"), QStringLiteral("#cccccc"), list);
    QCOMPARE(elementCounts(page2), (QList<int>{4, 1}));
    QCOMPARE(page2.m_cards.value(2)->getAdapterSizeData(), page2.m_cards.value(1)->getAdapterSizeData());
    const ELEMENT_INFO moved = page2.m_cards.value(2)->getElementInfos().first();
    QCOMPARE(moved.adapterSize.height, 30.48);
    QCOMPARE(moved.type, QStringLiteral("no"));

    // A first element longer than the mat leaves an empty first card; a wide one is turned.
    PageProbe page3;
    page3.m_newPlateData = general;
    counter = 0;
    page3.addMaterSetWidget(counter, QStringLiteral("no"), QStringLiteral("#cccccc"),
                            {element(5, 40), element(25, 10)});
    QCOMPARE(elementCounts(page3), (QList<int>{0, 1, 1}));
    const QRectF turned = page3.m_cards.value(3)->getElementInfos().first().path.boundingRect();
    QVERIFY(qAbs(turned.width() - 10 * k) < 1e-6);
}

void TestMatLayoutPage::printCutGroupTakesPaperAndFlag()
{
    PageProbe page;
    const STRUCT_PAPER_DATA paper = Common::Instance()->getDefaultPaperData();
    STRUCT_BASE_PLATE_DATA general = mat("General", 33.02, 35.56);
    general.adapterSizes = {{33.02, 35.56, ""}};
    general.spec = paper.contentSizes.isEmpty() ? QString() : paper.contentSizes.first().tag;
    page.m_newPlateData = general;
    QVERIFY(paper.width > 0);
    QList<STRUCT_ELEMENT_DATA> list;
    for (int i = 0; i < 40; ++i)
        list.append(element(6, 6, CutType::PrintCut));
    int counter = 0;
    page.addMaterSetWidget(counter, QStringLiteral("general"), QStringLiteral("#ffffff"), list);
    QVERIFY(page.m_cards.size() > 1);
    for (MaterSetWidget* card : page.m_cards) {
        QVERIFY(card->getCutPadAfterPrinting());
        QCOMPARE(card->getPaperData(), paper);
        QCOMPARE(card->getPlateData().materColor, QStringLiteral("#FFFFFF"));
    }
    // The print area: on the K9 family the paper's entry for the mat's spec,
    // else the paper without its borders and offsets.
    const STRUCT_EDGE_DATA& po = paper.contentOffset;
    const STRUCT_EDGE_DATA& pb = paper.border;
    QRectF expected(0, 0, paper.width * k - (po.right * k + po.left * k + pb.left * k + pb.right * k),
                    paper.height * k - (po.bottom * k + po.top * k + pb.top * k + pb.bottom * k));
    if (Common::Instance()->currentMachineIsK9()) {
        QVERIFY(!paper.contentSizes.isEmpty());
        const STRUCT_ADAPTER_SIZES_DATA e = paper.contentSizes.first();
        expected = QRectF(po.left * k, po.top * k, e.width * k, e.height * k);
    }
    QCOMPARE(page.m_contentRect, expected);
}

void TestMatLayoutPage::entryLaysGroupsOutAndResetsCounters()
{
    PageProbe page;
    page.resize(1400, 900);
    page.m_countEdit->setText(QStringLiteral("7"));
    page.m_scaleButton->setText(QStringLiteral("150%"));
    page.m_makeStarted = true;
    page.sendPacketList = {QByteArray("stale")};  // a packet of an earlier job
    page.m_plateData = mat("None", 30, 60);       // chosen mat: used for every group

    STRUCT_ELEMENT_DATA red = element(28, 58, CutType::Ripple, "r1");
    red.attrs.insert(QStringLiteral("fill"), QStringLiteral("red"));
    STRUCT_ELEMENT_DATA red2 = element(3, 3, CutType::Ripple, "r2");
    red2.attrs.insert(QStringLiteral("fill"), QStringLiteral("#ff0000"));
    STRUCT_ELEMENT_DATA blue = element(3, 3, CutType::Ripple, "b1");
    blue.attrs.insert(QStringLiteral("fill"), QStringLiteral("#0000FF"));
    QMap<int, QList<STRUCT_ELEMENT_DATA>> groups;
    groups.insert(2, {element(5, 5, CutType::Base, "e1"), element(5, 5, CutType::Pen, "e2")});
    groups.insert(3, {red, blue, red2});
    groups.insert(4, {element(5, 5)});  // not a group of the entry
    ProjectJsonInfo header;
    header.firstEntry = QStringLiteral("home");
    header.entryType = QStringLiteral("banner");
    page.setElementDatas(groups, QStringLiteral("ignored"), header);

    // Group 2 on card 1; red: the 58 cm element fills a card, the second red one opens card 3; blue card 4.
    QCOMPARE(page.m_cards.keys(), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(page.m_cards.value(1)->getType(), QStringLiteral("no"));
    QCOMPARE(page.m_cards.value(1)->getPlateData().materColor, QStringLiteral("#CCCCCC"));
    QCOMPARE(page.m_cards.value(2)->getPlateData().materColor, QStringLiteral("#FF0000"));
    QCOMPARE(page.m_cards.value(3)->getPlateData().materColor, QStringLiteral("#FF0000"));
    QCOMPARE(page.m_cards.value(4)->getPlateData().materColor, QStringLiteral("#0000FF"));
    QCOMPARE(page.m_cards.value(2)->getType(), QStringLiteral("need"));

    // Card 1 is on the canvas even though it holds group 2.
    QCOMPARE(page.m_canvasView->getElementInfoMap().size(), 2);
    QCOMPARE(page.m_newPlateData.materColor, QStringLiteral("#CCCCCC"));
    // Every element once, with its card's mat.
    QCOMPARE(page.m_elementInfos.size(), 5);
    QCOMPARE(page.m_elementInfos.at(2).plateData.materColor, QStringLiteral("#FF0000"));
    QCOMPARE(page.m_elementInfos.at(2).adapterSize, page.m_cards.value(2)->getAdapterSizeData());

    QCOMPARE(page.m_countEdit->text(), QStringLiteral("1"));
    QCOMPARE(page.m_scaleButton->text(), QStringLiteral("100%"));
    QCOMPARE(page.m_scaleButton->property("scale").toInt(), 100);
    QCOMPARE(page.m_plateCountLabel->text(), QStringLiteral("4"));
    QVERIFY(!page.m_makeStarted);
    QVERIFY(page.sendPacketList.isEmpty());
    QCOMPARE(page.m_currentIndex, -1);
    QCOMPARE(page.m_viewStack->currentIndex(), 1);
    QVERIFY(page.m_dropIndicator && page.m_dropIndicator->isHidden());
    QCOMPARE(page.m_dropIndicator->size(), QSize(280, 18));
    QCOMPARE(page.m_plateButtons.size(), 4);
}

void TestMatLayoutPage::entryWithNothingLeavesNoCard()
{
    PageProbe page;
    page.m_plateData = mat("None", 30, 60);
    page.setElementDatas({{2, {element(5, 5)}}}, QString(), ProjectJsonInfo());
    QCOMPARE(page.m_cards.size(), 1);
    page.setElementDatas({}, QString(), ProjectJsonInfo());
    QVERIFY(page.m_cards.isEmpty());
    QCOMPARE(page.m_plateCountLabel->text(), QStringLiteral("0"));
    QVERIFY(page.m_elementInfos.isEmpty());
}

void TestMatLayoutPage::stripFollowsCardsAndCurrentMat()
{
    PageProbe page;
    page.resize(1400, 900);
    page.m_plateData = mat("None", 10, 10);
    QList<STRUCT_ELEMENT_DATA> list;
    for (int i = 0; i < 5; ++i)
        list.append(element(9, 9));
    page.setElementDatas({{2, list}}, QString(), ProjectJsonInfo());
    QCOMPARE(page.m_cards.size(), 5);
    page.m_currentIndex = 3;
    page.updateGridPlate();
    QCOMPARE(page.m_plateButtons.size(), 5);
    QVERIFY(page.m_plateButtons.value(3)->isChecked());
    QVERIFY(page.m_gridPage->plateButton(3)->isChecked());
    QVERIFY(!page.m_gridPage->plateButton(1)->isChecked());
    QCOMPARE(page.m_gridPage->plateButtons().keys(), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(page.m_plateButtons.value(2)->elements().size(), 1);
    QCOMPARE(page.m_gridPage->plateButton(2)->elements().size(), 1);
    // A click in the grid makes that mat current and returns to the canvas.
    page.m_viewStack->setCurrentIndex(1);
    page.m_gridPage->plateButton(2)->click();
    QCOMPARE(page.m_currentIndex, 2);
    QCOMPARE(page.m_viewStack->currentIndex(), 0);
    QVERIFY(page.m_cards.value(2)->isChecked());
    QVERIFY(page.m_gridPage->plateButton(2)->isChecked());
    QVERIFY(!page.m_gridPage->plateButton(3)->isChecked());
    // 5 mats: 76 * 5 + 111 wide, centred right of the 330 px panel, 76 px above the bottom.
    QCOMPARE(page.m_plateListView->width(), 491);
    QCOMPARE(page.m_plateListView->x(), 330 + (1400 - 330 - 491) / 2);
    QCOMPARE(page.m_plateListView->y(), 900 - 98 - 76);
    QCOMPARE(page.m_plateListView->objectName(), QString());
    // The mirrored bar is shown only while the thumbnails overflow.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.updatePlateListSize();
    QTRY_COMPARE(page.m_plateListBar->width(), 491 - 128);
    QVERIFY(page.m_plateListBar->isHidden());

    // A thumbnail click shows that card on the canvas.
    page.m_plateButtons.value(4)->click();
    QCOMPARE(page.m_currentIndex, 4);
    QCOMPARE(page.m_viewStack->currentIndex(), 0);
    QVERIFY(page.m_cards.value(4)->isChecked());

    // Hidden in the execution step.
    page.m_makeStarted = true;
    page.updatePlateListSize();
    QVERIFY(page.m_plateListView->isHidden());
}

void TestMatLayoutPage::selectingCardChecksItAndShowsItOnCanvas()
{
    PageProbe page;
    page.m_plateData = mat("None", 10, 10);
    QList<STRUCT_ELEMENT_DATA> list;
    for (int i = 0; i < 5; ++i)
        list.append(element(9, 9 - i));
    page.setElementDatas({{2, list}}, QString(), ProjectJsonInfo());
    QSignalSpy messages(&page, &MakePageWindow::sig_sendPageMessage);
    page.m_scaleButton->setText(QStringLiteral("250%"));
    page.m_scaleButton->setProperty("scale", 250);

    page.m_cards.value(3)->click();
    QCOMPARE(page.m_currentIndex, 3);
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.first(), (QList<QVariant>{"MainPage", "clearFoilTransferStep", ""}));
    QCOMPARE(typesOf(lastTypeList(messages)), QStringList{CutType::Base});
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(page.m_cards.value(n)->isChecked(), n == 3);
    QVERIFY(page.m_plateButtons.value(3)->isChecked());
    QCOMPARE(page.m_scaleButton->text(), QStringLiteral("100%"));
    QCOMPARE(page.m_scaleButton->property("scale").toInt(), 100);
    const QMap<int, ELEMENT_INFO> shown = page.m_canvasView->getElementInfoMap();
    QCOMPARE(shown.size(), 1);
    QVERIFY(qAbs(shown.first().path.boundingRect().height() - 7 * k) < 1e-6);
    QVERIFY(page.m_nextButton->isEnabled());
    QVERIFY(!page.m_hiddenButton->isVisible());
}

void TestMatLayoutPage::selectingInExecutionStepEjectsOnce()
{
    PageProbe page;
    page.m_plateData = mat("None", 10, 10);
    page.setElementDatas({{2, {element(9, 9), element(9, 9), element(9, 9)}}}, QString(), ProjectJsonInfo());
    int ejects = 0;
    page.m_ejectMaterial = [&] { ++ejects; };
    MATER_INFO paper;
    paper.id = 12;
    paper.localizedName = QStringLiteral("Cardstock");
    page.m_cards.value(2)->setCurSelectMater(paper);
    page.m_makeStarted = true;
    QSignalSpy selected(&page, &MakePageWindow::sig_selectChange);
    QSignalSpy prepared(&page, &MakePageWindow::sig_initCut);  // preparation without a machine

    page.slot_selectChange(2, page.m_cards.value(2)->getPlateData(), {});
    QCOMPARE(ejects, 0);  // a card with material prepares it, nothing is ejected
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<MATER_INFO>().id, 12);
    QCOMPARE(selected.at(0).at(2).toString(), QStringLiteral("NoneBasePlate"));
    QVERIFY(!page.m_cards.value(1)->acceptDrops());

    page.slot_selectChange(3, page.m_cards.value(3)->getPlateData(), {});
    QCOMPARE(ejects, 1);  // the loaded material goes out once
    page.slot_selectChange(1, page.m_cards.value(1)->getPlateData(), {});
    QCOMPARE(ejects, 1);
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(selected.count(), 3);
    QCOMPARE(selected.at(2).at(0).value<MATER_INFO>().id, -1);
    QVERIFY(page.m_cards.value(2)->acceptDrops());
    QCOMPARE(page.m_viewStack->currentIndex(), 1);  // the view stack is left as it is in that step
}

void TestMatLayoutPage::dropRenumbersCardsAndThumbnails()
{
    PageProbe page;
    page.m_plateData = mat("None", 10, 10);
    QList<STRUCT_ELEMENT_DATA> list;
    for (int i = 0; i < 5; ++i)
        list.append(element(9, 9));
    page.setElementDatas({{2, list}}, QString(), ProjectJsonInfo());
    MaterSetWidget* dragged = page.m_cards.value(2);
    MaterSetWidget* checked = page.m_cards.value(4);
    checked->click();
    QCOMPARE(page.m_currentIndex, 4);
    PlatePushButton* draggedThumb = page.m_plateButtons.value(2);
    const QMap<int, PlatePushButton*> gridBefore = page.m_gridPage->plateButtons();

    page.slot_dragMove(5, false);  // after card 5
    QCOMPARE(page.m_cardLayout->indexOf(page.m_dropIndicator), 5);
    page.slot_dragMove(4, true);  // before card 4
    QCOMPARE(page.m_cardLayout->indexOf(page.m_dropIndicator), 3);
    page.slot_dragMove(5, false);
    page.slot_dropOver(2);

    QCOMPARE(page.m_cards.value(5), dragged);
    QCOMPARE(dragged->getIndex(), 5);
    QCOMPARE(page.m_cards.value(3), checked);
    QCOMPARE(page.m_currentIndex, 3);
    QCOMPARE(page.m_cardLayout->indexOf(page.m_dropIndicator), -1);
    QVERIFY(page.m_dropIndicator->isHidden());
    QCOMPARE(page.m_plateButtons.value(5), draggedThumb);
    QCOMPARE(draggedThumb->getIndex(), 5);
    // The grid follows: same order, numbered 1..5 again.
    QCOMPARE(page.m_gridPage->orderedButtons(),
             (QList<PlatePushButton*>{gridBefore[1], gridBefore[3], gridBefore[4], gridBefore[5], gridBefore[2]}));
    QCOMPARE(gridBefore[2]->getIndex(), 5);
    QCOMPARE(page.m_gridPage->plateButton(5), gridBefore[2]);
    // The thumbnail sends its new number.
    draggedThumb->click();
    QCOMPARE(page.m_currentIndex, 5);
    QVERIFY(dragged->isChecked());
}

void TestMatLayoutPage::dropWithoutPlaceholderMovesCardToFront()
{
    PageProbe page;
    page.m_plateData = mat("None", 10, 10);
    page.setElementDatas({{2, {element(9, 9), element(9, 9), element(9, 9)}}}, QString(), ProjectJsonInfo());
    MaterSetWidget* last = page.m_cards.value(3);
    PlatePushButton* lastThumb = page.m_plateButtons.value(3);
    page.slot_dropOver(3);
    QCOMPARE(page.m_cards.value(1), last);
    QCOMPARE(last->getIndex(), 1);
    QCOMPARE(page.m_plateButtons.value(1), lastThumb);
    // A drop of a number without a card changes nothing.
    page.slot_dropOver(9);
    QCOMPARE(page.m_cards.value(1), last);
}

void TestMatLayoutPage::hidingAndShowingElements()
{
    PageProbe page;
    page.resize(1200, 800);
    page.m_plateData = mat("None", 10, 10);
    page.setElementDatas({{2, {element(5, 1, CutType::Base, "only")}}}, QString(), ProjectJsonInfo());
    page.m_cards.value(1)->click();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    ELEMENT_INFO e = page.m_cards.value(1)->getElementInfos().first();
    e.isVisible = false;
    MatGeometry::forEachLeafPart(e, [](PATH_INFO& p) { p.visible = false; });
    page.slot_hideElementInfo(e);
    QVERIFY(page.m_hiddenButton->isVisible());
    QCOMPARE(page.m_hiddenButton->text(), QWidget::tr("cut_Hidden") + QStringLiteral(" 1"));
    QVERIFY(!page.m_nextButton->isEnabled());
    QVERIFY(!page.m_cards.value(1)->getElementInfos().first().isVisible);
    QCOMPARE(page.m_hiddenButton->x(), 330 + 121 + 36);

    page.m_hiddenButton->click();
    QVERIFY(page.m_hideElementList->isVisible());
    page.m_hideElementList->itemButtons().first()->click();
    QVERIFY(page.m_hideElementList->unhideButton()->isEnabled());
    page.m_hideElementList->unhideButton()->click();
    QVERIFY(!page.m_hideElementList->isVisible());
    QVERIFY(!page.m_hiddenButton->isVisible());
    QCOMPARE(page.m_hiddenButton->text(), QWidget::tr("cut_Hidden") + QStringLiteral(" 0"));
    QVERIFY(page.m_nextButton->isEnabled());
    const ELEMENT_INFO back = page.m_cards.value(1)->getElementInfos().first();
    QVERIFY(back.isVisible);
    QVERIFY(back.pathInfos.first().visible);
    QVERIFY(page.m_canvasView->getElementInfoMap().first().isVisible);
    QVERIFY(page.m_plateButtons.value(1)->elements().first().isVisible);
}

void TestMatLayoutPage::hiddenListUnhidesInOrderOfHiding()
{
    MakeHideElementListFrame list;
    QCOMPARE(list.size(), QSize(505, 338));
    QSignalSpy shown(&list, &MakeHideElementListFrame::sig_showElement);
    QSignalSpy sizes(&list, &MakeHideElementListFrame::sig_updateSize);
    for (int i = 0; i < 3; ++i) {
        ELEMENT_INFO e = initElementInfo(element(1 + i, 1, CutType::Base, QStringLiteral("id%1").arg(i)), 10 + i);
        e.isVisible = false;
        list.addElementInfo(e);
    }
    // The same index again replaces its thumbnail.
    ELEMENT_INFO again = initElementInfo(element(2, 2, CutType::Base, "id1"), 11);
    list.addElementInfo(again);
    QCOMPARE(list.itemButtons().size(), 3);
    QCOMPARE(list.getHideElementInfo().size(), 3);
    QCOMPARE(sizes.count(), 4);
    QCOMPARE(sizes.last().first().toBool(), true);

    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QList<QPushButton*> items = list.itemButtons();  // 10, 12, 11 in the order added
    QCOMPARE(items.at(0)->property("index").toInt(), 10);
    QCOMPARE(items.at(2)->property("index").toInt(), 11);
    QCOMPARE(items.at(0)->objectName(), QStringLiteral("MATER_HIDE_ITEM_PB"));
    QCOMPARE(items.at(0)->size(), QSize(140, 140));
    // The newest thumbnail stands first on screen.
    QVERIFY(items.at(2)->pos().x() < items.at(0)->pos().x() || items.at(2)->pos().y() < items.at(0)->pos().y());
    QVERIFY(!list.unhideButton()->isEnabled());
    items.at(2)->click();
    items.at(0)->click();
    QVERIFY(list.unhideButton()->isEnabled());
    list.unhideButton()->click();
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().value<QList<int>>(), (QList<int>{10, 11}));
    QCOMPARE(list.itemButtons().size(), 1);
    QVERIFY(list.isVisible());
    QVERIFY(!list.unhideButton()->isEnabled());
    // Unhide with nothing checked sends nothing.
    list.unhideButton()->setEnabled(true);
    list.unhideButton()->click();
    QCOMPARE(shown.count(), 1);
}

void TestMatLayoutPage::hiddenListClosesAndPlacesItself()
{
    QWidget page;
    page.resize(1000, 700);
    auto* outside = new QLineEdit(&page);
    auto* list = new MakeHideElementListFrame(&page);
    ELEMENT_INFO e = initElementInfo(element(1, 1), 1);
    list->addElementInfo(e);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Placement: on top of the button, pulled left to end inside the page.
    QCOMPARE(MakeHideElementListFrame::placement(QRect(100, 600, 80, 30), list->size(), 1000), QPoint(100, 262));
    QCOMPARE(MakeHideElementListFrame::placement(QRect(800, 600, 80, 30), list->size(), 1000), QPoint(495, 262));

    auto openChecked = [&] {
        list->showAbove(QRect(100, 600, 80, 30), page.width());
        list->itemButtons().first()->setChecked(true);
        QVERIFY(list->isVisible());
    };
    openChecked();
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QVERIFY(!list->itemButtons().first()->isChecked());

    openChecked();
    list->findChild<QPushButton*>(QStringLiteral("MAKE_HIDE_CLOSE_PB"))->click();
    QVERIFY(!list->isVisible());

    openChecked();
    page.activateWindow();
    list->unhideButton()->setFocus();  // inside: stays open
    QVERIFY(list->isVisible());
    outside->setFocus();
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(!list->itemButtons().first()->isChecked());
}

void TestMatLayoutPage::hiddenThumbnailIsScaledAndCentred()
{
    // 50 x 10 units: scaled by 2.8 to 140 x 28 about the centre (70, 70).
    STRUCT_ELEMENT_DATA data;
    data.nodeType = 1;
    data.path.addRect(QRectF(300, 300, 50, 10));
    data.attrs.insert(QStringLiteral("ctype"), CutType::Hole);
    ELEMENT_INFO e = initElementInfo(data, 0);
    e.pathInfos.first().brush = QBrush(Qt::red);
    const QImage img = MakeHideElementListFrame::thumbnail(e).toImage();
    QCOMPARE(img.size(), QSize(140, 140));
    // Strongest alpha in rows y - 1 .. y + 1 at column x (an antialiased line straddles two rows).
    auto ink = [&](int x, int y) {
        int a = 0;
        for (int yy = y - 1; yy <= y + 1; ++yy)
            a = qMax(a, qAlpha(img.pixel(x, yy)));
        return a;
    };
    QVERIFY(ink(70, 56) > 100);                                              // top edge of the outline, 70 - 14
    QVERIFY(ink(70, 84) > 100);                                              // bottom edge, 70 + 14
    QVERIFY(qMax(qAlpha(img.pixel(0, 70)), qAlpha(img.pixel(1, 70))) > 60);  // left edge at 0 (140 wide)
    QCOMPARE(qAlpha(img.pixel(3, 70)), 0);
    QCOMPARE(ink(70, 70), 0);  // a hole is drawn without fill
    QCOMPARE(ink(70, 50), 0);
    QVERIFY(QColor::fromRgba(img.pixel(70, 56)).red() < 60);  // black outline

    // A zero-size outline is drawn unscaled at the centre (no division by zero).
    STRUCT_ELEMENT_DATA point;
    point.path.moveTo(5, 5);
    point.path.lineTo(5, 5);
    const QImage empty = MakeHideElementListFrame::thumbnail(initElementInfo(point, 0)).toImage();
    QCOMPARE(empty.size(), QSize(140, 140));

    // A flattened part is drawn through its children, moved with the outline.
    STRUCT_ELEMENT_DATA child;
    child.nodeType = 1;
    child.path.addRect(QRectF(300, 300, 50, 10));
    child.attrs.insert(QStringLiteral("ctype"), CutType::PrintCut);
    child.brush = QBrush(Qt::blue);
    STRUCT_ELEMENT_DATA flat;
    flat.nodeType = ElementNode::Merge;
    flat.mergeType = ElementNode::MergeFlatten;
    flat.path = child.path;
    flat.children = {child};
    ELEMENT_INFO fe = initElementInfo(flat, 0);
    const QImage fimg = MakeHideElementListFrame::thumbnail(fe).toImage();
    QVERIFY(qAlpha(fimg.pixel(70, 70)) > 128);  // the filled child now covers the centre
}

namespace {
// Three Four-layout cards holding 4, 4 and 1 elements under keys 1..3, plus
// a card with another mat under key 4.
void fourLayoutCards(PageProbe& page, STRUCT_BASE_PLATE_DATA& card)
{
    card = mat("Card", 30, 30);
    card.cardLayout = QStringLiteral("Four");
    card.adapterSizes = {{8.9, 12.4, "s"}, {10.8, 14, "m"}};
    page.m_newPlateData = card;
    QList<STRUCT_ELEMENT_DATA> list;
    for (int i = 0; i < 9; ++i)
        list.append(element(5, 5));
    int counter = 0;
    page.addMaterSetWidget(counter, QStringLiteral("need"), QStringLiteral("#abcdef"), list);
    page.addMaterSetWidget(counter, QStringLiteral("need"), QStringLiteral("#123456"), {element(5, 5)});
    card.materColor = QStringLiteral("#ABCDEF");
}
}  // namespace

void TestMatLayoutPage::matChangeDealsCardsBehindCurrentAndRenumbers()
{
    PageProbe page;
    STRUCT_BASE_PLATE_DATA card;
    fourLayoutCards(page, card);
    QCOMPARE(elementCounts(page), QList<int>({4, 4, 1, 1}));
    page.m_currentIndex = 2;

    STRUCT_BASE_PLATE_DATA single = card;
    single.cardLayout = QStringLiteral("Single");
    page.setPlateData(single);

    const QList<int> counts = elementCounts(page);
    const QList<int> keys = page.m_cards.keys();
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(keys[i], i + 1);
        QCOMPARE(page.m_cards.value(keys[i])->getIndex(), i + 1);
    }
    QCOMPARE(page.m_cardLayout->count(), counts.size());
    QCOMPARE(page.m_plateCountLabel->text(), QString::number(counts.size()));
    // The card with another mat keeps its element and stays last.
    QCOMPARE(page.m_cards.last()->getPlateData().materColor, QStringLiteral("#123456"));
    int dealt = 0;
    for (int i = 0; i < counts.size() - 1; ++i) {
        QCOMPARE(counts[i], 1);
        dealt += counts[i];
    }
    QCOMPARE(dealt, 9);
    QCOMPARE(counts.last(), 1);
    MaterSetWidget* current = page.m_cards.value(page.m_currentIndex);
    QVERIFY(current);
    QVERIFY(current->isChecked());
}

void TestMatLayoutPage::matChangeToKindThatLaysNothingKeepsElements()
{
    PageProbe page;
    STRUCT_BASE_PLATE_DATA card;
    fourLayoutCards(page, card);
    page.m_currentIndex = 1;
    STRUCT_BASE_PLATE_DATA multiple = card;
    multiple.type = QStringLiteral("Multiple");
    page.setPlateData(multiple);
    QCOMPARE(elementCounts(page), QList<int>({4, 4, 1, 1}));
    QCOMPARE(page.m_cards.keys(), QList<int>({1, 2, 3, 4}));
}

void TestMatLayoutPage::matChangeToRowsDealsColourGroupsOntoMatsOfTheirOwn()
{
    PageProbe page;
    page.m_plateData = mat("None", 30, 30);
    page.setElementDatas({{2,
                           {element(5, 5, CutType::Pen, "pen1"), element(5, 5, CutType::Base, "base1"),
                            element(5, 5, CutType::Pen, "pen2"), element(5, 5, CutType::Base, "base2")}}},
                         QString(), ProjectJsonInfo());
    QCOMPARE(elementCounts(page), QList<int>({4}));
    page.m_currentIndex = 1;
    STRUCT_BASE_PLATE_DATA general = mat("General", 24.13, 35.56);
    general.border = {1.265, 2.54, 1.265, 2.54};
    general.adapterSizes = {{21.6, 30.48, ""}};
    general.materColor = QStringLiteral("#CCCCCC");
    page.setPlateData(general);
    // Groups in text order of their keys: the mat's colour ("#CCCCCC") for
    // base cuts before "none-hb" for the pens, each on a mat of its own.
    QCOMPARE(elementCounts(page), QList<int>({2, 2}));
    auto ids = [&](int key) {
        QStringList out;
        for (const ELEMENT_INFO& e : page.m_cards.value(key)->getElementInfos())
            out.append(e.elementData.attrs.value("id"));
        return out;
    };
    QCOMPARE(ids(1), QStringList({"base1", "base2"}));
    QCOMPARE(ids(2), QStringList({"pen1", "pen2"}));
    QCOMPARE(page.m_cards.value(2)->getPlateData().type, QStringLiteral("General"));
    QCOMPARE(page.m_cards.value(1)->getAdapterSizeData().height, 30.48);
    QCOMPARE(page.m_plateCountLabel->text(), QStringLiteral("2"));
}

void TestMatLayoutPage::sizeChangeOfEmptyCardOnlyMovesCanvas()
{
    PageProbe page;
    STRUCT_BASE_PLATE_DATA card;
    fourLayoutCards(page, card);
    MaterSetWidget* first = page.m_cards.value(1);
    first->clearElementData();
    page.slot_plateSizeChanged(1, {10.8, 14, "m"}, false);
    QCOMPARE(elementCounts(page), QList<int>({0, 4, 1, 1}));
    QCOMPARE(page.m_cards.keys(), QList<int>({1, 2, 3, 4}));
    page.slot_plateSizeChanged(9, {10.8, 14, "m"}, false);  // no such card
    QCOMPARE(page.m_cards.size(), 4);
}

void TestMatLayoutPage::sizeChangePoolsCardsOfTheSameMat_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("Four") << "Four" << QList<int>{4, 4, 1, 1};
    QTest::newRow("Single") << "Single" << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
}

void TestMatLayoutPage::sizeChangePoolsCardsOfTheSameMat()
{
    QFETCH(QString, layout);
    QFETCH(QList<int>, counts);
    PageProbe page;
    STRUCT_BASE_PLATE_DATA card;
    fourLayoutCards(page, card);
    for (MaterSetWidget* c : page.m_cards) {
        STRUCT_BASE_PLATE_DATA p = c->getPlateData();
        p.cardLayout = layout;
        c->setPlateData(p);
    }
    // The pool comes from the cards of the same cut mat type, mat kind and
    // colour; the card of another colour keeps its element and goes last.
    page.slot_plateSizeChanged(2, {10.8, 14, "m"}, false);
    QCOMPARE(elementCounts(page), counts);
    QCOMPARE(page.m_cards.last()->getPlateData().materColor, QStringLiteral("#123456"));
    QCOMPARE(page.m_cards.keys().last(), counts.size());
}

void TestMatLayoutPage::paperChangePoolsPrintCutCardsOntoNewSheets()
{
    PageProbe page;
    STRUCT_BASE_PLATE_DATA general = mat("General", 33.02, 35.56);
    general.adapterSizes = {{33.02, 35.56, ""}};
    page.m_newPlateData = general;
    QList<STRUCT_ELEMENT_DATA> list;
    for (int i = 0; i < 40; ++i)
        list.append(element(6, 6, CutType::PrintCut));
    int counter = 0;
    page.addMaterSetWidget(counter, QStringLiteral("general"), QStringLiteral("#ffffff"), list);
    page.addMaterSetWidget(counter, QStringLiteral("no"), QStringLiteral("#cccccc"), {element(5, 5)});
    const int before = page.m_cards.size();
    QVERIFY(before > 2);
    page.m_currentIndex = 1;

    // A large sheet takes all 40 (7 per row: 6 x 6 cm with 0.3 cm gaps in 45 cm).
    STRUCT_PAPER_DATA big;
    big.name = QStringLiteral("big");
    big.width = 45;
    big.height = 45;
    page.slot_materChanged(1, big);
    QList<int> counts = elementCounts(page);
    QCOMPARE(counts, QList<int>({40, 1}));
    QCOMPARE(page.m_cards.value(1)->getPaperData().name, QStringLiteral("big"));
    QCOMPARE(page.m_cards.value(2)->getPlateData().materColor, QStringLiteral("#CCCCCC"));

    // A small sheet takes four (two rows of two): ten sheets right behind the changed card.
    STRUCT_PAPER_DATA small = big;
    small.name = QStringLiteral("small");
    small.width = 13;
    small.height = 13;
    page.slot_materChanged(1, small);
    counts = elementCounts(page);
    QCOMPARE(counts.size(), 11);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(counts[i], 4);
    QCOMPARE(counts.last(), 1);
    for (int key = 1; key <= 10; ++key)
        QCOMPARE(page.m_cards.value(key)->getPaperData().name, QStringLiteral("small"));
    QCOMPARE(page.m_cards.keys().last(), 11);

    // Unknown card: nothing changes.
    page.slot_materChanged(42, big);
    QCOMPARE(elementCounts(page).size(), 11);
}

// The main page's "Mat: … · Tool: …" line is told the job's cut types and
// mat whenever the design or the mats change, not only when a mat is
// chosen: a design that replaces a print-then-cut one is named at once.
void TestMatLayoutPage::toolLineFollowsTheDesignAndTheMats()
{
    PageProbe page;
    page.resize(1200, 800);
    page.m_plateData = mat("None", 30, 30);
    QSignalSpy messages(&page, &MakePageWindow::sig_sendPageMessage);
    page.setElementDatas({{2, {element(5, 5, CutType::PrintCut, "p")}}}, QString(), ProjectJsonInfo());
    QCOMPARE(typesOf(lastTypeList(messages)), QStringList{CutType::PrintCut});
    const QString kind = page.m_cards.value(1)->getPlateTyle();
    QVERIFY(!kind.isEmpty());
    QCOMPARE(lastTypeList(messages).value(QStringLiteral("plateType")).toString(), kind);

    // Another design replaces it, no mat chosen: every mat's tools, once.
    messages.clear();
    page.m_plateData = mat("None", 10, 10);
    page.setElementDatas(
        {{2, {element(9, 9, CutType::Base, "b"), element(9, 9, CutType::Pen, "d"), element(9, 9, CutType::Base, "c")}}},
        QString(), ProjectJsonInfo());
    QCOMPARE(page.m_cards.size(), 3);
    QCOMPARE(page.m_currentIndex, -1);
    QCOMPARE(typesOf(lastTypeList(messages)), (QStringList{CutType::Base, CutType::Pen}));

    // A chosen mat names its own tools; hiding its only pen line drops the
    // pen, showing it again brings it back.
    int penCard = 0;
    for (auto it = page.m_cards.cbegin(); it != page.m_cards.cend(); ++it)
        if (it.value()->getCutTypeData() == QStringList{CutType::Pen})
            penCard = it.key();
    QVERIFY(penCard > 0);
    page.m_cards.value(penCard)->click();
    QCOMPARE(typesOf(lastTypeList(messages)), QStringList{CutType::Pen});
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ELEMENT_INFO pen = page.m_cards.value(penCard)->getElementInfos().first();
    pen.isVisible = false;
    MatGeometry::forEachLeafPart(pen, [](PATH_INFO& p) { p.visible = false; });
    page.slot_hideElementInfo(pen);
    QCOMPARE(typesOf(lastTypeList(messages)), QStringList());
    page.slot_showElement({pen.index});
    QCOMPARE(typesOf(lastTypeList(messages)), QStringList{CutType::Pen});
}

DORVIK_TEST_MAIN(TestMatLayoutPage)
#include "tst_mat_layout_page.moc"
