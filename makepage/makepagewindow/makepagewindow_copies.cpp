// Copies of the design over mats: the copies field, the confirmation when
// card edits would be lost, the distribution of the copies and the paged
// build of their cards.

#include "makepagewindow.h"

#include "JxFlowLayout.h"
#include "JxWarningWidget.h"
#include "MakeHideElementListFrame.h"
#include "MakeIndicator.h"
#include "canvasview.h"
#include "matersetwidget.h"
#include "matlayout.h"

#include "Common.h"
#include "DorvikLog.h"
#include "NumberText.h"

#include <QButtonGroup>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace {
constexpr int kMaxCopies = 462;
}  // namespace

// The pages and per-mat copies of one layout, owned by its build.
struct MakePageWindow::CopyBuild {
    QList<QMap<int, ELEMENT_INFO>> pages;
    QMap<int, QMap<int, ELEMENT_INFO>> plateElementInfos;
};

void MakePageWindow::setCountButtons(int count)
{
    if (m_subCountButton)
        m_subCountButton->setEnabled(count > 1);
    if (m_addCountButton)
        m_addCountButton->setEnabled(count < kMaxCopies);
}

void MakePageWindow::showPlateCount(int count)
{
    if (m_plateCountLabel)
        m_plateCountLabel->setText(QLocale().toString(count));
}

void MakePageWindow::showCopies(int copies)
{
    if (m_countEdit)
        m_countEdit->setText(QLocale().toString(copies));
}

int MakePageWindow::typedCopies() const
{
    if (!m_countEdit)
        return 0;
    bool ok = false;
    const double typed = NumberText::parse(m_countEdit->text().trimmed(), &ok);
    if (!ok || !std::isfinite(typed) || typed != std::floor(typed))
        return 0;
    return int(qBound(-1e9, typed, 1e9));
}

void MakePageWindow::slot_makeCountChange()
{
    if (!m_countEdit)
        return;
    disconnect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
    // Written back as the language writes it, within the bounds.
    const int n = qBound(1, typedCopies(), kMaxCopies);
    showCopies(n);
    setCountButtons(n);
    slot_apply();
    connect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
}

void MakePageWindow::slot_apply()
{
    if (!m_countEdit)
        return;
    const int count = typedCopies();
    if (count == m_copies)
        return;
    bool edited = false;
    for (MaterSetWidget* card : qAsConst(m_cards))
        edited = edited || card->IsMirror() || card->IsHasMove() || card->IsHasHide() || card->IsHasRotate();
    if (!edited) {
        makeApply(count);
        return;
    }
    if (m_applyWarning)
        m_applyWarning->close();
    QWidget* frame = m_popupFrame ? m_popupFrame.data() : this;
    auto* box = new JxWarningWidget(frame);
    box->setFixedSize(frame->size());
    box->setMessageSize(538, 173);
    box->setTitle(tr("cut_ConfirmAction"));
    box->setWarnContent(tr("cut_UndoOperation"));
    box->setOkPbText(tr("cut_acknowledge"));
    m_applyWarning = box;
    connect(box, &JxWarningWidget::sig_ok, this, [this, box, count] {
        makeApply(count);
        box->close();
    });
    // Whatever ends the box, the field shows the layout that is on the mats.
    connect(box, &QObject::destroyed, this, [this] {
        if (!m_countEdit)
            return;
        disconnect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
        showCopies(m_copies);
        setCountButtons(m_copies);
        connect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
    });
    box->move(0, 0);
    box->show();
    box->raise();
}

void MakePageWindow::applyData(int& plateCount, QMap<int, QMap<int, ELEMENT_INFO>>& plateElementInfos,
                               QList<QMap<int, ELEMENT_INFO>>& platePages, QMap<int, ELEMENT_INFO>& openPage,
                               QList<ELEMENT_INFO> elements)
{
    MatLayout::CopyDistribution d;
    d.plateCount = plateCount;
    d.plateElementInfos.swap(plateElementInfos);
    d.pages.swap(platePages);
    d.openPage.swap(openPage);
    Common* common = Common::Instance();
    MatLayout::CopyAreaInput in;
    in.k9Family = common->currentMachineIsK9();
    in.k7OrK8Family = common->currentMachineIsK7() || common->currentMachineIsK8();
    MatLayout::distributeCopies(d, std::move(elements), in);
    plateCount = d.plateCount;
    plateElementInfos.swap(d.plateElementInfos);
    platePages.swap(d.pages);
    openPage.swap(d.openPage);
}

bool MakePageWindow::isBuildingCopies() const
{
    return m_buildTimer != nullptr;
}

void MakePageWindow::stopCopyBuild()
{
    if (m_buildTimer) {
        m_buildTimer->stop();
        m_buildTimer->deleteLater();
        m_buildTimer = nullptr;
    }
    m_copyBuild.reset();
}

