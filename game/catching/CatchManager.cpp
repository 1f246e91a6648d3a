/*
 * Plays one catch, from the first distance to the return to the search. StartCatch resets the view
 * and starts the bar; a press goes through OnCatchButtonClicked, whose verdict leads to the miss
 * prompt, to a walk towards the next distance, or to the show of the caught bug. Triggers set here
 * start animations, and the OnAnimation and OnAnimator methods carry the flow on when they are
 * called back. _isCatching holds while a press can be judged, _sizeFilling while the size gauge
 * runs. A miss given up and a finished show both end in EndCatch.
 */
#include "game/catching/CatchManager.h"
#include "game/collection/CollectionWidgets.h"
#include "game/widgets/RewardFX.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ads/AdsBridge.h"
#include "game/audio/SoundsManager.h"
#include "game/bugs/BugsManager.h"
#include "game/catching/CaptureBugArt.h"
#include "game/catching/CaptureManager.h"
#include "game/catching/CaptureParams.h"
#include "game/localization/LocalInit.h"
#include "game/player/PlayerData.h"
#include "game/player/TimeManager.h"
#include "game/tutorial/GuidUIManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/UIParams.h"

namespace {

constexpr int kGuideCatch = 4;

std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// Common, like any value not listed, gets the ordinary text colour.
engine::Color RarityColour(EBugRarity rarity) {
    switch (rarity) {
        case EBugRarity::Uncommon: return UIParams::ColorUncommon();
        case EBugRarity::Rare: return UIParams::ColorRare();
        case EBugRarity::Epic: return UIParams::ColorEpic();
        case EBugRarity::Legendary: return UIParams::ColorLegendary();
        default: return UIParams::ColorTextDefault();
    }
}

}  // namespace

// The rarity's name in the player's language.
std::string CatchManager::RarityText(EBugRarity rarity) { return LocalInit::Get(EnumToString(rarity)); }

namespace {

void Show(engine::GameObject* go, bool status) {
    if (go) go->SetActive(status);
}

}  // namespace

// ---- class-wide entry points ------------------------------------------------------------------

void CatchManager::Initialize() {
    With([](auto& self) { self.InitializeInstance(); });
}

void CatchManager::StartCatch() {
    With([](auto& self) { self.StartCatchInstance(); });
}

bool CatchManager::IsHoneyActive() {
    return Read([](const auto& self) { return self._isHoneyActive; }, false);
}

CatchBar* CatchManager::Bar() {
    return Read([](const auto& self) { return self._catchBar; }, static_cast<CatchBar*>(nullptr));
}

// The alert's own active flag is the only record of the prompt, so hiding that object is what
// closes it.
bool CatchManager::IsMissPromptShown() const { return _cathAlert && _cathAlert->activeSelf(); }

// ---- set-up and start ---------------------------------------------------------------------------

void CatchManager::InitializeInstance() {
    if (_catchBar) _catchBar->Initialize();
    // Has to be read while the net is at rest: MoveNet measures its offsets from this place, and a
    // reading taken in mid-swing would shift the whole path.
    if (_netTransform) _netDefaultPosition = _netTransform->anchoredPosition();
    Show(_cathAlert, false);
    Show(_catchView, false);
    Show(_showPanel, false);
}

void CatchManager::StartCatchInstance() {
    const BugDataPtr& bug = CaptureManager::CurrentBug();
    Show(_catchView, true);
    Show(_showPanel, false);
    Show(_cathcButton, true);
    if (_animator) _animator->SetTrigger("Start");
    if (_bugHolder) {
        _bugHolder->sprite = bug ? CaptureBugArt::Picture(*bug) : nullptr;
        _bugHolder->color = _bugHolder->sprite ? engine::Color::White() : engine::Color::Clear();
    }
    // Without a species the bug is placed on the ground, like one that walks.
    if (_distanceDisplay) _distanceDisplay->PlaceBug(bug ? bug->DataObject().get() : nullptr);
    // Back to 0 before StartDistanceCatch, which picks the distance by this index.
    _distanceIndex = 0;
    StartDistanceCatch();
    // Honey lasts for one bug: it carries over from distance to distance and ends here, when the
    // next catch starts.
    _isHoneyActive = false;
    if (_animator) _animator->SetBool("Honey", false);
    RefreshHoneyButton();
    const std::string rarity = bug ? RarityText(bug->Rarity()) : std::string();
    const engine::Color colour = RarityColour(bug ? bug->Rarity() : EBugRarity::Common);
    for (engine::Text* label : {_rarityText1, _rarityText2}) {
        if (!label) continue;
        label->SetText(rarity);
        label->color = colour;
    }
    if (_rarityText1) _rarityText1->gameObject().SetActive(true);
    Show(_cathAlert, false);
}

