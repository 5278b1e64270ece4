// Copy, cut, paste and duplicate, and pictures pasted from other programs.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasImage.h"
#include "UploadImageManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>


namespace {

const char kMime[] = "application/x-canvas-demo-items";
constexpr double kStep = 59.05511811023622;
constexpr int kImportDelayMs = CanvasPaper::kExternalImportDelayMs;
// The text editor's limit: a longer clipboard text is cut to it.
constexpr int kPastedTextLimit = 500;

bool isFileUrl(const QUrl& url)
{
    return !url.isEmpty()
           && (url.isLocalFile() || url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0);
}

QList<QUrl> collectClipboardFileUrls(const QMimeData* data)
{
    QList<QUrl> out;
    if (!data)
        return out;
    if (data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            if (isFileUrl(url))
                out.append(url);
        }
        if (!out.isEmpty())
            return out;
    }
    if (data->hasFormat(QStringLiteral("text/uri-list"))) {
        for (const QByteArray& raw : data->data(QStringLiteral("text/uri-list")).split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QUrl url = QUrl::fromEncoded(line, QUrl::TolerantMode);
            if (isFileUrl(url))
                out.append(url);
        }
    }
    return out;
}

bool toPoint(const QVariant& v, QPointF* p)
{
    if (!v.isValid() || !v.canConvert<QPointF>())
        return false;
    *p = v.toPointF();
    return true;
}

// The user's picture library of the editor.
class UploadLibraryImporter : public CanvasPaper::ImageImporter {
public:
    bool isSupportedImage(const QUrl& url) const override
    {
        return UploadImageManager::instance()->isSupportedImage(url);
    }
    void importImage(const QUrl& url, QObject* context, std::function<void(const QUrl&, const QString&)> done) override
    {
        UploadImageManager::instance()->importImage(url, context, std::move(done));
    }
    QUrl importImage(const QImage& image, const QString& sourceTag) override
    {
        return UploadImageManager::instance()->importImage(image, sourceTag);
    }
};

}  // namespace

CanvasPaper::ImageImporter* CanvasPaper::uploadLibraryImporter()
{
    static UploadLibraryImporter importer;
    return &importer;
}

bool CanvasPaper::hasExternalClipboardImages(const QMimeData* data)
{
    if (!data)
        return false;
    if (!collectClipboardFileUrls(data).isEmpty())
        return true;
    return data->hasImage() && !qvariant_cast<QImage>(data->imageData()).isNull();
}

void CanvasPaper::setImageImporter(ImageImporter* importer)
{
    m_imageImporter = importer;
}

void CanvasPaper::copySelectedItems()
{
    if (m_selectedItems.isEmpty())
        return;
    for (CanvasItem* item : qAsConst(m_selectedItems))
        finishTextEditOf(item);
    const QByteArray document = serializeItems(itemsForClipboardExport(m_selectedItems));
    m_clipboardBuffer = document;
    m_lastPasteData.clear();
    m_hasLastPaste = false;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        auto* data = new QMimeData;
        data->setData(QLatin1String(kMime), document);
        clipboard->setMimeData(data, QClipboard::Clipboard);
    }
    emit actionAvailabilityChanged();
}

void CanvasPaper::cutSelectedItems()
{
    if (m_selectedItems.isEmpty())
        return;
    copySelectedItems();
    deleteSelectedItems();
}

bool CanvasPaper::hasClipboardData() const
{
    if (!m_clipboardBuffer.isEmpty())
        return true;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data)
        return false;
    if (data->hasFormat(QLatin1String(kMime)) || hasExternalClipboardImages(data))
        return true;
    return !clipboard->text(QClipboard::Clipboard).isEmpty();
}

void CanvasPaper::pasteItems(const QVariant& extraData)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    QByteArray document;
    if (data) {
        document = data->data(QLatin1String(kMime));
        if (!document.isEmpty()) {
            m_clipboardBuffer = document;
        } else if (hasExternalClipboardImages(data)) {
            pasteExternalImagesFromClipboard(extraData);
            return;
        } else {
            document = m_clipboardBuffer;
        }
    } else {
        document = m_clipboardBuffer;
    }
    QPointF point;
    const bool atPoint = toPoint(extraData, &point);
    if (document.isEmpty()) {
        QString text = clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
        if (text.isEmpty())
            return;
        text.truncate(kPastedTextLimit);
        CanvasItem* item = atPoint ? createText(point.x(), point.y()) : createText(-1, -1);
        if (!item)
            return;
        if (CanvasText* pasted = asText(item))
            pasted->setText(text);
        if (atPoint)
            placeTopLeft(item, QPointF(point.x() - item->width() / 2, point.y() - item->height() / 2));
        return;
    }
    const QList<CanvasItem*> items = deserializeItems(document);
    if (items.isEmpty())
        return;
    double left = items.first()->ix();
    double top = items.first()->iy();
    double right = left;
    double bottom = top;
    for (CanvasItem* item : items) {
        if (item->isGroup())
            continue;
        left = std::min(left, item->ix());
        top = std::min(top, item->iy());
        right = std::max(right, item->ix() + item->width());
        bottom = std::max(bottom, item->iy() + item->height());
    }
    const QRectF box(QPointF(left, top), QPointF(right, bottom));
    QPointF target;
    if (atPoint)
        target = point - QPointF(box.width() / 2, box.height() / 2);
    else if (m_hasLastPaste && m_lastPasteData == document)
        target = m_lastPasteTopLeft + QPointF(kStep, kStep);
    else
        target = box.topLeft() + QPointF(kStep, kStep);
    QList<CanvasItem*> roots;
    for (CanvasItem* item : items) {
        if (item->parentGroupId() == 0)
            roots.append(item);
    }
    installDuplicatedItems(items, target.x() - box.left(), target.y() - box.top(), roots);
    rememberCreatedItem(items.last());
    m_lastPasteData = document;
    m_lastPasteTopLeft = target;
    m_hasLastPaste = true;
}

