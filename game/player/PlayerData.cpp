/*
 * Holds the player's progress in the current PlayerState record and offers static operations to
 * read and change it. Reads return fields of that record directly. Currency and ticket changes
 * clamp the value, raise a notification where displays need one, and mark the state for saving,
 * while many flags and counters are set silently and wait for a later save. LoadSave replaces the
 * whole record and repairs its lists to one entry per destination, which the advertisement ticket
 * code relies on when it indexes them. PrepareSaveData hands out a copy for writing.
 */
#include "game/player/PlayerData.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/SoundsManager.h"
#include "game/config/ConfigManager.h"
#include "game/economy/Destinations.h"
#include "game/localization/LocalInit.h"
#include "game/persistence/MainSaveData.h"
#include "game/persistence/SaveRequest.h"
#include "game/player/GameClock.h"
#include "game/player/PlayerState.h"

namespace {

constexpr std::size_t DESTINATION_COUNT = PlayerState::kDestinationCount;

PlayerSaveData FreshData() { return PlayerState::FreshData(); }

// This manager's part of the game state (game/state/GameState.h), reached through its owner.
using State = PlayerState;

// The four named ticket fields, which builds of format 2 read, as a copy of the list.
void CopyTicketsToNamedFields(PlayerSaveData& data) {
    // The order here must match the destination order of the list, and LoadSave rebuilds the list
    // from these fields in the same order.
    int* const named[] = {&data.FarmTicket, &data.LakeTicket, &data.ForestTicket, &data.SwampTicket};
    // A list shorter than four gives 0 for the missing places; entries past the fourth have no
    // named field and live in the list alone.
    for (std::size_t i = 0; i < std::size(named); ++i) *named[i] = i < data.Tickets.size() ? data.Tickets[i] : 0;
}

// Looked up anew on each call because the current game state can be another object later; don't
// keep the reference across a change of state.
State& S() { return PlayerState::Current(); }
PlayerSaveData& D() { return S().data; }

// Adds and keeps the result between 0 and INT32_MAX: 3 with -5 gives 0, and 2147483000 with 1000
// gives 2147483647.
int AddClamped(int value, int amount) {
    // Summed in 64 bits, since an int sum could overflow before the clamp sees it.
    const long long sum = static_cast<long long>(value) + amount;
    return sum < 0 ? 0 : static_cast<int>(std::min<long long>(sum, INT32_MAX));
}

// Finds the live list entry of a ticket, or null when the value has no place in the list. The
// pointer goes stale once LoadSave or ResetStatics replaces the list, so use it at once.
int* TicketSlot(ETicket ticket) {
    const int i = Destinations::Index(ticket);
    if (i < 0 || static_cast<std::size_t>(i) >= D().Tickets.size()) return nullptr;
    return &D().Tickets[static_cast<std::size_t>(i)];
}

int* EquipmentSlot(EPlayerEquipment equipment) {
    switch (equipment) {
        case EPlayerEquipment::Boots: return &D().BootsLevel;
        case EPlayerEquipment::Book: return &D().BookLevel;
        case EPlayerEquipment::Glass: return &D().GlassLevel;
        case EPlayerEquipment::Net: return &D().NetLevel;
    }
    // A value outside the four cases ends here; GetEquipmentLevel then reads 0 and
    // LevelUpEquipment raises nothing.
    return nullptr;
}

void PlayCoinBuySound() { SoundsManager::PlaySound(ESoundName::CoinBuy, 1.0f, 1.0f, EAudioMixer::Sounds); }

}  // namespace

