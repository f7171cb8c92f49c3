/*
 * Routes the global back, submit, navigate and scroll actions to the screen that should answer
 * them, and drives the interface parts that outlast a scene change. The input handlers filter by
 * phase and CanProcessInput, then hand over to plain methods such as OnBack and OnSubmit, which
 * can also be called directly. Those ask the slots and the popups manager for the current state
 * and act on the first branch that fits. Refs and slots may be empty, so they are read through Get
 * and checked before use.
 */
#include "ui/popups/persistent_ui_manager.h"

#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/core/while_alive.h"
#include "engine/input/input_actions.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_fitter.h"
#include "engine/ui/rect_node.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popups_manager.h"

namespace ui {

namespace {

constexpr const char* kManagerEvent = "20_PersistentUIManager";

engine::Vec2 ScreenSize(const engine::Engine& engine) {
  return {static_cast<float>(engine.GetScreen().width), static_cast<float>(engine.GetScreen().height)};
}

}  // namespace

// The arrow aims at the target's centre, found by moving from its pivot: half the size for a pivot
// of 0, nothing for 0.5. With a 960 x 540 screen, pivot (0, 0), size (200, 100) and position (100,
// 100), s is 0.5, the centre is (150, 125) and d is 10 + 25 = 35. As 125 is less than 270, the
// arrow goes to (150, 160) unrotated.
HighlightArrowPlacement PlaceHighlightArrow(engine::Vec2 screen, engine::Vec2 pivot, engine::Vec2 size,
                                            engine::Vec3 position) {
  const float s = screen.y / 1080.0f;
  const float cx = position.x + (screen.x / 1920.0f) * ((0.5f - pivot.x) * size.x);
  const float cy = position.y + s * ((0.5f - pivot.y) * size.y);
  const float d = 20.0f * s + s * size.y * 0.5f;
  if (cy < screen.y * 0.5f) return {{cx, cy + d, position.z}, 0.0f};
  return {{cx, cy - d, position.z}, 180.0f};
}

PersistentUIManager::PersistentUIManager() = default;
// Bases and members not named here start from their defaults, so the copy's last store tab is 0. A
// new field that a copy must keep belongs in PersistentUIRefs.
PersistentUIManager::PersistentUIManager(const PersistentUIManager& other)
    : Manager(other), PersistentUi(other), PersistentUIRefs(other) {}

void PersistentUIManager::OnCreate() { resolution_ = ScreenSize(GetEngine()); }

void PersistentUIManager::OnUpdate() {
  const engine::Vec2 size = ScreenSize(GetEngine());
  if (size.x == resolution_.x && size.y == resolution_.y) return;
  // Stored before the event is raised, so a listener that calls GetResolution already gets the new
  // size, and the next frame compares equal.
  resolution_ = size;
  OnScreenSizeChangeEvent.Invoke(size);
  GetEngine().GetJournal().Info("game", "Resolution changed: (" + std::to_string(static_cast<int>(size.x)) + ", " +
                                            std::to_string(static_cast<int>(size.y)) + ")");
}

engine::Task PersistentUIManager::Setup() {
  if (m_IsLoaded) co_return;
  TrackSetup(kManagerEvent, true);
  // Set before the wait, so a second Setup during that frame returns at once and does not track
  // the event again.
  m_IsLoaded = true;
  co_await engine::NextFrame();
  TrackSetup(kManagerEvent, false);
}

void PersistentUIManager::ForceCompleteCloseSettings() {
  if (SettingsBaseSlot* settings = m_SettingsBase.Get()) settings->ForceCompleteClose();
}

// An empty scene slot matches no scene, so OnBack then acts as if outside both the menus and the
// fight.
bool PersistentUIManager::InScene(PopupScene scene) const {
  const SceneStateSlot* scenes = m_SceneState.Get();
  return scenes != nullptr && scenes->CurrentScene() == scene;
}

bool PersistentUIManager::CanProcessInput() const { return GameUtils::CanProcessInput(); }

// Adds checks that OnBack leaves out: the action must be Performed, and the scene slot must be
// filled, fully loaded and not in a memory load. An empty slot drops the key here.
void PersistentUIManager::OnBackClicked(const engine::InputContext& context, bool flag) {
  if (context.phase() != engine::InputPhase::Performed || !CanProcessInput()) return;
  const SceneStateSlot* scenes = m_SceneState.Get();
  if (scenes == nullptr || !scenes->IsCurrentSceneFullyLoaded() || scenes->IsMemoryLoading()) return;
  OnBack(flag);
}

// The order of the branches is the rule: each relies on those above having failed, so moving one
// changes what the key does.
void PersistentUIManager::OnBack(bool /*flag*/) {
  PopupsManager* popups = m_PopupsManager.Get();
  if (!CanProcessInput() || popups == nullptr || !popups->m_IsLoaded) return;
  FightUiSlot* fight = m_Fight.Get();
  MenusUiSlot* menus = m_Menus.Get();
  const bool inMenus = InScene(PopupScene::MENUS);
  const bool inFight = InScene(PopupScene::GAMEPLAY);
  // Checked ahead of the popups, so the summary tab is hidden first even when a popup is shown
  // too.
  if (inFight && fight != nullptr && fight->IsSummaryTabShown()) {
    fight->HideSummaryTab();
    return;
  }
  // The loot details are left to the general popup branch below; otherwise TreasureRoomOnBack
  // closes a popup itself or leaves the room.
  if (InScene(PopupScene::TREASURE_ROOM) && !popups->IsPopupShown(PopupKind::LOOT_ITEM_DETAILS)) {
    TreasureRoomOnBack();
    return;
  }
  LoginControllerSlot* login = m_LoginController.Get();
  if (InScene(PopupScene::LOGIN_SCENE) && !popups->IsAnyPopupShown() && login != nullptr) {
    login->OnBack();
    return;
  }
  AccountPopupSlot* account = m_AccountPopup.Get();
  if (popups->IsPopupShown(PopupKind::ACCOUNT) && account != nullptr) {
    account->OnEscape();
    return;
  }
  if (popups->IsAnyPopupShown() || (inMenus && menus != nullptr && !menus->IsHomeSection())) {
    DefaultOnBack();
    return;
  }
  const bool dragging = inFight && fight != nullptr && fight->IsDraggingSkill();
  // Outside the menus the key opens the settings, since no popup is left to close at this point.
  // During a skill drag it goes on to the !inMenus return further down and does nothing.
  if (!inMenus && (!inFight || !dragging)) {
    SettingsBaseOnBack();
    return;
  }
  const bool tutorial = menus != nullptr && menus->IsTutorialRunning();
  // Desktop home toggles the options panel and never reaches the quit question; a phone closes an
  // open panel, or else asks to quit.
  if (!GameUtils::IsMobile() && inMenus && !tutorial) {
    if (menus != nullptr) menus->ToggleOptionsPanel();
    return;
  }
  if (!inMenus || tutorial) return;
  if (menus != nullptr && menus->IsOptionsPanelOpen()) {
    menus->CloseOptionsPanel();
    return;
  }
  AskToQuit();
}

void PersistentUIManager::AskToQuit() {
  PopupsManager* popups = m_PopupsManager.Get();
  if (popups == nullptr) return;
  engine::Engine& engine = GetEngine();
  // The confirm callback holds a copy of this slot and the engine, so it does not depend on this
  // manager. The cancel callback calls a method of this object and so goes through WhileAlive.
  Slot<SceneStateSlot> scenes = m_SceneState;
  popups->ShowPopupConfirmation({.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_WARNING"),
                                 .text = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_CLOSE_GAME"),
                                 .confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CONFIRM"),
                                 .onConfirm =
                                     [&engine, scenes] {
                                       if (SceneStateSlot* s = scenes.Get())
                                         s->QuitApplication();
                                       else
                                         engine.Quit(0);
                                     },
                                 .cancelText = GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CANCEL"),
                                 .onCancel = engine::WhileAlive(*this, &PersistentUIManager::OnQuitGameCancelled)});
}

void PersistentUIManager::OnQuitGameCancelled() { CloseLastShownPopup(); }

void PersistentUIManager::DefaultOnBack() {
  PopupsManager* popups = m_PopupsManager.Get();
  const bool shown = popups != nullptr && popups->IsAnyPopupShown();
  GameUtils::PlaySound(SoundId::EXIT_POPUP);
  if (shown)
    CloseLastShownPopup();
  else if (MenusUiSlot* menus = m_Menus.Get())
    menus->GoBack();
}

void PersistentUIManager::TreasureRoomOnBack() {
  PopupsManager* popups = m_PopupsManager.Get();
  if (popups != nullptr && popups->IsAnyPopupShown()) {
    CloseLastShownPopup();
    return;
  }
  TreasureRoomSlot* room = m_TreasureRoom.Get();
  if (room != nullptr && room->IsBackBlocked()) return;
  if (SceneStateSlot* scenes = m_SceneState.Get()) scenes->LoadMenusScene();
}

void PersistentUIManager::SettingsBaseOnBack() {
  PopupsManager* popups = m_PopupsManager.Get();
  MenusUiSlot* menus = m_Menus.Get();
  // In the menus the tutorial blocks the settings and a banner answers for 2.5 seconds. OnBack
  // calls this method only outside the menus, so the branch serves direct callers.
  if (InScene(PopupScene::MENUS) && menus != nullptr && menus->IsTutorialRunning()) {
    if (InvalidActionBannerSlot* banner = m_InvalidActionMessage.Get())
      banner->ShowMessage(GameUtils::GetTranslationOrTerm("GAMEPLAY/TID_YOU_CANT_DO_THAT"), 2.5f);
    return;
  }
  if (popups == nullptr) return;
  if (popups->IsPopupShown(PopupKind::SETTINGS_BASE))
    popups->CloseLastShownPopup();
  else
    popups->ShowPopup(PopupKind::SETTINGS_BASE);
}

// Differs from SettingsBaseOnBack in how it closes: it names the settings popup by kind, where the
// other asks for the last shown popup to be closed.
void PersistentUIManager::ToggleSettings() {
  PopupsManager* popups = m_PopupsManager.Get();
  MenusUiSlot* menus = m_Menus.Get();
  if (InScene(PopupScene::MENUS) && menus != nullptr && menus->IsTutorialRunning()) {
    if (InvalidActionBannerSlot* banner = m_InvalidActionMessage.Get())
      banner->ShowMessage(GameUtils::GetTranslationOrTerm("GAMEPLAY/TID_YOU_CANT_DO_THAT"), 2.5f);
    return;
  }
  if (popups == nullptr) return;
  if (popups->IsPopupShown(PopupKind::SETTINGS_BASE))
    popups->ClosePopup(PopupKind::SETTINGS_BASE);
  else
    popups->ShowPopup(PopupKind::SETTINGS_BASE);
}

void PersistentUIManager::OnEnterClicked(const engine::InputContext& context) {
  if (context.phase() != engine::InputPhase::Performed || !CanProcessInput()) return;
  OnSubmit();
}

void PersistentUIManager::OnSubmit() {
  PopupsManager* popups = m_PopupsManager.Get();
  if (popups == nullptr) return;
  if (popups->IsPopupShown(PopupKind::CONFIRMATION)) {
    engine::Object* popup = popups->GetPopupByType(PopupKind::CONFIRMATION);
    if (auto* handler = popup != nullptr ? popup->Get<PopupConfirmationHandler>() : nullptr) handler->ClickConfirm();
    // Returns even when no handler was found, so a submit never slips past a shown confirmation to
    // the screens below.
    return;
  }
  InputAskerSlot* asker = m_InputAsker.Get();
  if (popups->IsPopupShown(PopupKind::INPUT_ASKER) && asker != nullptr) {
    asker->ClickConfirm();
    return;
  }
  // A filled log-in slot takes every submit that gets this far, whatever the scene, so the account
  // popup is reached only while that slot is empty.
  if (LoginControllerSlot* login = m_LoginController.Get()) {
    login->OnEnter();
    return;
  }
  if (popups->IsPopupShown(PopupKind::ACCOUNT))
    if (AccountPopupSlot* account = m_AccountPopup.Get()) account->OnEnter();
}

void PersistentUIManager::OnNavigate(const engine::InputContext& context) {
  if (context.phase() != engine::InputPhase::Performed || !CanProcessInput()) return;
  OnNavigatePerformedEvent.Invoke(context.ReadVector2());
}

void PersistentUIManager::OnScroll(const engine::InputContext& context) {
  const engine::InputPhase phase = context.phase();
  // Canceled passes too, unlike in OnNavigate, so listeners also hear when a scroll ends.
  if ((phase != engine::InputPhase::Performed && phase != engine::InputPhase::Canceled) || !CanProcessInput()) return;
  OnScroll(context.ReadVector2());
}

void PersistentUIManager::OnScroll(engine::Vec2 value) { OnScrollPerformedEvent.Invoke(value); }

void PersistentUIManager::CloseLastShownPopup() {
  PopupsManager* popups = m_PopupsManager.Get();
  if (popups == nullptr) return;
  // No popup to close, or the one on top still shown; a queued popup may
  // take its place.
  const engine::Object* before = popups->GetShownPopup();
  // The earlier pointer is only compared by address afterwards, never read through, because the
  // close may have removed that object.
  const bool answer = popups->CloseLastShownPopup();
  if (answer && (before == nullptr || popups->GetShownPopup() == before))
    GameUtils::GameLog::LogError("Error trying to close last shown popup. Be sure to check it's not null.", true);
}

void PersistentUIManager::SetLoadingScreenActive(bool active) {
  PersistentUiLoadingScreen* screen = m_LoadingScreenManager.Get();
  if (screen == nullptr) return;
  if (active)
    screen->TurnOnScreen(false);
  else
    screen->TurnOffScreen();
}

void PersistentUIManager::SetText(const std::string& text, bool flag) {
  if (PersistentUiLoadingScreen* screen = m_LoadingScreenManager.Get()) screen->SetLoadingText(text, flag);
}

// Needs a default sprite before it does anything: without one even a given sprite is ignored. With
// one, a null sprite brings the default back.
void PersistentUIManager::SetCameraBackgroundImage(engine::SpritePtr sprite) {
  engine::Image* image = m_CameraBackgroundImage.Get();
  if (!m_DefaultBackgroundSprite || image == nullptr) return;
  image->SetSprite(sprite ? std::move(sprite) : m_DefaultBackgroundSprite);
}

void PersistentUIManager::ShowCameraBackground(engine::SpritePtr sprite, float aspectRatio) {
  SetCameraBackgroundImage(std::move(sprite));
  const engine::Image* image = m_CameraBackgroundImage.Get();
  // The ratio is set even when the call above left the picture alone, because it needs only the
  // image and a fitter on the same object.
  if (auto* fitter = image != nullptr ? image->GetObject().Get<engine::AspectFitter>() : nullptr)
    fitter->SetAspectRatio(aspectRatio);
}

void PersistentUIManager::ResetCameraBackground(float aspectRatio) {
  if (m_CameraBackgroundImage.Get() == nullptr) return;
  ShowCameraBackground(nullptr, aspectRatio);
}

void PersistentUIManager::SetShopCameraBackgroundImage() {
  if (engine::Image* image = m_CameraBackgroundImage.Get()) image->SetSprite(m_ShopBackgroundSprite);
}

void PersistentUIManager::EnableCameraBackground(bool enabled) {
  if (engine::Image* image = m_CameraBackgroundImage.Get()) image->SetEnabled(enabled);
}

void PersistentUIManager::ShowCanvas(bool shown) {
  if (engine::Object* canvas = m_CanvasCommon.Get()) canvas->SetActive(shown);
}

void PersistentUIManager::ShowHighlightArrow(bool show, const engine::RectNode* target) {
  engine::RectNode* arrow = m_HighlightArrow.Get();
  if (arrow == nullptr) return;
  engine::Object& object = arrow->GetObject();
  if (!show) {
    if (object.ActiveSelf()) object.SetActive(false);
    return;
  }
  object.SetActive(true);
  // With no target the arrow is shown where it was last placed.
  if (target == nullptr) return;
  const HighlightArrowPlacement place = PlaceHighlightArrow(
      ScreenSize(GetEngine()), target->Pivot(), target->SizeDelta(), target->GetObject().GetTransform().Position());
  object.GetTransform().SetPosition(place.position);
  object.GetTransform().SetEulerAngles({0.0f, 0.0f, place.rotationDegrees});
}

// Reading the tab also resets it: after SetLastStoreTab(3) the first call gives 3 and the second
// 0.
int PersistentUIManager::GetLastStoreTab() {
  const int tab = m_LastStoreTab;
  m_LastStoreTab = static_cast<int>(StoreTab::FEATURED);
  return tab;
}

void PersistentUIManager::DebugUIClear() {
  if (engine::Object* container = m_ContainerDebugMessages.Get()) container->SetActive(false);
  m_DebugText.clear();
  if (engine::Label* label = m_TextFlowOrder.Get()) label->SetText("");
}

void PersistentUIManager::SetupMenus() {
  if (engine::Canvas* canvas = m_CameraCanvas.Get()) canvas->SetEnabled(false);
  if (engine::Camera* camera = GameUtils::GetUICamera()) camera->GetObject().SetActive(false);
}

void PersistentUIManager::SetupGameplay() {
  if (engine::Canvas* canvas = m_CameraCanvas.Get()) canvas->SetEnabled(true);
  if (engine::Camera* camera = GameUtils::GetUICamera()) camera->GetObject().SetActive(true);
}

void PersistentUIManager::StartMaintenanceCountdown() {
  // The template is looked up until it is found and then kept, so a later change of the template
  // name has no effect.
  if (!maintenance_.m_MaintenanceTemplate) {
    maintenance_.m_MaintenanceTemplate = GetEngine().GetTemplates().Get(m_MaintenanceTemplate);
  }
  // Handed over on every start and before the helper runs, so a canvas assigned since the last
  // start is taken up.
  maintenance_.m_CanvasCommon = m_CanvasCommon;
  maintenance_.StartMaintenanceCountdown(GetEngine());
  m_MaintenanceCountdown = maintenance_.Banner();
}

void PersistentUIManager::CloseMaintenanceCountdown() {
  maintenance_.CloseMaintenanceCountdown(GetEngine());
  m_MaintenanceCountdown = nullptr;
}

}  // namespace ui
