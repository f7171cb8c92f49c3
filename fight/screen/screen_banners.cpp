/*
 * Puts short-lived messages over the battle by writing to widgets the screen owns. Each method
 * looks its widget up through the screen at the moment of the call. The alteration banner and the
 * titles are tasks that show, wait and then hide by themselves, while the other messages stay
 * until a matching call changes them. The card-played views form a ring around one shared index:
 * setup fills the view at the index, the increase moves on, and the cancel reaches one step back.
 */
#include "fight/screen/screen_banners.h"

#include <cstddef>
#include <string>

#include "core/utils/geometry.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "fight/hud/combat_bubble_text_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/gameplay_alteration.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

// ---- messages, titles and banners ----

void ScreenBanners::ShowGenericMessage(bool show, const std::string* text, bool alert) {
  // A null text keeps the words already in the label, so a caller can hide the message or recolour
  // it without knowing what it says. The background colour is set again on each call, hiding
  // included.
  RaidUIManager& screen = *screen_;
  if (text != nullptr) ui::kit::SetText(screen.m_GenericMessageText, *text);
  if (engine::Image* background = screen.m_GenericMessageBackground.Get())
    background->SetColor(alert ? screen.m_GenericMessageAlertColor : screen.m_GenericMessageBaseColor);
  ui::kit::SetShown(screen.m_GenericMessage, show);
}

void ScreenBanners::ShowInvalidActionMessage(bool show, const std::string& text, float seconds) {
  ui::PersistentUIManager* persistent = ui::kit::Seated(screen_->m_PersistentUi);
  ui::InvalidActionBannerSlot* banner = persistent != nullptr ? persistent->m_InvalidActionMessage.Get() : nullptr;
  if (banner == nullptr) return;
  if (show)
    banner->ShowMessage(text, seconds);
  else
    banner->StopShowing();
}

void ScreenBanners::ShowPressAnyKeyToSkipText(bool show) { ui::kit::SetShown(screen_->m_PressAnyKeyToSkipText, show); }

void ScreenBanners::ShowBubbleTextOverCharacter(const fight::CharacterHandler& view, const std::string& text) {
  fight::CombatBubbleTextHandler* bubble = screen_->m_BubbleText.Get();
  // The bubble is tested before the view is used, so without a bubble no position is worked out.
  if (bubble == nullptr) return;
  bubble->SetBubbleText(GameUtils::WorldToUIWorldPoint(view.GetWorldPointAboveHead()), text);
}

void ScreenBanners::HideBubbleText() {
  if (fight::CombatBubbleTextHandler* bubble = screen_->m_BubbleText.Get()) bubble->Hide();
}

engine::Task ScreenBanners::ShowAlteration() {
  RaidUIManager& screen = *screen_;
  const Raid::Simulator* simulator = screen.FightSimulator();
  const Raid::SimBoard* board = simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
  // Without a fight, a board or an alteration the task ends before anything is shown, so there is
  // nothing to take down afterwards.
  if (board == nullptr || board->m_GameplayAlteration == nullptr) co_return;
  const Raid::GameplayAlteration& alteration = *board->m_GameplayAlteration;
  screen.ShowBackground(true);
  ui::kit::SetShown(screen.m_ContainerAlteration, true);
  ShowPressAnyKeyToSkipText(true);
  // A missing name or description becomes an empty string. The size tag has no closing tag, so it
  // covers the whole description down to the end of the text.
  ui::kit::SetText(screen.m_TextAlteration, "Alteration: " + alteration.m_Name.value_or(std::string()) +
                                                "\n<size=75%>" + alteration.m_Description.value_or(std::string()));
  // Any input pressed ends the banner at once.
  for (float left = RaidUIManager::kAlterationSeconds; left > 0.0f;) {
    // The wait comes before the input test, so the banner stays for at least one frame and a press
    // in the frame that opened it does not close it.
    co_await engine::NextFrame();
    if (GameUtils::WasAnyInputPressedThisFrame()) break;
    left -= screen.GetEngine().GetTime().Delta();
  }
  ShowPressAnyKeyToSkipText(false);
  ui::kit::SetShown(screen.m_ContainerAlteration, false);
  screen.ShowBackground(false);
}

engine::Task ScreenBanners::ShowTitle(engine::Ref<engine::Label> title, std::string text, float seconds) {
  if (title.Get() == nullptr) co_return;
  ui::kit::SetText(title, text);
  ui::kit::SetShown(title, true);
  // The label handle and the text are taken by value because the task is suspended here, when a
  // caller's own variables may already be gone.
  co_await engine::Seconds(seconds);
  ui::kit::SetShown(title, false);
}

// ---- card-played views ----

fight::CardPlayedHandler* ScreenBanners::GetCurrentLastCardPlayed() const {
  const RaidUIManager& screen = *screen_;
  if (screen.m_LastCardPlayed.empty()) return nullptr;
  // The remainder keeps the index inside the list even if the list is now shorter: index 4 with 3
  // views picks view 1.
  return screen.m_LastCardPlayed[static_cast<std::size_t>(screen.m_CardPlayedIndex) % screen.m_LastCardPlayed.size()]
      .Get();
}

void ScreenBanners::SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                             const Raid::SimulatorStateSnapshot& snapshot, bool flag, bool playerSide) {
  if (fight::CardPlayedHandler* view = GetCurrentLastCardPlayed()) view->Setup(skill, snapshot, flag, playerSide);
}

void ScreenBanners::SetupLastCardPlayedCustom(fight::CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot) {
  if (fight::CardPlayedHandler* view = GetCurrentLastCardPlayed()) view->SetupCustomCard(kind, snapshot, true);
}

void ScreenBanners::IncreaseLastCardPlayed() {
  RaidUIManager& screen = *screen_;
  if (screen.m_LastCardPlayed.empty()) return;
  // With 3 views the index runs 0, 1, 2, 0. An empty list returns earlier, as a remainder by zero
  // is undefined.
  screen.m_CardPlayedIndex = (screen.m_CardPlayedIndex + 1) % static_cast<int>(screen.m_LastCardPlayed.size());
}

void ScreenBanners::CancelPreviousLastCardPlayed() {
  const RaidUIManager& screen = *screen_;
  if (screen.m_LastCardPlayed.empty()) return;
  const int count = static_cast<int>(screen.m_LastCardPlayed.size());
  // Adding the count before subtracting keeps the value from going negative: at index 0 of 3
  // views, (0 + 3 - 1) % 3 gives view 2, the last in the ring.
  if (fight::CardPlayedHandler* view =
          screen.m_LastCardPlayed[static_cast<std::size_t>((screen.m_CardPlayedIndex + count - 1) % count)].Get())
    view->Vanish();
}

}  // namespace fight
