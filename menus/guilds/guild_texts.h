// What every guild screen writes the same way: the member maximum, other
// players' texts made safe for rich text, a guild's name with its tag, a
// player's PvE league, numbers with group separators, the banner of
// refusals and failures, and the reading of a backend answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors/backend_response_code.h"
#include "model/guild/guild_data.h"
#include "sim/records/enums.h"

namespace engine {
class Image;
}

namespace menus::guilds {

// A guild holds at most this many members.
inline constexpr int kMaxMembers = 15;
// How long the banner shows a message, in seconds.
inline constexpr float kBannerSeconds = 2.5f;

// Text that came from another player, ready to join rich text: every "<"
// is followed by a zero-width space, so none of it reads as a tag.
std::string EscapeRichText(std::string_view text);
// The name, then the tag in grey at 70 % after a "#"; both escaped.
std::string NameWithTag(const Model::GuildData& guild);
// "GOLD II"; the league alone for division NONE or the QUILLMAR league.
std::string LeagueText(Raid::League league, Raid::Division division);
// A whole number with the culture's group separators, "n0" ("12,345").
std::string GroupedNumber(long long value);
// "{0}/{1}" filled with the two numbers.
std::string Fraction(long long part, long long whole);
// The guild art and frame pictures; no picture for an index outside the
// lists (their look-up logs it).
void ShowGuildPictures(const Model::GuildData& guild, engine::Image* art, engine::Image* frame);
// The avatar picture of an avatar id; no picture for an unknown one.
void ShowAvatar(engine::Image* image, const std::optional<std::string>& avatarId);

// On the menus' banner a screen is handed (`GuildSectionServices::m_Banner`):
// a translated text, or a failure's error text; nothing without one.
void ShowBanner(const std::function<void(const std::string&)>& banner, const std::string& text);
void ShowError(const std::function<void(const std::string&)>& banner, BackendResponseCode code);

// The code of a backend answer: CONNECTION_ERROR for an answer that came
// empty, INTERNAL_ERROR for a success without its payload, else its code.
template <class Reply>
BackendResponseCode CodeOf(const Reply* reply) {
  if (reply == nullptr) return BackendResponseCode::CONNECTION_ERROR;
  if (reply->IsSuccess() && !reply->payload) return BackendResponseCode::INTERNAL_ERROR;
  return reply->code;
}

}  // namespace menus::guilds
