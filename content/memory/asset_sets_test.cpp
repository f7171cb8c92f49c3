// The menu and fight sets of the asset memory: what each screen loads, what
// stays loaded between screens and what a fight gives back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/emote_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/testing/memory_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace {

using content_testing::MemoryFixture;

// The memory, audio and asset doubles come from the base fixture; this class adds only the
// catalogue look-up and a builder of stage characters.
class AssetSetsTest : public MemoryFixture {
 protected:
  const GameDataLookup& Data() { return GameUtils::GameData(); }

  // Fills just the two fields LoadStageCharacters reads, the id and the hero flag, which picks the
  // hero or the enemy branch there.
  static Raid::CharacterPtr Character(const std::string& defId, bool hero) {
    auto character = std::make_shared<Raid::Character>();
    character->m_DefId = defId;
    character->m_IsHero = hero;
    return character;
  }
};

TEST_F(AssetSetsTest, TheMenuSetLoadsOnceAndKeepsHeroAndAvatarPicturesWhenLeft) {
  ASSERT_TRUE(Run(memory->OnMenusLoad()));
  EXPECT_TRUE(memory->m_MenusIsLoaded);
  EXPECT_TRUE(memory->m_AvatarsLoaded);
  EXPECT_EQ(Count("pic_hero_1"), 1);
  EXPECT_EQ(Count("pic_chest_1_small"), 1);
  EXPECT_EQ(Count("pic_status_1"), 1);
  EXPECT_EQ(Count("bg_0"), 1) << "the home screen's arena";
  ASSERT_TRUE(Run(memory->OnMenusLoad()));
  EXPECT_EQ(h.GetJournal().Count("memory", "OnMenusLoad"), 1u) << "a second call does nothing";

  // Leaving the menus splits the set: hero and avatar pictures stay at one load, while chests,
  // variants and the arena drop to zero. A later load must then leave the kept ones at one, not
  // raise them to two.
  memory->OnMenusUnload();
  EXPECT_EQ(Count("pic_hero_1"), 1);
  EXPECT_EQ(Count("pic_avatar_1"), 1);
  EXPECT_EQ(Count("pic_chest_1"), 0);
  EXPECT_EQ(Count("pic_variant_1"), 0);
  EXPECT_EQ(Count("bg_0"), 0);
  ASSERT_TRUE(Run(memory->OnMenusLoad()));
  EXPECT_EQ(Count("pic_hero_1"), 1) << "hero pictures are not loaded again";
  EXPECT_EQ(Count("pic_avatar_1"), 1);
}

// A skill not yet loaded calls back twice, and a loaded one calls back once. The counter is set
// back to zero between the two halves, so each number belongs to one call.
TEST_F(AssetSetsTest, SkillImagesCallBackTwiceForANewSkillAndOnceAtOnceForALoadedOne) {
  const SkillDef& skill = Data().GetSkillById("skill_0001");
  int calls = 0;
  ASSERT_TRUE(Run(memory->LoadSkillImages(skill, [&calls] { ++calls; })));
  EXPECT_EQ(calls, 2);
  calls = 0;
  // Setting the flag by hand plays a load already in progress. The count is read straight after
  // the start, so a task that first waited for the flag would leave it at zero.
  memory->m_LoadingMemory = true;
  Start(memory->LoadSkillImages(skill, [&calls] { ++calls; }));
  EXPECT_EQ(calls, 1) << "at once, without the flag";
  memory->m_LoadingMemory = false;
}

// Both tasks are started before either is waited for. The skill map is keyed by id, so its size of
// one would not betray a double load; the picture's count of one does.
TEST_F(AssetSetsTest, TwoSkillImageTasksForOneSkillAddItOnce) {
  const SkillDef& skill = Data().GetSkillById("skill_0002");
  const engine::TaskHandle first = Start(memory->LoadSkillImages(skill, {}));
  const engine::TaskHandle second = Start(memory->LoadSkillImages(skill, {}));
  ASSERT_TRUE(h.StepUntil([&] { return first.IsDone() && second.IsDone(); }, 30));
  EXPECT_EQ(Count("pic_skill_2"), 1);
  EXPECT_EQ(memory->m_GameplaySkills.size(), 1u);
}

// One reward of each kind goes in: an emote, a hero variant and a skill. Unloading the same
// rewards gives back the emote and the variant but leaves the skill's picture at one.
TEST_F(AssetSetsTest, TheBattlePassKeepsItsSkillPicturesAndTheRoadReleasesEveryEmote) {
  const BattlePassRewardIds rewards{{"emote_0001"}, {"hero_0003_variant_02"}, {"skill_0003"}};
  ASSERT_TRUE(Run(memory->OnBattlepassLoad(rewards)));
  EXPECT_EQ(Count("pic_emote_1"), 1);
  EXPECT_EQ(Count("anim_emote_1"), 0) << "the battle pass loads an emote's picture only";
  EXPECT_EQ(Count("track_3"), 1);
  memory->OnBattlepassUnload(rewards);
  EXPECT_EQ(Count("pic_skill_3"), 1);
  EXPECT_EQ(Count("track_3"), 0);
  EXPECT_EQ(Count("pic_emote_1"), 0);

  // This emote is loaded outside the road, so its animation falling to zero below shows that
  // leaving the road empties the whole emote list and not just the road's own rewards.
  ASSERT_TRUE(Run(memory->LoadEmotesAndWait({&Data().GetEmoteById("emote_0001")})));
  EXPECT_EQ(Count("anim_emote_1"), 1);
  ASSERT_TRUE(Run(memory->OnProgressionLoad()));
  EXPECT_EQ(Count("cover_0"), 1);
  EXPECT_EQ(Count("track_3"), 1) << "the road's hero variant reward";
  memory->OnProgressionUnload();
  EXPECT_EQ(Count("anim_emote_1"), 0) << "the collection's emotes go too";
  EXPECT_EQ(Count("cover_0"), 0);
  EXPECT_EQ(Count("track_3"), 0);
}

