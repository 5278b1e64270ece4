// Changing a card's mat: size choice, gathering, dealing the elements over
// new cards and the refresh of the card area.

#include "makepagewindow.h"

#include "JxFlowLayout.h"
#include "MakeHideElementListFrame.h"
#include "canvasview.h"
#include "matersetwidget.h"
#include "matlayout.h"

#include "Common.h"

#include <QButtonGroup>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {
bool sameMat(const STRUCT_BASE_PLATE_DATA& a, const STRUCT_BASE_PLATE_DATA& b)
{
    return a.type == b.type && a.materColor == b.materColor;
}
}  // namespace

void MakePageWindow::connectCardSignals(MaterSetWidget* card)
{
    connect(card, &MaterSetWidget::sig_selectIndex, this, &MakePageWindow::slot_selectChange);
    connect(card, &MaterSetWidget::sig_plateChange, this, &MakePageWindow::slot_plateChanged);
    connect(card, &MaterSetWidget::sig_plateSizeChange, this, &MakePageWindow::slot_plateSizeChanged);
    connect(card, &MaterSetWidget::sig_materChange, this, &MakePageWindow::slot_materChanged);
    connect(card, &MaterSetWidget::sig_mirror, this, &MakePageWindow::slot_mirror);
    connect(card, &MaterSetWidget::sig_edit, this, &MakePageWindow::slot_editPlate);
    connect(card, &MaterSetWidget::sig_curIndex, this, &MakePageWindow::slot_dragMove);
    connect(card, &MaterSetWidget::sig_dropOver, this, &MakePageWindow::slot_dropOver);
    connect(card, &MaterSetWidget::sig_updateElementData, this, &MakePageWindow::slot_updateElementData);
}

MaterSetWidget* MakePageWindow::newRelaidCard(const QString& type, std::optional<bool> printCut,
                                              const STRUCT_BASE_PLATE_DATA& plate, int key)
{
    auto* card = new MaterSetWidget(this);
    if (type == QLatin1String("need") || type == QLatin1String("general"))
        card->setPlateEnable(false, type == QLatin1String("need"), true);
    if (printCut)
        card->setCutPadAfterPrinting(*printCut);
    card->setType(type);
    card->setPlateData(plate);
    card->initWin();
    card->setIndex(key);
    card->setSortIndex(key);
    return card;
}

void MakePageWindow::slot_plateChanged(STRUCT_BASE_PLATE_DATA plate)
{
    setPlateData(plate);
}

void MakePageWindow::showMatOnCanvas(bool printCut, const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper,
                                     const QSizeF& size)
{
    if (!m_canvasView)
        return;
    m_canvasView->setCutPadAfterPrinting(printCut);
    m_canvasView->setPlateData(plate);
    if (printCut)
        m_canvasView->setMaterData(paper, true);
    else
        m_canvasView->setPlateSize(size.width(), size.height());
}

void MakePageWindow::showCardOnCanvas(MaterSetWidget* card)
{
    if (!m_canvasView || !card)
        return;
    const STRUCT_ADAPTER_SIZES_DATA s = card->getAdapterSizeData();
    showMatOnCanvas(card->getCutPadAfterPrinting(), card->getPlateData(), card->getPaperData(),
                    QSizeF(s.width, s.height));
    m_canvasView->setELementInfoData(card->getElementInfos());
}

