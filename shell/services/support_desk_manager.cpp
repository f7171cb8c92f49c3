/*
 * Connects a support client to the game's settings. `Install` has to come first, as it stores the
 * client that `OpenSupportDesk` uses; both pass the same configuration.
 */
#include "shell/services/support_desk_manager.h"

#include <optional>
#include <string>

#include "core/log/game_log.h"
#include "core/settings/client_settings.h"
#include "engine/core/engine.h"

namespace shell {

platform::SupportConfiguration SupportDeskManager::BuildConfiguration() {
  // 11: landscape, either way round as the user turns the device.
  return {{"screenOrientation", 11}, {"enableLogging", std::string("true")}};
}

void SupportDeskManager::Install(platform::SupportDesk& client) {
  // Kept as a plain pointer: the caller owns the client and must keep it alive as long as this
  // manager may use it.
  m_Client = &client;
  core::ClientSettings& settings = GetEngine().Facility<core::ClientSettings>();
  const std::optional<core::SecretSetting> platformId = settings.Get(kPlatformIdSetting);
  const std::optional<core::SecretSetting> domain = settings.Get(kDomainSetting);
  if (!platformId.has_value() || !domain.has_value()) {
    GameUtils::GameLog::LogError("The support desk has no platform id or domain in the settings");
    return;
  }
  client.Install(std::string(platformId->Reveal()), std::string(domain->Reveal()), BuildConfiguration());
}

void SupportDeskManager::OpenSupportDesk() {
  // Before `Install` a press on the link does nothing.
  if (m_Client != nullptr) m_Client->ShowSupport(BuildConfiguration());
}

}  // namespace shell
