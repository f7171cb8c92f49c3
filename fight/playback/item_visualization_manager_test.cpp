// The fight's item choice, played with the pointer: the offer opening over
// the arena, selecting and deselecting cards, picking a hero on a card's
// portraits, the chosen and discarded sequences and the choice reaching the
// simulator, with the tutorial hand of the small first offer.
#include "fight/playback/item_visualization_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/char_power_selector.h"
#include "fight/cards/chosen_enemy_item_handler.h"
#include "fight/cards/item_card_handler.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/links/power_offer_links.h"
#include "fight/playback/item_visualization_layout.h"
#include "fight/testing/fight_fixture.h"
#include "fight/testing/gameplay_scene.h"
#include "sim/combat/character.h"
#include "sim/match/replay.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "ui/testing/screen_driver.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using engine::testing::The;
using Anim = ItemCardHandler::ItemAnimType;

// Only the definition id is filled in; the other fields keep their defaults.
Raid::Power Offered(const std::string& id) {
  Raid::Power power;
  power.m_PowerDefId = id;
  return power;
}

// Plays an offer through the controller's own power step, so opening, clicks and the sent choice
// run as one sequence. `items` points at the manager of the latest offer, and `phase` is the power
// step, which stops running once a choice has been sent.
class ItemChoice : public fight_testing::FightFixture {
 protected:
  // Starts the power step of `raid` as `type` at `round` with the offer.
  // The first player hero carries `carried` items.
  void Offer(const std::string& raid, Raid::SimulationType type, std::vector<std::string> ids, int round = 3,
             int carried = 0) {
    StartMatch(raid, type);
    // `assign` replaces the hero's items with `carried` copies of one id, so zero empties the
    // list. It comes before the power step because the portraits are greyed by what the hero
    // carries when they are set up.
    Side(true).front()->m_EquippedItems.assign(static_cast<std::size_t>(carried), "power_0001");
    // Twenty frames make a second, so the limit of 200 frames used by the tests below is ten
    // seconds of play.
    h.SetFrameTime(0.05f);
    // A desktop with a mouse, so the pointer hovers without pressing.
    engine::DeviceProfile desktop = h.GetEngine().GetDevice();
    desktop.touch = false;
    h.SetDevice(desktop);
    engine::Object& canvasObject = h.GetEngine().CreateObject("PowersCanvas");
    canvasObject.Add<engine::Canvas>();
    // Scaled from the reference screen, as the fight screen's canvas is.
    engine::UiScaler& scaler = canvasObject.Add<engine::UiScaler>();
    scaler.SetReferenceResolution({1920.0f, 1080.0f});
    scaler.SetMatchWidthOrHeight(1.0f);
    items = &fight::BuildItemVisualizationLayout(canvasObject,
                                                 fight::FindItemVisualizationServices(canvasObject.GetEngine()));
    // The part has to be on the raid screen before the power step is requested below, since that
    // step opens the offer on it.
    fight_testing::PutOnScreen(*scene_.raidUi, canvasObject);
    std::vector<Raid::Power> offer;
    for (const std::string& id : ids) offer.push_back(Offered(id));
    // The simulator waits at its power input, as the playback finds it.
    game_->m_Simulator->m_State = Raid::SimulatorState::PLAYER_GET_POWER_INPUT;
    Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
    board.m_CurrentRound = round;
    // The board and the playback's snapshot get the same offer, so the cards shown and the index
    // later sent to the simulator speak of the same list.
    board.m_RandomPowerSelection = offer;
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    snapshot->m_RandomPowerSelection = offer;
    playback_->m_CurrentSnapshot = snapshot;
    // Cleared just before the step starts, so the counts in the tests cover this offer alone, even
    // when a test calls `Offer` several times.
    h.GetJournal().Clear();
    phase = engine::StartTask(*game_, game_->RequestPlayerPowerInput());
    // The opening holds for 2.0 seconds and this steps 2.2, so on return the cards are touchable
    // and `m_ShowingItems` is set.
    h.StepFor(ItemVisualizationManager::kOpenSeconds + 0.2f);
    // The result is dropped on purpose: the call moves the mark past the sounds of the opening.
    Sounds();
  }
  ItemCardHandler& Card(std::size_t i) const { return The(items->Card(i)); }
  CharPowerSelector& Portrait(std::size_t card, std::size_t i) const { return The(Card(card).m_ChoiceButtons[i]); }
  engine::Vec2 ScreenPoint(const engine::Object& object) const {
    return The(object.Get<engine::RectNode>()).ScreenRect().Center();
  }
  // Move, press and release are all queued before the one frame that follows.
  void Click(const engine::Object& object) {
    h.PointerMove(0, ScreenPoint(object));
    h.PointerDown(0, ScreenPoint(object));
    h.PointerUp(0);
    h.Step();
  }
  void Hover(const engine::Object& object) {
    h.PointerMove(0, ScreenPoint(object));
    h.Step();
  }
  // The point lies close to the screen's corner, away from the cards and their portraits.
  void Leave() {
    h.PointerMove(0, {5.0f, 5.0f});
    h.Step();
  }
  // Frames until every portrait row that opens has opened.
  void Settle() { h.StepFor(0.5f); }
  // `at` throws when the card has no sequence of that kind, so this does not suit a card whose
  // `m_Anims` was cleared.
  bool Playing(const ItemCardHandler& card, Anim kind) const { return The(card.m_Anims.at(kind)).IsPlayingSequence(); }
  // The sound ids played since the last call, by number.
  std::vector<int> Sounds() {
    std::vector<int> played;
    // Starts where the last call stopped. "PlaySound " is ten characters long, so "PlaySound 12"
    // gives 12; other audio calls are passed over but still count as seen.
    for (std::size_t i = soundsSeen_; i < slots_.audio.calls.size(); ++i) {
      const std::string& call = slots_.audio.calls[i];
      if (call.rfind("PlaySound ", 0) == 0) played.push_back(std::stoi(call.substr(10)));
    }
    soundsSeen_ = slots_.audio.calls.size();
    return played;
  }
  int Count(const std::vector<int>& sounds, SoundId id) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), static_cast<int>(id)));
  }
  // Gives the newest hand position as "x,y,z" in the journal's own text, or an empty string when
  // the hand has not been shown.
  std::string LastHand() {
    const std::vector<engine::JournalEntry> lines = h.GetJournal().Find("tutorial.ui", "hand click");
    if (lines.empty()) return {};
    const engine::JournalEntry& last = lines.back();
    return std::string(last.Field("x")) + "," + std::string(last.Field("y")) + "," + std::string(last.Field("z"));
  }
  // Applies the hand's offset to a target and formats it like the journal: a target at (1, 2, 0)
  // gives "1.00,2.50,-1.00". It repeats the manager's `kHandOffset`, so both change together.
  static std::string Expected(engine::Vec3 at) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f,%.2f,%.2f", static_cast<double>(at.x), static_cast<double>(at.y + 0.5f),
                  static_cast<double>(at.z - 1.0f));
    return text;
  }

  ItemVisualizationManager* items = nullptr;
  engine::TaskHandle phase;

 private:
  // Index into the recorded audio calls, just past the last one `Sounds` has looked at.
  std::size_t soundsSeen_ = 0;
};

