#pragma once
// The 2D part of a transform chain (offset, rotation about z, scale), as one affine map. UI rects
// and world click targets both test points by mapping them back into an object's own space.
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Local(const Transform& t);
    // Local-to-world of t: its parents' maps applied after its own.
    static Affine2D World(const Transform& t);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
    // The inverse map; identity-like garbage is avoided by checking Invertible() first.
    Affine2D Inverse() const;

    friend Affine2D operator*(const Affine2D& m, const Affine2D& n);  // m after n
};

}  // namespace engine
