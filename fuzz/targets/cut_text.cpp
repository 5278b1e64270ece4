// Cut path texts: the PLT writer with options taken from the input's first
// bytes, the reader of compact path texts and the path text reader in both
// cubic orders. The PLT text holds nothing but "PU" and "PD" commands with
// two integers each.

#include "FuzzSupport.h"

#include "CNCTool.h"
#include "PLTTools.h"
#include "PathText.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

bool isPlainHpgl(const std::string& out)
{
    size_t i = 0;
    while (i < out.size()) {
        if (out.compare(i, 2, "PU") != 0 && out.compare(i, 2, "PD") != 0)
            return false;
        i += 2;
        for (int number = 0; number < 2; ++number) {
            if (i < out.size() && out[i] == '-')
                ++i;
            const size_t start = i;
            while (i < out.size() && std::isdigit(static_cast<unsigned char>(out[i])))
                ++i;
            if (i == start || i >= out.size() || out[i] != (number == 0 ? ',' : ';'))
                return false;
            ++i;
        }
    }
    return true;
}

std::vector<CNCPoint> corners(fuzz::InputReader& reader)
{
    std::vector<CNCPoint> points;
    if (!reader.flag())
        return points;
    for (int i = 0; i < 4; ++i) {
        CNCPoint p;
        p.x = int(reader.byte()) * 40 - 5000;
        p.y = int(reader.byte()) * 40 - 5000;
        points.push_back(p);
    }
    return points;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    if (size > 16 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const CNCToolType tool = CNCToolType(reader.pick(6));
    const int radius = int(reader.byte()) * 2 - 20;
    const int times = reader.pick(4);
    const bool outline = reader.flag();
    const float sharp = float(reader.byte()) / 16.0f;
    const float closure = float(reader.byte()) / 16.0f;
    const bool finalCut = reader.flag();
    const std::vector<CNCPoint> source = corners(reader);
    const std::vector<CNCPoint> target = corners(reader);
    const QByteArray rest = reader.rest();
    std::string text(rest.constData(), size_t(rest.size()));

    const std::string plt = CNCTool::getPLTString(text, CNCDeviceK9, tool, radius, times, outline, sharp, closure,
                                                  source, target, finalCut);
    fuzz::check(isPlainHpgl(plt), "the PLT text is not plain HP-GL", QString::fromStdString(plt.substr(0, 400)));

    PLTTools::getPath(text, outline);
    toolpath::readPathText(text, toolpath::CubicOrder::EndFirst);
    toolpath::readPathText(text, toolpath::CubicOrder::ControlsFirst);
    return 0;
}
