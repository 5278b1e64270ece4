// Knot vectors, basis values and sampled B-spline curves; moving tone-curve
// points towards or away from the diagonal.
#include "TestSupport.h"

#include "RIVadirerBSpline.h"
#include "RetouchTestSupport.h"

using RIVadirer::BSpline;
using Points = BSpline::Points;

Q_DECLARE_METATYPE(std::vector<double>)

class TstRetouchBSpline : public QObject {
    Q_OBJECT

private slots:
    void knotVectors_data()
    {
        QTest::addColumn<bool>("piecewise");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("k");
        QTest::addColumn<std::vector<double>>("expected");
        QTest::newRow("quasi 4 points order 3") << false << 3 << 3 << std::vector<double>{0, 0, 0, 0.5, 1, 1, 1};
        QTest::newRow("quasi 3 points order 3") << false << 2 << 3 << std::vector<double>{0, 0, 0, 1, 1, 1};
        QTest::newRow("quasi 6 points order 3")
            << false << 5 << 3 << std::vector<double>{0, 0, 0, 0.25, 0.5, 0.75, 1, 1, 1};
        QTest::newRow("piecewise 5 points order 3")
            << true << 4 << 3 << std::vector<double>{0, 0, 0, 0.5, 0.5, 1, 1, 1};
        QTest::newRow("piecewise 4 points order 3 (not a multiple)") << true << 3 << 3 << std::vector<double>(7, 0.0);
        QTest::newRow("piecewise order 1") << true << 3 << 1 << std::vector<double>(5, 0.0);
        QTest::newRow("piecewise 7 points order 4")
            << true << 6 << 4 << std::vector<double>{0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1};
    }
    void knotVectors()
    {
        QFETCH(bool, piecewise);
        QFETCH(int, m);
        QFETCH(int, k);
        QFETCH(std::vector<double>, expected);
        const std::vector<double> knots =
            piecewise ? BSpline::u_piecewise_B_Spline(m, k) : BSpline::u_quasi_uniform(m, k);
        QCOMPARE(knots.size(), expected.size());
        for (std::size_t i = 0; i < knots.size(); ++i)
            QVERIFY2(qAbs(knots[i] - expected[i]) < 1e-12, qPrintable(QString::number(i)));
    }

    // Order 1 is the half-open indicator; the basis of order 3 over the
    // clamped knots of three points is the Bernstein basis.
    void basisValues()
    {
        const std::vector<double> knots = {0, 0, 0, 1, 1, 1};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(BSpline::baseFunction(i, 3, 1.0, knots), 0.0);
        QCOMPARE(BSpline::baseFunction(2, 1, 0.0, knots), 1.0);
        QCOMPARE(BSpline::baseFunction(2, 1, 1.0, knots), 0.0);
        const double u = 0.3;
        QVERIFY(qAbs(BSpline::baseFunction(0, 3, u, knots) - (1 - u) * (1 - u)) < 1e-12);
        QVERIFY(qAbs(BSpline::baseFunction(1, 3, u, knots) - 2 * u * (1 - u)) < 1e-12);
        QVERIFY(qAbs(BSpline::baseFunction(2, 3, u, knots) - u * u) < 1e-12);
    }

    // Three control points of order 3 make a quadratic Bézier curve.
    void quasiUniformCurve()
    {
        const Points control = {{0, 255}, {128, 127}, {255, 0}};
        Points curve = {{9, 9}};
        BSpline::quasi_uniform_spline(control, curve, 3, 256);
        QCOMPARE(int(curve.size()), 256);
        QCOMPARE(curve.front(), control.front());
        for (int s : {64, 128, 255}) {
            const double u = s / 256.0;
            const double bx = (1 - u) * (1 - u) * 0 + 2 * u * (1 - u) * 128 + u * u * 255;
            const double by = (1 - u) * (1 - u) * 255 + 2 * u * (1 - u) * 127 + u * u * 0;
            QVERIFY2(qAbs(curve[std::size_t(s)].x - bx) < 1e-3 && qAbs(curve[std::size_t(s)].y - by) < 1e-3,
                     qPrintable(QString::number(s)));
        }
        QVERIFY(curve.back().x < 255.f);  // u = 1 is never sampled
    }

