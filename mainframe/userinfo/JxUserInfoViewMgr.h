#pragma once
// The user centre of the widget editor: the user pop-up under the title
// bar's login button (placement and the hide-on-leave timer; the QML view
// itself belongs to the sub-window manager), the signed-in user's profile
// kept in step with the server, the avatar upload, the logout, the settings
// dialog with its settings model JxSetting (machine, mat, paper, unit,
// languages, brightness, calibration, consumables), the recently used unit,
// mat and paper files, the user-centre web page and its messages, the
// feedback dialog, the application version check with the About dialog and
// the start-up update prompt, the interface language switch, the machine
// display languages and their packs, the firmware check, the help centre and
// the machine calibration entry.
//
// The frame creates one and keeps it for the process; it lives below the
// frame, so what it asks of the frame it says through JxWindowHost (main
// window, page messages, main page address, restart) or by its signals,
// which the frame relays: sig_logout (JxMainFrame::sigLogout),
// sig_exitLoginSuccess (the notify hub), sig_setI18nName
// (JxMainFrame::setI18nName), sig_showLanguageLoading (the canvas manager's
// language loading panel), sig_uploadSetChange (the notify hub). The login
// and device managers are handed in with setLoginMgr / setDeviceMgr.
//
// Choices of this implementation:
// - Per-account file names go through FileUtil::safeFileNamePart (no path
//   separators: a name always stays inside the data folder).
// - The hide timer's timeout is connected once, at construction.
// - A failed avatar upload deletes the staged "1.png" too.
// - deleteLocal writes through CustomMaterFile (the previous file stays when
//   the write fails) and leaves a file whose JSON is not an array untouched;
//   a deletion that did not happen shows "cut_DeleteFailed".
// - The machine language check waits for the display report without a
//   nested event loop: it goes on when the report arrives or after 2000 ms,
//   and refuses a new language change while one runs. The pack download
//   reports its outcome on the GUI thread; only https packs (http for the
//   configured test host) of at most 16 MiB are taken, written through a
//   temporary file; a pack file that could not be written reports (false, 0);
//   a download that gets no data for a minute fails, a machine that goes
//   during the wait, the download or the transfer ends the change with
//   (false, 0), and a failed pack asks in the error prompt whether to try
//   again.
// - "getImg" refuses payloads above 8 MiB and anything that is not a
//   picture; "saveMater" draws distinct tool ids within one material.
// - Long timers (the launch wait, the display-report wait, the hide delay)
//   and the cursor and locale are injectable for tests.
// - Each version query keeps its own time-out and reply flags, so a check
//   asked for by hand during the launch wait cannot swallow the start-up's
//   end; a start ends (appUpdateVersionFinished) at most once.
//
// GUI thread only, except the pool tasks named in the source.

#include "Common.h"
#include "JxDeviceData.h"
#include "PlateData.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class FirmwareUpgradeViewModel;
class JxCalibrationLauncher;
class JxDeviceMgr;
class JxHttp;
class JxLoginMgr;
class JxQuickWidget;
class JxSetting;
class JxSwitchLangView;
class JxUpdateWindow;
class JxWebCommon;
class QQuickView;
class QWindow;
class QTranslator;
class QWebEngineView;
class QWidget;
class UpdateDescriptionView;
class update;

class JxUserInfoViewMgr : public QObject {
    Q_OBJECT
public:
    // The feedback dialog's function: 1 a cutting result, 2 an AI picture, 3
    // sent as it is.
    enum FeedbackFunction { FeedbackCutting = 1, FeedbackAiPicture = 2, FeedbackPlain = 3 };
    Q_ENUM(FeedbackFunction)

    static const QString kCurrentVersion;  // "1.10.1"

    explicit JxUserInfoViewMgr(QObject* parent = nullptr);
    ~JxUserInfoViewMgr() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // --- neighbours (set by the frame) ---
    void setLoginMgr(JxLoginMgr* login);
    JxLoginMgr* loginMgr() const;
    void setDeviceMgr(JxDeviceMgr* device);
    JxDeviceMgr* deviceMgr() const;
    JxSetting* setting() const { return m_setting; }

