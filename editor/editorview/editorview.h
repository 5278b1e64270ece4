#pragma once
// The canvas view in the middle of the design window. It owns the design
// document (CSVGDocument), paints it, tells it the client size, carries the
// zoom control in its lower-left corner, runs the text caret's blink and
// routes mouse, wheel, keyboard, text input and the window's editing
// commands into the document. The document's notifications reach the design
// window through the connections made by the constructor.
//
// Every operation checks the document first: without one an operation does
// nothing and a query answers a neutral value (false, 1.0, identity, empty).
//
// The view's work is spread over several source files, one per area
// (editorview.cpp: construction, painting, zoom, caret); members are grouped
// by area below.
//
// GUI thread only.

#include "CSVGParse/ProjectNodes.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementData.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QMap>
#include <QStringList>
#include <QRectF>
#include <QVariant>
#include <QKeySequence>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CSVGDocument;
struct CUTSIZE;
class QColor;
class QInputMethodEvent;
class QKeySequence;
class QWheelEvent;
class QKeyEvent;
class QMouseEvent;
class QShortcut;
class CSVGElement;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QFrame;
class QPushButton;
class EditorViewOwner;

class EditorView : public QWidget {
    Q_OBJECT
public:
    // ---- Construction -----------------------------------------------------------------
    // A child of the parent; the owner (the design window) opens the files
    // dropped on it, asks before a reload drops changes and saves the
    // project, and connects the document to its own slots. Without an owner
    // none of these happens.
    explicit EditorView(QWidget* parent = nullptr, EditorViewOwner* owner = nullptr);
    ~EditorView() override;

    // The design document; null once it is gone.
    CSVGDocument* document() const;
    QFrame* scaleFrame() const { return m_scaleFrame; }
    QPushButton* scaleButton() const { return m_scaleButton; }

    // ---- Zoom and view state ------------------------------------------------------------
    void zoomPlus();
    void zoomMinus();
    void zoomScale(float scale);
    void ZoomRestore();
    void ShowGrid();
    void ShowRule();
    // Pans the document by (-h, -v) view pixels, switching grid, rulers and
    // canvas on.
    void moveCanvas(float h, float v, bool flag);
    // The view's centre in whole pixels, about which the zoom steps scale.
    QPoint zoomCentre() const;

    // ---- Queries ---------------------------------------------------------------------------
    float getCanvasScale() const;
    QPoint getCanvasCurPos() const;
    QRect getCanvasScreenRect() const;
    QTransform getScreenMat() const;
    QTransform getPXTOCMScale() const;

    // ---- Canvas ------------------------------------------------------------------------------
    // Empties the canvas for a new design.
    void newCanvas();

    // ---- Caret ------------------------------------------------------------------------------
    // Restarts the blink when a text is selected and has a caret.
    void restartCaret();
    int caretTimerId() const { return m_caretTimerId; }
    QDateTime lastInputTime() const { return m_lastInputTime; }
    void setLastInputTime(const QDateTime& time) { m_lastInputTime = time; }

    // ---- Input routing --------------------------------------------------------------------
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnMouseMove(QMouseEvent* event);
    void OnLButtonDown(QMouseEvent* event);
    void OnLButtonUp(QMouseEvent* event);
    void OnLButtonDBClick(QMouseEvent* event);
    void OnRButtonDown(QMouseEvent* event);
    void OnMiddleButtonDown(QMouseEvent* event);
    void OnMiddleButtonUp(QMouseEvent* event);
    void OnKeyEvent(QKeyEvent* event);
    // The canvas shortcuts, in the order they were made.
    QList<QShortcut*> shortcuts() const { return m_shortcuts; }
    bool isSpaceHeld() const { return m_bSpaceHeld; }
    QPoint lastPressPos() const { return m_lastPressPos; }

    // ---- Text input ---------------------------------------------------------------------------
    static bool isTextCurveLineBreak(const QChar& ch);
    // The text without line breaks when the only selected element is a text
    // bent along a curve, else the text unchanged.
    QString sanitizeTextCurveInput(const QString& text) const;
    // Types the text into the document; text becomes the filtered text.
    void InputText(std::wstring& text);
    // Deletes before the caret, or the selection when no text is edited.
    void InputBackSpace();
    // Moves the caret of the text in editing, or the selection, one step.
    void KeyLeft();
    void KeyRight();
    // Starts editing the selected text element and restarts the caret.
    void EditText();
    // Ends text editing.
    void resetTextFocus();

