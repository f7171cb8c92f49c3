/*
 * Pins the behaviour of PlayerData and of two of its parts, PendingMints and Emotes, on objects
 * built in memory, with no document and no loaded content. Each test starts from a fresh object,
 * so none depends on another's order.
 */
#include "model/player/player_data.h"

#include <gtest/gtest.h>

namespace Model {
namespace {

TEST(PlayerDataTest, ANewAccountHasItsConstructionDefaults) {
  const PlayerData player;
  EXPECT_EQ(player.m_ArenaUnlockedIndex, -1);
  EXPECT_EQ(player.m_CurrentBattlePassId, "");
  EXPECT_EQ(player.m_LastTolkShopUpdateSeen, DateTimeOffset::MinValue());
  EXPECT_FALSE(player.m_UnlockedHeroIds);
  EXPECT_FALSE(player.m_Emotes.m_Setup);
  EXPECT_FALSE(player.m_Emotes.m_Collection);
  EXPECT_EQ(player.m_Stats.m_PVEDivision, Raid::Division::IV);
  EXPECT_EQ(player.m_StatsSeason.m_PVEMaxLeague, Raid::League::BRONZE);
  // The selection map and the equipment list exist from the start but are empty, while the team is
  // null. GetHeroTeam relies on that null to fall back to the saved team.
  ASSERT_TRUE(player.m_SelectionRequest.m_HeroSelection);
  EXPECT_EQ(player.m_SelectionRequest.m_HeroSelection->Count(), 0u);
  ASSERT_TRUE(player.m_SelectionRequest.m_HeroEquipments);
  EXPECT_TRUE(player.m_SelectionRequest.m_HeroEquipments->empty());
  EXPECT_FALSE(player.m_SelectionRequest.m_HeroTeam);
}

TEST(PlayerDataTest, ClearingAFlagAlsoClearsBit31) {
  PlayerData player;
  // Bit 31 is set next to the flag, so the zero expected below shows that clearing one flag drops
  // both.
  player.m_AccountFlags = Mask(AccountFlag::USERNAME_CHANGED) | static_cast<int32_t>(0x80000000u);
  player.SetAccountFlag(AccountFlag::USERNAME_CHANGED, false);
  EXPECT_EQ(player.m_AccountFlags, 0);
  player.SetElixirHero(true);
  player.SetGalaxyHero(true);
  player.SetElixirHero(false);
  // Both flags were set and one cleared: the 2 that remains is the galaxy bit, untouched by its
  // neighbour's removal.
  EXPECT_EQ(player.m_RewardFlags, 2);
}

TEST(PlayerDataTest, OnlyTheHighestCompletedTutorialCounts) {
  struct Case {
    int32_t flags;
    TutorialStep step;
  };
  const int32_t first4 =
      Mask(AccountFlag::TUTO_01) | Mask(AccountFlag::TUTO_02) | Mask(AccountFlag::TUTO_03) | Mask(AccountFlag::TUTO_04);
  // The third row leaves a gap: step 2 is not done but step 3 is, and the answer is step 4, not
  // step 2.
  const Case cases[] = {
      {0, TutorialStep::TUTO_01},
      {first4, TutorialStep::TUTO_05},
      {Mask(AccountFlag::TUTO_01) | Mask(AccountFlag::TUTO_03), TutorialStep::TUTO_04},
      {Mask(AccountFlag::TUTOS_COMPLETED), TutorialStep::COMPLETED},
  };
  for (const Case& c : cases) {
    PlayerData player;
    player.m_AccountFlags = c.flags;
    EXPECT_EQ(player.GetCurrentTutorialStep(), c.step) << c.flags;
    EXPECT_EQ(player.IsTutorialCompleted(), c.step == TutorialStep::COMPLETED) << c.flags;
  }
}

TEST(PlayerDataTest, StreaksAddUpAndTheLongestIsTheLarger) {
  PlayerData player;
  player.m_StatsSeason.m_WinStreak = 3;
  player.m_Stats.m_WinStreak = 5;
  player.m_StatsSeason.m_MaxWinStreak = 3;
  player.m_Stats.m_MaxWinStreak = 5;
  // The season and overall streaks are added, 3 + 5 = 8, while the longest is the larger of 3 and
  // 5.
  EXPECT_EQ(player.GetWinStreak(), 8);
  EXPECT_EQ(player.GetMaxWinStreak(), 5);
  player.m_TolkId = "";
  EXPECT_FALSE(player.IsTolk());
}

// Core reads the Tolk link through the player view: an empty id is no link.
TEST(PlayerDataTest, ThePlayerViewSeesTheTolkLinkOnlyWithAnId) {
  PlayerData player;
  // Refers to the same object, so the later assignments to player show through it.
  const PlayerView& view = player;
  EXPECT_FALSE(view.HasTolkAccount());
  player.m_TolkId = "";
  EXPECT_FALSE(view.HasTolkAccount());
  player.m_TolkId = "tolk-1";
  EXPECT_TRUE(view.HasTolkAccount());
}

TEST(PendingMintsTest, RemovingByValueRemovesOnlyTheFirstAndLookupsCreateNothing) {
  PendingMints mints;
  EXPECT_TRUE(mints.AddMint(Raid::CollectibleKind::SKILLS, "skill_1", "n1"));
  EXPECT_TRUE(mints.AddMint(Raid::CollectibleKind::HEROES, "hero_1", "n1"));
  EXPECT_FALSE(mints.AddMint(Raid::CollectibleKind::SKILLS, "skill_1", "n2")) << "already pending";
  // Two entries hold n1 at this point, one skill and one hero. A single call takes the skill entry
  // and leaves the hero entry.
  mints.RemoveMintByValue("n1");
  std::optional<std::string> value;
  EXPECT_FALSE(mints.TryGetMint(Raid::CollectibleKind::SKILLS, "skill_1", value));
  EXPECT_TRUE(mints.TryGetMint(Raid::CollectibleKind::HEROES, "hero_1", value));
  EXPECT_EQ(value, "n1");
  // value still holds n1 from the lookup above, so the check that follows also proves that a
  // failed lookup clears it.
  EXPECT_FALSE(mints.TryGetMint(Raid::CollectibleKind::EMOTES, "emote_1", value));
  EXPECT_FALSE(value);
  EXPECT_EQ(mints.m_Mints.Find(Raid::CollectibleKind::EMOTES), nullptr);
}

TEST(EmotesTest, SetupEntriesWithoutAnOwnedEmoteAreEmpty) {
  Emotes emotes;
  Raid::EmoteInstanceData owned;
  owned.m_DefId = "emote_2";
  emotes.AddEmote(owned);
  // The first id is not owned and the second is, so the result must keep an empty slot 0 and put
  // emote_2 in slot 1, not close the gap.
  emotes.m_Setup =
      std::vector<Raid::AssetId>{Raid::AssetId("emote_1", std::nullopt), Raid::AssetId("emote_2", std::nullopt)};
  const auto setup = emotes.GetSetupEmotes();
  ASSERT_EQ(setup.size(), 2u);
  EXPECT_FALSE(setup[0]);
  ASSERT_TRUE(setup[1]);
  EXPECT_EQ(setup[1]->m_DefId, "emote_2");
  EXPECT_TRUE(emotes.HasEmote("emote_2"));
  emotes.RemoveEmote(Raid::AssetId("emote_2", std::nullopt));
  EXPECT_FALSE(emotes.HasEmote("emote_2"));
}

}  // namespace
}  // namespace Model
