#include "CalibrationGeometry.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QStringList>
#include <QTransform>

#include <cmath>

namespace calibration {

ScanRect scanRect(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper)
{
    ScanRect rect;
    rect.x = int((plate.width - plate.border.left - plate.border.right - paper.width + paper.border.right) * 400.0);
    rect.y = int(paper.border.top * 400.0);
    rect.width = int((paper.width - paper.border.left - paper.border.right) * 400.0);
    rect.length = int((paper.height - paper.border.top - paper.border.bottom) * 400.0);
    return rect;
}

QSizeF usableMatSize(const STRUCT_BASE_PLATE_DATA& plate)
{
    const double left = plate.border.left * kPointsPerCm;
    const double top = plate.border.top * kPointsPerCm;
    const double width = plate.width * kPointsPerCm - plate.border.right * kPointsPerCm - left;
    const double height = plate.height * kPointsPerCm - plate.border.bottom * kPointsPerCm - top;
    QTransform transform;
    transform.translate(left, top);
    transform.scale(kUnitsPerPoint, kUnitsPerPoint);
    transform.translate(-left, -top);
    const QRectF mapped = transform.mapRect(QRectF(left, top, width, height));
    const auto twoDecimals = [](double value) { return QString::number(value, 'f', 2).toDouble(); };
    return QSizeF(twoDecimals(mapped.width()), twoDecimals(mapped.height()));
}

float feedLength(double paperHeight, double matTopBorder)
{
    return float((paperHeight + matTopBorder) * kPointsPerCm * kUnitsPerPoint / 40.0);
}

int correctedRadius(int radius, float adjust)
{
    const float sum = float(radius) + 10.0f * adjust;
    const int corrected = int(sum);
    if (corrected < 0) {
        qCWarning(lcDorvik) << "calibration: corrected tool radius" << corrected << "below 0, writing 0";
        return 0;
    }
    return corrected;
}

int wireOffset(double value)
{
    double bounded = std::trunc(value);
    if (bounded > 32767.0 || bounded < -32768.0) {
        qCWarning(lcDorvik) << "calibration: mark offset" << bounded << "outside the 16-bit range, clamped";
        bounded = bounded > 0 ? 32767.0 : -32768.0;
    }
    int offset = int(bounded);
    if (offset < 0)
        offset += 65536;
    return offset;
}

QPair<int, int> checkRunOffsets(int x0, int y0, double xval, double yval)
{
    return qMakePair(wireOffset(x0 + xval * 1000.0), wireOffset(y0 + yval * 1000.0));
}

QList<QByteArray> k7JobPackets(const QByteArray& job, int linkKind,
                               const std::function<QByteArray(const QString&, int)>& first,
                               const std::function<QByteArray(const QByteArray&, int)>& other)
{
    QList<QByteArray> packets;
    packets.append(first(QStringLiteral("Dorvik_CUT_FILE_"), job.size()));
    const int chunkSize = linkKind == 4 ? 41 : 200;
    int index = 1;
    for (int offset = 0; offset < job.size(); offset += chunkSize) {
        const QByteArray chunk = job.mid(offset, chunkSize);
        const bool last = offset + chunkSize >= job.size();
        if (last) {
            packets.append(other(chunk, 0));
        } else {
            ++index;
            packets.append(other(chunk, index));
            if (index == 255)
                index = 1;
        }
    }
    return packets;
}

QString closeWithPenUp(const QString& cutText, int* count)
{
    const QStringList parts = cutText.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (count)
        *count = parts.size();
    QString text = cutText;
    if (!parts.isEmpty() && parts.last().contains(QLatin1String("PD"))) {
        QString penUp = parts.last();
        penUp.replace(QLatin1String("PD"), QLatin1String("PU"));
        text += penUp + QLatin1Char(';');
    }
    return text;
}

double k8NumberedTickX(double leftPoints, int i)
{
    return leftPoints + 23.814 + i * 32.809455;
}

double k8NumberedCutX(double leftPoints, int i, double offsetMm)
{
    return k8NumberedTickX(leftPoints, i) - offsetMm * 2.835;
}

double k8LetteredTickY(double heightPoints, double bottomPoints, int c)
{
    return heightPoints - bottomPoints - 39.69 - c * 34.02;
}

QPointF k8CheckSquareOrigin(double leftPoints, double topPoints)
{
    return QPointF(leftPoints + 16.1595, topPoints + 283.2165);
}

QPainterPath toMachineUnits(const QPainterPath& path)
{
    return QTransform::fromScale(kUnitsPerPoint, kUnitsPerPoint).map(path);
}

}  // namespace calibration
