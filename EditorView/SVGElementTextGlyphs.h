#pragma once
// Glyph outlines of system fonts: QPainterPath::addText runs the font's
// hinting program for every character it draws, which made the layout of
// texts of many letters slow. Each font's outline of a character is made
// once, at the origin, and placed at every pen position with the same
// numbers addText gives there.

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>

#include <memory>
#include <vector>

namespace svgtext {

class GlyphOutlines {
public:
    // The outlines of one font.
    class Face {
    public:
        // The outline QPainterPath::addText(pen, font, QString(c)) gives.
        QPainterPath outline(QChar c, const QPointF& pen);
        // The kerning of a pair the text layout kept before (it works it
        // out with the font's metrics).
        bool knownKerning(QChar c, QChar next, qreal& value) const;
        void keepKerning(QChar c, QChar next, qreal value);

    private:
        friend class GlyphOutlines;
        struct Glyph {
            QPainterPath atOrigin;
            // Whether the outline at the origin tells the one at any pen.
            bool placeable = false;
        };
        Face(GlyphOutlines* owner, const QFont& font, const QRawFont& raw);

        GlyphOutlines* m_owner;
        QFont m_font;
        // The font as the font database found it: fonts added or removed
        // later make another one.
        QRawFont m_raw;
        // Decorations are drawn at the pen as it is: such a font is drawn
        // by addText each time.
        bool m_decorated;
        QHash<ushort, Glyph> m_glyphs;
        QHash<quint32, qreal> m_kerning;
    };

    // At most this many outlines are kept: beyond, they are all dropped.
    static constexpr int kMaxGlyphs = 4096;
    static constexpr int kMaxFaces = 64;
    // Pairs kept per font; beyond, they are dropped.
    static constexpr int kMaxPairs = 8192;

    // The outlines of `font`; valid until the next call.
    Face& face(const QFont& font);
    // Outlines kept.
    int size() const { return m_glyphs; }
    void clear();

private:
    std::vector<std::unique_ptr<Face>> m_faces;
    int m_glyphs = 0;
};

}  // namespace svgtext
