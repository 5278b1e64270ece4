#include "SVGDocument.h"

#include "FileUtil.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementA.h"
#include "SVGElementClipPath.h"
#include "SVGElementCharacters.h"
#include "SVGElementComment.h"
#include "SVGElementDataSection.h"
#include "SVGElementDefs.h"
#include "SVGElementDoctype.h"
#include "SVGElementG.h"
#include "SVGElementCircle.h"
#include "SVGElementDistort.h"
#include "SVGElementEllipse.h"
#include "SVGElementGradient/SVGElementGradient.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementLine.h"
#include "SVGElementMerge.h"
#include "SVGElementPath.h"
#include "SVGElementPolygon.h"
#include "SVGElementPolyline.h"
#include "SVGElementRect.h"
#include "SVGElementSVG.h"
#include "SVGElementScript.h"
#include "SVGElementStyle.h"
#include "SVGElementStyleClass.h"
#include "SVGElementSwitch.h"
#include "SVGElementSymbol.h"
#include "SVGElementText.h"
#include "SVGElementTextContent.h"
#include "SVGElementTspan.h"
#include "SVGElementUse.h"
#include "SVGGlobal.h"
#include "SVGNumbers.h"
#include "WorkerThreadEnd.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// The document whose elements the current thread builds without ids (see
// CSVGDocument::IdFreeScope), or null.
thread_local const CSVGDocument* t_idFreeDocument = nullptr;

// The innermost tree scope of the current thread (see
// CSVGDocument::TreeScope), or null.
thread_local CSVGDocument::TreeScope* t_treeScope = nullptr;

// The ids of the first root of a new document, of its selection box and of
// the root a load starts from.
const wchar_t* const kNewRootId = L"svg_root2";
const wchar_t* const kSelectionBoxId = L"select_e";
const wchar_t* const kClearedRootId = L"svg_root1";

// The per-user application data folder (base library).
QString appDataFolder()
{
    return FileUtil::getAppdataDir();
}

}  // namespace

CSVGDocument::CSVGDocument(QObject* parent) : QObject(parent), CSVGElement(this, L"document", SVGNode::Document)
{
    m_idTable.get(L"idnoused").mapped = true;
    NewDocument();
    m_screenMatrix = CSVGMatrix(1, 0, 0, 1, 20, 20);
    m_wheelRect = QRectF(0, 0, 300, 300);
    m_selectRotate = 0.0f;
    OnZoomRestore();
    m_focusPointInfo = createElement(L"g");
    m_focusPointInfo->setAttribute(L"id", kSelectionBoxId, true);
    m_focusPointInfo->setAttribute(L"visibility", L"hidden", true);
    m_scale = 1.0;
    m_sizeLock = true;
    m_undoManager = new SVGElementUndoManager(this);
    m_undoManager->setBeforePush([this](SVGElementUndoCommand* command) {
        if (command != m_transformComposite)
            closeKeyboardStep();
    });
    // Never remove anything relative to the working folder or the file
    // system root when the data folder is unknown.
    const QString dataFolder = appDataFolder();
    if (!dataFolder.isEmpty())
        QDir(dataFolder + QDir::separator() + QStringLiteral("canvas") + QDir::separator() + QStringLiteral("undo"))
            .removeRecursively();
    updateCanvasCurPos();
    createSVGParse();
    // Nothing comes in in turns once the program has begun to end.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { giveUpInTurns(); });
}

