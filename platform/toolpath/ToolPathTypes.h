#pragma once
// Value types of the tool-path library (plain C++17, no Qt).
//
// Units: every integer coordinate is a plotter unit (400 per centimetre).
// The offset and distortion calls keep the coordinates of their input texts.

#include <cstdint>
#include <vector>

// One integer point, x then y.
struct CNCPoint {
    int32_t x = 0;
    int32_t y = 0;

    friend bool operator==(const CNCPoint& a, const CNCPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const CNCPoint& a, const CNCPoint& b) { return !(a == b); }
};

// Cutter family a PLT text is written for.
enum CNCDeviceType : int {
    CNCDeviceK9 = 0,  // also the K8 streams and the pressure calibration
    CNCDeviceK7 = 1,
    CNCDeviceK8 = 2,
};

// Tool a PLT text is written for. Codes 1 and 2 are not used by the program;
// any value other than the fine and the cutting blades is treated as a pen
// (no drag-knife compensation).
enum CNCToolType : int {
    CNCToolPen = 0,
    CNCToolFineBlade = 3,  // FP1, DP1, calibration and print-then-cut stages
    CNCToolBlade = 4,      // R1, W1, P1, S1, S2, E1, D1, KB1
};

// Kinds of a CNCPathSegment.
enum CNCSegmentKind : int32_t {
    CNCSegmentMove = 0,       // points: the target
    CNCSegmentLine = 1,       // points: the end (a line from the current point)
    CNCSegmentQuadratic = 2,  // points: start, end, control
    CNCSegmentCubic = 3,      // points: start, control 1, control 2, end
};

// One piece of a run. The library writes a move and a line with one point
// each (readers treat a line of two points as "move to the first, line to
// the second"); the curves begin with their start point, which is the end of
// the previous piece.
struct CNCPathSegment {
    int32_t kind = CNCSegmentMove;
    std::vector<CNCPoint> points;
};

// One run of connected pieces, beginning with a move.
struct CNCPath {
    std::vector<CNCPathSegment> segments;
    bool closed = false;  // the text closed the run ("Z")
};

namespace FitCurves {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// One cubic Bézier curve: start, first control, second control, end.
struct BezierCurve {
    Point p0;
    Point c1;
    Point c2;
    Point p3;
};

}  // namespace FitCurves

// One command of an outline handed over as numbers instead of a compact
// path text: the commands and coordinates that text would hold, in its
// order ("M", "L", "C" with its two controls before its end, "Z").
struct CNCOutlineCommand {
    enum Kind : int32_t { Move, Line, Cubic, Close };
    Kind kind = Move;
    // Move and line: points[0]; cubic: first control, second control, end.
    FitCurves::Point points[3];
};
using CNCOutline = std::vector<CNCOutlineCommand>;

// A closed chain of curves (each curve starts where the previous one ends).
using CNCContour = std::vector<FitCurves::BezierCurve>;
// The contours produced for one input text.
using CNCContourList = std::vector<CNCContour>;
