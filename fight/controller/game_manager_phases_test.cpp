/*
 * Runs the controller's separate input phases one at a time: mulligan, power offer, starter powers
 * and perk shop. Each test starts a match, prepares the simulator or the playback snapshot, and
 * starts the phase as a task or through the playback queue. It then acts as the player would, or
 * lets time, autoplay or a surrender end the wait. The outcome is read from the simulator's fields
 * and from the log, whose "by" field tells which way a phase ended. Table cases share one body,
 * and each begins a match of its own so that choices don't carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/time/server_now.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/raid_shop_handler.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/screen/equipped_power_slot_handler.h"
#include "fight/screen/power_assignation_layout.h"
#include "fight/screen/power_assignation_manager.h"
#include "fight/screen/raid_screen_links.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/testing/detail_popups.h"
#include "fight/testing/fight_fixture.h"
#include "fight/testing/gameplay_scene.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/replay.h"
#include "sim/match/round_inputs.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/kit/layout_kit.h"
#include "ui/testing/screen_driver.h"

namespace {

using Raid::SimulationType;

class GameManagerPhases : public fight_testing::FightFixture {
 protected:
  // Deadlines are set on the server clock in milliseconds: InputEndsIn(2.0f) puts the round's end
  // 2000 ms after this value.
  std::int64_t Now() { return ServerNowMs(h.GetEngine()); }
  // The input time of a matchmade round ends `seconds` from now.
  void InputEndsIn(float seconds) { game_->m_RoundTimerEndMs = Now() + static_cast<std::int64_t>(seconds * 1000.0f); }
  // The perk shop on a canvas of its own, a copy of its registered
  // template as the fight screen places it.
  fight::RaidShopHandler& AddShop() {
    engine::Object& canvas = h.GetEngine().CreateObject("ShopCanvas");
    canvas.Add<engine::Canvas>();
    // The templates must be registered before Place can copy the shop from them.
    fight::RegisterRaidWidgetTemplates(h.GetEngine());
    fight::RaidShopHandler& shop = engine::testing::The(ui::kit::Place<fight::RaidShopHandler>(
        canvas, fight::RaidWidgetTemplates::kRaidShop, fight::RaidShopControls::kRoot, {0.0f, 0.0f}, false));
    fight_testing::PutOnScreen(*scene_.raidUi, canvas);
    return shop;
  }
};

TEST_F(GameManagerPhases, TheMulliganHandsOverTheLastConfirmedChoiceOrNone) {
  enum class Act { Confirm, EmptyConfirm, Nothing, Autoplay };
  const struct {
    const char* name;
    Act act;
    const char* by;
    bool chosen;
  } cases[] = {
      {"a confirmed card", Act::Confirm, "choice", true},
      {"the time runs out", Act::Nothing, "timeout", false},
      {"an empty confirmation keeps waiting", Act::EmptyConfirm, "timeout", false},
      {"autoplay chooses none", Act::Autoplay, "autoplay", false},
  };
  for (const auto& c : cases) {
    StartMatch("raid_0004", SimulationType::PVP);
    h.SetFrameTime(0.1f);
    // The cards of all the heroes are pooled, and the first two become the mulligan options. The
    // size check below guards both indexes.
    Raid::SkillList hand;
    for (const Raid::CharacterPtr& hero : Side(true)) {
      for (const Raid::SkillPtr& card : hero->m_Hand) {
        if (card != nullptr) hand.push_back(card);
      }
    }
    ASSERT_GE(hand.size(), 2u);
    game_->m_Simulator->m_MulliganOptionsPlayer1 = std::vector<Raid::SkillPtr>{hand[0], hand[1]};
    game_->m_Simulator->m_MulliganChoice = nullptr;
    // Autoplay is set before the phase starts, so this case covers a phase that finds it already
    // on.
    game_->m_Autoplay = c.act == Act::Autoplay;
    InputEndsIn(2.0f);
    engine::TaskHandle phase = engine::StartTask(*game_, game_->RequestPlayerMulliganInput());
    h.Step(2);
    // The second option is confirmed, so a phase that simply took the first one would fail.
    if (c.act == Act::Confirm) game_->ConfirmMulligan(*hand[1]->m_SkillDefId);
    if (c.act == Act::EmptyConfirm) {
      // An empty id is refused with a message and the phase waits on, which is why this case ends
      // by timeout like the one without any act.
      game_->ConfirmMulligan("");
      h.Step(2);
      EXPECT_TRUE(phase.IsRunning()) << c.name;
      EXPECT_EQ(LastField("fight.screen", "refused", "text"), "MAIN_MENU/TID_TEXT_CHOOSE_SKILL") << c.name;
    }
    // Three seconds outlast the two-second deadline, so phases still waiting run into it here.
    h.StepFor(3.0f);
    EXPECT_FALSE(phase.IsRunning()) << c.name;
    EXPECT_EQ(LastField("fight", "mulligan", "by"), c.by) << c.name;
    // Where nothing was chosen the log must hold an empty choice, not the first option.
    EXPECT_EQ(LastField("fight", "mulligan", "choice"), c.chosen ? *hand[1]->m_SkillDefId : "") << c.name;
  }
}

TEST_F(GameManagerPhases, AMulliganWithoutOptionsGoesOnAtOnce) {
  StartMatch("raid_0004", SimulationType::PVP);
  game_->m_Simulator->m_MulliganOptionsPlayer1.reset();
  game_->m_Simulator->m_MulliganOptionsPlayer2.reset();
  engine::TaskHandle phase = engine::StartTask(*game_, game_->RequestPlayerMulliganInput());
  // Checked without a step in between: with no options for either player the task must finish
  // inside StartTask, before it first waits.
  EXPECT_FALSE(phase.IsRunning());
  EXPECT_FALSE(game_->m_WaitingForMulligan);
  // Skipping the phase writes no result line, in contrast to a timeout, which logs an empty
  // choice.
  EXPECT_EQ(Lines("fight", "mulligan"), 0u);
}

TEST_F(GameManagerPhases, ThePowerOfferHandsOverTheChoiceOrNothing) {
  enum class Act { Choose, Nothing, Autoplay, NoSelection };
  const struct {
    const char* name;
    Act act;
    const char* by;
    bool power;
  } cases[] = {
      {"a power chosen", Act::Choose, "choice", true},
      {"the time runs out", Act::Nothing, "timeout", false},
      {"autoplay takes none", Act::Autoplay, "autoplay", false},
      {"nothing offered", Act::NoSelection, "", false},
  };
  for (const auto& c : cases) {
    StartMatch("raid_0004", SimulationType::PVP);
    h.SetFrameTime(0.1f);
    Raid::Power offered;
    offered.m_PowerDefId = "power_0001";
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    // For the last case the selection stays unset, which differs from an empty list: the phase
    // then logs its complaint and has nothing to wait for.
    if (c.act != Act::NoSelection) snapshot->m_RandomPowerSelection = std::vector<Raid::Power>{offered};
    // The phase takes the offer from the playback's current snapshot, so this has to be in place
    // before the task starts.
    playback_->m_CurrentSnapshot = snapshot;
    game_->m_Autoplay = c.act == Act::Autoplay;
    InputEndsIn(2.0f);
    engine::TaskHandle phase = engine::StartTask(*game_, game_->RequestPlayerPowerInput());
    h.Step(2);
    if (c.act == Act::Choose) {
      // As the power card view ends the choice.
      game_->SelectPower(offered);
      game_->m_ChosenTargetForPower = Side(true).front();
      // Clearing this flag ends the wait, so the power and its target must both be set by the time
      // the task next runs.
      game_->m_PlayerIsChoosingPower = false;
    }
    h.StepFor(3.0f);
    EXPECT_FALSE(phase.IsRunning()) << c.name;
    EXPECT_FALSE(game_->m_PlayerIsChoosingPower) << c.name;
    EXPECT_EQ(LastField("fight", "power", "chosen"), c.power ? "power_0001" : "") << c.name;
    EXPECT_EQ(LastField("fight", "power", "target"), c.power ? Side(true).front()->m_Id : "") << c.name;
    EXPECT_EQ(LastField("fight", "power", "by"), c.by) << c.name;
    // The complaint must appear once when nothing was offered and not at all in the other cases,
    // so a timeout isn't mistaken for a missing offer.
    EXPECT_EQ(Lines("game", "Requesting to select a power, but there's no selection of powers to choose from"),
              c.act == Act::NoSelection ? 1u : 0u)
        << c.name;
  }
}

TEST_F(GameManagerPhases, TheStarterPowerGridKeepsEmptySlotsUnlessTheMatchWasGivenUp) {
  const struct {
    const char* name;
    std::vector<std::string> starters;
    bool surrender;
    bool grid;
  } cases[] = {
      {"assigned", {"power_0001", "power_0002"}, false, true},
      {"given up meanwhile", {"power_0001", "power_0002"}, true, false},
      {"no starter powers", {}, false, false},
  };
  for (const auto& c : cases) {
    StartMatch("raid_0001", SimulationType::RAID_PVE);
    engine::Object& canvas = h.GetEngine().CreateObject("StarterCanvas");
    canvas.Add<engine::Canvas>();
    fight::PowerAssignationManager& powers =
        fight::BuildPowerAssignationLayout(canvas, fight::FindRaidScreenServices(h.GetEngine()).powers);
    game_->m_PowerAssignationManager = &powers;
    game_->m_Simulator->m_SimBoard->m_StarterPowerIds = c.starters;
    // The grid is cleared first, so one found after the phase must have been handed over by it.
    game_->m_Simulator->m_RaidPowersAssignation.reset();
    engine::TaskHandle step = engine::StartTask(*game_, game_->RequestPlayerInitialRaidPowerInput());
    h.Step(3);
    if (!c.starters.empty()) {
      // The first power to the first hero, the second to the third hero's
      // second slot after its first was filled and emptied again.
      EXPECT_TRUE(powers.AddPowerToHero(0, "power_0001")) << c.name;
      // This power is a placeholder: it takes the third hero's first slot so that the next one
      // lands in the second. It is accepted although it isn't among the starters.
      EXPECT_TRUE(powers.AddPowerToHero(2, "power_0003")) << c.name;
      EXPECT_TRUE(powers.AddPowerToHero(2, "power_0002")) << c.name;
      // Emptying the first slot leaves the hero with a gap followed by power_0002, the layout that
      // the grid check below needs.
      powers.SlotHandlersOf(2)[0].Get()->Setup(std::nullopt);
    }
    // The surrender is set before the confirmation, so both are there when the phase resumes; the
    // surrender must win and no grid be stored.
    game_->m_Surrender = c.surrender;
    powers.OnConfirmButtonClicked();
    h.Step(3);
    EXPECT_FALSE(step.IsRunning()) << c.name;
    const std::optional<Raid::RaidPowerGrid>& grid = game_->m_Simulator->m_RaidPowersAssignation;
    ASSERT_EQ(grid.has_value(), c.grid) << c.name;
    // The cases without a grid end here, as the checks below read its cells.
    if (!grid) continue;
    using Id = std::optional<std::string>;
    EXPECT_EQ((*grid)[0], (std::array<Id, 3>{"power_0001", std::nullopt, std::nullopt}));
    EXPECT_EQ((*grid)[1], (std::array<Id, 3>{}));
    // The slots held nothing, power_0002, nothing; the grid moves the power to the front and keeps
    // three cells.
    EXPECT_EQ((*grid)[2], (std::array<Id, 3>{"power_0002", std::nullopt, std::nullopt}))
        << "a hero's powers come first, empty cells last";
    // The log lists the same grid with commas between a hero's cells, semicolons between heroes
    // and "-" for an empty cell.
    EXPECT_EQ(Lines("fight.powers", "starter grid sent cells=power_0001,-,-;-,-,-;power_0002,-,-"), 1u);
  }
}

TEST_F(GameManagerPhases, TheRaidShopIsSkippedWithoutGoldOrPerksToPlace) {
  const struct {
    const char* name;
    int gold;
    bool inventory;
    bool shown;
  } cases[] = {
      {"no gold, no perks", 0, false, false},
      {"gold", 50, false, true},
      {"perks to place", 0, true, true},
  };
  for (const auto& c : cases) {
    StartMatch("raid_0001", SimulationType::RAID_PVE);
    AddShop();
    Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
    // Two perks are on offer in every case, so the offer alone doesn't open the shop; gold or an
    // unplaced perk decides.
    board.m_RandomPerkShop = std::vector<Raid::Perk>(2);
    if (c.inventory) board.m_RaidPerksInventory = {"perk_0001"};
    Raid::SimulatorStateSnapshot shop;
    shop.m_State = Raid::SimulatorState::PLAYER_GET_RAID_SHOP_INPUT;
    shop.m_Gold = c.gold;
    // The request goes through the playback queue instead of calling the phase directly, so the
    // test also covers how the state is handed on to the controller.
    playback_->VisualizationRequestOnStateChangeCallback(shop);
    playback_->StartProcessingVisualizationQueueCoroutine();
    h.Step(3);
    // The request is logged even when the shop is skipped, which shows that the state was reached
    // and passed over, not lost.
    EXPECT_EQ(Lines("fight.playback", "request"), 1u) << c.name;
    EXPECT_EQ(Lines("fight.raid", "shop"), c.shown ? 1u : 0u) << c.name;
  }
}

TEST_F(GameManagerPhases, TheClosedShopsMapBecomesTheRoundsPerkActionsAndTheSimulatorsGold) {
  StartMatch("raid_0001", SimulationType::RAID_PVE);
  fight::RaidShopHandler& shop = AddShop();
  // The shop needs the screen's links before the visit begins, since its taps and questions work
  // with the fight around it.
  shop.m_Fight.Fill(scene_.raidUi->GetObject().Add<fight::RaidScreenLinks>(scene_.raidUi->m_Links));
  // Its questions show over the fight screen.
  fight_testing::DetailPopups popups(h);
  ui_testing::ScreenDriver driver(h);
  Raid::Simulator& simulator = *game_->m_Simulator;
  Raid::SimBoard& board = *simulator.m_SimBoard;
  // Owned from an earlier stage: a 20-gold item; offered: items of 30 and 40.
  board.m_Gold = 100;
  board.m_RaidPerksInventory = {"perk_0001"};
  board.m_RandomPerkShop = std::vector<Raid::Perk>{simulator.Database().Perks().At("perk_0003"),
                                                   simulator.Database().Perks().At("perk_0004")};
  engine::TaskHandle visit = engine::StartTask(*game_, game_->RequestPlayerRaidShopInput());
  driver.Step();
  ASSERT_TRUE(shop.Waiting());
  // Buying the 30-gold offer leaves 100 - 30 = 70. The item already owned costs nothing again.
  ASSERT_TRUE(driver.Tap("Offer0/Buy"));
  // Entry0 is the perk owned before and goes to the third hero; Entry1 is the one just bought and
  // goes to the first. The targets are crossed so that a map built in plain order would fail.
  ASSERT_TRUE(driver.Tap("Entry0/Hero"));
  ASSERT_TRUE(driver.Tap("Target2"));
  ASSERT_TRUE(driver.Tap("Entry1/Hero"));
  ASSERT_TRUE(driver.Tap("Target0"));
  ASSERT_TRUE(driver.Tap("CloseShop"));
  // Closing raises a question, and the visit ends after it is answered.
  ASSERT_TRUE(driver.Tap("Yes"));
  driver.Step();
  EXPECT_TRUE(visit.IsDone());
  EXPECT_EQ(shop.Gold(), 70);
  ASSERT_TRUE(simulator.m_RaidPerksAssignation.has_value());

  const std::vector<Raid::CharacterPtr> heroes = Side(true);
  ASSERT_GE(heroes.size(), 3u);
  const Raid::ServerActions round = simulator.BuildServerActions(simulator.m_PlayerAttemptedActions, false);
  ASSERT_TRUE(round.perks.has_value());
  ASSERT_EQ(round.perks->size(), 2u) << "one perk action per perk the player holds";
  EXPECT_EQ((*round.perks)[0].perk, std::optional<std::string>("perk_0001"));
  EXPECT_EQ((*round.perks)[1].perk, std::optional<std::string>("perk_0003"));
  // An action's target is an index into the stage's character list, not a hero's place in the
  // team, so it is looked up there before the comparison.
  EXPECT_EQ(simulator.m_StageCharacters.at((*round.perks)[0].target), heroes[2]);
  EXPECT_EQ(simulator.m_StageCharacters.at((*round.perks)[1].target), heroes[0]);

  // The simulator settles the purchase itself at the mulligan that follows
  // the shop, to the shop's own figure.
  simulator.m_State = Raid::SimulatorState::PLAYER_GET_RAID_SHOP_INPUT;
  // The state was set back to the shop by hand, so these two calls carry the simulator from there
  // through the settlement.
  game_->SimulatorContinueWithSameSeed();
  game_->SimulatorContinueWithSameSeed();
  // The simulator's gold and the shop's own count are reached separately and must agree at 70.
  EXPECT_EQ(board.m_Gold, shop.Gold());
  EXPECT_EQ(board.m_RaidPerksInventory, (std::vector<std::string>{"perk_0001", "perk_0003"}));
  ASSERT_TRUE(heroes[0]->m_RaidShopPerks.has_value());
  // The newest perk stands last in the hero's list, so the back entry is the one bought in this
  // visit.
  EXPECT_EQ(heroes[0]->m_RaidShopPerks->back()->m_Id, "perk_0003");
}

TEST_F(GameManagerPhases, ASurrenderOrAutoplayEndsTheShopWithoutHandingAnythingOver) {
  for (const bool surrender : {true, false}) {
    StartMatch("raid_0001", SimulationType::RAID_PVE);
    fight::RaidShopHandler& shop = AddShop();
    Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
    // Gold and one offered perk make sure that the shop opens and waits; a skipped visit would
    // prove nothing about ending it early.
    board.m_Gold = 50;
    board.m_RandomPerkShop = std::vector<Raid::Perk>{game_->m_Simulator->Database().Perks().At("perk_0003")};
    engine::TaskHandle visit = engine::StartTask(*game_, game_->RequestPlayerRaidShopInput());
    h.Step(2);
    ASSERT_TRUE(shop.Waiting()) << surrender;
    if (surrender) {
      // Just the flag is set, with no tap on the shop: the waiting phase has to notice it by
      // itself within the two steps below.
      game_->m_Surrender = true;
    } else {
      game_->m_Autoplay = true;
    }
    h.Step(2);
    EXPECT_TRUE(visit.IsDone()) << surrender;
    EXPECT_FALSE(shop.GetObject().ActiveSelf()) << surrender;
    // The assignation stays unset rather than becoming an empty map, so the simulator is given no
    // perk choices from a visit that was cut short.
    EXPECT_FALSE(game_->m_Simulator->m_RaidPerksAssignation.has_value()) << surrender;
    EXPECT_EQ(LastField("fight", "raid shop", "by"), surrender ? "surrender" : "autoplay");
  }
}

}  // namespace
