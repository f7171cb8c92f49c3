// `GuildHomeHandler`: the own guild's view: the displayed guild (as the
// backend last returned it), fetched once; its sections HOME (the guild
// card with the leave button), MEMBERS and SETTINGS (the leader's only);
// and the number of pending join requests the GUILD badge shows.
#pragma once

#include <optional>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/guilds/guild_services.h"
#include "model/guild/guild_data.h"
#include "model/replies/vorn_response.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace net {
template <class R>
class BackendReply;
}

namespace menus {

class GuildDisplayHandler;
class GuildMemberListHandler;
class GuildPanelHandler;
class GuildSettingsHandler;

// The handles of `GuildHomeHandler` its layout binds, in one value the
// compiler copies.
struct GuildHomeRefs : ui::kit::Refs<GuildHomeRefs> {
  engine::Ref<GuildDisplayHandler> m_HomeGuildDisplayHandler;
  engine::Ref<engine::Object> m_GuildHomeHandler;
  engine::Ref<GuildMemberListHandler> m_GuildMemberListHandler;
  engine::Ref<GuildSettingsHandler> m_GuildSettingsHandler;
  engine::Ref<engine::Button> m_HomeButton;
  engine::Ref<engine::Button> m_MembersButton;
  engine::Ref<engine::Button> m_SettingsButton;
  // The panel the home stands in: the action of its guild card.
  engine::Ref<GuildPanelHandler> m_GuildPanel;
};

class GuildHomeHandler : public engine::Component, public GuildHomeRefs, public GuildSectionServices {
 public:
  enum class Section { HOME = 0, MEMBERS = 1, SETTINGS = 2 };

  explicit GuildHomeHandler(const GuildSectionServices& services = {});
  GuildHomeHandler(const GuildHomeHandler&) = default;

  Section m_CurrentSection = Section::HOME;
  std::optional<Model::GuildData> m_DisplayUserGuild;

  void Setup();
  void OnHomeClicked();
  void OnMembersClicked();
  void OnSettingsClicked();
  void ShowSection(Section section);
  void OnGuildActionClicked();

  bool IsUserLeader() const;
  int GetNumberOfRequests() const { return m_DisplayUserGuild ? m_DisplayUserGuild->m_RequestAmount : 0; }
  void UpdateUserGuild(const Model::GuildData& guild) { m_DisplayUserGuild = guild; }
  // Replaces the displayed guild by `guild` when it is the same guild.
  bool GuildRequestResolved(const Model::GuildData& guild);
  void InvalidateData();
  void OnUserGuildReceived(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply);
  void ServerResponseFailed(BackendResponseCode code);
  // True from HOME only; the other sections step back to HOME.
  bool OnClose();
};

}  // namespace menus
