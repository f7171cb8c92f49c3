// The asset memory's counter, flag and progress, its per-kind loads and the
// loading tasks' recovery when one stops or fails.
#include "content/memory/memory_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/defs/avatar_def.h"
#include "content/defs/map_def.h"
#include "content/defs/skill_def.h"
#include "content/locator/content_locator.h"
#include "content/lookup/game_data_lookup.h"
#include "content/testing/memory_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace {

using content_testing::MemoryFixture;

class MemoryManagerTest : public MemoryFixture {
 protected:
  // The "loading" lines from the first one at or after `from` entries.
  std::vector<std::string> LoadingLinesSince(std::size_t from) {
    // A test notes the journal's size before it acts and passes it as `from`, so that lines
    // written earlier, such as by the fixture's set-up, do not enter the comparison.
    std::vector<std::string> lines;
    const auto& entries = h.GetJournal().Entries();
    for (std::size_t i = from; i < entries.size(); ++i) {
      if (entries[i].channel == "loading") lines.push_back(entries[i].text);
    }
    return lines;
  }
  const SkillDef& Skill(const std::string& id) { return GameUtils::GameData().GetSkillById(id); }
};

TEST_F(MemoryManagerTest, SetUpIsTrackedAndTheLocatorCountsOnTheManager) {
  std::vector<std::string> tracked;
  for (const engine::JournalEntry& entry : h.GetJournal().Find("tracking", "08_MemoryManager")) {
    tracked.push_back(std::string(entry.Field("state")));
  }
  EXPECT_EQ(tracked, (std::vector<std::string>{"started", "ended"}));
  EXPECT_TRUE(memory->m_IsLoaded);
  EXPECT_EQ(&ContentOf(h.GetEngine()).Counter(), memory);
  // The load is counted as soon as it starts, so the counter reads 1 before any frame has run; one
  // step lets it arrive and brings the counter back to 0.
  memory->LoadSkill("skill_0001");
  EXPECT_EQ(memory->m_Counter, 1);
  h.Step();
  EXPECT_EQ(memory->m_Counter, 0);
}

TEST_F(MemoryManagerTest, AfterLoadingWithNothingPendingShowsTheAnimatedBarAtOnce) {
  // Set by hand because AfterLoading runs here without its BeforeLoading; the flag being false
  // afterwards shows that AfterLoading itself gives it back.
  memory->m_LoadingMemory = true;
  const std::size_t mark = h.GetJournal().Entries().size();
  Start(memory->AfterLoading());
  EXPECT_FALSE(memory->m_LoadingMemory);
  EXPECT_EQ(LoadingLinesSince(mark), std::vector<std::string>{"SetFakeLoading"});
}

TEST_F(MemoryManagerTest, ProgressCountsTheArrivedLoadsThenShowsTheAnimatedBar) {
  assets.Script("pic_skill_2", {.frames = 2});
  assets.Script("pic_skill_3", {.frames = 3});
  const std::size_t mark = h.GetJournal().Entries().size();
  ASSERT_TRUE(Run(memory->LoadSkillImages(
      std::vector<const SkillDef*>{&Skill("skill_0001"), &Skill("skill_0002"), &Skill("skill_0003")})));
  EXPECT_EQ(LoadingLinesSince(mark), (std::vector<std::string>{"LOGIN/TID_ASSETS: 0/3", "LOGIN/TID_ASSETS: 1/3",
                                                               "LOGIN/TID_ASSETS: 2/3", "SetFakeLoading"}));
  EXPECT_EQ(h.GetJournal().Count("memory", "LoadSkillImages"), 1u);
}

TEST_F(MemoryManagerTest, ASecondTaskStartsItsLoadsOnlyAfterTheFirstGaveTheFlagBack) {
  // Four frames keep the first task waiting well past the two steps below, so that the second one
  // is still held in BeforeLoading when its picture is checked.
  assets.Script("pic_skill_1", {.frames = 4});
  const engine::TaskHandle first = Start(memory->LoadSkillImages(std::vector<const SkillDef*>{&Skill("skill_0001")}));
  const engine::TaskHandle second = Start(memory->LoadSkillImages(std::vector<const SkillDef*>{&Skill("skill_0002")}));
  h.Step(2);
  EXPECT_EQ(Count("pic_skill_2"), 0);
  ASSERT_TRUE(h.StepUntil([&] { return first.IsDone(); }, 20));
  ASSERT_TRUE(h.StepUntil([&] { return second.IsDone(); }, 20));
  EXPECT_EQ(Count("pic_skill_2"), 1);
  EXPECT_FALSE(memory->m_LoadingMemory);
}

