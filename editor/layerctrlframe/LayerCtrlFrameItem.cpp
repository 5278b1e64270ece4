// The layer row: construction, tree links, expand / visibility / selection
// states, taking over element records, the name reactions, the row
// shortcuts and the warning setters.

#include "LayerCtrlFrameItem.h"
#include "LayerCtrlFrame.h"
#include "LayerRecords.h"

#include "CanvasKeys.h"
#include "ItemLabel.h"
#include "JxConfigManager.h"
#include "SVGElement/SVGElement.h"

#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QStyle>

// The row's pictures are in the resource bundle of the design window's
// library (Q_INIT_RESOURCE must be used outside any namespace); the size
// type of the warning signals is registered with them.
static void initLayerResources()
{
    static const bool once = [] {
        Q_INIT_RESOURCE(editor);
        // The warning signals carry the allowed size.
        qRegisterMetaType<CUTSIZE>("CUTSIZE");
        return true;
    }();
    Q_UNUSED(once);
}

namespace {

using layerrecords::attr;
using layerrecords::hidden;
using layerrecords::isMerge;

const QString kIconDir = QStringLiteral(":/images/Layer_icon/");
constexpr int kSmallButtonSize = 16;
constexpr int kSwatchSize = 25;
// The right margin of the button frame: its whole width while it shows no
// button.
constexpr int kButtonsRightMargin = 10;

QString icon(const char* name)
{
    return kIconDir + QLatin1String(name);
}

// The pictures every row shares. They are let go as the application object
// goes: pixmaps destroyed after it, among the process's last destructors,
// would reach the painting system already torn down.
struct RowPictures {
    QHash<QString, QIcon> icons;
    QPixmap group;
    QHash<QString, QPixmap> kinds;
};

RowPictures& rowPictures()
{
    static RowPictures pictures;
    static const bool releasedAtEnd = (qAddPostRoutine([] { rowPictures() = RowPictures(); }), true);
    Q_UNUSED(releasedAtEnd)
    return pictures;
}

// The row's button icons, one shared icon per picture: every row showing it
// draws from the same decoded pixmaps (reading the picture again for each of
// a thousand rows took most of a row's making).
// The picture of that name in `made`, read from its file the first time.
template <typename Picture>
const Picture& pictureOnce(QHash<QString, Picture>& made, const char* name)
{
    const QString path = icon(name);
    auto it = made.find(path);
    if (it == made.end())
        it = made.insert(path, Picture(path));
    return it.value();
}

const QIcon& rowIcon(const char* name)
{
    return pictureOnce(rowPictures().icons, name);
}

// The fixed picture of a row kind, read once.
const QPixmap& kindPicture(const char* name)
{
    return pictureOnce(rowPictures().kinds, name);
}

const QPixmap& groupPicture()
{
    QPixmap& group = rowPictures().group;
    if (group.isNull())
        group = QPixmap(icon("group.png"));
    return group;
}


QPixmap colourSwatch(const QString& colourName)
{
    QPixmap swatch(kSwatchSize, kSwatchSize);
    QColor colour;
    colour.setNamedColor(colourName);
    swatch.fill(colour);
    return swatch;
}

}  // namespace

LayerCtrlFrameItem::LayerCtrlFrameItem(QWidget* parent, LayerCtrlFrameItem* parentItem, int pageKind)
    : QFrame(parent), m_parentItem(parentItem), m_pageKind(pageKind)
{
    registerPictures();
    setFixedHeight(kRowHeight);
    setAcceptDrops(true);
    setMouseTracking(true);
    setProperty("checked", m_checked);
    setAttribute(Qt::WA_InputMethodEnabled);
    installEventFilter(this);
    m_mimeType = QStringLiteral("application/layer-item");
    m_pixmap = groupPicture();
}

namespace {

struct DyingRow {
    const QObject* row = nullptr;
    int index = -1;
};

DyingRow& dying()
{
    thread_local DyingRow row;
    return row;
}

}  // namespace

LayerCtrlFrameItem::~LayerCtrlFrameItem()
{
    dying() = DyingRow{this, m_layoutIndex};
}

const QObject* LayerCtrlFrameItem::dyingRow(int* index)
{
    *index = dying().index;
    return dying().row;
}

void LayerCtrlFrameItem::registerPictures()
{
    initLayerResources();
}

void LayerCtrlFrameItem::setVisible(bool visible)
{
    // Made before the row shows, so that its widgets show with it.
    if (visible)
        makeInsides();
    QFrame::setVisible(visible);
}

