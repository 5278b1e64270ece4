#pragma once
// The text item of the QML editor's canvas: a piece of text with one style
// (font, size 6..240 pt drawn at size × 4.166666666666667 px, weight,
// slant, underline, letter and line spacing, colour, an outline of 0..100
// px with filled inner contours, an arc curve −100..100, alignment) and a
// box that follows the text (fit modes ItemFixed, ItemAutoFitWidth up to a
// wrap width of 50 mm, ItemAutoFitHeight).
//
// Editing happens in place in a QML text area that the item creates as its
// child ("qrc:/qml/canvas/CanvasText.qml" with "CanvasTextArea.qml"); the
// item keeps the model, the layout, the drawing and the undo record: an
// edit ends in one textEditCommitted(item, before, after), which the
// canvas document turns into an undoable "Edit text" command. Text is at
// most 500 UTF-16 units, also when it comes from outside the editor.
//
// Drawing: on every scene-graph update the item chooses a display mode and
// a route: glyph atlases (plain and colour glyphs from distance fields), the
// node engine's outline (raster, then a distance field built in the
// background) or filled path, or the text area itself. Style changes of an
// atlas-backed item keep the old glyphs on screen until the new ones are
// ready. paint() draws the whole text with a painter; cutGlyphPath() is the
// text as one filled outline for the cutter.
//
// GUI thread only, except the content-node steps, which run in the Qt Quick
// synchronisation while the GUI thread waits. Deferred steps are zero-delay
// single shots guarded by the item (a deleted item is never touched) and by
// sequence numbers. Logs "[TextOutlinePerf]" and "[TextRenderRoutePerf]"
// info lines.

#include "CanvasColorGlyphAtlasRenderer.h"
#include "CanvasGlyphAtlasRenderer.h"
#include "CanvasItem.h"
#include "CanvasTextNodeEngine.h"
#include "TextLayoutEngine.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QSyntaxHighlighter;
class QTextDocument;

class CanvasText : public CanvasItem {
    Q_OBJECT
    Q_PROPERTY(ItemFitTextType itemFitType READ itemFitType WRITE setItemFitType NOTIFY itemFitTypeChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged)
    Q_PROPERTY(QString fontDisplayName READ fontDisplayName NOTIFY fontFamilyChanged)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(double lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)
    Q_PROPERTY(double letterSpacing READ letterSpacing WRITE setLetterSpacing NOTIFY letterSpacingChanged)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY outlineColorChanged)
    Q_PROPERTY(double outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY outlineWidthChanged)
    Q_PROPERTY(bool fillInnerContour READ fillInnerContour WRITE setFillInnerContour NOTIFY fillInnerContourChanged)
    Q_PROPERTY(double curveValue READ curveValue WRITE setCurveValue NOTIFY curveValueChanged)
    Q_PROPERTY(bool curveEligible READ curveEligible NOTIFY textChanged)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(int hAlign READ hAlign WRITE setHAlign NOTIFY alignmentChanged)
    Q_PROPERTY(int vAlign READ vAlign WRITE setVAlign NOTIFY alignmentChanged)