TEST_F(MemoryManagerTest, PerKindLoadsLoadEachDefinitionOnce) {
  // The shop offers one skill that is new and one that the fight set already holds, so a single
  // LoadShopSkills meets both cases: skill_0001 needs a load, while skill_0002 only changes from
  // m_GameplaySkills to m_MenuSkills.
  server.singleSkillOffers = std::vector<std::string>{"skill_0001", "skill_0002"};
  memory->LoadSkill("skill_0002");
  memory->LoadShopSkills();
  h.Step();
  EXPECT_EQ(Count("pic_skill_1"), 1);
  EXPECT_EQ(Count("pic_skill_2"), 1) << "a fight skill moves into the shop set without a load";
  EXPECT_TRUE(memory->SkillIsLoaded("skill_0002"));
  EXPECT_FALSE(memory->m_GameplaySkills.contains("skill_0002"));
  EXPECT_TRUE(memory->m_MenuSkills.contains("skill_0002"));

  memory->LoadSkill("skill_0001");
  memory->LoadPower("power_0001");
  // Repeated before any step has run, so the first load has not arrived yet: a duplicate must be
  // recognised from the moment its load starts, not from its arrival.
  memory->LoadPower("power_0001");
  h.Step();
  EXPECT_EQ(Count("pic_skill_1"), 1) << "a skill of the shop set is not loaded again";
  EXPECT_EQ(Count("pic_power_1"), 1);
  EXPECT_EQ(Count("pic_skill_3"), 1) << "the passive skill comes with the item, once";

  // With this flag set, even avatars named explicitly in the list are not loaded.
  memory->m_AvatarsLoaded = true;
  memory->LoadAvatars(std::vector<const AvatarDef*>{&GameUtils::GameData().GetAvatarById("avatar_0001")});
  h.Step();
  EXPECT_EQ(Count("pic_avatar_1"), 0);
}

TEST_F(MemoryManagerTest, UnknownIdsAreSkippedWithOneErrorLineAndTheTaskEnds) {
  auto character = std::make_shared<Raid::Character>();
  // The unknown id stands before the known one, so the picture of skill_0001 arrives only if the
  // loop goes on after the error.
  for (const char* id : {"skill_9999", "skill_0001"}) {
    auto skill = std::make_shared<Raid::Skill>();
    skill->m_SkillDefId = id;
    character->m_Skills.push_back(skill);
  }
  // An empty skill slot, and below it a character with no skills at all, must both pass without a
  // load or a stop.
  character->m_Skills.push_back(nullptr);
  auto bare = std::make_shared<Raid::Character>();
  ASSERT_TRUE(Run(memory->LoadRoundSkills({character, bare})));
  EXPECT_EQ(h.GetJournal().Count("game", "Trying to load the unknown skill skill_9999"), 1u);
  EXPECT_EQ(Count("pic_skill_1"), 1);
  ASSERT_TRUE(Run(memory->LoadStarterRoundPowers({"power_9999", "power_0001"})));
  EXPECT_EQ(h.GetJournal().Count("game", "Trying to load the unknown item power_9999"), 1u);
  EXPECT_EQ(Count("pic_power_1"), 1);
  EXPECT_FALSE(memory->m_LoadingMemory);
}

TEST_F(MemoryManagerTest, ATaskWhoseScreenGoesAwayGivesTheFlagBackAndItsLoadsStillCountDown) {
  // Five frames leave the load pending when the screen is destroyed after the first step.
  assets.Script("pic_skill_1", {.frames = 5});
  Start(memory->LoadSkillImages(std::vector<const SkillDef*>{&Skill("skill_0001")}));
  h.Step();
  EXPECT_TRUE(memory->m_LoadingMemory);
  // Destroying the object that runs the task ends it inside AfterLoading, so only its LoadingTurn
  // can give the flag back.
  h->Destroy(runner->GetObject());
  h.Step();
  EXPECT_FALSE(memory->m_LoadingMemory);
  // The old runner went away with its object, so the next task needs a new one.
  runner = &h->CreateObject("Next Screen").Add<content_testing::TaskRunner>();
  // The counter is shared by all tasks: this one ends only when the rest of pic_skill_1's load has
  // been counted down along with its own.
  ASSERT_TRUE(Run(memory->LoadSkillImages(std::vector<const SkillDef*>{&Skill("skill_0002")}), 20));
  EXPECT_EQ(memory->m_Counter, 0);
}

