/*
 * Runs the closing show of a visit. StartShow copies the caught bugs, sorts them by rarity and
 * fills one of two rows of places, then starts listening to the player's money and candies so the
 * counters follow sales. From there the bug panel drives the flow: its arrows move _bugIndex, and
 * closing it drops the current bug from the list and opens the next, until the list is empty and
 * the capture ends. Initialize has to run before the show, since it connects the panel's
 * callbacks.
 */
#include "game/catching/CaughtManager.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/RewardFX.h"
#include "game/widgets/RollingCounter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/audio/SoundsManager.h"
#include "game/catching/CaptureBugArt.h"
#include "game/catching/CaptureManager.h"
#include "game/player/PlayerData.h"

namespace {
bool IsRareOrAbove(EBugRarity rarity) {
    return rarity == EBugRarity::Rare || rarity == EBugRarity::Epic || rarity == EBugRarity::Legendary;
}

void ClearChildren(engine::Transform& t) {
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = t.childCount() - 1; i >= 0; --i) engine::Destroy(&t.GetChild(i)->gameObject());
}
}  // namespace

void CaughtManager::Initialize() {
    With([](auto& self) { self.InitializeInstance(); });
}

void CaughtManager::InitializeInstance() {
    if (_bugPanel) {
        // The callbacks hold a Ref and test it, so a panel that outlives this manager does nothing
        // instead of calling into a destroyed object.
        engine::Ref<CaughtManager> self(this);
        _bugPanel->onClose = [self] { if (self) self->OnBugPanelClosed(); };
        _bugPanel->onLeft = [self] { if (self) self->OnBugPanelLeft(); };
        _bugPanel->onRight = [self] { if (self) self->OnBugPanelRight(); };
        // Hidden directly rather than through Close, which would fire the onClose just set and be
        // taken for the player finishing with a bug.
        _bugPanel->gameObject().SetActive(false);
    }
    for (auto* set : {&_showBugHoldersOdd, &_showBugHoldersEven})
        for (engine::Image* place : *set) {
            if (!place) continue;
            place->sprite = nullptr;
            ClearChildren(place->transform());
            place->gameObject().SetActive(false);
        }
    _rarityOrderedBugs.clear();
    _bugIndex = 0;
    RefreshUI();
}

void CaughtManager::RefreshUI() {
    // The counters count up to a higher amount (a sale's candies), popping with a coin's sound;
    // the first amount and a fall show at once.
    const auto show = [](engine::Text* text, int& shown, int value) {
        if (!text) return;
        // A shown amount of -1 means nothing was displayed yet, so going from -1 to 100 is silent,
        // while 100 to 120 pops and plays the coin.
        const bool rise = shown >= 0 && value > shown;
        RollingCounter::Show(*text, value);
        if (rise) {
            SoundsManager::PlaySound(ESoundName::CoinBuy, 0.6f, 1.0f, EAudioMixer::Sounds);
            RewardFX::Pop(text->transform());
        }
        shown = value;
    };
    show(_textMoney, _shownMoney, PlayerData::Money());
    show(_textCandies, _shownCandies, PlayerData::Candies());
}

void CaughtManager::Subscribe(bool status) {
    // _moneyListener stands for both subscriptions: they are added and removed together, so a
    // repeated call with the same status changes nothing and no listener is added twice.
    if (status && _moneyListener < 0) {
        engine::Ref<CaughtManager> self(this);
        _moneyListener = PlayerData::OnMoneyChangedEvent().Add([self] { if (self) self->RefreshUI(); });
        _candiesListener = PlayerData::OnCandiesChangedEvent().Add([self] { if (self) self->RefreshUI(); });
    } else if (!status && _moneyListener >= 0) {
        PlayerData::OnMoneyChangedEvent().Remove(_moneyListener);
        PlayerData::OnCandiesChangedEvent().Remove(_candiesListener);
        _moneyListener = _candiesListener = -1;
    }
}

void CaughtManager::OnDestroy() { Subscribe(false); }

void CaughtManager::StartShow() {
    With([](auto& self) { self.StartShowInstance(); });
}

void CaughtManager::Trigger(const char* name) {
    _lastTrigger = name;
    if (_animator) _animator->SetTrigger(name);
}

