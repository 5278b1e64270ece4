#pragma once
// CSVGDocument: the document of the design canvas. It is the root element of
// its own tree (tag "document", node type 8) and holds the root svg element,
// the indexes over the tree (ids, url references, style sheets, the spatial
// grid), the selection and canvas state, the default attribute values of new
// shapes, the view geometry, the cached layer images, the undo manager and
// the parse worker with its thread.
//
// Threads: the GUI thread owns the document and its tree. The parse worker
// also calls createElement and GenerateId (and sets ids on the elements it
// builds), so the id table, id set and id counter are guarded by one mutex
// and the tree-changed and modified flags are atomic. The worker is handed
// detached copies of elements (lendToWorker), never live ones, and what
// crosses between the two is recorded in the handover (ParseHandover). The path-offset job files shapes into
// the grid from a pool thread, so the cell map, the cell list and every
// shape's cell list are guarded by one grid mutex; each cell's contents keep
// their own read-write lock.

#include "ActionHistory/ActionHistory.h"
#include "ActionHistory/ElementActions.h"
#include "AreaManager.h"
#include "CSVGParse/CSVGParse.h"
#include "CSVGParse/ParseHandover.h"
#include "FocusManager.h"
#include "OffsetInfo.h"
#include "SVGDocumentMetaTypes.h"
#include "SVGElementTextGlyphs.h"
#include "SVGIdTable.h"
#include "Undo/SVGElementUndoCommand.h"
#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementData.h"
#include "SVGLine.h"
#include "SVGMatrix.h"
#include "SVGPointF.h"
#include "SVGRectF.h"

#include <QColor>
#include <QPainterPath>
#include <QTransform>
#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <deque>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <vector>

class CSVGElementPath;
class CSVGPathSeg;
class CSVGElementShape;
class CSVGElementStyle;
class CSVGElementStyleClass;
class QPainter;
class QThread;

// The answer of the size check, in centimetres: (0, 0) when every make unit
// fits, else the usable size of the mat, card or paper the first failing
// unit was measured against. `cannotCheck` is set when that unit could not
// be measured because the series data lack the mat, card or paper sizes it
// needs (a usable size without a positive width and height); the size is
// then (0, 0) and callers must warn rather than go on as if it fitted.
struct SizeCompliance {
    double width = 0;
    double height = 0;
    bool cannotCheck = false;
    bool fits() const { return !cannotCheck && width == 0 && height == 0; }
};

// One mark of a ruler or of the grid along one axis.
struct RulerMark {
    double position = 0;  // canvas pixels
    int major = 0;        // k, the major step the mark belongs to
    int minor = 0;        // i, 0 (major) to 9
};

// The largest width and height one element may have on the cut area, in the
// unit of the rectangle passed with it.
struct CUTSIZE {
    double width = 0;
    double height = 0;
};

class CSVGDocument : public QObject, public CSVGElement {
    Q_OBJECT
public:
    static constexpr int kRulerWidth = 20;
    // Cell images larger than this (pixels per side) are not cached; such a
    // cell is painted straight onto the canvas.
    static constexpr int kMaxCellImageSide = 4096;
    // A view needing more cells than this is painted without the grid.
    static constexpr int kMaxVisibleCells = 4096;

    explicit CSVGDocument(QObject* parent = nullptr);
    ~CSVGDocument() override;

    // ---- Life, factory, emptying -------------------------------------------
    void NewDocument();
    CSVGElement* createElement(const std::wstring& tag);
    // An element of another vocabulary than SVG's, whatever its tag: kept
    // and written as read, never drawn.
    CSVGElement* createElementOutsideSvg(const std::wstring& tag);
    // A run of characters read inside `element` where it is kept as the
    // file wrote it (SVGNode::Kept): its value while it holds nothing else,
    // else a characters node after what it holds, so that mixed content
    // keeps its order. False for other elements, which take their
    // characters themselves. The readers keep the blanks of such an element
    // once it took characters.
    bool takeKeptCharacters(CSVGElement* element, const std::wstring& characters);
    // A run of characters read inside one of SVG's own elements that draws
    // no characters (the root, a group, a shape, a paint server): without
    // the blanks around it, its value while it holds nothing else, else a
    // characters node after what it holds, so that the run keeps its place
    // and a save, which writes blanks between the elements, adds none to
    // it. False for texts, styles, scripts, kept elements and the document
    // element, which take their characters themselves.
    bool takeSvgCharacters(CSVGElement* element, const std::wstring& characters);
    // Empties the document at once. A worker still at requests is not
    // waited for: it is cut off and let go, its requests and results are
    // dropped, what it was lent or built is freed, and a new worker takes
    // its place (the busy state ends with the clear).
    void Clear();
    void ClearAllSelect();

    // ---- Ids and numbering ---------------------------------------------------
    std::wstring GenerateId(const std::wstring& prefix);
    // The id GenerateId would answer, without a copy: the reference holds
    // until the calling thread makes its next id.
    const std::wstring& generatedIdText(const std::wstring& prefix);
    // While one lives on the calling thread, elements that thread builds for
    // this document take no ids and register none: GenerateId answers an
    // empty id and setting "id" registers nothing.
    class IdFreeScope {
    public:
        explicit IdFreeScope(const CSVGDocument* document);
        ~IdFreeScope();
        IdFreeScope(const IdFreeScope&) = delete;
        IdFreeScope& operator=(const IdFreeScope&) = delete;

    private:
        const CSVGDocument* m_previous;
    };
    // While one lives on the calling thread, the ids and style sheets the
    // thread sees through this document are those of one detached tree
    // (the parse worker resolving what it read): ids set there register in
    // the scope, look-ups by id and by class name answer from the tree
    // alone, sheets join the scope, and removing or freeing elements there
    // drops only table entries that name those very elements. The design's
    // id table and set, sheets, grid and modified flag stay as they are.
    class TreeScope {
    public:
        TreeScope(const CSVGDocument* document, CSVGElement* root);
        ~TreeScope();
        TreeScope(const TreeScope&) = delete;
        TreeScope& operator=(const TreeScope&) = delete;

    private:
        friend class CSVGDocument;
        const CSVGDocument* m_document;
        TreeScope* m_previous;
        std::map<std::wstring, CSVGElement*> m_ids;
        std::vector<CSVGElementStyle*> m_sheets;
    };
    // True on the thread the document lives on (the GUI thread).
    bool onDocumentThread() const;
    // The glyph outlines its texts are laid out with on that thread; null
    // on another one (a text the parse worker lays out draws its own).
    svgtext::GlyphOutlines* glyphOutlines() { return onDocumentThread() ? &m_glyphOutlines : nullptr; }
    // True while a tree scope of this document lives on the calling thread.
    bool inTreeScope() const { return treeScope() != nullptr; }
    void ReSetAllElementIndex();
    void ReSetChildElementIndex(CSVGElement* e, int& counter);
    void PrepareDraw();
    int idCounter() const;
    bool treeChanged() const { return m_treeChanged.load(); }

    void buildIdElement(CSVGElement* element, const std::wstring& id);
    // The id counter after an element with `id` is registered: ids made by
    // GenerateId ("<prefix>_<number>", and any id whose text after its first
    // "_" reads as a number) move it past their number.
    static int idCounterAfter(int counter, const std::wstring& id);
    // The id counter of a new document when a load into it starts.
    static int loadIdCounterStart();
    // Makes room in the id tables for `ids` entries in all.
    void reserveIds(size_t ids);
    CSVGElement* getElementById(const std::wstring& id) const;
    void removeFromId(CSVGElement* element);
    void RemoveId(const std::wstring& id);
    // Drops the map entry of `id` only while it still names `element`, so a
    // destroyed element never leaves a dangling lookup behind.
    void forgetIdEntry(const std::wstring& id, const CSVGElement* element);
    std::set<std::wstring> GetIdsSet() const;
    bool idMapContains(const std::wstring& id) const;
    // Whether `id` is in the id set, without copying the set.
    bool idSetContains(const std::wstring& id) const;
    void ResetUrlUsed();
    bool IsUrlIdUsedByShape(const std::wstring& id) const { return m_urlUsed.count(id) != 0; }
    const std::set<std::wstring>& GetUrlUsed() const { return m_urlUsed; }
    CSVGElementStyleClass* getClassByName(const std::wstring& name) const;
    void AddStyleElement(CSVGElementStyle* style);
    bool RemoveStyleElement(CSVGElementStyle* style);
    const std::vector<CSVGElementStyle*>& GetStyleElements() const { return m_styleElements; }
    void ParseGetRefText(CSVGElement* context, CSVGElement* element, std::wstring& out);
    void setLocalFolder(const std::wstring& folder) { m_localFolder = folder; }
    std::wstring getLocalFolder() const { return m_localFolder; }

    // ---- Reading and writing SVG text (SVGDocumentRead*.cpp, SVGDocumentWrite.cpp) ----
    // Reads the zero-terminated `text` (which it never changes) into
    // elements under `parent`.
    void ParserBuffer(const wchar_t* text, CSVGElement* parent);
    bool LoadFromFile(const std::wstring& path);
    bool LoadFromBuff(const std::wstring& text, const QString& name);
    // LoadFromFile in pieces of GUI-thread work, each in a turn of the event
    // loop of its own (Jxen::TurnQueue): the window answers while a large
    // file comes in. The document is busy meanwhile and shows the design
    // emptied until the whole file is in (edits are refused, undo waits).
    // `done` is told whether the file was read: at once when it cannot be,
    // else once the file is in; not at all when the reading is given up (a
    // Clear, another file, the document's end). True when it started.
    bool LoadFromFileInTurns(const std::wstring& path, std::function<void(bool)> done);
    // Whether a file or material is being taken in in turns.
    bool takesInTurns() const { return !m_inTurns.empty(); }
    // Brings the elements below `element` into the canvas's form; with
    // `followIds` false (the text they were read from names no element)
    // the references are not followed to renamed ids.
    void outputTagName(CSVGElement* element, bool followIds = true);
    bool LoadSVGBuff(const std::wstring& text, const QString& name, QVector<GoodsInfo> goods, QVector<QString> topics,
                     MaterialType type, qlonglong id);
    using CSVGElement::Toxml;
    std::wstring Toxml();
    std::wstring ToFileXml();
    // The text of the tree as the elements write themselves, before Toxml
    // reads it back (with the namespace declarations it needs).
    std::wstring writtenText();
    // What a load of the writer's text `written` into a new document and a
    // write of that document give, appended to `out`. The full reading does
    // just that; the quick one reads a text of groups of paths with plain
    // paint or the page's gradients and patterns, pictures and texts,
    // beside the page's definitions, directly (laying out only the texts
    // again) and gives the same text, and answers false,
    // leaving `out` as it was, for any other text (SVGDocumentReadBack.cpp).
    static void readBackFully(const std::wstring& written, std::wstring& out);
    static bool readBackQuickly(const std::wstring& written, std::wstring& out);
    // The move that brings a read design whose box is `box` to the origin
    // (the full load's and the quick reading's). A side nearer to it than a
    // thousandth of a unit, the finest the writer keeps, is there already:
    // a text laid along its path again from the numbers a file holds lies
    // that near where it was, and moving the design by that would only
    // rewrite the last digits of its numbers on every save.
    static QTransform moveToOrigin(const QRectF& box);
    void RepairNameSpace();
    CSVGElement* InitElement(CSVGElement* element, QString name);
    // Elements the uses of one file (or of one InitElement call, its nested
    // calls included) may have copied (uses of uses multiply); uses beyond
    // are dropped, with a log line on import. 200000 by default.
    static void setMaxUseCopies(int elements);
    static int maxUseCopies();
    QList<STRUCT_ELEMENT_DATA> LoadDefaultFile(const QString& path);
    QList<STRUCT_ELEMENT_DATA> LoadDefaultBuff(const std::wstring& text);
    QList<STRUCT_ELEMENT_DATA> LoadImageBuff(const std::wstring& text);
    // Drops every id-table entry that points into the subtree of `element`
    // (before the subtree is freed).
    void forgetIdsOf(CSVGElement* element);
    // The import gives every drawable a new id (the file's stays in
    // "layer-id"): the references below `root` ("href", "xlink:href",
    // "url(#…)") to an id that no element carries any more follow it to
    // the element that carried it.
    void followRenamedIds(CSVGElement* root);
    // The design's definitions: the root's "defs", made at the root's end
    // when it has none.
    CSVGElement* definitions();
    // The paint servers the shapes of `svg` (a file read apart from the
    // design, as the worker reads a material) paint with, with what they
    // name through "href" and "url(#…)", moved into the design's
    // definitions under ids of the design's own; the references in `svg`
    // follow them.
    void adoptPaintServers(CSVGElement* svg);
    // The shapes below `top` (itself included) read from a project with
    // paint markup (kProjectPaintAttribute) take its paint servers into the
    // design's definitions under ids of the design's own and fill and
    // stroke with them; the attribute goes.
    void adoptProjectPaint(CSVGElement* top);
    bool isLoading() const { return m_loading; }
    // While a file is read into the document, the rectangle attributes of
    // its paths are written once, where the paths end up.
    bool rectAttributesLater() const { return m_rectAttributesLater; }
    // Resolves the structure of SVG text just read under `root` (units,
    // switch, links, nested svg, use and symbol, clip paths, inherited text
    // properties) so that the import sees plain groups, shapes, texts and
    // pictures in user units.
    void prepareImport(CSVGElement* root);
    // Once the import has placed every shape under `root`, its texts on
    // paths follow their paths.
    void placeTextsOnPaths(CSVGElement* root);
    // Attribute prepareImport leaves on a picture that a clip path clips:
    // the clip's outline (path data) in the picture's own coordinates.
    static constexpr const wchar_t* kPictureClip = L"picture-clip";
    // Attributes prepareImport leaves on a text that a clip path clips (its
    // glyphs are laid out on import only): the clip's outline (path data)
    // in the text's own coordinates, and the outline of a clip given in
    // the text's bounding-box units (the unit square standing for the box).
    static constexpr const wchar_t* kTextClip = L"text-clip";
    static constexpr const wchar_t* kTextClipBox = L"text-clip-box";
    // Attribute the import leaves on a path whose file stroked it under a
    // transform that is no turn or even scale (a skew, an uneven scale):
    // that transform's linear part, which the path's stroke is written
    // with while its outline stays where the canvas shows it.
    static constexpr const wchar_t* kStrokeTransform = L"stroke-transform";
    // True while Toxml writes the document's SVG text for a file: elements
    // then write themselves as SVG readers understand them (texts by their
    // baseline, without their internal runs).
    bool isWritingFile() const { return m_writingFile; }
    // Files larger than this many bytes are refused unread (0: no limit).
    static void setMaxFileSize(qint64 bytes);
    static qint64 maxFileSize();
    // Namespace name declared for prefixes the writer does not know.
    static void setFallbackNamespace(const std::wstring& name);
    static std::wstring fallbackNamespace();