CSVGDocument::~CSVGDocument()
{
    // The worker is stopped and cut off before anything it may use goes:
    // from then on it cannot reach this document, whether its thread has
    // ended or is left to end on its own.
    endParseThread();
    // A file being read in turns goes while the id tables exist, untold:
    // nobody hears of this document any more.
    giveUpInTurns(false);
    // Results the worker queued here are dropped unrun now, while the
    // selection and the id tables exist: what they carry (a new distort
    // group, say) takes itself out of them as it goes.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_svgParse = nullptr;
    // What the worker was lent or built and nobody took is freed while the
    // id tables and the grid exist.
    for (SVGElementUndoCommand* stranded : m_handover.takeAllCommands())
        delete stranded;
    for (CSVGElement* stranded : m_handover.takeAll())
        delete stranded;
    // Elements the action history holds out of the tree go while the
    // selection, the id tables and the grid still exist.
    m_actionHistory.ClearAll();
    delete m_transformComposite;
    m_transformComposite = nullptr;
    if (!m_elementActionBorrowed)
        delete m_elementAction;
    m_elementAction = nullptr;
    if (m_undoManager) {
        m_undoManager->clear();
        delete m_undoManager;
        m_undoManager = nullptr;
    }
    delete m_focusPointInfo;
    m_focusPointInfo = nullptr;
    m_offsetApplyPending = false;
    cancelOffsetTask();
    for (CSVGElementPath* preview : m_offsetPreviews) {
        if (preview && !preview->getParentNode())
            delete preview;
    }
    m_offsetPreviews.clear();
    // The tree goes while the id tables and the selection exist, then the
    // grid; the element part must not call back into this document.
    freeTree();
    m_root = nullptr;
    m_ownerDocument = nullptr;
}

void CSVGDocument::endParseThread()
{
    // Nothing more from the worker reaches this document. A call the worker
    // already queued here is dropped unrun, which also lets go of a worker
    // that waits for it.
    if (m_svgParse)
        disconnect(m_svgParse, nullptr, this, nullptr);
    if (m_link)
        m_link->cut([this]() { QCoreApplication::removePostedEvents(this, QEvent::MetaCall); });
    if (!m_parseThread)
        return;
    // Requests not yet begun are dropped: whatever they would answer has
    // nowhere to go. The worker is not waited for, whether it is in a
    // request (a long outline computation, say) or idle: it can reach
    // nothing of this document any more, and its thread deletes itself (and
    // the worker) once it has ended.
    if (m_svgParse)
        QCoreApplication::removePostedEvents(m_svgParse, QEvent::MetaCall);
    Jxen::releaseWorkerThread(m_parseThread, lcDorvik, "document: the parse worker");
    m_parseThread = nullptr;
}

void CSVGDocument::letGo(CSVGDocument* document)
{
    if (!document)
        return;
    document->setParent(nullptr);
    // Nothing more goes out of it, nor comes in from the worker.
    document->blockSignals(true);
    if (document->m_svgParse)
        disconnect(document->m_svgParse, nullptr, document, nullptr);
    QCoreApplication::removePostedEvents(document, QEvent::MetaCall);
    const std::shared_ptr<DocumentLink> link = document->m_link;
    if (!link) {
        delete document;
        return;
    }
    QPointer<QCoreApplication> application = QCoreApplication::instance();
    const bool cut = link->cutOrNotify([document, application] {
        // On the worker's thread, right after its lease went: the document is
        // tried again on the GUI thread (never, once the program has ended).
        if (application)
            QMetaObject::invokeMethod(
                application.data(), [document] { letGo(document); }, Qt::QueuedConnection);
    });
    if (cut)
        delete document;
}

void CSVGDocument::createSVGParse()
{
    m_link = std::make_shared<DocumentLink>(this);
    auto* thread = new QThread(this);
    // Should the document be there when the program ends, the end lets the
    // thread go and gives it its one bound. From the end on no worker is
    // made: the document's requests end unanswered, as without a worker.
    if (!Jxen::endWithProgram(thread, lcDorvik, "document: the parse worker")) {
        delete thread;
        return;
    }
    m_parseThread = thread;
    m_svgParse = new CSVGParse(nullptr);
    m_svgParse->setCSVGDocument(m_link);
    m_svgParse->moveToThread(m_parseThread);
    connectSVGParse();
    connect(m_parseThread, &QThread::finished, m_svgParse, &QObject::deleteLater);
    connect(m_parseThread, &QThread::finished, m_parseThread, &QObject::deleteLater);
    m_parseThread->start(QThread::InheritPriority);
}

void CSVGDocument::NewDocument()
{
    CSVGElement* root = createElement(L"svg");
    root->setAttribute(L"id", kNewRootId, true);
    root->setAttribute(L"viewBox", L"0 0 " + std::to_wstring(m_canvasWidth) + L" " + std::to_wstring(m_canvasHeight),
                       false);
    addChild(root, true, false);
    m_root = root;
}

