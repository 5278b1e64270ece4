// Decoding of picture files into 8-bit RGBA. The format is the one the file
// name's extension names (case-insensitive), never guessed from the content:
// Qt's image readers (with the Debian image format plugins) for most formats,
// through the program's picture loader, which reads the bytes only when
// they are of that format and the size their decoder allocates is within its
// cap; and readers of our own for PAM, farbfeld and DDS, which no installed
// reader handles.
#include "pelisk/src/converter/converter.h"

#include "imgloader.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace pelisk::converter {

using hueloom::Result;
using hueloom::image::ColorImage;

namespace {

const char kNotFound[] = "No image file found at specified input path";

std::string lower_extension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return ext;
}

bool read_file(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

Result<ColorImage> from_qt(const std::string& path, const char* format)
{
    // The bytes are read with the path as it stands (no file name codec in
    // between), and a missing file stays a plain error instead of a reader
    // warning printed into the host program's output.
    std::vector<std::uint8_t> bytes;
    if (!read_file(path, bytes))
        return hueloom::error(kNotFound);
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        return hueloom::error(kNotFound);
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    PictureReader picture(data, QByteArray(format));
    const QImage decoded = picture.read();
    if (decoded.isNull())
        return hueloom::error(kNotFound);
    const QImage rgba = decoded.convertToFormat(QImage::Format_RGBA8888);
    const std::size_t width = std::size_t(rgba.width());
    const std::size_t height = std::size_t(rgba.height());
    const hueloom::Status size = hueloom::image::check_picture_size(width, height);
    if (!size)
        return hueloom::error(kNotFound);
    std::vector<std::uint8_t> pixels(width * height * 4);
    for (std::size_t y = 0; y < height; ++y)
        std::memcpy(pixels.data() + y * width * 4, rgba.constScanLine(int(y)), width * 4);
    return ColorImage::from_rgba(std::move(pixels), width, height);
}

std::uint32_t big_endian32(const std::uint8_t* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t little_endian32(const std::uint8_t* p)
{
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

Result<ColorImage> sized(std::size_t width, std::size_t height)
{
    Result<ColorImage> image = ColorImage::new_w_h(width, height);
    if (!image)
        return hueloom::error(kNotFound);
    return image;
}

// farbfeld: "farbfeld", width and height (32-bit big-endian), then 16-bit
// big-endian red, green, blue, alpha per pixel.
Result<ColorImage> read_farbfeld(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 16 || std::memcmp(bytes.data(), "farbfeld", 8) != 0)
        return hueloom::error(kNotFound);
    const std::size_t width = big_endian32(bytes.data() + 8);
    const std::size_t height = big_endian32(bytes.data() + 12);
    Result<ColorImage> image = sized(width, height);
    if (!image)
        return image;
    if ((bytes.size() - 16) / 8 < width * height)
        return hueloom::error(kNotFound);
    const std::uint8_t* p = bytes.data() + 16;
    for (std::size_t i = 0; i < width * height; ++i, p += 8)
        image.value().set_pixel_at(i, {p[0], p[2], p[4], p[6]});
    return image;
}

// PAM (P7): a header of WIDTH, HEIGHT, DEPTH, MAXVAL and TUPLTYPE lines up to
// ENDHDR, then samples of one byte (MAXVAL < 256) or two big-endian bytes.
// Depth 1 is grey, 2 grey and alpha, 3 RGB, 4 RGBA.
Result<ColorImage> read_pam(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 3 || bytes[0] != 'P' || bytes[1] != '7'
        || (bytes[2] != '\n' && bytes[2] != '\r' && bytes[2] != ' '))
        return hueloom::error(kNotFound);
    std::size_t at = 3;
    std::uint64_t width = 0, height = 0, depth = 0, maxval = 0;
    bool ended = false;
    while (at < bytes.size() && !ended) {
        const std::size_t end =
            std::size_t(std::find(bytes.begin() + std::ptrdiff_t(at), bytes.end(), '\n') - bytes.begin());
        const std::string line(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(end));
        at = end + 1;
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        if (key.empty() || key[0] == '#')
            continue;
        if (key == "ENDHDR")
            ended = true;
        else if (key == "WIDTH")
            fields >> width;
        else if (key == "HEIGHT")
            fields >> height;
        else if (key == "DEPTH")
            fields >> depth;
        else if (key == "MAXVAL")
            fields >> maxval;
    }
    if (!ended || depth < 1 || depth > 4 || maxval < 1 || maxval > 65535)
        return hueloom::error(kNotFound);
    Result<ColorImage> image = sized(std::size_t(width), std::size_t(height));
    if (!image)
        return image;
    const std::size_t sample = maxval < 256 ? 1 : 2;
    const std::size_t count = std::size_t(width * height);
    if (at > bytes.size() || (bytes.size() - at) / (sample * depth) < count)
        return hueloom::error(kNotFound);
    const std::uint8_t* p = bytes.data() + at;
    const auto next = [&]() -> std::uint8_t {
        std::uint32_t v = sample == 1 ? p[0] : (std::uint32_t(p[0]) << 8) | p[1];
        p += sample;
        v = std::min<std::uint32_t>(v, std::uint32_t(maxval));
        return std::uint8_t((v * 255u + std::uint32_t(maxval) / 2) / std::uint32_t(maxval));
    };
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t s[4] = {0, 0, 0, 255};
        for (std::size_t k = 0; k < depth; ++k)
            s[k] = next();
        hueloom::color::Color c;
        if (depth <= 2)
            c = {s[0], s[0], s[0], depth == 2 ? s[1] : std::uint8_t(255)};
        else
            c = {s[0], s[1], s[2], depth == 4 ? s[3] : std::uint8_t(255)};
        image.value().set_pixel_at(i, c);
    }
    return image;
}

