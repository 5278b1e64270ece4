#include "TestSupport.h"

#include "SVGCommon.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElementPath.h"
#include "SVGGlobal.h"
#include "SVGTextFormat.h"
#include "PathText.h"
#include "ToolPathTypes.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <thread>

namespace {

QString num(float v)
{
    return QString::number(double(v), 'g', 7);
}

QString pt(float x, float y)
{
    return num(x) + "," + num(y);
}

// Compact description of a segment list with full float values.
// The numbers of path data as they were read before the path reader read
// them in one pass: the token's end first (digits, one ".", "e"/"E", a
// leading sign, a "-" after "e"/"E"), then atof_3 on the token's text. Up
// to the first letter, as the numbers of one command.
std::vector<float> numbersReadTheOldWay(const std::wstring& text)
{
    auto isLetter = [](wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); };
    auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    auto isSeparator = [&](wchar_t c) { return !(isDigit(c) || isLetter(c) || c == L'+' || c == L'-' || c == L'.'); };
    auto tokenEnd = [&](size_t i) {
        const size_t start = i;
        bool dot = false;
        while (i < text.size()) {
            const wchar_t c = text[i];
            if (isDigit(c) || c == L'e' || c == L'E') {
                ++i;
            } else if (c == L'.' && !dot) {
                dot = true;
                ++i;
            } else if ((c == L'-' || c == L'+') && i == start) {
                ++i;
            } else if (c == L'-' && (text[i - 1] == L'e' || text[i - 1] == L'E')) {
                ++i;
            } else {
                break;
            }
        }
        return i;
    };
    std::vector<float> numbers;
    const size_t n = text.size();
    size_t i = 0;
    if (n == 0 || isLetter(text[0]))
        return numbers;
    while (true) {
        while (i < n && isSeparator(text[i]))
            ++i;
        if (i >= n || isLetter(text[i])) {
            numbers.push_back(0.0f);
        } else {
            const size_t end = tokenEnd(i);
            numbers.push_back(global.atof_3(text.data() + i, end - i));
            i = end;
        }
        while (i < n && isSeparator(text[i]))
            ++i;
        if (i >= n || isLetter(text[i]))
            break;
    }
    return numbers;
}

// The numbers the path reader reads after "H": one line per number, at
// the number's x.
std::vector<float> numbersReadAfterH(const std::wstring& numbers)
{
    const std::wstring text = L"M0 0H" + numbers;
    CSVGPathSegList list = global.parseD(text.c_str());
    std::vector<float> xs;
    for (size_t k = 1; k < list.size(); ++k)
        xs.push_back(list[k]->getType() == CSVGPathSeg::PATHSEG_LINETO ? static_cast<CSVGPathSegLineto*>(list[k])->x
                                                                       : std::nanf(""));
    deletePathSegList(list);
    return xs;
}

QString listed(const std::vector<float>& values)
{
    QStringList parts;
    for (const float v : values)
        parts << QString::number(double(v), 'g', 9) + (std::signbit(v) && v == 0.0f ? "(-)" : "");
    return parts.join(' ');
}

QString describe(const CSVGPathSegList& segments)
{
    QStringList parts;
    for (CSVGPathSeg* seg : segments) {
        switch (seg->getType()) {
        case CSVGPathSeg::PATHSEG_MOVETO: {
            auto* s = static_cast<CSVGPathSegMoveto*>(seg);
            parts << "M" + pt(s->x, s->y);
            break;
        }
        case CSVGPathSeg::PATHSEG_LINETO: {
            auto* s = static_cast<CSVGPathSegLineto*>(seg);
            parts << "L" + pt(s->x, s->y);
            break;
        }
        case CSVGPathSeg::PATHSEG_CURVETO_CUBIC: {
            auto* s = static_cast<CSVGPathSegCurvetoCubic*>(seg);
            parts << "C" + pt(s->x, s->y) + "|" + pt(s->ctrl1X, s->ctrl1Y) + "|" + pt(s->ctrl2X, s->ctrl2Y);
            break;
        }
        case CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC: {
            auto* s = static_cast<CSVGPathSegCurvetoQuadratic*>(seg);
            parts << "Q" + pt(s->x, s->y) + "|" + pt(s->ctrl1X, s->ctrl1Y);
            break;
        }
        case CSVGPathSeg::PATHSEG_CURVETO_CUBIC_SMOOTH: {
            auto* s = static_cast<CSVGPathSegCurvetoCubicSmooth*>(seg);
            parts << "S" + pt(s->x, s->y) + "|" + pt(s->ctrl2X, s->ctrl2Y);
            break;
        }
        case CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC_SMOOTH: {
            auto* s = static_cast<CSVGPathSegCurvetoQuadraticSmooth*>(seg);
            parts << "T" + pt(s->x, s->y);
            break;
        }
        case CSVGPathSeg::PATHSEG_ARC: {
            auto* s = static_cast<CSVGPathSegArc*>(seg);
            parts << QStringLiteral("A%1|%2|%3|%4|%5")
                         .arg(pt(s->x, s->y), pt(s->r1, s->r2), num(s->angle))
                         .arg(int(s->largeArcFlag))
                         .arg(int(s->sweepFlag));
            break;
        }
        case CSVGPathSeg::PATHSEG_CLOSEPATH: parts << "Z"; break;
        default: parts << "?";
        }
    }
    return parts.join(' ');
}

// Element list of a painter path: "M0,0 L10,0 C1,2 3,4 5,6".
QString describe(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString p = QString::number(e.x, 'g', 6) + "," + QString::number(e.y, 'g', 6);
        switch (e.type) {
        case QPainterPath::MoveToElement: parts << "M" + p; break;
        case QPainterPath::LineToElement: parts << "L" + p; break;
        case QPainterPath::CurveToElement: parts << "C" + p; break;
        case QPainterPath::CurveToDataElement: parts.last() += " " + p; break;
        }
    }
    return parts.join(' ');
}

QString encode(CSVGPathSeg* seg)
{
    return QString::fromStdWString(seg->EncodeText());
}

QPainterPath sampleFixture()
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.cubicTo(1, 2, 3, 4, 5, 6);
    return path;
}

bool near(const CSVGPointF& p, float x, float y, float tolerance = 1e-3f)
{
    return std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance;
}

using SegmentFactory = std::function<CSVGPathSeg*()>;

}  // namespace

Q_DECLARE_METATYPE(SegmentFactory)
Q_DECLARE_METATYPE(QPainterPath)

class TestSvgPaths : public QObject {
    Q_OBJECT
private slots:
    // ---- Segment texts --------------------------------------------------------

