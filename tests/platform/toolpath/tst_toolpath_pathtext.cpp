// Reading of path texts: the shared reader and PLTTools::getPath.
#include "TestSupport.h"

#include "PLTTools.h"
#include "PathText.h"

#include <cmath>
#include <cstdio>
#include <random>

using namespace toolpath;

namespace {

// Compact description of a read: "M x,y" per sub-path, then L/Q/C with
// their points in a fixed order (c1 c2 end), "Z" when closed.
QString describe(const ReadResult& r)
{
    QStringList parts;
    auto pt = [](Vec2 p) { return QStringLiteral("%1,%2").arg(p.x).arg(p.y); };
    for (const SubPath& s : r.subPaths) {
        parts << QStringLiteral("M") + pt(s.start);
        for (const PathPiece& p : s.pieces) {
            if (p.kind == PathPiece::Line)
                parts << QStringLiteral("L") + pt(p.end);
            else if (p.kind == PathPiece::Quadratic)
                parts << QStringLiteral("Q") + pt(p.c1) + QLatin1Char(' ') + pt(p.end);
            else
                parts << QStringLiteral("C") + pt(p.c1) + QLatin1Char(' ') + pt(p.c2) + QLatin1Char(' ') + pt(p.end);
        }
        if (s.closed)
            parts << QStringLiteral("Z");
    }
    return parts.join(QLatin1Char(' '));
}

QString describe(const std::vector<CNCPath>& runs)
{
    QStringList parts;
    for (const CNCPath& run : runs) {
        QStringList segs;
        for (const CNCPathSegment& s : run.segments) {
            QString t = QString::number(s.kind) + QLatin1Char(':');
            QStringList pts;
            for (const CNCPoint& p : s.points)
                pts << QStringLiteral("%1,%2").arg(p.x).arg(p.y);
            segs << t + pts.join(QLatin1Char(' '));
        }
        parts << segs.join(QStringLiteral(" | "));
    }
    return parts.join(QStringLiteral(" || "));
}

}  // namespace

class TstToolpathPathText : public QObject {
    Q_OBJECT

private slots:
    void cutText_data();
    void cutText();
    void compactText_data();
    void compactText();
    void outlineReadsAsItsText();
    void getPath_data();
    void getPath();
    void getPathRoundTrip();
    void anyBytesAreSafe();
};

void TstToolpathPathText::cutText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("complete");

    QTest::newRow("lines") << "M0,0;L400,0;L400,400;L0,0"
                           << "M0,0 L400,0 L400,400 L0,0" << true;
    QTest::newRow("glued texts") << "M0,0;L10,0M20,20;L30,20"
                                 << "M0,0 L10,0 M20,20 L30,20" << true;
    QTest::newRow("cubic end first") << "M0,0;C30.00,30.00 10.00,0.00 20.00,0.00"
                                     << "M0,0 C10,0 20,0 30,30" << true;
    QTest::newRow("glued after cubic") << "M0,0;C1.50,2.00 0.50,0.00 1.00,1.00M5,5;L6,6"
                                       << "M0,0 C0.5,0 1,1 1.5,2 M5,5 L6,6" << true;
    QTest::newRow("trailing separator and blanks") << " M1,2 ; L3,4 ;\r\n"
                                                   << "M1,2 L3,4" << true;
    QTest::newRow("exponents and signs") << "M1e+06,-2.5E-1;L-1.23457e+06,+3"
                                         << "M1e+06,-0.25 L-1.23457e+06,3" << true;
    QTest::newRow("sign starts next number") << "M10-5;L-3-4"
                                             << "M10,-5 L-3,-4" << true;
    QTest::newRow("bare dots") << "M5.,.5;L-.25,+7."
                               << "M5,0.5 L-0.25,7" << true;
    QTest::newRow("embedded NUL stops") << QStringLiteral("M0,0;L1,1;") + QChar(0) + QStringLiteral("L2,2")
                                        << "M0,0 L1,1" << false;
    QTest::newRow("lone move dropped") << "M0,0;M5,5;L6,6"
                                       << "M5,5 L6,6" << true;
    QTest::newRow("line without move starts at origin") << "L5,5"
                                                        << "M0,0 L5,5" << true;
    QTest::newRow("empty") << ""
                           << "" << true;
    QTest::newRow("only separators") << " ;; ,\n"
                                     << "" << true;
    QTest::newRow("unknown letter stops") << "M0,0;L1,1;X5;L2,2"
                                          << "M0,0 L1,1" << false;
    QTest::newRow("relative letter stops") << "M0,0;L1,1;l2,2"
                                           << "M0,0 L1,1" << false;
    QTest::newRow("missing number stops") << "M0,0;L1,1;L2;L3,3"
                                          << "M0,0 L1,1" << false;
    QTest::newRow("missing cubic point stops") << "M0,0;L1,1;C1,1 2,2"
                                               << "M0,0 L1,1" << false;
    QTest::newRow("surplus number stops") << "M0,0;L1,1;L1,1 7;L3,3"
                                          << "M0,0 L1,1" << false;
    QTest::newRow("bare sign stops") << "M0,0;L1,1;L1,-;L3,3"
                                     << "M0,0 L1,1" << false;
    QTest::newRow("two dots stop") << "M0,0;L1,1;L1.5.5,2"
                                   << "M0,0 L1,1" << false;
    QTest::newRow("huge coordinate stops") << "M0,0;L1,1;L1e300,0"
                                           << "M0,0 L1,1" << false;
    QTest::newRow("overflowing exponent stops") << "M0,0;L1,1;L1e999,0"
                                                << "M0,0 L1,1" << false;
    QTest::newRow("vanishing exponent is zero") << "M0,0;L1e-999,1"
                                                << "M0,0 L0,1" << true;
    QTest::newRow("inf and nan stop") << "M0,0;L1,1;Linf,nan"
                                      << "M0,0 L1,1" << false;
    QTest::newRow("empty exponent stops") << "M0,0;L1,1;L2e,3"
                                          << "M0,0 L1,1" << false;
    QTest::newRow("truncated at end") << "M0,0;L400,0;L400,"
                                      << "M0,0 L400,0" << false;
}

