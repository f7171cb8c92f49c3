/*
 * Draws the guild's members from a held list, m_MembersResponse, and carries out the leader's role
 * changes and kicks. Setup calls SetupSlots, which draws the rows if the held list is of that
 * guild and otherwise fetches it; the reply is stored and SetupSlots runs again. ShowEdit picks
 * the member the two actions work on. A successful action passes the new guild to the home,
 * changes or drops the held list, and ends in Setup, which redraws and closes the panel.
 */
#include "menus/guilds/guild_member_list_handler.h"

#include <algorithm>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "menus/guilds/guild_home_handler.h"
#include "menus/guilds/guild_member_slot_handler.h"
#include "menus/guilds/guild_reply.h"
#include "menus/guilds/guild_texts.h"
#include "model/player/player_data.h"
#include "net/endpoints/guild_api.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

using Role = Model::GuildMember::GuildRole;
// Number of dropdown entries; role indices run from 0 to 3.
constexpr int kRoleCount = 4;

}  // namespace

GuildMemberListHandler::GuildMemberListHandler(const GuildSectionServices& services) : GuildSectionServices(services) {
  RegisterCall("OnChangeRoleClicked", &GuildMemberListHandler::OnChangeRoleClicked);
  RegisterCall("OnKickClicked", &GuildMemberListHandler::OnKickClicked);
}

void GuildMemberListHandler::Setup(const Model::GuildData& guild) {
  // Shown before the rows load: the load is a task of this screen.
  GetObject().SetActive(true);
  // The counter comes from the guild, not from the list, so it can be shown before the members
  // have loaded.
  ui::kit::SetText(m_TextTotalMembersAmount, guilds::Fraction(guild.m_MemberAmount, guilds::kMaxMembers));
  SetupSlots(guild.m_Id.value_or(""));
  // Setup ends any edit: it forgets the member, enables the buttons an action had disabled, and
  // closes the panel. The success handlers rely on this.
  m_SelectedMember.reset();
  SetActionsInteractable(true);
  ui::kit::SetShown(m_EditMemberContainer, false);
}

