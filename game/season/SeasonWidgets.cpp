/*
 * Builds the season's widgets from UIKit parts and returns their controllers with the part
 * pointers filled in. Build holds the layout shared by the plain and the animated info widget;
 * AnimatedInfo adds the set of rank icons to it, and RankReward places a Rewards row under its
 * icon and name. No rank, star count or amount is set here, so a new widget shows empty texts
 * until its controller is given values.
 */
#include "game/season/SeasonWidgets.h"

#include <string>

#include "game/art/GameArt.h"
#include "game/season/RewardCollectionController.h"
#include "game/season/SeasonInfoAnimController.h"
#include "game/season/SeasonInfoController.h"
#include "game/season/SeasonRewardItemController.h"
#include "game/uikit/UIKit.h"
#include "game/widgets/SpriteParams.h"

namespace SeasonWidgets {

namespace {

constexpr int kStarPictures = 5;

// T has to offer the fields set here, from _rankIcon to _winStreakText, under these names; that
// lets two controller classes share one layout.
template <class T>
T* Build(std::string_view name, engine::Transform& parent, engine::Vec2 centre) {
    engine::Image* back = UIKit::Panel(name, parent, centre, {480, 230}, UIStyle::Parchment);
    // The backdrop is only a picture, so it is kept out of pointer hits.
    back->raycastTarget = false;
    engine::Transform& root = back->transform();
    auto* info = back->gameObject().AddComponent<T>();
    info->_rankIcon = UIKit::Picture("RankIcon", root, {-160, 20}, {130, 130}, nullptr);
    info->_rankText = UIKit::Label("RankText", root, {70, 62}, {300, 48}, "", UIStyle::FontBody);
    // The centres run from -50 in steps of 58: -50, 8, 66, 124 and 182. Pictures 52 wide leave
    // gaps of 6.
    for (int i = 0; i < kStarPictures; ++i)
        info->_stars.emplace_back(UIKit::Picture("Star" + std::to_string(i + 1), root,
                                                 {-50.0f + 58.0f * static_cast<float>(i), 4}, {52, 52},
                                                 GameArt::Get().starEmpty));
    // Lies over the star row, since a widget shows either the stars or the number.
    info->_starText = UIKit::Label("StarText", root, {40, 4}, {120, 52}, "", UIStyle::FontBody,
                                   engine::TextAnchor::MiddleLeft);
    info->_starTextObject = &info->_starText->gameObject();
    engine::Image* streak = UIKit::Panel("WinStreak", root, {0, -78}, {440, 52}, UIStyle::Sun);
    streak->raycastTarget = false;
    info->_winStreakZone = &streak->gameObject();
    info->_winStreakText = UIKit::Label("Text", streak->transform(), {0, 0}, {420, 48}, "", UIStyle::FontSmall);
    // Starts hidden; _winStreakZone is the handle for showing it.
    streak->gameObject().SetActive(false);
    return info;
}

}  // namespace

SeasonInfoController* Info(std::string_view name, engine::Transform& parent, engine::Vec2 centre) {
    return Build<SeasonInfoController>(name, parent, centre);
}

SeasonInfoAnimController* AnimatedInfo(std::string_view name, engine::Transform& parent, engine::Vec2 centre) {
    SeasonInfoAnimController* info = Build<SeasonInfoAnimController>(name, parent, centre);
    // The still icon and the animated set have the same centre and size, so one can replace the
    // other without a jump.
    info->_staticRankIcon = &info->_rankIcon->gameObject();
    engine::GameObject* icons = UIKit::Box("RankIcons", info->transform(), {-160, 20}, {130, 130});
    for (int rank = 1; rank <= GameArt::kRankIconCount; ++rank) {
        // Ranks count from 1 and the icon array from 0, hence the rank - 1. The icons lie on top
        // of each other and all start inactive.
        engine::Image* icon = UIKit::Picture("Rank" + std::to_string(rank), icons->transform(), {0, 0}, {130, 130},
                                             GameArt::Get().rankIcons[static_cast<std::size_t>(rank - 1)]);
        icon->gameObject().SetActive(false);
    }
    info->_animatedRankIcons = &icons->transform();
    return info;
}

RewardCollectionController* Rewards(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float width) {
    engine::GameObject* row = UIKit::Box(name, parent, centre, {width, 80});
    auto* rewards = row->AddComponent<RewardCollectionController>();
    const GameArt& art = GameArt::Get();
    // Icons and names share one order, and the position is the index under which the controller
    // keeps a kind's text and group. A new kind needs an entry at the same place in both lists.
    const engine::SpriteRef icons[RewardCollectionController::GroupCount] = {
        art.coin, art.candy, art.honey, art.tickets[0], art.tickets[1], art.tickets[2], art.tickets[3]};
    const char* names[] = {"Money", "Candy", "Honey", "FarmTicket", "LakeTicket", "ForestTicket", "SwampTicket"};
    // One row: the shown kinds line up from the left (RewardCollectionController::Layout).
    const float cell = width / static_cast<float>(RewardCollectionController::GroupCount);
    rewards->_spacing = cell;
    for (int g = 0; g < RewardCollectionController::GroupCount; ++g) {
        // The centre of cell g, counted from the left edge: with seven kinds, a width of 700 gives
        // cells of 100 and centres from -300 to 300.
        const float x = -width / 2 + cell / 2 + cell * static_cast<float>(g);
        engine::Text* amount = UIKit::Counter(names[g], row->transform(), {x, 0}, icons[g], "", cell - 8, UIStyle::FontSmall);
        const auto i = static_cast<std::size_t>(g);
        rewards->_texts[i] = amount;
        // Counter returns the amount text; its parent is the whole cell, so the icon goes with it.
        rewards->_groups[i] = &amount->transform().parent()->gameObject();
    }
    return rewards;
}

SeasonRewardItemController* RankReward(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float width) {
    engine::GameObject* root = UIKit::Box(name, parent, centre, {width, 200});
    auto* item = root->AddComponent<SeasonRewardItemController>();
    item->_rankImage = UIKit::Picture("RankIcon", root->transform(), {-width / 2 + 50, 48}, {90, 90}, nullptr);
    // The label reaches the right edge at any width: for 600 it is 460 wide around x 70, so it
    // spans -160 to 300, while the icon ends at -205.
    item->_rankText = UIKit::Label("RankText", root->transform(), {70, 48}, {width - 140, 56}, "", UIStyle::FontSubheading,
                                   engine::TextAnchor::MiddleLeft);
    item->_rewardCollection = Rewards("Rewards", root->transform(), {0, -52}, width);
    return item;
}

}  // namespace SeasonWidgets
