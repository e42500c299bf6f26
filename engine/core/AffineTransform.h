#pragma once
// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "engine/core/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies this transform after `inner` (world = this * inner).
    constexpr AffineTransform operator*(const AffineTransform& inner) const {
        return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,   b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    AffineTransform inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // The axis-aligned bounding box of a transformed rectangle.
    Rect apply(const Rect& r) const;

    static constexpr AffineTransform identity() { return {}; }
};

}  // namespace engine
