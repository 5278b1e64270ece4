// Path data reading and path text writing of the SVG model.

#include "SVGGlobal.h"

#include "SVGNumbers.h"
#include "SVGTextFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;

// An ASCII letter: the two cases differ in one bit only.
bool isLetter(wchar_t c)
{
    return (static_cast<uint32_t>(c) | 0x20u) - uint32_t(L'a') < 26u;
}

// Everything but digits, letters, "+", "-" and "." separates numbers: a
// table of the ASCII characters, true for a separator.
struct SeparatorTable {
    bool separates[128];
    constexpr SeparatorTable() : separates()
    {
        for (int c = 0; c < 128; ++c)
            separates[c] = !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '+'
                             || c == '-' || c == '.');
    }
};
constexpr SeparatorTable kSeparators;

bool isSeparator(wchar_t c)
{
    return static_cast<uint32_t>(c) >= 128u || kSeparators.separates[c];
}

// A number of path data is a token starting with a digit, ".", "+" or "-":
// digits, at most one ".", "e"/"E" and a "-" right after "e"/"E". Its value
// is the one CSVGGlobal::atof_3 gives the token's text: a leading "+" reads
// as 0, at most three decimals count, and what follows the first "e"/"E"
// is an exponent only when it is a plain integer ("1e-3", not "1e5.5" or
// "1e").
//
// Reads the token at `p` (before `end`) in one pass, without a copy, and
// moves `p` past it.
float readNumberToken(const wchar_t*& p, const wchar_t* end)
{
    const wchar_t* s = p;
    bool negative = false;
    bool plus = false;
    if (*s == L'-' || *s == L'+') {
        negative = *s == L'-';
        plus = !negative;
        ++s;
    }
    // Digits accumulate in 64 bits and saturate at the top of the range.
    int64_t number = 0;
    auto addDigit = [&number](wchar_t c) {
        // Below the bound no digit can carry past the top: no division.
        constexpr int64_t kSafe = (INT64_MAX - 9) / 10;
        const int digit = c - L'0';
        if (number <= kSafe || number <= (INT64_MAX - digit) / 10)
            number = number * 10 + digit;
        else
            number = INT64_MAX;
    };
    while (s < end && CSVGGlobal::ISDigit(*s))
        addDigit(*s++);
    int64_t divisor = 1;
    bool dot = false;
    if (s < end && *s == L'.') {
        dot = true;
        ++s;
        for (int k = 0; k < 3 && s < end && CSVGGlobal::ISDigit(*s); ++k) {
            addDigit(*s++);
            divisor *= 10;
        }
        while (s < end && CSVGGlobal::ISDigit(*s))
            ++s;
    }
    float value = plus ? 0.0f : static_cast<float>(number) / static_cast<float>(divisor);
    if (negative)
        value = -value;
    if (s >= end || (*s != L'e' && *s != L'E')) {
        p = s;
        return value;
    }

    // The exponent: "-" and digits, and nothing else up to the token's end.
    ++s;
    const bool minus = s < end && *s == L'-';
    if (minus)
        ++s;
    int64_t exponent = 0;
    bool digits = false;
    while (s < end && CSVGGlobal::ISDigit(*s)) {
        digits = true;
        if (exponent <= INT_MAX)
            exponent = exponent * 10 + (*s - L'0');
        ++s;
    }
    bool plain = digits && exponent <= (minus ? -static_cast<int64_t>(INT_MIN) : INT_MAX);
    // The rest of the token, which makes the exponent no integer.
    while (s < end) {
        const wchar_t c = *s;
        if (CSVGGlobal::ISDigit(c) || c == L'e' || c == L'E') {
            ++s;
        } else if (c == L'.' && !dot) {
            dot = true;
            ++s;
        } else if (c == L'-' && (s[-1] == L'e' || s[-1] == L'E')) {
            ++s;
        } else {
            break;
        }
        plain = false;
    }
    p = s;
    if (minus)
        exponent = -exponent;
    if (!plain || exponent == 0 || value == 0.0f)
        return value;
    return static_cast<float>(static_cast<double>(value) * std::pow(10.0, static_cast<double>(exponent)));
}

// The usual number, read inline: an optional "-", at most kQuickDigits
// digits, and a "." with digits of which three count; any other token
// ("+", more digits, an exponent) is read by readNumberToken, which gives
// such a number the same value; `quick` tells which of the two read it.
// `end` holds the zero that ends the text (no digit, "." or "e"): the
// characters are read up to it without a count.
Q_ALWAYS_INLINE float readNumber(const wchar_t*& p, const wchar_t* end, bool& quick)
{
    constexpr int kQuickDigits = 15;
    quick = false;
    const wchar_t* s = p;
    const bool negative = *s == L'-';
    if (negative)
        ++s;
    else if (*s == L'+')
        return readNumberToken(p, end);
    const wchar_t* const quickEnd = s + kQuickDigits;
    int64_t number = 0;
    while (CSVGGlobal::ISDigit(*s)) {
        if (s == quickEnd)
            return readNumberToken(p, end);
        number = number * 10 + (*s++ - L'0');
    }
    int64_t divisor = 1;
    if (*s == L'.') {
        ++s;
        for (int k = 0; k < 3 && CSVGGlobal::ISDigit(*s); ++k) {
            number = number * 10 + (*s++ - L'0');
            divisor *= 10;
        }
        while (CSVGGlobal::ISDigit(*s))
            ++s;
    }
    if (*s == L'e' || *s == L'E')
        return readNumberToken(p, end);
    p = s;
    quick = true;
    const float value = static_cast<float>(number) / static_cast<float>(divisor);
    return negative ? -value : value;
}

CSVGPointF operator+(const CSVGPointF& a, const CSVGPointF& b)
{
    return CSVGPointF(a.x + b.x, a.y + b.y);
}

CSVGPointF reflect(const CSVGPointF& end, const CSVGPointF& control)
{
    return CSVGPointF(2 * end.x - control.x, 2 * end.y - control.y);
}

// A cubic control of the quadratic over q: with `from` the start it is the
// first, with `from` the end the second; the cubic draws the quadratic exactly.
QPointF quadControl(const CSVGPointF& from, const CSVGPointF& q)
{
    return QPointF((static_cast<double>(from.x) + 2.0 * q.x) / 3.0, (static_cast<double>(from.y) + 2.0 * q.y) / 3.0);
}

QPointF qp(const CSVGPointF& p)
{
    return QPointF(static_cast<double>(p.x), static_cast<double>(p.y));
}

double w(float v)
{
    return svgFinite(static_cast<double>(v));
}

// A painter-path coordinate (double) as a segment coordinate (float).
float f(double v)
{
    return static_cast<float>(svgFinite(v));
}

// Text of a segment for the path writers. A kind that has no text for its
// parse type (a smooth quadratic always, an arc of parse type 1, a move or
// line of an unknown parse type) is written in its plain SVG form instead, so
// no segment of the outline is lost or doubled.
std::wstring segmentText(CSVGPathSeg* seg)
{
    std::wstring text = seg->EncodeText();
    if (!text.empty())
        return text;
    const bool comma = seg->getParseType() == 1;
    switch (seg->getType()) {
    case CSVGPathSeg::PATHSEG_MOVETO: {
        auto* s = static_cast<CSVGPathSegMoveto*>(seg);
        return svgFormat(L"M%.2f %.2f", w(s->x), w(s->y));
    }
    case CSVGPathSeg::PATHSEG_LINETO: {
        auto* s = static_cast<CSVGPathSegLineto*>(seg);
        return svgFormat(L"L%.2f %.2f", w(s->x), w(s->y));
    }
    case CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC: {
        auto* s = static_cast<CSVGPathSegCurvetoQuadratic*>(seg);
        return svgFormat(L"Q%.2f %.2f %.2f %.2f", w(s->ctrl1X), w(s->ctrl1Y), w(s->x), w(s->y));
    }
    case CSVGPathSeg::PATHSEG_CURVETO_CUBIC_SMOOTH: {
        auto* s = static_cast<CSVGPathSegCurvetoCubicSmooth*>(seg);
        return svgFormat(L"S%.2f %.2f %.2f %.2f", w(s->ctrl2X), w(s->ctrl2Y), w(s->x), w(s->y));
    }
    case CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC_SMOOTH: {
        auto* s = static_cast<CSVGPathSegCurvetoQuadraticSmooth*>(seg);
        return svgFormat(comma ? L"T%.2f,%.2f" : L"T%.2f %.2f", w(s->x), w(s->y));
    }
    case CSVGPathSeg::PATHSEG_ARC: {
        auto* s = static_cast<CSVGPathSegArc*>(seg);
        return svgFormat(L"A%.2f %.2f %.2f %d %d %.2f %.2f", w(s->r1), w(s->r2), w(s->angle), int(s->largeArcFlag),
                         int(s->sweepFlag), w(s->x), w(s->y));
    }
    default: return text;
    }
}

