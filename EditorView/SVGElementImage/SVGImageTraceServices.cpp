// TEMPORARY MINIMAL STAND-IN: the placeholder of SVGImageTraceServices.h
// (see there): a reader of the traced SVG text's shapes.

#include "SVGImageTraceServices.h"

#include "SVGDocument/SVGDocument.h"

#include <QXmlStreamReader>

#include <memory>

// ---- The document's SVG reader for traced outlines -----------------------------------------

QList<STRUCT_ELEMENT_DATA> svgtrace::LoadImageBuff(CSVGDocument* document, const std::wstring& svgText)
{
    QList<STRUCT_ELEMENT_DATA> records;
    if (!document)
        return records;
    std::unique_ptr<CSVGElement> group(document->createElement(L"g"));
    if (!group)
        return records;

    QXmlStreamReader reader(QString::fromStdWString(svgText));
    QList<CSVGElement*> open;  // elements whose content is being read
    bool rootSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (!rootSeen) {  // the root svg: its content goes into the group
                rootSeen = true;
                open.append(group.get());
                continue;
            }
            CSVGElement* e = document->createElement(reader.qualifiedName().toString().toStdWString());
            if (!e) {
                reader.skipCurrentElement();
                continue;
            }
            for (const QXmlStreamAttribute& a : reader.attributes())
                e->setAttribute(a.qualifiedName().toString().toStdWString(), a.value().toString().toStdWString(),
                                false);
            open.last()->addChild(e, false, false);
            open.append(e);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!open.isEmpty())
                open.removeLast();
        }
    }
    for (unsigned int i = 0; i < group->getChildCount(); ++i) {
        CSVGElement* child = group->getChild(i);
        if (child && child->IsShape())
            records.append(child->getElementInfo());
    }
    return records;
}
