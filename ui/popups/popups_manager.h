// `PopupsManager`: the one owner of every popup window. It knows each kind's
// configuration, loads each layout once (persistent kinds at start-up, a
// scene's kinds after that scene loaded, on-demand kinds when asked), keeps
// the shown popups in the order they were shown, keeps one dimming
// background just under the top popup, sets the main camera's depth for
// camera-space popups and works off the popup queue. The show family (one
// show step, then the kind's component set-up) lives in
// popups_manager_show.cpp, the queue in popups_manager_queue.cpp. Each show,
// close, refused close and queue step is journalled on "ui.popups".
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/manager.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/popups.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "shell/root/popups_control.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_kind.h"
#include "ui/popups/popup_setup.h"
#include "ui/popups/popup_slots.h"

class AddressableManager;

namespace Model {
class PlayerData;
}

namespace engine {
class Canvas;
class Image;
class Object;
}  // namespace engine

namespace ui {

class PopupConfirmationHandler;

// A kind's configuration: its layout on each platform, its scene and flags.
struct PopupConfig {
  std::string m_DesktopAssetReference;
  std::string m_MobileAssetReference;
  std::string m_ConsoleAssetReference;
  PopupScene m_Scene = PopupScene::UNDEFINED;
  bool m_IgnoreBackground = false;
  bool m_CameraSpace = false;
  bool m_IsPriorityPopup = false;
  bool m_LoadOnDemand = false;
  PopupShowForm m_Form = PopupShowForm::Plain;
};

struct EditorPopupConfig {
  PopupKind m_PopupType = PopupKind::UNDEFINED;
  PopupConfig m_Config;
};

// What the manager's copy (a template's instance) keeps, in one value: the
// configuration, the canvases and backgrounds the popups show on, and the
// links to the managers around it.
struct PopupsManagerRefs {
  std::vector<EditorPopupConfig> m_EditorPopupConfig;
  engine::Ref<engine::Image> m_PersistentBackgroundReference;
  engine::Ref<engine::Image> m_SettingsBackgroundRef;
  engine::Ref<engine::Canvas> m_PersistentCanvas;
  engine::Ref<engine::Canvas> m_PersistentCanvasCameraSpace;
  engine::Ref<engine::Canvas> m_CanvasSettings;
  // Where persistent and scene layouts are instantiated and released.
  engine::Ref<AddressableManager> m_AddressableManager;
  Slot<SceneStateSlot> m_SceneState;
  Slot<MenusUiSlot> m_Menus;
  Slot<FightUiSlot> m_Fight;
  Slot<SkillbookSlot> m_Skillbook;
  // The player whose claimable daily reward the queue offers.
  ui::kit::Source<const Model::PlayerData> m_Player;
  // The registrations' entries joined the configuration, once however
  // often the set-up runs.
  bool m_RegisteredConfigAdded = false;
};

class PopupsManager : public Manager, public Popups, public shell::PopupsControl, public PopupsManagerRefs {
 public:
  using POPUP = PopupKind;
  using PopupConfig = ui::PopupConfig;
  using EditorPopupConfig = ui::EditorPopupConfig;

  struct QueuedPopup {
    explicit QueuedPopup(POPUP kind);
    POPUP m_PopupType;
    std::string m_Title;
    std::string m_Text;
    std::string m_ButtonText;
    std::string m_ImageId;
  };

  using ShowForm = PopupShowForm;

  // What a show found: the kind's object (null when it is not loaded) and
  // its handler as `H` (null when the object has none).
  template <class H>
  struct Shown {
    engine::Object* popup = nullptr;
    H* handler = nullptr;
  };

  PopupsManager();
  PopupsManager(const PopupsManager& other);
  ~PopupsManager() override;

  // The manager of an engine, null when none is live.
  static PopupsManager* Find(engine::Engine& engine);

