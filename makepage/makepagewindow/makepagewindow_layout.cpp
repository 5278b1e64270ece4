// The make page's mat layout: the entry, the first layout of the cards, the
// card area, the mat strip and zoom read-out, selecting and reordering cards.

#include "makepagewindow.h"

#include "CutTypes.h"
#include "ElementInfoBuilder.h"
#include "GridPreviewPage.h"
#include "JxConfigManager.h"
#include "JxFlowLayout.h"
#include "MakeIndicator.h"
#include "MakeHideElementListFrame.h"
#include "PlatePushButton.h"
#include "CSVGParse/ProjectNodes.h"
#include "canvasview.h"
#include "matersetwidget.h"
#include "matlayout.h"

#include "Common.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QCursor>
#include <QDebug>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr double k = kMatUnitsPerCm;
double dec2(double v)
{
    return MatGeometry::roundTo2(v);
}
}  // namespace

QRectF MakePageWindow::updateContentRect(STRUCT_BASE_PLATE_DATA plate) const
{
    return MatLayout::contentRect(plate);
}

bool MakePageWindow::hasPCTypeByElementData(STRUCT_ELEMENT_DATA data) const
{
    return MatLayout::isPrintCutElement(data);
}

bool MakePageWindow::hasJCorBWCType(STRUCT_ELEMENT_DATA data) const
{
    return MatLayout::isBaseOrRippleElement(data);
}

void MakePageWindow::setPlateType(PlateStyle style)
{
    if (m_canvasView)
        m_canvasView->setPlateType(style);
}

bool MakePageWindow::isDefaultPalteEnable(QList<STRUCT_ELEMENT_DATA> elements) const
{
    Common* c = Common::Instance();
    return MatLayout::defaultPlateEnable(elements, c->getDefaultPlateData(), c->getDefaultPaperData(),
                                         c->currentMachineIsK9());
}

bool MakePageWindow::elementAbleByRect(QList<STRUCT_ELEMENT_DATA> elements, QRectF rect) const
{
    return MatLayout::elementAbleByRect(elements, rect);
}

void MakePageWindow::clearLayout(QLayout* layout)
{
    if (m_cardGroup) {
        for (QAbstractButton* b : m_cardGroup->buttons())
            m_cardGroup->removeButton(b);
    }
    if (!layout)
        return;
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            if (w == m_dropIndicator)
                m_dropIndicator = nullptr;
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
}

