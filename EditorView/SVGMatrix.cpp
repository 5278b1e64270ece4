#include "SVGMatrix.h"

#include "SVGGlobal.h"

#include <QString>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <cmath>

CSVGMatrix staticmat;

namespace {

float toRadians(float degrees)
{
    return static_cast<float>(degrees * 3.141592653589793 / 180.0);
}

CSVGMatrix rotation(float degrees)
{
    const float r = toRadians(degrees);
    const float s = std::sin(r);
    const float co = std::cos(r);
    return CSVGMatrix(co, s, -s, co, 0, 0);
}

bool near(float x, float y)
{
    return static_cast<double>(std::fabs(x - y)) <= 0.0001;
}

// A x B: B acts first.
void product(const CSVGMatrix& A, const CSVGMatrix& B, float out[6])
{
    out[0] = A.a * B.a + A.c * B.b;
    out[1] = A.b * B.a + A.d * B.b;
    out[2] = A.a * B.c + A.c * B.d;
    out[3] = A.b * B.c + A.d * B.d;
    out[4] = A.a * B.e + A.c * B.f + A.e;
    out[5] = A.b * B.e + A.d * B.f + A.f;
}

}  // namespace

CSVGMatrix::CSVGMatrix(const CSVGMatrix& o) : a(o.a), b(o.b), c(o.c), d(o.d), e(o.e), f(o.f) {}

CSVGMatrix& CSVGMatrix::operator=(const CSVGMatrix& o)
{
    if (this == &o)
        return *this;
    a = o.a;
    b = o.b;
    c = o.c;
    d = o.d;
    e = o.e;
    f = o.f;
    text.clear();
    return *this;
}

bool CSVGMatrix::operator==(const CSVGMatrix& o) const
{
    return near(a, o.a) && near(b, o.b) && near(c, o.c) && near(d, o.d) && near(e, o.e) && near(f, o.f);
}

void CSVGMatrix::SetEmpty()
{
    a = d = 1.0f;
    b = c = e = f = 0.0f;
    text.clear();
}

bool CSVGMatrix::IsEmpty() const
{
    return near(a, 1.0f) && near(b, 0.0f) && near(c, 0.0f) && near(d, 1.0f) && near(e, 0.0f) && near(f, 0.0f);
}

CSVGMatrix CSVGMatrix::getNullMatrix()
{
    staticmat.SetEmpty();
    return staticmat;
}

void CSVGMatrix::multiplyRight(const CSVGMatrix& m)
{
    float r[6];
    product(*this, m, r);
    a = r[0];
    b = r[1];
    c = r[2];
    d = r[3];
    e = r[4];
    f = r[5];
}

void CSVGMatrix::multiplyLeft(const CSVGMatrix& m)
{
    float r[6];
    product(m, *this, r);
    a = r[0];
    b = r[1];
    c = r[2];
    d = r[3];
    e = r[4];
    f = r[5];
}

void CSVGMatrix::Add(const CSVGMatrix& m)
{
    multiplyRight(m);
    text.clear();
}

void CSVGMatrix::Translate(float dx, float dy)
{
    Add(CSVGMatrix(1, 0, 0, 1, dx, dy));
}

void CSVGMatrix::Scale(float s)
{
    Add(CSVGMatrix(s, 0, 0, s, 0, 0));
}

void CSVGMatrix::Scale(float sx, float sy)
{
    Add(CSVGMatrix(sx, 0, 0, sy, 0, 0));
}

void CSVGMatrix::Rotate(float angle)
{
    Add(rotation(angle));
}

void CSVGMatrix::SkewX(float angle)
{
    Add(CSVGMatrix(1, 0, std::tan(toRadians(angle)), 1, 0, 0));
}

void CSVGMatrix::SkewY(float angle)
{
    Add(CSVGMatrix(1, std::tan(toRadians(angle)), 0, 1, 0, 0));
}

void CSVGMatrix::FlipX()
{
    Add(CSVGMatrix(-1, 0, 0, 1, 0, 0));
}

void CSVGMatrix::FlipY()
{
    Add(CSVGMatrix(1, 0, 0, -1, 0, 0));
}

CSVGMatrix& CSVGMatrix::operator*=(const CSVGMatrix& m)
{
    multiplyRight(m);
    return *this;
}

void CSVGMatrix::LAdd(const CSVGMatrix& m)
{
    multiplyLeft(m);
    text.clear();
}

void CSVGMatrix::LTranslate(float dx, float dy)
{
    e += dx;
    f += dy;
    text.clear();
}

void CSVGMatrix::LScale(float sx, float sy)
{
    a *= sx;
    c *= sx;
    e *= sx;
    b *= sy;
    d *= sy;
    f *= sy;
    text.clear();
}

void CSVGMatrix::LRotate(float angle)
{
    LAdd(rotation(angle));
}

CSVGMatrix CSVGMatrix::concat(const CSVGMatrix& m) const
{
    CSVGMatrix result(*this);
    result.multiplyRight(m);
    return result;
}

void CSVGMatrix::Inverse()
{
    const float det = a * d - c * b;
    if (det == 0.0f || !std::isfinite(det))
        return;
    const float na = d / det;
    const float nb = -b / det;
    const float nc = -c / det;
    const float nd = a / det;
    const float ne = -e * na - f * nc;
    const float nf = -e * nb - f * nd;
    a = na;
    b = nb;
    c = nc;
    d = nd;
    e = ne;
    f = nf;
    text.clear();
}