// Follows the whole path of a tutorial offer: one power in a training match at round 2 opens as
// the single offer, a tap selects the card, a tap on a portrait picks the hero, and the choice is
// sent when the chosen sequence ends.
TEST_F(ItemChoice, TheSmallFirstOfferIsChosenByTapsAndReachesTheSimulator) {
  Offer("raid_0014", Raid::SimulationType::TRAINING, {"power_0002"}, 2);
  ASSERT_TRUE(items->m_ShowingItems);
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "offer powers=power_0002 single=true"), 1u);
  EXPECT_TRUE(Card(0).GetObject().ActiveSelf());
  // One power fills slot 0 only; slots 1 and 2 take the hiding branch of the card setup.
  EXPECT_FALSE(Card(1).GetObject().ActiveSelf());
  EXPECT_FALSE(Card(2).GetObject().ActiveSelf());
  EXPECT_FALSE(The(items->m_ShowArenaButton).ActiveSelf()) << "the small offer has no flip buttons";
  EXPECT_EQ(LastHand(), Expected(Card(0).GetObject().GetTransform().Position())) << "the hand points at card 0";

  // The opening has already logged a hand position, so the next check compares against this count
  // instead of against zero.
  const std::size_t handMoves = h.GetJournal().Count("tutorial.ui", "hand click");
  engine::PointerEvent right;
  right.button = engine::PointerButton::Right;
  // Called on the card directly because `Click` has no way to name another button.
  Card(0).OnPointerClick(right);
  EXPECT_FALSE(Card(0).m_Selected) << "a right click does not select";
  EXPECT_EQ(h.GetJournal().Count("tutorial.ui", "hand click"), handMoves + 1) << "but it moves the hand";

  Click(Card(0).GetObject());
  EXPECT_TRUE(Card(0).m_Selected);
  EXPECT_EQ(Count(Sounds(), SoundId::CLICK_ITEM), 1);
  EXPECT_EQ(LastHand(), Expected(Portrait(0, 1).GetObject().GetTransform().Position()))
      << "the hand moves to card 0's second portrait";
  Settle();
  ui_testing::ScreenDriver(h).Snapshot("item_choice_selected");

  const Raid::CharacterPtr hero = Portrait(0, 1).m_Character;
  ASSERT_NE(hero, nullptr);
  Click(Portrait(0, 1).GetObject());
  EXPECT_TRUE(Playing(Card(0), Anim::SELECTED));
  // The two hidden cards are included: they were given their slot ids when the offer opened, and
  // the lock reaches them as well.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(Card(i).m_AnimPlayed) << "card " << i << " is locked";
  EXPECT_TRUE(game_->m_PlayerIsChoosingPower) << "sent only when the chosen sequence ends";
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "hero pick card=0 hero=" + hero->m_Id + " accepted"), 1u);

  // Waits for the power step itself to end, which happens after the chosen sequence, with ten
  // seconds as the limit.
  ASSERT_TRUE(h.StepUntil([&] { return !phase.IsRunning(); }, 200));
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "choice sent power=power_0002 target=" + hero->m_Id), 1u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Card(i).m_AnimPlayed) << "card " << i << " is free again";
  EXPECT_EQ(LastField("fight", "power", "chosen"), "power_0002");
  EXPECT_EQ(LastField("fight", "power", "target"), hero->m_Id);
  const Raid::Simulator& simulator = *game_->m_Simulator;
  // Builds the hand-over from the attempted actions, where power and target are positions in lists
  // rather than ids. The only offered power has index 0.
  const Raid::ServerActions handOver = simulator.BuildServerActions(simulator.m_PlayerAttemptedActions, false);
  ASSERT_TRUE(handOver.powers.has_value());
  ASSERT_EQ(handOver.powers->size(), 1u);
  // The expected target is the hero's position among all stage characters, so it is found by
  // search instead of being assumed to equal the portrait's number.
  const auto stage = std::find(simulator.m_StageCharacters.begin(), simulator.m_StageCharacters.end(), hero);
  EXPECT_EQ(handOver.powers->front().power, 0) << "the index of the offered selection";
  EXPECT_EQ(handOver.powers->front().target, stage - simulator.m_StageCharacters.begin()) << "the target's index";
  ASSERT_TRUE(simulator.m_PowerChosen.has_value());
  EXPECT_EQ(simulator.m_PowerChosen->m_PowerDefId, std::optional<std::string>("power_0002"));
  EXPECT_EQ(simulator.m_PowerTargetChosen, hero) << "the power and its hero reached the simulator";
  // The closing has lowered the flag and hidden the cards.
  EXPECT_FALSE(items->m_ShowingItems) << "the choice closed";
  EXPECT_FALSE(Card(0).GetObject().ActiveSelf());
  EXPECT_GE(h.GetJournal().Count("tutorial.ui", "hand hidden"), 1u);
}

