#include "UnitHelper.h"

#include "DorvikLog.h"

int UnitHelper::_currentDeviceDPI = 0;
float UnitHelper::_currentDeviceScale = 1.0f;

void UnitHelper::init(int dpi, float scale)
{
    _currentDeviceDPI = dpi;
    _currentDeviceScale = scale;
    qCDebug(lcDorvik) << "Init UnitHelper:" << dpi << scale;
}
