#pragma once
// The controller behind the AI chat panel beside the design canvas: the
// QML panel (context name "mainWindowCpp") reads its properties, calls its
// invokables and follows its signals. It owns the conversation of the
// current user, the preset style catalogue, the panel's selections, the
// picture cache bookkeeping, the picture conversion worker and its thread,
// and the flags behind the panel's busy and offline states.
//
// Every asynchronous request captures its kind's counter (and, where it
// touches the conversation, the user epoch and key) and is applied only
// while they are unchanged; a change of user advances all of them.
//
// GUI thread only; the worker lives on its own thread and is reached by
// queued signals. The destructor does not wait for that thread: it is asked
// to quit and let go (a conversion in hand ends on its own), and it and its
// worker delete themselves once it has finished. Should the controller be
// there when the program ends, the end lets the thread go and gives it its
// one bound; from the end on no conversion starts (made then, the controller
// makes no worker), and a picture asked for fails as an unconverted one.

#include "AIChatHost.h"
#include "AIChatMessageData.h"
#include "AIChatReplies.h"
#include "AIChatStyleItem.h"
#include "WorkerThreadEnd.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class AIMessageStore;
class AiImageProcess;
class JxHttp;
class QQuickWidget;
class QThread;
class QWidget;

// A URL text as a local path: the file path of a "file:" URL, otherwise the
// trimmed text itself (empty stays empty).
QString localPathFromUrl(const QString& text);

class AIChatController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList messageList READ messageList NOTIFY messageListChanged)
    Q_PROPERTY(QVariantList historyGalleryRows READ historyGalleryRows NOTIFY historyGalleryRowsChanged)
    Q_PROPERTY(bool historyHasMore READ historyHasMore NOTIFY historyHasMoreChanged)
    Q_PROPERTY(bool historyLoadingMore READ historyLoadingMore NOTIFY historyLoadingMoreChanged)
    Q_PROPERTY(QVariantList imageStyleList READ imageStyleList NOTIFY imageStyleListChanged)
    Q_PROPERTY(QVariantList imageStyleGroup READ imageStyleGroup NOTIFY imageStyleGroupChanged)
    Q_PROPERTY(qlonglong selectImgStyleId READ selectImgStyleId NOTIFY selectImgStyleIdChanged)
    Q_PROPERTY(int selectedScaleType READ selectedScaleType NOTIFY selectedScaleTypeChanged)
    Q_PROPERTY(int selectedImageCount READ selectedImageCount NOTIFY selectedImageCountChanged)
    Q_PROPERTY(bool generationInFlight READ generationInFlight NOTIFY generationInFlightChanged)
    Q_PROPERTY(bool aiNetworkUnavailable READ aiNetworkUnavailable NOTIFY aiNetworkUnavailableChanged)
    Q_PROPERTY(bool aiNetworkRefreshing READ aiNetworkRefreshing NOTIFY aiNetworkRefreshingChanged)
    Q_PROPERTY(QString previewImageUrl READ previewImageUrl NOTIFY previewImageChanged)
    Q_PROPERTY(int previewImageScale READ previewImageScale NOTIFY previewImageChanged)

