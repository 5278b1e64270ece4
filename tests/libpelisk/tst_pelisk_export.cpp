// The tracer library as an outside program uses it: libpelisk.so loaded with
// dlopen, convert_image_to_svg_cc called by name on pictures written into a
// temporary folder, standard output and error captured at their file
// descriptors.
#include "TestSupport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

inline uint qHash(const QPoint& p, uint seed = 0)
{
    return ::qHash(qMakePair(p.x(), p.y()), seed);
}

namespace {

using ConvertFn = int32_t (*)(const char*, const char*, const char*, const char*, const char*, int64_t, double, int64_t,
                              int64_t, int64_t, int64_t, int64_t, int64_t, const char*);

struct Call {
    QByteArray input;
    QByteArray output;
    QByteArray colorMode = "binary";
    QByteArray layering = "stacked";
    QByteArray traceMode = "none";
    qint64 speckle = 0;
    double segmentLength = -1;
    qint64 colorBits = -1;
    qint64 layerGap = -1;
    qint64 cornerAngle = -1;
    qint64 maxIterations = -1;
    qint64 spliceAngle = -1;
    qint64 decimals = -1;
    QByteArray fill = "#000000";
    bool nullFill = false;
    bool nullInput = false;
};

struct Outcome {
    int result = 0;
    QByteArray out;
    QByteArray err;
};

// A picture of w x h with the given rows: '#' black, 'r', 'g', 'b' opaque
// colours, ' ' transparent, anything else white.
QImage drawn(const QStringList& rows)
{
    QImage image(rows.first().size(), rows.size(), QImage::Format_RGBA8888);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].size(); ++x) {
            const QChar c = rows[y][x];
            QColor color = Qt::white;
            if (c == '#')
                color = Qt::black;
            else if (c == 'r')
                color = QColor(200, 30, 30);
            else if (c == 'g')
                color = QColor(30, 160, 40);
            else if (c == 'b')
                color = QColor(20, 40, 190);
            else if (c == ' ')
                color = QColor(0, 0, 0, 0);
            image.setPixelColor(x, y, color);
        }
    return image;
}

QStringList canvas(int w, int h, QChar fill = '.')
{
    return QStringList(QVector<QString>(h, QString(w, fill)).toList());
}

void paint(QStringList& rows, int left, int top, int right, int bottom, QChar c)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            rows[y][x] = c;
}

// Pixels whose centres lie inside the path data (non-zero winding), for
// integer polygon data "M x,y L x,y ... Z" moved by the translation.
QSet<QPoint> rasterise(const QString& line, int w, int h)
{
    static const QRegularExpression parts("d=\"([^\"]*)\".*translate\\(([-0-9.]+),([-0-9.]+)\\)");
    const auto match = parts.match(line);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double tx = match.captured(2).toDouble();
    const double ty = match.captured(3).toDouble();
    for (const QString& command : match.captured(1).split(' ', Qt::SkipEmptyParts)) {
        if (command == "Z") {
            path.closeSubpath();
            continue;
        }
        const QStringList xy = command.mid(1).split(',');
        const QPointF p(xy[0].toDouble() + tx, xy[1].toDouble() + ty);
        if (command.startsWith('M'))
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    QSet<QPoint> covered;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (path.contains(QPointF(x + 0.5, y + 0.5)))
                covered.insert(QPoint(x, y));
    return covered;
}

QStringList pathLines(const QByteArray& text)
{
    QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
    lines.removeAll("<g>");
    lines.removeAll("</g>");
    return lines;
}

}  // namespace

class TestPeliskExport : public QObject {
    Q_OBJECT

    ConvertFn m_convert = nullptr;
    void* m_library = nullptr;
    QTemporaryDir m_dir;

    QString file(const QString& name) const { return m_dir.filePath(name); }

    QByteArray save(const QImage& image, const QString& name, const char* format = "PNG")
    {
        const QString path = file(name);
        if (!image.save(path, format))
            qFatal("cannot write %s", qPrintable(path));
        return QFile::encodeName(path);
    }