void CSVGDocument::checkWorkerAccess(const char* what) const
{
    if (onDocumentThread() || !m_link || m_link->heldByCurrentThread())
        return;
    if (!m_accessReported.exchange(true))
        qCCritical(lcDorvik) << "文档：" << what << "called from another thread without a lease of the document";
}

CSVGElement* CSVGDocument::createElementOutsideSvg(const std::wstring& tag)
{
    checkWorkerAccess("createElement");
    if (tag.empty())
        return nullptr;
    m_treeChanged.store(true);
    return new CSVGElement(this, tag, 0);
}

CSVGElement* CSVGDocument::createElement(const std::wstring& tag)
{
    checkWorkerAccess("createElement");
    if (tag.empty())
        return nullptr;
    CSVGElement* e = nullptr;
    switch (global.getIndexByTagName(tag)) {
    case SVGNode::Characters: e = new CSVGElementCharacters(this); break;
    case SVGNode::DataSection: e = new CSVGElementDataSection(this); break;
    case SVGNode::Comment: e = new CSVGElementComment(this); break;
    case SVGNode::Doctype: e = new CSVGElementDoctype(this); break;
    case SVGNode::A: e = new CSVGElementA(this); break;
    case SVGNode::ClipPath: e = new CSVGElementClipPath(this); break;
    case SVGNode::Defs: e = new CSVGElementDefs(this); break;
    case SVGNode::G: e = new CSVGElementG(this); break;
    case SVGNode::Script: e = new CSVGElementScript(this); break;
    case SVGNode::Style: e = new CSVGElementStyle(this); break;
    case SVGNode::Svg: e = new CSVGElementSVG(this); break;
    case SVGNode::Switch: e = new CSVGElementSwitch(this); break;
    case SVGNode::Symbol: e = new CSVGElementSymbol(this); break;
    case SVGNode::Path: e = new CSVGElementPath(this); break;
    case SVGNode::Circle: e = new CSVGElementCircle(this); break;
    case SVGNode::Ellipse: e = new CSVGElementEllipse(this); break;
    case SVGNode::Image: e = new CSVGElementImage(this); break;
    case SVGNode::Line: e = new CSVGElementLine(this); break;
    case SVGNode::LinearGradient: e = new CSVGElementLinearGradient(this); break;
    case SVGNode::Pattern: e = new CSVGElementPattern(this); break;
    case SVGNode::Polygon: e = new CSVGElementPolygon(this); break;
    case SVGNode::Polyline: e = new CSVGElementPolyline(this); break;
    case SVGNode::RadialGradient: e = new CSVGElementRadialGradient(this); break;
    case SVGNode::Rect: e = new CSVGElementRect(this); break;
    case SVGNode::Stop: e = new CSVGElementStop(this); break;
    case SVGNode::Distort: e = new CSVGElementDistort(this); break;
    case SVGNode::Use: e = new CSVGElementUse(this); break;
    case SVGNode::Merge: e = new CSVGElementMerge(this); break;
    case SVGNode::Text: e = new CSVGElementText(this); break;
    case SVGNode::Tspan: e = new CSVGElementTspan(this); break;
    case SVGNode::TextContent: e = new CSVGElementTextContent(this); break;
    default: e = new CSVGElement(this, tag, 0); break;
    }
    m_treeChanged.store(true);
    return e;
}

