// The power icon and the hero row that takes a chosen power: the icon's
// picture and tooltip, the portraits' tints by who may take another item,
// and what a click on a portrait gives or refuses.
#include "fight/cards/power_target_selector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text_ids/text_ids.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "fight/cards/card_seats.h"
#include "fight/cards/power_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/testing/fight_fixture.h"
#include "shell/testing/stand_in_notifications.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {

namespace {

using engine::testing::The;

// Builds power icons on the sample content. MakeIcon does not step the engine, so a test decides
// whether Setup comes before or after the icon's start.
class PowerIcon : public fight_testing::SampleContent {
 protected:
  // The lookup returns a const definition; the cast lets a test change it in place, so the icon is
  // set up with the very object the game data holds and pointers can be compared.
  PowerDef& Power(const std::string& id) { return const_cast<PowerDef&>(GameUtils::GameData().GetPowerById(id)); }
  // An icon with its tooltip on the same object, not started yet.
  PowerHandler& MakeIcon() {
    engine::Object& object = h.GetEngine().CreateObject("PowerIcon");
    object.Add<ui::TooltipHandler>();
    PowerHandler& icon = object.Add<PowerHandler>();
    icon.m_ImageIcon = &h.GetEngine().CreateObject("Icon", &object).Add<engine::Image>();
    return icon;
  }
  // An icon without a sprite reads as an empty name, so a comparison fails with a message instead
  // of dereferencing null.
  static std::string SpriteOf(const PowerHandler& icon) {
    const engine::SpritePtr& sprite = The(icon.m_ImageIcon).GetSprite();
    return sprite != nullptr ? sprite->name : std::string();
  }
};

// Both rows change the same definition, so each sets the round sprite anew, the second to empty,
// and makes an icon of its own.
TEST_F(PowerIcon, TheRoundSpriteWhenThePowerHasOneElseItsPicture) {
  const struct {
    const char* name;
    bool round;
    const char* shown;
  } cases[] = {
      {"with a round sprite", true, "sprite_power_0003_round"},
      {"without one", false, "picture_of_power_0003"},
  };
  for (const auto& c : cases) {
    PowerDef& power = Power("power_0003");
    power.m_RoundSprite = c.round ? "sprite_power_0003_round" : "";
    // The picture is set in both rows; the first row thus shows that the round sprite wins even
    // when a picture is there.
    power.m_Image = engine::Sprite::Make("picture_of_power_0003", 64.0f, 64.0f);
    PowerHandler& icon = MakeIcon();
    icon.Setup(power);
    h.Step();
    EXPECT_EQ(SpriteOf(icon), c.shown) << c.name;
    EXPECT_EQ(icon.GetPowerDef(), &power) << c.name;
  }
}

// No step runs between MakeIcon and Setup, so OnStart cannot have found the tooltip and the
// pointer can only come from Setup's own lookup.
TEST_F(PowerIcon, SetupBeforeTheIconStartedFindsItsTooltip) {
  PowerHandler& icon = MakeIcon();
  ASSERT_EQ(icon.m_TooltipHandler.Get(), nullptr) << "not started yet";
  const PowerDef& power = Power("power_0002");
  icon.Setup(power);
  ASSERT_NE(icon.m_TooltipHandler.Get(), nullptr);
  EXPECT_EQ(The(icon.m_TooltipHandler).m_PowerDef, &power);
  // A second power replaces the first on the same tooltip.
  const PowerDef& next = Power("power_0005");
  icon.Setup(next);
  EXPECT_EQ(The(icon.m_TooltipHandler).m_PowerDef, &next);
}

// The object carries no tooltip component, so the lookup finds nothing both in Setup and at the
// start; the picture must still be set.
TEST_F(PowerIcon, AnIconWithoutATooltipStillShowsThePower) {
  engine::Object& object = h.GetEngine().CreateObject("BareIcon");
  PowerHandler& icon = object.Add<PowerHandler>();
  icon.m_ImageIcon = &h.GetEngine().CreateObject("Icon", &object).Add<engine::Image>();
  icon.Setup(Power("power_0001"));
  h.Step();
  EXPECT_EQ(icon.m_TooltipHandler.Get(), nullptr);
  EXPECT_EQ(SpriteOf(icon), "sprite_power_0001_round");
}

// Runs the hero row against a real match and its game manager, so a test reads the outcome of a
// click from the manager's fields and the notifications from the journal.
class TargetSelector : public fight_testing::FightFixture {
 protected:
  // A selector of four portraits over `raid` played as `type`; the first
  // player hero carries `carried` items.
  void Start(const char* raid, Raid::SimulationType type, int carried) {
    StartMatch(raid, type);
    heroes = Side(true);
    ASSERT_GE(heroes.size(), 2u);
    // Filled before the selector's Setup below, since that is when the portraits take their tint.
    heroes[0]->m_EquippedItems.assign(static_cast<std::size_t>(carried), "power_0001");
    h.GetEngine().CreateObject("Notifications").Add<shell_testing::StandInNotifications>();
    engine::Object& row = h.GetEngine().CreateObject("HeroRow");
    // The selector gets its services from the same seats the cards are handed, so its clicks reach
    // the match started above.
    selector = &row.Add<PowerTargetSelector>(PowerTargetSelectorServicesOf(FindCardSeats(h.GetEngine())));
    for (int i = 0; i < 4; ++i) {
      selector->m_HeroImages.emplace_back(
          &h.GetEngine().CreateObject("Portrait" + std::to_string(i), &row).Add<engine::Image>());
    }
    selector->Setup();
    h.Step();
    // Lines written while starting are dropped, so later counts cover just what the test itself
    // does.
    h.GetJournal().Clear();
  }
  // Puts the manager in the state of an open choice with a power picked and no hero yet. Clearing
  // the target matters when a test clicks more than once, as an earlier click may have left one.
  void Choose(const std::string& id) {
    Raid::Power power;
    power.m_PowerDefId = id;
    game_->m_PowerChosen = power;
    game_->m_PlayerIsChoosingPower = true;
    game_->m_ChosenTargetForPower = nullptr;
  }
  engine::Image& Portrait(std::size_t slot) const { return The(selector->m_HeroImages[slot]); }
  // The notifications show the terms' texts in the current language.
  std::size_t Notified(const std::string& text) {
    // Counts the entries whose text equals the term exactly, so a refusal and a request to choose
    // a power first are told apart.
    const std::vector<engine::JournalEntry> shown = h.GetJournal().Find("notifications", "show");
    return static_cast<std::size_t>(std::count_if(
        shown.begin(), shown.end(), [&text](const engine::JournalEntry& line) { return line.Field("text") == text; }));
  }

