// The prediction of the round on the client's own copies of the board.
#include "fight/controller/prediction_mode_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/testing/recording_settings.h"
#include "fight/testing/hand_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"

namespace {

// Sets up a hand and a stage where each character has 100 of 100 health, so a hit shows as any
// value below 100. Tests read the predictions back from the journal's lines and from the
// prediction board.
class Prediction : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    SlotsOf(e).settings.Fill(settings);
    hero->m_BaseStats = Raid::CharacterStats(100, 20, 10, 0, 0);
    for (const Raid::CharacterPtr& character : game->m_Simulator->m_StageCharacters) {
      character->m_Health = 100;
      character->m_CurHP = 100;
    }
    // Taken after the values above are set, so the copies start from them as well.
    prediction->SetBaseBoard();
    driver.Mark();
  }
  // Counts journal lines, so a preview answered without recomputing adds nothing to the number.
  int Predictions() const {
    const std::vector<std::string> lines = driver.Lines("fight.prediction");
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("predict ") != std::string::npos;
    }));
  }
  // Searches from the newest line back, giving the character's latest state. The space after the
  // id keeps "foe1" from matching "foe10". Without a line the result is empty, and a check that
  // looks for text in it fails.
  std::string HudLine(const std::string& id) const {
    const std::vector<std::string> lines = driver.Lines("fight.prediction");
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      if (it->find("hud character=" + id + " ") != std::string::npos) return *it;
    }
    return {};
  }
  // What the simulator's characters hold that a round changes.
  std::vector<std::string> LiveState() const {
    std::vector<std::string> state;
    for (const Raid::CharacterPtr& c : game->m_Simulator->m_StageCharacters) {
      state.push_back(c->m_Id + " " + std::to_string(c->m_CurHP) + " " + std::to_string(c->m_CurShield) + " " +
                      std::to_string(c->m_AttachedStatusEffects.size()) + " " + std::to_string(c->m_UltimateCharges));
    }
    return state;
  }

  core_testing::RecordingSettings settings;
};

// Aims at foe2 only, so foe1 must be reported unchanged. The health is read from the prediction
// board, while the simulator's own characters and the card's count of unplayed turns stay as they
// were.
TEST_F(Prediction, APreviewShowsTheTargetChangedAndLeavesTheSimulatorAlone) {
  fight::SkillHandler& card = Deal(0, "skill_0001");
  const std::vector<std::string> before = LiveState();
  prediction->PreviewSkill(card.m_Skill, "hero", "foe2");
  EXPECT_EQ(LiveState(), before) << "only the copies change";
  EXPECT_NE(HudLine("foe2").find("changed=true"), std::string::npos) << HudLine("foe2");
  EXPECT_NE(HudLine("foe1").find("changed=false"), std::string::npos) << HudLine("foe1");
  EXPECT_LT(prediction->GetRaidCharacterFromPredictionBoard("foe2")->m_CurHP, 100);
  EXPECT_EQ(card.m_Skill->m_TurnsUnplayed, 0);
}

// The count goes 1, 1, 2, 3: a repeated preview of the same card and target is not computed again,
// but a new target is, and so is the old target once the preview has been stopped.
TEST_F(Prediction, StayingOverOneTargetRecomputesOnce) {
  fight::SkillHandler& card = Deal(0, "skill_0001");
  prediction->PreviewSkill(card.m_Skill, "hero", "foe2");
  prediction->PreviewSkill(card.m_Skill, "hero", "foe2");
  EXPECT_EQ(Predictions(), 1);
  prediction->PreviewSkill(card.m_Skill, "hero", "foe1");
  EXPECT_EQ(Predictions(), 2) << "another target";
  prediction->StopPreview();
  prediction->PreviewSkill(card.m_Skill, "hero", "foe1");
  EXPECT_EQ(Predictions(), 3) << "after the preview stopped";
}

TEST_F(Prediction, ADeadCasterChangesNothing) {
  fight::SkillHandler& card = Deal(0, "skill_0001");
  // The base board from the set-up was copied while the hero was alive. It is dropped so that the
  // new one is taken with the hero dead.
  prediction->m_BaseBoard.reset();
  hero->m_IsAlive = false;
  prediction->SetBaseBoard();
  prediction->PreviewSkill(card.m_Skill, "hero", "foe2");
  EXPECT_NE(HudLine("foe2").find("changed=false"), std::string::npos) << HudLine("foe2");
  EXPECT_EQ(prediction->GetRaidCharacterFromPredictionBoard("foe2")->m_CurHP, 100);
}

// The setting is changed before Setup is called, since Setup is where the mode takes it up.
// Clearing still writes the HUD lines, here with the untouched 100 of 100 health.
TEST_F(Prediction, WithTheModeOffAPreviewDoesNothingButClearingStillResetsTheHuds) {
  settings.values[SettingId::SHOW_PREDICTION] = false;
  prediction->Setup(false);
  ASSERT_TRUE(prediction->m_PredictionDisabled);
  fight::SkillHandler& card = Deal(0, "skill_0001");
  prediction->PreviewSkill(card.m_Skill, "hero", "foe2");
  EXPECT_EQ(Predictions(), 0);
  EXPECT_FALSE(prediction->m_IsPreviewing);
  prediction->ClearPredictions();
  EXPECT_NE(HudLine("foe2").find("hp=100/100"), std::string::npos) << HudLine("foe2");
}

// Each toggle has to store the new value as well as switch the mode: false after the first, true
// after the second.
TEST_F(Prediction, TogglingStoresTheSettingAndClearsOrRecomputes) {
  prediction->Setup(false);
  ASSERT_FALSE(prediction->m_PredictionDisabled);
  prediction->TogglePredictionVisibility();
  EXPECT_TRUE(prediction->m_PredictionDisabled);
  ASSERT_FALSE(settings.applied.empty());
  EXPECT_EQ(settings.applied.back().id, SettingId::SHOW_PREDICTION);
  EXPECT_EQ(std::get<bool>(settings.applied.back().value), false);
  prediction->TogglePredictionVisibility();
  EXPECT_EQ(std::get<bool>(settings.applied.back().value), true);
  EXPECT_FALSE(prediction->m_PredictionDisabled);
  // The stored setting is on at this point, so it is the tutorial argument alone that turns the
  // mode off.
  prediction->Setup(true);
  EXPECT_TRUE(prediction->m_PredictionDisabled) << "the tutorial starts it off";
}

}  // namespace