  std::map<POPUP, PopupConfig> m_PopupsConfiguration;
  std::map<POPUP, engine::Ref<engine::Object>> m_PopupReferencesList;
  std::map<POPUP, engine::Ref<engine::Object>> m_PersistentPopupReferencesList;
  std::map<POPUP, engine::Ref<engine::Object>> m_OnDemandPopupReferencesList;
  std::vector<engine::Ref<engine::Object>> m_PopupsShown;
  bool m_IsQueueOpen = false;
  std::deque<std::shared_ptr<QueuedPopup>> m_PopupsQueue;
  std::int32_t m_PendingPopupLoads = 0;
  bool m_PopupClosedThisFrame = false;

  void OnCreate() override;
  void OnDestroyed() override;

  // --- Start-up and loading ------------------------------------------------
  engine::Task Setup() override;
  engine::Task LoadScenePopups(PopupScene scene, bool clearPopups);
  engine::Task LoadOnDemandPopup(POPUP kind);
  void DestroyOnDemandPopup(POPUP kind);
  void DestroyBattlepassPopup() { DestroyOnDemandPopup(POPUP::BATTLEPASS); }
  void DestroyProgressionPopup() { DestroyOnDemandPopup(POPUP::ARENA_UNLOCKED); }
  void DestroyQuillmarRoadPopup() { DestroyOnDemandPopup(POPUP::QUILLMAR_ROAD); }

  // --- Queries -------------------------------------------------------------
  engine::Object* GetPopupByType(POPUP kind) const;
  bool IsPopupShown(POPUP kind) const;
  bool IsAnyPopupShown() const { return !m_PopupsShown.empty(); }
  bool IsAnyPopupShownLastFrame() const { return IsAnyPopupShown() || m_PopupClosedThisFrame; }
  engine::Object* GetShownPopup() const;
  int GetShownPopupsAmount() const { return static_cast<int>(m_PopupsShown.size()); }
  bool IsAnyPopupRequiringBackgroundShown() const;
  const PopupConfig* FindConfig(POPUP kind) const;

  // --- Showing and closing -------------------------------------------------
  // Shows the kind and journals it; null (an error line) when the kind is
  // not loaded. The flag is accepted and not used.
  engine::Object* ShowPopup(POPUP kind, bool flag = false);
  bool ClosePopup(engine::Object* popup);
  bool ClosePopup(POPUP kind);
  bool CloseLastShownPopup();
  void CloseAllPopups();
  void AfterClosingPopup(engine::Object* popup, bool closed);
  void SetPopupBackgroundVisibility(bool visible, bool useSettingsBackground);
  bool IsShownPopupChild(const engine::Object& child) const;
  void UpdateCameraDepth();
  void SetLoadingScreenVisibility(bool visible);

  // --- The show family -----------------------------------------------------
  // The show step written once: shows the kind in its form (`FormOf`),
  // hands `args` to `Setup` of its handler as `H` (the handler's class or a
  // `PopupSetup` it derives from) when it has one, and journals what the
  // popup shows. A popup of any layer is shown this way: a lower layer names
  // the kind and the set-up interface of `popup_setup.h`.
  template <class H, class... A>
  H* Show(PopupKind kind, A&&... args) {
    return ShowAs<H>(FormOf(kind), kind, std::forward<A>(args)...).handler;
  }
  template <class H, class... A>
  Shown<H> ShowAs(ShowForm form, PopupKind kind, A&&... args);
  // The show step of `form`, `setUp` on the shown object, the journal line:
  // for a set-up that is more than one `Setup` call. The object, null when
  // the kind is not loaded.
  engine::Object* ShowWith(POPUP kind, ShowForm form, const std::function<void(engine::Object&)>& setUp);
  // How `Show` shows a kind: as its configuration (its registration's
  // `form`) says; plainly when it is not configured.
  ShowForm FormOf(PopupKind kind) const;

  engine::Object* ShowPopupConfirmation(PopupConfirmationOptions options);
  engine::Object* ShowPopupConfirmationOnlyText(const std::string& title, const std::string& text, bool dots);
  void ShowErrorPopupAndClose(const std::string& text);
  engine::Object* ShowPopupBlocker(const std::string& message,
                                   std::function<void(std::function<void(BackendResponseCode)>)> action,
                                   std::function<void()> secondaryAction = {}, PopupHandler* parentPopup = nullptr);
  engine::Object* ShowTolkIdRewardPopup();