public:
    explicit AIChatController(QObject* parent = nullptr);
    ~AIChatController() override;

    // The windows above the chat (see AIChatHost.h).
    void setHost(const AIChatHost& host) { m_host = host; }

    QVariantList messageList() const { return m_messageList; }
    QVariantList historyGalleryRows() const { return m_historyGalleryRows; }
    bool historyHasMore() const { return m_historyHasMore; }
    bool historyLoadingMore() const { return m_historyLoadingMore; }
    QVariantList imageStyleList() const { return m_imageStyleList; }
    QVariantList imageStyleGroup() const { return m_imageStyleGroup; }
    qlonglong selectImgStyleId() const { return m_selectImgStyleId; }
    int selectedScaleType() const { return m_selectedScaleType; }
    int selectedImageCount() const { return m_selectedImageCount; }
    bool generationInFlight() const { return m_generationInFlight; }
    bool aiNetworkUnavailable() const { return m_aiNetworkUnavailable; }
    bool aiNetworkRefreshing() const { return m_aiNetworkRefreshing; }
    QString previewImageUrl() const { return m_previewImageUrl; }
    int previewImageScale() const { return m_previewImageScale; }

    // --- Panel host ---
    void attachWidget(QQuickWidget* widget);
    QQuickWidget* attachedWidget() const;
    void prepareForDisplay();
    void resetPanelState();

    // --- Preset styles ---
    void requestStyleGroups();
    QVariantList flattenStyleGroups(const QList<AIChatStyleGroup>& groups) const;
    AIChatStyleItem getStyleItemForId(qlonglong id) const;
    int styleTypeForId(qlonglong id) const;
    QList<AIChatStyleGroup> styleGroups() const { return m_styleGroups; }

    // --- Flags ---
    void setGenerationInFlight(bool on);
    void setAiNetworkUnavailable(bool on);
    void setAiNetworkRefreshing(bool on);
    void resetPreviewImageState();

    // --- Text to image ---
    void sendMessageInternal(const QString& text, qlonglong styleId, int scaleType, int imageCount);
    void removeTransientMessage(const QString& transientId);
    void patchTransientMessage(const QString& transientId, const QVariantMap& patch);
    bool replaceReceiveMessageInList(QVariantList& list, qlonglong receiveId, const QVariantMap& message) const;
    QString imageRatioPreset(int scaleType) const;

    // --- Conversation and history ---
    QString currentUserKey() const;
    void ensureCurrentUser();
    void loadMessages();
    QVariantList buildDisplayMessages(const QVariantList& messages) const;
    QVariantList buildHistoryGalleryRows(const QVariantList& history) const;
    void resetHistoryGallery();
    QVariantList loadedMessages() const { return m_messages; }
    QVariantList historyMessages() const { return m_historyMessages; }
    int historyCount() const { return m_historyCount; }
    bool messagesLoading() const { return m_messagesLoading; }
    QString shownUserKey() const { return m_currentUserKey; }

    // --- Picture cache ---
    QString imageCacheDir(const QString& userKey) const;
    QString imageCacheFilePath(const QString& userKey, qlonglong receiveId, const QString& imageId,
                               const QString& networkUrl, int index) const;
    QVariantMap resolveMessageImageSources(const QVariantMap& message) const;
    QVariantList resolveMessageImageSourcesInList(const QVariantList& messages) const;
    void scheduleImageCacheSyncForMessage(const QVariantMap& message);
    void scheduleImageCacheSyncForMessages(const QVariantList& messages);
    void scheduleImageCacheDownload(const QVariantMap& message, int index);
    void applyCachedImageUrl(const QString& userKey, qlonglong receiveId, int index, const QString& localUrl);
    static QString imageDownloadKey(const QString& userKey, qlonglong receiveId, int index);
    QVariantMap findReceiveMessage(const QVariantList& list, qlonglong receiveId, const QString& userKey) const;
    // The wait before a failed picture download is tried again (1500 ms).
    void setImageCacheRetryDelay(int ms) { m_imageCacheRetryDelayMs = ms; }
    QSet<QString> imageCacheDownloadKeys() const { return m_imageCacheDownloadKeys; }
    int activeImageCacheDownloads() const { return m_activeImageCacheDownloads; }
    int queuedImageCacheDownloads() const { return m_imageCacheDownloadQueue.size(); }
    QHash<QString, QVariantMap> pendingCanvasAdds() const { return m_pendingCanvasAdds; }

    // --- Adding to the canvas ---
    void convertImageToSvgOnce(const QString& image, int style, qlonglong styleId);
    QSet<QString> convertingImageKeys() const { return m_convertingImageKeys; }
    QWidget* previewWindow() const { return m_previewPopup; }

    // --- Feedback ---
    void requestReceiveFeedback(qlonglong receiveId, int feedbackType, const QString& reason);
    void updateReceiveFeedback(qlonglong receiveId, bool isLike, bool isUnLike);
    QSet<qlonglong> feedbackInFlight() const { return m_feedbackInFlight; }
    // The reasons offered after a dislike.
    static QVariantList dislikeReasons();

    // Notifiers: each only emits its signal.
    void notifySelectImgStyleIdChanged() { emit selectImgStyleIdChanged(); }
    void notifySelectedScaleTypeChanged() { emit selectedScaleTypeChanged(); }
    void notifySelectedImageCountChanged() { emit selectedImageCountChanged(); }
    void notifyImageStyleListChanged() { emit imageStyleListChanged(); }
    void notifyImageStyleGroupChanged() { emit imageStyleGroupChanged(); }
    void notifyAiNetworkUnavailableChanged() { emit aiNetworkUnavailableChanged(); }
    void notifyAiNetworkRefreshingChanged() { emit aiNetworkRefreshingChanged(); }
    void notifyMessageListChanged() { emit messageListChanged(); }
    void notifyHistoryGalleryRowsChanged() { emit historyGalleryRowsChanged(); }
    void notifyHistoryHasMoreChanged() { emit historyHasMoreChanged(); }
    void notifyHistoryLoadingMoreChanged() { emit historyLoadingMoreChanged(); }
    void notifyGenerationInFlightChanged() { emit generationInFlightChanged(); }
    void notifyPreviewImageChanged() { emit previewImageChanged(); }

    Q_INVOKABLE void sendMessage(const QString& text);
    Q_INVOKABLE void reSendMessage(const QVariantMap& message);
    Q_INVOKABLE void regenerate(qlonglong receiveId);
    Q_INVOKABLE void addToCanvas(qlonglong receiveId, qlonglong styleId, const QString& imageUrl);
    Q_INVOKABLE void refreshMessageImage(qlonglong receiveId, const QString& imageUrl);
    Q_INVOKABLE void like(qlonglong receiveId);
    Q_INVOKABLE void unlike(qlonglong receiveId);
    Q_INVOKABLE void selectImageStyle(qlonglong styleId);
    Q_INVOKABLE void selectScaleStyle(qlonglong scaleType);
    Q_INVOKABLE void selectCount(qlonglong count);
    Q_INVOKABLE void showImagePreview(qlonglong receiveId, qlonglong styleId, int styleType, const QString& imageUrl,
                                      int imageScale, const QString& source);
    Q_INVOKABLE void closeImagePreview();
    Q_INVOKABLE void addPreviewImageToCanvas();
    Q_INVOKABLE void loadMoreHistory();
    Q_INVOKABLE void refreshAiChatNetworkState();

