/*
 * Carries out what a bug shows in a fight: Initialize picks the shiny or normal body from the
 * data, animation calls go on to the animator, and effect calls create prefabs under a holder.
 * Scene references may be unset; the step is then skipped, or the effect is attached to the bug's
 * own transform.
 */
#include "game/fight/Bug.h"

#include <nlohmann/json.hpp>

#include "game/fight/FightAudio.h"
#include "game/fight/KickFX.h"

engine::Vec3 Bug::FightPositionOffset() const {
    if (!fightPoint) return {};
    const engine::Vec3 p = fightPoint->localPosition;
    // Moves the contact point onto the origin: a point at (0.5, 0.2, 0) gives (-0.5, -0.2, 0).
    return {-p.x, -p.y, -p.z};
}

engine::Vec3 Bug::CapturePositionOffset() const {
    if (!fightPoint) return {};
    // Uses half the height and leaves x at 0: a point at y 0.4 gives -0.2.
    return {0, -fightPoint->localPosition.y / 2, 0};
}

void Bug::Initialize(BugDataPtr data) {
    _data = std::move(data);
    // Reads the member, because the parameter has been moved from.
    const bool shiny = _data && _data->IsShiny();
    if (shinyBody) shinyBody->SetActive(shiny);
    if (normalBody) normalBody->SetActive(!shiny);
    if (shiny) {
        Spawn(shinySparkle, &transform());
        FightAudio::PlaySound(ESoundName::ShinyGling);
    }
}

std::string_view Bug::LayerForSlot(int slot) {
    // Slots below 1 share the first layer, and slots above 3 share the third.
    if (slot <= 1) return "FightBugs1";
    if (slot == 2) return "FightBugs2";
    return "FightBugs3";
}

void Bug::SetSpritesLayer(int slot) {
    const std::string layer(LayerForSlot(slot));
    for (const auto& r : spriteRenderers)
        if (r) r->sortingLayerName = layer;
}

void Bug::RefreshAnimation(bool push, bool pushed) {
    // An unchanged state leaves the animator alone. The flags are stored before the animator
    // check, so DumpState reports them without one as well.
    if (push == _push && pushed == _pushed) return;
    _push = push;
    _pushed = pushed;
    if (!animator) return;
    animator->SetBool(FLAG_PUSH, push);
    animator->SetBool(FLAG_PUSHED, pushed);
}

void Bug::PlayAnimation(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void Bug::Lose() { PlayAnimation(TRIGGER_LOSE); }

void Bug::Spawn(const engine::Prefab& prefab, engine::Transform* holder) {
    if (prefab) engine::Instantiate(prefab, holder ? holder : &transform());
}

void Bug::SpawnKickFX(float strength) {
    if (!kickFX) return;
    engine::GameObject* go = engine::Instantiate(kickFX, kickHolder ? kickHolder.Get() : &transform());
    if (KickFX* kick = go ? go->GetComponentInChildren<KickFX>(true) : nullptr) kick->Initialize(strength);
}

void Bug::SpawnBuffFX() { Spawn(buffFX, buffHolder.Get()); }
void Bug::SpawnDebuffFX() { Spawn(debuffFX, buffHolder.Get()); }
void Bug::SpawnSpecialBuffFX() { Spawn(specialBuffFX, buffHolder.Get()); }
void Bug::SpawnSpecialFX() { Spawn(specialFX, buffHolder.Get()); }

void Bug::DumpState(nlohmann::json& out) const {
    out["push"] = _push;
    out["pushed"] = _pushed;
    out["shiny"] = _data && _data->IsShiny();
}
