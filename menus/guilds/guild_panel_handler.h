// `GuildPanelHandler`: the menus' GUILD section. It shows the guild search
// to a player without a guild and the own guild's home to a member,
// deciding by the player's guild id alone; shows the welcome popup until
// it is acknowledged; runs the action of every guild card (join, ask to
// join, leave); and answers the menus' back action.
#pragma once

#include "core/errors/backend_response_code.h"
#include "engine/core/tracked.h"
#include "menus/guilds/guild_services.h"
#include "menus/links/guild_screen_links.h"
#include "menus/links/section_screen.h"
#include "model/guild/guild_data.h"
#include "model/replies/vorn_response.h"
#include "ui/kit/refs.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace net {
template <class R>
class BackendReply;
}

namespace menus {

class GuildHomeHandler;
class GuildSearchHandler;

// The handles of `GuildPanelHandler` its layout binds, in one value the
// compiler copies.
struct GuildPanelRefs : ui::kit::Refs<GuildPanelRefs> {
  engine::Ref<engine::Object> m_WelcomePopup;
  engine::Ref<GuildSearchHandler> m_GuildSearchHandler;
  engine::Ref<GuildHomeHandler> m_GuildHomeHandler;
};

class GuildPanelHandler : public SectionScreen,
                          public GuildPanelRefs,
                          public GuildScreenLinks,
                          public GuildSectionServices {
 public:
  enum class Section { SEARCH = 0, HOME = 1 };

  // The preference that holds 1 once the welcome popup was acknowledged.
  static constexpr const char* WELCOME_KEY = "welcome_guilds";

  explicit GuildPanelHandler(const GuildSectionServices& services = {});
  GuildPanelHandler(const GuildPanelHandler&) = default;

  Section m_CurrentSection = Section::SEARCH;

  void Setup() override;
  // True when the menus may go back to their home section.
  bool Close() override { return OnClose(); }
  bool OnClose();
  int PendingJoinRequests() const override;
  void ShowOwnGuild(const Model::GuildData& guild) override;

  void GuildAction(const Model::GuildData& guild);
  void ForceHome() { ShowSection(Section::HOME); }
  void ForceSearch() { ShowSection(Section::SEARCH); }
  void OnWelcomeOkClicked();
  void ShowWelcomePopup();
  void ShowSection(Section section);

  void OnGuildJoined(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply);
  void OnGuildLeft(const net::BackendReply<Model::VornResponse<>>& reply);
  void ServerResponseFailed(BackendResponseCode code);

 private:
  // Both guild cards' action buttons become interactable again.
  void EnableCardActions();
};

}  // namespace menus
