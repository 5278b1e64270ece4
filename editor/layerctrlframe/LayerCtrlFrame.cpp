// The layer panel's frame: its form, the tutorial button, the ten tool
// buttons, the merge menu, the panel shortcuts, the tab switching and the
// tool state from the document's property reports.

#include "LayerCtrlFrame.h"
#include "LayerPagePlan.h"
#include "LayerPageView.h"

#include "CanvasKeys.h"
#include "Dll_Dialog.h"
#include "EditorHost.h"
#include "ItemWarnFrame.h"
#include "JxFlowLayout.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kIconDir = QStringLiteral(":/images/Layer_icon/");

QString layerIcon(const QString& name)
{
    return kIconDir + name;
}

QFrame* newLine(QWidget* parent, const char* name, int height, const char* style)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedHeight(height);
    line->setStyleSheet(QLatin1String(style));
    line->setFrameShape(QFrame::StyledPanel);
    line->setFrameShadow(QFrame::Raised);
    return line;
}

QPushButton* newTab(QWidget* parent, const char* name, int pointSize)
{
    auto* tab = new QPushButton(parent);
    tab->setObjectName(QLatin1String(name));
    canvaskeys::leaveKeysWithCanvas(tab);
    tab->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tab->setMaximumHeight(20);
    tab->setCheckable(true);
    QFont font = tab->font();
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(true);
    font.setWeight(75);
    tab->setFont(font);
    return tab;
}

}  // namespace

// ---- Form -----------------------------------------------------------------------------------

void LayerCtrlFrameForm::setupUi(QFrame* panel)
{
    if (panel->objectName().isEmpty())
        panel->setObjectName(QStringLiteral("LayerCtrlFrame"));
    panel->resize(490, 483);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(1);

    verticalLayout_2 = new QVBoxLayout(panel);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    frame_3 = new QFrame(panel);
    frame_3->setObjectName(QStringLiteral("frame_3"));
    frame_3->setFixedHeight(50);
    frame_3->setFrameShape(QFrame::NoFrame);
    frame_3->setFrameShadow(QFrame::Raised);
    gridLayout_2 = new QGridLayout(frame_3);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 2, 3, 12);
    gridLayout_2->addLayout(horizontalLayout, 0, 0);
    verticalLayout_2->addWidget(frame_3);

    frame = newLine(panel, "frame", 2, "border: 1px solid #EAEAEA;");
    verticalLayout_2->addWidget(frame);

    horizontalLayout_4 = new QHBoxLayout();
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    const QMargins tabMargins = horizontalLayout_4->contentsMargins();
    horizontalLayout_4->setContentsMargins(tabMargins.left(), 10, tabMargins.right(), 10);
    layersPb = newTab(panel, "layersPb", 9);
    colorSyncPb = newTab(panel, "colorSyncPb", 0);
    buttonGroup = new QButtonGroup(panel);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->setExclusive(true);
    buttonGroup->addButton(layersPb);
    buttonGroup->addButton(colorSyncPb);
    layersPb->setChecked(true);
    horizontalLayout_4->addWidget(layersPb, 1);
    horizontalLayout_4->addWidget(colorSyncPb, 2);
    verticalLayout_2->addLayout(horizontalLayout_4);

    frame_2 = newLine(panel, "frame_2", 2, "border: 2px solid #EAEAEA;");
    verticalLayout_2->addWidget(frame_2);

    stackedWidget = new QStackedWidget(panel);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    page = new QWidget();
    page->setObjectName(QStringLiteral("page"));
    gridLayout = new QGridLayout(page);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 10, 0, 0);
    layerOptHlay = new QHBoxLayout();
    layerOptHlay->setObjectName(QStringLiteral("layerOptHlay"));
    layerOptHlay->setSpacing(30);
    const QMargins opt = layerOptHlay->contentsMargins();
    layerOptHlay->setContentsMargins(6, opt.top(), opt.right(), 15);
    layerOptHlay->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(layerOptHlay, 0, 0);
    vlay_layer = new QVBoxLayout();
    vlay_layer->setObjectName(QStringLiteral("vlay_layer"));
    gridLayout->addLayout(vlay_layer, 1, 0);
    gridLayout->setRowStretch(1, 1);
    stackedWidget->addWidget(page);

    page_2 = new QWidget();
    page_2->setObjectName(QStringLiteral("page_2"));
    gridLayout_5 = new QGridLayout(page_2);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setSpacing(0);
    gridLayout_5->setContentsMargins(0, 10, 0, 0);
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    const QMargins hint = horizontalLayout_3->contentsMargins();
    horizontalLayout_3->setContentsMargins(24, hint.top(), hint.right(), hint.bottom());
    label = new QLabel(page_2);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedHeight(40);
    QFont hintFont = label->font();
    hintFont.setPointSize(12);
    label->setFont(hintFont);
    horizontalLayout_3->addWidget(label);
    verticalLayout->addLayout(horizontalLayout_3);
    vlay_color = new QVBoxLayout();
    vlay_color->setObjectName(QStringLiteral("vlay_color"));
    verticalLayout->addLayout(vlay_color, 1);
    gridLayout_5->addLayout(verticalLayout, 0, 0);
    stackedWidget->addWidget(page_2);
    verticalLayout_2->addWidget(stackedWidget);

    retranslateUi(panel);
    stackedWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(panel);
}