    // ---- State accessors ---------------------------------------------------------
    bool IsModify() const { return m_modified.load(); }
    void SetModify(bool modified);
    QString GetFilePath() const { return QString::fromStdWString(m_filePath); }
    CSVGElement* GetRootSVGElement() const { return m_root; }
    std::wstring GetDefaultFontName() const { return m_defaultFontName; }
    std::wstring GetDefaultFontId() const { return m_defaultFontId; }
    std::wstring GetDefaultFontSize() const { return m_defaultFontSize; }
    std::wstring GetDefaultStroke() const { return m_defaultStroke; }
    std::wstring GetDefaultDashLine() const { return m_defaultDashLine; }
    int GetDrawTool() const { return m_drawTool; }
    // Makes a tool current without its side effects (the design window's
    // continue-drawing command sets 6, 8 or 10 this way).
    void setCurrentTool(int tool) { m_drawTool = tool; }
    QVector<CSVGElement*> GetSelectElements() const { return m_selection; }
    bool IsNeedRepaint() const { return m_redrawBackground || m_redrawForeground || m_redrawAreas; }
    void SetContentHasChange() { m_redrawAreas = true; }
    void SetNeedRepaintAll();
    CSVGElement* GetSelectChild() const { return m_selectChild; }
    // The element picked inside a selected group (null for none).
    void setSelectChild(CSVGElement* child) { m_selectChild = child; }
    CSVGElement* getFocusPointInfo() const { return m_focusPointInfo; }
    float getScale() const { return static_cast<float>(m_scale); }
    // Sets the zoom, kept within [kMinScale, kMaxScale].
    void SetScale(double scale);
    static constexpr double kMinScale = 0.02;
    static constexpr double kMaxScale = 10.0;
    bool GetShowFlash() const { return m_showFlash; }
    bool IsShowGrid() const { return m_showGrid; }
    bool IsShowRule() const { return m_showRule; }
    bool GetSizeLock() const { return m_sizeLock; }
    bool HasLockShape() const { return m_hasLockShape; }
    std::pair<double, double> GetMatrixSxAndSy() const { return {m_screenMatrix.a, m_screenMatrix.d}; }
    QRect getCanvasScreenRect() const { return QRect(0, 0, m_viewWidth, m_viewHeight); }
    CSVGMatrix getScreenSVGMat() const { return m_screenMatrix; }
    void setScreenSVGMat(const CSVGMatrix& m) { m_screenMatrix = m; }
    QRectF getViewRect() const { return m_viewRect; }
    int viewWidth() const { return m_viewWidth; }
    int viewHeight() const { return m_viewHeight; }
    QPoint getPlacePoint() const { return m_placePoint; }
    bool needRedrawBackground() const { return m_redrawBackground; }
    bool needRedrawForeground() const { return m_redrawForeground; }
    bool needRedrawAreas() const { return m_redrawAreas; }
    void setRedrawForeground() { m_redrawForeground = true; }
    QColor GetCanvasBackColor() const { return m_canvasBackColor; }
    bool HasCanvasBack() const { return m_hasCanvasBack; }
    SVGElementUndoManager* undoManager() const { return m_undoManager; }
    CFocusManager& focusManager() { return m_focusManager; }
    CActionHistory& actionHistory() { return m_actionHistory; }
    const QImage& backgroundLayer() const { return m_layerbottomImage; }
    const QImage& foregroundLayer() const { return m_layertopImage; }
    void setMouseOperation(int op) { m_mouseOperation = op; }
    void setRubberBand(const CSVGRectF& r) { m_rubberBand = r; }
    QThread* parseThread() const { return m_parseThread; }
    CSVGParse* svgParse() const { return m_svgParse; }
    // GUI thread: the owner lets the document go without waiting for its
    // worker. The document leaves its parent and stops its work; it is
    // deleted now when the worker holds no lease of it, else (silent,
    // parentless) as soon as the worker lets its lease go, by a call queued
    // to the application. (Deleting a document directly waits for the
    // worker's step in hand.)
    static void letGo(CSVGDocument* document);
    ParseHandover& parseHandover() { return m_handover; }
    // Runs `step` on the document's thread, after whatever the calling thread
    // posted to the document before (the worker applies its results to live
    // elements this way). Dropped unrun when the document goes first.
    void runOnDocumentThread(std::function<void()> step);
    // The live element a node of a lent copy stands for; any other element
    // answers itself.
    CSVGElement* liveElementOf(CSVGElement* element) const;
    // True while `command` is on the undo stack.
    bool undoStackHolds(const SVGElementUndoCommand* command) const;
    // Ends the distortion edit in progress: the worker forgets its composite
    // once it is through with the requests sent before.
    void resetWorkerDistort();
    // Told by a composite that is being destroyed (on any thread): the worker
    // forgets it as the composite of a distortion in progress.
    void compositeDestroyed(UndoCommandComposite* composite);
    // Applies a distortion's type, value and name to a distort group of the
    // design and records the change in the edit's composite: one that comes
    // with the request's result, or one the undo stack holds (a step of its
    // own when the stack no longer holds it).
    void commitDistortion(CSVGElement* group, UndoCommandComposite* edit, bool editComesWithResult, int type, int value,
                          const QString& name);
    // Detached copies of `elements` for the worker to read (null entries and
    // non-shapes left out): same attributes but no ids, node values,
    // outlines, boxes, transforms, text glyph caches, pictures, merge kinds
    // and references. They take no ids and are recorded as lent.
    QVector<CSVGElement*> lendToWorker(const QVector<CSVGElement*>& elements);
    // Appends copies of the source's shape children (recursively) to `copy`,
    // each with a new id. Callable from the worker thread on elements that
    // are in no tree.
    void CopyChild(CSVGElement* copy, CSVGElement* source);
    // Every attribute of `from` set on `to` (change flag on) but "id"; with
    // `skipD` not "d"; with `onlyMissing` only non-empty values of names
    // `to` has no value for.
    static void CopyAttributes(CSVGElement* from, CSVGElement* to, bool skipD, bool onlyMissing);
    // ---- Busy state (SVGDocumentParseResults.cpp) ----------------------------------
    // Every request to the worker goes through sendToWorker: the document is
    // busy from the request until the worker has finished it and every
    // result it produced has been handled here (a request may answer with
    // one result, several, a warning only, or nothing at all, so the end is
    // marked by a round trip through the worker queued behind the request).
    // While busy, the user's canvas edits are refused (they would change
    // elements the worker may be reading) and sig_busyChanged(true) asks for
    // the loading indicator. Result handlers themselves are never refused.
    bool isBusy() const { return m_pendingRequests > 0 || m_turnsHeld > 0; }
    int pendingRequests() const { return m_pendingRequests; }
    // Public requests to the worker (the paste and layer commands use them).
    void requestPaste(QVector<CSVGElement*> elements);
    void requestLayerMerge(QVector<CSVGElement*> elements, UndoCommandComposite* composite, MERGE_TYPE mergeType);
    void requestLayerDistort(QVector<CSVGElement*> elements, UndoCommandComposite* composite,
                             QMap<QString, QVariant> options);
    void requestLayerCurvature(QVector<CSVGElement*> elements, UndoCommandComposite* composite, int curvature);
    // How long after material content has joined the design
    // sig_loadSVGSuccess(true) follows, and after a project has loaded the
    // main window's unsaved mark is cleared (ms).
    static constexpr int kMaterialLoadedReportDelayMs = 200;
    static constexpr int kProjectClearDirtyDelayMs = 100;

    // ---- Adding parsed content (SVGDocumentAddContent.cpp) -----------------------
    // Size limits of the material kinds, in document units.
    static constexpr double kUserSvgSizeLimit = 14175.0;
    static constexpr float kAiPictureWidthLimit = 208.9395f;
    static constexpr double kMaterialSizeLimit = 300.0;
    // Joins the tree the worker read from material SVG text (the root "g",
    // its svg children holding the content) to the document: one placed,
    // scaled, named, stamped, selected top-level element and one undo step
    // per svg child with drawable content. Returns their records. Does not
    // free the parsed tree; what it does not take over stays in it.
    QVector<ELEMENT_DATA> updateSVG(CSVGElement* pParentElement, QString name, QVector<GoodsInfo> goodsInfoList,
                                    QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId);
    // The texts of a material element, at any depth, made what the design
    // and its projects keep: a text of styled lines (each tspan a line with
    // a paint of its own) becomes a group of one text a line; any other text
    // has its characters flattened into its node value, tspans ending lines,
    // unless its tspans style themselves within a line. Returns what stands
    // for the element (the group that replaced a split text).
    CSVGElement* prepareMaterialTexts(CSVGElement* element);
    // Hand phrase and project node lists to the worker (parent and composite
    // are not read). An empty project answers sig_loadSVGSuccess(true) at
    // once without a request.
    void addPhraseData(QList<QSharedPointer<Node_JSON>> datas, CSVGElement* parent = nullptr,
                       CActionComposite* composite = nullptr);
    void addProjectData(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo, bool bEditProject,
                        bool bDefault, CSVGElement* parent = nullptr, CActionComposite* composite = nullptr);
    // True when a top-level element not hidden ("visibility" exactly
    // "hidden") is or holds a distortion group.
    bool hasDistortElement();
    // True when a leaf of the selection uses an SVG font.
    bool IsContainsSVGFontForSelect();
    // Adds a drawn shape (or each shape of a group) to the root, filed,
    // named after its id and selected alone; no undo step.
    void addShapeElement(CSVGElement* element);
    // Adds a gradient or pattern definition and fills the selection with it.
    void FillUrl(const std::wstring& text);
    // One "M..;L..;C..;" text per subpath of the outline.
    static QStringList ConvertPathToStringList(const QPainterPath& path);
    // The outlines of a group's leaves (nested groups opened), or the
    // element's own outline.
    QList<QPainterPath> getGroupPathData(CSVGElement* element);
    // Foil-transfer pen attributes ("ft-style", "color-name") from the foil
    // brush table of the application state.
    void initBZYElement(CSVGElement* element);