    // ---- Drawing tools and cursors ------------------------------------------------------------
    void SetDrawTool(int tool, std::vector<std::wstring> names, std::vector<std::wstring> values, bool startCaret,
                     bool flag);
    bool CanContinueDraw() const;
    // Shows the cursor the document asked for (values of its mouse calls).
    void ResetCursor(int shape);

    // ---- Editing commands ---------------------------------------------------------------------
    void Group();
    void UnGroup();
    void LayerTop();
    void LayerBottom();
    void LayerUp();
    void LayerDown();
    void TurnRight();
    void TurnLeft();
    void MirrorRight();
    void MirrorBottom();
    void UpdatePos(float x, float y);
    // Fits the element into the cut size (from the layer panel's size warning).
    void AutoSize(std::wstring id, QRectF rect, CUTSIZE size);
    void AutoCType();
    void DeleteElement();
    // Alignment and distribution of the selection.
    void LeftAlign();
    void TopAlign();
    void RightAlign();
    void BottomAlign();
    void VerLineAlign();
    void HorLineAlign();
    void CenterAlign();
    void VerticalAlign();
    void HorizontalAlign();
    void HorSpaceAlign();
    void VerSpaceAlign();
    void SameWidthAlign();
    void SameHeightAlign();
    void SameSizeAlign();
    // Inserts the picture file as an image element (nothing for a file that
    // does not open). A picture the loader refuses (not a picture, past the
    // size cap, damaged) is not inserted and the user is told why.
    void InsertImage(const std::wstring& path);
    // The selection's formatted width and height (empty without a document).
    std::wstring GetSelectWidth() const;
    std::wstring GetSelectHeight() const;
    void UpdateSize(float width, float height);
    void SelectAll();
    void ClearSelectAll();
    // Selects the elements with these ids without echoing the selection to
    // the window.
    void addSelectElement(QStringList ids);
    void SetAttributes(std::vector<std::wstring> names, std::vector<std::wstring> values, bool flag);
    // Font attributes of texts (see CSVGDocument::SetTextAttribute).
    void SetTextAttribute(std::vector<std::wstring> names, std::vector<std::wstring> values, bool undo, bool svgFont);
    void SetTextAttribute(const QMap<QString, QStringList>& fonts, const bool& undo);
    void SetProjectTextAttribute(const QMap<QString, QStringList>& fonts, const bool& undo);
    void FillUrl(const std::wstring& url);
    void Lock();
    void UnLock();
    void SizeLock(bool locked);
    bool GetSizeLock() const;
    bool HasLockShape() const;

    // ---- Shape operations ---------------------------------------------------------------------
    void layerWeld();
    void layerUnified();
    void layerSub();
    void layerIntersect();
    void layerDifference();
    void layerSection();
    void layerAttach();
    void layerFlat();
    void layerMerge();
    void layerUnAttach();
    void layerUnFlat();
    // Places the offset panel over the main window, then offsets the
    // selection (previews, or the result when the panel applies).
    void layerOffest();
    void layerOffestClear();
    void layerDistort(QMap<QString, QVariant> settings);
    void layerUndoDistort();
    void layerCurvature(int value, bool flag);
    void activeCurvature(bool active);
    // Undoes the merge of the kind named by the merge menu's key.
    void layerUndoMerge(const QString& key);

    // ---- Enable queries -----------------------------------------------------------------------
    bool CanUndo() const;
    bool CanRedo() const;
    bool CanCopy() const;
    bool CanRotate() const;
    bool HasSelectShape() const;
    bool CanGroup() const;
    bool HasSelectMoreOneShape() const;
    bool hasSelectMoveTwoShape() const;
    bool CanUnGroup() const;
    bool CanPaste() const;

    // ---- Modal choosers -------------------------------------------------------------------------
    // Asks for one existing file (parent, caption, folder, filter); empty
    // when cancelled. The default opens a QFileDialog.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    // Asks for a colour; invalid when cancelled. The default opens a QColorDialog.
    using ColorChooser = std::function<QColor()>;
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    void setColorChooser(ColorChooser chooser) { m_colorChooser = std::move(chooser); }


    // ==== Content hand-over (editorview_load.cpp) ========================================
    // A project (header isProject set) goes to the document as a project,
    // anything else as a phrase (both flags then ignored).
    void addProjectData(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo, bool bEditProject,
                        bool bNoUndo);
    // Adds the nodes as a phrase and refreshes the view.
    void addPhraseData(QList<QSharedPointer<Node_JSON>> datas);
    // Queues an SVG material (UTF-8 up to the first NUL) for parsing; empty
    // bytes or no document report sig_loadElementSuccess(false).
    void addSVGShapeData(QByteArray svg, QVector<GoodsInfo> goodsInfo, QVector<QString> topicInfo, MaterialType type,
                         QString name, long long aiStyleId);
    // ==== End of content hand-over =======================================================

public slots:
    void slot_zoomScale(float scale);

