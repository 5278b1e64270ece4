#include "PLTTools.h"

#include "Geometry.h"
#include "PathText.h"

using namespace toolpath;

std::vector<CNCPath> PLTTools::getPath(std::string& text, bool closeRuns)
{
    std::vector<CNCPath> runs;
    const ReadResult read = readPathText(text, CubicOrder::ControlsFirst);
    runs.reserve(read.subPaths.size());
    for (const SubPath& sub : read.subPaths) {
        CNCPath run;
        run.closed = sub.closed;
        const CNCPoint start = toCNCPoint(sub.start);
        run.segments.push_back({CNCSegmentMove, {start}});
        CNCPoint current = start;
        for (const PathPiece& piece : sub.pieces) {
            const CNCPoint end = toCNCPoint(piece.end);
            switch (piece.kind) {
            case PathPiece::Line: run.segments.push_back({CNCSegmentLine, {end}}); break;
            case PathPiece::Quadratic:
                run.segments.push_back({CNCSegmentQuadratic, {current, end, toCNCPoint(piece.c1)}});
                break;
            case PathPiece::Cubic:
                run.segments.push_back({CNCSegmentCubic, {current, toCNCPoint(piece.c1), toCNCPoint(piece.c2), end}});
                break;
            }
            current = end;
        }
        if (closeRuns && sub.closed && current != start)
            run.segments.push_back({CNCSegmentLine, {start}});
        runs.push_back(std::move(run));
    }
    return runs;
}
