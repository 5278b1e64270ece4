#pragma once
// Per-pixel colour conversions of the retouch routines, text conversions
// and Base64 for encoded pictures.

#include <opencv2/core.hpp>

#include <string>

namespace RIVadirer {

class Command {
public:
    // Levels 0 … 255 to hue (degrees, 0 up to 360), saturation and
    // lightness 0 … 1.
    static void RGB2HSL(unsigned char red, unsigned char green, unsigned char blue, double& hue, double& saturation,
                        double& lightness);
    // Back to levels; saturation and lightness above 1 count as 1, any hue
    // is wrapped into 0 … 360.
    static void HSL2RGB(float hue, float saturation, float lightness, unsigned char& red, unsigned char& green,
                        unsigned char& blue);

    // Float channels 0 … 1. hue2rgb takes the hue in turns, the others in
    // degrees.
    static float hue2rgb(float p, float q, float t);
    static float HueToRGB_float(float p, float q, float hue);
    static void hsl2rgb(float hue, float saturation, float lightness, float& red, float& green, float& blue);
    static void rgb2hsl(float red, float green, float blue, double& hue, double& saturation, double& lightness);
    // Studio-range BT.601; note the orders Cr, Y, Cb out and Cr, Cb, Y in.
    static void rgb2ycbcr(unsigned char red, unsigned char green, unsigned char blue, float& cr, float& y, float& cb);
    static void ycbcr2rgb(float cr, float cb, float y, unsigned char& red, unsigned char& green, unsigned char& blue);

    // UTF-8 ⇄ wide text; the process locale is not touched.
    static std::string wstring2string(const std::wstring& text);
    static std::wstring string2wstring(const std::string& text);

    // Standard Base64 with "=" padding, or "." with dotPadding.
    static std::string base64_encode(const unsigned char* bytes, unsigned long length, bool dotPadding);
    // Decodes up to the first "=" or other character outside the alphabet.
    static std::string base64_decode(const std::string& text);
    // The picture encoded in the format of the extension (".png"), as Base64.
    static std::string mat_to_base64(cv::Mat image, std::string extension);
    // Decodes Base64 picture file text (line breaks ignored) with the read
    // flags of Files (OpenCV's read flags); false for empty text, text that does not decode
    // to a picture, or a decoder failure (the picture is then left alone).
    static bool base64_to_mat(std::string text, cv::Mat& image, int flags);
    // Replaces every occurrence, never searching inserted text again; an
    // empty search string leaves the text as it is.
    static std::string& replace_str(std::string& text, const std::string& search, const std::string& replacement);
    // ASCII letters A … Z to lower case, in place.
    static void p_tolower(char* text);
};

// Names of model data: GetModelPath is the working directory (without a
// trailing separator; "" when it cannot be read); ReleaseModel does nothing.
class Resource {
public:
    static std::string GetModelPath();
    static void ReleaseModel();
};

}  // namespace RIVadirer
