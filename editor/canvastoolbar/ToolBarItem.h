#pragma once
// One titled group of the canvas tool bar. Its kind decides what it builds:
// the operation (cut type, colour swatch, clipboard buttons), the text
// properties, the arrangement commands, the distortion button, the offset
// button, the size fields with the proportion lock, or the position fields.
//
// The group never talks to the document: it shows what the property report
// and the text report say (setToolBarChange, setTextToolBarChange) and turns
// every user choice into one of its request signals, which the tool bar
// relays under the same names. The controls carry the selection's state in
// dynamic properties ("cType", "type", "style", "pen_color", "brush_color",
// "ft_style" ...) that the handlers read when they run.
//
// The operate group also fetches the pen and foil colour lists of the
// current machine from the application server and stores them in Common,
// and its colour button opens the pen pop-up, the foil colour menu or the
// colour workbench. The text group's style menu lists the styles of the
// font's "fontList.ini" in the downloaded-fonts folder; the text-curve and
// distortion pop-ups are QML views (JxQuickPopup) on the main window.
//
// Choices of this implementation:
// - A width or height edit while the stored size of that side is not
//   positive only stores the typed value and emits nothing (a ratio to 0
//   would send infinite scale factors); with the lock on, a partner whose
//   stored size is not positive is not scaled (the edit acts as unlocked).
// - Each colour-list request uses its own HTTP client, released after its
//   reply or error; every request kind carries a serial and only the reply
//   of the latest request of that kind is applied, so a reply that was
//   overtaken by a machine change never stores the previous machine's list.
// - The right scroll button of the tool bar shows while part of the row lies
//   beyond the right edge (see CanvasToolBar).
// - In the swatch rules a single fill colour with an empty pen list (or the
//   reverse) leaves the missing colour as it was on the swatch.
// - The font of a text report is looked for among the listed sub-folders of
//   the downloaded-fonts folder by exact name; the name never becomes part
//   of a path.
// - Without a main window (tests), the QML pop-ups are windows of the item.
//
// GUI thread only.

#include "BrushData.h"
#include "JxDeviceData.h"
#include "JxToolMenu.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QFrame>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string>
#include <vector>

class CutPushButton;
class JxPushButton;
class QAbstractButton;
class QAction;
class QLabel;
class QVBoxLayout;
class QWidget;
class ColorWorkbench;
class View_PenBrushWidget;
class JxQuickPopup;
namespace Jxen {
class JxEventMenu;
}

enum BarItem_Type : int {
    BarItem_Operate = 0,
    BarItem_Text = 1,
    BarItem_Layout = 2,
    BarItem_Warp = 3,
    BarItem_Offset = 4,
    BarItem_Size = 5,
    BarItem_Position = 6,
};

// Points per centimetre of the document, and the tool bar's centimetre to
// inch factor (deliberately not 1 / 2.54).
namespace toolbarunits {
constexpr double kPointsPerCm = 28.35;
constexpr double kInchPerCm = 0.39375;
}  // namespace toolbarunits

class ToolBarItem : public QFrame {
    Q_OBJECT
public:
    ToolBarItem(QWidget* parent, BarItem_Type type, const QString& title);
    ~ToolBarItem() override;

    BarItem_Type type() const { return m_type; }
    QString title() const { return m_title; }

    void initWin();
    // Fixes the group's width from its controls (per kind).
    void adjustSize();
    // How much wider the group may still become as it follows the
    // selection (the text group with a longer font or style name).
    int roomToGrow() const;
    static constexpr int kFontButtonMaxWidth = 120;
    static constexpr int kFontStyleButtonMaxWidth = 84;
    void metricChange(bool inch);
    void updateSizeBtn();
    void deviceChange(Jxen::_Jx_DEVICE_DATA device);

    void setToolBarChange(QHash<QString, QVariant> report);
    void setTextToolBarChange(QMap<int, QString> map, bool enable);

    // Requests the pen list of the current machine / the foil list.
    void getPainterBrush();
    void getBzyMaterialColor();