public:
    enum ItemFitTextType { ItemFixed = 0, ItemAutoFitWidth = 1, ItemAutoFitHeight = 2 };
    Q_ENUM(ItemFitTextType)

    enum TextDisplayMode {
        PlainText = 0,
        TrackingFill = 1,
        Outline = 2,
        CurveFill = 3,
        CurveOutline = 4,
        EditPlain = 5,
        EditTracking = 6,
        EditCurvePreview = 7,
        EditOutline = 8,
        DragScaledOutline = 9,
    };
    Q_ENUM(TextDisplayMode)

    static constexpr int kMaxTextLength = 500;
    static constexpr double kPointsToPixels = 4.166666666666667;

    explicit CanvasText(QQuickItem* parent = nullptr);
    ~CanvasText() override;

    // Loads the default font, then registers "CanvasText" in the QML module
    // (the canvas module "Canvas" 1.0 by default). The module's registration
    // calls it right after "CanvasItem".
    static void registerQmlType(const char* uri = "Canvas");

    // --- The default font (":/font/ZT001.ttf", loaded once per process). ---
    static bool ensureDefaultFontLoaded();
    static QString defaultFontFamily();
    static QString defaultFontDisplayName();
    static QString placeholderText();
    static bool isDefaultCanvasFont(const QString& family);

    // --- Model. ---
    ItemFitTextType itemFitType() const { return m_itemFitType; }
    QString text() const { return m_text; }
    QColor color() const { return m_color; }
    QString fontFamily() const { return m_fontFamily; }
    QString fontDisplayName() const;
    int fontSize() const { return m_fontSize; }
    bool bold() const { return m_bold; }
    bool italic() const { return m_italic; }
    bool underline() const { return m_underline; }
    double lineSpacing() const { return m_lineSpacing; }
    double letterSpacing() const { return m_letterSpacing; }
    QColor outlineColor() const { return m_outlineColor; }
    double outlineWidth() const { return m_outlineWidth; }
    bool fillInnerContour() const { return m_fillInnerContour; }
    double curveValue() const { return m_curveValue; }
    Qt::Alignment alignment() const { return m_alignment; }
    int hAlign() const { return int(m_alignment) & 0x1f; }
    int vAlign() const { return int(m_alignment) & 0x1e0; }
    bool curveEligible() const;

    void setItemFitType(ItemFitTextType type);
    void setText(const QString& text);
    void setColor(const QColor& color);
    void setFontFamily(const QString& family);
    void setFontSize(int size);
    void setFontSizeNoRefit(int size);
    void setBold(bool on);
    void setItalic(bool on);
    void setUnderline(bool on);
    void setLineSpacing(double spacing);
    void setLetterSpacing(double spacing);
    void setOutlineColor(const QColor& color);
    void setOutlineWidth(double width);
    void setFillInnerContour(bool on);
    void setCurveValue(double value);
    void setCurveValueNoRefit(double value);
    void setAlignment(Qt::Alignment alignment);
    void setHAlign(int h);
    void setVAlign(int v);

    Q_INVOKABLE void applyLoadedFont(const QString& renderFamily, const QString& displayName);
    Q_INVOKABLE void commitText(const QString& t);
    Q_INVOKABLE void commitText(const QString& before, const QString& after);
    Q_INVOKABLE void beginTextEdit();
    Q_INVOKABLE void endTextEdit();
    Q_INVOKABLE void finishEdit();
    Q_INVOKABLE void beginStyleGesture();
    Q_INVOKABLE void endStyleGesture();
    Q_INVOKABLE void refreshCursorPosition();
    Q_INVOKABLE void beginOutlineWidthGesture();
    Q_INVOKABLE void endOutlineWidthGesture();
    Q_INVOKABLE void beginHandleDrag(int handleId) override;
    Q_INVOKABLE void endHandleDrag() override;
    Q_INVOKABLE void applyLayoutGeometry(double x, double y, double w, double h, double rot) override;

    // The style of the text with its fit mode and the text its box was
    // fitted to: what every snapshot of the item keeps beside the geometry,
    // so that an undo or redo gives back a box and a style that belong
    // together (a corner drag changes the size with the box, a spacing
    // change the box with the spacing).
    struct StyleState {
        QString text;
        QColor color;
        QString fontFamily;
        QString loadedFontDisplayName;
        int fontSize = 34;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        double lineSpacing = 0;
        double letterSpacing = 0;
        QColor outlineColor;
        double outlineWidth = 0;
        bool fillInnerContour = true;
        double curveValue = 0;
        int alignment = Qt::AlignLeft;
        int itemFitType = ItemAutoFitWidth;
        // Equal in everything but the text.
        bool sameStyle(const StyleState& other) const;
    };
    StyleState styleState() const;
    QVariant contentState() const override;
    // Takes the style of the snapshot, then its box; a box fitted to another
    // text than the item now holds is fitted again, its place kept.
    void restore(const GeomSnapshot& s) override;
    // The style changes made between the outermost begin and its end are
    // one styleCommitted step (nothing when the style stayed the same).
    // Style gestures and applied fonts are such changes.
    void beginStyleChange();
    void endStyleChange();

    void cancelEdit();
    void prepareAfterRestore();
    void beginGroupScalePreview();
    void updateGroupScalePreview(double sx, double sy);
    void endGroupScalePreview();
    void applyUniformGroupScaleCentered(double scale, QPointF centre, double rotation);

    // --- Layout and fitting. ---
    QFont buildRenderFont() const { return buildRenderFontForSize(m_fontSize); }
    // The glyphs' synthetic bold at the size (points; 0 or less: the item's
    // size) in pixels: a 24th of the pixel size while bold is set and the
    // family has no bold face, else 0.
    double syntheticBoldStrength(int points = -1) const;
    // Whether the font database holds a face of the family at least demibold.
    static bool familyHasBoldFace(const QString& family);
    // The pixel size text of that many points is drawn at.
    static int renderPixelSize(int points);
    QFont buildRenderFontForSize(int points) const;
    QString layoutDisplayText() const;
    QString layoutSampleText() const;
    TextLayoutEngine::LayoutRequest makeLayoutRequest(int points = -1) const;
    TextLayoutEngine::LayoutResult layoutResult(int points = -1) const;
    TextLayoutEngine::LayoutResult displayLayoutResult(int points = -1) const;
    // The layout of the current text with its outline path built, kept until
    // its request or the layout cache changes (the display asks for it at
    // every scene-graph update, moves included).
    TextLayoutEngine::LayoutResult pathLayoutResult() const;
    double contentHeightForFontSizeAndWidth(int points, double boxWidth) const;
    QSizeF minSizeForFontSize(int points) const;
    // The width of the widest word of the text (or the placeholder) on one
    // line at that size.
    double widestWordWidth(int points) const;
    QSizeF minSize() const override;
    QSizeF minimumTransformSize() const override;
    QList<int> supportedHandles() const override;
    double wrapWidth() const;
    bool isAutoWrapWidth() const;
    void refitToContent();
    void fitAutoWidthOrWrap();
    void fitHeightToWidth();
    void ensureEditingSizeMatchesLayout();
    void fitToText();
    QSizeF sizeAvoidingSoftWrap(QSizeF size, int points) const;
    void applyContentSize(double w, double h);
    bool isCurvedEditingPreview() const;
    bool usesStraightLayoutMetrics() const;
    // Brings the node, the editor's style and geometry and the drawing up to
    // date after a layout change made elsewhere.
    void finalizeLayoutTextRender();

    // --- Display and painting. ---
    bool isEditing() const override { return m_editing; }
    QString itemType() const override { return QStringLiteral("CanvasText"); }
    QRectF visualBounds() const override;
    void paint(QPainter* painter) override;
    void onFlipChanged() override;
    void onCreated() override;
    TextDisplayMode resolveDisplayMode() const;
    bool qsgOwnsGlyphsForMode(TextDisplayMode mode) const;
    void applyDisplayMode(TextDisplayMode mode);
    QPointF textContentOrigin() const;
    QPainterPath cutGlyphPath() const;
    bool isAtlasBacked() const;
    bool isEngineBacked() const;

    // The render members and editor, for the document and tests.
    CanvasTextNodeEngine& nodeEngine() { return m_engine; }
    CanvasGlyphAtlasRenderer& glyphRenderer() { return m_glyphRenderer; }
    CanvasColorGlyphAtlasRenderer& colorRenderer() { return m_colorRenderer; }
    QQuickItem* textAreaRoot() const { return m_textAreaRoot; }
    QQuickItem* textAreaEditor() const { return m_textAreaEditor; }
    QTextDocument* textDocument() const;
    bool keepPresent() const { return m_keepPresent; }
    bool outlineAtlasPreparing() const { return m_outlineAtlasPreparing; }
    bool glyphStyleTransition() const { return m_glyphStyleTransition; }
    bool styleGestureActive() const { return m_styleGestureActive; }
    bool compositionActive() const { return m_compositionActive; }
    // A committed composition whose text the item is still taking over (the
    // commit's deferred steps have not all run).
    bool compositionCommitPending() const { return m_compositionCommitPending; }
    QString lastRoute() const { return m_lastRoute; }
    // Throttle interval of style and outline previews (16 / 33 / 40 ms).
    int throttleIntervalMs(bool outlineWidthTimer) const;
    // The five timers, for tests that drive them.
    QTimer& focusLossTimer() { return m_focusLossTimer; }
    QTimer& boxScaleSettleTimer() { return m_boxScaleSettleTimer; }

