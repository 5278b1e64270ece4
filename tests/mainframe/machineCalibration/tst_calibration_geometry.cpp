// The arithmetic of the calibration sheet and its jobs: scan rectangle, mat
// check, feed length, radius correction, check-run offsets, K7 packets, the
// closing pen-up move and the K8 sheet positions.

#include "TestSupport.h"

#include "CalibrationGeometry.h"

namespace {

using namespace calibration;

STRUCT_BASE_PLATE_DATA mat(double width, double height, double side, double topBottom)
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.width = width;
    plate.height = height;
    plate.border = {side, topBottom, side, topBottom};
    return plate;
}

STRUCT_PAPER_DATA paper(double width, double height, double border)
{
    STRUCT_PAPER_DATA sheet;
    sheet.width = width;
    sheet.height = height;
    sheet.border = {border, border, border, border};
    return sheet;
}

QList<QByteArray> packets(int length, int link)
{
    const QByteArray job(length, 'x');
    return k7JobPackets(
        job, link, [](const QString& name, int size) { return name.toLatin1() + ':' + QByteArray::number(size); },
        [](const QByteArray& chunk, int index) {
            return QByteArray::number(index) + '/' + QByteArray::number(chunk.size());
        });
}

}  // namespace

class TestCalibrationGeometry : public QObject {
    Q_OBJECT
private slots:
    void scanRectangleIsTruncatedPerValue()
    {
        // 24.13 - 2 x 1.265 - 21 + 1.25 is 1.85 cm, just below 740 units.
        QCOMPARE(scanRect(mat(24.13, 35.56, 1.265, 1.0), paper(21, 29.7, 1.25)), (ScanRect{739, 500, 7400, 10880}));
        STRUCT_PAPER_DATA letter = paper(21.6, 27.9, 1.0);
        letter.border.right = 1.5;
        QCOMPARE(scanRect(mat(30.48, 30.48, 1.0, 1.0), letter),
                 (ScanRect{int((30.48 - 2 - 21.6 + 1.5) * 400), 400, int((21.6 - 2.5) * 400), int(25.9 * 400)}));
    }

    void matCheckUsesTheUsableRectangleInMachineUnits()
    {
        const QSizeF size = usableMatSize(mat(24.13, 35.56, 1.265, 2.54));
        QCOMPARE(size.width(), 8640.0);
        QCOMPARE(size.height(), 12192.0);
        // Two decimals only.
        const QSizeF odd = usableMatSize(mat(10.0001, 10.0, 0.0, 0.0));
        QCOMPARE(odd.width(), 4000.04);
    }

