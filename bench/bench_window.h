#pragma once
// What the benchmarks of the design window's widgets share: the program's
// style sheet, and a layer panel of the design window's size wired to a
// document the way the design window wires it.

#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"

#include <QApplication>
#include <QFile>

#include <memory>

namespace bench {

// The program's style sheet, which styles the layer panel's rows.
inline void useProgramStyle(QApplication& app)
{
    QFile sheet(QStringLiteral(":/ui_style/cut.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

// Wires a layer panel to the document the way the design window does.
inline void listen(LayerCtrlFrame& panel, CSVGDocument& doc)
{
    QObject::connect(&doc, &CSVGDocument::sig_svgRootElement, &panel, &LayerCtrlFrame::addSvgRootElement);
    QObject::connect(&doc, &CSVGDocument::sig_addElement, &panel, &LayerCtrlFrame::addElement);
    QObject::connect(&doc, &CSVGDocument::sig_removeElement, &panel, &LayerCtrlFrame::removeChildElements);
    QObject::connect(&doc, &CSVGDocument::sig_updateElement, &panel, &LayerCtrlFrame::updateElementData);
    QObject::connect(&doc, &CSVGDocument::sig_addSelectElement, &panel, [&panel](STRUCT_ELEMENT_DATA d, bool on) {
        panel.addSelectItem(d, on ? QStringLiteral("true") : QStringLiteral("false"));
    });
    QObject::connect(&doc, &CSVGDocument::sig_addSelectElements, &panel, &LayerCtrlFrame::addSelectItems);
    QObject::connect(&doc, &CSVGDocument::sig_clearAllselect, &panel, &LayerCtrlFrame::clearAllSelect);
}

// A shown panel of the design window's size.
inline std::unique_ptr<LayerCtrlFrame> newPanel()
{
    auto panel = std::make_unique<LayerCtrlFrame>();
    panel->resize(260, 700);
    panel->show();
    return panel;
}

}  // namespace bench
