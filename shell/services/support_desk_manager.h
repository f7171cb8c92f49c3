// `SupportDeskManager`: connects the game to the customer-support service.
// The client is installed once, with the platform id and the domain of the
// build's settings, and shows its support screen when the player presses
// the support link. No player data is passed.
#pragma once

#include "engine/core/component.h"
#include "platform/support/support_desk.h"

namespace shell {

class SupportDeskManager : public engine::Component {
 public:
  static constexpr const char* kPlatformIdSetting = "supportDeskPlatformId";
  static constexpr const char* kDomainSetting = "supportDeskDomain";

  platform::SupportDesk* m_Client = nullptr;

  // Installs `client` with the settings' platform id and domain; a missing
  // setting is an error line and no installation.
  void Install(platform::SupportDesk& client);
  void OpenSupportDesk();

  static platform::SupportConfiguration BuildConfiguration();
};

}  // namespace shell