    void feedLength_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("sent");
        QTest::newRow("A4, top border 1.0") << 29.7 << 1.0 << 307;
        QTest::newRow("A4, top border 2.5") << 29.7 << 2.5 << 322;
        QTest::newRow("Letter, no border") << 27.9 << 0.0 << 279;
    }
    void feedLength()
    {
        QFETCH(double, height);
        QFETCH(double, top);
        QFETCH(int, sent);
        QCOMPARE(int(calibration::feedLength(height, top)), sent);
    }

    void radiusCorrection_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<float>("adjust");
        QTest::addColumn<int>("written");
        QTest::newRow("line 1") << 100 << 0.6f << 106;
        QTest::newRow("line 3") << 100 << 0.2f << 102;
        QTest::newRow("line 4 keeps it") << 100 << 0.0f << 100;
        QTest::newRow("line 7") << 100 << -0.6f << 94;
        QTest::newRow("never below zero") << 3 << -0.6f << 0;
    }
    void radiusCorrection()
    {
        QFETCH(int, radius);
        QFETCH(float, adjust);
        QFETCH(int, written);
        QCOMPARE(correctedRadius(radius, adjust), written);
    }

    void checkRunOffsets_data()
    {
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<double>("xval");
        QTest::addColumn<double>("yval");
        QTest::addColumn<int>("nx");
        QTest::addColumn<int>("ny");
        QTest::newRow("line 1 and letter A") << 0 << 0 << 1.6 << -1.6 << 1600 << 63936;
        QTest::newRow("zero lines keep the offsets") << 250 << -300 << 0.0 << 0.0 << 250 << 65236;
        QTest::newRow("no choice") << 0 << 0 << 0.0 << 0.0 << 0 << 0;
        QTest::newRow("above the 16-bit range") << 32000 << 0 << 1.6 << 0.0 << 32767 << 0;
        QTest::newRow("below the 16-bit range") << 0 << -32000 << 0.0 << -1.6 << 0 << 32768;
    }
    void checkRunOffsets()
    {
        QFETCH(int, x0);
        QFETCH(int, y0);
        QFETCH(double, xval);
        QFETCH(double, yval);
        QFETCH(int, nx);
        QFETCH(int, ny);
        const QPair<int, int> sent = calibration::checkRunOffsets(x0, y0, xval, yval);
        QCOMPARE(sent.first, nx);
        QCOMPARE(sent.second, ny);
    }

    void k7Packages_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("link");
        QTest::addColumn<QList<QByteArray>>("expected");
        QTest::newRow("300 bytes in 200-byte chunks")
            << 300 << 0 << QList<QByteArray>{"Dorvik_CUT_FILE_:300", "2/200", "0/100"};
        QTest::newRow("300 bytes over the HID link")
            << 300 << 4
            << QList<QByteArray>{
                   "Dorvik_CUT_FILE_:300", "2/41", "3/41", "4/41", "5/41", "6/41", "7/41", "8/41", "0/13"};
        QTest::newRow("one chunk") << 50 << 0 << QList<QByteArray>{"Dorvik_CUT_FILE_:50", "0/50"};
    }
    void k7Packages()
    {
        QFETCH(int, length);
        QFETCH(int, link);
        QFETCH(QList<QByteArray>, expected);
        QCOMPARE(packets(length, link), expected);
    }

    void k7PackageIndicesWrapAfter255()
    {
        const QList<QByteArray> full = packets(255 * 200, 0);
        QCOMPARE(full.size(), 256);
        QCOMPARE(full.at(1), QByteArray("2/200"));
        QCOMPARE(full.at(254), QByteArray("255/200"));
        QCOMPARE(full.last(), QByteArray("0/200"));
        const QList<QByteArray> more = packets(256 * 200, 0);
        QCOMPARE(more.at(254), QByteArray("255/200"));
        QCOMPARE(more.at(255), QByteArray("2/200"));
        QCOMPARE(more.last(), QByteArray("0/200"));
    }

    void closingPenUp_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<int>("count");
        QTest::newRow("ends cutting") << "PU0,0;PD100,200;"
                                      << "PU0,0;PD100,200;PU100,200;" << 2;
        QTest::newRow("ends with pen up") << "PD1,1;PU5,5;"
                                          << "PD1,1;PU5,5;" << 2;
        QTest::newRow("empty") << ""
                               << "" << 0;
    }
    void closingPenUp()
    {
        QFETCH(QString, text);
        QFETCH(QString, closed);
        QFETCH(int, count);
        int n = -1;
        QCOMPARE(closeWithPenUp(text, &n), closed);
        QCOMPARE(n, count);
    }

    void k8SheetPositions()
    {
        const double left = 1.25 * kPointsPerCm;
        const double top = 1.25 * kPointsPerCm;
        QVERIFY(qAbs(k8NumberedTickX(left, 0) / kPointsPerCm - 2.09) < 1e-9);
        QVERIFY(qAbs(k8NumberedCutX(left, 0, 1.6) / kPointsPerCm - 1.93) < 1e-9);
        QCOMPARE(k8NumberedCutX(left, 8, 0.0), k8NumberedTickX(left, 8));
        // Line 16 (offset -1.4 mm) lies 1.4 mm right of its ticks.
        QVERIFY(qAbs((k8NumberedCutX(left, 15, -1.4) - k8NumberedTickX(left, 15)) / kPointsPerCm - 0.14) < 1e-9);
        const QPointF square = k8CheckSquareOrigin(left, top);
        QVERIFY(qAbs(square.x() / kPointsPerCm - 1.82) < 1e-9);
        QVERIFY(qAbs(square.y() / kPointsPerCm - 11.24) < 1e-9);
        // Letter P is 1.4 cm above the bottom marks, pitch 1.2 cm upwards.
        const double height = 29.7 * kPointsPerCm;
        QVERIFY(qAbs((height - top - k8LetteredTickY(height, top, 0)) / kPointsPerCm - 1.4) < 1e-9);
        QVERIFY(qAbs((k8LetteredTickY(height, top, 0) - k8LetteredTickY(height, top, 1)) / kPointsPerCm - 1.2) < 1e-9);
    }

    void pathsMapIntoMachineUnits()
    {
        QPainterPath path;
        path.moveTo(28.35, 0);
        path.lineTo(28.35, 56.7);
        const QPainterPath mapped = toMachineUnits(path);
        QCOMPARE(mapped.elementAt(0).x, 400.0);
        QCOMPARE(mapped.elementAt(1).y, 800.0);
    }
};

DORVIK_TEST_MAIN(TestCalibrationGeometry)
#include "tst_calibration_geometry.moc"
