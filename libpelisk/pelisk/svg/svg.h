#pragma once
// The tracer's output document: a bare SVG group, one filled path per traced
// patch, each path's data relative to its first point and moved into place by
// a translate transform.

#include "hueloom/color.h"
#include "hueloom/path/compound.h"
#include "hueloom/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelisk::svg {

struct SvgPath {
    hueloom::path::compound::CompoundPath path;
    hueloom::color::Color fill;
};

struct SvgFile {
    std::vector<SvgPath> paths;
    // Decimals of real coordinates; absent means the shortest exact text.
    std::optional<std::uint32_t> decimals;

    void add_path(hueloom::path::compound::CompoundPath path, hueloom::color::Color fill)
    {
        paths.push_back(SvgPath{std::move(path), fill});
    }
    // "<g>\n", one <path d=".." fill="#RRGGBB" transform="translate(x,y)"/>
    // line per path, "</g>\n".
    hueloom::Result<std::string> to_string() const;
};

}  // namespace pelisk::svg
