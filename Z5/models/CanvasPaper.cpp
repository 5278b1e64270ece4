// The paper: construction, settings, units, zoom, undo and item registration.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include "CanvasCommand.h"
#include "CanvasCommandStack.h"
#include "CanvasPaperCommands.h"
#include "CanvasSelectionChrome.h"
#include "CanvasImage.h"
#include "CanvasImageCache.h"
#include "CanvasShape.h"
#include "CanvasSvgShape.h"
#include "imgloader.h"
#include "DorvikLog.h"
#include "JxConfigManager.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <cmath>


namespace {

// The side of a new basic shape, in millimetres.
constexpr double kNewShapeSideMm = 20;

const char kClipboardMime[] = "application/x-canvas-demo-items";

}  // namespace

int CanvasPaper::configuredUnitMode()
{
    return Jxen::JxConfigManager::instance()->getUnit().compare(QLatin1String("inch"), Qt::CaseInsensitive) == 0 ? 1
                                                                                                                 : 0;
}

TemporarySelectionGroupItem::TemporarySelectionGroupItem(QQuickItem* parent) : QQuickItem(parent)
{
    setVisible(false);
    setFlag(ItemHasContents, false);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setTransformOrigin(Center);
}

CanvasPaper::CanvasPaper(QQuickItem* parent) : QQuickItem(parent)
{
    m_stack = new CanvasCommandStack(this);
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    recomputePaperPixels();
    applyPaperPixelSize();
    connect(m_stack, &CanvasCommandStack::canUndoRedoChanged, this, [this] {
        emit canUndoChanged();
        emit canRedoChanged();
        if (!m_batch)
            updateMultiSelectState();
        emit actionAvailabilityChanged();
    });
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
            const QMimeData* data = clipboard->mimeData();
            if (!data || !data->hasFormat(QLatin1String(kClipboardMime)))
                m_clipboardBuffer.clear();
            emit actionAvailabilityChanged();
        });
    }
    m_unitMode = configuredUnitMode();
    m_showBleedLines = Jxen::JxConfigManager::instance()->getShowBleedLines();
    m_multiRootFrame = new TemporarySelectionGroupItem(this);
    m_chrome = new CanvasSelectionChrome(this);
    // The items paint at the resolution they show at (CanvasItem).
    connect(this, &QQuickItem::scaleChanged, this, [this] {
        for (CanvasItem* item : qAsConst(m_items))
            item->zoomChanged();
    });
}

bool CanvasPaper::hasSelectionChrome() const
{
    return m_chrome != nullptr;
}

void CanvasPaper::cancelChromeInteraction()
{
    if (m_chrome && m_chrome->interactionActive())
        m_chrome->cancelInteraction();
}

void CanvasPaper::syncChrome()
{
    if (m_chrome)
        m_chrome->syncFromPaper();
}

CanvasPaper::~CanvasPaper()
{
    restoreAppCursor();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_idTable.clear();
    const QList<CanvasItem*> doomed = m_items;
    m_items.clear();
    m_selectedItems.clear();
    m_selectedItem = nullptr;
    m_contextGroup = nullptr;
    for (CanvasItem* item : doomed)
        delete item;
}

// --- Settings. ---

void CanvasPaper::markGuidesDirtyAndUpdate(bool background, bool picture, bool guides)
{
    m_backgroundDirty = m_backgroundDirty || background;
    m_pictureDirty = m_pictureDirty || picture;
    m_guidesDirty = m_guidesDirty || guides;
    update();
}

void CanvasPaper::recomputePaperPixels()
{
    m_paperW = m_pxPerMm * m_paperWmm;
    m_paperH = m_pxPerMm * m_paperHmm;
}

void CanvasPaper::applyPaperPixelSize()
{
    setWidth(m_paperW);
    setHeight(m_paperH);
}

void CanvasPaper::setBackgroundColor(const QColor& color)
{
    if (color == m_backgroundColor)
        return;
    m_backgroundColor = color;
    markGuidesDirtyAndUpdate(true, false, false);
    emit backgroundColorChanged();
}

