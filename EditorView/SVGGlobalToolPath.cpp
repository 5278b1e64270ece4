// Tool-path library results as painter paths.

#include "SVGGlobal.h"

#include "ToolPathTypes.h"

namespace {
QPointF toPoint(const CNCPoint& p)
{
    return QPointF(static_cast<double>(p.x), static_cast<double>(p.y));
}
}  // namespace

QPainterPath CSVGGlobal::getPathFromCNCPath(const std::vector<CNCPath>& paths) const
{
    QPainterPath path;
    for (const CNCPath& run : paths) {
        bool started = false;
        for (const CNCPathSegment& segment : run.segments) {
            const std::vector<CNCPoint>& points = segment.points;
            if (points.empty())
                continue;
            switch (segment.kind) {
            case CNCSegmentMove:
                path.moveTo(toPoint(points[0]));
                started = true;
                break;
            case CNCSegmentLine:
                if (points.size() == 1) {
                    if (started) {
                        path.lineTo(toPoint(points[0]));
                    } else {
                        path.moveTo(toPoint(points[0]));
                        started = true;
                    }
                } else {
                    path.moveTo(toPoint(points[0]));
                    path.lineTo(toPoint(points[1]));
                    started = true;
                }
                break;
            case CNCSegmentQuadratic:
                if (points.size() < 3)
                    break;
                if (!started) {
                    path.moveTo(toPoint(points[0]));
                    started = true;
                }
                path.quadTo(toPoint(points[2]), toPoint(points[1]));
                break;
            case CNCSegmentCubic:
                if (points.size() < 4)
                    break;
                if (!started) {
                    path.moveTo(toPoint(points[0]));
                    started = true;
                }
                path.cubicTo(toPoint(points[1]), toPoint(points[2]), toPoint(points[3]));
                break;
            default: break;
            }
        }
    }
    return path;
}
