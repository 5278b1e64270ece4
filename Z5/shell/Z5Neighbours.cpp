#include "Z5Neighbours.h"

#include "ColorHistoryManager.h"

#include <QQmlEngine>

namespace Z5Neighbours {

void clearAssetFileCaches() {}

void registerCanvasQmlTypes()
{
    static const bool registered = [] {
        qmlRegisterType<ColorHistoryManager>("Canvas", 1, 0, "ColorHistoryManager");
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace Z5Neighbours
