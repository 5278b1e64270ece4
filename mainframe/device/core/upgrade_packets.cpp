#include "upgrade_packets.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QVector>
#include <QtMath>

#include <array>

namespace {

constexpr std::array<quint16, 256> makeCrc16Table()
{
    std::array<quint16, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint16 crc = static_cast<quint16>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<quint16>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
        table[static_cast<size_t>(i)] = crc;
    }
    return table;
}

constexpr std::array<quint32, 256> makeCrc32Table()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        table[i] = crc;
    }
    return table;
}

constexpr auto kCrc16Table = makeCrc16Table();
constexpr auto kCrc32Table = makeCrc32Table();

quint16 crc16(const QByteArray& data)
{
    quint16 crc = 0;
    for (const char c : data) {
        const auto byte = static_cast<quint8>(c);
        crc = static_cast<quint16>((crc << 8) ^ kCrc16Table[((crc >> 8) ^ byte) & 0xFF]);
    }
    return crc;
}

QByteArray bytes(std::initializer_list<quint8> values)
{
    QByteArray out;
    for (quint8 v : values)
        out.append(static_cast<char>(v));
    return out;
}

// One closed outline of the test figure: a pen-up move to the first point and
// pen-down moves through the others.
void appendOutline(QByteArray& out, const QVector<QPoint>& points)
{
    for (int i = 0; i < points.size(); ++i) {
        out += (i == 0 ? "PU" : "PD");
        out += QByteArray::number(points[i].x()) + ',' + QByteArray::number(points[i].y()) + ';';
    }
}

// Points from `from` toward `to` in `steps` equal steps (the start excluded).
void appendSegment(QVector<QPoint>& points, QPointF from, QPointF to, int steps)
{
    for (int s = 1; s <= steps; ++s) {
        const QPointF p = from + (to - from) * (double(s) / steps);
        points << p.toPoint();
    }
}

QVector<QPoint> starOutline()
{
    // Five-pointed star with one tip toward small y; the outline starts at the
    // inner corner right of the left tip and runs through the left tip.
    const QPointF centre(2256.5, 2242.0);
    const double outer = 852.0;
    const double inner = outer * 0.381966;
    QVector<QPointF> corners;  // alternating outer and inner corners, left tip first
    for (int k = 0; k < 10; ++k) {
        const double angle = qDegreesToRadians(198.0 + 36.0 * k);
        const double radius = (k % 2 == 0) ? outer : inner;
        corners << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    const QPointF start(2052, 1985);
    QVector<QPoint> points{start.toPoint(), QPoint(1446, 1985)};
    // The start is the inner corner next to the left tip; the outline runs
    // the other way round: eight edges of five steps, the last (back to the
    // start) of nine, 51 points.
    QPointF from(1446, 1985);
    for (int corner = 9; corner >= 2; --corner) {
        appendSegment(points, from, corners[corner], 5);
        from = corners[corner];
    }
    appendSegment(points, from, start, 9);
    return points;
}

QVector<QPoint> circleOutline()
{
    const QPointF centre(2268, 2150);
    const double radius = 1326;
    const double startAngle = qAtan2(825 - centre.y(), 2249 - centre.x());
    QVector<QPoint> points{QPoint(2249, 825)};
    for (int i = 1; i < 116; ++i) {
        const double angle = startAngle + 2 * M_PI * i / 116;
        points << (centre + QPointF(radius * qCos(angle), radius * qSin(angle))).toPoint();
    }
    points << QPoint(2249, 825);
    return points;
}

QVector<QPoint> squareOutline()
{
    // Square frame with slightly rounded corners, closed: 21 points.
    return {QPoint(649, 511),   QPoint(1460, 505),  QPoint(2270, 498),  QPoint(3080, 494),  QPoint(3870, 491),
            QPoint(3890, 511),  QPoint(3890, 1320), QPoint(3890, 2120), QPoint(3890, 2920), QPoint(3886, 3712),
            QPoint(3868, 3732), QPoint(3060, 3732), QPoint(2260, 3732), QPoint(1460, 3732), QPoint(663, 3732),
            QPoint(643, 3712),  QPoint(643, 2920),  QPoint(643, 2120),  QPoint(643, 1320),  QPoint(645, 531),
            QPoint(649, 511)};
}

}  // namespace