// ---- reads ---------------------------------------------------------------------------------------
int PlayerData::Money() { return D().Money; }
int PlayerData::Candies() { return D().Candies; }
int PlayerData::Honey() { return D().Honey; }
int PlayerData::BootsLevel() { return D().BootsLevel; }
int PlayerData::BookLevel() { return D().BookLevel; }
int PlayerData::GlassLevel() { return D().GlassLevel; }
int PlayerData::NetLevel() { return D().NetLevel; }
int PlayerData::BadgeLevel() { return D().BadgeLevel; }
int PlayerData::Wins() { return D().Wins; }
int PlayerData::Rank() { return D().Rank; }
int PlayerData::Day() { return D().Day; }
int PlayerData::CaptureSession() { return D().CaptureSession; }
bool PlayerData::IsIntroDone() { return D().IsIntroDone; }
bool PlayerData::IsOutroDone() { return D().IsOutroDone; }
bool PlayerData::HasDoneFirstCatch() { return D().HasDoneFirstCatch; }
bool PlayerData::HasBugFromDemo() { return D().HasBugFromDemo; }
int PlayerData::FarmTicket() { return GetTicket(ETicket::FarmTicket); }
int PlayerData::LakeTicket() { return GetTicket(ETicket::LakeTicket); }
int PlayerData::ForestTicket() { return GetTicket(ETicket::ForestTicket); }
int PlayerData::SwampTicket() { return GetTicket(ETicket::SwampTicket); }
int PlayerData::GetTicket(ETicket ticket) {
    const int* slot = TicketSlot(ticket);
    return slot ? *slot : 0;
}
int PlayerData::SummerPiggyBankLevel() { return D().SummerPiggyBankLevel; }
// The same 32-bit unsigned form that ResetSummerPiggyBankTime stores, so a time it wrote reads
// back unchanged.
std::uint32_t PlayerData::SummerPiggyBankTime() { return static_cast<std::uint32_t>(D().SummerPiggyBankTime); }
const std::string& PlayerData::DailySouvenirsDayTime() { return D().DailySouvenirsDayTime; }
const std::vector<DailySouvenirsData>& PlayerData::DailySouvenirsDayDatas() { return D().DailySouvenirsDayDatas; }
int PlayerData::DailySouvenirsWatchTimes() { return D().DailySouvenirsWatchTimes; }
int PlayerData::HasGetDailySouvenirs() { return D().HasGetDailySouvenirs; }
bool PlayerData::HasGetTTSideReward() { return D().HasGetTTSideReward; }
// A reference to the live list, not a copy: AddCompleteGuideId may reallocate it, so don't add ids
// while iterating over it.
const std::vector<int>& PlayerData::CompleteGuideIds() { return D().CompleteGuideIds; }
const std::vector<int>& PlayerData::AdTicketCounts() { return D().AdTicketCounts; }
const std::vector<std::int64_t>& PlayerData::AdTicketTimestamps() { return D().AdTicketTimestamps; }

std::string PlayerData::DayText() { return std::to_string(D().Day); }

// The money and candies events belong to the game state, so a listener is attached to the state
// that is current when it subscribes.
OnPlayerDataChangedEventHandler& PlayerData::OnMoneyChangedEvent() { return S().onMoneyChanged; }
OnPlayerDataChangedEventHandler& PlayerData::OnCandiesChangedEvent() { return S().onCandiesChanged; }
engine::Event<int>& PlayerData::OnBadgeLevelChangedEvent() {
    static engine::Event<int> event;
    return event;
}

// Only marks the state as changed; callers can use it several times in a row without writing each
// time.
void PlayerData::SaveMain() { SaveRequest::MarkDirty(ESaveUrgency::Durable); }

// ---- currencies and tickets ----------------------------------------------------------------------
void PlayerData::ChangeMoney(int amount, bool skipSound) {
    if (amount == 0) return;
    D().Money = AddClamped(D().Money, amount);
    S().onMoneyChanged.Invoke();
    if (!skipSound) PlayCoinBuySound();
    SaveMain();
}

// An unknown ticket changes no count, yet the notification and the save mark still happen.
void PlayerData::ChangeTicket(int amount, ETicket eTicket) {
    if (int* slot = TicketSlot(eTicket)) *slot = AddClamped(*slot, amount);
    S().onMoneyChanged.Invoke();
    SaveMain();
}

// Ask this before PayCandies: paying 5 with 3 in hand isn't refused, it just leaves 0.
bool PlayerData::HasCandies(int amount) { return D().Candies >= amount; }
void PlayerData::PayCandies(int cost) { ChangeCandies(-cost); }

void PlayerData::ChangeCandies(int amount) {
    D().Candies = AddClamped(D().Candies, amount);
    S().onCandiesChanged.Invoke();
    SaveMain();
}

void PlayerData::ChangeHoney(int amount) {
    D().Honey = AddClamped(D().Honey, amount);
    SaveMain();
}

// ---- equipment, progress, flags ------------------------------------------------------------------
int PlayerData::GetEquipmentLevel(EPlayerEquipment equipment) {
    const int* slot = EquipmentSlot(equipment);
    return slot ? *slot : 0;
}

void PlayerData::LevelUpEquipment(EPlayerEquipment equipment) {
    if (int* slot = EquipmentSlot(equipment)) *slot += 1;
    SaveMain();
}

// Stored before the event, so a listener reading BadgeLevel() gets the new level. A jump from 1 to
// 4 raises the event once, with 4, and marks no save.
void PlayerData::ChangeBadgeLevel(int newBadgeLevel) {
    if (newBadgeLevel <= D().BadgeLevel) return;
    D().BadgeLevel = newBadgeLevel;
    OnBadgeLevelChangedEvent().Invoke(newBadgeLevel);
}

// Sets the level outright, in either direction and without a save mark, unlike LevelUpEquipment.
void PlayerData::ChangeNetLevel(int newNetLevel) { D().NetLevel = newNetLevel; }
void PlayerData::AddWin() { D().Wins += 1; }

