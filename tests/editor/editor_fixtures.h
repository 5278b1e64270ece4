#pragma once
// Shared set-up of the design window tests: shapes added to the canvas
// document, and the application's modifier state as input events leave it.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementText.h"
#include "SVGGlobal.h"
#include "TestSupport.h"
#include "editorview.h"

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

// Adds a text in the test font, 20 units high, to the root of the document;
// a non-empty curvature is set as its "text-curvature".
inline CSVGElementText* addText(CSVGDocument& doc, const std::wstring& id, const std::wstring& curvature,
                                const std::wstring& value = L"Hello")
{
    auto* t = static_cast<CSVGElementText*>(doc.createElement(L"text"));
    doc.GetRootSVGElement()->addChild(t, true, false);
    t->setAttribute(L"font-family",
                    testsupport::fontFamily(QStringLiteral("tests/EditorView/fonts/DejaVuSansMono.ttf")).toStdWString(),
                    false);
    t->setAttribute(L"font-size", L"20", false);
    t->setAttribute(L"id", id, false);
    if (!curvature.empty())
        t->setAttribute(L"text-curvature", curvature, false);
    t->setNodeValue(value, false);
    t->resetPath(true);
    t->resetMatrix(true);
    doc.updateParentElementRect(t, true);
    return t;
}

// A shown canvas view of 800 x 600 without a design window.
struct ShownView {
    EditorView view{nullptr};
    ShownView()
    {
        view.resize(800, 600);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
    }
    CSVGDocument& doc() { return *view.document(); }
    int children() { return int(doc().GetRootSVGElement()->childList().size()); }
    CSVGElement* child(int i) { return doc().GetRootSVGElement()->childList().at(size_t(i)); }
};

// Leaves the application's modifier state at `modifiers`, as a real input
// event would (the canvas reads modifiers from there, not from events).
inline void setAppModifiers(Qt::KeyboardModifiers modifiers)
{
    QWidget probe;
    probe.resize(10, 10);
    QTest::mouseClick(&probe, Qt::LeftButton, modifiers, QPoint(5, 5));
}

}  // namespace editorfx
