#pragma once
// Shared set-up of the settings model tests: the fake server as application
// host, a current machine, an account (or none) and an empty material folder.

#include "TestSupport.h"

#include "Common.h"
#include "FakeHttpServer.h"
#include "FileUtil.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxSetting.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace settingtest {

inline void setDevice(const QString& type, const QString& series)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = type;
    device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
}

inline void signIn(const QString& account, const QString& token = QStringLiteral("tok-1"),
                   const QString& id = QStringLiteral("42"))
{
    auto* manager = Jxen::JxAccountManager::Instance();
    manager->setAccount(account);
    manager->setAccountToken(token);
    manager->setAccountId(id);
    manager->setLoginState(!account.isEmpty());
}

inline QString materialDir()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/material");
}

inline void clearMaterials()
{
    QDir(materialDir()).removeRecursively();
    QDir().mkpath(materialDir());
}

inline void writeJson(const QString& name, const QJsonArray& array)
{
    QFile file(materialDir() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(array).toJson());
}

inline QJsonArray readJson(const QString& name)
{
    QFile file(materialDir() + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).array();
}

inline QJsonObject bodyOf(const testsupport::RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

inline QJsonObject material(int id, const QString& name, int typeId = -29)
{
    return QJsonObject{{"id", id},
                       {"localizedName", name},
                       {"materialTypeId", typeId},
                       {"localizedMaterialType", typeId == -29 ? "cut_CustomMater" : "Paper"},
                       {"supportKnifeConfigList", QJsonArray{QJsonObject{{"knifeCode", "Base"}, {"id", id * 10}}}},
                       {"supportPaintingBrushConfigList", QJsonArray{QJsonObject{{"defaultCutPressure", 300}}}}};
}

// A fake server answering the device-settings query of every new model.
struct Server {
    testsupport::FakeHttpServer http;
    Server()
    {
        if (!http.listen())
            qFatal("fake server does not listen");
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), http.baseUrl());
        http.route("GET", "/userDeviceSetting/query", testsupport::FakeResponse::json(R"({"ok":false})"));
    }
};

}  // namespace settingtest
