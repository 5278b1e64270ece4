// Construction of the tool bar's groups: the frame every group shares, the
// controls of each kind with their texts, sizes, ranges and properties, the
// requests their buttons send, and the width rule of each kind.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "AppConstants.h"
#include "CanvasKeys.h"
#include "CutPushButton.h"
#include "EditorHost.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "NumberText.h"
#include "offestoolWidget.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

// Q_INIT_RESOURCE must be used outside any namespace: the pictures and the
// QML pop-ups of the groups are in the editor's resource bundle.
static void initToolBarResources()
{
    Q_INIT_RESOURCE(editor);
}

using namespace toolbaritem;

ToolBarItem::ToolBarItem(QWidget* parent, BarItem_Type type, const QString& title)
    : QFrame(parent), m_title(title), m_type(type)
{
    initToolBarResources();
    initWin();
}

ToolBarItem::~ToolBarItem() = default;

// ---- Shared helpers -------------------------------------------------------------------------

JxPushButton* ToolBarItem::newIconLabel(const QString& iconPath, const QString& tip)
{
    auto* label = new JxPushButton(this, BTN_ICON);
    label->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    label->setFixedSize(20, 20);
    label->setCursor(Qt::ArrowCursor);
    label->setIconPath(iconPath);
    label->setToolTip(tip, QString(), QString());
    canvaskeys::leaveKeysWithCanvas(label);
    return label;
}

JxPushButton* ToolBarItem::newIconButton(const QString& iconPath, const QString& tip, const QString& key)
{
    auto* button = new JxPushButton(this, BTN_ICON);
    button->setObjectName(QStringLiteral("ICON_BTN"));
    button->setFixedSize(24, 24);
    button->setPixmapSize(20, 20);
    button->setIconPath(iconPath);
    button->setToolTip(tip, QString(), QString());
    button->setProperty(kKey, key);
    canvaskeys::leaveKeysWithCanvas(button);
    return button;
}

JxPushButton* ToolBarItem::newDropDown(const QString& text)
{
    auto* button = new JxPushButton(this, BTN_TEXT_ARROW);
    button->setObjectName(QStringLiteral("TOOL_OPT_BTN"));
    button->setFontSize(kControlFontPixels);
    button->setFixedHeight(24);
    button->setText(text);
    canvaskeys::leaveKeysWithCanvas(button);
    return button;
}

JxPushButton* ToolBarItem::newTallButton(const QString& text, const QString& iconPath)
{
    auto* button = new JxPushButton(this, BTN_ICON_OVER_TEXT);
    button->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    button->setMainLayoutContentsMargins(0, 0, 0, 0);
    button->setFixedHeight(56);
    button->setIconPath(iconPath);
    button->setText(text);
    button->setFixedWidth(qMax(48, button->width()));
    canvaskeys::leaveKeysWithCanvas(button);
    return button;
}