// Which painter-path elements of a curve fill a cubic segment's end point,
// first and second control (offsets from the curve-to element).
struct CubicMapping {
    int end;
    int ctrl1;
    int ctrl2;
};

// Moves, lines and cubics of a painter path as segments of one parse type.
CSVGPathSegList segmentsOfPath(const QPainterPath& path, CubicMapping mapping, int parseType)
{
    CSVGPathSegList segments;
    const int count = path.elementCount();
    int i = 0;
    while (i < count) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement || e.type == QPainterPath::LineToElement) {
            CSVGPathSeg* seg;
            if (e.type == QPainterPath::MoveToElement)
                seg = new CSVGPathSegMoveto(f(e.x), f(e.y));
            else
                seg = new CSVGPathSegLineto(f(e.x), f(e.y));
            seg->setParseType(parseType);
            segments.push_back(seg);
            ++i;
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
            auto at = [&path, i](int offset) { return path.elementAt(i + offset); };
            auto* cubic = new CSVGPathSegCurvetoCubic;
            cubic->x = f(at(mapping.end).x);
            cubic->y = f(at(mapping.end).y);
            cubic->ctrl1X = f(at(mapping.ctrl1).x);
            cubic->ctrl1Y = f(at(mapping.ctrl1).y);
            cubic->ctrl2X = f(at(mapping.ctrl2).x);
            cubic->ctrl2Y = f(at(mapping.ctrl2).y);
            cubic->setParseType(parseType);
            segments.push_back(cubic);
            i += 3;
        } else {
            ++i;
        }
    }
    return segments;
}

std::wstring joinAndDelete(const CSVGGlobal& g, CSVGPathSegList& segments)
{
    const std::wstring text = g.pathToString(segments);
    deletePathSegList(segments);
    return text;
}

std::wstring removeEntities(const std::wstring& text)
{
    QString q = QString::fromStdWString(text);
    q.remove(QStringLiteral("&#xD;"));
    q.remove(QStringLiteral("&#xA;"));
    q.remove(QStringLiteral("&#x9;"));
    q.remove(QStringLiteral("&#20;"));
    return q.toStdWString();
}

}  // namespace

// ---- Reading ------------------------------------------------------------------

namespace {

// Reading one path text: the current point, the start of the subpath, the
// numbers of the command being read and the segments made so far.
struct PathReader {
    CSVGPathSegList& segments;
    bool standardCubicOrder;
    CSVGPointF P;
    CSVGPointF P0;
    std::vector<float> nums;
    bool relative = false;

