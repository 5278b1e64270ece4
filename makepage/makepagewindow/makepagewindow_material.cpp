#include "makepagewindow.h"

#include "CustomMaterFile.h"
#include "MakeExecItem.h"
#include "MaterJson.h"
#include "MaterRequests.h"
#include "matersetwidget.h"
#include "makeallmaterset.h"

#include "Common.h"
#include "JxHttp.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

QString MakePageWindow::toolCodeOfCutType(const QString& cutType)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("_ct_hb"), QStringLiteral("Pen")},       {QStringLiteral("_ct_jc"), QStringLiteral("Base")},
        {QStringLiteral("_ct_bw"), QStringLiteral("Ripple")},    {QStringLiteral("_ct_ck"), QStringLiteral("Hole")},
        {QStringLiteral("_ct_yw"), QStringLiteral("Ambossing")}, {QStringLiteral("_ct_ax"), QStringLiteral("Sunken")},
        {QStringLiteral("_ct_dk"), QStringLiteral("Sculpture")},
    };
    return codes.value(cutType);
}

QString MakePageWindow::subplateCodeOfPlateKind(const QString& plateKind)
{
    static const QHash<QString, QString> codes = {
        {QStringLiteral("None"), QStringLiteral("NoneBasePlate")},
        {QStringLiteral("General"), QStringLiteral("GeneralBasePlate")},
        {QStringLiteral("Card"), QStringLiteral("CardBasePlate")},
    };
    return codes.value(plateKind);
}

QJsonObject MakePageWindow::materialQueryBody(int searchType, const QStringList& cutTypes, const QString& plateKind)
{
    QJsonArray tools;
    for (const QString& cutType : cutTypes)
        tools.append(toolCodeOfCutType(cutType));
    QJsonObject form;
    form.insert(QStringLiteral("toolCodeList"), tools);
    form.insert(QStringLiteral("subplateCode"), subplateCodeOfPlateKind(plateKind));
    QJsonObject body;
    body.insert(QStringLiteral("materialTypeId"), QString());
    body.insert(QStringLiteral("searchType"), searchType);
    body.insert(QStringLiteral("subplateGroupQueryForm"), form);
    return body;
}

void MakePageWindow::setMaterialToken()
{
    materialHttp->setLoginToken(materialRequestToken());
}

void MakePageWindow::queryMaterials(const QString& requestId, int searchType, bool createClient)
{
    if (!materialHttp) {
        if (!createClient)
            return;
        materialHttp = new JxHttp(this, true);
        setMaterialToken();
        connect(materialHttp, &JxHttp::signalReceiveResults, this, &MakePageWindow::onReceivedHttpResults);
        connect(materialHttp, &JxHttp::signalHttpError, this, &MakePageWindow::onHttpRequestError);
    }
    MaterSetWidget* card = m_cards.value(m_currentIndex);
    if (!card)
        return;
    const QJsonObject body = materialQueryBody(searchType, card->getCutTypeData(), card->getPlateData().type);
    setMaterialToken();
    materialHttp->post(requestId, Common::Instance()->getHost() + kMaterialAllListPath, body);
}

void MakePageWindow::queryMaterialAllList()
{
    queryMaterials(HTTP_REQUEST_MATERIAL_ALLLIST_QUERY, 1, true);
}

void MakePageWindow::queryMaterialCollectedList()
{
    queryMaterials(HTTP_REQUEST_MATERIAL_COLLECTED_QUERY, 2, false);
}

void MakePageWindow::queryMaterialCompactList()
{
    queryMaterials(HTTP_REQUEST_MATERIAL_COMPACT_QUERY, 3, false);
}

MakeExecItem* MakePageWindow::execItem() const
{
    return qobject_cast<MakeExecItem*>(makeItemMap.value(2));
}

void MakePageWindow::updateMaterList()
{
    if (MakeExecItem* item = execItem()) {
        item->setStoreData(storeMaterList);
        item->setPopularData(popularMaterList);
        item->setAllMaterData(allMaterMap);
    }
}

void MakePageWindow::updateStoreData(const QList<MATER_INFO>& list)
{
    if (MakeExecItem* item = execItem())
        item->setStoreData(list);
}

