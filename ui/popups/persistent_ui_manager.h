// `PersistentUIManager`: the user interface that lives across scenes: the
// persistent canvases, the camera background, the loading screen's access,
// the highlight arrow, the screen-size watch, the last shop tab, and the
// handlers of the global back, submit, navigate and scroll actions. Its
// back action decides, first match wins, whether the key closes a popup,
// leaves a place, toggles the settings or asks to quit the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/manager.h"
#include "core/slots/persistent_ui.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "shell/root/persistent_ui_input.h"
#include "ui/kit/refs.h"
#include "ui/loading/maintenance_countdown.h"
#include "ui/popups/camera_backdrop.h"
#include "ui/popups/popup_slots.h"

namespace engine {
class Canvas;
class Image;
class InputContext;
class Label;
class Material;
class Object;
class RectNode;
}  // namespace engine

namespace ui {

class PopupsManager;

// What the start-up sets on the persistent UI, in one value: a copy copies
// every one of them.
struct PersistentUIRefs : kit::Refs<PersistentUIRefs> {
  Slot<SettingsBaseSlot> m_SettingsBase;
  engine::Ref<engine::Canvas> m_MainCanvas;
  engine::Ref<engine::Canvas> m_CameraCanvas;
  engine::Ref<engine::Object> m_CanvasCommon;
  // The maintenance countdown's template name.
  std::string m_MaintenanceTemplate = "MaintenanceCountdown";
  engine::Ref<engine::Object> m_CanvasCameraBackground;
  engine::Ref<engine::Image> m_CameraBackgroundImage;
  engine::SpritePtr m_DefaultBackgroundSprite;
  engine::SpritePtr m_ShopBackgroundSprite;
  Slot<PersistentUiLoadingScreen> m_LoadingScreenManager;
  engine::Ref<engine::RectNode> m_HighlightArrow;
  Slot<InvalidActionBannerSlot> m_InvalidActionMessage;
  std::shared_ptr<engine::Material> m_DesaturateMaterial;
  engine::Ref<PopupsManager> m_PopupsManager;
  engine::Ref<engine::Object> m_ContainerDebugMessages;
  engine::Ref<engine::Label> m_TextFlowOrder;
};

// A copy takes the Refs; the screens' slots, the events' listeners, the
// shown banner and the watched screen size start afresh.
class PersistentUIManager : public Manager,
                            public PersistentUi,
                            public CameraBackdrop,
                            public shell::PersistentUiInput,
                            public PersistentUIRefs {
 public:
  // The shop tabs, by their numbers; FEATURED is the default.
  enum class StoreTab : int { FEATURED = 0 };

  PersistentUIManager();
  PersistentUIManager(const PersistentUIManager& other);

  // The banner StartMaintenanceCountdown made, while it shows.
  engine::Ref<engine::Object> m_MaintenanceCountdown;
  int m_LastStoreTab = 0;
  bool m_NewChestRecieved = false;
  engine::Event<> OnSkillsUpdatedEvent;
  engine::Event<engine::Vec2> OnNavigatePerformedEvent;
  engine::Event<engine::Vec2> OnScrollPerformedEvent;
  engine::Event<engine::Vec2> OnScreenSizeChangeEvent;

  // The screens the decisions consult.
  Slot<SceneStateSlot> m_SceneState;
  Slot<FightUiSlot> m_Fight;
  Slot<TreasureRoomSlot> m_TreasureRoom;
  Slot<LoginControllerSlot> m_LoginController;
  Slot<AccountPopupSlot> m_AccountPopup;
  Slot<InputAskerSlot> m_InputAsker;
  Slot<MenusUiSlot> m_Menus;

  engine::Vec2 m_Resolution() const { return resolution_; }

  void OnCreate() override;
  void OnUpdate() override;

  engine::Task Setup() override;
  void OnBackClicked(const engine::InputContext& context, bool flag = false) override;
  void OnBack(bool flag = false);
  void OnEnterClicked(const engine::InputContext& context) override;
  void OnSubmit();
  void OnNavigate(const engine::InputContext& context) override;
  void OnScroll(const engine::InputContext& context) override;
  void OnScroll(engine::Vec2 value);
  // Through the settings popup's slot; an empty slot does nothing.
  void ForceCompleteCloseSettings() override;
  void CloseLastShownPopup();
  void ToggleSettings();
  void SettingsBaseOnBack();
  void TreasureRoomOnBack();
  void DefaultOnBack();
  void SetLoadingScreenActive(bool active);
  void SetText(const std::string& text, bool flag);
  void SetCameraBackgroundImage(engine::SpritePtr sprite);
  void ShowCameraBackground(engine::SpritePtr sprite, float aspectRatio) override;
  void ResetCameraBackground(float aspectRatio) override;
  void SetShopCameraBackgroundImage();
  void EnableCameraBackground(bool enabled) override;
  void ShowCanvas(bool shown);
  void ShowHighlightArrow(bool show, const engine::RectNode* target);
  int GetLastStoreTab();
  void SetLastStoreTab(int tab) { m_LastStoreTab = tab; }
  void DebugUIMessage(const std::string& /*text*/) {}
  void DebugUIClear();
  void SetupMenus() override;
  void SetupGameplay() override;
  void StartMaintenanceCountdown();
  void CloseMaintenanceCountdown();

  std::string m_DebugText;

  std::shared_ptr<engine::Material> GetDesaturateMaterial() const override { return m_DesaturateMaterial; }
  engine::Vec2 GetResolution() const override { return resolution_; }
  engine::Event<engine::Vec2>* GetScreenSizeChangeEvent() override { return &OnScreenSizeChangeEvent; }

 private:
  // The maintenance banner this layer holds: made, re-read and withdrawn there.
  MaintenanceCountdown maintenance_;
  bool InScene(PopupScene scene) const;
  bool CanProcessInput() const;
  void AskToQuit();
  void OnQuitGameCancelled();

  engine::Vec2 resolution_{};
};

// Where the highlight arrow goes for a target: above it when the target is
// in the lower half of the screen, else below it turned half a turn. The
// placement is computed on a 1920 x 1080 reference scaled to the screen.
struct HighlightArrowPlacement {
  engine::Vec3 position;
  float rotationDegrees = 0.0f;
};
HighlightArrowPlacement PlaceHighlightArrow(engine::Vec2 screen, engine::Vec2 pivot, engine::Vec2 size,
                                            engine::Vec3 position);

}  // namespace ui
