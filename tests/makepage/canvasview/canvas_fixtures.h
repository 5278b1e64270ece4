#pragma once
// Small mats, elements, machine families and event helpers shared by the
// mat canvas tests.

#include "TestSupport.h"

#include "Common.h"
#include "CutTypes.h"
#include "ElementInfoBuilder.h"
#include "canvasview.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace fixtures {

inline void useFamily(const QString& model, bool inch = false)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;  // M72: K7, M74: K8, M760: K9
    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->setMetric(inch);
}

inline STRUCT_EDGE_DATA edges(double l, double t, double r, double b)
{
    STRUCT_EDGE_DATA e;
    e.left = l;
    e.top = t;
    e.right = r;
    e.bottom = b;
    return e;
}

inline STRUCT_BASE_PLATE_DATA mat(const QString& type, double width, double height,
                                  STRUCT_EDGE_DATA border = STRUCT_EDGE_DATA(),
                                  STRUCT_EDGE_DATA offset = STRUCT_EDGE_DATA())
{
    STRUCT_BASE_PLATE_DATA p;
    p.type = type;
    p.width = width;
    p.height = height;
    p.border = border;
    p.contentOffset = offset;
    p.spec = QStringLiteral("short");
    return p;
}

// A Four-card mat of 33 x 35.56 cm with its frame, gaps and strips, and two
// card sizes: 8.9 x 12.4 cm and 10.8 x 14 cm with the tags given.
inline STRUCT_BASE_PLATE_DATA fourCardMat(const QString& smallTag, const QString& largeTag)
{
    STRUCT_BASE_PLATE_DATA card = mat("Card", 33, 35.56, edges(0.5, 0.5, 0.5, 0.5), edges(0.3, 0.3, 0.3, 0.3));
    card.cardLayout = "Four";
    card.frameLeftInset = 1;
    card.frameRightInset = 1;
    card.columnGap = 1;
    card.rowGap = 1;
    card.leftStripWidth = 0.5;
    card.rightStripWidth = 0.5;
    card.labelStripHeight = 1;
    STRUCT_ADAPTER_SIZES_DATA small;
    small.width = 8.9;
    small.height = 12.4;
    small.tag = smallTag;
    STRUCT_ADAPTER_SIZES_DATA large;
    large.width = 10.8;
    large.height = 14;
    large.tag = largeTag;
    card.adapterSizes = {small, large};
    return card;
}

inline STRUCT_ELEMENT_DATA shapeData(const QPainterPath& path, const QString& ctype, const QColor& fill = Qt::white)
{
    STRUCT_ELEMENT_DATA e;
    e.path = path;
    e.pen = QPen(Qt::black, 1);
    e.brush = QBrush(fill);
    e.attrs.insert(QStringLiteral("ctype"), ctype);
    e.center = path.boundingRect().center();
    return e;
}

inline ELEMENT_INFO box(const QRectF& rect, int key, const QString& ctype = CutType::Base,
                        const QColor& fill = Qt::white)
{
    QPainterPath path;
    path.addRect(rect);
    return initElementInfo(shapeData(path, ctype, fill), key);
}

inline QMap<int, ELEMENT_INFO> mapOf(const QList<ELEMENT_INFO>& list)
{
    QMap<int, ELEMENT_INFO> map;
    for (const ELEMENT_INFO& e : list)
        map.insert(e.index, e);
    return map;
}

inline QImage render(CanvasView& view)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view.render(&image);
    return image;
}

inline QPoint toScreen(const CanvasView& view, const QPointF& matPoint)
{
    return view.getScreenMat().map(matPoint).toPoint();
}

inline void mouse(QWidget* w, QEvent::Type type, const QPointF& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, QPointF(w->mapToGlobal(pos.toPoint())), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void press(QWidget* w, const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void moveTo(QWidget* w, const QPointF& pos, Qt::MouseButtons held = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

inline void release(QWidget* w, const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void wheel(QWidget* w, int delta, Qt::KeyboardModifiers modifiers, const QPointF& pos = QPointF(10, 10))
{
    QWheelEvent event(pos, QPointF(w->mapToGlobal(pos.toPoint())), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

inline bool near(double a, double b, double tolerance = 1e-6)
{
    return qAbs(a - b) <= tolerance;
}

inline bool nearRect(const QRectF& a, const QRectF& b, double tolerance = 1e-6)
{
    return near(a.x(), b.x(), tolerance) && near(a.y(), b.y(), tolerance) && near(a.width(), b.width(), tolerance)
           && near(a.height(), b.height(), tolerance);
}

}  // namespace fixtures
