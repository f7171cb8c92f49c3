// One raid modifier's card with its name and its description at a level.
#include <gtest/gtest.h>

#include <string>

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "fight/cards/power_handler.h"
#include "fight/results/popup_end_of_match_pve_handler.h"
#include "fight/testing/screen_fixture.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using engine::testing::The;

// Builds a small panel by hand and checks how one `PowerChosenHandler` fills it from the shipped
// content. The constructor hands the handler its card and two labels, and each test then calls
// `Setup` with a power id and a level and reads the labels back through `Name` and `Description`.
// A known id has to fill them, while an unknown one has to leave them alone and write to the
// journal.
class PowerChosen : public ::testing::Test, public fight_testing::ScreenFixture {
 protected:
  PowerChosen() {
    LoadShippedContent();
    engine::Object& root = ui::kit::Panel(*canvasObject, "PowerChosen", {0.0f, 0.0f}, {600.0f, 300.0f});
    chosen = &root.Add<PowerChosenHandler>();
    engine::Image& icon = ui::kit::Image(root, "Power", {-200.0f, 0.0f}, {120.0f, 120.0f});
    PowerHandler& card = icon.GetObject().Add<PowerHandler>();
    card.m_ImageIcon = &icon;
    chosen->m_Power = &card;
    chosen->m_PowerName = &ui::kit::Label(root, "Name", "", {100.0f, 60.0f}, {400.0f, 60.0f});
    chosen->m_PowerDesc = &ui::kit::Label(root, "Description", "", {100.0f, -40.0f}, {400.0f, 140.0f});
    h.Step();
  }

  std::string Name() const { return The(chosen->m_PowerName.Get()).Text(); }
  std::string Description() const { return The(chosen->m_PowerDesc.Get()).Text(); }

  PowerChosenHandler* chosen = nullptr;
};

TEST_F(PowerChosen, ShowsThePowersCardNameAndTheDescriptionOfTheLevel) {
  const PowerDef& power = GameUtils::GameData().GetPowerById("power_0001");
  chosen->Setup("power_0001", 1);
  // Compares addresses, so the card must hold the game data's own definition and not an equal
  // copy.
  EXPECT_EQ(The(chosen->m_Power.Get()).GetPowerDef(), &power);
  EXPECT_EQ(Name(), GameUtils::GetTranslation(power.m_NameTID));
  // Kept as a copy, because the second `Setup` below writes to the same label.
  const std::string first = Description();
  for (const std::string& shown : {Name(), first}) {
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown.find("TID_"), std::string::npos) << "translated: " << shown;
    EXPECT_EQ(shown.find("ERROR"), std::string::npos) << shown;
  }
  // Only the level changes from 1 to 3, so a different text can come only from the level.
  chosen->Setup("power_0001", 3);
  EXPECT_NE(Description(), first) << "the third level's values, not the first's";
}

TEST_F(PowerChosen, AnUnknownPowerLeavesTheCardAsItWasAndSaysSo) {
  // A valid setup first puts real text in both labels, so clearing them on failure would show up
  // below.
  chosen->Setup("power_0001", 1);
  const std::string name = Name();
  const std::string description = Description();
  chosen->Setup("no_such_power", 1);
  EXPECT_EQ(Name(), name);
  EXPECT_EQ(Description(), description);
  // Exactly one entry: the valid setup must add none and the failed one must not repeat it.
  EXPECT_EQ(h.GetJournal().Count("fight.results", "no power definition"), 1u);
}

}  // namespace

}  // namespace fight
