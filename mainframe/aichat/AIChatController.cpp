// The controller as a whole: construction, the panel host, preparing and
// resetting the panel, the selections, the flags, the network state and
// the toasts of the chat.

#include "AIChatController.h"

#include "AIMessageStore.h"
#include "AiImageProcess.h"
#include "Common.h"
#include "DorvikLog.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "JxToast.h"
#include "WorkerThreadEnd.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QThread>
#include <QUrl>

QString localPathFromUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (url.isLocalFile())
        return url.toLocalFile();
    return trimmed;
}

AIChatController::AIChatController(QObject* parent)
    : QObject(parent), m_imageWorkers(lcDorvik, "AI chat: the picture worker")
{
    m_store = new AIMessageStore(this);
    createImageProcess();
    connect(JxHttp::notifyCenter(), &JxHttpNotifyCenter::sig_refreshToken, this, [this] {
        ensureCurrentUser();
        loadMessages();
    });
}

// The record lets the picture worker's thread go (it is not waited for).
AIChatController::~AIChatController() = default;

void AIChatController::createImageProcess()
{
    auto* thread = new QThread(this);
    if (!m_imageWorkers.add(thread)) {
        // The program's end has begun: no worker; conversions fail.
        delete thread;
        return;
    }
    auto* worker = new AiImageProcess(nullptr);
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(this, &AIChatController::sig_imageConverToSVG, worker, &AiImageProcess::slot_imageConverToSVG);
    connect(worker, &AiImageProcess::sig_imageToSVGResult, this, &AIChatController::onImageToSvgResult);
    connect(worker, &AiImageProcess::sig_imageRefused, this, [this](const QString& text) { m_imageRefusal = text; });
    m_imageProcess = worker;
    m_imageProcessThread = thread;
    thread->start(QThread::InheritPriority);
}

QString AIChatController::languageCode() const
{
    return Common::Instance()->getLanguageCode();
}

QWidget* AIChatController::mainWindow() const
{
    return m_host.mainWindow ? m_host.mainWindow() : nullptr;
}

void AIChatController::showToast(const QString& text) const
{
    if (QWidget* window = mainWindow())
        Jxen::JxToast::showToastEx(text, Jxen::JxToastEx::ToastType(4), window, false, 3000);
}

void AIChatController::attachWidget(QQuickWidget* widget)
{
    m_quickWidget = widget;
    if (widget)
        syncContext();
}

QQuickWidget* AIChatController::attachedWidget() const
{
    return m_quickWidget.data();
}

void AIChatController::syncContext() const
{
    QQuickWidget* widget = m_quickWidget;
    if (!widget || !widget->rootContext())
        return;
    const QString code = languageCode();
    widget->rootContext()->setContextProperty(QStringLiteral("mainWindowCpp"), const_cast<AIChatController*>(this));
    widget->rootContext()->setContextProperty(QStringLiteral("aiChatI18n"), code);
    if (QQuickItem* root = widget->rootObject())
        root->setProperty("i18n", code);
}

void AIChatController::prepareForDisplay()
{
    ensureCurrentUser();
    if (m_messages.isEmpty() && !m_messagesLoading)
        loadMessages();
    if (!m_styleGroupsRequested)
        requestStyleGroups();
    syncContext();
}

void AIChatController::resetPanelState()
{
    closeImagePreview();
    m_selectImgStyleId = 0;
    if (!m_styleGroups.isEmpty() && !m_styleGroups.first().styleList.isEmpty())
        m_selectImgStyleId = m_styleGroups.first().styleList.first().id;
    m_selectedScaleType = 0;
    m_selectedImageCount = 1;
    emit selectImgStyleIdChanged();
    emit selectedScaleTypeChanged();
    emit selectedImageCountChanged();
}

void AIChatController::selectImageStyle(qlonglong styleId)
{
    m_selectImgStyleId = styleId;
    emit selectImgStyleIdChanged();
}

void AIChatController::selectScaleStyle(qlonglong scaleType)
{
    m_selectedScaleType = int(scaleType);
    emit selectedScaleTypeChanged();
}

void AIChatController::selectCount(qlonglong count)
{
    m_selectedImageCount = count < 2 ? 1 : int(count);
    emit selectedImageCountChanged();
}

void AIChatController::setGenerationInFlight(bool on)
{
    if (m_generationInFlight == on)
        return;
    m_generationInFlight = on;
    emit generationInFlightChanged();
}

void AIChatController::setAiNetworkUnavailable(bool on)
{
    if (m_aiNetworkUnavailable == on)
        return;
    m_aiNetworkUnavailable = on;
    emit aiNetworkUnavailableChanged();
}

void AIChatController::setAiNetworkRefreshing(bool on)
{
    if (m_aiNetworkRefreshing == on)
        return;
    m_aiNetworkRefreshing = on;
    emit aiNetworkRefreshingChanged();
}

void AIChatController::resetPreviewImageState()
{
    m_previewReceiveId = 0;
    m_previewStyleId = 0;
    m_previewStyleType = 0;
    m_previewSource.clear();
    m_previewImageUrl.clear();
    m_previewImageScale = 0;
}

void AIChatController::closeImagePreview()
{
    if (m_previewPopup) {
        m_previewPopup->close();
        return;
    }
    resetPreviewImageState();
    emit previewImageChanged();
}

void AIChatController::onPreviewDestroyed()
{
    m_previewPopup = nullptr;
    resetPreviewImageState();
    emit previewImageChanged();
}

// The reachability check asks the application server for the style
// catalogue: any well-formed JSON answer means the server is reachable.
void AIChatController::refreshAiChatNetworkState()
{
    if (m_aiNetworkRefreshing)
        return;
    ensureCurrentUser();
    setAiNetworkRefreshing(true);
    auto* client = new JxHttp(this, true);
    auto finish = [this, client](bool reachable) {
        client->deleteLater();
        setAiNetworkRefreshing(false);
        if (reachable) {
            setAiNetworkUnavailable(false);
            if (!m_styleGroupsRequested || m_imageStyleList.isEmpty())
                requestStyleGroups();
        } else if (m_aiNetworkUnavailable) {
            showToast(QCoreApplication::translate("SubBridge", "cut_NetworkError"));
        }
    };
    connect(client, &JxHttp::signalReceiveResults, this, [finish](const QString&, const QByteArray& body) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
        finish(error.error == QJsonParseError::NoError && doc.isObject());
    });
    connect(client, &JxHttp::signalHttpError, this, [finish](const QString& message) {
        qCWarning(lcDorvik) << "AI network check failed:" << message;
        finish(false);
    });
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    client->get(QStringLiteral("HTTP_REQUEST_AI_NETWORK_CHECK"),
                Common::Instance()->getHost() + QStringLiteral("/ai/preset/style/queryTypeGroupList"));
}
