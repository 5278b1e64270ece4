#pragma once
// The screen of the QML editor's main window: its logical dots per inch and
// device pixel ratio, written once the window is loaded.

class UnitHelper {
public:
    static int _currentDeviceDPI;
    static float _currentDeviceScale;

    static void init(int dpi, float scale);
};
