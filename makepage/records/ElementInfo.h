#pragma once
// The make page's record of one element on one mat, and the geometry helpers
// that every view of a mat applies to it. Lengths are mat units (28.35 per
// centimetre); angles are degrees, clockwise on screen.
//
// A transform of an element applies to its outline, its corners and to each
// of its parts; a part that stands for a flattened group (its source record
// is a merged group of merge type 7) passes the transform to its children
// instead of taking it itself.

#include "PathInfo.h"
#include "PlateData.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>

class QBrush;
class QPainter;
class QPen;

// Mat units per centimetre, and the gap kept between neighbouring elements
// and rows (0.3 cm).
constexpr double kMatUnitsPerCm = 28.35;
constexpr double kElementGap = 8.505;

struct ELEMENT_INFO {
    QString id;       // the source element's "id"
    int index = -1;   // key of the record in its mat card's map
    QPointF topLeft;  // corners of the bounding rectangle
    QPointF topRight;
    QPointF bottomLeft;
    QPointF bottomRight;
    bool isSelected = false;
    bool isVisible = true;       // false while the user has hidden the element
    QList<PATH_INFO> pathInfos;  // drawable parts in part order
    QPainterPath path;           // union of the parts' outlines in the element's upright frame
    QPointF center;              // centre of the bounding rectangle
    float angle = 0.0f;          // rotation given to the element on the mat
    bool followPlate = true;     // takes over its card's mat, size and paper when they are copied in
    STRUCT_BASE_PLATE_DATA plateData;
    STRUCT_ADAPTER_SIZES_DATA adapterSize;
    STRUCT_PAPER_DATA paperData;
    QString type;                     // mat-need type of the card group: "general", "need" or "no"
    STRUCT_ELEMENT_DATA elementData;  // full copy of the source record
};

Q_DECLARE_METATYPE(ELEMENT_INFO)

// A copy of `element` with paths of its own, its parts' included (see
// PATH_INFO's `unshared`).
ELEMENT_INFO unshared(const ELEMENT_INFO& element);

// Registers PATH_INFO and ELEMENT_INFO (and the element map and list) with
// the meta-type system for queued signals. Safe to call repeatedly.
void registerElementInfoMetaTypes();

namespace MatGeometry {

// The value written with two decimals and read back.
double roundTo2(double value);

// Red, green, blue and alpha (as fractions) each differ by at most 0.15.
bool colorsClose(const QColor& a, const QColor& b);
// The colour lies within 0.15 of opaque black in each channel.
bool closeToBlack(const QColor& color);

// A part record that stands for a flattened group.
bool isFlattenPart(const PATH_INFO& part);

// Calls fn for every part of the element that a transform or recolouring
// acts on: each top-level part, or for a flattened one each of its children.
void forEachLeafPart(ELEMENT_INFO& element, const std::function<void(PATH_INFO&)>& fn);

// Maps the element's parts (their paths, and their transforms too when
// withPartTransforms is set), its outline and its four corners through t.
// The centre is left to the caller.
void transformElement(ELEMENT_INFO& element, const QTransform& t, bool withPartTransforms);

// A straight horizontal or vertical outline gets a band 10 units wide on
// each side so that it stays selectable.
QRectF selectableRect(const QRectF& rect);

// Corners and centre of the element from the rectangle.
void setCorners(ELEMENT_INFO& element, const QRectF& rect);

// The rotation of `angle` degrees about the point.
QTransform rotationAbout(const QPointF& point, double angle);

// Paints a part record on a mat with the pen and brush given: a picture
// under its own transform and then `view` (the painter's transform, which
// it keeps afterwards), a path as it stands.
void paintPart(QPainter& painter, const PATH_INFO& part, const QPen& pen, const QBrush& brush, const QTransform& view);

}  // namespace MatGeometry