  std::vector<Raid::CharacterPtr> heroes;
  PowerTargetSelector* selector = nullptr;
};

// The rows stand on either side of each limit: against the environment two carried items still
// leave room and three do not, while player against player one item is already too many.
TEST_F(TargetSelector, PortraitsShowEachHerosDefaultRoundPictureTintedByWhoMayTakeAnItem) {
  const struct {
    const char* name;
    const char* raid;
    Raid::SimulationType type;
    int carried;
    bool accepted;
  } cases[] = {
      {"against the environment with two items", "raid_0001", Raid::SimulationType::RAID_PVE, 2, true},
      {"against the environment with three items", "raid_0001", Raid::SimulationType::RAID_PVE, 3, false},
      {"training with two items", "raid_0001", Raid::SimulationType::TRAINING, 2, true},
      {"player against player with none", "raid_0004", Raid::SimulationType::PVP, 0, true},
      {"player against player with one", "raid_0004", Raid::SimulationType::PVP, 1, false},
  };
  for (const auto& c : cases) {
    // Each row starts its own match and journal, so the notification count at the end is 0 or 1
    // for that row alone.
    Start(c.raid, c.type, c.carried);
    ASSERT_EQ(selector->m_HeroDefs.size(), heroes.size()) << c.name;
    for (std::size_t slot = 0; slot < heroes.size(); ++slot) {
      const HeroDef& hero = GameUtils::GameData().GetHeroById(*heroes[slot]->m_DefId);
      EXPECT_EQ(selector->m_HeroDefs[slot], &hero) << c.name;
      const engine::SpritePtr& sprite = Portrait(slot).GetSprite();
      ASSERT_NE(sprite, nullptr) << c.name << " slot " << slot;
      ASSERT_NE(hero.m_DefaultVariant.Get(), nullptr) << c.name;
      EXPECT_EQ(sprite->name, hero.m_DefaultVariant.Get()->m_Cosmetics.m_ImageRound) << c.name;
    }
    EXPECT_EQ(Portrait(0).GetColor(), c.accepted ? PowerTargetSelector::kCanTake : PowerTargetSelector::kCannotTake)
        << c.name;
    // Start gives items to the first hero only, so the second stays open in every row; this
    // catches a tint taken from the wrong hero.
    EXPECT_EQ(Portrait(1).GetColor(), PowerTargetSelector::kCanTake) << c.name;

    Choose("power_0002");
    selector->OnSlotClicked(0);
    // Choose set the target to null, so a refused click must leave it null, while an accepted one
    // sets the first hero.
    EXPECT_EQ(game_->m_ChosenTargetForPower, c.accepted ? heroes[0] : nullptr) << c.name;
    EXPECT_EQ(game_->m_PlayerIsChoosingPower, !c.accepted) << c.name << ": accepting closes the choice";
    ASSERT_TRUE(game_->m_PowerChosen.has_value()) << c.name << ": the chosen power stays";
    EXPECT_EQ(game_->m_PowerChosen->m_PowerDefId, std::optional<std::string>("power_0002"));
    EXPECT_EQ(Notified(TextIds::Gameplay::TidCantAddPower()), c.accepted ? 0u : 1u) << c.name;
  }
}

// The portrait is tinted as open and Setup is not called again, so the tint and the hero's real
// state disagree when the click comes.
TEST_F(TargetSelector, AClickReadsWhoMayTakeAnItemAfreshNotThePortraitsTint) {
  Start("raid_0001", Raid::SimulationType::RAID_PVE, 2);
  ASSERT_EQ(Portrait(0).GetColor(), PowerTargetSelector::kCanTake);
  // The third item: two from Start plus this one reach the count at which a hero is refused in
  // this kind of match.
  heroes[0]->m_EquippedItems.emplace_back("power_0003");
  Choose("power_0002");
  selector->OnSlotClicked(0);
  EXPECT_EQ(game_->m_ChosenTargetForPower, nullptr) << "filled up since the portraits were set";
  EXPECT_TRUE(game_->m_PlayerIsChoosingPower);
  EXPECT_EQ(Notified(TextIds::Gameplay::TidCantAddPower()), 1u);
}

// Mixes enemies into the stage list to show that slots follow the player's heroes and not
// positions in that list.
TEST_F(TargetSelector, SlotsCountOnlyThePlayersHeroes) {
  Start("raid_0001", Raid::SimulationType::RAID_PVE, 0);
  // An enemy first and another between the heroes.
  Raid::CharacterList& stage = game_->m_Simulator->m_StageCharacters;
  const std::vector<Raid::CharacterPtr> enemies = Side(false);
  ASSERT_GE(enemies.size(), 2u);
  stage.clear();
  stage.push_back(enemies[0]);
  stage.push_back(heroes[0]);
  stage.push_back(enemies[1]);
  // The list is now enemy, hero 0, enemy, hero 1 and so on: hero 1 stands at index 3 but has slot
  // 1.
  for (std::size_t i = 1; i < heroes.size(); ++i) stage.push_back(heroes[i]);
  selector->Setup();
  h.Step();
  EXPECT_EQ(selector->m_HeroDefs.size(), heroes.size());
  EXPECT_EQ(selector->m_HeroDefs[1], &GameUtils::GameData().GetHeroById(*heroes[1]->m_DefId));

  Choose("power_0002");
  selector->OnSlotClicked(1);
  EXPECT_EQ(game_->m_ChosenTargetForPower, heroes[1]) << "slot 1 is the second player hero";

  // The number of heroes is the first slot past the last one, 9 lies further out, and -1 is turned
  // away before the walk begins.
  for (int beyond : {static_cast<int>(heroes.size()), 9, -1}) {
    // Needed in every round: the accepted click on slot 1 set a target and closed the choice, and
    // without a reset the checks below would see that.
    Choose("power_0002");
    selector->OnSlotClicked(beyond);
    EXPECT_EQ(game_->m_ChosenTargetForPower, nullptr) << "slot " << beyond;
    EXPECT_TRUE(game_->m_PlayerIsChoosingPower) << "slot " << beyond;
  }
  // The count runs from the end of Start, so it also covers the accepted click, which shows no
  // notification either.
  EXPECT_EQ(Lines("notifications", "show"), 0u) << "a slot beyond the heroes does nothing";
}

TEST_F(TargetSelector, AClickBeforeAPowerIsChosenAsksForOneFirst) {
  Start("raid_0001", Raid::SimulationType::RAID_PVE, 0);
  game_->m_PowerChosen.reset();
  // Set by hand because Choose would also pick a power, and this test needs an open choice without
  // one.
  game_->m_PlayerIsChoosingPower = true;
  selector->OnSlotClicked(0);
  // The first hero carries no items, so the missing power is the sole reason for the notice: that
  // check comes before the hero is looked up.
  EXPECT_EQ(Notified(TextIds::Gameplay::TidChoosePowerFirst()), 1u) << "even on a hero that could take one";
  EXPECT_EQ(game_->m_ChosenTargetForPower, nullptr);
  EXPECT_TRUE(game_->m_PlayerIsChoosingPower);
  EXPECT_FALSE(game_->m_PowerChosen.has_value());
}

// Cutting the four portraits to one leaves slot 1 and later without an image, so the second Setup
// has to check the row's size before it indexes.
TEST_F(TargetSelector, MorePlayerHeroesThanPortraitsLeaveTheRestWithout) {
  Start("raid_0001", Raid::SimulationType::RAID_PVE, 0);
  selector->m_HeroImages.resize(1);
  selector->Setup();
  EXPECT_EQ(selector->m_HeroDefs.size(), heroes.size()) << "every hero is still listed";
  Choose("power_0002");
  // The click finds its hero in the simulator's list and not in the portraits, so a slot without
  // an image works too.
  selector->OnSlotClicked(1);
  EXPECT_EQ(game_->m_ChosenTargetForPower, heroes[1]) << "and can still be picked by its slot";
}

}  // namespace

}  // namespace fight
