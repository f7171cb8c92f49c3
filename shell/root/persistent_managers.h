// `PersistentManagers`: the one persistent root object. It holds every
// persistent manager, marks a first launch, runs the manager set-up
// routine in its fixed order (steps 0 to 15, each awaited before the next),
// sets the audio up once the assets are loaded, checks the network before
// the backend is used, asks the backend which target it serves, watches
// the user for idleness, runs the post-log-in set-up and quits. It fills
// the slots through which core and the session reach the shell.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/base/manager.h"
#include "core/base/singleton.h"
#include "core/slots/cameras.h"
#include "engine/core/tracked.h"
#include "engine/input/input_actions.h"
#include "engine/render/camera.h"
#include "net/session/session_slots.h"

namespace platform {
class ConnectivityProbe;
}
namespace net {
class BackendManager;
class DatabaseManager;
class NotificationManager;
class ServerDataManager;
}  // namespace net
class AddressableManager;
class MemoryManager;
namespace Model {
class LoadedAccountTables;
}
class PerformanceSettings;

namespace shell {

class AchievementsManager;
class Controls;
class ControlsRouting;
class DialogueControl;
class AudioManager;
class GameSceneManager;
class InputManager;
class MatchControl;
class OrientationManager;
class PersistentUiInput;
class PurchaseControl;
class ServerTimeKeeper;
class SupportDeskManager;
class TreasureRoomHelperManager;
class VideoManager;
class Web3Manager;

class PersistentManagers : public Singleton<PersistentManagers>, public net::PersistentRootLink, public Cameras {
 public:
  static constexpr float IdleTime = 900.0f;
  static constexpr const char* kProbeHostSetting = "probeHost";
  static constexpr const char* kIpLookupUrlSetting = "ipLookupUrl";
  static constexpr const char* kFirstLaunchPath = "logs/first-launch";
  static constexpr int kLastStep = 15;

  // "GOOGLE_" + the application version, set on creation.
  static std::string BUILD;

  engine::Ref<AddressableManager> m_AddressableManager;
  engine::Ref<MemoryManager> m_MemoryManager;
  engine::Ref<PerformanceSettings> m_PerformanceSettingsManager;
  engine::Ref<GameSceneManager> m_GameScenesManager;
  engine::Ref<AudioManager> m_AudioManager;
  engine::Ref<InputManager> m_InputManager;
  // The settings manager, which the menus layer's registration puts here;
  // its settings are reached through core's settings slot. Until one is
  // put here the start-up waits at the step that checks every manager.
  engine::Ref<Manager> m_SettingsManager;
  engine::Ref<VideoManager> m_VideoManager;
  engine::Ref<AchievementsManager> m_AchievementsManager;
  engine::Ref<SupportDeskManager> m_SupportDeskManager;
  // Implements PopupsControl; filled by the UI layer's registration.
  engine::Ref<Manager> m_PopupsManager;
  // Filled by the UI layer's registration; reached as managers only.
  engine::Ref<Manager> m_InfoTooltipManager;
  engine::Ref<Manager> m_TooltipManager;
  // Implements PersistentUiInput, which receives the global input events.
  engine::Ref<Manager> m_PersistentUIManager;
  // Implements UiNotifications (shell/root/ui_notifications.h); the menus
  // layer puts its manager here.
  engine::Ref<Manager> m_UINotificationManager;
  engine::Ref<OrientationManager> m_OrientationManager;
  // Implements PersistentAuth once the accounts layer has put its session here.
  engine::Ref<Manager> m_PersistentAuthManager;
  engine::Ref<net::BackendManager> m_BackendManager;
  engine::Ref<net::DatabaseManager> m_DatabaseManager;
  engine::Ref<net::ServerDataManager> m_ServerDataManager;
  // Implements PurchaseControl; empty until the shop layer's registration
  // puts its manager here.
  engine::Ref<Manager> m_PurchaseManager;
  engine::Ref<TreasureRoomHelperManager> m_TreasureRoomHelperManager;
  // Implements MatchControl; a placeholder until the fight layer replaces it.
  engine::Ref<engine::Component> m_MatchManager;
  engine::Ref<net::NotificationManager> m_NotificationManager;
  // Implements DialogueControl; the fight layer's registration fills it.
  engine::Ref<engine::Component> m_DialogueManager;
  // Filled by the UI layer's registration.
  engine::Ref<engine::Component> m_AnimatedFlyingItemsManager;
  engine::Ref<Web3Manager> m_Web3Manager;
  engine::Ref<ServerTimeKeeper> m_Clock;
  engine::Ref<engine::Camera> m_MainCamera;
  engine::Ref<engine::Camera> m_UICamera;

