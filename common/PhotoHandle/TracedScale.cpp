#include "TracedScale.h"

#include "SvgNumberText.h"

#include <charconv>

namespace photohandle {

namespace {

// The data of one "d" attribute with its coordinates scaled; x and y
// alternate, as every command potrace writes takes coordinate pairs.
std::string scaledData(const std::string& data, double sx, double sy)
{
    std::string out;
    out.reserve(data.size() + data.size() / 8);
    bool isX = true;
    std::size_t at = 0;
    while (at < data.size()) {
        if (data[at] == ' ') {
            out += ' ';
            ++at;
            continue;
        }
        std::size_t end = data.find(' ', at);
        if (end == std::string::npos)
            end = data.size();
        double value = 0;
        const std::from_chars_result read = std::from_chars(data.data() + at, data.data() + end, value);
        if (read.ec == std::errc() && read.ptr == data.data() + end) {
            appendNumber(out, value * (isX ? sx : sy));
            isX = !isX;
        } else {
            out.append(data, at, end - at);  // a command letter
        }
        at = end;
    }
    return out;
}

}  // namespace

std::string inOwnPixels(const std::string& pathElements, const cv::Size& own, const cv::Size& traced)
{
    if (own == traced || own.empty() || traced.empty())
        return pathElements;
    const double sx = static_cast<double>(own.width) / traced.width;
    const double sy = static_cast<double>(own.height) / traced.height;
    static const std::string kData = " d=\"";
    std::string out;
    out.reserve(pathElements.size() + pathElements.size() / 8);
    std::size_t at = 0;
    while (true) {
        const std::size_t start = pathElements.find(kData, at);
        if (start == std::string::npos)
            break;
        const std::size_t dataStart = start + kData.size();
        const std::size_t dataEnd = pathElements.find('"', dataStart);
        if (dataEnd == std::string::npos)
            break;
        out.append(pathElements, at, dataStart - at);
        out += scaledData(pathElements.substr(dataStart, dataEnd - dataStart), sx, sy);
        at = dataEnd;
    }
    out.append(pathElements, at, std::string::npos);
    return out;
}

}  // namespace photohandle
