#pragma once
// The material the program brings for the beginner guide and the offline
// calibration: a vinyl on the general mat of the machine family ("K7",
// "K8", "K9"), read from ":/default/guideConsumable<family>.json". Its name
// and material type are given in the program's language, as the server
// names the materials of its catalogue.

#include <QJsonObject>
#include <QString>

namespace guidematerial {

// The material record; empty when the family has none or it cannot be read.
QJsonObject bundledMaterial(const QString& family);

}  // namespace guidematerial
