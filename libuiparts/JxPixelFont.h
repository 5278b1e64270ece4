#pragma once
// A font of the application's default family at a size in pixels, the unit
// the style sheets and layouts of the windows use.

#include <QFont>

namespace Jxen {

inline QFont pixelFont(int pixels, int weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

}  // namespace Jxen
