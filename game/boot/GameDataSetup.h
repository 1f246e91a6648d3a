#pragma once
// The game data every scene relies on, made once right after the tables are read: the bug
// registry with every species and card, and the tournament ladder with its post-game list. Both
// managers survive scene changes. A scene entered without the boot (tests, tools) calls Ensure
// itself; it only adds what is missing, so a registry or ladder set up by hand is kept.
class ConfigTables;

class GameDataSetup {
public:
    // Ladder opponents are the tournament rows (no season rank) numbered below this; the rows
    // from it on are the post-game opponents.
    static constexpr int POST_GAME_FIRST_ID = 200;

    static void Ensure(const ConfigTables& tables);
    // With the tables of the running ConfigManager; does nothing without one.
    static void Ensure();
};