void rgb565(std::uint16_t v, std::uint8_t out[4])
{
    const std::uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
    out[0] = std::uint8_t((r * 255 + 15) / 31);
    out[1] = std::uint8_t((g * 255 + 31) / 63);
    out[2] = std::uint8_t((b * 255 + 15) / 31);
    out[3] = 255;
}

// One 4 x 4 block of DXT1 / DXT3 / DXT5 (BC1 to BC3) colours.
void decode_color_block(const std::uint8_t* block, bool dxt1, std::uint8_t texels[16][4])
{
    const std::uint16_t c0 = std::uint16_t(block[0] | (block[1] << 8));
    const std::uint16_t c1 = std::uint16_t(block[2] | (block[3] << 8));
    std::uint8_t palette[4][4];
    rgb565(c0, palette[0]);
    rgb565(c1, palette[1]);
    for (int k = 0; k < 3; ++k) {
        if (!dxt1 || c0 > c1) {
            palette[2][k] = std::uint8_t((2 * palette[0][k] + palette[1][k]) / 3);
            palette[3][k] = std::uint8_t((palette[0][k] + 2 * palette[1][k]) / 3);
        } else {
            palette[2][k] = std::uint8_t((palette[0][k] + palette[1][k]) / 2);
            palette[3][k] = 0;
        }
    }
    palette[2][3] = 255;
    palette[3][3] = (!dxt1 || c0 > c1) ? 255 : 0;
    const std::uint32_t indices = little_endian32(block + 4);
    for (int t = 0; t < 16; ++t)
        std::memcpy(texels[t], palette[(indices >> (2 * t)) & 3], 4);
}

