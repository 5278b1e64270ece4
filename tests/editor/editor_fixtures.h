#pragma once
// Shared set-up of the design window tests: shapes added to the canvas
// document, and the application's modifier state as input events leave it.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"

#include <QApplication>
#include <QPainterPath>
#include <QWidget>
#include <QtTest>

namespace editorfx {

// Adds a shape of the given tag whose outline is the rectangle, in document
// units, to the root of the document.
inline CSVGElementShape* addShape(CSVGDocument& doc, const std::wstring& tag, const QRectF& rect,
                                  const std::wstring& id)
{
    auto* shape = static_cast<CSVGElementShape*>(doc.createElement(tag));
    if (tag == L"path") {
        QPainterPath outline;
        outline.addRect(rect);
        shape->setAttribute(L"d", global.pathToString(outline), false);
    } else if (tag == L"polyline" || tag == L"polygon") {
        const std::wstring points = QStringLiteral("%1,%2 %3,%4 %5,%6")
                                        .arg(rect.left())
                                        .arg(rect.top())
                                        .arg(rect.right())
                                        .arg(rect.top())
                                        .arg(rect.right())
                                        .arg(rect.bottom())
                                        .toStdWString();
        shape->setAttribute(L"points", points, false);
    } else if (tag == L"rect") {
        shape->setFloatAttribute(L"x", float(rect.x()), false);
        shape->setFloatAttribute(L"y", float(rect.y()), false);
        shape->setFloatAttribute(L"width", float(rect.width()), false);
        shape->setFloatAttribute(L"height", float(rect.height()), false);
    }
    shape->setAttribute(L"id", id, false);
    const QRectF bounds = shape->GetPainterPath().boundingRect();
    shape->setRect(bounds);
    shape->setCenter(bounds.center());
    shape->calBBox();
    shape->setPathHasChanged(false);
    doc.GetRootSVGElement()->addChild(shape, true, false);
    int counter = 0;
    doc.ReSetChildElementIndex(doc.GetRootSVGElement(), counter);
    return shape;
}

// Leaves the application's modifier state at `modifiers`, as a real input
// event would (the canvas reads modifiers from there, not from events).
inline void setAppModifiers(Qt::KeyboardModifiers modifiers)
{
    QWidget probe;
    probe.resize(10, 10);
    QTest::mouseClick(&probe, Qt::LeftButton, modifiers, QPoint(5, 5));
}

}  // namespace editorfx