void LayerCtrlFrameForm::retranslateUi(QFrame* panel)
{
    panel->setWindowTitle(QCoreApplication::translate("LayerCtrlFrame", "Frame"));
    layersPb->setText(QCoreApplication::translate("LayerCtrlFrame", "cut_layer"));
    colorSyncPb->setText(QCoreApplication::translate("LayerCtrlFrame", "cut_colorSync"));
    label->setText(QCoreApplication::translate("LayerCtrlFrame", "cut_LongPressAndDrag"));
}

// ---- Construction ---------------------------------------------------------------------------

LayerCtrlFrame::LayerCtrlFrame(QWidget* parent) : QFrame(parent), m_ui(new LayerCtrlFrameForm)
{
    LayerCtrlFrameItem::registerPictures();
    m_ui->setupUi(this);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setFocus(Qt::NoFocusReason);
    setAcceptDrops(true);
    setObjectName(QStringLiteral("LAYER_BK"));
    setAttribute(Qt::WA_InputMethodEnabled);
    installEventFilter(this);
    initLayerWin();
    initColorWin();
    createMergeMenu();
    setShortcutkeyOpt();
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setInterval(50);
    connect(m_scrollTimer, &QTimer::timeout, this, &LayerCtrlFrame::scrollDown);
}

LayerCtrlFrame::~LayerCtrlFrame()
{
    // The pages' views and orders go before the rows they list.
    delete m_layerView;
    delete m_colourView;
    delete m_layerLayout;
    delete m_colorLayout;
    delete m_ui;
}

JxPushButton* LayerCtrlFrame::newToolButton(const QString& key, const QString& iconName, const char* description,
                                            const char* name, const QString& picture)
{
    auto* button = new JxPushButton(this, BTN_ICON);
    button->setObjectName(QStringLiteral("ICON_BTN"));
    button->setEnabled(false);
    canvaskeys::leaveKeysWithCanvas(button);
    button->setFixedSize(24, 24);
    button->setPixmapSize(20, 20);
    button->setProperty("key", key);
    button->setIconPath(layerIcon(iconName));
    button->setToolTip(tr(description), tr(name), picture);
    return button;
}

void LayerCtrlFrame::setToolIcon(JxPushButton* button, const QString& iconName)
{
    // Every property report sets the icons: a picture read again for each
    // of them costs more than the rest of the report's tool state.
    const QString path = layerIcon(iconName);
    if (button->iconPath() != path)
        button->setIconPath(path);
}

void LayerCtrlFrame::emitKey(const QString& key)
{
    emit sig_mergeType(key, QString());
}