void CSVGDocument::Clear()
{
    // A worker still at requests is not waited for: what it would answer
    // belongs to the design that goes, so it is replaced.
    // A file still being read in turns is given up (unless it is what
    // clears the design).
    giveUpInTurns();
    const bool wasBusy = replaceWorkerWhileBusy();
    ClearAllSelect();
    cancelOffsetTask();
    layerOffestClear();
    freeTree();
    m_root = nullptr;
    CSVGElement* root = createElement(L"svg");
    root->setAttribute(L"id", kClearedRootId, true);
    addChild(root, true, false);
    m_root = root;
    if (m_undoManager)
        m_undoManager->clear();
    destroyGrid();
    delete m_transformComposite;
    m_transformComposite = nullptr;
    m_keyboardStep = false;
    m_recordTransform = true;
    resetWorkerDistort();
    {
        QMutexLocker lock(&m_idMutex);
        m_idTable.clear();
        m_lastMadeId = nullptr;
    }
    m_copyElements.clear();
    m_copySerials.clear();
    m_selectChild = nullptr;
    m_modified = false;
    const bool zoomed = m_scale != 1.0;
    m_scale = 1.0;
    m_sizeLock = true;
    m_wheelRect = QRectF(0, 0, 300, 300);
    m_screenMatrix.SetEmpty();
    m_screenMatrix = CSVGMatrix(1, 0, 0, 1, 20, 20);
    m_redrawBackground = true;
    m_redrawForeground = true;
    m_redrawAreas = true;
    m_showLoadedWhenSized = false;
    m_deferredUndoSteps.clear();
    updateCanvasCurPos();
    // The view's zoom label shows the scale of the emptied canvas.
    if (zoomed)
        emit sig_ZoomScale(static_cast<float>(m_scale));
    if (wasBusy && !isBusy())
        emit sig_busyChanged(false);
}

void CSVGDocument::freeTree()
{
    // The shapes are not taken out of their cells one by one: the cells go
    // right after them (nothing runs in between), and shapes that outlive
    // the tree (copies, undo records) forget their cells as the grid goes.
    // Nor do the elements take their ids out of the id table one by one
    // (two searches of it each, and the erased entries' list grew by
    // reallocation): the table is emptied once the tree and the grid are
    // gone, as every caller empties it after the tree.
    m_freeingTree = true;
    deleteAllChild();
    m_freeingTree = false;
    destroyGrid();
    QMutexLocker lock(&m_idMutex);
    m_idTable.clear();
    m_lastMadeId = nullptr;
}

bool CSVGDocument::replaceWorkerWhileBusy()
{
    if (m_requestsInFlight.empty() && m_pendingRequests == 0)
        return false;
    qCInfo(lcDorvik) << "文档清空：the parse worker is replaced; its requests are dropped";
    // Cut off and let go (endParseThread); the results it queued here are
    // dropped unrun.
    endParseThread();
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_svgParse = nullptr;
    // Each request ends unanswered: what was lent for it goes.
    std::deque<RequestInFlight> requests;
    requests.swap(m_requestsInFlight);
    for (RequestInFlight& request : requests) {
        if (!request.answered && request.done)
            request.done();
    }
    m_pendingRequests = 0;
    m_pendingPastes.clear();
    // What the worker was handed or built and nobody took.
    for (SVGElementUndoCommand* stranded : m_handover.takeAllCommands())
        delete stranded;
    for (CSVGElement* stranded : m_handover.takeAll())
        delete stranded;
    createSVGParse();
    return true;
}

void CSVGDocument::ClearAllSelect()
{
    for (CSVGElement* e : m_selection)
        if (e && e->IsShape())
            static_cast<CSVGElementShape*>(e)->setSelectState(false);
    m_selection.clear();
    m_selectChild = nullptr;
    m_focusManager.ClearAll();
    m_focusPoint = FOCUS_POINT_INFO();
    m_redrawForeground = true;
    m_textEditIndex = -1;
    if (m_focusPointInfo) {
        static_cast<CSVGElementShape*>(m_focusPointInfo)->setRotate(0.0f);
        updateParentElementRect(m_focusPointInfo, true);
    }
    emit sig_clearAllselect();
}

// ---------------------------------------------------------------------------
// Ids and numbering

CSVGDocument::IdFreeScope::IdFreeScope(const CSVGDocument* document) : m_previous(t_idFreeDocument)
{
    t_idFreeDocument = document;
}

CSVGDocument::IdFreeScope::~IdFreeScope()
{
    t_idFreeDocument = m_previous;
}

