#include "EditorPage.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initBundle()
{
    Q_INIT_RESOURCE(z5editor);
}

void EditorPage::loadResources()
{
    initBundle();
}
