#pragma once
// The rules and vertex work shared by the two glyph atlas renderers (page
// geometry, scale caps, signatures, geometry hashes, bounds, radius limits,
// nodes and quads); not part of the text library's interface.

#include <QHash>
#include <QPair>
#include <QPointF>
#include <QSGTexture>
#include <QSet>
#include <QSharedPointer>
#include <QRect>
#include <QRectF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

class QSGNode;

namespace GlyphAtlasInternal {

// The vertex stage of the atlas materials (GLSL "#version 150").
constexpr const char* kVertexShader =
    "#version 150\n"
    "in vec4 aVertex;\n"
    "in vec2 aTexCoord;\n"
    "uniform mat4 qt_Matrix;\n"
    "out vec2 uv;\n"
    "void main() {\n"
    "    uv = aTexCoord;\n"
    "    gl_Position = qt_Matrix * aVertex;\n"
    "}\n";

// Glyph quads one node addresses with 16-bit indices.
constexpr int kMaxQuads = 16384;

// Atlas page geometry, texels: tiles start kTileGap in from the page's
// edges, keep kTileGap apart and end by kTileEnd; a tile is at most
// kMaxTile a side.
constexpr int kPageSize = 1024;
constexpr int kTileGap = 8;
constexpr int kTileEnd = 1016;
constexpr int kMaxTile = 1008;

// The raster scale at most `scale` that fits every glyph's larger side into
// a tile with `margin` texels besides the spread (clamped to 2 … 254) on
// each side: room / side × 0.97, at least 0.5; a glyph without a finite
// size allows 8.
template <typename Glyph>
qreal scaleCap(const QVector<Glyph>& glyphs, qreal scale, int spread, int margin)
{
    const int s = std::clamp(spread, 2, 254);
    const qreal room = kMaxTile - 2 * (s + margin);
    qreal result = scale;
    for (const Glyph& g : glyphs) {
        const qreal m = std::max(g.bounds.width(), g.bounds.height());
        qreal cap = 8.0;
        if (m > 0 && std::isfinite(m))
            cap = room > 1 ? std::max(room / m * 0.97, qreal(0.5)) : 0.5;
        result = std::min(result, cap);
    }
    return std::max(result, qreal(0.5));
}

// The sorted distinct cache keys of the glyphs: what an atlas holds.
template <typename Cache, typename Glyph>
QVector<QString> signatureOf(const Cache& cache, const QVector<Glyph>& glyphs, qreal scale, int spread)
{
    QSet<QString> keys;
    for (const Glyph& g : glyphs)
        keys.insert(cache.key(g, scale, spread));
    QVector<QString> sorted = keys.values().toVector();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// FNV-1a over the origin, the glyph count and what each glyph adds, in
// 1/64 units; never 0 (0 stands for "no geometry yet").
class GeometryHash {
public:
    GeometryHash(const QPointF& origin, int count)
    {
        mix(origin);
        mix(count);
    }
    void mix(qint64 v) { m_hash = (m_hash ^ quint64(v)) * 1099511628211ull; }
    void mix(const QPointF& p)
    {
        mix(qRound64(p.x() * 64));
        mix(qRound64(p.y() * 64));
    }
    quint64 value() const { return m_hash == 0 ? 1 : m_hash; }

private:
    quint64 m_hash = 0xCBF29CE484222325ull;
};

// The union of the glyphs' ink boxes at the origin, each grown by the
// outline width.
template <typename Glyph>
QRectF outlineBounds(const QVector<Glyph>& glyphs, qreal outlineWidth, const QPointF& origin)
{
    QRectF b;
    for (const Glyph& g : glyphs) {
        const QRectF r(origin + g.bounds.topLeft() - QPointF(outlineWidth, outlineWidth),
                       g.bounds.size() + QSizeF(2 * outlineWidth, 2 * outlineWidth));
        b = (b.width() == 0 && b.height() == 0) ? r : (b | r);
    }
    return b;
}

// The outline radius (texels) an atlas of the spread can draw: the wanted
// one, at most spread − 6.
inline qreal radiusFor(int spread, qreal outlinePx)
{
    return std::max(std::min(qreal(std::max(spread - 6, 0)), outlinePx), qreal(0));
}

// Whether a node of a layer shows: fill nodes with the layer, outline
// nodes only with an outline.
inline bool layerShown(bool visible, bool fillPass, qreal radius)
{
    return visible && (fillPass || radius > 0.001);
}

// Calls update() when the geometry hash differs from the stored one, then
// stores it; whether it did.
template <typename Update>
bool refreshOnChange(quint64& stored, quint64 hash, Update update)
{
    if (hash == stored)
        return false;
    update();
    stored = hash;
    return true;
}

// The widest antialiasing (texels) the outline band of a radius may use
// within the spread.
inline double aaLimitFor(int spread, double radius)
{
    return std::max(spread - 6 - radius, 0.75);
}

// One geometry node of an atlas page and its vertex positions in item
// units, kept in double precision for resize previews.
struct Chunk {
    QSGGeometryNode* node = nullptr;
    QVector<QPointF> positions;
};

// The fill node of one run of text (its first text position).
struct FillRun {
    int start = -1;
    Chunk chunk;
};

// One atlas page: the texture the outline pass samples (distance fields),
// the one the fill pass samples (fill coverage or colour images), and its
// nodes.
struct AtlasPage {
    QSharedPointer<QSGTexture> outlineTexture;
    QSharedPointer<QSGTexture> fillTexture;
    QVector<Chunk> outlines;
    QVector<FillRun> fillRuns;
};
using Pages = std::vector<std::unique_ptr<AtlasPage>>;

// The glyphs of one page in input order, and their runs of text: touching
// or overlapping ranges share a run; a run splits where its node would
// exceed kMaxQuads.
template <typename Entry>
struct PageGroup {
    struct Run {
        int start = 0;
        int end = 0;
        QVector<Entry> entries;
    };
    QVector<Entry> all;
    QVector<Run> runs;

    void add(const Entry& entry, int textStart, int textLength)
    {
        all.append(entry);
        const int end = textStart + std::max(textLength, 0);
        const bool joins = !runs.isEmpty() && textStart <= runs.last().end;
        if (joins && runs.last().entries.size() < kMaxQuads)
            runs.last().end = std::max(runs.last().end, end);
        else
            runs.append(Run{joins ? runs.last().start : textStart, end, {}});
        runs.last().entries.append(entry);
    }
};

// Brings a page's outline nodes (kMaxQuads glyphs each) and fill-run nodes
// to its group: ensure(chunk, fillPass, glyphs) makes or resizes a node,
// write(chunk, entries) fills its quads, remove(node) drops a surplus one.
template <typename Entry, typename Ensure, typename Write, typename Remove>
void syncPage(AtlasPage& page, const PageGroup<Entry>& group, Ensure ensure, Write write, Remove remove)
{
    const int chunks = std::max((group.all.size() + kMaxQuads - 1) / kMaxQuads, 1);
    while (page.outlines.size() > chunks) {
        remove(page.outlines.last().node);
        page.outlines.removeLast();
    }
    while (page.outlines.size() < chunks)
        page.outlines.append(Chunk());
    for (int c = 0; c < chunks; ++c) {
        const QVector<Entry> part = group.all.mid(c * kMaxQuads, kMaxQuads);
        ensure(page.outlines[c], false, part.size());
        write(page.outlines[c], part);
    }
    while (page.fillRuns.size() > group.runs.size()) {
        remove(page.fillRuns.last().chunk.node);
        page.fillRuns.removeLast();
    }
    while (page.fillRuns.size() < group.runs.size())
        page.fillRuns.append(FillRun());
    for (int j = 0; j < group.runs.size(); ++j) {
        page.fillRuns[j].start = group.runs.at(j).start;
        ensure(page.fillRuns[j].chunk, true, group.runs.at(j).entries.size());
        write(page.fillRuns[j].chunk, group.runs.at(j).entries);
    }
}

// Calls f(chunk, fillPass) for every node chunk of the pages.
template <typename F>
void forEachChunk(Pages& pages, F f)
{
    for (auto& page : pages) {
        for (Chunk& chunk : page->outlines)
            f(chunk, false);
        for (FillRun& run : page->fillRuns)
            f(run.chunk, true);
    }
}

inline QVector<QPair<int, QSGNode*>> fillNodesOf(const Pages& pages)
{
    QVector<QPair<int, QSGNode*>> nodes;
    for (const auto& page : pages) {
        for (const FillRun& run : page->fillRuns) {
            if (run.chunk.node)
                nodes.append(qMakePair(run.start, static_cast<QSGNode*>(run.chunk.node)));
        }
    }
    return nodes;
}

inline QVector<QSGGeometryNode*> outlineNodesOf(const Pages& pages)
{
    QVector<QSGGeometryNode*> nodes;
    for (const auto& page : pages) {
        for (const Chunk& chunk : page->outlines) {
            if (chunk.node)
                nodes.append(chunk.node);
        }
    }
    return nodes;
}

// Removes and deletes a node when it is a child of the parent.
inline void removeChild(QSGNode* parent, QSGNode* node)
{
    if (node && parent && node->parent() == parent) {
        parent->removeChildNode(node);
        delete node;
    }
}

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

// Gives the chunk a node for `quads` quads (16-bit indices, appended to the
// parent, with the material makeMaterial() returns) or resizes its
// geometry.
template <typename MakeMaterial>
void ensureNode(Chunk& chunk, QSGNode* parent, int quads, MakeMaterial makeMaterial)
{
    if (!chunk.node) {
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4 * quads, 6 * quads,
                                         QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        auto* node = new QSGGeometryNode;
        node->setGeometry(geometry);
        node->setMaterial(makeMaterial());
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        if (parent)
            parent->appendChildNode(node);
        chunk.node = node;
    } else if (chunk.node->geometry()->vertexCount() != 4 * quads
               || chunk.node->geometry()->indexCount() != 6 * quads) {
        chunk.node->geometry()->allocate(4 * quads, 6 * quads);
    }
}

// Brings every page's nodes to the glyphs: a glyph whose key (keyOf) has a
// placement becomes a quad of its page at anchorOf(glyph) + origin, in text
// order. ensure(page, chunk, fillPass, quads) makes or resizes a node,
// remove(node) drops a surplus one.
template <typename Glyph, typename Placement, typename KeyOf, typename AnchorOf, typename Ensure, typename Remove>
void layOutPages(Pages& pages, const QHash<QString, Placement>& placements, const QVector<Glyph>& glyphs,
                 const QPointF& origin, KeyOf keyOf, AnchorOf anchorOf, Ensure ensure, Remove remove)
{
    using Entry = QPair<const Glyph*, const Placement*>;
    std::vector<PageGroup<Entry>> groups(pages.size());
    for (const Glyph& g : glyphs) {
        auto found = placements.constFind(keyOf(g));
        if (found == placements.constEnd() || found->page < 0 || found->page >= int(pages.size()))
            continue;
        groups[size_t(found->page)].add(Entry(&g, &*found), g.textStart, g.textLength);
    }
    for (size_t p = 0; p < pages.size(); ++p) {
        AtlasPage& page = *pages[p];
        syncPage(
            page, groups[p], [&ensure, &page](Chunk& chunk, bool fill, int n) { ensure(page, chunk, fill, n); },
            [&page, &origin, &anchorOf](Chunk& chunk, const QVector<Entry>& entries) {
                // Coordinates of the outline texture serve the fill texture
                // too: same page size, same tile places.
                const QSize ts = page.outlineTexture->textureSize();
                const QRectF S = page.outlineTexture->normalizedTextureSubRect();
                chunk.positions.clear();
                for (int i = 0; i < entries.size(); ++i) {
                    const Placement& pl = *entries.at(i).second;
                    writeQuad(chunk.node->geometry(), i, anchorOf(*entries.at(i).first), origin, pl.rect, pl.offset,
                              pl.size, ts, S, &chunk.positions);
                }
                chunk.node->markDirty(QSGNode::DirtyGeometry);
            },
            remove);
    }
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
