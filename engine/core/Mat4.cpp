#include "engine/core/Mat4.h"

namespace eng {

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearZ, float farZ)
{
    Mat4 r;
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (farZ - nearZ);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(farZ + nearZ) / (farZ - nearZ);
    return r;
}

Mat4 Mat4::fromAffine(const AffineTransform& t)
{
    Mat4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const
{
    // A column at a time, its four rows side by side so that they go in one vector; each
    // element still sums its products in order of k.
    Mat4 r;
#pragma GCC unroll 4
    for (int col = 0; col < 4; ++col) {
        float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            const float factor = o.m[col * 4 + k];
            for (int row = 0; row < 4; ++row)
                sum[row] += m[k * 4 + row] * factor;
        }
        for (int row = 0; row < 4; ++row)
            r.m[col * 4 + row] = sum[row];
    }
    return r;
}

} // namespace eng