    void piecewiseAndUniformCurves()
    {
        Points curve;
        // Four points cannot be cut into order-3 pieces: every sample is (0, 0).
        BSpline::piecewise_spline({{10, 10}, {20, 40}, {30, 10}, {40, 40}}, curve, 3, 8);
        QCOMPARE(int(curve.size()), 8);
        for (const auto& p : curve)
            QCOMPARE(p, cv::Point_<float>(0, 0));
        // Five points, two quadratic pieces meeting at the middle point.
        BSpline::piecewise_spline({{0, 0}, {10, 20}, {20, 0}, {30, 20}, {40, 0}}, curve, 3, 4);
        QCOMPARE(int(curve.size()), 4);
        QCOMPARE(curve[0], cv::Point_<float>(0, 0));
        QCOMPARE(curve[2], cv::Point_<float>(20, 0));  // u = 0.5 starts the second piece

        // Uniform knots: about steps · (n − k + 2) / (n + 1) samples.
        BSpline::uniform_spline({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}, curve, 3, 60);
        QVERIFY2(qAbs(int(curve.size()) - 60 * 4 / 6) <= 1, qPrintable(QString::number(curve.size())));
        // Order above the point count leaves an empty range.
        BSpline::uniform_spline({{0, 0}, {10, 0}}, curve, 4, 10);
        QVERIFY(curve.empty());
    }

    void beta_data()
    {
        QTest::addColumn<double>("beta");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("ex");
        QTest::addColumn<float>("ey");
        QTest::newRow("half of the origin") << 0.5 << 0.f << 0.f << 63.75f << 63.75f;
        QTest::newRow("on the diagonal") << 0.5 << 100.f << 155.f << 100.f << 155.f;
        QTest::newRow("doubled") << 2.0 << 200.f << 200.f << 272.5f << 272.5f;
        QTest::newRow("y raised to 0, x free") << 3.0 << 0.f << 100.f << -155.f << 0.f;
        QTest::newRow("beta 1 changes nothing") << 1.0 << 12.f << 34.f << 12.f << 34.f;
    }
    void beta()
    {
        QFETCH(double, beta);
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(float, ex);
        QFETCH(float, ey);
        Points points = {{x, y}};
        BSpline::set_bline_beta(points, beta);
        QCOMPARE(points[0].x, ex);
        QCOMPARE(points[0].y, ey);
    }

    // Counts below 1 would never finish; orders below 1 never end the
    // recursion; indices past the knots would read outside them.
    void refusedInputs()
    {
        using retouchtest::refuses;
        Points curve = {{1, 1}};
        const Points control = {{0, 0}, {10, 10}, {20, 0}};
        QVERIFY(refuses([&] { BSpline::quasi_uniform_spline(control, curve, 3, 0); }));
        QVERIFY(refuses([&] { BSpline::piecewise_spline(control, curve, 3, -5); }));
        QVERIFY(refuses([&] { BSpline::uniform_spline(control, curve, 3, 0); }));
        QVERIFY(refuses([&] { BSpline::quasi_uniform_spline(control, curve, 0, 10); }));
        QCOMPARE(int(curve.size()), 1);  // untouched by the refusals
        QVERIFY(refuses([] { BSpline::baseFunction(4, 3, 0.5, {0, 0, 0, 1, 1, 1}); }));
        QVERIFY(refuses([] { BSpline::baseFunction(-1, 1, 0.5, {0, 1}); }));
        QVERIFY(refuses([] { BSpline::u_quasi_uniform(-1, 3); }));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchBSpline)
#include "tst_retouch_bspline.moc"
