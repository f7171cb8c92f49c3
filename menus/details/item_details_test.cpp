// The item details popup: the rating line, the modes a power can be used
// in and the show line; on the loaded menus, the card drawn at the
// player's level once its pictures load, and the menus' 3D card of the
// power.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/device_profile.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_card_handler.h"
#include "menus/details/item_details_layout.h"
#include "menus/details/popup_item_details_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/links/hero_shell_links.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/testing/popup_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {
using engine::testing::The;
using Mode = Raid::PowerModeFlag;

// The popup on its own (the popup fixture: no start-up, log-in or menus),
// and on the loaded menus for their 3D card of the power.
template <class Fixture>
class ItemDetailsOn : public Fixture {
 protected:
  // The fixture type picks the branch at compile time, and the other branch is not instantiated,
  // so each may use members that its own fixture alone has, such as AddPopup or StartOnMenus. On
  // its own, the popup is registered before the base SetUp runs.
  void SetUp() override {
    if constexpr (std::is_base_of_v<menus_testing::PopupFixture, Fixture>) {
      // Outside a fight and the menus: the engine's empty seat, no fight,
      // and the memory the fixture's engine holds, if any.
      PopupItemDetailsServices services;
      services.m_Heroes = &HeroShellSlot(this->harness_.GetEngine());
      services.m_Game = [] { return nullptr; };
      // Looks the manager up on each call, so one created after this point is still found. The
      // captured fixture pointer means the service must not be called once the fixture is gone.
      services.m_Memory = [this] { return this->harness_->template FindFirst<MemoryManager>(); };
      // The services are captured by copy, so the builder does not depend on this local still
      // existing when it runs.
      this->AddPopup(ui::PopupKind::ITEM_DETAILS,
                     [services](engine::Object& root) { BuildItemDetailsLayout(root, services); });
      Fixture::SetUp();
    } else {
      this->StartOnMenus();
    }
  }
  // The power travels by address and parts of the menus keep that pointer, so the caller's
  // PowerDef must stay alive until the popup is closed. The two steps let the popup run for a
  // couple of frames before anything is checked, which hides its very first frame from the caller.
  void Open(const PowerDef& power, bool showElo) {
    this->Popups().template Show<ui::ItemDetailsSetup>(ui::PopupKind::ITEM_DETAILS, &power, showElo);
    this->harness_.Step(2);
  }
  void Close() {
    this->Popups().ClosePopup(ui::PopupKind::ITEM_DETAILS);
    this->harness_.Step(2);
  }
  // Returns a copy, so a test can change its fields without altering the game data that other
  // tests read.
  static PowerDef Power(const std::string& id) { return GameUtils::GameData().GetPowerById(id); }
  // Returns the game data's own object. Use this one when a test compares addresses, since a copy
  // from Power would never match them.
  static const PowerDef& Stored(const std::string& id) { return GameUtils::GameData().GetPowerById(id); }
  MenusManager& Shell() { return The(MenusManager::Instance(this->harness_.GetEngine())); }
  fight::PowerCard3DHandler& Card3D() { return The(Shell().m_3DPowerCardHandler.Get(), "the menus' 3D card"); }
  // A popup that is not there and a popup without its handler both reach The as null, under the
  // same name.
  PopupItemDetailsHandler& Popup() {
    engine::Object* popup = this->Popups().GetPopupByType(ui::PopupKind::ITEM_DETAILS);
    return The(popup != nullptr ? popup->Get<PopupItemDetailsHandler>() : nullptr, "the item details");
  }
  MemoryManager& Memory() { return The(this->harness_->template FindFirst<MemoryManager>()); }
};

using ItemDetails = ItemDetailsOn<menus_testing::PopupFixture>;
using ItemDetailsOnTheMenus = ItemDetailsOn<menus_testing::MenusShellFixture>;

