// Exchange of materials with the server: moving visitor materials to the
// account, overriding the account's list, the standard material list, saving
// and deleting custom materials, and the pressure reports of modified
// standard materials.
#include "JxSetting.h"
#include "SettingJson.h"

#include "Common.h"
#include "CustomMaterFile.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>
#include <QRandomGenerator64>
#include <QTimer>

namespace {

bool replyOk(const QByteArray& reply, QJsonObject* object = nullptr)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return false;
    if (object)
        *object = document.object();
    return document.object().value(QStringLiteral("ok")).toBool(false);
}

bool isObjectReply(const QByteArray& reply)
{
    return QJsonDocument::fromJson(reply).isObject();
}

int randomId()
{
    return static_cast<int>(QRandomGenerator64::global()->bounded(1000));
}

}  // namespace

// ---- visitor materials to the account ----

void JxSetting::uploadCustom()
{
    if (customSyncBusy)
        return;
    customSyncBusy = true;
    const QStringList paths = _getLocalMaterFiles();
    for (QString path : paths) {
        uploadDataList = QJsonArray();
        const QString model = extractMachineName(path);
        getCustomFromTourist(path);
        qCDebug(lcDorvik) << "wait to upload custom data: " << uploadDataText;
        // The visitor file loses its custom materials only once the server
        // has taken them: the texts sent are remembered for the reply.
        QStringList sent;
        for (const QJsonValue& text : qAsConst(uploadDataList))
            sent << text.toString();
        JxHttp* http = newRequest();
        connect(
            http, &JxHttp::signalReceiveResults, this,
            [this, http, path, sent](const QString&, const QByteArray& reply) {
                http->deleteLater();
                QJsonObject object;
                if (replyOk(reply, &object)) {
                    // Drop the custom materials the server took; keep the
                    // modified standard materials and anything added since.
                    QFile file(path);
                    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                        return;
                    QJsonParseError error{};
                    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
                    file.close();
                    if (error.error != QJsonParseError::NoError)
                        return;
                    QJsonArray kept;
                    for (const QJsonValue& value : document.array()) {
                        const QJsonObject element = value.toObject();
                        const bool uploaded =
                            element.value(QStringLiteral("materialTypeId")).toInt() == kCustomTypeId
                            && sent.contains(QString::fromUtf8(QJsonDocument(settingjson::customUploadObject(element))
                                                                   .toJson(QJsonDocument::Compact)));
                        if (!uploaded)
                            kept.append(value);
                    }
                    // Kept as it was when it cannot be written: the next
                    // move offers the same materials again.
                    if (!CustomMaterFile::writeArray(path, kept))
                        qCWarning(lcDorvik)
                            << "the visitor materials moved to the account stay in" << QFileInfo(path).fileName();
                } else if (!object.isEmpty()) {
                    qCInfo(lcDorvik) << object.value(QStringLiteral("msg")).toString();
                }
            });
        connect(http, &JxHttp::signalHttpError, this, [http](const QString& error) {
            qCWarning(lcDorvik) << "/customMaterial/add:" << error;
            http->deleteLater();
        });
        http->post(
            QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_ADD"),
            Common::Instance()->getHost() + QStringLiteral("/customMaterial/add"),
            QJsonObject{{QStringLiteral("deviceTypeName"), model}, {QStringLiteral("dataList"), uploadDataList}});
        uploadDataText.clear();
    }
    QTimer::singleShot(uploadCustomDelayMs, this, &JxSetting::onUploadCustomTimer);
}

void JxSetting::onUploadCustomTimer()
{
    customSyncBusy = false;
    getCustomByHttp();
}

void JxSetting::overide()
{
    uploadDataText.clear();
    QString path = _getMaterFile(false);
    getCustomFromTourist(path);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(uploadDataText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCDebug(lcDorvik) << "JSON 解析错误:" << error.errorString();
        return;
    }
    QJsonArray forms;
    for (const QJsonValue& value : document.array()) {
        forms.append(QJsonObject{{QStringLiteral("id"), QJsonValue::Null},
                                 {QStringLiteral("data"),
                                  QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented))}});
    }
    const QJsonObject body{{QStringLiteral("customMaterialFormList"), forms}};
    qCDebug(lcDorvik) << "++++++++++++++overider" << body;
    JxHttp* http = newRequest();
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        onOverrideCus(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcDorvik) << "/customMaterial/override:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_OVERRIDE"),
               Common::Instance()->getHost() + QStringLiteral("/customMaterial/override"), body);
    uploadDataText.clear();
}