void MakePageWindow::clearGridView()
{
    if (m_plateButtonGroup) {
        for (QAbstractButton* b : m_plateButtonGroup->buttons())
            m_plateButtonGroup->removeButton(b);
    }
    if (!m_plateListLayout)
        return;
    while (QLayoutItem* item = m_plateListLayout->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
}

void MakePageWindow::showOverlay()
{
    // A cut starts or resumes (any family, after a reconnect or a paper
    // feed): the beginner guide's overlay ends here, whichever road led here.
    if (Common::Instance()->isGuide())
        MakeJobHost::call(m_jobHost.destroyBeginnerGuide);
    if (!m_overlay) {
        m_overlay = new QWidget(this);
        m_overlay->setStyleSheet(QStringLiteral("border:none;background-color: rgba(255, 255, 255, 0.6);"));
    }
    m_overlay->setGeometry(rect());
    m_overlay->show();
    m_overlay->raise();
}

void MakePageWindow::addMaterSetWidget(int& lastPlateNumber, QString type, QString color,
                                       QList<STRUCT_ELEMENT_DATA> elements)
{
    STRUCT_BASE_PLATE_DATA groupMat = m_newPlateData;
    groupMat.materColor = color.toUpper();
    Common* common = Common::Instance();

    // Steps 1-6 of making a card; the caller sets sizes, adds elements and registers.
    auto makeCard = [&](bool setFlag, bool flag) {
        auto* card = new MaterSetWidget(this);
        if (type == QLatin1String("need") || type == QLatin1String("general"))
            card->setPlateEnable(false, type == QLatin1String("need"), true);
        card->setType(type);
        if (setFlag)
            card->setCutPadAfterPrinting(flag);
        card->setPlateData(groupMat);
        card->initWin();
        return card;
    };
    auto registerCard = [&](MaterSetWidget* card) {
        const int n = ++lastPlateNumber;
        card->setIndex(n);
        card->setSortIndex(n);
        card->setCheckState(false);
        if (m_cardLayout)
            m_cardLayout->addWidget(card);
        m_cards.insert(n, card);
        if (m_cardGroup)
            m_cardGroup->addButton(card, -1);
        connectCardSignals(card);
    };

    // The first card.
    MaterSetWidget* current = makeCard(false, false);
    const bool printCut = hasPCType(elements);
    const STRUCT_ADAPTER_SIZES_DATA largest = MatLayout::largestAdapterSize(groupMat.adapterSizes);
    if (groupMat.type == QLatin1String("General")) {
        if (printCut) {
            current->setCutPadAfterPrinting(true);
            current->setPaperData(common->getDefaultPaperData());
        } else if (const auto s = MatLayout::generalWholeSize(groupMat)) {
            current->setAdapterSizeData(*s);
        }
    } else if (groupMat.type == QLatin1String("Card")) {
        current->setAdapterSizeData(largest);
    } else if (groupMat.type == QLatin1String("None")) {
        STRUCT_ADAPTER_SIZES_DATA own;
        own.width = groupMat.width;
        own.height = groupMat.height;
        current->setAdapterSizeData(own);
    }
    registerCard(current);

    const STRUCT_EDGE_DATA& off = groupMat.contentOffset;
    if (m_newPlateData.type == QLatin1String("Card")) {
        const int limit = m_newPlateData.cardLayout == QLatin1String("Four") ? 3 : 0;
        int c = 0;
        double W = dec2(largest.width * k - (off.right * k + off.left * k));
        const double H = dec2(largest.height * k - (off.bottom * k + off.top * k));
        for (const STRUCT_ELEMENT_DATA& e : elements) {
            ELEMENT_INFO info = initElementInfo(e, c);
            const QSizeF outline = MatLayout::turnToFit(info, W, H);
            const double w = outline.width();
            const double h = outline.height();
            std::optional<STRUCT_ADAPTER_SIZES_DATA> chosen;
            for (const STRUCT_ADAPTER_SIZES_DATA& s : m_newPlateData.adapterSizes) {
                const double sw = dec2((s.width - (off.left + off.right)) * k);
                const double sh = dec2((s.height - (off.top + off.bottom)) * k);
                W = sw;
                if (sw >= dec2(w) && sh >= dec2(h)) {
                    chosen = s;
                    break;
                }
            }
            if (c > limit) {
                MaterSetWidget* card = makeCard(false, false);
                if (chosen)
                    card->setAdapterSizeData(*chosen);
                card->addElementInfo(info, true, true);
                registerCard(card);
                current = card;
                c = 1;
            } else {
                if (chosen)
                    current->setAdapterSizeData(*chosen);
                current->addElementInfo(info, true, true);
                ++c;
            }
        }
        return;
    }

    // Row filling.
    QRectF rect = updateContentRect(groupMat);
    if (printCut) {
        const STRUCT_PAPER_DATA paper = common->getDefaultPaperData();
        if (common->currentMachineIsK9()) {
            for (const STRUCT_ADAPTER_SIZES_DATA& e : paper.contentSizes) {
                if (e.tag == groupMat.spec) {
                    rect = QRectF(paper.contentOffset.left * k, paper.contentOffset.top * k, e.width * k, e.height * k);
                    break;
                }
            }
        } else {
            const STRUCT_EDGE_DATA& po = paper.contentOffset;
            const STRUCT_EDGE_DATA& pb = paper.border;
            rect = QRectF(0, 0, paper.width * k - (po.right * k + po.left * k + pb.left * k + pb.right * k),
                          paper.height * k - (po.bottom * k + po.top * k + pb.top * k + pb.bottom * k));
        }
        m_contentRect = rect;
    }
    const double W = dec2(rect.width());
    const double H = dec2(rect.height());
    MatLayout::RowCounter rows(W, H);
    for (int i = 0; i < elements.size(); ++i) {
        ELEMENT_INFO info = initElementInfo(elements.at(i), i);
        const QSizeF outline = MatLayout::turnToFit(info, W, H);
        const double w = outline.width();
        const double h = outline.height();
        info.plateData = groupMat;
        info.type = type;
        if (rows.add(i, w, h)) {
            current->addElementInfo(info, true, true);
            continue;
        }
        const STRUCT_ADAPTER_SIZES_DATA size = current->getAdapterSizeData();
        const STRUCT_PAPER_DATA paper = current->getPaperData();
        const bool flag = current->getCutPadAfterPrinting();
        info.adapterSize = size;
        info.paperData = paper;
        MaterSetWidget* card = makeCard(true, flag);
        card->setAdapterSizeData(size);
        card->setPaperData(paper);
        card->addElementInfo(info, true, true);
        registerCard(card);
        current = card;
    }
}

void MakePageWindow::setElementDatas(QMap<int, QList<STRUCT_ELEMENT_DATA>> groups, const QString& projectName,
                                     const ProjectJsonInfo& header)
{
    Q_UNUSED(projectName)
    Common* common = Common::Instance();
    Jxen::JxConfigManager::instance()->setLastConnectedModelToMake(common->getCurrentDevice().series);
    m_firstEntry = header.firstEntry;
    m_entryText = header.entryType;

    stopCopyBuild();
    m_currentIndex = -1;
    clearLayout(m_cardLayout);
    m_cards.clear();
    // Packets and paths of an earlier job are of no use for the new layout.
    clear();
    m_dropIndicator = new MakeIndicator(this);
    m_dropIndicator->setFixedSize(280, 18);
    m_dropIndicator->hide();

    if (m_countEdit) {
        const QSignalBlocker quiet(m_countEdit);
        showCopies(1);
    }
    m_copies = 1;
    setCountButtons(1);
    m_makeStarted = false;

    if (m_viewStack) {
        m_viewStack->setCurrentIndex(1);
        if (m_scaleFrame)
            m_scaleFrame->hide();
        if (m_hideElementList) {
            m_hideElementList->hide();
            if (m_hiddenButton)
                m_hiddenButton->hide();
        }
        updatePlateListSize();
    }

    int count = 0;
    const QList<STRUCT_ELEMENT_DATA> printGroup = groups.value(1);
    const QList<STRUCT_ELEMENT_DATA> embossGroup = groups.value(2);
    const QList<STRUCT_ELEMENT_DATA> rippleGroup = groups.value(3);

    MatLayout::GroupMatInputs in;
    in.selected = m_plateData;
    in.defaultType = common->getDefultPlateType();
    in.defaultPlate = common->getDefaultPlateData();
    in.plates = common->getBasePlateData();
    in.defaultEnable = [this](const QList<STRUCT_ELEMENT_DATA>& e) { return isDefaultPalteEnable(e); };
    auto choose = [&](int group, const QList<STRUCT_ELEMENT_DATA>& list) {
        const MatLayout::GroupMatChoice c = MatLayout::chooseGroupMat(group, list, in);
        if (c.plate)
            m_newPlateData = *c.plate;
        return c.type;
    };
    auto logMat = [&](const char* what) {
        qCDebug(lcDorvik).noquote() << what << QStringLiteral("\"%1\"").arg(m_newPlateData.type) << m_newPlateData.width
                                    << m_newPlateData.height;
    };

    if (!printGroup.isEmpty()) {
        choose(1, printGroup);
        m_contentRect = updateContentRect(m_newPlateData);
        logMat("打印后切割类元素:");
        addMaterSetWidget(count, QStringLiteral("general"), QStringLiteral("#FFFFFF"), printGroup);
    }
    if (!embossGroup.isEmpty()) {
        const QString type = choose(2, embossGroup);
        logMat("压纹类元素:");
        addMaterSetWidget(count, type, QStringLiteral("#CCCCCC"), embossGroup);
    }
    if (!rippleGroup.isEmpty()) {
        for (const auto& group : MatLayout::colourGroups(rippleGroup)) {
            const QString type = choose(3, group.second);
            logMat("波纹类元素:");
            addMaterSetWidget(count, type, group.first, group.second);
        }
    }

    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        if (it.key() == 1 && m_canvasView) {
            m_newPlateData = card->getPlateData();
            m_canvasView->setPlateData(m_newPlateData);
            if (!card->getCutPadAfterPrinting()) {
                m_canvasView->setCutPadAfterPrinting(false);
                const STRUCT_ADAPTER_SIZES_DATA s = card->getAdapterSizeData();
                m_canvasView->setPlateSize(s.width, s.height);
            } else {
                m_canvasView->setCutPadAfterPrinting(true);
                m_canvasView->setMaterData(card->getPaperData(), false);
            }
            m_canvasView->setELementInfoData(card->getElementInfos());
        }
        card->updateCanvasImage(true);
    }

    m_elementInfos.clear();
    for (MaterSetWidget* card : qAsConst(m_cards)) {
        if (!card)
            continue;
        const QMap<int, ELEMENT_INFO> map = card->getElementInfos();
        for (ELEMENT_INFO info : map) {
            if (!info.followPlate)
                continue;
            info.adapterSize = card->getAdapterSizeData();
            info.paperData = card->getPaperData();
            info.plateData = card->getPlateData();
            m_elementInfos.append(info);
        }
    }

    updateGridPlate();
    if (m_plateListView)
        m_plateListView->adjustSize();
    if (m_hideElementList) {
        m_hideElementList->clearElementList();
        m_hideElementList->hide();
        if (m_hiddenButton)
            m_hiddenButton->hide();
    }
    if (m_cardScrollArea)
        m_cardScrollArea->verticalScrollBar()->setValue(0);
    if (m_scaleButton) {
        m_scaleButton->setText(QStringLiteral("100%"));
        m_scaleButton->setProperty("scale", 100);
        m_zoomOutButton->setEnabled(true);
        m_zoomInButton->setEnabled(true);
    }
    m_plateCount = count;
    showPlateCount(count);
}

