/*
 * Runs the round's input phase against a small fight screen and compares what its buttons show
 * with the hands held by the simulator. The fixture's Start begins a match, then builds the
 * character views, the rows of buttons and the mana ball, and links them to the controller. Tests
 * then open the input as a task, step the engine, and read the rows back as lists of skill ids.
 * Changes to heroes or buttons that the phase should react to as it opens are made between Start
 * and OpenInput. A phase still waiting at the end of a test is ended by a surrender.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/time/server_now.h"
#include "engine/core/object.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/testing/fight_fixture.h"
#include "fight/widgets/mana_ball_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace {

using Raid::SimulationType;

// A fight whose screen has three rows of three skill buttons and whose
// character manager holds a view of every stage character.
class GameManagerHands : public fight_testing::FightFixture {
 protected:
  // StartMatch has to come first, since the controller, the scene and the stage characters used
  // below belong to the match it starts. Tests call this again for a further pass, and characters_
  // and ball_ then point at the new match's components.
  void Start(SimulationType type) {
    StartMatch("raid_0004", type);
    engine::Engine& e = h.GetEngine();
    characters_ = &game_->GetObject().Add<fight::CharacterManager>(
        fight::FindCharacterManagerServices(game_->GetObject().GetEngine()));
    // Without this link the controller finds no handlers and leaves the rows alone.
    game_->m_CharacterManager = characters_;
    for (const Raid::CharacterPtr& character : game_->m_Simulator->m_StageCharacters) {
      engine::Object& view = e.CreateObject("View_" + character->m_Id);
      fight::CharacterHandler& handler =
          view.Add<fight::CharacterHandler>(fight::FindCharacterViewServices(view.GetEngine()).m_Handler);
      // The simulator's id is copied to the handler because the controller pairs views with
      // characters by it.
      handler.m_Id = character->m_Id;
      handler.m_IsPlayer = character->m_IsPlayer;
      (character->m_IsPlayer ? characters_->m_PlayerViews : characters_->m_EnemyViews)
          .push_back({character->m_Id, character->m_IsPlayer, &view, &handler});
    }
    // Addresses of the screen's references are kept, so that the loop can assign each row in
    // place.
    engine::Ref<fight::HandHandler>* rows[] = {&scene_.raidUi->m_HandCharacter1, &scene_.raidUi->m_HandCharacter2,
                                               &scene_.raidUi->m_HandCharacter3};
    for (int row = 0; row < 3; ++row) {
      engine::Object& handObject = e.CreateObject("Hand" + std::to_string(row + 1));
      fight::HandHandler& hand = handObject.Add<fight::HandHandler>();
      for (int b = 0; b < 3; ++b) {
        engine::Object& button = e.CreateObject("Button" + std::to_string(b), &handObject);
        hand.m_SkillHandlers.emplace_back(&button.Add<fight::SkillHandler>());
      }
      *rows[row] = &hand;
    }
    ball_ = &game_->GetObject().Add<fight::ManaBallHandler>();
    scene_.raidUi->m_ManaBallHandler = ball_;
    game_->m_Simulator->m_SimBoard->m_CurrentRound = 2;
    // The round's input time runs a minute.
    game_->m_RoundTimerEndMs = ServerNowMs(e) + 60000;
    h.Step();
  }
  // The skills the buttons of a row show, "-" for an empty or hidden one.
  std::vector<std::string> Row(int slot) {
    std::vector<std::string> shown;
    for (fight::SkillHandler* button : scene_.raidUi->GetSkillButtons(slot)) {
      const bool visible = button->GetObject().ActiveSelf() && button->m_Skill != nullptr;
      // A visible skill without an id reads "?", which keeps it apart from the "-" of an empty
      // button.
      shown.push_back(visible ? button->m_Skill->m_SkillDefId.value_or("?") : "-");
    }
    return shown;
  }
  // What a row shows for a hand: its first three cards, less those named.
  static std::vector<std::string> Expected(const Raid::Character& character,
                                           const std::vector<std::string>& inPlay = {}) {
    std::vector<std::string> shown;
    for (const Raid::SkillPtr& card : character.m_Hand) {
      // The limit counts cards shown, not cards looked at, so a later card moves up into a gap: a
      // hand of a, b, c, d with b in play gives a, c, d. A null card takes a place as "-", and a
      // short hand is filled up with "-".
      if (shown.size() == 3) break;
      const std::string id = card != nullptr ? card->m_SkillDefId.value_or("?") : "-";
      if (std::find(inPlay.begin(), inPlay.end(), id) == inPlay.end()) shown.push_back(id);
    }
    while (shown.size() < 3) shown.emplace_back("-");
    return shown;
  }
  // Chooses the first card of the character that may join the timeline.
  std::string Choose(const Raid::CharacterPtr& character) {
    for (const Raid::SkillPtr& skill : character->m_Hand) {
      if (skill != nullptr && game_->ValidateSkillPlay(skill.get(), false)) {
        // The action goes straight to the simulator, with no target and no tap on a button. The
        // controller reads this same list of attempted actions when it works out which cards are
        // in play.
        game_->m_Simulator->AddAttemptedAction(skill, character, nullptr);
        return skill->m_SkillDefId.value_or("");
      }
    }
    // This marks the test as failed but doesn't stop it, so callers go on with an empty id.
    ADD_FAILURE() << "no castable card for " << character->m_Id;
    return {};
  }

  fight::CharacterManager* characters_ = nullptr;
  fight::ManaBallHandler* ball_ = nullptr;
};

TEST_F(GameManagerHands, TheRowsShowTheLocalHeroesHandsAndAFallenHerosRowStaysEmpty) {
  for (const bool secondFallen : {false, true}) {
    Start(SimulationType::PVP);
    const std::vector<Raid::CharacterPtr> heroes = Side(true);
    ASSERT_EQ(heroes.size(), 3u);
    // The hero falls before the input opens, so the row is checked as the opening phase fills it.
    if (secondFallen) heroes[1]->m_IsAlive = false;
    engine::TaskHandle input = OpenInput();
    h.Step(2);
    ASSERT_TRUE(input.IsRunning());
    for (int slot = 1; slot <= 3; ++slot) {
      const bool empty = secondFallen && slot == 2;
      // A default character has no cards, so its expected row is three times "-".
      EXPECT_EQ(Row(slot), empty ? Expected(Raid::Character()) : Expected(*heroes[static_cast<std::size_t>(slot - 1)]))
          << "slot " << slot << (secondFallen ? ", the second hero fallen" : "");
    }
    game_->Surrender();
    h.Step(2);
  }
}

TEST_F(GameManagerHands, AfterReadyTheCardsInPlayLeaveTheirRows) {
  Start(SimulationType::PVP);
  game_->m_Simulator->m_MulliganChoice = Side(true).front()->m_Hand.front();
  engine::TaskHandle input = OpenInput();
  h.Step(2);
  const Raid::CharacterPtr first = Side(true).front();
  const std::string chosen = Choose(first);
  game_->OnReadyButtonClicked();
  // No step lies between the click and this check: the rows must have changed by the time the
  // click handler returns.
  EXPECT_EQ(Row(1), Expected(*first, {chosen}));
  EXPECT_EQ(Row(2), Expected(*Side(true)[1]));
  h.Step(2);
  EXPECT_FALSE(input.IsRunning());
}

TEST_F(GameManagerHands, ASandboxsSecondTeamPlaysFromItsOwnHandsAndAnEmptyTimeline) {
  Start(SimulationType::SANDBOX);
  Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
  engine::TaskHandle input = OpenInput();
  h.Step(2);
  EXPECT_EQ(Row(1), Expected(*Side(true).front()));
  Choose(Side(true).front());
  // The ball is lowered to 1 by hand; had it been left full, the later check for a full ball would
  // pass without any reset.
  ball_->SetMana(1, board.m_ManaPlayer1);
  game_->OnReadyButtonClicked();
  h.Step(2);
  // Unlike in the PVP test above, the first ready click leaves the phase running and passes
  // control to the second team.
  ASSERT_TRUE(input.IsRunning());
  ASSERT_TRUE(game_->m_ControllingPlayer2);
  for (int slot = 1; slot <= 3; ++slot)
    EXPECT_EQ(Row(slot), Expected(*Side(false)[static_cast<std::size_t>(slot - 1)])) << "slot " << slot;
  EXPECT_EQ(ball_->m_ManaAmount, ball_->m_MaxManaAmount) << "the ball starts again from the whole mana";
  // The first team's chosen card is still part of this round, so its cost must not be taken from
  // the second team's mana.
  EXPECT_EQ(game_->GetCurrentManaAvailable(), board.m_ManaPlayer2) << "the second team has chosen nothing yet";
  game_->Surrender();
  h.Step(2);
}

TEST_F(GameManagerHands, TheInputPhaseTakesTheHandsDiscountsOffWhetherItWaitsOrClosesAtOnce) {
  for (const bool autoplay : {false, true}) {
    Start(SimulationType::PVP);
    game_->m_SkillsManager = &game_->GetObject().Add<fight::SkillsManager>();
    game_->m_SkillsManager.Get()->m_Game = game_;
    game_->m_Autoplay = autoplay;
    // Slot -1 asks for the buttons of all rows at once, in row order, where 1 to 3 name a single
    // row.
    const std::vector<fight::SkillHandler*> buttons = scene_.raidUi->GetSkillButtons(-1);
    ASSERT_EQ(buttons.size(), 9u);
    // Each button starts from a discount other than zero, so the zero found later proves that the
    // phase cleared it.
    for (fight::SkillHandler* button : buttons) button->m_ManaDiscount = 2;
    engine::TaskHandle input = OpenInput();
    h.Step(2);
    EXPECT_EQ(input.IsRunning(), !autoplay) << (autoplay ? "autoplay closes the phase at once" : "the player's phase");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->m_ManaDiscount, 0) << i << (autoplay ? " after the phase" : " in the phase");
    }
    // Autoplay has already ended its own phase; the waiting one needs the surrender before the
    // next pass starts another match.
    if (input.IsRunning()) game_->Surrender();
    h.Step(2);
  }
}

TEST_F(GameManagerHands, ReloadingHidesCardsInPlayAndOrdersEachHandFromOne) {
  Start(SimulationType::PVP);
  engine::TaskHandle input = OpenInput();
  h.Step(2);
  const std::vector<fight::SkillHandler*> buttons = scene_.raidUi->GetSkillButtons(-1);
  ASSERT_EQ(buttons.size(), 9u);
  // The second hero's first card.
  const std::size_t inPlay = 3;
  ASSERT_NE(buttons.at(inPlay)->m_Skill, nullptr);
  buttons[inPlay]->m_InPlay = true;
  game_->ReloadSkillButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Buttons without a card are left out, as a hand may hold fewer than three.
    if (buttons[i]->m_Skill == nullptr) continue;
    // The order restarts in each row: buttons 0, 1 and 2 get 1, 2 and 3, and button 3 gets 1
    // again. The hidden card keeps its number too, so its neighbours don't shift.
    EXPECT_EQ(buttons[i]->m_BaseCanvasOrder, static_cast<int>(i % 3) + 1) << i;
    EXPECT_EQ(buttons[i]->GetObject().ActiveSelf(), i != inPlay) << i;
  }
  game_->Surrender();
  h.Step(2);
}

}  // namespace
