#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (project
// saving and local database). Only the interface the application core and the
// application frame call.

#include <QObject>
#include <QStringList>

#include <functional>

#include "JxDeviceData.h"
#include "PlateData.h"
#include "SVGDocument/SVGDocumentStandIns.h"
#include "SVGElement/SVGElementData.h"

class QTimer;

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

private:
    QTimer* m_autoSaveTimer = nullptr;
};
