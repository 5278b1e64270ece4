#pragma once
// Reading back the quads the glyph atlas renderers write: four vertices a
// quad (top-left, top-right, bottom-right, bottom-left) with texture
// coordinates into an atlas page, and where a quad belongs.

#include <QPointF>
#include <QRectF>
#include <QSGGeometry>
#include <QSize>
#include <QSizeF>
#include <QtTest>

#include <cmath>

namespace atlastest {

// Quad i of a node's geometry in item units.
inline QRectF quadRect(const QSGGeometry* geometry, int i)
{
    const QSGGeometry::TexturedPoint2D* v = geometry->vertexDataAsTexturedPoint2D() + 4 * i;
    return QRectF(QPointF(v[0].x, v[0].y), QPointF(v[2].x, v[2].y));
}

// The texels of a page of the given size that quad i samples.
inline QRectF quadTexels(const QSGGeometry* geometry, int i, const QSize& pageSize)
{
    const QSGGeometry::TexturedPoint2D* v = geometry->vertexDataAsTexturedPoint2D() + 4 * i;
    return QRectF(QPointF(v[0].tx * pageSize.width(), v[0].ty * pageSize.height()),
                  QPointF(v[2].tx * pageSize.width(), v[2].ty * pageSize.height()));
}

// Where a quad sampling the texels of a tile stands: the tile covers `size`
// item units from `at` (the glyph's anchor + origin + the tile's offset).
inline QRectF tileArea(const QRectF& texels, const QRect& tile, const QPointF& at, const QSizeF& size)
{
    const double ux = size.width() / tile.width();
    const double uy = size.height() / tile.height();
    return QRectF(at.x() + (texels.x() - tile.x()) * ux, at.y() + (texels.y() - tile.y()) * uy, texels.width() * ux,
                  texels.height() * uy);
}

inline bool near(const QRectF& a, const QRectF& b, double slack = 1e-2)
{
    return std::abs(a.left() - b.left()) <= slack && std::abs(a.top() - b.top()) <= slack
           && std::abs(a.right() - b.right()) <= slack && std::abs(a.bottom() - b.bottom()) <= slack;
}

// Whether the outer rectangle holds the inner one, up to float rounding.
inline bool holds(const QRectF& outer, const QRectF& inner, double slack = 1e-3)
{
    return outer.adjusted(-slack, -slack, slack, slack).contains(inner);
}

// The rows of a test run once after clear() and once after abandon().
inline void addClearOrAbandonRows()
{
    QTest::addColumn<bool>("abandon");
    QTest::newRow("clear") << false;
    QTest::newRow("abandon") << true;
}

// Whether a renderer holds nothing of an atlas: no pages, placements,
// nodes, content node or pending prewarm.
template <typename Renderer>
bool forgotten(const Renderer& r)
{
    return !r.atlasValid() && r.pageCount() == 0 && r.placements().isEmpty() && r.fillNodes().isEmpty()
           && !r.parentNode() && !r.prewarmPending();
}

}  // namespace atlastest
