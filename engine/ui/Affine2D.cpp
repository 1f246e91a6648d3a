/*
 * Builds affine maps from transforms, chains them up the parent line and inverts them. World folds
 * the Local maps together with operator*, whose right operand acts first; Inverse leads back from
 * the outer space to the object's own.
 */
#include "engine/ui/Affine2D.h"

#include "engine/core/GameObject.h"

namespace engine {

Affine2D Affine2D::Local(const Transform& t) {
    constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
    // Most UI is unrotated; the trigonometry is only paid for turned objects.
    float cs = 1, sn = 0;
    if (t.localRotationZ != 0) {
        const float rad = t.localRotationZ * kDegToRad;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    Affine2D m;
    m.a = cs * t.localScale.x;
    m.b = sn * t.localScale.x;
    m.c = -sn * t.localScale.y;
    m.d = cs * t.localScale.y;
    m.tx = t.localPosition.x;
    m.ty = t.localPosition.y;
    return m;
}

Affine2D Affine2D::World(const Transform& t) {
    Affine2D m = Local(t);
    // Each parent goes on the left because it acts later. With a parent at x = 100 scaled by 2 and
    // a child at x = 10, tx becomes 2 * 10 + 100 = 120.
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) m = Local(*p) * m;
    return m;
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    // A zero scale on either axis ends here. The all-zero map sends each point to the origin, so
    // callers check Invertible() first.
    if (std::fabs(det) <= 1e-12f) return Affine2D{0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset is undone after the linear part, so it is passed through the inverted matrix and
    // negated.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D operator*(const Affine2D& m, const Affine2D& n) {
    Affine2D r;
    r.a = m.a * n.a + m.c * n.b;
    r.b = m.b * n.a + m.d * n.b;
    r.c = m.a * n.c + m.c * n.d;
    r.d = m.b * n.c + m.d * n.d;
    r.tx = m.a * n.tx + m.c * n.ty + m.tx;
    r.ty = m.b * n.tx + m.d * n.ty + m.ty;
    return r;
}

}  // namespace engine
