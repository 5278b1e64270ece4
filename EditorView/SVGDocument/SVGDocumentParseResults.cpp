// The document's side of its parse worker: the worker is wired to the
// document with queued connections, and the results it hands back are put
// into the tree, the grid, the selection and the undo stack here, on the GUI
// thread.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"
#include "SVGDocumentHost.h"

#include "SVGElement/SVGElementShape.h"
#include "SVGElementDistort.h"
#include "SVGElementStyle.h"
#include "SVGGlobal.h"
#include "DorvikLog.h"
#include "imgloader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QMetaType>
#include <QDeadlineTimer>
#include <QPainterPath>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QUndoStack>

#include <memory>

namespace {

CSVGElementShape* asShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

// The outermost distortion group above `element`, or null.
CSVGElementDistort* outermostDistort(CSVGElement* element)
{
    CSVGElementDistort* found = nullptr;
    for (CSVGElement* e = element; e; e = e->getParentNode())
        if (e->getNodeType() == SVGNode::Distort)
            found = static_cast<CSVGElementDistort*>(e);
    return found;
}

}  // namespace

void CSVGDocument::registerParseTypes()
{
    qRegisterMetaType<std::wstring>("std::wstring");
    qRegisterMetaType<QVector<GoodsInfo>>("QVector<GoodsInfo>");
    qRegisterMetaType<MaterialType>("MaterialType");
    qRegisterMetaType<QVector<CSVGElement*>>("QVector<CSVGElement*>");
    qRegisterMetaType<QList<QSharedPointer<Node_JSON>>>("QList<QSharedPointer<Node_JSON> >");
    qRegisterMetaType<ProjectJsonInfo>("ProjectJsonInfo");
    qRegisterMetaType<MERGE_TYPE>("MERGE_TYPE");
    // The topic lists of the material request and result: without this the
    // queued result is dropped ("Cannot queue arguments") when the worker
    // answers from its thread.
    qRegisterMetaType<QVector<QString>>("QVector<QString>");
}

void CSVGDocument::connectSVGParse()
{
    registerParseTypes();
    CSVGParse* w = m_svgParse;
    connect(this, &CSVGDocument::sig_parseSvg, w, &CSVGParse::slot_parseSvg);
    connect(this, &CSVGDocument::sig_pasteElement, w, &CSVGParse::slot_pasteElement);
    connect(this, &CSVGDocument::sig_parseProject, w, &CSVGParse::slot_parseProject);
    connect(this, &CSVGDocument::sig_parsePhrase, w, &CSVGParse::slot_parsePhrase);
    connect(this, &CSVGDocument::sig_layerMerge, w, &CSVGParse::slot_layerMerge);
    connect(this, &CSVGDocument::sig_layerDistort, w, &CSVGParse::slot_layerDistort);
    connect(this, &CSVGDocument::sig_layerCurvature, w, &CSVGParse::slot_layerCurvature, Qt::QueuedConnection);
    connect(w, &CSVGParse::sig_parseProjectResult, this, &CSVGDocument::slot_parseProjectData);
    connect(w, &CSVGParse::sig_parsePhraseResult, this, &CSVGDocument::slot_parsePhraseData);
    connect(w, &CSVGParse::sig_layerMergeResult, this, &CSVGDocument::slot_layerMergeResult);
    connect(w, &CSVGParse::sig_layerDistortResult, this, &CSVGDocument::slot_layerDistortResult);
    connect(w, &CSVGParse::sig_layerCurvatureResult, this, &CSVGDocument::slot_layerCurvatureResult,
            Qt::QueuedConnection);
    connect(w, &CSVGParse::sig_showWarnContent, this, &CSVGDocument::sig_showWarnContent);
    connect(w, &CSVGParse::sig_requestAnswered, this, &CSVGDocument::requestAnswered);
    connect(w, &CSVGParse::sig_pasteResult, this, [this](QVector<CSVGElement*> elements) { onPasteResult(elements); });
    // A material comes in in turns: a large one would hold the window.
    connect(w, &CSVGParse::sig_parseResult, this,
            [this](CSVGElement* parsed, QString name, QVector<GoodsInfo> goods, QVector<QString> topics,
                   MaterialType type, qlonglong id) {
                takeMaterialInTurns(parsed, {name, goods, topics, type, id});
            });
}