    // Set by the frame right after construction.
    QTranslator* m_translator = nullptr;
    Type_Language m_currentLanguage = LANG_ENGLISH;

    // --- pop-up and profile ---
    void showView();
    void hideView();
    void onLoginBtnMouseLeave();
    void getUserInfo();
    void setLoginInfo(const QByteArray& reply);
    QByteArray lastUserInfo() const { return m_lastUserInfo; }
    bool isRefreshing() const { return m_refreshInFlight; }
    bool isRefreshPending() const { return m_refreshPending; }
    void uploadAvatar(QString filePath);
    QString stagedAvatarPath() const;
    void exitLoginSuccess();
    // The machine's display report (sig_transportLcd).
    void onLcdInfo(const QMap<QString, int>& info);
    QMap<QString, int> lcdInfo() const { return m_lcdInfo; }
    QTimer* hideTimer() { return &m_hideTimer; }
    // Where the pointer is (default: QCursor::pos()).
    std::function<QPoint()> cursorPosition;

    // --- settings page ---
    void showSettingView();
    void settingShow();
    void showSettingPage();
    // "cut_Saved", or "cut_SaveFailed" when saved is false, over the main
    // window of the settings dialog (none before the dialog: no toast).
    void showMaterialSavedToast(bool saved);
    void closeSettingDialog();
    JxQuickWidget* settingDialog() const;
    void initCommonSet(int& languageIndex, int& unitIndex);
    void setCurrentDevice(Jxen::_Jx_DEVICE_DATA device, bool flag);
    Jxen::_Jx_DEVICE_DATA currentDevice() const { return m_currentDevice; }
    int matIndex() const { return m_matIndex; }
    bool machineSwitched() const { return m_machineSwitched; }
    void sendDeviceData(Jxen::_Jx_DEVICE_DATA device);
    void sendMachineInfo();
    void uploadCustom();
    void deleteLocal(int id);

    // --- lists of the settings page ---
    void initMaterialLoad();
    void loadMachineTable();
    void metricChange(bool inch);
    QStringList initPaper(int& paperIndex);
    QMap<int, Jxen::_Jx_DEVICE_DATA> machineTable() const { return m_machineTable; }
    QVector<QString> machineModels() const { return m_machineModels; }
    QMap<int, STRUCT_BASE_PLATE_DATA> matTable() const { return m_matTable; }
    QVector<QPair<QString, QString>> matDescriptions() const { return m_matDescriptions; }
    QVector<QPair<QString, QString>> matTexts() const { return m_matTexts; }
    // The system locale (replaceable in tests).
    std::function<QLocale()> systemLocale;
    bool isUnitedStatesByLocale() const;

    // --- recently used files ---
    static void seralizeRecentUsedUnti(int unit);
    static void deseralizeRecentUsedUnit(QString& unit);
    static void seralizeRecentUsedPad(QString series, int position);
    static void deseralizeRecentUsedPad(QString series, int& position);
    static void seralizeRecentUsedPaper(int position);
    static void deseralizeRecentUsedPaper(int& position);
    static QString recentFile(const QString& folder, const QString& name);

    // --- user-centre web page ---
    void createView();
    QWidget* pageContainer() const;
    QString pageUrl() const;
    void _recvFromJs(JxWebCommon* bridge, const QString& method, const QString& payload);
    // The material record of a "saveMater" payload (tool ids distinct within it).
    static QJsonObject materialRecord(const QJsonObject& payload);
    // The largest "getImg" payload taken.
    static constexpr int kMaxImagePayload = 8 * 1024 * 1024;

