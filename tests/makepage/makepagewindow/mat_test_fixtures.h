#pragma once
// Mat records shared by the make page's mat-layout tests.

#include "ElementInfo.h"
#include "PlateData.h"
#include "SVGElement/SVGElementData.h"
#include "matersetwidget.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

namespace mattest {

// The General mat of the job tests: 33 x 35.5 cm with its frame.
inline STRUCT_BASE_PLATE_DATA generalMat()
{
    STRUCT_BASE_PLATE_DATA mat;
    mat.type = "General";
    mat.width = 33;
    mat.height = 35.5;
    mat.border = {1.25, 2.5, 1.25, 2.5};
    return mat;
}

// One element of one path (mat units) of a cut type, as the cutting job reads it.
inline QMap<int, ELEMENT_INFO> oneCutElement(const QRectF& rect, const QString& ctype)
{
    PATH_INFO path;
    path.path.addRect(rect);
    path.ctype = ctype;
    path.elementData.attrs.insert(QStringLiteral("ctype"), ctype);
    ELEMENT_INFO element;
    element.pathInfos = {path};
    return {{0, element}};
}

// A mat of the kind, size (cm) and material colour.
inline STRUCT_BASE_PLATE_DATA plateOf(const QString& type, double w, double h, const QString& colour = {})
{
    STRUCT_BASE_PLATE_DATA p;
    p.type = type;
    p.width = w;
    p.height = h;
    p.materColor = colour;
    return p;
}

// An element report of a rectangle given in cm, with its cut type and id.
inline STRUCT_ELEMENT_DATA rectElement(const QRectF& cm, const QString& ctype, const QString& id)
{
    constexpr double k = kMatUnitsPerCm;
    STRUCT_ELEMENT_DATA e;
    e.nodeType = 1;
    e.path.addRect(QRectF(cm.x() * k, cm.y() * k, cm.width() * k, cm.height() * k));
    e.rect = e.path.boundingRect();
    e.center = e.rect.center();
    e.attrs.insert(QStringLiteral("ctype"), ctype);
    e.attrs.insert(QStringLiteral("id"), id);
    return e;
}

// The number of elements on each card, in key order.
inline QList<int> childCounts(const QMap<int, MaterSetWidget*>& cards)
{
    QList<int> counts;
    for (MaterSetWidget* c : cards)
        counts.append(c->getChildCount());
    return counts;
}

}  // namespace mattest
