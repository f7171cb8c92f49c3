// The pointer over the fight's 3D power cards during a power choice: the
// interactable card under it is the only one hovered, a click selects it
// and hands its power to the fight controller, a click on nothing
// deselects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/device_profile.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/testing/the.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/controller/skills_manager.h"
#include "fight/playback/item_visualization_layout.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/hand_fixture.h"

namespace {

using engine::testing::The;

// Fixture with three power cards, at x -4, 0 and 4, in front of a UI camera of its own. SetUp
// builds and links the cards, PointAt moves the pointer by projecting a world position through
// that camera, and the tests then call the skills manager directly and read the flags on the
// cards. The cards vector is filled in slot order, so an index means the same card in PointAt, in
// Hovered and in the expectations.
class PowerPointer : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    // A mouse, whose pointer rests where it was moved.
    engine::DeviceProfile desktop;
    desktop.touch = false;
    h.SetDevice(desktop);
    engine::Object& uiCamera = e.CreateObject("UI Camera");
    uiCamera.GetTransform().SetPosition({0.0f, 100.0f, -10.0f});
    slots.cameras.ui = &uiCamera.Add<engine::Camera>();
    engine::Object& choice = e.CreateObject(fight::ItemVisualizationControls::kItems);
    items = &choice.Add<fight::ItemVisualizationManager>(fight::FindItemVisualizationServices(choice.GetEngine()));
    fight_testing::PutOnScreen(*scene.raidUi, choice);
    const engine::Object& made = The(e.GetTemplates().Get(fight::PowerCardTemplates::kPowerCard3D));
    for (int slot = 0; slot < 3; ++slot) {
      engine::Object& object = e.Instantiate(made);
      // A card the size of a 3 × 4 block, side by side before the camera.
      object.GetTransform().SetPosition({-4.0f + 4.0f * static_cast<float>(slot), 100.0f, 0.0f});
      object.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
      fight::PowerCard3DHandler& card = The(object.Get<fight::PowerCard3DHandler>());
      Raid::Power power;
      // Ids count from one while slots count from zero: slot 1 carries power_0002, the id the
      // click test expects.
      power.m_PowerDefId = "power_000" + std::to_string(slot + 1);
      card.Setup(power, static_cast<uint8_t>(slot));
      cards.push_back(&card);
      items->m_PowerCards3D.emplace_back(&card);
    }
    // Links every card to the two others, never to itself. This needs a second pass because all
    // three must exist first; the click test relies on it when selecting one card has to deselect
    // another.
    for (fight::PowerCard3DHandler* card : cards) {
      for (fight::PowerCard3DHandler* other : cards) {
        if (other != card) card->m_OtherPowers.emplace_back(other);
      }
    }
    // The call names no cards, so the three must already be in m_PowerCards3D.
    items->SetPowerCardsInteractability(true);
    game->m_PlayerIsChoosingPower = true;
    h.Step();
  }
  // Puts the pointer on a card's middle, or on nothing.
  void PointAt(int slot) {
    // A negative slot aims at y 140, 40 units above the row of cards. The cards are about 4 high
    // around y 100, so the ray passes well over them.
    const engine::Vec3 world = slot < 0 ? engine::Vec3{0.0f, 140.0f, 0.0f}
                                        : cards[static_cast<std::size_t>(slot)]->GetObject().GetTransform().Position();
    const engine::Vec3 screen = The(slots.cameras.ui).WorldToScreenPoint(world);
    h.PointerMove(0, {screen.x, screen.y});
    h.Step();
  }
  std::vector<bool> Hovered() const {
    std::vector<bool> hovered;
    for (const fight::PowerCard3DHandler* card : cards) hovered.push_back(card->m_IsHovered);
    return hovered;
  }

  fight::ItemVisualizationManager* items = nullptr;
  std::vector<fight::PowerCard3DHandler*> cards;
};

// The pointer moves without a reset between steps, so each expectation also shows that the
// previous card lost its hover.
TEST_F(PowerPointer, TheCardUnderThePointerIsTheOnlyOneHovered) {
  PointAt(0);
  skills->HandlePowerHovering();
  EXPECT_EQ(Hovered(), (std::vector<bool>{true, false, false}));
  PointAt(2);
  skills->HandlePowerHovering();
  EXPECT_EQ(Hovered(), (std::vector<bool>{false, false, true}));
  PointAt(-1);
  skills->HandlePowerHovering();
  EXPECT_EQ(Hovered(), (std::vector<bool>{false, false, false})) << "nothing under the pointer";

  // Pointing at card 0 first gives a hover that could be lost. Card 1 is hit but not interactable,
  // and card 0 stays hovered, unlike with an empty spot, which clears every hover.
  cards[1]->m_Interactable = false;
  PointAt(0);
  skills->HandlePowerHovering();
  PointAt(1);
  skills->HandlePowerHovering();
  EXPECT_EQ(Hovered(), (std::vector<bool>{true, false, false})) << "a card not interactable changes nothing";
}

TEST_F(PowerPointer, AClickSelectsTheCardAndHandsItsPowerOverAndAClickOnNothingDeselects) {
  PointAt(1);
  skills->ChoosePower();
  EXPECT_TRUE(cards[1]->m_IsSelected);
  // An assertion rather than an expectation, since the next line dereferences the optional.
  ASSERT_TRUE(game->m_PowerChosen.has_value());
  EXPECT_EQ(game->m_PowerChosen->m_PowerDefId, "power_0002");

  PointAt(2);
  skills->ChoosePower();
  EXPECT_FALSE(cards[1]->m_IsSelected) << "selecting one deselects the others";
  EXPECT_EQ(game->m_PowerChosen->m_PowerDefId, "power_0003");

  // Card 2 is still selected here, so the loop would fail if a click on nothing left the selection
  // alone.
  PointAt(-1);
  skills->ChoosePower();
  for (const fight::PowerCard3DHandler* card : cards) EXPECT_FALSE(card->m_IsSelected);
}

}  // namespace