void LayerCtrlFrame::initLayerWin()
{
    m_ui->label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont labelFont = m_ui->label->font();
    labelFont.setPixelSize(12);
    m_ui->label->setFont(labelFont);
    m_ui->page->setObjectName(QStringLiteral("LAYER_WIDGET_BK"));
    m_ui->page_2->setObjectName(QStringLiteral("LAYER_WIDGET_BK"));
    for (QPushButton* tab : {m_ui->layersPb, m_ui->colorSyncPb}) {
        tab->setObjectName(QStringLiteral("LAYER_TAB_PB"));
        tab->setCursor(Qt::PointingHandCursor);
        QFont font = tab->font();
        font.setPixelSize(14);
        tab->setFont(font);
    }

    m_newhandButton = new JxPushButton(this, BTN_PLAIN);
    m_newhandButton->setObjectName(QStringLiteral("LAYER_NEWHAND_PB"));
    canvaskeys::leaveKeysWithCanvas(m_newhandButton);
    m_newhandButton->setFixedHeight(28);
    m_newhandButton->setVisible(true);
    m_newhandButton->setToolTip(tr("cut_ViewTutorial"), QString(), QString());

    m_deleteButton = newToolButton(QStringLiteral("delete"), QStringLiteral("delete.png"),
                                   QT_TR_NOOP("cut_DeleteLayerFromCanvas"), QT_TR_NOOP("cut_DeleteImage"), QString());
    m_groupButton = newToolButton(QStringLiteral("group"), QStringLiteral("group.png"),
                                  QT_TR_NOOP("cut_MergeMultipleLayers"), QT_TR_NOOP("cut_GroupLayers"), QString());
    m_ungroupButton = newToolButton(QStringLiteral("ungroup"), QStringLiteral("ungroup.png"),
                                    QT_TR_NOOP("cut_UngroupLayerMultipleLayers"), QT_TR_NOOP("cut_Ungroup"), QString());
    m_copyButton = newToolButton(QStringLiteral("copyPaste"), QStringLiteral("copy.png"),
                                 QT_TR_NOOP("cut_CopyLayerToCanvas"), QT_TR_NOOP("cut_CopyAndPaste"), QString());
    m_undoButton = newToolButton(QStringLiteral("undo"), QStringLiteral("undo.png"), QT_TR_NOOP("cut_UndoPrevious"),
                                 QT_TR_NOOP("cut_Undo"), QString());
    m_redoButton = newToolButton(QStringLiteral("redo"), QStringLiteral("redo.png"), QT_TR_NOOP("cut_RedoUndone"),
                                 QT_TR_NOOP("cut_Redo"), QString());
    m_sliceButton =
        newToolButton(QStringLiteral("slice"), QStringLiteral("slice.png"), QT_TR_NOOP("cut_PlaceholderSlice"),
                      QT_TR_NOOP("cut_slice"), layerIcon(QStringLiteral("layer_slice.gif")));
    m_mergeButton =
        newToolButton(QStringLiteral("merge"), QStringLiteral("merge.png"), QT_TR_NOOP("cut_PlaceholderMerge"),
                      QT_TR_NOOP("cut_merge"), layerIcon(QStringLiteral("layer_merge.gif")));
    m_attachButton =
        newToolButton(QStringLiteral("attach"), QStringLiteral("attach.png"), QT_TR_NOOP("cut_PlaceholderAttach"),
                      QT_TR_NOOP("cut_attach"), layerIcon(QStringLiteral("layer_attach.gif")));
    m_attachButton->setProperty("merge_type", QStringLiteral("attach"));
    m_flatButton =
        newToolButton(QStringLiteral("flat"), QStringLiteral("flat.png"), QT_TR_NOOP("cut_PlaceholderFlatten"),
                      QT_TR_NOOP("cut_flat"), layerIcon(QStringLiteral("layer_flat.gif")));
    m_flatButton->setProperty("merge_type", QStringLiteral("flat"));
    m_ungroupButton->hide();

    QHBoxLayout* header = m_ui->horizontalLayout;
    header->addWidget(m_newhandButton);
    header->addStretch();
    header->addWidget(m_deleteButton);
    header->addStretch();
    header->addWidget(m_groupButton);
    header->addWidget(m_ungroupButton);
    header->addStretch();
    header->addWidget(m_copyButton);
    header->addStretch();
    header->addWidget(m_undoButton);
    header->addStretch();
    header->addWidget(m_redoButton);
    header->addStretch();
    for (JxPushButton* button : {m_sliceButton, m_mergeButton, m_attachButton, m_flatButton})
        m_ui->layerOptHlay->addWidget(button);
    m_ui->layerOptHlay->addStretch();

    // Buttons read their word when clicked: updateTool may have changed it.
    for (JxPushButton* button :
         {m_deleteButton, m_ungroupButton, m_copyButton, m_undoButton, m_redoButton, m_sliceButton}) {
        connect(button, &JxPushButton::clicked, this,
                [this, button]() { emitKey(button->property("key").toString()); });
    }
    connect(m_groupButton, &JxPushButton::clicked, this, [this]() {
        m_selectItems.clear();
        m_selectIds.clear();
        emitKey(m_groupButton->property("key").toString());
    });
    for (JxPushButton* button : {m_attachButton, m_flatButton}) {
        connect(button, &JxPushButton::clicked, this,
                [this, button]() { emitKey(button->property("merge_type").toString()); });
    }
    connect(m_mergeButton, &JxPushButton::clicked, this, &LayerCtrlFrame::openMergeMenu);

    m_layerArea = new QScrollArea();
    m_layerArea->setObjectName(QStringLiteral("UPLOAD_AREA_BAK"));
    m_layerArea->setWidgetResizable(true);
    m_layerArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_layerArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_layerArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_layerArea->setMouseTracking(true);
    m_layerArea->viewport()->setMouseTracking(true);
    // A click on a row gives the panel the keyboard, whose keys the design
    // window carries out (the arrows move the selection): a scroll area
    // taking the focus would scroll by them instead.
    m_layerArea->setFocusPolicy(Qt::NoFocus);
    auto* layerFrame = new QFrame(this);
    layerFrame->setObjectName(QStringLiteral("LAYER_FRAME_BK"));
    layerFrame->setMouseTracking(true);
    // The page's rows in their order; the page's view places them.
    m_layerLayout = new Jxen::JxFlowLayout(0, 0, 0);
    m_layerArea->setWidget(layerFrame);
    m_ui->vlay_layer->addWidget(m_layerArea);
    m_layerView = new LayerPageView(m_layerArea, layerFrame, m_layerLayout, this);
    // The rows take the view's width whenever it changes: the panel
    // resized, or a vertical scroll bar shown or hidden.
    m_layerArea->viewport()->installEventFilter(this);

    connect(m_layerArea->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &LayerCtrlFrame::slot_updateItemOptPos);
    connect(m_ui->layersPb, &QPushButton::clicked, this, [this]() { m_ui->stackedWidget->setCurrentIndex(0); });
    connect(m_ui->colorSyncPb, &QPushButton::clicked, this, [this]() { m_ui->stackedWidget->setCurrentIndex(1); });
    // A colour page that waited while hidden is made now.
    connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            colourPageShown();
    });
    // The canvas manager's notice that the canvas was replaced by a new one,
    // relayed by the application frame.
    connect(EditorHost::instance(), &EditorHost::canvasGuideShown, m_newhandButton, &QWidget::show);
    initLayerCtrlFrameNewHand();
}

