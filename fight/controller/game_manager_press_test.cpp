// The press of a hand card and the choice of its target as the fight
// controller judges them: the input phase, the scripted tutorial's forced
// action (its refusal with the hero's "cannot do that" line, the tracked
// steps of the card and of its target) and the card's own validation.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "core/audio/sound_id.h"
#include "engine/audio/audio.h"
#include "engine/core/journal.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/testing/hand_fixture.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"

namespace {

using ActionType = TutorialData::RoundActions::ActionType;

class CardPress : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    // The first tutorial's raid, a tracked tutorial, in its first round.
    auto match = std::make_shared<Raid::MatchData>(*game->m_Simulator->m_MatchData);
    match->m_SimConfig->m_SimulationType = Raid::SimulationType::TRAINING;
    match->m_SimConfig->m_RaidDefId = "raid_0008";
    game->m_Simulator->m_MatchData = match;
    game->m_Simulator->m_SimBoard->m_CurrentRound = 1;
    game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 6;
    // The cards' hero (skill_0001 and skill_0004 are hero_0001's) has one
    // "cannot do that" line.
    hero_ = &Edit(*Def("skill_0001").m_ParentHero.Get());
    hero_->m_LoadedVoicelinesDictionary.emplace();
    hero_->m_LoadedVoicelinesDictionary->Add(VoiceLineType::CANNOT_DO_THAT,
                                             {std::make_shared<engine::AudioClip>(engine::AudioClip{"nope", 1.0f})});
  }
  void TearDown() override { hero_->m_LoadedVoicelinesDictionary.reset(); }

  // A play of `skill` (on `target` when it forces one).
  static TutorialData::RoundActions Play(const std::string& skill, const std::string& target, bool optional) {
    TutorialData::RoundActions action;
    action.m_ActionType = ActionType::PLAY_SKILL;
    action.m_SkillDefId = skill;
    action.m_TargetDefId = target;
    action.m_ForceTarget = !target.empty();
    action.m_Optional = optional;
    return action;
  }
  // The script waits for that play.
  void Script(const std::string& skill, const std::string& target = {}, bool optional = false) {
    scene.tutorial->m_CurrentAction = Play(skill, target, optional);
  }
  // The first round's script is that one play, and the tutorial, set up
  // with it, waits for it.
  void RunScript(const std::string& skill, const std::string& target, bool optional) {
    TutorialData::TutorialConfig config;
    config.m_RaidDefId = "raid_0008";
    TutorialData::ActionsPerRound round;
    round.m_Round = 1;
    round.m_Actions.push_back(Play(skill, target, optional));
    config.m_RoundActions.push_back(round);
    scene.tutorial->Setup(config);
    scene.tutorial->StartRound(1);
    h.Step();
    h.Step();
  }
  std::vector<std::string> Steps() { return Fields("fight.tutorial", "step", "event"); }
  // The field `key` of each line `text` of the channel since the mark.
  std::vector<std::string> Fields(const std::string& channel, const std::string& text, const std::string& key) {
    std::vector<std::string> values;
    const std::vector<engine::JournalEntry> entries = h.GetJournal().Entries();
    for (std::size_t i = mark_; i < entries.size(); ++i) {
      if (entries[i].channel == channel && entries[i].text == text) values.emplace_back(entries[i].Field(key));
    }
    return values;
  }
  // The journal's reads start here.
  void Mark() { mark_ = h.GetJournal().Entries().size(); }
  std::vector<std::string> VoiceLines() const {
    std::vector<std::string> lines;
    for (std::size_t i = audioSeen_; i < slots.audio.calls.size(); ++i) {
      if (slots.audio.calls[i].find("VoiceLine") != std::string::npos) lines.push_back(slots.audio.calls[i]);
    }
    return lines;
  }
  std::vector<std::string> Refusals() { return Fields("fight.screen", "refused", "text"); }
  // A new round with a hero who holds no skill yet, and no step tracked.
  void NewRound() {
    hero->m_Skills.clear();
    hero->m_Hand.clear();
    game->m_TutorialStepCounter = 0;
    game->m_LastTrackedTutorialStep.clear();
    ResetRound();
    skills->CancelSkillAskingForTarget();
    slots.input.canProcess = true;
    audioSeen_ = slots.audio.calls.size();
    Mark();
  }

  HeroDef* hero_ = nullptr;
  std::size_t audioSeen_ = 0;
  std::size_t mark_ = 0;
};