void PlayerData::ChangeRank(int newRank) {
    if (newRank < D().Rank) D().Rank = newRank;
}

void PlayerData::NewDay() {
    // Tested before the increment, so day 30 still moves on to 31 and day 31 stays.
    if (D().Day <= 30) D().Day += 1;
}

void PlayerData::NewCaptureSession() { D().CaptureSession += 1; }
void PlayerData::SetIntroDone() { D().IsIntroDone = true; }
void PlayerData::SetOutroDone() { D().IsOutroDone = true; }
void PlayerData::SetFirstCatchDone() { D().HasDoneFirstCatch = true; }
void PlayerData::HasSelectedBugFromDemo() { D().HasBugFromDemo = true; }
void PlayerData::SetHasGetTTSideReward(bool isGet) { D().HasGetTTSideReward = isGet; }

void PlayerData::AddCompleteGuideId(int guideId) {
    auto& ids = D().CompleteGuideIds;
    // A repeated id leaves the list as it is and marks no save, so finishing a step twice costs
    // nothing.
    if (std::find(ids.begin(), ids.end(), guideId) != ids.end()) return;
    ids.push_back(guideId);
    SaveMain();
}

bool PlayerData::CheckCompleteGuideId(int guideId) {
    const auto& ids = D().CompleteGuideIds;
    return std::find(ids.begin(), ids.end(), guideId) != ids.end();
}

// ---- piggy bank and daily rewards ----------------------------------------------------------------
void PlayerData::ResetSummerPiggyBankTime() {
    // Unsigned 32 bits, as the save keeps it: past 2038 the value stays positive.
    D().SummerPiggyBankTime = static_cast<std::uint32_t>(GameClock::NowUnix());
}
void PlayerData::UpdateSummerPiggyBankLevel() { D().SummerPiggyBankLevel += 1; }
// Stores the local date as "yyyyMMdd" text, so a change of day shows up as a different string from
// GameClock::TodayText().
void PlayerData::SetDailySouvenirsDayTime() { D().DailySouvenirsDayTime = GameClock::TodayText(); }

void PlayerData::SetDailySouvenirsDayDatas(std::vector<DailySouvenirsData> dailySouvenirsDatas) {
    D().DailySouvenirsDayDatas = std::move(dailySouvenirsDatas);
}

void PlayerData::SetDailySouvenirsWatchTimes(int times) { D().DailySouvenirsWatchTimes = std::max(0, times); }

// Works like two flags, 1 and 2, with 3 meaning both. Repeating a value already held changes
// nothing, and from 3 only a 0 has an effect.
void PlayerData::SetHasGetDailySouvenirs(int stude) {
    int& state = D().HasGetDailySouvenirs;
    if (stude == 0) {
        state = 0;
    } else if ((stude == 2 && state == 1) || (stude == 1 && state == 2)) {
        state = 3;
    } else if (state == 0) {
        state = stude;
    }
}

// ---- advertisement tickets -----------------------------------------------------------------------
int PlayerData::GetDestinationIndex(EDestinationName destinationName) {
    return Destinations::Index(destinationName);
}

// Not a pure query: it may start a cool-down or end one by clearing the count, and it marks no
// save for either. The lists are indexed without a size check, which holds because FreshData and
// LoadSave size them to the destinations.
bool PlayerData::CanGetAdTicket(EDestinationName destinationName, int maxCount, float intervalHours) {
    const int i = GetDestinationIndex(destinationName);
    if (i < 0) return false;
    int& count = D().AdTicketCounts[static_cast<std::size_t>(i)];
    std::int64_t& since = D().AdTicketTimestamps[static_cast<std::size_t>(i)];
    // Below the limit the timestamp plays no part; the wait matters once the count has reached
    // maxCount.
    if (count < maxCount) return true;
    const std::int64_t now = GameClock::NowUnix();
    if (since <= 0) {
        // At the limit without a running cool-down (a damaged save, or a limit lowered since):
        // start the wait now instead of locking the destination's tickets for good.
        since = now;
        return false;
    }
    const double elapsedHours = static_cast<double>(now - since) / 3600.0;
    // With a 2 hour interval, 7199 seconds after the start still refuses, and 7200 seconds clears
    // count and timestamp, so the full allowance is available again.
    if (elapsedHours >= static_cast<double>(intervalHours)) {
        count = 0;
        since = 0;
        return true;
    }
    return false;
}