// ---- mat strip and zoom ----

QWidget* MakePageWindow::initPlateListView()
{
    m_plateButtonGroup = new QButtonGroup(this);
    auto* container = new QFrame(this);
    container->setFixedHeight(98);
    container->setStyleSheet(
        QStringLiteral("QFrame{background-color:#FFFFFF;border:1px solid #F0F1F3;border-radius: 20px;}"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);

    auto* overview = new PlatePushButton(this);
    overview->setObjectName(QStringLiteral("MAKE_PLATE_PB_SECOND"));
    overview->setFixedSize(64, 64);
    overview->setIconSize(QSize(30, 40));
    overview->setIcon(QIcon(QStringLiteral(":/images/upload_page/distribute.png")));
    overview->setChecked(true);
    m_plateButtonGroup->addButton(overview, -1);
    row->addWidget(overview);
    connect(overview, &QPushButton::clicked, this, [this] {
        if (m_viewStack)
            m_viewStack->setCurrentIndex(1);
        if (m_scaleFrame)
            m_scaleFrame->hide();
        if (m_hideElementList)
            m_hideElementList->hide();
        if (m_hiddenButton)
            m_hiddenButton->hide();
        updatePlateListSize();
        for (MaterSetWidget* card : qAsConst(m_cards)) {
            card->setChecked(false);
            card->setCheckState(false);
        }
        if (m_gridPage)
            m_gridPage->setCurIndex(-1);
    });

    auto* separator = new QFrame(this);
    separator->setFixedSize(1, 24);
    separator->setStyleSheet(QStringLiteral("background: #DEE0E0;border: 1px solid #DEE0E0;"));
    row->addWidget(separator);

    m_plateListArea = new QScrollArea(this);
    m_plateListArea->setWidgetResizable(true);
    m_plateListArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_plateListArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_plateListArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_plateListArea);
    m_plateListArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:none;border:none;}"));
    m_plateListArea->setContentsMargins(0, 0, 0, 0);

    m_plateBarSyncing = false;
    m_plateListBar = new QScrollBar(Qt::Horizontal, container);
    m_plateListBar->setObjectName(QStringLiteral("SCROLLBAR_TRANSPARENT"));
    m_plateListBar->setFixedSize(m_plateListArea->width(), 10);
    QScrollBar* areaBar = m_plateListArea->horizontalScrollBar();
    QScrollBar* mirror = m_plateListBar;
    connect(areaBar, &QScrollBar::rangeChanged, mirror, &QScrollBar::setRange);
    connect(areaBar, &QScrollBar::valueChanged, this, [this, mirror](int v) {
        if (m_plateBarSyncing)
            return;
        m_plateBarSyncing = true;
        mirror->setValue(v);
        m_plateBarSyncing = false;
    });
    connect(mirror, &QScrollBar::valueChanged, this, [this, areaBar](int v) {
        if (m_plateBarSyncing)
            return;
        m_plateBarSyncing = true;
        areaBar->setValue(v);
        m_plateBarSyncing = false;
    });
    mirror->setRange(areaBar->minimum(), areaBar->maximum());
    mirror->setValue(areaBar->value());

    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("LAYER_WIDGET_BK"));
    m_plateListArea->setWidget(inner);
    m_plateListLayout = new QHBoxLayout(inner);
    m_plateListLayout->setContentsMargins(0, 0, 0, 0);
    m_plateListLayout->setSpacing(12);

    container->setLayout(row);
    return container;
}

