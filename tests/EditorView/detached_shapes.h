// Detached, imported shapes of a document built from SVG text on the GUI
// thread, the way the parse worker hands its results over.
#pragma once

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"

#include <QString>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

namespace svgfx {

inline QVector<CSVGElement*> detachedShapes(CSVGDocument& doc, const QString& text)
{
    std::unique_ptr<CSVGElement> holder(doc.createElement(L"g"));
    std::wstring w = text.toStdWString();
    std::vector<wchar_t> buffer(w.begin(), w.end());
    buffer.push_back(0);
    doc.ParserBuffer(buffer.data(), holder.get());
    for (unsigned int i = 0; i < holder->getChildCount(); ++i)
        doc.InitElement(holder->getChild(i), QString());
    QVector<CSVGElement*> out;
    while (holder->getChildCount()) {
        CSVGElement* e = holder->getChild(0);
        holder->removeChildOnly(e);
        out.append(e);
    }
    return out;
}

}  // namespace svgfx
