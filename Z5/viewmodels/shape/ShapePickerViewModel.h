#pragma once
// The view model of the shape panel: the whole shape catalogue (type 5) in
// one request, filtered by category in memory, and the download of a
// clicked shape's SVG document, which the panel then places on the canvas
// paper as an SVG shape item at the paper's default place.
//
// Load states as CataloguePickerViewModel says; on "error" `errorMessage`
// holds the reason, in the language of the moment (it changes with a
// language chosen in place). A failed download only sends downloadFailed; the state
// stays.
//
// The SVG bytes of a download are kept until placeOnCanvas takes them (so
// every placement needs a download or the file service's cache again).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "CataloguePickerViewModel.h"
#include "PickerDownloads.h"

class ShapeFileService;
class ShapeMaterialApi;

class ShapePickerViewModel : public CataloguePickerViewModel {
    Q_OBJECT
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QVariantList shapes READ shapes NOTIFY dataChanged)
    Q_PROPERTY(QStringList downloadingIds READ downloadingIds NOTIFY downloadingChanged)

public:
    explicit ShapePickerViewModel(QObject* parent = nullptr);

    QString errorMessage() const;
    QVariantList shapes() const { return records(); }
    QStringList downloadingIds() const { return m_downloads.ids(); }

    void load() override;
    Q_INVOKABLE QVariantList shapesByCategory(const QString& categoryId) const;
    Q_INVOKABLE void onShapeClick(const QString& shapeId);
    Q_INVOKABLE void downloadShape(const QString& fileKey, const QString& displayName = QString(),
                                   const QString& shapeId = QString());
    Q_INVOKABLE bool isDownloading(const QString& shapeIdOrFileKey) const
    {
        return m_downloads.contains(shapeIdOrFileKey);
    }
    Q_INVOKABLE bool placeOnCanvas(QObject* canvasPaper, const QString& fileKey);
    // The first shape record whose "id" is the id; empty when none is.
    QVariantMap findShapeById(const QString& id) const { return recordById(id); }

signals:
    void errorMessageChanged();
    void downloadingChanged();
    void downloadSucceeded(QString fileKey, QString displayName, QString shapeId);
    void downloadFailed(QString error);

protected:
    void languageChanged() override;

private:
    void onApiReady(const QVariantList& categories, const QVariantList& shapes);
    void onApiFailed(const QString& error);
    void onShapeReady(const QString& fileKey, const QByteArray& svgData, const QString& displayName);
    void onShapeFailed(const QString& fileKey, const QString& error);
    void setErrorMessage(const QString& message);
    QString loadFailedText() const;

    ShapeMaterialApi* m_api = nullptr;
    ShapeFileService* m_files = nullptr;
    QString m_errorMessage;  // the failure's source (ShapeMaterialApi::shownError)
    PickerDownloads m_downloads;
};
