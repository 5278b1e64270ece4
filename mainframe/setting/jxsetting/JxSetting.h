#pragma once
// JxSetting: the model behind the QML settings dialog
// ("qrc:/ui/qml/Settings/SettingDialog.qml", context property
// "SettingModel"). It holds the signed-in account as the account page shows
// it, the general settings with their option lists, the machine section
// (machines, mats, papers, brightness, display languages, tools, outline
// settings) and the consumables (material type model, the user's custom and
// modified materials kept in per-model, per-account files under
// <appdata>/material, the pair of materials being edited).
//
// Everything runs on the GUI thread, except the avatar picture preparation
// (one task at a time on the global thread pool, answered through
// avatarWatcher).
//
// The model sits below the application frame: what it asks of the frame it
// says through signals the owner relays (sig_sendMsg for page messages,
// sig_logout, sig_showLoginView, sig_showResetPasswordPage,
// sig_uploadSetChange). While the QML editor runs (Common's editor mode 1)
// none of them is emitted.
//
// Choices made here:
//   - file names of the custom-material files pass the model code and the
//     account through FileUtil::safeFileNamePart;
//   - a visitor file is emptied of its custom materials only after the
//     server accepted them (an "ok" true reply to its add request);
//   - the popular flag is written as "popularFlag" and read from "hotFlag" or,
//     without it, "popularFlag";
//   - a new custom material whose id is taken gets the largest id + 1; an edit
//     locates its entry by the document's "id" (custom list, then modified
//     defaults by id, then by name) and never replaces an entry of another id;
//   - the local copy of a saved material keeps the tools' compensations.

#include "ConsumableModels.h"
#include "MaterInfo.h"

#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

class JxHttp;
class JxWebCommon;
class QTimer;

struct MachineLanguageEntry {
    QString name;     // translation key, or the server's own name
    int code = 0;     // "langMachineCode"
    QString fileUrl;  // language package; empty for the built-in entries
};

class JxSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(QString avatarFileUrl READ avatarFileUrl WRITE setAvatarFileUrl NOTIFY avatarFileUrlChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(bool loggedIn READ loggedIn WRITE setLoggedIn NOTIFY loggedIndChanged)
    Q_PROPERTY(int unitIndex READ unitIndex WRITE setUnitIndex NOTIFY unitIndexChanged)
    Q_PROPERTY(int languageIndex READ languageIndex WRITE setLanguageIndex NOTIFY languageIndexChanged)
    Q_PROPERTY(int backingBoardIndex READ backingBoardIndex WRITE setBackingBoardIndex NOTIFY backingBoardIndexChanged)
    Q_PROPERTY(int cuttingSizeIndex READ cuttingSizeIndex WRITE setCuttingSizeIndex NOTIFY cuttingSizeIndexChanged)
    Q_PROPERTY(int machineLanguageIndex READ machineLanguageIndex WRITE setMachineLanguageIndex NOTIFY
                   machineLanguageIndexChanged)
    Q_PROPERTY(int screenBrightnessIndex READ screenBrightnessIndex WRITE setScreenBrightnessIndex NOTIFY
                   screenBrightnessIndexChanged)
    Q_PROPERTY(int uploadIndex READ uploadIndex WRITE setUploadIndex NOTIFY uploadIndexChanged)
    Q_PROPERTY(QStringList machines READ machines WRITE setMachines NOTIFY machinesChanged)
    Q_PROPERTY(QStringList unitList READ unitList WRITE setUnitList NOTIFY unitListChanged)
    Q_PROPERTY(QStringList cuttingSize READ cuttingSize WRITE setCuttingSize NOTIFY cuttingSizeChanged)
    Q_PROPERTY(QStringList languageList READ languageList WRITE setLanguageList NOTIFY languageListChanged)
    Q_PROPERTY(
        QStringList backingBoardSize READ backingBoardSize WRITE setBackingBoardSize NOTIFY backingBoardSizeChanged)
    Q_PROPERTY(QStringList machineLanguageList READ machineLanguageList WRITE setMachineLanguageList NOTIFY
                   machineLanguageListChanged)
    Q_PROPERTY(
        QStringList screenBrightness READ screenBrightness WRITE setScreenBrightness NOTIFY screenBrightnessChanged)
    Q_PROPERTY(bool connected READ connected WRITE setConnected NOTIFY connectedChanged)
    Q_PROPERTY(QString machineIconPath READ machineIconPath WRITE setMachineIconPath NOTIFY machineIconPathChanged)
    Q_PROPERTY(QString curMachineSeries READ curMachineSeries WRITE setCurMachineSeries NOTIFY curMachineSeriesChanged)
    Q_PROPERTY(QString defaultMachine READ defaultMachine WRITE setDefaultMachine NOTIFY defaultMachineChanged)
    Q_PROPERTY(QString machineName READ machineName WRITE setMachineName NOTIFY machineNameChanged)
    Q_PROPERTY(QList<ToolConfig*> currentToolConfigs READ currentToolConfigs WRITE setCurrentToolConfigs NOTIFY
                   currentToolConfigsChanged)
    Q_PROPERTY(MaterialTypeModel* materialTypeModel READ getMaterialTypeModel NOTIFY materialTypeModelChanged)
    Q_PROPERTY(bool consumablesListLoading READ consumablesListLoading NOTIFY consumablesListLoadingChanged)
    // True when a request of the last consumables loading got no answer (the
    // page says so); a new loading clears it.
    Q_PROPERTY(bool consumablesListFailed READ consumablesListFailed NOTIFY consumablesListFailedChanged)
    Q_PROPERTY(MaterialModel* currentEditingmodelUi READ currentEditingModelUi WRITE setCurrentEditingModelUi)
    Q_PROPERTY(MaterialModel* currentEditingmodel READ currentEditingModel WRITE setCurrentEditingModel)
    Q_PROPERTY(bool haveCustomConsumables READ haveCustomConsumables WRITE setHaveCustomConsumables NOTIFY
                   haveCustomConsumablesChanged)
    Q_PROPERTY(int externalOutlineMarginValue READ externalOutlineMarginValue WRITE setExternalOutlineMarginValue NOTIFY
                   externalOutlineMarginValueChanged)
    Q_PROPERTY(QString externalOutlineMarginUnit READ externalOutlineMarginUnit WRITE setExternalOutlineMarginUnit
                   NOTIFY externalOutlineMarginUnitChanged)
    Q_PROPERTY(bool internalOutlineCutFlag READ internalOutlineCutFlag WRITE setInternalOutlineCutFlag NOTIFY
                   internalOutlineCutFlagChanged)

public:
    // Request ids of the account operations (decimal text of the value).
    enum ApiType { UploadAvatar = 0, UpdateAvatar = 1, ChangeNickname = 2, DestroyAccount = 3 };
    static constexpr int kCustomTypeId = -29;

    explicit JxSetting(QObject* parent = nullptr);
    ~JxSetting() override;

    // ---- property access ----
    QString account() const { return m_account; }
    void setAccount(const QString& value);
    QString avatarFileUrl() const { return m_avatarFileUrl; }
    void setAvatarFileUrl(const QString& value);
    QString name() const { return m_name; }
    void setName(const QString& value);
    QString userId() const { return m_userId; }
    void setUserId(const QString& value);
    bool loggedIn() const { return m_loggedIn; }
    void setLoggedIn(bool value);
    int unitIndex() const { return m_unitIndex; }
    void setUnitIndex(int value);
    int languageIndex() const { return m_languageIndex; }
    void setLanguageIndex(int value);
    int backingBoardIndex() const { return m_backingBoardIndex; }
    void setBackingBoardIndex(int value);
    int cuttingSizeIndex() const { return m_cuttingSizeIndex; }
    void setCuttingSizeIndex(int value);
    int machineLanguageIndex() const { return m_machineLanguageIndex; }
    void setMachineLanguageIndex(int value);
    int screenBrightnessIndex() const { return m_screenBrightnessIndex; }
    void setScreenBrightnessIndex(int value);
    int uploadIndex() const { return m_uploadIndex; }
    void setUploadIndex(int value);
    QStringList machines() const { return m_machines; }
    void setMachines(const QStringList& value);
    QStringList unitList() const { return m_unitList; }
    void setUnitList(const QStringList& value);
    QStringList cuttingSize() const { return m_cuttingSize; }
    void setCuttingSize(const QStringList& value);
    QStringList languageList() const { return m_languageList; }
    void setLanguageList(const QStringList& value);
    QStringList backingBoardSize() const { return m_backingBoardSize; }
    void setBackingBoardSize(const QStringList& value);
    QStringList machineLanguageList() const { return m_machineLanguageList; }
    void setMachineLanguageList(const QStringList& value);
    QStringList screenBrightness() const { return m_screenBrightness; }
    void setScreenBrightness(const QStringList& value);
    bool connected() const { return m_connected; }
    void setConnected(bool value);
    QString machineIconPath() const { return m_machineIconPath; }
    void setMachineIconPath(const QString& value);
    QString curMachineSeries() const { return m_curMachineSeries; }
    void setCurMachineSeries(const QString& value);
    QString defaultMachine() const { return m_defaultMachine; }
    void setDefaultMachine(const QString& value);
    QString machineName() const { return m_machineName; }
    void setMachineName(const QString& value);
    QList<ToolConfig*> currentToolConfigs() const { return m_currentToolConfigs; }
    void setCurrentToolConfigs(const QList<ToolConfig*>& value);
    // Read of the property materialTypeModel (the name itself is a signal).
    MaterialTypeModel* getMaterialTypeModel() const { return m_materialTypeModel; }
    bool haveCustomConsumables() const { return m_haveCustomConsumables; }
    void setHaveCustomConsumables(bool value);
    int externalOutlineMarginValue() const { return m_externalOutlineMarginValue; }
    void setExternalOutlineMarginValue(int value);
    QString externalOutlineMarginUnit() const { return m_externalOutlineMarginUnit; }
    void setExternalOutlineMarginUnit(const QString& value);
    bool internalOutlineCutFlag() const { return m_internalOutlineCutFlag; }
    void setInternalOutlineCutFlag(bool value);

    // ---- editing pair ----
    MaterialModel* currentEditingModel() const { return m_currentEditingmodel; }
    MaterialModel* currentEditingModelUi() const { return m_currentEditingmodelUi; }
    void setCurrentEditingModel(MaterialModel* model);
    void setCurrentEditingModelUi(MaterialModel* model);
    void replaceCurrentEditingModel(MaterialModel* model);
    void replaceCurrentEditingModelUi(MaterialModel* model);
    MaterialModel* cloneOwnedMaterial(const MaterialModel* model) const;
    void replaceOwnedMaterial(MaterialModel*& slot, MaterialModel* model);

    // ---- consumables loading ----
    bool consumablesListLoading() const { return m_consumablesListLoading; }
    void setConsumablesListLoading(bool value);
    bool consumablesListFailed() const { return m_consumablesListFailed; }
    void setConsumablesListFailed(bool value);
    void beginConsumablesListLoading(int steps);
    void finishConsumablesListLoadingStep();
    void clearMaterialTypeModel();

    // ---- settings section, login state, make page ----
    void init(const QJsonObject& info);
    void updateLoginStatus(const QByteArray& reply, bool loggedIn);
    void updateMakeMaterial(QJsonObject material, int type);
    void openSetDialog(QString json, const int& type);
    void _recvFromJs(JxWebCommon* bridge, const QString& method, const QString& payload);

    // ---- machine section ----
    void setDeviceInformation(const QJsonObject& info);
    void updateSettingsInfo(const QJsonObject& info, int type);
    void updateMachinesFinished(const QVector<QString>& names);
    void updatebackingBoardSize(const QStringList& list) { m_backingBoardSize = list; }
    void updatecuttingSize(const QStringList& list) { m_cuttingSize = list; }
    static QString extractMachineName(const QString& path);
    // The language code of a row of the language list ("system", "en",
    // "fr" ...), empty past its end; the row of a saved code, 0 (follow the
    // system) for none or one the list does not hold.
    static QString languageCodeAt(int index);
    static int languageIndexOf(const QString& code);

    // ---- machine display languages ----
    void getMachineLanguageList();
    void getMachineLanguageFinished(const QByteArray& reply);
    void setMachineLangIndexChange(const int& code);
    int getMachineLanguageSortingIndex(int code) const;
    QPair<int, QString> getMachineLanguageInfo(int code) const;
    const QList<MachineLanguageEntry>& machineLanguageEntries() const { return m_machineLanguageEntries; }

    // ---- account operations ----
    void updateUserInfo(const QJsonObject& body, ApiType type);
    void uploadAvatarFinished(const QJsonObject& data);
    void updateAvatarFinished(bool success);
    void changeNicknameFinished(bool success);
    void deleteAccountFinished(const QJsonObject& data);

    // ---- custom-material files ----
    QString _getMaterFile(const bool& visitor);
    QStringList _getLocalMaterFiles();
    void initCustomMater(QString path);
    bool parseCustomMaterFile(const QString& path);
    void reGetCustom();
    QJsonArray convertMaterInfoListToJson(const QList<MATER_INFO>& list);
    void getCustomFromTourist(QString& path);
    void getMaterualFromTourist(QString& path);
    // The writers of the custom-material files (through CustomMaterFile's,
    // which keep the previous file when a write fails): false when nothing
    // was written.
    bool clearLocal(const QString& path);
    void getDefaultFromTourist(QJsonArray& out);
    bool updateJsonData(QString json);
    bool updateJsonData();
    bool deleteMater(int id);
    void materSet(QString json);
    void updateMaterList();
    void setCustomMaterData();
    QByteArray getLocalCustomMaterials();
    // False when the material could not be written to the file (the page
    // hears "onSaveMater" "2" then).
    bool slot_saveMater(QJsonDocument& doc, bool isNew);

    // ---- custom-material sync ----
    void uploadCustom();
    void overide();
    void onOverrideCus(const QByteArray& reply);
    void getCustomByHttpFinished(const QByteArray& reply);
    void onGetCustom(const QByteArray& reply);
    void uploadCustomMaterialsFinished(const QByteArray& reply, int type);
    void deleteCustomMaterialsFinished(QByteArray reply);
    void uploadMaterialList();

    // ---- tool parameters ----
    QList<ToolConfig*> loadToolsBySeries(const QByteArray& json, const QString& series);
    void onQueryList(const QByteArray& reply);
    QList<MATER_INFO> parseMaterInfoListFromJson(const QJsonArray& array);
    void setMaterialList();
    void onReport(const QByteArray& reply);
    QString getMaterUpdataeTime(const QString& text);
    MATER_INFO getMemoryInfo(QString name);

    // ---- avatar ----
    void prepareAvatarSourceIfNeededAsync(const QString& path);
    // The preparation task itself (runs on a pool thread; touches no member).
    // Empty on failure; then `refusal` (when given) tells why the picture
    // loader refused the picture, or stays empty for a failure of another
    // kind.
    static QString prepareAvatarSource(const QString& path, QString* refusal = nullptr);

    // ---- injection points ----
    // Picks the avatar picture (default: the system's file dialog); returns
    // the chosen path or an empty text when cancelled.
    std::function<QString()> avatarFilePicker;
    // Delay of the fetch after a visitor upload (1000 ms).
    int uploadCustomDelayMs = 1000;

    // ---- members (read by the tests and the owners) ----
    QList<MATER_INFO> customMaterials;
    QList<MATER_INFO> modifiedDefaults;
    MATER_INFO currentMaterInfo;
    QString customMaterialText;
    QJsonArray uploadDataList;
    QString uploadDataText;
    QJsonArray keptVisitorDefaults;
    bool customSyncBusy = false;
    int pendingLoadSteps = 0;
    QJsonDocument lastSavedMaterialDoc;
    QString avatarLocalPath;
    QString uploadedAvatarUrl;
    QString pendingName;
    QList<int> machineLanguageOrder{1, 2, 3, 7, 5, 0};

    Q_INVOKABLE void showLoginPage();
    Q_INVOKABLE void uploadAvatar(QString data);
    Q_INVOKABLE void changeNickname(QString name);
    Q_INVOKABLE void showResetPasswordPage();
    Q_INVOKABLE void deleteAccount(QString reson);
    Q_INVOKABLE void getMaterialList();
    Q_INVOKABLE void setCurrentMachineLanguage(int index);
    Q_INVOKABLE void getCustomByHttp();
    Q_INVOKABLE void getCuttingTools();
    Q_INVOKABLE void uploadCustomMaterials(QString materialName, QList<QObject*> tools, int type = 0,
                                           int penIindex = 0);
    Q_INVOKABLE void deleteCustomMaterials();
    Q_INVOKABLE void modifyDefaultMaterials(MaterialModel* model);
    Q_INVOKABLE void getConsumablesList();
    Q_INVOKABLE void clearMachines();
    Q_INVOKABLE void startMachineCalibration(int type);
    Q_INVOKABLE QString getI18nName();
    Q_INVOKABLE void getAvatarUrl();
    Q_INVOKABLE int getMachineIndex();
    Q_INVOKABLE QString getCurrrentMachineSeries();
    Q_INVOKABLE void mergeToolParam(QList<ToolConfig*> curTools);
    Q_INVOKABLE bool materialModelEquals();
    Q_INVOKABLE void updateMakePageMaterials(int type);
    Q_INVOKABLE void updateModel(int type, int mode);
    Q_INVOKABLE void uploadSetChange(int index);
    Q_INVOKABLE void saveOrUpdateDeviceSetting(int externalOutlineMarginValue, QString externalOutlineMarginUnit,
                                               bool internalOutlineCutFlag);
    Q_INVOKABLE void queryDeviceSetting();
    Q_INVOKABLE void loadDeviceSettingForCurrentSeries();

signals:
    void closeSettingDialog();
    void accountChanged();
    void avatarFileUrlChanged();
    void nameChanged();
    void userIdChanged();
    void loggedIndChanged();
    void machinesChanged();
    void materialTypeModelChanged();
    void materialTypeModel();
    void consumablesListLoadingChanged();
    void consumablesListFailedChanged();
    void cuttingSizeChanged();
    void backingBoardSizeChanged();
    void languageListChanged();
    void unitIndexChanged();
    void languageIndexChanged();
    void backingBoardIndexChanged();
    void cuttingSizeIndexChanged();
    void connectedChanged();
    void machineLanguageIndexChanged();
    void screenBrightnessIndexChanged();
    void screenBrightnessChanged();
    void machineLanguageListChanged();
    void unitListChanged();
    void uploadIndexChanged();
    void curMachineSeriesChanged();
    void defaultMachineChanged();
    void machineNameChanged();
    void machineIconPathChanged();
    void currentToolConfigsChanged();
    void haveCustomConsumablesChanged();
    void externalOutlineMarginValueChanged();
    void externalOutlineMarginUnitChanged();
    void internalOutlineCutFlagChanged();
    void updateAvatarResult(bool success);
    void updateNicknameResult(bool success);
    // The account could not be deleted (refused, or no answer).
    void deleteAccountResult(bool success);
    void getMachineInfo();
    void setCurrentMachine(int index);
    void setCurrentMachineFinished(int index);
    void setBackingBoard(int index);
    void setLanguage(int index, int type, QString fileKey);
    void closeLangUpdate();
    void setCuttingSize(int index);
    void setUnit(int index);
    void setBrightness(int index);
    // type: a Type_MachCal value (0 cutting tool, 1 and 3 print-then-cut,
    // 2 pressure).
    // With the make flag left out it is false (the meta-object holds both
    // forms; QML hears the full one).
    void showMachineCalibration(int type, bool make = false);
    void setMachineLanguage(int index, int type, QString fileKey);
    void setMachineLanguageResult(bool success, int type = 0);
    void setMachineBrightnessResult(bool success);
    // A material edited in the settings was written to the computer, or
    // failed to be (its owner shows "cut_Saved" or "cut_SaveFailed").
    void materialSaved(bool saved);
    void uploadCustomMaterialsResult(bool success, int type = 0);
    void modifyDefaultMaterialsResult(bool success);
    void setCuttingSizeResult(bool success);
    void setLanguageResult(bool success);
    void setUnitResult(bool success);
    void setBackingBoardResult(bool success);
    void setPageVisibility(int type, int visble);
    void startCropAvatar(QString url);
    void synchronizeUserInfo(QString avatarPath, QString userName);
    void openConsumablesPage(int type, int mode);
    void deleteCustomMaterialsResult(bool success);
    void openConsumablesPrompt(int type);
    void compressImage(bool finished);
    // The chosen avatar picture was refused by the picture loader (not a
    // picture, past the size cap, damaged): `text` tells the user why.
    void avatarRefused(QString text);

    // To the owner (relayed to the application frame).
    void sig_sendMsg(const QString& page, const QString& method, const QString& payload);
    void sig_logout();
    void sig_showLoginView();
    void sig_showResetPasswordPage();
    void sig_uploadSetChange(int index);

private:
    // Where an edited material is stored: its index in the custom list or
    // in the modified defaults (-1: in neither).
    struct EditedMaterial {
        int custom = -1;
        int modifiedDefault = -1;
        bool unstored() const { return custom < 0 && modifiedDefault < 0; }
    };
    EditedMaterial storedEntryOf(const QJsonObject& object, const QString& name, int docId) const;
    // Takes the edit into the current material and stores it in its list;
    // false when there is nothing to write (no name, or a new material of a
    // name taken, which the pages hear as "onSaveMater" "1").
    bool takeMaterialEdit(QJsonDocument& doc, bool isNew);
    bool qmlEditorRuns() const;
    void sendMsg(const QString& page, const QString& method, const QString& payload);
    JxHttp* newRequest();
    void onAccountReply(const QString& requestId, const QByteArray& reply);
    void onAccountRequestError(const QString& requestId, const QString& error);
    void onAvatarPrepared();
    void onUploadCustomTimer();
    void postPressureReport(const QString& requestId, const QJsonArray& items);
    QString materialFolder();

    QString m_account;
    QString m_avatarFileUrl;
    QString m_name;
    QString m_userId;
    bool m_loggedIn = false;
    int m_unitIndex = 0;
    int m_languageIndex = 0;
    int m_backingBoardIndex = 0;
    int m_cuttingSizeIndex = 0;
    int m_machineLanguageIndex = -1;
    int m_screenBrightnessIndex = 0;
    int m_uploadIndex = 1;
    QStringList m_machines;
    QStringList m_unitList;
    QStringList m_cuttingSize;
    QStringList m_languageList;
    QStringList m_backingBoardSize;
    QStringList m_machineLanguageList;
    QStringList m_screenBrightness;
    bool m_connected = false;
    QString m_machineIconPath;
    QString m_curMachineSeries;
    QString m_defaultMachine;
    QString m_machineName;
    QList<ToolConfig*> m_currentToolConfigs;
    MaterialTypeModel* m_materialTypeModel = nullptr;
    bool m_consumablesListLoading = false;
    bool m_consumablesListFailed = false;
    MaterialModel* m_currentEditingmodelUi = nullptr;
    MaterialModel* m_currentEditingmodel = nullptr;
    bool m_haveCustomConsumables = false;
    int m_externalOutlineMarginValue = 0;
    QString m_externalOutlineMarginUnit = QStringLiteral("mm");
    bool m_internalOutlineCutFlag = false;

    JxHttp* httpClient = nullptr;
    QFutureWatcher<QString>* avatarWatcher = nullptr;
    // Why the running preparation's picture was refused, written by its
    // task before it finishes.
    std::shared_ptr<QString> m_avatarRefusal;
    QList<MachineLanguageEntry> m_machineLanguageEntries;
    // Visitor files whose add request is out, by request: restored into the
    // file only when the server accepts them.
    int m_pendingVisitorUploads = 0;
};

Q_DECLARE_METATYPE(QList<ToolConfig*>)
