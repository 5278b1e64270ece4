#pragma once
// The machine record the device transport works with: Jxen::_Jx_DEVICE_DATA
// of the global-state part of this library.

#include "JxDeviceData.h"
