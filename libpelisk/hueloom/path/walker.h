#pragma once
// The boundary walk: follows the edge between set and clear pixels over pixel
// corners, clockwise (up, right, down, left preferred in that order) or
// anticlockwise (left, down, right, up), and hands out only the corners where
// it turns, starting and ending at its start corner.

#include "hueloom/image.h"
#include "hueloom/point.h"
#include "hueloom/result.h"

#include <cstdint>
#include <optional>

namespace hueloom::path::walker {

class PathWalker {
public:
    // The picture is borrowed and must outlive the walker.
    PathWalker(const image::BinaryImage& image, point::PointI32 start, bool clockwise);

    // The next corner; none once the outline is complete. Fails with
    // "no way to go?" when no boundary step leaves the current corner and
    // with "STUCK: ..." past 1,000,000 steps.
    Result<std::optional<point::PointI32>> next();

    std::uint32_t steps() const { return m_steps; }

private:
    bool on_boundary(const point::PointI32& corner, int direction) const;
    bool goes_back(const point::PointI32& corner, int direction) const;

    point::PointI32 m_start;
    point::PointI32 m_current;
    point::PointI32 m_previous;
    point::PointI32 m_before_previous;
    const image::BinaryImage* m_image;
    std::uint32_t m_steps = 0;
    bool m_clockwise;
    bool m_first = true;
};

}  // namespace hueloom::path::walker