float CatchManager::RootScale(int standPoint) const {
    // An empty table means no scaling. Otherwise the stand point is clamped, so with three scales
    // a stand point of 5 takes the last one.
    if (_distanceRootScales.empty()) return 1;
    return _distanceRootScales[static_cast<std::size_t>(
        std::clamp(standPoint, 0, static_cast<int>(_distanceRootScales.size()) - 1))];
}

// Starts the bar for the distance at _distanceIndex. It runs at the start of a bug and again after
// each walk; a retry leaves the index alone and so plays the same distance once more.
void CatchManager::StartDistanceCatch() {
    _isCatching = true;
    _guideShown = false;
    const BugDataPtr& bug = CaptureManager::CurrentBug();
    // Null without a bug or its species, which the check below treats like a missing distance.
    const auto* distances = bug && bug->DataObject() ? &bug->DataObject()->CatchData() : nullptr;
    if (!distances || _distanceIndex < 0 || _distanceIndex >= static_cast<int>(distances->size())) {
        // Broken catch data (a walk past the last distance): the bug gets away, and the player
        // can still give up instead of being stuck on a bar that never starts.
        engine::Log::Error("CatchManager: the bug has no catch distance " + std::to_string(_distanceIndex));
        _isCatching = false;
        ShowMissPrompt();
        return;
    }
    const CatchDistanceData& d = (*distances)[static_cast<std::size_t>(_distanceIndex)];
    // The figure's place and the scale follow the distance's own DistancePosition, not its index
    // in the list; the two can differ.
    if (_distanceDisplay) _distanceDisplay->SetKidPosition(d.DistancePosition);
    const float scale = RootScale(d.DistancePosition);
    if (_distanceRoot) _distanceRoot->localScale = {scale, scale, 1};
    if (_catchBar) _catchBar->StartCatch(d, false);
}

// ---- the frame ---------------------------------------------------------------------------------

void CatchManager::Update() {
    // A key press is judged before the cursor moves on, against the position the player saw.
    // The gamepad's A is the Space of a player on the sofa.
    if (engine::Input::GetKeyDown(engine::Key::Space) || engine::Input::GetKeyDown(engine::Key::GamepadA)) {
        if (_isCatching) OnCatchButtonClicked();
        else if (_sizeFilling) FinishSizeGauge();
    } else if (_sizeFilling && engine::Input::GetMouseButtonDown(0)) {
        // The mouse only cuts the gauge short here. A click is not judged against the bar in this
        // method, so one on the catch button is not taken twice.
        FinishSizeGauge();
    }

    const float dt = engine::Time::deltaTime();
    if (_catchBar) {
        // With the default tuning and the middle speed setting, honey slows the cursor from 1.4 to
        // 0.42 bar units per second.
        const float speed =
            CaptureParams::CatchBarSpeed() * (_isHoneyActive ? CaptureParams::HoneySpeedMultiplier() : 1.0f);
        const bool wasMoving = _catchBar->IsMovingCursor();
        _catchBar->Tick(dt, speed);
        // Once a press has stopped the cursor, the net stays where it was and the guide can no
        // longer open.
        if (wasMoving) {
            MoveNet(_catchBar->CursorValue());
            // The guide waits for the cursor to come back into a catch zone, then holds time.
            if (!_guideShown && _isCatching && !PlayerData::CheckCompleteGuideId(kGuideCatch) &&
                _catchBar->CursorDirection() == -1 && _catchBar->IsCursorInCatchZone()) {
                // The first flag keeps the guide from opening again in this distance; the second
                // records that time is held, so the next press knows to release it.
                _guideShown = true;
                _guideStoppedTime = true;
                TimeManager::StopTime();
                ShowGuidCatch();
            }
        }
    }

    // This only animates the figure and the scale. The next distance starts with
    // OnAnimationWalkEnd, not when the timer runs out.
    if (_walkTimer > 0) {
        // The timer counts down, so t grows: with 0.25 left of a walk time of 1, t is 0.75. The
        // floor keeps the division defined for a walk time of zero.
        const float t = 1 - _walkTimer / std::max(_walkTime, 1e-4f);
        if (_distanceDisplay) _distanceDisplay->SetKidPositionLerp(_walkStart, _walkEnd, t);
        const float k = std::clamp(t, 0.0f, 1.0f);
        const float scale = RootScale(_walkStart) + (RootScale(_walkEnd) - RootScale(_walkStart)) * k;
        if (_distanceRoot) _distanceRoot->localScale = {scale, scale, 1};
        // Subtracted after drawing, so the last frame may stop short of the end;
        // StartDistanceCatch then sets the exact place and scale.
        _walkTimer -= dt;
    }

    if (_sizeFilling) {
        _sizeCurrent += _sizeCursorSpeed * dt;
        // A step past the target is not drawn, because FinishSizeGauge first sets the cursor back
        // to the target itself.
        if (_sizeCurrent >= _sizeTarget) FinishSizeGauge();
        else PlaceSizeCursor();
    }
}