void LayerCtrlFrameItem::makeInsides()
{
    if (m_rowLayout)
        return;
    setCursor(Qt::PointingHandCursor);
    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setSpacing(11);
    m_rowLayout->setContentsMargins(int(m_indent), 0, 0, 0);

    m_thumbnailLabel = new QLabel(this);
    m_thumbnailLabel->setFixedSize(kThumbnailSize, kThumbnailSize);
    if (m_pixmapSource) {
        m_pixmap = m_pixmapSource();
        m_pixmapSource = nullptr;
    }
    m_thumbnailLabel->setPixmap(m_pixmap);

    // Transparent without border through the program's style sheet
    // ("ItemLabel", "LAYER_ROW_BUTTONS"): a sheet of its own on every row
    // would give each its own style.
    m_nameLabel = new ItemLabel(QString(), m_pageKind, this);
    m_nameLabel->setFixedHeight(25);
    QFont font = m_nameLabel->font();
    font.setPixelSize(16);
    m_nameLabel->setFont(font);
    m_nameLabel->setText(m_itemName);
    m_nameLabel->setVisibleState(m_labelVisibleState);
    m_nameLabel->setEditEnable(m_labelEditEnabled);
    m_nameLabel->setEnabled(m_labelEnabled);

    // The expand arrow's place; the arrow itself comes with the first row
    // kind that has one (makeOpenButton).
    m_openSpace = new QSpacerItem(kOpenButtonSize + m_rowLayout->spacing(), kOpenButtonSize, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed);
    m_rowLayout->addItem(m_openSpace);
    m_rowLayout->addWidget(m_thumbnailLabel);
    m_rowLayout->addWidget(m_nameLabel);
    m_rowLayout->addStretch();
    connect(m_nameLabel, &ItemLabel::sig_nameChange, this, &LayerCtrlFrameItem::onNameChanged);
    connect(m_nameLabel, &ItemLabel::sig_selectItem, this, &LayerCtrlFrameItem::onNameSelected);
    connect(m_nameLabel, &ItemLabel::sig_nameHover, this, &LayerCtrlFrameItem::onNameHover);
    if (m_hasArrow)
        makeOpenButton();
    // The button frame with the eye and warning buttons comes with the first
    // of them to show (makeButtons).
    if (m_warnOn)
        makeButtons();
    // Made while shown (with its page, without passing through setVisible):
    // the widgets are shown now.
    if (isVisible()) {
        m_thumbnailLabel->show();
        m_nameLabel->show();
        if (m_openButton)
            m_openButton->show();
    }
    if (m_renderPending) {
        m_renderPending = false;
        updateImage();
    }
}

ItemLabel* LayerCtrlFrameItem::nameLabel() const
{
    const_cast<LayerCtrlFrameItem*>(this)->makeInsides();
    return m_nameLabel;
}

QLabel* LayerCtrlFrameItem::thumbnailLabel() const
{
    const_cast<LayerCtrlFrameItem*>(this)->makeInsides();
    return m_thumbnailLabel;
}

void LayerCtrlFrameItem::setLabelVisibleState(bool visible)
{
    m_labelVisibleState = visible;
    if (m_nameLabel)
        m_nameLabel->setVisibleState(visible);
}

void LayerCtrlFrameItem::setLabelEnabled(bool enabled)
{
    m_labelEnabled = enabled;
    if (m_nameLabel)
        m_nameLabel->setEnabled(enabled);
}

void LayerCtrlFrameItem::makeOpenButton()
{
    m_hasArrow = true;
    if (m_openButton || !m_rowLayout)
        return;
    m_openButton = new QPushButton(this);
    m_openButton->setObjectName(QStringLiteral("LAYER_ITEM_PB"));
    canvaskeys::leaveKeysWithCanvas(m_openButton);
    m_openButton->setFixedSize(kOpenButtonSize, kOpenButtonSize);
    m_openButton->setEnabled(m_arrowEnabled);
    m_openButton->setAttribute(Qt::WA_TransparentForMouseEvents, !m_arrowEnabled);
    if (!m_openIcon.isEmpty() && m_openIcon != "-")
        m_openButton->setIcon(rowIcon(m_openIcon.constData()));
    connect(m_openButton, &QPushButton::clicked, this, &LayerCtrlFrameItem::slot_openClicked);
    m_rowLayout->removeItem(m_openSpace);
    delete m_openSpace;
    m_openSpace = nullptr;
    m_rowLayout->insertWidget(0, m_openButton);
    m_openButton->show();
}

QPushButton* LayerCtrlFrameItem::openButton() const
{
    auto* self = const_cast<LayerCtrlFrameItem*>(this);
    self->makeInsides();
    self->makeOpenButton();
    return m_openButton;
}

