// Outlines of pictures beyond the tracing bounds are written in the picture's
// own pixels: the document has the picture's size and the traced outline
// lies where the picture's ink lies, whatever bound the tracer worked at.

#include "TestSupport.h"

#include "PhotoHandle.h"
#include "TracedScale.h"
#include "svg_paths.h"

#include <QRegularExpression>
#include <QtTest>

#include <opencv2/core.hpp>

#include <functional>

namespace {

enum class Routine { SingleLayer, PrintThenCut, ImageOutline, ColourLayers };

// A four-channel picture with an ink block over a quarter of it: black on
// opaque white for the grey and colour routines, opaque on transparent for
// the outline routines.
cv::Mat pictureWithInk(int width, int height, Routine routine, cv::Rect* ink)
{
    const bool onTransparent = routine == Routine::PrintThenCut || routine == Routine::ImageOutline;
    cv::Mat picture(height, width, CV_8UC4,
                    onTransparent ? cv::Scalar(255, 255, 255, 0) : cv::Scalar(255, 255, 255, 255));
    *ink = cv::Rect(width / 4, height / 4, width / 2, height / 4);
    picture(*ink).setTo(cv::Scalar(0, 0, 0, 255));
    return picture;
}

std::string traced(Routine routine, cv::Mat& picture)
{
    switch (routine) {
    case Routine::SingleLayer: return OCTTree::getSingleLayerSvg(picture, 128, false, 1, 1, 1).at(0);
    case Routine::PrintThenCut: return OCTTree::getPrintThenCutSVG(picture).at(0);
    case Routine::ImageOutline: return OCTTree::getImageSVG(picture, true);
    case Routine::ColourLayers: return OCTTree::getSvg(picture, 2, 1, 1, 1).at(0);
    }
    return std::string();
}

QSize documentSize(const std::string& document)
{
    static const QRegularExpression start(QStringLiteral("<svg [^>]*width=\"(\\d+)\" height=\"(\\d+)\""));
    const QRegularExpressionMatch m = start.match(QString::fromStdString(document));
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// The box of the dark path: the only one, or the last of the colour layers
// (the first holds all colours, the whole picture).
cv::Rect2d inkBox(const std::string& document)
{
    const std::vector<svgpaths::PathElement> paths = svgpaths::pathElements(document);
    return paths.empty() ? cv::Rect2d() : svgpaths::dataBox(paths.back().d);
}

QString describe(const cv::Rect2d& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x).arg(r.y).arg(r.width).arg(r.height);
}

}  // namespace

Q_DECLARE_METATYPE(Routine)

class TestTracedScale : public QObject {
    Q_OBJECT

private slots:
    void outlineLiesOnThePicturesInk_data()
    {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const QList<QPair<const char*, Routine>> routines = {{"single layer", Routine::SingleLayer},
                                                             {"print then cut", Routine::PrintThenCut},
                                                             {"image outline", Routine::ImageOutline},
                                                             {"colour layers", Routine::ColourLayers}};
        const QList<QSize> sizes = {{1999, 600}, {2000, 600}, {2001, 600}, {4000, 600}, {600, 1999},
                                    {600, 2000}, {600, 2001}, {600, 4000}, {3069, 351}, {4000, 4000}};
        for (const auto& routine : routines)
            for (const QSize& size : sizes)
                QTest::addRow("%s, %d x %d", routine.first, size.width(), size.height())
                    << routine.second << size.width() << size.height();
    }

    void outlineLiesOnThePicturesInk()
    {
        QFETCH(Routine, routine);
        QFETCH(int, width);
        QFETCH(int, height);
        cv::Rect ink;
        cv::Mat picture = pictureWithInk(width, height, routine, &ink);
        const std::string document = traced(routine, picture);

        QCOMPARE(documentSize(document), QSize(width, height));
        // Within a traced pixel of the ink, in the picture's pixels (the
        // colour layers are traced at 1200 x 1800, the rest at 2000 x 2000).
        const double bound = routine == Routine::ColourLayers ? 1200 : 2000;
        const double pixel = std::max(1.0, std::max(width, height) / bound) * 1.5;
        const cv::Rect2d box = inkBox(document);
        const double off =
            std::max({std::abs(box.x - ink.x), std::abs(box.y - ink.y), std::abs(box.x + box.width - ink.x - ink.width),
                      std::abs(box.y + box.height - ink.y - ink.height)});
        QVERIFY2(off <= pixel, qPrintable(QStringLiteral("outline %1, ink %2").arg(describe(box), describe(ink))));
    }

    // Nothing to trace: the transparent rectangle covers the whole picture.
    void emptyOutlineCoversTheWholePicture()
    {
        cv::Mat picture(1500, 5000, CV_8UC4, cv::Scalar(0, 0, 0, 0));
        const std::string document = OCTTree::getPrintThenCutSVG(picture).at(0);
        QCOMPARE(documentSize(document), QSize(5000, 1500));
        const auto paths = svgpaths::pathElements(document);
        QCOMPARE(int(paths.size()), 1);
        QCOMPARE(paths[0].d, QStringLiteral("M 0 0 L 5000 0 L 5000 1500 L 0 1500 Z"));
    }

    void dataIsScaledPairByPair()
    {
        const std::string elements =
            "<path d=\"M 10 20 C 1 2 3 4 5 6 L 7 8 L 9.5 10 Z\" stroke=\"none\" fill=\"#000000\"/>\n"
            "<path d=\"M 0 0 L 100 0 Z\" stroke=\"none\" fill=\"#000000\"/>\n";
        QCOMPARE(
            QString::fromStdString(photohandle::inOwnPixels(elements, cv::Size(200, 300), cv::Size(100, 100))),
            QStringLiteral("<path d=\"M 20 60 C 2 6 6 12 10 18 L 14 24 L 19 30 Z\" stroke=\"none\" "
                           "fill=\"#000000\"/>\n<path d=\"M 0 0 L 200 0 Z\" stroke=\"none\" fill=\"#000000\"/>\n"));
        QCOMPARE(photohandle::inOwnPixels(elements, cv::Size(100, 100), cv::Size(100, 100)), elements);
    }
};

DORVIK_TEST_CORE_MAIN(TestTracedScale)
#include "tst_traced_scale.moc"
