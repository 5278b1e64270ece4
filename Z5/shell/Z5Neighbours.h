#pragma once
// TEMPORARY MINIMAL STAND-IN (a seam, replaced when the neighbours land).
// The editor's start calls two parts of the QML editor that are not in the
// tree yet:
// - the asset file services (ShapeFileService::clearLocalCaches, then
//   ElementFileService::clearLocalCaches): until they exist no asset cache
//   is ever written, so clearAssetFileCaches() has nothing to empty and
//   does nothing;
// - the canvas type registration (CanvasRegister::registerQmlTypes of the
//   module "Canvas" 1.0): until it exists registerCanvasQmlTypes()
//   registers the one type of that module built so far,
//   "ColorHistoryManager", so documents importing "Canvas" 1.0 load.

namespace Z5Neighbours {

void clearAssetFileCaches();
void registerCanvasQmlTypes();

}  // namespace Z5Neighbours