// A loading task of a screen that fails between its two steps.
engine::Task FailingScreenLoad(MemoryManager& memory) {
  co_await memory.BeforeLoading();
  // Made once the flag is held. The exception below leaves the coroutine's body, which destroys
  // this local, and its destructor gives the flag back.
  MemoryManager::LoadingTurn turn(memory);
  // Started, and therefore counted, before the throw; the load goes on without the task and has to
  // count itself down.
  memory.LoadSkill("skill_0003");
  throw std::runtime_error("the screen's set-up failed");
}

TEST_F(MemoryManagerTest, ATaskThatThrowsGivesTheFlagBack) {
  const engine::TaskHandle failing = Start(FailingScreenLoad(*memory));
  ASSERT_TRUE(h.StepUntil([&] { return failing.IsDone(); }, 10));
  EXPECT_FALSE(memory->m_LoadingMemory);
  ASSERT_TRUE(Run(memory->LoadSkillImages(std::vector<const SkillDef*>{&Skill("skill_0001")}), 20));
  EXPECT_EQ(memory->m_Counter, 0);
  EXPECT_EQ(Count("pic_skill_3"), 1) << "the failed task's load still arrived";
}

TEST_F(MemoryManagerTest, AFailedLoadIsCountedDownAndTheScreenFinishes) {
  // A failed load has to lower the counter like one that arrived, or AfterLoading would keep
  // waiting for it.
  assets.Script("pic_skill_1", {.fail = true});
  ASSERT_TRUE(Run(memory->LoadSkillImages(std::vector<const SkillDef*>{&Skill("skill_0001")})));
  EXPECT_EQ(memory->m_Counter, 0);
  EXPECT_EQ(Count("pic_skill_1"), 0);
}

TEST_F(MemoryManagerTest, MenuMusicLoadsValidSongsAndAFailureIsLoggedAndCountedDown) {
  // The empty reference in the middle is skipped before it is counted, so three entries make two
  // loads.
  audio.menuSongsRefs = {"song_menu_1", "", "song_menu_2"};
  assets.Script("song_menu_2", {.fail = true});
  memory->LoadMenusMusic();
  EXPECT_EQ(memory->m_Counter, 2);
  h.Step(2);
  EXPECT_EQ(memory->m_Counter, 0);
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable audio"), 1u);
  ASSERT_EQ(audio.menuSongs.size(), 1u);
  EXPECT_EQ(Count("song_menu_1"), 1);
  memory->UnloadMenusMusic();
  EXPECT_EQ(Count("song_menu_1"), 0);
  EXPECT_TRUE(audio.menuSongs.empty());
}

TEST_F(MemoryManagerTest, MapMusicWithoutValidSongsStillLoadsTheEndScreenSongs) {
  using Song = AudioPlayback::EndScreenSong;
  // Draw names no song, so of three end screens only two get a clip and only two addresses are
  // kept for the release.
  audio.endScreenRefs = {{Song::Victory, "song_victory"}, {Song::Draw, ""}, {Song::Defeat, "song_defeat"}};
  ASSERT_TRUE(Run(memory->LoadMapMusic(GameUtils::GameData().GetMapById("map_0002"))));
  // The map still adds its entry to raidSongs, though that entry has no songs in it.
  ASSERT_EQ(audio.raidSongs.size(), 1u);
  EXPECT_TRUE(audio.raidSongs[0].empty());
  EXPECT_EQ(audio.endScreenSongs.size(), 2u);
  EXPECT_EQ(memory->m_RaidMusicRefs, (std::vector<std::string>{"song_victory", "song_defeat"}));
  // UnloadRaidMusic takes no map: it goes by the addresses in m_RaidMusicRefs and empties that
  // list.
  memory->UnloadRaidMusic();
  EXPECT_EQ(Count("song_victory"), 0);
  EXPECT_TRUE(memory->m_RaidMusicRefs.empty());
}

TEST_F(MemoryManagerTest, MapMusicSkipsSongsThatNameNothing) {
  ASSERT_TRUE(Run(memory->LoadMapMusic(GameUtils::GameData().GetMapById("map_0001"))));
  ASSERT_EQ(audio.raidSongs.size(), 1u);
  EXPECT_EQ(audio.raidSongs[0], std::vector<std::string>{"song_fight_1"});
}

}  // namespace