    // Builds a new cut-type menu for the current machine family.
    void createOptMenu();
    // Builds the foil-style sub-menu once (the argument is not used).
    void show_subMenu(QWidget* row = nullptr);
    // A text menu of the widget library's event-menu kind (rows emit
    // sig_canvasOpt with their key).
    Jxen::JxEventMenu* createMenu(const QStringList& texts, const QStringList& icons, const QStringList& keys);
    Jxen::JxToolMenu* createToolMenu(JxPushButton* button, const QStringList& texts, const QStringList& icons,
                                     const QStringList& keys);
    void updateMenuItemState(Jxen::JxToolMenu* menu, const QHash<QString, QVariant>& report);

    // Opens the distortion pop-up on request of the tool bar.
    void showDistortionPopup();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The controls and menus (null when the kind does not build them).
    QLabel* titleLabel() const { return m_titleLabel; }
    JxPushButton* cutTypeButton() const { return m_cutTypeBtn; }
    CutPushButton* colorButton() const { return m_colorBtn; }
    JxPushButton* copyButton() const { return m_copyBtn; }
    JxPushButton* pasteButton() const { return m_pasteBtn; }
    JxPushButton* cutButton() const { return m_cutBtn; }
    JxPushButton* deleteButton() const { return m_deleteBtn; }
    JxPushButton* fontButton() const { return m_fontBtn; }
    QList<JxPushButton*> textAnchorButtons() const { return m_alignBtnList; }
    JxPushButton* curveButton() const { return m_curveBtn; }
    JxPushButton* fontSizeField() const { return m_fontSizeSpin; }
    JxPushButton* letterSpacingField() const { return m_letterSpacingSpin; }
    JxPushButton* fontStyleButton() const { return m_fontStyleBtn; }
    JxPushButton* lineSpacingField() const { return m_lineSpacingSpin; }
    JxPushButton* selectAllButton() const { return m_selectAllBtn; }
    JxPushButton* moveUpButton() const { return m_moveUpBtn; }
    JxPushButton* moveDownButton() const { return m_moveDownBtn; }
    JxPushButton* flipButton() const { return m_flipBtn; }
    JxPushButton* alignButton() const { return m_alignBtn; }
    JxPushButton* rotateField() const { return m_rotateSpin; }
    JxPushButton* groupButton() const { return m_groupBtn; }
    JxPushButton* warpButton() const { return m_warpBtn; }
    JxPushButton* offsetButton() const { return m_offsetBtn; }
    JxPushButton* widthField() const { return m_widthSpin; }
    JxPushButton* heightField() const { return m_heightSpin; }
    JxPushButton* lockButton() const { return m_lockBtn; }
    JxPushButton* posXField() const { return m_posXSpin; }
    JxPushButton* posYField() const { return m_posYSpin; }
    Jxen::JxToolMenu* optMenu() const { return m_optMenu; }
    Jxen::JxToolMenu* foilStyleMenu() const { return m_subMenu; }
    Jxen::JxToolMenu* fontStyleMenu() const { return m_fontStyleMenu; }
    Jxen::JxToolMenu* moveUpMenu() const { return m_moveUpMenu; }
    Jxen::JxToolMenu* moveDownMenu() const { return m_moveDownMenu; }
    Jxen::JxToolMenu* flipMenu() const { return m_flipMenu; }
    Jxen::JxToolMenu* alignMenu() const { return m_alignMenu; }
    Jxen::JxToolMenu* groupMenu() const { return m_groupMenu; }
    Jxen::JxToolMenu* foilColorMenu() const { return m_foilColorMenu; }
    QList<Jxen::JxToolMenu*> menus() const { return m_menuList; }
    View_PenBrushWidget* penBrushWidget() const { return m_penBrushWidget; }
    ColorWorkbench* colorWorkbench() const { return m_colorWorkbench; }
    JxQuickPopup* curvePopup() const;
    JxQuickPopup* distortPopup() const;
    QList<STRUCT_BRUSH_DATA> penBrushList() const { return m_penBrushList; }
    QHash<QString, STRUCT_BRUSH_DATA> foilBrushHash() const { return m_foilBrushHash; }
    float lastWidth() const { return m_lastWidth; }
    float lastHeight() const { return m_lastHeight; }
    double lastPosX() const { return m_lastPosX; }
    double lastPosY() const { return m_lastPosY; }

signals:
    void sig_canvasOpt(QString key);
    void sig_optValueChange(QString key, double value, bool bClicked);
    void sig_sizeChange(float sx, float sy);
    void sig_posChange(float x, float y);
    void sig_showTextFilterView(QString fontId, QString fontName, QPoint pos);
    void sig_fontStyleChange(QString stylePath, QString fontName, QString styleName, QString fontId);
    void sig_attrChange(QString key, QString value);
    void sig_attributesChanged(std::vector<std::wstring> vcAttrName, std::vector<std::wstring> vcAttrValue);
    void sig_selectAll(bool bSelectAll);
    void sig_sizeLock(bool bLock);
    void sig_menuShow();
    void sig_elementDistortion(QVariantMap distortData);
    void sig_restoreDistortionParam();
    void sig_elementCurvature(int curvature, bool preView);
    void sig_activeCurvature(bool bActive);

public slots:
    void slot_menuShow();

private slots:
    void slot_OptMenu(bool checked);
    void slot_optBtnClicked();
    void slot_FontStyleMenu();
    void slot_MoveUpMenu();
    void slot_MoveBottomMenu();
    void slot_layerAlign(QAbstractButton* button);
    void slot_menuTriggered(QAction* action);
    void slot_posXValueChange(double value, bool isClick);
    void slot_posYValueChange(double value, bool isClick);
    void slot_optInfoSet();
    void slot_penBrushColor(QString const& key, QString color, float width, bool isMChange,
                            QString penGroupId = QString(), QString penColorId = QString(), float alpha = 1.0f);
    void slot_elementDistortion(QVariant distortData);
    void slot_distortionHide();
    void slot_closeCurvature();
    // A button of the curve or distortion pop-up: the click is reported.
    void slot_popupButtonClicked(const QString& name, const QString& title);

private:
    // Building, per kind.
    void buildOperate(QVBoxLayout* content);
    void buildText(QVBoxLayout* content);
    void buildLayout(QVBoxLayout* content);
    void buildWarp(QVBoxLayout* content);
    void buildOffset(QVBoxLayout* content);
    void buildSize(QVBoxLayout* content);
    void buildPosition(QVBoxLayout* content);
    JxPushButton* newIconLabel(const QString& iconPath, const QString& tip);
    JxPushButton* newIconButton(const QString& iconPath, const QString& tip, const QString& key);
    JxPushButton* newDropDown(const QString& text);
    JxPushButton* newTallButton(const QString& text, const QString& iconPath);
    // Places the menu at the button's menu point and shows it 15 ms later
    // (fitted to its contents when asked), announcing it.
    void showMenuBelow(QWidget* button, Jxen::JxToolMenu* menu, bool fitAfterShowing = false);
    void showOffsetPanel();