  bool m_BlockBackButton = false;
  bool m_GameHasFocus = true;
  bool m_UserIsNew = false;
  bool m_HasConnection = false;
  bool m_EnvironmentSet = false;
  float m_LastInputTime = 0.0f;
  bool m_AfkPopupShown = false;

  PersistentManagers();
  ~PersistentManagers() override;

  void OnCreate() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;
  void OnFocus(bool focused) override { m_GameHasFocus = focused; }

  engine::Task ManagersSetup();
  engine::Task SetupPostLogin();
  engine::Task SendTrackingLogs(std::function<void()> onComplete, std::function<void()> onSuccess,
                                std::string requestName);
  bool PlayerLoggedIn() const;
  // The managers of the places above through their interfaces; null while
  // a place is empty or holds a manager without that interface.
  MatchControl* Match() const;
  PurchaseControl* Purchases() const;
  DialogueControl* Dialogue() const;
  bool CheckIfAfk() const;
  bool GetGameHasFocus() const { return m_GameHasFocus; }
  void ShowSkybox(bool show);
  // The step of the set-up routine now running; 16 once it has ended.
  int CurrentStep() const { return currentStep_; }
  const std::string& CurrentStepName() const { return currentStepName_; }

  // Global input events, as the input actions deliver them, passed to the
  // persistent UI; back input reaches nothing while `m_BlockBackButton`.
  void OnBackClicked(const engine::InputContext& context);
  void OnEnterClicked(const engine::InputContext& context);
  void OnNavigate(const engine::InputContext& context);
  void OnScroll(const engine::InputContext& context);

  // PersistentRootLink.
  bool IsInternetReachable() const override { return m_HasConnection; }
  bool IsEnvironmentReceived() const override { return m_EnvironmentSet; }
  std::string GetBuildPrefix() const override { return "GOOGLE"; }
  bool IsUserNew() const override { return m_UserIsNew; }
  void SendTrackingLogs(const std::string& path, std::function<void()> onSuccess,
                        std::function<void()> onComplete) override;
  void QuitApplication() override;
  std::string GetBuild() const override { return BUILD; }
  void EarnAchievement(const std::string& achievementId) override;
  void StopMenuSong() override;

  // Cameras.
  engine::Camera* GetMainCamera() const override { return m_MainCamera.Get(); }
  engine::Camera* GetUICamera() const override { return m_UICamera.Get(); }
  void ShakeCamera(float strength, float duration) override;

 private:
  void FillSlots();
  void ClearSlots();
  engine::Task Creation();
  engine::Task AudioSetup();
  engine::Task LoadControls();
  engine::Task EnvironmentRequest();
  engine::Task ConnectivityCheck();
  engine::Task Step(int step, std::string name, engine::Task work);
  engine::Task WaitForLoaded(const Manager* manager);
  void SendDisconnect();
  PersistentUiInput* PersistentUi() const;

  std::unique_ptr<platform::ConnectivityProbe> probe_;
  std::unique_ptr<Controls> controls_;
  std::unique_ptr<ControlsRouting> routing_;
  // The account's progression tables, answered from the loaded definitions.
  std::unique_ptr<Model::LoadedAccountTables> accountTables_;
  bool creationStarted_ = false;
  int currentStep_ = -1;
  std::string currentStepName_;
};

}  // namespace shell
