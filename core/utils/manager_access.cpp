/*
 * Looks up managers in the current engine's slots and turns a missing one into a plain answer:
 * false, null or no action. RequireCurrent is used where an empty slot deserves a warning and gets
 * the caller's name for it; FindCurrent is used where absence is an ordinary case. Nothing is
 * cached, so each call sees the slot as it is at that moment.
 */
#include "core/utils/manager_access.h"

#include "core/slots/manager_slots.h"

namespace GameUtils {

const PlayerView* GetPlayerView() { return FindCurrent(&ManagerSlots::player); }

bool IsUserAuthenticated() {
  const Authentication* auth =
      RequireCurrent(&ManagerSlots::authentication, "authentication manager", "IsUserAuthenticated");
  return auth != nullptr && auth->IsUserAuthenticated();
}

bool HasAcceptedCurrentEula() {
  // Asked first, so a user who is not signed in gets false before the server data slot is looked
  // up.
  if (!IsUserAuthenticated()) return false;
  const ServerDataView* serverData =
      RequireCurrent(&ManagerSlots::serverData, "server data manager", "HasAcceptedCurrentEula");
  // The version is compared only after loading, so data that has not arrived cannot count as a
  // match.
  if (serverData == nullptr || !serverData->IsLoaded()) return false;
  const PlayerView* player = GetPlayerView();
  return player != nullptr && player->GetEulaVersion() == serverData->GetCurrentEULAVersion();
}

bool HasActiveBattlepass() {
  const ServerDataView* serverData =
      RequireCurrent(&ManagerSlots::serverData, "server data manager", "HasActiveBattlepass");
  return serverData != nullptr && !serverData->GetActiveBattlepass().empty();
}

std::shared_ptr<engine::Material> GetDesaturateMaterial() {
  const PersistentUi* ui = FindCurrent(&ManagerSlots::persistentUi);
  return ui != nullptr ? ui->GetDesaturateMaterial() : nullptr;
}

engine::Camera* GetMainCamera() {
  const Cameras* cameras = RequireCurrent(&ManagerSlots::cameras, "cameras", "GetMainCamera");
  return cameras != nullptr ? cameras->GetMainCamera() : nullptr;
}

engine::Camera* GetUICamera() {
  const Cameras* cameras = RequireCurrent(&ManagerSlots::cameras, "cameras", "GetUICamera");
  return cameras != nullptr ? cameras->GetUICamera() : nullptr;
}

bool IsMobile() {
  const Orientation* orientation = RequireCurrent(&ManagerSlots::orientation, "orientation manager", "IsMobile");
  // A missing orientation manager counts as not mobile, so TryBeginMainDrag then still refuses a
  // drag while pointer button 1 is pressed.
  return orientation != nullptr && orientation->IsMobile();
}

bool CanProcessInput() {
  const InputControl* input = FindCurrent(&ManagerSlots::input);
  return input != nullptr && input->CanProcessInput();
}

void BlockInput(bool block) {
  if (InputControl* input = FindCurrent(&ManagerSlots::input)) input->BlockInput(block);
}

}  // namespace GameUtils