void CSVGDocument::sendToWorker(const std::function<void()>& emitRequest, std::function<void()> done)
{
    if (++m_pendingRequests == 1 && m_turnsHeld == 0)
        emit sig_busyChanged(true);
    m_requestsInFlight.push_back({std::move(done), false});
    emitRequest();
    if (!m_svgParse || !m_parseThread || !m_parseThread->isRunning()) {
        leaveBusy();
        return;
    }
    // Queued behind the request on the worker thread: by the time it runs
    // the worker is done with the request and has queued every result of
    // it to this thread, ahead of the notice posted from here.
    // The lease keeps the document while the notice is posted to it; a
    // document that goes afterwards drops the notice.
    QMetaObject::invokeMethod(
        m_svgParse,
        [link = m_link]() {
            DocumentLink::Lease doc(link);
            if (CSVGDocument* document = doc.document())
                QMetaObject::invokeMethod(
                    document, [document]() { document->leaveBusy(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// The worker takes the requests in order and answers each one (when it
// does) before the notice queued behind it: both concern the oldest request
// in flight. Whichever comes first finishes it: runs its own last step
// (freeing what was lent for it) and leaves the busy state once no request
// is left.
void CSVGDocument::finishOldestRequest()
{
    if (m_requestsInFlight.empty() || m_requestsInFlight.front().answered)
        return;
    RequestInFlight& request = m_requestsInFlight.front();
    request.answered = true;
    const std::function<void()> done = std::move(request.done);
    if (done)
        done();
    if (m_pendingRequests > 0 && --m_pendingRequests == 0 && m_turnsHeld == 0)
        becameIdle();
}

void CSVGDocument::becameIdle()
{
    emit sig_busyChanged(false);
    // After the results being handled now have landed.
    if (!m_deferredUndoSteps.empty())
        QMetaObject::invokeMethod(
            this, [this]() { takeDeferredUndoSteps(); }, Qt::QueuedConnection);
}

void CSVGDocument::holdBusyForTurns()
{
    if (++m_turnsHeld == 1 && m_pendingRequests == 0)
        emit sig_busyChanged(true);
}

void CSVGDocument::releaseBusyForTurns()
{
    if (m_turnsHeld > 0 && --m_turnsHeld == 0 && m_pendingRequests == 0)
        becameIdle();
}

void CSVGDocument::leaveBusy()
{
    finishOldestRequest();
    if (!m_requestsInFlight.empty())
        m_requestsInFlight.pop_front();
}

void CSVGDocument::requestAnswered()
{
    finishOldestRequest();
}

void CSVGDocument::freeLent(const QVector<CSVGElement*>& copies)
{
    for (CSVGElement* copy : m_handover.takeBack(std::vector<CSVGElement*>(copies.begin(), copies.end())))
        delete copy;
}

void CSVGDocument::runOnDocumentThread(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

CSVGElement* CSVGDocument::liveElementOf(CSVGElement* element) const
{
    CSVGElement* live = m_handover.liveOf(element);
    return live ? live : element;
}

bool CSVGDocument::undoStackHolds(const SVGElementUndoCommand* command) const
{
    QUndoStack* stack = m_undoManager ? m_undoManager->stack() : nullptr;
    if (!stack || !command)
        return false;
    for (int i = 0; i < stack->count(); ++i)
        if (stack->command(i) == command)
            return true;
    return false;
}

void CSVGDocument::commitDistortion(CSVGElement* group, UndoCommandComposite* edit, bool editComesWithResult, int type,
                                    int value, const QString& name)
{
    if (!group)
        return;
    const bool held = editComesWithResult || undoStackHolds(edit);
    UndoCommandComposite* into = held ? edit : new UndoCommandComposite(this);
    const std::pair<const wchar_t*, std::wstring> changes[] = {
        {L"distortType", global.itostring(type)},
        {L"distortValue", global.itostring(value)},
        {L"name", name.toStdWString()},
    };
    for (const auto& change : changes) {
        into->PushBack(new UndoCommandAttr(this, group, change.first, change.second, false));
        group->setAttribute(change.first, change.second, false);
    }
    if (!held)
        m_undoManager->addCommand(into);
}

void CSVGDocument::resetWorkerDistort()
{
    if (CSVGParse* worker = m_svgParse)
        QMetaObject::invokeMethod(
            worker, [worker]() { worker->resetDistort(); }, Qt::QueuedConnection);
}

void CSVGDocument::compositeDestroyed(UndoCommandComposite* composite)
{
    CSVGParse* worker = m_svgParse;
    if (!worker || !composite)
        return;
    // Queued, so it follows the requests sent before the composite went and
    // precedes every later one (a later composite may reuse the address).
    QMetaObject::invokeMethod(
        worker,
        [worker, composite]() {
            if (worker->pendingDistort() == composite)
                worker->resetDistort();
        },
        Qt::QueuedConnection);
}

bool CSVGDocument::refuseWhileBusy(const char* what) const
{
    if (!isBusy())
        return false;
    qCDebug(lcDorvik) << "元素操作：" << what << "refused while the worker holds elements";
    return true;
}

void CSVGDocument::requestPaste(QVector<CSVGElement*> elements)
{
    requestPaste(elements, PendingPaste());
}

// The layer operations read detached copies of the selection; the copies
// stay here until every result of the request is in (the results refer to
// them) and are freed then.
void CSVGDocument::requestLayerMerge(QVector<CSVGElement*> elements, UndoCommandComposite* composite,
                                     MERGE_TYPE mergeType)
{
    // Freed here if the document goes before the worker hands it back.
    m_handover.sendCommand(composite);
    const QVector<CSVGElement*> lent = lendToWorker(elements);
    sendToWorker([&]() { emit sig_layerMerge(lent, composite, mergeType); }, [this, lent]() { freeLent(lent); });
}

void CSVGDocument::requestLayerDistort(QVector<CSVGElement*> elements, UndoCommandComposite* composite,
                                       QMap<QString, QVariant> options)
{
    // Freed here if the document goes before the worker hands it back.
    m_handover.sendCommand(composite);
    const QVector<CSVGElement*> lent = lendToWorker(elements);
    sendToWorker([&]() { emit sig_layerDistort(lent, composite, options); }, [this, lent]() { freeLent(lent); });
}

void CSVGDocument::requestLayerCurvature(QVector<CSVGElement*> elements, UndoCommandComposite* composite, int curvature)
{
    // Freed here if the document goes before the worker hands it back.
    m_handover.sendCommand(composite);
    const QVector<CSVGElement*> lent = lendToWorker(elements);
    sendToWorker([&]() { emit sig_layerCurvature(lent, composite, curvature); }, [this, lent]() { freeLent(lent); });
}

void CSVGDocument::renumber()
{
    int counter = 0;
    if (m_root)
        ReSetChildElementIndex(m_root, counter);
}

void CSVGDocument::refreshSelectionBox(bool resetFocus)
{
    updateParentElementRect(m_focusPointInfo, true);
    if (resetFocus)
        m_focusManager.ResetFocus(m_focusPointInfo, -1);
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::selectionData()
{
    QList<STRUCT_ELEMENT_DATA> out;
    for (CSVGElement* e : m_selection)
        if (CSVGElementShape* s = asShape(e))
            out.append(s->getElementInfo());
    return out;
}

void CSVGDocument::emitCanvasLists()
{
    m_listsDue = false;
    // The lists tell every record.
    m_recordsDue.clear();
    const QList<STRUCT_ELEMENT_DATA> rows = getCanvasELementData();
    // A selected shape at the top of the tree has its record among the rows
    // just made: the same record, not made again.
    QHash<const CSVGElement*, int> rowOf;
    if (m_root && !m_selection.isEmpty()) {
        rowOf.reserve(rows.size());
        int row = 0;
        for (CSVGElement* child : m_root->childList())
            if (asShape(child))
                rowOf.insert(child, row++);
    }
    QList<STRUCT_ELEMENT_DATA> selected;
    for (CSVGElement* e : m_selection) {
        CSVGElementShape* s = asShape(e);
        if (!s)
            continue;
        const auto at = rowOf.constFind(e);
        selected.append(at != rowOf.constEnd() ? rows.at(at.value()) : s->getElementInfo());
    }
    emit sig_svgRootElement(rows, m_root ? m_root->getAttribute(L"id") : std::wstring(), selected);
}

void CSVGDocument::slot_parseProjectData(QVector<CSVGElement*> elements, const ProjectJsonInfo& info, bool noMake,
                                         bool noUndo)
{
    qCDebug(lcDorvik) << "slot_parseProjectData" << QDateTime::currentDateTime();
    UndoCommandComposite* composite = noUndo ? nullptr : new UndoCommandComposite(this);
    m_textEditIndex = -1;
    ClearAllSelect();
    QVector<STRUCT_ELEMENT_DATA> added;
    for (CSVGElement* e : elements) {
        m_handover.received(e);
        CSVGElementShape* s = asShape(e);
        if (!s) {
            // Nothing of the design: the result was handed over to be freed.
            delete e;
            continue;
        }
        adoptProjectPaint(s);
        if (composite) {
            composite->PushBack(new UndoCommandAdd(this, m_root, s));
        } else {
            m_root->addChild(s, true, true);
            AddToSelect(s, QColor(Qt::green), true);
        }
        added.append(s->getElementInfo());
        AddElementToArea(s);
    }
    // A header from any source: a view the canvas cannot show reads as the
    // format's default.
    ProjectJsonInfo view = info;
    ProjectJson::keepViewShown(view);
    const double scale = view.canvasScale;
    m_scale = scale;
    m_screenMatrix = CSVGMatrix(scale, 0, 0, scale, (2 - scale) * view.viewStartX, (2 - scale) * view.viewStartY);
    // Told once the loaded view is in place: the design window fits its
    // scroll range to the canvas as this view shows it.
    emit sig_ZoomScale(static_cast<float>(scale));
    m_redrawBackground = true;
    m_redrawForeground = true;
    m_redrawAreas = true;
    updateCanvasCurPos();
    if (composite)
        m_undoManager->addCommand(composite);
    refreshSelectionBox(true);
    // An empty design has nothing to bring into view; scrolling to it would
    // undo the project's own view start. A view that has not told its size
    // yet (a crash restore at the start, before the canvas shows) gets the
    // design brought into it once it does.
    if (!m_selection.isEmpty()) {
        const CSVGElementShape* box = asShape(m_focusPointInfo);
        const QRectF area = box ? box->getMatrixRect() : QRectF();
        if (m_viewSized) {
            showAreaInCanvas(area);
        } else {
            m_loadedArea = area;
            m_showLoadedWhenSized = true;
        }
    }
    // A project opens with nothing selected: the selection was only the
    // way of bringing the design into view (an undo and redo of the opening
    // select what they bring back, as any add does).
    ClearAllSelect();
    dropCellImages();
    renumber();
    // The records were made before the design was numbered.
    svgedit::restampIndices(added, *this);
    emit sig_addElement(added);
    emit sig_loadSVGSuccess(true);
    // The main window hears of the load through the hooks the application
    // frame installs (no context: it outlives this document), a moment
    // after the content is in, with whether the design was changed
    // meanwhile (an undo step taken, undone or redone): a change made right
    // after the opening stays unsaved.
    QUndoStack* steps = m_undoManager ? m_undoManager->stack() : nullptr;
    auto changed = std::make_shared<bool>(false);
    const QMetaObject::Connection watch =
        steps ? connect(steps, &QUndoStack::indexChanged, steps, [changed] { *changed = true; })
              : QMetaObject::Connection();
    QTimer::singleShot(kProjectClearDirtyDelayMs, [changed, watch]() {
        QObject::disconnect(watch);
        SVGDocumentHost::callProjectLoaded(*changed);
    });
    if (!noMake)
        emit sig_makeProject(info);
}

void CSVGDocument::slot_parsePhraseData(CSVGElement* group)
{
    m_handover.received(group);
    if (!group) {
        emit sig_loadElementSuccess(false);
        return;
    }
    CSVGElementShape* g = asShape(group);
    if (!g || group->getChildCount() == 0) {
        delete group;
        emit sig_loadElementSuccess(false);
        return;
    }
    QPainterPath outline;
    for (CSVGElement* leaf : group->GetAllChildElementByGroup()) {
        CSVGElementShape* s = asShape(leaf);
        const std::wstring vis = leaf->getAttribute(L"visibility");
        if (s && (vis == L"visible" || vis.empty()))
            outline.addRect(s->getRect());
    }
    const QRectF r = outline.boundingRect();
    g->setRect(r);
    g->setCenter(r.center());
    m_placePoint += QPoint(20, 20);
    m_placePoint += besideWhatBeginsThere(QRectF(m_placePoint, r.size()), group);
    QTransform move;
    move.translate(m_placePoint.x() - r.x(), m_placePoint.y() - r.y());
    const bool record = m_recordTransform;
    m_recordTransform = false;
    TranslateG(move, group, false);
    m_recordTransform = record;
    ClearAllSelect();

    QVector<STRUCT_ELEMENT_DATA> added;
    CSVGElement* last = nullptr;
    if (group->getChildShapeCount() >= 2) {
        AddToSelect(group, QColor(Qt::green), true);
        group->setAttribute(L"name", tr("cut_group").toStdWString(), true);
        group->setAttribute(L"id", GenerateId(group->getTagName()), true);
        m_undoManager->addCommand(new UndoCommandAdd(this, m_root, group));
        AddElementToArea(g);
        added.append(g->getElementInfo());
        last = group;
    } else {
        std::vector<CSVGElement*> children;
        for (CSVGElement* c : group->childList())
            if (c && c->IsShape())
                children.push_back(c);
        for (CSVGElement* c : children) {
            group->removeChildOnly(c);
            m_undoManager->addCommand(new UndoCommandAdd(this, m_root, c));
            AddElementToArea(static_cast<CSVGElementShape*>(c));
            AddToSelect(c, QColor(Qt::green), true);
            added.append(static_cast<CSVGElementShape*>(c)->getElementInfo());
            last = c;
        }
        forgetIdsOf(group);
        delete group;
    }
    checkedCopyElement(m_focusPointInfo);
    refreshSelectionBox(false);
    showElementInCanvas(m_focusPointInfo);
    // Told with the indices the design is numbered with.
    renumber();
    svgedit::restampIndices(added, *this);
    emit sig_addElement(added);
    emit sig_saveDoProject();
    emit sig_loadSVGSuccess(true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    m_redrawAreas = true;
    ResetSelectElementToAreaIfChange();
    if (last) {
        const STRUCT_ELEMENT_DATA d = static_cast<CSVGElementShape*>(last)->getElementInfo();
        QTimer::singleShot(20, this, [this, d]() { emit sig_addSelectElement(d, true); });
    }
}

void CSVGDocument::slot_layerMergeResult(UndoCommandComposite* composite)
{
    m_handover.receivedCommand(composite);
    if (composite)
        pushLayerStep(composite);
}

void CSVGDocument::pushLayerStep(UndoCommandComposite* composite)
{
    ClearAllSelect();
    m_undoManager->addCommand(composite);
    renumber();
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResetSelectElementToAreaIfChange();
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    emitCanvasLists();
    emit sig_update();
}

void CSVGDocument::slot_layerDistortResult(CSVGElement* element, UndoCommandComposite* composite, bool, bool)
{
    m_handover.receivedCommand(composite);
    // A distort group of the design answers as the worker's copy of it.
    element = liveElementOf(element);
    if (!element) {
        delete composite;
        return;
    }
    if (composite) {
        ClearAllSelect();
        m_undoManager->addCommand(composite);
        AddToSelect(element, QColor(Qt::green), true);
    }
    if (CSVGElementDistort* distort = outermostDistort(element)) {
        distort->resetChildDistortPath();
        distort->resetDistortPath(true);
    }
    renumber();
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResetSelectElementToAreaIfChange();
    refreshSelectionBox(true);
    UpdatePropertyInfo(false);
    emitCanvasLists();
    emit sig_update();
}

void CSVGDocument::slot_layerCurvatureResult(CSVGElement* element, UndoCommandComposite* composite, bool)
{
    m_handover.receivedCommand(composite);
    element = liveElementOf(element);
    if (!element) {
        delete composite;
        return;
    }
    if (composite)
        m_undoManager->addCommand(composite);
    updateParentElementRect(element, true);
    if (CSVGElementDistort* distort = outermostDistort(element)) {
        distort->resetChildDistortPath();
        distort->resetDistortPath(true);
    }
    renumber();
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResettoAreaIfChange(element);
    refreshSelectionBox(true);
    QVector<STRUCT_ELEMENT_DATA> list;
    if (CSVGElementShape* s = asShape(element))
        list.append(s->getElementInfo());
    CSVGElement* top = nullptr;
    for (CSVGElement* e = element->getParentNode(); e && e != m_root; e = e->getParentNode())
        if (e->getParentNode() == m_root)
            top = e;
    if (top) {
        list.clear();
        for (CSVGElement* d : top->GetAllChildElement())
            if (CSVGElementShape* s = asShape(d))
                list.append(s->getElementInfo());
    }
    emit sig_updateElement(list);
    QTimer::singleShot(100, this, [this]() { emit sig_update(); });
}

void CSVGDocument::onPasteResult(QVector<CSVGElement*> elements)
{
    for (CSVGElement* e : elements)
        m_handover.received(e);
    // Results come in the order of the requests.
    PendingPaste how;
    if (!m_pendingPastes.empty()) {
        how = m_pendingPastes.front();
        m_pendingPastes.pop_front();
    }
    if (elements.isEmpty())
        return;
    auto* composite = new UndoCommandComposite(this);
    QVector<STRUCT_ELEMENT_DATA> added;
    for (CSVGElement* e : elements) {
        if (!e)
            continue;
        composite->PushBack(new UndoCommandAdd(this, m_root, e));
        if (CSVGElementShape* s = asShape(e))
            added.append(s->getElementInfo());
    }
    m_undoManager->addCommand(composite);
    placePastedCopies(how);
    checkedCopyElement(m_focusPointInfo);
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    showElementInCanvas(m_focusPointInfo);
    m_redrawForeground = true;
    m_redrawAreas = true;
    renumber();
    ResettoAreaIfChange(m_root);
    svgedit::restampIndices(added, *this);
    emit sig_addElement(added);
    emit sig_update();
    emit sig_saveDoProject();
    // The records are taken now: an element may be undone and freed before
    // the notice goes out.
    const QVector<STRUCT_ELEMENT_DATA> copy = added;
    QTimer::singleShot(20, this, [this, copy]() {
        for (const STRUCT_ELEMENT_DATA& d : copy)
            emit sig_addSelectElement(d, true);
    });
}

void CSVGDocument::onMaterialResult(CSVGElement* parsed, QString name, QVector<GoodsInfo> goods,
                                    QVector<QString> topics, MaterialType type, qlonglong id)
{
    takeMaterial(parsed, std::move(name), std::move(goods), std::move(topics), type, id, materialComesSelected(type));
}

void CSVGDocument::takeMaterial(CSVGElement* parsed, QString name, QVector<GoodsInfo> goods, QVector<QString> topics,
                                MaterialType type, qlonglong id, bool selected)
{
    materialArrived(parsed);
    // The material's pictures are decoded as they are placed: those the
    // picture loader refuses are told once.
    const PictureRefusalTally refused;
    const QVector<ELEMENT_DATA> list = updateSVG(parsed, name, goods, topics, type, id);
    if (refused.count() > 0)
        emit sig_showWarnContent(ImgLoader::refusedInFileText());
    materialAdded(parsed, list, selected);
}

void CSVGDocument::materialArrived(CSVGElement* parsed)
{
    m_handover.received(parsed);
    // Style sheets read on the worker join the document's sheets here.
    if (parsed) {
        std::vector<CSVGElement*> all;
        parsed->GetAllElementFlat(all, true);
        for (CSVGElement* e : all)
            if (e->getNodeType() == SVGNode::Style)
                static_cast<CSVGElementStyle*>(e)->joinDocument();
    }
}

void CSVGDocument::materialAdded(CSVGElement* parsed, const QVector<ELEMENT_DATA>& list, bool selected)
{
    if (!list.isEmpty()) {
        m_redrawBackground = true;
        m_redrawForeground = true;
        m_redrawAreas = true;
        showElementInCanvas(m_focusPointInfo);
        dropCellImages();
        renumber();
        ResettoAreaIfChange(m_root);
        m_focusManager.ResetFocus(m_focusPointInfo, -1);
        // A design of the user's own (an upload) opens as a project does:
        // in view, with nothing selected. Library content comes selected.
        const bool opensUnselected = !selected;
        if (opensUnselected)
            ClearAllSelect();
        // The records were made before the design was numbered.
        QVector<ELEMENT_DATA> told = list;
        svgedit::restampIndices(told, *this);
        emit sig_addElement(told);
        QTimer::singleShot(kMaterialLoadedReportDelayMs, this, [this]() { emit sig_loadSVGSuccess(true); });
        emit sig_saveDoProject();
        if (!opensUnselected)
            for (const ELEMENT_DATA& d : list)
                emit sig_addSelectElement(d, true);
    } else {
        emit sig_loadElementSuccess(true);
    }
    freeParsedMaterial(parsed);
}

void CSVGDocument::freeParsedMaterial(CSVGElement* parsed)
{
    if (!parsed)
        return;
    parsed->remove(true);
    // The detached container is ours: what updateSVG did not take over
    // (definitions, nested svg elements, non-shapes) goes with it. Its id
    // entries go first, so none is left pointing at a freed element; the
    // elements moved into the design are no longer in it and keep theirs.
    std::vector<CSVGElement*> doomed;
    parsed->GetAllElementFlat(doomed, true);
    std::set<std::wstring> doomedIds;
    for (CSVGElement* e : doomed) {
        const std::wstring id = e->getAttribute(L"id");
        if (!id.empty())
            doomedIds.insert(id);
    }
    forgetIdsOf(parsed);
    delete parsed;
    // An id the material shared with an element of the design was taken
    // over by the material's element while it was read; give it back.
    if (doomedIds.empty() || !m_root)
        return;
    std::vector<CSVGElement*> design;
    m_root->GetAllElementFlat(design, true);
    for (CSVGElement* e : design) {
        const std::wstring id = e->getAttribute(L"id");
        if (doomedIds.count(id))
            buildIdElement(e, id);
    }
}
