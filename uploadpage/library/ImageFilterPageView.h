#pragma once
// Page 0 of the upload window: the file choice area on top, then the user's
// image library in two lists, local (the upload history) and cloud (the
// server's "/userImage/queryPage"), toggled by two buttons, with a count
// label and an empty-state panel. Lists grow 15 records at a time by scroll
// or wheel; a tile opens a detail pop-up, adds the image to the canvas or
// deletes it after a confirmation.
//
// Cloud requests carry the account token; each remembers the account (user id
// and token) it was sent for, and a reply arriving after a logout or another
// login is dropped; a logout also deletes the outstanding list clients.
// Local deletion removes the cache files named after the id only when the id
// is the 32 hexadecimal digits the local save makes.
//
// The toast timer is injectable (setToastCloseDelay) for tests.

#include "ImageData.h"
#include "ImageDetailItem.h"
#include "SourceImageInfo.h"
#include "UploadPopups.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class ImageDetailItem;
class ImageDetailWidget;
class JxHttp;
class QButtonGroup;
class QLabel;
class QLayout;
class QScrollArea;
class QStackedWidget;
class UploadPageView;

namespace Jxen {
class JxFlowLayout;
}

class ImageFilterPageView : public QWidget {
    Q_OBJECT
public:
    ImageFilterPageView(QWidget* parent, int listKind);

    static constexpr int kPageSize = 15;

    void setShowType(int type);
    // The canvas's answer to an addition: taken (true) only while the
    // library's own "+" waits for one.
    bool loadSVGSuccess(bool ok);
    bool addingToCanvas() const { return m_addingToCanvas; }
    void updateLocalImgData(const SourceImageInfo& info);
    void getImageDataByName(const QString& name, const QString& id);

    // True for the 32 lower- or upper-case hexadecimal digits of a local id.
    static bool isLocalCacheId(const QString& id);

    // State, for the window and for tests.
    int listKind() const { return m_listKind; }
    int cloudPageNumber() const { return m_cloudPage; }
    int localPageNumber() const { return m_localPage; }
    int shownTotal() const { return m_shownTotal; }
    int cloudTotal() const { return m_cloudTotal; }
    QStringList cloudIds() const { return m_cloudIds; }
    QSet<QString> localIds() const { return m_localIds; }
    QHash<QString, ImageDetailItem*> cloudTiles() const { return m_cloudTiles; }
    QHash<QString, ImageDetailItem*> localTiles() const { return m_localTiles; }
    ImageDetailWidget* detailPopup() const { return m_detail; }
    UploadPageView* filePage() const { return m_filePage; }
    QButtonGroup* toggleGroup() const { return m_toggle; }
    // The list's title with the count of pictures shown.
    QLabel* countLabel() const { return m_count; }
    QStackedWidget* listStack() const { return m_stack; }
    QScrollArea* localArea() const { return m_localArea; }
    QScrollArea* cloudArea() const { return m_cloudArea; }
    Jxen::JxFlowLayout* localFlow() const { return m_localFlow; }
    Jxen::JxFlowLayout* cloudFlow() const { return m_cloudFlow; }
    // Outstanding cloud list clients.
    int pendingListRequests() const { return m_listClients.size(); }

    void setToastCloseDelay(int ms) { m_toastMs = ms; }

    // Operations of the page (public for the window's tests and wiring).
    void initImageData();
    void checkoutImageData(int kind);
    void updateImageListView();
    void getHistoryImageData(int page, int kind);
    void deleteImage(const SourceImageInfo& info);
    ToastWidget* showToast(const QString& text, int pixelSize, bool checkButton, TOST_TYPE kind);

signals:
    void sig_entryEditImg(const QString& text, IMAGE_DATA data, bool isSvg);
    void sig_nextPage(int page);
    void sig_prePage(int page);
    void sig_addSvgData(QByteArray svg, QString name, bool switchToCanvas = true);
    void sig_showCanvas();
    void loginFromInvalidLogin();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_uploadSvg(const QString& name, const QString& path, IMAGE_DATA data);

public slots:
    void slot_entryEditImg(const QString& text, IMAGE_DATA data, bool isSvg, bool ok = true);
    void slot_showImageDetailInfo(SourceImageInfo info);
    void slot_addToCanvas(SourceImageInfo info);
    void slot_deleteImage(SourceImageInfo info);
    void slot_verticalScrollBarValueChanged(int value);
    void slot_localScrollBarValueChanged(int value);
    void onLoginOrSkipLoginOccurs();
    void onExitLoginSuccess();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class ListRequest { FirstPage, AfterLogin, FurtherPage, ByName };
    struct Account {
        QString id;
        QString token;
        bool operator==(const Account& o) const { return id == o.id && token == o.token; }
    };

    void initWin();
    ImageDetailItem* createImageDetailItem(const SourceImageInfo& info, int kind);
    void addLocalRecords(const QList<SourceImageInfo>& rows);
    void appendCloudRecord(const SourceImageInfo& info);
    void clearLayout(QLayout* layout, bool deleteWidgets);
    void centrePopup();
    void setCount(int total);
    static void showShadowMask();
    static void hideShadowMask();
    static bool signedInMember();
    static Account currentAccount();
    static SourceImageInfo readImageObject(const QJsonObject& object);

    // Cloud requests.
    void sendListRequest(ListRequest kind, int pageNum, const QString& name, const QString& wantedId = QString());
    void onListReply(ListRequest kind, const QString& wantedId, const QByteArray& reply);
    void sendDeleteRequest(const SourceImageInfo& info);
    void startCloudDownload(const SourceImageInfo& info);
    void addingFailed();
    bool parseReply(const QString& requestId, const QByteArray& reply, QJsonObject* object) const;

    int m_listKind = 0;
    int m_cloudPage = 1;
    int m_localPage = 1;
    int m_shownTotal = 0;
    int m_cloudTotal = 0;
    QStringList m_cloudIds;
    QHash<QString, ImageDetailItem*> m_cloudTiles;
    QHash<QString, ImageDetailItem*> m_localTiles;
    QSet<QString> m_localIds;
    QPointer<ImageDetailWidget> m_detail;
    QList<QPointer<JxHttp>> m_listClients;
    int m_toastMs = 3000;
    bool m_addingToCanvas = false;

    UploadPageView* m_filePage = nullptr;
    QButtonGroup* m_toggle = nullptr;
    QLabel* m_count = nullptr;
    QStackedWidget* m_stack = nullptr;
    QScrollArea* m_scroll = nullptr;
    QScrollArea* m_localArea = nullptr;
    QScrollArea* m_cloudArea = nullptr;
    Jxen::JxFlowLayout* m_localFlow = nullptr;
    Jxen::JxFlowLayout* m_cloudFlow = nullptr;
};
