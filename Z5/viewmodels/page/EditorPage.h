#pragma once
// What the QML editor's canvas page needs before it loads: its compiled-in
// documents, and the canvas document's types in the module "Canvas" 1.0
// ("CanvasPaper", "CanvasActionController"). The editor engine calls
// registerQmlTypes once, after CanvasRegister::registerQmlTypes and before
// its main window loads.
//
// The paper types are registered here rather than by CanvasRegister: the
// item and text tests link that registration beside their small test paper,
// which carries the paper's class name, so CanvasRegister links no paper.

namespace EditorPage {

void registerQmlTypes();

}  // namespace EditorPage
