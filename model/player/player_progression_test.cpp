// Experience and level-ups, ELO changes, quests, the battle pass state and
// the progression road.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rewards/reward_models.h"
#include "model/testing/account_fixture.h"

namespace {

using Model::PlayerData;
using Model::ProgressionRoadReward;
using ::testing::Contains;

// Goal number expected in the recorded GoalQuestIncrements calls when a level is gained.
constexpr int kLevelGoal = 14;

// Replaces the level table once the base set-up has run. Entry i is the experience at which level
// i + 1 ends, so with 300 experience a level 3 player passes 100 and 250, stops short of 450 and
// stands at level 5.
class PlayerProgressionTest : public model_testing::AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    // Levels 3, 4 and 5 finish at 100, 250 and 450; the highest level is 6.
    tables.levels = Model::AccountLevelTable{{10, 50, 100, 250, 450}};
  }

  engine::Prefs& Prefs() { return h->GetPrefs(); }

  // The amount equals the ELO, so the soft currency a test reads back tells which reward was
  // granted.
  static ProgressionRoadReward Reward(int32_t elo) {
    ProgressionRoadReward reward;
    reward.m_ELO = elo;
    reward.m_ItemType = Raid::ItemType::SOFT_CURRENCY;
    reward.m_Amount = elo;
    return reward;
  }
};

// Two thresholds are passed by one call, so the goal, the analytics event, the buttons and the
// quest badge are counted per level, while the user data refresh comes once at the end. Both
// analytics events carry the final total of 300, not the threshold of their level.
TEST_F(PlayerProgressionTest, ExperienceRaisesTheLevelPastEachThresholdReached) {
  player.m_Level = 3;
  player.AddExperience(300);
  EXPECT_EQ(player.m_Level, 5);
  EXPECT_EQ(player.m_Experience, 300);
  EXPECT_EQ(services.Count("GoalQuestIncrements " + std::to_string(kLevelGoal)), 2);
  EXPECT_EQ(services.Count("SendLevelAchieved player-0001 4 300"), 1);
  EXPECT_EQ(services.Count("SendLevelAchieved player-0001 5 300"), 1);
  EXPECT_EQ(services.Count("RefreshMenuButtons"), 2);
  EXPECT_EQ(services.Count("RefreshToDo QUEST"), 2);
  // The digits stand for the five flags of RefreshUserdata in parameter order: the profile is left
  // out, the other four are refreshed.
  EXPECT_EQ(services.Count("RefreshUserdata 01111"), 1);
  EXPECT_EQ(Prefs().GetInt("Show_TolkID_Popup"), 1);
}

TEST_F(PlayerProgressionTest, TheHighestLevelOnlyGainsExperience) {
  player.m_Level = 6;
  player.AddExperience(1000);
  EXPECT_EQ(player.m_Level, 6);
  EXPECT_EQ(player.m_Experience, 1000);
  EXPECT_TRUE(services.calls.empty());

  // The step from 5 to 6 does happen here, since 5000 is past 450, yet it refreshes no quest
  // badge, unlike the gains to 4 and 5 in the test above.
  player.m_Level = 5;
  player.m_Experience = 0;
  player.AddExperience(5000);
  EXPECT_EQ(player.m_Level, 6) << "the loop stops at the highest level";
  EXPECT_EQ(services.Count("RefreshToDo QUEST"), 0);
}

// A missing table stops only the level loop; the experience is still added to the total.
TEST_F(PlayerProgressionTest, WithoutAnExperienceTableNoLevelIsGained) {
  tables.levels.reset();
  player.AddExperience(1000);
  EXPECT_EQ(player.m_Level, 1);
  EXPECT_EQ(player.m_Experience, 1000);
}

