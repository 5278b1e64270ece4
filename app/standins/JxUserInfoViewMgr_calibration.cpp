#include "JxUserInfoViewMgr.h"

#include "jxcalibrationlauncher.h"

#include <QPointer>

JxCalibrationLauncher* JxUserInfoViewMgr::calibrationLauncher()
{
    if (!m_calibrationLauncher) {
        m_calibrationLauncher = new JxCalibrationLauncher(this);
        m_calibrationLauncher->hooks().closeSettingDialog = [this] { closeSettingDialog(); };
        // The machine-error boxes are sized for the interface language.
        QPointer<JxUserInfoViewMgr> self(this);
        JxMachineCalibration::languageValueHook() = [self] {
            return self ? int(self->m_currentLanguage) : int(LANG_FOLLOW_SYSTEM);
        };
    }
    return m_calibrationLauncher;
}

void JxUserInfoViewMgr::showMachineCalibraView(int type, bool fromMake)
{
    calibrationLauncher()->showMachineCalibraView(Type_MachCal(type), fromMake);
}
