#pragma once
// What an animation clip can drive beyond the transform and the active flag. Picture and text
// components implement ColorTarget; a canvas group implements AlphaTarget. An alpha track drives
// an AlphaTarget if the object has one, else the alpha of its ColorTarget.
#include "engine/core/Math.h"

namespace engine {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetAnimatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& c) = 0;
};

class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float GetAnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float a) = 0;
};

}  // namespace engine
