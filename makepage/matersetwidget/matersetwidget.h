#pragma once
// One card of the make page's strip of mats: a checkable push button, 280 px
// wide, showing the mat's step number, a preview of the mat with its
// elements, the cut types on the mat, the mat type, the mat or paper size
// (or, on a mat of kind None, the fed length), and a mirror switch.
//
// The make page builds a card (constructor, setPlateEnable, setType,
// setPlateData, initWin, the size and paper setters, setIndex, setSortIndex,
// setCheckState(false)), adds it to its strip and button group and connects
// the nine signals. Every choice goes back by signal; the card relies on
// nothing the page does with them.
//
// Look by object name: the card is "MATER_SET_WIDGET" (frame by checked
// state, rules in ":/ui_style/cut.qss") or "MATER_SET_HOVER_WIDGET" while an
// unselected card is hovered; the four state labels are
// "MAKE_MATERSET_UNCHECKED_LABEL" on selected and hovered cards and
// "MAKE_MATERSET_LABEL" on the others. Each change of a name is followed by
// unpolish + polish.
//
// Lazy drawing: operations that change what the card shows set a dirty flag
// and ask for a repaint; the preview (drawCanvasImage) and the printed page
// of a print-then-cut card (drawPcImage) are made in paintEvent.
//
// Programmatic changes of the two lists happen with their
// currentIndexChanged disconnected, so only the user's choices reach
// slot_plateChanged and slot_plateSizeChanged.
//
// Sections: matersetwidget.cpp (frame, states, height, hint),
// matersetwidget_plate.cpp (mat type, size and paper lists, content
// rectangle, fed length and unit switch), matersetwidget_elements.cpp
// (elements, cut-type labels, placement, overlap marks, mirroring),
// matersetwidget_preview.cpp (preview and printed page),
// matersetwidget_drag.cpp (reordering by drag and drop).
//
// GUI thread only.

#include "ElementInfo.h"
#include "MaterInfo.h"
#include "PlateData.h"

#include <QImage>
#include <QMap>
#include <QPageSize>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRectF>
#include <QStringList>

#include <functional>

class JxPushButton;
class MakeMirrorTipFrame;
class MultiLineLabel;
class NumberValidator;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QDrag;
class QHBoxLayout;
class QMimeData;
class QStackedWidget;

class MaterSetWidget : public QPushButton {
    Q_OBJECT
public:
    // The drag format of a card.
    static const QString kMimeType;

    explicit MaterSetWidget(QWidget* parent = nullptr);
    ~MaterSetWidget() override;

    // Builds the child widgets and fills the mat type list from the enable
    // flags, the mat and the print-then-cut flag as they stand.
    void initWin();

    // ---- states (matersetwidget.cpp) ----
    void setCheckState(bool checked);
    void updateStyle(bool checked);
    void setMakeState(bool making);
    void setEditEnabled(bool enabled);
    void setExecState(bool enabled);
    void setFinishCutState(bool finished);
    // Recomputes the fixed height from the visible rows (combo rows count
    // only while the card is checked).
    void adjustSize();
    void setSortIndex(int number);
    void clearElementData();
    void updateCanvasImage(bool replace);
    void setAcceptDropsState(bool accept);

    // ---- accessors ----
    bool getSelectState() const { return m_selectState; }
    void setIndex(int index) { m_index = index; }
    int getIndex() const { return m_index; }
    void setType(const QString& type) { m_type = type; }
    QString getType() const { return m_type; }
    QPixmap getPixmap() const { return m_pixmap; }
    void setPlateData(const STRUCT_BASE_PLATE_DATA& plate);
    STRUCT_BASE_PLATE_DATA getPlateData() const { return m_plateData; }
    STRUCT_BASE_PLATE_DATA getPrePlateData() const { return m_prePlateData; }
    STRUCT_ADAPTER_SIZES_DATA getAdapterSizeData() const { return m_adapterSizeData; }
    STRUCT_PAPER_DATA getPaperData() const { return m_paperData; }
    QMap<int, ELEMENT_INFO> getElementInfos() const { return m_elementInfos; }
    int getChildCount() const { return m_elementInfos.size(); }
    bool IsEmpty() const { return m_elementInfos.isEmpty(); }
    void setPlateEnable(bool none, bool card, bool general);
    void setUpdateState(bool state) { m_updateState = state; }
    bool IsUpdate() const { return m_updateState; }
    bool IsMirror() const;
    bool IsHasMove() const { return m_hasMove; }
    bool getFinishCutState() const { return m_finishCutState; }
    int getCutPlateType() const { return m_cutPlateType; }
    void setCurSelectMater(const MATER_INFO& mater) { m_curSelectMater = mater; }
    MATER_INFO getCurSelectMater() const { return m_curSelectMater; }
    QImage getPcImage() const { return m_pcImage; }
    QString getPapcrSizeStr() const;
    void setCutPadAfterPrinting(bool on) { m_cutPadAfterPrinting = on; }
    bool getCutPadAfterPrinting() const { return m_cutPadAfterPrinting; }
    // The card's print step is finished (print-then-cut cards).
    void setFinishPrintState(bool printed) { m_finishPrintState = printed; }
    bool getFinishPrintState() const { return m_finishPrintState; }
    // The content rectangle and those of the mat slots as last computed (by
    // the preview, the placement or getContentRect).
    QRectF lastContentRect() const { return m_contentRect; }
    QMap<int, QList<QRectF>> getSlotContentRects() const { return m_slotContentRects; }