// The line needs both a rating above zero and a request to show it. Asking is not enough for
// power_0001, whose rating is 0, and power_0005 at 600 stays without the line until showElo is
// true.
TEST_F(ItemDetails, TheRatingLineShowsOnlyForARatedPowerOpenedToShowIt) {
  struct Case {
    const char* power;
    bool showElo;
    bool shown;
  };
  // power_0001 unlocks at 0, power_0005 at 600.
  const Case cases[] = {{"power_0001", true, false}, {"power_0005", false, false}, {"power_0005", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.power) + (c.showElo ? " with the rating" : " without"));
    const PowerDef power = Power(c.power);
    Open(power, c.showElo);
    EXPECT_EQ(driver_.Shown(ItemDetailsControls::kElo), c.shown);
    if (c.shown) {
      EXPECT_EQ(driver_.Text(ItemDetailsControls::kElo),
                GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT") + " 600<sprite name=trophy_icon>");
    }
    // Closing between cases makes the next one go through a fresh Show, so the line appearing in
    // the last case comes from that case's own setup.
    Close();
  }
}

// BOTH and NONE are expected to read the same. For EXCLUSIVE the raid names are joined with a
// comma and a space, and an empty list leaves the sentence ending at "in" with no trailing space.
// Those two rows are written out in English, so they hold while the texts are in that language.
TEST_F(ItemDetails, TheModesLineNamesWhereThePowerCanBeUsed) {
  struct Case {
    Mode mode;
    std::vector<std::string> raids;
    std::string text;
  };
  const Case cases[] = {
      {Mode::BOTH, {}, GameUtils::GetTranslation("INFO/TID_AVAILABLE_ALL_MODES")},
      {Mode::NONE, {}, GameUtils::GetTranslation("INFO/TID_AVAILABLE_ALL_MODES")},
      {Mode::PVP, {}, GameUtils::GetTranslation("INFO/TID_ONLY_AVAILABLE_PVP")},
      {Mode::PVE, {}, GameUtils::GetTranslation("INFO/TID_ONLY_AVAILABLE_RAIDS")},
      {Mode::ENDLESS_PVE, {}, GameUtils::GetTranslation("INFO/TID_ONLY_ENDLESS_TOWER")},
      {Mode::EXCLUSIVE, {"A", "B"}, "Only available in A, B"},
      {Mode::EXCLUSIVE, {}, "Only available in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // An edited copy of one power, so the flag and the raid list are all that differ between
    // cases. It lives until the end of the loop body, after the popup has closed.
    PowerDef power = Power("power_0001");
    power.m_PowerModeFlag = c.mode;
    power.m_RaidNames = c.raids;
    Open(power, false);
    EXPECT_EQ(driver_.Text(ItemDetailsControls::kModes), c.text);
    Close();
  }
}

TEST_F(ItemDetails, OutsideAFightTheMenuPartsShowAndTheShowLineNamesThePower) {
  const PowerDef& power = Stored("power_0005");
  // Marked before opening, so the single entry expected below is the one from this Show.
  driver_.Mark();
  Open(power, true);
  EXPECT_TRUE(driver_.Shown(ItemDetailsControls::kInfo));
  // An ASSERT, because the next check reads element 0 and must not run on an empty list.
  ASSERT_EQ(driver_.PopupsShown().size(), 1u);
  EXPECT_NE(driver_.PopupsShown()[0].find("show ITEM_DETAILS title=" + GameUtils::GetTranslation(power.m_NameTID)),
            std::string::npos);
  driver_.Snapshot("item_details");
}

TEST_F(ItemDetailsOnTheMenus, TheCardShowsOnceThePowersPicturesAreLoadedAndTheMenus3DCardTakesThePower) {
  // The stored definition rather than a copy: the loaded powers and the 3D card are compared with
  // its address further down.
  const PowerDef& power = Stored("power_0005");
  EXPECT_FALSE(Card3D().GetObject().ActiveSelf()) << "hidden until the details show a power";
  // Calls Show directly because Open would step two frames, and the state with the loading sign up
  // and the card hidden has to be seen before any step.
  Popups().Show<ui::ItemDetailsSetup>(ui::PopupKind::ITEM_DETAILS, &power, true);
  PopupItemDetailsHandler& popup = Popup();
  const fight::PowerCardHandler& card = The(popup.m_Card2d.Get());
  // The first frame: the pictures are still loading.
  EXPECT_TRUE(driver_.Shown(ItemDetailsControls::kLoading));
  EXPECT_FALSE(card.GetObject().ActiveSelf());
  // The number of frames the pictures take is not fixed, so this waits for the card to turn active
  // instead of stepping a set count.
  ASSERT_TRUE(Until([&] { return card.GetObject().ActiveSelf(); }));
  EXPECT_FALSE(driver_.Shown(ItemDetailsControls::kLoading));
  EXPECT_FALSE(driver_.Shown(ItemDetailsControls::kRenderTexture));
  // Exactly one entry: the power was registered as loaded, and not twice.
  EXPECT_EQ(std::count(Memory().m_LoadedPowers.begin(), Memory().m_LoadedPowers.end(), &power), 1);

  fight::PowerCard3DHandler& card3d = Card3D();
  EXPECT_TRUE(card3d.GetObject().ActiveSelf());
  EXPECT_EQ(card3d.m_PowerDef, &power);
  // Chooses between the phone and desktop fields of the 3D card below. The assert after it pins
  // the phone set, so the texts and picture checked here are the mobile ones.
  const bool mobile = GameUtils::IsMobile();
  ASSERT_TRUE(mobile) << "the fixture's device is a phone";
  EXPECT_FALSE(The(Shell().m_3DItemCardContainer.Get()).ActiveSelf()) << "a phone shows the card flat";
  EXPECT_EQ(The((mobile ? card3d.m_TextPowerNameMobile : card3d.m_TextPowerName).Get()).Text(),
            GameUtils::GetTranslation(power.m_NameTID));
  const int level = The(GameUtils::GetPlayerData()).m_Level;
  EXPECT_NE(The((mobile ? card3d.m_TextPowerDescriptionMobile : card3d.m_TextPowerDescription).Get())
                .Text()
                .find(power.GetDescription(level)),
            std::string::npos)
      << "the description at the player's level " << level;
  // Loading the power gave the card its picture in place of the loading one.
  ASSERT_NE(power.m_Image, nullptr);
  const engine::TextureRef& picture = The((mobile ? card3d.m_RendererImageMobile : card3d.m_RendererImage).Get())
                                          .GetMaterial()
                                          ->GetTexture(fight::PowerCard3DHandler::kBaseMap);
  ASSERT_NE(picture, nullptr);
  EXPECT_NE(picture, card3d.m_LoadingTexture);
  // An image that names a texture is expected under that texture's name; one whose texture name is
  // empty is expected under its own.
  EXPECT_EQ(picture->name, power.m_Image->texture.empty() ? power.m_Image->name : power.m_Image->texture);

  // Closing has to undo both effects of opening: the 3D card is hidden again and the list of
  // loaded powers is emptied.
  Close();
  EXPECT_FALSE(card3d.GetObject().ActiveSelf());
  EXPECT_TRUE(Memory().m_LoadedPowers.empty()) << "the item pictures are let go";
}

// Does not start the menus in SetUp, unlike ItemDetailsOnTheMenus, because the test has to change
// the device before they start.
class ItemDetailsOnADesktop : public menus_testing::MenusShellFixture {};

TEST_F(ItemDetailsOnADesktop, TheMenusShowThe3DItemCardsContainer) {
  // Starts from the fixture's own device and changes two fields, so the rest of the profile stays
  // the same as in the phone tests.
  engine::DeviceProfile desktop = harness_->GetDevice();
  desktop.platform = "WindowsPlayer";
  desktop.touch = false;
  harness_.SetDevice(desktop);
  // A fatal failure inside a helper ends that helper alone. The wrapper ends the test too, so the
  // checks below do not run on menus that failed to start.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  const MenusManager& shell = The(MenusManager::Instance(harness_.GetEngine()));
  EXPECT_TRUE(The(shell.m_3DItemCardContainer.Get()).ActiveSelf());
  // The container is up as soon as the menus are, while the power card waits hidden because no
  // details have been opened.
  EXPECT_FALSE(The(shell.m_3DPowerCardHandler.Get()).GetObject().ActiveSelf());
}

}  // namespace
}  // namespace menus