void LayerCtrlFrame::initColorWin()
{
    m_colorArea = new QScrollArea();
    m_colorArea->setObjectName(QStringLiteral("UPLOAD_AREA_BAK"));
    m_colorArea->setWidgetResizable(true);
    m_colorArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_colorArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_colorArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_colorArea->setMouseTracking(true);
    m_colorArea->setFocusPolicy(Qt::NoFocus);
    auto* colorFrame = new QFrame(this);
    colorFrame->setObjectName(QStringLiteral("LAYER_FRAME_BK"));
    colorFrame->setMinimumSize(100, 100);
    colorFrame->setMouseTracking(true);
    m_colorLayout = new Jxen::JxFlowLayout(0, 0, 0);
    m_colorArea->setWidget(colorFrame);
    m_ui->vlay_color->addWidget(m_colorArea);
    m_colourView = new LayerPageView(m_colorArea, colorFrame, m_colorLayout, this);
    m_colorArea->viewport()->installEventFilter(this);
}

void LayerCtrlFrame::initLayerCtrlFrameNewHand()
{
    auto* row = new QHBoxLayout(m_newhandButton);
    row->setContentsMargins(10, 0, 0, 0);
    row->setSpacing(0);
    auto* label = new QLabel(tr("cut_ViewTutorials"), m_newhandButton);
    QFont font = label->font();
    font.setPixelSize(14);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("LAYER_ITEM_PB"));
    canvaskeys::leaveKeysWithCanvas(close);
    close->setFixedSize(30, m_newhandButton->height());
    close->setIcon(QIcon(layerIcon(QStringLiteral("close10x10.png"))));
    close->setIconSize(close->size());
    row->addWidget(label, 1);
    row->addWidget(close, 0);
    connect(close, &QPushButton::clicked, m_newhandButton, &QWidget::hide);
    qCDebug(lcDorvik) << "layer tutorial button widths" << label->width() << close->width();
    m_newhandButton->setFixedWidth(label->width() + close->width() + 10);
    connect(m_newhandButton, &JxPushButton::clicked, this, &LayerCtrlFrame::sig_LayerCtrlFramHelp);
}