void MakePageWindow::makeApply(int count)
{
    emit sig_showLoading();
    m_copies = count;
    qCDebug(lcDorvik).noquote() << QStringLiteral("制作份数：") + QString::number(count) + QStringLiteral("份");

    // A build still running belongs to a layout that is being replaced.
    stopCopyBuild();

    const QList<QList<ELEMENT_INFO>> groups = MatLayout::copyPlateGroups(
        m_elementInfos, count, [this](const STRUCT_ELEMENT_DATA& e) { return hasPCTypeByElementData(e); },
        [this](const STRUCT_ELEMENT_DATA& e) { return hasJCorBWCType(e); });

    clearLayout(m_cardLayout);
    m_cards.clear();
    if (m_dropIndicator)
        m_dropIndicator->deleteLater();
    m_dropIndicator = new MakeIndicator(this);
    m_dropIndicator->setFixedSize(280, 18);
    m_dropIndicator->hide();

    int plateCount = 0;
    auto build = std::make_shared<CopyBuild>();
    QMap<int, ELEMENT_INFO> openPage;
    for (const QList<ELEMENT_INFO>& group : groups)
        applyData(plateCount, build->plateElementInfos, build->pages, openPage, group);
    if (openPage.size() < 10)
        build->pages.append(openPage);
    m_copyBuild = build;

    m_buildPageIndex = 0;
    m_buildTimer = new QTimer(this);
    m_buildTimer->setSingleShot(true);
    connect(m_buildTimer, &QTimer::timeout, this, &MakePageWindow::buildCopyCards, Qt::DirectConnection);
    m_buildTimer->start(0);

    if (m_hiddenButton)
        m_hiddenButton->hide();
    if (m_hideElementList) {
        m_hideElementList->clearElementList();
        m_hideElementList->hide();
    }
    m_plateCount = plateCount;
    showPlateCount(plateCount);
}

void MakePageWindow::buildCopyCards()
{
    const std::shared_ptr<CopyBuild> build = m_copyBuild;
    QTimer* timer = m_buildTimer;
    if (!build || !timer)
        return;
    const QMap<int, ELEMENT_INFO> page = build->pages.value(m_buildPageIndex);
    for (auto it = page.cbegin(); it != page.cend(); ++it) {
        const int n = it.key();
        const ELEMENT_INFO& r = it.value();
        const QMap<int, ELEMENT_INFO> elements = build->plateElementInfos.value(n);
        bool printCut = false;
        for (const ELEMENT_INFO& e : elements)
            for (const PATH_INFO& part : e.pathInfos)
                printCut = printCut || (part.visible && part.ctype == QLatin1String("_ct_pc"));

        auto* card = new MaterSetWidget(this);
        if (r.type == QLatin1String("need") || r.type == QLatin1String("general"))
            card->setPlateEnable(false, r.type == QLatin1String("need"), true);
        card->setCutPadAfterPrinting(printCut);
        card->setIndex(n);
        card->setType(r.type);
        card->setPlateData(r.plateData);
        card->initWin();
        card->setSortIndex(n);
        card->setAdapterSizeData(r.adapterSize);
        card->setPaperData(r.paperData);
        card->setElementInfos(elements, true, true);
        if (m_cardLayout)
            m_cardLayout->addWidget(card);
        m_cards.insert(n, card);
        if (m_cardGroup)
            m_cardGroup->addButton(card, -1);
        if (n == 1 && m_currentIndex > 0) {
            m_currentIndex = 1;
            if (m_nextButton)
                m_nextButton->setEnabled(!card->IsEmpty() && card->IsVisible());
            card->setChecked(true);
            card->setCheckState(true);
        } else {
            card->setChecked(false);
            card->setCheckState(false);
        }
        QPointer<MaterSetWidget> later(card);
        QTimer::singleShot(0, card, [later] {
            if (later)
                later->adjustSize();
        });
        connectCardSignals(card);
    }
    ++m_buildPageIndex;
    // Events (input, painting, a new layout) run between two pages, from
    // the event loop, never inside a page being built.
    if (m_buildPageIndex < build->pages.size()) {
        timer->start(5);
        return;
    }
    finishCopyBuild();
}

void MakePageWindow::finishCopyBuild()
{
    if (m_buildTimer) {
        m_buildTimer->stop();
        m_buildTimer->deleteLater();
        m_buildTimer = nullptr;
    }
    const std::shared_ptr<CopyBuild> build = m_copyBuild;
    if (build) {
        build->pages.clear();
        build->plateElementInfos.clear();
    }
    if (MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr)) {
        if (m_canvasView) {
            m_newPlateData = card->getPlateData();
            showCardOnCanvas(card);
        }
        if (m_cardScrollArea) {
            m_cardScrollArea->ensureWidgetVisible(card, 50, 50);
            m_cardScrollArea->horizontalScrollBar()->setValue(0);
        }
    }
    updateGridPlate();
    QTimer::singleShot(m_hideLoadingDelayMs, this, [this, build] {
        // A newer layout has shown the loading view again and hides it itself.
        if (m_copyBuild != build)
            return;
        emit sig_hideLoading();
        if (m_nextPending) {
            m_nextPending = false;
            slot_next();
        }
    });
}