    // ---- Selection (editing half; what the element model relies on) -----------------
    void RemoveFromSelect(CSVGElement* element);

    // ---- Editing core (SVGDocumentEdit*.cpp) ---------------------------------------------
    // Group bounds and child maintenance.
    void updateParentElementRect(CSVGElement* element, bool climb, CActionComposite* actions = nullptr);
    // An element the import has just brought in: its own bounds, and the
    // visibility of the groups above it as a climb would mark them. Their
    // bounds are left to the import of each group, which bounds it once all
    // of its content is in (a climb from every text of a group of thousands
    // of leaves walks them all each time).
    void updateImportedElementRect(CSVGElement* element);
    // A step that moves many shapes below the same groups: while it runs
    // (`later`), the moves leave the groups above them unboxed, and then
    // boxContainersOnce boxes each once, the deepest first, and fits the
    // selection box once if any move would have (`refit`). Only for groups
    // whose box is a function of their leaves alone (see the undo step's
    // check): a climb from every move would box a layer of thousands of
    // shapes once per shape moved in it.
    void setBoxContainersLater(bool later) { m_boxContainersLater = later; }
    bool boxContainersLater() const { return m_boxContainersLater; }
    void boxContainersOnce(const std::vector<CSVGElement*>& deepestFirst, bool refit);
    void MakeGroup();
    void ChangeChildName(CSVGElement* parent, const QString& prefix);
    QList<STRUCT_ELEMENT_DATA> getCanvasELementData();
    std::vector<CSVGElement*> GetAllElements();
    void ResetSize(CSVGElement* element, QPainterPath& path);
    void ResetStrokeWidth() {}
    // Moves and scales.
    void TranslateG(QTransform t, CSVGElement* element, bool record);
    // What ScaleG does with the boxes of the containers it maps and of their
    // paths: it boxes them again, or leaves them as they are for a fold
    // above them (the import folds the transform of a group above next,
    // which maps and boxes them again).
    enum class ContainerBoxes { Update, LeaveToOuterFold };
    void ScaleG(QTransform t, CSVGElement* element, CSVGElement* reference, bool record,
                ContainerBoxes boxes = ContainerBoxes::Update);
    // Selection entry, text focus end, keeping elements in view.
    void AddToSelect(CSVGElement* element, const QColor& color = QColor(Qt::green), bool promote = true);
    // The same as adding each in turn, with the selection box placed once.
    void AddToSelect(const QVector<CSVGElement*>& elements, const QColor& color = QColor(Qt::green),
                     bool promote = true);

    // Edits of many elements in one go (an offset's preview and apply, the
    // undo and redo of its step). While a batch is open on the GUI thread,
    // the selection box is neither placed for each element added to the
    // selection nor fitted again for each element whose rectangle is
    // updated, and a parent that an insert re-registers (insertBefore,
    // insertAfter) is not walked at once: when the outermost batch closes,
    // those parents are re-registered once each and the box is placed and
    // fitted once each, in the order of their last request, from the state
    // then, which is the state doing them after every single edit leaves.
    class EditBatch {
    public:
        explicit EditBatch(CSVGDocument* document);
        ~EditBatch();
        EditBatch(const EditBatch&) = delete;
        EditBatch& operator=(const EditBatch&) = delete;

    private:
        CSVGDocument* m_document;
    };
    // True when a batch is open: the element is re-registered when it closes.
    bool deferRegistration(CSVGElement* element);
    void checkedCopyElement(CSVGElement* element);
    void resetTextFocus(bool unused);
    void showElementInCanvas(CSVGElement* element);
    // Layer, turn and mirror queries.
    std::wstring GetLayerUp(CSVGElement* element);
    std::wstring GetLayerDown(CSVGElement* element);
    std::wstring GetLayerTop(CSVGElement* element);
    std::wstring GetLayerBottom(CSVGElement* element);
    std::wstring GetTurnRight(CSVGElement* element);
    std::wstring GetTurnLeft(CSVGElement* element);
    std::wstring GetMirrorRight(CSVGElement* element);
    std::wstring GetMirrorBottom(CSVGElement* element);
    void IsInRoot(CSVGElement* root, CSVGElement* element, bool& found);
    // Layer order of the single selected element (one undo step each), quarter
    // turns of every selected element about its own box and mirrors of the
    // selection about its centre (one undo step each).
    void LayerTop();
    void LayerBottom();
    void LayerUP();
    void LayerDown();
    void TurnRight();
    void TurnLeft();
    void MirrorRight();
    void MirrorBottom();
    // Wraps two or more selected shapes into a new group (one undo step);
    // dissolves the selected groups into their parents (one undo step).
    void Group();
    void UnGroup();
    bool CanUnGroup();
    // Copies the paint attributes the target lacks from the source; records
    // nothing for undo.
    void TrySetCSSFromElement(CActionComposite* actions, CSVGElement* source, CSVGElement* target);
    // Drawing tools (9: default path, 12: text).
    void SetDrawTool(int tool, std::vector<std::wstring> names, std::vector<std::wstring> values, bool edit,
                     bool usePairs);
    // Text edit caret; -1 when no text is edited.
    int getTextEditIndex() const { return m_textEditIndex; }
    void setTextEditIndex(int index) { m_textEditIndex = index; }
    UndoCommandComposite* transformComposite() const { return m_transformComposite; }
    bool recordTransform() const { return m_recordTransform; }
    void setRecordTransform(bool on) { m_recordTransform = on; }
    void setPlacePoint(const QPoint& p) { m_placePoint = p; }
    CSVGElement* focusBox() const { return m_focusPointInfo; }

    // ---- Editing state and selection (SVGDocumentEditState.cpp) ------------------------
    CSVGElement* GetFirstSelectElement() const;
    // One record per selected element, in selection order.
    QList<STRUCT_ELEMENT_DATA> getSelectElementData();
    // The selected element when exactly one is selected, else null (the
    // flag does not change the answer).
    CSVGElement* GetAloneSelectElement(bool flag);
    // The topmost shape child of `group` under the document point.
    CSVGElement* GetSelectChildElement(CSVGElement* group, float x, float y);
    // Opens or closes the chain of group ancestors of `element`; closing
    // from the root closes every group of the document.
    void setParentDrawChild(CSVGElement* element, bool open);
    // The chain alone; whether it reaches the root (where closing it would
    // close every group of the document).
    bool setParentGroupsDrawChild(CSVGElement* element, bool open);
    // Opens or closes every group below `element`.
    void setChildDrawChild(CSVGElement* element, bool open);
    // Selects every shown top-level shape, reported in one
    // sig_addSelectElements.
    void SelectAll();
    // Selects the named elements (layer panel) and brings each into view.
    void AddToSelects(QStringList ids);
    void ResetAllFocus();

    // ---- Left press and drawing (SVGDocumentEditPress.cpp) -------------------------------
    // `point` in widget pixels; returns the MOUSESHAPE cursor code.
    int OnMouseLButtonDown(QPoint point, bool command, bool alt, bool shift);
    // `point` snapped to the horizontal, vertical or 45-degree direction
    // through `anchor`.
    static CSVGPointF GetFormatPoint(CSVGPointF anchor, CSVGPointF point);
    // The regular polygon on the first side of `points`, on the side of the
    // third point; fewer than three points, or two coinciding first points,
    // come back unchanged.
    static QList<CSVGPointF> FormatToRegularPolygon(const QList<CSVGPointF>& points);

    // ---- Mouse moves and the left release (SVGDocumentEditMouse.cpp) -------------------
    // `point` in widget pixels; returns the MOUSESHAPE cursor code.
    int OnMouseMove(QPoint point, bool command, bool alt, bool space);
    int OnMouseLButtonUp(QPoint point, bool command, bool flag);
    // Ends an Option duplicate-drag.
    void clearAltElement();
    int OnMouseRButtonDown(QPoint point);
    int OnMouseRButtonUp(QPoint point);
    int OnMouseMButtonDown(QPoint point);
    int OnMouseMButtonUp(QPoint point);
    int OnMouseLDBClick(QPoint point);
    // Command zooms about the point by 1.1 / 0.9 within the wheel's zoom
    // limits; otherwise scrolls 50 pixels (sideways with Shift).
    int OnMouseWheel(QPoint point, bool command, bool shift, int deltaY, int deltaX);
    static constexpr double kWheelMinScale = 0.3;
    static constexpr double kWheelMaxScale = 6.0;
    void setMiddleButtonDown(bool down) { m_middleButtonDown = down; }
    bool leftButtonDown() const { return m_leftButtonDown; }
    QPoint lastMousePoint() const { return m_lastPoint; }

    // ---- Resize, rotation and transform steps (SVGDocumentEditTransform.cpp) -------------
    // One resize step of the selection by the handle of the last press;
    // false when refused.
    bool ElementSizeTo(const CSVGPointF& point, bool command);
    // Moves each listed element that left the canvas area back inside.
    void checkedElementPos(QVector<CSVGElement*> elements);
    // The older attribute-action recording of a size change.
    void BeginElementSizeTo();
    void BeginElementAction(CSVGElement* element, CActionComposite* composite);
    void BeginGElementSizeTo(CSVGElement* group);
    void EndElementAction();
    CActionComposite* currentElementAction() const { return m_elementAction; }
    void RotateG(QTransform transform, CSVGElement* element, float angle, bool record);
    void BeginElementTransformAction();
    void EndElementAttrAction();
    void updateDistortElement(CSVGElement* element, bool deep);

    // ---- Keyboard moves, undo and redo (SVGDocumentEditUndo.cpp) --------------------------
    void MoveSelect(int dx, int dy);
    // The elements at the top of the tree, in their order.
    std::vector<CSVGElement*> topLevelElements() const;
    void MoveOver();
    void OptOver();
    // When an undo or redo step sends the layer panel the canvas lists
    // (sig_svgRootElement): within the step, or when the caller asks with
    // reportDueLists, a view that shows the step's canvas first and the
    // lists in a turn of the event loop of their own. A step that changed
    // only the paint of shapes (attributePaintsOnly) sends their records
    // instead (sig_updateElement), at the same moment, and leaves the
    // selection as it is.
    enum class ListReport { Now, Later };
    void Undo(ListReport report = ListReport::Now);
    void Redo(ListReport report = ListReport::Now);
    // Sends the lists (or records) a step taken with ListReport::Later left
    // due; nothing when none are, or when lists sent since then showed the
    // step already.
    void reportDueLists();
    bool CanUndo() const;
    bool CanRedo() const;

    // ---- Toolbar property report (SVGDocumentEditReport.cpp) ------------------------------
    void UpdatePropertyInfo(bool layerRebuild);
    bool IsChildHasFlatElement(CSVGElement* element);

    // ---- Operation availability for the toolbar report (SVGDocumentAvailability.cpp) ----
    // Each map holds only the entries its rule sets.
    bool CanSlice();
    QHash<QString, QVariant> CanMerge();
    QHash<QString, QVariant> CanAttach();
    QHash<QString, QVariant> CanFlat();
    QHash<QString, QVariant> CanDistort();
    bool IsParentHasMerge(CSVGElement* element);
    bool IsChildHasImageElement(CSVGElement* element);

