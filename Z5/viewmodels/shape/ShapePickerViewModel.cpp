#include "ShapePickerViewModel.h"

#include "CanvasPaper.h"
#include "DorvikLog.h"
#include "ShapeFileService.h"
#include "ShapeMaterialApi.h"

namespace {
const int kShapeCatalogueType = 5;
}

ShapePickerViewModel::ShapePickerViewModel(QObject* parent)
    : CataloguePickerViewModel(parent),
      m_api(new ShapeMaterialApi(this)),
      m_files(new ShapeFileService(this)),
      m_downloads([this] { emit downloadingChanged(); })
{
    connect(m_api, &ShapeMaterialApi::categoryMaterialsReady, this, &ShapePickerViewModel::onApiReady);
    connect(m_api, &ShapeMaterialApi::categoryMaterialsFailed, this, &ShapePickerViewModel::onApiFailed);
    connect(m_files, &ShapeFileService::shapeReady, this, &ShapePickerViewModel::onShapeReady);
    connect(m_files, &ShapeFileService::shapeFailed, this, &ShapePickerViewModel::onShapeFailed);
}

void ShapePickerViewModel::load()
{
    setErrorMessage(QString());
    setState(QStringLiteral("loading"));
    m_api->fetchCategoryMaterials(kShapeCatalogueType, QString(), QString());
}

QVariantList ShapePickerViewModel::shapesByCategory(const QString& categoryId) const
{
    return categoryId.isEmpty() ? records() : recordsOfCategory(categoryId);
}

void ShapePickerViewModel::onShapeClick(const QString& shapeId)
{
    if (shapeId.isEmpty()) {
        emit downloadFailed(loadFailedText());
        return;
    }
    const QVariantMap shape = findShapeById(shapeId);
    if (shape.isEmpty()) {
        qCWarning(lcDorvik) << "[ShapePickerViewModel] onShapeClick: unknown id" << shapeId;
        emit downloadFailed(loadFailedText());
        return;
    }
    const QString fileKey = shape.value(QStringLiteral("file")).toString();
    if (fileKey.isEmpty()) {
        qCWarning(lcDorvik) << "[ShapePickerViewModel] onShapeClick: empty fileKey for" << shapeId;
        emit downloadFailed(loadFailedText());
        return;
    }
    downloadShape(fileKey, shape.value(QStringLiteral("name")).toString(), shapeId);
}

void ShapePickerViewModel::downloadShape(const QString& fileKey, const QString& displayName, const QString& shapeId)
{
    if (fileKey.isEmpty()) {
        emit downloadFailed(loadFailedText());
        return;
    }
    // Recorded before asking: the service may answer inside the call.
    m_downloads.begin(fileKey, displayName, shapeId);
    m_files->ensureShape(fileKey, displayName);
}

bool ShapePickerViewModel::placeOnCanvas(QObject* canvasPaper, const QString& fileKey)
{
    auto* paper = qobject_cast<CanvasPaper*>(canvasPaper);
    if (!paper || fileKey.isEmpty())
        return false;
    QByteArray svgData;
    if (!m_downloads.takePayload(fileKey, &svgData)) {
        qCWarning(lcDorvik) << "[ShapePickerViewModel] placeOnCanvas: no payload for" << fileKey;
        return false;
    }
    paper->createSvgShapeFromData(svgData, -1, -1);
    return true;
}

void ShapePickerViewModel::onApiReady(const QVariantList& categories, const QVariantList& shapes)
{
    setErrorMessage(QString());
    applyCatalogue(categories, shapes);
}

void ShapePickerViewModel::onApiFailed(const QString& error)
{
    setErrorMessage(error);
    setState(QStringLiteral("error"));
}

void ShapePickerViewModel::onShapeReady(const QString& fileKey, const QByteArray& svgData, const QString& displayName)
{
    const PickerDownloads::Finished finished = m_downloads.delivered(fileKey, svgData, displayName);
    emit downloadSucceeded(fileKey, finished.displayName, finished.assetId);
}

void ShapePickerViewModel::onShapeFailed(const QString& fileKey, const QString& error)
{
    m_downloads.finish(fileKey);
    qCWarning(lcDorvik) << "[ShapePickerViewModel] download failed:" << fileKey << error;
    emit downloadFailed(error);
}

// The failure is kept as its source and shown in the language of the moment.
QString ShapePickerViewModel::errorMessage() const
{
    return m_errorMessage.isEmpty() ? QString() : ShapeMaterialApi::shownError(m_errorMessage);
}

void ShapePickerViewModel::languageChanged()
{
    if (!m_errorMessage.isEmpty())
        emit errorMessageChanged();
}

void ShapePickerViewModel::setErrorMessage(const QString& message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}

QString ShapePickerViewModel::loadFailedText() const
{
    return tr("加载失败，请稍后重试");
}
