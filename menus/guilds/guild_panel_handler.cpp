/*
 * Switches the guild section between search and home, and carries out the action of a guild card.
 * An action starts a request and returns; the reply handler then changes the player's guild id,
 * updates the home's data and switches the section, in that order, so that the section being set
 * up finds the new state. Failed replies share one path that shows the error and makes the card
 * buttons usable again. The last section shown decides which child answers the back action.
 */
#include "menus/guilds/guild_panel_handler.h"

#include <string>

#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "menus/guilds/guild_display_handler.h"
#include "menus/guilds/guild_home_handler.h"
#include "menus/guilds/guild_reply.h"
#include "menus/guilds/guild_search_handler.h"
#include "menus/guilds/guild_texts.h"
#include "model/player/player_data.h"
#include "net/endpoints/guild_api.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// A missing player, an absent id and an empty id all count as having no guild.
bool HasGuild(const Model::PlayerData* player) {
  return player != nullptr && player->m_GuildId.has_value() && !player->m_GuildId->empty();
}

}  // namespace

GuildPanelHandler::GuildPanelHandler(const GuildSectionServices& services) : GuildSectionServices(services) {
  // The layout names this call as a string for the welcome button, so the two spellings must stay
  // equal.
  RegisterCall("OnWelcomeOkClicked", &GuildPanelHandler::OnWelcomeOkClicked);
  RegisterCall("ShowWelcomePopup", &GuildPanelHandler::ShowWelcomePopup);
  RegisterCall("ForceSearch", &GuildPanelHandler::ForceSearch);
}

int GuildPanelHandler::PendingJoinRequests() const {
  const GuildHomeHandler* home = m_GuildHomeHandler.Get();
  return home != nullptr ? home->GetNumberOfRequests() : 0;
}

void GuildPanelHandler::ShowOwnGuild(const Model::GuildData& guild) {
  // The home receives the guild before it is shown, because ForceHome runs its Setup at once.
  if (GuildHomeHandler* home = m_GuildHomeHandler.Get()) home->UpdateUserGuild(guild);
  ForceHome();
}

void GuildPanelHandler::Setup() {
  // A preference that was never stored reads as 0, so a new player sees the popup.
  if (GetEngine().GetPrefs().GetInt(WELCOME_KEY, 0) == 0) ui::kit::SetShown(m_WelcomePopup, true);
  ShowSection(HasGuild(GameUtils::GetPlayerData()) ? Section::HOME : Section::SEARCH);
}

// Hides both children, then runs the Setup of the chosen one; nothing here shows a child again. A
// missing child is skipped, but the section still counts as current.
void GuildPanelHandler::ShowSection(Section section) {
  GuildSearchHandler* search = m_GuildSearchHandler.Get();
  GuildHomeHandler* home = m_GuildHomeHandler.Get();
  ui::kit::SetShown(m_GuildSearchHandler, false);
  ui::kit::SetShown(m_GuildHomeHandler, false);
  if (section == Section::HOME) {
    if (home != nullptr) home->Setup();
  } else if (search != nullptr) {
    search->ResetCooldowns();
    search->Setup();
  }
  // Written last, so while a child's Setup runs this field still holds the previous section.
  m_CurrentSection = section;
}

void GuildPanelHandler::OnWelcomeOkClicked() {
  GetEngine().GetPrefs().SetInt(WELCOME_KEY, 1);
  ui::kit::SetShown(m_WelcomePopup, false);
}

// Clears the acknowledgement without touching the popup itself, which appears the next time Setup
// runs.
void GuildPanelHandler::ShowWelcomePopup() { GetEngine().GetPrefs().SetInt(WELCOME_KEY, 0); }

