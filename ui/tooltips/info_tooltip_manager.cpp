/*
 * Turns providers' requests into at most one pending show and switches the shared instances on and
 * off. RequestTooltip records the provider and starts ShowInfoTooltip, which waits a frame and
 * then fills the default or black instance. OnUpdate watches the recorded provider and calls
 * DisableInfoTooltip once it is gone, which also cancels a pending show. Until Setup has built the
 * instances, a request finds none and ends quietly.
 */
#include "ui/tooltips/info_tooltip_manager.h"

#include "core/utils/hierarchy.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "ui/tooltips/fight_views.h"
#include "ui/tooltips/info_tooltip_handler.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace ui {

namespace {

constexpr const char* kChannel = "ui.tooltips";

bool IsActive(const engine::Ref<InfoTooltipHandler>& instance) {
  const InfoTooltipHandler* handler = instance.Get();
  return handler != nullptr && handler->GetObject().ActiveInTree() && handler->IsShown();
}

}  // namespace

// Returns null when the template is unset or the copy holds no handler; Setup stores that null,
// and code using the instance checks for it.
InfoTooltipHandler* InfoTooltipManager::MakeInstance(const engine::Ref<engine::Object>& original,
                                                     const engine::Ref<engine::Object>& parent) {
  const engine::Object* source = original.Get();
  if (source == nullptr) {
    GetEngine().GetJournal().Error(kChannel, "Info tooltip template missing");
    return nullptr;
  }
  engine::Object& copy = GetEngine().Instantiate(*source, parent.Get());
  InfoTooltipHandler* handler = copy.GetInChildren<InfoTooltipHandler>(true);
  if (handler != nullptr) handler->DisableTooltip();
  return handler;
}

engine::Task InfoTooltipManager::Setup() {
  TrackSetup(kTrackingName, true);
  const bool mobile = GameUtils::IsMobile();
  m_InfoTooltip = MakeInstance(mobile ? m_InfoTooltipPrefab_Mobile : m_InfoTooltipPrefab, m_TooltipContainer);
  m_InfoTooltip_Black =
      MakeInstance(mobile ? m_InfoTooltipPrefab_Black_Mobile : m_InfoTooltipPrefab_Black, m_TooltipContainer);
  m_InfoTooltip_CameraSpace =
      MakeInstance(mobile ? m_InfoTooltipPrefab_Mobile : m_InfoTooltipPrefab, m_TooltipCameraSpaceContainer);
  // Set before the wait, so OnUpdate can already do its check during that frame.
  m_IsLoaded = true;
  co_await engine::NextFrame();
  TrackSetup(kTrackingName, false);
}

void InfoTooltipManager::RequestTooltip(const std::string& text, InfoTooltipProvider* provider, bool black, bool isText,
                                        bool cameraSpace) {
  // Without the stop, two requests in the same frame would both write to a box; this way only the
  // later one does.
  if (m_ShowTask.IsSet()) engine::StopTask(*this, m_ShowTask);
  m_CurrentProvider = provider;
  m_ShowTask = engine::StartTask(*this, ShowInfoTooltip(text, provider, black, isText, cameraSpace));
}

// Text and provider are held by value because the body resumes a frame later:
// RequestComponentTooltip passes a local string that is gone by then, and the Ref is asked for its
// object only after the wait.
engine::Task InfoTooltipManager::ShowInfoTooltip(std::string text, engine::Ref<InfoTooltipProvider> provider,
                                                 bool black, bool isText, bool cameraSpace) {
  co_await engine::NextFrame();
  if (GameUtils::IsGameplaySceneLoaded()) {
    const ui::GameManagerView* fight = ui::kit::Seated(m_Fight);
    if (fight != nullptr && (fight->IsSelectingTarget() || fight->IsDraggingSkill())) co_return;
  }
  InfoTooltipHandler* instance = (black ? m_InfoTooltip_Black : m_InfoTooltip).Get();
  if (instance == nullptr) co_return;
  // May be null; SetUp then still writes the text but leaves the box where it was, and OnUpdate
  // hides it afterwards.
  InfoTooltipProvider* source = provider.Get();
  instance->SetUp(text, source, isText, cameraSpace);
  const engine::Label* label = instance->m_TooltipText.Get();
  GetEngine().GetJournal().Info(
      kChannel, "show " + (label != nullptr ? label->Text() : std::string()),
      {{"provider", source != nullptr ? GameUtils::GetHierarchyPath(source->GetObject()) : std::string()},
       {"instance", black ? "black" : "default"}});
}

void InfoTooltipManager::DisableInfoTooltip() {
  if (m_ShowTask.IsSet()) engine::StopTask(*this, m_ShowTask);
  // Shown state and path are read before the reset and the hiding below, which would lose both for
  // the journal entry.
  const bool wasShown = IsActive(m_InfoTooltip) || IsActive(m_InfoTooltip_Black);
  const InfoTooltipProvider* provider = m_CurrentProvider.Get();
  const std::string path = provider != nullptr ? GameUtils::GetHierarchyPath(provider->GetObject()) : std::string();
  m_CurrentProvider.Reset();
  for (const auto* instance : {&m_InfoTooltip, &m_InfoTooltip_Black, &m_InfoTooltip_CameraSpace}) {
    if (InfoTooltipHandler* handler = instance->Get()) handler->DisableTooltip();
  }
  if (wasShown) GetEngine().GetJournal().Info(kChannel, "hide", {{"provider", path}});
}

void InfoTooltipManager::OnUpdate() {
  if (!m_IsLoaded) return;
  const InfoTooltipProvider* provider = m_CurrentProvider.Get();
  const bool providerGone = provider == nullptr || !provider->GetObject().ActiveInTree();
  for (const auto* instance : {&m_InfoTooltip, &m_InfoTooltip_Black}) {
    // One call clears all the instances, so the loop can end at the first hit.
    if (IsActive(*instance) && providerGone) {
      DisableInfoTooltip();
      return;
    }
  }
}

}  // namespace ui
