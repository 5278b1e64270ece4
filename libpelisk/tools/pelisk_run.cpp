// Runs the tracer library's export once, for manual runs and timing:
//   pelisk_run INPUT OUTPUT [color|binary] [stacked|cutout] [spline|polygon|none]
//              [speckle] [segment_length] [color_bits] [layer_gap] [corner]
//              [iterations] [splice] [decimals] [fill]
// Missing numbers are -1 (the library's defaults); the fill is "#000000".
// The library is loaded with dlopen, as an outside program does: from
// PELISK_LIBRARY when set, else libpelisk.so beside this program.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

using ConvertFn = int32_t (*)(const char*, const char*, const char*, const char*, const char*, int64_t, double, int64_t,
                              int64_t, int64_t, int64_t, int64_t, int64_t, const char*);

namespace {

std::string beside_program()
{
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return "libpelisk.so";
    std::string path(self, std::size_t(n));
    return path.substr(0, path.find_last_of('/') + 1) + "libpelisk.so";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s INPUT OUTPUT [color|binary] [stacked|cutout] [spline|polygon|none] [speckle] "
                     "[segment_length] [color_bits] [layer_gap] [corner] [iterations] [splice] [decimals] [fill]\n",
                     argv[0]);
        return 2;
    }
    const char* from_env = std::getenv("PELISK_LIBRARY");
    const std::string library = from_env ? from_env : beside_program();
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "cannot load %s: %s\n", library.c_str(), dlerror());
        return 2;
    }
    auto convert = reinterpret_cast<ConvertFn>(dlsym(handle, "convert_image_to_svg_cc"));
    if (!convert) {
        std::fprintf(stderr, "no convert_image_to_svg_cc in %s\n", library.c_str());
        return 2;
    }
    const auto word = [&](int i, const char* fallback) { return argc > i ? argv[i] : fallback; };
    const auto number = [&](int i) { return argc > i ? std::strtoll(argv[i], nullptr, 10) : -1LL; };
    const double segment = argc > 7 ? std::strtod(argv[7], nullptr) : -1.0;
    const auto start = std::chrono::steady_clock::now();
    const int32_t result =
        convert(argv[1], argv[2], word(3, "color"), word(4, "stacked"), word(5, "spline"), number(6), segment,
                number(8), number(9), number(10), number(11), number(12), number(13), word(14, "#000000"));
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "result %d in %.3f s\n", int(result), elapsed);
    dlclose(handle);
    return result == 0 ? 0 : 1;
}
