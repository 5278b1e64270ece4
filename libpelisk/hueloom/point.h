#pragma once
// Points of the tracer: pixel corners as signed 32-bit integers, smoothed and
// fitted outlines as 64-bit reals. x runs to the right, y downward.

#include <cmath>
#include <cstdint>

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
    Point2<U> to() const { return {U(x), U(y)}; }
};

using PointI32 = Point2<std::int32_t>;
using PointF64 = Point2<double>;

}  // namespace hueloom::point