CSVGDocument::TreeScope::TreeScope(const CSVGDocument* document, CSVGElement* root)
    : m_document(document), m_previous(t_treeScope)
{
    // As the document's own load does: the last element read with an id
    // is the one the id names.
    std::vector<CSVGElement*> all;
    if (root)
        root->GetAllElementFlat(all, true);
    for (CSVGElement* e : all) {
        const std::wstring id = e->getAttribute(L"id");
        if (!id.empty())
            m_ids[id] = e;
        if (e->getNodeType() == SVGNode::Style)
            m_sheets.push_back(static_cast<CSVGElementStyle*>(e));
    }
    t_treeScope = this;
}

CSVGDocument::TreeScope::~TreeScope()
{
    t_treeScope = m_previous;
}

CSVGDocument::TreeScope* CSVGDocument::treeScope() const
{
    for (TreeScope* scope = t_treeScope; scope; scope = scope->m_previous)
        if (scope->m_document == this)
            return scope;
    return nullptr;
}

void CSVGDocument::SetModify(bool modified)
{
    // Every attribute write lands here: a flag that already holds the value
    // needs no look-up of the thread's tree scopes.
    if (m_modified != modified && !treeScope())
        m_modified = modified;
}

bool CSVGDocument::onDocumentThread() const
{
    return QThread::currentThread() == thread();
}

std::wstring CSVGDocument::GenerateId(const std::wstring& prefix)
{
    return generatedIdText(prefix);
}

const std::wstring& CSVGDocument::generatedIdText(const std::wstring& prefix)
{
    static const std::wstring none;
    checkWorkerAccess("GenerateId");
    if (t_idFreeDocument == this)
        return none;
    // The text is built in a buffer of the calling thread, kept for its
    // next id.
    thread_local std::wstring candidate;
    QMutexLocker lock(&m_idMutex);
    while (true) {
        // "<prefix>_<counter>", built in one text.
        candidate.assign(prefix);
        candidate += L'_';
        // The digits are widened one by one into the text's room: appending
        // the range of narrow characters would make a wide text of them first.
        char digits[16];
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, m_idCounter);
        for (const char* d = digits; d != r.ptr; ++d)
            candidate.push_back(static_cast<wchar_t>(*d));
        // One probe: an id of the map alone is free to take.
        CSVGIdTable::Entry& made = m_idTable.get(candidate);
        if (!made.held) {
            made.held = true;
            m_lastMadeId = &made;
            return candidate;
        }
        // The id set keeps ids unique; at the top of the range the numbers
        // start again from 1 instead of overflowing.
        m_idCounter = m_idCounter == std::numeric_limits<int>::max() ? 1 : m_idCounter + 1;
    }
}

int CSVGDocument::idCounter() const
{
    QMutexLocker lock(&m_idMutex);
    return m_idCounter;
}

void CSVGDocument::ReSetAllElementIndex()
{
    int counter = 0;
    ReSetChildElementIndex(m_root, counter);
}

void CSVGDocument::ReSetChildElementIndex(CSVGElement* e, int& counter)
{
    if (!e)
        return;
    ++counter;
    e->setIndex(counter);
    if (e->getAttribute(L"id").empty())
        e->setAttribute(L"id", GenerateId(e->getTagName()), false);
    for (CSVGElement* child : e->childList())
        ReSetChildElementIndex(child, counter);
}

void CSVGDocument::PrepareDraw()
{
    if (m_treeChanged.exchange(false))
        ReSetAllElementIndex();
}

int CSVGDocument::idCounterAfter(int counter, const std::wstring& id)
{
    const size_t underscore = id.find(L'_');
    if (underscore == std::wstring::npos || underscore + 1 >= id.size())
        return counter;
    // Mostly the ids made here, "<tag>_<counter>": a counter of a few
    // digits is read where it stands.
    bool plain = id.size() - underscore - 1 <= 7;
    int number = 0;
    for (size_t i = underscore + 1; plain && i < id.size(); ++i) {
        const wchar_t c = id[i];
        plain = c >= L'0' && c <= L'9';
        number = number * 10 + (c - L'0');
    }
    if (plain)
        return number >= counter ? number + 1 : counter;
    // A number at the top of the int range (ids of files read from
    // elsewhere, "x_99999999999") cannot be passed: the counter stays, and
    // the id set still keeps generated ids apart from it.
    number = global.strtoi(id.substr(underscore + 1));
    return number >= counter && number < std::numeric_limits<int>::max() ? number + 1 : counter;
}

