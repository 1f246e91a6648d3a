/*
 * Follows the player's place among the opponents: up a ladder to its last entry, then into a
 * post-game list that can be walked both ways. Tests replace the manager's two lists with lists of
 * chosen lengths and step through them with static calls. Other tests cover the next badge, the
 * choice by hash, how an opponent object reads its table row, and the place kept in the save.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../season/SeasonFixture.h"
#include "game/player/PlayerData.h"

using engine::LogCapture;
using T = TournamentManager;

namespace {

class TournamentManagerTest : public seasontest::SeasonTest {
protected:
    // The base class goes first because the manager and the opponent objects read the tables it
    // installs.
    void SetUp() override {
        SeasonTest::SetUp();
        auto* go = engine::GameObject::Create("TournamentManager");
        _manager = go->AddComponent<TournamentManager>();
    }
    // A ladder of `ladder` opponents with ids 101, 102, ... and `postGame` others.
    void Fill(int ladder, int postGame) {
        _manager->_opponents.clear();
        _manager->_postGameOpponents.clear();
        // The fixture has rows only for ids 101 to 106. Longer ladders contain opponents without
        // data, which is enough for tests that look at positions alone.
        for (int i = 0; i < ladder; ++i) _manager->_opponents.push_back(std::make_shared<OpponentDataObject>(101 + i));
        for (int i = 0; i < postGame; ++i)
            _manager->_postGameOpponents.push_back(std::make_shared<OpponentDataObject>(900 + i));
    }
    TournamentManager* _manager = nullptr;
};

// Thirty steps lead from index 0 to 30, the last of 31 opponents. The next win does not move the
// ladder index past the end; it stays at 30 while the post-game index starts at 0.
TEST_F(TournamentManagerTest, BeatingTheLastLadderOpponentStartsThePostGame) {
    Fill(31, 4);
    for (int i = 0; i < 30; ++i) T::NextOpponent();
    EXPECT_EQ(T::CurrentOpponentIndex(), 30);
    EXPECT_FALSE(T::IsPostGame());
    EXPECT_EQ(T::CurrentOpponent(), _manager->_opponents[30].get());
    T::PreviousOpponent();  // no effect before the post-game
    EXPECT_EQ(T::CurrentOpponentIndex(), 30);

    T::NextOpponent();  // the win against index 30
    EXPECT_TRUE(T::IsPostGame());
    EXPECT_EQ(T::CurrentOpponentIndex(), 30);
    EXPECT_EQ(T::PostGameOpponentIndex(), 0);
    EXPECT_EQ(T::CurrentOpponent(), _manager->_postGameOpponents[0].get());
}

TEST_F(TournamentManagerTest, PostGameOpponentsWrapBothWays) {
    Fill(2, 4);
    T::NextOpponent();
    T::NextOpponent();
    ASSERT_TRUE(T::IsPostGame());
    struct Step {
        bool next;
        int index;
    };
    // Each index is the one expected after the step. With four opponents, going back from 0 gives
    // 3 and going forward from 3 gives 0.
    for (Step step : {Step{false, 3}, Step{true, 0}, Step{true, 1}, Step{false, 0}, Step{true, 1}, Step{true, 2},
                      Step{true, 3}, Step{true, 0}}) {
        step.next ? T::NextOpponent() : T::PreviousOpponent();
        EXPECT_EQ(T::PostGameOpponentIndex(), step.index);
    }
}

TEST_F(TournamentManagerTest, NextBadgeRankIsTheFirstRemainingOpponentWithAHigherBadge) {
    // Fixture ids 101..106: profile ranks 120, 115, ..., 95; badges 0, 0, 1, 1, 2, 2.
    Fill(6, 1);
    PlayerData::ChangeBadgeLevel(0);
    // At badge level 0 the first opponent with a higher badge is the third one, with badge 1 and
    // profile rank 120 - 2 * 5 = 110. When nobody offers a higher badge the answer is 0.
    EXPECT_EQ(T::GetNextBadgeRank(), 110);  // id 103
    PlayerData::ChangeBadgeLevel(1);
    EXPECT_EQ(T::GetNextBadgeRank(), 100);  // id 105
    PlayerData::ChangeBadgeLevel(2);
    EXPECT_EQ(T::GetNextBadgeRank(), 0);
    PlayerData::ChangeBadgeLevel(1);        // badges never drop: still 2
    EXPECT_EQ(T::GetNextBadgeRank(), 0);
}

TEST_F(TournamentManagerTest, OpponentByHashIsTheAbsoluteIdModuloTheLadder) {
    LogCapture log;
    Fill(0, 0);
    // An empty ladder is answered with null and a log line, since there is no length to take the
    // remainder by.
    EXPECT_EQ(T::GetOpponentByHash(5), nullptr);
    EXPECT_TRUE(log.Contains("没有可用的普通对战对手"));
    Fill(4, 0);
    // 6 modulo 4 is 2, and -7 counts as 7, which leaves 3. The smallest int has no positive
    // counterpart in that type, so it is tried as well.
    EXPECT_EQ(T::GetOpponentByHash(6), _manager->_opponents[2].get());
    EXPECT_EQ(T::GetOpponentByHash(-7), _manager->_opponents[3].get());
    EXPECT_NE(T::GetOpponentByHash(std::numeric_limits<int>::min()), nullptr);
}

TEST_F(TournamentManagerTest, OpponentReadsItsRowAndLogsOutsideAssignments) {
    OpponentDataObject opponent(102);
    EXPECT_EQ(opponent.ProfileRank(), 115);
    EXPECT_EQ(opponent.FightTeam().size(), 1u);
    EXPECT_EQ(opponent.RewardMoney(), 50);
    LogCapture log;
    // No row has this id. The object is still usable and gives empty or zero values; the failed
    // lookup is remembered, so the message appears once however many fields are read.
    OpponentDataObject missing(4242);
    EXPECT_EQ(missing.ProfileName(), "");
    EXPECT_TRUE(missing.FightTeam().empty());
    EXPECT_TRUE(log.Contains("GetOpponentData:4242 不存在"));
    // Every field read after the first asks the table no more.
    EXPECT_EQ(missing.ProfileRank(), 0);
    EXPECT_FALSE(missing.IsBoss());
    const auto& lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text.find("GetOpponentData:4242") != std::string::npos; }),
              1);
    // Assigning data from outside is logged but takes effect, so the rank becomes 115. Reload
    // discards it and goes back to the table, which has no row for 4242.
    missing.SetOpponentData(opponent.OpponentData());
    EXPECT_TRUE(log.Contains("非法设置数据 OpponentDataObject IOpponentData：{\"Id\":102"));
    EXPECT_EQ(missing.ProfileRank(), 115);
    missing.Reload();
    EXPECT_EQ(missing.ProfileRank(), 0);
}

TEST_F(TournamentManagerTest, TheLadderPlaceTravelsInTheSave) {
    Fill(31, 4);
    // 31 wins finish the ladder and one more moves the post-game index from 0 to 1, so both saved
    // positions differ from their starting values.
    for (int i = 0; i < 31; ++i) T::NextOpponent();
    T::NextOpponent();
    ASSERT_TRUE(SaveManager::SaveMain(false));
    // Clears the place held in memory after it was saved, so the values below can only come from
    // the load.
    T::ResetStatics();
    SaveManager::LoadMainSave(SaveManager::LoadManagers);
    EXPECT_TRUE(T::IsPostGame());
    EXPECT_EQ(T::CurrentOpponentIndex(), 30);
    EXPECT_EQ(T::PostGameOpponentIndex(), 1);
}

}  // namespace
