/*
 * Fills a guild card from one guild record and, on cards that show members, fetches the list and
 * sorts it into rows that already exist. Setup writes the texts, sets the action button and starts
 * the request; the reply comes back later through OnMembersReceived, which either fills the rows
 * or passes to OnMembersFailed. Spinner, error and member container are switched so that one of
 * the three shows at a time.
 */
#include "menus/guilds/guild_display_handler.h"

#include <algorithm>
#include <string>

#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/guilds/guild_member_slot_handler.h"
#include "menus/guilds/guild_reply.h"
#include "menus/guilds/guild_texts.h"
#include "model/player/player_data.h"
#include "net/endpoints/guild_api.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

using JoinMethod = Model::GuildData::JoinMethod;

struct ActionTexts {
  std::string method;
  bool methodShown = true;
  std::string label;
  bool interactable = true;
};

// Membership is tested before the join method, so a member can leave even a closed guild.
ActionTexts ActionOf(const Model::GuildData& guild) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // The guild's id must be present before the comparison: two empty optionals are equal, and a
  // player without a guild would otherwise count as a member of a guild without an id.
  if (player != nullptr && guild.m_Id && player->m_GuildId == guild.m_Id) {
    return {"", false, GameUtils::GetTranslation("POPUPS/TID_LEAVE"), true};
  }
  switch (guild.m_JoinMethod) {
    case JoinMethod::OPEN:
      return {GameUtils::GetTranslation("GUILDS/TID_YOU_CAN_JOIN"), true,
              GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_BUTTON_JOIN")), true};
    case JoinMethod::INVITE_ONLY:
      return {GameUtils::GetTranslation("GUILDS/TID_REQUEST_INVITE"), true,
              GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_BUTTON_REQUEST")), true};
    case JoinMethod::CLOSE:
      return {GameUtils::GetTranslation("GUILDS/TID_GUILD_IS_FULL"), true,
              GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_BUTTON_CLOSED")), false};
  }
  return {};
}

}  // namespace

void GuildDisplayHandler::Setup(const Model::GuildData* guild) {
  if (guild == nullptr) return;
  guilds::ShowGuildPictures(*guild, m_ImageIconArt.Get(), m_ImageIconFrame.Get());
  ui::kit::SetText(m_TextGuildName, guilds::NameWithTag(*guild));
  ui::kit::SetText(m_TextGuildFounded, GameUtils::GetTranslation("GUILDS/TID_FOUNDED") + ": " +
                                           TolkDate(guild->m_CreationTime, false).ToDateString());
  // Description and location may hold characters that the label would read as markup, such as the
  // sprite tags used below, so they are escaped first.
  ui::kit::SetText(m_TextGuildDesc, guilds::EscapeRichText(guild->m_Description.value_or("")));
  ui::kit::SetText(m_TextMembersAmount, std::to_string(guild->m_MemberAmount));
  ui::kit::SetText(m_TextReqTrophies, std::to_string(guild->m_RequiredTrophies));
  ui::kit::SetText(m_TextLocation, guilds::EscapeRichText(guild->m_Location.value_or("")));
  ui::kit::SetText(m_TextSkillDonationsWeekly, "0<sprite name=fragment_icon>");
  ui::kit::SetText(m_RaidScoreWeekly, "0<sprite name=ring_icon>");
  UpdateActionButton(*guild);
  // Cards without a member list stop here, before the parts their layout is allowed to leave out.
  if (!m_ShowMemberList || !guild->m_Id) return;
  // Reset before the request starts, so a card used again for another guild shows neither the old
  // rows nor an old error while it waits.
  ui::kit::SetShown(m_ContainerGuildMembers, false);
  ui::kit::SetShown(m_ErrorLoading, false);
  ui::kit::SetShown(m_LoadingSpinner, true);
  engine::StartTask(
      *this, guilds::Answer(this, net::GuildApi::GetMembers(*guild->m_Id), &GuildDisplayHandler::OnMembersReceived));
}

void GuildDisplayHandler::UpdateActionButton(const Model::GuildData& guild) {
  const ActionTexts texts = ActionOf(guild);
  ui::kit::SetText(m_TextGuildActionMethod, texts.method);
  ui::kit::SetShown(m_TextGuildActionMethod, texts.methodShown);
  ui::kit::SetText(m_TextGuildActionJoinButton, texts.label);
  ui::kit::SetInteractable(m_GuildActionButton, texts.interactable);
}

void GuildDisplayHandler::OnMembersReceived(
    const net::BackendReply<Model::VornResponse<Model::GuildMembersResponse>>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  // A success code without a payload also counts as a failure, since there is nothing to read the
  // members from.
  if (code != BackendResponseCode::SUCCESS || payload == nullptr) {
    OnMembersFailed(code);
    return;
  }
  // A payload without a list is taken as an empty one, which hides all rows. They are filled
  // before the container is shown, so stale rows never appear.
  FillMemberSlots(payload->members.value_or(std::vector<Model::GuildMemberResponse>{}));
  ui::kit::SetShown(m_LoadingSpinner, false);
  ui::kit::SetShown(m_ContainerGuildMembers, true);
}

// The container needs no change here, as Setup has already hidden it.
void GuildDisplayHandler::OnMembersFailed(BackendResponseCode /*code*/) {
  ui::kit::SetShown(m_LoadingSpinner, false);
  ui::kit::SetShown(m_ErrorLoading, true);
}

// Takes its own copy because it sorts it.
void GuildDisplayHandler::FillMemberSlots(std::vector<Model::GuildMemberResponse> members) {
  std::sort(members.begin(), members.end(),
            [](const auto& a, const auto& b) { return CompareByRoleAndTrophies(a, b) < 0; });
  // Goes over the rows, not the members: with 5 rows and 3 members, rows 0 to 2 are filled and 3
  // and 4 switched off; with 7 members, the last two in sort order get no row.
  for (std::size_t i = 0; i < m_GuildMemberSlots.size(); ++i) {
    GuildMemberSlotHandler* row = m_GuildMemberSlots[i].Get();
    if (row == nullptr) continue;
    if (i < members.size()) row->Setup(members[i], false);
    row->GetObject().SetActive(i < members.size());
  }
}

}  // namespace menus