    void segmentText_data()
    {
        QTest::addColumn<SegmentFactory>("make");
        QTest::addColumn<int>("parseType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("parseTypeAfter");

        auto move = [] { return global.createSVGPathSegMoveto(3.14159f, 2); };
        auto line = [] { return global.createSVGPathSegLineto(-1.005f, 7.5f); };
        auto cubic = [] { return global.createSVGPathSegCurvetoCubic(1, 2, 3, 4, 7, 8); };
        auto quadratic = [] {
            auto* q = new CSVGPathSegCurvetoQuadratic;
            q->ctrl1X = 1;
            q->ctrl1Y = 2;
            q->x = 3;
            q->y = 4;
            return q;
        };
        auto smooth = [] {
            auto* s = new CSVGPathSegCurvetoCubicSmooth;
            s->ctrl2X = 1;
            s->ctrl2Y = 2;
            s->x = 3;
            s->y = 4;
            return s;
        };
        auto smoothQuadratic = [] {
            auto* t = new CSVGPathSegCurvetoQuadraticSmooth;
            t->x = 5;
            t->y = 6;
            return t;
        };
        auto arc = [] {
            auto* a = global.createSVGPathSegArc(10, 20, 30, 40, 50);
            a->sweepFlag = 0;
            return a;
        };
        auto close = [] { return global.createSVGPathSegClose(); };

        QTest::newRow("move 0") << SegmentFactory(move) << 0 << "M3.14 2.00" << 0;
        QTest::newRow("move 1") << SegmentFactory(move) << 1 << "M3,2" << 1;
        QTest::newRow("move other") << SegmentFactory(move) << 2 << "" << 2;
        QTest::newRow("line 0") << SegmentFactory(line) << 0 << "L-1.00 7.50" << 0;
        QTest::newRow("line 1 rounds half to even") << SegmentFactory(line) << 1 << "L-1,8" << 1;
        QTest::newRow("cubic 0") << SegmentFactory(cubic) << 0 << "C1.00 2.00 3.00 4.00 7.00 8.00" << 0;
        QTest::newRow("cubic 1") << SegmentFactory(cubic) << 1 << "C1.00,2.00 3.00,4.00 7.00,8.00" << 1;
        QTest::newRow("cubic 5 becomes 1") << SegmentFactory(cubic) << 5 << "C1.00,2.00 3.00,4.00 7.00,8.00" << 1;
        QTest::newRow("quadratic 0") << SegmentFactory(quadratic) << 0 << "Q1.00 2.00 3.00 4.00" << 0;
        QTest::newRow("quadratic 1") << SegmentFactory(quadratic) << 1 << "Q1.00,2.00 3.00,4.00" << 1;
        QTest::newRow("smooth cubic 0") << SegmentFactory(smooth) << 0 << "S1.00 2.00 3.00 4.00" << 0;
        QTest::newRow("smooth cubic 1") << SegmentFactory(smooth) << 1 << "S1.00,2.00 3.00,4.00" << 1;
        QTest::newRow("smooth quadratic") << SegmentFactory(smoothQuadratic) << 0 << "" << 0;
        QTest::newRow("arc 0") << SegmentFactory(arc) << 0 << "A10.00 20.00 30.00 1 0 40.00 50.00" << 0;
        QTest::newRow("arc 1") << SegmentFactory(arc) << 1 << "" << 1;
        QTest::newRow("close 0") << SegmentFactory(close) << 0 << "Z" << 0;
        QTest::newRow("close 3") << SegmentFactory(close) << 3 << "Z" << 3;
    }

    void segmentText()
    {
        QFETCH(SegmentFactory, make);
        QFETCH(int, parseType);
        QFETCH(QString, text);
        QFETCH(int, parseTypeAfter);
        std::unique_ptr<CSVGPathSeg> seg(make());
        seg->setParseType(parseType);

        // The fixed-buffer form writes the same text, or leaves the buffer alone.
        wchar_t buffer[256];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        buffer[255] = L'\0';
        const int written = seg->Encode(buffer, 255);
        QCOMPARE(seg->getParseType(), parseTypeAfter);
        if (text.isEmpty()) {
            QCOMPARE(written, 0);
            QCOMPARE(buffer[0], L'#');
        } else {
            QCOMPARE(written, text.size());
            QCOMPARE(QString::fromWCharArray(buffer), text);
        }
        QCOMPARE(encode(seg.get()), text);
    }

    void segmentKinds()
    {
        const std::unique_ptr<CSVGPathSegClosePath> close(global.createSVGPathSegClose());
        QCOMPARE(int(close->getType()), 18);
        QCOMPARE(close->x, -100000.0f);
        QCOMPARE(int(std::unique_ptr<CSVGPathSeg>(new CSVGPathSegMoveto)->getType()), 0);
        QCOMPARE(int(std::unique_ptr<CSVGPathSeg>(new CSVGPathSegLineto)->getType()), 2);
        QCOMPARE(int(std::unique_ptr<CSVGPathSeg>(new CSVGPathSegCurvetoCubic)->getType()), 4);
        QCOMPARE(int(std::unique_ptr<CSVGPathSeg>(new CSVGPathSegCurvetoQuadratic)->getType()), 6);
        QCOMPARE(int(std::unique_ptr<CSVGPathSeg>(new CSVGPathSegArc)->getType()), 8);
        QCOMPARE(int(std::unique_ptr<CSVGPathSeg>(new CSVGPathSegCurvetoCubicSmooth)->getType()), 14);
        QCOMPARE(int(std::unique_ptr<CSVGPathSeg>(new CSVGPathSegCurvetoQuadraticSmooth)->getType()), 16);

        // The factories keep the text order of their arguments, end point first in memory.
        const std::unique_ptr<CSVGPathSegCurvetoCubic> cubic(global.createSVGPathSegCurvetoCubic(1, 2, 3, 4, 5, 6));
        QCOMPARE(cubic->x, 5.0f);
        QCOMPARE(cubic->ctrl1X, 1.0f);
        QCOMPARE(cubic->ctrl2Y, 4.0f);
        QCOMPARE(cubic->getParseType(), 0);
        const std::unique_ptr<CSVGPathSegArc> arc(global.createSVGPathSegArc(1, 2, 3, 4, 5));
        QCOMPARE(int(arc->largeArcFlag), 1);
        QCOMPARE(int(arc->sweepFlag), 1);

        // The helper's factories write the comma form.
        SVGCommon* common = SVGCommon::Instance();
        const std::unique_ptr<CSVGPathSeg> move(common->createSVGPathSegMoveto(2.5f, 3.5f));
        QCOMPARE(encode(move.get()), QStringLiteral("M2,4"));
        const std::unique_ptr<CSVGPathSeg> line(common->createSVGPathSegLineto(1, 1));
        QCOMPARE(line->getParseType(), 1);
        const std::unique_ptr<CSVGPathSeg> c(common->createSVGPathSegCurvetoCubic(1, 2, 3, 4, 5, 6));
        QCOMPARE(encode(c.get()), QStringLiteral("C1.00,2.00 3.00,4.00 5.00,6.00"));
        const std::unique_ptr<CSVGPathSeg> a(common->createSVGPathSegArc(1, 2, 3, 4, 5));
        QCOMPARE(a->getParseType(), 1);
        const std::unique_ptr<CSVGPathSeg> z(common->createSVGPathSegClose());
        QCOMPARE(z->getParseType(), 0);
    }

    // Segments share blocks: made on one thread and deleted on another, in
    // any order, each keeps its own values, and a block freed by its last
    // segment is never handed out while one of its segments lives.
    void segmentsKeepTheirValuesAcrossThreads()
    {
        // Segment i of kind i % 3, its values made of i.
        const auto make = [](int i) -> CSVGPathSeg* {
            const float v = float(i);
            switch (i % 3) {
            case 0: return new CSVGPathSegLineto(v, -v);
            case 1: return global.createSVGPathSegCurvetoCubic(v, v + 1, v + 2, v + 3, v + 4, v + 5);
            default: return global.createSVGPathSegArc(v, v + 1, v + 2, v + 3, v + 4);
            }
        };
        const auto holds = [](const CSVGPathSeg* seg, int i) {
            const float v = float(i);
            const auto* to = static_cast<const CSVGPathSegTo*>(seg);
            switch (i % 3) {
            case 0: return seg->getType() == CSVGPathSeg::PATHSEG_LINETO && to->x == v && to->y == -v;
            case 1: {
                const auto* c = static_cast<const CSVGPathSegCurvetoCubic*>(seg);
                return seg->getType() == CSVGPathSeg::PATHSEG_CURVETO_CUBIC && c->ctrl1X == v && c->ctrl2Y == v + 3
                       && c->x == v + 4 && c->y == v + 5;
            }
            default: {
                const auto* a = static_cast<const CSVGPathSegArc*>(seg);
                return seg->getType() == CSVGPathSeg::PATHSEG_ARC && a->r1 == v && a->angle == v + 2 && a->x == v + 3
                       && a->y == v + 4;
            }
            }
        };
        constexpr int kCount = 6000;  // many blocks' worth
        std::vector<CSVGPathSeg*> segments(kCount, nullptr);
        std::thread worker([&] {
            for (int i = 0; i < kCount; i += 2)
                segments[size_t(i)] = make(i);
        });
        worker.join();
        for (int i = 1; i < kCount; i += 2)
            segments[size_t(i)] = make(i);
        for (int i = 0; i < kCount; ++i)
            QVERIFY2(holds(segments[size_t(i)], i), qPrintable(QString::number(i)));

        // Every third goes on another thread, the rest stay; new segments
        // made here then must not land on those that stay.
        std::thread remover([&] {
            for (int i = 0; i < kCount; i += 3) {
                delete segments[size_t(i)];
                segments[size_t(i)] = nullptr;
            }
        });
        remover.join();
        std::vector<CSVGPathSeg*> more;
        for (int i = 0; i < kCount; ++i)
            more.push_back(make(kCount + i));
        for (int i = 0; i < kCount; ++i) {
            if (segments[size_t(i)])
                QVERIFY2(holds(segments[size_t(i)], i), qPrintable(QString::number(i)));
            QVERIFY(holds(more[size_t(i)], kCount + i));
        }
        for (CSVGPathSeg* seg : segments)
            delete seg;
        deletePathSegList(more);
        QVERIFY(more.empty());
    }

    // Huge finite coordinates are written in full, however long the text.
    void hugeCoordinatesWrittenInFull()
    {
        const float big = 3.0e38f;
        std::unique_ptr<CSVGPathSegCurvetoCubic> cubic(
            global.createSVGPathSegCurvetoCubic(big, -big, big, big, -big, big));
        const QString text = encode(cubic.get());
        QVERIFY2(text.size() > 256, qPrintable(QString::number(text.size())));
        const QStringList numbers = text.mid(1).split(' ');
        QCOMPARE(numbers.size(), 6);
        QCOMPARE(numbers.at(0).toDouble(), double(big));
        QCOMPARE(numbers.at(1).toDouble(), -double(big));
        QVERIFY(numbers.at(5).endsWith(".00"));

        // The fixed-buffer form stays inside the buffer.
        wchar_t buffer[32];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        const int written = cubic->Encode(buffer, 16);
        QCOMPARE(written, 15);
        QCOMPARE(buffer[15], L'\0');
        QCOMPARE(buffer[16], L'#');

        // And a path of such segments keeps every segment.
        CSVGPathSegList list{global.createSVGPathSegMoveto(big, 0), global.createSVGPathSegLineto(0, -big)};
        const QString joined = QString::fromStdWString(global.pathToString(list));
        deletePathSegList(list);
        QVERIFY(joined.startsWith("M300000000"));
        QVERIFY(joined.contains(";L0.00 -300000000"));
    }

    // Numbers of path data and attributes: rounded as the C library rounds
    // them (halves to even), at most `decimals` decimals, no trailing zeros,
    // "0" for a negative zero and for what is not finite.
    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << 3 << "0";
        QTest::newRow("negative zero") << -0.0 << 3 << "0";
        QTest::newRow("rounds to negative zero") << -0.0004 << 3 << "0";
        QTest::newRow("smallest negative") << -0.001 << 3 << "-0.001";
        QTest::newRow("trailing zeros") << 12.5 << 3 << "12.5";
        QTest::newRow("whole") << 40.0 << 3 << "40";
        QTest::newRow("half to even down") << 2.5 << 0 << "2";
        QTest::newRow("half to even up") << 3.5 << 0 << "4";
        QTest::newRow("negative half") << -2.5 << 0 << "-2";
        QTest::newRow("exact half of a decimal") << 0.0625 << 3 << "0.062";
        QTest::newRow("six decimals") << 123.456789 << 6 << "123.456789";
        QTest::newRow("whole of two digits") << 10.0 << 3 << "10";
        QTest::newRow("whole of three digits") << 100.0 << 2 << "100";
        QTest::newRow("odd decimals after a zero") << 100.105 << 3 << "100.105";
        QTest::newRow("one decimal, one digit") << -7.5 << 1 << "-7.5";
        QTest::newRow("every digit of the small range") << 2147483.647 << 3 << "2147483.647";
        QTest::newRow("beyond the small range") << 4294967296.25 << 3 << "4294967296.25";
        QTest::newRow("not a number") << std::nan("") << 3 << "0";
    }

    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdWString(svgNumber(value, decimals)), text);
    }

    // Over many values of every size, and values a hair off a half, the text
    // is what printf rounds, with its trailing zeros cut.
    void numberTextsFollowPrintf()
    {
        const auto printed = [](double value, int decimals) {
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
            QString text = QString::fromLatin1(buffer);
            if (text.contains('.')) {
                while (text.endsWith('0'))
                    text.chop(1);
                if (text.endsWith('.'))
                    text.chop(1);
            }
            return text == QLatin1String("-0") ? QStringLiteral("0") : text;
        };
        QRandomGenerator random(81);
        for (int i = 0; i < 200000; ++i) {
            const double magnitude = std::pow(10.0, -6.0 + random.bounded(18.0));
            const double value = (random.bounded(2) ? -1 : 1) * random.bounded(1.0) * magnitude;
            const int decimals = random.bounded(7);
            const QString ours = QString::fromStdWString(svgNumber(value, decimals));
            if (ours != printed(value, decimals))
                QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3 against %4")
                                     .arg(value, 0, 'g', 17)
                                     .arg(decimals)
                                     .arg(ours, printed(value, decimals))));
        }
        for (int k = -5000; k <= 5000; ++k) {
            for (const double off : {-1e-9, 0.0, 1e-9}) {
                const double value = (k + 0.5) / 1000.0 + off;
                QCOMPARE(QString::fromStdWString(svgNumber(value, 3)), printed(value, 3));
            }
        }
    }

    // A point's two numbers are written as each alone, with a blank
    // between: values that round to zero or up to the next power of ten,
    // halves at the last decimal, either number beyond the small range or
    // not finite while the other is plain, and many random pairs.
    void pointTextsAreTheirNumbersTexts()
    {
        const auto apart = [](double x, double y, int decimals) {
            std::wstring text = L"M";
            appendSvgNumber(text, x, decimals);
            text += L' ';
            appendSvgNumber(text, y, decimals);
            return QString::fromStdWString(text);
        };
        const auto together = [](double x, double y, int decimals) {
            std::wstring text = L"M";
            appendSvgPoint(text, x, y, decimals);
            return QString::fromStdWString(text);
        };
        const double awkward[] = {0.0,
                                  -0.0,
                                  -0.0004,
                                  0.0005,
                                  -0.0005,
                                  9.9995,
                                  -999.9996,
                                  99999.99951,
                                  0.0625,
                                  123.4565,
                                  2.675,
                                  2147483.647,
                                  -2147483.6475,
                                  4294967296.25,
                                  1e300,
                                  -1e-300,
                                  std::nan(""),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
        for (const double x : awkward)
            for (const double y : awkward)
                for (int decimals = 0; decimals <= 6; ++decimals)
                    QCOMPARE(together(x, y, decimals), apart(x, y, decimals));
        QRandomGenerator random(84);
        for (int i = 0; i < 100000; ++i) {
            const auto draw = [&random]() {
                const double magnitude = std::pow(10.0, -6.0 + random.bounded(18.0));
                return (random.bounded(2) ? -1 : 1) * random.bounded(1.0) * magnitude;
            };
            const double x = draw();
            const double y = draw();
            const int decimals = random.bounded(7);
            if (together(x, y, decimals) != apart(x, y, decimals))
                QFAIL(qPrintable(QStringLiteral("%1 %2 with %3 decimals: %4 against %5")
                                     .arg(x, 0, 'g', 17)
                                     .arg(y, 0, 'g', 17)
                                     .arg(decimals)
                                     .arg(together(x, y, decimals), apart(x, y, decimals))));
        }
    }

    // The fixed form keeps every decimal and the sign of a negative value
    // that rounds to zero, as printf writes it, over the same values.
    void fixedNumberTextsFollowPrintf()
    {
        const auto printed = [](double value, int decimals) {
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
            return QString::fromLatin1(buffer);
        };
        const auto fixed = [](double value, int decimals) {
            std::wstring text = L"x";
            appendSvgFixed(text, value, decimals);
            return QString::fromStdWString(text.substr(1));
        };
        for (const double value : {0.0, -0.0, -0.004, 0.005, -0.005, 0.015, 2.675, 1e-9, -1e-9, 21474836.47,
                                   21474836.48, -21474836.49, 1e12 + 0.25})
            for (int decimals = 0; decimals <= 6; ++decimals)
                QCOMPARE(fixed(value, decimals), printed(value, decimals));
        QRandomGenerator random(82);
        for (int i = 0; i < 200000; ++i) {
            const double magnitude = std::pow(10.0, -6.0 + random.bounded(18.0));
            const double value = (random.bounded(2) ? -1 : 1) * random.bounded(1.0) * magnitude;
            const int decimals = random.bounded(7);
            if (fixed(value, decimals) != printed(value, decimals))
                QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3 against %4")
                                     .arg(value, 0, 'g', 17)
                                     .arg(decimals)
                                     .arg(fixed(value, decimals), printed(value, decimals))));
        }
        // Floats as the path text writes them, two decimals, a hair off a half.
        for (int k = -50000; k <= 50000; ++k) {
            const double value = double(float((k + 0.5) / 100.0));
            QCOMPARE(fixed(value, 2), printed(value, 2));
        }
    }

    // A number's text is read as the text written for a value exactly when
    // the two are the same: texts a hair from a rounding edge, halves,
    // values beyond the small range and texts in another form than the
    // written one (a trailing zero, a leading zero, "-0", no whole digit).
    void numberTextsReadAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("taken");  // characters read, -1 for none
        QTest::newRow("as written") << "367.085" << 367.08499 << 3 << 7;
        QTest::newRow("followed by more") << "12.5 L3" << 12.5 << 3 << 4;
        QTest::newRow("whole") << "40" << 40.0002 << 3 << 2;
        QTest::newRow("zero") << "0" << -0.0004 << 3 << 1;
        QTest::newRow("negative") << "-0.001" << -0.0009 << 3 << 6;
        QTest::newRow("another number") << "367.085" << 367.0856 << 3 << -1;
        QTest::newRow("a minus too many") << "-367.085" << 367.085 << 3 << -1;
        QTest::newRow("no minus") << "367.085" << -367.085 << 3 << -1;
        QTest::newRow("a minus before zero") << "-0" << -0.0004 << 3 << -1;
        // The text written is read where a longer text starts with it.
        QTest::newRow("a trailing zero") << "1.50" << 1.5 << 3 << 3;
        QTest::newRow("a point without decimals") << "1." << 1.0 << 3 << 1;
        QTest::newRow("a trailing zero, the number after the point") << "1.50" << 1.05 << 3 << -1;
        QTest::newRow("a leading zero") << "01" << 1.0 << 3 << -1;
        QTest::newRow("no whole digit") << ".5" << 0.5 << 3 << -1;
        QTest::newRow("a plus") << "+1" << 1.0 << 3 << -1;
        QTest::newRow("decimals beyond") << "1.2346" << 1.2346 << 3 << -1;
        QTest::newRow("decimals beyond, the first rounded down") << "1.2344" << 1.2344 << 3 << 5;
        QTest::newRow("fewer decimals allowed") << "2.5" << 2.5 << 0 << 1;
        QTest::newRow("no decimals allowed") << "3.5" << 3.5 << 0 << -1;
        QTest::newRow("half to even, written") << "0.062" << 0.0625 << 3 << 5;
        QTest::newRow("half to even, the other way") << "0.063" << 0.0625 << 3 << -1;
        QTest::newRow("a hair below a half") << "0.002" << 0.0015 - 1e-12 << 3 << -1;
        QTest::newRow("a hair below a half, written") << "0.001" << 0.0015 - 1e-12 << 3 << 5;
        QTest::newRow("a hair above a half") << "0.002" << 0.0015 + 1e-12 << 3 << 5;
        QTest::newRow("beyond the small range") << "4294967296.25" << 4294967296.25 << 3 << 13;
        QTest::newRow("beyond the small range, another") << "4294967296.25" << 4294967296.26 << 3 << -1;
        QTest::newRow("ten whole digits") << "2147483.647" << 2147483.647 << 3 << 11;
        QTest::newRow("not a number") << "0" << std::nan("") << 3 << 1;
        QTest::newRow("empty") << "" << 0.0 << 3 << -1;
    }

    void numberTextsReadAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(int, taken);
        const std::wstring t = text.toStdWString();
        const wchar_t* p = t.data();
        const bool read = takeSvgNumber(p, t.data() + t.size(), value, decimals);
        QCOMPARE(read ? int(p - t.data()) : -1, taken);
        if (!read)
            QCOMPARE(p, t.data());
    }

    // Over many values of every size, the text written for each is read as
    // written, and the text of a value near it only where it starts with
    // the text written for that value.
    void numberTextsReadAsWrittenOverManyValues()
    {
        QRandomGenerator random(83);
        for (int i = 0; i < 200000; ++i) {
            const double magnitude = std::pow(10.0, -6.0 + random.bounded(16.0));
            const double value = (random.bounded(2) ? -1 : 1) * random.bounded(1.0) * magnitude;
            const int decimals = random.bounded(7);
            const double unit = std::pow(10.0, -decimals);
            const double near = value + unit * (random.bounded(2.0) - 1.0) * (random.bounded(2) ? 1e-4 : 0.7);
            const std::wstring text = svgNumber(value, decimals);
            for (const double other : {value, near}) {
                const wchar_t* p = text.data();
                const bool read = takeSvgNumber(p, text.data() + text.size(), other, decimals);
                // The text written for `other` is read where `text` starts with it.
                const std::wstring written = svgNumber(other, decimals);
                const bool starts = text.compare(0, written.size(), written) == 0;
                if (read != starts || (read && p != text.data() + written.size()))
                    QFAIL(qPrintable(QStringLiteral("%1 read as %2 with %3 decimals: %4")
                                         .arg(QString::fromStdWString(text))
                                         .arg(other, 0, 'g', 17)
                                         .arg(decimals)
                                         .arg(read)));
            }
        }
    }

    // Path data is read as what CSVGGlobal::pathToSvgData writes for an
    // outline exactly when that is the text: over outlines closed by a line
    // or a curve, open ones, several subpaths, a lone move, numbers a hair
    // from a rounding edge, each moved by a hair and by more, and over texts
    // a character off.
    void pathDataReadAsWritten()
    {
        const auto outline = [](std::initializer_list<QPointF> points, bool close) {
            QPainterPath path;
            auto it = points.begin();
            path.moveTo(*it++);
            for (; it != points.end(); ++it)
                path.lineTo(*it);
            if (close)
                path.closeSubpath();
            return path;
        };
        std::vector<std::pair<const char*, QPainterPath>> outlines;
        outlines.emplace_back("a closed triangle", outline({{10, 10}, {50, 10}, {50, 50}}, true));
        outlines.emplace_back("an open line", outline({{0.25, -3.5}, {7.125, 4}}, false));
        // (A line to where the outline is is dropped: the point is set after.)
        QPainterPath still = outline({{3, 3}, {5, 3}, {3, 3}}, false);
        still.setElementPositionAt(1, 3, 3);
        outlines.emplace_back("lines of no length at the start", still);
        outlines.emplace_back("near rounding edges", outline({{0.0004999, 1.0005001}, {-2.0004999, 3.9995}}, true));
        outlines.emplace_back("large numbers", outline({{3e9, -3e9}, {2147483.6474, 12}}, true));
        QPainterPath curve(QPointF(5, 5));
        curve.cubicTo(QPointF(10, 0), QPointF(20, 0), QPointF(5, 5));
        outlines.emplace_back("a curve back to its start", curve);
        QPainterPath two = outline({{0, 0}, {4, 0}, {4, 4}}, true);
        two.addEllipse(QRectF(10.3337, 20.1, 7.77, 3.3));
        two.moveTo(100, 100);
        outlines.emplace_back("subpaths, the last a lone move", two);
        outlines.emplace_back("nothing", QPainterPath());
        for (const auto& [name, path] : outlines) {
            const std::wstring text = global.pathToSvgData(path);
            QVERIFY2(svgPathDataIs(path, text), name);
            std::wstring semicolons = text;
            std::replace(semicolons.begin(), semicolons.end(), L' ', L';');
            QVERIFY2(svgPathDataIs(path, semicolons), name);
            QVERIFY2(!svgPathDataIs(path, text + L" "), name);
            if (!text.empty()) {
                QVERIFY2(!svgPathDataIs(path, text.substr(0, text.size() - 1)), name);
                std::wstring digit = text;
                const size_t at = digit.find_last_of(L"0123456789");
                digit[at] = digit[at] == L'9' ? L'8' : wchar_t(digit[at] + 1);
                QVERIFY2(!svgPathDataIs(path, digit), name);
            }
            for (const double by : {0.0001, -0.0002, 0.00049, -0.0005, 0.0006, 0.3}) {
                QPainterPath moved = path;
                moved.translate(by, -by);
                QVERIFY2(svgPathDataIs(moved, text) == (global.pathToSvgData(moved) == text),
                         qPrintable(QStringLiteral("%1 moved by %2").arg(name).arg(by)));
            }
        }
    }

    // ---- Path data reading -------------------------------------------------------

    void parseD_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("segments");
        QTest::newRow("implicit line after move") << "M10 20 30 40"
                                                  << "M10,20 L30,40";
        QTest::newRow("relative move") << "m10 20 30 40"
                                       << "M10,20 L40,60";
        QTest::newRow("commas and semicolons") << "M0,0;L10,0;L10,10"
                                               << "M0,0 L10,0 L10,10";
        QTest::newRow("second point starts a number") << "M1.5.5"
                                                      << "M1.5,0.5";
        QTest::newRow("minus starts a number") << "M10-5"
                                               << "M10,-5";
        QTest::newRow("exponent") << "M1e-1 2"
                                  << "M0.1,2";
        QTest::newRow("plus after exponent splits") << "M1e+3"
                                                    << "M1,0";
        QTest::newRow("command without numbers") << "M0 0 L"
                                                 << "M0,0";
        QTest::newRow("command with only separators") << "M0 0 L M5 5"
                                                      << "M0,0 L0,0 M5,5";
        QTest::newRow("H h V") << "M0 0 H10 h5 V3"
                               << "M0,0 L10,0 L15,0 L15,3";
        QTest::newRow("h v several") << "M1 1 h2 3 v-1"
                                     << "M1,1 L3,1 L6,1 L6,0";
        QTest::newRow("close returns to subpath start") << "M0 0 L10 0 Z l5 5"
                                                        << "M0,0 L10,0 Z L5,5";
        QTest::newRow("relative after relative move") << "m5 5 l1 1 z m1 1"
                                                      << "M5,5 L6,6 Z M6,6";
        QTest::newRow("cubic, end point first") << "M0 0 C10 0 20 0 30 30"
                                                << "M0,0 C10,0|20,0|30,30";
        QTest::newRow("relative cubic") << "M1 1 c1 1 2 2 3 3"
                                        << "M1,1 C2,2|3,3|4,4";
        QTest::newRow("quadratic") << "M0 0 Q1 2 3 4"
                                   << "M0,0 Q3,4|1,2";
        QTest::newRow("relative quadratic") << "M1 1 q1 2 3 4"
                                            << "M1,1 Q4,5|2,3";
        QTest::newRow("smooth cubic") << "M0 0 S1 2 3 4"
                                      << "M0,0 S3,4|1,2";
        QTest::newRow("smooth quadratic") << "M0 0 T5 6 t1 1"
                                          << "M0,0 T5,6 T6,7";
        QTest::newRow("arc, seven numbers") << "M0 0 A10 10 0 1 1 20 0"
                                            << "M0,0 A20,0|10,10|0|1|1";
        QTest::newRow("arc, six numbers") << "M0 0 A10 10 0 1 0 20"
                                          << "M0,0 A0,20|10,10|0|1|0";
        QTest::newRow("arc flags truncate") << "M0 0 A1 1 0 0.5 2 3 4"
                                            << "M0,0 A3,4|1,1|0|0|1";
        QTest::newRow("relative arc moves only the end") << "M5 5 a1 2 3 0 0 1 1"
                                                         << "M5,5 A6,6|1,2|3|0|0";
        QTest::newRow("arc without numbers") << "M0 0 A"
                                             << "M0,0";
        QTest::newRow("incomplete group padded") << "M0 0 L5"
                                                 << "M0,0 L5,0";
        QTest::newRow("unknown letters drop their numbers") << "M0 0 X5 5 L1 1"
                                                            << "M0,0 L1,1";
        QTest::newRow("empty move") << "M"
                                    << "M0,0";
        QTest::newRow("empty relative move") << "M3 4 Z m"
                                             << "M3,4 Z M3,4";
        QTest::newRow("no command") << "12 34"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("units are not letters of a number") << "M1 2px 3 4"
                                                           << "M1,2";
        // Arcs whose flags run into each other and into the end point: a flag
        // is the number that stands in its place, whatever its digits. "11"
        // is one number: six numbers, so a 0 takes the fifth place.
        QTest::newRow("arc flags written together") << "M0 0 A10 10 0 11 20 0"
                                                    << "M0,0 A20,0|10,10|0|1|0";
        // "1120" is one number: the rest of the arc reads as 0.
        QTest::newRow("arc flags and end point together") << "M0 0 A10 10 0 1120"
                                                          << "M0,0 A0,0|10,10|0|1|0";
        QTest::newRow("arc with commas between flags") << "M0 0 a5,5,0,0,1,10,0"
                                                       << "M0,0 A10,0|5,5|0|0|1";
        QTest::newRow("signs part the numbers of an arc") << "M0 0 A5 5 30 0 1-10-10"
                                                          << "M0,0 A-10,-10|5,5|30|0|1";
    }

    void parseD()
    {
        QFETCH(QString, text);
        QFETCH(QString, segments);
        const std::wstring w = text.toStdWString();
        CSVGPathSegList list = global.parseD(w.c_str());
        QCOMPARE(describe(list), segments);
        deletePathSegList(list);
    }

    // Path data of absolute moves, lines, cubics and closes (the writer's
    // form of an outline) is made into its outline directly: the very
    // outline the segments of the reader make, element by element and bit
    // by bit. Any other data is left to the reader.
    void plainPathDataOutlines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::newRow("written outline") << "M608 710.9 L628 710.9 C623 735.9 613 735.9 608 730.9 Z" << true;
        QTest::newRow("subpaths") << "M0 0 L10 0 L10 10 Z M20 20 L30 20 Z" << true;
        QTest::newRow("signs, short decimals, exponents, commas") << "M-1.5,-2.25 L.5 3e1 C1E-1 2 3 4 5 6" << true;
        QTest::newRow("more than three decimals") << "M0.12345 1.98765 L2 2" << true;
        QTest::newRow("numbers before the first command") << "5 5 M0 0 L1 1" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("relative commands") << "m1 2 l3 4" << false;
        QTest::newRow("implicit line after a move") << "M0 0 10 10" << false;
        QTest::newRow("a point short") << "M0 0 L5" << false;
        QTest::newRow("numbers after a close, dropped") << "M0 0 L1 1 Z 5 L2 2" << true;
        QTest::newRow("arc") << "M0 0 A10 10 0 0 1 20 0" << false;
        QTest::newRow("quadratic") << "M0 0 Q1 2 3 4" << false;
        QTest::newRow("horizontal line") << "M0 0 H5" << false;
        QTest::newRow("smooth cubic") << "M0 0 S1 2 3 4" << false;
        QTest::newRow("unknown letter") << "M0 0 X1 1 L2 2" << false;
        QTest::newRow("units") << "M1 2px 3 4" << false;
    }

    void plainPathDataOutlines()
    {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        const std::wstring data = text.toStdWString();
        QPainterPath direct;
        direct.moveTo(99, 99);
        QCOMPARE(global.outlineOfPlainPathData(data, direct), plain);
        if (!plain) {
            QCOMPARE(direct.elementCount(), 1);  // untouched
            return;
        }
        CSVGPathSegList segments = global.parseSVGFontD(data.c_str());
        const QPainterPath read = svgSegmentsToPainterPath(segments);
        deletePathSegList(segments);
        QCOMPARE(direct.elementCount(), read.elementCount());
        QCOMPARE(direct.fillRule(), read.fillRule());
        for (int i = 0; i < read.elementCount(); ++i) {
            const QPainterPath::Element a = direct.elementAt(i);
            const QPainterPath::Element b = read.elementAt(i);
            QVERIFY2(a.type == b.type && std::memcmp(&a.x, &b.x, sizeof a.x) == 0
                         && std::memcmp(&a.y, &b.y, sizeof a.y) == 0,
                     qPrintable(QStringLiteral("element %1: %2 %3,%4 against %5 %6,%7")
                                    .arg(i)
                                    .arg(a.type)
                                    .arg(a.x, 0, 'g', 17)
                                    .arg(a.y, 0, 'g', 17)
                                    .arg(b.type)
                                    .arg(b.x, 0, 'g', 17)
                                    .arg(b.y, 0, 'g', 17)));
        }
        // Data read up to a zero, as the reader reads a C string.
        std::wstring cut = data + L'\0' + L"L500 500";
        QPainterPath upToZero;
        QVERIFY(global.outlineOfPlainPathData(cut, upToZero));
        QCOMPARE(upToZero.elementCount(), read.elementCount());
    }

    // The numbers of path data, edge cases of their form: each reads as it
    // did before the reader read numbers in one pass (the same value and
    // sign of zero, split at the same places).
    void pathNumbers_data()
    {
        QTest::addColumn<QString>("numbers");
        QTest::newRow("plain") << "12 34.5 0.125 7";
        QTest::newRow("signs") << "-1 +2 -0 - + -.5 +.5";
        QTest::newRow("missing separators") << "1-2-3.5.5.5-.5";
        QTest::newRow("decimals past three") << "1.23456 -0.0009 0.0005 .9999";
        QTest::newRow("exponents") << "1e3 1E3 1e-3 -2.5e2 1.e2 .5e1 0e400 1e0 1e-0 7e05";
        QTest::newRow("exponent not an integer") << "1e5.5 1e 1e- 1e-e2 1ee2 1e5e 1E-5E5";
        QTest::newRow("plus after exponent splits") << "1e+3 2E+2";
        QTest::newRow("huge exponents") << "1e38 1e39 1e-50 1e2147483647 1e2147483648 1e-2147483648 1e99999999999";
        QTest::newRow("many digits") << "12345678901 123456789012345678901234567890 -3000000.125";
        QTest::newRow("fifteen and sixteen digits")
            << "999999999999999 -999999999999999.999 1234567890123456 -1234567890123456.5 999999999999999e1";
        QTest::newRow("separators of any kind") << "1,2;3\t4\n5 ,, 6";
        QTest::newRow("empty") << "";
        QTest::newRow("only separators") << " , ";
        QTest::newRow("ends at a letter") << "5 6px 7";
        QTest::newRow("digits run together after a zero") << "10 10 0 1 1 20 0 10 10 0 0120";
        QTest::newRow("leading point only") << ". .. - -. +.";
    }

    void pathNumbers()
    {
        QFETCH(QString, numbers);
        const std::wstring text = numbers.toStdWString();
        const std::vector<float> expected = numbersReadTheOldWay(text);
        const std::vector<float> read = numbersReadAfterH(text);
        QCOMPARE(listed(read), listed(expected));
    }

    // Texts of random number characters read as before, number for number.
    void pathNumbersOfRandomText()
    {
        QRandomGenerator random(20261219);
        const std::wstring alphabet = L"0123456789012345.-+eE ,";
        for (int round = 0; round < 4000; ++round) {
            std::wstring text;
            const int length = 1 + static_cast<int>(random.bounded(24));
            for (int k = 0; k < length; ++k)
                text += alphabet[random.bounded(static_cast<quint32>(alphabet.size()))];
            const std::vector<float> expected = numbersReadTheOldWay(text);
            const std::vector<float> read = numbersReadAfterH(text);
            QVERIFY2(listed(read) == listed(expected),
                     qPrintable(QString::fromStdWString(text) + ": " + listed(read) + " / " + listed(expected)));
        }
    }

    // SVG's grammar makes an arc flag the one character "0" or "1", so
    // minifiers write the flags and the end point without separators: the
    // packed data draws the outline of the spaced one, in the reader and in
    // a path element of a loaded file (which the canvas draws and cuts).
    void arcFlagsRunTogether_data()
    {
        QTest::addColumn<QString>("packed");
        QTest::addColumn<QString>("spaced");
        QTest::newRow("absolute, two arcs") << "M20 100A40 40 0 01100 100A30 30 0 10160 100"
                                            << "M20 100 A40 40 0 0 1 100 100 A30 30 0 1 0 160 100";
        QTest::newRow("relative") << "M20 100a40 40 0 0180 0"
                                  << "M20 100 a40 40 0 0 1 80 0";
        QTest::newRow("flags before a negative end point") << "M100 100a30 20 0 11-60 0"
                                                           << "M100 100 a30 20 0 1 1 -60 0";
        QTest::newRow("flags before a decimal end point") << "M10 10A5 5 0 00.5 30"
                                                          << "M10 10 A5 5 0 0 0 .5 30";
        QTest::newRow("repeated arcs, a comma after the flags") << "M0 0a10 10 0 01,20 0 10 10 0 1020 0"
                                                                << "M0 0 a10 10 0 0 1 20 0 a10 10 0 1 0 20 0";
    }

    void arcFlagsRunTogether()
    {
        QFETCH(QString, packed);
        QFETCH(QString, spaced);
        const QPainterPath expected = global.SVGFontStringToPath(spaced.toStdWString());
        QVERIFY(expected.elementCount() > 2);
        const auto sameOutline = [&expected](const QPainterPath& read) {
            if (read.elementCount() != expected.elementCount())
                return false;
            for (int i = 0; i < read.elementCount(); ++i)
                if (QPointF(read.elementAt(i)) != QPointF(expected.elementAt(i)))
                    return false;
            return true;
        };
        QVERIFY(sameOutline(global.SVGFontStringToPath(packed.toStdWString())));

        const auto elementOutline = [](const QString& d) {
            CSVGDocument doc;
            doc.LoadFromBuff((QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\">"
                                             "<path fill=\"none\" stroke=\"black\" d=\"")
                              + d + QStringLiteral("\"/></svg>"))
                                 .toStdWString(),
                             QString());
            std::vector<CSVGElement*> all;
            doc.GetRootSVGElement()->GetAllElementFlat(all, false);
            for (CSVGElement* e : all)
                if (e && e->getNodeType() == SVGNode::Path)
                    return static_cast<CSVGElementShape*>(e)->GetPainterPath();
            return QPainterPath();
        };
        const QPainterPath drawn = elementOutline(spaced);
        QVERIFY(!drawn.isEmpty());
        const QPainterPath packedDrawn = elementOutline(packed);
        QCOMPARE(packedDrawn.boundingRect(), drawn.boundingRect());
        QCOMPARE(packedDrawn.elementCount(), drawn.elementCount());
    }

    void fontReaderUsesStandardCubicOrder()
    {
        CSVGPathSegList list = global.parseSVGFontD(L"M0 0 C10 0 20 0 30 30 c1 1 2 2 3 3");
        QCOMPARE(describe(list), QStringLiteral("M0,0 C30,30|10,0|20,0 C33,33|31,31|32,32"));
        deletePathSegList(list);
        QVERIFY(global.parseD(nullptr).empty());
        QVERIFY(global.parseSVGFontD(nullptr).empty());
    }

    void stringToPath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("elements");
        QTest::newRow("project cubic") << "M0,0;C5,6 1,2 3,4"
                                       << "M0,0 C1,2 3,4 5,6";
        QTest::newRow("entities removed") << "M0 0&#xD;&#xA;L10,&#x9;0&#20;Z"
                                          << "M0,0 L10,0 L0,0";
        QTest::newRow("quadratic as its exact cubic") << "M0 0 Q30 30 60 0"
                                                      << "M0,0 C20,20 40,20 60,0";
        QTest::newRow("smooth cubic reflects") << "M0 0 C10 0 0 5 5 5 S10 10 10 0"
                                               << "M0,0 C0,5 5,5 10,0 C15,-5 10,10 10,0";
        QTest::newRow("smooth quadratic reflects") << "M0 0 Q30 30 60 0 T120 0"
                                                   << "M0,0 C20,20 40,20 60,0 C80,-20 100,-20 120,0";
        QTest::newRow("smooth cubic after a line starts at the current point") << "M0 0 C0 0 1 1 2 2 L4 4 S5 5 6 6"
                                                                               << "M0,0 C1,1 2,2 0,0 L4,4 C4,4 5,5 6,6";
        QTest::newRow("smooth quadratic without quadratic before") << "M3 3 T6 6"
                                                                   << "M3,3 C3,3 4,4 6,6";
    }

    void stringToPath()
    {
        QFETCH(QString, text);
        QFETCH(QString, elements);
        QCOMPARE(describe(global.StringToPath(text.toStdWString())), elements);
    }

    void pathAfterClose()
    {
        // An arc right after a close starts at the subpath's start, where the
        // outline continues.
        const QPainterPath path = global.StringToPath(L"M0 0 L20 0 L20 20 Z A10 10 0 0 1 20 0");
        const int count = path.elementCount();
        QVERIFY(count > 4);
        // The first arc piece leaves from (0, 0) going up: its first control is above.
        QCOMPARE(path.currentPosition(), QPointF(20, 0));
        const QPainterPath::Element c1 = path.elementAt(count - 3 - 3);
        QVERIFY2(c1.y < 0 && std::fabs(c1.x) < 1e-3, qPrintable(describe(path)));

        const QPainterPath font = global.SVGFontStringToPath(L"M0 0 C10 0 20 0 30 30&#xA;");
        QCOMPARE(describe(font), QStringLiteral("M0,0 C10,0 20,0 30,30"));
    }

    // ---- Arcs ------------------------------------------------------------------------

    void arcPieces()
    {
        const auto half = global.arctobezier(0, 0, 10, 10, 0, 0, 1, 20, 0);
        QCOMPARE(int(half.size()), 2);
        QVERIFY(near(half[0][0], 0, 0));
        QVERIFY(near(half[0][3], 10, -10));
        QVERIFY(near(half[1][0], 10, -10));
        QVERIFY(near(half[1][3], 20, 0));
        // Control points along the tangents: the first leaves (0, 0) straight up.
        QVERIFY(near(half[0][1], 0, -5.5228f, 1e-3f));

        const auto other = global.arctobezier(0, 0, 10, 10, 0, 0, 0, 20, 0);
        QCOMPARE(int(other.size()), 2);
        QVERIFY(near(other[0][3], 10, 10));

        const auto quarter = global.arctobezier(10, 0, 10, 10, 0, 0, 1, 0, 10);
        QCOMPARE(int(quarter.size()), 1);
        QVERIFY(near(quarter[0][3], 0, 10));
        const auto large = global.arctobezier(10, 0, 10, 10, 0, 1, 1, 0, 10);
        QCOMPARE(int(large.size()), 3);

        QVERIFY(global.arctobezier(5, 5, 10, 10, 0, 0, 1, 5, 5).empty());
        QVERIFY(global.arctobezier(0, 0, 0, 0, 0, 0, 1, 20, 0).empty());

        // Radii too small for the end points are scaled up: 10 becomes 50.
        const auto scaled = global.arctobezier(0, 0, 10, 10, 0, 0, 1, 100, 0);
        QCOMPARE(int(scaled.size()), 2);
        QVERIFY(near(scaled[0][3], 50, -50, 1e-2f));

        // A rotated ellipse still ends at the end point.
        const auto rotated = global.arctobezier(0, 0, 30, 10, 30, 1, 0, 25, 15);
        QVERIFY(!rotated.empty());
        QVERIFY(near(rotated.back()[3], 25, 15, 1e-2f));
        for (size_t i = 1; i < rotated.size(); ++i)
            QVERIFY(rotated[i][0] == rotated[i - 1][3]);
    }

    void arcPiecesFollowTheCircle()
    {
        const auto pieces = global.arctobezier(10, 0, 10, 10, 0, 1, 1, 0, -10);
        QCOMPARE(int(pieces.size()), 3);
        for (const CSVGBezierPiece& p : pieces) {
            // The curve's mid point lies on the circle about the origin.
            const float mx = 0.125f * p[0].x + 0.375f * p[1].x + 0.375f * p[2].x + 0.125f * p[3].x;
            const float my = 0.125f * p[0].y + 0.375f * p[1].y + 0.375f * p[2].y + 0.125f * p[3].y;
            QVERIFY2(std::fabs(std::hypot(mx, my) - 10.0f) < 0.01f, qPrintable(QString::number(std::hypot(mx, my))));
        }
    }

    // Exactly one zero radius, or radii whose squares leave the single
    // precision range: a straight line to the end point, all finite.
    void arcsThatAreStraightLines_data()
    {
        QTest::addColumn<float>("rx");
        QTest::addColumn<float>("ry");
        QTest::newRow("rx 0") << 0.0f << 10.0f;
        QTest::newRow("ry 0") << 10.0f << 0.0f;
        QTest::newRow("tiny radii") << 1e-30f << 1e-30f;
        QTest::newRow("huge radii") << 1e30f << 1e30f;
        QTest::newRow("one huge radius") << 5.0f << 1e30f;
    }

    void arcsThatAreStraightLines()
    {
        QFETCH(float, rx);
        QFETCH(float, ry);
        const auto pieces = global.arctobezier(0, 0, rx, ry, 0, 0, 1, 30, 60);
        QCOMPARE(int(pieces.size()), 1);
        QVERIFY(near(pieces[0][0], 0, 0));
        QVERIFY(near(pieces[0][1], 10, 20));
        QVERIFY(near(pieces[0][2], 20, 40));
        QVERIFY(near(pieces[0][3], 30, 60));

        const QPainterPath path = global.StringToPath(
            QStringLiteral("M0 0 A%1 %2 0 0 1 30 60")
                .arg(QString::number(rx, 'g', 9).remove('+'), QString::number(ry, 'g', 9).remove('+'))
                .toStdWString());
        QCOMPARE(path.currentPosition(), QPointF(30, 60));
        for (int i = 0; i < path.elementCount(); ++i)
            QVERIFY(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
    }

    // An arc between points far apart: the straight-line fallback and the
    // arc itself are computed in double precision, so every point is finite
    // and the pieces run exactly from the start to the end point.
    void arcsBetweenFarPointsStayFinite_data()
    {
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QSizeF>("radii");
        QTest::addColumn<QPointF>("to");
        QTest::newRow("zero radius across most of the range") << QPointF(-1.8e38, 0) << QSizeF(0, 5) << QPointF(0, 0);
        QTest::newRow("zero radius corner to corner") << QPointF(-3e38, -3e38) << QSizeF(1, 0) << QPointF(3e38, 3e38);
        QTest::newRow("huge radii far apart") << QPointF(-3e38, 0) << QSizeF(3e38, 3e38) << QPointF(3e38, 0);
        QTest::newRow("small radii far apart") << QPointF(-1e38, 1e38) << QSizeF(5, 7) << QPointF(1e38, -1e38);
    }

    void arcsBetweenFarPointsStayFinite()
    {
        QFETCH(QPointF, from);
        QFETCH(QSizeF, radii);
        QFETCH(QPointF, to);
        const float x0 = float(from.x()), y0 = float(from.y()), x = float(to.x()), y = float(to.y());
        const auto pieces = global.arctobezier(x0, y0, float(radii.width()), float(radii.height()), 0, 0, 1, x, y);
        QVERIFY(!pieces.empty());
        QCOMPARE(pieces.front()[0].x, x0);
        QCOMPARE(pieces.front()[0].y, y0);
        QCOMPARE(pieces.back()[3].x, x);
        QCOMPARE(pieces.back()[3].y, y);
        for (const auto& piece : pieces)
            for (const CSVGPointF& p : piece)
                QVERIFY2(std::isfinite(p.x) && std::isfinite(p.y),
                         qPrintable(QStringLiteral("%1 %2").arg(p.x).arg(p.y)));
    }

    // Geometry beyond the single precision range (a far transform, a huge
    // scale) is held at the edge of that range in every path text, so no
    // text holds "inf" or "nan" and the cut text reads to its end.
    void pathTextsOfFarGeometryStayFinite_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QPainterPath far;
        far.moveTo(-1e60, -1e60);
        far.lineTo(1e60, 1e60);
        far.lineTo(1e60, -1e60);
        QTest::newRow("lines at 1e60") << far;
        QPainterPath curve;
        curve.moveTo(0, 0);
        curve.cubicTo(1e40, 0, 0, -1e100, 5, 5);
        QTest::newRow("curve with far controls") << curve;
        QPainterPath justOutside;
        justOutside.moveTo(3.5e38, 1);
        justOutside.lineTo(1, 1);
        QTest::newRow("just beyond the float range") << justOutside;
    }

    void pathTextsOfFarGeometryStayFinite()
    {
        QFETCH(QPainterPath, path);
        const QStringList texts{
            QString::fromStdWString(global.pathToString(path)), QString::fromStdString(global.pathToString2(path)),
            SVGCommon::Instance()->pathToString(path), CSVGDocument::ConvertPathToStringList(path).join(QString())};
        for (const QString& text : texts) {
            QVERIFY2(!text.isEmpty(), "empty text");
            QVERIFY2(!text.contains("inf", Qt::CaseInsensitive) && !text.contains("nan", Qt::CaseInsensitive),
                     qPrintable(text.left(200)));
        }
        // Read back, the texts give finite outlines with as many points.
        const QPainterPath back = global.StringToPath(texts.at(0).toStdWString());
        QCOMPARE(back.elementCount(), path.elementCount());
        for (int i = 0; i < back.elementCount(); ++i)
            QVERIFY(std::isfinite(back.elementAt(i).x) && std::isfinite(back.elementAt(i).y));
    }

    // The path text of a painter path is the text of the segments it makes:
    // moves, lines and cubics of float coordinates, each written by its own
    // segment (printf's "%.2f"), joined by ";".
    void pathTextOfAPainterPathIsItsSegmentsText()
    {
        const auto bySegments = [](const QPainterPath& path) {
            CSVGPathSegList segments;
            const auto fl = [](double v) {
                return float(std::clamp(std::isnan(v) ? 0.0 : v, -3.4028234663852886e38, 3.4028234663852886e38));
            };
            for (int i = 0; i < path.elementCount();) {
                const QPainterPath::Element e = path.elementAt(i);
                if (e.type == QPainterPath::MoveToElement) {
                    segments.push_back(new CSVGPathSegMoveto(fl(e.x), fl(e.y)));
                    ++i;
                } else if (e.type == QPainterPath::LineToElement) {
                    segments.push_back(new CSVGPathSegLineto(fl(e.x), fl(e.y)));
                    ++i;
                } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
                    auto* c = new CSVGPathSegCurvetoCubic;
                    c->ctrl1X = fl(e.x);
                    c->ctrl1Y = fl(e.y);
                    c->ctrl2X = fl(path.elementAt(i + 1).x);
                    c->ctrl2Y = fl(path.elementAt(i + 1).y);
                    c->x = fl(path.elementAt(i + 2).x);
                    c->y = fl(path.elementAt(i + 2).y);
                    segments.push_back(c);
                    i += 3;
                } else {
                    ++i;
                }
            }
            for (CSVGPathSeg* seg : segments)
                seg->setParseType(0);
            const std::wstring text = global.pathToString(segments);
            deletePathSegList(segments);
            return QString::fromStdWString(text);
        };
        QRandomGenerator random(7203);
        for (int n = 0; n < 3000; ++n) {
            QPainterPath path;
            const double scale = std::pow(10.0, -3.0 + random.bounded(9.0));
            const auto v = [&] { return (random.bounded(2.0) - 1.0) * scale; };
            const int pieces = 1 + int(random.bounded(12));
            for (int k = 0; k < pieces; ++k) {
                switch (random.bounded(4)) {
                case 0: path.moveTo(v(), v()); break;
                case 1: path.lineTo(v(), v()); break;
                case 2: path.cubicTo(v(), v(), v(), v(), v(), v()); break;
                default: path.closeSubpath(); break;
                }
            }
            const QString expected = bySegments(path);
            const QString actual = QString::fromStdWString(global.pathToString(path));
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("%1 against %2").arg(actual.left(300), expected.left(300))));
        }
        // Halves, negative zero and the ends of the float range.
        QPainterPath edges;
        edges.moveTo(0.125, -0.0);
        edges.lineTo(-0.005, 2.675);
        edges.cubicTo(1e39, -1e39, 3.4e38, -3.4e38, 1e-9, -1e-9);
        edges.lineTo(std::nan(""), 0.015);
        QCOMPARE(QString::fromStdWString(global.pathToString(edges)), bySegments(edges));
    }

    // ---- Path texts ------------------------------------------------------------------

    void sharedPathText_data()
    {
        QTest::addColumn<QPainterPath>("path");
        QTest::addColumn<QString>("text");
        QPainterPath line;
        line.moveTo(0, 0);
        line.lineTo(10.5, 3);
        QTest::newRow("open subpath closed") << line << "M0,0;L10.5,3;Z;";
        QPainterPath two;
        two.moveTo(0, 0);
        two.lineTo(1, 1);
        two.moveTo(5, 5);
        two.lineTo(6, 6);
        QTest::newRow("two subpaths") << two << "M0,0;L1,1;Z;M5,5;L6,6;Z;";
        QPainterPath curve;
        curve.moveTo(0, 0);
        curve.cubicTo(1, 2, 3, 4, 5, 6);
        QTest::newRow("cubic in SVG order") << curve << "M0,0;C1,2 3,4 5,6;Z;";
        QPainterPath big;
        big.moveTo(1234567.0, -0.5);
        big.lineTo(0, 1e-7);
        QTest::newRow("exponent form") << big << "M1.23457e+06,-0.5;L0,1e-07;Z;";
        QPainterPath moveOnly;
        moveOnly.moveTo(3, 3);
        QTest::newRow("a lone move is an empty path") << moveOnly << "";
        QTest::newRow("empty") << QPainterPath() << "";
    }

    void sharedPathText()
    {
        QFETCH(QPainterPath, path);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(global.pathToString2(path)), text);
    }

    // The offset and the distortion read their outlines from this text: its
    // numbers are those of Qt's own "%1" of a double (six significant
    // digits), so the outlines they get stay what they were, digit for digit.
    void sharedPathTextWritesQtNumbers()
    {
        QList<double> values{0.0,       -0.0,         0.5,       1e-5,      1.234565, 999999.5, 999999.4,  1e6,
                             -123456.5, 0.000105,     0.0001,    1e-300,    3.0e38,   -2.5e-7,  100000.0,  0.1 + 0.2,
                             12345.65,  -0.00012,     299.99995, 1e21,      7e-5,     65536.25, 1.0 / 3.0, 1234.125,
                             -1000.125, 1234565000.0, 8.5e-6,    0.1234565, 1.5,      999999.75};
        QRandomGenerator random(5203);
        for (int i = 0; i < 4000; ++i) {
            const double magnitude = std::pow(10.0, random.bounded(14.0) - 6.0);
            values << (random.bounded(2) ? -1 : 1) * magnitude * random.generateDouble();
        }
        // Coordinates of two decimals, as a file holds them.
        for (int i = 0; i < 2000; ++i)
            values << random.bounded(-200000, 200000) / 100.0;
        QPainterPath path;
        QString expected;
        for (int i = 0; i + 5 < values.size(); i += 6) {
            path.moveTo(values[i], values[i + 1]);
            path.cubicTo(values[i + 2], values[i + 3], values[i + 4], values[i + 5], values[i], values[i + 1]);
            expected += QStringLiteral("M%1,%2;").arg(values[i]).arg(values[i + 1]);
            expected += QStringLiteral("C%1,%2 %3,%4 %5,%6;Z;")
                            .arg(values[i + 2])
                            .arg(values[i + 3])
                            .arg(values[i + 4])
                            .arg(values[i + 5])
                            .arg(values[i])
                            .arg(values[i + 1]);
        }
        const QStringList written = QString::fromStdString(global.pathToString2(path)).split(';');
        const QStringList wanted = expected.split(';');
        QCOMPARE(written.size(), wanted.size());
        for (int i = 0; i < written.size(); ++i)
            QCOMPARE(written[i], wanted[i]);
    }

    // The offset gets the numbers of the compact text without the text: the
    // library reads them as it would have read the text, bit for bit, for
    // values of every magnitude, sign, half-way and near-half-way values,
    // negative zero, values too small for a double and values beyond the
    // library's limit or not finite.
    void outlineNumbersAreThoseItsTextReads()
    {
        const auto bits = [](const toolpath::ReadResult& read) {
            QByteArray out;
            const auto add = [&out](const toolpath::Vec2& p) {
                out.append(reinterpret_cast<const char*>(&p.x), sizeof p.x);
                out.append(reinterpret_cast<const char*>(&p.y), sizeof p.y);
            };
            out.append(read.complete ? 'c' : 'i');
            for (const toolpath::SubPath& sub : read.subPaths) {
                out.append(sub.closed ? 'Z' : 'M');
                add(sub.start);
                for (const toolpath::PathPiece& piece : sub.pieces) {
                    out.append(char('0' + piece.kind));
                    add(piece.c1);
                    add(piece.c2);
                    add(piece.end);
                }
            }
            return out;
        };
        const double inf = std::numeric_limits<double>::infinity();
        const double fltMax = double(std::numeric_limits<float>::max());
        QList<double> values{0.0,
                             -0.0,
                             0.5,
                             1e-4,
                             std::nextafter(1e-4, 0.0),
                             std::nextafter(1e-4, 1.0),
                             999999.5,
                             999999.4999999,
                             std::nextafter(1e6, 0.0),
                             1e6,
                             1.234565,
                             65536.25,
                             1000.125,
                             -1000.125,
                             0.1 + 0.2,
                             1e-300,
                             5e-324,
                             -5e-324,
                             1e-310,
                             -2.5e-7,
                             3.0e38,
                             fltMax,
                             -fltMax,
                             12345.65,
                             299.99995,
                             -123456.5,
                             0.000105,
                             1e21,
                             8.5e-6,
                             1.0 / 3.0,
                             999999999.7,
                             1e9,
                             -1e9,
                             1000000400.0};
        QRandomGenerator random(8811);
        for (int i = 0; i < 20000; ++i) {
            const double sign = random.bounded(2) ? -1.0 : 1.0;
            switch (i % 4) {
            case 0: values << sign * std::pow(10.0, random.bounded(17.0) - 9.0) * random.generateDouble(); break;
            case 1: {
                // Half-way between two numbers of six digits, and its neighbours.
                const double tie = (random.bounded(100000, 1000000) + 0.5) * std::pow(10.0, random.bounded(-10, 4));
                values << sign * tie << sign * std::nextafter(tie, 0.0) << sign * std::nextafter(tie, inf);
                break;
            }
            case 2: values << random.bounded(-2000000, 2000000) / 100.0; break;
            default: values << sign * random.bounded(1e9); break;
            }
        }
        const auto compare = [&](const QPainterPath& path) {
            const toolpath::ReadResult fromText =
                toolpath::readPathText(global.pathToString2(path), toolpath::CubicOrder::ControlsFirst);
            const toolpath::ReadResult fromNumbers = toolpath::readOutline(global.pathToOutline(path));
            return bits(fromNumbers) == bits(fromText);
        };
        // Every value as each coordinate of lines and cubics, in sub-paths
        // of a few pieces.
        for (int i = 0; i + 8 < values.size(); i += 8) {
            QPainterPath path;
            path.moveTo(values[i], values[i + 1]);
            path.lineTo(values[i + 2], values[i + 3]);
            path.cubicTo(values[i + 4], values[i + 5], values[i + 6], values[i + 7], values[i + 8], values[i]);
            if (i % 3 == 0)
                path.closeSubpath();
            path.moveTo(values[i + 1], values[i + 2]);
            path.lineTo(values[i + 3], values[i + 4]);
            if (!compare(path))
                QFAIL(qPrintable(QStringLiteral("values from %1: %2")
                                     .arg(values[i], 0, 'g', 17)
                                     .arg(QString::fromStdString(global.pathToString2(path)))));
        }
        // A value beyond the limit, or not finite, ends the reading where
        // the text's reading ends.
        for (const double far : {2e9, -1.5e10, inf, -inf, std::nan(""), 1e300}) {
            QPainterPath path;
            path.moveTo(1, 2);
            path.lineTo(3, 4);
            path.cubicTo(5, 6, far, 7, 8, 9);
            path.lineTo(10, 11);
            path.moveTo(far, 1);
            path.lineTo(2, 2);
            QVERIFY2(compare(path), qPrintable(QString::number(far)));
        }
    }

    // The segments made beside the path data are those its reading gives,
    // bit for bit, and so is their outline: two decimals rounded half-way
    // values, a negative value that rounds to zero ("-0.00"), negative
    // zero, values beyond what the fast writing handles, the float range's
    // ends, values not finite.
    void pathDataSegmentsAreThoseItsTextReads()
    {
        const auto bits = [](const CSVGPathSegList& segments) {
            QByteArray out;
            const auto add = [&out](float v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
            for (CSVGPathSeg* seg : segments) {
                out.append(char('a' + seg->getType()));
                out.append(char('0' + seg->getParseType()));
                if (seg->getType() == CSVGPathSeg::PATHSEG_MOVETO) {
                    auto* m = static_cast<CSVGPathSegMoveto*>(seg);
                    add(m->x);
                    add(m->y);
                } else if (seg->getType() == CSVGPathSeg::PATHSEG_LINETO) {
                    auto* l = static_cast<CSVGPathSegLineto*>(seg);
                    add(l->x);
                    add(l->y);
                } else if (seg->getType() == CSVGPathSeg::PATHSEG_CURVETO_CUBIC) {
                    auto* c = static_cast<CSVGPathSegCurvetoCubic*>(seg);
                    for (const float v : {c->ctrl1X, c->ctrl1Y, c->ctrl2X, c->ctrl2Y, c->x, c->y})
                        add(v);
                }
            }
            return out;
        };
        const auto elements = [](const QPainterPath& path) {
            QByteArray out;
            for (int i = 0; i < path.elementCount(); ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                const double v[3] = {e.x, e.y, double(e.type)};
                out.append(reinterpret_cast<const char*>(v), sizeof v);
            }
            return out;
        };
        QList<double> values{0.0,
                             -0.0,
                             0.125,
                             -0.125,
                             2.675,
                             0.005,
                             -0.005,
                             -0.001,
                             -0.004,
                             0.015,
                             1e-9,
                             -1e-9,
                             1e-40,
                             21474836.47,
                             21474836.48,
                             21474837.0,
                             -2.5e7,
                             1e12,
                             -1e20,
                             3.4e38,
                             1e39,
                             -1e39,
                             1e300,
                             std::nan(""),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             double(std::numeric_limits<float>::max()),
                             123456.785,
                             -98765.435};
        QRandomGenerator random(4407);
        for (int i = 0; i < 20000; ++i) {
            const double sign = random.bounded(2) ? -1.0 : 1.0;
            switch (i % 3) {
            case 0: values << sign * std::pow(10.0, random.bounded(12.0) - 4.0) * random.generateDouble(); break;
            // Half-way at the second decimal, and float neighbours of it.
            case 1: {
                const float tie = float((random.bounded(0, 100000000) + 0.5) / 100.0);
                values << sign * double(tie) << sign * double(std::nextafter(tie, 0.0f))
                       << sign * double(std::nextafter(tie, 1e30f));
                break;
            }
            default: values << random.bounded(-200000, 200000) / 100.0; break;
            }
        }
        for (int i = 0; i + 8 < values.size(); i += 8) {
            QPainterPath path;
            path.moveTo(values[i], values[i + 1]);
            path.cubicTo(values[i + 2], values[i + 3], values[i + 4], values[i + 5], values[i + 6], values[i + 7]);
            path.lineTo(values[i + 8], values[i]);
            path.moveTo(values[i + 3], values[i + 1]);
            path.lineTo(values[i + 5], values[i + 2]);
            CSVGPathSegList made;
            const std::wstring text = global.pathToString(path, made);
            CSVGPathSegList read = global.parseSVGFontD(text.c_str());
            const bool same = text == global.pathToString(path) && bits(made) == bits(read)
                              && elements(svgSegmentsToPainterPath(made)) == elements(svgSegmentsToPainterPath(read));
            deletePathSegList(made);
            deletePathSegList(read);
            if (!same)
                QFAIL(qPrintable(QString::fromStdWString(text).left(300)));
        }
        CSVGPathSegList none;
        QVERIFY(global.pathToString(QPainterPath(), none).empty());
        QVERIFY(none.empty());
    }

    void projectPathTexts()
    {
        const QPainterPath path = sampleFixture();
        const std::wstring svg = global.pathToString(path);
        QCOMPARE(QString::fromStdWString(svg), QStringLiteral("M0.00 0.00;L10.00 0.00;C1.00 2.00 3.00 4.00 5.00 6.00"));

        const std::wstring project = global.pathToProjectString(svg);
        QCOMPARE(QString::fromStdWString(project),
                 QStringLiteral("M0.00 0.00;L10.00 0.00;C5.00 6.00 1.00 2.00 3.00 4.00"));

        const QString node = SVGCommon::Instance()->reparseCmdPath(QString::fromStdWString(project));
        QCOMPARE(node, QStringLiteral("M0.00,0.00;L10.00,0.00;C5.00,6.00 1.00,2.00 3.00,4.00"));

        // Reading the node text gives the starting outline back.
        QCOMPARE(describe(global.StringToPath(node.toStdWString())), describe(path));

        QCOMPARE(SVGCommon::Instance()->pathToString(path),
                 QStringLiteral("M0,0;L10,0;C5.00,6.00 1.00,2.00 3.00,4.00"));
        QPainterPath half;
        half.moveTo(2.5, 3.5);
        QCOMPARE(SVGCommon::Instance()->pathToString(half), QStringLiteral("M2,4"));
        QCOMPARE(SVGCommon::Instance()->pathToString(QPainterPath()), QString());
        QVERIFY(global.pathToString(QPainterPath()).empty());
    }

    void joinSegments()
    {
        CSVGPathSegList list{global.createSVGPathSegMoveto(1, 1), global.createSVGPathSegClose(),
                             global.createSVGPathSegClose(), global.createSVGPathSegLineto(2, 2),
                             global.createSVGPathSegClose()};
        QCOMPARE(QString::fromStdWString(global.pathToString(list)), QStringLiteral("M1.00 1.00;Z;L2.00 2.00;Z"));
        deletePathSegList(list);
        QVERIFY(list.empty());

        CSVGPathSegList closes{global.createSVGPathSegClose(), global.createSVGPathSegClose(),
                               global.createSVGPathSegClose()};
        QCOMPARE(QString::fromStdWString(global.pathToString(closes)), QStringLiteral("Z;Z"));
        deletePathSegList(closes);
        QVERIFY(global.pathToString(CSVGPathSegList()).empty());
    }

    // Segments without a text of their own are written in their SVG form:
    // nothing is lost and the segment before is not repeated.
    void joinSegmentsWithoutOwnText()
    {
        auto* t = new CSVGPathSegCurvetoQuadraticSmooth;
        t->x = 5;
        t->y = 6;
        CSVGPathSeg* arc = SVGCommon::Instance()->createSVGPathSegArc(1, 2, 0, 7, 8);
        CSVGPathSegList list{global.createSVGPathSegMoveto(0, 0), t, arc};
        const std::wstring text = global.pathToString(list);
        QCOMPARE(QString::fromStdWString(text), QStringLiteral("M0.00 0.00;T5.00 6.00;A1.00 2.00 0.00 1 1 7.00 8.00"));
        deletePathSegList(list);
        // The text reads back to the same outline end.
        QCOMPARE(global.SVGFontStringToPath(text).currentPosition(), QPointF(7, 8));
    }

    void reparseCmdPath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("moves and lines") << "M12.00 34.00;L5.00 6.00"
                                         << "M12.00,34.00;L5.00,6.00";
        QTest::newRow("cubic") << "M12.00 34.00;L5.00 6.00;C7.00 8.00 1.00 2.00 3.00 4.00"
                               << "M12.00,34.00;L5.00,6.00;C7.00,8.00 1.00,2.00 3.00,4.00";
        QTest::newRow("quadratic") << "M0 0;Q1 2 3 4"
                                   << "M0,0;Q1,2 3,4";
        QTest::newRow("negative numbers") << "M-1.50 -2.00;L-3 4"
                                          << "M-1.50,-2.00;L-3,4";
        QTest::newRow("empty") << ""
                               << "";
        // Reading stops at a character that is no command; the rest stays.
        QTest::newRow("unknown command stops") << "M1.00 2.00;X5 6;L7 8"
                                               << "M1.00,2.00;X5 6;L7 8";
        QTest::newRow("lower case stops") << "m1 2;l3 4"
                                          << "m1 2;l3 4";
        QTest::newRow("close letter stops") << "M1 2;Z"
                                            << "M1,2;Z";
    }

    void reparseCmdPath()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(SVGCommon::Instance()->reparseCmdPath(text), result);
    }

    void singletonAcrossThreads()
    {
        SVGCommon* fromWorker = nullptr;
        std::thread worker([&fromWorker] { fromWorker = SVGCommon::Instance(); });
        SVGCommon* fromHere = SVGCommon::Instance();
        worker.join();
        QVERIFY(fromHere);
        QCOMPARE(fromWorker, fromHere);
    }

    // ---- Tool-path results ---------------------------------------------------------

    void cncPaths()
    {
        auto segment = [](int kind, std::vector<CNCPoint> points) {
            CNCPathSegment s;
            s.kind = kind;
            s.points = std::move(points);
            return s;
        };
        CNCPath first;
        first.segments = {segment(CNCSegmentMove, {{0, 0}}), segment(CNCSegmentQuadratic, {{0, 0}, {10, 0}, {5, 5}})};
        QPainterPath quad = global.getPathFromCNCPath({first});
        QCOMPARE(quad.elementCount(), 4);
        QCOMPARE(quad.currentPosition(), QPointF(10, 0));
        QCOMPARE(quad.pointAtPercent(0.5), QPointF(5, 2.5));  // control (5, 5)

        CNCPath second;
        second.segments = {segment(CNCSegmentLine, {{1, 1}}),  // not started: a move
                           segment(CNCSegmentLine, {{2, 2}}),  // then a line
                           segment(CNCSegmentLine, {}),        // no points: skipped
                           segment(CNCSegmentCubic, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}),
                           segment(CNCSegmentCubic, {{5, 5}, {6, 6}}),  // too few points
                           segment(7, {{9, 9}}),                        // unknown kind
                           segment(CNCSegmentLine, {{20, 0}, {30, 0}, {40, 0}})};
        CNCPath third;
        third.segments = {segment(CNCSegmentCubic, {{100, 100}, {101, 101}, {102, 102}, {103, 103}})};
        const QPainterPath p = global.getPathFromCNCPath({second, third});
        QCOMPARE(describe(p), QStringLiteral("M1,1 L2,2 C3,3 4,4 5,5 M20,0 L30,0 M100,100 C101,101 102,102 103,103"));
        QVERIFY(global.getPathFromCNCPath({}).isEmpty());
    }

    // ---- Plane geometry -----------------------------------------------------------

    void quadrants()
    {
        QCOMPARE(global.GetQuadrant(CSVGPointF(0, 0), CSVGPointF(1, 0)), 1);
        QCOMPARE(global.GetQuadrant(CSVGPointF(0, 0), CSVGPointF(0, 1)), 2);
        QCOMPARE(global.GetQuadrant(CSVGPointF(0, 0), CSVGPointF(-1, 0)), 3);
        QCOMPARE(global.GetQuadrant(CSVGPointF(0, 0), CSVGPointF(0, -1)), 4);
        QCOMPARE(global.GetQuadrant(CSVGPointF(1, 1), CSVGPointF(1, 1)), 0);
        QCOMPARE(quad(CSVGPointF(0, 0), CSVGPointF(0, 0)), 0);
        QCOMPARE(quad(CSVGPointF(0, 0), CSVGPointF(-1, 0)), 1);
        QCOMPARE(quad(CSVGPointF(0, 0), CSVGPointF(-1, -1)), 2);
        QCOMPARE(quad(CSVGPointF(0, 0), CSVGPointF(1, -1)), 3);
    }

    void offsets()
    {
        QVERIFY(near(global.GetParaPostion(CSVGPointF(0, 0), CSVGPointF(10, 0), 2, true), 0, -2));
        QVERIFY(near(global.GetParaPostion(CSVGPointF(0, 0), CSVGPointF(10, 0), 2, false), 10, -2));
        // Always d times (uy, -ux) of the unit direction.
        QVERIFY(near(global.GetParaPostion(CSVGPointF(0, 0), CSVGPointF(0, 10), 2, true), 2, 0));
        QVERIFY(near(global.GetParaPostion(CSVGPointF(0, 0), CSVGPointF(-3, -4), 5, true), -4, 3));
        QVERIFY(near(global.GetParaPostion(CSVGPointF(1, 1), CSVGPointF(1, 1), 5, true), 0, 0));

        CSVGPointF q1, q2;
        global.GetparallelLine(CSVGPointF(0, 0), CSVGPointF(3, 4), q1, q2, 5);
        QVERIFY(near(q1, 4, -3));
        QVERIFY(near(q2, 7, 1));

        QVERIFY(near(global.GetPosInLine(CSVGPointF(0, 0), CSVGPointF(10, 0), 3), 7, 0));
        QVERIFY(near(global.GetPosInLine(CSVGPointF(0, 0), CSVGPointF(-3, -4), 5), 0, 0));
        QVERIFY(near(global.GetPosInLine(CSVGPointF(0, 10), CSVGPointF(0, 0), 4), 0, 4));
    }

    void pointInPolygon_data()
    {
        QTest::addColumn<QVector<QPointF>>("polygon");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        const QVector<QPointF> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        QVector<QPointF> reversed = square;
        std::reverse(reversed.begin(), reversed.end());
        const QVector<QPointF> triangle{{0, 0}, {10, 10}, {-10, 10}};
        QTest::newRow("square inside") << square << QPointF(5, 5) << true;
        QTest::newRow("square other winding") << reversed << QPointF(5, 5) << true;
        QTest::newRow("square outside") << square << QPointF(15, 5) << false;
        QTest::newRow("square outside below") << square << QPointF(5, -3) << false;
        QTest::newRow("triangle inside") << triangle << QPointF(0, 5) << true;
        QTest::newRow("triangle outside") << triangle << QPointF(8, 2) << false;
        const QVector<QPointF> concave{{0, 0}, {10, 0}, {10, 10}, {5, 3}, {0, 10}};
        QTest::newRow("concave notch") << concave << QPointF(5, 8) << false;
        QTest::newRow("concave body") << concave << QPointF(2, 2) << true;
        QTest::newRow("no vertices") << QVector<QPointF>() << QPointF(0, 0) << false;
    }

    void pointInPolygon()
    {
        QFETCH(QVector<QPointF>, polygon);
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        std::vector<CSVGPointF> vertices;
        QList<CSVGPointF> list;
        for (const QPointF& p : polygon) {
            vertices.emplace_back(float(p.x()), float(p.y()));
            list.append(vertices.back());
        }
        const CSVGPointF p(float(point.x()), float(point.y()));
        QCOMPARE(global.PtInPolygonEx(vertices, p), inside);
        QCOMPARE(global.PtInPolygonEx(list, p), inside);
    }

    void vectorAngles()
    {
        const double pi = 3.141592653589793;
        QVERIFY(qFuzzyCompare(global.calculatevectorangle(1, 0, 0, 1), pi / 2));
        QVERIFY(qFuzzyCompare(global.calculatevectorangle(0, 1, 1, 0), 3 * pi / 2));
        QCOMPARE(global.calculatevectorangle(2, 3, 2, 3), 0.0);
        QVERIFY(qFuzzyCompare(global.calculatevectorangle(1, 0, -1, 0), pi));
    }

    // The application takes the user's locale (a German one writes 2,50), but
    // path, transform and attribute texts always use a decimal point.
    void numberTextIgnoresUserLocale()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const int rc =
            QProcess::execute(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")});
        if (rc != 0)
            QSKIP("cannot build a German locale here (localedef and its sources are needed)");
        qputenv("LOCPATH", QFile::encodeName(dir.path()));
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            QSKIP("the German locale does not load");
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.2f", 2.5);
        const QString asTheCLibraryWritesIt = QString::fromLatin1(probe);

        const QString number = QString::fromStdWString(global.ftostring(2.5f));
        const QString matrix = QString::fromStdWString(CSVGMatrix(0.5f, 0, 0, 1, 0, 0).getText());
        const QString path = QString::fromStdWString(global.pathToString(sampleFixture()));
        const QString cut = SVGCommon::Instance()->pathToString(sampleFixture());

        std::setlocale(LC_ALL, "C");
        qunsetenv("LOCPATH");
        QCOMPARE(asTheCLibraryWritesIt, QStringLiteral("2,50"));  // the locale was in force
        QCOMPARE(number, QStringLiteral("2.50"));
        QCOMPARE(matrix, QStringLiteral("matrix(0.5000,0,0,1,0,0)"));
        QCOMPARE(path, QStringLiteral("M0.00 0.00;L10.00 0.00;C1.00 2.00 3.00 4.00 5.00 6.00"));
        QCOMPARE(cut, QStringLiteral("M0,0;L10,0;C5.00,6.00 1.00,2.00 3.00,4.00"));
    }
};

DORVIK_TEST_CORE_MAIN(TestSvgPaths)
#include "tst_svg_paths.moc"