void TstToolpathPathText::cutText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(bool, complete);
    const ReadResult r = readPathText(text.toStdString(), CubicOrder::EndFirst);
    QCOMPARE(describe(r), expected);
    QCOMPARE(r.complete, complete);
}

void TstToolpathPathText::compactText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("closed square") << "M0,0;L10,0;L10,10;L0,10;Z;"
                                   << "M0,0 L10,0 L10,10 L0,10 Z";
    QTest::newRow("cubic in svg order") << "M0,0;C10,0 20,0 30,30;Z;"
                                        << "M0,0 C10,0 20,0 30,30 Z";
    QTest::newRow("two sub-paths") << "M0,0;L1,0;Z;M5,5;L6,5;Z;"
                                   << "M0,0 L1,0 Z M5,5 L6,5 Z";
    QTest::newRow("lower-case close") << "M0,0;L1,0;z"
                                      << "M0,0 L1,0 Z";
    QTest::newRow("quadratic control first") << "M0,0;Q5,5 10,0;Z;"
                                             << "M0,0 Q5,5 10,0 Z";
    QTest::newRow("line after close starts at sub-path start") << "M3,4;L9,9;Z;L5,5;Z;"
                                                               << "M3,4 L9,9 Z M3,4 L5,5 Z";
    QTest::newRow("close with numbers stops") << "M0,0;L1,0;Z5;L2,2"
                                              << "M0,0 L1,0";
}

void TstToolpathPathText::compactText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(describe(readPathText(text.toStdString(), CubicOrder::ControlsFirst)), expected);
}

