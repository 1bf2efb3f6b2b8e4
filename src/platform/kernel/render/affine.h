// Points and affine maps in doubles: how items, pads and symbols are placed in the world.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/kernel/model.h"

namespace kernel::impl {

struct Vec {
    double X = 0, Y = 0;
    bool operator==(const Vec&) const = default;
};

inline Vec operator+(Vec a, Vec b) {
    return {a.X + b.X, a.Y + b.Y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.X - b.X, a.Y - b.Y};
}
inline Vec operator*(Vec a, double s) {
    return {a.X * s, a.Y * s};
}
inline double Dot(Vec a, Vec b) {
    return a.X * b.X + a.Y * b.Y;
}
inline double Cross(Vec a, Vec b) {
    return a.X * b.Y - a.Y * b.X;
}
inline double Length(Vec a) {
    return std::hypot(a.X, a.Y);
}

inline constexpr double kPi = 3.14159265358979323846;
/// Angles arrive in thousandths of a degree.
inline double MilliDegToRad(double angle) {
    return angle * (kPi / 180000.0);
}

/// x' = A x + B y + Tx, y' = C x + D y + Ty.
struct Affine {
    double A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;

    Vec Apply(Vec p) const { return {A * p.X + B * p.Y + Tx, C * p.X + D * p.Y + Ty}; }
    Vec ApplyLinear(Vec p) const { return {A * p.X + B * p.Y, C * p.X + D * p.Y}; }
    bool Mirrors() const { return A * D - B * C < 0; }
    /// This map followed by `outer`.
    Affine Then(const Affine& o) const {
        return {o.A * A + o.B * C, o.A * B + o.B * D,          o.C * A + o.D * C,
                o.C * B + o.D * D, o.A * Tx + o.B * Ty + o.Tx, o.C * Tx + o.D * Ty + o.Ty};
    }
    /// The inverse; only for the rigid maps of placements, so never singular.
    Affine Inverse() const {
        const double det = A * D - B * C;
        const double ia = D / det, ib = -B / det, ic = -C / det, id = A / det;
        return {ia, ib, ic, id, -(ia * Tx + ib * Ty), -(ic * Tx + id * Ty)};
    }

    static Affine Turn(std::int64_t milliDeg) {
        // Quarter turns are exact, so frames of unturned and right-angled shapes stay whole numbers.
        switch (((milliDeg % 360000) + 360000) % 360000) {
            case 0:
                return {};
            case 90000:
                return {0, -1, 1, 0, 0, 0};
            case 180000:
                return {-1, 0, 0, -1, 0, 0};
            case 270000:
                return {0, 1, -1, 0, 0, 0};
            default:
                break;
        }
        const double r = MilliDegToRad(static_cast<double>(milliDeg));
        const double c = std::cos(r), s = std::sin(r);
        return {c, -s, s, c, 0, 0};
    }
    static Affine Move(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine MirrorX() { return {-1, 0, 0, 1, 0, 0}; }
    /// Mirror x, turn, move.
    static Affine Place(const Placement& p) {
        const Affine turn = Turn(p.Angle);
        return (p.Mirror != 0 ? MirrorX().Then(turn) : turn).Then(Move(p.X, p.Y));
    }
};

}  // namespace kernel::impl
