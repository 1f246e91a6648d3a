// The ladder as the tables make it: every opponent fields only species the player can have met by
// that day (the boots each badge allows open the destinations), a nickname stays with one species,
// the Forest and the Swamp open with species not met before; and the model player's month, played
// through the shop, capture, collection and tournament code, follows the badge-gated boots.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "../catching/CaptureFixture.h"
#include "game/bot/BalanceMonth.h"
#include "game/bugs/BugsParams.h"
#include "game/shop/EquipmentDataObject.h"
#include "game/tournament/TournamentManager.h"

namespace {

class LadderTables : public capturetest::CaptureTest {
protected:
    // The ladder rows in fight order (day = index + 1).
    std::vector<const IOpponentData*> Ladder() const {
        std::vector<const IOpponentData*> rows;
        for (const OpponentDataObjectPtr& o : TournamentManager::Instance()->_opponents)
            if (o && o->OpponentData()) rows.push_back(o->OpponentData().get());
        return rows;
    }
    // The highest boots the shop can have sold by the fight of `day`: each pair needs the badge of
    // the pair before, and badges come from the fights already won.
    int BootsOnDay(int day) const {
        const EquipmentDataObject boots(EPlayerEquipment::Boots);
        int badge = 0;
        const auto ladder = Ladder();
        for (int i = 0; i + 1 < day && i < static_cast<int>(ladder.size()); ++i)
            badge = std::max(badge, ladder[static_cast<std::size_t>(i)]->RewardBadge);
        return std::min(badge + 1, boots.MaxLevel());
    }
    // The species a player can catch on `day` with boots of that level.
    std::set<std::string> Catchable(int day, int bootsLevel) const {
        std::set<std::string> species;
        for (const auto& [name, map] : _config->MapsDict()) {
            if (!map || map->RequiredBootLevel > bootsLevel) continue;
            for (int id : map->BugIds) {
                const auto bug = _config->GetBug(_config->GetBugSpeciesID(id));
                if (bug && bug->DayLocked <= day) species.insert(bug->BugSpeciesID);
            }
        }
        return species;
    }
    static std::string Species(const BugData& bug) { return bug.DataObject() ? bug.DataObject()->BugSpeciesID() : "?"; }
};

TEST_F(LadderTables, OpponentsFieldOnlySpeciesThePlayerCanHaveMet) {
    const auto ladder = Ladder();
    ASSERT_EQ(ladder.size(), 31u);
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        const int day = static_cast<int>(i) + 1;
        const auto catchable = Catchable(day, BootsOnDay(day));
        for (const BugDataPtr& bug : ladder[i]->bugDatas)
            EXPECT_TRUE(catchable.count(Species(*bug))) << ladder[i]->ProfileName << " on day " << day << " fields "
                                                        << Species(*bug);
    }
    // The badges open the Lake, the Forest and the Swamp on days 7, 15 and 25.
    EXPECT_EQ(BootsOnDay(6), 1);
    EXPECT_EQ(BootsOnDay(7), 2);
    EXPECT_EQ(BootsOnDay(15), 3);
    EXPECT_EQ(BootsOnDay(25), 4);
}

TEST_F(LadderTables, ANicknameStaysWithOneSpeciesAndTeamsLookOfOnePiece) {
    std::map<std::string, std::string> speciesOf;  // opponent + nickname -> species
    for (const auto& [id, row] : _config->OpponentDatas()) {
        if (!row || row->SeasonRank != 0) continue;
        int low = 1000, high = 0;
        for (const BugDataPtr& bug : row->bugDatas) {
            low = std::min(low, bug->Level());
            high = std::max(high, bug->Level());
            if (bug->DisplayNameEnglish().empty()) continue;
            const std::string key = row->ProfileName + " / " + bug->DisplayNameEnglish();
            const auto [it, added] = speciesOf.emplace(key, Species(*bug));
            EXPECT_EQ(it->second, Species(*bug)) << key << " (opponent " << id << ")";
        }
        // No bug far below its team mates (a level 3 beside two level 15s reads as a typo).
        if (!row->bugDatas.empty()) {
            EXPECT_LE(high - low, 3) << "opponent " << id;
        }
    }
}

TEST_F(LadderTables, TheForestAndTheSwampOpenWithSpeciesNotMetBefore) {
    const auto ladder = Ladder();
    for (const auto& [destination, openingDay] : {std::pair{EDestinationName::Forest, 15}, std::pair{EDestinationName::Swamp, 25}}) {
        std::set<std::string> met = Catchable(openingDay - 1, BootsOnDay(openingDay - 1));
        for (int i = 0; i + 1 < openingDay; ++i)
            for (const BugDataPtr& bug : ladder[static_cast<std::size_t>(i)]->bugDatas) met.insert(Species(*bug));
        const auto map = _config->GetMap(destination);
        ASSERT_TRUE(map);
        int fresh = 0, later = 0;
        for (int id : map->BugIds) {
            const auto bug = _config->GetBug(_config->GetBugSpeciesID(id));
            if (!bug || met.count(bug->BugSpeciesID)) continue;
            if (bug->DayLocked <= openingDay) ++fresh;
            else ++later;  // still to come after the opening
        }
        EXPECT_GE(fresh, 6) << EnumToString(destination);
        EXPECT_GE(later, 2) << EnumToString(destination);
    }
}

TEST_F(LadderTables, TheModelPlayersMonthFollowsTheShopsBadgeRule) {
    const BalanceMonth::Month month = BalanceMonth::Play(0.7f, 3);
    ASSERT_EQ(month.days.size(), 31u);
    for (const BalanceMonth::Day& d : month.days) {
        EXPECT_LE(d.bootsLevel, BootsOnDay(d.day)) << "day " << d.day;
        EXPECT_GE(d.coinsBeforeFight, 0);
        for (const BugDataPtr& bug : d.team) EXPECT_LE(bug->Level(), BugsParams::LevelMaxForBadge(d.badge)) << "day " << d.day;
        if (d.day >= 4) {
            EXPECT_EQ(d.team.size(), 3u) << "day " << d.day;
        }
    }
    // Every badge buys the next boots at once; the wins pay the month.
    EXPECT_EQ(month.days[6].bootsLevel, 2);
    EXPECT_EQ(month.days[14].bootsLevel, 3);
    EXPECT_EQ(month.days[24].bootsLevel, 4);
    EXPECT_EQ(month.days[24].visited, EDestinationName::Swamp);
    EXPECT_EQ(PlayerData::BadgeLevel(), 4);
    EXPECT_TRUE(TournamentManager::IsPostGame());
}

}  // namespace
