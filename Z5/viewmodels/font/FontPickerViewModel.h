#pragma once
// The view model of the font pop-up: the font catalogue (type 2) by
// category, and the application of a picked font to a text item.
//
// Load states as CataloguePickerViewModel says; a failure keeps no reason.
//
// applyFont(textItem, family, fontFile): the text item is a CanvasItem whose
// itemType is "CanvasText" and that offers applyLoadedFont(QString,
// QString); anything else fails with "invalid text item". An empty file key
// applies the family at once. Otherwise the application waits for the font
// file service: at most one application is pending, a newer one replaces it
// (the older item keeps its font), answers for other file keys are ignored,
// and an item destroyed meanwhile is never touched ("text item gone").

#include <QPointer>
#include <QString>
#include <QVariantList>

#include "CataloguePickerViewModel.h"

class CanvasItem;
class FontFileService;
class FontMaterialApi;

class FontPickerViewModel : public CataloguePickerViewModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList fonts READ fonts NOTIFY dataChanged)
    Q_PROPERTY(bool applying READ applying NOTIFY applyingChanged)
    Q_PROPERTY(QString pendingFamily READ pendingFamily NOTIFY pendingFamilyChanged)

public:
    explicit FontPickerViewModel(QObject* parent = nullptr);

    QVariantList fonts() const { return records(); }
    bool applying() const { return m_applying; }
    QString pendingFamily() const { return m_pendingFamily; }

    void load() override;
    Q_INVOKABLE QVariantList fontsByCategory(const QString& categoryId) const;
    Q_INVOKABLE QVariantList primaryCategories(int maxCount = 5) const;
    Q_INVOKABLE QVariantList moreCategories(int skipCount = 5) const;
    Q_INVOKABLE void applyFont(QObject* textItem, const QString& family, const QString& fontFile);

signals:
    void applyingChanged();
    void pendingFamilyChanged();
    void applySucceeded(QString renderFamily, QString displayName);
    void applyFailed(QString error);

private:
    void onApiReady(const QVariantList& categories, const QVariantList& fonts);
    void onApiFailed(const QString& error);
    void onFontReady(const QString& fileKey, const QString& renderFamily, const QString& displayName);
    void onFontFailed(const QString& fileKey, const QString& error);
    void applyToPending(const QString& renderFamily, const QString& displayName);
    void clearPending();
    void setApplying(bool applying);
    static CanvasItem* resolveTextItem(QObject* object);
    static void applyLoadedFont(CanvasItem* item, const QString& renderFamily, const QString& displayName);

    FontMaterialApi* m_api = nullptr;
    FontFileService* m_files = nullptr;
    bool m_applying = false;
    QPointer<CanvasItem> m_pendingTextItem;
    QString m_pendingFileKey;
    QString m_pendingFamily;
};
