#pragma once
// Helpers of the reference, merge and root element tests: elements made
// through the document's factory and placed in its tree, attributes in one
// call, outline checks at sample points.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>
#include <utility>

namespace refs {

using Attr = std::pair<const wchar_t*, const wchar_t*>;

inline QString qs(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// A factory-made element of the given tag with the attributes set (no
// notify), appended to parent when one is given.
template <typename T = CSVGElementShape>
T* make(CSVGDocument& doc, const wchar_t* tag, std::initializer_list<Attr> attrs = {}, CSVGElement* parent = nullptr)
{
    CSVGElement* e = doc.createElement(tag);
    T* typed = dynamic_cast<T*>(e);
    if (!typed) {
        delete e;
        return nullptr;
    }
    for (const Attr& a : attrs)
        typed->setAttribute(a.first, a.second, false);
    if (parent)
        parent->addChild(typed, true, false);
    return typed;
}

// A "rect" element for the rectangle, its outline and box built.
inline CSVGElementShape* rect(CSVGDocument& doc, const QRectF& r, CSVGElement* parent = nullptr)
{
    auto* e = make(doc, L"rect", {}, parent);
    e->setFloatAttribute(L"x", float(r.x()), false);
    e->setFloatAttribute(L"y", float(r.y()), false);
    e->setFloatAttribute(L"width", float(r.width()), false);
    e->setFloatAttribute(L"height", float(r.height()), false);
    e->resetPath();
    e->calBBox();
    return e;
}

// A "circle" element, its outline and box built.
inline CSVGElementShape* circle(CSVGDocument& doc, float cx, float cy, float r, CSVGElement* parent = nullptr)
{
    auto* e = make(doc, L"circle", {}, parent);
    e->setFloatAttribute(L"cx", cx, false);
    e->setFloatAttribute(L"cy", cy, false);
    e->setFloatAttribute(L"r", r, false);
    e->resetPath();
    e->calBBox();
    return e;
}

// Points of the list that the outline does not contain (for inside
// checks) or does contain (for outside checks), as text for failure output.
inline QString wrongPoints(const QPainterPath& path, const QList<QPointF>& points, bool inside)
{
    QStringList wrong;
    for (const QPointF& p : points)
        if (path.contains(p) != inside)
            wrong << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return wrong.join(QLatin1Char(' '));
}

// A transparent picture of the given size.
inline QImage blank(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

inline QImage drawn(CSVGElementShape* e, int w, int h)
{
    QImage image = blank(w, h);
    QPainter painter(&image);
    const CSVGMatrix identity;
    e->Draw(&painter, &identity);
    painter.end();
    return image;
}

}  // namespace refs
