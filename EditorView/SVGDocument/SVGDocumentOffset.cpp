// Path offset: outlines at a fixed distance around (or inside) the selected
// shapes. A preview request reads the outlines here, offsets them on the
// global thread pool and, when the task has finished, shows them as preview
// paths outside the tree (keyed by the source's id, or the text's id and the
// glyph number). Apply turns the previews into paths of the design with one
// undo step.
//
// The task gets copies of the outlines with data of their own (the canvas
// draws the originals meanwhile) and nothing else of the document: ids,
// preview elements and the grid are only touched on this thread. It checks
// its stop flag between outlines; nothing on this thread ever waits for it
// (a new request or the end of the document asks it to stop and leaves it to
// end on the pool, and Apply is done when its result comes in).

#include "SVGDocument.h"

#include "SVGBooleanOps.h"
#include "SVGDocumentEditCommon.h"

#include "CNCTool.h"
#include "SVGElement/SVGElementKindServices.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementDistort.h"
#include "SVGElementPath.h"
#include "SVGElementTextServices.h"
#include "SVGGlobal.h"
#include "ThreadCopy.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QPointer>
#include <QFutureInterface>
#include <QThreadPool>

#include <functional>

using namespace svgedit;

namespace {

QMutex& offsetFunctionMutex()
{
    static QMutex mutex;
    return mutex;
}

CSVGDocument::OffsetFunction& offsetFunctionSlot()
{
    static CSVGDocument::OffsetFunction function;
    return function;
}

CSVGDocument::OffsetFunction offsetFunction()
{
    QMutexLocker lock(&offsetFunctionMutex());
    if (offsetFunctionSlot())
        return offsetFunctionSlot();
    return &CNCTool::outlineOffset;
}

// One painter path of the contours of every outline.
QPainterPath outlineOfContours(const std::vector<CNCContourList>& contours)
{
    QPainterPath outline;
    for (const CNCContourList& group : contours)
        for (const CNCContour& contour : group)
            outline.addPath(CSVGDocument::bezierCurvesToPainterPath(contour));
    return outline;
}

bool isVisibleValue(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v.empty() || v == L"visible";
}

// The leaves a selected element is offset through.
QList<CSVGElement*> offsetLeaves(CSVGElement* element)
{
    const unsigned short t = element->getNodeType();
    const bool opened = t == SVGNode::G || t == SVGNode::Distort
                        || (t == SVGNode::Merge
                            && (element->getMergeType() == MERGE_ATTACH || element->getMergeType() == MERGE_FLATTEN));
    if (opened)
        return element->GetAllChildElement();
    return {element};
}

// The vocabulary indices of the attributes an offset outline gets, looked
// up once, and the fixed values it is given.
struct OffsetAttributes {
    int id = global.getIndexByAttrName(L"id");
    int name = global.getIndexByAttrName(L"name");
    int fill = global.getIndexByAttrName(L"fill");
    int fillOpacity = global.getIndexByAttrName(L"fill-opacity");
    int ctype = global.getIndexByAttrName(L"ctype");
    int visibility = global.getIndexByAttrName(L"visibility");
    int strokeWidth = global.getIndexByAttrName(L"stroke-width");
    int strokeOpacity = global.getIndexByAttrName(L"stroke-opacity");
    int stroke = global.getIndexByAttrName(L"stroke");
    int strokeDasharray = global.getIndexByAttrName(L"stroke-dasharray");
    int offsetPreview = global.getIndexByAttrName(L"offset-preview");
    std::wstring fillValue{L"#464747"};
    std::wstring one{L"1"};
    std::wstring previewType{L"_ct_yd"};
    std::wstring previewStroke{L"#30CCD8"};
};

const OffsetAttributes& offsetAttributes()
{
    static const OffsetAttributes indices;
    return indices;
}

}  // namespace

void CSVGDocument::setOffsetFunction(OffsetFunction function)
{
    QMutexLocker lock(&offsetFunctionMutex());
    offsetFunctionSlot() = std::move(function);
}

QPainterPath CSVGDocument::bezierCurvesToPainterPath(const std::vector<FitCurves::BezierCurve>& curves)
{
    return CSVGElementDistort::bezierCurvesToPainterPath(curves);
}

QPainterPath CSVGDocument::offsetOutline(const CNCOutline& outline, float distance, bool rounded)
{
    return outlineOfContours(offsetFunction()({outline}, distance, rounded, false));
}

// ---------------------------------------------------------------------------
// Outlines of elements