void MakePageWindow::setPlateData(STRUCT_BASE_PLATE_DATA plate)
{
    m_newPlateData = plate;
    m_contentRect = MatLayout::contentRect(plate);

    MaterSetWidget* current = m_cards.value(m_currentIndex, nullptr);
    const STRUCT_BASE_PLATE_DATA preMat = current ? current->getPrePlateData() : STRUCT_BASE_PLATE_DATA();
    const auto dropEmpty = [preMat](MaterSetWidget* c) { return sameMat(c->getPlateData(), preMat); };
    if (!current) {
        // The mat of a new make request: the layout chooses its groups' mats from it.
        m_plateData = plate;
        refreshCardArea(dropEmpty);
        return;
    }

    if (plate.type == QLatin1String("General")) {
        if (const auto s = MatLayout::generalWholeSize(plate))
            current->setAdapterSizeData(*s);
    } else if (plate.type == QLatin1String("Card")) {
        if (const auto s = MatLayout::cardSizeFor(current->getElementInfos(), plate))
            current->setAdapterSizeData(*s);
    }
    const STRUCT_ADAPTER_SIZES_DATA shown = current->getAdapterSizeData();
    showMatOnCanvas(current->getCutPadAfterPrinting(), plate, current->getPaperData(),
                    QSizeF(shown.width, shown.height));
    if (current->IsEmpty())
        return;

    const STRUCT_PAPER_DATA paper = current->getPaperData();
    STRUCT_ADAPTER_SIZES_DATA accepted = current->getAdapterSizeData();
    const QString type = current->getType();
    const bool printCut = current->getCutPadAfterPrinting();
    QMap<int, ELEMENT_INFO> elements = current->getElementInfos();
    const QRectF content = current->getContentRect();
    const double contentW = MatGeometry::roundTo2(content.width());
    const double contentH = MatGeometry::roundTo2(content.height());

    // Elements of other cards only move when the new kind can take them:
    // a kind that lays nothing out would leave them on no mat.
    const bool lays = plate.type == QLatin1String("None") || plate.type == QLatin1String("General")
                      || plate.type == QLatin1String("Card");
    if (lays) {
        const QMap<int, MaterSetWidget*> cards = m_cards;
        for (auto it = cards.cbegin(); it != cards.cend(); ++it) {
            MaterSetWidget* c = it.value();
            if (c == current || !sameMat(c->getPlateData(), preMat) || !c->moveAbleByPlateData(plate))
                continue;
            const QRectF big = c->getMaxElementRect();
            if (MatGeometry::roundTo2(big.height()) > contentH || MatGeometry::roundTo2(big.width()) > contentW)
                continue;
            for (const ELEMENT_INFO& e : c->getElementInfos())
                elements.insert(elements.size(), e);
            c->clearElementData();
        }
    }

    Common* common = Common::Instance();
    MatLayout::RowFillInput in;
    in.plate = plate;
    in.accepted = accepted;
    in.paper = paper;
    in.printCut = printCut;
    in.k9Family = common->currentMachineIsK9();
    in.k7OrK8Family = common->currentMachineIsK7() || common->currentMachineIsK8();
    const MatLayout::MatChangePages dealt = MatLayout::matChangePages(elements, in);
    accepted.height = dealt.acceptedHeight;
    const bool rows = plate.type != QLatin1String("Card");

    int previousKey = m_currentIndex;
    for (int i = 0; i < dealt.pages.size(); ++i) {
        if (i == 0) {
            current->setElementInfos(dealt.pages[0], true, true);
            if (rows)
                current->setAdapterSizeData(accepted);
            continue;
        }
        MaterSetWidget* card = newRelaidCard(type, printCut, plate, previousKey + 1);
        const int key = previousKey + 1;
        card->setAdapterSizeData(rows ? current->getAdapterSizeData() : accepted);
        card->setPaperData(rows ? current->getPaperData() : paper);
        card->setElementInfos(dealt.pages[i], true, true);
        if (rows)
            card->setAdapterSizeData(current->getAdapterSizeData());
        card->setCheckState(false);
        insertCardAfter(previousKey, card);
        previousKey = key;
    }
    refreshCardArea(dropEmpty);
}

void MakePageWindow::insertCardAfter(int previousKey, MaterSetWidget* card)
{
    if (m_cardLayout)
        m_cardLayout->addWidget(card);
    if (m_cardGroup)
        m_cardGroup->addButton(card, -1);
    QMap<int, MaterSetWidget*> moved;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        moved.insert(it.key() > previousKey ? it.key() + 1 : it.key(), it.value());
    moved.insert(previousKey + 1, card);
    m_cards = moved;
    connectCardSignals(card);
}

void MakePageWindow::slot_plateSizeChanged(int index, STRUCT_ADAPTER_SIZES_DATA size, bool)
{
    MaterSetWidget* card = m_cards.value(index, nullptr);
    if (!card)
        return;
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    const bool printCut = card->getCutPadAfterPrinting();
    if (card->IsEmpty()) {
        showMatOnCanvas(printCut, plate, card->getPaperData(), QSizeF(size.width, size.height));
        return;
    }
    const QString type = card->getType();
    const bool cardSlots = plate.type == QLatin1String("Card");
    const bool relayout = !checkMakeCutting();
    QMap<int, ELEMENT_INFO> pool = card->getElementInfos();
    QList<QMap<int, ELEMENT_INFO>> mats;
    if (cardSlots) {
        if (m_canvasView)
            m_canvasView->setPlateSize(size.width, size.height);
        const int cutType = card->getCutPlateType();
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
            MaterSetWidget* c = it.value();
            if (c == card || c->getCutPlateType() != cutType || c->getPlateData().type != plate.type)
                continue;
            if (cutType == 0 && c->getPlateData().materColor != plate.materColor)
                continue;
            c->setAdapterSizeData(card->getAdapterSizeData());
            for (const ELEMENT_INFO& e : c->getElementInfos())
                pool.insert(pool.size(), e);
            c->clearElementData();
        }
        mats = MatLayout::cardPages(pool, plate.cardLayout);
    } else {
        const QRectF content = card->getContentRect();
        const double cw = MatGeometry::roundTo2(content.width());
        const double ch = MatGeometry::roundTo2(content.height());
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
            MaterSetWidget* c = it.value();
            if (c == card)
                continue;
            const QRectF m = c->getMaxElementRect();
            if (MatGeometry::roundTo2(m.height()) > ch || MatGeometry::roundTo2(m.width()) > cw)
                continue;
            if (!sameMat(c->getPlateData(), plate))
                continue;
            for (const ELEMENT_INFO& e : c->getElementInfos())
                pool.insert(pool.size(), e);
            c->clearElementData();
        }
        if (plate.type == QLatin1String("General") || plate.type == QLatin1String("None")) {
            MatLayout::RowFillInput in;
            in.plate = plate;
            in.accepted = size;
            in.sizeChange = true;
            mats = MatLayout::fillRows(MatLayout::matChangeGroups(pool, plate.materColor), in).pages;
        } else {
            // A kind without rows keeps its pool on the card.
            mats.append(pool);
        }
    }

    int previousKey = index;
    for (int i = 0; i < mats.size(); ++i) {
        if (i == 0) {
            if (cardSlots) {
                card->setElementInfos(mats[0], true, true);
            } else {
                card->setAdapterSizeData(size);
                card->setElementInfos(mats[0], relayout, false);
            }
            continue;
        }
        MaterSetWidget* extra =
            newRelaidCard(type, cardSlots ? std::optional<bool>() : printCut, plate, previousKey + 1);
        extra->setAdapterSizeData(card->getAdapterSizeData());
        extra->setPaperData(card->getPaperData());
        if (cardSlots) {
            extra->setElementInfos(mats[i], true, true);
        } else {
            extra->setElementInfos(mats[i], relayout, false);
            if (m_hideElementList && m_hideElementList->isVisible())
                for (const ELEMENT_INFO& e : mats[i])
                    m_hideElementList->removeElementInfo(e);
        }
        extra->setCheckState(false);
        insertCardAfter(previousKey, extra);
        ++previousKey;
    }
    refreshCardArea([plate](MaterSetWidget* c) { return sameMat(c->getPlateData(), plate); });
}

