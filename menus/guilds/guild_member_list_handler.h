// `GuildMemberListHandler`: the own guild's members, one row each, by role
// then trophies, under the member counter; the leader edits another
// member's role or kicks them from an edit panel. The list fetched for the
// guild is held between visits and changed in place by the actions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/guilds/guild_services.h"
#include "model/guild/guild_data.h"
#include "model/guild/guild_requests.h"
#include "model/replies/vorn_response.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class Object;
}  // namespace engine

namespace net {
template <class R>
class BackendReply;
}

namespace menus {

class GuildHomeHandler;
class GuildMemberSlotHandler;

// The handles of `GuildMemberListHandler` its layout binds, in one value the
// compiler copies.
struct GuildMemberListRefs : ui::kit::Refs<GuildMemberListRefs> {
  engine::Ref<engine::Label> m_TextTotalMembersAmount;
  std::vector<engine::Ref<GuildMemberSlotHandler>> m_MemberSlots;
  engine::Ref<engine::Object> m_EditMemberContainer;
  engine::Ref<engine::Dropdown> m_RoleDropdown;
  engine::Ref<engine::Button> m_ChangeRoleButton;
  engine::Ref<engine::Button> m_KickButton;
  engine::Ref<engine::Object> m_LoadingSpinner;
  // The own guild's home the list stands in: the guild it shows.
  engine::Ref<GuildHomeHandler> m_GuildHome;
};

class GuildMemberListHandler : public engine::Component, public GuildMemberListRefs, public GuildSectionServices {
 public:
  explicit GuildMemberListHandler(const GuildSectionServices& services = {});
  GuildMemberListHandler(const GuildMemberListHandler&) = default;

  std::optional<Model::GuildMemberResponse> m_SelectedMember;
  std::optional<Model::GuildMembersResponse> m_MembersResponse;

  void Setup(const Model::GuildData& guild);
  void SetupSlots(const std::string& guildId);
  void ShowEdit(const Model::GuildMemberResponse& member);
  void OnChangeRoleClicked();
  void OnKickClicked();
  // False while the edit panel was open (it closes); true otherwise.
  bool OnClose();
  void InvalidateData();
  void FillRoleDropdown();

  void OnMembersReceived(const net::BackendReply<Model::VornResponse<Model::GuildMembersResponse>>& reply);
  void OnMembersFailed(BackendResponseCode code);
  void OnRoleChanged(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply);
  void OnMemberKicked(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply);
  void OnActionFailed(BackendResponseCode code);

 private:
  void HideRows();
  void SetActionsInteractable(bool interactable);
};

}  // namespace menus
