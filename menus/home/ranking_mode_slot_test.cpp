// The home's ranking button: its hover and its click.
#include "menus/home/ranking_mode_slot.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "menus/links/tile_colours.h"
#include "ui/testing/popups_fixture.h"

namespace menus {
namespace {

class RankingModeSlotTest : public ::testing::Test {
 protected:
  popups_testing::PopupsFixture f;
  // Has to be declared after `f`: members are initialised in declaration order, and this one is
  // created through the fixture's engine.
  engine::Object& row = f.e.CreateObject("Row");
};

TEST_F(RankingModeSlotTest, TheModeButtonLightsUpAndOpensItsPopupWhenInputIsOpen) {
  f.ConfigureBare({ui::PopupKind::RANKING_PVP});
  f.SetUp();
  RankingModeSlotServices services;
  services.m_Popups = f.manager;
  auto& button = row.Add<RankingModeSlot>(services);
  auto& background = f.e.CreateObject("Background", &row).Add<engine::Image>();
  button.m_ImageBackground = background;
  // The step lets OnStart run, which paints the idle colour, so the background has to be bound
  // before it.
  f.h.Step();
  EXPECT_EQ(background.GetColor(), kTileIdleColour);
  engine::PointerEvent event;
  struct Case {
    ui::PopupKind kind;
    bool inputOpen;
    bool opens;
  };
  // The first two cases each fail one guard of the click alone, the missing popup kind and then
  // the blocked input; the third passes both.
  const Case cases[] = {{ui::PopupKind::UNDEFINED, true, false},
                        {ui::PopupKind::RANKING_PVP, false, false},
                        {ui::PopupKind::RANKING_PVP, true, true}};
  for (const Case& c : cases) {
    // Each case starts with no popup shown, so its result comes from its own click.
    f.manager->CloseAllPopups();
    button.m_PopupOnClick = c.kind;
    f.slots.input.canProcess = c.inputOpen;
    button.OnPointerEnter(event);
    // Expected in every case, since hovering doesn't depend on the input state or the popup kind.
    EXPECT_EQ(background.GetColor(), kTileHoveredColour);
    button.OnPointerClick(event);
    EXPECT_EQ(f.manager->IsPopupShown(ui::PopupKind::RANKING_PVP), c.opens);
    button.OnPointerExit(event);
    EXPECT_EQ(background.GetColor(), kTileIdleColour);
  }
}

}  // namespace
}  // namespace menus