QString getCrc16(QByteArray data)
{
    return QString::fromLatin1(getCrc16Data(data).toHex());
}

QByteArray getCrc16Data(QByteArray data)
{
    const quint16 crc = crc16(data);
    QByteArray out;
    out.append(static_cast<char>(crc & 0xFF));
    out.append(static_cast<char>(crc >> 8));
    return out;
}

QString getCrc32(QByteArray data)
{
    if (data.isEmpty())
        return QStringLiteral("00000000");
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data)
        crc = (crc >> 8) ^ kCrc32Table[(crc ^ static_cast<quint8>(c)) & 0xFFu];
    crc ^= 0xFFFFFFFFu;
    return QString::fromLatin1(littleEndian32(crc).toHex());
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray out;
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

PortData::PortData(QObject* parent) : QObject(parent) {}

QByteArray PortData::getBeginUpdate() const
{
    return bytes({0x1F, 0x11, 0x14});
}
QByteArray PortData::updateSuccess() const
{
    return bytes({0x1F, 0x11, 0x15});
}
QByteArray PortData::updateFail() const
{
    return bytes({0x1F, 0x11, 0x16});
}
QByteArray PortData::bleBeginUpdate() const
{
    return bytes({0x1F, 0x11, 0x0F});
}
QByteArray PortData::bleBeginUpdateUsb() const
{
    return bytes({0x1F, 0x12, 0x14});
}

QByteArray PortData::makeAtPacket(const QString& line) const
{
    return line.toLatin1();
}

QByteArray PortData::reset() const
{
    return QByteArrayLiteral("SSSRESET;");
}
QByteArray PortData::setSensor() const
{
    return QByteArrayLiteral("SSSDDDSETPSORLMT:00,00,00;");
}

QByteArray PortData::setPressure(int pressure) const
{
    return "SP" + QByteArray::number(pressure) + ";PU2400,0;PD2400,0;";
}

QByteArray PortData::setSN(const QString& sn) const
{
    return "SSSSETSN:" + sn.toUtf8() + ";";
}

QByteArray PortData::setXYCompensate(int x, int y) const
{
    return QStringLiteral("SSSDDDSETXYCPS:%1,%2;").arg(x).arg(y).toUtf8();
}

QByteArray PortData::getVersion() const
{
    return QByteArrayLiteral("SSSGETVER;");
}
QByteArray PortData::getAll() const
{
    return QByteArrayLiteral("SSSGETALL;");
}
QByteArray PortData::getCutData(int) const
{
    return QByteArray();
}

QByteArray PortData::checkLengt(int length) const
{
    return QStringLiteral("SSSSTART:%1,4572;").arg(length * 400).toUtf8();
}

QByteArray PortData::setCutPressure(int pressure) const
{
    return "SP:" + QByteArray::number(pressure) + ";";
}

QByteArray PortData::normalTool() const
{
    return QByteArrayLiteral("SSSAJTKNFTIP;");
}

QByteArray PortData::plt() const
{
    QByteArray out = "IN;";
    appendOutline(out, starOutline());
    appendOutline(out, circleOutline());
    appendOutline(out, squareOutline());
    out += "!PG;";
    return out;
}

QByteArray readUpgradeFile(const QString& path, const char* formatWarning)
{
    if (!path.contains(QLatin1String(".bin"))) {
        qCWarning(lcDorvik) << formatWarning;
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDorvik) << "read file failed";
        return QByteArray();
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        qCWarning(lcDorvik) << "read file failed: empty file";
    return data;
}

void deleteFilesInDirectory(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden);
    qCInfo(lcDorvik) << "file count:" << files.size();
    for (const QFileInfo& file : files) {
        if (file.absoluteFilePath().endsWith(QLatin1String(".bin")))
            QFile::remove(file.absoluteFilePath());
    }
}