void JxSetting::onOverrideCus(const QByteArray& reply)
{
    QJsonObject object;
    if (!replyOk(reply, &object) && !object.isEmpty())
        qCInfo(lcDorvik) << "request /customMaterial/override:"
                         << "data is: " << object.value(QStringLiteral("msg"));
}

// ---- the account's custom list ----

void JxSetting::getCustomByHttp()
{
    JxHttp* http = newRequest();
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        getCustomByHttpFinished(reply);
        onGetCustom(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, http](const QString& error) {
        setConsumablesListFailed(true);
        finishConsumablesListLoadingStep();
        qCWarning(lcDorvik) << "/customMaterial/queryList:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_QUERY_LIST"),
               Common::Instance()->getHost() + QStringLiteral("/customMaterial/queryList"), QJsonObject());
}

void JxSetting::getCustomByHttpFinished(const QByteArray& reply)
{
    QJsonObject object;
    const bool ok = replyOk(reply, &object);
    if (ok) {
        const QJsonArray data = object.value(QStringLiteral("data")).toArray();
        m_materialTypeModel->loadFromJson(QJsonDocument(data).toJson(QJsonDocument::Indented), 0);
        m_haveCustomConsumables = m_materialTypeModel->getCustomQuantity() > 0;
        emit haveCustomConsumablesChanged();
        emit materialTypeModelChanged();
    } else if (isObjectReply(reply)) {
        qCInfo(lcDorvik) << "/customMaterial/queryList:"
                         << "data is: error";
        m_haveCustomConsumables = false;
        emit haveCustomConsumablesChanged();
    }
    finishConsumablesListLoadingStep();
}

void JxSetting::onGetCustom(const QByteArray& reply)
{
    QJsonObject object;
    if (!isObjectReply(reply))
        return;
    if (replyOk(reply, &object)) {
        const QJsonArray data = object.value(QStringLiteral("data")).toArray();
        if (!updateJsonData(QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact))))
            qCWarning(lcDorvik) << "the account's custom materials from the server were not stored";
    } else {
        qCDebug(lcDorvik) << "/customMaterial/queryList" << object.value(QStringLiteral("code")).toInt()
                          << "msg is:" << object.value(QStringLiteral("msg")).toString();
    }
}

// ---- saving and deleting a custom material ----

void JxSetting::uploadCustomMaterials(QString materialName, QList<QObject*> tools, int type, int penIindex)
{
    const bool edit = type != 0;
    if (edit && !m_currentEditingmodelUi) {
        qCWarning(lcDorvik) << "uploadCustomMaterials: no material is being edited";
        emit uploadCustomMaterialsResult(false, type);
        return;
    }
    const int editedId = edit ? m_currentEditingmodelUi->id() : 0;
    QJsonArray knives;
    QJsonObject pen;
    for (QObject* object : qAsConst(tools)) {
        auto* tool = qobject_cast<ToolConfig*>(object);
        if (!tool)
            continue;
        QJsonObject json = tool->toJson();
        json.insert(QStringLiteral("id"), type == 1 ? editedId : randomId());
        if (qobject_cast<KnifeConfig*>(tool))
            knives.append(json);
        else
            pen = json;
    }
    QJsonObject material;
    material.insert(QStringLiteral("id"), edit ? editedId : randomId());
    material.insert(QStringLiteral("localizedName"), materialName);
    material.insert(QStringLiteral("materialTypeId"), kCustomTypeId);
    material.insert(QStringLiteral("ironableFlag"), false);
    material.insert(QStringLiteral("localizedMaterialType"), tr("cut_CustomMater"));
    if (!pen.isEmpty())
        material.insert(QStringLiteral("supportPaintingBrushConfig"), pen);
    material.insert(QStringLiteral("supportKnifeConfigList"), knives);
    material.insert(QStringLiteral("hotFlag"), false);
    material.insert(QStringLiteral("isCompatible"), edit ? m_currentEditingmodelUi->isCompatible() : true);
    material.insert(QStringLiteral("inBookmark"), edit ? m_currentEditingmodelUi->inBookmark() : false);
    material.insert(QStringLiteral("supportSubplateCodeList"),
                    edit ? QJsonArray::fromStringList(m_currentEditingmodelUi->supportSubplateCodeList())
                         : QJsonArray{QStringLiteral("NoneBasePlate"), QStringLiteral("GeneralBasePlate"),
                                      QStringLiteral("CardBasePlate")});
    material.insert(QStringLiteral("description"), QJsonValue::Null);
    material.insert(QStringLiteral("imgFileUrl"), QJsonValue::Null);
    material.insert(QStringLiteral("updateTime"),
                    QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    material.insert(QStringLiteral("printThenCut"), QJsonValue::Null);
    material.insert(QStringLiteral("penIndex"), penIindex);

    MaterialModel* model = MaterialModel::fromJson(material, this);
    replaceCurrentEditingModelUi(model);
    lastSavedMaterialDoc = QJsonDocument(material);
    const bool saved = slot_saveMater(lastSavedMaterialDoc, type == 0);
    emit materialSaved(saved);
    if (!saved) {
        // Nothing is sent that the computer does not hold.
        lastSavedMaterialDoc = QJsonDocument();
        emit uploadCustomMaterialsResult(false, type);
        return;
    }
    if (m_loggedIn) {
        QJsonObject body{
            {QStringLiteral("data"), QString::fromUtf8(QJsonDocument(material).toJson(QJsonDocument::Compact))}};
        if (type == 1)
            body.insert(QStringLiteral("id"), m_currentEditingmodelUi->id());
        JxHttp* http = newRequest();
        connect(http, &JxHttp::signalReceiveResults, this, [this, http, type](const QString&, const QByteArray& reply) {
            uploadCustomMaterialsFinished(reply, type);
            http->deleteLater();
        });
        connect(http, &JxHttp::signalHttpError, this, [this, http](const QString& error) {
            lastSavedMaterialDoc = QJsonDocument();
            qCWarning(lcDorvik) << "/customMaterial/save:" << error;
            http->deleteLater();
        });
        http->post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_SAVE"),
                   Common::Instance()->getHost() + QStringLiteral("/customMaterial/save"), body);
    }
    emit uploadCustomMaterialsResult(true, type);
}