  // --- The queue -------------------------------------------------------------
  void EnqueuePopup(POPUP kind);
  void EnqueuePopup(std::shared_ptr<QueuedPopup> entry);
  bool OpenQueuedPopup(bool skipIfOpen);
  void EnqueueDailyRewardsPopup();
  void EnqueuePatchNotesPopup();
  engine::Task AttemptShowNewArenaPopup(int& arenaUnlockedIndex);
  engine::Task AttemptToShowQuillmarRoadInfo();

  // --- Core's popup slot -----------------------------------------------------
  void ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) override;
  void ForceCloseGameplayServerError() override;
  // Titles and texts are text ids, or texts shown as they are.
  void ShowPopupReconnecting(const std::string& titleId, const std::string& textId) override;
  void CloseReconnecting() override;
  // Closes the confirmation popup when it is shown.
  void ClosePopupConfirmation() override;
  void ShowPopupConfirmation(ConfirmationPopup popup) override;
  void ShowPopupInformation(const std::string& titleId, const std::string& textId,
                            const std::string& buttonId) override;
  void OpenAccountPopup() override;
  void CloseLastPopup() override;

  // --- The shell's popups control (popups_manager_shell.cpp) ----------------
  void ShowConfirmation(ConfirmationPopup popup, bool ignoreBackgroundClick) override;
  engine::Task LoadScenePopups(int scene, bool clearPopups) override;
  std::vector<ShownPopup> ShownPopups() const override;
  void ShowDailyRewards() override { Show<PlainPopupSetup>(POPUP::DAILY_REWARDS); }

  // The journal line of an accepted close (the base close writes it).
  void JournalClose(const PopupHandler& handler);

 private:
  engine::Object* ShowStep(POPUP kind);
  // The confirmation component's text-only set-up on a shown kind.
  engine::Object* ShowOnlyText(POPUP kind, const std::string& title, const std::string& text, bool dots);
  // The arenas of the progression rewards table (0 while unknown).
  static int ArenaCount();
  engine::Object* RequirePopup(POPUP kind, const char* caller) const;
  void JournalShow(POPUP kind, engine::Object* popup);
  engine::Object* ShowWithoutStep(POPUP kind);
  void LoadPopup(POPUP kind, const PopupConfig& config, bool persistent);
  void CheckLoadedPopupKind(POPUP kind, engine::Object& popup);
  // Hands itself to a loaded instance's handlers and links the instance to
  // the managers as its kind's registration says.
  void Connect(POPUP kind, engine::Object& popup);
  void ReleaseScenePopups();
  void StackPopups(PopupScene scene);
  engine::Object* GetPopupParent(const PopupConfig& config) const;
  std::string GetPlatformAssetReference(const PopupConfig& config) const;
  bool IsPopupObjectShown(const engine::Object* popup) const;
  bool IsAnyPriorityPopupShown() const;
  int GetTopSettingsCanvasIndex() const;
  int GetTopPersistentCanvasIndex() const;
  bool IsMenusLoaded() const;
  void Refresh3DHero();
  engine::Task CloseAllTask();
  void ForgetDestroyedPopups();
  engine::Task ClearClosedFlag();

  // Accepted closes booked so far: a close through the base books itself,
  // so the close by object books only the ones that did not.
  std::uint64_t bookedCloses_ = 0;
  bool clearFlagPending_ = false;
  std::map<POPUP, engine::Handle<engine::Object>> onDemandLoads_;
};

template <class H, class... A>
PopupsManager::Shown<H> PopupsManager::ShowAs(ShowForm form, PopupKind kind, A&&... args) {
  Shown<H> shown;
  shown.popup = ShowWith(kind, form, [&](engine::Object& popup) {
    shown.handler = popup.template Get<H>();
    if (shown.handler != nullptr) shown.handler->Setup(std::forward<A>(args)...);
  });
  return shown;
}

}  // namespace ui
