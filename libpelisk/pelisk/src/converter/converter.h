#pragma once
// One conversion of a picture file into an SVG group file: the settings, the
// black-and-white and colour pipelines, reading the picture and writing the
// document.

#include "hueloom/color.h"
#include "hueloom/image.h"
#include "hueloom/path/paths.h"
#include "hueloom/result.h"
#include "pelisk/svg/svg.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pelisk::converter {

using TraceMode = hueloom::path::paths::TraceMode;

struct ConverterConfig {
    std::string input_path;
    std::string output_path;
    // "#" and six hexadecimal digits; read when the first path is written.
    std::string fill_color;
    std::optional<std::uint32_t> decimals;
    // Side of the smallest patch that stands on its own.
    std::uint64_t speckle_size = 4;
    double segment_length = 4.0;
    std::uint64_t max_iterations = 10;
    bool is_binary = false;
    bool is_cutout = false;
    // Significant bits per channel in the first clustering pass (1 to 8).
    std::int32_t color_bits = 6;
    // Colour difference that keeps a patch as a layer of its own.
    std::int32_t layer_gap = 16;
    // Degrees.
    std::int32_t corner_angle = 60;
    std::int32_t splice_angle = 45;
    TraceMode trace_mode = TraceMode::Spline;
};

// Reads, traces and writes; the output file is touched only once tracing
// succeeded.
hueloom::Status convert_image_to_svg(ConverterConfig config);

// The picture as 8-bit RGBA; the format comes from the file name's
// extension (case-insensitive). Any failure is "No image file found at
// specified input path".
hueloom::Result<hueloom::image::ColorImage> read_image(const std::string& input_path);

// Bytes 1-6 as three hexadecimal pairs (byte 0 is not looked at), alpha 255.
// Refuses a text shorter than seven bytes or with other characters there.
hueloom::Result<hueloom::color::Color> hex_to_rgb(const std::string& text);

// Creates or empties the file (0666 before the umask) and writes the document.
hueloom::Status write_svg(const std::string& output_path, const svg::SvgFile& file);

// Whether the picture's transparent pixels on five sampled rows reach
// 0.4 × width, so that they must be keyed.
bool needs_keying(const hueloom::image::ColorImage& image);

// The first colour of six fixed and six random opaque candidates whose red,
// green and blue occur nowhere in the picture.
hueloom::Result<hueloom::color::Color> find_key_color(const hueloom::image::ColorImage& image);

}  // namespace pelisk::converter