bool CanvasPaper::pasteExternalImagesFromClipboard(const QVariant& extraData)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!data)
        return false;
    const QList<QUrl> urls = collectClipboardFileUrls(data);
    if (urls.isEmpty()) {
        if (!data->hasImage())
            return false;
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        if (picture.isNull()) {
            emit imageImportFailed(QString());
            return false;
        }
        emit externalImageImportStarted();
        if (window())
            window()->requestUpdate();
        QTimer::singleShot(kImportDelayMs, this, [this, picture, extraData] {
            const QUrl stored =
                m_imageImporter ? m_imageImporter->importImage(picture, QStringLiteral("clipboard")) : QUrl();
            if (stored.isEmpty())
                emit imageImportFailed(QString());
            else
                placeImportedImage(stored, extraData);
            emit externalImageImportFinished();
        });
        return true;
    }
    return importExternalImageUrls(urls, extraData);
}

bool CanvasPaper::importExternalImages(const QVariantList& urls, const QVariant& paperPoint)
{
    QList<QUrl> files;
    for (const QVariant& value : urls) {
        const QUrl url = value.userType() == QMetaType::QUrl ? value.toUrl() : QUrl(value.toString());
        if (url.isValid() && !url.isEmpty())
            files.append(url);
    }
    if (files.isEmpty())
        return false;
    return importExternalImageUrls(files, paperPoint);
}

// The pictures of one drop or paste, imported one after another: each asks
// the library and goes on when its answer comes back, so the interface runs
// between them from its own event loop, never from a nested one.
struct CanvasPaper::UrlImport {
    QList<QUrl> urls;
    QVariant point;  // for the first picture placed
    int next = 0;
    int failures = 0;
    QString refusal;  // of the first picture the loader refused
};

bool CanvasPaper::importExternalImageUrls(const QList<QUrl>& urls, const QVariant& extraData)
{
    emit externalImageImportStarted();
    if (window())
        window()->requestUpdate();
    auto import = std::make_shared<UrlImport>();
    import->urls = urls;
    import->point = extraData;
    QTimer::singleShot(kImportDelayMs, this, [this, import] { importNextUrl(import); });
    return true;
}

void CanvasPaper::importNextUrl(const std::shared_ptr<UrlImport>& import)
{
    while (import->next < import->urls.size()) {
        const QUrl url = import->urls.at(import->next++);
        if (!m_imageImporter || !m_imageImporter->isSupportedImage(url)) {
            ++import->failures;
            continue;
        }
        // The paper is the context: a paper gone meanwhile hears nothing.
        m_imageImporter->importImage(url, this, [this, import](const QUrl& stored, const QString& refusal) {
            if (stored.isEmpty()) {
                ++import->failures;
                if (import->refusal.isEmpty())
                    import->refusal = refusal;
            } else {
                placeImportedImage(stored, import->point);
                import->point = QVariant();
                if (window())
                    window()->requestUpdate();
            }
            importNextUrl(import);
        });
        return;
    }
    if (import->failures > 0)
        emit imageImportFailed(import->refusal);
    emit externalImageImportFinished();
}

void CanvasPaper::placeImportedImage(const QUrl& url, const QVariant& point)
{
    if (url.isEmpty())
        return;
    auto* image = new CanvasImage(this);
    image->setSourceKind(1);
    image->setProperty("defaultSizePolicy", 1);
    image->setSource(url);
    finishCreateItem(image, -1, -1, false, false, false);
    QPointF p;
    if (toPoint(point, &p))
        placeTopLeft(image, QPointF(p.x() - image->width() / 2, p.y() - image->height() / 2));
}

void CanvasPaper::duplicateSelectedItems()
{
    if (m_selectedItems.isEmpty())
        return;
    if (m_selectionKind == CanvasSelection::SingleGroup) {
        CanvasGroupDocumentOps::duplicateGroupAsUnit(this, asGroup(m_selectedItem));
        return;
    }
    if (m_selectionKind == CanvasSelection::SingleChild) {
        if (CanvasGroup* group = m_selectedItem ? groupById(m_selectedItem->parentGroupId()) : nullptr)
            CanvasGroupDocumentOps::duplicateIntoParentGroup(this, group);
        return;
    }
    for (CanvasItem* item : qAsConst(m_selectedItems))
        finishTextEditOf(item);
    const QByteArray document = serializeItems(itemsForClipboardExport(m_selectedItems));
    if (document.isEmpty())
        return;
    const QList<CanvasItem*> items = deserializeItems(document);
    if (items.isEmpty())
        return;
    QList<CanvasItem*> roots;
    for (CanvasItem* item : items) {
        if (item->parentGroupId() == 0)
            roots.append(item);
    }
    installDuplicatedItems(items, kStep, kStep, roots);
}