    // Calls the export with standard output and error redirected into files.
    Outcome run(const Call& call)
    {
        const QString outPath = file("stdout.txt");
        const QString errPath = file("stderr.txt");
        std::fflush(stdout);
        std::fflush(stderr);
        const int savedOut = dup(1);
        const int savedErr = dup(2);
        const int outFd = ::open(QFile::encodeName(outPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = ::open(QFile::encodeName(errPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(outFd, 1);
        dup2(errFd, 2);
        Outcome outcome;
        outcome.result =
            m_convert(call.nullInput ? nullptr : call.input.constData(), call.output.constData(),
                      call.colorMode.constData(), call.layering.constData(), call.traceMode.constData(), call.speckle,
                      call.segmentLength, call.colorBits, call.layerGap, call.cornerAngle, call.maxIterations,
                      call.spliceAngle, call.decimals, call.nullFill ? nullptr : call.fill.constData());
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut, 1);
        dup2(savedErr, 2);
        ::close(savedOut);
        ::close(savedErr);
        ::close(outFd);
        ::close(errFd);
        QFile out(outPath), err(errPath);
        out.open(QIODevice::ReadOnly);
        err.open(QIODevice::ReadOnly);
        outcome.out = out.readAll();
        outcome.err = err.readAll();
        return outcome;
    }

    QByteArray contents(const QByteArray& path)
    {
        QFile f(QFile::decodeName(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QByteArray expectedErrors(const QByteArray& input, const QByteArray& output, const QByteArray& failure = {})
    {
        QByteArray text =
            "in to convert image to SVG: \"" + input + "\"\nout to convert image to SVG: \"" + output + "\"\n";
        if (!failure.isEmpty())
            text += "Error converting image to SVG: \"" + failure + "\"\n";
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QByteArray library = qgetenv("PELISK_LIBRARY");
        QVERIFY2(!library.isEmpty(), "PELISK_LIBRARY names the built library");
        m_library = dlopen(library.constData(), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(m_library, dlerror());
        m_convert = reinterpret_cast<ConvertFn>(dlsym(m_library, "convert_image_to_svg_cc"));
        QVERIFY(m_convert);
        // Nothing else of the library is visible.
        QVERIFY(!dlsym(m_library, "_ZN6pelisk9converter20convert_image_to_svgENS0_15ConverterConfigE"));
    }

    void cleanupTestCase()
    {
        if (m_library)
            dlclose(m_library);
    }

    void exactDocuments_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("traceMode");
        QTest::addColumn<int>("speckle");
        QTest::addColumn<QByteArray>("document");
        QStringList pixel = canvas(10, 10);
        pixel[7][5] = '#';
        QTest::newRow("one dark pixel, mode none")
            << pixel << QByteArray("none") << 0
            << QByteArray(
                   "<g>\n<path d=\"M0,0 L1,0 L1,1 L0,1 Z \" fill=\"#000000\" transform=\"translate(5,7)\"/>\n</g>\n");
        QTest::newRow("one dark pixel, polygon: start corner twice")
            << pixel << QByteArray("polygon") << 0
            << QByteArray("<g>\n<path d=\"M0,0 Z \" fill=\"#000000\" transform=\"translate(5,7)\"/>\n</g>\n");
        QStringList ring = canvas(12, 8);
        paint(ring, 4, 2, 7, 5, '#');
        ring[3][5] = '.';
        QTest::newRow("ring at an offset, speckle 2")
            << ring << QByteArray("none") << 2
            << QByteArray(
                   "<g>\n<path d=\"M0,0 L3,0 L3,3 L0,3 Z M1,1 L1,2 L2,2 L2,1 Z \" fill=\"#000000\" "
                   "transform=\"translate(4,2)\"/>\n</g>\n");
        QTest::newRow("all white") << canvas(6, 4) << QByteArray("none") << 0 << QByteArray("<g>\n</g>\n");
        QStringList specks = canvas(12, 8);
        specks[0][0] = '#';
        paint(specks, 5, 2, 9, 6, '#');
        QTest::newRow("speckle 0 keeps single pixels")
            << specks << QByteArray("none") << 0
            << QByteArray(
                   "<g>\n<path d=\"M0,0 L1,0 L1,1 L0,1 Z \" fill=\"#000000\" transform=\"translate(0,0)\"/>\n"
                   "<path d=\"M0,0 L4,0 L4,4 L0,4 Z \" fill=\"#000000\" transform=\"translate(5,2)\"/>\n</g>\n");
        QTest::newRow("negative speckle is 4: under 16 pixels dropped")
            << specks << QByteArray("none") << -1
            << QByteArray(
                   "<g>\n<path d=\"M0,0 L4,0 L4,4 L0,4 Z \" fill=\"#000000\" transform=\"translate(5,2)\"/>\n</g>\n");
    }
    void exactDocuments()
    {
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, traceMode);
        QFETCH(int, speckle);
        QFETCH(QByteArray, document);
        Call call;
        call.input = save(drawn(rows), "exact.png");
        call.output = QFile::encodeName(file("exact.svg"));
        call.traceMode = traceMode;
        call.speckle = speckle;
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, 0);
        QCOMPARE(contents(call.output), document);
        QCOMPARE(outcome.err, expectedErrors(call.input, call.output));
        QCOMPARE(outcome.out, QByteArray());
    }

    void missingInput()
    {
        Call call;
        call.input = QFile::encodeName(file("nowhere.png"));
        call.output = QFile::encodeName(file("kept.svg"));
        QFile kept(file("kept.svg"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("earlier work");
        kept.close();
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, -1);
        QCOMPARE(outcome.out, QByteArray("文件没有找到\n"));
        QCOMPARE(outcome.err, expectedErrors(call.input, call.output, "No image file found at specified input path"));
        QCOMPARE(contents(call.output), QByteArray("earlier work"));
    }

    void unreadableInput()
    {
        if (geteuid() == 0)
            QSKIP("file modes do not stop root");
        Call call;
        call.input = save(drawn(canvas(3, 3)), "locked.png");
        call.output = QFile::encodeName(file("locked.svg"));
        QVERIFY(::chmod(call.input.constData(), 0) == 0);
        const Outcome outcome = run(call);
        QCOMPARE(outcome.out, QByteArray("没有权限访问文件\n"));
        QCOMPARE(outcome.result, -1);
    }

    void otherOpenProblem()
    {
        Call call;
        call.input = save(drawn(canvas(3, 3)), "plain.png") + "/inside.png";
        call.output = QFile::encodeName(file("other.svg"));
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, -1);
        QVERIFY2(outcome.out.startsWith("打开文件时遇到了其他问题: Os { code: 20, kind: NotADirectory, message: "),
                 outcome.out.constData());
        QVERIFY(outcome.out.endsWith(" }\n"));
    }

    void missingOutputFolder()
    {
        QStringList rows = canvas(4, 4);
        rows[1][1] = '#';
        Call call;
        call.input = save(drawn(rows), "ok.png");
        call.output = QFile::encodeName(file("no/such/folder/out.svg"));
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, -1);
        QCOMPARE(outcome.err, expectedErrors(call.input, call.output, "Cannot create output file."));
        QVERIFY(!QFile::exists(file("no")));
    }

    void fileNamesAndFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("read");
        QTest::newRow("upper-case extension") << "UPPER.PNG" << QByteArray("PNG") << true;
        QTest::newRow("png named .dat") << "picture.dat" << QByteArray("PNG") << false;
        QTest::newRow("png named .jpg") << "picture.jpg" << QByteArray("PNG") << false;
        QTest::newRow("bmp") << "picture.bmp" << QByteArray("BMP") << true;
        QTest::newRow("jpeg") << "picture.jpeg" << QByteArray("JPEG") << true;
        QTest::newRow("tiff") << "picture.tif" << QByteArray("TIFF") << true;
        QTest::newRow("webp") << "picture.webp" << QByteArray("WEBP") << true;
        QTest::newRow("pgm") << "picture.pgm" << QByteArray("PGM") << true;
    }
    void fileNamesAndFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, read);
        QStringList rows = canvas(8, 8);
        paint(rows, 2, 2, 6, 6, '#');
        Call call;
        call.input = save(drawn(rows), name, format.constData());
        call.output = QFile::encodeName(file(name + ".svg"));
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, read ? 0 : -1);
        if (read)
            QVERIFY(contents(call.output).contains("transform=\"translate(2,2)\""));
        else
            QVERIFY(outcome.err.endsWith(
                "Error converting image to SVG: \"No image file found at specified input path\"\n"));
    }

    // Formats read by the library's own readers, written here byte by byte.
    void ownReaders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // 2 x 1: a black and a white pixel.
        QByteArray farbfeld("farbfeld\0\0\0\2\0\0\0\1", 16);
        farbfeld += QByteArray(6, '\0') + QByteArray(2, '\xff') + QByteArray(8, '\xff');
        QTest::newRow("farbfeld") << "two.ff" << farbfeld;
        QTest::newRow("farbfeld, long name") << "two.farbfeld" << farbfeld;
        QTest::newRow("pam") << "two.pam"
                             << QByteArray("P7\nWIDTH 2\nHEIGHT 1\nDEPTH 3\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n")
                                    + QByteArray(3, '\0') + QByteArray(3, '\xff');
        QByteArray dds(128, '\0');
        dds.replace(0, 4, "DDS ");
        dds[4] = 124;
        dds[12] = 1;     // height
        dds[16] = 2;     // width
        dds[76] = 32;    // pixel format size
        dds[80] = 0x40;  // RGB
        dds[88] = 32;    // bits
        dds[92] = '\0';
        dds[93] = '\0';
        dds[94] = '\xff';   // red mask 0x00ff0000
        dds[97] = '\xff';   // green mask 0x0000ff00
        dds[100] = '\xff';  // blue mask 0x000000ff
        dds += QByteArray(4, '\0') + QByteArray(4, '\xff');
        QTest::newRow("dds") << "two.dds" << dds;
    }
    void ownReaders()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        Call call;
        call.input = QFile::encodeName(file(name));
        call.output = QFile::encodeName(file(name + ".svg"));
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, 0);
        QCOMPARE(
            contents(call.output),
            QByteArray(
                "<g>\n<path d=\"M0,0 L1,0 L1,1 L0,1 Z \" fill=\"#000000\" transform=\"translate(0,0)\"/>\n</g>\n"));
        // Cut short, the same bytes are a damaged picture.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes.left(bytes.size() - 3));
        f.close();
        QCOMPARE(run(call).result, -1);
    }

    // Only the exact words select: anything else is colour, stacked, spline.
    void modeWords_data()
    {
        QTest::addColumn<QByteArray>("colorMode");
        QTest::addColumn<int>("paths");
        QTest::newRow("binary") << QByteArray("binary") << 1;
        QTest::newRow("Binary") << QByteArray("Binary") << 2;
        QTest::newRow("binary and a space") << QByteArray("binary ") << 2;
        QTest::newRow("invalid UTF-8") << QByteArray("bin\xff\xfe") << 2;
    }
    void modeWords()
    {
        QFETCH(QByteArray, colorMode);
        QFETCH(int, paths);
        QStringList rows = canvas(20, 20);
        paint(rows, 7, 7, 13, 13, '#');
        Call call;
        call.input = save(drawn(rows), "modes.png");
        call.output = QFile::encodeName(file("modes.svg"));
        call.colorMode = colorMode;
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, 0);
        QCOMPARE(pathLines(contents(call.output)).size(), paths);
    }

    // Three colours, stacked and cut out: the background first, then the
    // layers; stacked, the background covers everything; cut out, no two
    // paths share a pixel and together they cover the picture.
    void layerings_data()
    {
        QTest::addColumn<QByteArray>("layering");
        QTest::newRow("stacked") << QByteArray("stacked");
        QTest::newRow("cutout") << QByteArray("cutout");
    }
    void layerings()
    {
        QFETCH(QByteArray, layering);
        QStringList rows = canvas(30, 30);
        paint(rows, 3, 3, 13, 13, 'r');
        paint(rows, 16, 16, 26, 26, 'b');
        Call call;
        call.input = save(drawn(rows), "three.png");
        call.output = QFile::encodeName(file("three-" + layering + ".svg"));
        call.colorMode = "color";
        call.layering = layering;
        call.speckle = -1;
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, 0);
        const QStringList lines = pathLines(contents(call.output));
        QCOMPARE(lines.size(), 3);
        QList<QSet<QPoint>> covered;
        for (const QString& line : lines)
            covered.append(rasterise(line, 30, 30));
        QSet<QPoint> red, blue;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                if (rows[y][x] == 'r')
                    red.insert(QPoint(x, y));
                if (rows[y][x] == 'b')
                    blue.insert(QPoint(x, y));
            }
        QCOMPARE(covered[1].size() + covered[2].size(), 200);
        QVERIFY((covered[1] == red && covered[2] == blue) || (covered[1] == blue && covered[2] == red));
        if (layering == "stacked") {
            QCOMPARE(covered[0].size(), 900);
        } else {
            QCOMPARE(covered[0].size(), 700);
            QVERIFY(!covered[0].intersects(covered[1]));
            QVERIFY(!covered[0].intersects(covered[2]));
            QVERIFY(!covered[1].intersects(covered[2]));
        }
    }

    // Transparent pixels are keyed out: no path covers them.
    void transparentBackground()
    {
        QStringList rows = canvas(20, 20, ' ');
        paint(rows, 6, 6, 14, 14, '#');
        Call call;
        call.input = save(drawn(rows), "cutout.png");
        call.output = QFile::encodeName(file("cutout.svg"));
        call.colorMode = "color";
        call.speckle = 2;
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, 0);
        const QStringList lines = pathLines(contents(call.output));
        QVERIFY(!lines.isEmpty());
        for (const QString& line : lines)
            for (const QPoint& p : rasterise(line, 20, 20))
                QCOMPARE(rows[p.y()][p.x()], QChar('#'));
    }

    // A picture holding all six fixed key candidates gets a random key.
    void fixedKeyCandidatesTaken()
    {
        QImage image = drawn(canvas(12, 6, ' '));
        const QColor fixed[] = {QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),
                                QColor(255, 255, 0), QColor(0, 255, 255), QColor(255, 0, 255)};
        for (int k = 0; k < 6; ++k)
            image.setPixelColor(2 * k, 0, fixed[k]);
        Call call;
        call.input = save(image, "candidates.png");
        call.output = QFile::encodeName(file("candidates.svg"));
        call.colorMode = "color";
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, 0);
        QVERIFY(contents(call.output).startsWith("<g>\n"));
    }

    // Values outside the accepted ranges end in -1 and one error line.
    void refusedArguments_data()
    {
        QTest::addColumn<QByteArray>("colorMode");
        QTest::addColumn<QByteArray>("fill");
        QTest::addColumn<int>("colorBits");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<bool>("nullFill");
        QTest::addColumn<QByteArray>("failure");
        QTest::newRow("fill too short") << QByteArray("binary") << QByteArray("#12345") << -1 << -1 << false
                                        << QByteArray(
                                               "fill colour must be \\\"#\\\" followed by six hexadecimal digits");
        QTest::newRow("fill not hexadecimal")
            << QByteArray("binary") << QByteArray("#GG0000") << -1 << -1 << false
            << QByteArray("fill colour must be \\\"#\\\" followed by six hexadecimal digits");
        QTest::newRow("no fill") << QByteArray("binary") << QByteArray() << -1 << -1 << true
                                 << QByteArray("fill colour is required");
        QTest::newRow("colour bits 0") << QByteArray("color") << QByteArray("#000000") << 0 << -1 << false
                                       << QByteArray("assertion failed: is_same_color_a < 8");
        QTest::newRow("no smoothing iterations") << QByteArray("binary") << QByteArray("#000000") << -1 << 0 << false
                                                 << QByteArray("assertion failed: max_iterations > 0");
    }
    void refusedArguments()
    {
        QFETCH(QByteArray, colorMode);
        QFETCH(QByteArray, fill);
        QFETCH(int, colorBits);
        QFETCH(int, iterations);
        QFETCH(bool, nullFill);
        QFETCH(QByteArray, failure);
        QStringList rows = canvas(12, 12);
        paint(rows, 3, 3, 9, 9, '#');
        Call call;
        call.input = save(drawn(rows), "refused.png");
        call.output = QFile::encodeName(file("refused.svg"));
        QFile::remove(file("refused.svg"));
        call.colorMode = colorMode;
        call.traceMode = iterations == 0 ? "spline" : "none";
        call.fill = fill;
        call.nullFill = nullFill;
        call.colorBits = colorBits;
        call.maxIterations = iterations;
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, -1);
        QVERIFY2(outcome.err.endsWith("Error converting image to SVG: \"" + failure + "\"\n"), outcome.err.constData());
        QVERIFY(!QFile::exists(file("refused.svg")));
    }

    void nullPathAndEmptyResultWithBadFill()
    {
        Call call;
        call.nullInput = true;
        call.output = QFile::encodeName(file("null.svg"));
        Outcome outcome = run(call);
        QCOMPARE(outcome.result, -1);
        QCOMPARE(outcome.err, QByteArray("Error converting image to SVG: \"input and output paths are required\"\n"));
        // The fill colour is read only when a path is written.
        call.nullInput = false;
        call.input = save(drawn(canvas(4, 4)), "white.png");
        call.fill = "nonsense";
        outcome = run(call);
        QCOMPARE(outcome.result, 0);
        QCOMPARE(contents(call.output), QByteArray("<g>\n</g>\n"));
    }

    void quotedPaths()
    {
        Call call;
        call.input = QFile::encodeName(file("tab\there \"q\" \\ \x01.png"));
        call.output = QFile::encodeName(file("out.svg"));
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, -1);
        const QByteArray folder = QFile::encodeName(m_dir.path());
        QVERIFY2(outcome.err.startsWith("in to convert image to SVG: \"" + folder
                                        + "/tab\\there \\\"q\\\" \\\\ \\u{1}.png\"\n"),
                 outcome.err.constData());
    }

    // Spline numbers: unrounded, whole, or three decimals; translate numbers
    // are never rounded.
    void decimals_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("numberPattern");
        QTest::newRow("-1: shortest exact") << -1 << "^-?\\d+(\\.\\d+)?$";
        QTest::newRow("0: whole") << 0 << "^-?\\d+$";
        QTest::newRow("3: at most three") << 3 << "^-?\\d+(\\.\\d{1,3})?$";
    }
    void decimals()
    {
        QFETCH(int, decimals);
        QFETCH(QString, numberPattern);
        QStringList rows = canvas(24, 24);
        paint(rows, 3, 3, 21, 21, '#');
        for (int y = 3; y < 9; ++y)
            for (int x = 3; x < 9 - (y - 3); ++x)
                rows[y][x] = '.';  // a slanted corner to smooth
        Call call;
        call.input = save(drawn(rows), "smooth.png");
        call.output = QFile::encodeName(file(QString("smooth%1.svg").arg(decimals)));
        call.traceMode = "spline";
        call.decimals = decimals;
        const Outcome outcome = run(call);
        QCOMPARE(outcome.result, 0);
        const QStringList lines = pathLines(contents(call.output));
        QCOMPARE(lines.size(), 1);
        static const QRegularExpression parts(
            "^<path d=\"M0 0 (.*)Z \" fill=\"#000000\" transform=\"translate\\(([^,]+),([^)]+)\\)\"/>$");
        const auto match = parts.match(lines[0]);
        QVERIFY2(match.hasMatch(), qPrintable(lines[0]));
        const QRegularExpression number(numberPattern);
        bool sawFraction = false;
        for (const QString& item : match.captured(1).split(' ', Qt::SkipEmptyParts)) {
            const QString value = item.startsWith('C') ? item.mid(1) : item;
            QVERIFY2(number.match(value).hasMatch(), qPrintable(value));
            sawFraction = sawFraction || value.contains('.');
        }
        if (decimals != 0)
            QVERIFY(sawFraction);
        // The first point of the outline, written in full.
        QVERIFY(!match.captured(2).isEmpty());
    }

    // Two threads converting different files at once write what sequential
    // runs write.
    void concurrentConversions()
    {
        QStringList first = canvas(40, 30);
        paint(first, 5, 5, 20, 25, 'r');
        paint(first, 25, 3, 36, 12, 'b');
        QStringList second = canvas(30, 40);
        paint(second, 2, 10, 28, 18, 'g');
        paint(second, 8, 25, 14, 35, '#');
        Call a;
        a.input = save(drawn(first), "first.png");
        a.colorMode = "color";
        a.traceMode = "spline";
        a.speckle = -1;
        Call b = a;
        b.input = save(drawn(second), "second.png");
        b.layering = "cutout";
        const auto convert = [this](const Call& call, const QString& name) {
            return m_convert(call.input.constData(), QFile::encodeName(file(name)).constData(),
                             call.colorMode.constData(), call.layering.constData(), call.traceMode.constData(),
                             call.speckle, -1, -1, -1, -1, -1, -1, -1, "#123456");
        };
        int ra = -2, rb = -2;
        std::thread ta([&] { ra = convert(a, "first-together.svg"); });
        std::thread tb([&] { rb = convert(b, "second-together.svg"); });
        ta.join();
        tb.join();
        QCOMPARE(ra, 0);
        QCOMPARE(rb, 0);
        QCOMPARE(convert(a, "first-alone.svg"), 0);
        QCOMPARE(convert(b, "second-alone.svg"), 0);
        const auto read = [this](const QString& name) { return contents(QFile::encodeName(file(name))); };
        QVERIFY(read("first-alone.svg").contains("fill=\"#123456\""));
        QCOMPARE(read("first-together.svg"), read("first-alone.svg"));
        QCOMPARE(read("second-together.svg"), read("second-alone.svg"));
    }
};

DORVIK_TEST_GUI_MAIN(TestPeliskExport)
#include "tst_pelisk_export.moc"
