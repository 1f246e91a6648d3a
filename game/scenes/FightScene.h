#pragma once
// The scene "Game - Fight": both teams' bug holders on the arena line, the three hand slots, the
// opponent's card place, the head-up display, the start banners and the end screens, with every
// fight manager wired as an editor would have stored it.
#include "engine/core/Scene.h"

class FightScene {
public:
    static void Build(engine::Scene& scene);
    // The game data a fight needs when the scene is entered without the menus (tables already
    // read): the bug registry with its species and cards, the tournament ladder, the opponent.
    static void EnsureGameData();
};
