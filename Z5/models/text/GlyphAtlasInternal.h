#pragma once
// Vertex work shared by the two glyph atlas renderers; not part of the text
// library's interface.

#include <QPair>
#include <QPointF>
#include <QSGTexture>
#include <QSharedPointer>
#include <QRect>
#include <QRectF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSize>
#include <QSizeF>
#include <QVector>

#include <algorithm>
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
inline void removeChild(QSGNode* parent, QSGGeometryNode* node)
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
