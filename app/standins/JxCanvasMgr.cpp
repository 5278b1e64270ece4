#include "JxCanvasMgr.h"

#include <QTimer>

JxCanvasMgr::JxCanvasMgr(QObject* parent)
    : QObject(parent)
    , m_autoSaveTimer(new QTimer(this))
{
    m_autoSaveTimer->setSingleShot(true);
    m_autoSaveTimer->setInterval(500);
    connect(m_autoSaveTimer, &QTimer::timeout, this, [this] {
        if (m_saveProjectForStandIn)
            m_saveProjectForStandIn();
    });
}

void JxCanvasMgr::flushSaveCurrCanvasProject()
{
    if (!m_autoSaveTimer->isActive())
        return;
    m_autoSaveTimer->stop();
    if (m_saveProjectForStandIn)
        m_saveProjectForStandIn();
}

void JxCanvasMgr::slot_deviceChange(Jxen::_Jx_DEVICE_DATA)
{
    m_slotCallsForStandIn << QStringLiteral("slot_deviceChange");
}

void JxCanvasMgr::slot_sizeChange()
{
    m_slotCallsForStandIn << QStringLiteral("slot_sizeChange");
}

void JxCanvasMgr::slot_selectMachineValidate(Jxen::_Jx_DEVICE_DATA, int)
{
    m_slotCallsForStandIn << QStringLiteral("slot_selectMachineValidate");
}

void JxCanvasMgr::slot_closePadSettingWidget()
{
    m_slotCallsForStandIn << QStringLiteral("slot_closePadSettingWidget");
}

void JxCanvasMgr::slot_showLoading()
{
    m_slotCallsForStandIn << QStringLiteral("slot_showLoading");
}

void JxCanvasMgr::slot_hideLoading()
{
    m_slotCallsForStandIn << QStringLiteral("slot_hideLoading");
}

void JxCanvasMgr::slot_hideSettingLoading()
{
    m_slotCallsForStandIn << QStringLiteral("slot_hideSettingLoading");
}

void JxCanvasMgr::slot_hideCanvasView()
{
    m_slotCallsForStandIn << QStringLiteral("slot_hideCanvasView");
}

void JxCanvasMgr::slot_deviceQT2WebChange(Jxen::_Jx_DEVICE_DATA)
{
    m_slotCallsForStandIn << QStringLiteral("slot_deviceQT2WebChange");
}