void LayerCtrlFrame::createMergeMenu()
{
    m_mergeMenu = new Jxen::JxToolMenu(this);
    const struct {
        const char* key;
        const char* text;
        const char* description;
        const char* name;
        const char* picture;
        const char* icon;
        bool separatorAfter;
    } entries[] = {
        {"weld", QT_TR_NOOP("cut_weld"), QT_TR_NOOP("cut_weld_explain"), QT_TR_NOOP("cut_weld"), "layer_merge_weld.gif",
         "weld.png", true},
        {"unified", QT_TR_NOOP("cut_unify"), QT_TR_NOOP("cut_unify_explain"), QT_TR_NOOP("cut_unify"),
         "layer_merge_unify.gif", "unify.png", false},
        {"sub", QT_TR_NOOP("cut_subtract"), QT_TR_NOOP("cut_subtract_explain"), QT_TR_NOOP("cut_subtract"),
         "layer_merge_sub.gif", "sub.png", false},
        {"intersect", QT_TR_NOOP("cut_intersect"), QT_TR_NOOP("cut_intersect_explain"), QT_TR_NOOP("cut_intersect"),
         "layer_merge_intersect.gif", "intersect.png", false},
        {"difference", QT_TR_NOOP("cut_differenceSet"), QT_TR_NOOP("cut_differenceSet_explain"),
         QT_TR_NOOP("cut_differenceSet"), "layer_merge_diffrenceSet.gif", "difference.png", true},
        {"merge_undo", QT_TR_NOOP("cut_UndoDifferrnce"), QT_TR_NOOP("cut_UndoMerge"), nullptr, nullptr, "undo.png",
         false},
        {"merge_merge", QT_TR_NOOP("cut_mergeLayers"), QT_TR_NOOP("cut_mergeLayers"), nullptr, nullptr,
         "merge_merge.png", false},
    };
    for (const auto& entry : entries) {
        auto* button = new JxPushButton(this, BTN_TEXT);
        button->setObjectName(QStringLiteral("ICON_BTN"));
        button->setFontSize(14);
        button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        button->setFixedHeight(30);
        button->setText(tr(entry.text));
        const QString key = QLatin1String(entry.key);
        button->setProperty("key", key);
        if (key == QLatin1String("merge_undo"))
            button->setProperty("value", key);
        button->setToolTip(tr(entry.description), entry.name ? tr(entry.name) : QString(),
                           entry.picture ? layerIcon(QLatin1String(entry.picture)) : QString());
        button->setIconPath(layerIcon(QLatin1String(entry.icon)));
        m_mergeMenu->addActionWidget(button);
        if (entry.separatorAfter)
            m_mergeMenu->addSeparator();
        connect(button, &JxPushButton::clicked, this, [this, button]() {
            const bool undo = button->property("key").toString() == QLatin1String("merge_undo");
            emitKey(button->property(undo ? "value" : "key").toString());
            m_mergeMenu->hide();
        });
    }
}

void LayerCtrlFrame::openMergeMenu()
{
    if (!m_mergeMenu)
        return;
    m_mergeMenu->move(m_mergeButton->mapToGlobal(QPoint(-10, m_mergeButton->height() - 10)));
    QTimer::singleShot(m_menuDelayMs, this, [this]() {
        emit sig_menuShow();
        m_mergeMenu->show();
        m_mergeMenu->fitToContents();
    });
}

