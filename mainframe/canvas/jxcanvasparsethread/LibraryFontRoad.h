#pragma once
// The steps of adding a library font to the canvas, shared by the parse
// worker (which runs them all on its thread) and the loading front's
// GUI-thread variant; each caller decides what an outcome means for it.
//
//   query        POST <host>/font/app/queryFileByFontId {"fontId": id} with
//                the login token, by a new client made a child of the
//                context; exactly one of the two callbacks runs on the
//                context's thread, then the client is released;
//   readReply    the envelope must be an object whose "ok" is true, its
//                record ("data", deciphered under the common key when
//                "encrypt" is set) must carry an id and a name;
//   checkCache   the font cache (FontCache.h): the copy found by its "fontId"
//                is current, or the font is to be downloaded into its folder,
//                or a folder cannot be made;
//   download     writes "fontList.ini" first, then fetches the Regular file
//                key (blocking: worker threads only) and names the style;
//   loaders      JxLoadFontTask set up for a cached copy or downloaded bytes;
//   materialNode the text node carrying the font's catalogue entry.
//
// The font's name becomes a folder directly inside the cache; names that are
// not safe folder names are refused by the cache check, so nothing is ever
// written or deleted outside it. The token and deciphered records are never
// logged.

#include "CSVGParse/ProjectNodes.h"
#include "FontCache.h"

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>

class JxLoadFontTask;

namespace libraryfont {

// The request ids of the two roads.
extern const QString kWorkerRequestId;
extern const QString kFrontRequestId;
// The path of the query, also the prefix of its transport warning.
extern const QString kQueryPath;

void query(QObject* context, const QString& fontId, const QString& requestId,
           std::function<void(const QByteArray& reply)> onReply, std::function<void(const QString& error)> onError);

// False when the reply is refused (not an object, "ok" not true) or its
// record has no id or no name.
bool readReply(const QByteArray& reply, fontcache::FontRecord& record);

// The cache check (fontcache::checkCache) as both roads report it: a folder
// that cannot be made logs a warning with the cache folder and leaves
// fontPath empty.
fontcache::CacheCheck checkCache(const QString& fontId, const QString& fontName, const QString& updateTime,
                                 QString& fontPath);

// A font folder is one of the cache's direct children (the only folders the
// roads ever delete).
bool isFontFolder(const QString& folder);

// The download step: "fontList.ini" is written into the font's folder with
// the eleven keys, then the file of the Regular style key is fetched (an
// empty key fetches nothing). styleName is the style of the first non-empty
// key in table order (a later style with the same key wins), empty when every
// key is empty. Empty bytes when nothing came back.
QByteArray download(const fontcache::FontRecord& record, QString& styleName);

// Loaders without parent, set up as the roads need them.
JxLoadFontTask* cachedLoader(const fontcache::FontRecord& record, const QString& folder);
JxLoadFontTask* downloadLoader(const fontcache::FontRecord& record, const QByteArray& bytes, const QString& styleName);

// A text node whose catalogue holds {fontId, 2} and whose topics hold the
// current topic id of Common.
QSharedPointer<Node_JSON> materialNode(const QString& fontId);

}  // namespace libraryfont