void LayerCtrlFrameItem::makeButtons()
{
    if (m_buttonFrame || !m_rowLayout)
        return;
    m_buttonFrame = new QFrame(this);
    m_buttonFrame->setObjectName(QStringLiteral("LAYER_ROW_BUTTONS"));
    auto* buttons = new QHBoxLayout(m_buttonFrame);
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 0, kButtonsRightMargin, 0);
    buttons->addStretch();

    m_visibleButton = new QPushButton(m_buttonFrame);
    m_visibleButton->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    canvaskeys::leaveKeysWithCanvas(m_visibleButton);
    m_visibleButton->setFixedSize(kSmallButtonSize, kSmallButtonSize);
    m_visibleButton->setIconSize(QSize(kSmallButtonSize, kSmallButtonSize));
    m_visibleButton->setVisible(m_eyeOn);
    if (m_pageKind == 0) {
        const bool shown = m_eyeLook != 0;
        m_visibleButton->setIcon(rowIcon(shown ? "display.png" : "undisplay.png"));
        m_visibleButton->setToolTip(shown ? tr("cut_Hide") : tr("cut_Unhide"));
        connect(m_visibleButton, &QPushButton::pressed, this, &LayerCtrlFrameItem::slot_visibleClicked);
    } else {
        m_visibleButton->setIcon(rowIcon("drag.png"));
        m_visibleButton->setToolTip(tr("cut_Drop"));
        m_visibleButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    m_warnButton = new QPushButton(m_buttonFrame);
    m_warnButton->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    canvaskeys::leaveKeysWithCanvas(m_warnButton);
    m_warnButton->setFixedSize(kSmallButtonSize, kSmallButtonSize);
    m_warnButton->setIconSize(QSize(kSmallButtonSize, kSmallButtonSize));
    m_warnButton->setVisible(m_warnOn);
    m_warnButton->setIcon(rowIcon("warn.png"));
    m_warnButton->installEventFilter(this);
    updateWarnTip();
    if (m_pageKind == 0)
        connect(m_warnButton, &QPushButton::pressed, this, &LayerCtrlFrameItem::slot_warnClicked);
    buttons->addWidget(m_visibleButton);
    buttons->addWidget(m_warnButton);
    // Made after the row was shown: shown with it, in its place.
    m_buttonFrame->show();
    placeButtons();
}

QPushButton* LayerCtrlFrameItem::visibleButton() const
{
    return buttonFrame() ? m_visibleButton : nullptr;
}

QPushButton* LayerCtrlFrameItem::warnButton() const
{
    return buttonFrame() ? m_warnButton : nullptr;
}

QFrame* LayerCtrlFrameItem::buttonFrame() const
{
    auto* self = const_cast<LayerCtrlFrameItem*>(this);
    self->makeInsides();
    self->makeButtons();
    return m_buttonFrame;
}

void LayerCtrlFrameItem::showEye(bool on)
{
    m_eyeOn = on;
    if (m_visibleButton) {
        m_visibleButton->setVisible(on);
        return;
    }
    if (!on)
        return;
    // A row out of sight (also one not shown yet, or on a hidden page)
    // makes its buttons once it comes into view.
    if (!inView()) {
        m_placePending = true;
        return;
    }
    makeButtons();
}

void LayerCtrlFrameItem::addFocusShortcut(QWidget* owner, int keys, std::function<void()> action)
{
    auto* shortcut = new QShortcut(QKeySequence(keys), owner);
    shortcut->setContext(Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, owner, std::move(action));
}

void LayerCtrlFrameItem::focusInEvent(QFocusEvent* event)
{
    if (!m_shortcutsMade) {
        m_shortcutsMade = true;
        setShortcutkeyOpt();
    }
    QFrame::focusInEvent(event);
}

void LayerCtrlFrameItem::setShortcutkeyOpt()
{
    const QList<QPair<int, QString>> table = {
        {Qt::CTRL | Qt::Key_Plus, QStringLiteral("zoom_plus")},
        {Qt::CTRL | Qt::Key_Minus, QStringLiteral("zoom_minus")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight, QStringLiteral("layerTop")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft, QStringLiteral("layerBottom")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, QStringLiteral("redo")},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_G, QStringLiteral("ungroup")},
        {Qt::CTRL | Qt::Key_0, QStringLiteral("zoom_1")},
    };
    for (const auto& entry : table) {
        const QString word = entry.second;
        addFocusShortcut(this, entry.first, [this, word]() { emit sig_mergeType(word, QString()); });
    }
}

// ---- Identity and tree ----------------------------------------------------------------------

void LayerCtrlFrameItem::setItemType(unsigned short type)
{
    m_itemType = type;
    bool expandable = type == SVGNode::G || type == SVGNode::Distort;
    if (m_pageKind == 0 && type == SVGNode::Merge)
        expandable = m_elementData.mergeType != MERGE_WELD && m_elementData.mergeType != MERGE_MERGE;
    // A row that never had an arrow keeps its place empty.
    if (!expandable && !m_hasArrow)
        return;
    m_arrowEnabled = expandable;
    makeOpenButton();
    if (m_openButton) {
        m_openButton->setEnabled(expandable);
        m_openButton->setAttribute(Qt::WA_TransparentForMouseEvents, !expandable);
    }
    setOpenIcon(expandable ? "open.png" : nullptr);
}

