/*
 * Shows one join request as a row and sends the player's decision on it to the backend. Both
 * buttons lead to Resolve(), which locks them and asks for the guild the home displays. A
 * successful answer unlocks them and is passed on to the home, its member list, the GUILD badge
 * and the settings' requests; a failed one unlocks them, refreshes the badge and shows the error.
 * Setup() must come first, since the request it keeps supplies the id that is sent.
 */
#include "menus/guilds/guild_request_slot_handler.h"

#include "core/text/to_upper.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "menus/badges/todo_type.h"
#include "menus/guilds/guild_home_handler.h"
#include "menus/guilds/guild_member_list_handler.h"
#include "menus/guilds/guild_reply.h"
#include "menus/guilds/guild_settings_handler.h"
#include "menus/guilds/guild_texts.h"
#include "net/endpoints/guild_api.h"
#include "ui/kit/controls.h"

namespace menus {

GuildRequestSlotHandler::GuildRequestSlotHandler(const GuildSectionServices& services)
    : GuildSectionServices(services) {
  RegisterCall("OnAcceptClicked", &GuildRequestSlotHandler::OnAcceptClicked);
  RegisterCall("OnRejectClicked", &GuildRequestSlotHandler::OnRejectClicked);
}

void GuildRequestSlotHandler::Setup(const Model::GuildRequestResponse& request) {
  m_Request = request;
  // A request without a player is drawn from a default one, with an empty name, instead of
  // failing.
  const Model::GuildMemberResponse player = request.m_Player.value_or(Model::GuildMemberResponse{});
  guilds::ShowAvatar(m_IconArt.Get(), player.m_AvatarId);
  // Escaping comes last, so that upper-casing cannot alter what it adds and a name cannot bring
  // its own markup into the label.
  ui::kit::SetText(m_PlayerName, guilds::EscapeRichText(GameUtils::ToUpper(player.m_Username.value_or(""))));
  ui::kit::SetText(m_TextTrophies, guilds::GroupedNumber(player.m_Trophies) + "<sprite name=trophy_icon>");
  ui::kit::SetText(m_TextRaid, guilds::LeagueText(player.m_LeaguePVE, player.m_DivisionPVE));
  SetButtonsInteractable(true);
}

std::string GuildRequestSlotHandler::GetMemberId() const {
  return m_Request && m_Request->m_Player ? m_Request->m_Player->m_UserId.value_or("") : std::string();
}

void GuildRequestSlotHandler::Resolve(bool accept) {
  const GuildHomeHandler* home = m_GuildHome.Get();
  // Without a displayed guild there is no id to send. Leaving before the lock keeps the buttons
  // usable.
  if (home == nullptr || !home->m_DisplayUserGuild) return;
  // Both buttons are locked until the answer, so one request cannot be accepted and rejected at
  // once.
  SetButtonsInteractable(false);
  engine::StartTask(*this, guilds::Answer(this,
                                          net::GuildApi::ResolveJoinRequest(home->m_DisplayUserGuild->m_Id.value_or(""),
                                                                            GetMemberId(), accept),
                                          &GuildRequestSlotHandler::OnRequestResolved));
}

void GuildRequestSlotHandler::OnRequestResolved(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  if (code != BackendResponseCode::SUCCESS || payload == nullptr) {
    OnActionFailed(code);
    return;
  }
  SetButtonsInteractable(true);
  GuildHomeHandler* home = m_GuildHome.Get();
  if (home == nullptr) return;
  if (GuildMemberListHandler* members = home->m_GuildMemberListHandler.Get()) members->InvalidateData();
  // The row goes only if the home takes the answered guild as its own. An answer for "g2" while
  // "g1" is displayed leaves it standing.
  if (home->GuildRequestResolved(*payload)) GetObject().SetActive(false);
  // Refreshed after the home has taken the new guild data, because the badge reads the displayed
  // guild's request count.
  ToDoHandler::Refresh(ToDoType::GUILD);
  if (GuildSettingsHandler* settings = home->m_GuildSettingsHandler.Get()) settings->DeleteRequestById(GetMemberId());
}

void GuildRequestSlotHandler::OnActionFailed(BackendResponseCode code) {
  SetButtonsInteractable(true);
  ToDoHandler::Refresh(ToDoType::GUILD);
  guilds::ShowError(m_Banner, code);
}

void GuildRequestSlotHandler::SetButtonsInteractable(bool interactable) {
  ui::kit::SetInteractable(m_AcceptButton, interactable);
  ui::kit::SetInteractable(m_RejectButton, interactable);
}

}  // namespace menus
