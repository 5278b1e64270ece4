#pragma once
// Reading of compact path texts into integer point runs.

#include "ToolPathTypes.h"

#include <string>
#include <vector>

class PLTTools {
public:
    // Reads a compact path text ("M x,y;" "L x,y;" "C c1 c2 end;" "Z;", cubic
    // points in SVG order) into runs with integer points (rounded, same units).
    // Each run starts with a move; lines carry their end point, curves their
    // start point first (see CNCPathSegment). When `closeRuns` is true a run
    // ended by "Z" whose last point is not its start gets a closing line.
    // Unreadable input ends the reading; what was read before is returned.
    static std::vector<CNCPath> getPath(std::string& text, bool closeRuns);
};