TEST_F(PlayerProgressionTest, TheRatePromptArmsOnceOnTheChosenLevelsOnAPhone) {
  struct Case {
    int32_t from;
    int32_t experience;
    bool mobile;
    int preference;
    bool armed;
  };
  // Reaching level 4 or 6 arms the prompt and reaching level 5 does not. Both the phone and a
  // preference of 1 are required: the third and fourth cases repeat the first with one of them
  // taken away.
  for (const Case& c : {Case{3, 100, true, 1, true}, Case{4, 250, true, 1, false}, Case{3, 100, false, 1, false},
                        Case{3, 100, true, 0, false}, Case{5, 450, true, 1, true}}) {
    // A new player for each case, because the session flag stays set once armed and would block
    // the later cases.
    PlayerData fresh;
    fresh.m_Level = c.from;
    core.orientation.mobile = c.mobile;
    Prefs().SetInt("Show_RateUs_Popup", c.preference);
    fresh.AddExperience(c.experience);
    EXPECT_EQ(fresh.m_RatePopupShownCurrentSession, c.armed) << c.from << " mobile " << c.mobile;
    EXPECT_EQ(fresh.m_RateUsPopupDescription.has_value(), c.armed) << c.from;
  }

  core.orientation.mobile = true;
  Prefs().SetInt("Show_RateUs_Popup", 1);
  player.m_Level = 3;
  player.AddExperience(100);
  ASSERT_TRUE(player.m_RatePopupShownCurrentSession);
  // Only the description is cleared; the session flag stays set. The move from 850 to 900 crosses
  // a mark that arms a fresh player in the next test, so an empty description afterwards shows
  // that the flag held the prompt back.
  player.m_RateUsPopupDescription.reset();
  player.SetELO(850);
  player.SetELO(900);
  EXPECT_FALSE(player.m_RateUsPopupDescription.has_value()) << "armed once per run";
}

TEST_F(PlayerProgressionTest, TheRatePromptArmsWhenTheEloFirstCrossesAMark) {
  struct Case {
    int32_t from;
    int32_t maxElo;
    int32_t to;
    bool armed;
  };
  // The marks seen here are 900 and 1800, and the old best must lie below the mark as well. From
  // 850 to 900 with a best of 880 arms, with a best of 950 it does not. A best of exactly 1800
  // already counts as having crossed, and a start at 900 does not cross it again.
  for (const Case& c : {Case{850, 880, 900, true}, Case{850, 950, 900, false}, Case{899, 899, 899, false},
                        Case{1700, 1750, 1800, true}, Case{1700, 1800, 1850, false}, Case{900, 900, 1000, false}}) {
    PlayerData fresh;
    fresh.m_ELO = c.from;
    fresh.m_MaxELO = c.maxElo;
    fresh.SetELO(c.to);
    EXPECT_EQ(fresh.m_ELO, c.to);
    EXPECT_EQ(fresh.m_MaxELO, c.maxElo) << "the caller raises the best ELO";
    EXPECT_EQ(fresh.m_RatePopupShownCurrentSession, c.armed) << c.from << " -> " << c.to;
  }
}

TEST_F(PlayerProgressionTest, AnEloChangeUnlocksArenasAndHeroes) {
  tables.arenas = {Model::ProgressionRoadArena{0, {}}, Model::ProgressionRoadArena{300, {}},
                   Model::ProgressionRoadArena{600, {}}};
  // Reaching this ELO reports index 3, one past the last of the three arenas above.
  tables.quillmarElo = 2000;
  struct Case {
    int32_t from;
    int32_t to;
    int32_t arena;
    std::vector<std::string> heroes;
  };
  // A threshold counts when the old ELO is below it and the new one reaches it: 400 to 500 unlocks
  // hero_0302, 500 to 510 does not. When several arenas are crossed the highest wins, so 100 to
  // 700 passes 300 and 600 and reports index 2. With none crossed the index is -1.
  for (const Case& c : {Case{590, 610, 2, {}}, Case{100, 700, 2, {"hero_0302"}}, Case{200, 350, 1, {}},
                        Case{700, 800, -1, {}}, Case{1900, 2000, 3, {}}, Case{400, 500, -1, {"hero_0302"}},
                        Case{500, 510, -1, {}}, Case{900, 1000, -1, {"hero_0303"}}}) {
    PlayerData fresh;
    fresh.ApplyEloChange(c.from, c.to);
    EXPECT_EQ(fresh.m_ArenaUnlockedIndex, c.arena) << c.from << " -> " << c.to;
    // Drains the queue, so the comparison covers the order of the unlocks and that no extra one is
    // left.
    std::vector<std::string> heroes;
    while (std::optional<std::string> hero = fresh.DequeuePendingHeroUnlock()) heroes.push_back(*hero);
    EXPECT_EQ(heroes, c.heroes) << c.from << " -> " << c.to;
  }
}

