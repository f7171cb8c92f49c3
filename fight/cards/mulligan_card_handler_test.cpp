// The opening choice: selecting, confirming, the locked cards and the
// choice handed to the fight controller.
#include "fight/cards/mulligan_card_handler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/links/phase_choice_links.h"
#include "fight/testing/hand_fixture.h"
#include "sim/combat/skill.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using engine::testing::The;
using Anim = MulliganCardHandler::MulliganAnimType;

// Three offered cards in a row at x -400, 0 and 400. `choice` keeps them in offer order, so
// choice[1] is the one with skill_0004.
class Mulligan : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    const char* offered[] = {"skill_0001", "skill_0004", "skill_0159"};
    for (int i = 0; i < 3; ++i) {
      MulliganCardHandler& card = MakeCard<MulliganCardHandler>(fight::CardTemplates::kMulliganCard,
                                                                {-400.0f + 400.0f * static_cast<float>(i), 100.0f});
      The(card.m_SkillVisuals).SetupVisuals(*Skill(offered[i]));
      The(card.m_SkillVisuals).SetupGameplay(Skill(offered[i]), heroStats, noStats, -1);
      choice.push_back(&card);
    }
    // A second pass, because each card's list holds all three, itself included, and the later
    // cards do not exist while the first is being made.
    for (MulliganCardHandler* card : choice) {
      for (MulliganCardHandler* other : choice) card->m_MulliganCards.emplace_back(other);
    }
    // Opens the choice; the tests watch this flag drop to false as the sign that the engine's
    // controller took it.
    game->m_WaitingForMulligan = true;
    Settle();
  }
  // Needs the highlight and the confirm button together; a card showing just one of them counts as
  // not selected.
  bool Selected(const MulliganCardHandler& card) const {
    return The(card.m_HighlightContainer).ActiveSelf() && The(card.m_ConfirmButton).ActiveSelf();
  }
  bool Playing(const MulliganCardHandler& card, Anim kind) const {
    return The(card.m_Anims.at(kind)).IsPlayingSequence();
  }
  void Click(MulliganCardHandler& card) { h.Tap(card.GetObject()); }

  std::vector<MulliganCardHandler*> choice;
};

TEST_F(Mulligan, ClickingAThenBLeavesOnlyBSelected) {
  Click(*choice[0]);
  EXPECT_TRUE(Selected(*choice[0]));
  Click(*choice[1]);
  EXPECT_FALSE(Selected(*choice[0]));
  EXPECT_TRUE(Selected(*choice[1]));
  EXPECT_FALSE(Selected(*choice[2]));
  // The repeated click leaves the selection alone but still sounds: the clicks A, B, B give the 3
  // plays counted below.
  Click(*choice[1]);
  EXPECT_TRUE(Selected(*choice[1])) << "a click on the selected card keeps it";
  EXPECT_EQ(TakePlays(SoundId::MULLIGAN_SELECT_CARD), 3);
}

TEST_F(Mulligan, ConfirmingBPlaysItsSequencesLocksTheChoiceAndSendsBWhenDone) {
  Click(*choice[1]);
  h.Tap(The(choice[1]->m_ConfirmButton));
  EXPECT_TRUE(Playing(*choice[1], Anim::SELECTED));
  EXPECT_FALSE(Playing(*choice[1], Anim::DISCARDED));
  EXPECT_TRUE(Playing(*choice[0], Anim::DISCARDED));
  EXPECT_TRUE(Playing(*choice[2], Anim::DISCARDED));
  for (MulliganCardHandler* card : choice) {
    EXPECT_TRUE(card->m_AnimPlayed);
    EXPECT_FALSE(The(card->m_ConfirmButton).ActiveSelf());
  }
  // m_AnimPlayed is the lock and is set on all three cards, so a card that lost the choice cannot
  // be selected while the sequences run.
  Click(*choice[0]);
  EXPECT_FALSE(Selected(*choice[0])) << "a locked card ignores clicks";
  EXPECT_TRUE(game->m_WaitingForMulligan) << "sent only when the chosen sequence ends";

  // The wait is bounded by 120, so a sequence that never ends fails the test instead of hanging
  // it.
  ASSERT_TRUE(h.StepUntil([&] { return !game->m_WaitingForMulligan; }, 120));
  EXPECT_EQ(game->m_MulliganChoiceId, std::optional<std::string>("skill_0004"));
  for (MulliganCardHandler* card : choice) EXPECT_FALSE(card->m_AnimPlayed) << "free again";
  const std::vector<std::string> lines = driver.Lines("fight.cards");
  ASSERT_FALSE(lines.empty());
  // Options count from 0 in the journal: choice[1], the second card offered, is logged as
  // option=1.
  EXPECT_NE(lines.back().find("mulligan confirm option=1 card=skill_0004"), std::string::npos) << lines.back();
}

// A choice phase of the card's own: the ids it was handed.
class RecordingChoice : public PhaseChoiceLinks {
 public:
  void ConfirmMulligan(const std::string& skillId) override { confirmed.push_back(skillId); }
  const std::optional<Raid::Power>& ChosenPower() const override { return power_; }
  void SelectPower(std::optional<Raid::Power> /*power*/) override {}
  void ChoosePowerTarget(const Raid::CharacterPtr& /*hero*/) override {}
  void SendPowerChoice(const std::optional<Raid::Power>& /*power*/, const Raid::CharacterPtr& /*hero*/) override {}

  std::vector<std::string> confirmed;

 private:
  std::optional<Raid::Power> power_;
};

TEST_F(Mulligan, TheChoiceGoesToThePhaseTheCardIsHandedNotTheEnginesOne) {
  RecordingChoice own;
  Slot<PhaseChoiceLinks> seat;
  seat.Fill(own);
  // Just B is pointed at the test's own slot, as the confirmed card is the one that hands the
  // choice over.
  choice[1]->m_PhaseChoice = &seat;
  Click(*choice[1]);
  h.Tap(The(choice[1]->m_ConfirmButton));
  // The lock's release marks the end here, since the engine's waiting flag is expected to stay
  // true.
  ASSERT_TRUE(h.StepUntil([&] { return !choice[1]->m_AnimPlayed; }, 120));
  EXPECT_EQ(own.confirmed, std::vector<std::string>{"skill_0004"});
  EXPECT_TRUE(game->m_WaitingForMulligan) << "the engine's controller was not asked";
  // `seat` and `own` die with this test body, before the fixture is torn down, so the card must
  // not keep the pointer.
  choice[1]->m_PhaseChoice = nullptr;
}

TEST_F(Mulligan, ACardWithoutASkillIdIsRefusedAndEverythingStaysFree) {
  // Takes the id away after set-up: the card keeps its skill and visuals but has nothing to send.
  The(choice[2]->m_SkillVisuals).m_Skill()->m_SkillDefId.reset();
  Click(*choice[2]);
  choice[2]->OnConfirmMulliganClicked();
  EXPECT_TRUE(Selected(*choice[2]));
  // A refusal must leave no card locked, or the player could not click another one.
  for (MulliganCardHandler* card : choice) EXPECT_FALSE(card->m_AnimPlayed);
  const std::vector<std::string> refused = driver.Lines("fight.screen");
  ASSERT_FALSE(refused.empty());
  EXPECT_NE(refused.back().find("MAIN_MENU/TID_TEXT_CHOOSE_SKILL"), std::string::npos);
}

}  // namespace

}  // namespace fight