void LayerCtrlFrameItem::setOpenIcon(const char* name)
{
    const QByteArray wanted(name ? name : "");
    if (m_openIcon == wanted)
        return;
    m_openIcon = wanted;
    if (!name && !m_hasArrow)
        return;
    makeOpenButton();
    if (m_openButton)
        m_openButton->setIcon(name ? rowIcon(name) : QIcon());
}

void LayerCtrlFrameItem::setItemName(const QString& name)
{
    m_itemName = name;
    if (m_nameLabel)
        m_nameLabel->setText(name);
}

void LayerCtrlFrameItem::setPixmap(const QPixmap& pixmap)
{
    // A picture set from outside is newer than any render still running.
    ++m_renderSerial;
    m_renderPending = false;
    m_pixmapSource = nullptr;
    showPicture(pixmap);
}

void LayerCtrlFrameItem::setPixmapSource(std::function<QPixmap()> source)
{
    ++m_renderSerial;
    m_swatchOf = QString();
    m_renderPending = false;
    m_pixmapSource = nullptr;
    if (m_thumbnailLabel)
        showPicture(source());
    else
        m_pixmapSource = std::move(source);
}

void LayerCtrlFrameItem::showPicture(const QPixmap& pixmap)
{
    m_swatchOf = QString();
    m_pixmap = pixmap;
    if (m_thumbnailLabel)
        m_thumbnailLabel->setPixmap(pixmap);
}

QPixmap LayerCtrlFrameItem::pixmap() const
{
    if (m_pixmapSource) {
        auto* self = const_cast<LayerCtrlFrameItem*>(this);
        self->m_pixmap = m_pixmapSource();
        self->m_pixmapSource = nullptr;
    }
    return m_pixmap;
}

void LayerCtrlFrameItem::setItemLevel(int level)
{
    const bool moved = level != m_itemLevel;
    m_itemLevel = level;
    m_moveItemLevel = level;
    m_indent = level * kIndentStep + 16;
    if (!m_rowLayout)
        return;
    m_rowLayout->setContentsMargins(int(m_indent), 0, 0, 0);
    if (moved) {
        // The name moves with the indent while the row keeps its width: it
        // is laid out and measured again at once.
        m_rowLayout->activate();
        placeWhenInView();
    }
}

bool LayerCtrlFrameItem::isFlatCompanion() const
{
    return m_itemType == SVGNode::Path && m_elementData.mergeType == MERGE_FLATTEN;
}

void LayerCtrlFrameItem::setParentItem(LayerCtrlFrameItem* parent)
{
    settlePlacement();
    m_parentItem = parent;
    if (m_pageKind == 0 && isFlatCompanion())
        showEye(false);
    updatePos();
}

LayerCtrlFrameItem* LayerCtrlFrameItem::getTopParentLayerItem()
{
    LayerCtrlFrameItem* top = this;
    while (LayerCtrlFrameItem* up = top->getParentItem())
        top = up;
    return top;
}

LayerCtrlFrameItem* LayerCtrlFrameItem::getChild(int index) const
{
    return index >= 0 && index < m_childNodes.size() ? m_childNodes.at(index) : nullptr;
}

void LayerCtrlFrameItem::addChildItem(LayerCtrlFrameItem* item)
{
    m_childNodes.append(item);
}

void LayerCtrlFrameItem::removeChildItem(LayerCtrlFrameItem* item)
{
    m_childNodes.removeOne(item);
}

void LayerCtrlFrameItem::deleteChildItem()
{
    const QList<LayerCtrlFrameItem*> children = m_childNodes;
    for (LayerCtrlFrameItem* child : children) {
        m_childNodes.removeOne(child);
        if (child->getChildNodeCount() > 0)
            child->deleteChildItem();
        // Deferred: the call may come from a signal of one of these rows.
        child->hide();
        child->deleteLater();
    }
}

void LayerCtrlFrameItem::moveItem(LayerCtrlFrameItem* a, LayerCtrlFrameItem* b)
{
    const int from = m_childNodes.indexOf(a);
    const int to = m_childNodes.indexOf(b);
    if (from < 0 || to < 0)
        return;
    m_childNodes.move(from, to);
}

bool LayerCtrlFrameItem::IsContainsChild(LayerCtrlFrameItem* item) const
{
    if (!item)
        return false;
    for (LayerCtrlFrameItem* child : m_childNodes) {
        if (child->getItemID() == item->getItemID() || child->IsContainsChild(item))
            return true;
    }
    return false;
}

QList<LayerCtrlFrameItem*> LayerCtrlFrameItem::getAllChildNodes() const
{
    QList<LayerCtrlFrameItem*> all;
    for (LayerCtrlFrameItem* child : m_childNodes) {
        all.append(child);
        all += child->getAllChildNodes();
    }
    return all;
}