int CSVGDocument::loadIdCounterStart()
{
    // The ids a new document gives its first root and its selection box,
    // and the one a load gives the root it starts from (see Clear).
    int counter = 0;
    for (const wchar_t* id : {kNewRootId, kSelectionBoxId, kClearedRootId})
        counter = idCounterAfter(counter, id);
    return counter;
}

void CSVGDocument::buildIdElement(CSVGElement* element, const std::wstring& id)
{
    if (t_idFreeDocument == this)
        return;
    if (TreeScope* scope = treeScope()) {
        scope->m_ids[id] = element;
        return;
    }
    QMutexLocker lock(&m_idMutex);
    if (!m_buildIds)
        return;
    m_idCounter = idCounterAfter(m_idCounter, id);
    // Elements the worker builds are in no tree yet: they never take over
    // the entry of an element of the design that has the same id (the
    // thread is asked only when the entry names one already).
    CSVGIdTable::Entry& entry = m_lastMadeId && m_lastMadeId->id() == id ? *m_lastMadeId : m_idTable.get(id);
    m_lastMadeId = nullptr;
    // An id a text gives twice names its first element, as SVG reads it.
    const bool reading = m_loading && m_reading != 0;
    const bool namedBefore = reading && entry.reading == m_reading && entry.mapped && entry.element;
    if (!namedBefore && (!entry.element || onDocumentThread()))
        entry.element = element;
    entry.reading = reading ? m_reading : 0;
    entry.mapped = true;
    entry.held = true;
}

void CSVGDocument::unmapId(CSVGIdTable::Entry& entry)
{
    if (entry.held) {
        entry.mapped = false;
        entry.element = nullptr;
        return;
    }
    m_lastMadeId = nullptr;
    m_idTable.erase(entry);
}

void CSVGDocument::reserveIds(size_t ids)
{
    QMutexLocker lock(&m_idMutex);
    m_idTable.reserve(ids);
}

CSVGElement* CSVGDocument::getElementById(const std::wstring& id) const
{
    if (id.empty())
        return nullptr;
    if (const TreeScope* scope = treeScope()) {
        const auto it = scope->m_ids.find(id);
        return it == scope->m_ids.end() ? nullptr : it->second;
    }
    QMutexLocker lock(&m_idMutex);
    const CSVGIdTable::Entry* entry = m_idTable.find(id);
    return entry ? entry->element : nullptr;
}

bool CSVGDocument::idMapContains(const std::wstring& id) const
{
    QMutexLocker lock(&m_idMutex);
    const CSVGIdTable::Entry* entry = m_idTable.find(id);
    return entry && entry->mapped;
}

bool CSVGDocument::idSetContains(const std::wstring& id) const
{
    QMutexLocker lock(&m_idMutex);
    const CSVGIdTable::Entry* entry = m_idTable.find(id);
    return entry && entry->held;
}

void CSVGDocument::removeFromId(CSVGElement* element)
{
    if (!element)
        return;
    const std::wstring id = element->getAttribute(L"id");
    if (treeScope()) {
        forgetIdEntry(id, element);
        return;
    }
    QMutexLocker lock(&m_idMutex);
    if (CSVGIdTable::Entry* entry = m_idTable.find(id); entry && entry->mapped)
        unmapId(*entry);
}

void CSVGDocument::RemoveId(const std::wstring& id)
{
    // The tree being freed leaves its ids to freeTree.
    if (id.empty() || treeScope() || m_freeingTree)
        return;
    QMutexLocker lock(&m_idMutex);
    CSVGIdTable::Entry* entry = m_idTable.find(id);
    if (!entry || !entry->held)
        return;
    if (entry->mapped) {
        entry->held = false;
        return;
    }
    m_lastMadeId = nullptr;
    m_idTable.erase(*entry);
}