// The row of heroes under the cards: the offer's opening sets its
// portraits up; a portrait before any card is chosen says so; once a card
// is selected its power goes to the portrait's hero and the choice ends.
TEST_F(ItemChoice, TheHeroRowGivesTheSelectedCardsPowerToItsHero) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_0002"});
  // The row's portraits follow the order of this list, so slot 1 stands for `heroes[1]` in the
  // last check.
  const std::vector<Raid::CharacterPtr> heroes = Side(true);
  ASSERT_GE(heroes.size(), 2u);
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "target portraits heroes=" + heroes[0]->m_Id + ":open"), 1u)
      << "set up as the offer opened";
  const engine::Object& row =
      The(The(items->m_ContainerPowersUI).FindChild(fight::ItemVisualizationControls::kTargetRow));
  // The name is the prefix plus the slot, "Portrait1", counted from zero, so this is the second
  // hero.
  const engine::Object& second = The(row.FindChild(std::string(fight::ItemVisualizationControls::kPortrait) + "1"));

  Click(second);
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "target portrait slot=1 before a power"), 1u);
  // The early click was only noted; the power step still waits for a choice.
  EXPECT_TRUE(game_->m_PlayerIsChoosingPower);

  // Card 1 is used rather than card 0 so that a row which took the first power by default would
  // fail the checks below.
  Click(Card(1).GetObject());
  ASSERT_TRUE(game_->m_PowerChosen.has_value()) << "the selected card's power is the chosen one";
  EXPECT_EQ(game_->m_PowerChosen->m_PowerDefId, std::optional<std::string>("power_0002"));
  Click(second);
  ASSERT_TRUE(h.StepUntil([&] { return !phase.IsRunning(); }, 200));
  ASSERT_TRUE(game_->m_Simulator->m_PowerChosen.has_value());
  EXPECT_EQ(game_->m_Simulator->m_PowerChosen->m_PowerDefId, std::optional<std::string>("power_0002"));
  EXPECT_EQ(game_->m_Simulator->m_PowerTargetChosen, heroes[1]);
}