    // ---- mat choice (matersetwidget_plate.cpp) ----
    void updatePlateState();
    void updateStackWidget(bool updateSize);
    QRectF getContentRect();
    STRUCT_ADAPTER_SIZES_DATA getK9AdapaterData(const QString& tag) const;
    STRUCT_ADAPTER_SIZES_DATA getK9ContentData(const QString& tag) const;
    void setAdapterSizeData(const STRUCT_ADAPTER_SIZES_DATA& size);
    void setPaperData(const STRUCT_PAPER_DATA& paper);
    bool moveAbleByPlateData(const STRUCT_BASE_PLATE_DATA& plate) const;
    QString getPlateTyle() const;
    QPageSize getPapcrSize() const;
    void metricChange(bool inch);
    // Longest length of material fed without a mat: 370 cm on K7 and K8
    // machines, 125 cm on the others.
    static double noMatMaxLength();
    // Shortest fed length (cm).
    static const float kNoMatMinLength;

    // ---- elements (matersetwidget_elements.cpp) ----
    void setElementInfos(const QMap<int, ELEMENT_INFO>& elements, bool replace, bool updateSize);
    void addElementInfo(ELEMENT_INFO element, bool replace, bool updateSize);
    ELEMENT_INFO takeElementData(int index);
    ELEMENT_INFO takeSelectElementData();
    ELEMENT_INFO getSelectElementData() const;
    void setCTypeText(const QString& text);
    QStringList getCutTypeData() const;
    bool hasPCType() const;
    bool IsVisible() const;
    bool IsHasHide() const;
    bool IsHasRotate() const;
    QRectF getMaxElementRect() const;
    QRectF getAllElementRect() const;
    void setMaterColor(const QString& color);
    void updateElementPos();
    void updateIntersectElement();
    // The label of one part's cut type (empty for an unknown code).
    static QString cutTypeLabel(const PATH_INFO& part);

    // ---- preview and printed page (matersetwidget_preview.cpp) ----
    void drawCanvasImage();
    void updatePlatePixmap();
    void drawPcImage();

    // ---- drag (matersetwidget_drag.cpp) ----
    // The payload of a drag of this card, in the order the formats are written.
    QMimeData* createDragMimeData() const;
    // The grabbed card as 32-bit premultiplied ARGB with every DE F1 FE pixel
    // overwritten by the raw value E6B9D7EC ("#b9d7ec" at alpha 230).
    static QImage dragImage(const QImage& grabbed);
    // The picture under the pointer: dragImage clipped to corners of radius 24.
    static QPixmap dragPixmap(const QImage& grabbed);
    // Runs a drag that has started (modal; QDrag::exec with the move action
    // unless replaced, as tests do).
    std::function<Qt::DropAction(QDrag*)> runDrag;

signals:
    void sig_selectIndex(int index, STRUCT_BASE_PLATE_DATA plateData, QMap<int, ELEMENT_INFO> elements);
    void sig_plateChange(STRUCT_BASE_PLATE_DATA plateData);
    void sig_plateSizeChange(int index, STRUCT_ADAPTER_SIZES_DATA size, bool general);
    void sig_materChange(int index, STRUCT_PAPER_DATA paper);
    void sig_mirror();
    void sig_edit();
    void sig_curIndex(int index, bool upperHalf);
    void sig_dropOver(int index);
    void sig_updateElementData(int index, QMap<int, ELEMENT_INFO> elements);

public slots:
    void slot_plateChanged(int index);
    void slot_plateSizeChanged(int index);
    void slot_buttonGroupCilcked(QAbstractButton* button);
    void slot_mirror(bool checked);
    void slot_tipClicked();
    void showMirrorTip();
    void hideMirrorTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* choiceRow(const QString& caption, const QFont& font, MultiLineLabel** captionLabel,
                           QLabel** valueLabel);
    // The three row layouts of the states.
    void applyEditingLayout();
    void applySummaryLayout();
    void applySelectedRows();
    void applyPlateTypeRule();
    QString sizeSummary() const;
    void setStateLabelsName(const QString& name, bool restyle);
    void restyleStateLabels();
    static void restyle(QWidget* widget, const QString& objectName);
    void onToggled(bool checked);
    void onClicked();
    void showFinishedCover(bool show);

