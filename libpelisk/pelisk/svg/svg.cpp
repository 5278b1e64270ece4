#include "pelisk/svg/svg.h"

namespace pelisk::svg {

using hueloom::point::NumberFormat;

hueloom::Result<std::string> SvgFile::to_string() const
{
    std::string text = "<g>\n";
    for (const SvgPath& entry : paths) {
        auto data = entry.path.to_svg_string(true, {0.0, 0.0}, decimals);
        if (!data)
            return data.failure();
        const auto& [d, at] = data.value();
        text += "<path d=\"";
        text += d;
        text += "\" fill=\"";
        text += entry.fill.to_hex_string();
        text += "\" transform=\"translate(";
        text += NumberFormat::number_format(at.x, std::nullopt);
        text += ",";
        text += NumberFormat::number_format(at.y, std::nullopt);
        text += ")\"/>\n";
    }
    text += "</g>\n";
    return text;
}

}  // namespace pelisk::svg