QStringList LayerCtrlFrameItem::getAllChildId() const
{
    QStringList ids;
    for (LayerCtrlFrameItem* row : getAllChildNodes())
        ids.append(row->getItemID());
    return ids;
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrameItem::GetAllChildElementData(const STRUCT_ELEMENT_DATA& record)
{
    const bool booleanMerge =
        record.nodeType == SVGNode::Merge && record.mergeType >= MERGE_UNIFY && record.mergeType <= MERGE_DIFFERENCE;
    if (record.nodeType == SVGNode::Path || record.nodeType == SVGNode::Text || booleanMerge)
        return {record};
    QList<STRUCT_ELEMENT_DATA> leaves;
    for (const STRUCT_ELEMENT_DATA& child : record.children) {
        const bool container = child.nodeType == SVGNode::G || child.nodeType == SVGNode::Distort
                               || (child.nodeType == SVGNode::Merge
                                   && (child.mergeType == MERGE_ATTACH || child.mergeType == MERGE_FLATTEN));
        if (container)
            leaves += GetAllChildElementData(child);
        else
            leaves.append(child);
    }
    return leaves;
}

// ---- States ---------------------------------------------------------------------------------

QString LayerCtrlFrameItem::checked() const
{
    return m_checked;
}

void LayerCtrlFrameItem::repolish()
{
    // Restyling a row costs; a row out of sight is restyled when it is
    // next painted (selecting a group of a thousand rows restyles only the
    // rows in view).
    m_lookChecked = checked();
    if (!inView()) {
        m_restylePending = true;
        return;
    }
    restyleNow();
    update();
}

void LayerCtrlFrameItem::restyleNow()
{
    m_restylePending = false;
    if (m_checkedPropertyPending) {
        m_checkedPropertyPending = false;
        setProperty("checked", m_checked);
    }
    style()->unpolish(this);
    style()->polish(this);
}

bool LayerCtrlFrameItem::inView() const
{
    if (!isVisible())
        return false;
    // A row of the panel lies in a page inside a scroll area's viewport.
    const QWidget* page = parentWidget();
    const QWidget* viewport = page ? page->parentWidget() : nullptr;
    if (!viewport || !qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()))
        return true;
    return geometry().translated(page->pos()).intersects(viewport->rect());
}

void LayerCtrlFrameItem::setChecked(const QString& state)
{
    // Unchanged and restyled since: the look is right already (or is
    // restyled at the next paint).
    if (m_lookChecked == state && checked() == state)
        return;
    setCheckedState(state);
    repolish();
}

void LayerCtrlFrameItem::setCheckedState(const QString& state)
{
    m_checked = state;
    // The style sheet reads the property when the row is restyled, which a
    // row out of sight is at its next paint: set then (see paintEvent).
    m_checkedPropertyPending = !inView();
    if (!m_checkedPropertyPending)
        setProperty("checked", state);
}

void LayerCtrlFrameItem::setHover(const QString& state)
{
    m_hover = state;
    m_hoverSet = true;
    setProperty("hover", state);
}

void LayerCtrlFrameItem::applyEyeLook(bool visible)
{
    // A new icon makes the button measure itself again: only on a change.
    const int look = visible ? 1 : 0;
    if (m_eyeLook == look)
        return;
    m_eyeLook = look;
    if (!m_visibleButton)
        return;
    m_visibleButton->setIcon(rowIcon(visible ? "display.png" : "undisplay.png"));
    m_visibleButton->setToolTip(visible ? tr("cut_Hide") : tr("cut_Unhide"));
}

void LayerCtrlFrameItem::setHideButtonVisible(bool visible)
{
    // The eye is decided here: one a selection left waiting is not shown.
    m_eyeShowPending = false;
    settleIfInView();
    m_visible = visible;
    if (m_pageKind != 0) {
        showEye(visible);
    } else {
        showEye(!visible);
        applyEyeLook(visible);
        const QString state = checked();
        const bool marked =
            m_hover == QLatin1String("true") || state == QLatin1String("true") || state == QLatin1String("child_true");
        if (marked && !m_nameClicked)
            showEye(true);
        setLabelVisibleState(visible);
        if (isFlatCompanion())
            showEye(false);
    }
    setLabelEnabled(visible);
    placeWhenInView();
}

void LayerCtrlFrameItem::updateChildVisible(LayerCtrlFrameItem* item, bool visible)
{
    settlePlacement();
    m_visible = visible;
    if (!m_nameClicked)
        showEye(true);
    if (m_pageKind == 0) {
        applyEyeLook(visible);
        if (isFlatCompanion())
            showEye(false);
        setLabelVisibleState(visible);
    }
    setLabelEnabled(visible);
    if (item) {
        for (LayerCtrlFrameItem* row : item->getAllChildNodes())
            row->setHideButtonVisible(visible);
    }
    updatePos();
}

void LayerCtrlFrameItem::setItemVisible(bool visible)
{
    m_visible = visible;
    updateChildVisible(this, visible);
    setLabelEnabled(visible);
    setLabelVisibleState(visible);
}

