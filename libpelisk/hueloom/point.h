#pragma once
// Points of the tracer: pixel corners as signed 32-bit integers, smoothed and
// fitted outlines as 64-bit reals. x runs to the right, y downward.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace hueloom::point {

template <typename T>
struct Point2 {
    T x{};
    T y{};

    constexpr Point2() = default;
    constexpr Point2(T px, T py) : x(px), y(py) {}

    friend constexpr bool operator==(const Point2& p, const Point2& q) { return p.x == q.x && p.y == q.y; }
    friend constexpr bool operator!=(const Point2& p, const Point2& q) { return !(p == q); }
    friend constexpr Point2 operator+(const Point2& p, const Point2& q) { return {T(p.x + q.x), T(p.y + q.y)}; }
    friend constexpr Point2 operator-(const Point2& p, const Point2& q) { return {T(p.x - q.x), T(p.y - q.y)}; }
    friend constexpr Point2 operator-(const Point2& p) { return {T(-p.x), T(-p.y)}; }
    friend constexpr Point2 operator*(const Point2& p, T k) { return {T(p.x * k), T(p.y * k)}; }
    friend constexpr Point2 operator/(const Point2& p, T k) { return {T(p.x / k), T(p.y / k)}; }

    // Euclidean length, in double precision.
    double norm() const { return std::sqrt(double(x) * double(x) + double(y) * double(y)); }
    template <typename U>
    Point2<U> to() const
    {
        return {U(x), U(y)};
    }
};

using PointI32 = Point2<std::int32_t>;
using PointF64 = Point2<double>;

// Number text of path data, independent of the locale.
struct NumberFormat {
    // Plain decimal; decimals do not apply.
    static std::string number_format(std::int32_t value, std::optional<std::uint32_t> decimals);
    // Without decimals the shortest text that reads back to the same value,
    // never in exponent form (12, not 12.0); with d decimals rounded to d
    // places, then trailing zeros and a trailing point removed (-0.0004 with
    // 3 decimals is "-0").
    static std::string number_format(double value, std::optional<std::uint32_t> decimals);
};

// Point text: x, a comma, y.
struct ToSvgString {
    template <typename T>
    static std::string to_svg_string(const Point2<T>& p, std::optional<std::uint32_t> decimals)
    {
        return NumberFormat::number_format(p.x, decimals) + "," + NumberFormat::number_format(p.y, decimals);
    }
};

}  // namespace hueloom::point
