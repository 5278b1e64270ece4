#pragma once
// Shared by the SVG fuzz targets: what a design draws, counted the same way
// in a document and in the document its save reopens into, and the checks
// of a design's saves.

#include "FuzzSupport.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"

namespace fuzz {

// The shapes that draw themselves below `e` (groups and svg elements draw
// nothing of their own, a text draws its runs), outside definitions, paint
// servers, clip paths, symbols and elements kept as read, whose shapes are
// drawn only where something uses them (a save leaves out what nothing
// uses).
inline int drawnShapes(CSVGElement* e)
{
    if (!e)
        return 0;
    switch (e->getNodeType()) {
    case SVGNode::Kept:
    case SVGNode::Defs:
    case SVGNode::ClipPath:
    case SVGNode::Symbol:
    case SVGNode::Pattern:
    case SVGNode::LinearGradient:
    case SVGNode::RadialGradient:
    // A text's runs are drawn with it.
    case SVGNode::Tspan:
    case SVGNode::TextContent: return 0;
    default: break;
    }
    int count = e->IsShape() && !e->IsGroup() && e->getNodeType() != SVGNode::Svg ? 1 : 0;
    for (CSVGElement* child : e->childList())
        count += drawnShapes(child);
    return count;
}

}  // namespace fuzz

#include <QRegularExpression>
#include <QString>

namespace fuzz {

// A save as two saves of one design compare: without the ids a load
// generates (withoutGeneratedIds) and the references to them ("#path_18" of
// a textPath, "url(#pattern_4)"), which name the element anew on every load.
inline QString comparableSave(const QString& save)
{
    static const QRegularExpression generatedReference(QStringLiteral("#[A-Za-z]+_[0-9]+(?=[\")])"));
    return withoutGeneratedIds(save).replace(generatedReference, QStringLiteral("#*"));
}

}  // namespace fuzz

namespace fuzz {

// Saves `document`, reopens the save and saves that again: every save is
// well-formed XML, the reopened design draws as many shapes as the saved
// one, and the second save equals the first (comparableSave). Unless the
// input spelled one out itself (`nonFiniteGiven`), no save holds a
// non-finite number.
inline void checkSaves(CSVGDocument& document, bool nonFiniteGiven)
{
    const int drawn = drawnShapes(document.GetRootSVGElement());
    const QString first = QString::fromStdWString(document.Toxml());
    if (!nonFiniteGiven)
        check(!holdsNonFiniteNumber(first), "the save holds a non-finite number", first);
    check(xmlError(first).isEmpty(), "the save is no well-formed XML", xmlError(first) + QLatin1Char('\n') + first);

    CSVGDocument reopened;
    reopened.LoadFromBuff(first.toStdWString(), QStringLiteral("again"));
    check(drawnShapes(reopened.GetRootSVGElement()) == drawn, "the reopened save draws another number of shapes",
          first);
    const QString second = QString::fromStdWString(reopened.Toxml());
    if (!nonFiniteGiven)
        check(!holdsNonFiniteNumber(second), "the second save holds a non-finite number", second);
    check(comparableSave(second) == comparableSave(first), "the second save differs from the first",
          first + QStringLiteral("\n----\n") + second);
}

}  // namespace fuzz