void LayerCtrlFrameItem::slot_visibleClicked()
{
    const bool now = !m_visible;
    updateChildVisible(this, now);
    setLabelVisibleState(now);
    setHover(QStringLiteral("true"));
    repolish();
    emit sig_itemVisible(m_itemId, m_visible);
}

void LayerCtrlFrameItem::setChildHide(bool open)
{
    for (LayerCtrlFrameItem* row : getAllChildNodes())
        row->setFolded(!open);
    if (m_ownerFrame)
        m_ownerFrame->rowsFolded(m_pageKind);
}

void LayerCtrlFrameItem::setFolded(bool folded)
{
    m_folded = folded;
    // In a panel the page leaves a folded row out; a row on its own shows
    // it by hiding.
    if (!m_ownerFrame)
        setVisible(!folded);
}

void LayerCtrlFrameItem::updateOpenStatus()
{
    m_openState = !m_openState;
    setOpenIcon(m_openState ? "open.png" : "right.png");
    setChildHide(m_openState);
}

QString LayerCtrlFrameItem::clickReportId() const
{
    const LayerCtrlFrameItem* parent = getParentItem();
    if (parent) {
        const STRUCT_ELEMENT_DATA& record = parent->m_elementData;
        if (record.nodeType == SVGNode::Merge && record.mergeType == MERGE_FLATTEN)
            return parent->getItemID();
    }
    return m_itemId;
}

void LayerCtrlFrameItem::slot_openClicked()
{
    updateOpenStatus();
    emit sig_openChange(m_itemId, m_openState);
    if (checked() == QLatin1String("true"))
        return;
    setCheckedState(QStringLiteral("true"));
    setHover(QStringLiteral("false"));
    updateChildChecked(QStringLiteral("child_true"));
    repolish();
    emit signalOnClickedItem(this, clickReportId(), QStringLiteral("true"), m_pageKind, false, false);
}

void LayerCtrlFrameItem::updateChildChecked(const QString& state)
{
    const QString own = checked();
    const bool eyeWanted = (own == QLatin1String("true") || own == QLatin1String("child_true")) && !m_nameClicked;
    // Placing a row's buttons costs (the button frame lays itself out): a
    // shown row scrolled out of sight places them when it comes into view
    // (selecting a thousand rows places only the rows in view).
    if (isVisible() && !inView()) {
        m_placePending = true;
        m_eyeShowPending = m_eyeShowPending || eyeWanted;
    } else if (eyeWanted) {
        showEye(true);
    }
    for (LayerCtrlFrameItem* child : m_childNodes) {
        child->setChecked(state);
        if (child->getChildNodeCount() > 0)
            child->updateChildChecked(state);
    }
    placeWhenInView();
}

void LayerCtrlFrameItem::settlePlacement()
{
    if (!m_placePending)
        return;
    m_placePending = false;
    // An eye to show that is not made yet is made now if the row is in
    // view; otherwise the row waits for that once more.
    const bool eye = m_eyeShowPending || (m_eyeOn && !m_visibleButton);
    m_eyeShowPending = false;
    if (eye)
        showEye(true);
    placeButtons();
}

void LayerCtrlFrameItem::settleIfInView()
{
    if (m_placePending && inView())
        settlePlacement();
}

void LayerCtrlFrameItem::updatePos()
{
    // A row not shown (on a hidden page, under a closed row) is placed
    // when it is shown.
    if (!isVisible()) {
        m_placePending = true;
        return;
    }
    if (m_placePending)
        settlePlacement();
    else
        placeButtons();
}

void LayerCtrlFrameItem::placeButtons()
{
    if (!m_rowLayout)
        return;
    int frameWidth = kButtonsRightMargin;
    if (m_buttonFrame) {
        m_buttonFrame->adjustSize();
        frameWidth = m_buttonFrame->width();
    }
    QWidget* area = parentWidget();
    for (int up = 0; area && up < 2; ++up)
        area = area->parentWidget();
    const int areaWidth = area ? area->width() : width();
    // Places along the row from its leading edge: its left, its right in a
    // right-to-left interface (where the row's layout is mirrored).
    // The mirrored parts are measured as laid out for the row's width, the
    // name's start from the picture's end (a hidden name keeps the place it
    // had when it was hidden).
    const bool mirrored = isRightToLeft();
    if (mirrored)
        m_rowLayout->activate();
    const auto lead = [this, mirrored](const QWidget* w) { return mirrored ? width() - w->x() - w->width() : w->x(); };
    const int nameStart =
        mirrored ? lead(m_thumbnailLabel) + m_thumbnailLabel->width() + m_rowLayout->spacing() : m_nameLabel->x();
    const int x = areaWidth - frameWidth - 20 + m_optPosOffset;
    if (m_buttonFrame)
        m_buttonFrame->setGeometry(mirrored ? width() - x - frameWidth : x, 0, frameWidth, height());
    // The frame is never hidden on its own: it is in sight with the row.
    if (m_buttonFrame ? m_buttonFrame->isVisible() : isVisible()) {
        if (x < nameStart) {
            m_nameLabel->hide();
        } else {
            m_nameLabel->setFixedWidth(x - nameStart);
            m_nameLabel->show();
        }
        m_thumbnailLabel->setVisible(x >= lead(m_thumbnailLabel));
        return;
    }
    m_thumbnailLabel->show();
    m_nameLabel->setFixedWidth(qMax(0, width() - m_thumbnailLabel->width() - lead(m_thumbnailLabel) - 50));
    m_nameLabel->show();
}