// Counts one ticket taken but doesn't check permission or grant the ticket; CanGetAdTicket and
// ChangeTicket do those parts.
void PlayerData::RecordAdTicketGet(EDestinationName destinationName) {
    const int i = GetDestinationIndex(destinationName);
    if (i < 0) return;
    int& count = D().AdTicketCounts[static_cast<std::size_t>(i)];
    count += 1;
    const ConfigManager* config = ConfigManager::single();
    const auto map = config ? config->GetMap(destinationName) : nullptr;
    // Without a configuration the limit is unknown, so no cool-down starts, but the count is kept
    // and saved.
    if (!map) {
        engine::Log::Error("RecordAdTicketGet: 没有目的地配置 " + std::to_string(static_cast<int>(destinationName)));
    } else if (count >= map->AdTicketMax) {
        // The wait runs from the ticket that reaches the limit, not from the first one: with a
        // limit of 3, the third starts it.
        D().AdTicketTimestamps[static_cast<std::size_t>(i)] = GameClock::NowUnix();
    }
    SaveMain();
}

// Gives the remaining wait as hours, minutes and seconds, or empty text when the destination is
// unknown, no wait runs or it is over. It changes nothing; CanGetAdTicket does the clearing.
std::string PlayerData::GetAdTicketTimeText(EDestinationName destinationName, float intervalHours) {
    const int i = GetDestinationIndex(destinationName);
    if (i < 0) return {};
    const std::int64_t since = D().AdTicketTimestamps[static_cast<std::size_t>(i)];
    if (since <= 0) return {};
    const double remaining =
        static_cast<double>(since) + static_cast<double>(intervalHours) * 3600.0 - static_cast<double>(GameClock::NowUnix());
    if (remaining <= 0.0) return {};
    // Whole hours, not hours of the day: a wait of more than a day still reads right.
    const auto total = static_cast<long long>(remaining);
    char buffer[32];
    // 90061 seconds left gives "25:01:01": 25 whole hours, then 1501 minutes modulo 60, then the
    // seconds modulo 60.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return buffer;
}

std::string PlayerData::GetAdTicketCountText(EDestinationName destinationName, int maxCount) {
    const int i = GetDestinationIndex(destinationName);
    if (i < 0) return {};
    // The list holds tickets taken, the text shows tickets left: 1 taken out of 3 reads "(2/3)"
    // after the localized word.
    const int available = maxCount - D().AdTicketCounts[static_cast<std::size_t>(i)];
    return LocalInit::Get("gain") + "(" + std::to_string(available) + "/" + std::to_string(maxCount) + ")";
}

// ---- save exchange -------------------------------------------------------------------------------

void PlayerData::LoadSave(const PlayerSaveData& data) {
    engine::Log::Info("BootsLevel " + std::to_string(data.BootsLevel));
    // Copied first, so the repairs below touch the live record and not the caller's. No
    // notification is raised, so displays must refresh on their own after a load.
    D() = data;
    // A record without the list (one made before it existed and not migrated) has its tickets in
    // the named fields.
    if (D().Tickets.empty()) D().Tickets = {data.FarmTicket, data.LakeTicket, data.ForestTicket, data.SwampTicket};
    // One entry per destination; a destination the save does not know yet starts at 0.
    D().Tickets.resize(DESTINATION_COUNT, 0);
    // Unlike the tickets, a list of the wrong length is dropped whole and restarts at 0 instead of
    // being padded.
    if (D().AdTicketCounts.size() != DESTINATION_COUNT) D().AdTicketCounts.assign(DESTINATION_COUNT, 0);
    if (D().AdTicketTimestamps.size() != DESTINATION_COUNT) D().AdTicketTimestamps.assign(DESTINATION_COUNT, 0);
    // Runs after the resize so the named fields agree with the final list.
    CopyTicketsToNamedFields(D());
    // 0 is "never started"; any other value is a time (the load's repair keeps it in range).
    if (D().SummerPiggyBankTime <= 0) ResetSummerPiggyBankTime();
}

PlayerSaveData PlayerData::PrepareSaveData() {
    PlayerSaveData data = D();
    // ChangeTicket writes only the list, so the named fields are brought up to date here, in the
    // copy, before it is saved.
    CopyTicketsToNamedFields(data);
    return data;
}

// Swaps in new data without notifying, then drops the money and candies listeners, who must
// subscribe again. The badge event keeps its listeners.
void PlayerData::ResetStatics() {
    S().data = FreshData();
    S().onMoneyChanged.Clear();
    S().onCandiesChanged.Clear();
}

void PlayerData::DumpState(nlohmann::json& out) const {
    const PlayerSaveData& d = D();
    out["Money"] = d.Money;
    out["Candies"] = d.Candies;
    out["Honey"] = d.Honey;
    out["Day"] = d.Day;
    out["BadgeLevel"] = d.BadgeLevel;
    out["Rank"] = d.Rank;
    out["Wins"] = d.Wins;
    out["Tickets"] = d.Tickets;
    // Fixed order: boots, book, glass, net.
    out["Equipment"] = {d.BootsLevel, d.BookLevel, d.GlassLevel, d.NetLevel};
}
