#pragma once
// The canvas manager. Its make side carries a design from the Make button to
// the make page: it checks that something is makeable, that a machine is
// connected, that the design fits and that the machine family can do every
// cut type, then runs the per-mat checks (MakeChecks) and either asks for the
// make page at once (sig_make, with the series' default mat) or opens the mat
// chooser, whose confirmation comes back through make(int, mat).
//
// It knows no window of the application: the design window is reached
// through JxMakeDesignSource, messages to the web main page leave as
// sig_sendMsg, analytics events as sig_reportEvent, the loading view is
// asked for by slot_showLoading / slot_hideLoading (sig_loadingVisible). The
// main window (geometry, central frame "windowFrame"), the device connection
// manager and the mat-setting window are handed in by their owners.
// Modal boxes are created here; tests reach them through lastWarning().

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>

#include <functional>

#include "CSVGParse/ProjectNodes.h"
#include "JxDeviceData.h"
#include "MakeChecks.h"
#include "PlateData.h"
#include "SVGElement/SVGElementData.h"

class JxDeviceMgr;
class JxMakeDesignSource;
class JxMakeToolTips;
class JxQuickWidget;
class JxWarningWidget;
class QJsonObject;
class QTimer;
class QWidget;

// One row of the local project table.
struct LocalProjectInfo {
    QString id;
    QString imageFileData;  // Base64 PNG text
    QString localName;
    QString projectName;
    QString jsonFilePath;
    QString updateTime;
    bool isEncrypt = false;
};

// The AI style record of an element made from an AI-generated picture.
struct AiStyleInfo {
    qint64 resourceId = -1;
    qint64 tagId = -1;
    QString resourceType = QStringLiteral("AI创作");
    bool operator<(const AiStyleInfo& o) const { return resourceId < o.resourceId; }
};

class JxCanvasMgr : public QObject {
    Q_OBJECT
public:
    explicit JxCanvasMgr(QObject* parent = nullptr);
    ~JxCanvasMgr() override;

    // ---- collaborators handed in by the application
    void setDesignSource(JxMakeDesignSource* source) { m_design = source; }
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    void setDeviceMgr(JxDeviceMgr* mgr);
    // The mat-setting window opened by the mat chooser.
    void setPadSettingWidget(JxQuickWidget* widget);
    JxQuickWidget* padSettingWidget() const;
    // How long the hover tip waits before it shows (500 ms).
    void setTipShowDelay(int ms) { m_tipShowDelayMs = ms; }

    // ---- make road
    void makeBtnClicked(const ProjectJsonInfo& header);
    void make();
    void makeToAlign();
    // The OK of the unsupported-type box: converts copies of the records and goes on.
    void continueToMake();
    void JumpProductionPage(QList<STRUCT_ELEMENT_DATA> elements);
    void showMakeError(const QString& text);
    void showMakeTip(bool show, int delayMs);
    void loadDefaultCanvasProject();
    void getOfflineGuideMaterial();
    // The mat chooser's confirmation: slot_make, then "onMakeViewType" "0".
    void make(int index, STRUCT_BASE_PLATE_DATA plate);

    QString cutProcessId() const { return m_cutProcessId; }
    QList<STRUCT_ELEMENT_DATA> makeElementList() const { return m_makeElementList; }
    JxMakeToolTips* makeTip() const;
    JxWarningWidget* lastWarning() const;

    // ---- checks, on the current machine's tables (see MakeChecks)
    void checkedMakeData(QList<STRUCT_ELEMENT_DATA> list, QMap<int, bool>& results, QMap<int, QString>& reasons,
                         QList<STRUCT_ELEMENT_DATA>& printThenCut, QList<STRUCT_ELEMENT_DATA>& otherTools,
                         QList<STRUCT_ELEMENT_DATA>& baseAndRipple, QStringList& fillColors) const;
    bool hasJCorBWCType(STRUCT_ELEMENT_DATA element) const;
    bool hasPCType(STRUCT_ELEMENT_DATA element) const;
    QStringList getCTypeByElementDatas(QList<STRUCT_ELEMENT_DATA> list) const;
    STRUCT_ADAPTER_SIZES_DATA getK9AdapaterData(QString tag, STRUCT_PAPER_DATA paper) const;
    bool isDefaultPalteEnable(QList<STRUCT_ELEMENT_DATA> list) const;
    STRUCT_ELEMENT_DATA AutoCType(STRUCT_ELEMENT_DATA record) const;
    QList<STRUCT_ELEMENT_DATA> getElementDataByGroup(STRUCT_ELEMENT_DATA record) const;
    QList<STRUCT_ELEMENT_DATA> getAllElementData(STRUCT_ELEMENT_DATA record) const;
    QStringList getCTypeByElementData(STRUCT_ELEMENT_DATA record) const;

    // ---- mat chooser and make-button analytics
    // TEMPORARY MINIMAL STAND-IN section: the mat chooser and the make-button
    // analytics are not built. showMaterialSetView records its arguments and
    // opens nothing; checkFunctionUsage leaves the feature-usage map and the
    // AI-style set as they are; toMakeTrack and uploadGoodsInfo record that
    // they were called and send nothing.
    void showMaterialSetView(QMap<int, bool> results, QMap<int, QString> reasons, bool hasPrintThenCut);
    void checkFunctionUsage(const QList<STRUCT_ELEMENT_DATA>& elements);
    void toMakeTrack(bool noMaterialId);
    void uploadGoodsInfo(const QList<STRUCT_ELEMENT_DATA>& elements);
    // Calls of the stand-in section above, as "name" or "name:arguments".
    QStringList m_chooserAndAnalyticsCalls;
    // The last arguments of showMaterialSetView.
    QMap<int, bool> m_chooserResults;
    QMap<int, QString> m_chooserReasons;
    // Feature usage ("is_AImake" ...) and the AI-style set, filled by checkFunctionUsage.
    QMap<QString, bool> m_featureUsage;
    QList<AiStyleInfo> m_aiStyleInfos;  // kept in ascending resource id