void LayerCtrlFrame::setShortcutkeyOpt()
{
    // Active while the panel itself has the focus. In the design window it
    // never does (the canvas is its focus proxy): there the canvas's own
    // keys serve, and these would make them ambiguous.
    const QList<QPair<int, QString>> words = {
        {Qt::CTRL | Qt::Key_Plus, QStringLiteral("zoom_plus")},
        {Qt::CTRL | Qt::Key_Minus, QStringLiteral("zoom_minus")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight, QStringLiteral("layerTop")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft, QStringLiteral("layerBottom")},
        {Qt::CTRL | Qt::Key_0, QStringLiteral("zoom_1")},
    };
    for (const auto& entry : words) {
        const QString word = entry.second;
        LayerCtrlFrameItem::addFocusShortcut(this, entry.first, [this, word]() { emitKey(word); });
    }
    LayerCtrlFrameItem::addFocusShortcut(this, Qt::CTRL | Qt::SHIFT | Qt::Key_G, [this]() {
        if (m_ungroupButton->isEnabled())
            emitKey(m_ungroupButton->property("key").toString());
    });
}

JxPushButton* LayerCtrlFrame::toolButton(const QString& key) const
{
    for (JxPushButton* button : {m_undoButton, m_redoButton, m_groupButton, m_ungroupButton, m_copyButton,
                                 m_deleteButton, m_sliceButton, m_mergeButton, m_attachButton, m_flatButton})
        if (button->property("key").toString() == key)
            return button;
    return nullptr;
}

JxPushButton* LayerCtrlFrame::mergeEntry(const QString& key) const
{
    for (QWidget* widget : m_mergeMenu->actions()) {
        auto* button = qobject_cast<JxPushButton*>(widget);
        if (button && button->property("key").toString() == key)
            return button;
    }
    return nullptr;
}

// ---- Tool state -----------------------------------------------------------------------------

void LayerCtrlFrame::updateTool(QHash<QString, QVariant> report)
{
    updateToolButtons(report);
    updateMergeTool(report);
    updateAttachAndFlatTools(report);
}

// The buttons that a report turns on or off: their icon follows, and the
// group and ungroup buttons take turns (the one that is off gives way to the
// other).
void LayerCtrlFrame::updateToolButtons(const QHash<QString, QVariant>& report)
{
    const struct {
        const char* key;
        JxPushButton* button;
        const char* icon;  // none: the icon stays
        JxPushButton* alternative;
        bool disableAlternative;
    } buttons[] = {{"undo", m_undoButton, "undo", nullptr, false},
                   {"redo", m_redoButton, "redo", nullptr, false},
                   {"copy", m_copyButton, "copy", nullptr, false},
                   {"delete", m_deleteButton, "delete", nullptr, false},
                   {"slice", m_sliceButton, "slice", nullptr, false},
                   {"group", m_groupButton, "group", m_ungroupButton, true},
                   {"ungroup", m_ungroupButton, nullptr, m_groupButton, false}};
    for (const auto& entry : buttons) {
        const QString key = QLatin1String(entry.key);
        if (!report.contains(key))
            continue;
        const bool on = report.value(key).toBool();
        entry.button->setEnabled(on);
        if (entry.alternative)
            showToolOrAlternative(entry.button, entry.alternative, on, entry.disableAlternative);
        if (entry.icon)
            setToolIcon(entry.button, QLatin1String(entry.icon) + (on ? ".png" : "_disable.png"));
    }
}

void LayerCtrlFrame::showToolOrAlternative(JxPushButton* button, JxPushButton* alternative, bool on,
                                           bool disableAlternative)
{
    if (on) {
        button->show();
        if (!alternative->isHidden()) {
            alternative->hide();
            if (disableAlternative)
                alternative->setEnabled(false);
        }
    } else {
        button->hide();
        if (alternative->isHidden())
            alternative->show();
    }
}

// The merge button and, while it is on, the entries of its menu.
void LayerCtrlFrame::updateMergeTool(const QHash<QString, QVariant>& report)
{
    if (!report.contains(QStringLiteral("merge")))
        return;
    const bool on = report.value(QStringLiteral("merge")).toBool();
    m_mergeButton->setEnabled(on);
    if (!on) {
        setToolIcon(m_mergeButton, QStringLiteral("merge_disable.png"));
        if (m_mergeMenu->isVisible())
            m_mergeMenu->hide();
        return;
    }
    setToolIcon(m_mergeButton, QStringLiteral("merge.png"));
    for (QWidget* widget : m_mergeMenu->actions()) {
        if (auto* entry = qobject_cast<JxPushButton*>(widget))
            updateMergeMenuEntry(entry, report);
    }
    m_mergeMenu->fitToContents();
}