void MakePageWindow::updatePlateListSize()
{
    if (!m_plateListView)
        return;
    const int panel = m_materSetFrame ? m_materSetFrame->width() : 0;
    const int w = MatLayout::stripWidth(width(), panel, m_plateButtons.size());
    m_plateListView->setFixedWidth(w);
    m_plateListView->setVisible(!checkMakeCutting());
    const int sw = m_plateListView->width();
    const int sh = m_plateListView->height();
    m_plateListView->move(panel + (width() - panel - sw) / 2, height() - sh - 76);
    m_plateListView->raise();
    // The grid's last row scrolls clear of the strip and the Next button
    // below it, with the grid's row spacing between.
    if (m_gridPage) {
        const int gridBottom = m_gridPage->mapTo(this, QPoint(0, m_gridPage->height())).y();
        const int stripTop = m_plateListView->isVisibleTo(this) ? m_plateListView->y() : height();
        m_gridPage->setBottomClearance(stripTop < gridBottom ? gridBottom - stripTop + 16 : 0);
    }

    QTimer::singleShot(100, this, [this] {
        if (!m_plateListView || !m_plateListBar || !m_plateListArea)
            return;
        QScrollBar* areaBar = m_plateListArea->horizontalScrollBar();
        m_plateListBar->setRange(areaBar->minimum(), areaBar->maximum());
        m_plateListBar->setValue(areaBar->value());
        m_plateListBar->setFixedSize(qMax(0, m_plateListView->width() - 128), 10);
        m_plateListBar->setGeometry(m_plateListArea->x(), m_plateListView->height() - m_plateListBar->height(),
                                    m_plateListBar->width(), m_plateListBar->height());
        const QWidget* inner = m_plateListArea->widget();
        m_plateListBar->setVisible(inner && inner->width() > m_plateListArea->viewport()->width());
    });
}

