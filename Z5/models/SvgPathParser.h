#pragma once
// SVG path data (the "d" attribute) into a QPainterPath: the commands
// M L H V C S Q T A Z, absolute and relative, implicit repetition of a
// command's coordinate sets, compact numbers ("10-5" is 10 then -5, "1.5.5"
// is 1.5 then 0.5, "1e3" is 1000) read in the C locale, and packed arc flags
// ("A 5 5 0 1010 10"). Arcs become cubic curves of at most 90 degrees each.
//
// Nothing fails: what can be read becomes geometry, missing numbers read as
// 0, characters that are no command are skipped one at a time. Characters
// that can neither start a number nor end a list ("#", "(", "_") are skipped
// inside coordinate lists too, so every read makes progress. Path data is
// outside input: a parse stops after kMaxElements path elements.
//
// The result keeps Qt's default fill rule (odd-even). One parser object
// serves one parse; it holds no shared state, so any thread may parse.

#include <QChar>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class SvgPathParser {
public:
    // Beyond this many elements the rest of the text is left out.
    static constexpr int kMaxElements = 1000000;

    // The text is not copied: it must outlive the parser.
    explicit SvgPathParser(const QString& text);

    QPainterPath parsePath();
    static QPainterPath parse(const QString& text);

private:
    void skipSep();
    double readNumber();
    bool readFlag();
    QPointF readPoint();
    // After a set: true when another set of the same command follows.
    bool moreSets();
    bool full() const { return m_path.elementCount() >= kMaxElements; }

    void cmdMoveTo(bool relative);
    void cmdLineTo(bool relative);
    void cmdHorizontal(bool relative);
    void cmdVertical(bool relative);
    void cmdCubic(bool relative);
    void cmdSmoothCubic(bool relative);
    void cmdQuadratic(bool relative);
    void cmdSmoothQuadratic(bool relative);
    void cmdArc(bool relative);
    void cmdClose();
    void arcToBezier(const QPointF& start, const QPointF& end, double rx, double ry, double rotationDegrees,
                     bool largeArc, bool sweep);

    const QString& m_text;
    int m_pos = 0;
    QPainterPath m_path;
    QPointF m_current;
    QPointF m_subpathStart;
    QPointF m_lastControl;
    QChar m_lastCommand;
    bool m_hasCurrent = false;
};