// Moves the net along an arch that is highest at the middle of the bar. With a range of 100, a
// cursor value of 0.5 shifts it 50 sideways and 25 down, and either end 100 sideways and 100 down.
void CatchManager::MoveNet(float cursorValue) {
    if (!_netTransform) return;
    const float range = _netMoveRange * _viewUnit;
    _netTransform->SetAnchoredPosition(
        {_netDefaultPosition.x + range * cursorValue, _netDefaultPosition.y - range * cursorValue * cursorValue});
}

void CatchManager::ShowGuidCatch() { GuidUIManager::ShowGuid(_cathcButton, kGuideCatch, false, true); }

// Answers the guide with an ordinary press. Time is released and the flag cleared first, so
// OnCatchButtonClicked does not release it again.
void CatchManager::GuideGoToCatch() {
    TimeManager::ResetTime();
    _guideStoppedTime = false;
    OnCatchButtonClicked();
}

// ---- a press -------------------------------------------------------------------------------------

void CatchManager::OnCatchButtonClicked() {
    if (!_isCatching) return;
    // Cleared before judging, so a second press does nothing until StartDistanceCatch opens the
    // next attempt.
    _isCatching = false;
    // Time held for the guide comes back with any press, so a press that does not go through the
    // guide's hole never leaves the game frozen.
    if (_guideStoppedTime) {
        _guideStoppedTime = false;
        TimeManager::ResetTime();
    }
    const ECatchStatus status = _catchBar ? _catchBar->TryCatch() : ECatchStatus::Miss;
    _lastStatus = status;
    switch (status) {
        case ECatchStatus::Miss:
            ShowMissPrompt();
            break;
        case ECatchStatus::Walk:
            if (_animator) _animator->SetTrigger("Walk");
            SoundsManager::PlaySound(ESoundName::CatchWalk);
            StartMoveForward(true);
            break;
        case ECatchStatus::Catch:
            if (_animator) _animator->SetTrigger("Catch");
            // Stays hidden through the show; StartCatchInstance brings it back for the next bug.
            Show(_cathcButton, false);
            SoundsManager::PlaySound(ESoundName::CatchSuccess);
            // Goes before CatchCurrentBug, so that whether the species is already known is asked
            // while this bug does not yet count as caught.
            PrepareShow();
            CaptureManager::CatchCurrentBug();
            break;
    }
}

// Sets up the walk between two stand points. With `advance` the index moves on and the walk ends
// at the next distance's stand point; without it start and end are the same, so the figure stays
// in place while the timer runs.
void CatchManager::StartMoveForward(bool advance) {
    const BugDataPtr& bug = CaptureManager::CurrentBug();
    const auto* distances = bug && bug->DataObject() ? &bug->DataObject()->CatchData() : nullptr;
    const auto standPoint = [&](int index) {
        // An index outside the list gives stand point 0 instead of reading past the end;
        // StartDistanceCatch deals with the missing distance when the walk is over.
        return distances && index >= 0 && index < static_cast<int>(distances->size())
                   ? (*distances)[static_cast<std::size_t>(index)].DistancePosition
                   : 0;
    };
    _walkStart = standPoint(_distanceIndex);
    if (advance) ++_distanceIndex;
    _walkEnd = standPoint(_distanceIndex);
    _walkTimer = _walkTime;
}

void CatchManager::OnAnimationWalkEnd() { StartDistanceCatch(); }

// ---- a miss --------------------------------------------------------------------------------------

