#include "PathText.h"

#include <charconv>
#include <cmath>

namespace toolpath {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
// A coordinate the reader accepts.
bool isCoordinate(double v)
{
    return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate;
}
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',';
}

class Reader {
public:
    explicit Reader(const std::string& text) : m_text(text), m_pos(0) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void advance() { ++m_pos; }

    void skipSpace()
    {
        while (!atEnd() && isSpace(m_text[m_pos]))
            ++m_pos;
    }

    // Skips white space, "," and ";" between commands.
    void skipCommandSeparators()
    {
        while (!atEnd() && (isSpace(m_text[m_pos]) || m_text[m_pos] == ';'))
            ++m_pos;
    }

    // Reads one number: [+-] digits [. digits] [(e|E) [+-] digits], at least
    // one digit in the mantissa. Leaves the position after it.
    bool readNumber(double& value)
    {
        skipSpace();
        const size_t begin = m_pos;
        size_t p = m_pos;
        const size_t n = m_text.size();
        if (p < n && (m_text[p] == '+' || m_text[p] == '-'))
            ++p;
        size_t digits = 0;
        while (p < n && isDigit(m_text[p])) {
            ++p;
            ++digits;
        }
        if (p < n && m_text[p] == '.') {
            ++p;
            while (p < n && isDigit(m_text[p])) {
                ++p;
                ++digits;
            }
        }
        if (digits == 0)
            return false;
        if (p < n && (m_text[p] == 'e' || m_text[p] == 'E')) {
            size_t q = p + 1;
            if (q < n && (m_text[q] == '+' || m_text[q] == '-'))
                ++q;
            size_t expDigits = 0;
            while (q < n && isDigit(m_text[q])) {
                ++q;
                ++expDigits;
            }
            // "e" without exponent digits is not part of the number; it is
            // then read as the next (unknown) command letter.
            if (expDigits > 0)
                p = q;
        }
        // from_chars takes no leading '+'.
        const char* first = m_text.data() + begin;
        if (*first == '+')
            ++first;
        double v = 0.0;
        const auto res = std::from_chars(first, m_text.data() + p, v, std::chars_format::general);
        if (res.ec == std::errc::result_out_of_range) {
            // Underflow reads as zero; overflow is beyond any coordinate.
            bool tiny = false;
            for (const char* c = first; c < m_text.data() + p; ++c) {
                if (*c == 'e' || *c == 'E') {
                    tiny = c[1] == '-';
                    break;
                }
            }
            if (!tiny)
                return false;
            v = 0.0;
        } else if (res.ec != std::errc() || res.ptr != m_text.data() + p) {
            return false;
        }
        if (!isCoordinate(v))
            return false;
        value = v;
        m_pos = p;
        return true;
    }

    bool readPoint(Vec2& point) { return readNumber(point.x) && readNumber(point.y); }

    // After the numbers of a command: only separators until ";", a letter or the end.
    bool commandEnds()
    {
        skipSpace();
        const char c = peek();
        return atEnd() || c == ';' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }

private:
    const std::string& m_text;
    size_t m_pos;
};

}  // namespace

namespace {

// The sub-paths of a path as its commands come, whether read from a text or
// handed over as numbers.
class SubPathBuilder {
public:
    void move(Vec2 p)
    {
        finish();
        m_current = p;
        ensureOpen();
    }
    void line(Vec2 end)
    {
        PathPiece piece;
        piece.kind = PathPiece::Line;
        piece.end = end;
        add(piece);
    }
    void quadratic(Vec2 control, Vec2 end)
    {
        PathPiece piece;
        piece.kind = PathPiece::Quadratic;
        piece.c1 = control;
        piece.end = end;
        add(piece);
    }
    void cubic(Vec2 c1, Vec2 c2, Vec2 end)
    {
        PathPiece piece;
        piece.kind = PathPiece::Cubic;
        piece.c1 = c1;
        piece.c2 = c2;
        piece.end = end;
        add(piece);
    }
    void close()
    {
        if (m_open) {
            m_sub.closed = true;
            m_current = m_sub.start;
        }
        finish();
    }
    // Everything read; `complete` is false when the reading stopped early.
    ReadResult done(bool complete)
    {
        finish();
        m_result.complete = complete;
        return std::move(m_result);
    }

private:
    void finish()
    {
        if (m_open && !m_sub.pieces.empty())
            m_result.subPaths.push_back(std::move(m_sub));
        m_sub = SubPath();
        m_open = false;
    }
    void ensureOpen()
    {
        if (!m_open) {
            m_sub = SubPath();
            m_sub.start = m_current;
            m_open = true;
        }
    }
    void add(const PathPiece& piece)
    {
        ensureOpen();
        m_sub.pieces.push_back(piece);
        m_current = piece.end;
    }

    ReadResult m_result;
    Vec2 m_current;
    SubPath m_sub;
    bool m_open = false;  // `m_sub` holds a started sub-path
};

}  // namespace

ReadResult readPathText(const std::string& text, CubicOrder order)
{
    SubPathBuilder builder;
    Reader reader(text);
    for (;;) {
        reader.skipCommandSeparators();
        if (reader.atEnd())
            break;
        const char command = reader.peek();
        reader.advance();
        bool ok = true;
        switch (command) {
        case 'M': {
            Vec2 p;
            ok = reader.readPoint(p) && reader.commandEnds();
            if (ok)
                builder.move(p);
            break;
        }
        case 'L': {
            Vec2 p;
            ok = reader.readPoint(p) && reader.commandEnds();
            if (ok)
                builder.line(p);
            break;
        }
        case 'Q': {
            Vec2 a, b;
            ok = reader.readPoint(a) && reader.readPoint(b) && reader.commandEnds();
            if (ok && order == CubicOrder::EndFirst)
                builder.quadratic(b, a);
            else if (ok)
                builder.quadratic(a, b);
            break;
        }
        case 'C': {
            Vec2 a, b, c;
            ok = reader.readPoint(a) && reader.readPoint(b) && reader.readPoint(c) && reader.commandEnds();
            if (ok && order == CubicOrder::EndFirst)
                builder.cubic(b, c, a);
            else if (ok)
                builder.cubic(a, b, c);
            break;
        }
        case 'Z':
        case 'z':
            ok = reader.commandEnds();
            if (ok)
                builder.close();
            break;
        default: ok = false; break;
        }
        if (!ok)
            return builder.done(false);
    }
    return builder.done(true);
}

ReadResult readOutline(const CNCOutline& outline)
{
    SubPathBuilder builder;
    const auto point = [](const FitCurves::Point& p) { return Vec2{p.x, p.y}; };
    for (const CNCOutlineCommand& command : outline) {
        const int count = command.kind == CNCOutlineCommand::Cubic   ? 3
                          : command.kind == CNCOutlineCommand::Close ? 0
                                                                     : 1;
        for (int k = 0; k < count; ++k)
            if (!isCoordinate(command.points[k].x) || !isCoordinate(command.points[k].y))
                return builder.done(false);
        switch (command.kind) {
        case CNCOutlineCommand::Move: builder.move(point(command.points[0])); break;
        case CNCOutlineCommand::Line: builder.line(point(command.points[0])); break;
        case CNCOutlineCommand::Cubic:
            builder.cubic(point(command.points[0]), point(command.points[1]), point(command.points[2]));
            break;
        case CNCOutlineCommand::Close: builder.close(); break;
        default: return builder.done(false);
        }
    }
    return builder.done(true);
}

}  // namespace toolpath