void LayerCtrlFrame::updateMergeMenuEntry(JxPushButton* entry, const QHash<QString, QVariant>& report)
{
    const QString key = entry->property("key").toString();
    if (key == QLatin1String("merge_undo")) {
        if (!report.contains(key))
            return;
        const bool shown = report.value(key).toBool();
        entry->setVisible(shown);
        entry->setProperty("adjustSize", false);
        if (shown)
            showMergeUndo(entry, report.value(QStringLiteral("merge_undo_type")).toInt());
    } else if (key == QLatin1String("merge_merge")) {
        if (report.contains(key))
            entry->setVisible(report.value(key).toBool());
    } else {
        entry->setEnabled(report.value(key).toBool());
    }
}

// The undo entry names the merge it undoes (2 unify, 3 subtract,
// 4 intersect, 5 difference, else several).
void LayerCtrlFrame::showMergeUndo(JxPushButton* entry, int mergeType)
{
    const struct {
        int mergeType;
        const char* text;
        const char* value;
    } undos[] = {{2, QT_TR_NOOP("cut_UndoUnification"), "merge_undo_unified"},
                 {3, QT_TR_NOOP("cut_UndoSub"), "merge_undo_sub"},
                 {4, QT_TR_NOOP("cut_UndoIntersect"), "merge_undo_intersect"},
                 {5, QT_TR_NOOP("cut_UndoDifferrnce"), "merge_undo_difference"}};
    const char* key = QT_TR_NOOP("cut_UndoMultiple");
    const char* value = "merge_undo_other";
    for (const auto& undo : undos) {
        if (undo.mergeType == mergeType) {
            key = undo.text;
            value = undo.value;
        }
    }
    const QString text = tr(key);
    entry->setText(text);
    entry->setToolTip(text, QString(), QString());
    entry->setProperty("value", QString::fromLatin1(value));
}

// The attach and flatten buttons, each doing or undoing its step.
void LayerCtrlFrame::updateAttachAndFlatTools(const QHash<QString, QVariant>& report)
{
    const struct {
        JxPushButton* button;
        const char* doKey;
        const char* undoKey;
        const char* description;
        const char* name;
        const char* picture;
        const char* undoDescription;
    } pairs[] = {{m_attachButton, "attach", "unattach", QT_TR_NOOP("cut_PlaceholderAttach"), QT_TR_NOOP("cut_attach"),
                  "layer_attach.gif", QT_TR_NOOP("cut_Separate")},
                 {m_flatButton, "flat", "unflat", QT_TR_NOOP("cut_PlaceholderFlatten"), QT_TR_NOOP("cut_flat"),
                  "layer_flat.gif", QT_TR_NOOP("cut_unFlatten")}};
    for (const auto& pair : pairs) {
        const QString doKey = QLatin1String(pair.doKey);
        const QString undoKey = QLatin1String(pair.undoKey);
        if (!report.contains(doKey) || !report.contains(undoKey))
            continue;
        const bool canDo = report.value(doKey).toBool();
        const bool canUndo = !canDo && report.value(undoKey).toBool();
        pair.button->setEnabled(canDo || canUndo);
        pair.button->setProperty("merge_type", canUndo ? undoKey : doKey);
        if (canUndo) {
            setToolIcon(pair.button, undoKey + QStringLiteral(".png"));
            pair.button->setToolTip(tr(pair.undoDescription), QString(), QString());
        } else {
            setToolIcon(pair.button, doKey + (canDo ? QStringLiteral(".png") : QStringLiteral("_disable.png")));
            pair.button->setToolTip(tr(pair.description), tr(pair.name), layerIcon(QLatin1String(pair.picture)));
        }
    }
}

void LayerCtrlFrame::slot_updateItemOptPos(int value)
{
    for (LayerCtrlFrameItem* row : m_layerItems)
        if (row)
            row->updateItemOptPos(value);
}