    // ---- Editing state read by the view and the tests ---------------------------------------
    int mouseOperation() const { return m_mouseOperation; }
    const FOCUS_POINT_INFO& pressHandle() const { return m_focusPoint; }
    CSVGRectF rubberBand() const { return m_rubberBand; }
    CSVGRectF textSelectRect() const { return m_dragRect; }
    bool deselectOnRelease() const { return m_deselectOnRelease; }
    bool clampOnRelease() const { return m_clampOnRelease; }
    float selectRotate() const { return m_selectRotate; }
    void setSelectRotate(float angle) { m_selectRotate = angle; }
    void setSizeLock(bool lock) { m_sizeLock = lock; }
    // The copy list without the elements freed since they were copied.
    QVector<CSVGElement*> copiedElements() const;
    void setCopiedElements(const QVector<CSVGElement*>& elements);
    // Mouse points of the gesture in widget pixels (the move handler sets
    // the current and last points).
    void setMousePoints(const QPoint& current, const QPoint& last)
    {
        m_currentPoint = current;
        m_lastPoint = last;
    }

    // The shape leaves below `element` (groups opened).
    void GetChildElement(CSVGElement* element, std::vector<CSVGElement*>& out);

    // ---- Boolean and grouping commands (SVGDocumentBoolean.cpp) ------------------------------
    // Each hands a copy of the selection with a new undo composite to the
    // worker (sig_layerMerge); the result arrives in slot_layerMergeResult.
    void layerWeld();
    void layerUnified();
    void layerSub();
    void layerIntersect();
    void layerDifference();
    void layerAttach();
    void layerFlat();
    void layerMerge();
    // Each dissolves the selected merge groups of its kind as one undo step;
    // the visible former members become the selection. Un-flattening gives
    // every member leaf its "pre-ctype" back ("_ct_pc" without one).
    void layerUndoUnified();
    void layerUndoSub();
    void layerUndoIntersect();
    void layerUndoDifference();
    void layerUnAttach();
    void layerUnFlat();
    // Brings the cut style of the merge groups above `element` in line with
    // their members; every change is recorded in (and run with) `composite`,
    // which the caller has pushed already. Nothing with a null composite.
    void resetMergeElement(CSVGElement* element, UndoCommandComposite* composite);
    // Whether the element or a shape ancestor is a flatten group.
    bool IsParentHasFlatElement(CSVGElement* element);
    // The outermost distort group above `element`, or null.
    CSVGElement* getParentDistortElement(CSVGElement* element);
    // Whether an end point of the line lies in the rectangle (borders in).
    static bool IsIntersecting(const QRectF& rect, const QLineF& line);
    std::vector<CSVGElement*> getSortElementByIndex(std::vector<CSVGElement*> elements);
    // Mirrors the rotations of the children of a group, distort or merge
    // group about the reference's rotation (nested groups and distort
    // groups too).
    void upfatGroupeElementMirrorRect(CSVGElement* element, CSVGElement* reference);
    // Whether every subpath of the outline is closed (true without any).
    bool isCloseedPath(const QPainterPath& path);

    // ---- Slice (SVGDocumentSlice.cpp) ---------------------------------------------------------
    // Cuts the two visible leaves of the selection by each other into up to
    // four pieces (first minus second, second minus first, the overlap in
    // the style of each) replacing the selection, as one undo step; two
    // outlines of the same shape give the two whole outlines. Without an
    // overlap warns (sig_showWarnContent); with another number of visible
    // leaves does nothing.
    void layerSection();
    // Same element count and every point within 2 units (whole numbers).
    static bool isSameSliceShape(const QPainterPath& a, const QPainterPath& b);

    // ---- Path offset (SVGDocumentOffset.cpp) ---------------------------------------------------
    // Previews the offset outlines of the selection (computed on the thread
    // pool, shown when the task has finished) or, when the settings are not
    // a preview, turns the previews into paths of the design as one undo
    // step. A new preview asks the running task to stop (it stops between
    // outlines) and does not wait for it: the task works on copies and its
    // result is dropped. Apply while a task runs never blocks: it is done
    // when the task's previews are in, and sig_offsetWaiting(true/false)
    // frames the wait (the view shows its loading indicator).
    void layerOffest();
    bool offsetApplyPending() const { return m_offsetApplyPending; }
    // Where layerOffest reads the offset panel's settings (the design window
    // hands in the panel's getInfo); without one the defaults are used.
    void setOffsetSettingsSource(std::function<OFFSET_INFO()> source) { m_offsetSettings = std::move(source); }
    // The offset computation (CNCTool::outlineOffset by default; tests
    // replace it, an empty function restores it). Called on pool threads.
    using OffsetFunction =
        std::function<std::vector<CNCContourList>(const std::vector<CNCOutline>&, float, bool, bool)>;
    static void setOffsetFunction(OffsetFunction function);
    // Offsets the path texts and creates or updates the preview under the
    // key (`name` when `named`, else the source's id); null when nothing
    // results or the key's entry holds no element. GUI thread.
    CSVGElementPath* getOffestNodes(const std::vector<std::string>& texts, float distance, bool rounded, bool unused,
                                    bool preview, CSVGElement* source, bool named, const std::wstring& name);
    static QPainterPath bezierCurvesToPainterPath(const std::vector<FitCurves::BezierCurve>& curves);
    // The outlines of an element: base glyph outlines of a text, the
    // outlines of the shape children of groups, merge and distort groups,
    // the outline of a path.
    std::vector<std::pair<CSVGElement*, QPainterPath>> getBezierPaths(CSVGElement* element);
    std::vector<std::pair<CSVGElement*, QPainterPath>> getAllBezierPaths();
    const QHash<QString, CSVGElementPath*>& offsetPreviews() const { return m_offsetPreviews; }
    bool offsetTaskRunning() const { return m_offsetFuture.isRunning(); }
    // True once the running offset task has been asked to stop.
    bool offsetCancelRequested() const { return m_offsetCancel && m_offsetCancel->load(); }

    // ---- Distortion and curvature commands (SVGDocumentDistortCmd.cpp) -----------------------
    // Hands the selection and the pop-up's parameters to the worker; with
    // "distortType" -1 dissolves the selected distort groups instead and
    // ends the worker's distortion edit.
    void layerDistort(QMap<QString, QVariant> params);
    // Dissolves the selected distort groups as one undo step (nothing
    // without one).
    void layerUndoDistort();
    // Bends the selected texts on the worker; a preview leaves no undo step.
    void layerCurvature(int value, bool preview);
    // Shows (bending the text by its stored curvature) or hides the
    // curvature guide of the selected texts.
    void activeCurvature(bool active);

    // ---- Layer structure edits (SVGDocumentLayerEdit.cpp) ------------------------------------
    // Moves the element after (or before) the target, into the target's
    // parent, as one undo step; into another parent it takes that parent's
    // "visibility" (its descendants too). Unknown ids, a drop on itself or
    // into its own subtree change nothing. The moved element ends as the
    // only selection.
    void appendChildToParent(std::wstring oldParentId, std::wstring newParentId, std::wstring elementId,
                             std::wstring targetId, bool after);
    bool hasSelectText() const;
    // Empties the layer panel (the elements stay in the document).
    void resetLayer();
    // True when there is an undo manager and it holds no step.
    bool undoStatckEmpty() const;

    // ---- Clipboard (SVGDocumentClipboard.cpp, SVGDocumentCopy.cpp) --------------------------
    // Element copies stay inside the document (the copy list); only the
    // characters of an edited text leave it, as the answer of Copy, Cut and
    // CopyPaste. An element paste goes through the worker and completes when
    // its result arrives (sig_addElement).
    std::wstring Copy();
    std::wstring Cut();
    // Inserts `text` into the edited text, or pastes SVG markup, or the copy
    // list.
    void Paste(const std::wstring& text);
    // As Paste(text), centred on the widget point.
    void Paste(const std::wstring& text, QPoint point);
    // Duplicate: copy and paste at once; ends the editing of a text.
    std::wstring CopyPaste();
    // True while the copy list holds elements (a paste would add them).
    bool hasCopiedElements() const { return !m_copyElements.isEmpty(); }
    // A free-standing deep copy of one shape with a new id, at the source's
    // place; null (logged) when it cannot be made.
    CSVGElement* CopyByNode(CSVGElement* element);
    QPointF pasteOffset() const { return m_pasteOffset; }
    // Puts the selected text into editing with every character selected and
    // the caret behind the last; answers the cursor code (always 0).
    int EditText();

    // ---- Toolbar attribute lists and size setters (SVGDocumentAttributes.cpp) ---------------
    // Applies name/value pairs to the selection as one undo step; with
    // nothing selected "width" and "height" resize the canvas. With
    // `defaultFlag` the values become the defaults of new elements.
    void SetAttributes(std::vector<std::wstring> names, std::vector<std::wstring> values, bool defaultFlag);
    // Scales the selection by (sx, sy) about its top-left corner as one
    // transform step (a text being edited only ends its caret).
    void UpdateSize(float sx, float sy);
    // Moves the selection by (dx, dy) (one undo step; a text being edited
    // moves outside the undo history).
    void UpdatePos(float dx, float dy);
    // Turns the selection to the absolute angle in degrees (one undo step).
    void Rotate(float angle, bool unused);
    // Scales each selected element about its own rotated box to width x height.
    void ZoomSizeFixValue(int width, int height, bool noAction);
    // Width and height of the first selected element's rotated box as text.
    std::wstring GetSelectWidth();
    std::wstring GetSelectHeight();
    // The ancestor whose parent is the root (the element itself at top level).
    CSVGElement* GetTopParentElement(CSVGElement* element);
    // Fits the top-level element holding `id` into the cut size (one undo step).
    void AutoSize(std::wstring id, QRectF rect, CUTSIZE limit);
    // Adds a picture given as Base64 file data at (0, 0), embedded as PNG and
    // at most 2000 pixels on its longer side (one undo step), selected alone.
    void InsertImage(const std::wstring& base64);
    // Dissolves flatten groups and makes every other visible element a base
    // cut unless it is a pen or guide line; records nothing for undo.
    void AutoCType();
    // Deletes the selection as one undo step (a group losing all its children
    // goes with them); reports the touched parents at once and the removed
    // elements 100 ms later. Always true on this path.
    bool Delete();
    // Deletes the selection in document order as one undo step; a text being
    // edited is taken out directly.
    void DeleteElement();
    // The outermost attach group that is `element` or one of its ancestors.
    CSVGElement* getParentAttachElement(CSVGElement* element);
    std::wstring GetDefaultFill() const { return m_defaultFill; }
    std::wstring GetDefaultTextFill() const { return m_defaultTextFill; }
    std::wstring GetDefaultFillOpacity() const { return m_defaultFillOpacity; }
    std::wstring GetDefaultStrokeWidth() const { return m_defaultStrokeWidth; }
    int canvasWidth() const { return m_canvasWidth; }
    int canvasHeight() const { return m_canvasHeight; }

    // ---- Attribute setters with undo (SVGDocumentSetAttribute.cpp) --------------------------
    // Writes the value on every shape whose id is listed (the layer panel) as
    // one undo step, pushed also when no id is found; a renamed text stops
    // following its characters, other names share the style in the merge
    // groups around the element. With `changed` the elements and their
    // ancestors are announced through sig_updateElement.
    void SetAttribute(QList<std::wstring> ids, std::wstring name, std::wstring value, bool changed);
    // Writes the value on every descendant of `element` (not on it, nor below
    // texts), each write recorded in `composite` when it is given.
    void setChildAttribute(UndoCommandComposite* composite, CSVGElement* element, const std::wstring& name,
                           const std::wstring& value);
    // Shares the style of the merge groups holding `element` after one of its
    // attributes changed: attach groups take it from base and ripple leaves
    // and hand it to their members by cut type; unify, subtract, intersect
    // and difference groups take the first visible member's and hand it to
    // the others. Writes are recorded in `composite` when it is given.
    void resetMergeElementByAttrChanged(CSVGElement* element, UndoCommandComposite* composite);