namespace {

// A tip naming its key binding in the platform's own words ("Copy (Ctrl+C)").
QString withShortcut(const QString& text, int keys)
{
    return text + QStringLiteral(" (%1)").arg(QKeySequence(keys).toString(QKeySequence::NativeText));
}

// A field of sizes, angles or text sizes: it takes only a text it reads as a
// number; the range it brings a number back to is its own.
JxPushButton* newNumberField(QWidget* parent, BUTTON_TYPE type)
{
    auto* field = new JxPushButton(parent, type);
    field->setObjectName(QStringLiteral("TOOL_OPT_BTN"));
    field->setFontSize(toolbaritem::kControlFontPixels);
    field->acceptNumbers();
    // The typing goes to the field's own line; its frame and step arrows
    // are buttons of the bar.
    canvaskeys::leaveKeysWithCanvas(field);
    for (QPushButton* arrow : {field->upButton(), field->downButton()})
        if (arrow)
            canvaskeys::leaveKeysWithCanvas(arrow);
    return field;
}

QHBoxLayout* newRow(int spacing)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// Gives drop-downs one width, that of the widest of their texts but at
// least `floor`: the buttons of a column end at one line.
void matchDropDownWidths(std::initializer_list<JxPushButton*> buttons, int floor)
{
    int width = floor;
    for (JxPushButton* button : buttons)
        width = qMax(width, button->width());
    for (JxPushButton* button : buttons) {
        button->setMinimumBtnWidth(width);
        button->setText(button->getText());
    }
}

// Gives a number field the width of its widest value: the maximum of its
// range as the language writes it, with every digit the widest of the
// language's digits, with the widest of its units (the first stays shown).
// It keeps that width whatever it shows, so the group, and the room the tool
// bar asks for, stays as it is.
void fitNumberField(JxPushButton* field, double maximum, int decimals, const QStringList& units)
{
    const QString pattern = NumberText::number(maximum, decimals);
    const ushort zero = QLocale().zeroDigit().unicode();
    int width = 0;
    for (const QString& unit : units.isEmpty() ? QStringList{QString()} : units) {
        if (!units.isEmpty())
            field->setUnitText(unit);
        for (ushort digit = zero; digit <= zero + 9; ++digit) {
            QString sample = pattern;
            for (QChar& c : sample) {
                if (c.isDigit())
                    c = QChar(digit);
            }
            field->setText(sample);
            width = qMax(width, field->width());
        }
    }
    if (!units.isEmpty())
        field->setUnitText(units.first());
    field->setMinimumBtnWidth(width);
    field->setValue(0);
}

// Marks every layout under `layout` for measuring again (the sizes of the
// controls may have changed while the group was not shown).
void invalidateAll(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout())
            invalidateAll(inner);
        else
            layout->itemAt(i)->invalidate();
    }
    layout->invalidate();
}

QVBoxLayout* newColumn(int spacing)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

}  // namespace

void ToolBarItem::showMenuBelow(QWidget* button, Jxen::JxToolMenu* menu, bool fitAfterShowing)
{
    if (!button || !menu)
        return;
    menu->setGeometry(QRect(menuAnchor(button), menu->size()));
    QPointer<Jxen::JxToolMenu> guard = menu;
    QTimer::singleShot(kMenuDelayMs, Qt::PreciseTimer, this, [this, guard, fitAfterShowing] {
        if (!guard)
            return;
        guard->show();
        if (fitAfterShowing)
            guard->adjustSize();
        emit sig_menuShow();
    });
}

// ---- Building ---------------------------------------------------------------------------------

void ToolBarItem::initWin()
{
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(4);

    m_titleLabel = new QLabel(m_title, this);
    QFont titleFont = m_titleLabel->font();
    titleFont.setPixelSize(12);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    frame->addWidget(m_titleLabel);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    frame->addLayout(content);
    frame->addStretch();

    switch (m_type) {
    case BarItem_Operate: buildOperate(content); break;
    case BarItem_Text: buildText(content); break;
    case BarItem_Layout: buildLayout(content); break;
    case BarItem_Warp: buildWarp(content); break;
    case BarItem_Offset: buildOffset(content); break;
    case BarItem_Size: buildSize(content); break;
    case BarItem_Position: buildPosition(content); break;
    }
    adjustSize();
}

