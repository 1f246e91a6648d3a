#pragma once
// The order in which a search of the loaded scenes meets objects: the active scene's roots, then
// the persistent scene's, each tree depth-first with a parent before its children. Draw order
// ties and "the first one found" rules use it, without collecting the whole scene.
namespace engine {

class GameObject;

class HierarchyOrder {
public:
    // True when a comes strictly before b.
    static bool Before(const GameObject& a, const GameObject& b);
};

}  // namespace engine
