/*
 * Turns guild data into the strings and pictures the guild screens show. Names and tags go through
 * EscapeRichText before any markup is put around them, so the order in NameWithTag matters. The
 * picture functions look an address up in the game data and hand ShowPicture an empty string when
 * there is none, and the banner functions do nothing when the callback is empty.
 */
#include "menus/guilds/guild_texts.h"

#include "content/defs/avatar_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/guild_icons_data.h"
#include "core/errors/error_texts.h"
#include "engine/text/culture.h"
#include "engine/ui/image.h"
#include "menus/progression/picture.h"
#include "model/json/enum_names.h"

namespace menus::guilds {

namespace {

constexpr std::string_view kZeroWidthSpace = "\u200B";

std::string_view LeagueName(Raid::League league) { return Model::Json::EnumName(league).value_or(""); }

std::string_view DivisionName(Raid::Division division) {
  switch (division) {
    case Raid::Division::I:
      return "I";
    case Raid::Division::II:
      return "II";
    case Raid::Division::III:
      return "III";
    case Raid::Division::IV:
      return "IV";
    case Raid::Division::NONE:
      break;
  }
  return "";
}

}  // namespace

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out.push_back(c);
    // The loop works on bytes, which suits UTF-8: the byte for "<" never occurs inside a longer
    // character. For "a<b" the output is "a<", the zero-width space, then "b".
    if (c == '<') out += kZeroWidthSpace;
  }
  return out;
}

std::string NameWithTag(const Model::GuildData& guild) {
  std::string text = EscapeRichText(guild.m_Name.value_or(""));
  // Both tags stay open to the end of the string, so anything joined after the result would be
  // grey and small too.
  text.append(" <color=#646464><size=70%>#");
  text.append(EscapeRichText(guild.m_Tag.value_or("")));
  return text;
}

std::string LeagueText(Raid::League league, Raid::Division division) {
  std::string text(LeagueName(league));
  // The empty-name test covers a division value outside the enum's cases, which would otherwise
  // leave a trailing blank after the league.
  if (division != Raid::Division::NONE && league != Raid::League::QUILLMAR && !DivisionName(division).empty()) {
    text.push_back(' ');
    text.append(DivisionName(division));
  }
  return text;
}

// The whole number with the culture's own group separators: unlike the
// game's prices, guild figures are never grouped with blanks nor cut to
// millions.
std::string GroupedNumber(long long value) { return engine::FormatNumber(static_cast<std::int64_t>(value), "n0"); }

std::string Fraction(long long part, long long whole) { return std::to_string(part) + "/" + std::to_string(whole); }

void ShowGuildPictures(const Model::GuildData& guild, engine::Image* art, engine::Image* frame) {
  const GuildIconsData* icons = GameUtils::GameData().GetGuildIconsData();
  ShowPicture(art, icons != nullptr ? icons->GetArtSprite(guild.m_Icon) : std::string());
  ShowPicture(frame, icons != nullptr ? icons->GetFrameSprite(guild.m_Frame) : std::string());
}

void ShowAvatar(engine::Image* image, const std::optional<std::string>& avatarId) {
  std::string address;
  if (avatarId) {
    for (const AvatarDef* avatar : GameUtils::GameData().GetAllAvatars()) {
      // There is no early exit, so with a repeated id the last avatar wins.
      if (avatar != nullptr && avatar->m_Id == *avatarId) address = avatar->m_ImageRef;
    }
  }
  ShowPicture(image, address);
}

void ShowBanner(const std::function<void(const std::string&)>& banner, const std::string& text) {
  if (banner) banner(text);
}

void ShowError(const std::function<void(const std::string&)>& banner, BackendResponseCode code) {
  ShowBanner(banner, GameUtils::GetErrorText(code));
}

}  // namespace menus::guilds
