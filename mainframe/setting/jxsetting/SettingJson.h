#pragma once
// JSON helpers shared by the settings model's file and sync code.

#include <QJsonObject>

namespace settingjson {

// The upload form of one custom material of a visitor file: "id" null, the
// material's keys, "popularFlag" from "hotFlag" (or "popularFlag") and its
// first pen as "supportPaintingBrushConfig".
QJsonObject customUploadObject(const QJsonObject& element);

}  // namespace settingjson