void CanvasPaper::setPaperImage(const QUrl& url)
{
    if (url == m_paperImage)
        return;
    m_paperImage = url;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_paperPicture = QImage();
    } else {
        m_paperPicture = PictureReader(path).read();
    }
    markGuidesDirtyAndUpdate(false, true, false);
    emit paperImageChanged();
}

void CanvasPaper::setUseImageFill(bool on)
{
    if (on == m_useImageFill)
        return;
    m_useImageFill = on;
    markGuidesDirtyAndUpdate(false, true, false);
    emit useImageFillChanged();
}

void CanvasPaper::setPaperW(double px)
{
    if (!CanvasItem::differs(px, m_paperW))
        return;
    m_paperW = px;
    setWidth(px);
    markGuidesDirtyAndUpdate(true, true, true);
    emit paperSizeChanged();
}

void CanvasPaper::setPaperH(double px)
{
    if (!CanvasItem::differs(px, m_paperH))
        return;
    m_paperH = px;
    setHeight(px);
    markGuidesDirtyAndUpdate(true, true, true);
    emit paperSizeChanged();
}

void CanvasPaper::setPaperWmm(double mm)
{
    if (!CanvasItem::differs(mm, m_paperWmm))
        return;
    m_paperWmm = mm;
    recomputePaperPixels();
    applyPaperPixelSize();
    markGuidesDirtyAndUpdate(true, true, true);
    emit paperSizeChanged();
    emit bleedLayoutChanged();
}

void CanvasPaper::setPaperHmm(double mm)
{
    if (!CanvasItem::differs(mm, m_paperHmm))
        return;
    m_paperHmm = mm;
    recomputePaperPixels();
    applyPaperPixelSize();
    markGuidesDirtyAndUpdate(true, true, true);
    emit paperSizeChanged();
    emit bleedLayoutChanged();
}

#define DORVIK_PAPER_GUIDE_SETTER(Setter, member)     \
    void CanvasPaper::Setter(double mm)               \
    {                                                 \
        if (!CanvasItem::differs(mm, member))         \
            return;                                   \
        member = mm;                                  \
        markGuidesDirtyAndUpdate(false, false, true); \
        emit bleedLayoutChanged();                    \
    }

DORVIK_PAPER_GUIDE_SETTER(setSafeWmm, m_safeWmm)
DORVIK_PAPER_GUIDE_SETTER(setSafeHmm, m_safeHmm)
DORVIK_PAPER_GUIDE_SETTER(setBleedTopMm, m_bleedTopMm)
DORVIK_PAPER_GUIDE_SETTER(setBleedBottomMm, m_bleedBottomMm)
DORVIK_PAPER_GUIDE_SETTER(setBleedLeftMm, m_bleedLeftMm)
DORVIK_PAPER_GUIDE_SETTER(setBleedRightMm, m_bleedRightMm)

#undef DORVIK_PAPER_GUIDE_SETTER

void CanvasPaper::setPxPerMm(double value)
{
    if (value <= 0 || !CanvasItem::differs(value, m_pxPerMm))
        return;
    m_pxPerMm = value;
    recomputePaperPixels();
    applyPaperPixelSize();
    markGuidesDirtyAndUpdate(true, true, true);
    emit paperSizeChanged();
    emit bleedLayoutChanged();
}

void CanvasPaper::setShowBleedLines(bool on)
{
    if (on == m_showBleedLines)
        return;
    m_showBleedLines = on;
    markGuidesDirtyAndUpdate(true, true, true);
    Jxen::JxConfigManager::instance()->setShowBleedLines(on);
    emit showBleedLinesChanged();
}

void CanvasPaper::setBleedLineColor(const QColor& color)
{
    if (color == m_bleedLineColor)
        return;
    m_bleedLineColor = color;
    markGuidesDirtyAndUpdate(false, false, true);
    emit bleedLayoutChanged();
}