    // Mat choice helpers.
    QString plateTypeLabel(const STRUCT_BASE_PLATE_DATA& plate) const;
    void firstFillPlateTypeList();
    QString unitWord() const;
    QString lengthText(double cm) const;
    void connectPlateTypeCombo(bool on);
    void connectPlateSizeCombo(bool on);
    void setNoneItemData();
    void followPlate(const STRUCT_BASE_PLATE_DATA& reference, const STRUCT_ADAPTER_SIZES_DATA& size);
    QString sizeText(double w, double h, const QString& tail = QString()) const;
    void refreshLengthLabel(bool unitAfterBoth);
    void onLengthEditingFinished();
    void onFocusChanged(QWidget* old, QWidget* now);
    void applyTypedLength(bool enterPath);

    // Element helpers.
    void mergeLabels(const ELEMENT_INFO& element);
    void rebuildLabelText();
    void relabelAll();
    void renumber(ELEMENT_INFO* taken);
    void enableChoiceWidgets(bool mirrorToo);

    QLabel* m_pTitleLabel = nullptr;
    QPushButton* m_pEditButton = nullptr;
    QLabel* m_pCutIconLabel = nullptr;
    QLabel* m_pPreviewLabel = nullptr;
    QLabel* m_pOperationCaptionLabel = nullptr;
    MultiLineLabel* m_pOperationValueLabel = nullptr;
    QPointer<QComboBox> m_pPlateTypeCombo;
    MultiLineLabel* m_pLoadCaptionLabel = nullptr;
    QLabel* m_pPlateTypeLabel = nullptr;
    MultiLineLabel* m_pSizeCaptionLabel = nullptr;
    QComboBox* m_pPlateSizeCombo = nullptr;
    QLabel* m_pPlateSizeLabel = nullptr;
    QStackedWidget* m_pSizeStack = nullptr;
    QLabel* m_pLengthWidthLabel = nullptr;
    QLineEdit* m_pLengthEdit = nullptr;
    NumberValidator* m_pLengthValidator = nullptr;
    QLabel* m_pLengthUnitLabel = nullptr;
    JxPushButton* m_pMirrorTipButton = nullptr;
    QPushButton* m_pMirrorSwitch = nullptr;
    QPushButton* m_pFinishedOverlay = nullptr;
    bool m_selectState = false;
    int m_index = 0;
    int m_sortIndex = 0;
    QString m_type;
    QPixmap m_pixmap;
    STRUCT_BASE_PLATE_DATA m_plateData;
    STRUCT_ADAPTER_SIZES_DATA m_adapterSizeData;
    STRUCT_PAPER_DATA m_paperData;
    STRUCT_BASE_PLATE_DATA m_prePlateData;
    bool m_noneMatEnabled = true;
    bool m_cardMatEnabled = true;
    bool m_generalMatEnabled = true;
    QStringList m_cutTypeTexts;
    QMap<int, ELEMENT_INFO> m_elementInfos;
    QRectF m_contentRect;
    QMap<int, QList<QRectF>> m_slotContentRects;
    bool m_updateState = false;
    bool m_finishCutState = false;
    bool m_makeState = false;
    bool m_hasMove = false;
    MATER_INFO m_curSelectMater;
    bool m_canvasImageDirty = false;
    bool m_pcImageDirty = false;
    bool m_execState = true;
    QPoint m_pressPos;
    QString m_mimeType;
    bool m_acceptDropsState = true;
    bool m_hovered = false;
    QPointer<MakeMirrorTipFrame> m_pMirrorTip;
    QImage m_pcImage;
    bool m_cutPadAfterPrinting = false;
    bool m_finishPrintState = false;
    QPixmap m_platePixmap;
    int m_cutPlateType = 0;
};
