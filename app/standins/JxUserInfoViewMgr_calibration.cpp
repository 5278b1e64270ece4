#include "JxUserInfoViewMgr.h"

#include "jxcalibrationlauncher.h"

JxCalibrationLauncher* JxUserInfoViewMgr::calibrationLauncher()
{
    if (!m_calibrationLauncher) {
        m_calibrationLauncher = new JxCalibrationLauncher(this);
        m_calibrationLauncher->hooks().closeSettingDialog = [this] { closeSettingDialog(); };
    }
    return m_calibrationLauncher;
}

void JxUserInfoViewMgr::showMachineCalibraView(int type, bool fromMake)
{
    calibrationLauncher()->showMachineCalibraView(Type_MachCal(type), fromMake);
}
