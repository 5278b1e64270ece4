#include "matersetresources.h"

#include "canvasresources.h"

#include <QtGlobal>

static void initMaterSetResources()
{
    Q_INIT_RESOURCE(matersetwidget);
}

void ensureMaterSetResources()
{
    static const bool done = [] {
        initMaterSetResources();
        ensureCanvasViewResources();
        return true;
    }();
    Q_UNUSED(done)
}
