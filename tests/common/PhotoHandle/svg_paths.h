#pragma once
// Reading back the path elements the tracing writes: their attributes, the
// number of sub-paths ("M" groups) and the points of their data.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

namespace svgpaths {

struct PathElement {
    QString d;
    QString fill;
    QString fillRule;  // empty when the element has none
    QString stroke;
};

inline std::vector<PathElement> pathElements(const std::string& document)
{
    std::vector<PathElement> paths;
    const QString text = QString::fromStdString(document);
    static const QRegularExpression element(QStringLiteral("<path ([^>]*)/>"));
    static const QRegularExpression attribute(QStringLiteral("([a-z-]+)=\"([^\"]*)\""));
    auto it = element.globalMatch(text);
    while (it.hasNext()) {
        const QString attributes = it.next().captured(1);
        PathElement path;
        auto a = attribute.globalMatch(attributes);
        while (a.hasNext()) {
            const QRegularExpressionMatch m = a.next();
            const QString name = m.captured(1);
            if (name == QLatin1String("d"))
                path.d = m.captured(2);
            else if (name == QLatin1String("fill"))
                path.fill = m.captured(2);
            else if (name == QLatin1String("fill-rule"))
                path.fillRule = m.captured(2);
            else if (name == QLatin1String("stroke"))
                path.stroke = m.captured(2);
        }
        paths.push_back(path);
    }
    return paths;
}

inline int subPathCount(const QString& d)
{
    return d.count(QLatin1Char('M'));
}

// Every coordinate pair of the data (commands left out).
inline std::vector<cv::Point2d> dataPoints(const QString& d)
{
    std::vector<cv::Point2d> points;
    std::vector<double> numbers;
    for (const QString& token : d.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double value = token.toDouble(&ok);
        if (ok)
            numbers.push_back(value);
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

// The box around every point of the data (control points included).
inline cv::Rect2d dataBox(const QString& d)
{
    const std::vector<cv::Point2d> points = dataPoints(d);
    if (points.empty())
        return cv::Rect2d();
    double left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (const cv::Point2d& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return cv::Rect2d(left, top, right - left, bottom - top);
}

inline bool hasPoint(const QString& d, double x, double y)
{
    for (const cv::Point2d& p : dataPoints(d))
        if (p.x == x && p.y == y)
            return true;
    return false;
}

// The document of one path element over a width × height picture, in the
// frame every outline routine writes.
inline std::string documentOf(int width, int height, const std::string& pathElement)
{
    return "<svg id=\"svg\" version=\"1.1\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height)
           + "\" xmlns=\"http://www.w3.org/2000/svg\">\n" + pathElement + "</svg>";
}

inline std::string transparentRectangle(int width, int height)
{
    return "<path d=\"M 0 0 L " + std::to_string(width) + " 0 L " + std::to_string(width) + " " + std::to_string(height)
           + " L 0 " + std::to_string(height) + " Z\" stroke=\"none\" fill=\"#00000000\"/>\n";
}

}  // namespace svgpaths
