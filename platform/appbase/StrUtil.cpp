#include "StrUtil.h"

#include <QRegularExpression>
#include <QStringList>

#include <zlib.h>

QByteArray StrUtil::calcCRC32(const QByteArray& data)
{
    const quint32 crc = quint32(crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
    QByteArray out(4, '\0');
    out[0] = char((crc >> 24) & 0xFF);
    out[1] = char((crc >> 16) & 0xFF);
    out[2] = char((crc >> 8) & 0xFF);
    out[3] = char(crc & 0xFF);
    return out;
}

namespace {
QList<qint64> versionParts(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('V'), Qt::CaseInsensitive))
        text.remove(0, 1);
    QList<qint64> parts;
    static const QRegularExpression leadingDigits(QStringLiteral("^\\d+"));
    for (const QString& part : text.split(QLatin1Char('.'))) {
        const QRegularExpressionMatch m = leadingDigits.match(part.trimmed());
        parts << (m.hasMatch() ? m.captured(0).toLongLong() : 0);
    }
    return parts;
}
}  // namespace

bool StrUtil::compareVersion(const QString& current, const QString& latest)
{
    const QList<qint64> a = versionParts(current);
    const QList<qint64> b = versionParts(latest);
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? a.at(i) : 0;
        const qint64 y = i < b.size() ? b.at(i) : 0;
        if (x != y)
            return y > x;
    }
    return false;
}