    // The k-th number (0 when the command gave fewer).
    float num(size_t k) const { return k < nums.size() ? nums[k] : 0.0f; }
    // The point of the numbers k and k + 1, from `base` when relative.
    CSVGPointF point(size_t k, const CSVGPointF& base) const
    {
        const CSVGPointF p(num(k), num(k + 1));
        return relative ? p + base : p;
    }
};

// Adds a segment of kind Seg that ends at `end`, which becomes the current
// point; the caller sets the segment's other values.
template <typename Seg>
Seg* addSegmentTo(PathReader& r, const CSVGPointF& end)
{
    auto* segment = new Seg;
    segment->x = end.x;
    segment->y = end.y;
    r.segments.push_back(segment);
    r.P = end;
    return segment;
}

// Notes a reading takes of the text it reads (see CSVGGlobal::PathDataNotes):
// this one takes none.
struct NoNotes {
    void prefix(const wchar_t*, const wchar_t*) {}
    void letter(wchar_t) {}
    void gap(const wchar_t*, const wchar_t*, bool, bool) {}
    void number(const wchar_t*, const wchar_t*, bool) {}
    void commandRead() {}
};

// Reads the numbers that follow a command letter at `p` into `nums`, up to
// the next letter; a number expected but missing reads as 0. `notes` is
// told of each number and of each run of separators around them. With
// `arcFlags` (the arguments of an arc in SVG's path grammar) a flag is the
// one character "0" or "1", whatever follows it ("01100" reads as 0, 1
// and 100).
template <class Notes>
void readNumbers(const wchar_t*& p, const wchar_t* end, std::vector<float>& nums, Notes& notes, bool arcFlags)
{
    nums.clear();
    if (p >= end || isLetter(*p))
        return;
    const wchar_t* from = p;
    while (p < end && isSeparator(*p))
        ++p;
    if (p >= end || isLetter(*p)) {
        notes.gap(from, p, true, true);
        nums.push_back(0.0f);  // a number was expected: empty token
        return;
    }
    notes.gap(from, p, true, false);
    // The place of the next number in a group of an arc's seven.
    size_t place = 0;
    while (true) {
        const wchar_t* const at = p;
        bool quick = false;
        if (arcFlags && (place == 3 || place == 4) && (*p == L'0' || *p == L'1')) {
            nums.push_back(*p == L'1' ? 1.0f : 0.0f);
            ++p;
            quick = true;
        } else {
            nums.push_back(readNumber(p, end, quick));
        }
        if (arcFlags && ++place == 7)
            place = 0;
        notes.number(at, p, quick);
        from = p;
        while (p < end && isSeparator(*p))
            ++p;
        const bool last = p >= end || isLetter(*p);
        notes.gap(from, p, false, last);
        if (last)
            break;
    }
}

// Walks the commands of a path text: for each command letter, its numbers
// are read into `nums` and `onCommand(letter)` runs; a false answer stops the
// walk, and the walk then answers false. `buf` is the text up to the zero
// that ends it (the numbers are read up to that zero). With `arcFlags` the
// flags of arcs are read as SVG's grammar writes them (see readNumbers).
template <class OnCommand, class Notes = NoNotes>
bool eachCommand(std::wstring_view buf, std::vector<float>& nums, OnCommand&& onCommand, Notes&& notes = Notes(),
                 bool arcFlags = false)
{
    Q_ASSERT(buf.data()[buf.size()] == L'\0');
    const wchar_t* p = buf.data();
    const wchar_t* const end = p + buf.size();
    while (p < end && !isLetter(*p))
        ++p;
    notes.prefix(buf.data(), p);
    while (true) {
        while (p < end && !isLetter(*p))
            ++p;
        if (p >= end)
            return true;
        const wchar_t letter = *p++;
        notes.letter(letter);
        readNumbers(p, end, nums, notes, arcFlags && (static_cast<uint32_t>(letter) | 0x20u) == uint32_t(L'a'));
        notes.commandRead();
        if (!onCommand(letter))
            return false;
    }
}

// One path command: `arity` numbers make one segment, added by `segment` for
// the g-th group of numbers (once, with g 0, for a command without numbers).
// `whenEmpty` runs instead when the command came without numbers, `prepare`
// before the segments.
struct PathCommand {
    wchar_t letter;
    size_t arity;
    void (*segment)(PathReader& r, size_t g);
    void (*whenEmpty)(PathReader& r);
    void (*prepare)(PathReader& r);
};

const PathCommand kPathCommands[] = {
    {L'M', 2,
     [](PathReader& r, size_t g) {
         const CSVGPointF p = r.point(2 * g, r.P);
         if (g == 0) {
             r.segments.push_back(new CSVGPathSegMoveto(p.x, p.y));
             r.P0 = p;
         } else {
             r.segments.push_back(new CSVGPathSegLineto(p.x, p.y));
         }
         r.P = p;
     },
     [](PathReader& r) {
         const CSVGPointF target = r.relative ? r.P : CSVGPointF();
         r.segments.push_back(new CSVGPathSegMoveto(target.x, target.y));
         r.P = r.P0 = target;
     },
     nullptr},
    {L'L', 2,
     [](PathReader& r, size_t g) {
         r.P = r.point(2 * g, r.P);
         r.segments.push_back(new CSVGPathSegLineto(r.P.x, r.P.y));
     },
     nullptr, nullptr},
    {L'H', 1,
     [](PathReader& r, size_t g) {
         r.P.x = r.relative ? r.P.x + r.nums[g] : r.nums[g];
         r.segments.push_back(new CSVGPathSegLineto(r.P.x, r.P.y));
     },
     nullptr, nullptr},
    {L'V', 1,
     [](PathReader& r, size_t g) {
         r.P.y = r.relative ? r.P.y + r.nums[g] : r.nums[g];
         r.segments.push_back(new CSVGPathSegLineto(r.P.x, r.P.y));
     },
     nullptr, nullptr},
    {L'C', 6,
     [](PathReader& r, size_t g) {
         const CSVGPointF p1 = r.point(6 * g, r.P);
         const CSVGPointF p2 = r.point(6 * g + 2, r.P);
         const CSVGPointF p3 = r.point(6 * g + 4, r.P);
         const CSVGPointF& c1 = r.standardCubicOrder ? p1 : p2;
         const CSVGPointF& c2 = r.standardCubicOrder ? p2 : p3;
         auto* cubic = addSegmentTo<CSVGPathSegCurvetoCubic>(r, r.standardCubicOrder ? p3 : p1);
         cubic->ctrl1X = c1.x;
         cubic->ctrl1Y = c1.y;
         cubic->ctrl2X = c2.x;
         cubic->ctrl2Y = c2.y;
     },
     nullptr, nullptr},
    {L'Q', 4,
     [](PathReader& r, size_t g) {
         const CSVGPointF control = r.point(4 * g, r.P);
         auto* quad = addSegmentTo<CSVGPathSegCurvetoQuadratic>(r, r.point(4 * g + 2, r.P));
         quad->ctrl1X = control.x;
         quad->ctrl1Y = control.y;
     },
     nullptr, nullptr},
    {L'S', 4,
     [](PathReader& r, size_t g) {
         const CSVGPointF control = r.point(4 * g, r.P);
         auto* smooth = addSegmentTo<CSVGPathSegCurvetoCubicSmooth>(r, r.point(4 * g + 2, r.P));
         smooth->ctrl2X = control.x;
         smooth->ctrl2Y = control.y;
     },
     nullptr, nullptr},
    {L'T', 2, [](PathReader& r, size_t g) { addSegmentTo<CSVGPathSegCurvetoQuadraticSmooth>(r, r.point(2 * g, r.P)); },
     nullptr, nullptr},
    {L'A', 7,
     [](PathReader& r, size_t g) {
         const size_t k = 7 * g;
         auto* arc = addSegmentTo<CSVGPathSegArc>(r, r.point(k + 5, r.P));
         arc->r1 = r.num(k);
         arc->r2 = r.num(k + 1);
         arc->angle = r.num(k + 2);
         arc->largeArcFlag = std::trunc(r.num(k + 3)) != 0.0f ? 1 : 0;
         arc->sweepFlag = std::trunc(r.num(k + 4)) != 0.0f ? 1 : 0;
     },
     nullptr,
     // Six numbers: the large-arc flag is missing; a 0 takes the fifth place.
     [](PathReader& r) {
         if (r.nums.size() == 6)
             r.nums.insert(r.nums.begin() + 4, 0.0f);
     }},
    {L'Z', 0,
     [](PathReader& r, size_t) {
         r.segments.push_back(new CSVGPathSegClosePath);
         r.P = r.P0;
     },
     nullptr, nullptr},
};

// The command of an upper-case letter (the entries of kPathCommands in
// their order).
Q_ALWAYS_INLINE const PathCommand* pathCommand(wchar_t upper)
{
    switch (upper) {
    case L'M': return &kPathCommands[0];
    case L'L': return &kPathCommands[1];
    case L'H': return &kPathCommands[2];
    case L'V': return &kPathCommands[3];
    case L'C': return &kPathCommands[4];
    case L'Q': return &kPathCommands[5];
    case L'S': return &kPathCommands[6];
    case L'T': return &kPathCommands[7];
    case L'A': return &kPathCommands[8];
    case L'Z': return &kPathCommands[9];
    default: return nullptr;
    }
}

// The command of an ASCII character, the two cases of a letter alike.
inline const PathCommand* commandOfLetter(wchar_t c)
{
    return pathCommand(c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c);
}

// The syntax of SVG path data, as SVG reads it: a text is read up to the
// zero a std::wstring keeps after its characters, and a zero within it
// stops the reading as the end does (no rule below takes a zero).
namespace pathsyntax {

// The ";" files of this program once put between segments counts as a
// blank.
inline bool isBlank(wchar_t c)
{
    // One bit per blank, by character code.
    constexpr uint64_t kBlanks = uint64_t(1) << L' ' | uint64_t(1) << L'\t' | uint64_t(1) << L'\n'
                                 | uint64_t(1) << L'\r' | uint64_t(1) << L'\f' | uint64_t(1) << L';';
    return static_cast<uint32_t>(c) < 64u && (kBlanks >> c & 1u);
}

// The blanks that may follow the last segment: a form feed there ends the
// data with an error.
inline bool isTrailingBlank(wchar_t c)
{
    return c != L'\f' && isBlank(c);
}

inline bool isDigit(wchar_t c)
{
    return static_cast<uint32_t>(c) - uint32_t(L'0') < 10u;
}

inline void skipBlanks(const wchar_t*& p)
{
    while (isBlank(*p))
        ++p;
}

inline void skipTrailingBlanks(const wchar_t*& p)
{
    while (isTrailingBlank(*p))
        ++p;
}

// An optional comma between numbers, with blanks around it.
inline void skipSeparator(const wchar_t*& p)
{
    skipBlanks(p);
    if (*p == L',') {
        ++p;
        skipBlanks(p);
    }
}

// A number: a sign, digits with at most one ".", at least one digit, and
// an exponent when digits follow its "e".
inline bool readNumber(const wchar_t*& at)
{
    const wchar_t* p = at;
    if (*p == L'+' || *p == L'-')
        ++p;
    const wchar_t* digitsFrom = p;
    while (isDigit(*p))
        ++p;
    bool digits = p != digitsFrom;
    if (*p == L'.') {
        ++p;
        digitsFrom = p;
        while (isDigit(*p))
            ++p;
        digits = digits || p != digitsFrom;
    }
    if (!digits)
        return false;
    if (*p == L'e' || *p == L'E') {
        const wchar_t* e = p + 1;
        if (*e == L'+' || *e == L'-')
            ++e;
        if (isDigit(*e)) {
            while (isDigit(*e))
                ++e;
            p = e;
        }
    }
    at = p;
    return true;
}

// The arc's flags are single digits.
inline bool readFlag(const wchar_t*& p)
{
    if (*p != L'0' && *p != L'1')
        return false;
    ++p;
    return true;
}

// Whether the `k`-th argument of a command (counted over all its groups)
// is a flag.
inline bool isFlagPlace(const PathCommand& command, int k)
{
    return command.letter == L'A' && (k % 7 == 3 || k % 7 == 4);
}

// Whether a reading from `from` by `read` ends right at `to`.
template <typename Read>
inline bool readsUpTo(const wchar_t* from, const wchar_t* to, Read read)
{
    return read(from) && from == to;
}

// The command of a letter of either case (the commands and their numbers
// of arguments are those the path reads), none for a character that is no
// command.
inline const PathCommand* commandOf(wchar_t c)
{
    // ASCII letters by their case bit; other characters as the C library
    // tells their upper case.
    if (static_cast<uint32_t>(c) < 128u)
        return commandOfLetter(c);
    return pathCommand(static_cast<wchar_t>(std::towupper(c)));
}

// One group of a command's arguments from `at`.
inline bool readGroup(const wchar_t*& at, const PathCommand& command)
{
    const int count = static_cast<int>(command.arity);
    const wchar_t* p = at;
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            skipSeparator(p);
        const bool read = isFlagPlace(command, k) ? readFlag(p) : readNumber(p);
        if (!read)
            return false;
    }
    at = p;
    return true;
}

// The length of the part of path data up to the end of its last complete
// segment.
size_t validLength(const wchar_t* const begin)
{
    const wchar_t* good = begin;
    const wchar_t* p = begin;
    skipBlanks(p);
    bool first = true;
    while (*p) {
        const PathCommand* command = commandOf(*p);
        if (!command || (first && command->letter != L'M'))
            break;
        first = false;
        ++p;
        if (command->arity == 0) {
            good = p;
            skipBlanks(p);
            continue;
        }
        skipBlanks(p);
        if (!readGroup(p, *command))
            break;
        good = p;
        // Further groups of the same command, each after an optional comma.
        for (;;) {
            const wchar_t* next = p;
            skipBlanks(next);
            const bool comma = *next == L',';
            if (comma) {
                ++next;
                skipBlanks(next);
            }
            const wchar_t c = *next;
            if (!(isDigit(c) || c == L'.' || c == L'-' || c == L'+')) {
                if (comma)
                    return static_cast<size_t>(good - begin);
                p = next;
                break;
            }
            if (!readGroup(next, *command))
                return static_cast<size_t>(good - begin);
            good = p = next;
        }
    }
    return static_cast<size_t>(good - begin);
}

}  // namespace pathsyntax

