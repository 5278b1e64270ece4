#include "DeviceModelList.h"

#include "Common.h"
#include "JxPath.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace Jxen {

namespace {

QString userDataFolder()
{
    QString folder = JxPath::getAppUserDataPath();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace

std::optional<QList<_Jx_DEVICE_DATA>> parseServerDeviceList(const QByteArray& body, bool withLocalPaths, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("not a JSON object");
        return std::nullopt;
    }

    const QJsonArray data = document.object().value(QStringLiteral("data")).toArray();
    const QString folder = withLocalPaths ? userDataFolder() : QString();
    QList<_Jx_DEVICE_DATA> list;
    for (const QJsonValue& value : data) {
        const QJsonObject entry = value.toObject();
        const QJsonValue typeName = entry.value(QStringLiteral("typeName"));
        if (!typeName.isString())
            continue;
        _Jx_DEVICE_DATA record;
        record.id = entry.value(QStringLiteral("id")).toInt(0);
        record.snPrefix = entry.value(QStringLiteral("snPrefix")).toString();
        record.type = typeName.toString();
        record.series = entry.value(QStringLiteral("series")).toString();
        record.maker = entry.value(QStringLiteral("maker")).toString();
        const QString picture = entry.value(QStringLiteral("imgFileUrl")).toString();
        record.imgFileUrl = Common::Instance()->replaceHost(picture);
        if (withLocalPaths)
            record.localImgFile = folder + picture.split(QLatin1Char('/')).last();

        bool known = false;
        for (const _Jx_DEVICE_DATA& kept : qAsConst(list)) {
            if (kept.type == record.type) {
                known = true;
                break;
            }
        }
        if (!known)
            list.append(record);
    }
    return list;
}

bool isSafePictureFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

}  // namespace Jxen