void ToolBarItem::buildOperate(QVBoxLayout* content)
{
    content->setSpacing(7);

    auto* first = newRow(7);
    m_cutTypeBtn = newDropDown(QString());
    // As wide as the widest cut type it may name: the group keeps one width
    // whatever is selected.
    int cutTypeWidth = 88;
    for (const QString& text : cutTypeTexts()) {
        m_cutTypeBtn->setText(text);
        cutTypeWidth = qMax(cutTypeWidth, m_cutTypeBtn->width());
    }
    m_cutTypeBtn->setMinimumBtnWidth(cutTypeWidth);
    m_cutTypeBtn->setText(tr("cut_base"));
    m_cutTypeBtn->setToolTip(tr("cut_OperateType"), QString(), QString());
    m_cutTypeBtn->setProperty(kCType, CTYPE_JC);
    connect(m_cutTypeBtn, &JxPushButton::clicked, this, [this] {
        if (m_optMenu)
            showMenuBelow(m_cutTypeBtn, m_optMenu);
    });
    first->addWidget(m_cutTypeBtn);

    m_colorBtn = new CutPushButton(this);
    m_colorBtn->setType(CutPushButton::kSwatchKind);
    m_colorBtn->setFixedSize(24, 24);
    m_colorBtn->setBorderRadius(4);
    m_colorBtn->setBackColor(QColor(QStringLiteral("#242421")));
    m_colorBtn->setBorderColor(Qt::black);
    m_colorBtn->setBorderWidth(1);
    m_colorBtn->setProperty(kKey, QStringLiteral("base"));
    m_colorBtn->setProperty(kPenColor, QStringLiteral("#000000"));
    m_colorBtn->setProperty(kBrushColor, QStringLiteral("#494949"));
    m_colorBtn->setProperty(kStyle, QStringLiteral("none"));
    canvaskeys::leaveKeysWithCanvas(m_colorBtn);
    connect(m_colorBtn, SIGNAL(buttonPressed()), this, SLOT(slot_optInfoSet()));
    first->addWidget(m_colorBtn);
    first->addStretch();
    content->addLayout(first);

    createOptMenu();

    auto* second = newRow(11);
    m_copyBtn = newIconButton(QStringLiteral(":/images/ToolBar_icon/copy.png"),
                              withShortcut(tr("cut_Copy"), Qt::CTRL | Qt::Key_C), QStringLiteral("copy"));
    m_pasteBtn = newIconButton(QStringLiteral(":/images/ToolBar_icon/paste.png"),
                               withShortcut(tr("cut_Paste"), Qt::CTRL | Qt::Key_V), QStringLiteral("paste"));
    m_cutBtn = newIconButton(QStringLiteral(":/images/ToolBar_icon/cut.png"),
                             withShortcut(tr("cut_Cut"), Qt::CTRL | Qt::Key_X), QStringLiteral("cut"));
    m_deleteBtn = newIconButton(QStringLiteral(":/images/ToolBar_icon/delete.png"),
                                withShortcut(tr("cut_Delete"), Qt::Key_Delete), QStringLiteral("delete"));
    for (JxPushButton* button : {m_copyBtn, m_pasteBtn, m_cutBtn, m_deleteBtn}) {
        connect(button, &JxPushButton::clicked, this, &ToolBarItem::slot_optBtnClicked);
        second->addWidget(button);
    }
    second->addStretch();
    content->addLayout(second);
}

