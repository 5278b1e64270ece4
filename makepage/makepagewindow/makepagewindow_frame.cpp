// The make page's frame: its widget tree, the handlers of the tree's own
// signals, the device connections and the resets between jobs.

#include "makepagewindow.h"

#include "GridPreviewPage.h"
#include "JxFlowLayout.h"
#include "JxWarningWidget.h"
#include "MakeHideElementListFrame.h"
#include "MakeIndicator.h"
#include "PlatePushButton.h"
#include "canvasview.h"
#include "matersetwidget.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "JxLogManager.h"
#include "NumberText.h"
#include "device_manager.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kMaxCopies = 462;

// Where a line read in that direction starts: a label's own alignment
// follows the script of its text, not the row's direction, so the side is
// named absolutely.
Qt::Alignment lineStart(Qt::LayoutDirection reading)
{
    return Qt::AlignAbsolute | Qt::AlignVCenter | (reading == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

// Margins given for a row read left to right, for a row read that way (box
// layouts keep their margins on the sides they were given).
QMargins forReading(const QMargins& leftToRight, Qt::LayoutDirection reading)
{
    if (reading != Qt::RightToLeft)
        return leftToRight;
    return {leftToRight.right(), leftToRight.top(), leftToRight.left(), leftToRight.bottom()};
}
}  // namespace

// The page's own pictures (copies buttons, hidden-elements button), from the
// resource bundle of this library's images/ folder.
static void initMakePagePictures()
{
    Q_INIT_RESOURCE(makepagewindow);
}

void MakePageWindow::initWin()
{
    if (m_cardLayout)
        return;
    static const bool picturesReady = [] {
        initMakePagePictures();
        return true;
    }();
    Q_UNUSED(picturesReady)
    m_cards.clear();
    m_ejectMaterial = [this] { ejectMaterial(true); };

    auto* pageLayout = new QVBoxLayout;
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QHBoxLayout;
    content->setSpacing(0);
    pageLayout->addLayout(content);

    m_viewStack = new QStackedWidget(this);
    m_viewStack->setStyleSheet(QStringLiteral("QStackedWidget{background-color:#ffffff;border:none;}"));
    m_viewStack->setMouseTracking(true);

    // Left panel: mat count, copies and the card column.
    auto* panelFrame = new QFrame(this);
    m_materSetFrame = panelFrame;
    panelFrame->setMouseTracking(true);
    panelFrame->setObjectName(QStringLiteral("MAKE_MATER_SET_FRME"));
    panelFrame->setFixedWidth(330);
    auto* panel = new QVBoxLayout(panelFrame);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(20);
    QFont panelFont = panelFrame->font();
    panelFont.setPixelSize(16);

    // The panel's rows and its heading are laid out in the direction the
    // program's language is written in (the application itself stays left
    // to right): in Arabic the words stand at the right edge, the counts and
    // buttons at the left.
    const Qt::LayoutDirection reading = QLocale().textDirection();
    auto* first = new QFrame(panelFrame);
    first->setMouseTracking(true);
    first->setLayoutDirection(reading);
    auto* firstLayout = new QVBoxLayout(first);
    firstLayout->setContentsMargins(20, 20, 20, 0);
    firstLayout->setSpacing(20);
    auto* countRow = new QHBoxLayout;
    countRow->setContentsMargins(0, 0, 0, 0);
    // The word takes the row and starts it, the count ends it, whichever
    // way the row reads.
    auto* matCount = new QLabel(tr("cut_MatCount"), first);
    matCount->setWordWrap(true);
    matCount->setFont(panelFont);
    matCount->setAlignment(lineStart(reading));
    m_plateCountLabel = new QLabel(QLocale().toString(1), first);
    m_plateCountLabel->setFont(panelFont);
    m_plateCountLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    countRow->addWidget(matCount, 1);
    countRow->addWidget(m_plateCountLabel);
    firstLayout->addLayout(countRow);

    auto* copiesRow = new QHBoxLayout;
    copiesRow->setContentsMargins(0, 0, 0, 0);
    copiesRow->setSpacing(12);
    auto* copiesText = new QLabel(tr("cut_NumberOfMake"), first);
    copiesText->setWordWrap(true);
    copiesText->setFont(panelFont);
    copiesText->setAlignment(lineStart(reading));
    const auto countButton = [first](const QString& icon) {
        auto* b = new QPushButton(first);
        b->setFixedSize(24, 24);
        b->setStyleSheet(QStringLiteral("background:transparent;border:none;"));
        b->setIconSize(QSize(24, 24));
        b->setCursor(Qt::PointingHandCursor);
        b->setIcon(QIcon(icon));
        return b;
    };
    m_subCountButton = countButton(QStringLiteral(":/images/Make_icon/sub_count.png"));
    m_subCountButton->setEnabled(false);
    m_addCountButton = countButton(QStringLiteral(":/images/Make_icon/add_count.png"));
    m_countEdit = new QLineEdit(first);
    m_countEdit->setObjectName(QStringLiteral("MAKE_COUNT_LE"));
    m_countEdit->setFixedSize(36, 24);
    m_countEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_countEdit->setAlignment(Qt::AlignCenter);
    showCopies(1);
    // Whole numbers in the language's digits or Latin ones.
    m_countEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^-?[%1]+$").arg(NumberText::digitClass())), m_countEdit));
    m_countLabel = new QLabel(first);
    m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countLabel->setFont(panelFont);
    m_countLabel->hide();
    copiesRow->addWidget(copiesText);
    copiesRow->addStretch();
    copiesRow->addWidget(m_subCountButton);
    copiesRow->addWidget(m_countEdit);
    copiesRow->addWidget(m_addCountButton);
    copiesRow->addWidget(m_countLabel);
    firstLayout->addLayout(copiesRow);
    auto* separator = new QFrame(first);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("border: 1px solid #EAEAEA;"));
    firstLayout->addWidget(separator);
    panel->addWidget(first);

    auto* second = new QVBoxLayout;
    second->setContentsMargins(0, 0, 0, 0);
    second->setSpacing(0);
    // The heading, 24 px in from the edge where its line starts.
    auto* headerRow = new QWidget(panelFrame);
    headerRow->setLayoutDirection(reading);
    auto* header = new QHBoxLayout(headerRow);
    header->setContentsMargins(forReading(QMargins(24, 0, 0, 16), reading));
    header->setSpacing(0);
    auto* padTitle = new QLabel(tr("cut_mat_Pad_settings"), headerRow);
    QFont bold = panelFont;
    bold.setWeight(75);
    padTitle->setFont(bold);
    padTitle->setAlignment(lineStart(reading));
    header->addWidget(padTitle);
    second->addWidget(headerRow);
    m_cardScrollArea = new QScrollArea(this);
    m_cardScrollArea->setWidgetResizable(true);
    m_cardScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_cardScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_cardScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cardScrollArea->setMouseTracking(true);
    auto* cardFrame = new QFrame(m_cardScrollArea);
    cardFrame->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));
    cardFrame->setFixedWidth(400);
    cardFrame->setMouseTracking(true);
    cardFrame->setAcceptDrops(true);
    m_cardLayout = new Jxen::JxFlowLayout(cardFrame, -1, -1, -1);
    m_cardLayout->setSpacing(26);
    m_cardLayout->setContentsMargins(28, 1, 24, 24);
    m_cardScrollArea->setWidget(cardFrame);
    second->addWidget(m_cardScrollArea);
    panel->addLayout(second);
    content->addWidget(panelFrame);

    // Right side: the canvas page and the grid of all mats.
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    auto* canvasPage = new QFrame(m_viewStack);
    auto* canvasColumn = new QVBoxLayout(canvasPage);
    canvasColumn->setContentsMargins(0, 0, 0, 0);
    canvasColumn->setSpacing(0);
    auto* canvasRow = new QHBoxLayout;
    canvasRow->setContentsMargins(0, 0, 0, 0);
    canvasRow->setSpacing(0);
    auto* canvasArea = new QScrollArea(canvasPage);
    canvasArea->setWidgetResizable(true);
    canvasArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    canvasArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvasArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvasArea->setMouseTracking(true);
    m_canvasView = new CanvasView(this, PlateStyle(0));
    m_canvasView->setPlateType(PlateStyle(0));
    m_canvasView->setMouseTracking(true);
    canvasArea->setWidget(m_canvasView);
    m_canvasVBar = new QScrollBar(Qt::Vertical, this);
    m_canvasHBar = new QScrollBar(Qt::Horizontal, this);
    canvasRow->addWidget(canvasArea);
    canvasRow->addWidget(m_canvasVBar);
    canvasColumn->addLayout(canvasRow);
    canvasColumn->addWidget(m_canvasHBar);
    m_viewStack->addWidget(canvasPage);
    m_gridPage = new GridPreviewPage(this);
    m_viewStack->addWidget(m_gridPage);
    right->addWidget(m_viewStack);

    createScaleFrame();

    m_hiddenButton = new QPushButton(this);
    QFont hiddenFont = bold;
    hiddenFont.setPixelSize(14);
    m_hiddenButton->setFont(hiddenFont);
    m_hiddenButton->setObjectName(QStringLiteral("MAKE_SCALE_PB"));
    m_hiddenButton->setCursor(Qt::PointingHandCursor);
    m_hiddenButton->setFixedHeight(40);
    m_hiddenButton->hide();
    m_hiddenButton->setIconSize(QSize(20, 20));
    m_hiddenButton->setIcon(QIcon(QStringLiteral(":/images/Make_icon/hideOpt.png")));
    m_hiddenButton->setText(tr("cut_Hidden") + QLatin1Char(' ') + QStringLiteral("0"));
    m_hiddenButton->setContentsMargins(16, 0, 16, 0);

    m_plateListView = initPlateListView();

    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_nextButton->setFixedHeight(40);
    m_nextButton->setMinimumWidth(112);
    m_nextButton->setText(tr("cut_Next"));
    m_nextButton->setCursor(Qt::PointingHandCursor);
    m_nextButton->adjustSize();

    content->addLayout(right);
    setLayout(pageLayout);

    // Connections of the tree.
    connect(m_subCountButton, &QPushButton::clicked, this, [this] { copiesStep(false); });
    connect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
    connect(m_addCountButton, &QPushButton::clicked, this, [this] { copiesStep(true); });
    connect(m_canvasHBar, &QScrollBar::valueChanged, this, &MakePageWindow::slot_canvasHBarValueChanged);
    connect(m_canvasView, &CanvasView::sig_updateElementData, this,
            [this](QMap<int, ELEMENT_INFO> data) { slot_updateElementData(m_currentIndex, data); });
    const auto repaint = [this](int) {
        if (m_canvasView)
            m_canvasView->update();
    };
    connect(canvasArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(canvasArea->verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(m_canvasView, &CanvasView::sig_canvasScale, this, &MakePageWindow::showZoom);
    connect(m_canvasView, &CanvasView::sig_movePlate, this, &MakePageWindow::slot_addMovePlate);
    connect(m_canvasView, &CanvasView::sig_hideElementInfo, this, &MakePageWindow::slot_hideElementInfo);
    connect(m_canvasView, &CanvasView::sig_scrollBarMaxValueChange, this, &MakePageWindow::slot_canvasScrollRange);
    connect(m_canvasView, &CanvasView::sig_vBarValueChange, this, &MakePageWindow::slot_canvasWheel);
    connect(m_gridPage, &GridPreviewPage::sig_selectIndex, this, &MakePageWindow::slot_gridPlateClicked);
    connect(m_gridPage, &GridPreviewPage::sig_dragMove, this, &MakePageWindow::slot_thumbnailMoved);
    connect(m_hiddenButton, &QPushButton::clicked, this, [this] {
        if (!m_hideElementList)
            return;
        placeHideElementList();
        m_hideElementList->show();
        m_hideElementList->raise();
        m_hideElementList->setFocus(Qt::OtherFocusReason);
    });
    connect(m_nextButton, &QPushButton::clicked, this, &MakePageWindow::slot_next);
}

void MakePageWindow::createHideElementListWidget()
{
    if (m_hideElementList)
        return;
    m_hideElementList = new MakeHideElementListFrame(this);
    m_hideElementList->hide();
    placeHideElementList();
    connect(m_hideElementList, &MakeHideElementListFrame::sig_updateSize, this, [this](bool state) {
        if (m_hiddenButton)
            m_hiddenButton->setVisible(state);
    });
    connect(m_hideElementList, &MakeHideElementListFrame::sig_showElement, this, &MakePageWindow::slot_showElement);
}

void MakePageWindow::copiesStep(bool plus)
{
    disconnect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
    int n = typedCopies();
    if (plus) {
        if (n >= kMaxCopies - 1) {
            n = kMaxCopies;
            m_addCountButton->setEnabled(false);
        } else {
            n = n + 1;
            m_addCountButton->setEnabled(true);
        }
        m_subCountButton->setEnabled(true);
    } else {
        if (n > 2) {
            n = n - 1;
            m_subCountButton->setEnabled(true);
        } else {
            n = 1;
            m_subCountButton->setEnabled(false);
        }
        m_addCountButton->setEnabled(true);
    }
    showCopies(n);
    slot_apply();
    connect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
}

void MakePageWindow::showZoom(int scale)
{
    if (!m_scaleButton)
        return;
    m_scaleButton->setProperty("scale", scale);
    m_scaleButton->setText(QStringLiteral("%1%").arg(scale));
    m_zoomOutButton->setEnabled(scale != 30);
    m_zoomInButton->setEnabled(scale != 600);
}

void MakePageWindow::scrollCardIntoView(QWidget* card)
{
    if (!m_cardScrollArea || !card)
        return;
    m_cardScrollArea->ensureWidgetVisible(card, 50, 50);
    m_cardScrollArea->horizontalScrollBar()->setValue(0);
}

void MakePageWindow::reopenCardForEditing(MaterSetWidget* card)
{
    scrollCardIntoView(card);
    card->setEditEnabled(true);
    card->setExecState(true);
    for (MaterSetWidget* c : qAsConst(m_cards))
        if (c)
            c->setAcceptDropsState(true);
    // The mirror note opens from its button only (see startFirstJobCard).
}

void MakePageWindow::slot_thumbnailMoved(int position, int fromIndex)
{
    MaterSetWidget* moved = m_cards.value(fromIndex, nullptr);
    if (!moved || !m_cardLayout)
        return;
    MaterSetWidget* atPlace = m_cards.value(position, nullptr);
    const int p = atPlace ? m_cardLayout->indexOf(atPlace) : -1;
    m_cardLayout->insertWidget(position < fromIndex ? p + 1 : p + 2, moved);

    m_cards.clear();
    int n = 0;
    for (int i = 0; i < m_cardLayout->count(); ++i) {
        auto* card = qobject_cast<MaterSetWidget*>(m_cardLayout->itemAt(i)->widget());
        if (!card)
            continue;
        ++n;
        card->setSortIndex(n);
        card->setIndex(n);
        m_cards.insert(n, card);
        if (card->isChecked())
            m_currentIndex = n;
    }
    if (m_dropIndicator) {
        m_cardLayout->removeWidget(m_dropIndicator);
        m_dropIndicator->hide();
    }
    scrollCardIntoView(moved);

    PlatePushButton* thumb = m_plateButtons.value(fromIndex, nullptr);
    if (!thumb || !m_plateListLayout)
        return;
    PlatePushButton* thumbAtPlace = m_plateButtons.value(position, nullptr);
    const int at = thumbAtPlace ? m_plateListLayout->indexOf(thumbAtPlace) : -1;
    m_plateListLayout->insertWidget(thumbAtPlace ? at + 1 : 0, thumb);
    renumberStripButtons();
}

void MakePageWindow::renumberStripButtons()
{
    if (!m_plateListLayout)
        return;
    m_plateButtons.clear();
    PlatePushButton* checked = nullptr;
    int n = 0;
    for (int i = 0; i < m_plateListLayout->count(); ++i) {
        auto* t = qobject_cast<PlatePushButton*>(m_plateListLayout->itemAt(i)->widget());
        if (!t)
            continue;
        t->setIndex(++n);
        m_plateButtons.insert(n, t);
        if (t->isChecked())
            checked = t;
    }
    if (checked && m_plateListArea) {
        m_plateListArea->ensureWidgetVisible(checked, 50, 50);
        m_plateListArea->verticalScrollBar()->setValue(0);
    }
}

// ---- Device connections ----

void MakePageWindow::connectDeviceSignals()
{
    auto* dm = &Jxen::DeviceManager::instance();
    using D = Jxen::DeviceManager;
    using P = MakePageWindow;
    connectAdapterK7(true);
    connect(dm, &D::sig_continueCutting, this, &P::slot_continueCutting, Qt::UniqueConnection);
    connect(dm, &D::sig_reSendCuttData, this, &P::slot_reSendCuttData, Qt::UniqueConnection);
    connect(&JxLogManager::Instance(), &JxLogManager::PCPerformanceCutLog, this, &P::PCPerformanceCutLogWithLog,
            Qt::UniqueConnection);
}

void MakePageWindow::slot_confirmDisconnectDeviceInMake()
{
    emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("confirmDisconnectDeviceInMake"), QString());
    hideShadowMask();
    if (m_loadingWidget)
        m_loadingWidget->close();
    if (m_pauseWidget)
        m_pauseWidget->close();
    m_isCutting = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
    MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr);
    if (!card)
        return;
    reopenCardForEditing(card);
}

void MakePageWindow::slot_closeConnectionView()
{
    if (!isVisible() || !m_makeStarted)
        return;
    Common* common = Common::Instance();
    if (common->getCurrentDevice().series == Jxen::JxConfigManager::instance()->getLastConnectedModelToMake()) {
        if (common->isCommonMachine() && m_unloadOnReconnect)
            emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("onMakeUnload"), QStringLiteral("1"));
        m_unloadOnReconnect = false;
        return;
    }
    // The user changed machines during the job.
    emit sig_cancel();
    if (common->isGuide())
        emit sig_guideRestartAtMake();
}

void MakePageWindow::slot_mainWindowResize(const QSize& size)
{
    if (m_wrongBladeBox)
        m_wrongBladeBox->setFixedSize(size);
}

// ---- Resets ----

void MakePageWindow::metricChange(bool inch)
{
    for (MaterSetWidget* card : qAsConst(m_cards))
        if (card)
            card->metricChange(inch);
}
