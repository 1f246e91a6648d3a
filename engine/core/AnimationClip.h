#pragma once
// A clip defined in code: keyframed tracks on objects below the animator (by child path, "" for
// the animator's own object) and events at given times. Values between keys are linear; the
// active flag steps.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TrackProperty { Position, Scale, RotationZ, Color, Alpha, Active };

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<float> times;  // ascending
    std::vector<Vec4> values;  // xyz for vectors, rgba for colours, x for scalars
    Vec4 Sample(float t) const;
};

struct AnimationEvent {
    float time = 0;
    std::function<void()> fn;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    AnimationClip() = default;
    AnimationClip(std::string n, float len, bool lp = false) : name(std::move(n)), length(len), loop(lp) {}

    AnimationClip& Position(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    AnimationClip& Scale(std::string path, const std::vector<std::pair<float, Vec3>>& keys);
    AnimationClip& RotationZ(std::string path, const std::vector<std::pair<float, float>>& keys);
    AnimationClip& ColorTrack(std::string path, const std::vector<std::pair<float, Color>>& keys);
    AnimationClip& Alpha(std::string path, const std::vector<std::pair<float, float>>& keys);
    AnimationClip& Active(std::string path, const std::vector<std::pair<float, bool>>& keys);
    AnimationClip& Event(float time, std::function<void()> fn);
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
