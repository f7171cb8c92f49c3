// The starter power assignment played with the pointer on its screen: the
// offer's cards dragged onto hero panels, full heroes and missed drops
// giving the card back, slots giving powers back to the offer, Ready
// following what is left to place, and the packed slots handed over.
#include "fight/screen/power_assignation_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/power_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/screen/draggable_power_card_handler.h"
#include "fight/screen/equipped_power_slot_handler.h"
#include "fight/screen/hero_powers_assignation_handler.h"
#include "fight/screen/power_assignation_layout.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/testing/fight_fixture.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/testing/screen_driver.h"
#include "ui/tooltips/tooltip_handler.h"

namespace {

using engine::testing::The;
using Id = std::optional<std::string>;
using Cells = std::array<Id, 3>;

// Plays the step through the real layout and the controller's own task, with pointer events in
// screen coordinates. Tests call Start first, since it sets `powers` and `step`; the helpers then
// read cards, panels and slots through `powers`.
class StarterPowers : public fight_testing::FightFixture {
 protected:
  // The step over a board that holds `ids` as its starter powers, on the
  // fight screen's canvas scaled from the reference screen.
  void Start(std::vector<std::string> ids) {
    StartMatch("raid_0001", Raid::SimulationType::RAID_PVE);
    engine::Object& canvas = h.GetEngine().CreateObject("StarterCanvas");
    scene_.raidUi->m_Canvas = &canvas.Add<engine::Canvas>();
    engine::UiScaler& scaler = canvas.Add<engine::UiScaler>();
    scaler.SetReferenceResolution({1920.0f, 1080.0f});
    scaler.SetMatchWidthOrHeight(1.0f);
    powers = &fight::BuildPowerAssignationLayout(canvas, fight::FindRaidScreenServices(h.GetEngine()).powers);
    game_->m_PowerAssignationManager = powers;
    game_->m_Simulator->m_SimBoard->m_StarterPowerIds = std::move(ids);
    // Clears the last result before the task starts, so that Grid() shows just what this run hands
    // over. Some tests call Start several times in a loop.
    game_->m_Simulator->m_RaidPowersAssignation.reset();
    step = engine::StartTask(*game_, game_->RequestPlayerInitialRaidPowerInput());
    // Gives the task the steps it needs to fill the offer, show the screen and reach its wait for
    // Ready.
    h.Step(3);
  }
  fight::DraggablePowerCardHandler& Card(std::size_t i) const { return The(powers->m_PowerCards[i]); }
  fight::HeroPowersAssignationHandler& Panel(std::size_t i) const { return The(powers->m_HeroHandlers[i]); }
  fight::EquippedPowerSlotHandler& Slot(int hero, std::size_t i) const { return The(powers->SlotHandlersOf(hero)[i]); }
  // The centre in screen coordinates, the same space that the pointer calls take.
  static engine::Vec2 Centre(const engine::Component& widget) {
    return The(widget.GetObject().Get<engine::RectNode>()).ScreenRect().Center();
  }
  // The card's own anchored position, compared before and after a drag to tell whether the card
  // came back.
  static engine::Vec2 Rest(const fight::DraggablePowerCardHandler& card) {
    return The(card.GetObject().Get<engine::RectNode>()).AnchoredPosition();
  }
  bool ReadyClickable() const { return The(powers->m_ReadyButton).Interactable(); }
  bool Lit(std::size_t panel) const { return The(Panel(panel).m_HighlightContainer).ActiveSelf(); }
  bool DeleteMarked(int hero, std::size_t slot) const {
    return The(Slot(hero, slot).m_ContainerDeleteVisuals).Enabled();
  }
  // Presses on the card and moves it in steps to `to`, not letting go.
  void Grab(int pointer, const fight::DraggablePowerCardHandler& card, engine::Vec2 to) {
    // Read before the press, because the card's centre moves along once the drag has begun.
    const engine::Vec2 from = Centre(card);
    h.PointerDown(pointer, from);
    h.Step();
    // Three moves with a step after each: a way of 400 pixels is covered at 100, 200 and 400, so
    // the drag is handled over several frames instead of in one jump.
    for (float part : {0.25f, 0.5f, 1.0f}) {
      h.PointerMove(pointer, from + (to - from) * part);
      h.Step();
    }
  }
  // Lets go wherever the pointer was last moved to; the target was chosen in Grab.
  void Drop(int pointer) {
    h.PointerUp(pointer);
    h.Step();
  }
  void Drag(const fight::DraggablePowerCardHandler& card, engine::Vec2 to) {
    Grab(0, card, to);
    Drop(0);
  }
  void Tap(int pointer, engine::Vec2 at) {
    // The pointer is moved first, so that press and release both happen at `at`, each handled in
    // its own step.
    h.PointerMove(pointer, at);
    h.PointerDown(pointer, at);
    h.Step();
    h.PointerUp(pointer);
    h.Step();
  }
  void Confirm() {
    // Calls the handler directly, so this works whether or not Ready is clickable. The steps after
    // it let the waiting task pack the slots and finish.
    powers->OnConfirmButtonClicked();
    h.Step(3);
  }
  std::vector<Cells> Grid() const {
    const std::optional<Raid::RaidPowerGrid>& grid = game_->m_Simulator->m_RaidPowersAssignation;
    // An empty vector means that no grid was handed over, which differs from a grid of three
    // heroes with empty cells.
    if (!grid) return {};
    return {(*grid)[0], (*grid)[1], (*grid)[2]};
  }

