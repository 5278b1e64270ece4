// A design through the project document, as the program saves and opens
// it: the canvas written as a project and built again in a new document.

#pragma once

#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectNodes.h"
#include "SVGDocument/SVGDocument.h"
#include "TestSupport.h"

#include <QSignalSpy>

namespace projectfx {

// Once the document's work (a load, a parse) has ended.
inline bool settled(CSVGDocument& document)
{
    return testsupport::waitUntil([&document] { return !document.isBusy(); });
}

// `from` written as a project (`json`), read back and built in `into`.
inline bool reopen(CSVGDocument& from, CSVGDocument& into, QByteArray& json)
{
    json = ElementNodeConverter::projectDocument(QStringLiteral("runs"), QPoint(), 1.0f, from.getCanvasELementData());
    ProjectJsonInfo info;
    QList<QSharedPointer<Node_JSON>> nodes;
    ProjectJson::ReadOptions options;
    if (!ProjectJson::readProject(json, info, nodes, options) || nodes.isEmpty())
        return false;
    QSignalSpy loaded(&into, &CSVGDocument::sig_loadSVGSuccess);
    into.addProjectData(nodes, info, false, true);
    return testsupport::waitForSignal(loaded) && loaded.first().first().toBool() && settled(into);
}

}  // namespace projectfx
