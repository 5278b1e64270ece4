#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by its owning component (the
// text element): what the drawable base and the document's spatial grid ask
// of a text. The text element implements this interface; until it lands no
// element of the model does, and the drawable base and the grid treat a text
// like any other shape (its display path).

#include <QList>
#include <QPainterPath>
#include <QRectF>

// What the drawable base and the grid use of a text.
class CSVGTextShapeServices
{
public:
    virtual ~CSVGTextShapeServices() = default;
    // The unbent glyph outlines, one per outline of the content children.
    virtual QList<QPainterPath> GetBasePaths() = 0;
    // The editing rectangle of a text being edited.
    virtual QRectF getEditBoundingRect() = 0;
    // The curvature value; 0 for a straight text.
    virtual float getCurvature() const = 0;
    // The guide circle of a curved text, when it has one.
    virtual bool hasCurveGuideCircle() = 0;
    virtual QPainterPath getCurveGuideCirclePath() = 0;
};
