/*
 * Decides which of two objects a depth-first walk meets first, using only their parent chains.
 * Before lifts the deeper object to the other's depth, climbs both until they share a parent, then
 * compares sibling indexes; two roots are compared by scene rank first.
 */
#include "engine/ui/HierarchyOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent() != nullptr; t = t->parent()) ++d;
    return d;
}

int SceneRank(const GameObject& go) {
    const Scene* s = go.scene();
    if (s == &SceneManager::GetActiveScene()) return 0;
    if (s == &SceneManager::PersistentScene()) return 1;
    return 2;
}

}  // namespace

bool HierarchyOrder::Before(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    const Transform* ta = &a.transform();
    const Transform* tb = &b.transform();
    int da = Depth(ta), db = Depth(tb);
    // An ancestor comes before everything below it.
    while (da > db) {
        ta = ta->parent();
        --da;
        // Here b is an ancestor of a, so a comes after it.
        if (ta == tb) return false;
    }
    while (db > da) {
        tb = tb->parent();
        --db;
        if (tb == ta) return true;
    }
    // The depths are equal here, so both chains run out together at the latest.
    while (ta->parent() != tb->parent()) {
        ta = ta->parent();
        tb = tb->parent();
    }
    if (ta->parent() == nullptr) {
        const int ra = SceneRank(ta->gameObject()), rb = SceneRank(tb->gameObject());
        if (ra != rb) return ra < rb;
    }
    return ta->GetSiblingIndex() < tb->GetSiblingIndex();
}

}  // namespace engine