    // ---- Text attribute setters (SVGDocumentTextAttributes.cpp) -----------------------------
    // Font attributes for texts. With `undo` the writes are one undo step.
    // List form: every pair on the text selected alone (with `svgFont` its
    // cut type is kept in "pre-text-ctype" and, with `undo`, it becomes a
    // black pen cut; without, the kept cut type returns), otherwise on every
    // text whose "json-font-id" is the given one.
    void SetTextAttribute(std::vector<std::wstring> names, std::vector<std::wstring> values, bool& undo, bool svgFont);
    // Map form (lists aligned by position): every value on the texts of the
    // selection, or with nothing selected, on each text of the design the
    // values at the position of its "json-font-id".
    void SetTextAttribute(QMap<QString, QStringList> fonts, bool& undo);
    // The fonts of a loaded project on the texts using them; every text of
    // the design is announced when the map holds font ids.
    void SetProjectTextAttribute(QMap<QString, QStringList> fonts, bool& undo);

    // ---- Text input and caret keys (SVGDocumentTextInput.cpp) -------------------------------
    // Typed text at the caret of the text being edited, replacing its
    // selected characters (one undo step); Return is a line feed, and a
    // curved text takes no line breaks.
    void InputText(const std::wstring& text);
    // Removes the selected characters or the one before the caret (one undo
    // step); false when no text is edited or the caret is beyond its end.
    bool InputBackSpace();
    // Move the caret of the edited text (true), else the selection one unit
    // (false). KeyUp and KeyDown always move the selection.
    bool KeyLeft();
    bool KeyRight();
    bool KeyUp();
    bool KeyDown();

    // ---- Align, distribute and same size (SVGDocumentAlign.cpp) -----------------------------
    // Each lines up, spreads or equalises the selected shapes by their rotated
    // boxes as one undo step; with fewer than two (three for the spreading
    // commands) selected elements nothing happens. The spreading commands
    // leave the selection sorted along their axis.
    void LeftAlign();
    void TopAlign();
    void RightAlign();
    void BottomAlign();
    // Centres on one vertical line, on one horizontal line, on one point.
    void VerLineAlign();
    void HorLineAlign();
    void CenterAlign();
    // Centres at equal steps along x, along y; the outermost elements stay.
    void VerticalAlign();
    void HorizontalAlign();
    // Equal gaps along x, along y; the first and last elements stay.
    void HorSpaceAlign();
    void VerSpaceAlign();
    // Width, height or both of the first selected element, scaled in page
    // axes about each element's rotated box's top-left corner.
    void SameWidthAlign();
    void SameHeightAlign();
    void SameSizeAlign();

    // ---- View and zoom -----------------------------------------------------------------
    void Resize(float width, float height);
    void OnZoomRestore();
    void updateCanvasCurPos();
    // Where updateCanvasCurPos puts the place point for the view as it is.
    QPoint viewPlacePoint() const;
    void layerOffestClear();
    // Offset previews (shapes filed in the grid outside the tree).
    void addOffsetPreview(const QString& id, CSVGElementPath* preview);

    // ---- View transform, display switches and locks (SVGDocumentView.cpp) -------------------
    // Rebuilds the screen matrix for `scale` about the view point p, starting
    // from (1, 0, 0, 1, 20, 20), then keeps the view covered by the canvas
    // (a view apart from the canvas is put on its top-left corner); nothing
    // when the scale is the current one.
    void zoomSCale(QPoint p, float scale);
    // Scrolls by (dx, dy) view pixels within the keep-in-view rule; with
    // notify a non-zero correction (truncated toward zero) is announced
    // through sig_canvasMove.
    void moveCanvas(float dx, float dy, bool notify);
    // Where the document origin lies in the view.
    QPoint getCanvasCurPos() const;
    QTransform getScreenMat() const;
    // From widget pixels to centimetres on the mat: the inverse screen matrix
    // followed by the document's 28.35 units per centimetre.
    QTransform getPXTOCMScale() const;
    void SetShowGrid(bool show);
    void SetShowRule(bool show);
    void SetShowCanas(bool show);
    bool IsShowCanvas() const { return m_showCanvas; }
    void ShowGrid(bool show) { SetShowGrid(show); }
    void ShowRule(bool show) { SetShowRule(show); }
    // The caret's visible phase; marks the foreground only on a change.
    void SetShowFalsh(bool show);
    bool HasTextFlash() const { return m_textEditIndex >= 0; }
    // Locks the selected child, or else every selected element, and takes
    // it out of the selection. UnLock frees every element of the tree.
    void Lock();
    void UnLock();
    // The aspect-ratio lock of the selection and of each selected element.
    void SizeLock(bool on);

    // ---- Make data and compliance with the machine (SVGDocumentCompliance.cpp) -------------
    // True when a leaf of `element` not hidden is a flatten group or is
    // printed then cut.
    bool hasPCType(CSVGElement* element);
    // True when the design holds a guide.
    bool hasYDType();
    // True when every shown leaf has a cut type the current machine family
    // can perform (every one when no family is known).
    bool IsComplianceCutType();
    // (0, 0) when every make unit fits its mat, card or paper, else the usable
    // size (cm) the first failing unit was measured against; see SizeCompliance.
    SizeCompliance IsComplianceSize();
    // One record per make unit that is made (hidden units and guides left out).
    QList<ELEMENT_DATA> getMakeELementData();
    // K9 family only: the translated names of the special cut types the
    // design uses, each once.
    QStringList getComplianceCutTypeList();

    // ---- Catalogue, parent and topic information (SVGDocumentProvenance.cpp) ---------------
    using CSVGElement::setGoodsInfo;
    // Stamps every selected element (and its children).
    void setGoodsInfo(const QVector<GoodsInfo>& goods, const QVector<QString>& topics);
    void setExGoodsInfoById(std::wstring id, const QVector<GoodsInfo>& goods);
    // The design's references, each id once, in tree order.
    QList<ParentInfo> getElementParentInfoDatas();
    QList<GoodsInfo> getElementGoodsInfoDatas();
    QVector<QString> getElementTopicInfoDatas();
    // The element's children with nested svg elements opened.
    QList<CSVGElement*> getParseElementData(CSVGElement* element);

    // ---- Image export (SVGDocumentImage.cpp) -------------------------------------------------
    // The visible design drawn by cut type into a transparent ARGB32 picture
    // of that size, fitted with a margin of 20 units and centred.
    QImage SaveElementImage(int width, int height);
    // SVG text drawn through a temporary document, each shape as the canvas
    // draws it (by its "ctype"; a "jpg" picture on white): at the size of its
    // content's bounding box; at the root's size; fitted into width x height
    // (the root's size when both are -1).
    static QImage SVGFileAsImageBound(const std::wstring& svg);
    static QImage SVGFileAsImage(const std::wstring& svg, const std::wstring& type);
    static QImage SVGFileAsImage(const std::wstring& svg, const std::wstring& type, int width, int height);
    // The same drawing, transparent, fitted into the size `sizeFor` gives
    // for the root's size (read once); a null picture for an empty size.
    static QImage SVGFileAsImage(const std::wstring& svg, const std::function<QSize(const QSize&)>& sizeFor);

    // ---- Layer visibility and small operations (SVGDocumentLayers.cpp) ----------------------
    // Sets "visibility" on the named elements (and on every descendant of a
    // flatten group) as one undo step and reports the changed elements and
    // their groups through sig_updateElement.
    void layerVisible(QList<std::wstring> ids, std::wstring value);
    // Emits sig_removeElement with `removed` 100 ms later (after a deletion
    // or a cut), less the elements back in the tree by then.
    void reportRemovedElements(QVector<STRUCT_ELEMENT_DATA> removed);
    void emitRemovalsStillTrue(QVector<STRUCT_ELEMENT_DATA> removed);
    static constexpr int kRemovalReportDelayMs = 100;
    // Moves an element by `offset` document units through its geometry
    // attributes (groups move their children).
    void Translate(CSVGElement* element, const QPointF& offset);
    // Writes the matrix into "transform" of the element or of every shape
    // below a group.
    void Scale(QTransform transform, CSVGElement* element, QPoint point, int handle, bool keep);
    bool ChildHasGroup(CSVGElement* element);
    using CSVGElement::getChildElementAttr;
    void getChildElementAttr(CSVGElement* element, QMap<QString, QString>& attrs);
    // "fill" and "ctype" of each selected shape and of each shape leaf of a
    // selected group.
    QList<QMap<QString, QString>> getSelectElementAttr();
    // Records "d" of paths and "transform" of texts below the element in the
    // current element action.
    void AddGroupActionAttrs(CSVGElement* element);

    // ---- Spatial grid ---------------------------------------------------------------------
    std::vector<AreaManager*> GetAreaManagerByRect(const CSVGRectF& rect);
    AreaManager* GetAreaManagerFromPoint(int x, int y);
    static CSVGLine FormatFloatToAreaInt(const CSVGLineF& line);
    static int64_t MakeWord(int x, int y);
    void AddElementToArea(CSVGElementShape* shape);
    void AddElementToArea(AreaManager* cell, CSVGElementShape* shape);
    void ReMoveElementFromArea(CSVGElementShape* shape);
    void ResettoAreaIfChange(CSVGElement* element);
    void ResetSelectElementToAreaIfChange();
    // Files again the shapes of `painted` and what lies below them, whose
    // paint alone changed (attributePaintsOnly): each from the outermost
    // element above it that is not a plain group (a merge draws its members,
    // a text its runs), the rest of their layers left as filed, so that only
    // the cells they lie in are painted again.
    void fileAgainWherePainted(const QVector<CSVGElement*>& painted);
    CSVGElementShape* getShapeByPoint(int x, int y);
    void getShapeShape(CSVGElementShape* shape, float x, float y, CSVGElementShape*& hit);
    std::vector<CSVGElement*> GetDragingRectElement(const CSVGRectF& rect);
    // Takes a shape that is being destroyed out of every cell listing it.
    void forgetShapeInGrid(CSVGElementShape* shape);
    // The cells of the grid (the list of large shapes is none of them).
    std::vector<AreaManager*> areaList() const;
    AreaManager* areaByKey(int64_t key) const;
    // How many shapes are filed in the list of large shapes (see AreaManager.h).
    size_t largeShapeCount() const;

    // ---- Rulers, grid lines and canvas geometry -----------------------------------------
    void DrawVerGridLine(QPainter& painter);
    void DrawHorGridLine(QPainter& painter);
    void DrawHorizonRuler(QPainter& painter);
    void DrawVerticalRuler(QPainter& painter);
    void DrawRuleCross(QPainter& painter);
    void DrawCanvasRect(QPainter& painter);
    QPoint GetLogicPoint(const QPoint& p) const;
    CSVGPointF ScreenToLogicalPoint(int x, int y) const;
    CSVGPointF LogicalToScreenPoint(float x, float y) const;
    void SetHasCanvasBack(bool on);
    void SetCanvasBackColor(const QColor& color);
    float GetCanvasWidth();
    float GetCanvasHeight();
    void SetCanvasWidth(float width);
    void SetCanvasHeight(float height);
    // Marks along one axis: major positions origin + k*step forwards while
    // below the extent and backwards while >= -step, ten positions per step,
    // positions below the ruler width skipped.
    static std::vector<RulerMark> rulerMarks(double origin, double step, double extent);
    // The label of the k-th major mark: k x 10 display units.
    static QString rulerLabel(int major, bool inch);
    // True when lengths are shown in inches (the user's unit setting).
    bool unitIsInch() const;
    // Replaces the unit setting source (tests); an empty function restores it.
    void setUnitProvider(std::function<bool()> provider) { m_unitProvider = std::move(provider); }