void MakePageWindow::updateGridPlate()
{
    clearGridView();
    m_plateButtons.clear();
    if (m_plateListView) {
        delete m_plateListView;
        m_plateListView = nullptr;
    }
    m_plateListView = initPlateListView();
    if (m_gridPage)
        m_gridPage->clearPlatePb();

    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        const int n = it.key();
        auto* thumb = new PlatePushButton(this);
        thumb->setObjectName(QStringLiteral("MAKE_PLATE_PB_SECOND"));
        thumb->setFixedSize(64, 64);
        thumb->setIconSize(QSize(55, 55));
        thumb->setData(n, card->getPlateData(), card->getAdapterSizeData(), card->getPaperData(),
                       card->getElementInfos(), card->getPlateTyle(), card->getCutPadAfterPrinting());
        connect(thumb, &PlatePushButton::sig_selectIndex, this, &MakePageWindow::slot_gridPlateClicked);
        m_plateButtonGroup->addButton(thumb, -1);
        m_plateButtons.insert(n, thumb);
        m_plateListLayout->addWidget(thumb);
        if (m_gridPage)
            m_gridPage->addPlate(n, card->getPlateData(), card->getAdapterSizeData(), card->getPaperData(),
                                 card->getElementInfos(), card->getPlateTyle(), card->getCutPadAfterPrinting());
    }
    m_plateListView->show();
    updatePlateListSize();
    if (m_gridPage)
        m_gridPage->setCurIndex(m_currentIndex);
    if (PlatePushButton* current = m_plateButtons.value(m_currentIndex, nullptr))
        current->setChecked(true);
    publishJobTools();
}

void MakePageWindow::publishJobTools()
{
    const MaterSetWidget* current = m_cards.value(m_currentIndex, nullptr);
    QStringList cutTypes;
    QString plateKind;
    bool first = true;
    for (const MaterSetWidget* card : qAsConst(m_cards)) {
        if (!card || (current && card != current))
            continue;
        for (const QString& code : card->getCutTypeData())
            if (!cutTypes.contains(code))
                cutTypes << code;
        const QString kind = card->getPlateTyle();
        plateKind = first || kind == plateKind ? kind : QString();
        first = false;
    }
    const QJsonObject object{{QStringLiteral("typeList"), QJsonArray::fromStringList(cutTypes)},
                             {QStringLiteral("plateType"), plateKind}};
    postWebMessage(QStringLiteral("onMakeTypeList"), QString::fromUtf8(QJsonDocument(object).toJson()));
}

void MakePageWindow::slot_gridPlateClicked(int index)
{
    if (m_viewStack) {
        m_viewStack->setCurrentIndex(0);
        if (m_scaleFrame)
            m_scaleFrame->show();
        if (m_hideElementList && !checkMakeCutting())
            refreshHiddenElements();
        updatePlateListSize();
    }
    MaterSetWidget* card = m_cards.value(index, nullptr);
    if (!card)
        return;
    if (m_cardScrollArea) {
        m_cardScrollArea->ensureWidgetVisible(card, 50, 50);
        m_cardScrollArea->horizontalScrollBar()->setValue(0);
    }
    slot_selectChange(index, card->getPlateData(), card->getElementInfos());
}

