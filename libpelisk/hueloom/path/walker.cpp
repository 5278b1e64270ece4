#include "hueloom/path/walker.h"

namespace hueloom::path::walker {

namespace {

enum Direction { Up = 0, Right = 1, Down = 2, Left = 3 };

constexpr point::PointI32 kStep[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr int kClockwise[4] = {Up, Right, Down, Left};
constexpr int kAnticlockwise[4] = {Left, Down, Right, Up};
constexpr std::uint32_t kStepLimit = 1000000;

}  // namespace

PathWalker::PathWalker(const image::BinaryImage& image, point::PointI32 start, bool clockwise)
    : m_start(start),
      m_current(start),
      m_previous(start),
      m_before_previous(start),
      m_image(&image),
      m_clockwise(clockwise)
{}

bool PathWalker::on_boundary(const point::PointI32& corner, int direction) const
{
    // The two pixels beside the step from the corner.
    const std::int64_t x = corner.x;
    const std::int64_t y = corner.y;
    bool a = false;
    bool b = false;
    switch (direction) {
    case Up:
        a = m_image->get_pixel(x - 1, y - 1);
        b = m_image->get_pixel(x, y - 1);
        break;
    case Right:
        a = m_image->get_pixel(x, y);
        b = m_image->get_pixel(x, y - 1);
        break;
    case Down:
        a = m_image->get_pixel(x - 1, y);
        b = m_image->get_pixel(x, y);
        break;
    default:
        a = m_image->get_pixel(x - 1, y);
        b = m_image->get_pixel(x - 1, y - 1);
        break;
    }
    return a != b;
}

bool PathWalker::goes_back(const point::PointI32& corner, int direction) const
{
    const point::PointI32 to = corner + kStep[direction];
    return to == m_previous || to == m_before_previous;
}

Result<std::optional<point::PointI32>> PathWalker::next()
{
    if (m_first) {
        m_first = false;
        return std::optional<point::PointI32>(m_start);
    }
    if (m_current == m_start && m_steps > 0)
        return std::optional<point::PointI32>();
    const int* order = m_clockwise ? kClockwise : kAnticlockwise;
    int run = -1;
    for (;;) {
        int chosen = -1;
        for (int k = 0; k < 3 && chosen < 0; ++k)
            if (!goes_back(m_current, order[k]) && on_boundary(m_current, order[k]))
                chosen = order[k];
        if (chosen < 0) {
            chosen = order[3];
            if (goes_back(m_current, chosen) || !on_boundary(m_current, chosen))
                return error("no way to go?");
        }
        if (run >= 0 && chosen != run) {
            if (m_steps > kStepLimit)
                return error("STUCK: shape should be broken down first without diagonally connected component");
            return std::optional<point::PointI32>(m_current);
        }
        m_before_previous = m_previous;
        m_previous = m_current;
        m_current = m_current + kStep[chosen];
        ++m_steps;
        run = chosen;
    }
}

}  // namespace hueloom::path::walker