// DDS: uncompressed pictures described by bit masks, and DXT1, DXT3, DXT5.
Result<ColorImage> read_dds(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < 128 || std::memcmp(bytes.data(), "DDS ", 4) != 0 || little_endian32(bytes.data() + 4) != 124)
        return hueloom::error(kNotFound);
    const std::size_t height = little_endian32(bytes.data() + 12);
    const std::size_t width = little_endian32(bytes.data() + 16);
    const std::uint8_t* format = bytes.data() + 76;
    const std::uint32_t flags = little_endian32(format + 4);
    Result<ColorImage> image = sized(width, height);
    if (!image)
        return image;
    ColorImage& out = image.value();
    const std::uint8_t* data = bytes.data() + 128;
    const std::size_t available = bytes.size() - 128;
    if (flags & 0x4) {  // compressed, by four-character code
        const std::string code(reinterpret_cast<const char*>(format + 8), 4);
        const bool dxt1 = code == "DXT1";
        if (!dxt1 && code != "DXT3" && code != "DXT5")
            return hueloom::error(kNotFound);
        const std::size_t block_size = dxt1 ? 8 : 16;
        const std::size_t blocks_x = (width + 3) / 4;
        const std::size_t blocks_y = (height + 3) / 4;
        if (blocks_y != 0 && available / block_size / blocks_y < blocks_x)
            return hueloom::error(kNotFound);
        for (std::size_t by = 0; by < blocks_y; ++by)
            for (std::size_t bx = 0; bx < blocks_x; ++bx) {
                const std::uint8_t* block = data + (by * blocks_x + bx) * block_size;
                std::uint8_t texels[16][4];
                decode_color_block(block + (dxt1 ? 0 : 8), dxt1, texels);
                if (code == "DXT3") {
                    for (int t = 0; t < 16; ++t) {
                        const std::uint8_t nibble = std::uint8_t((block[t / 2] >> (4 * (t % 2))) & 15);
                        texels[t][3] = std::uint8_t(nibble * 17);
                    }
                } else if (code == "DXT5") {
                    std::uint8_t alpha[8] = {block[0], block[1]};
                    for (int k = 2; k < 8; ++k)
                        alpha[k] = block[0] > block[1] ? std::uint8_t(((8 - k) * block[0] + (k - 1) * block[1]) / 7)
                                   : k < 6             ? std::uint8_t(((6 - k) * block[0] + (k - 1) * block[1]) / 5)
                                   : k == 6            ? 0
                                                       : 255;
                    std::uint64_t bits = 0;
                    for (int k = 0; k < 6; ++k)
                        bits |= std::uint64_t(block[2 + k]) << (8 * k);
                    for (int t = 0; t < 16; ++t)
                        texels[t][3] = alpha[(bits >> (3 * t)) & 7];
                }
                for (int t = 0; t < 16; ++t) {
                    const std::size_t x = bx * 4 + std::size_t(t % 4);
                    const std::size_t y = by * 4 + std::size_t(t / 4);
                    if (x < width && y < height)
                        out.set_pixel(x, y, {texels[t][0], texels[t][1], texels[t][2], texels[t][3]});
                }
            }
        return image;
    }
    if (!(flags & 0x40))  // neither compressed nor RGB
        return hueloom::error(kNotFound);
    const std::uint32_t bits = little_endian32(format + 12);
    if (bits != 16 && bits != 24 && bits != 32)
        return hueloom::error(kNotFound);
    const std::uint32_t masks[4] = {little_endian32(format + 16), little_endian32(format + 20),
                                    little_endian32(format + 24), (flags & 0x1) ? little_endian32(format + 28) : 0u};
    const std::size_t step = bits / 8;
    if (height != 0 && available / step / height < width)
        return hueloom::error(kNotFound);
    const auto channel = [](std::uint32_t value, std::uint32_t mask) -> std::uint8_t {
        if (mask == 0)
            return 255;
        int shift = 0;
        while (!((mask >> shift) & 1u))
            ++shift;
        const std::uint64_t top = mask >> shift;
        return std::uint8_t((std::uint64_t((value & mask) >> shift) * 255 + top / 2) / top);
    };
    for (std::size_t i = 0; i < width * height; ++i) {
        const std::uint8_t* p = data + i * step;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < step; ++k)
            v |= std::uint32_t(p[k]) << (8 * k);
        out.set_pixel_at(i, {channel(v, masks[0]), channel(v, masks[1]), channel(v, masks[2]), channel(v, masks[3])});
    }
    return image;
}

}  // namespace

Result<ColorImage> read_image(const std::string& input_path)
{
    static const struct {
        const char* extension;
        const char* format;
    } kQtFormats[] = {{"png", "png"},  {"jpg", "jpeg"},  {"jpeg", "jpeg"}, {"gif", "gif"}, {"webp", "webp"},
                      {"tif", "tiff"}, {"tiff", "tiff"}, {"tga", "tga"},   {"bmp", "bmp"}, {"ico", "ico"},
                      {"hdr", "hdr"},  {"pbm", "pbm"},   {"ppm", "ppm"},   {"pgm", "pgm"}};
    const std::string ext = lower_extension(input_path);
    for (const auto& entry : kQtFormats)
        if (ext == entry.extension)
            return from_qt(input_path, entry.format);
    if (ext != "pam" && ext != "ff" && ext != "farbfeld" && ext != "dds")
        return hueloom::error(kNotFound);
    std::vector<std::uint8_t> bytes;
    if (!read_file(input_path, bytes))
        return hueloom::error(kNotFound);
    if (ext == "pam")
        return read_pam(bytes);
    if (ext == "dds")
        return read_dds(bytes);
    return read_farbfeld(bytes);
}

}  // namespace pelisk::converter