std::vector<std::pair<CSVGElement*, QPainterPath>> CSVGDocument::getBezierPaths(CSVGElement* element)
{
    std::vector<std::pair<CSVGElement*, QPainterPath>> out;
    if (!element)
        return out;
    const unsigned short t = element->getNodeType();
    if (t == SVGNode::Text) {
        if (auto* glyphs = dynamic_cast<CSVGTextShapeServices*>(element))
            for (const QPainterPath& p : glyphs->GetBasePaths())
                out.emplace_back(element, p);
    } else if (t == SVGNode::G || t == SVGNode::Distort || t == SVGNode::Merge) {
        for (CSVGElement* child : element->childList()) {
            if (!child || !child->IsShape())
                continue;
            auto inner = getBezierPaths(child);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    } else if (t == SVGNode::Path) {
        out.emplace_back(element, static_cast<CSVGElementShape*>(element)->GetPainterPath());
    }
    return out;
}

std::vector<std::pair<CSVGElement*, QPainterPath>> CSVGDocument::getAllBezierPaths()
{
    std::vector<std::pair<CSVGElement*, QPainterPath>> out;
    for (CSVGElement* e : m_selection) {
        auto inner = getBezierPaths(e);
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

// ---------------------------------------------------------------------------
// Previews

bool CSVGDocument::isLiveSource(const CSVGElement* source, const std::wstring& id) const
{
    return source && !id.empty() && getElementById(id) == source;
}

CSVGDocument::OffsetShape::~OffsetShape()
{
    deletePathSegList(segments);
}

CSVGElementPath* CSVGDocument::placeOffsetPreview(const QString& key, const QPainterPath& outline, bool preview,
                                                  float distance, CSVGElement* source, bool named, OffsetShape* made)
{
    // The outline as made on the pool is taken (by one preview: a second
    // one would get no outline); otherwise its "d" is written and read here.
    if (made && made->taken)
        made = nullptr;
    const std::wstring madeHere = made ? std::wstring() : global.pathToString(outline);
    const bool empty = made ? made->data.empty() : madeHere.empty();
    const auto setData = [&](CSVGElementPath* element) {
        if (made) {
            made->taken = true;
            element->adoptPathData(std::move(made->data), made->segments, made->path);
        } else {
            element->setAttribute(L"d", madeHere, false);
        }
    };
    const auto found = m_offsetPreviews.constFind(key);
    if (found != m_offsetPreviews.constEnd()) {
        CSVGElementPath* existing = found.value();
        if (!existing)
            return nullptr;
        // Reshaped while out of the grid, then filed again.
        ReMoveElementFromArea(existing);
        existing->setPathHasChanged(true);
        setData(existing);
        existing->GetPainterPath();
        existing->setPathHasChanged(false);
        const QRectF r = existing->GetPainterPath().boundingRect();
        existing->setCenter(r.center());
        existing->setRect(r);
        writeRectAttributes(existing, r);
        updateParentElementRect(existing, true);
        AddElementToArea(existing);
        return existing;
    }
    if (empty || !source)
        return nullptr;
    auto* element = static_cast<CSVGElementPath*>(createElement(L"path"));
    // The outline is kept as its path data, so that whatever rebuilds the
    // path from "d" later gets the same outline.
    element->setPathHasChanged(true);
    setData(element);
    element->GetPainterPath();
    element->setPathHasChanged(false);
    element->setCopyElement(source);
    const OffsetAttributes& at = offsetAttributes();
    element->setAttributeAt(at.id, named ? key.toStdWString() : GenerateId(L"path"), true);
    element->setAttributeAt(at.name, QCoreApplication::translate("CSVGDocument", "cut_offset2").toStdWString(), true);
    element->setAttributeAt(at.fill, at.fillValue, true);
    element->setAttributeAt(at.fillOpacity, at.one, true);
    element->setAttributeAt(at.ctype, preview ? at.previewType : source->attributeAt(at.ctype), true);
    element->setAttributeAt(at.visibility, source->attributeAt(at.visibility), true);
    const QRectF r = element->GetPainterPath().boundingRect();
    element->setCenter(QPointF(r.x() + r.width() * 0.5, r.y() + r.height() * 0.5));
    element->setRect(r);
    writeRectAttributes(element, r);
    if (preview && distance < 0)
        element->setIndex(9999);
    element->setTopicInfo(source->getTopicInfo());
    element->setGoodsInfo(source->getGoodsInfo());
    element->setParentInfo(source->getParentInfo());
    element->setFloatAttributeAt(at.strokeWidth, 1.0f, true);
    element->setAttributeAt(at.strokeOpacity, at.one, true);
    element->setAttributeAt(at.stroke, preview ? at.previewStroke : source->attributeAt(at.stroke), true);
    element->setAttributeAt(at.strokeDasharray, source->attributeAt(at.strokeDasharray), true);
    element->setFloatAttributeAt(at.offsetPreview, 1.0f, true);
    updateParentElementRect(element, true);
    AddElementToArea(element);
    m_offsetPreviews.insert(key, element);
    m_offsetSourceIds.insert(key, source->attributeAt(at.id));
    return element;
}

CSVGElementPath* CSVGDocument::getOffestNodes(const std::vector<std::string>& texts, float distance, bool rounded, bool,
                                              bool preview, CSVGElement* source, bool named, const std::wstring& name)
{
    if (!source)
        return nullptr;
    const QString key = named ? QString::fromStdWString(name) : QString::fromStdWString(source->getAttribute(L"id"));
    return placeOffsetPreview(key, outlineOfContours(CNCTool::pathOffset(texts, distance, rounded, false)), preview,
                              distance, source, named);
}

// ---------------------------------------------------------------------------
// The task

QVector<CSVGDocument::OffsetJob> CSVGDocument::offsetJobs(const OFFSET_INFO& settings)
{
    QVector<OffsetJob> jobs;
    QList<CSVGElement*> leaves;
    for (CSVGElement* e : m_selection)
        if (e && e->IsShape())
            leaves += offsetLeaves(e);
    if (settings.weld) {
        qCDebug(lcDorvik) << "合并操作：元素焊接";
        OffsetJob weld;
        for (CSVGElement* leaf : leaves) {
            if (!leaf || !isVisibleValue(leaf))
                continue;
            if (!weld.source) {
                weld.source = leaf;
                weld.sourceId = leaf->getAttribute(L"id");
                weld.key = QString::fromStdWString(weld.sourceId);
            }
            weld.outlines << unsharedPath(static_cast<CSVGElementShape*>(leaf)->GetPainterPath());
        }
        if (weld.source)
            jobs << weld;
        return jobs;
    }
    for (CSVGElement* leaf : leaves) {
        if (!leaf || !leaf->IsShape())
            continue;
        const std::wstring id = leaf->getAttribute(L"id");
        if (CSVGTextServices* glyphs = text(leaf)) {
            QList<QPainterPath> outlines = glyphs->GetDistortPaths();
            if (outlines.isEmpty())
                outlines = glyphs->GetPaths();
            for (int n = 0; n < outlines.size(); ++n) {
                OffsetJob job;
                job.source = leaf;
                job.sourceId = id;
                job.named = true;
                job.key = QString::fromStdWString(id) + QStringLiteral("_%1").arg(n + 1);
                job.outlines << unsharedPath(outlines[n]);
                jobs << job;
            }
            continue;
        }
        OffsetJob job;
        job.source = leaf;
        job.sourceId = id;
        job.key = QString::fromStdWString(id);
        job.outlines << unsharedPath(static_cast<CSVGElementShape*>(leaf)->GetPainterPath());
        jobs << job;
    }
    return jobs;
}

CSVGDocument::OffsetPiece CSVGDocument::runOffsetJob(const OffsetJob& job, const OFFSET_INFO& settings,
                                                     const std::atomic<bool>& cancel)
{
    OffsetPiece piece;
    piece.key = job.key;
    piece.source = job.source;
    piece.sourceId = job.sourceId;
    piece.named = job.named;
    if (cancel.load())
        return piece;
    const QPainterPath outline = job.outlines.size() == 1 ? job.outlines.first() : svgbool::unite(job.outlines);
    if (cancel.load())
        return piece;
    // The outline itself is not kept: the preview takes what is made of it.
    const QPainterPath offset = offsetOutline(global.pathToOutline(outline), settings.distance, settings.rounded);
    // Written here as the preview writes its "d", with the segments its
    // reading gives (the text holds no entity) and the painter path the
    // preview builds of them.
    auto shape = std::make_shared<OffsetShape>();
    shape->data = global.pathToString(offset, shape->segments);
    shape->path = svgSegmentsToPainterPath(shape->segments);
    // Worked out here, kept by the path (shared) for the preview's box.
    shape->path.boundingRect();
    piece.shape = std::move(shape);
    return piece;
}

void CSVGDocument::cancelOffsetTask()
{
    if (m_offsetApplyPending) {
        m_offsetApplyPending = false;
        emit sig_offsetWaiting(false);
    }
    if (!m_offsetFuture.isRunning())
        return;
    qCDebug(lcDorvik) << "请求取消===================";
    // The task holds copies only: it is asked to stop and left to end on
    // the pool; its result is never placed (its serial is out of date).
    if (m_offsetCancel)
        m_offsetCancel->store(true);
    ++m_offsetSerial;
    m_offsetPlaced = true;
}

void CSVGDocument::finishOffsetTask(quint64 serial)
{
    // An older request's task, or a result placed already.
    if (serial != m_offsetSerial || m_offsetPlaced)
        return;
    m_offsetPlaced = true;
    if (m_offsetCancel && m_offsetCancel->load())
        return;
    {
        const EditBatch batch(this);
        // Read in place: the task's vector is shared, not copied.
        const QVector<OffsetPiece> pieces = m_offsetFuture.result();
        // The user asked for the offset: an outline left out is said.
        if (std::any_of(pieces.cbegin(), pieces.cend(), [](const OffsetPiece& piece) { return piece.failed; }))
            emit sig_showWarnContent(QCoreApplication::translate("CSVGDocument", "cut_offset_outline_left_out"));
        for (const OffsetPiece& piece : pieces) {
            // A source removed meanwhile gets no preview.
            if (!isLiveSource(piece.source, piece.sourceId))
                continue;
            placeOffsetPreview(piece.key, QPainterPath(), true, m_lastOffsetDistance, piece.source, piece.named,
                               piece.shape.get());
        }
    }
    m_redrawAreas = true;
    ResettoAreaIfChange(m_root);
    for (CSVGElementPath* preview : m_offsetPreviews)
        if (preview)
            ResettoAreaIfChange(preview);
    emit sig_update();
    if (m_offsetApplyPending) {
        m_offsetApplyPending = false;
        emit sig_offsetWaiting(false);
        applyOffset();
        emit sig_update();
    }
}

// ---------------------------------------------------------------------------
// The command

void CSVGDocument::layerOffest()
{
    if (m_selection.isEmpty())
        return;
    const OFFSET_INFO settings = m_offsetSettings ? m_offsetSettings() : OFFSET_INFO();
    if (!settings.isPreview && m_offsetFuture.isRunning() && !m_offsetPlaced) {
        // Apply takes the outlines of the settings the user chose last: it
        // is done once the running task's previews are in.
        if (!m_offsetApplyPending) {
            m_offsetApplyPending = true;
            emit sig_offsetWaiting(true);
        }
        return;
    }
    // A new preview stops the running one.
    if (settings.isPreview)
        cancelOffsetTask();
    if (!m_offsetPlaced && m_offsetFuture.isFinished())
        finishOffsetTask(m_offsetSerial);
    qCDebug(lcDorvik) << "元素操作："
                      << "路径偏移" << m_offsetPreviews.size();
    qCDebug(lcDorvik) << "是否是预览：" << (settings.isPreview ? "true" : "false");
    if (!settings.isPreview) {
        applyOffset();
        return;
    }
    if (settings.weld && m_offsetPreviews.size() >= 2) {
        for (CSVGElementPath* preview : m_offsetPreviews) {
            if (!preview)
                continue;
            ReMoveElementFromArea(preview);
            delete preview;
        }
        m_offsetPreviews.clear();
        m_offsetSourceIds.clear();
    }
    std::sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
    m_lastOffsetDistance = settings.distance;
    m_offsetCancel = std::make_shared<std::atomic<bool>>(false);
    const quint64 serial = ++m_offsetSerial;
    m_offsetPlaced = false;
    auto* watcher = new QFutureWatcher<QVector<OffsetPiece>>(this);
    connect(
        watcher, &QFutureWatcherBase::finished, this,
        [this, watcher, serial]() {
            finishOffsetTask(serial);
            watcher->deleteLater();
        },
        Qt::QueuedConnection);
    // The outlines of one request are offset side by side on the pool and
    // come back in the order of their jobs.
    const QVector<OffsetJob> jobs = offsetJobs(settings);
    m_offsetFuture = startOffsetTask(jobs, settings, m_offsetCancel);
    watcher->setFuture(m_offsetFuture);
}

QFuture<QVector<CSVGDocument::OffsetPiece>> CSVGDocument::startOffsetTask(
    const QVector<OffsetJob>& jobs, const OFFSET_INFO& settings, const std::shared_ptr<std::atomic<bool>>& cancel)
{
    // What the runners of one request share: they take the jobs one after
    // the other, each piece goes to the place of its job, and the runner
    // that ends last reports them all.
    struct Task {
        QVector<OffsetJob> jobs;
        OFFSET_INFO settings;
        std::shared_ptr<std::atomic<bool>> cancel;
        QVector<OffsetPiece> pieces;
        OffsetPiece* places = nullptr;  // of `pieces`, one per job
        std::atomic<int> next{0};
        std::atomic<int> runners{0};
        QFutureInterface<QVector<OffsetPiece>> report;
    };
    auto task = std::make_shared<Task>();
    task->jobs = jobs;
    task->settings = settings;
    task->cancel = cancel;
    task->pieces.resize(jobs.size());
    task->places = task->pieces.data();
    task->report.reportStarted();
    QFuture<QVector<OffsetPiece>> future = task->report.future();
    // One runner is started here; it starts the others at once (not one by
    // the other), as many as there are jobs or threads, so that this thread
    // neither wakes nor makes the pool's threads.
    const int runners = std::max(1, std::min(int(jobs.size()), QThreadPool::globalInstance()->maxThreadCount()));
    task->runners = runners;
    const auto run = [task] {
        // Read only (a QVector shared with the caller must not detach here).
        const QVector<OffsetJob>& all = task->jobs;
        const int count = all.size();
        for (int at = task->next++; at < count; at = task->next++) {
            try {
                task->places[at] = runOffsetJob(all.at(at), task->settings, *task->cancel);
            } catch (...) {
                // An outline that cannot be offset (out of memory) gets no
                // preview; the others and the report still come.
                qCWarning(lcDorvik) << "offset: an outline could not be offset; it is left out";
                task->places[at] = OffsetPiece();
                task->places[at].failed = true;
            }
        }
        if (--task->runners == 0) {
            task->report.reportResult(task->pieces);
            task->report.reportFinished();
        }
    };
    QThreadPool::globalInstance()->start([run, runners] {
        for (int r = 1; r < runners; ++r)
            QThreadPool::globalInstance()->start(run);
        run();
    });
    return future;
}

void CSVGDocument::applyOffset()
{
    if (refuseWhileBusy("layerOffest"))
        return;
    applyOffsetPreviews();
    std::sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
    m_offsetPreviews.clear();
    m_offsetSourceIds.clear();
    renumber();
    m_redrawAreas = true;
    ResettoAreaIfChange(m_root);
    emitCanvasLists();
}

void CSVGDocument::applyOffsetPreviews()
{
    // One pass over the tree and one selection box for all the outlines.
    const EditBatch batch(this);
    UndoCommandComposite* composite = nullptr;
    // The anchor: the top-level ancestor of the first selected element.
    CSVGElement* anchor = m_selection.isEmpty() ? nullptr : m_selection.first();
    while (anchor && anchor->getParentNode() != m_root)
        anchor = anchor->getParentNode();
    const OffsetAttributes& at = offsetAttributes();
    for (auto it = m_offsetPreviews.begin(); it != m_offsetPreviews.end(); ++it) {
        CSVGElementPath* element = it.value();
        if (!element)
            continue;
        if (!composite) {
            composite = new UndoCommandComposite(this);
            composite->setBatched(true);
            m_undoManager->addCommand(composite);
        }
        CSVGElement* source = element->getCopyElement();
        if (!isLiveSource(source, m_offsetSourceIds.value(it.key()))) {
            // Its source has gone: the preview is dropped, not applied.
            ReMoveElementFromArea(element);
            delete element;
            continue;
        }
        for (const int index : {at.strokeWidth, at.strokeOpacity, at.stroke, at.strokeDasharray})
            element->setAttributeAt(index, source->attributeAt(index), true);
        element->setAttributeAt(at.fill, at.fillValue, true);
        element->setAttributeAt(at.fillOpacity, source->attributeAt(at.fillOpacity), true);
        element->setAttributeAt(at.ctype, source->attributeAt(at.ctype), true);
        element->setFloatAttributeAt(at.offsetPreview, 0.0f, true);
        const std::wstring oldId = element->attributeAt(at.id);
        if (idSetContains(oldId))
            RemoveId(oldId);
        // Out of the grid under the id it was filed by (found at once);
        // the tree's reset files it again under its new one.
        ReMoveElementFromArea(element);
        element->setAttributeAt(at.id, GenerateId(element->getTagName()), true);
        element->setCopyElement(nullptr);
        auto* place = new UndoCommanLayerOffset(this, m_root, element, anchor);
        composite->PushBack(place);
        place->redo();
    }
}
