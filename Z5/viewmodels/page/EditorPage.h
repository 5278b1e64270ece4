#pragma once
// The compiled-in documents of the QML editor's canvas page (see
// CMakeLists.txt). A static library's bundle is named once before its
// documents load: the editor engine calls loadResources at start, before its
// main window loads.

namespace EditorPage {

void loadResources();

}  // namespace EditorPage
