#include "game/persistence/DefaultSave.h"

// A new player: one level of each equipment, a little money and honey, three farm tickets, the
// first tournament day and a rank just below the first opponent's.
MainSaveData DefaultSave::SaveData() {
    MainSaveData save;
    save.Version = "Release1";

    save.SettingsSaveData.CaptureSpeedIndex = 1;

    PlayerSaveData& player = save.PlayerSaveData;
    player.Money = 100;
    player.Candies = 0;
    player.Honey = 3;
    player.BootsLevel = 1;
    player.BookLevel = 1;
    player.GlassLevel = 1;
    player.NetLevel = 1;
    player.BadgeLevel = 0;
    player.Wins = 0;
    player.Rank = 125;
    player.Day = 1;
    player.FarmTicket = 3;
    player.AdTicketCounts = {0, 0, 0, 0};
    player.AdTicketTimestamps = {0, 0, 0, 0};

    save.SeasonTournamentManagerSaveData.CurrentSeasonRank = 1;
    save.SeasonTournamentManagerSaveData.HighestSeasonRank = 1;
    return save;
}