void CaughtManager::StartShowInstance() {
    _rarityOrderedBugs = CaptureManager::CaughtBugs();
    // The sort is stable, so bugs of equal rarity stay in the order CaughtBugs gave them. It works
    // on a copy, which lets the panel remove entries without touching the capture's own list.
    std::stable_sort(_rarityOrderedBugs.begin(), _rarityOrderedBugs.end(),
                     [](const BugDataPtr& a, const BugDataPtr& b) { return a->Rarity() > b->Rarity(); });
    _bugIndex = 0;
    const std::size_t n = _rarityOrderedBugs.size();
    // The parity of the count picks the row: 3 bugs fill the first three odd places and the even
    // row is hidden. With no bugs the even row is picked and its places are switched off. Bugs
    // beyond the last place get no picture but can still be reached in the panel.
    auto& used = n % 2 == 1 ? _showBugHoldersOdd : _showBugHoldersEven;
    auto& other = n % 2 == 1 ? _showBugHoldersEven : _showBugHoldersOdd;
    for (std::size_t i = 0; i < used.size(); ++i) {
        engine::Image* place = used[i];
        if (!place) continue;
        // Glows and pictures of an earlier show are children of the place and would otherwise pile
        // up.
        ClearChildren(place->transform());
        if (i >= n) {
            place->gameObject().SetActive(false);
            continue;
        }
        const BugDataPtr& bug = _rarityOrderedBugs[i];
        place->gameObject().SetActive(true);
        // The glow first, then the bug in a picture of its own over it: the place itself draws
        // nothing (a child is always drawn over its parent, so the bug cannot be the parent).
        const auto& fx = IsRareOrAbove(bug->Rarity()) ? _rareFX : _uncoFX;
        if (fx) fx(&place->transform());
        place->sprite = nullptr;
        place->color = engine::Color{1, 1, 1, 0};
        const engine::Vec2 size = UIKit::Rect(place->gameObject()).sizeDelta();
        engine::Image* picture = UIKit::Picture("Bug", place->transform(), {0, 0}, size, CaptureBugArt::Picture(*bug));
        picture->raycastTarget = false;
        // Each catch pops into its place, its glow bursting behind it.
        RewardFX::Pop(picture->transform(), 1.2f);
    }
    for (engine::Image* place : other)
        if (place) place->gameObject().SetActive(false);
    Trigger(n > 0 ? "Show" : "Nothing");
    if (n > 0) {
        const EBugRarity first = _rarityOrderedBugs.front()->Rarity();
        SoundsManager::PlaySound(first == EBugRarity::Rare       ? ESoundName::CaptureShowAllRare
                                 : first == EBugRarity::Uncommon ? ESoundName::CaptureShowAllUnco
                                                                 : ESoundName::CaptureShowAllCommon);
    }
    // Amounts may have changed since Initialize while nothing was listening, so a refresh follows
    // the subscription.
    Subscribe(true);
    RefreshUI();
}

void CaughtManager::ShowCurrentBug() {
    if (!_bugPanel || _rarityOrderedBugs.empty()) return;
    // Callers may leave the index out of range after the list shrinks; the clamp needs the
    // non-empty list checked above.
    _bugIndex = std::clamp(_bugIndex, 0, static_cast<int>(_rarityOrderedBugs.size()) - 1);
    _bugPanel->Open(_rarityOrderedBugs[static_cast<std::size_t>(_bugIndex)], HasLeftBug(), HasRightBug());
}

void CaughtManager::OnButtonShowClicked() {
    if (_rarityOrderedBugs.empty()) return;
    ShowCurrentBug();
    Trigger("ShowEnd");
}

void CaughtManager::OnButtonSkipClicked() { CaptureManager::EndCapture(); }
void CaughtManager::OnButtonDoneClicked() { CaptureManager::EndCapture(); }

void CaughtManager::OnBugPanelLeft() {
    if (!HasLeftBug()) return;
    --_bugIndex;
    ShowCurrentBug();
}

void CaughtManager::OnBugPanelRight() {
    if (!HasRightBug()) return;
    ++_bugIndex;
    ShowCurrentBug();
}

void CaughtManager::OnBugPanelClosed() {
    if (_rarityOrderedBugs.empty()) return;
    const auto index = static_cast<std::size_t>(std::clamp(_bugIndex, 0, static_cast<int>(_rarityOrderedBugs.size()) - 1));
    // Keep and sell both arrive here. The index stays put, so the right neighbour takes the
    // removed bug's slot: with 3 bugs and index 1, the former third bug is shown next. Closing
    // that one leaves 1 bug, and the index drops to 0.
    _rarityOrderedBugs.erase(_rarityOrderedBugs.begin() + static_cast<std::ptrdiff_t>(index));
    if (_rarityOrderedBugs.empty()) {
        CaptureManager::EndCapture();
        return;
    }
    _bugIndex = std::min(_bugIndex, static_cast<int>(_rarityOrderedBugs.size()) - 1);
    ShowCurrentBug();
}

void CaughtManager::DumpState(nlohmann::json& out) const {
    // This is the number of bugs still to be gone through, which falls with each closed panel, not
    // the number first put on show.
    out["shown"] = _rarityOrderedBugs.size();
    out["bugIndex"] = _bugIndex;
    out["trigger"] = _lastTrigger;
}