void LayerCtrlFrameItem::updateItemOptPos(int offset)
{
    m_optPosOffset = offset;
    placeWhenInView();
}

void LayerCtrlFrameItem::placeWhenInView()
{
    if (isVisible() && !inView())
        m_placePending = true;
    else
        updatePos();
}

// ---- Name -----------------------------------------------------------------------------------

void LayerCtrlFrameItem::onNameSelected(bool bCtrl, bool bShift)
{
    m_nameClicked = true;
    setCheckedState(QStringLiteral("true"));
    setHover(QStringLiteral("false"));
    updateChildChecked(QStringLiteral("child_true"));
    repolish();
    emit signalOnClickedItem(this, m_itemId, QStringLiteral("true"), m_pageKind, bCtrl, bShift);
}

void LayerCtrlFrameItem::onNameHover()
{
    settlePlacement();
    if (m_pageKind == 0) {
        if (!m_nameClicked)
            showEye(true);
        if (isFlatCompanion())
            showEye(false);
    }
    if (checked() == QLatin1String("false"))
        setHover(QStringLiteral("true"));
    repolish();
    updatePos();
}

void LayerCtrlFrameItem::onNameChanged(const QString& name)
{
    m_nameClicked = false;
    if (name.isEmpty()) {
        m_nameLabel->setText(m_itemName);
        return;
    }
    m_itemName = name;
    m_elementData.attrs.insert(QStringLiteral("name"), name);
    emit sig_updateLayer({m_itemId.toStdWString()}, L"name", name.toStdWString(), false);
    emit sig_updateLayerName(m_itemId);
    if (Jxen::JxConfigManager::instance()->isDesignToolModel() && m_elementData.mergeType == MERGE_NONE
        && name.contains(QLatin1Char('-')))
        emit sig_changeLayerName(name, m_elementData);
}

void LayerCtrlFrameItem::restName()
{
    nameLabel()->restName();
}

void LayerCtrlFrameItem::setEditNameEnable(bool enable)
{
    setLabelEnabled(enable);
}

// ---- Element record -------------------------------------------------------------------------

void LayerCtrlFrameItem::setSVGElementData(const STRUCT_ELEMENT_DATA& record)
{
    takeSVGElementData(record);
    updateImage();
}

void LayerCtrlFrameItem::takeSVGElementData(const STRUCT_ELEMENT_DATA& record)
{
    m_elementData = record;
    if (m_pageKind == 0) {
        m_visible = !hidden(record);
        setLabelVisibleState(m_visible);
    }
}

// ---- Reuse ----------------------------------------------------------------------------------

bool LayerCtrlFrameItem::isReusable() const
{
    return !m_mousePressed && !m_dragging && !(m_nameLabel && m_nameLabel->isRenaming());
}

void LayerCtrlFrameItem::resetForReuse()
{
    // The eye a selection asked for goes with the selection; the placement
    // of a row out of sight stays left for when it comes into view.
    m_eyeShowPending = false;
    settleIfInView();
    m_parentItem = nullptr;
    m_childNodes.clear();
    m_nameClicked = false;
    m_isTop = false;
    m_dropPos = QPointF();
    m_pressPos = QPointF();
    m_openState = true;
    if (m_drawDragPos) {
        m_drawDragPos = false;
        m_dragPosColor = QColor(0, 0, 0);
        update();
    }
    bool restyle = false;
    if (checked() != QLatin1String("false")) {
        setCheckedState(QStringLiteral("false"));
        restyle = true;
    }
    if (m_hoverSet) {
        m_hover.clear();
        m_hoverSet = false;
        setProperty("hover", QVariant());
        restyle = true;
    }
    if (restyle)
        repolish();
}

// The fixed picture of a container row; false for other kinds.
void LayerCtrlFrameItem::applyContainerIcon()
{
    const int merge = m_elementData.mergeType;
    if (m_itemType == SVGNode::Distort)
        setPixmap(kindPicture("distort.svg"));
    else if (m_itemType == SVGNode::Merge && merge == MERGE_FLATTEN)
        setPixmap(kindPicture("flat.png"));
    else if (m_itemType == SVGNode::Merge && merge == MERGE_ATTACH)
        setPixmap(kindPicture("attach.png"));
    else if (m_itemType == SVGNode::G)
        setPixmap(groupPicture());
}

