#include "EditorPageResources.h"

#include <QtGlobal>

static void initBundle()
{
    Q_INIT_RESOURCE(z5editor);
}

void EditorPageResources::ensureLoaded()
{
    static const bool loaded = (initBundle(), true);
    Q_UNUSED(loaded)
}
