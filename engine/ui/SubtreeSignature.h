#pragma once
// The shape of one branch of the scene graph: which objects are in it, in which order, which are
// active, and which components they carry (by instance id, so a new object at a freed address
// never passes for the old one). The scene graph's change counter moves for any change anywhere -
// a sprite spawned in the world included - so a canvas asks this whether its own branch changed
// before it walks the branch again for drawing or layout.
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class SubtreeSignature {
public:
    // True when root's branch differs from the one seen at the previous call (always on the
    // first). Cheap when the scene graph has not changed at all since then.
    bool Changed(const Transform& root);
    void Reset();

private:
    void Append(const Transform& t, std::vector<std::uint64_t>& out) const;

    std::uint64_t _hierarchy = 0;
    std::uint64_t _root = 0;
    std::vector<std::uint64_t> _shape;
    std::vector<std::uint64_t> _scratch;
};

}  // namespace engine
