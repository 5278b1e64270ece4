#include "canvasresources.h"

#include <QtGlobal>

static void initCanvasViewResources()
{
    Q_INIT_RESOURCE(makecanvasview);
}

void ensureCanvasViewResources()
{
    static const bool done = [] {
        initCanvasViewResources();
        return true;
    }();
    Q_UNUSED(done)
}
