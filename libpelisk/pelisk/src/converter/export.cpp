// The library's C entry. Nothing but the int result leaves it: every error
// text and every exception (allocation failures included) ends here as -1
// and one line on standard error.
#include "pelisk.h"

#include "pelisk/src/converter/converter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <new>
#include <string>
#include <unistd.h>

namespace {

using pelisk::converter::ConverterConfig;
using pelisk::converter::TraceMode;

// The bytes as UTF-8, each invalid sequence replaced by U+FFFD.
std::string lossy_utf8(const char* text)
{
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    const std::size_t n = std::strlen(text);
    std::size_t i = 0;
    while (i < n) {
        const unsigned char lead = s[i];
        if (lead < 0x80) {
            out += char(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        }
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        // The longest valid start of a sequence is replaced as one.
        std::size_t k = 1;
        while (k < length && i + k < n) {
            const unsigned char c = s[i + k];
            const unsigned char lo = k == 1 ? low : 0x80;
            const unsigned char hi = k == 1 ? high : 0xBF;
            if (c < lo || c > hi)
                break;
            ++k;
        }
        if (k == length)
            out.append(text + i, length);
        else
            out += kReplacement;
        i += k;
    }
    return out;
}

// Between double quotes, with \\ \" \t \r \n escaped and other control
// characters as \u{hex}.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char escape[16];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                std::snprintf(escape, sizeof escape, "\\u{%x}", c);
                out += escape;
            } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
                // U+0080 to U+009F.
                std::snprintf(escape, sizeof escape, "\\u{%x}", static_cast<unsigned char>(text[i + 1]));
                out += escape;
                ++i;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

void to_stream(std::FILE* stream, const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

const char* error_kind(int code)
{
    switch (code) {
    case ENOTDIR: return "NotADirectory";
    case EISDIR: return "IsADirectory";
    case ENAMETOOLONG: return "InvalidFilename";
    case ELOOP: return "FilesystemLoop";
    case EMFILE:
    case ENFILE: return "Uncategorized";
    case ENOMEM: return "OutOfMemory";
    case EINVAL: return "InvalidInput";
    case EIO: return "Other";
    case EROFS: return "ReadOnlyFilesystem";
    default: return "Uncategorized";
    }
}

// Opens the input only to tell early why it cannot be read; the conversion
// goes on either way.
void report_input(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    const int code = errno;
    if (code == ENOENT) {
        to_stream(stdout, "文件没有找到\n");
    } else if (code == EACCES || code == EPERM) {
        to_stream(stdout, "没有权限访问文件\n");
    } else {
        char message[256] = {0};
        const char* text = strerror_r(code, message, sizeof message);
        to_stream(stdout, std::string("打开文件时遇到了其他问题: Os { code: ") + std::to_string(code)
                              + ", kind: " + error_kind(code) + ", message: " + quoted(text) + " }\n");
    }
}

bool is_word(const char* text, const char* word)
{
    return text != nullptr && std::strcmp(text, word) == 0;
}

std::int32_t fail(const std::string& message)
{
    to_stream(stderr, "Error converting image to SVG: " + quoted(message) + "\n");
    return -1;
}

}  // namespace

extern "C" int32_t convert_image_to_svg_cc(const char* input_path, const char* output_path, const char* color_mode,
                                           const char* layering, const char* trace_mode, int64_t speckle_size,
                                           double segment_length, int64_t color_bits, int64_t layer_gap,
                                           int64_t corner_angle, int64_t max_iterations, int64_t splice_angle,
                                           int64_t decimals, const char* fill_color)
{
    try {
        if (input_path == nullptr || output_path == nullptr)
            return fail("input and output paths are required");
        ConverterConfig config;
        config.input_path = lossy_utf8(input_path);
        config.output_path = lossy_utf8(output_path);
        to_stream(stderr, "in to convert image to SVG: " + quoted(config.input_path) + "\n");
        to_stream(stderr, "out to convert image to SVG: " + quoted(config.output_path) + "\n");
        report_input(config.input_path);
        if (fill_color == nullptr)
            return fail("fill colour is required");
        config.fill_color = lossy_utf8(fill_color);
        config.is_binary = is_word(color_mode, "binary");
        config.is_cutout = is_word(layering, "cutout");
        config.trace_mode = is_word(trace_mode, "none")      ? TraceMode::None
                            : is_word(trace_mode, "polygon") ? TraceMode::Polygon
                                                             : TraceMode::Spline;
        config.speckle_size = speckle_size < 0 ? 4 : std::uint64_t(speckle_size);
        config.segment_length = segment_length < 0 ? 4.0 : segment_length;
        config.color_bits = color_bits < 0 ? 6 : std::int32_t(std::uint32_t(std::uint64_t(color_bits)));
        config.layer_gap = layer_gap < 0 ? 16 : std::int32_t(std::uint32_t(std::uint64_t(layer_gap)));
        config.corner_angle = corner_angle < 0 ? 60 : std::int32_t(std::uint32_t(std::uint64_t(corner_angle)));
        config.max_iterations = max_iterations < 0 ? 10 : std::uint64_t(max_iterations);
        config.splice_angle = splice_angle < 0 ? 45 : std::int32_t(std::uint32_t(std::uint64_t(splice_angle)));
        if (decimals >= 0)
            config.decimals = std::uint32_t(std::uint64_t(decimals));
        const hueloom::Status done = pelisk::converter::convert_image_to_svg(std::move(config));
        if (!done)
            return fail(done.error());
        return 0;
    } catch (const std::bad_alloc&) {
        return fail("out of memory");
    } catch (const std::exception& failure) {
        return fail(failure.what());
    } catch (...) {
        return fail("unexpected failure");
    }
}
