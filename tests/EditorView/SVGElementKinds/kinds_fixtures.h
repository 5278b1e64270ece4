#pragma once
// Helpers of the element-kind tests: elements made through the document's
// factory, attribute setting in one call, and small generated pictures.

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainterPath>

#include <initializer_list>
#include <utility>

namespace kinds {

using Attr = std::pair<const wchar_t*, const wchar_t*>;

// A factory-made element of the given tag with the attributes set (no notify).
template <typename T>
T* make(CSVGDocument& doc, const wchar_t* tag, std::initializer_list<Attr> attrs = {})
{
    CSVGElement* e = doc.createElement(tag);
    T* typed = dynamic_cast<T*>(e);
    if (!typed) {
        delete e;
        return nullptr;
    }
    for (const Attr& a : attrs)
        typed->setAttribute(a.first, a.second, false);
    return typed;
}

// Base64 text of a PNG picture of the given size filled with one colour.
inline QByteArray pngBase64(int w, int h, const QColor& colour = Qt::red)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

inline std::wstring wide(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes).toStdWString();
}

inline QString qs(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

// Element points of a painter path as (x, y) pairs.
inline QVector<QPointF> pathPoints(const QPainterPath& path)
{
    QVector<QPointF> out;
    for (int i = 0; i < path.elementCount(); ++i)
        out.append(QPointF(path.elementAt(i).x, path.elementAt(i).y));
    return out;
}

}  // namespace kinds