    // Drawing tools.
    void OnDrawLine();
    void OnDrawRect();
    void OnDrawCircle();
    void OnDrawEllipse();
    void OnDrawPolyline();
    void OnDrawPolygon();
    void OnDrawPath();
    void OnDrawText();
    void OnDrawContinue();

    // Clipboard, undo, delete, grouping.
    void OnCopy();
    void OnCut();
    void OnCopyPaste();
    void OnPaste();
    void OnUndo();
    void OnRedo();
    void OnDel();
    void OnGroup();
    void OnUnGroup();
    void OnRotate(float angle, bool finish);
    void OnZoomSize(int width, int height, bool finish);
    // Asks for a picture file and inserts it.
    void OnDrawImage();

    // Attributes.
    void OntextChanged(const QString& strName, const QString& strValue);

    // Canvas background.
    void OnCanvasNoBack();
    void OnCanvasDeepBlue();
    void OnCanvasMidBlue();
    void OnCanvasLightBlue();
    void OnCanvasWhite();
    void OnCanvasDeepBlack();
    void OnCanvasMoreColor();

signals:
    void sig_canvasMove(int hMove, int vMove);
    void sig_canvasScale(float scale);
    void sig_loadCanvasFont(QList<QString> fontIdList);
    void loadSvgFilePath(const QString& filePath);
    void sig_makeProject(const ProjectJsonInfo& projectInfo);
    void sig_loadElementSuccess(bool success);
    void sig_autoCTypeSuccess();
    void sig_showLoading();
    void sig_hideLoading();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void buildScaleFrame();
    void loadStyleSheet();
    void connectDocument();
    void layoutView();
    void onZoomOutReleased();
    void onZoomInReleased();
    // Zooms the document to percent / 100 about the centre and refreshes.
    void applyButtonZoom(double percent);
    void setScaleHover(bool hover);
    void repaintIfNeeded();
    // The design window's tool-bar hook, told after each edit.
    void resetOwnerToolBar();
    // Repaint when the document asks, the window's tool-bar hook, the
    // document's property report.
    void refresh();
    // After an undo, redo, select all, a selection by the layer panel's
    // rows or a move by the arrow keys: the canvas is drawn, the layer
    // panel gets the canvas lists a step left due and the property report
    // (which reads the whole selection) is made, each in a turn of its own
    // (Jxen::TurnQueue), so that the window answers between them; a step
    // taken meanwhile starts them again, once however many were taken.
    void refreshAfterStep();
    void takeStepTurn();
    // The cells a frame left out of date are painted in the next frame, in
    // a turn of its own (Jxen::TurnQueue): posted, it would run in one
    // stretch with the turn before it.
    void queueFrameTurn();
    void setCanvasBack(bool on, const QColor* color, bool repaint);
    // The converted position of a mouse event: global position rounded,
    // mapped into the view.
    QPoint viewPos(QMouseEvent* event) const;
    int selectionCount() const;
    // Back to the arrow tool when the text tool is current.
    void leaveTextTool();
    void setShortcutkeyOpt();
    QShortcut* addShortcut(const QKeySequence& keys, Qt::ShortcutContext context, std::function<void()> action);
    void onKeyRelease(QKeyEvent* event);
    void onInputMethod(QInputMethodEvent* event);
    // Types already filtered text (no focus step); typed text is never
    // logged.
    void typeText(const QString& text);
    // Backspace: deletes before the caret of the text in editing, or the
    // selection.
    void backspaceKey();
    // An arrow key: moves the caret of the text in editing, or the selection.
    void arrowKey(int key);

    // ---- Frame --------------------------------------------------------------------------------
    EditorViewOwner* m_owner = nullptr;
    // Guarded: every operation checks it, also after the document is gone.
    QPointer<CSVGDocument> m_pDoc;
    QFrame* m_scaleFrame = nullptr;
    QPushButton* m_scaleButton = nullptr;

    // ---- Caret and input -------------------------------------------------------------------
    int m_caretTimerId = -1;
    int m_dropTimerId = -1;
    QDateTime m_lastInputTime;
    // What the next turn after a step does (see refreshAfterStep).
    enum class StepTurn { None, Canvas, Lists, Properties };
    StepTurn m_stepTurn = StepTurn::None;
    bool m_stepTurnQueued = false;
    // A frame of the cells a frame before left is queued as a turn.
    bool m_frameTurnQueued = false;
    QPoint m_lastPressPos;
    bool m_bSpaceHeld = false;
    QList<QShortcut*> m_shortcuts;