void ToolBarItem::buildText(QVBoxLayout* content)
{
    content->setSpacing(7);
    auto* row = newRow(8);

    // Font and text anchors.
    auto* fontColumn = newColumn(4);
    m_fontBtn = newDropDown(QString());
    m_fontBtn->setMinimumBtnWidth(80);
    // A long font name shows elided (its tool tip names it whole): the
    // group keeps within the room the tool bar is given for it.
    m_fontBtn->setMaximumBtnWidth(kFontButtonMaxWidth);
    m_fontBtn->setText(QStringLiteral("SIMSUN"));
    m_fontBtn->setProperty(kIsSvgFont, false);
    connect(m_fontBtn, &JxPushButton::clicked, this, [this] {
        if (m_fontStyleMenu && m_fontStyleMenu->isVisible())
            m_fontStyleMenu->hide();
        const QPoint position = menuAnchor(m_fontBtn);
        emit sig_menuShow();
        emit sig_showTextFilterView(m_fontBtn->property(kFontId).toString(), m_fontBtn->property(kFontName).toString(),
                                    position);
    });
    fontColumn->addWidget(m_fontBtn);
    auto* anchors = newRow(4);
    m_alignLeftBtn = newIconButton(QStringLiteral(":/images/ToolBar_icon/alignLeft.png"), tr("cut_LeftAlign_win"),
                                   QStringLiteral("text-anchor"));
    m_alignCenterBtn = newIconButton(QStringLiteral(":/images/ToolBar_icon/alignCenter.png"),
                                     tr("cut_canvas_tool_align_center"), QStringLiteral("text-anchor"));
    m_alignRightBtn = newIconButton(QStringLiteral(":/images/ToolBar_icon/alignRight.png"), tr("cut_RightAlign_win"),
                                    QStringLiteral("text-anchor"));
    m_alignLeftBtn->setProperty(kValue, QStringLiteral("start"));
    m_alignCenterBtn->setProperty(kValue, QStringLiteral("middle"));
    m_alignRightBtn->setProperty(kValue, QStringLiteral("end"));
    m_alignBtnList = {m_alignLeftBtn, m_alignCenterBtn, m_alignRightBtn};
    for (JxPushButton* anchor : qAsConst(m_alignBtnList)) {
        anchor->setCheckable(true);
        connect(anchor, &JxPushButton::clicked, this, [this, anchor] {
            emit sig_attrChange(anchor->property(kKey).toString(), anchor->property(kValue).toString());
        });
        anchors->addWidget(anchor);
    }
    anchors->addStretch();
    fontColumn->addLayout(anchors);
    row->addLayout(fontColumn);

    // Size and letter spacing.
    auto* sizeColumn = newColumn(4);
    auto* sizeRow = newRow(10);
    m_fontSizeSpin = newNumberField(this, BTN_EDIT);
    m_fontSizeSpin->setFixedSize(66, 24);
    m_fontSizeSpin->setRange(1, 1000);
    m_fontSizeSpin->setDecimals(2);
    m_fontSizeSpin->setSingleStep(1);
    m_fontSizeSpin->setValue(50);
    connect(m_fontSizeSpin, &JxPushButton::sig_valueChange, this, [this](double value) {
        emit sig_attrChange(QStringLiteral("font-size"), QString::number(value, 'g', 6) + QStringLiteral("pt"));
    });
    sizeRow->addWidget(newIconLabel(QStringLiteral(":/images/ToolBar_icon/fontSize.png"), tr("cut_FontSize")));
    sizeRow->addWidget(m_fontSizeSpin);
    sizeColumn->addLayout(sizeRow);
    auto* spacingRow = newRow(10);
    m_letterSpacingSpin = newNumberField(this, BTN_EDIT);
    m_letterSpacingSpin->setFixedSize(66, 24);
    m_letterSpacingSpin->setRange(-50, 50);
    m_letterSpacingSpin->setDecimals(2);
    m_letterSpacingSpin->setSingleStep(1);
    m_letterSpacingSpin->setValue(0);
    connect(m_letterSpacingSpin, &JxPushButton::sig_valueChange, this, [this](double value) {
        emit sig_attrChange(QStringLiteral("letter-spacing"), QString::number(value, 'g', 6));
    });
    spacingRow->addWidget(newIconLabel(QStringLiteral(":/images/ToolBar_icon/fontSpacing.png"), tr("cut_fontKerning")));
    spacingRow->addWidget(m_letterSpacingSpin);
    sizeColumn->addLayout(spacingRow);
    row->addLayout(sizeColumn);

    // Style and line spacing.
    auto* styleColumn = newColumn(4);
    auto* styleRow = newRow(10);
    m_fontStyleBtn = newDropDown(QString());
    m_fontStyleBtn->setMinimumBtnWidth(66);
    m_fontStyleBtn->setMaximumBtnWidth(kFontStyleButtonMaxWidth);
    showFace(FONT_STYLE_REGULAR);
    connect(m_fontStyleBtn, &JxPushButton::clicked, this,
            [this] { showMenuBelow(m_fontStyleBtn, m_fontStyleMenu, true); });
    styleRow->addWidget(newIconLabel(QStringLiteral(":/images/ToolBar_icon/fontStyle.png"), tr("cut_FontStyle")));
    styleRow->addWidget(m_fontStyleBtn);
    styleColumn->addLayout(styleRow);
    auto* leadingRow = newRow(10);
    m_lineSpacingSpin = newNumberField(this, BTN_EDIT);
    m_lineSpacingSpin->setFixedSize(66, 24);
    m_lineSpacingSpin->setDecimals(2);
    m_lineSpacingSpin->setRange(-50, 50);
    m_lineSpacingSpin->setSingleStep(1);
    m_lineSpacingSpin->setValue(50);
    connect(m_lineSpacingSpin, &JxPushButton::sig_valueChange, this,
            [this](double value) { emit sig_attrChange(QStringLiteral("leading"), QString::number(value, 'g', 6)); });
    leadingRow->addWidget(newIconLabel(QStringLiteral(":/images/ToolBar_icon/lineLeading.png"), tr("cut_lineSpace")));
    leadingRow->addWidget(m_lineSpacingSpin);
    styleColumn->addLayout(leadingRow);
    row->addLayout(styleColumn);

    // Text curve.
    m_curveBtn = newTallButton(tr("cut_curve"), QStringLiteral(":/images/settingpage/curvedText.svg"));
    m_curveBtn->setPixmapSize(48, 48);
    m_curveBtn->setIconPath(QStringLiteral(":/images/settingpage/curvedText.svg"));
    // Hidden while the selection is no text, the button keeps its room: the
    // group keeps one width.
    QSizePolicy curvePolicy = m_curveBtn->sizePolicy();
    curvePolicy.setRetainSizeWhenHidden(true);
    m_curveBtn->setSizePolicy(curvePolicy);
    connect(m_curveBtn, &JxPushButton::clicked, this, &ToolBarItem::openCurvePopup);
    row->addWidget(m_curveBtn);
    row->addStretch();
    content->addLayout(row);

    createFontStyleMenu();
}