void CSVGMatrix::RotateFromVector(float x, float y)
{
    if (x != 0.0f || y != 0.0f) {
        const double degrees = std::atan2(static_cast<double>(y), static_cast<double>(x)) * 180.0 / 3.141592653589793;
        multiplyRight(rotation(static_cast<float>(degrees)));
    }
    text.clear();
}

void CSVGMatrix::setText(const std::wstring& value)
{
    SetEmpty();
    text = value;
    // Work on a copy that ends at the first zero character: parseMatrix may
    // clear the stored text. Transforms are separated by white space and/or
    // a comma; white space may stand between a name and its "(".
    const std::wstring work(value.c_str());
    size_t pos = 0;
    const size_t n = work.size();
    while (true) {
        while (pos < n && (global.IsWhiteSpaceCode(work[pos]) || work[pos] == L','))
            ++pos;
        const size_t close = work.find(L')', pos);
        if (close == std::wstring::npos)
            break;
        const std::wstring item = work.substr(pos, close - pos);
        parseMatrix(item.c_str());
        pos = close + 1;
    }
}

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The length of the number at `at` in [at, end) as
// [+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)? matches it, or 0.
int numberLengthAt(const QChar* s, int at, int end)
{
    int i = at;
    if (i < end && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    if (i < end && isDigit(s[i])) {
        while (i < end && isDigit(s[i]))
            ++i;
        if (i < end && s[i] == QLatin1Char('.'))
            ++i;
        while (i < end && isDigit(s[i]))
            ++i;
    } else if (i + 1 < end && s[i] == QLatin1Char('.') && isDigit(s[i + 1])) {
        i += 2;
        while (i < end && isDigit(s[i]))
            ++i;
    } else {
        return 0;
    }
    if (i < end && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < end && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        if (j < end && isDigit(s[j])) {
            while (j < end && isDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i - at;
}

bool isSeparator(QChar c)
{
    const ushort u = c.unicode();
    return u == ',' || u == ' ' || (u >= 0x09 && u <= 0x0d);
}

// The numbers of a transform's argument list: separated by white space
// and/or a comma, or by nothing where a sign or a second point starts the
// next number ("10-5", ".5.5"). A piece without any number counts as 0.
// A list of ASCII characters (as files write them) is read in one walk;
// any other goes through the patterns that say the same.
QVector<float> transformArguments(const QString& args)
{
    QVector<float> out;
    const QChar* s = args.constData();
    const int n = args.size();
    bool ascii = true;
    for (int i = 0; i < n && ascii; ++i)
        ascii = s[i].unicode() < 0x80;
    if (ascii) {
        int at = 0;
        while (at < n) {
            while (at < n && isSeparator(s[at]))
                ++at;
            if (at == n)
                break;
            int end = at;
            while (end < n && !isSeparator(s[end]))
                ++end;
            bool found = false;
            for (int i = at; i < end;) {
                const int length = numberLengthAt(s, i, end);
                if (length == 0) {
                    ++i;
                    continue;
                }
                out.append(args.midRef(i, length).toFloat());
                found = true;
                i += length;
            }
            if (!found)
                out.append(0.0f);
            at = end;
        }
        return out;
    }
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    static const QRegularExpression number(QStringLiteral("[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?"));
    for (const QString& piece : args.split(separators, Qt::SkipEmptyParts)) {
        auto it = number.globalMatch(piece);
        if (!it.hasNext())
            out.append(0.0f);
        while (it.hasNext())
            out.append(it.next().captured(0).toFloat());
    }
    return out;
}

}  // namespace

void CSVGMatrix::parseMatrix(const wchar_t* item)
{
    if (!item)
        return;
    const QString whole = QString::fromWCharArray(item);
    const int open = whole.indexOf(QLatin1Char('('));
    const QString name = (open < 0 ? whole : whole.left(open)).trimmed();
    const QString args = open < 0 ? whole : whole.mid(open + 1);
    const QVector<float> values = transformArguments(args);
    const int count = values.size();

    // Six argument slots; a seventh and later number is ignored.
    float p[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < count && i < 6; ++i)
        p[i] = values.at(i);

    auto is = [&name](const char* word) { return name.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
    if (is("matrix")) {
        multiplyRight(CSVGMatrix(p[0], p[1], p[2], p[3], p[4], p[5]));
    } else if (is("translate")) {
        multiplyRight(CSVGMatrix(1, 0, 0, 1, p[0], p[1]));
    } else if (is("scale")) {
        // One argument (or a second one of zero) scales both ways alike.
        const bool same = count < 2 || (p[1] > -0.0001f && p[1] < 0.0001f);
        multiplyRight(CSVGMatrix(p[0], 0, 0, same ? p[0] : p[1], 0, 0));
    } else if (is("rotate")) {
        multiplyRight(CSVGMatrix(1, 0, 0, 1, p[1], p[2]));
        multiplyRight(rotation(p[0]));
        multiplyRight(CSVGMatrix(1, 0, 0, 1, -p[1], -p[2]));
    } else if (is("skewX")) {
        multiplyRight(CSVGMatrix(1, 0, std::tan(toRadians(p[0])), 1, 0, 0));
    } else if (is("skewY")) {
        multiplyRight(CSVGMatrix(1, std::tan(toRadians(p[0])), 0, 1, 0, 0));
    } else {
        return;
    }
    text.clear();
}

std::wstring CSVGMatrix::getText() const
{
    std::wstring out = L"matrix(";
    const float values[6] = {a, b, c, d, e, f};
    for (int i = 0; i < 6; ++i) {
        if (i)
            out += L',';
        out += global.ftostring4(values[i]);
    }
    out += L')';
    return out;
}