// Checks that at most one card stays selected: picking card 1 releases card 0 in the same click,
// and clicking the selected card again leaves none selected.
TEST_F(ItemChoice, SelectingSwappingAndDeselectingCards) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_0002", "power_0003"});
  EXPECT_EQ(h.GetJournal().Count("tutorial.ui", "hand click"), 0u) << "no hand outside the small first offer";
  Click(Card(0).GetObject());
  ASSERT_TRUE(Card(0).m_Selected);
  EXPECT_TRUE(The(Card(0).m_PowerChoices).ActiveSelf());
  // Drops the sound of the first selection, so the count after the swap covers that click alone.
  Sounds();
  Click(Card(1).GetObject());
  EXPECT_TRUE(Card(1).m_Selected);
  EXPECT_FALSE(Card(0).m_Selected) << "one click selects card 1 and deselects card 0";
  EXPECT_FALSE(The(Card(0).m_PowerChoices).ActiveSelf());
  EXPECT_EQ(Count(Sounds(), SoundId::CLICK_ITEM), 1);
  // Lets card 1's portraits finish opening before the card is clicked again.
  Settle();
  Click(Card(1).GetObject());
  EXPECT_FALSE(Card(1).m_Selected) << "clicking the selected card deselects it";
  EXPECT_FALSE(The(Card(1).m_PowerChoices).ActiveSelf());
  EXPECT_FALSE(The(Card(1).m_ChoicesGroup).BlocksHits()) << "its portraits stop catching the pointer";
  // Deselecting makes no selection sound; `Sounds` was last read after the swap, so this covers
  // the second click on card 1.
  EXPECT_EQ(Count(Sounds(), SoundId::CLICK_ITEM), 0);
  engine::PointerEvent right;
  right.button = engine::PointerButton::Right;
  Card(2).OnPointerClick(right);
  EXPECT_FALSE(Card(2).m_Selected) << "a right click does nothing on the card";
}

// Covers a hover cut short, a hover left to finish, and a hover over a selected card, which must
// change nothing.
TEST_F(ItemChoice, HoverGrowsAnUnselectedCardOnlyAndStopsAtOnceOnLeaving) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_0002"});
  EXPECT_FALSE(Card(2).GetObject().ActiveSelf()) << "two powers: card 2 is hidden";
  engine::Object& grown = The(Card(0).m_CardTransform);
  Hover(Card(0).GetObject());
  EXPECT_EQ(Count(Sounds(), SoundId::HOVER_ITEM), 1);
  // Shorter than the 0.1 seconds the growth takes, so the pointer leaves while the card is still
  // growing.
  h.StepFor(0.03f);
  Leave();
  EXPECT_FALSE(Card(0).m_IsHovered);
  EXPECT_EQ(grown.GetTransform().LocalScale().x, 1.0f) << "leaving before 0.1 s resets the scale at once";
  EXPECT_EQ(grown.GetTransform().LocalScale().z, 0.0f) << "the depth factor is 0";
  Hover(Card(0).GetObject());
  // Three times the growth's length, so the card has reached its full scale.
  h.StepFor(0.3f);
  EXPECT_FLOAT_EQ(grown.GetTransform().LocalScale().x, ItemCardHandler::kGrownScale);
  Leave();
  Click(Card(0).GetObject());
  // The hover before has left the card with a depth factor of 0, the state in which it must still
  // be hit by the pointer.
  EXPECT_TRUE(Card(0).m_Selected) << "a card flattened to a zero depth still takes the pointer";
  Sounds();
  // The pointer has to leave and come back, as it is still over the card from the click and would
  // not enter it anew.
  Leave();
  Hover(Card(0).GetObject());
  h.StepFor(0.3f);
  EXPECT_EQ(Count(Sounds(), SoundId::HOVER_ITEM), 0) << "a selected card neither sounds";
  EXPECT_EQ(grown.GetTransform().LocalScale().x, 1.0f) << "nor grows";
}

// Cards 1 and 2 are not shown for a single power, yet they must lock with card 0 and be released
// after the send, so that no card stays locked afterwards.
TEST_F(ItemChoice, AnOfferOfOnePowerStillLocksTheHiddenCardsUntilTheSend) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001"});
  Click(Card(0).GetObject());
  Settle();
  Click(Portrait(0, 0).GetObject());
  EXPECT_TRUE(Card(1).m_AnimPlayed);
  EXPECT_TRUE(Card(2).m_AnimPlayed);
  EXPECT_FALSE(The(Card(0).m_PowerChoices).ActiveSelf()) << "the chosen card's portraits close";
  // A second click on a selected card would normally deselect it, so an unchanged `m_Selected`
  // proves that the lock held.
  Click(Card(0).GetObject());
  EXPECT_TRUE(Card(0).m_Selected) << "a locked card ignores clicks: it stays as it was";
  ASSERT_TRUE(h.StepUntil([&] { return !phase.IsRunning(); }, 200));
  EXPECT_FALSE(Card(1).m_AnimPlayed);
  EXPECT_FALSE(Card(2).m_AnimPlayed);
}