// An outline handed over as numbers reads as the compact text of the same
// commands and numbers: the same sub-paths, closes and lone moves, and a
// coordinate the text reader refuses ends both in the same place.
void TstToolpathPathText::outlineReadsAsItsText()
{
    using C = CNCOutlineCommand;
    const auto command = [](C::Kind kind, std::vector<double> xy) {
        C c;
        c.kind = kind;
        for (size_t k = 0; k + 1 < xy.size(); k += 2)
            c.points[k / 2] = {xy[k], xy[k + 1]};
        return c;
    };
    const auto textOf = [](const CNCOutline& outline) {
        std::string text;
        const auto number = [&text](double v) {
            char buffer[40];
            std::snprintf(buffer, sizeof buffer, "%.17g", v);
            text += buffer;
        };
        for (const C& c : outline) {
            text += "MLCZ"[c.kind];
            const int count = c.kind == C::Cubic ? 3 : c.kind == C::Close ? 0 : 1;
            for (int k = 0; k < count; ++k) {
                text += k ? " " : "";
                number(c.points[k].x);
                text += ',';
                number(c.points[k].y);
            }
            text += ';';
        }
        return text;
    };
    const double nan = std::nan("");
    const std::vector<std::pair<const char*, CNCOutline>> cases = {
        {"square",
         {command(C::Move, {0, 0}), command(C::Line, {10, 0}), command(C::Line, {10, 10}), command(C::Close, {})}},
        {"cubic, two sub-paths, negative zero",
         {command(C::Move, {-0.0, 1.5}), command(C::Cubic, {1, 2, 3, 4, 5, 6}), command(C::Close, {}),
          command(C::Move, {1e-7, -3e8}), command(C::Line, {2, 2}), command(C::Close, {})}},
        {"lone moves are dropped", {command(C::Move, {1, 1}), command(C::Close, {}), command(C::Move, {2, 2})}},
        {"a line after a close starts at the sub-path's start",
         {command(C::Move, {3, 4}), command(C::Line, {9, 9}), command(C::Close, {}), command(C::Line, {5, 5})}},
        {"at the coordinate limit", {command(C::Move, {1e9, -1e9}), command(C::Line, {0, 0}), command(C::Close, {})}},
        {"a coordinate beyond the limit ends the reading",
         {command(C::Move, {0, 0}), command(C::Line, {1, 0}), command(C::Line, {2e9, 0}), command(C::Line, {1, 1})}},
        {"a cubic with a coordinate that is not a number",
         {command(C::Move, {0, 0}), command(C::Line, {1, 0}), command(C::Cubic, {1, 1, nan, 2, 3, 3}),
          command(C::Close, {})}},
        {"an endless move",
         {command(C::Move, {0, 0}), command(C::Line, {1, 0}), command(C::Close, {}), command(C::Move, {HUGE_VAL, 0}),
          command(C::Line, {5, 5})}},
    };
    for (const auto& [name, outline] : cases) {
        const ReadResult fromText = readPathText(textOf(outline), CubicOrder::ControlsFirst);
        const ReadResult fromNumbers = readOutline(outline);
        QVERIFY2(describe(fromNumbers) == describe(fromText), name);
        QVERIFY2(fromNumbers.complete == fromText.complete, name);
    }
    // Beyond the limit: what came before is kept, the rest is not.
    const ReadResult cut = readOutline(cases[5].second);
    QCOMPARE(describe(cut), QStringLiteral("M0,0 L1,0"));
    QVERIFY(!cut.complete);
}

void TstToolpathPathText::getPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closeRuns");
    QTest::addColumn<QString>("expected");

    QTest::newRow("open triangle closed by flag")
        << "M0,0;L10,0;L10,10;Z;" << true << "0:0,0 | 1:10,0 | 1:10,10 | 1:0,0";
    QTest::newRow("flag off keeps it open") << "M0,0;L10,0;L10,10;Z;" << false << "0:0,0 | 1:10,0 | 1:10,10";
    QTest::newRow("already back at start") << "M0,0;L10,0;L0,0;Z;" << true << "0:0,0 | 1:10,0 | 1:0,0";
    QTest::newRow("cubic with start point") << "M0,0;C10,0 20,0 30,30;Z;" << false << "0:0,0 | 3:0,0 10,0 20,0 30,30";
    QTest::newRow("quadratic start end control") << "M0,0;Q5,5 10,0;Z;" << false << "0:0,0 | 2:0,0 10,0 5,5";
    QTest::newRow("rounding half away from zero") << "M0.5,-0.5;L1.49,2.5;Z;" << false << "0:1,-1 | 1:1,3";
    QTest::newRow("two runs") << "M0,0;L1,0;Z;M5,5;L6,5;Z;" << false << "0:0,0 | 1:1,0 || 0:5,5 | 1:6,5";
    QTest::newRow("garbage keeps what was read")
        << "M0,0;L1,0;Z;M5,5;L6,5;#" << false << "0:0,0 | 1:1,0 || 0:5,5 | 1:6,5";
    QTest::newRow("empty") << "" << true << "";
}

void TstToolpathPathText::getPath()
{
    QFETCH(QString, text);
    QFETCH(bool, closeRuns);
    QFETCH(QString, expected);
    std::string s = text.toStdString();
    QCOMPARE(describe(PLTTools::getPath(s, closeRuns)), expected);
}

