#include "Warp.h"

namespace toolpath {

Warp::Warp(const Box& box, double value, int style)
{
    m_style = style;
    m_k = std::isfinite(value) ? std::clamp(value, 0.0, 100.0) / 100.0 : 0.0;
    if (!box.valid || style < 0 || style >= kWarpStyles || m_k == 0.0)
        return;
    const double w = box.width(), h = box.height();
    if (!(w > 0.0) && !(h > 0.0))
        return;
    m_x0 = box.minX;
    m_y0 = box.minY;
    m_w = w > 0.0 ? w : 1.0;
    m_h = h > 0.0 ? h : 1.0;
    // Amplitudes follow the box, but a flat figure still bends.
    m_ampW = std::max(w, 0.1 * h);
    m_ampH = std::max(h, 0.1 * w);
    m_step = std::max(1e-9, std::hypot(w, h) * 1e-6);
    m_identity = false;
}

Vec2 Warp::map(Vec2 p) const
{
    if (m_identity)
        return p;
    const double u = (p.x - m_x0) / m_w, v = (p.y - m_y0) / m_h;
    const double nu = 2.0 * u - 1.0, nv = 2.0 * v - 1.0;
    const double cx = m_x0 + 0.5 * m_w, cy = m_y0 + 0.5 * m_h;
    const double k = m_k;
    const double hump = 1.0 - nu * nu;
    Vec2 q = p;
    switch (m_style) {
    case 0:  // arch up
        q.y = p.y - k * 0.5 * m_ampH * hump;
        break;
    case 1:  // arch down
        q.y = p.y + k * 0.5 * m_ampH * hump;
        break;
    case 2:  // bulge
        q.y = cy + (p.y - cy) * (1.0 + 0.5 * k * hump);
        break;
    case 3:  // pinch
        q.y = cy + (p.y - cy) * (1.0 - 0.5 * k * hump);
        break;
    case 4:  // wave
        q.y = p.y + k * 0.25 * m_ampH * std::sin(2.0 * kPi * u);
        break;
    case 5:  // flag: the wave grows away from the pole on the left
        q.y = p.y + k * 0.3 * m_ampH * u * std::sin(2.0 * kPi * u);
        q.x = p.x - k * 0.05 * m_ampW * u * (1.0 - std::cos(2.0 * kPi * u));
        break;
    case 6:  // rise: the right side climbs
        q.y = p.y - k * 0.5 * m_ampH * u;
        break;
    case 7: {  // fish-eye: the middle swells, the corners stay
        const double r2 = 0.5 * (nu * nu + nv * nv);
        const double f = 1.0 + 0.5 * k * std::max(0.0, 1.0 - r2);
        q.x = cx + (p.x - cx) * f;
        q.y = cy + (p.y - cy) * f;
        break;
    }
    case 8:  // perspective: the top narrows
        q.x = cx + (p.x - cx) * (1.0 - 0.5 * k * std::clamp(1.0 - v, 0.0, 1.0));
        break;
    default: break;
    }
    return q;
}

Vec2 Warp::mapDirection(Vec2 p, Vec2 d) const
{
    if (m_identity)
        return d;
    const double l = length(d);
    if (l == 0.0)
        return d;
    const Vec2 unit = d * (1.0 / l);
    const Vec2 a = map(p + unit * m_step), b = map(p - unit * m_step);
    return (a - b) * (1.0 / (2.0 * m_step));
}

}  // namespace toolpath