// Hiding through `ShowPowersUI` turns the card's alpha to 0 and stops its hits but keeps the
// card's state, so the selection is still there when it is shown again.
TEST_F(ItemChoice, ShowingAndHidingKeepsSelectionAndLocks) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_0002", "power_0003"});
  Click(Card(1).GetObject());
  items->ShowPowersUI(false);
  EXPECT_EQ(The(Card(1).m_CardGroup).GetAlpha(), 0.0f);
  EXPECT_FALSE(The(Card(1).m_ChoicesGroup).BlocksHits());
  items->ShowPowersUI(true);
  EXPECT_TRUE(Card(1).m_Selected);
  EXPECT_FALSE(Card(1).m_AnimPlayed);
  EXPECT_EQ(The(Card(1).m_CardGroup).GetAlpha(), 1.0f);
  EXPECT_TRUE(The(Card(1).m_ChoicesGroup).BlocksHits()) << "showing turns the portraits' hits on";
  // The offer is open, so this flip turns `m_PowerChoiceOpen` to false, and the
  // `ShowPowersUI(true)` that follows returns at once.
  items->OnShowItemsButtonClicked();
  EXPECT_FALSE(The(items->m_ContainerPowersUI).ActiveSelf()) << "the arena in front";
  items->ShowPowersUI(true);
  EXPECT_FALSE(The(items->m_ContainerPowersUI).ActiveSelf()) << "no effect while the arena is in front";
  items->OnShowItemsButtonClicked();
  EXPECT_TRUE(The(items->m_ContainerPowersUI).ActiveSelf()) << "two flips return";
}

TEST_F(ItemChoice, PortraitsFollowWhoMayTakeAnItem) {
  // The rows stand on both sides of each limit: against the environment two items still leave room
  // and three do not, while against another player a single item already greys the portrait.
  const struct {
    const char* name;
    const char* raid;
    Raid::SimulationType type;
    int items;
    bool greyed;
  } cases[] = {
      {"against the environment, two items", "raid_0001", Raid::SimulationType::RAID_PVE, 2, false},
      {"against the environment, three items", "raid_0001", Raid::SimulationType::RAID_PVE, 3, true},
      {"player against player, one item", "raid_0004", Raid::SimulationType::PVP, 1, true},
      {"player against player, none", "raid_0004", Raid::SimulationType::PVP, 0, false},
  };
  for (const auto& c : cases) {
    // Each case starts a new match and builds a new part, so `items` and the portrait must be read
    // after this call.
    Offer(c.raid, c.type, {"power_0002"}, 3, c.items);
    CharPowerSelector& portrait = Portrait(0, 0);
    EXPECT_EQ(portrait.m_Character, Side(true).front()) << c.name;
    EXPECT_EQ(portrait.m_AlreadyPicked, c.greyed) << c.name;
  }
}