signals:
    void messageListChanged();
    void historyGalleryRowsChanged();
    void historyHasMoreChanged();
    void historyLoadingMoreChanged();
    void imageStyleListChanged();
    void imageStyleGroupChanged();
    void selectImgStyleIdChanged();
    void selectedScaleTypeChanged();
    void selectedImageCountChanged();
    void previewImageChanged();
    void generationInFlightChanged();
    void aiNetworkUnavailableChanged();
    void aiNetworkRefreshingChanged();
    void receiveFeedbackChanged(qlonglong receiveId, bool isLike, bool isUnLike);
    void sig_imageConverToSVG(QString imagePath, int style, qlonglong styleId);
    void sig_addSvgData(QByteArray byte, QString name, qlonglong styleId, bool showCanvas = true);

private:
    void createImageProcess();
    void syncContext() const;
    QString languageCode() const;
    QWidget* mainWindow() const;
    void showToast(const QString& text) const;
    void onImageToSvgResult(const QByteArray& svgData, bool statues, qlonglong styleId);
    void onPreviewDestroyed();

    // Text to image.
    void onGenerateReply(JxHttp* client, qint64 epoch, const QString& userKey, const QString& transientId,
                         const AIChatMessageData& sent, const QByteArray& body);
    void applyGenerateFailure(qint64 epoch, const QString& userKey, const QString& transientId, const char* key);
    bool isCurrent(qint64 epoch, const QString& userKey) const;

    // Picture cache.
    void startNextImageCacheDownloads();
    void startImageCacheDownload(const QVariantMap& task);
    void retryImageCacheDownload(const QVariantMap& task, const QString& reason);
    void finishActiveDownload();
    bool applyCachedImageUrlInList(QVariantList& list, const QString& userKey, qlonglong receiveId, int index,
                                   const QString& localUrl, QVariantMap* last) const;

    // Feedback.
    bool patchFeedbackInList(QVariantList& list, qlonglong receiveId, bool isLike, bool isUnLike) const;

    AIChatHost m_host;
    QPointer<QQuickWidget> m_quickWidget;
    QPointer<QWidget> m_previewPopup;
    AIMessageStore* m_store = nullptr;
    QVariantList m_messages;
    QVariantList m_messageList;
    QVariantList m_historyMessages;
    QVariantList m_historyGalleryRows;
    QVariantList m_imageStyleList;
    QVariantList m_imageStyleGroup;
    QList<AIChatStyleGroup> m_styleGroups;
    QString m_currentUserKey;
    qint64 m_selectImgStyleId = 0;
    int m_selectedScaleType = 0;
    int m_selectedImageCount = 1;
    qint64 m_previewReceiveId = 0;
    qint64 m_previewStyleId = 0;
    int m_previewStyleType = 0;
    QString m_previewSource;
    QString m_previewImageUrl;
    int m_previewImageScale = 0;
    bool m_generationInFlight = false;
    bool m_aiNetworkUnavailable = false;
    bool m_aiNetworkRefreshing = false;
    bool m_messagesLoading = false;
    bool m_styleGroupsRequested = false;
    int m_historyCount = 0;
    bool m_historyHasMore = false;
    bool m_historyLoadingMore = false;
    qint64 m_userEpoch = 0;
    qint64 m_messagesLoadGeneration = 0;
    qint64 m_historyLoadGeneration = 0;
    qint64 m_regenerateGeneration = 0;
    qint64 m_styleGroupGeneration = 0;
    QSet<QString> m_imageCacheDownloadKeys;
    QHash<QString, QVariantMap> m_pendingCanvasAdds;
    QSet<QString> m_convertingImageKeys;
    QStringList m_convertingImageOrder;
    // Why the picture the next failed conversion answers was refused by the
    // picture loader (told before the answer), shown instead of the general
    // failure.
    QString m_imageRefusal;
    QVariantList m_imageCacheDownloadQueue;
    int m_activeImageCacheDownloads = 0;
    int m_imageCacheRetryDelayMs = 1500;
    QSet<qlonglong> m_feedbackInFlight;
    // Both go with the thread, also when the program's end lets it go.
    QPointer<AiImageProcess> m_imageProcess;
    QPointer<QThread> m_imageProcessThread;
    Jxen::WorkerThreads m_imageWorkers;
};
