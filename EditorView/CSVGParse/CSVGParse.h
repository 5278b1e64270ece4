#pragma once
// CSVGParse: the parse worker of one CSVGDocument. It lives on a thread of
// its own (made by CSVGDocument::createSVGParse) and serves the document's
// requests one at a time, answering each with one queued result signal on
// the GUI thread: reading SVG text into an element tree, copying elements
// for a paste, building the element trees of project and phrase node lists,
// and the layer operations.
//
// Threads and ownership:
// - The worker holds no pointer to its document: it reaches it through a
//   lease of the DocumentLink the document shares with it, and stops when the
//   document asks it to (the document is going). A request that stops frees
//   what it built and answers nothing; what it was lent is the document's.
// - Every element the worker builds comes from its document's factory and
//   id generator (both safe to call from here) and belongs to no tree until
//   its result is emitted; the receiving document owns it afterwards. Each
//   result is handed over through the document's ParseHandover, so a result
//   that never arrives (the document went first) is freed by the document.
// - The worker never reads a live element of the document: requests that
//   carry elements carry detached copies the document made for the worker
//   (CSVGDocument::lendToWorker). An element the document did not lend is
//   refused unread.
// - Node lists arrive as shared records; the group builder writes inherited
//   pen data into the shape nodes below a group.
//
// The four building requests end alike: emit, then pause kBuildPauseMs.

#include "DocumentLink.h"
#include "ProjectNodes.h"
#include "SVGElement/SVGElement.h"
#include "ToolPathTypes.h"

#include <QObject>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class CSVGDocument;
class PictureRefusalTally;
class UndoCommandComposite;

class CSVGParse : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned long kBuildPauseMs = 50;
    // What the pause does (sleeping kBuildPauseMs when none is set); tests
    // set their own to hold the worker inside its pause. Set it while no
    // worker runs a request.
    static void setPauseForTests(std::function<void()> pause);

    explicit CSVGParse(QObject* parent = nullptr);
    ~CSVGParse() override;

    // The document the worker builds elements for, given once before the
    // thread starts as the document's link (see DocumentLink): the worker
    // reaches it only through a lease, never through a pointer of its own.
    void setCSVGDocument(std::shared_ptr<DocumentLink> link) { m_link = std::move(link); }
    // Any thread: true while the worker runs a request (a queued call).
    bool isBusy() const { return m_busy.load(); }
    const std::shared_ptr<DocumentLink>& documentLink() const { return m_link; }
    // Forgets the composite of a distortion preview in progress.
    void resetDistort() { m_pendingDistort = nullptr; }
    UndoCommandComposite* pendingDistort() const { return m_pendingDistort; }

    // True when every subpath ends where it starts (fuzzy point compare);
    // an outline without subpaths counts as closed.
    static bool isCloseedPath(const QPainterPath& path);

    // ---- Outline arithmetic and distortion ------------------------------------
    // Asked between two steps of a long computation: true stops it (the
    // result is then empty and not used).
    using StopCheck = std::function<bool()>;
    // The symmetric difference of all paths (the area an odd number of them
    // covers); one path comes back unchanged, none gives an empty path.
    static QPainterPath layeredSubtractPaths(const QList<QPainterPath>& paths, const StopCheck& stop = {});
    // The symmetric difference of paths[lo..hi], split at (lo + hi) / 2 so
    // the operands stay balanced; empty unless 0 <= lo <= hi < size.
    static QPainterPath batchUnionSubtract(const QList<QPainterPath>& paths, int lo, int hi,
                                           const StopCheck& stop = {});
    static QPainterPath bezierCurvesToPainterPath(const std::vector<FitCurves::BezierCurve>& curves);
    // Distorts the leaves (worker-owned copies) with the tool-path library
    // and stores the results on them; hidden leaves are left alone.
    static void applyDistort(const QList<CSVGElement*>& leaves, int value, int type);

    // ---- Node builders (worker thread) --------------------------------------
    // Each builds one element of the document for a node, placed through
    // `transform` (the enclosing groups' transform), and appends it to
    // `parent` when one is given. `rotation` is the inherited rotation in
    // degrees, in [0, 360).
    CSVGElement* parseShapeJsonObject(ShapeNode_JSON* node, QTransform transform, CSVGElement* parent, float rotation);
    CSVGElement* parseImageJsonObject(ImageNode_JSON* node, QTransform transform, CSVGElement* parent, float rotation);
    // Null for a text that is empty after trimming white space.
    CSVGElement* parseTextJsonObject(TextNode_JSON* node, QTransform transform, CSVGElement* parent);
    // Null for a group without children or of an unknown merge type.
    CSVGElement* parseGroupJsonObject(GroupNode_JSON* node, QTransform transform, CSVGElement* parent, float rotation);

    // Worker thread: reads SVG markup handed to a paste into a new "g"
    // (its svg children holding the content, prepared as an opened file's:
    // units included) and hands it over to the document; null without a
    // document.
    CSVGElement* readSvgForPaste(const std::wstring& text);