TEST_F(PlayerProgressionTest, ThePendingHeroUnlocksAreAQueue) {
  EXPECT_FALSE(player.HasPendingHeroUnlock());
  EXPECT_FALSE(player.PeekPendingHeroUnlock().has_value());
  EXPECT_FALSE(player.DequeuePendingHeroUnlock().has_value());
  // Asking, peeking and dequeuing on an empty queue must not create the list, so the optional
  // stays without a value.
  EXPECT_FALSE(player.m_UnlockedHeroIds.has_value());
  player.EnqueueUnlockedHero("hero_0302");
  player.EnqueueUnlockedHero("hero_0303");
  EXPECT_EQ(player.PeekPendingHeroUnlock(), "hero_0302");
  EXPECT_EQ(player.DequeuePendingHeroUnlock(), "hero_0302");
  EXPECT_EQ(player.DequeuePendingHeroUnlock(), "hero_0303");
  EXPECT_FALSE(player.HasPendingHeroUnlock());
}

TEST_F(PlayerProgressionTest, TheRoadGivesTheNextClaimableRewardAndHowManyAreClaimable) {
  struct Case {
    int32_t lastClaimed;
    int32_t maxElo;
    int32_t seasonTrophies;
    int32_t next;
    int32_t count;
  };
  // Rewards count when they lie above the last claimed ELO and at or below what was reached:
  // claimed 200 with a best of 350 leaves 300 alone, as 400 is too high. Season rewards are
  // measured against the season's trophies instead, so a best of 1000 with no trophies gives -1,
  // while 600 trophies open 500 and 600.
  for (const Case& c : {Case{200, 350, 0, 300, 1}, Case{0, 1000, 0, 100, 4}, Case{400, 1000, 0, -1, 0},
                        Case{400, 1000, 600, 500, 2}, Case{0, 50, 0, -1, 0}}) {
    // The 9999 reward of the last arena must not surface: the season's list stands in its place.
    tables.arenas = {Model::ProgressionRoadArena{0, {Reward(100), Reward(200), Reward(300), Reward(400)}},
                     Model::ProgressionRoadArena{1000, {Reward(9999)}}};
    services.seasonRewards = std::vector<ProgressionRoadReward>{Reward(500), Reward(600), Reward(700)};
    PlayerData fresh;
    fresh.m_LastProgressionReward = c.lastClaimed;
    fresh.m_MaxELO = c.maxElo;
    fresh.m_StatsSeason.m_PVPMaxTrophies = c.seasonTrophies;
    EXPECT_EQ(fresh.GetNextProgressionRewardElo(), c.next) << c.lastClaimed << " " << c.maxElo;
    EXPECT_EQ(fresh.CountClaimableProgressionRewards(), c.count) << c.lastClaimed << " " << c.maxElo;
  }
  // With no season list and far more trophies than 9999, a result of -1 proves that the table's
  // own reward in the last arena is not used as a substitute.
  services.seasonRewards.reset();
  PlayerData fresh;
  fresh.m_LastProgressionReward = 400;
  fresh.m_MaxELO = 1000;
  fresh.m_StatsSeason.m_PVPMaxTrophies = 99999;
  EXPECT_EQ(fresh.GetNextProgressionRewardElo(), -1) << "the last arena holds only the season's rewards";
}

TEST_F(PlayerProgressionTest, ARoadRewardIsClaimedOnce) {
  player.ClaimProgressionReward(Reward(300));
  EXPECT_EQ(player.m_LastProgressionReward, 300);
  EXPECT_EQ(player.m_SoftCurrency, 300);
  // A reward at the last claimed ELO is refused with an error and grants nothing, so the currency
  // stays at 300.
  player.ClaimProgressionReward(Reward(300));
  EXPECT_EQ(player.m_SoftCurrency, 300);
  EXPECT_THAT(Errors(),
              Contains("Trying to claim a reward of ELO 300 when the last reward claimed by the player was at 300"));
}

