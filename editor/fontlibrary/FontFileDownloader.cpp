#include "FontFileDownloader.h"

#include "CCosManager.h"

void FontFileDownloader::slot_downloadFontData(const QString& path, const QString& fontId, const QString& fontName,
                                               const QString& fontStyleName)
{
    const QByteArray bytes = path.isEmpty() ? QByteArray() : CCosManager::instance()->downloadBinaryFileByFileKey(path);
    emit sig_fontDatas(bytes, fontId, fontName, fontStyleName);
}
