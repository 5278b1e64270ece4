#pragma once
// The upload wizard, one page of the main window's stack (never closed).
// Page stack "UPLOAD_STACK_BG": 0 library (kept), 1 edit, 2 conversion and
// 3 layers (created on the way forward, deleted on the way back or when the
// wizard returns to the library), with the footer "Foot" (back, spacer,
// cancel, continue) following the current page.
//
// One conversion worker (ImageProcess) lives on the window's own thread;
// only the results of the last conversion asked for, and not stopped since,
// are forwarded (by the conversion's ticket). Every cloud
// upload gets a worker and thread of its own; its two outcome handlers run
// at most once per upload (the first to run disconnects both). The local
// upload copies the SVG into "<app data>/upload/svg_cache/<32 hex>.svg" with
// a 256 x 256-fitted thumbnail and a row of the upload history.
//
// The upload-setting dialog and the page's toasts go over the main window
// through UploadPageHost. The dialog is shown window-modal without a local
// event loop (the runner, injectable for tests, shows it; the default is
// open()); the road goes on in its finished handler, which does nothing once
// the window is gone, and the dialog deletes itself when it closes.
//
// Worker threads end without the GUI thread waiting: an upload's thread is
// asked to quit once the upload has answered, and the window going away lets
// go of the conversion worker and the uploads still running: they finish on
// their own, with their answers going nowhere. Pages
// that do not exist make their operations do nothing. A road waiting for a
// login resumes once, after the next account login, however often it asked.

#include "ImageData.h"
#include "SourceImageInfo.h"
#include "WorkerThreadEnd.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ChoseConverPageView;
class ImageEditPageView;
class ImageFilterPageView;
class ImageProcess;
class UploadLayerPageView;
class QFrame;
class QPushButton;
class QStackedWidget;
class QThread;

namespace Jxen {
class JxCommonDialog;
}

class UploadPageWindow : public QWidget {
    Q_OBJECT
public:
    struct UploadMethod {
        int value = 0;  // 0 pending SVG, 1 flat image, 2 layers
    };

    explicit UploadPageWindow(QWidget* parent = nullptr);
    ~UploadPageWindow() override;

    void setShowType(int type);
    int showType() const { return m_showType; }
    int preIndex() const { return m_preIndex; }
    void loadSVGSuccess(bool ok);

    int uploadSetting() const { return m_uploadSetting; }
    QString currentImageName() const { return m_curImageName; }
    IMAGE_DATA pendingImage() const { return m_pendingImage; }