    // ---- open project (project side)
    ProjectJsonInfo m_projectHeader;
    int m_projectType = 0;  // 2: a local project
    QString m_cloudProjectId;
    QString m_localProjectId;
    bool m_savedToCloud = false;

    // TEMPORARY MINIMAL STAND-IN section: the project saving, local database
    // and loading side of the canvas manager is not built. The requests below
    // are recorded as "name" or "name:arguments" in m_slotCallsForStandIn and
    // do nothing else; the project query fills in nothing; the auto-save
    // timer calls m_saveProjectForStandIn (nothing by default).
    void flushSaveCurrCanvasProject();
    QTimer* autoSaveTimer() const { return m_autoSaveTimer; }
    std::function<void()> m_saveProjectForStandIn;
    QStringList m_slotCallsForStandIn;
    void showSaveProjectWindow(bool flag) { record(QStringLiteral("showSaveProjectWindow:%1").arg(flag)); }
    void newCanvas(const QString& target) { record(QStringLiteral("newCanvas:") + target); }
    void saveCanvas(bool flag) { record(QStringLiteral("saveCanvas:%1").arg(flag)); }
    void replaceCanvas(bool a, bool b) { record(QStringLiteral("replaceCanvas:%1,%2").arg(a).arg(b)); }
    void queryLocalDbLocalProject(QList<LocalProjectInfo>&) { record(QStringLiteral("queryLocalDbLocalProject")); }
    void editProject(const QString& fileKey, QString id, const QString& name, int type, bool isEncrypt);
    void makeProject(const QString& fileKey, QString id, const QString& name, int type, const QString& reportInfo,
                     bool isEncrypt);
    void drawText(bool flag) { record(QStringLiteral("drawText:%1").arg(flag)); }
    void resetProjectId(QString id) { record(QStringLiteral("resetProjectId:") + id); }
    void stopGuideRevertCanvas() { record(QStringLiteral("stopGuideRevertCanvas")); }
    void addImageToCanvas(const QString& file, MaterialType type, const QString& name, const QString& id,
                          const QString&);

public slots:
    void slot_make(int index, STRUCT_BASE_PLATE_DATA plate);
    // Nothing connects to it; it runs make().
    void slot_autoCTypeSuccess();
    // The loading view over the main window (sig_loadingVisible).
    void slot_showLoading();
    void slot_hideLoading();
    // Stand-in section (see above): recorded only.
    void slot_deviceChange(Jxen::_Jx_DEVICE_DATA device);
    void slot_sizeChange();
    void slot_selectMachineValidate(Jxen::_Jx_DEVICE_DATA device, int index);
    void slot_closePadSettingWidget();
    void slot_hideSettingLoading();
    void slot_hideCanvasView();
    void slot_deviceQT2WebChange(Jxen::_Jx_DEVICE_DATA device);

signals:
    // A message to an embedded web page (page, name, value).
    void sig_sendMsg(const QString& page, const QString& name, const QString& value);
    // An analytics event: name, page properties, element properties.
    void sig_reportEvent(const QString& name, const QJsonObject& page, const QJsonObject& element);
    // Show (true) or hide the canvas loading view.
    void sig_loadingVisible(bool visible);
    void sig_updateSettingPageMachine(int index);
    void sig_closeLangUpdate();
    // Asks the main window for the make page: the mat, the grouped design
    // {1: print then cut, 2: other tools, 3: base and ripple}, the project
    // text, the project header and the make element list.
    void sig_make(STRUCT_BASE_PLATE_DATA plate, QMap<int, QList<STRUCT_ELEMENT_DATA>> groups, QString text,
                  ProjectJsonInfo project, QList<STRUCT_ELEMENT_DATA> elements);
    // A rectangle of the beginner guide (guide step, rectangle in the
    // central frame's coordinates).
    void sig_getMakeBtnPosition(int step, QRect rect);

private:
    QList<STRUCT_ELEMENT_DATA> readMakeElements();
    void openConnectionView(bool hideAfterConnect);
    JxWarningWidget* newWarning(const QString& title, const QString& text, int width, int height);
    void showSizeWarning(const QSizeF& size);
    void showUnsupportedTypeWarning();
    QString projectIdentityText() const;
    void record(const QString& call) { m_slotCallsForStandIn << call; }

    JxMakeDesignSource* m_design = nullptr;
    QPointer<QWidget> m_mainWindow;
    QPointer<JxDeviceMgr> m_deviceMgr;
    QPointer<JxQuickWidget> m_padSettingWidget;
    QPointer<JxMakeToolTips> m_makeTip;
    QPointer<JxWarningWidget> m_lastWarning;
    bool m_tipClosing = false;
    int m_tipShowDelayMs = 500;
    QString m_cutProcessId;
    QList<STRUCT_ELEMENT_DATA> m_makeElementList;
    QTimer* m_autoSaveTimer = nullptr;
};