void JxSetting::uploadCustomMaterialsFinished(const QByteArray& reply, int)
{
    if (!replyOk(reply))
        lastSavedMaterialDoc = QJsonDocument();
}

void JxSetting::deleteCustomMaterials()
{
    if (!m_currentEditingmodelUi) {
        qCWarning(lcDorvik) << "deleteCustomMaterials: no material is being edited";
        emit deleteCustomMaterialsResult(false);
        return;
    }
    const int id = m_currentEditingmodelUi->id();
    const bool local = deleteMater(id);
    if (!m_loggedIn) {
        emit deleteCustomMaterialsResult(local);
        return;
    }
    JxHttp* http = newRequest();
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        deleteCustomMaterialsFinished(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, http, local](const QString& error) {
        qCWarning(lcDorvik) << "/customMaterial/delete:" << error;
        emit deleteCustomMaterialsResult(local);
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_CUSTOM_MATERIAL_DELETE"),
               Common::Instance()->getHost() + QStringLiteral("/customMaterial/delete"),
               QJsonObject{{QStringLiteral("customMaterialId"), id}});
}

void JxSetting::deleteCustomMaterialsFinished(QByteArray reply)
{
    const bool success = replyOk(reply);
    qCDebug(lcDorvik) << "删除远端自定义耗材状态" << (success ? "true" : "false");
    emit deleteCustomMaterialsResult(success);
}

// ---- consumables list ----

void JxSetting::getConsumablesList()
{
    pendingLoadSteps = m_loggedIn ? 2 : 1;
    setConsumablesListFailed(false);
    setConsumablesListLoading(true);
    if (m_loggedIn) {
        getCustomByHttp();
        getMaterialList();
        return;
    }
    reGetCustom();
    m_materialTypeModel->loadFromJson(getLocalCustomMaterials(), 0);
    m_haveCustomConsumables = m_materialTypeModel->getCustomQuantity() > 0;
    emit haveCustomConsumablesChanged();
    emit materialTypeModelChanged();
    getMaterialList();
}

void JxSetting::getMaterialList()
{
    const QJsonObject body{
        {QStringLiteral("searchType"), 1},
        {QStringLiteral("subplateGroupQueryForm"),
         QJsonObject{{QStringLiteral("toolCodeList"), QJsonArray()}, {QStringLiteral("subplateCode"), QString()}}}};
    JxHttp* http = newRequest();
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        onQueryList(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [this, http](const QString& error) {
        setConsumablesListFailed(true);
        finishConsumablesListLoadingStep();
        qCWarning(lcDorvik) << "/material/queryAllList:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_MATERIAL_QUERY_ALL_LIST"),
               Common::Instance()->getHost() + QStringLiteral("/material/queryAllList"), body);
}

