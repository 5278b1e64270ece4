#pragma once
// Reading the server's pen and foil brush lists. The reply is the common
// envelope whose "data" is an array of brushes, each with "brushCode",
// "brushId", "brushLocalName", "createTime", "thickness" and "colorList"
// (objects with "color", "colorId", "colorLocalName"). "ok" and "code" are
// not consulted: an object without "data" is an empty list. A missing key
// leaves its field empty or 0; an element that is not an object gives an
// empty record.

#include "BrushData.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

namespace brushlist {

struct Reply {
    enum Kind { Ok, NotJson, NotObject };
    Kind kind = Ok;
    QString parseError;                // the parser's text for NotJson
    QList<STRUCT_BRUSH_DATA> brushes;  // in reply order
};

Reply parse(const QByteArray& reply);

// The foil table: brushes by code, a later code replacing an earlier one.
QHash<QString, STRUCT_BRUSH_DATA> foilTable(const QList<STRUCT_BRUSH_DATA>& brushes);

}  // namespace brushlist
