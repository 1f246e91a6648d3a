#pragma once
// A bug on the fight line (also shown in the capture scene): its animator, its contact point, its
// sprites and the holders and templates of its effects. The fight rules only call it; nothing
// here feeds back into them.
#include <string_view>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/bugs/BugData.h"

class Bug : public engine::Component {
public:
    static constexpr std::string_view FLAG_PUSH = "Push";
    static constexpr std::string_view FLAG_PUSHED = "Pushed";
    static constexpr std::string_view TRIGGER_LOSE = "Lose";

    // Set where the figure is built.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> fightPoint;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    engine::Ref<engine::Transform> kickHolder;
    engine::Ref<engine::Transform> buffHolder;
    engine::Prefab kickFX, buffFX, debuffFX, specialBuffFX, specialFX, shinySparkle;
    engine::Ref<engine::GameObject> normalBody;
    engine::Ref<engine::GameObject> shinyBody;

    const BugDataPtr& Data() const { return _data; }
    BugDataObjectPtr DataObject() const { return _data ? _data->DataObject() : nullptr; }
    engine::Vec3 FightPositionOffset() const;
    engine::Vec3 CapturePositionOffset() const;

    void Initialize(BugDataPtr data);
    void SetSpritesLayer(int slot);
    void RefreshAnimation(bool push, bool pushed);
    void PlayAnimation(std::string_view trigger);
    void SpawnKickFX(float strength);
    void SpawnBuffFX();
    void SpawnDebuffFX();
    void SpawnSpecialBuffFX();
    void SpawnSpecialFX();
    void Lose();

    // Sprite layer name of a team slot (1-based): "FightBugs1", "FightBugs2", "FightBugs3".
    static std::string_view LayerForSlot(int slot);

    void DumpState(nlohmann::json& out) const override;

private:
    void Spawn(const engine::Prefab& prefab, engine::Transform* holder);
    bool _push = false;
    bool _pushed = false;
    BugDataPtr _data;
};
