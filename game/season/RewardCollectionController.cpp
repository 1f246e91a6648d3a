/*
 * Turns a list of rewards into a row of counters. Refresh in the header hides every group, calls
 * Show for each item and then Layout, an order that matters because Layout places only the groups
 * that are active by then.
 */
#include "game/season/RewardCollectionController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// The result indexes both _groups and _texts; -1 marks a kind without a counter, which Show
// ignores.
int GroupOf(RewardItemEnum item) {
    switch (item) {
        case RewardItemEnum::Money: return RewardCollectionController::Money;
        case RewardItemEnum::Candy: return RewardCollectionController::Candy;
        case RewardItemEnum::Map1Ticket: return RewardCollectionController::FarmTicket;
        case RewardItemEnum::Map2Ticket: return RewardCollectionController::LakeTicket;
        case RewardItemEnum::Map3Ticket: return RewardCollectionController::ForestTicket;
        case RewardItemEnum::Map4Ticket: return RewardCollectionController::SwampTicket;
        case RewardItemEnum::Honey: return RewardCollectionController::Honey;
        default: return -1;
    }
}

}  // namespace

void RewardCollectionController::HideAll() {
    for (const auto& group : _groups)
        if (group) group->SetActive(false);
}

void RewardCollectionController::Show(RewardItemEnum item, int count) {
    const int g = GroupOf(item);
    if (g < 0) return;
    const auto i = static_cast<std::size_t>(g);
    if (_groups[i]) _groups[i]->SetActive(true);
    // Counts are not added up: if a kind comes twice, the later count replaces the earlier.
    if (_texts[i]) _texts[i]->SetText("x" + std::to_string(count));
}

void RewardCollectionController::Layout() {
    if (_spacing <= 0) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    // Half a step in from the left edge, measured from the centre. A width of 400 with spacing 100
    // gives -150, then -50, 50 and 150.
    const float left = (rect ? -rect->sizeDelta().x / 2 : 0.0f) + _spacing / 2;
    float x = left;
    for (const auto& group : _groups) {
        // Hidden groups do not advance x, so they leave no gaps.
        if (!group || !group->activeSelf()) continue;
        if (auto* r = dynamic_cast<engine::RectTransform*>(&group->transform())) r->SetAnchoredPosition({x, 0});
        x += _spacing;
    }
}
