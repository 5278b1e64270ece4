#pragma once
// Reader of the path texts handed to the tool-path library (internal).
//
// Two dialects share one grammar: commands "M x,y", "L x,y", "Q", "C" and "Z",
// optionally separated by ";" (texts may be glued, so a letter may directly
// follow a digit). Between the numbers of a command any of "," space, tab,
// CR and LF may stand, and a sign may start the next number directly.
//   - cut path text: "C end c1 c2" (end point first), "Q end control";
//   - compact path text: "C c1 c2 end" (SVG order), "Q control end".
// A command that cannot be read (unknown letter, missing or malformed number,
// surplus numbers, a coordinate beyond ±kMaxCoordinate or not finite) ends
// the reading: everything before it is returned. The reader is linear in the
// text length and never throws.

#include "ToolPathTypes.h"

#include <string>
#include <vector>

namespace toolpath {

// Largest coordinate magnitude accepted from a text (plotter units: 25 km).
constexpr double kMaxCoordinate = 1.0e9;

struct Vec2 {
    double x = 0.0;
    double y = 0.0;
};

inline Vec2 operator+(Vec2 a, Vec2 b)
{
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b)
{
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, double s)
{
    return {a.x * s, a.y * s};
}
inline bool operator==(Vec2 a, Vec2 b)
{
    return a.x == b.x && a.y == b.y;
}

enum class CubicOrder { EndFirst, ControlsFirst };

struct PathPiece {
    enum Kind { Line, Quadratic, Cubic };
    Kind kind = Line;
    Vec2 c1;  // quadratic: the control; cubic: first control
    Vec2 c2;  // cubic: second control
    Vec2 end;
};

struct SubPath {
    Vec2 start;
    std::vector<PathPiece> pieces;
    bool closed = false;  // ended by "Z"
};

struct ReadResult {
    std::vector<SubPath> subPaths;
    bool complete = true;  // false when reading stopped at an unreadable command
};

// Reads a path text. Sub-paths without any piece are dropped.
ReadResult readPathText(const std::string& text, CubicOrder order);

// Reads an outline given as numbers as readPathText reads the compact path
// text of the same commands and numbers: the same sub-paths, and a command
// with a coordinate the text reader refuses (not finite, beyond
// ±kMaxCoordinate) ends the reading in the same place.
ReadResult readOutline(const CNCOutline& outline);

}  // namespace toolpath
