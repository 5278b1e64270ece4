#include "CanvasRegister.h"

#include "CanvasActionController.h"
#include "CanvasGroup.h"
#include "CanvasImage.h"
#include "CanvasItem.h"
#include "CanvasPaper.h"
#include "CanvasRuler.h"
#include "CanvasSelection.h"
#include "CanvasShape.h"
#include "CanvasSvgShape.h"
#include "CanvasText.h"
#include "ColorHistoryManager.h"
#include "ElementPickerViewModel.h"
#include "FontPickerViewModel.h"
#include "NumberFieldText.h"
#include "ShapePickerViewModel.h"
#include "UploadImageManager.h"

#include <QQmlEngine>

// The registrations in their order: the text item's default font before
// everything, "CanvasPaper" and "CanvasActionController" first, "CanvasText"
// after "CanvasItem", and "ColorHistoryManager", the "UploadImageManager"
// singleton, "FontPickerViewModel", "ShapePickerViewModel",
// "ElementPickerViewModel" and the property fields' "NumberFieldText"
// singleton last.
void CanvasRegister::registerQmlTypes()
{
    const char* const uri = "Canvas";
    CanvasText::ensureDefaultFontLoaded();
    qRegisterMetaType<CanvasItem*>("CanvasItem*");
    qRegisterMetaType<QList<CanvasItem*>>("QList<CanvasItem*>");
    qmlRegisterType<CanvasPaper>(uri, 1, 0, "CanvasPaper");
    qmlRegisterType<CanvasActionController>(uri, 1, 0, "CanvasActionController");
    qmlRegisterType<CanvasItem>(uri, 1, 0, "CanvasItem");
    CanvasText::registerQmlType(uri);
    qmlRegisterType<CanvasShape>(uri, 1, 0, "CanvasShape");
    qmlRegisterType<CanvasImage>(uri, 1, 0, "CanvasImage");
    qmlRegisterType<CanvasSvgShape>(uri, 1, 0, "CanvasSvgShape");
    qmlRegisterType<CanvasGroup>(uri, 1, 0, "CanvasGroup");
    qmlRegisterUncreatableMetaObject(CanvasSelection::staticMetaObject, uri, 1, 0, "CanvasSelection",
                                     QStringLiteral("Enums only"));
    qmlRegisterType<CanvasRuler>(uri, 1, 0, "CanvasRuler");
    qmlRegisterType<ColorHistoryManager>(uri, 1, 0, "ColorHistoryManager");
    qmlRegisterSingletonType<UploadImageManager>(uri, 1, 0, "UploadImageManager", &UploadImageManager::qmlInstance);
    qmlRegisterType<FontPickerViewModel>(uri, 1, 0, "FontPickerViewModel");
    qmlRegisterType<ShapePickerViewModel>(uri, 1, 0, "ShapePickerViewModel");
    qmlRegisterType<ElementPickerViewModel>(uri, 1, 0, "ElementPickerViewModel");
    qmlRegisterSingletonType<NumberFieldText>(uri, 1, 0, "NumberFieldText", &NumberFieldText::qmlInstance);
}
