#pragma once
// CSVGParse: the parse worker of one CSVGDocument. It lives on a thread of
// its own (made by CSVGDocument::createSVGParse) and serves the document's
// requests one at a time, answering each with one queued result signal on
// the GUI thread: reading SVG text into an element tree, copying elements
// for a paste, building the element trees of project and phrase node lists,
// and the layer operations.
//
// Threads and ownership:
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
// The four building requests end alike: emit, pause kBuildPauseMs, then let
// pending events of the worker thread run once.

#include "ProjectNodes.h"
#include "SVGElement/SVGElement.h"

#include <QObject>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <QVariantMap>
#include <QVector>

#include <string>

class CSVGDocument;
class UndoCommandComposite;

class CSVGParse : public QObject
{
    Q_OBJECT
public:
    static constexpr unsigned long kBuildPauseMs = 50;

    explicit CSVGParse(QObject* parent = nullptr);
    ~CSVGParse() override;

    void setCSVGDocument(CSVGDocument* document) { m_document = document; }
    CSVGDocument* document() const { return m_document; }
    // Forgets the composite of a distortion preview in progress.
    void resetDistort() { m_pendingDistort = nullptr; }
    UndoCommandComposite* pendingDistort() const { return m_pendingDistort; }

    // True when every subpath ends where it starts (fuzzy point compare);
    // an outline without subpaths counts as closed.
    static bool isCloseedPath(const QPainterPath& path);

    // ---- Node builders (worker thread) --------------------------------------
    // Each builds one element of the document for a node, placed through
    // `transform` (the enclosing groups' transform), and appends it to
    // `parent` when one is given. `rotation` is the inherited rotation in
    // degrees, in [0, 360).
    CSVGElement* parseShapeJsonObject(ShapeNode_JSON* node, QTransform transform, CSVGElement* parent,
                                      float rotation);
    CSVGElement* parseImageJsonObject(ImageNode_JSON* node, QTransform transform, CSVGElement* parent,
                                      float rotation);
    // Null for a text that is empty after trimming white space.
    CSVGElement* parseTextJsonObject(TextNode_JSON* node, QTransform transform, CSVGElement* parent);
    // Null for a group without children or of an unknown merge type.
    CSVGElement* parseGroupJsonObject(GroupNode_JSON* node, QTransform transform, CSVGElement* parent,
                                      float rotation);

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
    void sig_layerCurvatureResult(CSVGElement* pElement, UndoCommandComposite* pCompositeAction,
                                  bool bUpdate = false);
    void sig_showWarnContent(QString content);

private:
    // Emit done: pause, then let the worker thread's pending events run once.
    void finishBuildingRequest();
    // Reads SVG text into children of `root` (see CSVGParseSvgText.cpp).
    void readSvgText(const std::wstring& text, CSVGElement* root);
    // One paste copy of a lent element.
    CSVGElement* pasteCopy(CSVGElement* source);
    // The element of one top-level node (null for none), with no parent.
    CSVGElement* buildNode(const QSharedPointer<Node_JSON>& node, CSVGElement* parent);

    CSVGDocument* m_document = nullptr;
    UndoCommandComposite* m_pendingDistort = nullptr;
};