// Puts a full hero and a free one side by side on the same card, so the refusal and the acceptance
// are seen under the same conditions.
TEST_F(ItemChoice, APortraitLightsAndPicksOnlyForAHeroThatMayTakeAnItem) {
  // The first hero carries the most a match against the environment allows.
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0002", "power_0003"}, 3, 3);
  Click(Card(0).GetObject());
  Settle();
  Sounds();
  CharPowerSelector& full = Portrait(0, 0);
  ASSERT_TRUE(full.m_AlreadyPicked);
  EXPECT_EQ(The(full.m_Sprite).GetColor(), CharPowerSelector::kAlreadyPicked);
  EXPECT_EQ(The(full.m_Border).GetColor(), CharPowerSelector::kAlreadyPicked);
  Hover(full.GetObject());
  EXPECT_FALSE(The(full.m_Highlight).GetObject().ActiveSelf()) << "no highlight on a full hero";
  EXPECT_EQ(Count(Sounds(), SoundId::ITEMS_TARGET_HERO), 0) << "nor a sound";
  // The pointer is tracked apart from the permission to pick: entering the greyed portrait sets
  // this, and leaving clears it again.
  EXPECT_TRUE(Card(0).m_CharPowerSelected) << "the card still knows the pointer is on a portrait";
  Click(full.GetObject());
  // The lock starts only with an accepted pick, so a refused one leaves the card free for another
  // portrait.
  EXPECT_FALSE(Card(0).m_AnimPlayed) << "a full hero is refused";
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "hero pick card=0 hero=" + full.m_Character->m_Id + " refused"), 1u);
  Leave();
  EXPECT_FALSE(Card(0).m_CharPowerSelected);

  CharPowerSelector& free = Portrait(0, 1);
  EXPECT_EQ(The(free.m_Sprite).GetColor(), CharPowerSelector::kPickable);
  Hover(free.GetObject());
  EXPECT_TRUE(The(free.m_Highlight).GetObject().ActiveSelf());
  EXPECT_EQ(Count(Sounds(), SoundId::ITEMS_TARGET_HERO), 1);
  engine::PointerEvent right;
  right.button = engine::PointerButton::Right;
  free.OnPointerClick(right);
  // Being locked is the sign that the pick was accepted.
  EXPECT_TRUE(Card(0).m_AnimPlayed) << "a right click picks as a left one does";
  EXPECT_FALSE(The(free.m_Highlight).GetObject().ActiveSelf());
  EXPECT_EQ(Count(Sounds(), SoundId::ITEM_SELECT_HERO), 1);
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "choice sent"), 0u)
      << "an item card's portrait waits for the card's sequence, it never sends as a 3D card's does";
  // Reuses the right-button event, since which button it names plays no part in leaving.
  free.OnPointerExit(right);
  EXPECT_FALSE(The(free.m_Highlight).GetObject().ActiveSelf()) << "leaving hides the highlight again";
  EXPECT_FALSE(Card(0).m_CharPowerSelected);

  // Bound again to a hero that may take one: white and pickable.
  full.Setup(Card(0), Side(true)[1], false);
  // Setting the portrait up again works the greying out anew from the new hero, so nothing of the
  // full hero remains.
  EXPECT_FALSE(full.m_AlreadyPicked);
  EXPECT_EQ(The(full.m_Sprite).GetColor(), CharPowerSelector::kPickable);
  // Set up from an item card, the portrait has no 3D card bound to it.
  EXPECT_EQ(full.m_PowerCard3D.Get(), nullptr);
}

TEST_F(ItemChoice, PortraitsBeyondThePlayersHeroesAreHidden) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0002"});
  const std::size_t heroes = Side(true).size();
  for (std::size_t i = 0; i < Card(0).m_ChoiceButtons.size(); ++i) {
    // Portraits and heroes share an index, so with two heroes portraits 0 and 1 are shown and the
    // later ones are hidden.
    EXPECT_EQ(Portrait(0, i).GetObject().ActiveSelf(), i < heroes) << "portrait " << i;
  }
}

// The unknown id sits in the middle on purpose: the powers around it must keep their slots, so
// power 2 stays on card 2 instead of moving up to card 1.
TEST_F(ItemChoice, APowerWithoutDefinitionIsLeftOutAndTheOfferGoesOn) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_9999", "power_0003"});
  EXPECT_TRUE(Card(0).GetObject().ActiveSelf());
  EXPECT_FALSE(Card(1).GetObject().ActiveSelf());
  EXPECT_TRUE(Card(2).GetObject().ActiveSelf());
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "no power definition 'power_9999'"), 1u);
  Click(Card(2).GetObject());
  EXPECT_TRUE(Card(2).m_Selected);
}

// The choice is normally sent when the chosen sequence ends, so a card with no sequence must still
// go on to the send and release its lock.
TEST_F(ItemChoice, ACardWithoutItsSequencesStillLocksAndUnlocks) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_0002"});
  // Cleared after the offer opened, so the opening is not affected and only the pick finds no
  // sequence.
  Card(0).m_Anims.clear();
  Click(Card(0).GetObject());
  Settle();
  Click(Portrait(0, 0).GetObject());
  EXPECT_EQ(h.GetJournal().Count("fight.powers", "card 0 has no SELECTED sequence"), 1u);
  ASSERT_TRUE(h.StepUntil([&] { return !phase.IsRunning(); }, 200));
  EXPECT_FALSE(Card(0).m_AnimPlayed);
  EXPECT_EQ(LastField("fight", "power", "chosen"), "power_0001");
}

