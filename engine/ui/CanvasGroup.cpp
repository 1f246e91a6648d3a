#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/InstantiateScope.h"
#include "engine/core/Transform.h"
#include "engine/ui/ComponentRegistry.h"

namespace engine {
namespace {

// Calls fn for every enabled group from go upwards, honouring ignoreParentGroups. Above an active
// object every component has woken, so the list of woken groups says which objects carry one and
// the search of each object's components is only made where a group is (graphics ask this for
// every raycast and draw).
template <class Fn>
void ForEachGroup(const GameObject& go, Fn&& fn) {
    const auto& awake = ComponentRegistry<CanvasGroup>::items();
    const bool listComplete = go.activeInHierarchy() && !InstantiateScope::IsOpen();
    if (listComplete && awake.empty()) return;
    for (const Transform* t = &go.transform(); t != nullptr; t = t->parent()) {
        const GameObject* holder = &t->gameObject();
        if (listComplete && std::none_of(awake.begin(), awake.end(),
                                         [holder](const CanvasGroup* g) { return &g->gameObject() == holder; }))
            continue;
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

void CanvasGroup::Awake() { ComponentRegistry<CanvasGroup>::Add(this); }
void CanvasGroup::OnDestroy() { ComponentRegistry<CanvasGroup>::Remove(this); }

void CanvasGroup::DumpState(nlohmann::json& out) const {
    out["alpha"] = alpha;
    out["interactable"] = interactable;
    out["blocksRaycasts"] = blocksRaycasts;
    out["ignoreParentGroups"] = ignoreParentGroups;
}

}  // namespace engine
