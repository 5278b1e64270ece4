#pragma once
// A photo (the user's logo) pasted onto a product scene so that it looks
// printed on it: fitted into the scene kind's box, padded by 10 %, warped
// (barrel bulge or cylindrical wrap), rotated, laid on a transparent overlay
// and blended into the scene (paste, burn against a darkened copy of the
// scene, soft light from a brightened copy), so the product's folds and
// highlights show through.
//
// Scene kinds (box size at box top-left, effect):
//   0 tumbler   400 × 450 at (360, 300)  cylinder, bend 0.1, bow 0
//   1 pillow    365 × 320 at (300, 355)  barrel, power 1.1
//   2 notebook  410 × 550 at (305, 230)  none
//   3 bag       370 × 300 at (307, 469)  barrel, power 1.05
//   4 clothing  275 × 300 at (340, 235)  barrel, power 1.05
//   5 drop      200 × 300 at (360, 500)  rotation −12°
//   6 card      320 × 430 at (420, 300)  rotation 15°
//   7 phone     300 × 400 at (410, 380)  rotation 27°
// all with burn, shade weight 1.0, light weight 0.55. Other kinds do nothing.
//
// The scene (8-bit, 1, 3 or 4 channels) comes back 8-bit BGRA; the photo
// must be 8-bit BGRA (anything else raises OpenCV's error before a pixel is
// pasted). Choices where the routine was open: a paste that starts left of
// or above the scene copies the part of the photo inside it (the photo keeps
// its place), one with nothing inside the scene pastes nothing; the burn's
// 0 / 0 (darkened value 0 under a fully light paste) counts as light and the
// dodge's 0 / 0 as dark, so no NaN reaches the picture; a levels call whose
// input range is empty leaves the picture alone. No state.

#include <opencv2/core/mat.hpp>
#include <opencv2/core/types.hpp>
#include <opencv2/core/utility.hpp>

namespace Distortion {

enum stickType {
    StickTumbler = 0,
    StickPillow = 1,
    StickNotebook = 2,
    StickBag = 3,
    StickClothing = 4,
    StickDrop = 5,
    StickCard = 6,
    StickPhone = 7,
};

struct distortion_info {
    cv::Rect rect;     // place in the scene; rewritten while pasting
    double angle = 0;  // degrees, counter-clockwise on screen
    int type = 0;      // 1 barrel, 2 cylinder, else no warp
    double barrel_power = 1;
    double barrel_scale = 1;
    double cylinder_bend = 1;  // 0 strongest, 1 none
    double cylinder_bow = 0;   // fraction of the height at the sides
    int blend_mode = 1;        // 0 dodge, 1 burn, else plain
    double shade_weight = 1;
    double light_weight = 0.55;
};

class PhotoDistortion {
public:
    PhotoDistortion() = delete;

    static void stick(cv::Mat& scene, cv::Mat photo, stickType kind);
    static void Distortion(cv::Mat& scene, cv::Mat photo, distortion_info info);
    // Inverse mapping in place; samples outside the picture keep the old pixel.
    static void image_distortion_barrel(cv::Mat& picture, double power, double scale);
    // Forward mapping into a transparent picture that replaces this one.
    static void image_distortion_cylindrical(cv::Mat& picture, float bend, float bow);
    // Levels through a 256-entry table, every channel (alpha too).
    static void set_image_colorlevel(cv::Mat& picture, int blackPoint, float gamma, int whitePoint);
    // Catmull-Rom bicubic sample of one channel of an 8-bit picture.
    static uchar cubic_inner(cv::Mat picture, int channel, float x, float y);
};

// The blend of the overlay into the scene over a range of rows; every image
// 32-bit float BGRA in 0 … 1 of one size.
class ToneBlendParallel : public cv::ParallelLoopBody {
public:
    ToneBlendParallel(cv::Mat* scene, const cv::Mat* overlay, const cv::Mat* darkened, const cv::Mat* brightened,
                      distortion_info info);
    ~ToneBlendParallel() override;
    void operator()(const cv::Range& rows) const override;

private:
    cv::Mat* m_scene;
    const cv::Mat* m_overlay;
    const cv::Mat* m_darkened;
    const cv::Mat* m_brightened;
    distortion_info m_info;
};

}  // namespace Distortion

// The picture scaled (area averaging) by min(height / rows, width / columns).
cv::Mat resizeImageFromMat(const cv::Mat& picture, int width, int height);
