#include "CanvasPaperCalls.h"

#include "CanvasItem.h"
#include "DorvikLog.h"

#include <QMetaObject>

namespace CanvasPaperCalls {

bool isCanvasPaper(const QObject* object)
{
    if (!object)
        return false;
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), "CanvasPaper") == 0)
            return true;
    }
    return false;
}

CanvasItem* createSvgShapeFromData(QObject* paper, const QByteArray& svgData, double x, double y)
{
    CanvasItem* item = nullptr;
    if (!isCanvasPaper(paper)
        || !QMetaObject::invokeMethod(paper, "createSvgShapeFromData", Qt::DirectConnection,
                                      Q_RETURN_ARG(CanvasItem*, item), Q_ARG(QByteArray, svgData), Q_ARG(double, x),
                                      Q_ARG(double, y))) {
        qCWarning(lcDorvik) << "[CanvasPaperCalls] createSvgShapeFromData could not be called on" << paper;
        return nullptr;
    }
    return item;
}

CanvasItem* createImageFromData(QObject* paper, const QByteArray& data, double x, double y, const QString& cacheKey)
{
    CanvasItem* item = nullptr;
    if (!isCanvasPaper(paper)
        || !QMetaObject::invokeMethod(paper, "createImageFromData", Qt::DirectConnection,
                                      Q_RETURN_ARG(CanvasItem*, item), Q_ARG(QByteArray, data), Q_ARG(double, x),
                                      Q_ARG(double, y), Q_ARG(QString, cacheKey))) {
        qCWarning(lcDorvik) << "[CanvasPaperCalls] createImageFromData could not be called on" << paper;
        return nullptr;
    }
    return item;
}

}  // namespace CanvasPaperCalls