// Runs written as compact text and read back come out the same: random runs
// of moves, lines, quadratics and cubics with integer points.
void TstToolpathPathText::getPathRoundTrip()
{
    std::mt19937 rng(2024);
    auto coord = [&]() { return int32_t(int(rng() % 200001) - 100000); };
    for (int round = 0; round < 200; ++round) {
        std::vector<CNCPath> runs(1 + rng() % 4);
        std::string text;
        for (CNCPath& run : runs) {
            CNCPoint current{coord(), coord()};
            run.segments.push_back({CNCSegmentMove, {current}});
            text += "M" + std::to_string(current.x) + "," + std::to_string(current.y) + ";";
            const int pieces = 1 + int(rng() % 6);
            for (int k = 0; k < pieces; ++k) {
                const CNCPoint a{coord(), coord()}, b{coord(), coord()}, c{coord(), coord()};
                auto pt = [](CNCPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
                switch (rng() % 3) {
                case 0:
                    run.segments.push_back({CNCSegmentLine, {a}});
                    text += "L" + pt(a) + ";";
                    current = a;
                    break;
                case 1:  // control a, end b
                    run.segments.push_back({CNCSegmentQuadratic, {current, b, a}});
                    text += "Q" + pt(a) + " " + pt(b) + ";";
                    current = b;
                    break;
                default:
                    run.segments.push_back({CNCSegmentCubic, {current, a, b, c}});
                    text += "C" + pt(a) + " " + pt(b) + " " + pt(c) + ";";
                    current = c;
                    break;
                }
            }
            run.closed = rng() % 2;
            if (run.closed)
                text += "Z;";
        }
        const std::vector<CNCPath> back = PLTTools::getPath(text, false);
        QCOMPARE(describe(back), describe(runs));
        for (size_t i = 0; i < runs.size(); ++i)
            QCOMPARE(back[i].closed, runs[i].closed);
    }
}

// Random bytes, mutated and truncated valid texts: the readers must return
// (no crash; ctest's time-out catches one that hangs) and never produce
// more sub-paths than commands.
void TstToolpathPathText::anyBytesAreSafe()
{
    std::mt19937 rng(12345);
    const std::string valid = "M0,0;L400,0;C1.5e2,3 -4,5.25 6,7;L400,400;Z;M10,10;L20,20;Z;";
    const std::string alphabet = "MLCQZz0123456789.,;+-eE \n\t\r#";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        switch (i % 4) {
        case 0: {  // random bytes
            const size_t n = rng() % 64;
            for (size_t k = 0; k < n; ++k)
                text.push_back(static_cast<char>(rng() & 0xFF));
            break;
        }
        case 1: {  // random picks from the grammar's characters
            const size_t n = rng() % 80;
            for (size_t k = 0; k < n; ++k)
                text.push_back(alphabet[rng() % alphabet.size()]);
            break;
        }
        case 2:  // truncation
            text = valid.substr(0, rng() % (valid.size() + 1));
            break;
        default: {  // point mutations
            text = valid;
            for (int k = 0; k < 3; ++k)
                text[rng() % text.size()] = static_cast<char>(rng() & 0xFF);
            break;
        }
        }
        size_t letters = 0;
        for (char c : text)
            letters += (c == 'M' || c == 'L' || c == 'C' || c == 'Q') ? 1 : 0;
        for (CubicOrder order : {CubicOrder::EndFirst, CubicOrder::ControlsFirst}) {
            const ReadResult r = readPathText(text, order);
            QVERIFY2(r.subPaths.size() <= letters, text.c_str());
            for (const SubPath& s : r.subPaths) {
                QVERIFY(!s.pieces.empty());
                for (const PathPiece& p : s.pieces)
                    QVERIFY(std::fabs(p.end.x) <= kMaxCoordinate && std::fabs(p.end.y) <= kMaxCoordinate);
            }
        }
        std::string copy = text;
        const std::vector<CNCPath> runs = PLTTools::getPath(copy, true);
        for (const CNCPath& run : runs)
            QVERIFY(!run.segments.empty() && run.segments.front().kind == CNCSegmentMove);
    }
}

DORVIK_TEST_CORE_MAIN(TstToolpathPathText)
#include "tst_toolpath_pathtext.moc"