public slots:
    void slot_parseSvg(const std::wstring& strtext, QString name, QVector<GoodsInfo> goodsInfoList,
                       QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId);
    void slot_pasteElement(QVector<CSVGElement*> vcCopyShapes);
    void slot_parseProject(QList<QSharedPointer<Node_JSON>> datas, const ProjectJsonInfo& projectInfo,
                           bool bEditProject, bool bDefault);
    void slot_parsePhrase(QList<QSharedPointer<Node_JSON>> datas);
    void slot_layerMerge(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                         MERGE_TYPE mergeType);
    void slot_layerDistort(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                           QVariantMap distortData);
    void slot_layerCurvature(QVector<CSVGElement*> vcSelectShapes, UndoCommandComposite* pCompositeAction,
                             int curvature);

signals:
    void sig_parseResult(CSVGElement* pParentElement, QString name, QVector<GoodsInfo> goodsInfoList,
                         QVector<QString> topicInfo, MaterialType materialTyp, qlonglong styleId);
    void sig_pasteResult(QVector<CSVGElement*> vcCopyShapes);
    void sig_parseProjectResult(QVector<CSVGElement*> vcProjectShapes, const ProjectJsonInfo& projectInfo,
                                bool bEditProject, bool bDefault);
    void sig_parsePhraseResult(CSVGElement* pGroupElement);
    void sig_layerMergeResult(UndoCommandComposite* pCompositeAction);
    void sig_layerDistortResult(CSVGElement* pDistortElement, UndoCommandComposite* pCompositeAction,
                                bool bUpdateParent = true, bool bUpdate = false);
    void sig_layerCurvatureResult(CSVGElement* pElement, UndoCommandComposite* pCompositeAction, bool bUpdate = false);
    void sig_showWarnContent(QString content);
    // A building request has emitted everything it will: sent before the
    // pause that ends it, so the document need not wait out the pause to
    // leave its busy state.
    void sig_requestAnswered();

protected:
    bool event(QEvent* event) override;

private:
    // Emit done: pause (outside any lease).
    void finishBuildingRequest();
    // Tells the user once (sig_showWarnContent) when pictures inside what
    // was read were refused by the picture loader.
    void tellRefusedPictures(const PictureRefusalTally& refused);
    // The document asked the work to stop (it is going).
    bool stopping() const { return m_link && m_link->stopRequested(); }
    // Frees a composite the document handed over and that will not go back.
    static void dropComposite(CSVGDocument* doc, UndoCommandComposite* composite);
    // Reads SVG text into children of `root` (see CSVGParseSvgText.cpp);
    // false when the work was stopped on the way.
    bool readSvgText(const std::wstring& text, CSVGElement* root);
    // The structure pass of an imported file (units, use, switch, nested
    // svg, clips...) on the svg children of `root`, read in that tree alone;
    // false when the work was stopped on the way.
    bool prepareImportedSvg(CSVGDocument* doc, CSVGElement* root);
    // One paste copy of a lent element.
    CSVGElement* pasteCopy(CSVGElement* source);
    // The element of one top-level node (null for none), with no parent.
    CSVGElement* buildNode(const QSharedPointer<Node_JSON>& node, CSVGElement* parent);

    // Keeps the entries of `elements` the document lent (and nulls); false
    // (logged) when any other element was handed in, which is left unread.
    bool takesLent(const QVector<CSVGElement*>& elements, QVector<CSVGElement*>& accepted, const char* what);
    // The layer operations (CSVGParseLayerMerge.cpp).
    // Each runs under the request's lease `doc`.
    void weld(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection, UndoCommandComposite* composite);
    void combine(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection, UndoCommandComposite* composite,
                 MERGE_TYPE kind);
    void attach(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection, UndoCommandComposite* composite);
    void flatten(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection, UndoCommandComposite* composite);
    void mergeEach(DocumentLink::Lease& lease, const QVector<CSVGElement*>& selection, UndoCommandComposite* composite);
    // Hands the composite back.
    void finishMergeRequest(CSVGDocument* doc, UndoCommandComposite* composite);
    // The no-result warning; the composite is deleted and nothing returns.
    void warnNoResult(CSVGDocument* doc, UndoCommandComposite* composite);

    std::shared_ptr<DocumentLink> m_link;
    std::atomic<bool> m_busy{false};
    UndoCommandComposite* m_pendingDistort = nullptr;
};
