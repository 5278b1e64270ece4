#include "GuideMaterial.h"

#include "DorvikLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

namespace guidematerial {

QJsonObject bundledMaterial(const QString& family)
{
    QFile file(QStringLiteral(":/default/guideConsumable%1.json").arg(family));
    if (family.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCDebug(lcDorvik) << "cannot open the guide material" << file.fileName();
        return QJsonObject();
    }
    QJsonParseError error;
    QJsonObject material = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcDorvik) << "Failed to parse JSON:" << error.errorString();
        return QJsonObject();
    }
    const QString name = QCoreApplication::translate("GuideMaterial", "cut_GuideMaterialVinyl");
    material.insert(QStringLiteral("localizedName"), name);
    material.insert(QStringLiteral("localizedMaterialType"), name);
    return material;
}

}  // namespace guidematerial