    // ---- Drawing -----------------------------------------------------------------------------
    // Draws the canvas. The cells whose pictures are out of date are brought
    // up to date a bounded number of shapes per frame (kShapesPerFrame, or
    // one cell that holds more): the others show their picture as it was (or nothing,
    // in sight for the first time) until a later frame, and
    // needsAnotherFrame() tells the view to ask for one. A frame thus never
    // holds the window for the whole of a design of ten thousand shapes.
    void Draw(QPainter* painter);
    static constexpr int kShapesPerFrame = 1000;
    // Whether the last frame left cells in sight out of date.
    bool needsAnotherFrame() const { return m_cellsLeft; }
    // How many shapes one frame brings up to date at most (tests; at least 1).
    void setShapesPerFrame(int shapes) { m_shapesPerFrame = std::max(1, shapes); }
    void ReDrawBackground();
    void ReDrawForeground();
    void DrawAll(QPainter* painter, const CSVGMatrix& matrix);
    // The measurement tooltip's text for a handle of `element`.
    QString measurementText(CSVGElementShape* element);

signals:
    void sig_textToolbarChange(QMap<int, QString> attrs, bool show);
    void sig_toolBarChange(QHash<QString, QVariant> info);
    void sig_shapeElements(QList<CSVGElement*> elements);
    void sig_addElementLayerItem(CSVGElement* element, int index);
    void sig_removeElementLayerItem(CSVGElement* element);
    void sig_addSelectElement(STRUCT_ELEMENT_DATA data, bool select);
    // Several elements became selected at once (select all), in order.
    void sig_addSelectElements(QList<STRUCT_ELEMENT_DATA> selected);
    void sig_clearAllselect();
    void sig_svgRootElement(QList<STRUCT_ELEMENT_DATA> elements, std::wstring rootId,
                            QList<STRUCT_ELEMENT_DATA> selected);
    void sig_addElement(QVector<STRUCT_ELEMENT_DATA> elements);
    void sig_removeElement(QVector<STRUCT_ELEMENT_DATA> elements);
    void sig_updateElement(QVector<STRUCT_ELEMENT_DATA> elements);
    void sig_ZoomScale(float scale);
    void sig_update();
    void sig_showWarnContent(QString text);
    void sig_canvasMove(int dx, int dy);
    void sig_loadCanvasFont(QList<QString> fonts);
    void sig_saveDoProject();
    void sig_loadElementSuccess(bool ok);
    void sig_loadSVGSuccess(bool ok);
    void sig_autoCTypeSuccess();
    // Requests to the parse worker whose types exist in the model so far;
    // the project and material requests join them with the worker.
    void sig_parseSvg(std::wstring text, QString name, QVector<GoodsInfo> goods, QVector<QString> topics,
                      MaterialType type, qlonglong id);
    void sig_pasteElement(QVector<CSVGElement*> elements);
    void sig_parseProject(QList<QSharedPointer<Node_JSON>> nodes, const ProjectJsonInfo& info, bool editProject,
                          bool isDefault);
    void sig_parsePhrase(QList<QSharedPointer<Node_JSON>> nodes);
    void sig_makeProject(const ProjectJsonInfo& info);
    void sig_layerMerge(QVector<CSVGElement*> elements, UndoCommandComposite* composite, MERGE_TYPE mergeType);
    void sig_layerDistort(QVector<CSVGElement*> elements, UndoCommandComposite* composite,
                          QMap<QString, QVariant> options);
    void sig_layerCurvature(QVector<CSVGElement*> elements, UndoCommandComposite* composite, int curvature);
    // The busy state began (true) or ended (false): show or hide the
    // loading indicator.
    void sig_busyChanged(bool busy);
    // An offset Apply waits for the running offset task (true) or is done
    // or dropped (false).
    void sig_offsetWaiting(bool waiting);

public slots:
    void slot_doChange(QList<QSharedPointer<Node_JSON>>) {}
    // Results of the parse worker (GUI thread).
    void slot_parseProjectData(QVector<CSVGElement*> elements, const ProjectJsonInfo& info, bool noMake, bool noUndo);
    void slot_parsePhraseData(CSVGElement* group);
    void slot_layerMergeResult(UndoCommandComposite* composite);
    void slot_layerDistortResult(CSVGElement* element, UndoCommandComposite* composite, bool a, bool b);
    void slot_layerCurvatureResult(CSVGElement* element, UndoCommandComposite* composite, bool a);

private:
    // The two halves of LoadFromBuff (the quick read-back lays out texts
    // by the first): the text read and imported, its shapes where the
    // import puts them; then, once the caller has moved them (LoadFromBuff
    // moves the design to the origin), the rectangle attributes of `moved`
    // and what it holds written where they ended up and the shapes filed.
    void importText(const std::wstring& text, const QString& name);
    void finishImport(CSVGElement* moved);
    // The parts of a file's reading that LoadFromBuff runs at once and
    // LoadFromFileInTurns in turns (SVGDocumentInTurns.cpp): the file's
    // text and name, read and checked; the text read into a holder outside
    // the tree, which owns it; the svg element of the holder; its structure
    // resolved; its texts on paths placed and its shapes gathered into a
    // group; the holder's elements put into the document; the design moved
    // to the origin.
    bool readFileText(const std::wstring& path, QString& name, std::wstring& text);
    std::unique_ptr<CSVGElement> readIntoHolder(const std::wstring& text);
    static CSVGElement* svgOfHolder(CSVGElement* holder);
    void prepareRead(CSVGElement* root, const std::wstring& text);
    void arrangeRead(CSVGElement* root, const QString& name);
    void attachRead(CSVGElement* holder);
    void moveReadToOrigin(CSVGElement* root);

    // The rows of the design read, to the layer panel (none without one).
    void listReadRows();
    // The halves of updateSVG around the import of each svg child's
    // drawing: the drawing (its one drawable element, or a new group of
    // them, `wrapped`), then, once imported, the drawing placed, scaled,
    // named, stamped, added as one undo step and selected, and its record.
    struct MaterialDrawing {
        CSVGElement* element = nullptr;
        bool wrapped = false;
    };
    struct MaterialStamps {
        QString name;
        QVector<GoodsInfo> goods;
        QVector<QString> topics;
        MaterialType type = MaterialType_Shape;
        qlonglong styleId = 0;
    };
    MaterialDrawing materialDrawing(CSVGElement* svg);
    ELEMENT_DATA addMaterialDrawing(const MaterialDrawing& drawing, const MaterialStamps& stamps);
    // onMaterialResult's steps around updateSVG: the tree handed back and
    // its style sheets joined; the records of what was added told, and the
    // tree freed with what it still holds. What was added stays selected
    // when `selected` (library content, pasted markup), else it comes in
    // with nothing selected (a design of the user's own, an upload).
    void materialArrived(CSVGElement* parsed);
    void materialAdded(CSVGElement* parsed, const QVector<ELEMENT_DATA>& list, bool selected);
    static bool materialComesSelected(MaterialType type) { return type != MaterialType_UserSvg; }
    // onMaterialResult with the selection of what was added given.
    void takeMaterial(CSVGElement* parsed, QString name, QVector<GoodsInfo> goods, QVector<QString> topics,
                      MaterialType type, qlonglong id, bool selected);
    void freeParsedMaterial(CSVGElement* parsed);
    // onMaterialResult in turns (the upload page's Confirm of a large file).
    void takeMaterialInTurns(CSVGElement* parsed, const MaterialStamps& stamps);
    // Work taken in turns (a file read, a material added), one piece of
    // work after the other in the order they came (SVGDocumentInTurns.cpp).
    class InTurns;
    class FileInTurns;
    class MaterialInTurns;
    std::deque<InTurns*> m_inTurns;
    bool m_turnQueued = false;
    void startInTurns(InTurns* work);
    // Queues the next step of the first piece of work.
    void takeTurn();
    // Gives up the work in turns, unless it is what runs (what it holds
    // goes); `tell` false: the busy state it held ends untold (the
    // document's end).
    void giveUpInTurns(bool tell = true);
    // The busy state of work in turns of its own (a file read in turns),
    // beside that of the worker's requests.
    int m_turnsHeld = 0;
    void holdBusyForTurns();
    void releaseBusyForTurns();
    // The busy state left: told, and the undo steps that waited taken.
    void becameIdle();
    // The steps of ParserBuffer, one per kind of token at the reading
    // position: characters, a declaration ("<!": comment, character data,
    // document type), an end tag, a processing instruction, a start tag with
    // its attributes. Each answers false where the text ends or breaks off.
    // The steps of OnMouseMove, one per tool and button: the hand pan, the
    // arrow's drag (a handle, a duplicate with Alt, the selection, the
    // rubber band) and its hover. A drag step answers false where the move
    // ends at once (its result set).
    void panByHand(QPoint point);
    bool dragWithArrow(QPoint point, const CSVGPointF& p, const CSVGPointF& l, const CSVGMatrix& inverse, bool command,
                       bool alt, bool space, int& result);
    bool dragHandle(const CSVGPointF& p, const CSVGPointF& l, bool command, int& result);
    void rotateByHandle(const CSVGPointF& p, const CSVGPointF& l);
    bool dragDuplicate(const CSVGPointF& p, const CSVGPointF& l);
    void dragSelection(QPoint point, const CSVGPointF& p, const CSVGPointF& l, const CSVGMatrix& inverse);
    int hoverWithArrow(QPoint point, const CSVGPointF& p, int result);

    // The steps of ScaleG, one per kind of element it scales (those of a
    // container apart); the scale comes wrapped in the reference's turn.
    struct Sandwich;
    void recordScaled(CSVGElement* element, bool record);
    void scaleSelection(const QTransform& t, bool record);
    void scaleContainer(const Sandwich& sw, CSVGElement* element, CSVGElement* reference, bool record);
    void scaleChildText(const Sandwich& sw, CSVGElement* child, CSVGElementShape* cs);
    void scaleChildLine(const Sandwich& sw, CSVGElement* child, CSVGElementShape* cs);
    void scaleOutline(const Sandwich& sw, CSVGElement* element, CSVGElementShape* s);
    void scaleText(const Sandwich& sw, CSVGElement* element, CSVGElementShape* s);
    void scaleImage(const Sandwich& sw, CSVGElement* element, CSVGElementShape* s);
    void scaleLine(const Sandwich& sw, CSVGElement* element, CSVGElementShape* s);

    struct ParserBufferState;
    // A run of characters of `element`: its value while it holds nothing
    // else, else a characters node after what it holds.
    void appendCharacters(CSVGElement* element, const std::wstring& characters);
    bool parseCharacters(ParserBufferState& s);
    void takeCharacters(ParserBufferState& s, const std::wstring& characters);
    bool parseDeclaration(ParserBufferState& s);
    void parseEndTag(ParserBufferState& s);
    bool parseProcessingInstruction(ParserBufferState& s);
    bool parseStartTag(ParserBufferState& s);
    bool parseTagAttributes(ParserBufferState& s, CSVGElement* e, bool linkInText);
    // The text from start through last as a comment node; reading goes on
    // after it.
    void addCommentNode(ParserBufferState& s, const wchar_t* start, const wchar_t* last);

