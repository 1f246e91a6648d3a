#pragma once
// The player's progress outside the collection: currencies, tickets, equipment levels, badge,
// wins, rank, the in-game day, the capture-visit counter, story flags, daily rewards, piggy bank,
// advertisement tickets and finished guide steps. The values are the player's part of the game
// state (PlayerState, owned by GameState), reached through static operations; the component only
// anchors the manager in the scene like the other managers.
//
// Changes clamp at 0 where the game says so and raise the money or candies notification. A few
// operations mark the game state for the frame's save themselves (the currencies and tickets,
// LevelUpEquipment, AddCompleteGuideId with a new id, RecordAdTicketGet); every other change is
// written by the next save a caller marks.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/config/DailySouvenirsData.h"
#include "game/core/SingletonMultiScene.h"
#include "game/economy/EDestinationName.h"
#include "game/economy/EPlayerEquipment.h"
#include "game/economy/ETicket.h"

struct PlayerSaveData;  // the save record: game/persistence/PlayerSaveData.h

// Argument-less change notification.
using OnPlayerDataChangedEventHandler = engine::Event<>;

class PlayerData : public SingletonMultiScene<PlayerData> {
public:
    // ---- reads -----------------------------------------------------------------------------------
    static int Money();
    static int Candies();
    static int Honey();
    static int BootsLevel();
    static int BookLevel();
    static int GlassLevel();
    static int NetLevel();
    static int BadgeLevel();
    static int Wins();
    static int Rank();
    static int Day();
    static int CaptureSession();
    static bool IsIntroDone();
    static bool IsOutroDone();
    static bool HasDoneFirstCatch();
    static bool HasBugFromDemo();
    static int FarmTicket();
    static int LakeTicket();
    static int ForestTicket();
    static int SwampTicket();
    static int GetTicket(ETicket ticket);  // 0 for a value that is no destination's ticket
    static int SummerPiggyBankLevel();
    static std::uint32_t SummerPiggyBankTime();  // Unix seconds, unsigned
    static const std::string& DailySouvenirsDayTime();
    static const std::vector<DailySouvenirsData>& DailySouvenirsDayDatas();
    static int DailySouvenirsWatchTimes();
    static int HasGetDailySouvenirs();
    static bool HasGetTTSideReward();
    static const std::vector<int>& CompleteGuideIds();
    static const std::vector<int>& AdTicketCounts();
    static const std::vector<std::int64_t>& AdTicketTimestamps();

    // The day as plain decimal text, as the HUD and the day transition show it.
    static std::string DayText();
    // The advertisement key of every rewarded advertisement: key1 (0).
    static int AdKey() { return 0; }

    // ---- notifications ---------------------------------------------------------------------------
    static OnPlayerDataChangedEventHandler& OnMoneyChangedEvent();
    static OnPlayerDataChangedEventHandler& OnCandiesChangedEvent();
    // Raised by ChangeBadgeLevel when the badge rises, with the new level (the achievements check
    // their badges on it). Wiring, not state: it survives engine resets and game states.
    static engine::Event<int>& OnBadgeLevelChangedEvent();

    // ---- currencies and tickets ------------------------------------------------------------------
    // 0 does nothing; else clamps at 0, notifies, plays CoinBuy unless skipSound, saves.
    static void ChangeMoney(int amount, bool skipSound = false);
    // Clamps at 0; raises the money notification (ticket displays listen to it); no save.
    static void ChangeTicket(int amount, ETicket eTicket);
    static bool HasCandies(int amount);
    // Takes `cost` candies (a bug's level, BugData::LevelUp): ChangeCandies(-cost).
    static void PayCandies(int cost);
    // Clamps at 0; always notifies (also for 0); no save.
    static void ChangeCandies(int amount);
    // Clamps at 0; no notification, no save.
    static void ChangeHoney(int amount);

    // ---- equipment, progress, flags --------------------------------------------------------------
    static int GetEquipmentLevel(EPlayerEquipment equipment);
    static void LevelUpEquipment(EPlayerEquipment equipment);  // +1 and save (no cap here)
    static void ChangeBadgeLevel(int newBadgeLevel);            // only upwards; raises the badge event
    static void ChangeNetLevel(int newNetLevel);
    static void AddWin();
    static void ChangeRank(int newRank);  // only downwards (smaller is better)
    static void NewDay();                 // up to day 31
    static void NewCaptureSession();
    static void SetIntroDone();
    static void SetOutroDone();
    static void SetFirstCatchDone();
    static void HasSelectedBugFromDemo();
    static void SetHasGetTTSideReward(bool isGet);
    static void AddCompleteGuideId(int guideId);  // new id: append and save
    static bool CheckCompleteGuideId(int guideId);

    // ---- piggy bank and daily rewards ------------------------------------------------------------
    static void ResetSummerPiggyBankTime();
    static void UpdateSummerPiggyBankLevel();
    static void SetDailySouvenirsDayTime();
    static void SetDailySouvenirsDayDatas(std::vector<DailySouvenirsData> dailySouvenirsDatas);
    static void SetDailySouvenirsWatchTimes(int times);
    // 0 clears; 1 then 2 (or 2 then 1) gives 3; otherwise stored only from state 0.
    static void SetHasGetDailySouvenirs(int stude);

    // ---- advertisement tickets -------------------------------------------------------------------
    static bool CanGetAdTicket(EDestinationName destinationName, int maxCount, float intervalHours);
    static void RecordAdTicketGet(EDestinationName destinationName);
    static std::string GetAdTicketTimeText(EDestinationName destinationName, float intervalHours);
    static std::string GetAdTicketCountText(EDestinationName destinationName, int maxCount);
    // The destination's place in the destination list (Farm 0); −1 for any other value.
    static int GetDestinationIndex(EDestinationName destinationName);

    // ---- save exchange ---------------------------------------------------------------------------
    // Fills the player data from the save manager's loaded record.
    // Fills the player data from a given record (LoadSave's work; tests and tools use it).
    static void LoadSave(const PlayerSaveData& data);
    // A snapshot of every field.
    static PlayerSaveData PrepareSaveData();

    // Back to a fresh process: numbers 0, flags false, lists empty, no listeners.
    static void ResetStatics();

    void DumpState(nlohmann::json& out) const override;

private:
    static void SaveMain();
};
