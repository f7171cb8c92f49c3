/*
 * Shows the player's own guild from one held copy, m_DisplayUserGuild, and switches between its
 * three sections. Setup fetches the guild when none is held and draws HOME at once; the reply
 * fills the copy and draws HOME again. The member list reads leadership from here and writes
 * changed guilds back, so both views work from the same copy.
 */
#include "menus/guilds/guild_home_handler.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "menus/badges/todo_handler.h"
#include "menus/badges/todo_type.h"
#include "menus/guilds/guild_display_handler.h"
#include "menus/guilds/guild_member_list_handler.h"
#include "menus/guilds/guild_panel_handler.h"
#include "menus/guilds/guild_reply.h"
#include "menus/guilds/guild_settings_handler.h"
#include "menus/guilds/guild_texts.h"
#include "model/player/player_data.h"
#include "net/endpoints/guild_api.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

GuildHomeHandler::GuildHomeHandler(const GuildSectionServices& services) : GuildSectionServices(services) {
  RegisterCall("OnHomeClicked", &GuildHomeHandler::OnHomeClicked);
  RegisterCall("OnMembersClicked", &GuildHomeHandler::OnMembersClicked);
  RegisterCall("OnSettingsClicked", &GuildHomeHandler::OnSettingsClicked);
  RegisterCall("OnGuildActionClicked", &GuildHomeHandler::OnGuildActionClicked);
}

void GuildHomeHandler::Setup() {
  // Shown before the load starts: the load is a task of this screen.
  GetObject().SetActive(true);
  if (!m_DisplayUserGuild) {
    engine::StartTask(*this, guilds::Answer(this, net::GuildApi::GetGuild(), &GuildHomeHandler::OnUserGuildReceived));
  }
  // Without a held guild this sets up the card with a null guild until the reply comes; with one,
  // the card is filled at once and nothing is asked.
  ShowSection(Section::HOME);
}

void GuildHomeHandler::OnUserGuildReceived(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  if (code != BackendResponseCode::SUCCESS || payload == nullptr) {
    // A failure stores nothing, so the next Setup finds no guild and fetches again.
    ServerResponseFailed(code);
    return;
  }
  m_DisplayUserGuild = *payload;
  ToDoHandler::Refresh(ToDoType::GUILD);
  ShowSection(Section::HOME);
}

// Hides the old section before showing the new one. The order matters when both are the same:
// OnUserGuildReceived can go from HOME to HOME, and hiding last would leave it hidden.
void GuildHomeHandler::ShowSection(Section section) {
  switch (m_CurrentSection) {
    case Section::SETTINGS:
      ui::kit::SetShown(m_GuildSettingsHandler, false);
      break;
    case Section::MEMBERS:
      ui::kit::SetShown(m_GuildMemberListHandler, false);
      break;
    case Section::HOME:
      ui::kit::SetShown(m_GuildHomeHandler, false);
      break;
  }
  switch (section) {
    case Section::SETTINGS:
      if (GuildSettingsHandler* settings = m_GuildSettingsHandler.Get()) settings->Setup();
      break;
    case Section::MEMBERS:
      if (GuildMemberListHandler* members = m_GuildMemberListHandler.Get(); members != nullptr && m_DisplayUserGuild) {
        // The list activates its own object in Setup, so there is no SetShown here.
        members->Setup(*m_DisplayUserGuild);
      }
      break;
    case Section::HOME:
      ui::kit::SetShown(m_GuildHomeHandler, true);
      if (GuildDisplayHandler* card = m_HomeGuildDisplayHandler.Get()) {
        card->Setup(m_DisplayUserGuild ? &*m_DisplayUserGuild : nullptr);
      }
      ui::kit::SetInteractable(m_SettingsButton, IsUserLeader());
      break;
  }
  m_CurrentSection = section;
}

void GuildHomeHandler::OnHomeClicked() {
  if (m_CurrentSection != Section::HOME) ShowSection(Section::HOME);
}

void GuildHomeHandler::OnMembersClicked() {
  if (m_CurrentSection != Section::MEMBERS) ShowSection(Section::MEMBERS);
}

void GuildHomeHandler::OnSettingsClicked() {
  // The button's state is set when HOME is drawn, but a role change in MEMBERS can hand over the
  // lead after that, so leadership is checked again on the tap.
  if (m_CurrentSection != Section::SETTINGS && IsUserLeader()) ShowSection(Section::SETTINGS);
}

void GuildHomeHandler::OnGuildActionClicked() {
  if (!m_DisplayUserGuild) return;
  if (GuildDisplayHandler* card = m_HomeGuildDisplayHandler.Get()) {
    ui::kit::SetInteractable(card->m_GuildActionButton, false);
  }
  if (GuildPanelHandler* panel = m_GuildPanel.Get()) panel->GuildAction(*m_DisplayUserGuild);
}

// Looks the player's id up in the guild's own members, so a replaced guild changes the answer at
// once. No guild, no player, no id or no entry means false.
bool GuildHomeHandler::IsUserLeader() const {
  if (!m_DisplayUserGuild) return false;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || !player->m_Id) return false;
  const Model::GuildMember* member = m_DisplayUserGuild->m_Members.Find(*player->m_Id);
  return member != nullptr && member->m_Role == Model::GuildMember::GuildRole::LEADER;
}

bool GuildHomeHandler::GuildRequestResolved(const Model::GuildData& guild) {
  // Data of another guild leaves the held copy as it is. Nothing is redrawn here in either case.
  if (!m_DisplayUserGuild || guild.m_Id != m_DisplayUserGuild->m_Id) return false;
  m_DisplayUserGuild = guild;
  return true;
}

void GuildHomeHandler::InvalidateData() {
  m_DisplayUserGuild.reset();
  if (GuildMemberListHandler* members = m_GuildMemberListHandler.Get()) members->InvalidateData();
  if (GuildSettingsHandler* settings = m_GuildSettingsHandler.Get()) settings->InvalidateData();
}

void GuildHomeHandler::ServerResponseFailed(BackendResponseCode code) { guilds::ShowError(m_Banner, code); }

// Back steps out one layer per call. With the edit panel open in MEMBERS, the first call closes
// the panel, the second returns to HOME and the third returns true.
bool GuildHomeHandler::OnClose() {
  switch (m_CurrentSection) {
    case Section::SETTINGS:
      ShowSection(Section::HOME);
      return false;
    case Section::MEMBERS: {
      GuildMemberListHandler* members = m_GuildMemberListHandler.Get();
      if (members == nullptr || members->OnClose()) ShowSection(Section::HOME);
      return false;
    }
    case Section::HOME:
      break;
  }
  return true;
}

}  // namespace menus
