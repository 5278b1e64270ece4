// Float HSL, BT.601 YCbCr, wide text, Base64 and the small text helpers;
// the resource holder.
#include "RIVadirerCommand.h"
#include "RIVadirerFiles.h"

#include "DorvikLog.h"

#include <QString>


#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

namespace RIVadirer {

namespace {

const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

float clampUnit(float v)
{
    return std::min(std::max(v, 0.f), 1.f);
}

// Half away from zero, then limited to a byte.
float roundByte(double v)
{
    const double r = std::trunc(v + (v < 0 ? -0.49999999999999994 : 0.49999999999999994));
    return float(std::min(std::max(r, 0.0), 255.0));
}

bool isBase64(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

float Command::hue2rgb(float p, float q, float t)
{
    if (t < 0.f)
        t += 1.f;
    if (t > 1.f)
        t -= 1.f;
    if (t < 1.f / 6.f)
        return p + (q - p) * 6.f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.f / 3.f)
        return float(p + (q - p) * (2.0 / 3.0 - t) * 6.0);
    return p;
}

float Command::HueToRGB_float(float p, float q, float hue)
{
    while (hue > 360.f)
        hue -= 360.f;
    while (hue < 0.f)
        hue += 360.f;
    float v = p;
    if (hue < 60.f)
        v = p + (q - p) * hue / 60.f;
    else if (hue < 180.f)
        v = q;
    else if (hue < 240.f)
        v = p + (q - p) * (240.f - hue) / 60.f;
    return clampUnit(v);
}

void Command::hsl2rgb(float hue, float saturation, float lightness, float& red, float& green, float& blue)
{
    saturation = std::min(saturation, 1.f);
    lightness = std::min(lightness, 1.f);
    if (saturation == 0.f) {
        red = green = blue = lightness;
        return;
    }
    const float q =
        lightness <= 0.5f ? lightness * (1.f + saturation) : lightness + saturation - lightness * saturation;
    const float p = 2.f * lightness - q;
    red = HueToRGB_float(p, q, hue + 120.f);
    green = HueToRGB_float(p, q, hue);
    blue = HueToRGB_float(p, q, hue - 120.f);
}

void Command::rgb2hsl(float red, float green, float blue, double& hue, double& saturation, double& lightness)
{
    const double r = red, g = green, b = blue;
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    const double d = mx - mn;
    lightness = (mx + mn) / 2.0;
    if (d == 0.0) {
        hue = 0.0;
        saturation = 0.0;
        return;
    }
    saturation = lightness < 0.5 ? d / (mx + mn) : d / (1.0 - std::fabs(2.0 * lightness - 1.0));
    if (mx == r)
        hue = ((g - b) / d + (g < b ? 6.0 : 0.0)) * 60.0;
    if (mx == g)
        hue = ((b - r) / d + 2.0) * 60.0;
    if (mx == b)
        hue = ((r - g) / d + 4.0) * 60.0;
    if (hue < 0.0)
        hue += 360.0;
}

void Command::rgb2ycbcr(unsigned char red, unsigned char green, unsigned char blue, float& cr, float& y, float& cb)
{
    const double r = red, g = green, b = blue;
    y = roundByte(16.0 + 0.25678823529411765 * r + 0.5041294117647058 * g + 0.09790588235294118 * b);
    cb = roundByte(128.0 - 0.1482235294117647 * r - 0.2909921568627451 * g + 0.4392156862745098 * b);
    cr = roundByte(128.0 + 0.4392156862745098 * r - 0.36778823529411764 * g - 0.07142745098039215 * b);
}

void Command::ycbcr2rgb(float cr, float cb, float y, unsigned char& red, unsigned char& green, unsigned char& blue)
{
    const double l = 1.1644 * (double(y) - 16.0);
    red = (unsigned char)roundByte(l + 1.596 * (double(cr) - 128.0));
    green = (unsigned char)roundByte(l - 0.3918 * (double(cb) - 128.0) - 0.813 * (double(cr) - 128.0));
    blue = (unsigned char)roundByte(l + 2.0172 * (double(cb) - 128.0));
}

std::string Command::wstring2string(const std::wstring& text)
{
    return QString::fromStdWString(text).toStdString();
}

std::wstring Command::string2wstring(const std::string& text)
{
    return QString::fromStdString(text).toStdWString();
}

std::string Command::base64_encode(const unsigned char* bytes, unsigned long length, bool dotPadding)
{
    std::string out;
    out.reserve((length + 2) / 3 * 4);
    const char pad = dotPadding ? '.' : '=';
    unsigned long i = 0;
    for (; i + 2 < length; i += 3) {
        const std::uint32_t v = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const unsigned long rest = length - i;
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += pad;
        out += pad;
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += pad;
    }
    return out;
}

std::string Command::base64_decode(const std::string& text)
{
    std::string out;
    std::uint32_t group = 0;
    int count = 0;
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '=' || !isBase64(c))
            break;
        group = (group << 6) | std::uint32_t(kAlphabet.find(char(c)));
        if (++count == 4) {
            out += char((group >> 16) & 0xFF);
            out += char((group >> 8) & 0xFF);
            out += char(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    if (count == 2) {
        out += char((group >> 4) & 0xFF);
    } else if (count == 3) {
        out += char((group >> 10) & 0xFF);
        out += char((group >> 2) & 0xFF);
    }
    return out;
}

std::string Command::mat_to_base64(cv::Mat image, std::string extension)
{
    std::vector<uchar> bytes;
    Files::encode(extension, image, bytes);
    return base64_encode(bytes.data(), static_cast<unsigned long>(bytes.size()), false);
}

bool Command::base64_to_mat(std::string text, cv::Mat& image, int flags)
{
    if (text.empty())
        return false;
    try {
        replace_str(text, "\r", "");
        replace_str(text, "\n", "");
        const std::string decoded = base64_decode(text);
        const cv::Mat picture = Files::decode(QByteArray::fromStdString(decoded), flags);
        if (picture.empty())
            return false;
        picture.copyTo(image);
        return true;
    } catch (const std::exception& e) {
        qCWarning(lcDorvik) << "retouch: a base64 picture could not be decoded:" << e.what();
        return false;
    }
}

std::string& Command::replace_str(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return text;
    std::string::size_type at = 0;
    while ((at = text.find(search, at)) != std::string::npos) {
        text.replace(at, search.size(), replacement);
        at += replacement.size();
    }
    return text;
}

void Command::p_tolower(char* text)
{
    if (!text)
        return;
    for (; *text; ++text)
        if (*text >= 'A' && *text <= 'Z')
            *text = char(*text - 'A' + 'a');
}

std::string Resource::GetModelPath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    if (error)
        return std::string();
    return path.string();
}

void Resource::ReleaseModel() {}

}  // namespace RIVadirer