TEST_F(PlayerProgressionTest, AGoalAddsProgressToEveryOpenQuestListAndSetsAchievements) {
  player.m_QuestData.m_Quests["quest_0301"] = 3;
  player.m_WeeklyQuestData.m_Quests["quest_0302"] = -1;
  player.m_CurrentBattlePassId = "bp_1";
  Model::QXBattlePassState state;
  state.m_QuestData.m_Quests["quest_0302"] = 2;
  player.SetCurrentBattlePassState(state);
  player.m_AchievementsQuestData["quest_0301"] = 0;
  player.m_AchievementsQuestData["quest_0302"] = 1;
  // quest_0302 has both an account value and an increment. Its achievement goes from 1 to the
  // account value 3, where adding the increment would give only 2.
  services.accountProgress["quest_0302"] = 3;
  services.goalIncrements["quest_0301"] = 4;
  services.goalIncrements["quest_0302"] = 1;

  // quest_0302 is closed in the weekly list but open in the battle pass, so it is listed, and an
  // id held in several lists appears once.
  EXPECT_EQ(player.GetAllOpenQuestIds(), (std::vector<std::string>{"quest_0301", "quest_0302"}));
  // The daily quest_0301 would reach 3 + 4 = 7 and stops at its amount of 5.
  player.NotifyQuestGoal(Model::QuestGoal::PLAY_GAMES);
  EXPECT_EQ(player.m_QuestData.m_Quests.At("quest_0301"), 5) << "capped at the amount";
  EXPECT_EQ(player.m_WeeklyQuestData.m_Quests.At("quest_0302"), -1) << "a closed quest takes nothing";
  EXPECT_EQ(player.GetCurrentBattlePassState()->m_QuestData.m_Quests.At("quest_0302"), 3);
  EXPECT_EQ(player.m_AchievementsQuestData.At("quest_0301"), 4);
  EXPECT_EQ(player.m_AchievementsQuestData.At("quest_0302"), 3);
  EXPECT_EQ(player.GetCompletedQuestCount(), 2);
  EXPECT_EQ(player.GetOpenQuests(true).Count(), 0u);
  EXPECT_EQ(player.GetOpenQuests(false).Count(), 1u);
}

TEST_F(PlayerProgressionTest, TheCurrentBattlePassStateFallsBackToTheActivePass) {
  EXPECT_EQ(player.GetCurrentBattlePassState(), nullptr);
  player.m_BattlepassStates.emplace();
  Model::QXBattlePassState premium;
  premium.m_Tier = 1;
  (*player.m_BattlepassStates)["bp_active"] = premium;
  // No state is stored under this id and no active pass is set yet, so there is nothing to fall
  // back to.
  player.m_CurrentBattlePassId = "bp_new";
  EXPECT_EQ(player.GetCurrentBattlePassState(), nullptr);
  core.serverData.activeBattlepass = "bp_active";
  ASSERT_NE(player.GetCurrentBattlePassState(), nullptr);
  EXPECT_EQ(player.GetCurrentBattlePassState()->m_Tier, 1);
  EXPECT_FALSE(player.IsBattlePassPremium()) << "only the state of the current id counts";
  EXPECT_FALSE(player.IsBattlePassFree());
  // Writing goes to the current id, not to the pass the getter fell back to, so the map ends with
  // two states.
  player.SetCurrentBattlePassState(Model::QXBattlePassState());
  EXPECT_TRUE(player.IsBattlePassFree());
  EXPECT_EQ(player.m_BattlepassStates->Count(), 2u);
}

TEST_F(PlayerProgressionTest, AutoClaimWithNothingCompleteEndsAtOnce) {
  // One short of the amount of 5, so there is nothing to claim and the task ends without a step or
  // a service call.
  player.m_QuestData.m_Quests["quest_0301"] = 4;
  const engine::TaskHandle task = engine::StartTask(manager, player.AutoClaimCompletedQuests());
  EXPECT_TRUE(task.IsDone());
  EXPECT_TRUE(services.calls.empty());
}

