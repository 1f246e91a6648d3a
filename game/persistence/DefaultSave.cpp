#include "game/persistence/DefaultSave.h"

#include "game/economy/Destinations.h"
#include "game/persistence/SaveMigration.h"

// A new player: one level of each equipment, a little money, candies and honey, five farm
// tickets, the first tournament day and a rank below every ladder opponent's. The general
// settings table lists the same starting values for the designers' reference.
MainSaveData DefaultSave::SaveData() {
    MainSaveData save;
    save.Version = "Release1";
    save.FormatVersion = SaveMigration::kCurrentFormat;

    save.SettingsSaveData.CaptureSpeedIndex = 1;

    PlayerSaveData& player = save.PlayerSaveData;
    player.Money = 150;
    player.Candies = 10;
    player.Honey = 3;
    player.BootsLevel = 1;
    player.BookLevel = 1;
    player.GlassLevel = 1;
    player.NetLevel = 1;
    player.BadgeLevel = 0;
    player.Wins = 0;
    player.Rank = 128;
    player.Day = 1;
    player.Tickets.assign(Destinations::kCount, 0);
    player.Tickets[Destinations::Index(EDestinationName::Farm)] = 5;
    player.FarmTicket = 5;  // the copy builds of format 2 read
    player.SummerPiggyBankLevel = 1;
    player.AdTicketCounts.assign(Destinations::kCount, 0);
    player.AdTicketTimestamps.assign(Destinations::kCount, 0);

    // Below 0: the first load draws the countdown to the first guaranteed shiny bug.
    save.BugsManagerSaveData.DontTouchThis = -1;

    save.SeasonTournamentManagerSaveData.CurrentSeasonRank = 1;
    save.SeasonTournamentManagerSaveData.HighestSeasonRank = 1;
    return save;
}
