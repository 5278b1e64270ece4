#include "FontPickerViewModel.h"

#include "CanvasItem.h"
#include "DorvikLog.h"
#include "FontFileService.h"
#include "FontMaterialApi.h"

#include <QMetaObject>

namespace {
const int kFontCatalogueType = 2;
}

FontPickerViewModel::FontPickerViewModel(QObject* parent)
    : CataloguePickerViewModel(parent), m_api(new FontMaterialApi(this)), m_files(new FontFileService(this))
{
    connect(m_api, &FontMaterialApi::categoryMaterialsReady, this, &FontPickerViewModel::onApiReady);
    connect(m_api, &FontMaterialApi::categoryMaterialsFailed, this, &FontPickerViewModel::onApiFailed);
    connect(m_files, &FontFileService::fontReady, this, &FontPickerViewModel::onFontReady);
    connect(m_files, &FontFileService::fontFailed, this, &FontPickerViewModel::onFontFailed);
}

void FontPickerViewModel::load()
{
    setState(QStringLiteral("loading"));
    m_api->fetchCategoryMaterials(kFontCatalogueType);
}

QVariantList FontPickerViewModel::fontsByCategory(const QString& categoryId) const
{
    return recordsOfCategory(categoryId);
}

QVariantList FontPickerViewModel::primaryCategories(int maxCount) const
{
    if (maxCount <= 0)
        return {};
    return categories().mid(0, maxCount);
}

QVariantList FontPickerViewModel::moreCategories(int skipCount) const
{
    // A negative skip lists every category.
    const int from = qMax(0, skipCount);
    const QVariantList all = categories();
    if (from >= all.size())
        return {};
    return all.mid(from);
}

void FontPickerViewModel::applyFont(QObject* textItem, const QString& family, const QString& fontFile)
{
    CanvasItem* item = resolveTextItem(textItem);
    if (!item) {
        qCWarning(lcDorvik) << "[FontPickerViewModel] applyFont: invalid text item" << textItem;
        emit applyFailed(QStringLiteral("invalid text item"));
        return;
    }
    if (fontFile.isEmpty()) {
        clearPending();
        setApplying(false);
        applyLoadedFont(item, family, family);
        emit applySucceeded(family, family);
        return;
    }
    const bool familyChanged = m_pendingFamily != family;
    m_pendingTextItem = item;
    m_pendingFileKey = fontFile;
    m_pendingFamily = family;
    if (familyChanged)
        emit pendingFamilyChanged();
    setApplying(true);
    // The service may answer inside this call (a font it holds already).
    m_files->ensureFont(fontFile, family);
}

void FontPickerViewModel::onApiReady(const QVariantList& categories, const QVariantList& fonts)
{
    applyCatalogue(categories, fonts);
}

void FontPickerViewModel::onApiFailed(const QString& /*error*/)
{
    setState(QStringLiteral("error"));
}

void FontPickerViewModel::onFontReady(const QString& fileKey, const QString& renderFamily, const QString& displayName)
{
    if (m_pendingFileKey.isEmpty() || fileKey != m_pendingFileKey)
        return;
    applyToPending(renderFamily, displayName);
}

void FontPickerViewModel::onFontFailed(const QString& fileKey, const QString& error)
{
    if (m_pendingFileKey.isEmpty() || fileKey != m_pendingFileKey)
        return;
    setApplying(false);
    clearPending();
    qCWarning(lcDorvik) << "[FontPickerViewModel] applyFont failed:" << error;
    emit applyFailed(error);
}

void FontPickerViewModel::applyToPending(const QString& renderFamily, const QString& displayName)
{
    const QString shown = m_pendingFamily.isEmpty() ? displayName : m_pendingFamily;
    setApplying(false);
    CanvasItem* item = m_pendingTextItem.data();
    clearPending();
    if (!item) {
        qCWarning(lcDorvik) << "[FontPickerViewModel] applyToPending: text item gone";
        emit applyFailed(QStringLiteral("text item gone"));
        return;
    }
    applyLoadedFont(item, renderFamily, shown);
    emit applySucceeded(renderFamily, shown);
}

void FontPickerViewModel::clearPending()
{
    const bool hadFamily = !m_pendingFamily.isEmpty();
    m_pendingTextItem.clear();
    m_pendingFileKey.clear();
    m_pendingFamily.clear();
    if (hadFamily)
        emit pendingFamilyChanged();
}

void FontPickerViewModel::setApplying(bool applying)
{
    if (m_applying == applying)
        return;
    m_applying = applying;
    emit applyingChanged();
}

CanvasItem* FontPickerViewModel::resolveTextItem(QObject* object)
{
    auto* item = qobject_cast<CanvasItem*>(object);
    if (!item || item->itemType() != QLatin1String("CanvasText"))
        return nullptr;
    if (item->metaObject()->indexOfMethod("applyLoadedFont(QString,QString)") < 0)
        return nullptr;
    return item;
}

void FontPickerViewModel::applyLoadedFont(CanvasItem* item, const QString& renderFamily, const QString& displayName)
{
    QMetaObject::invokeMethod(item, "applyLoadedFont", Qt::DirectConnection, Q_ARG(QString, renderFamily),
                              Q_ARG(QString, displayName));
}
