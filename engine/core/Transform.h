#pragma once
// Position, scale and rotation (about Z, degrees) relative to the parent, and the hierarchy.
// Every GameObject has exactly one, created with it as its first component.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Transform* parent() const { return _parent; }
    void SetParent(Transform* p, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root() const;
    bool IsChildOf(const Transform& other) const;  // true for itself too
    // "A/B/C": direct children by name at each step, inactive ones included.
    Transform* Find(std::string_view path) const;

    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotationZ = 0;

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotationZ() const;
    // Converts between this transform's local space and world space.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;


protected:
    // Called after the parent changed (RectTransform re-lays out).
    virtual void OnParentChanged() {}

private:
    friend struct detail::Lifecycle;
    friend class GameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace engine

#include "engine/core/GameObject.h"