void LayerCtrlFrameItem::applyNameRule()
{
    QString name;
    if (isFlatCompanion()) {
        name = tr("cut_PrintThenCut");
        m_labelEditEnabled = false;
        if (m_nameLabel)
            m_nameLabel->setEditEnable(false);
    } else if (m_elementData.nodeType == SVGNode::Text) {
        name = m_elementData.attrs.value(QStringLiteral("name"));
        if (name.isEmpty())
            name = m_itemName.left(1);
    } else {
        name = m_elementData.attrs.value(QStringLiteral("name"));
    }
    const int nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    m_itemName = name;
    if (m_nameLabel)
        m_nameLabel->setText(name);
}

void LayerCtrlFrameItem::resetLayerItem()
{
    if (m_elementData.attrs.isEmpty()) {
        // A colour group's header: its swatch, made once for its colour.
        if (m_swatchOf.isNull() || m_swatchOf != m_itemName) {
            setPixmap(colourSwatch(m_itemName));
            m_swatchOf = m_itemName;
        }
        return;
    }
    applyContainerIcon();
    applyNameRule();
    setHideButtonVisible(m_visible);
}

bool LayerCtrlFrameItem::replaceChildRecord(const STRUCT_ELEMENT_DATA& record, QHash<QString, int>* places)
{
    const QStringView id = layerrecords::idView(record);
    const QList<STRUCT_ELEMENT_DATA>& children = m_elementData.children;
    // A few children are looked through; the places of many are made once.
    constexpr int kLookedThrough = 16;
    int at = -1;
    if (places && children.size() > kLookedThrough) {
        if (places->isEmpty())
            for (int i = children.size() - 1; i >= 0; --i)
                places->insert(layerrecords::idView(children.at(i)).toString(), i);
        at = places->value(id.toString(), -1);
    } else {
        for (int i = 0; i < children.size() && at < 0; ++i)
            if (layerrecords::idView(children.at(i)) == id)
                at = i;
    }
    if (at < 0)
        return false;
    m_elementData.children[at] = record;
    return true;
}

void LayerCtrlFrameItem::keepCompliance(const STRUCT_ELEMENT_DATA& from)
{
    m_elementData.cutTypeCompliant = from.cutTypeCompliant;
    m_elementData.sizeCompliance = from.sizeCompliance;
}

bool LayerCtrlFrameItem::replaceRecordBelow(const STRUCT_ELEMENT_DATA& record)
{
    const QVector<int> place = layerrecords::placeBelow(m_elementData, attr(record, "id"));
    if (place.isEmpty())
        return false;
    layerrecords::replaceAt(m_elementData, place, record);
    return true;
}

void LayerCtrlFrameItem::updateElementData(const STRUCT_ELEMENT_DATA& record)
{
    if (m_pageKind != 0) {
        if (m_elementData.attrs.isEmpty())
            resetLayerItem();
        return;
    }
    m_elementData = record;
    const bool container =
        m_itemType == SVGNode::G || m_itemType == SVGNode::Distort
        || (m_itemType == SVGNode::Merge && (record.mergeType == MERGE_ATTACH || record.mergeType == MERGE_FLATTEN));
    if (container)
        applyContainerIcon();
    else
        updateImage();
    applyNameRule();
}

// ---- Drop mark and warnings -----------------------------------------------------------------

void LayerCtrlFrameItem::setDrawDragPos(bool draw, const QColor& color)
{
    m_drawDragPos = draw;
    m_dragPosColor = color;
    update();
}

void LayerCtrlFrameItem::setWarnState(bool on)
{
    m_warnOn = on;
    if (on)
        makeButtons();
    if (m_warnButton) {
        m_warnButton->setVisible(on);
        updateWarnTip();
    }
}

void LayerCtrlFrameItem::setWarnCutTypeList(const QList<QString>& codes)
{
    m_warnCutTypeList = codes;
    updateWarnTip();
}

void LayerCtrlFrameItem::updateWarnTip()
{
    // Only a shown button says anything: most rows have none.
    if (m_warnButton && !m_warnButton->isHidden())
        m_warnButton->setToolTip(warnReason());
}

bool LayerCtrlFrameItem::warnState() const
{
    return m_warnOn;
}

void LayerCtrlFrameItem::setWarnSize(const QRectF& rect)
{
    // Most rows have no size warning: nothing to round.
    if (rect.width() == 0 && rect.height() == 0) {
        m_warnSize = QRectF(rect.x(), rect.y(), 0, 0);
        updateWarnTip();
        return;
    }
    const double w = QString::number(rect.width(), 'f', 2).toDouble();
    const double h = QString::number(rect.height(), 'f', 2).toDouble();
    m_warnSize = QRectF(rect.x(), rect.y(), w, h);
    updateWarnTip();
}

// ---- Tree-view delegate ---------------------------------------------------------------------

void CutLayerItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->fillRect(option.rect, Qt::gray);
    QStyledItemDelegate::paint(painter, option, index);
}