    // Text group.
    void createFontStyleMenu();
    void onFontStyleChosen(JxPushButton* entry);

    // Colour pop-ups.
    void openPenPopup();
    void openFoilColorMenu();
    void openColorWorkbench();
    void placeBelowColorButton(QWidget* popup);
    void onFoilColorClicked(JxPushButton* button);

    // Curve and distortion pop-ups.
    void openCurvePopup();
    void openDistortionPopup();
    void showCurvePopup();
    void onCurveReady();
    void onCurveClosed();
    void showDistortionWithButtonValues();
    void onDistortionReady(bool secondWay);
    void commitDistortion();
    JxQuickPopup* newPopup();

    // Selection state, per kind.
    void applyOperateReport(const QHash<QString, QVariant>& report);
    void applyCutTypes(const QHash<QString, QVariant>& report, const QStringList& codes);
    void applySwatchRules(const QHash<QString, QVariant>& report, const QString& code);
    void applyLayoutReport(const QHash<QString, QVariant>& report);
    void applySizeReport(const QHash<QString, QVariant>& report);
    void applyPositionReport(const QHash<QString, QVariant>& report);
    QString swatchTipByType() const;
    void setSwatchTip(const QString& tip);
    void equalizeSizeFields();

    // Value edits.
    void onSelectAllClicked();
    // The style box and its menu name a face in the interface language
    // ("Regular", "Bold Italic" ... as the language says them); a face of
    // another name shows as the font calls it. The face itself (kStyle)
    // stays as the font and the document name it.
    static QString shownFaceName(const QString& face);
    void showFace(const QString& face);
    // The select-all button's text, tip and state; it keeps the width of
    // the wider of its two texts, so the layout group (and the room the
    // tool bar asks for beside the main page's panel) stays as it is
    // whether something is selected or not.
    void showSelectAllState(bool selectAll);
    void onRotateEdited(double value, bool isClick);
    void onWidthEdited(double value);
    void onHeightEdited(double value);
    void onLockClicked();
    void onPosXEdited(double value);
    void onPosYEdited(double value);

