/* The tracer library's one entry: converts a picture file into an SVG group
 * file. Returns 0 when the file was written, -1 otherwise (with one line on
 * standard error). Strings are only read during the call; nothing is handed
 * back to free. Negative numbers select the defaults: speckle 4, segment
 * length 4.0, colour bits 6, layer gap 16, corner 60 degrees, 10 iterations,
 * splice 45 degrees, decimals absent (shortest exact numbers).
 * color_mode "binary" traces dark patches (red below 128) instead of colour
 * clusters; layering "cutout" gives non-overlapping layers instead of stacked
 * ones; trace_mode "none", "polygon" or anything else for splines. */
#ifndef PELISK_H
#define PELISK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default"))) int32_t convert_image_to_svg_cc(
    const char* input_path, const char* output_path, const char* color_mode, const char* layering,
    const char* trace_mode, int64_t speckle_size, double segment_length, int64_t color_bits, int64_t layer_gap,
    int64_t corner_angle, int64_t max_iterations, int64_t splice_angle, int64_t decimals, const char* fill_color);

#ifdef __cplusplus
}
#endif

#endif
