#pragma once
// The arithmetic of the calibration sheet and its jobs, kept apart from the
// window so that it can be checked on its own. Mat and paper lengths are
// centimetres, the sheet is drawn in points (28.35 per cm) and the cutter
// works in machine units (400 per cm); values sent to the cutter are
// truncated toward zero.

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QSizeF>
#include <QString>

#include <functional>

#include "PlateData.h"

namespace calibration {

constexpr double kPointsPerCm = 28.35;
constexpr double kUnitsPerPoint = 400.0 / 28.35;  // 14.109347442680775

struct ScanRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int length = 0;
    bool operator==(const ScanRect& o) const { return x == o.x && y == o.y && width == o.width && length == o.length; }
};

// The marks of the sheet on the mat's usable area, in machine units.
ScanRect scanRect(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_PAPER_DATA& paper);

// The mat's usable rectangle in machine units, each side rounded to two
// decimals (the K8 mat check).
QSizeF usableMatSize(const STRUCT_BASE_PLATE_DATA& plate);

// The feed length of a K7 calibration: sheet length plus mat top border, in mm.
float feedLength(double paperHeight, double matTopBorder);

// The radius written back after a blade choice: trunc(radius + 10 x adjust),
// never below 0.
int correctedRadius(int radius, float adjust);

// The mark offsets sent in the K8 check run: the cutter's offsets plus the
// chosen line offsets (mm) in micrometres, clamped to the 16-bit range and
// sent as 16-bit two's complement.
QPair<int, int> checkRunOffsets(int x0, int y0, double xval, double yval);
// One offset: clamped to -32768 .. 32767, negative values plus 65536.
int wireOffset(double value);

// The K7 job packets: the first package for the job length, then chunks of
// 41 bytes (link kind 4) or 200 bytes with indices 2 .. 255, 2 .. and the
// last chunk with index 0.
QList<QByteArray> k7JobPackets(const QByteArray& job, int linkKind,
                               const std::function<QByteArray(const QString&, int)>& first,
                               const std::function<QByteArray(const QByteArray&, int)>& other);

// The K8 cut text closed by a pen-up move to its last point when it ends
// with a cutting move; count receives the number of commands before that.
QString closeWithPenUp(const QString& cutText, int* count);

// x of numbered line i (0 .. 15) of the K8 sheet and its cut line, in points.
double k8NumberedTickX(double leftPoints, int i);
double k8NumberedCutX(double leftPoints, int i, double offsetMm);
// y of the lettered line of column row c (0 = P at the bottom .. 15 = A).
double k8LetteredTickY(double heightPoints, double bottomPoints, int c);
// Top left corner of the 5 cm check square, in points.
QPointF k8CheckSquareOrigin(double leftPoints, double topPoints);
constexpr double kCheckSquareSide = 141.75;

// Maps a path in points into machine units (scale 400/28.35).
QPainterPath toMachineUnits(const QPainterPath& path);

}  // namespace calibration
