#pragma once
// Paths of the QML editor's asset catalogues on the application server, and
// the value conversions every catalogue record map uses. The paths are
// appended to Common::getHost() without a separator.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Z5Api {

inline QString categoryMaterialsPath(int categoryType)
{
    return QStringLiteral("/zfive/material/app/queryCategoryMaterials?categoryType=%1").arg(categoryType);
}

inline QString categoryListPath(int type)
{
    return QStringLiteral("/zfive/material/category/app/queryList?type=%1").arg(type);
}

inline QString elementPagePath(int pageNum, int pageSize, int categoryType)
{
    return QStringLiteral("/zfive/material/app/queryPage?pageNum=%1&pageSize=%2&categoryType=%3")
        .arg(pageNum)
        .arg(pageSize)
        .arg(categoryType);
}

inline QString elementPageByTypePath(int pageNum, int pageSize, int categoryType)
{
    return QStringLiteral("/zfive/material/app/queryPageByType?pageNum=%1&pageSize=%2&categoryType=%3")
        .arg(pageNum)
        .arg(pageSize)
        .arg(categoryType);
}

// The UTF-8 bytes of the text, every byte but an ASCII letter, digit, "-",
// ".", "_" or "~" written "%XX" (upper-case hexadecimal).
inline QString percentEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// "id text": the value read as a 64-bit integer (a number rounded to the
// nearest, a half up; a decimal integer string; true as 1; anything else,
// a number beyond 64 bits included, 0: Jxen::jsonInt64) written in decimal.
qint64 idNumber(const QJsonValue& value);
QString idText(const QJsonValue& value);
// "text": a JSON string unchanged, anything else empty.
QString text(const QJsonValue& value);
// "integer": a whole JSON number within the 32-bit range, anything else 0.
int integer(const QJsonValue& value);
// The first of the keys whose "text" is not empty, or empty.
QString firstText(const QJsonObject& object, const QStringList& keys);

// A catalogue reply, read in the clear: not a JSON object (Invalid), an
// object whose "ok" is not the boolean true (Refused), or usable (Ok).
enum class ReplyState { Invalid, Refused, Ok };
ReplyState readReply(const QByteArray& reply, QJsonObject* object);

}  // namespace Z5Api
