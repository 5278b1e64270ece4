#pragma once
// Tool-path services: PLT cut text, registration-mark scan text, path offset
// and distortion. Plain C++17; every call is synchronous, keeps no state and
// may run on any thread.
//
// What this library decides for its callers:
//
// getPLTString
//   - Input: the cut path text ("M x,y" and "L x,y" per command, "C end c1 c2"
//     with the END POINT FIRST, commands separated by ";" or glued), plotter
//     units (400 per cm). Curves are flattened to within 0.25 unit.
//   - Output: "PU x,y;" to the start of every sub-path and "PD x,y;" through
//     its points, integer coordinates, ASCII; no "IN;" and no "!PG;". A
//     sub-path ended by "Z" is cut closed: a line back to its start is added
//     when it does not end there (as PLTTools::getPath reads it).
//     Consecutive points that round to the same integer point are written once.
//   - cutTimes: each sub-path is cut that many times in a row (clamped to
//     1..20; every pass starts with its own "PU").
//   - device type: the same HP-GL is written for every family.
//   - tool type: pens (0, and any value other than 3 and 4) draw the path as
//     it is; the blades (3 and 4) get the drag-knife compensation below.
//   - radius (blades, clamped to 0..400 units): swivel compensation of a
//     drag knife whose tip trails the holder axis by `radius`: every point is
//     moved `radius` ahead along the direction of travel, and where the path
//     turns by more than 10 degrees an arc of that radius round the corner
//     point turns the blade to the new direction. The blade's direction is
//     followed from cut to cut: each cut after the first is started with the
//     tip on its start point and the blade turned there to the first
//     direction (the first cut assumes the blade already points that way).
//   - sharpAngle (blades, only when finalCut): overcut in millimetres at
//     sharp corners (turns of 90 degrees or more): the blade runs that far
//     past the corner and back along the same line before it turns, so
//     acute corners are cut through.
//   - closure (blades, only when finalCut): overcut in millimetres of every
//     closed sub-path: the blade runs on along the start of the path by that
//     length so that start and end meet. Both overcuts are clamped to 0..10 mm.
//   - outline: print-then-cut outlines; every sub-path is cut as one closed
//     loop (a line back to its start is added when it does not end there).
//   - finalCut: false for calibration cuts, which are cut without the
//     overcuts (the radius still applies).
//   - source/target: with exactly four points in each, every point is mapped
//     through the projective transform that sends the source points onto the
//     target points (print-then-cut mark correction). When the four source or
//     target points are degenerate (three on one line) no mapping is done.
//
// getScanPLTString(x, y, w, l): "!MK x,y,w,l;" — the K7 command that scans
//   the four registration marks of the rectangle whose corner is (x, y),
//   width w and length l (plotter units); placed in front of the cut text.
//
// pathOffset(texts, distance, roundCorners, outerOnly)
//   - Input: compact path texts ("M x,y;" "L x,y;" "C c1 c2 end;" "Z;"), each
//     sub-path taken as closed; holes by the even-odd rule.
//   - distance > 0 grows the shapes, < 0 shrinks them (same units as the
//     texts); roundCorners chooses round joins, else mitred joins (mitre limit
//     2, beyond which corners are squared). outerOnly drops the holes of the
//     result. Sub-paths without area (lines) grow into a band around the line
//     with round or square ends.
//   - Result: per text a list of closed contours, each a chain of cubics whose
//     last curve ends at the first curve's start.
//
// outlineOffset(outlines, distance, roundCorners, outerOnly)
//   - pathOffset of outlines handed over as numbers: each outline holds the
//     commands and coordinates of a compact path text, and gets the contours
//     that text gets (a coordinate the text reader would refuse ends the
//     outline there, as it ends the text).
//
// distortionPath(texts, value, style)
//   - value 0..100 (clamped; 0 returns the input geometry unchanged), style
//     0..8 over the joint bounding box of all texts (y grows downwards):
//     0 arch up, 1 arch down, 2 bulge, 3 pinch, 4 wave, 5 flag, 6 rise,
//     7 fish-eye, 8 perspective. Any other style returns the input unchanged.
//   - Result: per text one curve list per sub-path; each input piece becomes
//     one or more cubics fitted to the warped piece, so corners stay corners
//     and the chain stays connected.
//
// Limits (every text may come from a file or the network):
//   - texts are read up to the first command that cannot be read; numbers
//     beyond ±1e9 count as unreadable;
//   - one call creates at most 4 million points by flattening (1 million for
//     the offset and the distortion); past that, curves are drawn as chords;
//   - one PLT text holds at most 10 million commands.
//   The offset's running time still grows with the number of crossings of a
//   self-intersecting outline (many thousands of mutually crossing edges
//   take seconds).

#include "ToolPathTypes.h"

#include <string>
#include <vector>

class CNCTool {
public:
    static std::string getPLTString(std::string& text, CNCDeviceType deviceType, CNCToolType toolType, int radius,
                                    int cutTimes, bool outline, float sharpAngle, float closure,
                                    std::vector<CNCPoint> source, std::vector<CNCPoint> target, bool finalCut);

    static std::string getScanPLTString(int x, int y, int width, int length);

    static std::vector<CNCContourList> pathOffset(std::vector<std::string> texts, float distance, bool roundCorners,
                                                  bool outerOnly);

    static std::vector<CNCContourList> outlineOffset(const std::vector<CNCOutline>& outlines, float distance,
                                                     bool roundCorners, bool outerOnly);

    static std::vector<CNCContourList> distortionPath(std::vector<std::string> texts, float value, int style);
};