void ToolBarItem::buildLayout(QVBoxLayout* content)
{
    auto* row = newRow(10);

    m_selectAllBtn = newTallButton(tr("cut_DeselectAll"), QStringLiteral(":/images/ToolBar_icon/selectAll.png"));
    m_selectAllBtn->setFixedHeight(50);
    m_selectAllWidth = m_selectAllBtn->width();
    m_selectAllBtn->setText(tr("cut_Simple_Select_All"));
    m_selectAllWidth = qMax(65, qMax(m_selectAllWidth, m_selectAllBtn->width()));
    showSelectAllState(true);
    m_selectAllBtn->setToolTip(withShortcut(tr("cut_SelectAllObject"), Qt::CTRL | Qt::Key_A), QString(), QString());
    connect(m_selectAllBtn, &JxPushButton::clicked, this, &ToolBarItem::onSelectAllClicked);
    row->addWidget(m_selectAllBtn);

    auto dropDown = [this](const QString& text, int width) {
        JxPushButton* button = newDropDown(QString());
        button->setMinimumBtnWidth(width);
        button->setText(text);
        return button;
    };
    auto labelled = [this](const QString& icon, const QString& tip, QWidget* control) {
        auto* line = newRow(10);
        line->addWidget(newIconLabel(icon, tip));
        line->addWidget(control);
        return line;
    };

    auto* moveColumn = newColumn(6);
    m_moveUpBtn = dropDown(tr("cut_MoveUp"), 0);
    m_moveDownBtn = dropDown(tr("cut_MoveDown"), 0);
    matchDropDownWidths({m_moveUpBtn, m_moveDownBtn}, 80);
    moveColumn->addLayout(
        labelled(QStringLiteral(":/images/ToolBar_icon/moveUp.png"), tr("cut_MoveUpSelectObject"), m_moveUpBtn));
    createMoveUpMenu();
    moveColumn->addLayout(
        labelled(QStringLiteral(":/images/ToolBar_icon/moveDown.png"), tr("cut_MoveDownSelectObject"), m_moveDownBtn));
    createMoveDownMenu();
    row->addLayout(moveColumn);

    auto* flipColumn = newColumn(6);
    m_flipBtn = dropDown(tr("cut_Flip"), 80);
    flipColumn->addLayout(
        labelled(QStringLiteral(":/images/ToolBar_icon/flip.png"), tr("cut_FlipSelectObject"), m_flipBtn));
    createFlipMenu();
    m_alignBtn = dropDown(tr("cut_elementAlignment"), 80);
    flipColumn->addLayout(
        labelled(QStringLiteral(":/images/ToolBar_icon/align.png"), tr("cut_SetSelectObjectAlign"), m_alignBtn));
    createAlignMenu();
    row->addLayout(flipColumn);

    auto* rotateColumn = newColumn(6);
    m_rotateSpin = newNumberField(this, BTN_SPINBOX);
    m_rotateSpin->setFixedHeight(24);
    m_rotateSpin->setMinimumBtnWidth(80);
    m_rotateSpin->setRange(INT_MIN, INT_MAX);
    m_rotateSpin->setDecimals(2);
    m_rotateSpin->setSingleStep(1);
    m_rotateSpin->setValue(0);
    m_rotateSpin->setUnitText(QStringLiteral("\u00B0"));
    m_rotateSpin->setProperty(kKey, QStringLiteral("rotate"));
    connect(m_rotateSpin, &JxPushButton::sig_valueChange, this, &ToolBarItem::onRotateEdited);
    rotateColumn->addLayout(
        labelled(QStringLiteral(":/images/ToolBar_icon/rotate.png"), tr("cut_rotate"), m_rotateSpin));
    m_groupBtn = dropDown(tr("cut_Combo"), 80);
    rotateColumn->addLayout(
        labelled(QStringLiteral(":/images/ToolBar_icon/group.png"), tr("cut_ComboMultipleObject"), m_groupBtn));
    createGroupMenu();
    row->addLayout(rotateColumn);
    row->addStretch();
    content->addLayout(row);
}

