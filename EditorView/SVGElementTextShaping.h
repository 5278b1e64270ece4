#pragma once
// Lines of a text that the character-by-character placement cannot draw:
// letters that join (Arabic and the scripts shaped like it), scripts set
// from right to left (Hebrew, Arabic ...), scripts whose letters combine
// (the Indic and South-East Asian ones), characters outside the Basic
// Multilingual Plane, and characters the chosen font has no glyph for. Qt's
// text layout shapes them with the font, orders them by the Unicode
// bidirectional algorithm in a left-to-right paragraph (SVG's direction of
// a text, so that SVG readers place the saved file the same) and draws
// characters the font lacks from a font of the system that has them.
//
// No state: safe on any thread that may lay text out (the GUI thread, the
// document's workers).

#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QVector>

namespace svgtext {

// Whether the line (no line feed in it) holds a character that needs the
// text layout: one of a right-to-left script or a bidirectional control, one
// of a script that joins or combines its letters, or a surrogate.
bool needsTextLayout(const QString& line);

// A line laid out by Qt's text layout, from the pen at (0, 0) on the
// baseline.
struct LaidOutLine {
    struct Character {
        // The glyphs this character brings (placed on the line): the glyphs
        // of a cluster (a ligature, a letter with its marks) go to its first
        // character, the others of the cluster draw nothing.
        QPainterPath outline;
        // The part of the line the character takes (a cluster's room shared
        // by its characters), from its left to its right end.
        qreal left = 0;
        qreal right = 0;
        // Set from right to left: the character's start is its right end.
        bool rightToLeft = false;
    };
    // One per UTF-16 unit of the line.
    QVector<Character> characters;
    // The line's advance: where a text would go on after it.
    qreal width = 0;
    // Whether a font drew a glyph of it (not only the missing glyph).
    bool drawn = false;
};

// Lays the line out in the font (its letter spacing included).
LaidOutLine layOutLine(const QString& line, const QFont& font);

}  // namespace svgtext