void CanvasPaper::setSafeAreaColor(const QColor& color)
{
    if (color == m_safeAreaColor)
        return;
    m_safeAreaColor = color;
    markGuidesDirtyAndUpdate(false, false, true);
    emit bleedLayoutChanged();
}

void CanvasPaper::setSelectionColor(const QColor& color)
{
    if (color == m_selectionColor)
        return;
    m_selectionColor = color;
    for (CanvasItem* item : qAsConst(m_items))
        item->setSelectionColor(color);
    emit selectionColorChanged();
}

// --- Unit mode. ---

void CanvasPaper::setUnitMode(int mode)
{
    if ((mode != 0 && mode != 1) || mode == m_unitMode)
        return;
    m_unitMode = mode;
    Jxen::JxConfigManager::instance()->setUnit(mode == 1 ? QStringLiteral("inch") : QStringLiteral("mm"));
    emit unitModeChanged();
}

void CanvasPaper::applyCachedSettings()
{
    const int mode = configuredUnitMode();
    if (mode != m_unitMode) {
        m_unitMode = mode;
        emit unitModeChanged();
    }
    const bool show = Jxen::JxConfigManager::instance()->getShowBleedLines();
    if (show != m_showBleedLines) {
        m_showBleedLines = show;
        markGuidesDirtyAndUpdate(true, true, true);
        emit showBleedLinesChanged();
    }
}

// --- Zoom. ---

int CanvasPaper::zoomPercent() const
{
    return static_cast<int>(std::round(m_zoom * 100.0));
}

void CanvasPaper::setZoom(double z)
{
    z = qBound(kMinZoom, z, kMaxZoom);
    if (!CanvasItem::differs(z, m_zoom))
        return;
    m_zoom = z;
    m_guidesDirty = true;
    m_outerRectDirty = true;
    if (m_rubberBandActive)
        m_rubberBandDirty = true;
    update();
    for (CanvasItem* item : qAsConst(m_items)) {
        if (item->isSelected())
            item->refreshSelectionForZoom();
    }
    emit zoomChanged();
    emit zoomPercentChanged();
}

void CanvasPaper::setZoomPercent(int percent)
{
    if (m_autoFit) {
        m_autoFit = false;
        emit autoFitChanged();
    }
    setZoom(qBound(minZoomPercent(), percent, maxZoomPercent()) / 100.0);
}

void CanvasPaper::setAutoFit(bool on)
{
    if (on == m_autoFit)
        return;
    m_autoFit = on;
    emit autoFitChanged();
}

void CanvasPaper::zoomAt(double step, double cx, double cy)
{
    zoomToAt(m_zoom + step, cx, cy);
}

void CanvasPaper::zoomToAt(double newZoom, double cx, double cy)
{
    if (m_autoFit) {
        m_autoFit = false;
        emit autoFitChanged();
    }
    const double z = qBound(kMinZoom, newZoom, kMaxZoom);
    if (!CanvasItem::differs(z, m_zoom))
        return;
    QQuickItem* flickable = enclosingFlickable();
    const double z0 = m_zoom;
    double c0x = 0;
    double c0y = 0;
    if (flickable) {
        c0x = flickable->property("contentX").toDouble();
        c0y = flickable->property("contentY").toDouble();
    }
    const double x0 = x();
    const double y0 = y();
    setZoom(z);
    if (!flickable)
        return;
    const double xn = x();
    const double yn = y();
    flickable->setProperty("contentX", xn + (cx - x0) / z0 * z - (cx - c0x));
    flickable->setProperty("contentY", (cy - y0) / z0 * z + yn - (cy - c0y));
}

QQuickItem* CanvasPaper::enclosingFlickable() const
{
    for (QQuickItem* p = parentItem(); p; p = p->parentItem()) {
        if (p->property("contentX").isValid() && p->property("contentWidth").isValid())
            return p;
    }
    return nullptr;
}

// --- Undo. ---