void MakePageWindow::createScaleFrame()
{
    m_scaleFrame = new QFrame(this);
    m_scaleFrame->setObjectName(QStringLiteral("MAKE_SCALE_FRAME"));
    m_scaleFrame->setCursor(Qt::PointingHandCursor);
    m_scaleFrame->installEventFilter(this);
    m_scaleFrame->setFixedSize(121, 40);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(16, 0, 16, 0);

    auto zoom = [this](int step) {
        const int value = qBound(30, m_scaleButton->property("scale").toInt() + step, 600);
        m_zoomOutButton->setEnabled(value > 30);
        m_zoomInButton->setEnabled(value < 600);
        if (m_canvasView)
            m_canvasView->setScale(value);
        m_scaleButton->setProperty("scale", value);
        m_scaleButton->setText(QStringLiteral("%1%").arg(value));
    };

    m_zoomOutButton = new QPushButton(this);
    m_zoomOutButton->setFixedSize(20, 20);
    m_zoomOutButton->setIconSize(QSize(20, 20));
    m_zoomOutButton->setObjectName(QStringLiteral("UPLOAD_OUT_PB"));
    layout->addWidget(m_zoomOutButton);
    connect(m_zoomOutButton, &QPushButton::clicked, this, [zoom] { zoom(-10); });

    m_scaleButton = new QPushButton(this);
    m_scaleButton->setObjectName(QStringLiteral("SCALE_PB"));
    QFont font = m_scaleButton->font();
    font.setPixelSize(14);
    m_scaleButton->setFont(font);
    m_scaleButton->setText(QStringLiteral("100%"));
    m_scaleButton->setProperty("scale", 100);
    layout->addWidget(m_scaleButton);

    m_zoomInButton = new QPushButton(this);
    m_zoomInButton->setFixedSize(20, 20);
    m_zoomInButton->setIconSize(QSize(20, 20));
    m_zoomInButton->setObjectName(QStringLiteral("UPLOAD_IN_PB"));
    layout->addWidget(m_zoomInButton);
    m_scaleFrame->setLayout(layout);
    connect(m_zoomInButton, &QPushButton::clicked, this, [zoom] { zoom(10); });
}

// ---- selecting and reordering cards ----

void MakePageWindow::refreshHiddenElements()
{
    if (!m_hideElementList || !m_canvasView)
        return;
    QList<ELEMENT_INFO> hidden;
    const QMap<int, ELEMENT_INFO> map = m_canvasView->getElementInfoMap();
    for (const ELEMENT_INFO& e : map)
        if (!e.isVisible)
            hidden.append(e);
    if (!hidden.isEmpty()) {
        if (m_hiddenButton) {
            m_hiddenButton->show();
            m_hiddenButton->adjustSize();
        }
        m_hideElementList->setElementInfoList(hidden);
        placeHiddenButton();
    } else {
        m_hideElementList->hide();
        if (m_hiddenButton)
            m_hiddenButton->hide();
        m_hideElementList->clearElementList();
    }
    updateHiddenButtonText();
}

