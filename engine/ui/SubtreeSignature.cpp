/*
 * Tells whether a branch of the scene graph changed by flattening it into a list of numbers and
 * comparing that with the list kept from before. Changed first tries the global hierarchy counter
 * and the root's id, and only when one of them differs does Append walk the branch.
 */
#include "engine/ui/SubtreeSignature.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {

void SubtreeSignature::Reset() {
    _hierarchy = 0;
    _root = 0;
    _shape.clear();
}

void SubtreeSignature::Append(const Transform& t, std::vector<std::uint64_t>& out) const {
    const GameObject& go = t.gameObject();
    // Inactive branches count as one entry: what lies inside them is neither drawn nor laid out.
    out.push_back(go.GetInstanceID() << 1 | (go.activeSelf() ? 1 : 0));
    if (!go.activeSelf()) return;
    // The counts mark where components end and children begin, so different trees do not flatten
    // to the same list.
    out.push_back(go.components().size());
    for (const auto& c : go.components()) out.push_back(c->GetInstanceID());
    out.push_back(t.children().size());
    for (const Transform* child : t.children()) Append(*child, out);
}

bool SubtreeSignature::Changed(const Transform& root) {
    const std::uint64_t hierarchy = CanvasUpdateRegistry::hierarchyVersion();
    if (hierarchy == _hierarchy && root.GetInstanceID() == _root) return false;
    _scratch.clear();
    Append(root, _scratch);
    _hierarchy = hierarchy;
    _root = root.GetInstanceID();
    if (_scratch == _shape) return false;
    // Swapping keeps the storage of both lists for the next walk.
    _shape.swap(_scratch);
    return true;
}

}  // namespace engine