bool CanvasPaper::canUndo() const
{
    return m_stack->canUndo();
}

bool CanvasPaper::canRedo() const
{
    return m_stack->canRedo();
}

void CanvasPaper::undo()
{
    m_stack->undo();
}

void CanvasPaper::redo()
{
    m_stack->redo();
}

void CanvasPaper::pushUndo(CanvasCommand* command)
{
    m_stack->push(command);
}

void CanvasPaper::emitCanUndoRedo()
{
    emit canUndoChanged();
    emit canRedoChanged();
}

void CanvasPaper::notifyActionAvailabilityChanged()
{
    emit actionAvailabilityChanged();
}

void CanvasPaper::onItemGeometryCommitted(CanvasItem* item, CanvasItem::GeomSnapshot before,
                                          CanvasItem::GeomSnapshot after)
{
    if (m_stack->isReplaying() || !item)
        return;
    pushUndo(new GeometryChangeCommand(item, before, after));
    syncEditedMemberGroupFrame(item);
}

void CanvasPaper::onTextStyleCommitted(CanvasText* text, CanvasItem::GeomSnapshot before,
                                       CanvasItem::GeomSnapshot after)
{
    if (m_stack->isReplaying() || !text)
        return;
    if (m_styleMacro) {
        m_styleMacro->append(new TextStyleCommand(text, before, after));
        return;
    }
    pushUndo(new TextStyleCommand(text, before, after));
    syncEditedMemberGroupFrame(text);
}

// --- Creating items. ---

void CanvasPaper::placeTopLeft(CanvasItem* item, const QPointF& topLeft)
{
    item->setGeometryBatched(topLeft.x(), topLeft.y(), item->width(), item->height(), item->irot());
    item->refreshAfterGeometryEdit(false);
    emit item->ixChanged();
    emit item->iyChanged();
}

QPointF CanvasPaper::paperCenterTopLeft(double width, double height) const
{
    return QPointF((m_paperW - width) / 2, (m_paperH - height) / 2);
}

QPointF CanvasPaper::resolveCreateTopLeft(const QString& placementKind, double width, double height, double x,
                                          double y) const
{
    if (x >= 0 && y >= 0)
        return QPointF(x, y);
    CanvasItem* last = m_lastCreated.data();
    if (last && m_items.contains(last) && last->createPlacementKind() == placementKind)
        return QPointF(last->ix() + kCascadeOffset, last->iy() + kCascadeOffset);
    return paperCenterTopLeft(width, height);
}

void CanvasPaper::rememberCreatedItem(CanvasItem* item)
{
    m_lastCreated = item;
}

int CanvasPaper::biggestZ() const
{
    int z = 0;
    for (CanvasItem* item : m_items) {
        if (item)
            z = std::max(z, static_cast<int>(std::round(item->z())));
    }
    return z;
}

CanvasItem* CanvasPaper::finishCreateItem(CanvasItem* item, double x, double y, bool restoring, bool useGivenPosition,
                                          bool keepSelection)
{
    if (!item)
        return nullptr;
    item->setSelectionColor(m_selectionColor);
    if (!restoring)
        item->onCreated();
    QPointF topLeft(x, y);
    if (!useGivenPosition)
        topLeft = resolveCreateTopLeft(item->createPlacementKind(), item->width(), item->height(), x, y);
    item->setParentItem(this);
    placeTopLeft(item, topLeft);
    item->setZ(biggestZ() + 1);
    if (!useGivenPosition)
        rememberCreatedItem(item);
    addItemInternal(item, -1);
    if (restoring) {
        if (CanvasText* text = asText(item))
            text->prepareAfterRestore();
    }
    connectItemSignals(item);
    if (!keepSelection)
        setSelectedInternal(item, QVariant());
    pushUndo(new AddItemCommand(this, item, item->parentGroupId()));
    emit itemAdded(item);
    emit itemCountChanged();
    return item;
}

CanvasItem* CanvasPaper::createText()
{
    return createText(-1, -1);
}

CanvasItem* CanvasPaper::createText(double x, double y)
{
    auto* text = new CanvasText(this);
    if (x < 0 && y < 0) {
        text->setVisible(false);
        finishCreateItem(text, 0, 0, false, true, true);
        text->beginTextEdit();
        const QPointF p = resolveCreateTopLeft(text->createPlacementKind(), text->width(), text->height(), -1, -1);
        placeTopLeft(text, p);
        rememberCreatedItem(text);
        text->setVisible(true);
        setSelectedInternal(text, QVariant());
    } else {
        finishCreateItem(text, x, y, false, false, false);
        text->beginTextEdit();
    }
    return text;
}

CanvasItem* CanvasPaper::createShape(int shapeType, double x, double y)
{
    auto* shape = new CanvasShape(this);
    shape->setShapeType(shapeType);
    // A new basic shape starts as a square the user can see and grab.
    const double side = kNewShapeSideMm * m_pxPerMm;
    shape->setSize(QSizeF(side, side));
    return finishCreateItem(shape, x, y, false, false, false);
}

CanvasItem* CanvasPaper::createImage(const QUrl& source, double x, double y)
{
    auto* image = new CanvasImage(this);
    image->setSourceKind(CanvasImage::UploadSource);
    if (!source.isEmpty())
        image->setSource(source);
    return finishCreateItem(image, x, y, false, false, false);
}

CanvasItem* CanvasPaper::createImageFromData(const QByteArray& imageData, double x, double y, const QString& cacheKey)
{
    auto* image = new CanvasImage(this);
    image->setSourceKind(CanvasImage::ElementSource);
    CanvasImageCache& cache = CanvasImageCache::instance();
    if (!cacheKey.isEmpty() && !cache.get(cacheKey).isNull()) {
        image->applyImageCacheKey(cacheKey);
    } else if (!imageData.isEmpty()) {
        ImgLoader::Refusal why = ImgLoader::Refusal::None;
        const QImage picture = ImgLoader::decode(imageData, nullptr, &why);
        if (!picture.isNull()) {
            if (!cacheKey.isEmpty()) {
                cache.put(cacheKey, picture);
                image->applyImageCacheKey(cacheKey);
            } else {
                image->setSourceImage(picture);
            }
        } else {
            qCWarning(lcDorvik) << "[CanvasPaper] createImageFromData: loadFromData failed, bytes=" << imageData.size();
            emit picturesRefused(ImgLoader::refusalText(why));
        }
    }
    return finishCreateItem(image, x, y, false, false, false);
}

void CanvasPaper::tellRefusedPictures(const PictureRefusalTally& refused)
{
    if (refused.count() > 0)
        emit picturesRefused(ImgLoader::refusedInFileText());
}

CanvasItem* CanvasPaper::createSvgShape(const QString& svgFilePath, double x, double y)
{
    qCDebug(lcDorvik) << "[SVG] createSvgShape called with path=" << svgFilePath << "x=" << x << "y=" << y;
    auto* shape = new CanvasSvgShape(this);
    finishCreateItem(shape, x, y, false, false, false);
    qCDebug(lcDorvik) << "[SVG] after finishCreateItem: item size=" << shape->width() << "x" << shape->height()
                      << "pos=" << shape->ix() << "," << shape->iy() << "parent=" << shape->parentItem();
    if (!svgFilePath.isEmpty()) {
        const PictureRefusalTally refused;
        const bool loaded = shape->loadSvgFile(svgFilePath);
        qCDebug(lcDorvik) << "[SVG] loadSvgFile returned:" << (loaded ? "true" : "false");
        tellRefusedPictures(refused);
    }
    return shape;
}

