/*
 * Checks the tutorial numbering and events, and what the controller picks for presentation: the
 * match's skills, chests, music and voice lines. The tests that need a match use the shared fight
 * fixture, where StartMatch sets one up from a raid id and a simulation type. They then change the
 * simulator, tutorial or playback directly, call the controller and read the outcome from its
 * result, the journal or the recorded audio calls. Tests that loop over cases start a match for
 * each case, because the controller keeps counters and flags during a match.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/defs/chest_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/tutorial_number.h"
#include "fight/testing/fight_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/perk.h"

namespace {

using Raid::SimulationType;

// The number is mostly the place counted from 1, with an exception in the middle: the fourth raid
// is untracked and gives -1, and the fifth takes the number 4. The sixth and seventh go back to
// their own places, so 5 does not occur. A raid outside the order gives 0.
TEST(TutorialNumber, FollowsTheRaidsPlaceInTheTutorialOrder) {
  const std::vector<std::string> order = {"t1", "t2", "t3", "t4", "t5", "t6", "t7"};
  const struct {
    const char* raid;
    int number;
  } cases[] = {{"t1", 1}, {"t2", 2}, {"t3", 3}, {"t4", -1}, {"t5", 4}, {"t6", 6}, {"t7", 7}, {"other", 0}};
  for (const auto& c : cases) EXPECT_EQ(fight::TutorialNumber(order, c.raid), c.number) << c.raid;
}

class GameManagerTutorial : public fight_testing::FightFixture {};

// Repeats the check above with the real game data, so it fails if the shipped order moves one of
// these raids.
TEST_F(GameManagerTutorial, TheShippedTutorialsFourthRaidIsNotTracked) {
  const struct {
    const char* raid;
    int number;
  } cases[] = {{"raid_0008", 1}, {"raid_0015", -1}, {"raid_0016", 4}, {"raid_0005", 0}};
  for (const auto& c : cases) {
    StartMatch(c.raid, SimulationType::TRAINING);
    EXPECT_EQ(game_->GetTutorialId(), c.number) << c.raid;
    // The 0 expected here is the number of a match's first step, not the tutorial's. That is why
    // raid_0005, whose tutorial number is 0, gets it too.
    EXPECT_EQ(game_->TrackTutorialStep("Skill", 1, false, true, true), c.number == -1 ? -1 : 0) << c.raid;
  }
}

// Calls the tracking in sequence within one match, so each row depends on the rows before it and
// their order matters.
TEST_F(GameManagerTutorial, StepsAreNumberedInOrderAndARepeatedStepKeepsItsNumber) {
  StartMatch("raid_0008", SimulationType::TRAINING);
  // The counter runs 1, 1, 2, 2, 3, 4 after the six rows. The second press reuses 0, the opening
  // half of the offer takes 2 without moving the counter, and the closing half takes 2 again. The
  // last Skill_0001 gets 3 because another step came in between.
  const struct {
    const char* name;
    bool paired;
    bool pre;
    bool repeatable;
    int number;
  } steps[] = {
      {"Skill_0001", false, true, true, 0},      {"Skill_0001", false, true, true, 0},
      {"Target_enemy", false, true, false, 1},   {"FirstItemOffer", true, true, false, 2},
      {"FirstItemOffer", true, false, false, 2}, {"Skill_0001", false, true, true, 3},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(game_->TrackTutorialStep(step.name, 2, step.paired, step.pre, step.repeatable), step.number) << step.name;
  }
  // Round 2 stands here without a leading zero, unlike the ready event's round.
  EXPECT_EQ(LastField("fight.tutorial", "step", "event"), "1_2_03_Skill_0001");
}

// Goes through the whole ready behaviour instead of calling TrackReadyStep, so it also pins that
// pressing ready sends the event and sets the ready flag.
TEST_F(GameManagerTutorial, TheReadyEventCarriesTheFightsLetterInTheFirstTwoRoundsOnly) {
  const struct {
    int round;
    const char* content;
    const char* category;
  } cases[] = {{1, "1_01_03_Ready", "G"}, {2, "1_02_03_Ready", "G"}, {3, "1_03_03_Ready", ""}};
  for (const auto& c : cases) {
    StartMatch("raid_0008", SimulationType::TRAINING);
    // Readiness counts as a step before the event is written, which turns this 2 into the 03 of
    // the expected content.
    scene_.tutorial->m_StepCount = 2;
    game_->m_Simulator->m_SimBoard->m_CurrentRound = c.round;
    game_->OnReadyCommonBehaviour();
    EXPECT_EQ(LastField("fight.tutorial", "event", "content"), c.content) << c.round;
    EXPECT_EQ(LastField("fight.tutorial", "event", "category"), c.category) << c.round;
    EXPECT_TRUE(game_->m_PlayerIsReady) << c.round;
  }
}

// A tracked tutorial sends a start and an end, and skipEnd drops the end alone. The raids numbered
// -1 and 0 send neither, even in a training match.
TEST_F(GameManagerTutorial, StartAndEndEventsGoOnlyForTrackedTutorials) {
  const struct {
    const char* raid;
    SimulationType type;
    bool skipEnd;
    std::size_t events;
  } cases[] = {
      {"raid_0008", SimulationType::TRAINING, false, 2},
      {"raid_0008", SimulationType::TRAINING, true, 1},
      {"raid_0015", SimulationType::TRAINING, false, 0},
      {"raid_0005", SimulationType::TRAINING, false, 0},
  };
  for (const auto& c : cases) {
    StartMatch(c.raid, c.type);
    game_->TrackTutorialStartOrEnd("TutorialStarted", true, false);
    // The victory in this name must not show up in the event, whose text for an end is fixed.
    game_->TrackTutorialStartOrEnd("TutorialEnded_Victory", false, c.skipEnd);
    // An exact count, so events of the previous case must not be included in it.
    EXPECT_EQ(Lines("fight.tutorial", "event"), c.events) << c.raid;
    if (c.events == 2) {
      const auto events = h.GetJournal().Find("fight.tutorial", "event");
      EXPECT_EQ(events[0].Field("content"), "1_00_00_TutorialStarted");
      EXPECT_EQ(events[1].Field("content"), "1_99_99_TutorialEnded");
    }
  }
}

// Adds small builders to the fixture, so the tests can state skills and perks by their ids.
class GameManagerPresentation : public fight_testing::FightFixture {
 protected:
  // Makes a new object on each call. Two calls with one id give two skills that are equal by id
  // but not by pointer, which is what a deck with a repeated card needs.
  Raid::SkillPtr Skill(const std::string& id) {
    auto skill = std::make_shared<Raid::Skill>();
    skill->m_SkillDefId = id;
    return skill;
  }
  // Sets just the type and the skill id, the two things the cases below vary.
  static Raid::Perk Perk(Raid::PerkType type, const std::string& skill) {
    Raid::Perk perk;
    perk.m_Type = type;
    perk.m_SkillDefId = skill;
    return perk;
  }
  // Turns definitions into ids, so that a failed comparison prints readable names. The entries
  // must not be null.
  std::vector<std::string> Ids(const std::vector<const SkillDef*>& skills) {
    std::vector<std::string> ids;
    for (const SkillDef* skill : skills) ids.push_back(skill->m_Id);
    return ids;
  }
  // The skill ids of the first hero's deck.
  std::vector<std::string> DeckOf(const Raid::Character& hero) {
    std::vector<std::string> ids;
    for (const Raid::SkillPtr& skill : hero.m_Skills) ids.push_back(*skill->m_SkillDefId);
    return ids;
  }
};

// Deck cards are listed as often as they occur, while a rune perk adds its skill only if it is not
// listed yet. With the deck a, a and two runes of b, the result is a, a, b.
TEST_F(GameManagerPresentation, TheMatchsSkillsKeepRepeatsAndTakeRunePerksOnce) {
  StartMatch("raid_0005", SimulationType::TRAINING);
  const Raid::CharacterPtr hero = Side(true).front();
  // Real ids are borrowed from the hero's deck, because the result consists of definitions that
  // must exist in the game data. at() fails loudly should the deck hold fewer than two skills.
  const std::string a = *hero->m_Skills.at(0)->m_SkillDefId;
  const std::string b = *hero->m_Skills.at(1)->m_SkillDefId;
  const struct {
    const char* name;
    // A perk may be absent, so the last case includes an empty entry that has to be passed over.
    std::vector<std::optional<Raid::Perk>> perks;
    std::vector<std::string> listed;
  } cases[] = {
      {"a rune perk's skill once", {Perk(Raid::PerkType::RUNE, b), Perk(Raid::PerkType::RUNE, b)}, {a, a, b}},
      {"a rune of a listed skill", {Perk(Raid::PerkType::RUNE, a)}, {a, a}},
      {"item perks bring no skill", {Perk(Raid::PerkType::ITEM, b), std::nullopt}, {a, a}},
  };
  for (const auto& c : cases) {
    hero->m_Skills = {Skill(a), Skill(a)};
    // Cleared so that the ultimate cannot add a skill of its own to the list.
    hero->m_Ultimate = nullptr;
    hero->m_Perks = c.perks;
    // Leaves this hero alone on the stage, since other characters would bring their decks into the
    // result.
    game_->m_Simulator->m_StageCharacters = {hero};
    EXPECT_EQ(Ids(game_->GetAllSkillsInMatch()), c.listed) << c.name;
  }
}

// Repeated chests are dropped and the first occurrence sets the place: 5, 5, 3 becomes 5, 3, not
// sorted.
TEST_F(GameManagerPresentation, TheMatchsChestsComeOnceInTheOrderFirstSeen) {
  const struct {
    SimulationType type;
    std::vector<std::string> chests;
  } cases[] = {
      {SimulationType::RAID_PVE, {"chest_0003", "chest_0002"}},
      {SimulationType::ENDLESS_PVE, {"chest_0005", "chest_0003"}},
      {SimulationType::PVP, {}},
  };
  for (const auto& c : cases) {
    StartMatch("raid_0004", SimulationType::PVP);
    // The match data is copied and the copy edited, then put back into the simulator below; the
    // controller would not see the changes otherwise.
    auto match = std::make_shared<Raid::MatchData>(*game_->m_Simulator->m_MatchData);
    Raid::SimConfig& config = *match->m_SimConfig;
    // Both the raid and the endless settings are filled in for every case, so the type alone
    // decides which list is read. PVP must therefore give nothing although chests are present in
    // both.
    config.m_SimulationType = c.type;
    Raid::SimConfig::RaidPVEConfig raid;
    raid.m_ProgressChests = std::vector<Raid::RaidChest>(3);
    (*raid.m_ProgressChests)[0].m_ChestId = "chest_0003";
    (*raid.m_ProgressChests)[1].m_ChestId = "chest_0002";
    (*raid.m_ProgressChests)[2].m_ChestId = "chest_0003";
    config.m_RaidPVEConfig = raid;
    Raid::SimConfig::EndlessPVEConfig endless;
    endless.m_RewardChestIds = {"chest_0005", "chest_0005", "chest_0003"};
    config.m_EndlessPVEConfig = endless;
    game_->m_Simulator->m_MatchData = match;
    std::vector<std::string> ids;
    for (const ChestDef* chest : game_->GetAllChestsInMatch()) ids.push_back(chest->m_Id);
    EXPECT_EQ(ids, c.chests) << static_cast<int>(c.type);
  }
}

// Of the five calls two reach the audio. The first regular call plays nothing, the first boss call
// starts the boss music, its repeat is ignored, and the first call back plays the regular music.
TEST_F(GameManagerPresentation, BossMusicStartsOnceAndRegularMusicComesBack) {
  StartMatch("raid_0001", SimulationType::RAID_PVE);
  for (const bool boss : {false, true, true, false, false}) game_->SetupRaidMusic(boss);
  EXPECT_EQ(slots_.audio.calls, (std::vector<std::string>{"PlayRaidMusic boss", "PlayRaidMusic normal"}));
}

// The same clip is loaded in both runs, so the only difference is whether the hero is among those
// with a chosen skill.
TEST_F(GameManagerPresentation, ASkillSelectedLineNeedsAHeroChosenThisRound) {
  for (const bool chosen : {false, true}) {
    StartMatch("raid_0005", SimulationType::TRAINING);
    playback_->m_DebugNoVisuals = false;
    const Raid::CharacterPtr hero = Side(true).front();
    const HeroDef& def = GameUtils::GameData().GetHeroById(*hero->m_DefId);
    // The definition belongs to the shared game data, so clips put in here would outlast the test;
    // the reset at the end of the loop takes them out again.
    def.m_LoadedVoicelinesDictionary.emplace();
    def.m_LoadedVoicelinesDictionary->Add(VoiceLineType::SKILL_SELECTED,
                                          {std::make_shared<engine::AudioClip>(engine::AudioClip{"selected", 1.0f})});
    if (chosen) game_->m_HeroesWithChosenSkill = {hero->m_Id};
    // Forgets the sounds of starting the match, so that the count below covers the ready behaviour
    // alone.
    slots_.audio.calls.clear();
    game_->OnReadyCommonBehaviour();
    EXPECT_EQ(slots_.audio.calls.size(), chosen ? 1u : 0u) << chosen;
    if (chosen) {
      // With position 0, rfind tests for a prefix, so the rest of the recorded call may vary.
      EXPECT_EQ(slots_.audio.calls[0].rfind("PlayVoiceLine", 0), 0u) << slots_.audio.calls[0];
    }
    // The set is for one round and must be emptied by readiness, whether or not a line was played.
    EXPECT_TRUE(game_->m_HeroesWithChosenSkill.empty());
    def.m_LoadedVoicelinesDictionary.reset();
  }
}

// The clips offered depend on the moment the playback shows: a hero's turn gives that hero's
// clips, and the phase of choosing inputs gives null.
TEST_F(GameManagerPresentation, TheVoiceLineSlotHoldsTheActiveHerosClips) {
  StartMatch("raid_0005", SimulationType::TRAINING);
  const Raid::CharacterPtr hero = Side(true).front();
  const HeroDef& def = GameUtils::GameData().GetHeroById(*hero->m_DefId);
  def.m_LoadedVoicelinesDictionary.emplace();
  def.m_LoadedVoicelinesDictionary->Add(VoiceLineType::SKILL_NOT_READY,
                                        {std::make_shared<engine::AudioClip>(engine::AudioClip{"not ready", 1.0f})});
  ASSERT_EQ(SlotsOf(h.GetEngine()).heroVoiceLines.Get(), game_);
  // A snapshot made by hand puts the playback at a hero's turn without running a fight.
  auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
  snapshot->m_State = Raid::SimulatorState::PLAY_SKILL;
  snapshot->m_StageCharacters = game_->m_Simulator->m_StageCharacters;
  snapshot->SetActiveCharacter(hero);
  playback_->Setup();
  playback_->m_CurrentSnapshot = snapshot;
  const ActiveHeroVoiceLines::ClipsByKind* clips = game_->GetActiveHeroVoiceLines();
  ASSERT_NE(clips, nullptr);
  ASSERT_EQ(clips->count(VoiceLineType::SKILL_NOT_READY), 1u);
  EXPECT_EQ(clips->at(VoiceLineType::SKILL_NOT_READY).front()->name, "not ready");
  // Changes the state inside the snapshot the playback already holds, with the active hero left in
  // place. The null expected next therefore comes from the phase, not from a missing hero.
  snapshot->m_State = Raid::SimulatorState::PLAYER_GET_INPUTS;
  EXPECT_EQ(game_->GetActiveHeroVoiceLines(), nullptr) << "no hero's turn while the player chooses";
  def.m_LoadedVoicelinesDictionary.reset();
}

}  // namespace