void CSVGDocument::forgetIdEntry(const std::wstring& id, const CSVGElement* element)
{
    if (TreeScope* scope = treeScope()) {
        const auto it = scope->m_ids.find(id);
        if (it != scope->m_ids.end() && it->second == element)
            scope->m_ids.erase(it);
    }
    if (m_freeingTree)
        return;
    QMutexLocker lock(&m_idMutex);
    CSVGIdTable::Entry* entry = m_idTable.find(id);
    if (entry && entry->mapped && entry->element == element)
        unmapId(*entry);
}

std::set<std::wstring> CSVGDocument::GetIdsSet() const
{
    QMutexLocker lock(&m_idMutex);
    std::set<std::wstring> ids;
    m_idTable.forEach([&ids](const CSVGIdTable::Entry& entry) {
        if (entry.held)
            ids.insert(std::wstring(entry.id()));
    });
    return ids;
}

void CSVGDocument::ResetUrlUsed()
{
    m_urlUsed.clear();
    std::vector<CSVGElement*> all;
    if (m_root)
        m_root->GetAllElementFlat(all, true);
    // The values are read in place: a design holds thousands of elements.
    static const int fill = global.getIndexByAttrName(L"fill");
    static const int stroke = global.getIndexByAttrName(L"stroke");
    static const int xlinkHref = global.getIndexByAttrName(L"xlink:href");
    for (CSVGElement* e : all) {
        if (e->IsShape()) {
            // The two used values alone: the whole used style of a shape
            // read from a file is worked out when it is first needed.
            auto* shape = static_cast<CSVGElementShape*>(e);
            for (const int name : {fill, stroke}) {
                const std::wstring& value = shape->usedStyleValue(name);
                if (value.find(L"url(") != std::wstring::npos)
                    m_urlUsed.insert(global.UrlStringGetId(value));
            }
        }
        const std::wstring& href = e->attributeAt(xlinkHref);
        if (!href.empty())
            m_urlUsed.insert(global.UrlStringGetId(href));
    }
    for (CSVGElementStyle* style : m_styleElements)
        for (CSVGElementStyleClass* rule : style->GetClass())
            if (rule)
                for (const std::wstring& id : rule->GetUrlIDs())
                    m_urlUsed.insert(id);
}

CSVGElementStyleClass* CSVGDocument::getClassByName(const std::wstring& name) const
{
    const TreeScope* scope = treeScope();
    for (CSVGElementStyle* style : scope ? scope->m_sheets : m_styleElements)
        if (CSVGElementStyleClass* rule = style->getClassByName(name))
            return rule;
    return nullptr;
}

CSVGElementStyle* CSVGDocument::styleWithClass(const std::wstring& name) const
{
    for (CSVGElementStyle* style : m_styleElements)
        if (style->getClassByName(name))
            return style;
    return nullptr;
}

void CSVGDocument::AddStyleElement(CSVGElementStyle* style)
{
    std::vector<CSVGElementStyle*>& sheets = treeScope() ? treeScope()->m_sheets : m_styleElements;
    if (!style || std::find(sheets.begin(), sheets.end(), style) != sheets.end())
        return;
    sheets.push_back(style);
}

bool CSVGDocument::RemoveStyleElement(CSVGElementStyle* style)
{
    bool removed = false;
    auto drop = [&](std::vector<CSVGElementStyle*>& sheets) {
        auto it = std::find(sheets.begin(), sheets.end(), style);
        if (it != sheets.end()) {
            sheets.erase(it);
            removed = true;
        }
    };
    TreeScope* scope = treeScope();
    if (scope)
        drop(scope->m_sheets);
    // The design's list belongs to the GUI thread.
    if (!scope || onDocumentThread())
        drop(m_styleElements);
    return removed;
}

