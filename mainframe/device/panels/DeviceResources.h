#pragma once
// The pictures and windows of the device panels (":/images/common/...",
// ":/images/connectpage/...", "qrc:/device_upgrade/..."). They are compiled
// into this static library; every panel calls initDeviceResources() before
// it loads one, so the bundle is registered in every program that links it.

void initDeviceResources();
