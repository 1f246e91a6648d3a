#pragma once
// The scene "Game - Fight": both teams' bug holders on the arena line, the three hand slots, the
// opponent's card place, the head-up display, the start banners and the end screens, with every
// fight manager wired as an editor would have stored it.
#include "engine/core/Scene.h"

class FightScene {
public:
    static void Build(engine::Scene& scene);
    // What a fight needs when the scene is entered without the menus: the boot's game data when
    // it is missing (tables already read), and the tournament's current opponent.
    static void EnsureGameData();
};
