#pragma once
// The look of shapes imported from SVG: fill colour or pattern picture,
// stroke colour and width, dash style and fill rule, from the document's
// <style> blocks (class selectors only: only the name right before the
// brace counts, so ".a, .b {}" is a rule for "b"), the "style" and "class"
// attributes, the presentation attributes and what the root <svg> and the
// enclosing <g> groups pass down. "fill", "stroke", "stroke-width" and
// "stroke-dasharray" inherit through groups; "fill-opacity",
// "stroke-opacity" and "fill-rule" do not. Everything else is ignored.
//
// Precedence for a shape: its attribute, then its declarations (class rules
// over "style", a later rule over an earlier one), then the inherited value.
// A shape without any fill is black; widths drop their units ("2mm" is 2,
// an unreadable width is 1); fills naming a pattern take its picture and no
// colour. Runs on the caller's values only: any thread.

#include "SvgElement.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

class SvgStyle {
public:
    SvgStyle() = delete;

    struct CssRule {
        // ".", "#" or nothing, followed by the name.
        QString selector;
        QString fill;
        QString stroke;
        QString strokeWidth;
        QString strokeDasharray;
    };
    using Declarations = QHash<QString, QString>;
    struct InheritedStyle {
        QString fill;
        QString stroke;
        QString strokeWidth;
        QString strokeDasharray;
    };
    struct ResolvedStyleStrings {
        QString fill;
        QString stroke;
        QString strokeWidth;
        QString strokeDasharray;
        QString fillOpacity;
        QString strokeOpacity;
        QString fillRule;
    };

    static QList<CssRule> parseStyleRules(const QString& document);
    static Declarations parseStyleAttribute(const QString& style);
    static void applyClassRules(Declarations& declarations, const QString& classes, const QList<CssRule>& rules);
    // For an <svg> (isGroup false: falls back to what the root record holds)
    // or a <g> (falls back to its parent's values).
    static InheritedStyle resolveGroupStyle(const QXmlStreamAttributes& attributes, const QList<CssRule>& rules,
                                            const InheritedStyle& parent);
    static ResolvedStyleStrings resolveStyleStrings(const QXmlStreamAttributes& attributes, const QList<CssRule>& rules,
                                                    const InheritedStyle& inherited);
    static void applyResolvedStyle(SvgElement& element, const ResolvedStyleStrings& style,
                                   const QHash<QString, SvgPatternDef>& patterns);
    // Names, "#rgb" ... "#aarrggbb" (eight digits read as alpha, red, green,
    // blue), rgb() and rgba(); an opacity in [0, 1) replaces the alpha.
    // "none", "transparent", empty and unreadable texts give an invalid colour.
    static QColor parseColor(const QString& text, double opacity);
    // "2px", "2mm", "2%" give 2; unreadable or empty 1.
    static double parseStrokeWidth(const QString& text);
};
