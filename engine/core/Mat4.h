#pragma once

#include "engine/core/AffineTransform.h"

namespace eng {

// Column-major 4x4 matrix, as GL expects it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 fromAffine(const AffineTransform& t);

    Mat4 operator*(const Mat4& o) const;
    // Transforms a point at z = 0.
    Vec2 transformPoint(const Vec2& p) const
    {
        return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
    }
};

} // namespace eng