// Notes whether the text read holds an exponent letter and whether it is
// path data without error as SVG reads it (see CSVGGlobal::PathDataNotes):
// each part the path reads (a command, a number, a run between them) is
// judged by the rules of pathsyntax. Where the reading of the path and
// SVG's could split the text differently (a "+", an exponent, a number of
// many digits), the data counts as not known to be whole.
class PathDataNoting {
public:
    explicit PathDataNoting(const wchar_t* end) : m_end(end) {}

    void prefix(const wchar_t* from, const wchar_t* to) { m_bad |= !pathsyntax::readsUpTo(from, to, blanks); }
    void letter(wchar_t c)
    {
        m_exponent |= c == L'e' || c == L'E';
        // The reading gives ASCII letters only.
        m_command = commandOfLetter(c);
        m_bad |= !m_command || (m_commands == 0 && m_command->letter != L'M');
        ++m_commands;
        m_numbers = 0;
        m_place = 0;
    }
    // `first`: the run right after the letter; `last`: the run before the
    // next letter or the end.
    void gap(const wchar_t* from, const wchar_t* to, bool first, bool last)
    {
        // Most runs are one blank, or none.
        if (to == from || (to - from == 1 && *from == L' '))
            return;
        otherGap(from, to, first, last);
    }
    void otherGap(const wchar_t* from, const wchar_t* to, bool first, bool last)
    {
        if (to == m_end)
            m_bad |= !pathsyntax::readsUpTo(from, to, trailingBlanks);
        else if (first || last)
            m_bad |= !pathsyntax::readsUpTo(from, to, blanks);
        else
            m_bad |= !pathsyntax::readsUpTo(from, to, separator);
    }
    void number(const wchar_t* from, const wchar_t* to, bool quick)
    {
        m_exponent |= !quick;
        // The two readings split the text alike where this one reads a
        // quick number; one that starts with a digit reads as one number of
        // path data.
        if (!quick || !m_command)
            m_bad = true;
        else if (m_command->letter == L'A' && (m_place == 3 || m_place == 4))
            m_bad |= !pathsyntax::readsUpTo(from, to, pathsyntax::readFlag);
        else if (!pathsyntax::isDigit(*from))
            m_bad |= !pathsyntax::readsUpTo(from, to, pathsyntax::readNumber);
        ++m_numbers;
        if (m_command && ++m_place == m_command->arity)
            m_place = 0;
    }
    // The numbers make whole groups of the command: none for a close, at
    // least one group for the others.
    void commandRead()
    {
        m_bad |= !m_command || (m_command->arity == 0 ? m_numbers != 0 : m_numbers == 0 || m_place != 0);
    }

    bool exponentLetter() const { return m_exponent; }
    bool whole() const { return !m_bad && m_commands > 0; }

private:
    // The runs between the parts of path data, each read whole or not.
    static bool blanks(const wchar_t*& p)
    {
        pathsyntax::skipBlanks(p);
        return true;
    }
    static bool trailingBlanks(const wchar_t*& p)
    {
        pathsyntax::skipTrailingBlanks(p);
        return true;
    }
    static bool separator(const wchar_t*& p)
    {
        pathsyntax::skipSeparator(p);
        return true;
    }

    const wchar_t* m_end;
    bool m_exponent = false;
    bool m_bad = false;
    int m_commands = 0;
    const PathCommand* m_command = nullptr;
    int m_numbers = 0;
    // The place of the next number in a group of the command's arguments
    // (m_numbers modulo its count, for a command that takes some).
    size_t m_place = 0;
};

}  // namespace

CSVGGlobal::PathDataExtent CSVGGlobal::pathDataExtent(const std::wstring& d)
{
    PathDataExtent extent;
    extent.valid = pathsyntax::validLength(d.c_str());
    const wchar_t* p = d.data() + extent.valid;
    pathsyntax::skipTrailingBlanks(p);
    extent.whole = p == d.data() + d.size();
    return extent;
}

CSVGPathSegList CSVGGlobal::readPathData(const wchar_t* text, bool standardCubicOrder, PathDataNotes* notes) const
{
    if (!text)
        return CSVGPathSegList();
    // Read where it stands: the text is not copied.
    const std::wstring_view buf(text);
    // The segments are made into a list kept for the thread and handed out
    // in a list of their exact number: no pass to count them first, no
    // growing of the list handed out.
    thread_local CSVGPathSegList made;
    made.clear();
    PathReader reader{made, standardCubicOrder, CSVGPointF(), CSVGPointF(), {}};
    // The numbers of one command; the buffer lives as long as the thread.
    thread_local std::vector<float> numbers;
    reader.nums.swap(numbers);
    reader.nums.reserve(56);
    const auto onCommand = [&reader](wchar_t letter) {
        reader.relative = letter >= L'a' && letter <= L'z';
        const PathCommand* command = commandOfLetter(letter);
        if (!command)
            return true;  // not a path command: its numbers are dropped
        if (command->arity == 0) {
            command->segment(reader, 0);
            return true;
        }
        if (reader.nums.empty() && command->whenEmpty) {
            command->whenEmpty(reader);
            return true;
        }
        if (command->prepare)
            command->prepare(reader);
        const size_t groups = (reader.nums.size() + command->arity - 1) / command->arity;
        for (size_t g = 0; g < groups; ++g)
            command->segment(reader, g);
        return true;
    };
    if (notes) {
        PathDataNoting noting(buf.data() + buf.size());
        eachCommand(buf, reader.nums, onCommand, noting, standardCubicOrder);
        notes->length = buf.size();
        notes->noExponentLetter = !noting.exponentLetter();
        notes->wholeData = noting.whole();
    } else {
        // SVG's path data (standard order) runs arc flags together; the
        // project's own dialect reads a flag as the number in its place.
        eachCommand(buf, reader.nums, onCommand, NoNotes(), standardCubicOrder);
    }
    reader.nums.swap(numbers);
    CSVGPathSegList segments(made.begin(), made.end());
    made.clear();
    // A huge path does not keep its room for the life of the thread.
    constexpr size_t kRoomKept = 4096;
    if (made.capacity() > kRoomKept)
        CSVGPathSegList().swap(made);
    return segments;
}

