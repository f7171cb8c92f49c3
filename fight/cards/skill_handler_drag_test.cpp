// Playing a hand card with the pointer: the drag's gates, its target
// feedback, the release outcomes, interruption and the lock sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "fight/cards/skill_handler.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/mana_bar_layout.h"
#include "fight/hud/raid_widget_links.h"
#include "fight/testing/detail_popups.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/hand_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

using engine::testing::The;

// Longer than the hand card's release animation.
constexpr float kReleaseSeconds = 0.4f;

// Splits a play into a press with its moves and a release, so that a test can look at the card
// while it is still held. Everything goes through the pointer harness and frames, except where a
// test calls the card's handlers itself to send an event the harness would not.
class HandDrag : public fight_testing::HandFixture {
 protected:
  engine::Vec2 CentreOf(const SkillHandler& card) const {
    const engine::Vec3 at = card.GetObject().GetTransform().Position();
    return {at.x, at.y};
  }
  // Presses the card, moves to `to` in `steps` frames; the release is the
  // caller's.
  void PickUp(const SkillHandler& card, engine::Vec2 to, int steps = 6, int pointer = 0) {
    // Read once, before the press: the card follows the pointer, so a start read inside the loop
    // would shift with every move.
    const engine::Vec2 from = CentreOf(card);
    h.PointerDown(pointer, from);
    h.Step();
    for (int i = 1; i <= steps; ++i) {
      // Runs from 1/steps to exactly 1, so the last move lands on `to` itself. With the default of
      // 6 the first move covers a sixth of the way. Zero steps would press and never move.
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      h.PointerMove(pointer, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      h.Step();
    }
  }
  void Release(int pointer = 0) {
    h.PointerUp(pointer);
    h.Step();
  }
  void DragTo(const SkillHandler& card, engine::Vec2 to) {
    PickUp(card, to);
    Release();
  }
  // Counts lines that hold the text anywhere in them; a line with two matches still counts once. A
  // short part such as "drop " therefore counts drops of either outcome.
  int Count(const std::vector<std::string>& lines, const std::string& part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  // Puts a copy of the match data into the simulator with its simulation type changed; `false`
  // sets RAID_PVE. The tutorial gate is tried under TRAINING.
  void MakeTraining(bool training = true) {
    auto match = std::make_shared<Raid::MatchData>(*game->m_Simulator->m_MatchData);
    match->m_SimConfig->m_SimulationType = training ? Raid::SimulationType::TRAINING : Raid::SimulationType::RAID_PVE;
    game->m_Simulator->m_MatchData = match;
  }
};

// Sets up one obstacle per case and calls the card's start handler directly, so the return value
// can be checked as well as the log. A refusal must give its reason exactly once, leave the
// dragging flag down and not move the card, even when an update follows.
TEST_F(HandDrag, AStartIsRefusedByItsGatesAndTheCardStaysPut) {
  enum class Gate { Button, MainDrag, Clicked, Phase, Selecting, Tutorial };
  const struct {
    const char* name;
    // The text after "reason=" in the log. A closed input phase and an awaited target share
    // "blocked", so the reason alone does not tell those two apart.
    const char* reason;
    Gate gate;
  } cases[] = {
      {"a non-primary button", "button", Gate::Button},
      {"another widget holds the main drag", "main-drag", Gate::MainDrag},
      {"the details mark", "clicked", Gate::Clicked},
      {"outside the input phase", "blocked", Gate::Phase},
      {"a target awaited", "blocked", Gate::Selecting},
      {"a scripted tutorial action on another card", "tutorial", Gate::Tutorial},
  };
  fight_testing::DetailPopups details(h);
  const Raid::CharacterStats stats;
  for (const auto& c : cases) {
    // The flags raised by a case, such as the main drag or the awaited target, are not lowered at
    // the end of the loop. The next case relies on this reset, or an earlier gate could refuse its
    // start for the wrong reason.
    ResetRound();
    SkillHandler& card = Deal(0, "skill_0001");
    switch (c.gate) {
      case Gate::Button:
        break;
      case Gate::MainDrag:
        slots.input.dragging = true;
        break;
      case Gate::Clicked:
        // The card's details show.
        card.m_Clicked = true;
        // The mark alone does not refuse a start: the next test drags a marked card when no
        // details are shown. The popup has to be up for this gate to hold.
        details.manager->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *card.m_Skill, stats, stats, nullptr,
                                                     false, false, true);
        h.Step();
        break;
      case Gate::Phase:
        game->m_WaitingForPlayerInput = false;
        break;
      case Gate::Selecting:
        game->m_SelectingTarget = true;
        break;
      case Gate::Tutorial: {
        MakeTraining();
        TutorialData::RoundActions step;
        step.m_ActionType = TutorialData::RoundActions::ActionType::PLAY_SKILL;
        // Must differ from the dealt skill_0001, since the gate refuses cards other than the
        // scripted one.
        step.m_SkillDefId = "skill_0004";
        scene.tutorial->m_CurrentAction = step;
        break;
      }
    }
    const engine::Vec3 start = card.GetObject().GetTransform().Position();
    engine::PointerEvent event;
    event.pointerId = 0;
    // The left button in every other case, so that only the state prepared above can be what
    // refuses the start.
    event.button = c.gate == Gate::Button ? engine::PointerButton::Right : engine::PointerButton::Left;
    event.position = CentreOf(card);
    EXPECT_FALSE(card.OnSpellSelected(event)) << c.name;
    EXPECT_FALSE(game->m_DraggingSkill) << c.name;
    const std::vector<std::string> lines = driver.Lines("fight.cards");
    EXPECT_EQ(Count(lines, std::string("reason=") + c.reason), 1) << c.name;
    card.OnSpellTargeting(event);
    const engine::Vec3 after = card.GetObject().GetTransform().Position();
    EXPECT_EQ(after.x, start.x) << c.name;
    EXPECT_EQ(after.y, start.y) << c.name;
    // Runs after each case, not just the tutorial one: the simulation type goes to RAID_PVE and
    // the details popup is closed before the next card is dealt.
    MakeTraining(false);
    details.manager->CloseLastShownPopup();
    h.Step();
  }
}

// The mark is stale here, as no popup is up. The start has to go through, clear the mark and end
// in an ordinary play on foe2.
TEST_F(HandDrag, ADetailsMarkLeftByDetailsNoLongerShownDoesNotHoldTheCard) {
  // Details closed without giving the hand its order back.
  SkillHandler& card = Deal(0, "skill_0001");
  card.m_Clicked = true;
  PickUp(card, ScreenOf("foe2"));
  EXPECT_TRUE(game->m_DraggingSkill);
  EXPECT_FALSE(card.m_Clicked);
  Release();
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0001@foe2"}));
}

// An open item choice is not one of the refusing gates: the message is logged once for the whole
// drag, and the card is picked up all the same.
TEST_F(HandDrag, WhileTheItemChoiceIsOpenTheStartTellsThePlayerAndGoesOn) {
  game->m_PlayerIsChoosingPower = true;
  SkillHandler& card = Deal(0, "skill_0001");
  PickUp(card, ScreenOf("foe2"));
  EXPECT_TRUE(game->m_DraggingSkill);
  EXPECT_EQ(Count(driver.Lines("fight.screen"), "text=GAMEPLAY/TID_MUST_CHOOSE_ITEM"), 1);
  Release();
}

// Drops one card per case on a place that does or does not suit its kind, then checks the log, the
// recorded choice and the state left behind. The list of choices doubles as the sign of a play:
// when it is empty, the card must be back, visible and not in play.
TEST_F(HandDrag, ReleaseOutcomesFollowTheCardsKindAndWhereItIsDropped) {
  const struct {
    const char* name;
    const char* skill;
    // Where the card is dropped: a character id, "allies", "enemies" or "".
    const char* where;
    const char* outcome;
    // Each entry reads skill@target, with "-" when no target is recorded. Area cards and the self
    // card give "-", even though the self card's log line names target=hero.
    std::vector<std::string> chosen;
  } cases[] = {
      {"a chosen-target card on an enemy", "skill_0001", "foe2", "outcome=Play target=foe2", {"skill_0001@foe2"}},
      {"a chosen-target card on nobody", "skill_0001", "", "outcome=Return", {}},
      {"a chosen-target card on its own side", "skill_0001", "hero", "outcome=Return", {}},
      {"an enemies' area card over the enemies",
       "skill_0159",
       "enemies",
       "outcome=Play area=enemies",
       {"skill_0159@-"}},
      {"an enemies' area card over the allies", "skill_0159", "allies", "outcome=Return", {}},
      {"an allies' area card over the allies", "skill_0003", "allies", "outcome=Play area=allies", {"skill_0003@-"}},
      {"a self card on its caster", "skill_0002", "hero", "outcome=Play target=hero", {"skill_0002@-"}},
      {"a self card on an enemy", "skill_0002", "foe1", "outcome=Return", {}},
  };
  for (const auto& c : cases) {
    ResetRound();
    SkillHandler& card = Deal(0, c.skill);
    // Taken before the press, while the card still rests in its slot; the position checks at the
    // end compare with it.
    const engine::Vec3 start = card.GetObject().GetTransform().Position();
    const std::string where = c.where;
    const engine::Vec2 to = where.empty()        ? Nowhere()
                            : where == "allies"  ? AreaPoint(true)
                            : where == "enemies" ? AreaPoint(false)
                                                 : ScreenOf(where);
    DragTo(card, to);
    // A played card stays where it was dropped while its release plays.
    EXPECT_TRUE(card.GetObject().ActiveSelf()) << c.name;
    // The played card is hidden only once its release animation is over, so the checks on its slot
    // and visibility have to wait for it. Checked straight after the drop, they would find it
    // still on the board.
    h.StepFor(kReleaseSeconds);
    const std::vector<std::string> lines = driver.Lines("fight.cards");
    // The full text for the first case is "drop card=skill_0001 outcome=Play target=foe2". Exactly
    // one such line means the release was handled once.
    EXPECT_EQ(Count(lines, std::string("drop card=") + c.skill + " " + c.outcome), 1) << c.name;
    EXPECT_EQ(Count(driver.Lines("ui.anim"), "play "), c.chosen.empty() ? 0 : 1)
        << c.name << ": a played card's release plays, a returned card's not";
    EXPECT_EQ(Chosen(), c.chosen) << c.name;
    EXPECT_FALSE(game->m_DraggingSkill) << c.name;
    EXPECT_FALSE(game->m_SelectingTarget) << c.name;
    EXPECT_FALSE(slots.input.dragging) << c.name << ": the main drag is free";
    // Slot 0 rests at order 1. The drag raises the card above its neighbours, so this shows that
    // the raise was taken back on either outcome.
    EXPECT_EQ(card.CanvasSortingOrder(), 1) << c.name;
    // Returned, or played and gone from the hand: either way in its slot.
    const engine::Vec3 after = card.GetObject().GetTransform().Position();
    EXPECT_EQ(after.x, start.x) << c.name << ": back in its slot";
    EXPECT_EQ(after.y, start.y) << c.name;
    EXPECT_EQ(card.m_InPlay, !c.chosen.empty()) << c.name;
    EXPECT_EQ(card.GetObject().ActiveSelf(), c.chosen.empty()) << c.name << ": a played card leaves the hand";
  }
}

// Follows one drag from slot 1 with a real mana bar on the canvas, checking the card, the game's
// flags and the bar while the card is held, then the bar again after the play.
TEST_F(HandDrag, ADraggedCardRisesFollowsThePointerAndHighlightsItsMana) {
  // No fight screen: the bar's seat stays empty.
  Slot<RaidWidgetLinks> noScreen;
  ManaBarServices services;
  services.m_Fight = &noScreen;
  ManaBarHandler& bar = fight::BuildManaBar(*canvasObject, {0.0f, -300.0f}, services);
  fight_testing::PutOnScreen(*scene.raidUi, *canvasObject);
  // Five mana against a cost of 2 leaves the preview and the spend clearly apart in the log: 4-5
  // highlighted first, 1-3 enabled afterwards.
  bar.Setup(5);
  SkillHandler& card = Deal(1, "skill_0001");
  const engine::Vec2 to = ScreenOf("foe1");
  PickUp(card, to);
  // The resting order of slot 1 is 2 and a held card gains 3, which makes 5.
  EXPECT_EQ(card.CanvasSortingOrder(), 2 + 3);
  const engine::Vec3 at = card.GetObject().GetTransform().Position();
  EXPECT_NEAR(at.x, to.x, 0.5f);
  EXPECT_NEAR(at.y, to.y, 0.5f);
  EXPECT_TRUE(game->m_SelectingTarget) << "the chosen-target card awaits its target";
  EXPECT_EQ(game->m_DraggingSkillId, "skill_0001");
  const std::vector<std::string> lines = driver.Lines("fight.cards");
  EXPECT_EQ(Count(lines, "drag start card=skill_0001 slot=1"), 1);
  // One line for the whole path of six moves: a hover is not logged again on each frame.
  EXPECT_EQ(Count(lines, "hover card=skill_0001 characters=foe1"), 1);
  // The card's cost of 2, from the top of the bar.
  EXPECT_GE(
      Count(driver.Lines("fight.raid"), "mana max=5 enabled=1-5 highlighted=4-5 empowered=none change=spend-preview"),
      1);
  // The play takes 2 from 5, so pips 1-3 stay enabled and the highlight goes. Only the last line
  // is read below, because the previews logged during the drag come before it.
  Release();
  EXPECT_TRUE(driver.Lines("fight.raid")
                  .back()
                  .ends_with("mana max=5 enabled=1-3 highlighted=none empowered=none change=spend"))
      << "the played card spends its cost: " << driver.Lines("fight.raid").back();
}

// The pointer is over foe2, where this card would otherwise be played, so the covering popup alone
// turns the drop into a return.
TEST_F(HandDrag, ADropWhileAPopupCoversTheBoardCancelsAndReturns) {
  SkillHandler& card = Deal(0, "skill_0001");
  PickUp(card, ScreenOf("foe2"));
  // Shown between pick-up and release: the drag starts on a clear board and finds it covered only
  // when the card is dropped.
  scene.summaryTab->GetObject().SetActive(true);
  Release();
  EXPECT_TRUE(Chosen().empty());
  EXPECT_FALSE(game->m_SelectingTarget) << "the pending target is cancelled";
  EXPECT_EQ(Count(driver.Lines("fight.cards"), "drop card=skill_0001 outcome=Return"), 1);
}

// A drag counts as interruptible from its first accepted update, not from the press. The first
// half interrupts too early and expects no effect; the second interrupts a moving drag and expects
// a single return.
TEST_F(HandDrag, AnInterruptionBeforeTheFirstUpdateDoesNothingAfterItReturnsTheCard) {
  SkillHandler& card = Deal(0, "skill_0001");
  engine::PointerEvent press;
  press.pointerId = 0;
  press.position = CentreOf(card);
  // Called directly, with no frame stepped, so no update can reach the card before the
  // interruption.
  ASSERT_TRUE(card.OnSpellSelected(press));
  card.InterruptDrag();
  EXPECT_TRUE(game->m_DraggingSkill) << "no accepted update yet: nothing happens";
  EXPECT_EQ(Count(driver.Lines("fight.cards"), "drop "), 0);
  card.OnSpellReleased(press);
  // Whatever the first release logged is counted here, so the second half compares against it and
  // does not assume a fresh log.
  const int dropsBefore = Count(driver.Lines("fight.cards"), "drop ");

  PickUp(card, ScreenOf("foe2"));
  card.InterruptDrag();
  EXPECT_EQ(Count(driver.Lines("fight.cards"), "drop "), dropsBefore + 1);
  // Equal to the count of all drops just above, which means that each drop so far, the first
  // half's included, was a Return of this card.
  EXPECT_EQ(Count(driver.Lines("fight.cards"), "drop card=skill_0001 outcome=Return"), dropsBefore + 1);
  EXPECT_FALSE(slots.input.dragging);
  EXPECT_FALSE(game->m_SelectingTarget);
  // The pointer is still down after the interruption. Its release must bring the state to NONE
  // without dropping the card a second time, or a play on foe2 would slip through here.
  Release();
  EXPECT_EQ(card.m_DragState, SkillHandler::DragState::NONE);
  EXPECT_EQ(Count(driver.Lines("fight.cards"), "drop "), dropsBefore + 1) << "the real release only ends the state";
  EXPECT_TRUE(Chosen().empty());
}

// The card hangs over a valid target when the phase closes. It must go back at once, and the later
// release must not choose anything.
TEST_F(HandDrag, TheClosingInputPhaseReturnsTheDraggedCardAndFreesTheMainDrag) {
  SkillHandler& card = Deal(0, "skill_0001");
  PickUp(card, ScreenOf("foe2"));
  // The notice arrives while the phase still counts as open; the flag falls only after it, and the
  // checks below see the result of both.
  game->OnHandInputClosing();
  game->m_WaitingForPlayerInput = false;
  EXPECT_EQ(Count(driver.Lines("fight.cards"), "drop card=skill_0001 outcome=Return"), 1);
  EXPECT_FALSE(slots.input.dragging);
  EXPECT_FALSE(game->m_SelectingTarget);
  // No card may be left asking for a target once its drag is gone, since the awaited-target flag
  // has been lowered too.
  EXPECT_EQ(skills->m_SkillAskingForTarget, nullptr);
  Release();
  EXPECT_TRUE(Chosen().empty());
}

// The flags are checked before the release, so it is the lost focus that ends the drag and not the
// pointer going up. The release then has nothing left to play.
TEST_F(HandDrag, LosingTheFocusInterruptsTheDrag) {
  SkillHandler& card = Deal(0, "skill_0001");
  PickUp(card, ScreenOf("foe2"));
  h.Focus(false);
  h.Step();
  EXPECT_EQ(Count(driver.Lines("fight.cards"), "drop card=skill_0001 outcome=Return"), 1);
  EXPECT_FALSE(game->m_DraggingSkill);
  Release();
  EXPECT_TRUE(Chosen().empty());
}

// The drag belongs to the pointer that pressed the card, here pointer 0. Events with another id
// reach the same handlers and must be told apart by that id.
TEST_F(HandDrag, AnotherPointersEventsAreIgnoredAndItsReleaseDoesNotEndTheDrag) {
  SkillHandler& card = Deal(0, "skill_0001");
  PickUp(card, ScreenOf("foe2"));
  engine::PointerEvent other;
  other.pointerId = 3;
  // Far from foe2 on purpose: if this update were accepted, the card would leave its target and
  // the position check would fail.
  other.position = Nowhere();
  card.OnSpellTargeting(other);
  const engine::Vec3 at = card.GetObject().GetTransform().Position();
  EXPECT_NEAR(at.x, ScreenOf("foe2").x, 0.5f) << "the other pointer moves nothing";
  card.OnSpellReleased(other);
  EXPECT_TRUE(slots.input.dragging) << "the drag goes on";
  EXPECT_TRUE(game->m_DraggingSkill);
  // The drag's own pointer still ends it normally, so the stray release has neither dropped the
  // card nor lost its target.
  Release();
  EXPECT_EQ(Chosen(), std::vector<std::string>{"skill_0001@foe2"});
}

TEST_F(HandDrag, TheLockSoundPlaysOncePerArrivalOnAnArea) {
  SkillHandler& card = Deal(0, "skill_0159");
  // Clears plays counted so far; each take starts the count afresh, which is why both checks below
  // expect 1 and not 1 and then 2.
  TakePlays(SoundId::CARD_ARROW_LOCK);
  PickUp(card, AreaPoint(false), 4);
  // Five units to the side is still on the area, so this move is a stay and not a new arrival.
  h.PointerMove(0, {AreaPoint(false).x + 5.0f, AreaPoint(false).y});
  h.Step();
  EXPECT_EQ(TakePlays(SoundId::CARD_ARROW_LOCK), 1) << "staying on the area plays it once";
  // Leaving has to be seen in a frame of its own: without it, the next move would be one more stay
  // on the same area.
  h.PointerMove(0, Nowhere());
  h.Step();
  h.PointerMove(0, AreaPoint(false));
  h.Step();
  EXPECT_EQ(TakePlays(SoundId::CARD_ARROW_LOCK), 1) << "leaving and coming back plays it again";
  Release();
}

}  // namespace

namespace {

TEST_F(HandDrag, APictureOfTheHandAndOfACardDraggedOverAnEnemy) {
  // Exactly the cost of skill_0001, so the picture also shows that a card is playable when the
  // mana just suffices.
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 2;
  Deal(0, "skill_0001");
  SkillHandler& dear = Deal(1, "skill_0159");
  SkillHandler& instant = Deal(2, "skill_0102");
  Settle();
  EXPECT_NE(Line(cards[0]->GetObject(), "PlayableGlow"), "") << "an affordable card glows";
  EXPECT_EQ(Line(dear.GetObject(), "PlayableGlow"), "");
  EXPECT_FALSE(dear.m_Playable) << "three mana with two on the bar";
  EXPECT_TRUE(instant.m_Playable);
  // Taken before the press, so the first picture has the hand at rest and the second has the card
  // held over foe2.
  driver.Snapshot("hand");
  PickUp(*cards[0], ScreenOf("foe2"));
  driver.Snapshot("drag");
  // Slot 0 rests at 1 and the held card gains 3. The drag is still going on here, so the raised
  // order matches the picture just taken.
  EXPECT_EQ(cards[0]->CanvasSortingOrder(), 4);
  Release();
}

}  // namespace

}  // namespace fight
