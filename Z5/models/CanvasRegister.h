#pragma once
// Makes the canvas classes available to QML as the module "Canvas" 1.0
// (`import Canvas 1.0`). The editor engine calls it once at start, before
// any canvas QML loads.

class CanvasRegister {
public:
    CanvasRegister() = delete;

    static void registerQmlTypes();
};