    // --- feedback ---
    void showFeedBackView(FeedbackFunction function, const QVariantList& tagOptions);
    void applyFeedbackDialogProperties(QObject* root, FeedbackFunction function, const QVariantList& tagOptions) const;
    QVariantList defaultFeedbackTagOptions(FeedbackFunction function) const;
    Q_INVOKABLE FeedbackFunction feedbackFunctionFromInt(int functionType) const;
    Q_INVOKABLE void chooseImages(int remainCount);
    Q_INVOKABLE QString compressFeedbackImage(const QString& filePath) const;
    // The preparation itself: touches nothing of a manager (pool threads).
    // Empty on failure; then `refusal` (when given) tells why the picture
    // loader refused the picture, or stays empty for a failure of another
    // kind.
    static QString prepareFeedbackImage(const QString& filePath, QString* refusal = nullptr);
    Q_INVOKABLE void uploadFeedbackImages(QStringList paths, const QString& contact, const QString& content,
                                          QList<int> types, int function = 1);
    Q_INVOKABLE void submitFeedbackContent(QStringList fileKeys, const QString& contact, const QString& content,
                                           QList<int> types, int function = 1);
    void uploadFeedbackImagesResult(const QByteArray& reply, const QString& contact, const QString& content,
                                    QList<int> types, FeedbackFunction function);
    void submitFeedbackContentResult(const QByteArray& reply);
    JxQuickWidget* feedbackDialog() const;
    // The file dialog of chooseImages (default: the system's).
    std::function<QStringList()> imageFilePicker;
    // Picture preparation limits.
    static constexpr qint64 kDecodeCapPixels = 70000000;
    static constexpr qint64 kScaleCapPixels = 50000000;
    static constexpr int kMaxFeedbackBytes = 3145728;
    // The sizes a picture of this size is decoded at and then scaled to.
    static QSize feedbackDecodeSize(const QSize& source);
    static QSize feedbackScaledSize(const QSize& decoded);

    // --- version check and About dialog ---
    void queryLatestVersion(bool launch);
    void onQueryAppInfo(const QByteArray& reply, bool launch);
    void showAboutView(bool forcedMode, bool isAppLaunch);
    void hideAboutView();
    void closeAboutView();
    void onRestart();
    void clearUpdateView();
    QQuickView* aboutView() const;
    update* updater() const { return m_updater; }
    UpdateDescriptionView* updatePrompt() const;
    bool updateAvailable() const { return m_updateAvailable; }
    QString latestVersion() const { return m_latestVersion; }
    bool versionChecked() const { return m_versionChecked; }
    // Starts one of the long waits (the launch wait, the display-report wait)
    // of ms and calls expired when it is over (default: a single-shot timer
    // with the manager as context; expired may come after its cause is gone
    // and then does nothing).
    std::function<void(int ms, std::function<void()> expired)> startWait;
    static constexpr int kLaunchWaitMs = 3000;
    // The About dialog's "i18nName" of a frame locale name ("Mervo_zh_CN" ...).
    static QString aboutLocale(const QString& frameLocaleName);

    // --- interface language ---
    void slot_languageChange(int index);
    void saveLanguageForRestart();
    bool isForSwitchLanguageRestartApp() const { return m_restartLanguage >= 0; }
    void setIsForSwitchLanguageRestartApp(bool restart);
    void onSwitchLanguage(Type_Language languageType);
    int restartLanguage() const { return m_restartLanguage; }
    JxSwitchLangView* switchLangView() const;
    static QString languageCode(int index);

    // --- machine display languages ---
    void checkMachineLang(int code, const QString& fileKey);
    bool slot_langChange(int slot);
    static QPair<int, int> parseLugValue(int value);
    static int machineLanguageCode(const QPair<int, int>& parsed);
    // The prompt after a failed pack update (a failed download: retry true,
    // a pack the machine did not take: false); its button tries again.
    void showLangUpgradError(QPair<int, QString> pack, bool retry);
    bool isMachineLanguageBusy() const { return m_machineLanguageBusy; }
    // The wait for the display report in ms.
    static constexpr int kLcdWaitMs = 2000;
    static QString languagePackPath(int code);
    static bool isAcceptedPackAddress(const QUrl& url);
    static constexpr qint64 kMaxPackBytes = 16 * 1024 * 1024;
    // A pack download without data for this long (ms) fails.
    int packStallMs = 60000;