    QStackedWidget* pageStack() const { return m_stack; }
    QFrame* footer() const { return m_foot; }
    QPushButton* continueButton() const { return m_continue; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* cancelButton() const { return m_cancel; }
    QFrame* spacerFrame() const { return m_spacer; }
    ImageFilterPageView* filterPage() const { return m_filterPage; }
    ImageEditPageView* editPage() const { return m_editPage; }
    ChoseConverPageView* converPage() const { return m_converPage; }
    UploadLayerPageView* layerPage() const { return m_layerPage; }
    ImageProcess* conversionWorker() const;

    // Shows the upload-setting dialog, whose finished signal goes on with the
    // road. The default is open(); tests replace it.
    using DialogRunner = std::function<void(Jxen::JxCommonDialog* dialog)>;
    void setDialogRunner(DialogRunner runner) { m_dialogRunner = std::move(runner); }
    // The upload-setting dialog while it is open.
    Jxen::JxCommonDialog* uploadSettingDialog() const;
    // The box that tells a guest what the cloud needs, while it is open.
    Jxen::JxCommonDialog* cloudNeedsLoginDialog() const;
    // Its text, naming the setting as Settings names it.
    static QString cloudNeedsLoginText();

    // The threads of the conversion worker and of the uploads not yet ended.
    QList<QThread*> workerThreads() const { return m_workers.threads(); }

    // What the upload worker answered.
    struct UploadReply {
        bool ok = false;
        QString id;
        QString fileUrl;
        QString imageFileKey;
        QString reply;
    };
    // The "PCUploadDeviceLog" object of one upload reply.
    static QJsonObject uploadReport(const IMAGE_DATA& data, const UploadReply& reply, int entryType);

    // The thumbnail size of an SVG whose default size is given: fitted into
    // 256 x 256 (also enlarged); empty when the given size is empty.
    static QSize thumbnailSize(const QSize& svgSize);

    // Whether an upload asks first where uploads are kept: on the first
    // upload of a signed-in user (whose uploads Settings shows going to the
    // cloud), unless the user chose already (in Settings, "Keep uploads on").
    static bool asksWhereUploadsAreKept();
    // The text of that question, naming the setting as Settings names it.
    static QString whereUploadsAreKeptText();

public slots:
    void setPreIndex(int index);
    void slot_nextPage(int page);
    void slot_prePage(int page);
    void slot_uploadSvg(const QString& name, const QString& filePath, IMAGE_DATA data);
    void slot_uploadLocalSvg(IMAGE_DATA data);
    void slot_upLoadSetClick(const UploadPageWindow::UploadMethod& method);
    void slot_converTypeChange(int type);
    void slot_replaceImage();
    void slot_cancelBtnClick();

    void pageNext();
    void pagePrev();
    void pageCancel();

signals:
    void showCanvas();
    void sig_addSvgData(QByteArray svg, QString name, bool jump);
    void sig_uploadSvg(const QString& name, const QString& filePath);
    void loginFromInvalidLogin();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_clearEditCount();
    void sig_imageConverToSVG(QString path, int count, bool onePass);
    void sig_imageToSVGResult(QList<IMAGE_DATA> layers);
    void sig_imageConverResult(IMAGE_DATA data);
    // An analytics event of a page for the frame's report (event, page,
    // element).
    void sig_reportEvent(const QString& event, const QJsonObject& page, const QJsonObject& element);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initWin();
    void createImageProcess();
    void createFilterPageView();
    void createImageEditPageView();
    void createConverPageView();
    void deleteConverPage();
    void createLayerPageView();
    void deleteLayerPage();
    void layerPageNext();
    void onEntryEditImg(const QString& text, IMAGE_DATA data, bool isSvg);
    void updateFooter(int index);
    void showUploadSetting(const UploadMethod& method);
    void dispatchCloud(const UploadMethod& method);
    void dispatchLocal(const UploadMethod& method);
    // The cloud upload of the method, or for a guest the box that says what
    // the cloud needs and offers this computer.
    void toTheCloud(const UploadMethod& method);
    void showCloudNeedsLogin(const UploadMethod& method);
    void waitForLogin(std::function<void()> resume);
    void backToLibrary();
    void deleteEditPage();
    void clearConverAndLayerPageCache();
    void clearLayerPageCache();
    void clearCache();
    void stopConversion();
    bool conversionWanted() const;
    void onUploadResult(const IMAGE_DATA& data, const QString& filePath, QThread* thread, const UploadReply& reply);
    static void trackUploadFail(const char* entryType, const QString& detail, const QString& fileType);
    void onUploadError(const IMAGE_DATA& data, QThread* thread, const QString& error);
    static bool loggedIn();

    QStackedWidget* m_stack = nullptr;
    QFrame* m_foot = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_cancel = nullptr;
    QFrame* m_spacer = nullptr;
    ImageFilterPageView* m_filterPage = nullptr;
    ImageEditPageView* m_editPage = nullptr;
    ChoseConverPageView* m_converPage = nullptr;
    UploadLayerPageView* m_layerPage = nullptr;
    // Gone with its thread once the program's end has let it go.
    QPointer<ImageProcess> m_converWorker;
    quint64 m_wantedConversion = 0;    // ticket of the conversion wanted, 0 none
    quint64 m_arrivingConversion = 0;  // ticket of the conversion whose results arrive
    QString m_curImageName;
    int m_preIndex = 0;
    int m_showType = 0;
    int m_uploadSetting = 0;
    IMAGE_DATA m_pendingImage;
    QMetaObject::Connection m_loginResume;
    DialogRunner m_dialogRunner;
    QPointer<Jxen::JxCommonDialog> m_settingDialog;
    QPointer<Jxen::JxCommonDialog> m_cloudDialog;
    Jxen::WorkerThreads m_workers;
};

Q_DECLARE_METATYPE(UploadPageWindow::UploadMethod)