    // AddToSelect's two halves: the entry itself (false when nothing was
    // added; `beforeShrink` runs before entries give way) and the box.
    bool enterSelection(CSVGElement* element, bool promote, const std::function<void()>& beforeShrink);
    void placeSelectionBox(const QColor& color);
    // True when filing the element again would change the grid (a change
    // pending in it or below it, a group of it drawing its children).
    bool filingChanges(CSVGElement* element) const;
    // The selection box fitted to the selection's outlines (the last step of
    // updateParentElementRect when the box is concerned).
    void fitSelectionBox();
    // fitSelectionBox now, or at the end of the edit batch under way.
    void refitSelectionBox();
    enum class BoxStep { Place, Fit };
    void deferBoxStep(BoxStep step);
    void closeEditBatch();
    int m_editBatchDepth = 0;
    std::vector<BoxStep> m_batchBoxSteps;
    QColor m_batchBoxColor;
    std::vector<std::pair<CSVGElement*, quint64>> m_batchRegistrations;
    // The tree scope of this document on the calling thread, or null.
    TreeScope* treeScope() const;
    bool deleteInText(CSVGElement* element, bool backward);
    void commitDeletion(UndoCommandComposite* composite);
    QVector<STRUCT_ELEMENT_DATA> recordDeletion(UndoCommandComposite* composite, CSVGElement* element,
                                                QHash<CSVGElement*, unsigned int>& taken);
    void dissolveFlatten(CSVGElement* flatten);
    bool autoCTypePass();
    void finishLayerMove(CSVGElement* element);
    void turnSelection(bool right);
    // After an undo or redo: selects what the step brought back and what of
    // the earlier selection is still on the canvas (before: the top-level
    // elements before the step).
    void reselectAfterStep(const QVector<CSVGElement*>& selected, const std::vector<CSVGElement*>& before);
    // Selects the members of groups below parent that are among `wanted`.
    void reselectNested(CSVGElement* parent, const std::unordered_set<const CSVGElement*>& wanted);
    void mirrorSelection(qreal sx, qreal sy);
    // Align and distribute helpers (SVGDocumentAlign.cpp); edges 0 left, 1 top,
    // 2 right, 3 bottom.
    void alignEdges(int edge, const char* words);
    void alignCentres(bool alongX, bool alongY, const char* words);
    void distributeCentres(bool alongX, const char* words);
    void distributeGaps(bool alongX);
    void equaliseSizes(bool width, bool height);
    void closeArrangeStep();
    // Stops the worker and cuts its link (waiting for the step it is in),
    // then lets its thread go without waiting for it: the thread ends and
    // deletes itself and the worker on its own, and reaches nothing of this
    // document.
    void endParseThread();
    // Clear's step: a worker with requests in flight is replaced (see
    // Clear). True when it was.
    bool replaceWorkerWhileBusy();
    // Reports (once per document) a thread other than the document's that
    // reaches it without holding a lease of its link.
    void checkWorkerAccess(const char* what) const;
    mutable std::atomic<bool> m_accessReported{false};
    void createSVGParse();
    // Closes a keyboard move step that is still open (its key release was
    // lost) before another edit opens an undo step of its own.
    void closeKeyboardStep();
    // The element under a document point for a select-tool press.
    CSVGElement* findPressedElement(float x, float y);
    // Closes the groups the selection opened; the grid changes only where a
    // merge closed or a change waits to be filed (refileWhereSelecting).
    void closeSelectedGroups();
    // The unions, subtractions, intersections and differences of the design
    // that draw their members now: the grid holds the members of such a
    // merge, else the merge itself (see resetAreaBelow).
    std::unordered_set<const CSVGElement*> mergesDrawingMembers() const;
    // Files again, once each, the top-level shapes where selecting changed
    // the grid: a merge that opened or closed since `drawingBefore`, or,
    // among `tops`, one holding a change not filed yet. The cells of the
    // rest keep their pictures (filing a layer of ten thousand shapes again
    // has each of its cells checked shape by shape on the next frame).
    void refileWhereSelecting(const std::unordered_set<const CSVGElement*>& drawingBefore,
                              const QVector<CSVGElement*>& tops);
    // Whether a change in the element or below it waits to be filed.
    bool filingPending(const CSVGElement* element) const;
    // Files again, once each, the top-level shapes that hold the selected
    // shapes, in the order first met; `includeOwnTop` also files a selected
    // shape that is its own top (but never the root), else the root may be
    // filed but no selected shape that is its own top.
    void fileTopsOfSelectionAgain(bool includeOwnTop);
    // Re-files a moved element, or its top group with its outline rebuilt.
    void reinsertMoved(CSVGElement* element);
    // Pans by whole pixels and keeps the view covered by the canvas.
    void panByPixels(QPoint shift, bool middle);
    // The part of the widget the canvas shows, inside the rulers: (20, 20,
    // view width - 20, view height - 20).
    QRectF visibleCanvasArea() const;
    // Where a new element goes whose outline, put at its place point, has
    // the box `placed`: the offset from there (whole units) that puts it
    // beside the element whose outline begins there already (their top-left
    // corners within half a placing step), below, right, above or left of
    // it, inside the view and on no other element (a side another element
    // takes is tried beside that one in turn; with no room beside any, 20
    // units on until it begins where none does); (0, 0) when no other
    // element begins there. `added` is not one of the others.
    QPoint besideWhatBeginsThere(const QRectF& placed, const CSVGElement* added);
    // Shifts the view so that the visible canvas area stays covered by the
    // canvas area; with `allowApart` a view that does not meet the canvas at
    // all is put on its top-left corner.
    void keepViewCovered(bool allowApart, QPointF* applied);
    void selectByRubberBand();
    void selectAloneAfterDoubleClick(CSVGElementShape* element, bool promote, bool announce);
    void shapePreview(const CSVGPointF& p, const CSVGPointF& start, bool command);
    void polyPreview(const CSVGPointF& p, bool command, bool alt);
    void pathPreview(const CSVGPointF& p);
    // Takes an edited text left empty out with one undo step that brings it
    // back with the text it had before the editing; false when not empty.
    bool removeIfEmptyText(CSVGElementShape* text);
    // Pans the view to bring `element` into the visible canvas area (wholly
    // where it fits, else in part), adding the whole-pixel shift to the
    // running offset.
    void panIntoView(CSVGElement* element, int& offsetX, int& offsetY);
    // The same for an area of the document (an element's turned rectangle).
    void panAreaIntoView(const QRectF& area, int& offsetX, int& offsetY);
    // Pans the view to the area as showElementInCanvas does for an element.
    void showAreaInCanvas(const QRectF& area);
    void endTextEditingAtPress(const CSVGPointF& p, const QPoint& point);
    int selectToolPress(const CSVGPointF& p, const QPoint& point, bool command, bool shift);
    void drawToolPress(const CSVGPointF& p);
    void continueShapePress(const CSVGPointF& p, bool alt);
    void applyStyleDefaults(CSVGElement* element, bool fill);
    void rotateChild(QTransform transform, CSVGElementShape* child, float angle);
    void recordSizeAttributes(CSVGElement* element);
    void closeElementAction();
    void rebuildAfterUndo(bool undoing, ListReport report);
    // Path offset (SVGDocumentOffset.cpp). One outline to offset, read on
    // this thread, and its offset outline with its path data, computed on
    // the pool (the jobs of one request spread over its threads).
    struct OffsetJob {
        QString key;
        CSVGElement* source = nullptr;  // read on this thread only
        std::wstring sourceId;
        bool named = false;
        QList<QPainterPath> outlines;  // united first when more than one
    };
    // An offset outline as a preview path takes it: its path data
    // (global.pathToString of the outline), the segments read from that
    // text (made beside it) and their painter path, with its bounds
    // worked out.
    struct OffsetShape {
        std::wstring data;
        std::vector<CSVGPathSeg*> segments;
        QPainterPath path;
        bool taken = false;  // by a preview, which has the text and segments now
        OffsetShape() = default;
        OffsetShape(const OffsetShape&) = delete;
        OffsetShape& operator=(const OffsetShape&) = delete;
        ~OffsetShape();
    };
    struct OffsetPiece {
        QString key;
        CSVGElement* source = nullptr;
        std::wstring sourceId;
        bool named = false;
        // Made on the pool and taken by the preview (shared, so that the
        // task's copies of a piece cost nothing).
        std::shared_ptr<OffsetShape> shape;
        // The outline could not be offset (out of memory): no preview.
        bool failed = false;
    };
    static OffsetPiece runOffsetJob(const OffsetJob& job, const OFFSET_INFO& settings, const std::atomic<bool>& cancel);
    static QPainterPath offsetOutline(const CNCOutline& outline, float distance, bool rounded);
    QVector<OffsetJob> offsetJobs(const OFFSET_INFO& settings);
    // Starts the offset of `jobs` on the global pool; the future's one result
    // is the pieces in the order of the jobs.
    static QFuture<QVector<OffsetPiece>> startOffsetTask(const QVector<OffsetJob>& jobs, const OFFSET_INFO& settings,
                                                         const std::shared_ptr<std::atomic<bool>>& cancel);
    void finishOffsetTask(quint64 serial);
    void cancelOffsetTask();
    // True when `source` (kept under `id`) is still an element of the design.
    bool isLiveSource(const CSVGElement* source, const std::wstring& id) const;
    // `made` is the outline as made on the pool when the caller has it (its
    // text and segments are taken; `outline` is then not read).
    CSVGElementPath* placeOffsetPreview(const QString& key, const QPainterPath& outline, bool preview, float distance,
                                        CSVGElement* source, bool named, OffsetShape* made = nullptr);
    void applyOffsetPreviews();
    // Apply: the previews become paths of the design (one undo step).
    void applyOffset();
    // A slice piece in the style of `source` (a clipped picture for a
    // picture), outside the tree.
    CSVGElement* makeSlicePiece(const QPainterPath& outline, CSVGElement* source);
    // Clears the selection, pushes the step (running it), renumbers, re-files
    // the new selection and reports canvas, layer panel and handles.
    void pushLayerStep(UndoCommandComposite* composite);
    // Boolean commands (SVGDocumentBoolean.cpp).
    void startMerge(MERGE_TYPE type);
    void dissolveMergeGroups(int kind);
    // Pushes an attribute change into `composite` and runs it.
    void setRecorded(UndoCommandComposite* composite, CSVGElement* target, const std::wstring& name,
                     const std::wstring& value);
    // Worker wiring and result helpers (SVGDocumentParseResults.cpp).
    static void registerParseTypes();
    void connectSVGParse();
    void onPasteResult(QVector<CSVGElement*> elements);
    // How the copies of one paste request are placed when they arrive.
    enum class PasteKind { Offset, AtPoint, DragDuplicate };
    struct PendingPaste {
        PasteKind kind = PasteKind::Offset;
        QPointF point;  // document units, for AtPoint
    };
    void requestPaste(QVector<CSVGElement*> elements, const PendingPaste& how);
    void placePastedCopies(const PendingPaste& how);
    std::wstring duplicate(PasteKind kind);
    // The selected element when it is the only one and a text being edited.
    CSVGElement* editedAlone() const;
    // Pastes into the edited text (true), or SVG markup, or the copy list.
    bool pasteWith(const std::wstring& text, const PendingPaste& how);
    void pasteIntoText(CSVGElement* target, const std::wstring& text);
    void endTextEditingForDuplicate(CSVGElement* target);
    void pasteMarkup(const std::wstring& text, const PendingPaste& how);
    void onMarkupPasteResult(CSVGElement* parsed, const PendingPaste& how);
    void onMaterialResult(CSVGElement* parsed, QString name, QVector<GoodsInfo> goods, QVector<QString> topics,
                          MaterialType type, qlonglong id);
    // Emits one request to the worker inside the busy state (see isBusy);
    // `done` runs on this thread once every result of the request is in.
    void sendToWorker(const std::function<void()>& emitRequest, std::function<void()> done = {});
    // Frees the copies lent for a request that the worker did not take.
    void freeLent(const QVector<CSVGElement*>& copies);
    // The notice queued behind a request: the worker is done with it.
    void leaveBusy();
    // The worker has answered the request it is on (before its pause).
    void requestAnswered();
    void finishOldestRequest();
    // True (and logged) when a user edit must wait for the worker.
    bool refuseWhileBusy(const char* what) const;
    // Undo (true) and redo (false) steps asked for while the worker held
    // elements, oldest first: taken once it is done, in that order.
    std::deque<bool> m_deferredUndoSteps;
    bool deferWhileBusy(bool undo);
    void takeDeferredUndoSteps();
    void undoStep(ListReport report);
    void redoStep(ListReport report);
    // A step's canvas lists are still to be sent (see reportDueLists).
    bool m_listsDue = false;
    // An undo or redo step that changed only the paint of its elements
    // (attributePaintsOnly) tells the layer panel their records instead of
    // the canvas lists: the elements whose records are due (with their
    // life serials, see SVGElementLife.h), once each, in the order met.
    std::vector<std::pair<CSVGElement*, quint64>> m_recordsDue;
    // The shapes the step `command` writes when it only changes how they
    // are painted, once each in the order written; empty for any other step.
    QVector<CSVGElement*> paintedByStep(const QUndoCommand* command) const;
    // The end of an undo or redo of such a step: the selection and the
    // layer panel's rows stay, the shapes are filed again where painted and
    // their records told (now, or as the step's lists are, see
    // ListReport).
    void finishPaintStep(const QVector<CSVGElement*>& painted, ListReport report);
    void renumber();
    void refreshSelectionBox(bool resetFocus);
    QList<STRUCT_ELEMENT_DATA> selectionData();
    void emitCanvasLists();
    QList<STRUCT_ELEMENT_DATA> loadRecords(const std::wstring& text, bool makeDefault);
    void dropCellImages();
    // After the zoom changed: the keep-in-view rule (a view apart from the
    // canvas allowed for), sig_ZoomScale, every redraw mark, no cell images.
    void finishZoom();
    void destroyGrid();
    // Frees the whole tree and then drops the grid at once, instead of
    // taking each shape out of its cells one by one.
    void freeTree();
    void paintCellShapes(AreaManager* cell, QPainter& painter, const CSVGMatrix& matrix);
    void paintShapes(const std::vector<CSVGElementShape*>& shapes, QPainter& painter, const CSVGMatrix& matrix);
    // The shapes a cell's picture shows, in drawing order.
    std::vector<CSVGElementShape*> cellShapes(AreaManager* cell);
    // Brings a dirty cell's picture up to date; false when it cannot be
    // painted. Adds the number of the cell's shapes to `shapesSeen`.
    bool paintCell(AreaManager* cell, const CSVGMatrix& cellMatrix, int& shapesSeen);
    // The look of `shapes` drawn by `matrix` into a picture of `size`
    // (unknown when one is drawn other than plainly).
    static AreaManager::Look cellLook(const std::vector<CSVGElementShape*>& shapes, const QTransform& matrix,
                                      const QSize& size);
    // Shows the cell's picture of `look` when it has one (true), else
    // makes way for painting it: the shown picture is kept as the previous.
    static bool showCellLook(AreaManager* cell, const AreaManager::Look& look);
    void drawMeasurementTooltip(QPainter& painter, const QPointF& p, const QTransform& turn, CSVGElementShape* element);
    void fileShape(CSVGElementShape* shape);
    void removeShapeFromCells(CSVGElementShape* shape);
    // Files a shape too large for the grid in the list of large shapes.
    void fileLargeShape(CSVGElementShape* shape, const QRectF& bounds);
    // The shapes filed in the cell and the large shapes near its area, with
    // their ids, for drawing and hit testing (no shape lock is held after).
    std::vector<std::pair<std::wstring, CSVGElementShape*>> shapesNear(AreaManager* cell);
    // Marks every cell whose area comes near the bounds for redrawing; with
    // the grid mutex held.
    void markCellsNear(const QRectF& bounds);
    // Whether the shape is filed, under its id, in exactly these cells (then
    // filing it again there changes nothing but the cells' redraw marks).
    bool filedInCells(CSVGElementShape* shape, const std::vector<AreaManager*>& cells);
    // ResettoAreaIfChange below an element; `filedByParent` tells that the
    // element was filed a moment ago by its container's filing.
    void resetAreaBelow(CSVGElement* element, bool filedByParent);
    CSVGElementStyle* styleWithClass(const std::wstring& name) const;
    // Appends the text of Toxml to `out`.
    void appendText(std::wstring& out);

