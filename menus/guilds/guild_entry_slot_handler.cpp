/*
 * Shows one guild as a row of the search results and leads from a click on it to the guild's
 * details. Setup keeps a copy of the guild beside the texts it writes, and OnClicked later hands
 * that copy to the search handler, so a row has to be set up before a click does anything.
 */
#include "menus/guilds/guild_entry_slot_handler.h"

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/text/translation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/guilds/guild_search_handler.h"
#include "menus/guilds/guild_texts.h"
#include "net/endpoints/guild_api.h"
#include "ui/kit/controls.h"

namespace menus {

// Makes the method reachable by name, which is how the layouts bind a button to it.
GuildEntrySlotHandler::GuildEntrySlotHandler() { RegisterCall("OnClicked", &GuildEntrySlotHandler::OnClicked); }

void GuildEntrySlotHandler::Setup(const Model::GuildData& guild, bool evenRow) {
  m_Guild = guild;
  if (engine::Image* background = m_BackgroundImage.Get()) background->SetColor(evenRow ? m_BGColor1 : m_BGColor2);
  guilds::ShowGuildPictures(guild, m_IconArt.Get(), m_IconFrame.Get());
  // Name and location are escaped so that markup in them appears as plain characters.
  ui::kit::SetText(m_GuildName, guilds::EscapeRichText(guild.m_Name.value_or("")));
  SetAccess(guild.m_JoinMethod);
  ui::kit::SetText(m_TextMembers, guilds::Fraction(guild.m_MemberAmount, guilds::kMaxMembers));
  ui::kit::SetText(
      m_TextDonations,
      GameUtils::GetTranslation(net::GuildApi::IsGuildActive(guild) ? "GUILDS/TID_ACTIVE" : "GUILDS/TID_INACTIVE"));
  ui::kit::SetText(m_TextLocation, guilds::EscapeRichText(guild.m_Location.value_or("")));
  ui::kit::SetText(m_TextTrophies, FormatRequiredTrophies(guild.m_RequiredTrophies));
}

void GuildEntrySlotHandler::SetAccess(Model::GuildData::JoinMethod method) {
  ui::kit::SetText(m_TextAccess, net::GuildApi::GetJoinMethodLabel(method));
  // Stays empty for a value outside the three cases; the dot then keeps the colour it had, as it
  // does when the colour table is missing.
  std::optional<TolkColorId> color;
  switch (method) {
    case Model::GuildData::JoinMethod::OPEN:
      color = TolkColorId::GREEN;
      break;
    case Model::GuildData::JoinMethod::CLOSE:
      color = TolkColorId::RED;
      break;
    case Model::GuildData::JoinMethod::INVITE_ONLY:
      color = TolkColorId::ORANGE;
      break;
  }
  const TolkColors* colors = GameUtils::GameData().GetTolkColors();
  engine::Image* dot = m_DotAccess.Get();
  if (color && colors != nullptr && dot != nullptr) dot->SetColor(colors->GetColor(*color).ToColor());
}

void GuildEntrySlotHandler::OnClicked() {
  GuildSearchHandler* search = m_Search.Get();
  if (search != nullptr && m_Guild) search->ShowGuildDetails(*m_Guild);
}

std::string GuildEntrySlotHandler::FormatRequiredTrophies(int trophies) {
  // Zero means no requirement and reads "-"; 150 reads "150", without digit grouping.
  return trophies == 0 ? std::string("-") : std::to_string(trophies);
}

}  // namespace menus
