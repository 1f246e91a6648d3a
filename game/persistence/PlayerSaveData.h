#pragma once
// The player's currencies, tickets, equipment, counters and daily-reward state in the save.
#include <cstdint>
#include <string>
#include <vector>

#include "game/config/DailySouvenirsData.h"
#include "game/persistence/SaveField.h"

struct PlayerSaveData {
    int Money = 0;
    int Candies = 0;
    int Honey = 0;
    int BootsLevel = 0;
    int BookLevel = 0;
    int GlassLevel = 0;
    int NetLevel = 0;
    int BadgeLevel = 0;
    int Wins = 0;
    int Rank = 0;
    int Day = 0;
    int CaptureSession = 0;
    bool IsIntroDone = false;
    bool IsOutroDone = false;
    bool HasDoneFirstCatch = false;
    bool HasBugFromDemo = false;
    // The tickets by destination, in the order of the destination list (DestinationList.h).
    // Builds of format 2 and before read only the four named fields, so they are still written,
    // a copy of the list's first four; the list is what this build reads (SaveMigration fills it
    // from the named fields of an older save).
    std::vector<int> Tickets;
    int FarmTicket = 0;
    int LakeTicket = 0;
    int ForestTicket = 0;
    int SwampTicket = 0;
    int SummerPiggyBankLevel = 0;
    // Unix seconds, an unsigned 32-bit value (good until 2106); kept wider so that a save of
    // format 1, which wrote it signed, reads and migrates.
    std::int64_t SummerPiggyBankTime = 0;
    std::string DailySouvenirsDayTime;
    std::vector<DailySouvenirsData> DailySouvenirsDayDatas;
    int DailySouvenirsWatchTimes = 0;
    int HasGetDailySouvenirs = 0;
    bool HasGetTTSideReward = false;
    std::vector<int> CompleteGuideIds;
    std::vector<int> AdTicketCounts;              // by destination, in list order
    std::vector<std::int64_t> AdTicketTimestamps;  // Unix seconds, 0 = none; same order

    static constexpr auto Fields() {
        using P = PlayerSaveData;
        return std::tuple{Field("Money", &P::Money),
                          Field("Candies", &P::Candies),
                          Field("Honey", &P::Honey),
                          Field("BootsLevel", &P::BootsLevel),
                          Field("BookLevel", &P::BookLevel),
                          Field("GlassLevel", &P::GlassLevel),
                          Field("NetLevel", &P::NetLevel),
                          Field("BadgeLevel", &P::BadgeLevel),
                          Field("Wins", &P::Wins),
                          Field("Rank", &P::Rank),
                          Field("Day", &P::Day),
                          Field("CaptureSession", &P::CaptureSession),
                          Field("IsIntroDone", &P::IsIntroDone),
                          Field("IsOutroDone", &P::IsOutroDone),
                          Field("HasDoneFirstCatch", &P::HasDoneFirstCatch),
                          Field("HasBugFromDemo", &P::HasBugFromDemo),
                          Field("FarmTicket", &P::FarmTicket),
                          Field("LakeTicket", &P::LakeTicket),
                          Field("ForestTicket", &P::ForestTicket),
                          Field("SwampTicket", &P::SwampTicket),
                          Field("SummerPiggyBankLevel", &P::SummerPiggyBankLevel),
                          Field("SummerPiggyBankTime", &P::SummerPiggyBankTime),
                          Field("DailySouvenirsDayTime", &P::DailySouvenirsDayTime),
                          Field("DailySouvenirsDayDatas", &P::DailySouvenirsDayDatas),
                          Field("DailySouvenirsWatchTimes", &P::DailySouvenirsWatchTimes),
                          Field("HasGetDailySouvenirs", &P::HasGetDailySouvenirs),
                          Field("HasGetTTSideReward", &P::HasGetTTSideReward),
                          Field("CompleteGuideIds", &P::CompleteGuideIds),
                          Field("AdTicketCounts", &P::AdTicketCounts),
                          Field("AdTicketTimestamps", &P::AdTicketTimestamps),
                          Field("Tickets", &P::Tickets, 3)};
    }
};
