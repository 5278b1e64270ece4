#include "TextRasterInternal.h"

#include <new>

namespace TextRasterInternal {

std::vector<unsigned char> edgeConnectedZeros(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<unsigned char> visited;
    std::vector<int> list;
    try {
        visited.assign(size_t(w) * size_t(h), 0);
        list.reserve(size_t(w) * 2 + size_t(h) * 2);
    } catch (const std::bad_alloc&) {
        return {};
    }
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        const size_t index = size_t(y) * size_t(w) + size_t(x);
        if (visited[index] || image.constScanLine(y)[x] != 0)
            return;
        visited[index] = 1;
        list.push_back(int(index));
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 1; y + 1 < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    // Breadth first: the list grows while it is read.
    for (size_t i = 0; i < list.size(); ++i) {
        const int x = list[i] % w;
        const int y = list[i] / w;
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    return visited;
}

}  // namespace TextRasterInternal
