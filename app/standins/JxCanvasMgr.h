#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the canvas manager (project
// saving and local database): it has the interface the application core and
// the application frame call, records the calls and saves nothing.

#include <QObject>
#include <QRect>
#include <QStringList>

#include <functional>

#include "JxDeviceData.h"
#include "PlateData.h"
#include "CSVGParse/ProjectNodes.h"
#include "SVGElement/SVGElementData.h"

class QTimer;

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

class JxCanvasMgr : public QObject {
    Q_OBJECT
public:
    explicit JxCanvasMgr(QObject* parent = nullptr);

    // When the auto-save debounce timer is pending, stops it and saves the
    // current canvas project at once; otherwise does nothing.
    void flushSaveCurrCanvasProject();

    // Stand-in only: the 500 ms auto-save debounce timer and what "saving
    // the project" does (nothing by default; tests put a probe here).
    QTimer* autoSaveTimer() const { return m_autoSaveTimer; }
    std::function<void()> m_saveProjectForStandIn;

    // Stand-in only: the names of the slots below in the order they ran.
    QStringList m_slotCallsForStandIn;

    // Requests of the web pages. The stand-in has no canvas, dialogs or
    // project database: each call is recorded as "name" or "name:arguments"
    // in m_slotCallsForStandIn; the project query fills in nothing.
    void showSaveProjectWindow(bool flag) { record(QStringLiteral("showSaveProjectWindow:%1").arg(flag)); }
    void makeBtnClicked(const ProjectJsonInfo&) { record(QStringLiteral("makeBtnClicked")); }
    void showMakeTip(bool show, int ms) { record(QStringLiteral("showMakeTip:%1,%2").arg(show).arg(ms)); }
    void newCanvas(const QString& target) { record(QStringLiteral("newCanvas:") + target); }
    void saveCanvas(bool flag) { record(QStringLiteral("saveCanvas:%1").arg(flag)); }
    void replaceCanvas(bool a, bool b) { record(QStringLiteral("replaceCanvas:%1,%2").arg(a).arg(b)); }
    void queryLocalDbLocalProject(QList<LocalProjectInfo>&) { record(QStringLiteral("queryLocalDbLocalProject")); }
    void editProject(const QString& fileKey, QString id, const QString& name, int type, bool isEncrypt)
    {
        record(QStringLiteral("editProject:") + fileKey + QLatin1Char(',') + id + QLatin1Char(',') + name
               + QStringLiteral(",%1,%2").arg(type).arg(isEncrypt));
    }
    void makeProject(const QString& fileKey, QString id, const QString& name, int type, const QString& reportInfo,
                     bool isEncrypt)
    {
        record(QStringLiteral("makeProject:") + fileKey + QLatin1Char(',') + id + QLatin1Char(',') + name
               + QStringLiteral(",%1,").arg(type) + reportInfo + QStringLiteral(",%1").arg(isEncrypt));
    }
    void drawText(bool flag) { record(QStringLiteral("drawText:%1").arg(flag)); }
    void resetProjectId(QString id) { record(QStringLiteral("resetProjectId:") + id); }
    void loadDefaultCanvasProject() { record(QStringLiteral("loadDefaultCanvasProject")); }
    void stopGuideRevertCanvas() { record(QStringLiteral("stopGuideRevertCanvas")); }
    // Checks the design against the connected machine and opens the make page.
    void make() { record(QStringLiteral("make")); }
    void addImageToCanvas(const QString& file, MaterialType type, const QString& name, const QString& id,
                          const QString&)
    {
        record(QStringLiteral("addImageToCanvas:") + file + QStringLiteral(",%1,").arg(int(type)) + name
               + QLatin1Char(',') + id);
    }

public slots:
    void slot_deviceChange(Jxen::_Jx_DEVICE_DATA device);
    void slot_sizeChange();
    void slot_selectMachineValidate(Jxen::_Jx_DEVICE_DATA device, int index);
    void slot_closePadSettingWidget();
    void slot_showLoading();
    void slot_hideLoading();
    void slot_hideSettingLoading();
    void slot_hideCanvasView();
    void slot_deviceQT2WebChange(Jxen::_Jx_DEVICE_DATA device);

signals:
    void sig_updateSettingPageMachine(int index);
    void sig_closeLangUpdate();
    // Make was pressed: the mat, the element records per mat, the mat text,
    // the project and the flat element list, for the make page.
    void sig_make(STRUCT_BASE_PLATE_DATA plate, QMap<int, QList<STRUCT_ELEMENT_DATA>> elementsPerMat,
                  QString text, ProjectJsonInfo project, QList<STRUCT_ELEMENT_DATA> elements);
    // A rectangle of the beginner guide (guide step, rectangle in the
    // central frame's coordinates).
    void sig_getMakeBtnPosition(int step, QRect rect);

private:
    void record(const QString& call) { m_slotCallsForStandIn << call; }
    QTimer* m_autoSaveTimer = nullptr;
};
