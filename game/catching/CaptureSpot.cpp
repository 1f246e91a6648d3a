/*
 * Takes one spot through a search: StartSearch spends a search and triggers the animation, whose
 * events reveal the visit's current bug and then hand over to the catch. The spot keeps a searched
 * flag, which hides its clickable object, and the species first seen there, which picks its star.
 * Initialize clears both.
 */
#include "game/catching/CaptureSpot.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/audio/SoundsManager.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/CaptureParams.h"
#include "game/player/PlayerData.h"

namespace {
void Show(engine::GameObject* go, bool status) {
    if (go) go->SetActive(status);
}
}  // namespace

void CaptureSpot::Initialize() {
    _firstSeenBug.reset();
    _hasSearched = false;
    Show(_starCommon, false);
    Show(_starUncommon, false);
    Show(_starRare, false);
    Show(_shinyFX, false);
}

void CaptureSpot::ShowClickableSpot(bool status) {
    Show(_clickableObject, status && !_hasSearched);
    // Legendary stands in for "no species" here; it matches none of the three stars.
    const EBugRarity rarity = _firstSeenBug ? _firstSeenBug->Rarity() : EBugRarity::Legendary;
    Show(_starCommon, _firstSeenBug && rarity == EBugRarity::Common);
    Show(_starUncommon, _firstSeenBug && rarity == EBugRarity::Uncommon);
    Show(_starRare, _firstSeenBug && rarity == EBugRarity::Rare);
}

void CaptureSpot::StartSearch() {
    // Keeps a second click on a searched spot from spending another search.
    if (_hasSearched) return;
    _hasSearched = true;
    CaptureManager::RemoveSearch();
    CaptureManager::ShowSearchUI(false);
    _revealSide = engine::Random::value() < 0.5f ? -1.0f : 1.0f;
    if (_animator) _animator->SetTrigger("Search");
    SoundsManager::PlaySound(ESoundName::CaptureClickSpot);
    SoundsManager::PlaySound(ESoundName::CaptureSearchSpot);
}

void CaptureSpot::GuideToClickableClicked() { StartSearch(); }

void CaptureSpot::OnAnimatorShowFX() {
    // With the best glass a spot can be searched again, and may show its first species again.
    if (PlayerData::GlassLevel() == CaptureParams::EquipmentBonusLevel()) {
        _hasSearched = false;
        // The bypass works with the species remembered from an earlier search, so it has to run
        // before the next line records the current one.
        CaptureManager::TryBypassCurrentBug(_firstSeenBug);
        if (!_firstSeenBug && CaptureManager::CurrentBug()) _firstSeenBug = CaptureManager::CurrentBug()->DataObject();
    }
    // Read after the bypass, so whichever bug is current by then is the one revealed.
    const BugDataPtr& bug = CaptureManager::CurrentBug();
    if (!bug) {
        engine::Log::Error("Current bug data is null");
        return;
    }
    if (_foundFXHolder) {
        // Clears the effects of an earlier search. Going from the last child down keeps the
        // remaining indexes valid even if a child leaves the list at once.
        for (int i = _foundFXHolder->childCount() - 1; i >= 0; --i) engine::Destroy(&_foundFXHolder->GetChild(i)->gameObject());
        // Rarities other than Rare and Uncommon use the common effect.
        const auto& fx = bug->Rarity() == EBugRarity::Rare       ? _foundFXRare
                         : bug->Rarity() == EBugRarity::Uncommon ? _foundFXUncommon
                                                                 : _foundFXCommon;
        if (fx) fx(_foundFXHolder);
    }
    if (bug->IsShiny()) Show(_shinyFX, true);
}

void CaptureSpot::OnAnimatorEndSearch() {
    Show(_shinyFX, false);
    CaptureManager::GoToCatch();
}

void CaptureSpot::DumpState(nlohmann::json& out) const {
    out["hasSearched"] = _hasSearched;
    out["firstSeenBug"] = _firstSeenBug ? _firstSeenBug->BugSpeciesID() : std::string();
}
