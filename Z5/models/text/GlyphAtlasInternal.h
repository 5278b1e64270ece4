#pragma once
// Vertex work shared by the two glyph atlas renderers; not part of the text
// library's interface.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSize>
#include <QSizeF>
#include <QVector>

namespace GlyphAtlasInternal {

// One geometry node of an atlas page and its vertex positions in item
// units, kept in double precision for resize previews.
struct Chunk
{
    QSGGeometryNode* node = nullptr;
    QVector<QPointF> positions;
};

// Writes quad i of a node: the tile (texels) of a page texture of the given
// size and sub-rectangle, placed at anchor + origin + offset with the given
// size (layout units); tiles above 8 texels lose 4 texels on every side.
inline void writeQuad(QSGGeometry* geometry, int i, const QPointF& anchor, const QPointF& origin, const QRect& tile,
                      const QPointF& offset, const QSizeF& size, const QSize& textureSize, const QRectF& subRect,
                      QVector<QPointF>* positions)
{
    QRectF T = tile;
    QRectF R(offset, size);
    if (T.width() > 8 && T.height() > 8) {
        const double ux = R.width() / T.width();
        const double uy = R.height() / T.height();
        T.adjust(4, 4, -4, -4);
        R.adjust(4 * ux, 4 * uy, -4 * ux, -4 * uy);
    }
    const double tw = textureSize.width() > 0 ? textureSize.width() : 1;
    const double th = textureSize.height() > 0 ? textureSize.height() : 1;
    const double left = anchor.x() + origin.x() + R.x();
    const double top = anchor.y() + origin.y() + R.y();
    const double right = left + R.width();
    const double bottom = top + R.height();
    const double u0 = subRect.x() + T.x() * subRect.width() / tw;
    const double v0 = subRect.y() + T.y() * subRect.height() / th;
    const double u1 = u0 + T.width() * subRect.width() / tw;
    const double v1 = v0 + T.height() * subRect.height() / th;
    QSGGeometry::TexturedPoint2D* v = geometry->vertexDataAsTexturedPoint2D() + 4 * i;
    v[0].set(float(left), float(top), float(u0), float(v0));
    v[1].set(float(right), float(top), float(u1), float(v0));
    v[2].set(float(right), float(bottom), float(u1), float(v1));
    v[3].set(float(left), float(bottom), float(u0), float(v1));
    *positions << QPointF(left, top) << QPointF(right, top) << QPointF(right, bottom) << QPointF(left, bottom);
    quint16* index = geometry->indexDataAsUShort() + 6 * i;
    const quint16 b = quint16(4 * i);
    index[0] = b;
    index[1] = quint16(b + 1);
    index[2] = quint16(b + 2);
    index[3] = b;
    index[4] = quint16(b + 2);
    index[5] = quint16(b + 3);
}

// Vertex positions scaled about the origin from the stored positions.
inline void previewChunk(Chunk& chunk, const QPointF& origin, double scale)
{
    if (!chunk.node || !chunk.node->geometry())
        return;
    QSGGeometry::TexturedPoint2D* v = chunk.node->geometry()->vertexDataAsTexturedPoint2D();
    const int n = std::min(chunk.positions.size(), chunk.node->geometry()->vertexCount());
    for (int i = 0; i < n; ++i) {
        const QPointF p = (chunk.positions.at(i) - origin) * scale + origin;
        v[i].x = float(p.x());
        v[i].y = float(p.y());
    }
    chunk.node->markDirty(QSGNode::DirtyGeometry);
}

inline void commitChunk(Chunk& chunk, const QPointF& origin, double scale)
{
    for (QPointF& p : chunk.positions)
        p = (p - origin) * scale + origin;
}

inline QRectF scaledAbout(const QRectF& r, const QPointF& origin, double scale)
{
    return QRectF((r.topLeft() - origin) * scale + origin, r.size() * scale);
}

}  // namespace GlyphAtlasInternal
