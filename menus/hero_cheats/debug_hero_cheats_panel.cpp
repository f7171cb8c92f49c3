/*
 * Builds the hidden panel of hero cheats and the F9 switch that shows it. The buttons reach the
 * cheats component through its registered call names.
 */
#include "menus/hero_cheats/debug_hero_cheats_panel.h"

#include "core/utils/pointer_input.h"
#include "engine/core/object.h"
#include "engine/input/input_devices.h"
#include "engine/ui/image.h"
#include "menus/hero_cheats/debug_hero_cheats.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

constexpr engine::Color kPanelColour{0.3f, 0.05f, 0.05f, 0.9f};

}  // namespace

void HeroCheatsPanelToggle::OnUpdate() {
  // Reacts to the press, not to the key being held, so one press flips the panel once.
  if (!GameUtils::WasKeyPressedThisFrame(engine::Key::F9)) return;
  if (engine::Object* panel = m_Panel.Get()) panel->SetActive(!panel->ActiveSelf());
}

void BuildHeroCheatsPanel(engine::Object& root) {
  namespace kit = ui::kit;
  engine::Object& panel = kit::Panel(root, "HeroCheats", {760.0f, 0.0f}, {360.0f, 330.0f}, false);
  kit::Image(panel, "Background", {0.0f, 0.0f}, {360.0f, 330.0f}).SetColor(kPanelColour);
  // Created before the buttons, which take it as the target of their calls.
  auto& cheats = panel.Add<DebugHeroCheats>();
  kit::Button(panel, "Fragments", "DEBUG/TID_ADD_HERO_FRAGMENTS", {0.0f, 100.0f}, {320.0f, 80.0f}, cheats,
              "AddHeroFragments");
  kit::Button(panel, "Unlock", "DEBUG/TID_UNLOCK_HEROES", {0.0f, 0.0f}, {320.0f, 80.0f}, cheats, "Setup");
  kit::Button(panel, "Save", "DEBUG/TID_SAVE_PLAYER", {0.0f, -100.0f}, {320.0f, 80.0f}, cheats, "Save");
  // The switch sits on the root, not on the panel it hides, so it does not depend on the panel
  // being active.
  root.Add<HeroCheatsPanelToggle>().m_Panel = &panel;
}

}  // namespace menus