void ToolBarItem::buildWarp(QVBoxLayout* content)
{
    m_warpBtn = newTallButton(tr("cut_warp"), QStringLiteral(":/images/Layer_icon/distort.svg"));
    m_warpBtn->setPixmapSize(24, 24);
    m_warpBtn->setIconPath(QStringLiteral(":/images/Layer_icon/distort.svg"));
    connect(m_warpBtn, &JxPushButton::clicked, this, &ToolBarItem::openDistortionPopup);
    content->addWidget(m_warpBtn, 0, Qt::AlignCenter);
}

void ToolBarItem::buildOffset(QVBoxLayout* content)
{
    m_offsetBtn = newTallButton(tr("cut_offset2"), QStringLiteral(":/images/ToolBar_icon/offest.png"));
    connect(m_offsetBtn, &JxPushButton::clicked, this, &ToolBarItem::showOffsetPanel);
    content->addWidget(m_offsetBtn, 0, Qt::AlignCenter);
}

void ToolBarItem::showOffsetPanel()
{
    // The panel lives on the main window (as the design view places it for
    // its offsets); without one it stays a window of its own.
    offestoolWidget* panel = offestoolWidget::instance();
    QWidget* main = EditorHost::instance()->mainWindow();
    if (main)
        panel->placeInWindow(main, EditorHost::instance()->offsetPanelAnchor());
    panel->adjustSize();
    const QPoint below = m_offsetBtn->mapToGlobal(QPoint(0, m_offsetBtn->height()));
    const QPoint corner = main ? main->mapFromGlobal(below) : below;
    // Under the button, a third of the panel to its left, but whole inside
    // the window that holds it (the tool bar's row may be scrolled so that
    // the button stands at the window's edge).
    int left = corner.x() - panel->width() / 3;
    if (main)
        left = qBound(0, left, qMax(0, main->width() - panel->width()));
    panel->move(left, corner.y());
    panel->show();
}

