#pragma once
// JSON form of the material records, in the two shapes the program meets:
// the server's catalogue replies and the per-account custom material file.
//
// Keys are the member names of the records, except:
//   - the popular flag is "hotFlag" in replies and "popularFlag" in the file
//     (the file reader takes "hotFlag" when present, else "popularFlag");
//   - the pens are one object "supportPaintingBrushConfig" in replies (an
//     empty object means no pen) and an array "supportPaintingBrushConfigList"
//     in the file;
//   - the material's "updateTime" is read from replies only.
// Knife and pen members are read only when present, over the record's
// defaults. Material members of a reply are read only when present; those of
// the file are read as they stand (an absent number reads 0, text empty, flag
// false). A number that is not whole reads 0 where an integer is read, and a
// value of the wrong type reads 0, false or empty. Compensations are narrowed
// to 32-bit floats on reading and widened back on writing.

#include "MaterInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace materjson {

// How a material object is laid out.
struct Format {
    bool materialKeysOptional = false;  // absent material keys keep their defaults
    bool pensAsArray = true;            // array under "supportPaintingBrushConfigList"
    bool readUpdateTime = false;        // the material's "updateTime"
    QStringList popularKeys;            // first present key gives popularFlag
    QString penCode;                    // set on every pen read (empty: keep "Pen")

    // A catalogue reply; every pen read gets penCode and one pass.
    static Format reply(const QString& penCode);
    // The custom material file.
    static Format file();
};

MATER_KNIFECONFIG_INFO knifeFromJson(const QJsonObject& object);
MATER_PAINTBRUSHCONFIG_INFO penFromJson(const QJsonObject& object);
MATER_INFO materFromJson(const QJsonObject& object, const Format& format);

// File form (the writer of the custom material file).
QJsonObject knifeToJson(const MATER_KNIFECONFIG_INFO& knife);
QJsonObject penToJson(const MATER_PAINTBRUSHCONFIG_INFO& pen);
QJsonObject materToFileJson(const MATER_INFO& info);

QJsonArray stringListToJsonArray(const QStringList& list);
// Every element as text, in order.
QStringList jsonArrayToStringList(const QJsonArray& array);

}  // namespace materjson
