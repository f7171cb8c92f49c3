/*
 * Loads the popups of a scene or a single one on demand, keeps the list of shown popups, and fits
 * the background, the canvases and the camera to that list. `Setup` comes first: it builds the
 * configuration and loads the persistent popups, and `LoadScenePopups` waits for its `m_IsLoaded`.
 * Loads are counted in `m_PendingPopupLoads`, and stacking waits until the count is back at zero.
 * A show appends to `m_PopupsShown`, whose last entry is the top popup. A close asks the popup's
 * handler, and `AfterClosingPopup` then takes the popup off the list and may open the next queued
 * one.
 */
#include "ui/popups/popups_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "content/database/addressable_manager.h"
#include "content/database/release_on_destroy.h"
#include "core/log/game_log.h"
#include "core/paths/tracking_events.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_configuration.h"
#include "ui/popups/popup_registry.h"

namespace ui {

namespace {

// The tests look up the show lines in the journal by this name, so it has to stay in step with
// them.
constexpr const char* kChannel = "ui.popups";
constexpr const char* kBackgroundTag = "PopupBackground";
constexpr const char* kManagerEvent = "09_PopupsManager";

// Holds the manager of one engine, so that engines living side by side do not share it.
struct PopupsManagerRegistry {
  explicit PopupsManagerRegistry(engine::Engine& /*engine*/) {}
  engine::Ref<PopupsManager> manager;
};

// Null when the canvas is not wired or is gone; the callers that switch a canvas on or off check
// for it.
engine::Object* CanvasObject(const engine::Ref<engine::Canvas>& canvas) {
  engine::Canvas* c = canvas.Get();
  return c != nullptr ? &c->GetObject() : nullptr;
}

PopupHandler* HandlerOf(const engine::Object* popup) { return popup != nullptr ? popup->Get<PopupHandler>() : nullptr; }

}  // namespace

// The caption is translated when the entry is built, so it keeps the language current at that
// moment.
PopupsManager::QueuedPopup::QueuedPopup(POPUP kind)
    : m_PopupType(kind), m_ButtonText(GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CLOSE")) {}

PopupsManager::PopupsManager() = default;
// The loaded and shown popups, the queue and the loads in flight start fresh.
PopupsManager::PopupsManager(const PopupsManager& other) : Manager(other), Popups(other), PopupsManagerRefs(other) {}
PopupsManager::~PopupsManager() = default;

// Null before a manager was created in this engine and after it was destroyed.
PopupsManager* PopupsManager::Find(engine::Engine& engine) {
  return engine.Facility<PopupsManagerRegistry>().manager.Get();
}

void PopupsManager::OnCreate() { GetEngine().Facility<PopupsManagerRegistry>().manager = this; }

void PopupsManager::OnDestroyed() {
  auto& registry = GetEngine().Facility<PopupsManagerRegistry>();
  // Another manager may have registered since; its entry must survive the end of this one.
  if (registry.manager.Get() == this) registry.manager = nullptr;
}

// --- Start-up and loading ---------------------------------------------------

engine::Task PopupsManager::Setup() {
  TrackSetup(kManagerEvent, true);
  // The kinds configured by their registration stack above the entries
  // the manager was given.
  if (!m_RegisteredConfigAdded) {
    // A second run of `Setup` must not append the registered kinds again: the check for double
    // entries below would then stop it.
    m_RegisteredConfigAdded = true;
    for (EditorPopupConfig& entry : RegisteredPopupConfiguration(GetEngine()))
      m_EditorPopupConfig.push_back(std::move(entry));
  }
  m_PopupReferencesList.clear();
  m_PersistentPopupReferencesList.clear();
  m_OnDemandPopupReferencesList.clear();
  m_PopupsConfiguration.clear();
  // Every entry is checked before the first load starts, so a kind listed twice stops the set-up
  // with nothing instantiated. The map answers look-ups by kind, while the list keeps the stacking
  // order.
  for (const EditorPopupConfig& entry : m_EditorPopupConfig) {
    if (!m_PopupsConfiguration.emplace(entry.m_PopupType, entry.m_Config).second) {
      // The start-up stops here: the manager never reports loaded.
      GameUtils::GameLog::LogError(
          "An item with the same key has already been added. Key: " + PopupKindName(entry.m_PopupType), true);
      co_return;
    }
  }
  for (const EditorPopupConfig& entry : m_EditorPopupConfig) {
    const PopupConfig& config = entry.m_Config;
    // Kinds of other scenes wait for `LoadScenePopups`, and on-demand kinds for
    // `LoadOnDemandPopup`.
    if (!config.m_LoadOnDemand && config.m_Scene == PopupScene::PERSISTENT_SCENE)
      LoadPopup(entry.m_PopupType, config, true);
  }
  co_await engine::NextFrame();
  while (m_PendingPopupLoads > 0) co_await engine::NextFrame();
  // Loads may end in any order, so the order of the configuration is restored once they are all
  // in. The background then goes to index 0, beneath the popups.
  StackPopups(PopupScene::PERSISTENT_SCENE);
  if (engine::Image* background = m_PersistentBackgroundReference.Get()) background->GetObject().SetSiblingIndex(0);
  // Set last, as a scene's load that waits on this flag goes on as soon as it is true.
  m_IsLoaded = true;
  TrackSetup(kManagerEvent, false);
}

namespace {

// A kind registered with a scene after the set-up joins the configuration
// when a load first needs it; a kind configured already keeps its entry.
void AddLateRegistrations(PopupsManager& manager) {
  // Until the set-up is done, `Setup` itself takes in the registrations; adding them here as well
  // could list a kind twice.
  if (!manager.m_IsLoaded) return;
  for (PopupsManager::EditorPopupConfig& entry : RegisteredPopupConfiguration(manager.GetEngine())) {
    if (manager.FindConfig(entry.m_PopupType) != nullptr) continue;
    // The map copies the configuration first, because the next line moves the entry away.
    manager.m_PopupsConfiguration.emplace(entry.m_PopupType, entry.m_Config);
    manager.m_EditorPopupConfig.push_back(std::move(entry));
  }
}

}  // namespace

engine::Task PopupsManager::LoadScenePopups(PopupScene scene, bool clearPopups) {
  // The old scene's popups go before the new loads start: a new instance of the same kind would
  // otherwise replace its table entry, and the old one could no longer be released through it.
  if (clearPopups) ReleaseScenePopups();
  AddLateRegistrations(*this);
  const bool any = std::any_of(m_EditorPopupConfig.begin(), m_EditorPopupConfig.end(),
                               [scene](const EditorPopupConfig& e) { return e.m_Config.m_Scene == scene; });
  // A scene without popups of its own returns here and does not wait for the set-up.
  if (!any) co_return;
  while (!m_IsLoaded) co_await engine::NextFrame();
  for (const EditorPopupConfig& entry : m_EditorPopupConfig) {
    if (!entry.m_Config.m_LoadOnDemand && entry.m_Config.m_Scene == scene)
      LoadPopup(entry.m_PopupType, entry.m_Config, false);
  }
  while (m_PendingPopupLoads > 0) co_await engine::NextFrame();
  StackPopups(scene);
  if (engine::Image* background = m_PersistentBackgroundReference.Get()) {
    background->GetObject().SetSiblingIndex(0);
    background->GetObject().SetActive(false);
  }
}

void PopupsManager::LoadPopup(POPUP kind, const PopupConfig& config, bool persistent) {
  // A kind held by the persistent table is not loaded a second time for a scene.
  if (!persistent && m_PersistentPopupReferencesList.count(kind) != 0) return;
  // Counted up before anything can fail. Each way out gives the count back once, here for a bad
  // reference or in the callback, since a count left above zero would keep the waiting loops
  // running for good.
  ++m_PendingPopupLoads;
  engine::Object* parent = GetPopupParent(config);
  const std::string reference = GetPlatformAssetReference(config);
  engine::Assets& assets = GetEngine().Facility<engine::Assets>();
  if (reference.empty() || !assets.IsValidKey(reference)) {
    GameUtils::GameLog::LogError(
        "Trying to load popup " + PopupKindName(kind) + ", but the asset reference is null or invalid", true);
    --m_PendingPopupLoads;
    return;
  }
  // The addressable manager is optional; without it the engine's assets do the work.
  // `ReleaseScenePopups` makes the same choice when it gives the instances back.
  AddressableManager* loader = m_AddressableManager.Get();
  const engine::Handle<engine::Object> handle =
      loader != nullptr ? loader->InstantiateAsset(reference, parent) : assets.InstantiateAsync(reference, parent);
  // The load can end after the manager is gone, so the callback receives the manager from
  // `WhileAlive` and does not capture `this`.
  handle.OnCompleted(engine::WhileAlive(
      *this, [kind, persistent, reference](PopupsManager& manager, const engine::Handle<engine::Object>& done) {
        engine::Object* instance = done.Result();
        --manager.m_PendingPopupLoads;
        if (!done.Succeeded() || instance == nullptr) {
          // Counted as finished, so the loads waiting on the count end; the
          // kind stays unloaded.
          GameUtils::GameLog::LogError("Error when instantiating " + reference);
          return;
        }
        instance->Add<ReleaseOnDestroy>();
        auto& table = persistent ? manager.m_PersistentPopupReferencesList : manager.m_PopupReferencesList;
        // Entered before `Connect`, so that a connection which asks the manager for this kind
        // already finds it.
        table[kind] = instance;
        manager.CheckLoadedPopupKind(kind, *instance);
        manager.Connect(kind, *instance);
      }));
}

void PopupsManager::Connect(POPUP kind, engine::Object& popup) {
  // Its handlers report their closes here.
  for (PopupHandler* handler : popup.GetAllInChildren<PopupHandler>(true)) handler->m_PopupsManager = this;
  // The persistent UI layer lives on the persistent root beside this.
  ui::ConnectPopup(kind, {popup, *this, GetObject().Get<PersistentUIManager>()});
}

// A mismatch is logged and the popup stays loaded. The kind on the handler matters because
// closing, the background and the camera depth look up the configuration through it: a wrong kind
// would bring in another popup's flags.
void PopupsManager::CheckLoadedPopupKind(POPUP kind, engine::Object& popup) {
  const PopupHandler* handler = popup.Get<PopupHandler>();
  if (handler == nullptr) {
    GameUtils::GameLog::LogError("Popup " + PopupKindName(kind) + " has no PopupHandler script", true);
  } else if (handler->m_PopupType == POPUP::UNDEFINED) {
    GameUtils::GameLog::LogError("Popup " + PopupKindName(kind) + " has a PopupHandler of kind UNDEFINED", true);
  } else if (handler->m_PopupType != kind) {
    GameUtils::GameLog::LogError(
        "Popup " + PopupKindName(kind) + " has a PopupHandler of kind " + PopupKindName(handler->m_PopupType), true);
  }
}

void PopupsManager::ReleaseScenePopups() {
  for (auto& [kind, ref] : m_PopupReferencesList) {
    engine::Object* popup = ref.Get();
    if (popup == nullptr) continue;
    if (AddressableManager* loader = m_AddressableManager.Get())
      loader->ReleaseInstance(*popup);
    else
      GetEngine().Facility<engine::Assets>().ReleaseInstance(*popup);
  }
  m_PopupReferencesList.clear();
  m_PopupsShown.clear();
}

// A later entry gets a higher index and is drawn above the earlier ones. A kind that failed to
// load takes no index: with the second of three missing, the other two get 0 and 1.
void PopupsManager::StackPopups(PopupScene scene) {
  const auto& table = scene == PopupScene::PERSISTENT_SCENE ? m_PersistentPopupReferencesList : m_PopupReferencesList;
  int index = 0;
  for (const EditorPopupConfig& entry : m_EditorPopupConfig) {
    if (entry.m_Config.m_LoadOnDemand || entry.m_Config.m_Scene != scene) continue;
    auto it = table.find(entry.m_PopupType);
    if (it == table.end() || it->second.Get() == nullptr) continue;
    it->second.Get()->SetSiblingIndex(index++);
  }
}

engine::Task PopupsManager::LoadOnDemandPopup(POPUP kind) {
  // A kind already loaded is left as it is, so asking again is cheap.
  if (m_OnDemandPopupReferencesList.count(kind) != 0) co_return;
  AddLateRegistrations(*this);
  const PopupConfig* config = FindConfig(kind);
  if (config == nullptr) {
    GameUtils::GameLog::LogError("Popup " + PopupKindName(kind) + " is not configured", true);
    co_return;
  }
  // Callers that ask for the same kind while it loads share one handle, so the popup is
  // instantiated once.
  auto pending = onDemandLoads_.find(kind);
  if (pending == onDemandLoads_.end()) {
    engine::Handle<engine::Object> handle = GetEngine().Facility<engine::Assets>().InstantiateAsync(
        GetPlatformAssetReference(*config), GetPopupParent(*config));
    pending = onDemandLoads_.emplace(kind, handle).first;
  }
  // A copy, because the first caller to resume erases the map entry while others may still be
  // waiting on the load.
  engine::Handle<engine::Object> handle = pending->second;
  co_await engine::Until([&handle] { return !handle.IsValid() || handle.IsDone(); });
  onDemandLoads_.erase(kind);
  engine::Object* instance = handle.Result();
  // The pending entry is gone and no table entry was made, so a later request tries the load
  // again.
  if (instance == nullptr) {
    GameUtils::GameLog::LogError("Error when instantiating " + GetPlatformAssetReference(*config));
    co_return;
  }
  // Of several waiting callers, the first to resume stores and connects the popup; the others
  // leave here, so the connection runs once.
  if (m_OnDemandPopupReferencesList.count(kind) != 0) co_return;
  // Index 0 is left to the background.
  instance->SetSiblingIndex(1);
  m_OnDemandPopupReferencesList[kind] = instance;
  Connect(kind, *instance);
}

// Erasing the entry lets the kind be loaded again later. The list of shown popups is not touched
// here, which is why `ForgetDestroyedPopups` has to drop released ones.
void PopupsManager::DestroyOnDemandPopup(POPUP kind) {
  auto it = m_OnDemandPopupReferencesList.find(kind);
  if (it == m_OnDemandPopupReferencesList.end()) return;
  if (engine::Object* popup = it->second.Get()) GetEngine().Facility<engine::Assets>().ReleaseInstance(*popup);
  m_OnDemandPopupReferencesList.erase(it);
}

engine::Object* PopupsManager::GetPopupParent(const PopupConfig& config) const {
  // The priority flag wins over camera space when a kind has both.
  const engine::Ref<engine::Canvas>& canvas = config.m_IsPriorityPopup ? m_CanvasSettings
                                              : config.m_CameraSpace   ? m_PersistentCanvasCameraSpace
                                                                       : m_PersistentCanvas;
  return CanvasObject(canvas);
}

std::string PopupsManager::GetPlatformAssetReference(const PopupConfig& config) const {
  return GameUtils::IsMobile() ? config.m_MobileAssetReference : config.m_DesktopAssetReference;
}

// --- Queries ----------------------------------------------------------------

const PopupsManager::PopupConfig* PopupsManager::FindConfig(POPUP kind) const {
  auto it = m_PopupsConfiguration.find(kind);
  return it != m_PopupsConfiguration.end() ? &it->second : nullptr;
}

// The first table with an entry for the kind decides, in the order on-demand, persistent, scene.
// If the object of that entry is gone the answer is null, even if a later table holds the kind
// too.
engine::Object* PopupsManager::GetPopupByType(POPUP kind) const {
  for (const auto* table : {&m_OnDemandPopupReferencesList, &m_PersistentPopupReferencesList, &m_PopupReferencesList}) {
    auto it = table->find(kind);
    if (it != table->end()) return it->second.Get();
  }
  return nullptr;
}

engine::Object* PopupsManager::RequirePopup(POPUP kind, const char* caller) const {
  engine::Object* popup = GetPopupByType(kind);
  if (popup == nullptr)
    GameUtils::GameLog::LogError(std::string(caller) + ": popup " + PopupKindName(kind) + " is not loaded", true);
  return popup;
}

bool PopupsManager::IsPopupObjectShown(const engine::Object* popup) const {
  if (popup == nullptr) return false;
  return std::any_of(m_PopupsShown.begin(), m_PopupsShown.end(),
                     [popup](const engine::Ref<engine::Object>& shown) { return shown.Get() == popup; });
}

// Looks at the scene and persistent tables. An on-demand popup is found by its object, through
// `IsPopupObjectShown`.
bool PopupsManager::IsPopupShown(POPUP kind) const {
  for (const auto* table : {&m_PopupReferencesList, &m_PersistentPopupReferencesList}) {
    auto it = table->find(kind);
    if (it != table->end() && IsPopupObjectShown(it->second.Get())) return true;
  }
  return false;
}

engine::Object* PopupsManager::GetShownPopup() const {
  // The list is in order of showing, so its last entry is the top popup. The result can be null
  // for a non-empty list when that popup has been released.
  return m_PopupsShown.empty() ? nullptr : m_PopupsShown.back().Get();
}

// One popup is enough. In doubt the answer is yes: a popup without a handler or without a
// configuration counts as needing the background.
bool PopupsManager::IsAnyPopupRequiringBackgroundShown() const {
  for (const auto& shown : m_PopupsShown) {
    const PopupHandler* handler = HandlerOf(shown.Get());
    if (handler == nullptr) return true;
    const PopupConfig* config = FindConfig(handler->m_PopupType);
    if (config == nullptr || !config->m_IgnoreBackground) return true;
  }
  return false;
}

// In doubt the answer is no here: a popup counts as priority only through a configuration that
// says so.
bool PopupsManager::IsAnyPriorityPopupShown() const {
  for (const auto& shown : m_PopupsShown) {
    const PopupHandler* handler = HandlerOf(shown.Get());
    const PopupConfig* config = handler != nullptr ? FindConfig(handler->m_PopupType) : nullptr;
    if (config != nullptr && config->m_IsPriorityPopup) return true;
  }
  return false;
}

bool PopupsManager::IsMenusLoaded() const {
  const SceneStateSlot* scenes = m_SceneState.Get();
  return scenes != nullptr && scenes->CurrentScene() == PopupScene::MENUS;
}

void PopupsManager::Refresh3DHero() {
  if (!IsMenusLoaded()) return;
  if (MenusUiSlot* menus = m_Menus.Get()) menus->Refresh3DHero(false, false);
}

// --- Showing and closing ----------------------------------------------------

engine::Object* PopupsManager::ShowStep(POPUP kind) {
  Refresh3DHero();
  engine::Object* popup = RequirePopup(kind, "ShowPopup");
  if (popup == nullptr) return nullptr;
  const PopupConfig* config = FindConfig(kind);
  // A popup already shown is not listed twice and keeps its place in the list; the background and
  // the camera are still brought up to date below.
  if (!IsPopupObjectShown(popup)) {
    popup->SetActive(true);
    m_PopupsShown.emplace_back(popup);
    // The ordinary canvas is switched off while a camera-space popup is up; `AfterClosingPopup`
    // switches it on again.
    if (config != nullptr && config->m_CameraSpace)
      if (engine::Object* canvas = CanvasObject(m_PersistentCanvas)) canvas->SetActive(false);
  }
  if (config == nullptr || !config->m_IgnoreBackground) SetPopupBackgroundVisibility(true, false);
  // Runs after the popup was listed, as the depth follows the last entry of the list.
  UpdateCameraDepth();
  return popup;
}

// Shows the popup as `ShowStep` does, but leaves the 3D hero, the persistent canvas and the camera
// depth as they are.
engine::Object* PopupsManager::ShowWithoutStep(POPUP kind) {
  engine::Object* popup = RequirePopup(kind, "ShowPopup");
  if (popup == nullptr) return nullptr;
  if (!IsPopupObjectShown(popup)) {
    popup->SetActive(true);
    m_PopupsShown.emplace_back(popup);
  }
  const PopupConfig* config = FindConfig(kind);
  if (config == nullptr || !config->m_IgnoreBackground) SetPopupBackgroundVisibility(true, false);
  return popup;
}

engine::Object* PopupsManager::ShowPopup(POPUP kind, bool /*flag*/) {
  engine::Object* popup = ShowStep(kind);
  if (popup != nullptr) JournalShow(kind, popup);
  return popup;
}

// True means that the popup is not open any more, which includes null and a popup that was not
// shown. False means that its handler refused.
bool PopupsManager::ClosePopup(engine::Object* popup) {
  if (popup == nullptr) return true;
  if (IsMenusLoaded() && m_PopupsShown.size() <= 1) Refresh3DHero();
  if (!IsPopupObjectShown(popup)) {
    // Nothing is booked as closed, but the background, the camera and the queue are still brought
    // up to date.
    AfterClosingPopup(popup, false);
    return true;
  }
  // Tells below whether the handler's close came back through `AfterClosingPopup`: a count of 4
  // here and 5 afterwards means that it did.
  const std::uint64_t bookedBefore = bookedCloses_;
  bool closed = true;
  if (PopupHandler* handler = popup->Get<PopupHandler>()) {
    closed = handler->ClosePopup(true, true);
    if (!closed) GetEngine().GetJournal().Info(kChannel, "close refused " + PopupKindName(handler->m_PopupType));
  } else {
    popup->SetActive(false);
  }
  // A close through the base has done the bookkeeping already; doing it
  // again would take a popup that the queue has just reopened off the list.
  if (closed && bookedCloses_ != bookedBefore) return true;
  // Reached after a refusal too: `closed` is then false and the popup stays on the list.
  AfterClosingPopup(popup, closed);
  return closed;
}

bool PopupsManager::ClosePopup(POPUP kind) {
  if (!IsPopupShown(kind)) return false;
  auto it = m_PopupReferencesList.find(kind);
  engine::Object* popup = it != m_PopupReferencesList.end() ? it->second.Get() : nullptr;
  // `at` finds the kind here: it is shown, and with no living scene instance the persistent table
  // is the one that holds it.
  if (popup == nullptr) popup = m_PersistentPopupReferencesList.at(kind).Get();
  return ClosePopup(popup);
}

void PopupsManager::ForgetDestroyedPopups() {
  std::erase_if(m_PopupsShown, [](const engine::Ref<engine::Object>& shown) { return shown.Get() == nullptr; });
}

bool PopupsManager::CloseLastShownPopup() {
  // A released on-demand popup can still be listed; closing it would find
  // nothing to take off the list, and closing all would never end.
  ForgetDestroyedPopups();
  if (m_PopupsShown.empty()) return true;
  return ClosePopup(GetShownPopup());
}

void PopupsManager::CloseAllPopups() { engine::StartTask(*this, CloseAllTask()); }

engine::Task PopupsManager::CloseAllTask() {
  ForgetDestroyedPopups();
  while (!m_PopupsShown.empty()) {
    // Nothing is closed while the blocker is up; the task looks again in the next frame.
    if (IsPopupShown(POPUP::BLOCKER)) {
      co_await engine::NextFrame();
      continue;
    }
    // A refused close is tried again one frame later. Accepted ones follow each other without a
    // wait, so several popups can close in one frame.
    if (!CloseLastShownPopup()) co_await engine::NextFrame();
  }
}

void PopupsManager::AfterClosingPopup(engine::Object* popup, bool closed) {
  if (closed) {
    ++bookedCloses_;
    const PopupHandler* handler = HandlerOf(popup);
    const PopupConfig* config = handler != nullptr ? FindConfig(handler->m_PopupType) : nullptr;
    if (config != nullptr && config->m_CameraSpace) {
      if (engine::Object* canvas = CanvasObject(m_PersistentCanvas)) canvas->SetActive(true);
      if (IsMenusLoaded())
        if (engine::Camera* camera = engine::Camera::Main(GetEngine())) camera->depth = -1.0f;
    }
    auto it = std::find_if(m_PopupsShown.begin(), m_PopupsShown.end(),
                           [popup](const engine::Ref<engine::Object>& shown) { return shown.Get() == popup; });
    if (it != m_PopupsShown.end()) {
      m_PopupsShown.erase(it);
      m_PopupClosedThisFrame = true;
      // One clearing task serves every close of a frame: a second close finds the pending flag set
      // and starts none.
      if (!clearFlagPending_ && IsActiveAndEnabled()) {
        clearFlagPending_ = true;
        engine::StartTask(*this, ClearClosedFlag());
      }
    }
  }
  // Worked out after the popup has left the list, so the background stays only if a remaining
  // popup needs it.
  SetPopupBackgroundVisibility(!m_PopupsShown.empty() && IsAnyPopupRequiringBackgroundShown(), false);
  UpdateCameraDepth();
  // Last, because opening the next queued popup changes the list, the background and the camera
  // that were just settled.
  if (m_IsQueueOpen) OpenQueuedPopup(false);
}

engine::Task PopupsManager::ClearClosedFlag() {
  // The flag stays true for the rest of the frame in which the popup closed.
  co_await engine::EndOfFrame();
  m_PopupClosedThisFrame = false;
  clearFlagPending_ = false;
}

void PopupsManager::SetPopupBackgroundVisibility(bool visible, bool useSettingsBackground) {
  engine::Image* background = m_PersistentBackgroundReference.Get();
  if (background == nullptr) return;
  engine::Image* settings = m_SettingsBackgroundRef.Get();
  // A shown priority popup lies on the settings canvas, so that canvas's own background is used,
  // and the ordinary one keeps its state.
  if (useSettingsBackground || IsAnyPriorityPopupShown()) {
    if (settings == nullptr) return;
    settings->GetObject().SetActive(visible);
    if (visible) {
      settings->GetObject().SetSiblingIndex(0);
      settings->GetObject().SetSiblingIndex(std::max(0, GetTopSettingsCanvasIndex() - 1));
    }
    return;
  }
  if (settings != nullptr) settings->GetObject().SetActive(false);
  background->GetObject().SetActive(visible);
  if (visible) {
    // Going to 0 first makes the index count reliable. With children A, B, background and B the
    // top shown popup, the move gives background, A, B; B is at 2, so the background goes to 1,
    // right beneath it. Without the move B would be at 1 and the background would land at 0,
    // beneath A as well.
    background->GetObject().SetSiblingIndex(0);
    background->GetObject().SetSiblingIndex(std::max(0, GetTopPersistentCanvasIndex() - 1));
  }
}

bool PopupsManager::IsShownPopupChild(const engine::Object& child) const {
  // Only shown popups count: an open drop-down puts its click blocker on the
  // same canvas, and a background placed under that blocker would cover a
  // popup shown while the list was open (the resolution question) for good.
  return child.ActiveSelf() && IsPopupObjectShown(&child);
}

int PopupsManager::GetTopSettingsCanvasIndex() const {
  // Without a shown popup the result is 0, and the caller's `max` keeps the background's index
  // from becoming -1.
  const engine::Canvas* canvas = m_CanvasSettings.Get();
  if (canvas == nullptr) return 0;
  int top = 0;
  const engine::Object& parent = canvas->GetObject();
  for (std::size_t i = 0; i < parent.ChildCount(); ++i)
    if (IsShownPopupChild(parent.Child(i))) top = std::max(top, static_cast<int>(i));
  return top;
}

int PopupsManager::GetTopPersistentCanvasIndex() const {
  const engine::Canvas* canvas = m_PersistentCanvas.Get();
  if (canvas == nullptr) return 0;
  int top = 0;
  const engine::Object& parent = canvas->GetObject();
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    const engine::Object& child = parent.Child(i);
    if (!IsShownPopupChild(child) || child.Tag() == kBackgroundTag) continue;
    const PopupHandler* handler = child.Get<PopupHandler>();
    const PopupConfig* config = handler != nullptr ? FindConfig(handler->m_PopupType) : nullptr;
    // A popup that ignores the background must not pull it up. With an ordinary popup at 1 and an
    // ignoring one at 2 the result is 1, so the background lies beneath the ordinary popup.
    if (config != nullptr && config->m_IgnoreBackground) continue;
    top = std::max(top, static_cast<int>(i));
  }
  return top;
}

void PopupsManager::UpdateCameraDepth() {
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (camera == nullptr) return;
  const engine::Object* top = GetShownPopup();
  if (top == nullptr) {
    camera->depth = 10.0f;
    return;
  }
  const PopupHandler* handler = HandlerOf(top);
  // A top popup without a handler is looked up as UNDEFINED; with no configuration found, the
  // depth is that of an ordinary popup.
  const PopupConfig* config = FindConfig(handler != nullptr ? handler->m_PopupType : POPUP::UNDEFINED);
  camera->depth = config != nullptr && config->m_CameraSpace ? -1.0f : 10.0f;
}

void PopupsManager::SetLoadingScreenVisibility(bool visible) {
  if (visible) {
    ShowPopup(POPUP::LOADING);
    return;
  }
  // Looked up in the persistent table alone; when the loading popup is not there, hiding does
  // nothing.
  auto it = m_PersistentPopupReferencesList.find(POPUP::LOADING);
  if (it != m_PersistentPopupReferencesList.end()) ClosePopup(it->second.Get());
}

// --- Journal ----------------------------------------------------------------

void PopupsManager::JournalShow(POPUP kind, engine::Object* popup) {
  const PopupHandler* handler = HandlerOf(popup);
  const PopupTexts texts = handler != nullptr ? handler->ShownTexts() : PopupTexts{};
  std::vector<engine::JournalField> fields;
  // The fields are written when there is a title, a text or a button; a subtext alone adds none.
  if (!texts.title.empty() || !texts.text.empty() || !texts.buttons.empty()) {
    std::string buttons;
    // Joined with commas and no space: "Yes" and "No" give "Yes,No".
    for (const std::string& b : texts.buttons) buttons += (buttons.empty() ? "" : ",") + b;
    fields.push_back({"title", texts.title});
    fields.push_back({"text", texts.text});
    if (!texts.subtext.empty()) fields.push_back({"subtext", texts.subtext});
    fields.push_back({"buttons", buttons});
  }
  GetEngine().GetJournal().Info(kChannel, "show " + PopupKindName(kind), std::move(fields));
}

void PopupsManager::JournalClose(const PopupHandler& handler) {
  const PopupAnswer answer = handler.CloseAnswer();
  // An answer that is neither confirm nor cancel is written as "none".
  const char* word = answer == PopupAnswer::Confirm ? "confirm" : answer == PopupAnswer::Cancel ? "cancel" : "none";
  GetEngine().GetJournal().Info(kChannel, "close " + PopupKindName(handler.m_PopupType), {{"answer", word}});
}

}  // namespace ui
