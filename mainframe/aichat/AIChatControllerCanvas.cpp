// The picture preview window and adding a picture to the design: the
// picture is found on disk (from the cache, or downloaded first), converted
// once on the worker and handed to the main window by sig_addSvgData.

#include "AIChatController.h"

#include "DorvikLog.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QUrl>
#include <QWidget>

namespace {

QString at(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

bool fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace

void AIChatController::showImagePreview(qlonglong receiveId, qlonglong styleId, int styleType, const QString& imageUrl,
                                        int imageScale, const QString& source)
{
    QWidget* window = mainWindow();
    if (!window || imageUrl.trimmed().isEmpty())
        return;
    m_previewReceiveId = receiveId;
    m_previewStyleId = styleId;
    m_previewStyleType = styleType;
    m_previewSource = source.trimmed();
    m_previewImageUrl = imageUrl.trimmed();
    m_previewImageScale = imageScale;
    emit previewImageChanged();
    const QString code = languageCode();
    if (!m_previewPopup) {
        if (!m_host.createPreviewWindow)
            return;
        const AIChatPreviewWindow created = m_host.createPreviewWindow(window);
        if (!created.frame || !created.view)
            return;
        m_previewPopup = created.frame;
        QQuickWidget* view = created.view;
        view->rootContext()->setContextProperty(QStringLiteral("mainWindowCpp"), this);
        if (view->engine() && view->engine()->rootContext())
            view->engine()->rootContext()->setContextProperty(QStringLiteral("aiChatI18n"), code);
        view->setSource(QUrl(QStringLiteral("qrc:/ui/qml/AI/AIImagePreviewPopup.qml")));
        connect(created.frame, &QObject::destroyed, this, &AIChatController::onPreviewDestroyed);
    }
    QWidget* popup = m_previewPopup;
    if (QQuickWidget* view = popup->findChild<QQuickWidget*>()) {
        if (QQuickItem* root = view->rootObject())
            root->setProperty("i18n", code);
    }
    popup->setGeometry(window->rect());
    popup->show();
    popup->raise();
    popup->activateWindow();
}

void AIChatController::addPreviewImageToCanvas()
{
    const QString url = m_previewImageUrl.trimmed();
    if (url.isEmpty())
        return;
    addToCanvas(m_previewReceiveId, m_previewStyleId, url);
    if (m_previewSource == QLatin1String("chat") && m_host.reportEvent) {
        QJsonObject page;
        page.insert(QStringLiteral("page_code"), QStringLiteral("dorpc00053"));
        page.insert(QStringLiteral("page_name"), QStringLiteral("AImake"));
        page.insert(QStringLiteral("page_title"), QStringLiteral("AI创作"));
        const AIChatStyleItem style = getStyleItemForId(m_previewStyleId);
        QString tagName;
        switch (m_previewStyleType) {
        case 1: tagName = tr("cut_Pen"); break;
        case 2: tagName = tr("cut_CutAfterPrint"); break;
        default: tagName = tr("cut_Cutting"); break;
        }
        QJsonObject element;
        element.insert(QStringLiteral("element_type"), QStringLiteral("button"));
        element.insert(QStringLiteral("element_name"), QStringLiteral("photo_add"));
        element.insert(QStringLiteral("element_title"), QStringLiteral("图像添加"));
        element.insert(QStringLiteral("resource_type"), QStringLiteral("AI创作"));
        element.insert(QStringLiteral("resource_id"), QString::number(m_previewStyleId));
        element.insert(QStringLiteral("resource_name"), style.name);
        element.insert(QStringLiteral("tag_id"), m_previewStyleType);
        element.insert(QStringLiteral("tag_name"), tagName);
        m_host.reportEvent(QStringLiteral("PCElementClick"), page, element);
    }
    closeImagePreview();
}

void AIChatController::addToCanvas(qlonglong receiveId, qlonglong styleId, const QString& imageUrl)
{
    const QString url = imageUrl.trimmed();
    if (url.isEmpty() || !m_host.hasCanvasManager || !m_host.hasCanvasManager())
        return;
    const int style = styleTypeForId(styleId);
    const QString direct = localPathFromUrl(url);
    if (fileExists(direct)) {
        convertImageToSvgOnce(direct, style, styleId);
        return;
    }
    ensureCurrentUser();
    QVariantMap message = findReceiveMessage(m_messageList, receiveId, m_currentUserKey);
    if (message.isEmpty())
        message = findReceiveMessage(m_historyMessages, receiveId, m_currentUserKey);
    if (message.isEmpty()) {
        qCWarning(lcDorvik) << "add AI image to canvas failed: receive message missing" << receiveId;
        return;
    }
    message = resolveMessageImageSources(message);
    QString userKey = message.value(QStringLiteral("userId")).toString();
    if (userKey.isEmpty())
        userKey = m_currentUserKey;
    const QStringList shown = message.value(QStringLiteral("imageUrls")).toStringList();
    QStringList network = message.value(QStringLiteral("networkImageUrls")).toStringList();
    QStringList local = message.value(QStringLiteral("localImageUrls")).toStringList();
    const QStringList ids = message.value(QStringLiteral("imageIds")).toStringList();
    const int n = qMax(shown.size(), qMax(network.size(), local.size()));
    int index = 0;
    for (int i = 0; i < n; ++i) {
        if (url == at(shown, i).trimmed() || url == at(network, i).trimmed() || url == at(local, i).trimmed()) {
            index = i;
            break;
        }
    }
    const QString cached = at(local, index).trimmed();
    if (!cached.isEmpty() && fileExists(localPathFromUrl(cached))) {
        convertImageToSvgOnce(cached, style, styleId);
        return;
    }
    QString net = at(network, index).trimmed();
    if (net.isEmpty())
        net = url;
    const QUrl parsed(net, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.isLocalFile() || parsed.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcDorvik) << "add AI image to canvas failed: invalid image url" << net;
        return;
    }
    const int size = qMax(n, index + 1);
    while (network.size() < size)
        network.append(QString());
    while (local.size() < size)
        local.append(QString());
    if (network.at(index).trimmed().isEmpty())
        network[index] = net;
    const QString path = imageCacheFilePath(userKey, receiveId, at(ids, index), net, index);
    if (fileExists(path)) {
        const QString fileUrl = QUrl::fromLocalFile(path).toString();
        applyCachedImageUrl(userKey, receiveId, index, fileUrl);
        convertImageToSvgOnce(fileUrl, style, styleId);
        return;
    }
    const QString key = imageDownloadKey(userKey, receiveId, index);
    if (m_pendingCanvasAdds.contains(key))
        return;
    m_pendingCanvasAdds.insert(key, {{QStringLiteral("style"), style}, {QStringLiteral("styleId"), styleId}});
    message.insert(QStringLiteral("networkImageUrls"), network);
    message.insert(QStringLiteral("localImageUrls"), local);
    scheduleImageCacheDownload(message, index);
    if (!m_imageCacheDownloadKeys.contains(key) && !fileExists(path)) {
        m_pendingCanvasAdds.remove(key);
        qCWarning(lcDorvik) << "add AI image to canvas failed: cache download not scheduled" << receiveId << index;
    }
}

void AIChatController::convertImageToSvgOnce(const QString& image, int style, qlonglong styleId)
{
    const QString path = localPathFromUrl(image);
    if (!fileExists(path)) {
        qCWarning(lcDorvik) << "add AI image to canvas failed: local image missing" << image;
        return;
    }
    const QString key = QStringLiteral("%1|%2|%3").arg(path).arg(style).arg(styleId);
    if (m_convertingImageKeys.contains(key))
        return;
    if (Jxen::programEnded() || m_imageProcess.isNull()) {
        // The program's end has begun (or the worker went with it): the
        // picture is not converted, as one that failed.
        qCWarning(lcDorvik) << "add AI image to canvas failed: the program is ending";
        showToast(tr("失败"));
        return;
    }
    m_convertingImageKeys.insert(key);
    m_convertingImageOrder.append(key);
    emit sig_imageConverToSVG(path, style, styleId);
}

void AIChatController::onImageToSvgResult(const QByteArray& svgData, bool statues, qlonglong styleId)
{
    if (!m_convertingImageOrder.isEmpty())
        m_convertingImageKeys.remove(m_convertingImageOrder.takeFirst());
    QString name = QStringLiteral("123");
    for (const QVariant& value : qAsConst(m_imageStyleList)) {
        const QVariantMap style = value.toMap();
        if (style.value(QStringLiteral("id")).toLongLong() != styleId)
            continue;
        switch (style.value(QStringLiteral("type")).toInt()) {
        case 1: name = tr("cut_pen"); break;
        case 2: name = tr("cut_PrintThenCut"); break;
        default: name = tr("cut_base"); break;
        }
        break;
    }
    const QString refusal = m_imageRefusal;
    m_imageRefusal.clear();
    if (statues && !svgData.isEmpty())
        emit sig_addSvgData(svgData, name, styleId, true);
    else
        showToast(refusal.isEmpty() ? tr("失败") : refusal);
}