void CatchManager::OnCathcRefuseButtonClick() {
    // Giving up only closes the prompt and starts the miss animation; the catch itself ends in
    // OnAnimationMissEnd.
    Show(_cathAlert, false);
    if (_animator) _animator->SetTrigger("Miss");
    SoundsManager::PlaySound(ESoundName::CatchFail);
}

void CatchManager::OnAnimationMissEnd() {
    // The callback may run later, so it tests a handle to this manager instead of relying on a
    // bare pointer.
    engine::Ref<CatchManager> self(this);
    const auto end = [self] {
        if (self) self->EndCatch();
    };
    // A true result means the tutorial has taken over the callback; running it here as well would
    // end the catch twice.
    if (!TutorialManager::TryCatchMissTutorial(end)) end();
}

void CatchManager::ShowMissPrompt() {
    // Trying again is paid by a video: without an advertisement host only giving up is left.
    const bool ad = AdsBridge::CanShowRewarded();
    Show(_retryButton, ad);
    Show(_retryAdIcon, ad);
    if (_giveUpButton) {
        // Beside the retry, or alone in the middle, at the height the box has laid it out at.
        engine::RectTransform& giveUp = UIKit::Rect(*_giveUpButton);
        giveUp.SetAnchoredPosition({ad ? 170.0f : 0.0f, giveUp.anchoredPosition().y});
    }
    Show(_cathAlert, true);
}

void CatchManager::OnCathcAgainButtonClick() {
    engine::Ref<CatchManager> self(this);
    // The prompt stays up while the video is requested, and only the reward closes it. A failure
    // is just logged, which leaves the player free to try again or give up.
    AdsBridge::Instance().ShowReward(
        static_cast<IAdsBridge::AdKeys>(PlayerData::AdKey()),
        [self] {
            // A reward that arrives after the player gave up on this bug changes nothing.
            if (!self || !self->IsMissPromptShown()) return;
            Show(self->_cathAlert, false);
            if (self->_animator) self->_animator->SetTrigger("Walk");
            SoundsManager::PlaySound(ESoundName::CatchWalk);
            self->StartMoveForward(false);
        },
        [](const std::string& message) { engine::Log::Error("激励视频 广告显示失败--" + message); }, "");
}

// ---- honey ---------------------------------------------------------------------------------------

void CatchManager::OnHoneyButtonClicked() {
    // A press while honey already works, or with none left, costs nothing.
    if (_isHoneyActive || PlayerData::Honey() <= 0) return;
    PlayerData::ChangeHoney(-1);
    _isHoneyActive = true;
    if (_animator) _animator->SetBool("Honey", true);
    SoundsManager::PlaySound(ESoundName::Honey);
    RefreshHoneyButton();
}

// The button depends on both the honey count and the active flag, so callers change those first
// and then call this; the frame update does not refresh it.
void CatchManager::RefreshHoneyButton() {
    if (_honeyButton) _honeyButton->gameObject().SetActive(PlayerData::Honey() > 0 && !_isHoneyActive);
    if (_honeyCountText) _honeyCountText->SetText(UIKit::FormatText("({0})", {std::to_string(PlayerData::Honey())}));
}

// ---- the catch show ------------------------------------------------------------------------------

void CatchManager::PrepareShow() {
    const BugDataPtr& bug = CaptureManager::CurrentBug();
    if (!bug || !bug->DataObject()) return;
    const BugDataObject& species = *bug->DataObject();
    if (_rarityText1) _rarityText1->gameObject().SetActive(false);
    if (_nameText) _nameText->SetText(species.DefaultName());
    const bool isNew = !BugsManager::IsBugDiscovered(species.BugSpeciesID());
    // Stored on the bug, so the answer is still there after the species has become known.
    bug->SetIsNewSpecies(isNew);
    Show(_newTag, isNew);
    for (engine::GameObject* tag : _shinyTags) Show(tag, bug->IsShiny());
    if (_showBugHolder) {
        _showBugHolder->sprite = CaptureBugArt::Picture(*bug);
        _showBugHolder->color = engine::Color::White();
    }
    // Empties the gauge while the panel is still hidden, so it does not open on the size of the
    // bug before.
    _sizeCurrent = 0;
    _sizeTarget = 0;
    _sizeFilling = false;
    PlaceSizeCursor();
    if (_sizeText) _sizeText->SetText(CollectionText::SizeText(species.SizeMin()));
}