// Leaves when the card shows the player's own guild, otherwise joins or asks to join. Which of
// those two happened is known only from the reply code.
void GuildPanelHandler::GuildAction(const Model::GuildData& guild) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // The id check also protects the comparison below: two absent ids would compare equal and be
  // taken for the player's own guild.
  if (player == nullptr || !guild.m_Id) return;
  if (player->m_GuildId == guild.m_Id) {
    engine::StartTask(*this,
                      guilds::Answer(this, net::GuildApi::LeaveGuild(*guild.m_Id), &GuildPanelHandler::OnGuildLeft));
    return;
  }
  // Reaching the requirement exactly is enough: with 1000 required, a best of 1000 passes and 999
  // is refused.
  if (guild.m_RequiredTrophies > player->m_MaxELO) {
    guilds::ShowBanner(m_Banner, GameUtils::GetTranslation("GUILDS/TID_NOT_ENOUGH_TROPHIES"));
    return;
  }
  engine::StartTask(*this,
                    guilds::Answer(this, net::GuildApi::JoinGuild(*guild.m_Id), &GuildPanelHandler::OnGuildJoined));
}

void GuildPanelHandler::OnGuildJoined(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  // A sent request is not a membership, so the player's guild id and the current section stay as
  // they are. This check must precede the next one, which treats codes other than SUCCESS as
  // failures.
  if (code == BackendResponseCode::GUILD_REQUEST_SENT) {
    guilds::ShowBanner(m_Banner, GameUtils::GetTranslation("GUILDS/TID_SENT_REQUEST"));
    return;
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (code != BackendResponseCode::SUCCESS || payload == nullptr || player == nullptr) {
    ServerResponseFailed(code);
    return;
  }
  const Model::GuildData& guild = *payload;
  // The local player is updated here because Setup picks the section by this id.
  player->m_GuildId = guild.m_Id;
  player->m_GuildJoinTime = GetEngine().GetClock().UtcNowMs();
  if (GuildHomeHandler* home = m_GuildHomeHandler.Get()) home->UpdateUserGuild(guild);
  ShowSection(Section::HOME);
  guilds::ShowBanner(m_Banner, GameUtils::FormatComposite(GameUtils::GetTranslation("GUILDS/TID_CONGRATS_JOINED"),
                                                          {guilds::EscapeRichText(guild.m_Name.value_or(""))}));
}

void GuildPanelHandler::OnGuildLeft(const net::BackendReply<Model::VornResponse<>>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (code == BackendResponseCode::SUCCESS && player != nullptr) {
    player->m_GuildId.reset();
    // The home drops the data of the guild just left before the search takes over.
    if (GuildHomeHandler* home = m_GuildHomeHandler.Get()) home->InvalidateData();
    ShowSection(Section::SEARCH);
    guilds::ShowBanner(m_Banner, GameUtils::GetTranslation("GUILDS/TID_YOU_LEFT_GUILD"));
    EnableCardActions();
    return;
  }
  ServerResponseFailed(code);
}

void GuildPanelHandler::ServerResponseFailed(BackendResponseCode code) {
  guilds::ShowError(m_Banner, code);
  EnableCardActions();
}

// Covers both cards because the reply does not tell which one started the action.
void GuildPanelHandler::EnableCardActions() {
  if (GuildHomeHandler* home = m_GuildHomeHandler.Get()) {
    if (GuildDisplayHandler* card = home->m_HomeGuildDisplayHandler.Get()) {
      ui::kit::SetInteractable(card->m_GuildActionButton, true);
    }
  }
  if (GuildSearchHandler* search = m_GuildSearchHandler.Get()) {
    if (GuildDisplayHandler* card = search->m_GuildDisplayHandler.Get()) {
      ui::kit::SetInteractable(card->m_GuildActionButton, true);
    }
  }
}

// Passes the question to the child on screen; a missing child does not hold the menus back.
bool GuildPanelHandler::OnClose() {
  if (m_CurrentSection == Section::SEARCH) {
    GuildSearchHandler* search = m_GuildSearchHandler.Get();
    return search == nullptr || search->OnClose();
  }
  GuildHomeHandler* home = m_GuildHomeHandler.Get();
  return home == nullptr || home->OnClose();
}

}  // namespace menus
