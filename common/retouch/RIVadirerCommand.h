#pragma once
// Per-pixel colour conversions of the retouch routines.

namespace RIVadirer {

class Command
{
public:
    // Levels 0 … 255 to hue (degrees, 0 up to 360), saturation and
    // lightness 0 … 1.
    static void RGB2HSL(unsigned char red, unsigned char green, unsigned char blue, double& hue,
                        double& saturation, double& lightness);
    // Back to levels; saturation and lightness above 1 count as 1, any hue
    // is wrapped into 0 … 360.
    static void HSL2RGB(float hue, float saturation, float lightness, unsigned char& red,
                        unsigned char& green, unsigned char& blue);
};

} // namespace RIVadirer
