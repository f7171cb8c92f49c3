/*
 * Switches the fight screen's layers through handles held by the screen, each tested for null so
 * that a missing widget is passed over. Canvas groups are hidden by alpha and hit blocking, other
 * objects by activation, and the hands by both, depending on the method. The only state kept here
 * is the handle of the running background fade; the rest is read back from the widgets, which is
 * how the toggles know which way to go.
 */
#include "fight/screen/screen_layers.h"

#include <algorithm>

#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/hand_handler.h"
#include "fight/links/input_phase_links.h"
#include "fight/screen/raid_ui_manager.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

// Alpha and hit blocking change together, as an invisible group that still blocked hits would
// swallow input. The object itself stays active.
void SetLayer(const engine::Ref<engine::UiGroup>& layer, bool shown) {
  if (engine::UiGroup* group = layer.Get()) {
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksHits(shown);
  }
}

}  // namespace

// ---- layers ----

void ScreenLayers::ShowUI(bool show) {
  RaidUIManager& screen = *screen_;
  if (!show) {
    if (fight::ManaBallHandler* ball = screen.m_ManaBallHandler.Get()) ball->ShowManaEffect(0, 0, 0);
  }
  SetLayer(screen.m_UICanvas, show);
  ui::kit::SetShown(screen.m_Container3DUI, show);
  // The hands go by activation here, while `HideHandUI` sets the alpha and hit blocking of the
  // same group. Neither undoes the other: after `HideHandUI(true)`, `ShowUI(true)` activates the
  // hands but leaves them transparent.
  if (engine::UiGroup* hands = screen.m_CanvasGroupHands.Get()) hands->GetObject().SetActive(show);
  if (fight::PriorityTokenHandler* token = screen.PriorityToken()) token->Show(show, false);
}

// The exact comparison works because `SetLayer` writes exactly 0 or 1. A partly transparent layer
// counts as inactive, as does a missing one.
bool ScreenLayers::IsUIActive() const {
  const engine::UiGroup* layer = screen_->m_UICanvas.Get();
  return layer != nullptr && layer->GetAlpha() == 1.0f;
}

void ScreenLayers::HideInGameUI(bool hide) {
  SetLayer(screen_->m_CanvasInGame, !hide);
  HideHandUI(hide);
}

void ScreenLayers::HideHandUI(bool hide) {
  // The skill buttons sit under the hands layer, whose hit blocking they
  // share.
  SetLayer(screen_->m_CanvasGroupHands, !hide);
}

// Shares the hands with `HideInGameUI`, so the later call decides: hiding the in-game layer and
// then showing this canvas brings the hands back.
void ScreenLayers::HideMainGameplayCanvas(bool hide) {
  ui::kit::SetShown(screen_->m_CanvasGameplayMain, !hide);
  HideHandUI(hide);
}

void ScreenLayers::ShowBackground(bool show) {
  RaidUIManager& screen = *screen_;
  // Stopped before the tests below, so a running fade ends even if the screen is inactive, and
  // cannot raise the alpha again after a hide.
  screen.GetEngine().StopTask(m_BackgroundFade);
  if (!screen.GetObject().ActiveInTree()) return;
  engine::UiGroup* background = screen.m_ImageBackground.Get();
  if (background == nullptr) return;
  if (!show) {
    background->GetObject().SetActive(false);
    background->SetAlpha(0.0f);
    return;
  }
  m_BackgroundFade = engine::StartTask(screen, FadeInBackground());
}

engine::Task ScreenLayers::FadeInBackground() {
  constexpr float kSeconds = RaidUIManager::kBackgroundFadeSeconds;
  engine::UiGroup* background = screen_->m_ImageBackground.Get();
  if (background == nullptr) co_return;
  background->GetObject().SetActive(true);
  const float from = background->GetAlpha();
  float clock = from * kSeconds;
  while (clock < kSeconds) {
    co_await engine::NextFrame();
    // Fetched again after each wait, since the widget may have gone in the meantime.
    background = screen_->m_ImageBackground.Get();
    if (background == nullptr) co_return;
    clock += screen_->GetEngine().GetTime().Delta();
    background->SetAlpha(from + std::clamp(clock / kSeconds, 0.0f, 1.0f) * (1.0f - from));
  }
  // Ends on exactly 1, free of rounding, and covers a background that was already opaque, for
  // which the loop never runs.
  background->SetAlpha(1.0f);
}