void MakePageWindow::onReceivedHttpResults(const QString& requestCode, const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcDorvik) << "CWorksSideBar_HTTP:" << requestCode
                            << "parse SubscribeInfo fcst Failed to parse text message as JSON object:"
                            << replyForLog(bytes) << "Error is:" << error.errorString();
        return;
    }
    if (!document.isObject()) {
        qCWarning(lcDorvik) << "CWorksSideBar_HTTP:" << requestCode
                            << "parse SubscribeInfo fcst Received JSON message that is not an object: "
                            << replyForLog(bytes);
        return;
    }
    const QJsonObject reply = document.object();
    if (requestCode == HTTP_REQUEST_MATERIAL_ALLLIST_QUERY || requestCode == HTTP_REQUEST_MATERIAL_COLLECTED_QUERY
        || requestCode == HTTP_REQUEST_MATERIAL_COMPACT_QUERY) {
        handleListReply(reply);
    } else if (requestCode == HTTP_REQUEST_MATERIAL_BOOKMARK_COLLECT) {
        handleBookmarkReply(reply, true);
    } else if (requestCode == HTTP_REQUEST_MATERIAL_BOOKMARK_REMOVEFORM) {
        handleBookmarkReply(reply, false);
    }
}

void MakePageWindow::handleListReply(const QJsonObject& reply)
{
    const bool ok = reply.value(QStringLiteral("ok")).toBool();  // only the JSON value true
    allMaterMap.clear();
    storeMaterList.clear();
    popularMaterList.clear();
    if (!ok)
        return;

    const materjson::Format format = materjson::Format::reply(tr("cut_Pen"));
    const QJsonArray groups = reply.value(QStringLiteral("data")).toArray();
    for (const QJsonValue& groupValue : groups) {
        const QJsonObject group = groupValue.toObject();
        const QString name = group.value(QStringLiteral("localizedMaterialType")).toString();
        QList<MATER_INFO> list;
        const QJsonArray materials = group.value(QStringLiteral("sourceMaterialVOList")).toArray();
        for (const QJsonValue& value : materials) {
            MATER_INFO info = materjson::materFromJson(value.toObject(), format);
            const int saved = indexOfName(savedMaterSettingList, info.localizedName);
            if (saved >= 0) {
                info.supportKnifeConfigList = savedMaterSettingList.at(saved).supportKnifeConfigList;
                info.supportPaintingBrushConfigList = savedMaterSettingList.at(saved).supportPaintingBrushConfigList;
            }
            if (info.inBookmark)
                storeMaterList.append(info);
            if (info.popularFlag)
                popularMaterList.append(info);
            list.append(info);
        }
        allMaterMap.insert(name, list);
    }

    updateMaterList();
    if (allMaterSet) {
        allMaterSet->setCurSelectInfo(m_curMater);
        allMaterSet->setMaterData(allMaterMap);
    }
}

void MakePageWindow::handleBookmarkReply(const QJsonObject& reply, bool collect)
{
    if (!reply.value(QStringLiteral("ok")).toBool())
        return;
    if (collect)
        storeMaterInfo.inBookmark = true;
    MakeExecItem* item = execItem();
    for (auto it = allMaterMap.begin(); it != allMaterMap.end(); ++it) {
        for (MATER_INFO& entry : it.value()) {
            if (entry.id != storeMaterInfo.id)
                continue;
            entry.inBookmark = collect;
            if (item)
                item->updatePopularMaterButton(entry.localizedName, collect);
            break;
        }
    }
    if (collect) {
        storeMaterList.append(storeMaterInfo);
    } else {
        for (int i = 0; i < storeMaterList.size(); ++i) {
            if (storeMaterList.at(i).id == storeMaterInfo.id) {
                storeMaterList.removeAt(i);
                break;
            }
        }
    }
    updateStoreData(storeMaterList);
}

void MakePageWindow::onHttpRequestError(const QString& error)
{
    qCDebug(lcDorvik) << "ERROR:" << error;
}

void MakePageWindow::initCustomMater(const QString& path)
{
    qCDebug(lcDorvik) << "make parse filename:" << path;
    QList<MATER_INFO> materials;
    if (!CustomMaterFile::readMaterials(path, materials))
        return;
    savedMaterSettingList.clear();
    for (const MATER_INFO& info : qAsConst(materials)) {
        if (!info.isCustom())
            savedMaterSettingList.append(info);
    }
}
