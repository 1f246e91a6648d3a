#include "engine/ui/CanvasGroup.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/InstantiateScope.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// How many woken groups each object carries. Graphics ask for their groups on every draw and
// raycast, so each parent is checked here with one lookup and its components are searched only
// where a group is. An entry is a hint, never the answer: the group itself is still fetched from
// the object, so a stale entry costs a search and nothing else.
std::unordered_map<const GameObject*, int>& Holders() {
    static std::unordered_map<const GameObject*, int> holders;
    return holders;
}

// Calls fn for every enabled group from go upwards, honouring ignoreParentGroups. Above an active
// object every component has woken, so the holder counts say which objects carry a group; an
// inactive object, or one built inside an open InstantiateScope, may have groups still asleep and
// has every parent searched.
template <class Fn>
void ForEachGroup(const GameObject& go, Fn&& fn) {
    const auto& holders = Holders();
    const bool countsComplete = go.activeInHierarchy() && !InstantiateScope::IsOpen();
    if (countsComplete && holders.empty()) return;
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
        const GameObject* holder = &t->gameObject();
        if (countsComplete && !holders.contains(holder)) continue;
        const CanvasGroup* g = holder->GetComponent<CanvasGroup>();
        if (g == nullptr || !g->enabled()) continue;
        fn(*g);
        if (g->ignoreParentGroups) break;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1.0f;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

// OnDestroy runs exactly once for every group whose Awake ran, so the counts stay balanced.
void CanvasGroup::Awake() { ++Holders()[&gameObject()]; }

void CanvasGroup::OnDestroy() {
    auto& holders = Holders();
    auto it = holders.find(&gameObject());
    if (it != holders.end() && --it->second <= 0) holders.erase(it);
}

void CanvasGroup::DumpState(nlohmann::json& out) const {
    out["alpha"] = alpha;
    out["interactable"] = interactable;
    out["blocksRaycasts"] = blocksRaycasts;
    out["ignoreParentGroups"] = ignoreParentGroups;
}

}  // namespace engine