bool CSVGGlobal::outlineOfPlainPathData(const std::wstring& text, QPainterPath& out) const
{
    // Read as readPathData reads it (up to a zero, as the text of a C
    // string); the points go where the segments' points would (a float
    // point, then a painter path point).
    const std::wstring_view buf(text.c_str());
    thread_local std::vector<float> nums;
    QPainterPath path;
    const auto point = [](float x, float y) { return QPointF(static_cast<double>(x), static_cast<double>(y)); };
    const bool plain = eachCommand(buf, nums, [&](wchar_t letter) {
        switch (letter) {
        case L'M':
        case L'L':
            if (nums.size() != 2)
                return false;
            if (letter == L'M')
                path.moveTo(point(nums[0], nums[1]));
            else
                path.lineTo(point(nums[0], nums[1]));
            return true;
        case L'C':
            if (nums.size() != 6)
                return false;
            path.cubicTo(point(nums[0], nums[1]), point(nums[2], nums[3]), point(nums[4], nums[5]));
            return true;
        case L'Z':  // its numbers are dropped
            path.closeSubpath();
            return true;
        default: return false;
        }
    });
    if (!plain)
        return false;
    out = path;
    return true;
}

CSVGPathSegList CSVGGlobal::parseD(const wchar_t* text) const
{
    return readPathData(text, false, nullptr);
}

CSVGPathSegList CSVGGlobal::parseSVGFontD(const wchar_t* text) const
{
    return readPathData(text, true, nullptr);
}

CSVGPathSegList CSVGGlobal::parseSVGFontD(const wchar_t* text, PathDataNotes& notes) const
{
    notes = PathDataNotes();
    return readPathData(text, true, &notes);
}

QPainterPath CSVGGlobal::SegListToPath(const CSVGPathSegList& segments) const
{
    QPainterPath path;
    CSVGPointF P;      // current point
    CSVGPointF start;  // start of the current subpath
    CSVGPointF R;      // reflection point for smooth curves
    bool lastCubic = false;
    bool lastQuadratic = false;
    bool firstMove = true;

    for (CSVGPathSeg* seg : segments) {
        switch (seg->getType()) {
        case CSVGPathSeg::PATHSEG_MOVETO: {
            auto* s = static_cast<CSVGPathSegMoveto*>(seg);
            P = CSVGPointF(s->x, s->y);
            path.moveTo(qp(P));
            start = P;
            if (firstMove) {
                R = P;
                firstMove = false;
            }
            lastCubic = lastQuadratic = false;
            break;
        }
        case CSVGPathSeg::PATHSEG_LINETO:
        case 10:
        case 12: {
            auto* s = static_cast<CSVGPathSegLineto*>(seg);
            P = CSVGPointF(s->x, s->y);
            path.lineTo(qp(P));
            lastCubic = lastQuadratic = false;
            break;
        }
        case CSVGPathSeg::PATHSEG_CURVETO_CUBIC: {
            auto* s = static_cast<CSVGPathSegCurvetoCubic*>(seg);
            const CSVGPointF end(s->x, s->y);
            const CSVGPointF c2(s->ctrl2X, s->ctrl2Y);
            path.cubicTo(qp(CSVGPointF(s->ctrl1X, s->ctrl1Y)), qp(c2), qp(end));
            R = reflect(end, c2);
            lastCubic = true;
            lastQuadratic = false;
            P = end;
            break;
        }
        case CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC: {
            auto* s = static_cast<CSVGPathSegCurvetoQuadratic*>(seg);
            const CSVGPointF end(s->x, s->y);
            const CSVGPointF q(s->ctrl1X, s->ctrl1Y);
            path.cubicTo(quadControl(P, q), quadControl(end, q), qp(end));
            R = reflect(end, q);
            lastQuadratic = true;
            lastCubic = false;
            P = end;
            break;
        }
        case CSVGPathSeg::PATHSEG_CURVETO_CUBIC_SMOOTH: {
            auto* s = static_cast<CSVGPathSegCurvetoCubicSmooth*>(seg);
            const CSVGPointF end(s->x, s->y);
            const CSVGPointF c2(s->ctrl2X, s->ctrl2Y);
            const CSVGPointF c1 = lastCubic ? R : P;
            path.cubicTo(qp(c1), qp(c2), qp(end));
            R = reflect(end, c2);
            lastCubic = true;
            lastQuadratic = false;
            P = end;
            break;
        }
        case CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC_SMOOTH: {
            auto* s = static_cast<CSVGPathSegCurvetoQuadraticSmooth*>(seg);
            const CSVGPointF end(s->x, s->y);
            const CSVGPointF q = lastQuadratic ? R : P;
            path.cubicTo(quadControl(P, q), quadControl(end, q), qp(end));
            R = reflect(end, q);
            lastQuadratic = true;
            lastCubic = false;
            P = end;
            break;
        }
        case CSVGPathSeg::PATHSEG_ARC: {
            auto* s = static_cast<CSVGPathSegArc*>(seg);
            CSVGArcPieces pieces;
            arcPieces(P.x, P.y, s->r1, s->r2, s->angle, s->largeArcFlag, s->sweepFlag, s->x, s->y, pieces);
            for (const CSVGBezierPiece& piece : pieces)
                path.cubicTo(qp(piece[1]), qp(piece[2]), qp(piece[3]));
            P = CSVGPointF(s->x, s->y);
            lastCubic = lastQuadratic = false;
            break;
        }
        case CSVGPathSeg::PATHSEG_CLOSEPATH:
        case 19:
            path.closeSubpath();
            // After a close the outline continues from the subpath's start.
            P = start;
            firstMove = true;
            lastCubic = lastQuadratic = false;
            break;
        default: lastCubic = lastQuadratic = false; break;
        }
    }
    return path;
}

QPainterPath CSVGGlobal::StringToPath(const std::wstring& text) const
{
    const std::wstring clean = removeEntities(text);
    CSVGPathSegList segments = parseD(clean.c_str());
    const QPainterPath path = SegListToPath(segments);
    deletePathSegList(segments);
    return path;
}

QPainterPath CSVGGlobal::SVGFontStringToPath(const std::wstring& text) const
{
    const std::wstring clean = removeEntities(text);
    CSVGPathSegList segments = parseSVGFontD(clean.c_str());
    const QPainterPath path = SegListToPath(segments);
    deletePathSegList(segments);
    return path;
}

// ---- Arcs ---------------------------------------------------------------------

std::vector<CSVGBezierPiece> CSVGGlobal::arctobezier(float startX, float startY, float radiusX, float radiusY,
                                                     float angle, unsigned short largeArcFlag, unsigned short sweepFlag,
                                                     float endX, float endY) const
{
    CSVGArcPieces pieces;
    arcPieces(startX, startY, radiusX, radiusY, angle, largeArcFlag, sweepFlag, endX, endY, pieces);
    return std::vector<CSVGBezierPiece>(pieces.begin(), pieces.end());
}