TEST_F(PlayerProgressionTest, AutoClaimWaitsForBothAnswersAndAppliesThemToTheCurrentPlayer) {
  // The daily quest_0301 and the weekly quest_0302 are complete and go out in one call, while the
  // daily quest_0302 at 1 of 3 adds nothing. The battle pass quest has a call of its own, and its
  // 9 is past the amount and still counts as complete.
  player.m_QuestData.m_Quests["quest_0301"] = 5;
  player.m_QuestData.m_Quests["quest_0302"] = 1;
  player.m_WeeklyQuestData.m_Quests["quest_0302"] = 3;
  player.m_CurrentBattlePassId = "bp_1";
  Model::QXBattlePassState state;
  state.m_QuestData.m_Quests["quest_0301"] = 9;
  player.SetCurrentBattlePassState(state);
  // The claiming player and the session's current account are separate objects, so the test can
  // tell which of them an answer changes.
  PlayerData current;
  current.m_CurrentBattlePassId = "bp_1";
  services.currentPlayer = &current;

  const engine::TaskHandle task = engine::StartTask(manager, player.AutoClaimCompletedQuests());
  EXPECT_EQ(services.calls,
            (std::vector<std::string>{"ClaimQuests quest_0301 quest_0302", "ClaimBattlePassQuests quest_0301"}));
  // One count for each request still unanswered; the task runs until it is back to 0.
  EXPECT_EQ(player.m_AutoclaimQuestInProgress, 2);
  h.Step(2);
  EXPECT_TRUE(task.IsRunning());

  Model::TaskQuestsResponse answer;
  answer.rewards =
      std::vector<Model::ShopItemInstanceData::ShopItem>{{std::nullopt, 50, Raid::ItemType::HARD_CURRENCY}};
  services.questsSuccess(answer);
  EXPECT_EQ(current.m_HardCurrency, 50);
  EXPECT_EQ(player.m_HardCurrency, 0);
  h.Step();
  EXPECT_TRUE(task.IsRunning());

  // A failure also lowers the count, otherwise the task would wait forever.
  services.passQuestsFailure(BackendResponseCode::CONNECTION_ERROR);
  EXPECT_EQ(player.m_AutoclaimQuestInProgress, 0);
  h.Step();
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(current.GetCurrentBattlePassState(), nullptr) << "a failed claim applies nothing";
}

TEST_F(PlayerProgressionTest, QuestAnswersReplaceTheQuestListsAndGrantTheRewards) {
  player.m_MaxELO = 700;
  player.m_CurrentBattlePassId = "bp_1";
  Model::TaskQuestsResponse tasks;
  tasks.questData = Model::QuestData();
  // The answer carries only a daily list, so the weekly entry set below has to disappear.
  tasks.questData->m_Quests["quest_0302"] = 0;
  tasks.battlepassUpdate.emplace();
  tasks.battlepassUpdate->battlepassState = Model::QXBattlePassState();
  tasks.battlepassUpdate->battlepassState->m_Tier = 2;
  tasks.rewards = std::vector<Model::ShopItemInstanceData::ShopItem>{{"chest_0302", 1, Raid::ItemType::CHEST}};
  player.m_WeeklyQuestData.m_Quests["quest_0301"] = 1;
  player.ApplyTaskQuestsResponse(tasks);
  EXPECT_EQ(player.m_QuestData.m_Quests.Count(), 1u);
  EXPECT_EQ(player.m_WeeklyQuestData.m_Quests.Count(), 0u) << "a missing weekly list empties it";
  EXPECT_EQ(player.GetCurrentBattlePassState()->m_Tier, 2);
  ASSERT_EQ(player.GetChestCount(), 1);
  // The granted chest takes its ELO from the player's best, set to 700 above.
  EXPECT_EQ(player.m_Chests[0].m_ELO, 700);

  Model::AchievementQuestsResponse achievements;
  achievements.quests = Raid::OrderedDictionary<std::string, int32_t>();
  (*achievements.quests)["quest_0301"] = 2;
  // 5 experience stays below the first threshold of 10, so no level is gained on the way.
  achievements.rewards =
      std::vector<Model::ShopItemInstanceData::ShopItem>{{std::nullopt, 5, Raid::ItemType::EXPERIENCE}};
  player.ApplyAchievementQuestsResponse(achievements);
  EXPECT_EQ(player.m_AchievementsQuestData.At("quest_0301"), 2);
  EXPECT_EQ(player.m_Experience, 5);
}

}  // namespace
