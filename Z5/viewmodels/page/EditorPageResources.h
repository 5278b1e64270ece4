#pragma once
// The compiled-in documents of the QML editor's canvas page (see
// CMakeLists.txt). A static library's bundle must be named once before its
// documents are loaded: the Canvas module's registration does it.

namespace EditorPageResources {

void ensureLoaded();

}  // namespace EditorPageResources
