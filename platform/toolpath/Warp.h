#pragma once
// The nine distortion warps over a bounding box (internal).

#include "Geometry.h"

namespace toolpath {

constexpr int kWarpStyles = 9;

class Warp {
public:
    // value 0..100, style 0..8; y grows downwards.
    Warp(const Box& box, double value, int style);

    // False when the warp leaves every point where it is.
    bool isIdentity() const { return m_identity; }
    Vec2 map(Vec2 p) const;
    // The direction `d` at `p` carried through the warp (not normalised).
    Vec2 mapDirection(Vec2 p, Vec2 d) const;

private:
    double m_x0 = 0, m_y0 = 0, m_w = 1, m_h = 1, m_ampW = 0, m_ampH = 0, m_k = 0, m_step = 1e-6;
    int m_style = 0;
    bool m_identity = true;
};

}  // namespace toolpath