    // --- firmware, help, calibration ---
    // Asks for the machine's latest firmware and tells the user pages the
    // answer (what the firmware row then does); with showAnswer the answer
    // is also acted on at once, as a click on the row would.
    void queryLatestFirmwareVersion(bool showAnswer = false);
    // Makes the firmware check's view model (default: a new FirmwareUpgradeViewModel).
    std::function<FirmwareUpgradeViewModel*()> firmwareModelFactory;
    void onFirmwareUpdateClick(const QString& message);
    void openHelpCenter();
    static QString helpCenterUrl();
    void showMachineCalibraView(int type, bool fromMake);
    JxCalibrationLauncher* calibrationLauncher();

public slots:
    void onSettingClicked();
    void slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive = false);
    void onGetDeviceDats();
    void slot_selectMachineValidate(int index);
    void slot_setBackingBoard(int index);
    void slot_machineCbIndexChanged(int index);
    void slot_updateSettingPageMachine(int index);
    void slot_materialCbIndexChanged(int index);
    void slot_setCuttingSize(int index);
    void slot_metricChange(int unitIndex);
    void slot_screenChange(int screenIndex);
    void slot_updateDeviceList();
    void slot_openSetDialog(QString json, const int& type);
    void slot_updateUserinfo(QString avatarPath, QString userName);
    void slot_setLanguage(int index, int type, const QString& fileKey);

signals:
    void sig_deviceChange(Jxen::_Jx_DEVICE_DATA device);
    void sig_sizeChange();
    void sig_selectMachineValidate(Jxen::_Jx_DEVICE_DATA device, int index);
    void sig_showLoading();
    void sig_hideLoading();
    void sig_hideLoading2();
    void getDeviceDatas();
    void sig_getLcdInfoSuccess();
    void sig_updateDeviceListFinished(QVector<QString> machines);
    void getVersionInformationFinished(bool success, QString curVersion, QString latestVersion, bool showWebVersion,
                                       QString downloadUrl);
    void sig_closeLangUpdate();
    void imagesSelected(QVariantList items);
    void feedbackResult(bool success);
    void feedbackNetworkError();
    void feedbackImageCompressFailed();
    // Just before feedbackImageCompressFailed when a chosen picture was
    // refused by the picture loader: `text` tells the user why (the first
    // refused picture's reason), shown instead of the general failure.
    void feedbackImageRefused(QString text);
    void feedbackShowLoading();

    // To the frame.
    void sig_logout();
    void sig_exitLoginSuccess();
    void sig_setI18nName(QString name);
    void sig_showLanguageLoading();
    void sig_uploadSetChange(int index);

private slots:
    void onTitleLoginBtnClicked();
    void onReceivedHttpResults(QString requestCode, QByteArray bytes);