void JxSetting::onQueryList(const QByteArray& reply)
{
    QJsonObject object;
    const bool ok = replyOk(reply, &object);
    if (!object.isEmpty() && !ok)
        qCInfo(lcDorvik) << "request /material/queryAllList:"
                         << "data is: error";
    if (ok) {
        const bool token = !Jxen::JxAccountManager::Instance()->getAccountToken().isEmpty();
        QJsonArray groups = object.value(QStringLiteral("data")).toArray();
        for (int g = 0; g < groups.size(); ++g) {
            if (!groups.at(g).isObject())
                continue;
            QJsonObject group = groups.at(g).toObject();
            QJsonArray materials = group.value(QStringLiteral("sourceMaterialVOList")).toArray();
            for (int m = 0; m < materials.size(); ++m) {
                QJsonObject material = materials.at(m).toObject();
                const int id = material.value(QStringLiteral("id")).toInt();
                const MATER_INFO* stored = nullptr;
                for (const MATER_INFO& info : qAsConst(modifiedDefaults)) {
                    if (info.id == id) {
                        stored = &info;
                        break;
                    }
                }
                if (!stored)
                    continue;
                const QJsonArray serverKnives = material.value(QStringLiteral("supportKnifeConfigList")).toArray();
                QJsonArray knives;
                for (int i = 0; i < stored->supportKnifeConfigList.size(); ++i) {
                    QJsonObject knife = serverKnives.at(i).toObject();
                    const MATER_KNIFECONFIG_INFO& mine = stored->supportKnifeConfigList.at(i);
                    if (token) {
                        knife.insert(QStringLiteral("speedOffset"), knife.value(QStringLiteral("speedOffset")).toInt());
                        knife.insert(QStringLiteral("cutPressureOffset"),
                                     knife.value(QStringLiteral("cutPressureOffset")).toInt());
                    } else {
                        knife.insert(QStringLiteral("cutPressureOffset"), mine.cutPressureOffset);
                        knife.insert(QStringLiteral("speedOffset"), mine.speedOffset);
                        knife.insert(QStringLiteral("defaultCutTimes"), mine.defaultCutTimes);
                    }
                    knives.append(knife);
                }
                material.insert(QStringLiteral("supportKnifeConfigList"), knives);
                const QJsonObject serverPen = material.value(QStringLiteral("supportPaintingBrushConfig")).toObject();
                QJsonObject pen = serverPen;
                for (const MATER_PAINTBRUSHCONFIG_INFO& mine : stored->supportPaintingBrushConfigList) {
                    pen.insert(QStringLiteral("knifeCode"), mine.knifeCode);
                    if (token) {
                        pen.insert(QStringLiteral("speedOffset"),
                                   serverPen.value(QStringLiteral("speedOffset")).toInt());
                        pen.insert(QStringLiteral("cutPressureOffset"),
                                   serverPen.value(QStringLiteral("cutPressureOffset")).toInt());
                    } else {
                        pen.insert(QStringLiteral("cutPressureOffset"), mine.cutPressureOffset);
                        pen.insert(QStringLiteral("speedOffset"), mine.speedOffset);
                    }
                }
                material.insert(QStringLiteral("supportPaintingBrushConfig"), pen);
                materials[m] = material;
            }
            group.insert(QStringLiteral("sourceMaterialVOList"), materials);
            groups[g] = group;
        }
        m_materialTypeModel->loadFromJson(QJsonDocument(groups).toJson(QJsonDocument::Indented), 1);
        emit materialTypeModelChanged();
    }
    finishConsumablesListLoadingStep();
}

// ---- modified standard materials ----

void JxSetting::modifyDefaultMaterials(MaterialModel* model)
{
    if (!model)
        return;
    if (materialModelEquals()) {
        emit modifyDefaultMaterialsResult(true);
        return;
    }
    QJsonDocument doc(model->toJson());
    const bool saved = slot_saveMater(doc, false);
    emit modifyDefaultMaterialsResult(saved);
    emit materialSaved(saved);
    if (!saved)
        return;

    QJsonArray items;
    if (m_currentEditingmodel) {
        const QList<QObject*> mine = model->tools();
        const QList<QObject*> before = m_currentEditingmodel->tools();
        for (int i = 0; i < qMin(mine.size(), before.size()); ++i) {
            auto* tool = qobject_cast<ToolConfig*>(mine.at(i));
            auto* old = qobject_cast<ToolConfig*>(before.at(i));
            if (!tool || !old || tool->toJson() == old->toJson())
                continue;
            QJsonObject item{{QStringLiteral("materialToolId"), tool->id()},
                             {QStringLiteral("type"), 0},
                             {QStringLiteral("customPressureOffset"), tool->cutPressureOffset()},
                             {QStringLiteral("customSpeedOffset"), tool->speedOffset()}};
            if (tool->toolType() != QLatin1String("knife")) {
                items.append(item);
            } else if (auto* knife = qobject_cast<KnifeConfig*>(tool)) {
                item.insert(QStringLiteral("type"), 1);
                item.insert(QStringLiteral("customCutTimes"), knife->defaultCutTimes());
                items.append(item);
            }
        }
    }
    if (items.isEmpty())
        return;
    postPressureReport(QStringLiteral("HTTP_REQUEST_USER_PRESSURE_CONFIG_REPORT"), items);
}