void CSVGGlobal::arcPieces(float startX, float startY, float radiusX, float radiusY, float angle,
                           unsigned short largeArcFlag, unsigned short sweepFlag, float endX, float endY,
                           CSVGArcPieces& pieces) const
{
    // Everything is computed in double precision: differences and sums of
    // single precision coordinates may leave the single precision range.
    pieces.count = 0;
    const double x0 = startX;
    const double y0 = startY;
    const double x = endX;
    const double y = endY;
    const double rx = std::fabs(static_cast<double>(radiusX));
    const double ry = std::fabs(static_cast<double>(radiusY));
    if (rx == 0.0 && ry == 0.0)
        return;
    if (x0 == x && y0 == y)
        return;  // an arc to its own start point draws nothing
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(rx)
        || !std::isfinite(ry) || !std::isfinite(angle))
        return;
    const double floatMax = static_cast<double>(std::numeric_limits<float>::max());
    auto inRange = [floatMax](double v) { return std::isfinite(v) && std::fabs(v) <= floatMax; };
    auto point = [](double px, double py) { return CSVGPointF(static_cast<float>(px), static_cast<float>(py)); };
    // A straight line to the end point, as one cubic piece on the line (its
    // points lie between the two ends, so they stay in range).
    auto straight = [&]() {
        const double dx = x - x0;
        const double dy = y - y0;
        pieces.piece[0] = {point(x0, y0), point(x0 + dx / 3, y0 + dy / 3), point(x0 + 2 * dx / 3, y0 + 2 * dy / 3),
                           point(x, y)};
        pieces.count = 1;
    };
    // One zero radius: the arc is a straight line to the end point.
    if (rx == 0.0 || ry == 0.0)
        return straight();
    // Radii so small or so large that their squares (or the product of the
    // squares) leave the single precision range give no usable centre for a
    // model kept in single precision: such an arc reaches its end point in a
    // straight line too.
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double A = rx2 * ry2;
    const double floatMin = static_cast<double>(std::numeric_limits<float>::min());
    for (double square : {rx2, ry2, A})
        if (square < floatMin || square > floatMax)
            return straight();

    const double dx = x0 - x;
    const double dy = y0 - y;
    const double phi = static_cast<double>(angle) * 0.017453292519943295;
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double xp = cosPhi * dx * 0.5 + sinPhi * dy * 0.5;
    const double yp = -sinPhi * dx * 0.5 + cosPhi * dy * 0.5;

    const double B = rx2 * yp * yp;
    const double C = ry2 * xp * xp;
    const double N = A - B - C;

    double rxd = rx;
    double ryd = ry;
    double k;
    if (N < 0) {
        // Radii too small for the end points: scale them up.
        const double s = std::sqrt(1.0 - N / A);
        rxd *= s;
        ryd *= s;
        k = 0.0;
    } else {
        k = std::sqrt(N / (B + C));
        if (largeArcFlag == sweepFlag)
            k = -k;
    }

    const double cxp = k * rxd * yp / ryd;
    const double cyp = -k * ryd * xp / rxd;
    const double theta1 = std::atan2((yp - cyp) / ryd, (xp - cxp) / rxd);
    const double theta2 = std::atan2((-yp - cyp) / ryd, (-xp - cxp) / rxd);
    double delta = theta2 - theta1;
    if (theta2 < theta1)
        delta += kTwoPi;
    if (sweepFlag == 0 && delta > 0)
        delta -= kTwoPi;
    // No finite centre, or no sweep left once rounded: the arc still reaches
    // its end point, in a straight line.
    if (!std::isfinite(delta) || !std::isfinite(rxd) || !std::isfinite(ryd))
        return straight();
    // The sweep is at most a full turn (kTwoPi is four times kHalfPi exactly):
    // at most four pieces.
    const int n = static_cast<int>(std::ceil(std::fabs(delta) / kHalfPi));
    if (n < 1 || n > CSVGArcPieces::kMost)
        return straight();
    const double step = delta / n;

    const double cx = cosPhi * cxp - sinPhi * cyp + (x0 + x) * 0.5;
    const double cy = sinPhi * cxp + cosPhi * cyp + (y0 + y) * 0.5;
    const double t = std::sin(step / 4) * 2.6666666666666665 * std::sin(step / 4) / std::sin(step / 2);

    // The point and the direction at an angle, from its cosine and sine:
    // each angle's are worked out once, the end of a piece being the start
    // of the next.
    auto Ex = [&](double cosA, double sinA) { return cx + rxd * cosPhi * cosA - ryd * sinPhi * sinA; };
    auto Ey = [&](double cosA, double sinA) { return cy + rxd * sinPhi * cosA + ryd * cosPhi * sinA; };
    auto Dx = [&](double cosA, double sinA) { return -rxd * cosPhi * sinA - ryd * sinPhi * cosA; };
    auto Dy = [&](double cosA, double sinA) { return -rxd * sinPhi * sinA + ryd * cosPhi * cosA; };

    double theta = theta1 < 0 ? theta1 + kTwoPi : theta1;
    double cosTheta = std::cos(theta);
    double sinTheta = std::sin(theta);
    double sx = x0;
    double sy = y0;
    for (int i = 0; i < n; ++i) {
        const double next = theta + step;
        const double cosNext = std::cos(next);
        const double sinNext = std::sin(next);
        const double ex = Ex(cosNext, sinNext);
        const double ey = Ey(cosNext, sinNext);
        const double c1x = sx + t * Dx(cosTheta, sinTheta);
        const double c1y = sy + t * Dy(cosTheta, sinTheta);
        const double c2x = ex - t * Dx(cosNext, sinNext);
        const double c2y = ey - t * Dy(cosNext, sinNext);
        if (!inRange(c1x) || !inRange(c1y) || !inRange(c2x) || !inRange(c2y) || !inRange(ex) || !inRange(ey))
            return straight();
        const CSVGPointF end = point(ex, ey);
        pieces.piece[pieces.count++] = {point(sx, sy), point(c1x, c1y), point(c2x, c2y), end};
        // The next piece starts where this one ends, as written.
        sx = end.x;
        sy = end.y;
        theta = next;
        cosTheta = cosNext;
        sinTheta = sinNext;
    }
}

// ---- Writing ------------------------------------------------------------------

QString CSVGGlobal::cubicStepText(const QPainterPath& path, int i)
{
    const QPainterPath::Element c1 = path.elementAt(i);
    const QPainterPath::Element c2 = path.elementAt(i + 1);
    const QPainterPath::Element end = path.elementAt(i + 2);
    return QStringLiteral("C%1,%2 %3,%4 %5,%6;")
        .arg(svgFinite(c1.x))
        .arg(svgFinite(c1.y))
        .arg(svgFinite(c2.x))
        .arg(svgFinite(c2.y))
        .arg(svgFinite(end.x))
        .arg(svgFinite(end.y));
}

namespace {

// Whether `value` lies exactly half-way between two numbers of six
// significant digits (such as 65536.25 or 1000.125). Below 10^6 such a
// value has at most 24 significant bits, which rules out nearly every other
// value at once; the others are read from their shortest text, which is the
// value itself when it is that close.
bool isSixDigitTie(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude < 1e6) {
        int exponent = 0;
        const auto bits = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
        if (bits == 0 || 53 - __builtin_ctzll(bits) > 24)
            return false;
    }
    char text[40];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    if (r.ec != std::errc())
        return false;
    const char* e = static_cast<const char*>(std::memchr(text, 'e', size_t(r.ptr - text)));
    // Seven digits, "d.dddddd", the last a 5.
    if (!e || e - text != 8 || e[-1] != '5')
        return false;
    std::int64_t digits = 0;
    for (const char* p = text; p < e; ++p)
        if (*p != '.')
            digits = digits * 10 + (*p - '0');
    int power = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, r.ptr, power);
    power -= 6;  // value = digits * 10^power
    if (power < 0) {
        // Exact only where 5^-power divides the digits.
        for (int k = 0; k < -power; ++k) {
            if (digits % 5 != 0)
                return false;
            digits /= 5;
        }
        return true;
    }
    // Exact where digits * 5^power still fits the 53 bits of a double.
    for (int k = 0; k < power; ++k) {
        digits *= 5;
        if (digits >= (std::int64_t(1) << 53))
            return false;
    }
    return true;
}

// The six significant digits of a magnitude from 10^-4 to below 10^6 as
// appendCompactNumber writes them: `digits` (100000 to 999999) times
// 10^(exponent - 5) is the number of the text, made where the rounding is
// beyond doubt (the scaled value is below 10^6, off by far less than the
// distance to the next half). False for every other value.
bool compactDigits(double value, std::int64_t& digits, int& exponent)
{
    static const double kBelow[] = {1e-4, 1e-3, 1e-2, 1e-1, 1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    static const double kScale[] = {1e9, 1e8, 1e7, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1.0};
    const double magnitude = std::fabs(value);
    if (!(magnitude >= kBelow[0] && magnitude < kBelow[10]))
        return false;
    // The decimal exponent: magnitude lies in [10^e, 10^(e+1)).
    int k = 0;
    while (magnitude >= kBelow[k + 1])
        ++k;
    exponent = k - 4;
    const double scaled = magnitude * kScale[k];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6)
        return false;
    digits = static_cast<std::int64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    // Rounded up to the next power of ten: its own exponent decides.
    return digits < 1000000 && digits >= 100000;
}