signals:
    void textChanged();
    void colorChanged();
    void fontFamilyChanged();
    void fontSizeChanged();
    void boldChanged();
    void italicChanged();
    void underlineChanged();
    void lineSpacingChanged();
    void letterSpacingChanged();
    void outlineColorChanged();
    void outlineWidthChanged();
    void fillInnerContourChanged();
    void curveValueChanged();
    void alignmentChanged();
    void textEditCommitted(CanvasText* item, QString before, QString after);
    void itemFitTypeChanged();
    // A finished style change, before and after with their boxes: the canvas
    // document records it as one undoable step.
    void styleCommitted(CanvasText* item, CanvasItem::GeomSnapshot before, CanvasItem::GeomSnapshot after);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void applyHandleDrag(double dx, double dy) override;
    void updateContentNode(QSGNode* node) override;
    void invalidateContentNode() override;
    void renderContent() override;

private slots:
    void syncModelTextFromArea(QString text);
    void syncCompositionLayout(QString committedText, QString preeditText, int cursorPosition, int selectionStart,
                               int selectionEnd, bool composing);
    void onTextAreaEscape();
    void onTextAreaFocusChanged();
    void onPlaceholderTextChanged();

private:
    // Model helpers.
    void invalidateLayoutCache();
    void restyle(void (CanvasText::*signal)());
    void autoWidthSwitchFor(const std::function<void()>& store);
    double paperPxPerMm(bool* hasPaper = nullptr) const;
    void setFitTypeAndNotify(ItemFitTextType type);
    void setOutlineWidthScaled(double width, bool toEngineValue);
    // Sets every style field of the state without fitting the box, and
    // brings the editor, the engine and the drawing up to date.
    void applyStyleState(const StyleState& state);
    void endStyleGestureSteps();
    // Editor.
    // The editor's caret and selection (-1: none).
    struct EditorCaret {
        int caret = -1;
        int start = -1;
        int end = -1;
    };
    // As the text area reports them.
    EditorCaret editorCaret() const;
    // As the editor is to keep them: during a style gesture, those it began
    // with.
    EditorCaret heldEditorCaret() const;
    // Selects start … end when that is a range, else puts the caret (when
    // there is one).
    void restoreEditorCaret(const EditorCaret& at);
    // The editor's text within the length limit (see commitTextFromArea);
    // *cut tells whether it was cut to the limit.
    QString withinLengthLimit(const QString& text, bool* cut = nullptr) const;
    // Forgets a composition, its pending commit and deferred sync.
    void resetComposition();
    void ensureTextArea();
    void syncTextAreaFromModel();
    void applyStyleToTextArea();
    void syncTextAreaForegroundFromModel();
    void updateTextAreaGeometry();
    void updateTextAreaInteraction();
    void updateTextAreaFlip();
    QString readTextFromArea() const;
    void commitTextFromArea();
    bool editorHasFocus() const;
    void secondAreaSyncPass();
    void runCompositionCommit(quint64 seq);
    // The fit after the editor changed the text; keepAtlas: hold an atlas
    // that is showing.
    void refitAfterEditorChange(bool wasAtWrap, bool keepAtlas = true);
    bool editorDrawsGlyphs(TextDisplayMode mode) const;
    QColor editorForeground(TextDisplayMode mode) const;
    // Handle drags.
    void prepareTextHandleDrag(bool forceScale);
    void finishTextHandleDrag();
    void applyLayoutCornerScale(double x, double y, double w, double h, double rot);
    void applyLayoutEdgeWidthResize(double x, double y, double w, double h, double rot);
    // Display: the paths of invalidateContentNode. followScalingGesture
    // answers true when a scaling gesture (or a frame baked for it) is all
    // there is to show; showOnAtlas false when the atlases could not draw and
    // the node engine takes over.
    bool followScalingGesture();
    void showCurvePreview(TextDisplayMode mode);
    bool showOnAtlas(const TextLayoutEngine::LayoutResult& r, TextDisplayMode mode);
    void showOnEngine(TextLayoutEngine::LayoutResult r, TextDisplayMode mode);
    void engineShowNothing();
    void engineFill(const QPainterPath& path);
    void engineOutline(const QPainterPath* path, bool withCurve);
    void setOutlineAtlasPreparing(bool preparing);
    void scheduleGlyphStylePreview();
    void beginGlyphStyleTransition();
    void armKeepPresentIfAtlasReady();
    void resetTextAreaVisualScale();
    bool isCornerOutlineScaleFrozen() const;
    double effectiveOutlineWidth() const;
    void recordRoute(const QString& route, TextDisplayMode mode, int glyphs, bool curved);
    void postToItem(const std::function<void()>& step);
    TextOutlinePainter::LayoutInput outlineInput(bool withCurve) const;
    TextOutlinePainter::PaintOptions outlineOptions() const;

    // Model fields.
    QString m_text;
    QColor m_color = Qt::black;
    QString m_fontFamily;
    QString m_loadedFontDisplayName;
    int m_fontSize = 34;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    double m_lineSpacing = 0;
    double m_letterSpacing = 0;
    QColor m_outlineColor = Qt::white;
    double m_outlineWidth = 0;
    bool m_fillInnerContour = true;
    double m_curveValue = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    ItemFitTextType m_itemFitType = ItemAutoFitWidth;

    // Editing, gesture and drag state.
    bool m_editing = false;
    bool m_fitInProgress = false;
    bool m_syncingTextArea = false;
    bool m_endingEdit = false;
    bool m_styleGestureActive = false;
    bool m_outlineWidthGestureActive = false;
    quint64 m_stylePreviewSeq = 0;
    double m_outlineWidthPreview = 0;
    EditorCaret m_gestureCaret;  // the caret and selection a style gesture began with
    int m_dragStartFontSize = 0;
    int m_dragStartWidth = 0;
    int m_dragStartHeight = 0;
    double m_dragStartOutlineWidth = 0;
    double m_dragMinWidth = 0;
    double m_outlineDragScale = 1;
    bool m_atlasScaleCommitPending = false;
    bool m_boxScaleCommitPending = false;
    bool m_groupScalePreviewActive = false;
    mutable bool m_layoutCacheValid = false;
    mutable TextLayoutEngine::LayoutRequest m_cachedLayoutRequest;
    mutable TextLayoutEngine::LayoutResult m_cachedLayoutResult;
    mutable QString m_widestWordKey;
    mutable double m_widestWord = 0;
    mutable bool m_pathLayoutCacheValid = false;
    mutable TextLayoutEngine::LayoutRequest m_cachedPathRequest;
    mutable TextLayoutEngine::LayoutResult m_cachedPathResult;
    QString m_textBeforeEdit;
    QString m_compositionCommittedText;
    QString m_compositionPreeditText;
    int m_compositionCursor = 0;
    int m_compositionSelectionStart = 0;
    int m_compositionSelectionEnd = 0;
    bool m_compositionActive = false;
    bool m_compositionCommitPending = false;
    bool m_deferredAreaSync = false;
    quint64 m_compositionSeq = 0;
    QString m_pendingCommittedText;
    QQuickItem* m_textAreaRoot = nullptr;
    QQuickItem* m_textAreaEditor = nullptr;
    // The text area document's letter spacing formats (owned by the document).
    QPointer<QSyntaxHighlighter> m_joinedRunFormats;

    // Render state.
    CanvasTextNodeEngine m_engine;
    CanvasGlyphAtlasRenderer m_glyphRenderer;
    CanvasColorGlyphAtlasRenderer m_colorRenderer;
    QSGNode* m_contentNode = nullptr;
    bool m_keepPresent = false;
    bool m_outlineAtlasPreparing = false;
    bool m_glyphStyleTransition = false;
    QString m_lastRoute;

    // The open style change (beginStyleChange … endStyleChange).
    int m_styleChangeDepth = 0;
    GeomSnapshot m_styleChangeStart;

    QTimer m_focusLossTimer;
    QTimer m_outlineWidthPreviewTimer;
    QTimer m_stylePreviewRefitTimer;
    QTimer m_boxReflowTimer;
    QTimer m_boxScaleSettleTimer;

    static bool s_defaultFontLoaded;
    static QString s_defaultFontFamily;
};

Q_DECLARE_METATYPE(CanvasText::StyleState)