void CatchManager::OnAnimatorShowStart() {
    // Opened only now, when PrepareShow has already filled in the name, tags and picture.
    Show(_showPanel, true);
    SoundsManager::PlaySound(ESoundName::CaptureShowOneBug);
    // The catch's flash: a burst of light behind the bug as the show opens, its name popping.
    if (_showBugHolder && _showBugHolder->transform().parent()) {
        engine::Color flash = engine::Color::White();
        flash.a = 0.9f;
        RewardFX::Burst(*_showBugHolder->transform().parent(), UIKit::Rect(_showBugHolder->gameObject()).anchoredPosition(), 460, flash);
    }
    if (_nameText) RewardFX::Pop(_nameText->transform(), 1.15f);
}

void CatchManager::OnAnimatorShowEnd() {
    const BugDataPtr& bug = CaptureManager::CurrentBug();
    // Starts a hair below zero, so even a ratio of 0 lies ahead of the cursor; the size text
    // clamps the value and does not drop below the species' minimum. Without a bug the target is 0
    // and the gauge ends almost at once.
    _sizeCurrent = -0.001f;
    _sizeTarget = bug ? bug->SizeRatio() : 0;
    _sizeFilling = true;
    if (_sizeBarFillAudio) _sizeBarFillAudio->Play();
}

void CatchManager::PlaceSizeCursor() {
    const BugDataPtr& bug = CaptureManager::CurrentBug();
    if (_cursorTransform && _sizeBarTransform) {
        const float width = _sizeBarTransform->rect().width;
        // Measured from the bar's left edge, then shifted to its centre. On a bar 300 wide with
        // margins of 10, a ratio of 0.5 gives 150 and lands at 0, and a ratio of 1 gives 290 and
        // lands at 140.
        const float x = _sizeCursorMargins + _sizeCurrent * (width - 2 * _sizeCursorMargins);
        _cursorTransform->SetAnchoredPosition({x - width / 2, _cursorTransform->anchoredPosition().y});
    }
    // The ratio runs between the species' limits: from 20 to 60, a ratio of 0.25 reads as 30.
    if (_sizeText && bug && bug->DataObject()) {
        const BugDataObject& species = *bug->DataObject();
        // In the player's units, as the bug panel and the collection show it.
        _sizeText->SetText(CollectionText::SizeText(species.SizeMin() +
                                                    (species.SizeMax() - species.SizeMin()) * std::clamp(_sizeCurrent, 0.0f, 1.0f)));
    }
}

void CatchManager::FinishSizeGauge() {
    // The target, a key, a click and the closing button can each end the gauge; only the first
    // gets past this check, so the trigger and the sound come once.
    if (!_sizeFilling) return;
    _sizeFilling = false;
    _sizeCurrent = _sizeTarget;
    PlaceSizeCursor();
    if (_animator) _animator->SetTrigger("SizeEnd");
    if (_sizeBarFillAudio) _sizeBarFillAudio->Stop();
    SoundsManager::PlaySound(ESoundName::CaptureSizeStop);
}

void CatchManager::OnShowEndButtonClicked() {
    // Closing early first brings the gauge to its end, which also stops its filling sound.
    if (_sizeFilling) FinishSizeGauge();
    if (_animator) _animator->SetTrigger("End");
    engine::Ref<CatchManager> self(this);
    const auto end = [self] {
        if (self) self->EndCatch();
    };
    // As after a miss, the catch ends here only if the tutorial has not taken over the callback.
    if (!TutorialManager::TryCatchSuccessTutorial(end)) end();
}

void CatchManager::EndCatch() {
    // Update goes on running after the catch, so both flags are cleared; a key press during the
    // search would otherwise still count as a catch or a skip.
    _isCatching = false;
    _sizeFilling = false;
    Show(_showPanel, false);
    Show(_catchView, false);
    // Comes last, when the catch view is already hidden and its state cleared.
    CaptureManager::GoToSearch();
}

void CatchManager::DumpState(nlohmann::json& out) const {
    out["isCatching"] = _isCatching;
    out["isHoneyActive"] = _isHoneyActive;
    out["distanceIndex"] = _distanceIndex;
    // Taken from the timer, so it turns false when the timed slide is over, even if
    // OnAnimationWalkEnd has yet to come.
    out["walking"] = _walkTimer > 0;
    out["sizeFilling"] = _sizeFilling;
    out["missPrompt"] = IsMissPromptShown();
}