    // Arrangement menus.
    void createMoveUpMenu();
    void createMoveDownMenu();
    void createFlipMenu();
    void createAlignMenu();
    void createGroupMenu();

    // Cut-type menu.
    // Every text the cut-type button may show.
    QStringList cutTypeTexts() const;
    void onOptMenuShown();
    void openFoilStyleMenu(JxPushButton* row);
    void closeFoilStyleMenu();
    void tickFoilStyles();
    void foilStyleAttributes(const QString& key, std::vector<std::wstring>& names, std::vector<std::wstring>& values);
    JxPushButton* newCutTypeRow(const QString& key, const QString& code, const QString& text);

    // Colour lists.
    void onPenBrushReply(const QString& requestId, const QByteArray& reply);
    void onFoilBrushReply(const QString& requestId, const QByteArray& reply);

    QString m_title;
    BarItem_Type m_type;
    QLabel* m_titleLabel = nullptr;

    JxPushButton* m_cutTypeBtn = nullptr;
    CutPushButton* m_colorBtn = nullptr;
    JxPushButton* m_copyBtn = nullptr;
    JxPushButton* m_pasteBtn = nullptr;
    JxPushButton* m_cutBtn = nullptr;
    JxPushButton* m_deleteBtn = nullptr;

    JxPushButton* m_fontBtn = nullptr;
    JxPushButton* m_alignLeftBtn = nullptr;
    JxPushButton* m_alignCenterBtn = nullptr;
    JxPushButton* m_alignRightBtn = nullptr;
    JxPushButton* m_curveBtn = nullptr;
    JxPushButton* m_fontSizeSpin = nullptr;
    JxPushButton* m_letterSpacingSpin = nullptr;
    JxPushButton* m_fontStyleBtn = nullptr;
    JxPushButton* m_lineSpacingSpin = nullptr;

    JxPushButton* m_selectAllBtn = nullptr;
    int m_selectAllWidth = 0;
    JxPushButton* m_moveUpBtn = nullptr;
    JxPushButton* m_moveDownBtn = nullptr;
    JxPushButton* m_flipBtn = nullptr;
    JxPushButton* m_alignBtn = nullptr;
    JxPushButton* m_rotateSpin = nullptr;
    JxPushButton* m_groupBtn = nullptr;

    JxPushButton* m_warpBtn = nullptr;
    JxPushButton* m_offsetBtn = nullptr;

    JxPushButton* m_widthSpin = nullptr;
    JxPushButton* m_heightSpin = nullptr;
    JxPushButton* m_lockBtn = nullptr;
    float m_lastWidth = 0.0f;
    float m_lastHeight = 0.0f;

    JxPushButton* m_posXSpin = nullptr;
    JxPushButton* m_posYSpin = nullptr;
    double m_lastPosX = 0.0;
    double m_lastPosY = 0.0;

    Jxen::JxToolMenu* m_optMenu = nullptr;
    Jxen::JxToolMenu* m_fontStyleMenu = nullptr;
    QList<JxPushButton*> m_alignBtnList;
    Jxen::JxToolMenu* m_moveUpMenu = nullptr;
    Jxen::JxToolMenu* m_moveDownMenu = nullptr;
    Jxen::JxToolMenu* m_flipMenu = nullptr;
    Jxen::JxToolMenu* m_alignMenu = nullptr;
    Jxen::JxToolMenu* m_groupMenu = nullptr;
    Jxen::JxToolMenu* m_foilColorMenu = nullptr;
    QList<STRUCT_BRUSH_DATA> m_penBrushList;
    QHash<QString, STRUCT_BRUSH_DATA> m_foilBrushHash;
    View_PenBrushWidget* m_penBrushWidget = nullptr;
    ColorWorkbench* m_colorWorkbench = nullptr;
    QList<Jxen::JxToolMenu*> m_menuList;
    QPointer<Jxen::JxToolMenu> m_subMenu;
    QPointer<JxQuickPopup> m_curvePopup;
    QPointer<JxQuickPopup> m_distortPopup;

    // Serials of the latest pen and foil list requests.
    quint64 m_penRequestSerial = 0;
    quint64 m_foilRequestSerial = 0;
};
