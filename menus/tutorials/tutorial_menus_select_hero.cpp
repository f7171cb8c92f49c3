// The menus tutorial's last stage: from the home screen to the character
// selection, the new hero's slot in the hero picker and the confirmed
// line-up, then the end-of-tutorial dialogue, its banner and the rewards.
#include <memory>
#include <string>

#include "account/login/login_manager.h"
#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "fight/matchmaking/match_launch.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/home/home_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "menus/tutorials/waiting_point_wait.h"
#include "net/session/backend_manager.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace {

// The visor the stage points at, and the sorting of the lifted hero slot.
constexpr int kPointedVisor = 2;
constexpr int kLiftedSlotOrder = 100;

}  // namespace

engine::Task TutorialMenusManager::SelectHeroStage() {
  m_TutorialIndex = kSelectHero;
  m_TutorialStage = 1;
  SendMenusTrackingEvent(true);
  SetHeaderButtonsInteractable(false);
  TrackTutorialStep("ReadDialogue", false, true);
  ShowHomeButtons(false);
  co_await DialogueSequence(m_DialogueSelectHeroPre, 0, true, true);

  TrackTutorialStep("ClickPlayButton", false, true);
  ShowClickText(false);
  ShowHomeButtons(true);
  ShowDialogueStep(nullptr, BackgroundType::NONE, false);
  BlockHomeButtons(true);
  SetHomeButtonInteractable("play", true);
  SetHeaderButtonsInteractable(false);
  SetDialogueBackground(BackgroundType::NONE, true);
  // Play opens the character selection and moves the counter on.
  co_await WaitAtWaitingPoint([this] { return m_TutorialStage == 1; }, WaitingPointKey::GO_CHARACTER_SELECTION,
                              [this] { return HomePlayButton(); }, tutorials::kShowArrowAlways);

  TrackTutorialStep("ClickOnZazu", false, true);
  const menus::MenusShellLinks* shell = Menus();
  const engine::Object* pedestal = shell != nullptr ? shell->PedestalObject(kPointedVisor) : nullptr;
  const engine::CapsuleCollider* capsule = pedestal != nullptr ? pedestal->Get<engine::CapsuleCollider>() : nullptr;
  const engine::Camera* camera = GameUtils::GetMainCamera();
  if (capsule != nullptr && camera != nullptr) {
    // A unit below the middle of the hero standing there.
    engine::Vec3 centre = capsule->WorldBounds().center;
    centre.y -= 1.0f;
    ShowArrowAt(camera->WorldToScreenPoint(centre), false);
  }
  ShowDialogueBackgrounds(true);
  SetDialogueBackground(BackgroundType::LEFT_ALPHA, false);
  // A click on the hero's visor opens the picker and moves on.
  m_WaitingForClickOnZazu = true;
  while (m_TutorialStage == 2) co_await engine::NextFrame();
  m_WaitingForClickOnZazu = false;

  ShowHighlightArrow(false, nullptr);
  TrackTutorialStep("ClickOnDodevado", false, true);
  ShowDialogueBackgrounds(false);
  engine::Ref<engine::Canvas> lift;
  if (engine::RectNode* slot = m_DodevadoSelectHeroButton.Get()) {
    engine::Canvas& canvas = slot->GetObject().Add<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kLiftedSlotOrder);
    lift = &canvas;
  }
  if (fight::DialogueManager* dialogue = Dialogue()) ui::kit::SetShown(dialogue->m_BlackScreen, true);
  co_await WaitAtWaitingPoint([this] { return m_TutorialStage == 3; }, WaitingPointKey::CLICK_GIO_SLOT,
                              [this]() -> const engine::RectNode* { return m_DodevadoSelectHeroButton.Get(); },
                              tutorials::kShowArrowAlways);

  TrackTutorialStep("ContinueDialogue", false, true);
  if (engine::Canvas* canvas = lift.Get()) canvas->GetObject().Remove(*canvas);
  if (fight::DialogueManager* dialogue = Dialogue()) ui::kit::SetShown(dialogue->m_BlackScreen, false);
  ShowHighlightArrow(false, nullptr);
  ShowDialogueBackgrounds(true);
  ShowClickText(true);
  co_await DialogueSequence(m_DialogueSelectHeroPost, 0, true, true);

  TrackTutorialStep("SaveTeamChanges", false, true);
  ShowClickText(false);
  ShowDialogueStep(nullptr, BackgroundType::NONE, false);
  ShowDialogueBackgrounds(true);
  SetDialogueBackground(BackgroundType::NONE, false);
  co_await WaitAtWaitingPoint(
      [this] {
        const fight::HeroPicker* picker = ui::kit::Seated(m_HeroPicker);
        return picker != nullptr && picker->IsEditMode();
      },
      WaitingPointKey::PLAY_LAST_MATCH,
      [this]() -> const engine::RectNode* {
        const fight::HeroPicker* picker = ui::kit::Seated(m_HeroPicker);
        return picker != nullptr ? picker->ConfirmButton() : nullptr;
      },
      tutorials::kShowArrowAlways);
  while (true) {
    const fight::HeroPicker* picker = ui::kit::Seated(m_HeroPicker);
    if (picker == nullptr || !picker->IsEditMode()) break;
    co_await engine::NextFrame();
  }
  TrackTutorialStep("WaitingForServerAnswer", false, true);
  // The line-up's save may still wait for the backend behind its blocker.
  while (true) {
    const ui::PopupsManager* popups = m_Popups;
    if (popups == nullptr || !popups->IsPopupShown(ui::PopupKind::BLOCKER)) break;
    co_await engine::NextFrame();
  }

  TrackTutorialStep("ContinueDialogue", false, true);
  ShowDialogueBackgrounds(true);
  ShowClickText(true);
  // The numbering goes on from the dialogue before.
  co_await DialogueSequence(m_DialogueEndOfTutorial, 0, true, true,
                            static_cast<int>(m_DialogueSelectHeroPost.m_Dialogue.size()));

  ShowDialogueBackgrounds(false);
  const menus::MenusShellLinks* menus = Menus();
  const menus::HomeHandler* home = menus != nullptr ? menus->HomeScreen() : nullptr;
  const engine::Object* play = home != nullptr ? home->m_PlayButton.Get() : nullptr;
  if (const ui::ButtonVisuals* visuals = play != nullptr ? play->Get<ui::ButtonVisuals>() : nullptr)
    ui::kit::SetShown(visuals->m_TutorialHighlight, false);
  TrackTutorialStep("TutorialEnded", false, true);
  // The count goes on through the end: it is reset after the banner.
  EndTutorial(false);

  // Held in the task: a task dropped during the banner lets the input go.
  ui::kit::InputBlock block;
  ui::kit::SetShown(m_ContainerTutorialCompleted, true);
  GameUtils::PlaySound(SoundId::TRAINING_COMPLETED);
  co_await engine::Seconds(kCompletedBannerSeconds);
  ui::kit::SetShown(m_ContainerTutorialCompleted, false);
  // The header is built again for a player past the tutorial.
  if (menus::MenusShellLinks* after = Menus()) {
    if (menus::MainMenuHeaderManager* header = after->HeaderBar()) header->Setup("", "");
  }
  block.Release();
  m_TrackedStepCount = 0;
  const net::BackendManager* backend = ui::kit::Seated(m_Backend);
  if (backend != nullptr && backend->m_Player != nullptr) account::LoginManager::LoadRewards(backend->m_Player);
}