private:
    void connectSetting();
    // Makes the listed paper at index the current one and remembers it;
    // false (nothing changes) for an index outside the list.
    bool choosePaper(int index);
    QWidget* centralFrame() const;
    void finishLaunch();
    void wait(int ms, Qt::TimerType type, std::function<void()> expired);
    void sendToUserPages(const QString& name, const QString& value);
    void reportVersion(bool success, const QString& downloadUrl);
    void showUpdatePrompt(const QJsonObject& info);
    void continueMachineLang(int code, const QString& fileKey, int slot);
    void onLangPackDownloaded(int code, const QString& fileKey, int slot, const QByteArray& bytes,
                              const QString& error);
    void finishMachineLang(bool success, int type);
    // A toast under the title bar of the main window (a JxToastEx kind).
    // A toast of the main window; with retry, a "Try again" on it that runs
    // retry (the toast then stays longer).
    void showInfoToast(const QString& text, int type, const std::function<void()>& retry = {});
    void showLatestVersionToast();
    // "The firmware check could not be made" with "Try again", which checks
    // once more and acts on the answer.
    void showFirmwareCheckFailedToast();
    // Web page messages (the routing table of _recvFromJs).
    void onPageGetUserInfo(JxWebCommon* bridge, const QString& payload);
    void onPageImage(JxWebCommon* bridge, const QString& payload);
    void onPageFirmwareClick(JxWebCommon* bridge, const QString& payload);
    void onPageAbout(JxWebCommon* bridge, const QString& payload);
    void onPageCloseAbout(JxWebCommon* bridge, const QString& payload);
    void onPageLogout(JxWebCommon* bridge, const QString& payload);
    void onPageSettings(JxWebCommon* bridge, const QString& payload);
    void onPageHelp(JxWebCommon* bridge, const QString& payload);
    void onPageFirmwareInfo(JxWebCommon* bridge, const QString& payload);
    void onPageUpdate(JxWebCommon* bridge, const QString& payload);
    void onPageLanguage(JxWebCommon* bridge, const QString& payload);
    void onPageUnits(JxWebCommon* bridge, const QString& payload);
    void onPageMachine(JxWebCommon* bridge, const QString& payload);
    void onPageSize(JxWebCommon* bridge, const QString& payload);
    void onPagePaper(JxWebCommon* bridge, const QString& payload);
    void onPageSaveMaterial(JxWebCommon* bridge, const QString& payload);
    void onPageAboutWindow(JxWebCommon* bridge, const QString& payload);
    void onPageUpdateMask(JxWebCommon* bridge, const QString& payload);
    void onPageCalibration(JxWebCommon* bridge, const QString& payload);
    void onPageRefresh(JxWebCommon* bridge, const QString& payload);
    void onPageMachineInfo(JxWebCommon* bridge, const QString& payload);

    QPointer<JxLoginMgr> m_loginMgr;
    QPointer<JxDeviceMgr> m_deviceMgr;
    JxSetting* m_setting = nullptr;
    JxHttp* m_avatarHttp = nullptr;
    QByteArray m_lastUserInfo;
    QTimer m_hideTimer;
    bool m_refreshInFlight = false;
    bool m_refreshPending = false;
    QMap<QString, int> m_lcdInfo{{QStringLiteral("Language"), 0}, {QStringLiteral("Brightness"), 0}};
    Jxen::_Jx_DEVICE_DATA m_currentDevice;

    // Settings page.
    // Gives the settings dialog the room of the window.
    void fitSettingDialog();
    QPointer<JxQuickWidget> m_settingDialog;
    QPointer<QWidget> m_settingToastParent;
    QMap<int, Jxen::_Jx_DEVICE_DATA> m_machineTable;
    QVector<QString> m_machineModels;
    QMap<int, STRUCT_BASE_PLATE_DATA> m_matTable;
    QVector<QPair<QString, QString>> m_matDescriptions;
    QVector<QPair<QString, QString>> m_matTexts;
    int m_matIndex = 0;
    bool m_machineSwitched = false;

    // Web page.
    QPointer<QWidget> m_pageContainer;
    QPointer<QWebEngineView> m_pageView;

    // Feedback.
    QPointer<JxQuickWidget> m_feedbackDialog;
    // Cleared when the manager goes: a picture task stops at its next picture.
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);

    // Version check and About dialog.
    QString m_latestVersion;
    QString m_downloadUrl;
    QString m_expectedSha256;
    bool m_updateAvailable = false;
    // The last version check got the server's answer (the About dialog
    // checks again when it did not).
    bool m_versionChecked = false;
    bool m_startupPending = true;
    bool m_launchFinished = false;
    // "Update now" at start-up: the start ends with the restart, or when
    // the About dialog closes without one.
    bool m_launchAwaitsUpdate = false;
    update* m_updater = nullptr;
    QPointer<QQuickView> m_aboutView;
    QPointer<UpdateDescriptionView> m_updatePrompt;
    QPointer<JxUpdateWindow> m_updateWindow;

    // Languages.
    int m_restartLanguage = -1;
    QPointer<JxSwitchLangView> m_switchLangView;
    bool m_machineLanguageBusy = false;

    // Calibration.
    JxCalibrationLauncher* m_calibration = nullptr;
};

Q_DECLARE_METATYPE(JxUserInfoViewMgr::FeedbackFunction)