// The text appendCompactNumber writes for the digits compactDigits gives.
void appendCompactDigits(std::string& out, bool negative, std::int64_t digits, int exponent)
{
    char text[24];
    int count = 6;
    while (count > 1 && digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    char* p = text + sizeof text;
    char* const end = p;
    // The digits after the point: those beyond the exponent's place.
    const int integerDigits = exponent >= 0 ? exponent + 1 : 0;
    for (int i = count; i > integerDigits; --i) {
        *--p = char('0' + digits % 10);
        digits /= 10;
    }
    if (exponent < 0) {
        for (int i = -1; i > exponent; --i)
            *--p = '0';
        *--p = '.';
        *--p = '0';
    } else {
        if (count > integerDigits)
            *--p = '.';
        // Integer digits that the trimming took are zeros again.
        for (int i = integerDigits; i > count; --i)
            *--p = '0';
        for (int i = std::min(count, integerDigits); i > 0; --i) {
            *--p = char('0' + digits % 10);
            digits /= 10;
        }
    }
    if (negative)
        *--p = '-';
    out.append(p, end);
}

// The text of a value that compactDigits leaves: "%g" of six digits, a
// value half-way between two of them rounded away from zero.
void appendCompactExact(std::string& out, double value)
{
    if (isSixDigitTie(value))
        value = std::nextafter(
            value, value > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    out.append(buffer, r.ec == std::errc() ? r.ptr : buffer);
}

// A coordinate of the compact path text: six significant digits, trailing
// zeros dropped and the exponent form beyond them ("%g"): the text
// QString::arg(double) writes, which writes a negative zero as "0" and
// rounds a value half-way away from zero.
void appendCompactNumber(std::string& out, double value)
{
    value = svgFinite(value);
    if (value == 0.0) {
        out += '0';
        return;
    }
    std::int64_t digits = 0;
    int exponent = 0;
    if (compactDigits(value, digits, exponent))
        appendCompactDigits(out, value < 0, digits, exponent);
    else
        appendCompactExact(out, value);
}

// The value the tool-path library's reader reads from the text
// appendCompactNumber writes for `value`, without the text where the
// digits are known: the digits over a power of ten are exact operands, so
// their quotient is the correctly rounded value of the text, as the
// reader's from_chars gives it.
double compactNumberValue(double value)
{
    static const double kPowers[] = {1.0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    value = svgFinite(value);
    if (value == 0.0)
        return 0.0;
    std::int64_t digits = 0;
    int exponent = 0;
    if (compactDigits(value, digits, exponent)) {
        const double magnitude = static_cast<double>(digits) / kPowers[5 - exponent];
        return value < 0 ? -magnitude : magnitude;
    }
    // The few others are read from their text, as the reader reads it
    // (a value too small for a double reads as zero).
    std::string text;
    appendCompactExact(text, value);
    double read = 0.0;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), read);
    return r.ec == std::errc() ? read : 0.0;
}

FitCurves::Point compactPoint(const QPainterPath::Element& e)
{
    return {compactNumberValue(e.x), compactNumberValue(e.y)};
}

void appendCompactPoint(std::string& out, const QPainterPath::Element& e)
{
    appendCompactNumber(out, e.x);
    out += ',';
    appendCompactNumber(out, e.y);
}

// The commands of the compact path text of `path`, in its order: every
// move, line and cubic (controls first) of the painter path, each subpath
// closed before the next move and at the end. `on(kind, first)` gets the
// element of the command's first point (the cubic's others follow it).
template <class OnCommand>
void eachCompactCommand(const QPainterPath& path, OnCommand&& on)
{
    if (path.isEmpty())
        return;
    bool moved = false;
    const int count = path.elementCount();
    int i = 0;
    while (i < count) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            if (moved)
                on(CNCOutlineCommand::Close, i);
            on(CNCOutlineCommand::Move, i);
            moved = true;
            ++i;
        } else if (e.type == QPainterPath::LineToElement) {
            on(CNCOutlineCommand::Line, i);
            ++i;
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
            on(CNCOutlineCommand::Cubic, i);
            i += 3;
        } else {
            ++i;
        }
    }
    if (moved)
        on(CNCOutlineCommand::Close, count);
}

}  // namespace

std::string CSVGGlobal::pathToString2(const QPainterPath& path) const
{
    if (path.isEmpty())
        return std::string();
    std::string out;
    out.reserve(size_t(path.elementCount()) * 16);
    eachCompactCommand(path, [&](CNCOutlineCommand::Kind kind, int i) {
        switch (kind) {
        case CNCOutlineCommand::Move:
            out += 'M';
            appendCompactPoint(out, path.elementAt(i));
            break;
        case CNCOutlineCommand::Line:
            out += 'L';
            appendCompactPoint(out, path.elementAt(i));
            break;
        case CNCOutlineCommand::Cubic:
            // "C c1 c2 end;", as cubicStepText writes it.
            out += 'C';
            appendCompactPoint(out, path.elementAt(i));
            out += ' ';
            appendCompactPoint(out, path.elementAt(i + 1));
            out += ' ';
            appendCompactPoint(out, path.elementAt(i + 2));
            break;
        case CNCOutlineCommand::Close: out += 'Z'; break;
        }
        out += ';';
    });
    return out;
}

CNCOutline CSVGGlobal::pathToOutline(const QPainterPath& path) const
{
    CNCOutline outline;
    outline.reserve(size_t(path.elementCount()) + 1);
    eachCompactCommand(path, [&](CNCOutlineCommand::Kind kind, int i) {
        CNCOutlineCommand command;
        command.kind = kind;
        const int points = kind == CNCOutlineCommand::Cubic ? 3 : kind == CNCOutlineCommand::Close ? 0 : 1;
        for (int k = 0; k < points; ++k)
            command.points[k] = compactPoint(path.elementAt(i + k));
        outline.push_back(command);
    });
    return outline;
}

std::wstring CSVGGlobal::pathToString(const CSVGPathSegList& segments) const
{
    if (segments.empty())
        return std::wstring();
    auto it = segments.begin();
    std::wstring result = segmentText(*it);
    bool lastWasClose = false;  // the first segment takes no part in this test
    for (++it; it != segments.end(); ++it) {
        CSVGPathSeg* seg = *it;
        const bool isClose = seg->getType() == CSVGPathSeg::PATHSEG_CLOSEPATH;
        if (isClose && lastWasClose)
            continue;
        result += L';';
        result += segmentText(seg);
        lastWasClose = isClose;
    }
    return result;
}

