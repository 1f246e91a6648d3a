#pragma once
// One place of a backdrop where a bug may hide: a bush, a reed bed, a log. Clicking it searches
// it; its search animation reveals the bug (OnAnimatorShowFX) and then hands over to the catch
// (OnAnimatorEndSearch). It remembers the species first found there in this visit and shows that
// rarity's star.
#include <functional>

#include "engine/core/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/bugs/BugDataObject.h"
#include "game/bugs/EBugRarity.h"

class CaptureSpot : public engine::Component {
public:
    // ---- editor parts --------------------------------------------------------------------------
    engine::Transform* _foundFXHolder = nullptr;
    // The found effects by rarity: each builds its effect under the holder.
    std::function<engine::GameObject*(engine::Transform*)> _foundFXCommon, _foundFXUncommon, _foundFXRare;
    engine::GameObject* _shinyFX = nullptr;
    engine::GameObject* _starCommon = nullptr;
    engine::GameObject* _starUncommon = nullptr;
    engine::GameObject* _starRare = nullptr;
    engine::GameObject* _clickableObject = nullptr;
    engine::Animator* _animator = nullptr;
    // Which side of the spot the found bug jumps out on (-1 left, +1 right).
    float _revealSide = 1;

    engine::GameObject* ClickableObject() const { return _clickableObject; }
    void Initialize();
    void ShowClickableSpot(bool status);
    void StartSearch();
    void GuideToClickableClicked();
    // The search animation's events.
    void OnAnimatorShowFX();
    void OnAnimatorEndSearch();

    bool HasSearched() const { return _hasSearched; }
    const BugDataObjectPtr& FirstSeenBug() const { return _firstSeenBug; }
    void SetFirstSeenBug(BugDataObjectPtr species) { _firstSeenBug = std::move(species); }

    void DumpState(nlohmann::json& out) const override;

private:
    bool _hasSearched = false;
    BugDataObjectPtr _firstSeenBug;
};