void MakePageWindow::slot_selectChange(int index, STRUCT_BASE_PLATE_DATA plate, QMap<int, ELEMENT_INFO> elements)
{
    emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("clearFoilTransferStep"), QString());
    if (m_viewStack && !checkMakeCutting()) {
        m_viewStack->setCurrentIndex(0);
        if (m_scaleFrame)
            m_scaleFrame->show();
        if (m_hideElementList)
            refreshHiddenElements();
        updatePlateListSize();
    }
    m_currentIndex = index;
    publishJobTools();
    if (m_gridPage)
        m_gridPage->setCurIndex(index);
    if (PlatePushButton* thumb = m_plateButtons.value(index, nullptr)) {
        if (!thumb->isChecked())
            thumb->setChecked(true);
        if (m_plateListArea) {
            m_plateListArea->ensureWidgetVisible(thumb, 50, 50);
            m_plateListArea->verticalScrollBar()->setValue(0);
        }
    }
    for (MaterSetWidget* c : qAsConst(m_cards)) {
        if (c->getIndex() == index) {
            if (!c->isChecked())
                c->setChecked(true);
            // A click has checked the button already; its selected look is set here in both cases.
            c->setCheckState(true);
            if (m_cardScrollArea) {
                m_cardScrollArea->ensureWidgetVisible(c, 50, 50);
                m_cardScrollArea->horizontalScrollBar()->setValue(0);
            }
        } else {
            c->setChecked(false);
            c->setCheckState(false);
        }
    }
    MaterSetWidget* card = m_cards.value(index, nullptr);

    if (checkMakeCutting()) {
        m_isCutting = false;
        if (m_materSetFrame)
            m_materSetFrame->setEnabled(true);
        if (m_overlay)
            m_overlay->hide();
        if (!card)
            return;
        const MATER_INFO mater = card->getCurSelectMater();
        if (mater.id != -1) {
            // The card's material is prepared again for it.
            slot_materPbClicked(QString(), mater);
        } else if (m_curMater.id != -1) {
            m_jobPhase = 0;
            if (m_ejectMaterial)
                m_ejectMaterial();
        }
        m_curMater = mater;
        emit sig_selectChange(m_curMater, card->getCutTypeData(), card->getPlateTyle(), card->getFinishPrintState());
        for (MaterSetWidget* c : qAsConst(m_cards))
            c->setAcceptDropsState(mater.id == -1);
    }
    if (!card || !m_canvasView)
        return;
    m_canvasView->setPlateData(plate);
    if (card->getCutPadAfterPrinting()) {
        m_canvasView->setCutPadAfterPrinting(true);
        m_canvasView->setMaterData(card->getPaperData(), false);
    } else {
        m_canvasView->setCutPadAfterPrinting(false);
        const STRUCT_ADAPTER_SIZES_DATA s = card->getAdapterSizeData();
        m_canvasView->setPlateSize(s.width, s.height);
    }
    if (card->IsUpdate())
        m_canvasView->updateELementInfoData(elements);
    else
        m_canvasView->setELementInfoData(elements);
    if (m_scaleButton) {
        m_scaleButton->setProperty("scale", 100);
        m_scaleButton->setText(QStringLiteral("%1%").arg(100));
        m_zoomOutButton->setEnabled(true);
        m_zoomInButton->setEnabled(true);
    }
    card->setAdapterSizeData(card->getAdapterSizeData());
    if (m_hideElementList && !checkMakeCutting())
        refreshHiddenElements();
    if (m_nextButton) {
        bool anyVisible = false;
        const QMap<int, ELEMENT_INFO> map = card->getElementInfos();
        for (const ELEMENT_INFO& e : map)
            anyVisible = anyVisible || e.isVisible;
        m_nextButton->setEnabled(anyVisible);
    }
}

void MakePageWindow::slot_mirror()
{
    if (m_canvasView)
        m_canvasView->setMirror();
}

void MakePageWindow::slot_dragMove(int index, bool before)
{
    if (m_cardScrollArea && m_dragScrollTimer) {
        const int y = m_cardScrollArea->mapFromGlobal(QCursor::pos()).y();
        const int hgt = m_cardScrollArea->height();
        if (y > hgt - 62) {
            m_dragScrollDirection = 2;
            if (!m_dragScrollTimer->isActive())
                m_dragScrollTimer->start();
        } else if (y >= 62) {
            m_dragScrollDirection = 1;
            m_dragScrollTimer->stop();
        } else {
            m_dragScrollDirection = 0;
            if (!m_dragScrollTimer->isActive())
                m_dragScrollTimer->start();
        }
    }
    MaterSetWidget* card = m_cards.value(index, nullptr);
    if (!card || !m_cardLayout || !m_dropIndicator)
        return;
    const int pos = m_cardLayout->indexOf(card);
    if (pos < 0)
        return;
    m_cardLayout->insertWidget(before ? pos : pos + 1, m_dropIndicator);
    m_dropIndicator->show();
}

void MakePageWindow::slot_dropOver(int index)
{
    MaterSetWidget* card = m_cards.value(index, nullptr);
    if (card && m_cardLayout) {
        const int at = m_dropIndicator ? m_cardLayout->indexOf(m_dropIndicator) : -1;
        m_cardLayout->insertWidget(qMax(0, at), card);
        card->show();
        m_cards.clear();
        MaterSetWidget* selected = nullptr;
        int n = 0;
        int dropped = 0;
        for (int i = 0; i < m_cardLayout->count(); ++i) {
            auto* c = qobject_cast<MaterSetWidget*>(m_cardLayout->itemAt(i)->widget());
            if (!c)
                continue;
            ++n;
            c->setSortIndex(n);
            c->setIndex(n);
            m_cards.insert(n, c);
            if (c == card)
                dropped = n;
            if (c->getSelectState()) {
                m_currentIndex = n;
                selected = c;
            }
        }
        if (m_cardScrollArea && selected) {
            m_cardScrollArea->ensureWidgetVisible(selected, 50, 50);
            m_cardScrollArea->horizontalScrollBar()->setValue(0);
        }
        if (m_gridPage)
            m_gridPage->overDrag();
        updateDropGridPlate(index, dropped - 1);
    }
    if (m_dropIndicator) {
        if (m_cardLayout)
            m_cardLayout->removeWidget(m_dropIndicator);
        m_dropIndicator->hide();
    }
    if (m_dragScrollTimer && m_dragScrollTimer->isActive())
        m_dragScrollTimer->stop();
}