void GuildMemberListHandler::SetupSlots(const std::string& guildId) {
  // A held list without a guild id never matches, so it is fetched again.
  if (!m_MembersResponse || m_MembersResponse->guildId != guildId) {
    // Takes away rows of an earlier list, which would otherwise stay visible during the load.
    HideRows();
    engine::StartTask(
        *this, guilds::Answer(this, net::GuildApi::GetMembers(guildId), &GuildMemberListHandler::OnMembersReceived));
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::string self = player != nullptr ? player->m_Id.value_or("") : std::string();
  const GuildHomeHandler* home = m_GuildHome.Get();
  const bool leader = home != nullptr && home->IsUserLeader();
  // Sorts a copy, so the held list keeps the order it was received in.
  std::vector<Model::GuildMemberResponse> members =
      m_MembersResponse->members.value_or(std::vector<Model::GuildMemberResponse>{});
  std::sort(members.begin(), members.end(),
            [](const auto& a, const auto& b) { return CompareByRoleAndTrophies(a, b) < 0; });
  for (std::size_t i = 0; i < m_MemberSlots.size(); ++i) {
    GuildMemberSlotHandler* row = m_MemberSlots[i].Get();
    if (row == nullptr) continue;
    // The leader gets an edit button on the others' rows but not on their own.
    if (i < members.size()) row->Setup(members[i], leader && members[i].m_UserId != self);
    // Rows past the last member are hidden: with 14 members, rows 0 to 13 show and row 14 does
    // not.
    row->GetObject().SetActive(i < members.size());
  }
}

void GuildMemberListHandler::HideRows() {
  for (const engine::Ref<GuildMemberSlotHandler>& row : m_MemberSlots) ui::kit::SetShown(row, false);
}

void GuildMemberListHandler::SetActionsInteractable(bool interactable) {
  ui::kit::SetInteractable(m_ChangeRoleButton, interactable);
  ui::kit::SetInteractable(m_KickButton, interactable);
}

void GuildMemberListHandler::OnMembersReceived(
    const net::BackendReply<Model::VornResponse<Model::GuildMembersResponse>>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  if (code != BackendResponseCode::SUCCESS || payload == nullptr) {
    OnMembersFailed(code);
    return;
  }
  const GuildHomeHandler* home = m_GuildHome.Get();
  // The home may have dropped or changed its guild while the request ran, so a list is kept only
  // if it belongs to the guild now displayed. The test for an empty id matters because two empty
  // optionals compare equal, and the id is dereferenced below.
  if (home == nullptr || !home->m_DisplayUserGuild || !payload->guildId ||
      payload->guildId != home->m_DisplayUserGuild->m_Id) {
    return;
  }
  ui::kit::SetShown(m_LoadingSpinner, false);
  m_MembersResponse = *payload;
  // The stored list now matches this id, so the call draws the rows instead of fetching again.
  SetupSlots(*m_MembersResponse->guildId);
}

void GuildMemberListHandler::OnMembersFailed(BackendResponseCode code) {
  ui::kit::SetShown(m_LoadingSpinner, false);
  guilds::ShowError(m_Banner, code);
}

void GuildMemberListHandler::ShowEdit(const Model::GuildMemberResponse& member) {
  m_SelectedMember = member;
  // The options must exist before one of them can be selected.
  FillRoleDropdown();
  if (engine::Dropdown* roles = m_RoleDropdown.Get()) {
    // A member without guild data is preset as a trainee.
    const int index = net::GuildApi::IndexOfRole(member.m_GuildMember ? member.m_GuildMember->m_Role : Role::TRAINEE);
    if (index >= 0) roles->SetValueWithoutNotify(index);
  }
  ui::kit::SetShown(m_EditMemberContainer, true);
}

void GuildMemberListHandler::FillRoleDropdown() {
  engine::Dropdown* roles = m_RoleDropdown.Get();
  // Filled once and then kept. Entry i is the role GetRoleAt(i) gives, which lets
  // OnChangeRoleClicked turn the chosen index back into a role.
  if (roles == nullptr || !roles->Options().empty()) return;
  roles->ClearOptions();
  std::vector<std::string> names;
  for (int i = 0; i < kRoleCount; ++i) names.push_back(net::GuildApi::GetRoleLabel(net::GuildApi::GetRoleAt(i)));
  roles->AddOptions(names);
}

void GuildMemberListHandler::OnChangeRoleClicked() {
  if (!m_SelectedMember || !m_MembersResponse || !m_SelectedMember->m_UserId) return;
  // Both buttons stay off until the reply, so a second action cannot start meanwhile. Setup
  // enables them after a success, OnActionFailed after a failure.
  SetActionsInteractable(false);
  const engine::Dropdown* roles = m_RoleDropdown.Get();
  const int index = roles != nullptr ? roles->Value() : 0;
  // Keeps the index within 0 to 3: -1 becomes 0, and 7 becomes 3.
  const Role role = net::GuildApi::GetRoleAt(std::clamp(index, 0, kRoleCount - 1));
  engine::StartTask(*this, guilds::Answer(this,
                                          net::GuildApi::ChangeRole(m_MembersResponse->guildId.value_or(""),
                                                                    *m_SelectedMember->m_UserId, role),
                                          &GuildMemberListHandler::OnRoleChanged));
}

void GuildMemberListHandler::OnKickClicked() {
  if (!m_SelectedMember || !m_MembersResponse || !m_SelectedMember->m_UserId) return;
  SetActionsInteractable(false);
  engine::StartTask(
      *this, guilds::Answer(
                 this, net::GuildApi::KickMember(m_MembersResponse->guildId.value_or(""), *m_SelectedMember->m_UserId),
                 &GuildMemberListHandler::OnMemberKicked));
}

void GuildMemberListHandler::OnRoleChanged(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  if (code != BackendResponseCode::SUCCESS || payload == nullptr) {
    OnActionFailed(code);
    return;
  }
  const Model::GuildData& guild = *payload;
  // The home goes first: SetupSlots asks it who leads, and with the old guild it would still offer
  // edit buttons after the lead was handed over.
  if (GuildHomeHandler* home = m_GuildHome.Get()) home->UpdateUserGuild(guild);
  if (m_SelectedMember && m_SelectedMember->m_UserId) {
    const std::string& userId = *m_SelectedMember->m_UserId;
    const Model::GuildMember* standing = guild.m_Members.Find(userId);
    if (standing != nullptr && standing->m_Role == Role::LEADER) {
      // A new leader means the old one's role changed too, which the held list does not show.
      // Dropping the list makes Setup fetch it. userId refers into m_SelectedMember and must not
      // be used after this reset.
      m_SelectedMember.reset();
      m_MembersResponse.reset();
    } else if (standing != nullptr && m_MembersResponse && m_MembersResponse->members) {
      for (Model::GuildMemberResponse& member : *m_MembersResponse->members) {
        if (member.m_UserId == userId) {
          // Creates the guild data where the member had none, so that there is a place for the
          // role.
          if (!member.m_GuildMember) member.m_GuildMember.emplace();
          member.m_GuildMember->m_Role = standing->m_Role;
        }
      }
    }
  }
  // If the list was kept, its id still matches and the rows are sorted again without a fetch.
  Setup(guild);
}

void GuildMemberListHandler::OnMemberKicked(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  if (code != BackendResponseCode::SUCCESS || payload == nullptr) {
    OnActionFailed(code);
    return;
  }
  const Model::GuildData& guild = *payload;
  if (GuildHomeHandler* home = m_GuildHome.Get()) home->UpdateUserGuild(guild);
  if (m_SelectedMember && m_MembersResponse && m_MembersResponse->members) {
    // Has to run before Setup, which clears m_SelectedMember.
    std::erase_if(*m_MembersResponse->members, [&](const Model::GuildMemberResponse& member) {
      return member.m_UserId == m_SelectedMember->m_UserId;
    });
  }
  Setup(guild);
}

void GuildMemberListHandler::OnActionFailed(BackendResponseCode code) {
  // The member stays selected and the panel open, so the action can be tried again.
  SetActionsInteractable(true);
  guilds::ShowError(m_Banner, code);
}

bool GuildMemberListHandler::OnClose() {
  engine::Object* panel = m_EditMemberContainer.Get();
  if (panel != nullptr && panel->ActiveSelf()) {
    panel->SetActive(false);
    return false;
  }
  return true;
}

// With the list gone, the next Setup fetches even for the same guild.
void GuildMemberListHandler::InvalidateData() {
  m_SelectedMember.reset();
  m_MembersResponse.reset();
}

}  // namespace menus
