#pragma once
// What the drawable base, the document's spatial grid and the compliance
// checks ask of a text, implemented by the text element. Keeping it an
// interface lets the element base stay free of the text model.

#include <QList>
#include <QPainterPath>
#include <QRectF>

// What the drawable base and the grid use of a text.
class CSVGTextShapeServices {
public:
    virtual ~CSVGTextShapeServices() = default;
    // The unbent glyph outlines, one per outline of the content children.
    virtual QList<QPainterPath> GetBasePaths() const = 0;
    // The editing rectangle of a text being edited.
    virtual QRectF getEditBoundingRect() = 0;
    // The curvature value; 0 for a straight text.
    virtual float getCurvature() const = 0;
    // The guide circle of a curved text, when it has one.
    virtual bool hasCurveGuideCircle() const = 0;
    virtual QPainterPath getCurveGuideCirclePath() const = 0;
};
