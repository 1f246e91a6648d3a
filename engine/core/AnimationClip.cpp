/*
 * Builds clips from lists of keys and reads track values back at a given time. The builder methods
 * add a track or an event and return the clip, so calls can be chained. Values of all property
 * types are packed into Vec4, which lets one Sample serve every track, and keys are sorted on
 * entry because its search needs ascending times.
 */
#include "engine/core/AnimationClip.h"

#include <algorithm>

#include "engine/core/AnimatorController.h"

namespace engine {

Vec4 AnimationTrack::Sample(float t) const {
    if (times.empty()) return {};
    if (t <= times.front()) return values.front();
    if (t >= times.back()) return values.back();
    // Finds the first key later than t. The checks above leave t strictly between the outer keys,
    // so both i - 1 and i exist. With keys at 0, 1 and 3, t = 1.5 gives i = 2 and u = (1.5 - 1) /
    // (3 - 1) = 0.25.
    const auto it = std::upper_bound(times.begin(), times.end(), t);
    const std::size_t i = static_cast<std::size_t>(it - times.begin());
    const float t0 = times[i - 1], t1 = times[i];
    const Vec4& a = values[i - 1];
    const Vec4& b = values[i];
    if (property == TrackProperty::Active) return a;  // steps, never blends
    const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u, a.w + (b.w - a.w) * u};
}

namespace {
template <class V, class F>
AnimationTrack MakeTrack(std::string path, TrackProperty prop, const std::vector<std::pair<float, V>>& keys, F toVec4) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = prop;
    auto sorted = keys;
    // Keys may come in any order. Those with equal times stay in the order given, so two inner
    // keys at one time make a jump from the first value to the second.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [time, value] : sorted) {
        track.times.push_back(time);
        track.values.push_back(toVec4(value));
    }
    return track;
}
}  // namespace

AnimationClip& AnimationClip::Position(std::string path, const std::vector<std::pair<float, Vec3>>& keys) {
    tracks.push_back(MakeTrack(std::move(path), TrackProperty::Position, keys, [](Vec3 v) { return Vec4{v.x, v.y, v.z, 0}; }));
    return *this;
}
AnimationClip& AnimationClip::Scale(std::string path, const std::vector<std::pair<float, Vec3>>& keys) {
    tracks.push_back(MakeTrack(std::move(path), TrackProperty::Scale, keys, [](Vec3 v) { return Vec4{v.x, v.y, v.z, 0}; }));
    return *this;
}
AnimationClip& AnimationClip::RotationZ(std::string path, const std::vector<std::pair<float, float>>& keys) {
    tracks.push_back(MakeTrack(std::move(path), TrackProperty::RotationZ, keys, [](float v) { return Vec4{v, 0, 0, 0}; }));
    return *this;
}
AnimationClip& AnimationClip::ColorTrack(std::string path, const std::vector<std::pair<float, Color>>& keys) {
    tracks.push_back(MakeTrack(std::move(path), TrackProperty::Color, keys, [](Color c) { return Vec4{c.r, c.g, c.b, c.a}; }));
    return *this;
}
AnimationClip& AnimationClip::Alpha(std::string path, const std::vector<std::pair<float, float>>& keys) {
    tracks.push_back(MakeTrack(std::move(path), TrackProperty::Alpha, keys, [](float v) { return Vec4{v, 0, 0, 0}; }));
    return *this;
}
AnimationClip& AnimationClip::Active(std::string path, const std::vector<std::pair<float, bool>>& keys) {
    tracks.push_back(MakeTrack(std::move(path), TrackProperty::Active, keys, [](bool v) { return Vec4{v ? 1.0f : 0.0f, 0, 0, 0}; }));
    return *this;
}
AnimationClip& AnimationClip::Event(float time, std::function<void()> fn) {
    events.push_back({time, std::move(fn)});
    // Events at the same time keep the order in which they were added.
    std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return *this;
}

// The pointer leads into the states vector, so it holds only until that vector changes.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine
