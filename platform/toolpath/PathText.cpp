#include "PathText.h"

#include <charconv>
#include <cmath>

namespace toolpath {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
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
        if (!std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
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

ReadResult readPathText(const std::string& text, CubicOrder order)
{
    ReadResult result;
    Reader reader(text);
    Vec2 current;
    SubPath sub;
    bool open = false;  // `sub` holds a started sub-path

    auto finish = [&]() {
        if (open && !sub.pieces.empty())
            result.subPaths.push_back(std::move(sub));
        sub = SubPath();
        open = false;
    };
    auto ensureOpen = [&]() {
        if (!open) {
            sub = SubPath();
            sub.start = current;
            open = true;
        }
    };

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
            if (ok) {
                finish();
                current = p;
                ensureOpen();
            }
            break;
        }
        case 'L': {
            Vec2 p;
            ok = reader.readPoint(p) && reader.commandEnds();
            if (ok) {
                ensureOpen();
                PathPiece piece;
                piece.kind = PathPiece::Line;
                piece.end = p;
                sub.pieces.push_back(piece);
                current = p;
            }
            break;
        }
        case 'Q': {
            Vec2 a, b;
            ok = reader.readPoint(a) && reader.readPoint(b) && reader.commandEnds();
            if (ok) {
                ensureOpen();
                PathPiece piece;
                piece.kind = PathPiece::Quadratic;
                piece.c1 = order == CubicOrder::EndFirst ? b : a;
                piece.end = order == CubicOrder::EndFirst ? a : b;
                sub.pieces.push_back(piece);
                current = piece.end;
            }
            break;
        }
        case 'C': {
            Vec2 a, b, c;
            ok = reader.readPoint(a) && reader.readPoint(b) && reader.readPoint(c) && reader.commandEnds();
            if (ok) {
                ensureOpen();
                PathPiece piece;
                piece.kind = PathPiece::Cubic;
                if (order == CubicOrder::EndFirst) {
                    piece.end = a;
                    piece.c1 = b;
                    piece.c2 = c;
                } else {
                    piece.c1 = a;
                    piece.c2 = b;
                    piece.end = c;
                }
                sub.pieces.push_back(piece);
                current = piece.end;
            }
            break;
        }
        case 'Z':
        case 'z': {
            ok = reader.commandEnds();
            if (ok) {
                if (open) {
                    sub.closed = true;
                    current = sub.start;
                }
                finish();
            }
            break;
        }
        default: ok = false; break;
        }
        if (!ok) {
            result.complete = false;
            break;
        }
    }
    finish();
    return result;
}

}  // namespace toolpath