// Starts the opening on the manager itself, without the controller's power step, to look at the
// moment the 3D cards are switched on.
TEST_F(ItemChoice, OpeningAnOfferMakesTheFights3DCardsInteractable) {
  StartMatch("raid_0001", Raid::SimulationType::RAID_PVE);
  engine::Object& canvasObject = h.GetEngine().CreateObject("PowersCanvas");
  canvasObject.Add<engine::Canvas>();
  items = &fight::BuildItemVisualizationLayout(canvasObject,
                                               fight::FindItemVisualizationServices(canvasObject.GetEngine()));
  fight_testing::PutOnScreen(*scene_.raidUi, canvasObject);
  const engine::Object& made = The(h.GetEngine().GetTemplates().Get(fight::PowerCardTemplates::kPowerCard3D));
  PowerCard3DHandler& card = The(h.GetEngine().Instantiate(made).Get<PowerCard3DHandler>());
  // The list is optional in the layout and is empty here, so the test adds its own card.
  items->m_PowerCards3D.emplace_back(&card);
  ASSERT_FALSE(card.m_Interactable);
  engine::TaskHandle open = engine::StartTask(*items, items->SetupAndShowItemCards({Offered("power_0001")}, false));
  // One second into a two-second opening, so the task is still waiting.
  h.StepFor(ItemVisualizationManager::kOpenSeconds * 0.5f);
  EXPECT_FALSE(card.m_Interactable) << "not while the offer opens";
  // Two more seconds bring the total to three, past the end of the opening.
  h.StepFor(ItemVisualizationManager::kOpenSeconds);
  EXPECT_FALSE(open.IsRunning());
  EXPECT_TRUE(card.m_Interactable);
  EXPECT_TRUE(items->m_PowerChoiceOpen);
}

// Runs a known and an unknown id through the same steps. The unknown one must end by itself
// without showing the panel or playing its sound.
TEST_F(ItemChoice, TheOpponentsChoiceShowsItsCardUntilItsSequenceEnds) {
  const struct {
    const char* name;
    const char* id;
    bool shown;
  } cases[] = {
      {"a known power", "power_0005", true},
      {"an id without definition", "power_9999", false},
  };
  for (const auto& c : cases) {
    StartMatch("raid_0004", Raid::SimulationType::PVP);
    engine::Object& canvasObject = h.GetEngine().CreateObject("PowersCanvas");
    canvasObject.Add<engine::Canvas>();
    items = &fight::BuildItemVisualizationLayout(canvasObject,
                                                 fight::FindItemVisualizationServices(canvasObject.GetEngine()));
    h.SetFrameTime(0.05f);
    Sounds();
    // The power step is not involved: the opponent's choice is shown by this one task.
    engine::TaskHandle show = engine::StartTask(*items, items->ShowEnemyChosenItem(c.id));
    // One frame is enough for both outcomes: the panel is up with its sound played, or the task
    // has already returned.
    h.Step();
    ChosenEnemyItemHandler& panel = The(items->m_PowerEnemyChosen);
    EXPECT_EQ(panel.GetObject().ActiveSelf(), c.shown) << c.name;
    EXPECT_EQ(Count(Sounds(), SoundId::ENEMY_ITEM_SHOWN), c.shown ? 1 : 0) << c.name;
    if (c.shown) {
      // Compares addresses, so the card must hold the very definition of the game data and not a
      // copy of it.
      EXPECT_EQ(The(panel.m_PowerCardHandler).m_PowerDef, &GameUtils::GameData().GetPowerById(c.id)) << c.name;
      EXPECT_TRUE(show.IsRunning()) << c.name << ": waits for its sequence";
    }
    // One hundred frames are five seconds, well past the 1.6 seconds the chosen power is held. For
    // the unknown id the task has already ended.
    EXPECT_TRUE(h.StepUntil([&] { return !show.IsRunning(); }, 100)) << c.name << ": the sequence's end goes on";
    EXPECT_FALSE(panel.GetObject().ActiveSelf()) << c.name;
    EXPECT_FALSE(items->m_EnemyChosenAnimPlaying) << c.name;
  }
}