void CSVGDocument::ParseGetRefText(CSVGElement* context, CSVGElement* element, std::wstring& out)
{
    if (!element)
        return;
    ResetUrlUsed();
    const std::wstring fillId = global.UrlStringGetId(element->getAttribute(L"fill"));
    if (!fillId.empty() && m_root) {
        if (CSVGElement* target = m_root->getElementById(fillId))
            target->Toxml(out, 0);
    }
    const std::wstring className = element->getAttribute(L"class");
    if (!className.empty()) {
        if (CSVGElementStyle* style = styleWithClass(className)) {
            CSVGElementStyleClass* rule = style->getClassByName(className);
            out += L"<style type=\"text/css\">\n";
            out += L"." + className + L"{" + rule->getText() + L"}\n";
            out += L"</style>\n";
            for (const std::wstring& id : rule->GetUrlIDs()) {
                if (id.empty() || out.find(L"id=\"" + id) != std::wstring::npos || !m_root)
                    continue;
                if (CSVGElement* target = m_root->getElementById(id))
                    target->Toxml(out, 0);
            }
        }
    }
    for (CSVGElement* child : element->childList())
        if (child && child->IsShape())
            ParseGetRefText(context, child, out);
}

// ---------------------------------------------------------------------------
// Selection (what the element model and the grid rely on)

void CSVGDocument::RemoveFromSelect(CSVGElement* element)
{
    if (element && m_selection.contains(element)) {
        m_focusManager.RemoveElement(element);
        if (element->IsShape())
            static_cast<CSVGElementShape*>(element)->setSelectState(false);
        m_selection.removeAll(element);
    }
    if (element && m_selectChild == element)
        m_selectChild = nullptr;
    m_redrawForeground = true;
}

// ---------------------------------------------------------------------------
// View and zoom

void CSVGDocument::SetScale(double scale)
{
    m_scale = std::min(std::max(scale, kMinScale), kMaxScale);
}

// Project headers are read against the same zoom range.
static_assert(ProjectJson::kMinCanvasScale == CSVGDocument::kMinScale
              && ProjectJson::kMaxCanvasScale == CSVGDocument::kMaxScale);

void CSVGDocument::Resize(float width, float height)
{
    m_viewWidth = static_cast<int>(width);
    m_viewHeight = static_cast<int>(height);
    m_viewRect = QRectF(20, 20, m_viewWidth, m_viewHeight);
    m_redrawBackground = true;
    m_redrawForeground = true;
    m_viewSized = true;
    // A design loaded before the view had its size is brought into the view
    // it shows in now.
    if (m_showLoadedWhenSized) {
        m_showLoadedWhenSized = false;
        showAreaInCanvas(m_loadedArea);
        updateCanvasCurPos();
    }
}

void CSVGDocument::OnZoomRestore()
{
    m_drawTool = 0;
    m_screenMatrix = CSVGMatrix(1, 0, 0, 1, 20, 20);
    m_redrawBackground = true;
    m_redrawForeground = true;
    dropCellImages();
}

void CSVGDocument::updateCanvasCurPos()
{
    m_placePoint = viewPlacePoint();
}

QPoint CSVGDocument::viewPlacePoint() const
{
    CSVGMatrix inverse = m_screenMatrix;
    inverse.Inverse();
    const QRectF mapped =
        global.SVGMatrixToQTransform(inverse).mapRect(QRectF(311.85, 311.85, m_viewWidth, m_viewHeight));
    return QPoint(svgToInt(std::trunc(mapped.x()) + 10), svgToInt(std::trunc(mapped.y()) + 3));
}

void CSVGDocument::addOffsetPreview(const QString& id, CSVGElementPath* preview)
{
    if (preview)
        m_offsetPreviews.insert(id, preview);
}

void CSVGDocument::layerOffestClear()
{
    cancelOffsetTask();
    // A finished preview not placed yet is dropped with the others.
    m_offsetPlaced = true;
    qCDebug(lcDorvik) << "====layerOffestClear====";
    for (CSVGElementPath* preview : m_offsetPreviews) {
        if (!preview)
            continue;
        ReMoveElementFromArea(preview);
        preview->remove(true);
        delete preview;
    }
    m_redrawBackground = true;
    m_redrawForeground = true;
    m_redrawAreas = true;
    ResettoAreaIfChange(m_root);
    m_offsetPreviews.clear();
    m_offsetSourceIds.clear();
}

void CSVGDocument::SetNeedRepaintAll()
{
    dropCellImages();
}