// An absent list stands for the whole catalogue, which is why both heroes and all three skills are
// expected. An absent map has no such default: LoadMapMusic is not run, so no songs reach the
// audio manager.
TEST_F(AssetSetsTest, AFightWithEveryArgumentAbsentLoadsEverythingAndNoMusic) {
  ASSERT_TRUE(
      Run(memory->OnGameplayLoad(nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt)));
  ASSERT_TRUE(memory->m_GameplayHeroes.has_value());
  EXPECT_EQ(memory->m_GameplayHeroes->size(), 2u);
  EXPECT_EQ(Count("versus_1"), 1);
  EXPECT_EQ(Count("vo_select_1"), 1);
  for (const char* skill : {"skill_0001", "skill_0002", "skill_0003"}) EXPECT_TRUE(memory->SkillIsLoaded(skill));
  EXPECT_EQ(Count("anim_emote_1"), 1);
  EXPECT_EQ(Count("pic_raid_1"), 1);
  EXPECT_EQ(Count("cover_1"), 1);
  EXPECT_TRUE(audio.raidSongs.empty());

  const int heroLoads = Count("vo_select_1");
  // The hero is already in the fight's list and is skipped before its voice lines are asked for.
  // The enemy comes twice: the first entry puts it in m_LoadedEnemies, the second is found there,
  // so one picture load and one list entry remain.
  ASSERT_TRUE(Run(memory->LoadStageCharacters(
      {Character("hero_0001", true), Character("enemy_0001", false), Character("enemy_0001", false)})));
  EXPECT_EQ(Count("vo_select_1"), heroLoads) << "a hero of the fight loads nothing";
  EXPECT_EQ(Count("pic_enemy_1"), 1);
  EXPECT_EQ(memory->m_LoadedEnemies.size(), 1u);

  memory->m_LoadingMemory = true;
  // LoadSkillCoroutine looks the skill up before it waits for the flag. In the other order this
  // task would hang, since nothing clears the flag until the line after the check.
  const engine::TaskHandle skill = Start(memory->LoadSkillCoroutine(Data().GetSkillById("skill_0001")));
  EXPECT_TRUE(skill.IsDone()) << "a loaded skill does not wait for the flag";
  memory->m_LoadingMemory = false;

  memory->OnGameplayUnload();
  EXPECT_FALSE(memory->m_GameplayHeroes.has_value());
  for (const char* id : {"skill_0001", "skill_0002", "skill_0003"}) EXPECT_FALSE(memory->SkillIsLoaded(id));
  EXPECT_EQ(Count("versus_1"), 0);
  EXPECT_EQ(Count("pic_enemy_1"), 0);
  EXPECT_EQ(Count("pic_raid_1"), 0);
  EXPECT_EQ(Count("cover_1"), 0);
  EXPECT_EQ(memory->m_Counter, 0);
}

TEST_F(AssetSetsTest, AFightWithAMapPlaysItsSongs) {
  const MapDef* map = &Data().GetMapById("map_0001");
  // Empty lists are given here rather than absent ones, so none of the catalogue's skills, heroes
  // or emotes is taken by default. The last check would fail if an empty list were treated like an
  // absent one.
  ASSERT_TRUE(Run(memory->OnGameplayLoad(map, std::vector<const SkillDef*>{}, std::vector<const HeroDef*>{},
                                         std::vector<const EmoteDef*>{}, std::nullopt, std::nullopt)));
  ASSERT_EQ(audio.raidSongs.size(), 1u);
  EXPECT_EQ(audio.raidSongs[0], std::vector<std::string>{"song_fight_1"});
  EXPECT_FALSE(memory->SkillIsLoaded("skill_0001"));
}

// With no fight load before it, the hero list does not exist yet and has to be created. The same
// hero twice must still give one entry and one voice line load.
TEST_F(AssetSetsTest, StageCharactersBeforeAnyFightLoadStartTheFightsHeroList) {
  ASSERT_TRUE(Run(memory->LoadStageCharacters({Character("hero_0001", true), Character("hero_0001", true)})));
  ASSERT_TRUE(memory->m_GameplayHeroes.has_value());
  EXPECT_EQ(memory->m_GameplayHeroes->size(), 1u);
  EXPECT_EQ(Count("vo_select_1"), 1);
}

TEST_F(AssetSetsTest, TheEndOfMatchRewardLoadsItsChestsAndAnAbsentRewardStillEnds) {
  ASSERT_TRUE(Run(memory->LoadEndMatchReward(std::nullopt)));
  // The unknown id comes first on purpose of the check: it is logged and the loop goes on to load
  // the known chest after it.
  ASSERT_TRUE(Run(memory->LoadEndMatchReward(std::vector<std::string>{"chest_9999", "chest_0001"})));
  EXPECT_EQ(Count("pic_chest_1"), 1);
  EXPECT_EQ(h.GetJournal().Count("game", "The reward chest chest_9999 is not loaded"), 1u);
  const std::vector<engine::JournalEntry> lines = h.GetJournal().Find("memory", "LoadEndMatchReward");
  // One line per call, so the call with an absent reward reported too. The last line's total must
  // match what the assets hold now, as nothing is loaded after it.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.back().Field("total"), std::to_string(assets.TotalCount()));
}

}  // namespace