void ToolBarItem::buildSize(QVBoxLayout* content)
{
    content->setSpacing(0);
    auto* row = newRow(0);
    auto* column = newColumn(4);
    auto newSizeField = [this] {
        JxPushButton* field = newNumberField(this, BTN_SPINBOX);
        field->setFixedHeight(24);
        field->setRange(kMinSize, kMaxSize);
        field->setDecimals(2);
        field->setSingleStep(0.1);
        fitNumberField(field, kMaxSize, 2, {tr("cut_Cm"), tr("cut_Inch")});
        return field;
    };
    m_widthSpin = newSizeField();
    connect(m_widthSpin, &JxPushButton::sig_valueChange, this, [this](double value) { onWidthEdited(value); });
    m_heightSpin = newSizeField();
    connect(m_heightSpin, &JxPushButton::sig_valueChange, this, [this](double value) { onHeightEdited(value); });
    auto* widthRow = newRow(10);
    widthRow->addWidget(newIconLabel(QStringLiteral(":/images/ToolBar_icon/sizeW.png"), tr("cut_width")));
    widthRow->addWidget(m_widthSpin);
    column->addLayout(widthRow);
    auto* heightRow = newRow(10);
    heightRow->addWidget(newIconLabel(QStringLiteral(":/images/ToolBar_icon/sizeH.png"), tr("cut_height")));
    heightRow->addWidget(m_heightSpin);
    column->addLayout(heightRow);
    row->addLayout(column);

    m_lockBtn = new JxPushButton(this, BTN_ICON);
    m_lockBtn->setObjectName(QStringLiteral("ICON_BTN"));
    m_lockBtn->setFixedSize(25, 35);
    m_lockBtn->setPixmapSize(25, 35);
    m_lockBtn->setIconPath(QString::fromLatin1(kLockIcon));
    m_lockBtn->setProperty(kLock, true);
    m_lockBtn->setToolTip(tr("cut_SwitchToUnlock"), QString(), QString());
    canvaskeys::leaveKeysWithCanvas(m_lockBtn);
    connect(m_lockBtn, &JxPushButton::clicked, this, &ToolBarItem::onLockClicked);
    row->addWidget(m_lockBtn);
    row->addStretch();
    content->addLayout(row);
}

void ToolBarItem::buildPosition(QVBoxLayout* content)
{
    content->setSpacing(6);
    auto newPosField = [this](double maximum) {
        JxPushButton* field = newNumberField(this, BTN_SPINBOX);
        field->setFixedHeight(24);
        field->setRange(0, maximum);
        field->setDecimals(2);
        field->setSingleStep(0.1);
        fitNumberField(field, maximum, 2, {});
        return field;
    };
    m_posXSpin = newPosField(467.6);
    connect(m_posXSpin, &JxPushButton::sig_valueChange, this, [this](double value) { onPosXEdited(value); });
    m_posYSpin = newPosField(493);
    connect(m_posYSpin, &JxPushButton::sig_valueChange, this, [this](double value) { onPosYEdited(value); });

    auto* xRow = newRow(10);
    xRow->addWidget(newIconLabel(QStringLiteral(":/images/ToolBar_icon/posX.png"), tr("cut_XAxisLocation")));
    xRow->addWidget(m_posXSpin);
    xRow->addStretch();
    content->addLayout(xRow);
    auto* yRow = newRow(10);
    yRow->addWidget(newIconLabel(QStringLiteral(":/images/ToolBar_icon/posY.png"), tr("cut_YAxisLocation")));
    yRow->addWidget(m_posYSpin);
    yRow->addStretch();
    content->addLayout(yRow);
}

// ---- Width rule -------------------------------------------------------------------------------

int ToolBarItem::roomToGrow() const
{
    if (m_type != BarItem_Text || !m_fontBtn || !m_fontStyleBtn)
        return 0;
    return qMax(0, kFontButtonMaxWidth - m_fontBtn->width())
           + qMax(0, kFontStyleButtonMaxWidth - m_fontStyleBtn->width());
}

void ToolBarItem::adjustSize()
{
    // The warp and offset groups hold one button; every other group is as
    // wide as its controls (and its title) ask, whatever they show.
    switch (m_type) {
    case BarItem_Warp: setFixedWidth(m_warpBtn->width()); break;
    case BarItem_Offset: setFixedWidth(m_offsetBtn->width()); break;
    default:
        invalidateAll(layout());
        setFixedWidth(layout()->sizeHint().width());
        break;
    }
}

bool ToolBarItem::eventFilter(QObject* watched, QEvent* event)
{
    return QFrame::eventFilter(watched, event);
}

void ToolBarItem::slot_menuShow() {}

void ToolBarItem::deviceChange(Jxen::_Jx_DEVICE_DATA)
{
    if (m_type != BarItem_Operate)
        return;
    if (m_optMenu)
        m_optMenu->deleteLater();
    m_optMenu = nullptr;
    createOptMenu();
}
