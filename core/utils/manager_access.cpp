#include "core/utils/manager_access.h"

#include "core/slots/manager_slots.h"

namespace GameUtils {

namespace {

template <class I>
I* Required(Slot<I> ManagerSlots::*slot, const char* manager, const char* caller) {
  ManagerSlots* slots = CurrentSlots();
  return slots != nullptr ? slots->Require(slots->*slot, manager, caller) : nullptr;
}

template <class I>
I* Optional(Slot<I> ManagerSlots::*slot) {
  ManagerSlots* slots = CurrentSlots();
  return slots != nullptr ? (slots->*slot).Get() : nullptr;
}

}  // namespace

const PlayerView* GetPlayerView() { return Optional(&ManagerSlots::player); }

bool IsUserAuthenticated() {
  const Authentication* auth = Required(&ManagerSlots::authentication, "authentication manager", "IsUserAuthenticated");
  return auth != nullptr && auth->IsUserAuthenticated();
}

bool HasAcceptedCurrentEula() {
  if (!IsUserAuthenticated()) return false;
  const ServerDataView* serverData = Required(&ManagerSlots::serverData, "server data manager", "HasAcceptedCurrentEula");
  if (serverData == nullptr || !serverData->IsLoaded()) return false;
  const PlayerView* player = GetPlayerView();
  return player != nullptr && player->GetEulaVersion() == serverData->GetCurrentEULAVersion();
}

bool HasActiveBattlepass() {
  const ServerDataView* serverData = Required(&ManagerSlots::serverData, "server data manager", "HasActiveBattlepass");
  return serverData != nullptr && !serverData->GetActiveBattlepass().empty();
}

std::shared_ptr<engine::Material> GetDesaturateMaterial() {
  const PersistentUi* ui = Optional(&ManagerSlots::persistentUi);
  return ui != nullptr ? ui->GetDesaturateMaterial() : nullptr;
}

engine::Camera* GetMainCamera() {
  const Cameras* cameras = Required(&ManagerSlots::cameras, "cameras", "GetMainCamera");
  return cameras != nullptr ? cameras->GetMainCamera() : nullptr;
}

engine::Camera* GetUICamera() {
  const Cameras* cameras = Required(&ManagerSlots::cameras, "cameras", "GetUICamera");
  return cameras != nullptr ? cameras->GetUICamera() : nullptr;
}

bool IsMobile() {
  const Orientation* orientation = Required(&ManagerSlots::orientation, "orientation manager", "IsMobile");
  return orientation != nullptr && orientation->IsMobile();
}

bool CanProcessInput() {
  const InputControl* input = Optional(&ManagerSlots::input);
  return input != nullptr && input->CanProcessInput();
}

}  // namespace GameUtils