TEST_F(CardPress, APressIsJudgedByTheInputPhaseTheScriptAndTheCardsOwnRules) {
  enum class Scripted { None, ThisCard, OtherCard, OtherCardOptional };
  const struct {
    const char* name;
    Scripted script;
    bool inputRefused;
    bool waiting;
    int mana;
    bool accepted;
    std::vector<std::string> steps;
    std::vector<std::string> voice;
    std::vector<std::string> refusals;
  } cases[] = {
      {"no script", Scripted::None, false, true, 6, true, {}, {}, {}},
      {"input refused", Scripted::ThisCard, true, true, 6, false, {}, {}, {}},
      {"no input awaited", Scripted::ThisCard, false, false, 6, false, {}, {}, {}},
      {"the scripted card", Scripted::ThisCard, false, true, 6, true, {"1_1_00_Skill_0001"}, {}, {}},
      {"another card scripted", Scripted::OtherCard, false, true, 6, false, {}, {"PlayVoiceLineNoInterrupt nope"}, {}},
      {"another card offered", Scripted::OtherCardOptional, false, true, 6, true, {}, {}, {}},
      // The card's own refusal is told only without a forced action.
      {"no script, too dear", Scripted::None, false, true, 1, false, {}, {}, {"GAMEPLAY/TID_NOT_ENOUGH_MANA"}},
      {"the scripted card, too dear", Scripted::ThisCard, false, true, 1, false, {"1_1_00_Skill_0001"}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewRound();
    fight::SkillHandler& card = Deal(0, "skill_0001");
    if (c.script == Scripted::ThisCard) Script("skill_0001");
    if (c.script == Scripted::OtherCard) Script("skill_0004");
    if (c.script == Scripted::OtherCardOptional) Script("skill_0004", {}, true);
    slots.input.canProcess = !c.inputRefused;
    game->m_WaitingForPlayerInput = c.waiting;
    game->m_Simulator->m_SimBoard->m_ManaPlayer1 = c.mana;
    EXPECT_EQ(game->OnSkillButtonPressed(&card), c.accepted);
    EXPECT_EQ(skills->m_SkillAskingForTarget != nullptr, c.accepted) << "the card waits for its target";
    EXPECT_EQ(Steps(), c.steps);
    EXPECT_EQ(VoiceLines(), c.voice);
    EXPECT_EQ(Refusals(), c.refusals);
  }
}

TEST_F(CardPress, TheSameCardPressedTwiceInARowKeepsItsStepNumber) {
  Mark();
  Script("skill_0001", "foe2");
  fight::SkillHandler& card = Deal(0, "skill_0001");
  // Pressed, pressed again (which puts it back), pressed a third time,
  // then played on its target; the next card's press gets the next number.
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(game->OnSkillButtonPressed(&card)) << press;
  ASSERT_TRUE(game->OnSkillTargetsFound(game->StageCharacter("foe2"), card.m_Skill));
  Script("skill_0004");
  ASSERT_TRUE(game->OnSkillButtonPressed(&Deal(1, "skill_0004")));
  EXPECT_EQ(Steps(), (std::vector<std::string>{"1_1_00_Skill_0001", "1_1_00_Skill_0001", "1_1_00_Skill_0001",
                                               "1_1_01_Target_foe2", "1_1_02_Skill_0004"}));
}

TEST_F(CardPress, AChosenTargetIsTrackedAndMeetsTheScriptOnlyWhenTheScriptTakesIt) {
  const struct {
    const char* name;
    const char* scripted;
    const char* target;
    bool optional;
    const char* played;
    bool accepted;
    std::vector<std::string> steps;
    bool met;
  } cases[] = {
      {"the forced target", "skill_0001", "foe2", false, "foe2", true, {"1_1_00_Target_foe2"}, true},
      {"another target than the forced one", "skill_0001", "foe2", false, "foe1", false, {}, false},
      {"any target of an unforced one", "skill_0001", "", false, "foe3", true, {"1_1_00_Target_foe3"}, true},
      {"another card than the scripted one", "skill_0004", "", false, "foe1", false, {}, false},
      // An offered play is met by any card, and tracks nothing.
      {"an offered play", "skill_0004", "", true, "foe1", true, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewRound();
    fight::SkillHandler& card = Deal(0, "skill_0001");
    // Both cards in the hero's hand, where the script looks for an offered
    // play's card.
    hero->m_Hand = {card.m_Skill, Deal(1, "skill_0004").m_Skill};
    RunScript(c.scripted, c.target, c.optional);
    ASSERT_TRUE(scene.tutorial->m_CurrentAction.has_value()) << "the script waits";
    Mark();
    EXPECT_EQ(game->OnSkillTargetsFound(game->StageCharacter(c.played), card.m_Skill), c.accepted);
    h.Step();
    EXPECT_EQ(Chosen().size(), c.accepted ? 1u : 0u);
    EXPECT_EQ(Steps(), c.steps);
    const std::vector<std::string> done = Fields("tutorial", "done 1.1", "");
    EXPECT_EQ(done.size(), c.met ? 1u : 0u);
  }
}

}  // namespace
