#include "shell/testing/stand_in_managers.h"

#include <string>

#include "content/database/loading_screen.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/named_stand_in.h"
#include "shell/testing/recording_dialogue.h"
#include "shell/testing/recording_loading_screen.h"
#include "shell/testing/recording_match_manager.h"
#include "shell/testing/recording_persistent_ui.h"
#include "shell/testing/stand_in_notifications.h"
#include "shell/testing/stand_in_purchases.h"
#include "shell/testing/stand_in_settings.h"

namespace shell_testing {

namespace {

// Serves the places that need nothing but a manager with a name; the others get a type of their
// own, because callers use more of their interface.
void FillEmpty(engine::Object& object, engine::Ref<Manager>& place, const char* trackingName) {
  if (place.Get() != nullptr) return;
  auto& standIn = object.Add<NamedStandIn>();
  standIn.m_TrackingName = trackingName;
  place = engine::Ref<Manager>(&standIn);
}

}  // namespace

void InstallStandInManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  FillEmpty(object, root.m_InfoTooltipManager, "13_InfoTooltipManager");
  FillEmpty(object, root.m_TooltipManager, "15_TooltipManager");
  FillEmpty(object, root.m_PersistentAuthManager, "10_PersistentAuthManager");
  if (root.m_PersistentUIManager.Get() == nullptr) {
    root.m_PersistentUIManager = engine::Ref<Manager>(&object.Add<RecordingPersistentUi>());
  }
  if (root.m_SettingsManager.Get() == nullptr)
    root.m_SettingsManager = engine::Ref<Manager>(&object.Add<StandInSettings>());
  // No reference is stored here, because the component takes the slot itself in its OnCreate.
  if (!LoadingScreenSlot(root.GetEngine()).IsFilled()) object.Add<RecordingLoadingScreen>();
  if (root.m_UINotificationManager.Get() == nullptr) {
    root.m_UINotificationManager = engine::Ref<Manager>(&object.Add<StandInNotifications>());
  }
  if (root.m_MatchManager.Get() == nullptr) {
    root.m_MatchManager = engine::Ref<engine::Component>(&object.Add<RecordingMatchManager>());
  }
  // Checks for an empty place itself, so it needs no condition here.
  InstallStandInPurchases(root);
  if (root.m_DialogueManager.Get() == nullptr) {
    root.m_DialogueManager = engine::Ref<engine::Component>(&object.Add<RecordingDialogue>());
  }
}

}  // namespace shell_testing
