/*
 * Turns local position, Z rotation and scale into world values and back by walking the parent
 * links, and edits the hierarchy itself. World values are computed on each call and not cached.
 * Objects without a parent are ordered in their scene's root list instead of a child list, so
 * sibling and parent changes have two branches, and real changes raise the world's
 * hierarchyVersion.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {
Vec3 Rotate(float degrees, Vec3 p) {
    if (degrees == 0) return p;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
// An axis scaled to zero cannot be inverted; it yields 0 here instead of infinity or NaN.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
// Scale, then rotate, then translate. UnapplyLocal undoes the same steps in the opposite order, so
// the two must change together.
Vec3 ApplyLocal(const Transform& t, Vec3 p) {
    return t.localPosition + Rotate(t.localRotationZ, Vec3::Scale(p, t.localScale));
}
Vec3 UnapplyLocal(const Transform& t, Vec3 p) {
    Vec3 q = Rotate(-t.localRotationZ, p - t.localPosition);
    return {SafeDiv(q.x, t.localScale.x), SafeDiv(q.y, t.localScale.y), SafeDiv(q.z, t.localScale.z)};
}
}  // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (_parent) {
        list = &_parent->_children;
        auto it = std::find(list->begin(), list->end(), this);
        return it == list->end() ? 0 : static_cast<int>(it - list->begin());
    }
    if (Scene* s = gameObject().scene()) {
        auto& roots = detail::Lifecycle::Roots(*s);
        auto it = std::find(roots.begin(), roots.end(), &gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    // Only a real move changes the hierarchy: SetAsLastSibling on the last child every frame must
    // leave the canvases' cached draw orders alone.
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        const int from = static_cast<int>(it - list.begin());
        // The index is the final position, counted after removal: moving A to 2 in [A, B, C, D]
        // gives [B, C, A, D]. Being at most size - 1, it is still a valid insert point once the
        // item is erased.
        const int clamped = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
        if (from == clamped) return;
        list.erase(it);
        list.insert(list.begin() + clamped, item);
        ++detail::TheWorld().hierarchyVersion;
    };
    if (_parent) {
        move(_parent->_children, this);
    } else if (Scene* s = gameObject().scene()) {
        move(detail::Lifecycle::Roots(*s), &gameObject());
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) t = t->_parent;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

// Empty segments are skipped, so "A//B" equals "A/B" and an empty path returns this transform. The
// first child with a matching name is taken, with no return to a later namesake if the rest of the
// path fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : cur->_children)
            if (child->gameObject().GetName() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p && !p->IsAlive()) p = nullptr;
    if (p == _parent) return;
    // A parent below this transform would close a loop, and the walks up the parent links would
    // never end.
    if (p && p->IsChildOf(*this)) {
        Log::Error("SetParent: '" + gameObject().GetName() + "' cannot become a child of its own descendant");
        return;
    }
    // World values must be read before the links change, since they come from the old parent
    // chain.
    const Vec3 worldPos = position();
    const Vec3 worldScale = lossyScale();
    const float worldRot = rotationZ();

    GameObject& go = gameObject();
    ++detail::TheWorld().hierarchyVersion;
    if (_parent) {
        std::erase(_parent->_children, this);
    } else {
        detail::Lifecycle::RemoveRoot(go);
    }
    _parent = p;
    if (p) {
        p->_children.push_back(this);
        if (p->gameObject().scene() != go.scene()) detail::Lifecycle::SetSceneRecursive(go, p->gameObject().scene());
    } else {
        detail::Lifecycle::AddRoot(go);
    }
    // Without the flag the local values stay as they are and are simply read in the new parent's
    // space, so the object may jump in the world.
    if (worldPositionStays) {
        localPosition = p ? p->InverseTransformPoint(worldPos) : worldPos;
        localRotationZ = worldRot - (p ? p->rotationZ() : 0.0f);
        const Vec3 ps = p ? p->lossyScale() : Vec3::One();
        localScale = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    detail::Lifecycle::RefreshActivation(go);
    OnParentChanged();
}

// Each pass lifts the point one level up. With a parent at (10, 0), rotated 90 degrees and scaled
// by 2, the origin of a child at local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->_parent) p = ApplyLocal(*t, p);
    return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undo the chain from the root down to this transform.
    return UnapplyLocal(*this, _parent ? _parent->InverseTransformPoint(world) : world);
}

Vec3 Transform::position() const { return _parent ? _parent->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vec3 world) { localPosition = _parent ? _parent->InverseTransformPoint(world) : world; }

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (const Transform* t = _parent; t; t = t->_parent) s = Vec3::Scale(s, t->localScale);
    return s;
}

// Angles are summed and not wrapped: 350 under 20 gives 370.
float Transform::rotationZ() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->_parent) r += t->localRotationZ;
    return r;
}

}  // namespace engine