namespace {

// The path data of a painter path (see pathToString) written into `out`;
// with `segments`, the segments parseSVGFontD reads from that text are made
// beside it, from the numbers written.
void writePathData(const QPainterPath& path, std::wstring& out, CSVGPathSegList* segments)
{
    // The text of the segments segmentsOfPath(path, {2, 0, 1}, 0) makes,
    // written straight from the elements: "M%.2f %.2f", "L%.2f %.2f" and
    // "C%.2f %.2f %.2f %.2f %.2f %.2f" (controls, then the end) of the
    // coordinates as floats, joined by ";".
    const int count = path.elementCount();
    // Room for two numbers of up to six characters with their separators
    // per element (a curve's three make about 45 characters): the text is
    // made in one piece, with no second room twice as large.
    out.reserve(size_t(count) * 16);
    if (segments)
        segments->reserve(size_t(count));
    // Each number as the text has it and, for the segments, as the reader
    // reads it: the digits as one integer over 100 in float, the sign put
    // after; a number written by the exact conversion is read from its text.
    const auto number = [&out, segments](double v) {
        const double value = w(f(v));
        if (!segments) {
            appendSvgFixed(out, value, 2);
            return 0.0f;
        }
        const size_t at = out.size();
        long long units = 0;
        if (appendSvgFixedUnits(out, value, 2, units)) {
            const float magnitude = static_cast<float>(units) / 100.0f;
            return std::signbit(value) ? -magnitude : magnitude;
        }
        const wchar_t* p = out.data() + at;
        return readNumberToken(p, out.data() + out.size());
    };
    const auto point = [&](const QPainterPath::Element& e) {
        const float x = number(e.x);
        out += L' ';
        return CSVGPointF(x, number(e.y));
    };
    int i = 0;
    while (i < count) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement || e.type == QPainterPath::LineToElement) {
            if (!out.empty())
                out += L';';
            const bool move = e.type == QPainterPath::MoveToElement;
            out += move ? L'M' : L'L';
            const CSVGPointF p = point(e);
            if (segments && move)
                segments->push_back(new CSVGPathSegMoveto(p.x, p.y));
            else if (segments)
                segments->push_back(new CSVGPathSegLineto(p.x, p.y));
            ++i;
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
            if (!out.empty())
                out += L';';
            out += L'C';
            const CSVGPointF c1 = point(e);
            out += L' ';
            const CSVGPointF c2 = point(path.elementAt(i + 1));
            out += L' ';
            const CSVGPointF end = point(path.elementAt(i + 2));
            if (segments) {
                auto* cubic = new CSVGPathSegCurvetoCubic;
                cubic->x = end.x;
                cubic->y = end.y;
                cubic->ctrl1X = c1.x;
                cubic->ctrl1Y = c1.y;
                cubic->ctrl2X = c2.x;
                cubic->ctrl2Y = c2.y;
                segments->push_back(cubic);
            }
            i += 3;
        } else {
            ++i;
        }
    }
}

}  // namespace

std::wstring CSVGGlobal::pathToString(const QPainterPath& path) const
{
    std::wstring out;
    writePathData(path, out, nullptr);
    return out;
}

std::wstring CSVGGlobal::pathToString(const QPainterPath& path, CSVGPathSegList& segments) const
{
    std::wstring out;
    writePathData(path, out, &segments);
    return out;
}

namespace {

void appendPoint(std::wstring& out, const QPointF& p)
{
    appendSvgPoint(out, p.x(), p.y());
}

}  // namespace

namespace {

// The walk of path data over a path's elements, as the writer writes it:
// `sink` is given each piece of text in turn (separate() for the blank
// between pieces, put() for a command or a blank, point() for a point's
// two numbers) and answers false to stop the walk.
template <class Sink>
bool walkPathData(const QPainterPath& path, Sink& sink)
{
    const int count = path.elementCount();
    QPointF start;
    QPointF current;
    int i = 0;
    while (i < count) {
        const QPainterPath::Element e = path.elementAt(i);
        const int next = e.type == QPainterPath::CurveToElement ? i + 3 : i + 1;
        const bool lastOfSubpath = next >= count || path.elementAt(next).type == QPainterPath::MoveToElement;
        if (e.type == QPainterPath::MoveToElement) {
            start = current = QPointF(e.x, e.y);
            if (!sink.separate() || !sink.put(L'M') || !sink.point(current))
                return false;
            ++i;
        } else if (e.type == QPainterPath::LineToElement) {
            // A line back to the start that closes its subpath is written
            // as "Z".
            const QPointF q(e.x, e.y);
            if (!sink.separate())
                return false;
            if (lastOfSubpath && q == start && current != start) {
                if (!sink.put(L'Z'))
                    return false;
            } else if (!sink.put(L'L') || !sink.point(q)) {
                return false;
            }
            current = q;
            ++i;
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < count) {
            if (!sink.separate() || !sink.put(L'C'))
                return false;
            for (int k = 0; k < 3; ++k)
                if ((k && !sink.put(L' ')) || !sink.point(QPointF(path.elementAt(i + k).x, path.elementAt(i + k).y)))
                    return false;
            current = QPointF(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
            i += 3;
            if (lastOfSubpath && current == start && (!sink.put(L' ') || !sink.put(L'Z')))
                return false;
        } else {
            ++i;
        }
    }
    return true;
}

// Appends the pieces.
struct PathDataWriter {
    std::wstring& out;
    bool separate()
    {
        if (!out.empty())
            out += L' ';
        return true;
    }
    bool put(wchar_t c)
    {
        out += c;
        return true;
    }
    bool point(const QPointF& p)
    {
        appendPoint(out, p);
        return true;
    }
};

// Compares the pieces with a text in turn; a ";" stands for a blank.
struct PathDataComparer {
    const wchar_t* const begin;
    const wchar_t* p;
    const wchar_t* const end;
    bool separate() { return p == begin || put(L' '); }
    bool put(wchar_t c)
    {
        if (p == end || (*p != c && !(c == L' ' && *p == L';')))
            return false;
        ++p;
        return true;
    }
    bool point(const QPointF& q)
    {
        return takeSvgNumber(p, end, q.x(), 3) && put(L' ') && takeSvgNumber(p, end, q.y(), 3);
    }
};

}  // namespace

std::wstring CSVGGlobal::pathToSvgData(const QPainterPath& path) const
{
    std::wstring out;
    // Room for a point of two numbers of a few digits per element, with
    // its command and separators (about 16 characters in a usual design):
    // the text is made in one piece.
    constexpr size_t kRoomPerElement = 20;
    out.reserve(static_cast<size_t>(path.elementCount()) * kRoomPerElement);
    PathDataWriter writer{out};
    walkPathData(path, writer);
    return out;
}

bool svgPathDataIs(const QPainterPath& path, const std::wstring& text)
{
    PathDataComparer comparer{text.data(), text.data(), text.data() + text.size()};
    return walkPathData(path, comparer) && comparer.p == comparer.end;
}

std::wstring CSVGGlobal::standardPathData(const std::wstring& d)
{
    std::wstring out = d;
    for (wchar_t& c : out)
        if (c == L';')
            c = L' ';
    return out;
}

std::wstring CSVGGlobal::pathToProjectString(const std::wstring& text) const
{
    CSVGPathSegList segments = segmentsOfPath(StringToPath(text), CubicMapping{0, 1, 2}, 0);
    return joinAndDelete(*this, segments);
}

// Used by SVGCommon for the cut path text (end point first, whole-number moves).
CSVGPathSegList cutPathSegments(const QPainterPath& path)
{
    return segmentsOfPath(path, CubicMapping{1, 2, 0}, 1);
}

// ---- Factories ----------------------------------------------------------------

CSVGPathSegMoveto* CSVGGlobal::createSVGPathSegMoveto(float x, float y) const
{
    return new CSVGPathSegMoveto(x, y);
}

CSVGPathSegLineto* CSVGGlobal::createSVGPathSegLineto(float x, float y) const
{
    return new CSVGPathSegLineto(x, y);
}

CSVGPathSegCurvetoCubic* CSVGGlobal::createSVGPathSegCurvetoCubic(float ctrl1X, float ctrl1Y, float ctrl2X,
                                                                  float ctrl2Y, float x, float y) const
{
    auto* seg = new CSVGPathSegCurvetoCubic;
    seg->x = x;
    seg->y = y;
    seg->ctrl1X = ctrl1X;
    seg->ctrl1Y = ctrl1Y;
    seg->ctrl2X = ctrl2X;
    seg->ctrl2Y = ctrl2Y;
    return seg;
}

CSVGPathSegArc* CSVGGlobal::createSVGPathSegArc(float r1, float r2, float angle, float x, float y) const
{
    auto* seg = new CSVGPathSegArc;
    seg->r1 = r1;
    seg->r2 = r2;
    seg->angle = angle;
    seg->x = x;
    seg->y = y;
    seg->largeArcFlag = 1;
    seg->sweepFlag = 1;
    return seg;
}

CSVGPathSegClosePath* CSVGGlobal::createSVGPathSegClose() const
{
    return new CSVGPathSegClosePath;
}