void MakePageWindow::updateDropGridPlate(int number, int position)
{
    qCDebug(lcDorvik) << " MakePageWindow::updateDropGridPlate(=================" << number << position;
    if (PlatePushButton* thumb = m_plateButtons.value(number, nullptr); thumb && m_plateListLayout) {
        m_plateListLayout->insertWidget(position, thumb);
        renumberStripButtons();
    }
    if (m_gridPage)
        m_gridPage->updateDropGridPlate(number, position);
}

void MakePageWindow::slot_updateElementData(int index, QMap<int, ELEMENT_INFO> elements)
{
    if (MaterSetWidget* card = m_cards.value(index, nullptr))
        card->setElementInfos(elements, false, false);
    if (m_gridPage)
        m_gridPage->updateData(index, elements);
    if (PlatePushButton* thumb = m_plateButtons.value(index, nullptr))
        thumb->updateData(elements);
}

// ---- hidden elements ----

void MakePageWindow::updateHiddenButtonText()
{
    if (!m_hiddenButton || !m_hideElementList)
        return;
    m_hiddenButton->setText(QWidget::tr("cut_Hidden") + QLatin1Char(' ')
                            + QString::number(m_hideElementList->getHideElementInfo().size()));
    m_hiddenButton->adjustSize();
}

void MakePageWindow::placeHiddenButton()
{
    if (!m_hiddenButton)
        return;
    const int x = (m_materSetFrame ? m_materSetFrame->width() : 0) + (m_scaleFrame ? m_scaleFrame->width() : 0) + 36;
    m_hiddenButton->move(x, height() - m_hiddenButton->height() - 20);
}

void MakePageWindow::slot_hideElementInfo(ELEMENT_INFO element)
{
    if (m_hideElementList) {
        m_hideElementList->addElementInfo(element);
        updateHiddenButtonText();
        if (m_hiddenButton)
            m_hideElementList->move(
                MakeHideElementListFrame::placement(m_hiddenButton->geometry(), m_hideElementList->size(), width()));
    }
    if (m_hiddenButton) {
        m_hiddenButton->show();
        m_hiddenButton->adjustSize();
        placeHiddenButton();
    }
    int visible = 0;
    if (MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr)) {
        QMap<int, ELEMENT_INFO> map = card->getElementInfos();
        map.insert(element.index, element);
        card->setElementInfos(map, false, false);
        for (const ELEMENT_INFO& e : qAsConst(map))
            visible += e.isVisible ? 1 : 0;
    }
    if (m_nextButton)
        m_nextButton->setEnabled(visible > 0);
    updatePlateListSize();
    publishJobTools();
}

void MakePageWindow::slot_showElement(QList<int> indexes)
{
    MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr);
    bool processed = false;
    if (card) {
        for (int index : indexes) {
            if (m_canvasView)
                m_canvasView->slot_showElement(index);
            QMap<int, ELEMENT_INFO> map = card->getElementInfos();
            ELEMENT_INFO e = map.value(index);
            e.isVisible = true;
            MatGeometry::forEachLeafPart(e, [](PATH_INFO& p) { p.visible = true; });
            map.insert(index, e);
            card->setElementInfos(map, false, false);
            if (m_gridPage)
                m_gridPage->updateData(m_currentIndex, map);
            if (PlatePushButton* thumb = m_plateButtons.value(m_currentIndex, nullptr))
                thumb->updateData(map);
            processed = true;
        }
    }
    updateHiddenButtonText();
    if (m_hideElementList && m_hiddenButton)
        m_hideElementList->move(
            MakeHideElementListFrame::placement(m_hiddenButton->geometry(), m_hideElementList->size(), width()));
    if (m_nextButton)
        m_nextButton->setEnabled(card && processed);
    updatePlateListSize();
    publishJobTools();
}