  fight::PowerAssignationManager* powers = nullptr;
  engine::TaskHandle step;
};

// The rows build on each other: cards 0 to 2 fill hero 1, card 3 is refused there and is then
// placed on hero 0, which brings the count of powers left to zero.
TEST_F(StarterPowers, OneHeroTakesPowersWhileItHasAFreeSlotAndAFullOneGivesTheCardBack) {
  Start({"power_0001", "power_0002", "power_0003", "power_0004"});
  ASSERT_TRUE(powers->GetObject().ActiveSelf()) << "the step shows its screen";
  const struct {
    std::size_t card;
    int hero;
    bool placed;
  } drops[] = {
      {0, 1, true}, {1, 1, true}, {2, 1, true}, {3, 1, false}, {3, 0, true},
  };
  for (const auto& d : drops) {
    // Taken anew for each row, because a refused card has to return to where this very drag began.
    const engine::Vec2 rest = Rest(Card(d.card));
    Drag(Card(d.card), Centre(Panel(static_cast<std::size_t>(d.hero))));
    EXPECT_EQ(Card(d.card).GetObject().ActiveSelf(), !d.placed) << "card " << d.card << " on hero " << d.hero;
    if (!d.placed) {
      EXPECT_EQ(Rest(Card(d.card)), rest) << "the card is back where its drag began";
      EXPECT_EQ(Lines("fight.powers", "starter return power=power_0004 reason=hero-full"), 1u);
    }
    EXPECT_FALSE(Lit(static_cast<std::size_t>(d.hero))) << "the drop switches the highlight off";
  }
  EXPECT_EQ(powers->SlotsOfHero(1), (Cells{"power_0001", "power_0002", "power_0003"}));
  EXPECT_EQ(powers->SlotsOfHero(0), (Cells{"power_0004", std::nullopt, std::nullopt}));
  // Slot numbers in the journal count from 0, so the third power lands in slot 2.
  EXPECT_EQ(Lines("fight.powers", "starter place power=power_0003 hero=" + Panel(1).m_HeroVariantId + " slot=2"), 1u);
  EXPECT_TRUE(ReadyClickable()) << "every offered power is placed";
}

TEST_F(StarterPowers, AMissedDropGivesTheCardBack) {
  const struct {
    const char* name;
    // Where the card is let go, given the two first panels' centres.
    engine::Vec2 (*at)(engine::Vec2 first, engine::Vec2 second);
    bool offLayer;
  } cases[] = {
      {"between two panels", [](engine::Vec2 a, engine::Vec2 b) { return (a + b) * 0.5f; }, false},
      {"off every panel",
       [](engine::Vec2 a, engine::Vec2) {
         return a + engine::Vec2{0.0f, 380.0f};
       },
       false},
      {"on a panel off the drop layer", [](engine::Vec2 a, engine::Vec2) { return a; }, true},
  };
  for (const auto& c : cases) {
    Start({"power_0001"});
    // The drop point is the panel's centre, which places a card in the other tests, so the layer
    // alone makes this drop miss.
    if (c.offLayer) Panel(0).GetObject().SetLayer(0);
    const engine::Vec2 rest = Rest(Card(0));
    Drag(Card(0), c.at(Centre(Panel(0)), Centre(Panel(1))));
    EXPECT_TRUE(Card(0).GetObject().ActiveSelf()) << c.name;
    EXPECT_EQ(Rest(Card(0)), rest) << c.name;
    // Besides its position, the card has to get back its sorting order and its hit blocking, or it
    // would stay on top or could not be grabbed again.
    EXPECT_EQ(The(Card(0).m_CardCanvas).SortingOrder(), fight::DraggablePowerCardHandler::kRestOrder) << c.name;
    EXPECT_TRUE(The(Card(0).m_CanvasGroup).BlocksHits()) << c.name;
    EXPECT_EQ(powers->SlotsOfHero(0), Cells{}) << c.name;
    EXPECT_EQ(Lines("fight.powers", "starter return power=power_0001 reason=no-hero"), 1u) << c.name;
    EXPECT_FALSE(ReadyClickable()) << c.name;
  }
}

TEST_F(StarterPowers, AClickedSlotGivesItsPowerBackAndReadyWaitsForItAgain) {
  Start({"power_0001", "power_0002", "power_0003"});
  // Three cards fill hero 0 exactly, and the third placement makes Ready clickable.
  for (std::size_t card = 0; card < 3; ++card) Drag(Card(card), Centre(Panel(0)));
  ASSERT_TRUE(ReadyClickable());
  // The middle power goes back to the offer, then to the third hero.
  Tap(0, Centre(Slot(0, 1)));
  EXPECT_FALSE(ReadyClickable()) << "a power is left to place";
  EXPECT_TRUE(Slot(0, 1).IsEmpty());
  EXPECT_EQ(Lines("fight.powers", "starter return power=power_0002 reason=removed"), 1u);
  // All three cards are hidden by now, so the returned power takes card 0, although card 1 showed
  // it at first.
  fight::DraggablePowerCardHandler& back = Card(0);
  ASSERT_TRUE(back.GetObject().ActiveSelf()) << "the first hidden card shows the returned power";
  EXPECT_EQ(back.PowerId(), "power_0002");
  Drag(back, Centre(Panel(2)));
  EXPECT_TRUE(ReadyClickable()) << "placed again";
  ui_testing::ScreenDriver(h).Snapshot("starter_powers_placed");
  // Slots are packed after the confirmation, so until then the emptied middle slot stays where it
  // is.
  EXPECT_EQ(powers->SlotsOfHero(0), (Cells{"power_0001", std::nullopt, "power_0003"})) << "the gap shows";

  Confirm();
  EXPECT_FALSE(step.IsRunning());
  EXPECT_FALSE(powers->GetObject().ActiveSelf()) << "the step hides its screen";
  // Packing turns {1, -, 3} into {1, 3, -} for the first hero; the second hero has nothing to
  // pack, and the third already starts with its power.
  EXPECT_EQ(Grid(), (std::vector<Cells>{
                        {"power_0001", "power_0003", std::nullopt}, {}, {"power_0002", std::nullopt, std::nullopt}}))
      << "each hero's powers come first";
}

TEST_F(StarterPowers, ASurrenderEndsTheStepWithNothingHandedOver) {
  Start({"power_0001", "power_0002"});
  // One power is placed and one is left, so Ready is still off and the surrender alone can end the
  // wait.
  Drag(Card(0), Centre(Panel(0)));
  game_->m_Surrender = true;
  h.Step(3);
  EXPECT_FALSE(step.IsRunning());
  EXPECT_FALSE(powers->GetObject().ActiveSelf());
  // An empty result here means no grid at all, although a slot was already filled.
  EXPECT_EQ(Grid(), std::vector<Cells>{});
  EXPECT_EQ(Lines("fight.powers", "starter grid sent"), 0u);
}

TEST_F(StarterPowers, IdsBeyondTheCardsAreNeitherShownNorCounted) {
  std::vector<std::string> ids;
  // Two ids more than there are cards, so the last two have no card to show them.
  for (int i = 1; i <= fight::kStarterOfferCards + 2; ++i) ids.push_back("power_000" + std::to_string(i));
  Start(ids);
  for (std::size_t i = 0; i < powers->m_PowerCards.size(); ++i) {
    EXPECT_TRUE(Card(i).GetObject().ActiveSelf()) << i;
    EXPECT_EQ(Card(i).PowerId(), ids[i]) << i;
  }
  // Counting the surplus ids would leave 2 after the last placement, and Ready would never turn
  // on.
  EXPECT_EQ(powers->m_PowersLeftToAssign, fight::kStarterOfferCards);
  for (std::size_t i = 0; i < powers->m_PowerCards.size(); ++i) {
    // Deals the cards round the three heroes, card 4 going to hero 1 for example, so that no hero
    // is asked for a fourth slot with up to nine cards.
    Drag(Card(i), Centre(Panel(i % 3)));
  }
  EXPECT_TRUE(ReadyClickable()) << "the shown cards alone decide";
}

TEST_F(StarterPowers, AnUnknownPowerIdLeavesItsCardOut) {
  Start({"power_0001", "no_such_power"});
  EXPECT_TRUE(Card(0).GetObject().ActiveSelf());
  EXPECT_FALSE(Card(1).GetObject().ActiveSelf());
  // The journal has to name the missing id; how many such lines there are is left open.
  EXPECT_GE(Lines("fight.powers", "no power definition 'no_such_power'"), 1u);
}

TEST_F(StarterPowers, OnlyTheDraggingPointerMovesACardAndLightsAPanel) {
  Start({"power_0001", "power_0002"});
  // Holds the card without letting go, so the checks below look at a drag in progress.
  Grab(0, Card(0), Centre(Panel(1)));
  EXPECT_TRUE(powers->m_DraggingCard);
  EXPECT_TRUE(Lit(1)) << "the dragging pointer lights the panel under it";
  EXPECT_EQ(The(Card(0).m_CardCanvas).SortingOrder(), fight::DraggablePowerCardHandler::kDraggedOrder);

  // A second finger: its drag is refused and its panel stays dark.
  const engine::Vec2 secondRest = Rest(Card(1));
  // Pointer 1 presses and moves while pointer 0 still holds its card.
  Grab(1, Card(1), Centre(Panel(2)));
  EXPECT_EQ(Rest(Card(1)), secondRest) << "the second card does not move";
  EXPECT_EQ(powers->m_MainPointerId, 0);
  EXPECT_FALSE(Lit(2)) << "another pointer does not light a panel";
  // The second pointer lets go first: its release must neither place a card nor end the drag that
  // pointer 0 began.
  Drop(1);
  EXPECT_TRUE(Card(1).GetObject().ActiveSelf());
  EXPECT_EQ(powers->SlotsOfHero(2), Cells{});

  Drop(0);
  EXPECT_EQ(powers->SlotsOfHero(1), (Cells{"power_0001", std::nullopt, std::nullopt}));
  EXPECT_FALSE(Lit(1));
}

TEST_F(StarterPowers, SlotsIgnoreThePointerWhileACardIsDragged) {
  // A mouse, so the pointer hovers without pressing.
  engine::DeviceProfile desktop = h.GetEngine().GetDevice();
  desktop.touch = false;
  // The changed copy of the profile is set before Start, so the step runs with the mouse from its
  // beginning.
  h.SetDevice(desktop);
  Start({"power_0001", "power_0002"});
  Drag(Card(0), Centre(Panel(0)));
  ASSERT_FALSE(Slot(0, 0).IsEmpty());
  h.PointerMove(0, Centre(Slot(0, 0)));
  h.Step();
  EXPECT_TRUE(DeleteMarked(0, 0)) << "a filled slot marks itself under the pointer";
  h.PointerMove(0, Centre(Panel(2)) + engine::Vec2{0.0f, 300.0f});
  h.Step();
  // Leaving the slot clears the mark, so a mark seen after the next grab could only come from that
  // drag.
  EXPECT_FALSE(DeleteMarked(0, 0));

  // The dragged card lets the pointer reach the slot under it.
  Grab(0, Card(1), Centre(Slot(0, 0)));
  ASSERT_TRUE(powers->m_DraggingCard);
  EXPECT_FALSE(DeleteMarked(0, 0)) << "no hover while a card is dragged";
  // Pointer 1 does the tapping because pointer 0 is busy holding the card.
  Tap(1, Centre(Slot(0, 0)));
  EXPECT_FALSE(Slot(0, 0).IsEmpty()) << "no click while a card is dragged";
  Drop(0);
  // The card was let go over slot 0, yet it fills slot 1: a drop counts for the panel, and the
  // power goes to the first empty slot.
  EXPECT_EQ(powers->SlotsOfHero(0), (Cells{"power_0001", "power_0002", std::nullopt})) << "dropped on the panel";
  Tap(1, Centre(Slot(0, 0)));
  EXPECT_TRUE(Slot(0, 0).IsEmpty()) << "after the drop the same tap gives the power back";

  // A free slot does nothing on a click.
  const int left = powers->m_PowersLeftToAssign;
  Tap(0, Centre(Slot(1, 2)));
  EXPECT_TRUE(Slot(1, 2).IsEmpty());
  EXPECT_EQ(powers->m_PowersLeftToAssign, left);
  // The one line comes from the tap on the filled slot above; the tap on the free slot adds none.
  EXPECT_EQ(Lines("fight.powers", "reason=removed"), 1u);
}

TEST_F(StarterPowers, APlacedPowersIconOffersItsCardUntilTheSlotIsEmptied) {
  Start({"power_0003"});
  Drag(Card(0), Centre(Panel(0)));
  const fight::PowerHandler& icon = The(Slot(0, 0).m_PowerHandler);
  const ui::TooltipHandler& tooltip = The(icon.m_TooltipHandler);
  EXPECT_TRUE(The(icon.m_ImageIcon).Enabled());
  // Compares addresses: the tooltip has to point at the very definition that the lookup returns,
  // not at a copy.
  EXPECT_EQ(tooltip.m_PowerDef, &GameUtils::GameData().GetPowerById("power_0003"));
  EXPECT_TRUE(tooltip.m_CanShow) << "resting the pointer on it shows the card";
  EXPECT_FALSE(The(Slot(0, 0).m_ContainerDeleteVisuals).RaycastTarget()) << "the mark leaves the pointer to the icon";
  Tap(0, Centre(Slot(0, 0)));
  // Emptying the slot takes the definition from the tooltip, while the icon keeps its own and is
  // merely switched off.
  EXPECT_EQ(tooltip.m_PowerDef, nullptr);
  EXPECT_EQ(icon.m_PowerDef, &GameUtils::GameData().GetPowerById("power_0003")) << "the icon keeps its last power";
  EXPECT_FALSE(The(icon.m_ImageIcon).Enabled());
}

TEST_F(StarterPowers, ADraggedCardFollowsTheFingerOnAScaledScreen) {
  for (const engine::Vec2 screen : {engine::Vec2{1920.0f, 1080.0f}, engine::Vec2{1280.0f, 720.0f}}) {
    h.SetScreen(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Start({"power_0001"});
    const engine::Vec2 from = Centre(Card(0));
    // A tenth of the width and a fifth of the height: 128 and 144 pixels on the 1280x720 screen,
    // which are 192 and 216 units of the reference screen. A card moved without regard to the
    // scale would miss by a third.
    const engine::Vec2 by{screen.x * 0.1f, -screen.y * 0.2f};
    Grab(0, Card(0), from + by);
    const engine::Vec2 moved = Centre(Card(0)) - from;
    EXPECT_NEAR(moved.x, by.x, 1.0f) << screen.x;
    EXPECT_NEAR(moved.y, by.y, 1.0f) << screen.x;
    // Releases pointer 0 before the next round of the loop starts a new step and presses it again.
    Drop(0);
  }
}

TEST_F(StarterPowers, ACardOrSlotWithoutAManagerDoesNothing) {
  Start({"power_0001", "power_0002"});
  Drag(Card(0), Centre(Panel(0)));
  // Taken away after the drag, since the manager is needed to get the power into the slot.
  Slot(0, 0).m_Manager = nullptr;
  Tap(0, Centre(Slot(0, 0)));
  EXPECT_FALSE(Slot(0, 0).IsEmpty()) << "the power would have nowhere to go";

  Card(1).m_Manager = nullptr;
  const engine::Vec2 rest = Rest(Card(1));
  Drag(Card(1), Centre(Panel(1)));
  EXPECT_EQ(Rest(Card(1)), rest);
  EXPECT_EQ(powers->SlotsOfHero(1), Cells{});
  // A refused drag must not leave the shared flag set, or later drags would be blocked by one that
  // never began.
  EXPECT_FALSE(slots_.input.dragging) << "the main drag is left free for the next drag";
}

TEST_F(StarterPowers, PanelsShowTheLineUpsPortraitsAndEverySlotStartsEmpty) {
  Start({"power_0001"});
  const std::vector<Raid::CharacterPtr> heroes = Side(true);
  // Stops the test here if the line-up differs, since the loop uses each hero's index to pick a
  // panel.
  ASSERT_EQ(heroes.size(), 3u);
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    EXPECT_EQ(Panel(i).m_HeroSlot, static_cast<int>(i));
    EXPECT_EQ(Panel(i).m_HeroVariantId, heroes[i]->m_VariantDefId.value_or("")) << i;
    for (std::size_t slot = 0; slot < 3; ++slot) {
      EXPECT_TRUE(Slot(static_cast<int>(i), slot).IsEmpty());
      EXPECT_FALSE(The(The(Slot(static_cast<int>(i), slot).m_PowerHandler).m_ImageIcon).Enabled());
    }
  }
}

}  // namespace
