#include "EditorPage.h"

#include "CanvasActionController.h"
#include "CanvasPaper.h"

#include <QQmlEngine>

// A static library's bundle is named once before its documents load.
static void initBundle()
{
    Q_INIT_RESOURCE(z5editor);
}

void EditorPage::registerQmlTypes()
{
    initBundle();
    const char* const uri = "Canvas";
    qmlRegisterType<CanvasPaper>(uri, 1, 0, "CanvasPaper");
    qmlRegisterType<CanvasActionController>(uri, 1, 0, "CanvasActionController");
}
