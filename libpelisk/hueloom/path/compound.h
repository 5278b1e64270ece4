#pragma once
// Compound outlines: for each piece of a patch its outer outline (clockwise)
// followed by the outlines of its holes (anticlockwise), as integer paths,
// real paths or splines, and their path data text.

#include "hueloom/path/paths.h"
#include "hueloom/path/spline.h"
#include "hueloom/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace hueloom::path::compound {

using CompoundPathElement = std::variant<paths::PathI32, paths::PathF64, spline::Spline>;

struct CompoundPath {
    std::vector<CompoundPathElement> paths;

    void append(CompoundPathElement element) { paths.push_back(std::move(element)); }
    void extend(CompoundPath other)
    {
        for (CompoundPathElement& element : other.paths)
            paths.push_back(std::move(element));
    }
    bool is_empty() const { return paths.empty(); }

    // Every element's data relative to the first point of the first element,
    // joined, and offset + that point (where the text's 0,0 lies). Without
    // elements: empty text and the offset.
    Result<std::pair<std::string, point::PointF64>> to_svg_string(bool close, const point::PointF64& offset,
                                                                  std::optional<std::uint32_t> decimals) const;
};

// Settings of the outline forms, angles in radians.
struct TraceSettings {
    paths::TraceMode mode = paths::TraceMode::Spline;
    std::uint64_t max_iterations = 10;
    double corner_threshold = 0.0;
    double segment_length = 4.0;
    double splice_threshold = 0.0;
};

// Outset ratio of the smoothing of every traced outline.
constexpr double kOutsetRatio = 8.0;

// Entry 0: the picture with its holes filled, at (0, 0); then each hole (a
// clear 4-connected region not touching the picture's edge) as a picture of
// its own rectangle at that rectangle's top-left corner.
Result<std::vector<std::pair<image::BinaryImage, point::PointI32>>> boundary_list(const image::BinaryImage& image);

}  // namespace hueloom::path::compound
