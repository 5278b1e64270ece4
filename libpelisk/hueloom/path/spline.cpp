#include "hueloom/path/spline.h"

#include "hueloom/path/smooth.h"

namespace hueloom::path::spline {

using point::NumberFormat;
using point::PointF64;

Result<Spline> Spline::from_image(const image::BinaryImage& image, bool clockwise, double corner_threshold,
                                  double outset_ratio, double segment_length, std::uint64_t max_iterations,
                                  double splice_threshold)
{
    Result<paths::PathI32> outline = paths::PathI32::image_to_path(image, clockwise, paths::TraceMode::Polygon);
    if (!outline)
        return outline.failure();
    Result<paths::PathF64> smoothed =
        paths::PathI32::smooth(outline.value(), corner_threshold, outset_ratio, segment_length, max_iterations);
    if (!smoothed)
        return smoothed.failure();
    return from_path_f64(smoothed.value(), splice_threshold);
}

Spline Spline::from_path_f64(const paths::PathF64& path, double splice_threshold)
{
    using smooth::SubdivideSmooth;
    const auto& p = path.path;
    const std::size_t length = p.size();
    if (length < 3)
        return Spline{{PointF64{0.0, 0.0}}};
    if (length == 3)
        return Spline{{p[0], p[1], p[1], p[1]}};
    const std::size_t n = length - 1;
    const std::vector<bool> flags = SubdivideSmooth::find_splice_points(path, splice_threshold);
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i])
            cuts.push_back(i);
    if (cuts.empty())
        cuts.push_back(0);
    if (cuts.size() == 1)
        cuts.push_back((cuts[0] + n / 2) % n);
    Spline out;
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const std::size_t a = cuts[k];
        const std::size_t b = cuts[(k + 1) % cuts.size()];
        std::vector<PointF64> piece;
        if (a < b) {
            piece.assign(p.begin() + std::ptrdiff_t(a), p.begin() + std::ptrdiff_t(b) + 1);
        } else {
            piece.assign(p.begin() + std::ptrdiff_t(a), p.begin() + std::ptrdiff_t(n));
            piece.insert(piece.end(), p.begin(), p.begin() + std::ptrdiff_t(b) + 1);
        }
        const auto curve = SubdivideSmooth::fit_points_with_bezier(piece);
        if (k == 0)
            out.points.push_back(curve[0]);
        out.points.insert(out.points.end(), curve.begin() + 1, curve.end());
    }
    return out;
}

Result<std::string> Spline::to_svg_string(bool close, const PointF64& shift,
                                          std::optional<std::uint32_t> decimals) const
{
    std::string text;
    if (points.size() < 4)
        return text;
    if ((points.size() - 1) % 3 != 0)
        return error("Invalid spline! Length must be 1+3n.");
    const auto number = [&](double value) {
        text += NumberFormat::number_format(value, decimals);
        text += " ";
    };
    const PointF64 start = points[0] + shift;
    text += "M";
    number(start.x);
    number(start.y);
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        text += "C";
        for (std::size_t k = 0; k < 3; ++k) {
            const PointF64 q = points[i + k] + shift;
            number(q.x);
            number(q.y);
        }
    }
    if (close)
        text += "Z ";
    return text;
}

}  // namespace hueloom::path::spline