void JxSetting::setMaterialList()
{
    const bool k7 = Common::Instance()->currentMachineIsK7();
    QJsonArray items;
    for (const QJsonValue& value : qAsConst(keptVisitorDefaults)) {
        const QJsonObject material = value.toObject();
        auto add = [&items, k7](const QJsonValue& toolValue, int type) {
            const QJsonObject tool = toolValue.toObject();
            QJsonObject item{
                {QStringLiteral("customPressureOffset"), tool.value(QStringLiteral("cutPressureOffset")).toInt()},
                {QStringLiteral("materialToolId"), tool.value(QStringLiteral("id")).toInt()},
                {QStringLiteral("type"), type}};
            if (k7)
                item.insert(QStringLiteral("customSpeedOffset"),
                            tool.value(QStringLiteral("customSpeedOffset")).toInt());
            items.append(item);
        };
        for (const QJsonValue& knife : material.value(QStringLiteral("supportKnifeConfigList")).toArray())
            add(knife, 1);
        for (const QJsonValue& pen : material.value(QStringLiteral("supportPaintingBrushConfigList")).toArray())
            add(pen, 0);
    }
    if (items.isEmpty())
        return;
    postPressureReport(QStringLiteral("HTTP_REQUEST_USER_PRESSURE_CONFIG_REPORT2"), items);
}

void JxSetting::postPressureReport(const QString& requestId, const QJsonArray& items)
{
    JxHttp* http = newRequest();
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        onReport(reply);
        http->deleteLater();
    });
    connect(http, &JxHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcDorvik) << "/userPressureConfig/report:" << error;
        http->deleteLater();
    });
    http->post(requestId, Common::Instance()->getHost() + QStringLiteral("/userPressureConfig/report"),
               QJsonObject{{QStringLiteral("configItemList"), items}});
}

void JxSetting::onReport(const QByteArray& reply)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (!document.isObject())
        return;
    if (document.object().value(QStringLiteral("ok")).toBool(false))
        qCInfo(lcDorvik) << "Report material list success";
    else
        qCInfo(lcDorvik) << "/userPressureConfig/report:"
                         << "error is: " << error.errorString();
}

void JxSetting::uploadMaterialList()
{
    QJsonArray list;
    for (const MATER_INFO& info : qAsConst(modifiedDefaults)) {
        QJsonArray knives;
        for (const MATER_KNIFECONFIG_INFO& knife : info.supportKnifeConfigList) {
            knives.append(QJsonObject{{QStringLiteral("knifeCode"), knife.knifeCode},
                                      {QStringLiteral("defaultCutPressure"), knife.defaultCutPressure},
                                      {QStringLiteral("defaultCutTimes"), knife.defaultCutTimes},
                                      {QStringLiteral("maxCutPressure"), knife.maxCutPressure},
                                      {QStringLiteral("minCutPressure"), knife.minCutPressure}});
        }
        QJsonObject pen;
        if (!info.supportPaintingBrushConfigList.isEmpty()) {
            const MATER_PAINTBRUSHCONFIG_INFO& last = info.supportPaintingBrushConfigList.last();
            pen = QJsonObject{{QStringLiteral("knifeCode"), last.knifeCode},
                              {QStringLiteral("defaultCutPressure"), last.defaultCutPressure},
                              {QStringLiteral("maxCutPressure"), last.maxCutPressure},
                              {QStringLiteral("minCutPressure"), last.minCutPressure}};
        }
        list.append(QJsonObject{{QStringLiteral("id"), info.id},
                                {QStringLiteral("localizedMaterialType"), info.localizedMaterialType},
                                {QStringLiteral("materialTypeId"), info.materialTypeId},
                                {QStringLiteral("localizedName"), info.localizedName},
                                {QStringLiteral("supportKnifeConfigList"), knives},
                                {QStringLiteral("supportPaintingBrushConfig"), pen}});
    }
    sendMsg(QStringLiteral("SettingPage"), QStringLiteral("uploadMaterialList"),
            QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)));
}
