#pragma once
// The builders of the fight screens on the map table: the choice of tournament or season, the
// tournament's fight setup and the season's, each registered with the table under its panel.
// The season's builder also places the end-of-season reward dialog and the season's watch over
// the week (SeasonWeekWatcher), which belong to the map scene.
#include "engine/core/Transform.h"

namespace FightSetupScreens {

void BuildFightModeScreen(engine::Transform& table);
void BuildFightSetupScreen(engine::Transform& table);
void BuildFightSeasonSetupScreen(engine::Transform& table);

}  // namespace FightSetupScreens