    bool m_loading = true;
    bool m_buildIds = true;
    bool m_writingFile = false;
    std::vector<CSVGElementStyle*> m_styleElements;
    std::map<int64_t, AreaManager*> m_areaMap;
    std::list<AreaManager*> m_areaList;
    // The id map (id -> element) and the id set (ids taken) in one table:
    // most ids are in both, so one probe and one copy of the id serve the
    // two. An entry is erased once it is in neither. Every element of a
    // load registers its id, hence a hashed table.
    CSVGIdTable m_idTable;
    // The entry GenerateId made last: the element that takes the id
    // registers it next, and finds it without hashing the id again. Cleared
    // whenever an entry is erased.
    CSVGIdTable::Entry* m_lastMadeId = nullptr;
    // How many texts ParserBuffer has begun to read (the ids of one text
    // are told from earlier ones by it).
    uint32_t m_reading = 0;
    // Whether the text the document loaded last may name elements (see
    // importText), and whether its paint names paint servers (prepareImport).
    bool m_textNamesIds = false;
    bool m_paintServersNamed = false;
    // Takes the entry out of the map (erased when not in the set either);
    // with m_idMutex held.
    void unmapId(CSVGIdTable::Entry& entry);
    std::wstring m_localFolder;
    std::wstring m_defaultFontName = L"SIMSUN";
    std::wstring m_defaultFontId = L"SIMSUN";
    std::wstring m_defaultFontSize = L"24pt";
    std::wstring m_defaultStroke = L"#000000";
    std::wstring m_defaultFill = L"#242421";
    std::wstring m_defaultFillOpacity = L"1";
    std::wstring m_defaultTextFill = L"#000000";
    std::wstring m_defaultStrokeWidth = L"1";
    std::wstring m_defaultDashLine;
    std::wstring m_filePath;
    std::atomic<bool> m_modified{false};
    int m_viewWidth = 1468;
    int m_viewHeight = 861;
    // Whether the view told its size (Resize); a design loaded before it did
    // is brought into view at the first Resize (m_showLoadedWhenSized).
    bool m_viewSized = false;
    bool m_showLoadedWhenSized = false;
    // The area of the design loaded then, in document units.
    QRectF m_loadedArea;
    int m_canvasWidth = 600;
    int m_canvasHeight = 600;
    int m_idCounter = 0;
    QImage m_layerbottomImage;
    QImage m_layertopImage;
    // A cell's part of the frame (its picture over the background), kept
    // from one cell to the next.
    QImage m_cellPiece;
    std::atomic<bool> m_treeChanged{false};
    CSVGElement* m_root = nullptr;
    QVector<CSVGElement*> m_selection;
    QVector<CSVGElement*> m_copyElements;
    CSVGElement* m_selectChild = nullptr;
    CSVGMatrix m_screenMatrix{1, 0, 0, 1, 20, 20};
    bool m_showGrid = true;
    bool m_showRule = true;
    bool m_showCanvas = true;
    QColor m_canvasBackColor = QColor(Qt::white);
    bool m_hasCanvasBack = false;
    int m_drawTool = 0;
    int m_mouseOperation = 0;
    bool m_redrawBackground = true;
    bool m_redrawForeground = true;
    bool m_redrawAreas = false;
    bool m_cellsLeft = false;
    int m_shapesPerFrame = kShapesPerFrame;
    // Widget points of the mouse gesture: the last left or right press, the
    // previous event, the move being handled and the middle press.
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    QPoint m_currentPoint;
    QPoint m_middlePressPoint;
    bool m_leftButtonDown = false;
    bool m_middleButtonDown = false;
    CFocusManager m_focusManager;
    // The handle under the last left press (no-handle record when none).
    FOCUS_POINT_INFO m_focusPoint;
    // The select-tool drag without a handle has made its first move step.
    bool m_moveStarted = false;
    CActionHistory m_actionHistory;
    CActionComposite* m_elementAction = nullptr;
    // m_elementAction was handed in by a caller, which keeps it.
    bool m_elementActionBorrowed = false;
    CSVGRectF m_rubberBand;
    CSVGRectF m_dragRect;
    // The release deselects the element pressed with Command or Shift when
    // the mouse did not move.
    bool m_deselectOnRelease = false;
    bool m_mouseFlag3 = false;
    int m_textEditIndex = -1;
    bool m_showFlash = true;
    std::set<std::wstring> m_urlUsed;
    bool m_hasLockShape = false;
    CSVGElement* m_focusPointInfo = nullptr;
    double m_scale = 1.0;
    bool m_sizeLock = true;
    QRectF m_wheelRect{0, 0, 300, 300};
    float m_selectRotate = 0.0f;
    QRectF m_viewRect;
    QVector<CSVGElement*> m_altElements;
    // False when the last press selected a child inside an open group; while
    // true the release moves the selection back inside the canvas area.
    bool m_clampOnRelease = true;
    SVGElementUndoManager* m_undoManager = nullptr;
    UndoCommandComposite* m_transformComposite = nullptr;
    bool m_recordTransform = true;
    // The pending transform composite belongs to a keyboard move.
    bool m_keyboardStep = false;
    QHash<QString, CSVGElementPath*> m_offsetPreviews;
    QPoint m_placePoint;
    QPointF m_pasteOffset;
    QFuture<QVector<OffsetPiece>> m_offsetFuture;
    // Offset state: the stop flag of the running task, the number of the
    // latest request (a finished task of an older one is ignored), whether
    // its result has been placed, the settings source and the previews'
    // source ids.
    std::shared_ptr<std::atomic<bool>> m_offsetCancel;
    quint64 m_offsetSerial = 0;
    bool m_offsetPlaced = true;
    bool m_offsetApplyPending = false;
    std::function<OFFSET_INFO()> m_offsetSettings;
    QHash<QString, std::wstring> m_offsetSourceIds;
    float m_lastOffsetDistance = 0.0f;
    // Both go with the thread, also when the program's end lets it go.
    QPointer<CSVGParse> m_svgParse;
    QPointer<QThread> m_parseThread;
    // Shared with the worker, its only way here (see DocumentLink).
    std::shared_ptr<DocumentLink> m_link;
    int m_pendingRequests = 0;
    // The requests sent to the worker whose notice is still to come, oldest
    // first: the step that ends each and whether it has ended.
    struct RequestInFlight {
        std::function<void()> done;
        bool answered = false;
    };
    std::deque<RequestInFlight> m_requestsInFlight;
    ParseHandover m_handover;
    // Life serials of the copy list's elements, by position.
    QVector<quint64> m_copySerials;
    // Paste requests sent to the worker whose results are still to come.
    std::deque<PendingPaste> m_pendingPastes;

    // Guards.
    mutable QMutex m_idMutex;
    mutable QMutex m_gridMutex;
    // Filed shapes, in no order: only looked up and cleared.
    FiledShapeSet m_filedShapes;
    // While a file is read into the document, shapes are filed in the grid
    // once, where they end up, not at each step of the import.
    bool m_fileShapesLater = false;
    // While freeTree frees the tree: its shapes stay in their cells, which
    // go with the grid right after, and its ids in the id table, emptied
    // right after.
    bool m_freeingTree = false;
    bool m_rectAttributesLater = false;
    bool m_boxContainersLater = false;
    // A step of the load asked for the selection box to be fitted.
    bool m_boxFitLater = false;
    // The list of large shapes, made when the first one is filed.
    AreaManager* m_largeShapes = nullptr;
    svgtext::GlyphOutlines m_glyphOutlines;
    std::function<bool()> m_unitProvider;
};

// Ordering predicates of the align, distribute, paste and layer code
// (strict less-than; a pair failing the preconditions compares false).
bool IsXSmall(CSVGRectF a, CSVGRectF b);
bool IsShapeXSmall(CSVGElement* a, CSVGElement* b);
bool IsShapeIndexSmall(CSVGElementShape* a, CSVGElementShape* b);
bool SortElementByPosX(CSVGElement* a, CSVGElement* b);
bool SortElementByRight(CSVGElement* a, CSVGElement* b);
bool SortElementByCenterX(CSVGElement* a, CSVGElement* b);  // descending
bool SortElementByPosY(CSVGElement* a, CSVGElement* b);
bool SortElementByBottom(CSVGElement* a, CSVGElement* b);
bool SortElementByCenterY(CSVGElement* a, CSVGElement* b);  // descending
bool SortElementByX(CSVGElement* a, CSVGElement* b);
bool SortElementByY(CSVGElement* a, CSVGElement* b);
bool SortElementByIndex(CSVGElement* a, CSVGElement* b);
bool IsYSmall(CSVGRectF a, CSVGRectF b);
bool IsShapeYSmall(CSVGElement* a, CSVGElement* b);

// The corners of the regular n-gon about `centre` through `start`, `start`
// first, in the direction of increasing angle (single precision); `start`
// alone for fewer than two corners.
std::list<CSVGPointF> GetRegularPoints(CSVGPointF centre, CSVGPointF start, int n);

// Text-toolbar flags: keys -101 (curvature shown), -102 (curvature enabled),
// -103 (text curved).
bool isMultiLineText(CSVGElement* text);
bool hasTextCurvature(CSVGElement* element);
void setTextToolbarFlags(QMap<int, QString>& map, bool shown, bool enabled, bool curved);