void ScreenLayers::HideHandsBehindBackground(bool behind) {
  RaidUIManager& screen = *screen_;
  if (engine::UiGroup* hands = screen.m_CanvasGroupHands.Get()) hands->SetBlocksHits(!behind);
  for (const engine::Ref<fight::HandHandler>* ref :
       {&screen.m_HandCharacter1, &screen.m_HandCharacter2, &screen.m_HandCharacter3}) {
    if (fight::HandHandler* hand = ref->Get())
      hand->OffsetCanvasSortingOrder(behind ? -RaidUIManager::kHandsBehindOffset : RaidUIManager::kHandsBehindOffset);
  }
}

void ScreenLayers::SetButtonsInteractable(bool interactable) {
  ui::kit::SetInteractable(screen_->m_SettingButton, interactable);
}

// ---- panels ----

void ScreenLayers::ShowCombatLog(bool show) {
  RaidUIManager& screen = *screen_;
  fight::CombatLogManager* log = screen.m_CombatLogManager.Get();
  if (log == nullptr) return;
  const engine::Object* powers = screen.m_BackgroundPowers.Get();
  // With the desktop log, an active powers background holds back closing as well as opening.
  if (log->UseDesktopLog() && powers != nullptr && powers->ActiveSelf()) return;
  engine::Object* container = log->m_ContainerCombatLog.Get();
  // A repeated call stops here, so the hands' sorting offset below is not applied twice for one
  // change.
  if (container == nullptr || container->ActiveSelf() == show) return;
  container->SetActive(show);
  const fight::InputPhaseLinks* phase = ui::kit::Seated(screen.m_InputPhase);
  // While the player chooses a power the hands stay as they are. A missing phase counts as not
  // choosing.
  if (phase == nullptr || !phase->IsPlayerChoosingPower()) HideHandsBehindBackground(show);
  if (!show) ShowCombatLogCard(false);
}

void ScreenLayers::ToggleCombatLog() {
  const fight::CombatLogManager* log = screen_->m_CombatLogManager.Get();
  if (log == nullptr) return;
  const engine::Object* container =
      (log->UseDesktopLog() ? log->m_ContainerCombatLogSmall : log->m_ContainerCombatLog).Get();
  ShowCombatLog(container == nullptr || !container->ActiveSelf());
}

void ScreenLayers::ShowCombatLogCard(bool show) {
  if (const fight::CombatLogManager* log = screen_->m_CombatLogManager.Get())
    ui::kit::SetShown(log->m_CombatLogCardPlayed, show);
}

void ScreenLayers::AddRoundToLog(int round) {
  if (fight::CombatLogManager* log = screen_->m_CombatLogManager.Get()) log->AddRoundToLog(round);
}

engine::Object* ScreenLayers::GetSkillsLogContainer() const {
  const fight::CombatLogManager* log = screen_->m_CombatLogManager.Get();
  return log != nullptr ? log->GetSkillsLogContainer() : nullptr;
}

void ScreenLayers::ShowTabSummary(bool show) {
  GameUtils::PlaySound(show ? SoundId::OPEN_TAB_SUMMARY : SoundId::EXIT_POPUP);
  ui::kit::SetShown(screen_->m_TabSummaryHandler, show);
}

void ScreenLayers::ShowPanelRaidAllPerks(const Raid::Character& character) {
  if (fight::HeroOverviewAllPerksPanel* panel = screen_->AllPerksPanel()) panel->Setup(character);
}

void ScreenLayers::ToggleTabSummary() {
  const fight::TabSummaryHandler* tab = screen_->m_TabSummaryHandler.Get();
  ShowTabSummary(tab == nullptr || !tab->GetObject().ActiveSelf());
}

// No handle is kept for the waiting task, so each call made before loading ends starts a wait of
// its own.
void ScreenLayers::SetupTab() {
  if (screen_->m_MemoryLoaded) {
    if (fight::TabSummaryHandler* tab = screen_->m_TabSummaryHandler.Get()) tab->Setup();
    return;
  }
  engine::StartTask(*screen_, SetupTabWhenLoaded());
}

engine::Task ScreenLayers::SetupTabWhenLoaded() {
  co_await engine::Until([this] { return screen_->m_MemoryLoaded; });
  // The tab is looked up only after the wait, so one that appears or goes during loading is
  // handled correctly.
  if (fight::TabSummaryHandler* tab = screen_->m_TabSummaryHandler.Get()) tab->Setup();
}

void ScreenLayers::ShowSettings() {
  if (ui::PopupsManager* popups = ui::kit::Seated(screen_->m_Popups))
    popups->ShowPopup(ui::PopupKind::SETTINGS_BASE, true);
}

bool ScreenLayers::IsSettingsPopupShown() const {
  const ui::PopupsManager* popups = ui::kit::Seated(screen_->m_Popups);
  return popups != nullptr && popups->IsPopupShown(ui::PopupKind::SETTINGS_BASE);
}

}  // namespace fight