// Measures real screen rectangles with a card selected, because its portraits have to fit on the
// screen as well.
TEST_F(ItemChoice, TheOfferAndItsPortraitsFitEveryScreen) {
  // Two sizes of the same shape, one wider desktop and one wide mobile screen, so both scaling and
  // shape are covered.
  const struct {
    int width;
    int height;
    bool mobile;
  } screens[] = {{1920, 1080, false}, {1280, 720, false}, {2560, 1080, false}, {2400, 1080, true}};
  for (const auto& screen : screens) {
    // Device kind and screen size are set before the offer, because the part is built inside
    // `Offer`.
    slots_.orientation.mobile = screen.mobile;
    h.SetScreen(screen.width, screen.height);
    Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_0002", "power_0003"});
    Click(Card(1).GetObject());
    Settle();
    const std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const auto inside = [&](const engine::Rect& r) {
      // The screen's rectangle starts at zero, so its width and height serve as the right and
      // bottom limits. Touching an edge still counts as inside.
      return r.x >= whole.x && r.y >= whole.y && r.x + r.width <= whole.width && r.y + r.height <= whole.height;
    };
    std::vector<engine::Rect> cards;
    for (std::size_t i = 0; i < 3; ++i) {
      const engine::Rect rect = The(Card(i).GetObject().Get<engine::RectNode>()).ScreenRect();
      EXPECT_TRUE(inside(rect)) << name << " card " << i;
      if (!cards.empty()) {
        // The left edge of a card may touch the right edge of the one before but not cross it;
        // this also fixes the order of the slots from left to right.
        EXPECT_GE(rect.x, cards.back().x + cards.back().width) << name << ": cards side by side";
      }
      cards.push_back(rect);
    }
    for (const engine::Ref<engine::Object>* part : {&items->m_TextChoosePower, &items->m_ShowArenaButton}) {
      EXPECT_TRUE(inside(The(The(*part).Get<engine::RectNode>()).ScreenRect())) << name << " " << The(*part).Name();
    }
    // Stops at the number of heroes, since portraits beyond them are hidden.
    for (std::size_t i = 0; i < Side(true).size(); ++i) {
      const engine::Rect portrait = The(Portrait(1, i).GetObject().Get<engine::RectNode>()).ScreenRect();
      EXPECT_TRUE(inside(portrait)) << name << " portrait " << i;
    }
    // Gives names such as "item_choice_2400x1080_mobile", so each screen keeps its own picture.
    ui_testing::ScreenDriver(h).Snapshot("item_choice_" + name + (screen.mobile ? "_mobile" : ""));
  }
}

// Compares whole lines in order, so a change to the wording or to the sequence of these journal
// entries shows up here.
TEST_F(ItemChoice, TheJournalTellsTheChoiceStepByStep) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_0002"});
  Hover(Card(0).GetObject());
  Click(Card(0).GetObject());
  Click(Card(1).GetObject());
  Settle();
  const Raid::CharacterPtr hero = Portrait(1, 2).m_Character;
  ASSERT_NE(hero, nullptr);
  Click(Portrait(1, 2).GetObject());
  ASSERT_TRUE(h.StepUntil([&] { return !phase.IsRunning(); }, 200));
  std::vector<std::string> told;
  for (const engine::JournalEntry& line : h.GetJournal().Find("fight.powers")) {
    // Keeps three kinds of line by how they begin; others on the channel, such as the offer
    // itself, are left out of the comparison.
    if (line.text.rfind("card ", 0) == 0 || line.text.rfind("hero pick", 0) == 0 ||
        line.text.rfind("choice sent", 0) == 0) {
      told.push_back(line.text);
    }
  }
  // Hidden card 2 is locked and unlocked with the others.
  const std::vector<std::string> expected = {
      "card 0 hover",
      "card 0 select",
      "card 0 deselect",
      "card 1 select",
      "hero pick card=1 hero=" + hero->m_Id + " accepted",
      "card 0 lock",
      "card 1 lock",
      "card 2 lock",
      "choice sent power=power_0002 target=" + hero->m_Id,
      "card 0 unlock",
      "card 1 unlock",
      "card 2 unlock",
  };
  // The order carries the rules: the old card is deselected before the new one is selected, the
  // cards lock right after the pick, and they unlock only after the choice was sent. The click on
  // card 1 leaves no hover line.
  EXPECT_EQ(told, expected);
}

// Checks the seat from both sides: filled while the manager exists, and empty once its component
// has been removed.
TEST_F(ItemChoice, TheOfferFillsItsSlotWhileItLives) {
  Offer("raid_0001", Raid::SimulationType::RAID_PVE, {"power_0001", "power_0002", "power_0003"});
  // The item cards, the 3D cards and the controller reach it through it.
  EXPECT_EQ(fight::PowerOfferSlot(h.GetEngine()).Get(), items);
  Click(Card(0).GetObject());
  Click(Card(1).GetObject());
  EXPECT_FALSE(Card(0).m_Selected) << "selecting a card walks the offer's cards";
  EXPECT_TRUE(Card(1).m_Selected);

  // Taken before the removal, because `Card` goes through `items`, which no longer exists
  // afterwards.
  ItemCardHandler& second = Card(1);
  ItemCardHandler& third = Card(2);
  // Removes the component alone; the cards stay in the scene and can still be clicked.
  items->GetObject().Remove(*items);
  // The manager is gone, so the fixture's pointer is reset instead of being left dangling.
  items = nullptr;
  h.Step();
  EXPECT_EQ(fight::PowerOfferSlot(h.GetEngine()).Get(), nullptr);
  // Without an offer a card selects itself alone.
  Click(third.GetObject());
  // Card 1 was selected before the removal. Deselecting the others needs the offer's list of
  // cards, so without it both stay selected.
  EXPECT_TRUE(third.m_Selected);
  EXPECT_TRUE(second.m_Selected) << "no offer walks the other cards";
}

}  // namespace

}  // namespace fight