void MakePageWindow::slot_materChanged(int index, STRUCT_PAPER_DATA paper)
{
    if (m_canvasView)
        m_canvasView->setMaterData(paper, true);
    MaterSetWidget* card = m_cards.value(index, nullptr);
    if (!card)
        return;
    const STRUCT_ADAPTER_SIZES_DATA size = card->getAdapterSizeData();
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    // Card and None mats lay nothing out: their sheets keep their elements
    // (pooling them would leave them on no card).
    if (plate.type != QLatin1String("Card") && plate.type != QLatin1String("None")) {
        QMap<int, ELEMENT_INFO> pool = card->getElementInfos();
        for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
            MaterSetWidget* c = it.value();
            if (c == card || !c->getCutPadAfterPrinting())
                continue;
            for (const ELEMENT_INFO& e : c->getElementInfos())
                pool.insert(pool.size(), e);
            c->clearElementData();
        }
        const QSizeF area = MatLayout::paperSheetArea(paper, plate.spec, Common::Instance()->currentMachineIsK9());
        const QList<QMap<int, ELEMENT_INFO>> sheets = MatLayout::fillPaperSheets(pool, area);
        const QString type = card->getType();
        const bool printCut = card->getCutPadAfterPrinting();
        int previousKey = index;
        for (int i = 0; i < sheets.size(); ++i) {
            if (i == 0) {
                card->setPaperData(paper);
                card->setElementInfos(sheets[0], true, true);
                showMatOnCanvas(printCut, plate, card->getPaperData(), QSizeF(paper.width, paper.height));
                if (m_canvasView)
                    m_canvasView->setELementInfoData(sheets[0]);
                continue;
            }
            MaterSetWidget* extra = newRelaidCard(type, printCut, plate, previousKey + 1);
            extra->setAdapterSizeData(size);
            extra->setPaperData(paper);
            extra->setElementInfos(sheets[i], true, true);
            extra->setCheckState(false);
            insertCardAfter(previousKey, extra);
            ++previousKey;
        }
    }
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it)
        if (it.key() != m_currentIndex) {
            it.value()->setChecked(false);
            it.value()->setCheckState(false);
        }
    refreshCardArea([](MaterSetWidget*) { return true; });
}

void MakePageWindow::refreshCardArea(const std::function<bool(MaterSetWidget*)>& dropEmpty)
{
    if (m_cardLayout)
        while (QLayoutItem* item = m_cardLayout->takeAt(0))
            delete item;
    const int oldCurrent = m_currentIndex;
    QMap<int, MaterSetWidget*> kept;
    int n = 0;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        MaterSetWidget* card = it.value();
        if (card->IsEmpty() && dropEmpty(card)) {
            if (m_cardGroup)
                m_cardGroup->removeButton(card);
            card->hide();
            card->deleteLater();
            if (it.key() < oldCurrent)
                --m_currentIndex;
            continue;
        }
        ++n;
        if (n == m_currentIndex) {
            card->setCheckState(true);
            card->setChecked(true);
            showCardOnCanvas(card);
        }
        card->setIndex(n);
        card->setSortIndex(n);
        kept.insert(n, card);
    }
    m_cards = kept;
    if (m_cardLayout)
        for (MaterSetWidget* card : qAsConst(m_cards))
            m_cardLayout->addWidget(card);
    QTimer::singleShot(0, this, [this] {
        MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr);
        if (card && m_cardScrollArea) {
            m_cardScrollArea->ensureWidgetVisible(card, 50, 50);
            m_cardScrollArea->horizontalScrollBar()->setValue(0);
        }
    });
    updateGridPlate();
    if (m_hideElementList && !m_makeStarted)
        refreshHiddenElements();
    m_plateCount = m_cards.size();
    showPlateCount(m_plateCount);
}
