#include "LibraryFontRoad.h"

#include "CCosManager.h"
#include "Common.h"
#include "JxAccountManager.h"
#include "JxHttp.h"
#include "jxload_font_task.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>

namespace libraryfont {

const QString kWorkerRequestId = QStringLiteral("HTTP_REQUEST_PARSE_THREAD_QUERY_FILE_BY_FONTID");
const QString kFrontRequestId = QStringLiteral("HTTP_REQUEST_CANVAS_COMMON_QUERY_FILE_BY_FONTID");
const QString kQueryPath = QStringLiteral("/font/app/queryFileByFontId");

void query(QObject* context, const QString& fontId, const QString& requestId,
           std::function<void(const QByteArray& reply)> onReply, std::function<void(const QString& error)> onError)
{
    auto* http = new JxHttp(context, true);
    QPointer<JxHttp> guarded(http);
    QObject::connect(http, &JxHttp::signalReceiveResults, context,
                     [guarded, onReply](const QString&, const QByteArray& reply) {
                         onReply(reply);
                         if (guarded)
                             guarded->deleteLater();
                     });
    QObject::connect(http, &JxHttp::signalHttpError, context, [guarded, onError](const QString& error) {
        onError(error);
        if (guarded)
            guarded->deleteLater();
    });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->post(requestId, Common::Instance()->getHost() + kQueryPath, QJsonObject{{QStringLiteral("fontId"), fontId}});
}

bool readReply(const QByteArray& reply, fontcache::FontRecord& record)
{
    const fontcache::FontReply parsed = fontcache::parseReply(reply);
    if (parsed.kind != fontcache::FontReply::Ok)
        return false;
    record = fontcache::FontRecord::fromJson(parsed.data);
    // A record that did not decipher is empty: nothing to name a folder by.
    return !record.id.isEmpty() && !record.name.isEmpty();
}

fontcache::CacheCheck checkCache(const QString& fontId, const QString& fontName, const QString& updateTime,
                                 QString& fontPath)
{
    QString found;
    const fontcache::CacheCheck check = fontcache::checkCache(fontId, fontName, updateTime, found);
    fontPath = check == fontcache::CacheCheck::Current ? found : QString();
    if (check == fontcache::CacheCheck::Failed)
        qCWarning(lcDorvik).noquote() << "font cache: cannot make the folder for the font in" << fontcache::cacheRoot();
    return check;
}

bool isFontFolder(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    const QString root = QDir(fontcache::cacheRoot()).canonicalPath();
    return !root.isEmpty() && QFileInfo(info.absolutePath()).canonicalFilePath() == root
           && fontcache::isSafeFontName(info.fileName());
}

QByteArray download(const fontcache::FontRecord& record, QString& styleName)
{
    styleName = record.chosenStyle();
    const QString folder = fontcache::fontFolder(record.name);
    if (folder.isEmpty())
        return QByteArray();
    const QString regular = record.styleKeys.value(0);
    if (regular.isEmpty())
        return QByteArray();
    return CCosManager::instance()->downloadBinaryFileByFileKey(regular);
}

JxLoadFontTask* cachedLoader(const fontcache::FontRecord& record, const QString& folder)
{
    auto* loader = new JxLoadFontTask;
    loader->setLocalFontFileState(true);
    loader->setLoadFontId(record.id);
    loader->setZipFileSaveDir(folder);
    loader->setFontName(record.name);
    return loader;
}

JxLoadFontTask* downloadLoader(const fontcache::FontRecord& record, const QByteArray& bytes, const QString& styleName)
{
    auto* loader = new JxLoadFontTask;
    loader->setRequestCode(record.name);
    loader->setFontName(record.name);
    loader->setLoadFontId(record.id);
    loader->setZipFileBytes(bytes);
    loader->setFontStyleName(styleName);
    // Written into the folder once the font is stored there.
    loader->setFontRecord(record);
    return loader;
}

QSharedPointer<Node_JSON> materialNode(const QString& fontId)
{
    TextNode_JSON* text = nullptr;
    QSharedPointer<Node_JSON> node = makeNode(&text);
    text->type = NodeType::Text;
    GoodsInfo goods;
    goods.id = fontId;
    goods.type = MaterialType_Font;
    text->goodsInfo.append(goods);
    text->topicInfo.append(Common::Instance()->getCurrentTopic());
    return node;
}

}  // namespace libraryfont
