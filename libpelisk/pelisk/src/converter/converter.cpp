#include "pelisk/src/converter/converter.h"

#include "hueloom/clusters.h"
#include "hueloom/color_clusters/runner.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <random>
#include <unistd.h>
#include <vector>

namespace pelisk::converter {

using hueloom::Error;
using hueloom::Result;
using hueloom::Status;
using hueloom::color::Color;
using hueloom::color_clusters::ClusteringConfig;
using hueloom::color_clusters::container::ClustersView;
using hueloom::color_clusters::runner::Runner;
using hueloom::image::ColorImage;
using hueloom::path::compound::TraceSettings;

namespace {

constexpr double kPi = 3.141592653589793;

// The calling thread's generator; each conversion seeds its own from it.
std::mt19937& thread_generator()
{
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::uint64_t saturating_square(std::uint64_t side)
{
    if (side != 0 && side > std::numeric_limits<std::uint64_t>::max() / side)
        return std::numeric_limits<std::uint64_t>::max();
    return side * side;
}

std::size_t as_size(std::uint64_t value)
{
    return value > std::numeric_limits<std::size_t>::max() ? std::numeric_limits<std::size_t>::max()
                                                           : std::size_t(value);
}

TraceSettings trace_settings(const ConverterConfig& config)
{
    TraceSettings settings;
    settings.mode = config.trace_mode;
    settings.max_iterations = config.max_iterations;
    settings.corner_threshold = double(config.corner_angle) / 180.0 * kPi;
    settings.splice_threshold = double(config.splice_angle) / 180.0 * kPi;
    settings.segment_length = config.segment_length;
    return settings;
}

// Appends a traced path with the caller's fill colour, read on first use so
// that an empty result needs none.
class PathSink {
public:
    PathSink(svg::SvgFile& file, const std::string& fill) : m_file(file), m_fill_text(fill) {}

    // Appends a traced path, or passes on the tracing's failure.
    Status add(Result<hueloom::path::compound::CompoundPath> traced)
    {
        if (!traced)
            return traced.failure();
        if (!m_fill) {
            Result<Color> fill = hex_to_rgb(m_fill_text);
            if (!fill)
                return fill.failure();
            m_fill = fill.value();
        }
        m_file.add_path(std::move(traced).value(), *m_fill);
        return hueloom::Done{};
    }

private:
    svg::SvgFile& m_file;
    const std::string& m_fill_text;
    std::optional<Color> m_fill;
};

Status binary_pipeline(const ConverterConfig& config, svg::SvgFile& file)
{
    Result<ColorImage> picture = read_image(config.input_path);
    if (!picture)
        return picture.failure();
    Result<hueloom::clusters::Clusters> patches = picture.value().to_binary_image().to_clusters();
    if (!patches)
        return patches.failure();
    const std::uint64_t speckle_area = saturating_square(config.speckle_size);
    const TraceSettings settings = trace_settings(config);
    PathSink sink(file, config.fill_color);
    for (const hueloom::clusters::Cluster& patch : patches.value().clusters) {
        if (patch.size() < speckle_area)
            continue;
        const Status added = sink.add(patch.to_compound_path(settings));
        if (!added)
            return added;
    }
    return hueloom::Done{};
}

ClusteringConfig first_pass(const ConverterConfig& config, ColorImage image, Color key)
{
    ClusteringConfig c;
    c.min_area = as_size(saturating_square(config.speckle_size));
    c.max_area = image.width() * image.height();
    c.hollow_max_neighbours = 1;
    c.merge_limit = 4294967295u;
    c.pixels_per_tick = 25600;
    // 8 − colour bits; 8 and above is refused by the clustering.
    const std::int64_t shift = 8 - std::int64_t(config.color_bits);
    c.is_same_color_a = shift >= 8 ? 8 : std::int32_t(shift);
    c.same_color_tolerance = 1;
    c.deepen_threshold = config.layer_gap;
    c.keying_color = key;
    c.join_diagonals = config.layer_gap == 0;
    c.discard_keyed = !config.is_cutout;
    c.image = std::move(image);
    return c;
}

ClusteringConfig cutout_pass(ColorImage image, Color key)
{
    ClusteringConfig c;
    c.min_area = 0;
    c.max_area = image.width() * image.height();
    c.hollow_max_neighbours = 0;
    c.merge_limit = 64;
    c.pixels_per_tick = 25600;
    c.is_same_color_a = 0;
    c.same_color_tolerance = 1;
    c.deepen_threshold = 0;
    c.keying_color = key;
    c.join_diagonals = false;
    c.discard_keyed = true;
    c.image = std::move(image);
    return c;
}

Status color_pipeline(const ConverterConfig& config, svg::SvgFile& file)
{
    Result<ColorImage> read = read_image(config.input_path);
    if (!read)
        return read.failure();
    ColorImage picture = std::move(read).value();
    Color key;
    if (needs_keying(picture)) {
        Result<Color> found = find_key_color(picture);
        if (!found)
            return found.failure();
        key = found.value();
        const std::size_t count = picture.width() * picture.height();
        for (std::size_t i = 0; i < count; ++i)
            if (picture.get_pixel_at(i).a == 0)
                picture.set_pixel_at(i, key);
    }
    Result<hueloom::color_clusters::container::Clusters> result =
        Runner::run(first_pass(config, std::move(picture), key));
    if (!result)
        return result.failure();
    if (config.is_cutout) {
        Result<ColorImage> painted = ClustersView(result.value()).to_color_image();
        if (!painted)
            return painted.failure();
        result = Runner::run(cutout_pass(std::move(painted).value(), key));
        if (!result)
            return result.failure();
    }
    const ClustersView view(result.value());
    const TraceSettings settings = trace_settings(config);
    PathSink sink(file, config.fill_color);
    const auto& order = view.output_order();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto cluster = view.get_cluster(*it);
        if (!cluster)
            return cluster.failure();
        const Status added = sink.add(cluster.value()->to_compound_path(view, false, settings));
        if (!added)
            return added;
    }
    return hueloom::Done{};
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

Status convert_image_to_svg(ConverterConfig config)
{
    svg::SvgFile file;
    file.decimals = config.decimals;
    const Status traced = config.is_binary ? binary_pipeline(config, file) : color_pipeline(config, file);
    if (!traced)
        return traced;
    return write_svg(config.output_path, file);
}

Result<Color> hex_to_rgb(const std::string& text)
{
    std::uint8_t channel[3] = {0, 0, 0};
    bool valid = text.size() >= 7;
    for (int k = 0; valid && k < 3; ++k) {
        const int high = hex_digit(text[std::size_t(1 + 2 * k)]);
        const int low = hex_digit(text[std::size_t(2 + 2 * k)]);
        valid = high >= 0 && low >= 0;
        channel[k] = std::uint8_t(valid ? high * 16 + low : 0);
    }
    if (!valid)
        return hueloom::error("fill colour must be \"#\" followed by six hexadecimal digits");
    return Color{channel[0], channel[1], channel[2], 255};
}

Status write_svg(const std::string& output_path, const svg::SvgFile& file)
{
    Result<std::string> text = file.to_string();
    if (!text)
        return text.failure();
    const int fd = ::open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return hueloom::error("Cannot create output file.");
    const std::string& bytes = text.value();
    std::size_t written = 0;
    bool failed = false;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed = true;
            break;
        }
        written += std::size_t(n);
    }
    if (::close(fd) != 0)
        failed = true;
    if (failed)
        return hueloom::error("failed to write file.");
    return hueloom::Done{};
}

bool needs_keying(const ColorImage& image)
{
    const std::size_t width = image.width();
    const std::size_t height = image.height();
    if (width == 0 || height == 0)
        return false;
    const float scaled = float(2 * width) * 0.2f;
    const std::uint64_t threshold = std::uint64_t(scaled);
    std::uint64_t transparent = 0;
    for (std::size_t row : {std::size_t(0), height / 4, height / 2, (3 * height) / 4, height - 1})
        for (std::size_t x = 0; x < width; ++x) {
            if (image.get_pixel(x, row).a == 0)
                ++transparent;
            if (transparent >= threshold)
                return true;
        }
    return false;
}

Result<Color> find_key_color(const ColorImage& image)
{
    std::vector<bool> present(std::size_t(1) << 24, false);
    const std::size_t count = image.width() * image.height();
    for (std::size_t i = 0; i < count; ++i) {
        const Color c = image.get_pixel_at(i);
        present[(std::size_t(c.r) << 16) | (std::size_t(c.g) << 8) | c.b] = true;
    }
    const auto unused = [&](const Color& c) {
        return !present[(std::size_t(c.r) << 16) | (std::size_t(c.g) << 8) | c.b];
    };
    const Color fixed[] = {{255, 0, 0, 255},   {0, 255, 0, 255},   {0, 0, 255, 255},
                           {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};
    for (const Color& candidate : fixed)
        if (unused(candidate))
            return candidate;
    std::mt19937 draws(thread_generator()());
    for (int k = 0; k < 6; ++k) {
        const std::uint8_t r = std::uint8_t(draws());
        const std::uint8_t g = std::uint8_t(draws());
        const std::uint8_t b = std::uint8_t(draws());
        const Color candidate{r, g, b, 255};
        if (unused(candidate))
            return candidate;
    }
    return hueloom::error("unable to find unused color in image to use as key");
}

}  // namespace pelisk::converter
