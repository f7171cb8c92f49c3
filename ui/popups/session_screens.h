// The screens the backend session's server configuration reaches, as the
// UI layer answers them: the hard input block, the persistent UI's
// maintenance countdown, the queued confirmations of the popups manager
// and, through the popups' menus slot, going back in the menus. A
// component on the persistent root, which the UI layer's registration
// hands what it reaches and puts into the session's screens slot.
#pragma once

#include <cstdint>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "net/session/session_slots.h"

class InputControl;

namespace ui {

class PopupsManager;
class PersistentUIManager;

class SessionScreens : public engine::Component, public net::ServerDataScreens {
 public:
  engine::Ref<PopupsManager> m_PopupsManager;
  engine::Ref<PersistentUIManager> m_PersistentUIManager;
  // The input the hard block holds.
  Slot<InputControl>* m_Input = nullptr;

  void SetHardInputBlock(bool block) override;
  // The countdown reads the maintenance time from the server data itself.
  void StartMaintenanceCountdown(std::int64_t maintenanceMs) override;
  void CloseMaintenanceCountdown() override;
  // Both reach the menus through the popups' menus slot; without menus
  // there is no season to set and no progression shown.
  void SetSeason(std::int32_t seasonNumber) override;
  bool IsShowingProgression() const override;
  void GoBack() override;
  void EnqueueConfirmation(const std::string& titleId, const std::string& text, const std::string& image,
                           const std::string& buttonId) override;
};

}  // namespace ui