    // ---- Modal choosers ---------------------------------------------------------------------------
    FileChooser m_fileChooser;
    ColorChooser m_colorChooser;

    // ==== Files, drops and element records ================================================
    // (editorview_files.cpp, editorview_records.cpp)
public:
    // Ticks of the caret check restarted by every drop.
    static constexpr int kDropTickMs = 100;

    // Replaces the document by the SVG file and reports the new state; the
    // opened design counts as unmodified. The file comes in in turns (the
    // window answers meanwhile): `done` is told once it is in, or at once
    // when it cannot be read (false), not when another file or design takes
    // its place first.
    void open(std::wstring path, std::function<void(bool)> done = {});
    // The same for SVG markup that has no file (the sample project); its
    // shapes, in the markup's order, take the names given (the layer
    // panel's), as many as there are, and the groups at its top the group
    // name.
    void openMarkup(const QString& text, const QStringList& shapeNames = {}, const QString& groupName = {});
    // Names the document's shapes (not its groups) in their order and, with
    // a group name, the groups at the top of the document; false when
    // nothing was named.
    bool nameShapes(const QStringList& names, const QString& groupName = {});
    // The SVG file the canvas is saved to (empty until saved under a name).
    QString filePath() const { return m_filePath; }
    // Writes the design to its file (asking for one when it has none);
    // `done` tells whether it was written: at once, or once the file dialog
    // was answered (false for a cancelled one too). The modified flag is
    // cleared only after a successful write.
    void Save(const std::function<void(bool saved)>& done);
    // Asks for a file (without waiting: the dialog answers later) and saves
    // there; the chosen file becomes the view's path.
    void SaveAs(const std::function<void(bool saved)>& done);
    void SaveAsPng();
    void SaveAsPng(int width, int height);
    void SaveAsJpg();
    bool IsModify() const;
    // Opens the view's file again, after the save question when modified.
    void ReloadFile();

    // Layer panel to document: one undoable attribute change over the listed
    // elements (a rename or a colour), then repaint and property report.
    void updateLayerColor(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChanged);

    // Queries of the document (neutral values without one).
    QList<STRUCT_ELEMENT_DATA> getMakeELementData() const;
    QList<STRUCT_ELEMENT_DATA> getCanvasELementData() const;
    bool undoStatckEmpty() const;
    bool hasDistortElement() const;
    bool IsComplianceCutType() const;
    SizeCompliance IsComplianceSize() const;
    QStringList getComplianceCutTypeList() const;
    QImage SaveElementImage(int width, int height) const;
    QList<GoodsInfo> getElementGoodsInfoDatas() const;
    QVector<QString> getElementTopicInfoDatas() const;
    QList<ParentInfo> getElementParentInfoDatas() const;
    // The records of an SVG file read aside; the canvas is not changed.
    QList<STRUCT_ELEMENT_DATA> openDefault(const QString& path) const;
    CSVGElement* GetRootSVGElement() const;
    QList<QMap<QString, QString>> getSelectElementAttr() const;
    // The records and topic ids on each selected element.
    void setGoodsInfoAndTopic(const QVector<GoodsInfo>& goods, const QVector<QString>& topics);
    void setExGoodsInfoById(std::wstring id, const QVector<GoodsInfo>& goods);
    // The document's property report; resetLayer asks for the layer list too.
    void UpdatePropertyInfo();
    void resetLayer();
    // The unit changed: grid on, handles rebuilt, repaint (the unit itself is
    // the tool bar's).
    void metricChange(bool inch);

public slots:
    void OnReplaceImage();
    // Layer panel to document (connected by signature): a layer dragged next
    // to another (above it when toTop, possibly into another parent), and
    // layers shown or hidden.
    void appendChildToParent(std::wstring fromParentId, std::wstring toParentId, std::wstring fromId, std::wstring toId,
                             bool toTop);
    void OnSetElementVisible(QList<std::wstring> idList, std::wstring visible);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void pasteDroppedSvg(const QByteArray& bytes, const QPoint& point);
    void pasteDroppedPictures(const QMimeData& data, const QPoint& point);
    void pasteNextDropped();
    void replaceImageFrom(CSVGElement* element, const QString& path);
    void exportPicture(const QString& caption, const QString& start, const QString& filter, const std::wstring& type,
                       int width, int height);

    QString m_filePath;
    // Pastes of a drop waiting for the document's worker, in drop order.
    struct DroppedPaste {
        std::wstring text;
        bool atPoint = false;  // centred on `point` (widget pixels)
        QPoint point;
    };
    QList<DroppedPaste> m_dropPastes;
    bool m_dropQueueConnected = false;
};