CanvasItem* CanvasPaper::createSvgShapeFromData(const QByteArray& svgData, double x, double y)
{
    auto* shape = new CanvasSvgShape(this);
    if (!svgData.isEmpty()) {
        const int end = svgData.indexOf('\0');
        const QString text = QString::fromUtf8(end < 0 ? svgData : svgData.left(end));
        const PictureRefusalTally refused;
        const bool loaded = shape->loadSvgData(text);
        tellRefusedPictures(refused);
        qCDebug(lcDorvik) << "[SVG] createSvgShapeFromData loadSvgData returned:" << (loaded ? "true" : "false")
                          << "bytes=" << svgData.size();
    }
    return finishCreateItem(shape, x, y, false, false, false);
}

// --- Registering items. ---

void CanvasPaper::addItemInternal(CanvasItem* item, int index)
{
    if (!item || m_items.contains(item))
        return;
    const bool append = index < 0 || index >= m_items.size();
    if (append)
        m_items.append(item);
    else
        m_items.insert(index, item);
    m_idTable.insert(item->itemId(), item);
    if (asGroup(item))
        m_memberCache.remove(item->itemId());
    if (!append)
        restoreItemOrder(m_items);
    emit itemCountChanged();
}

void CanvasPaper::removeItemInternal(CanvasItem* item)
{
    if (!item || m_items.removeAll(item) == 0)
        return;
    m_idTable.remove(item->itemId());
    m_memberCache.clear();
    const bool wasPrimary = m_selectedItem == item;
    const bool wasSelected = m_selectedItems.removeAll(item) > 0;
    if (wasPrimary)
        m_selectedItem = m_selectedItems.isEmpty() ? nullptr : m_selectedItems.last();
    if (wasSelected || wasPrimary) {
        deselect(item);
        emit itemCountChanged();
        emit selectedItemChanged();
        updateMultiSelectState();
    } else {
        emit itemCountChanged();
        emit selectedItemChanged();
    }
}

bool CanvasPaper::installCopy(CanvasItem* item, double dx, double dy, CanvasGroup* group)
{
    item->setSelectionColor(m_selectionColor);
    item->setParentItem(this);
    placeTopLeft(item, QPointF(item->ix() + dx, item->iy() + dy));
    addItemInternal(item, -1);
    if (CanvasText* text = asText(item))
        text->prepareAfterRestore();
    connectItemSignals(item);
    const bool attached = group && attachGroupChildChecked(group, item);
    pushUndo(new AddItemCommand(this, item, item->parentGroupId()));
    emit itemAdded(item);
    return attached;
}

void CanvasPaper::installDuplicatedItems(const QList<CanvasItem*>& items, double dx, double dy,
                                         const QList<CanvasItem*>& roots)
{
    clearSelection();
    QList<CanvasGroup*> touched;
    auto touch = [&touched](CanvasGroup* group) {
        if (group && !touched.contains(group))
            touched.append(group);
    };
    for (CanvasItem* item : items) {
        if (!item)
            continue;
        installCopy(item, dx, dy, nullptr);
        if (CanvasGroup* own = asGroup(item))
            touch(own);
        else if (item->parentGroupId() != 0)
            touch(groupById(item->parentGroupId()));
    }
    if (!items.isEmpty()) {
        emit itemCountChanged();
        for (CanvasItem* item : items) {
            if (!item || item->parentGroupId() == 0)
                continue;
            if (CanvasGroup* group = groupById(item->parentGroupId()))
                attachGroupChild(group, item);
        }
    }
    for (CanvasGroup* group : qAsConst(touched)) {
        CanvasItem* g = static_cast<CanvasItem*>(group);
        if (g && (!(g->width() > 0) || !(g->height() > 0)))
            CanvasGroupDocumentOps::reconcileGroupOrientedFrame(group, this);
    }
    QList<CanvasItem*> chosen;
    for (CanvasItem* root : roots) {
        if (root && items.contains(root) && !chosen.contains(root))
            chosen.append(root);
    }
    if (chosen.size() == 1)
        setSelectedInternal(chosen.first(), QVariant());
    else if (chosen.size() > 1)
        selectMultipleItems(chosen);
    emit actionAvailabilityChanged();
}
