#pragma once
// Builders of the season's pieces as every season screen places them: the rank and star widget,
// its animated form for the win dialog, a reward row and a rank's reward view.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class RewardCollectionController;
class SeasonInfoAnimController;
class SeasonInfoController;
class SeasonRewardItemController;

namespace SeasonWidgets {

// A rank and star widget (about 460 x 220): rank icon on the left, the rank's name, five stars or
// "X{n}", and the win streak under them.
SeasonInfoController* Info(std::string_view name, engine::Transform& parent, engine::Vec2 centre);
// The same, with the animated rank icons of every rank for a promotion.
SeasonInfoAnimController* AnimatedInfo(std::string_view name, engine::Transform& parent, engine::Vec2 centre);
// A row of the seven reward kinds, `width` wide.
RewardCollectionController* Rewards(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float width);
// A rank's reward: icon and name over its reward row.
SeasonRewardItemController* RankReward(std::string_view name, engine::Transform& parent, engine::Vec2 centre, float width);

}  // namespace SeasonWidgets
