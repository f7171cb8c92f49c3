/*
 * Turns an avatar's written registration limit into Unix milliseconds and applies it.
 * IsClaimableFor and ToSimData both go through m_RequiresRegistrationDate, where 0 means no limit.
 * The text is parsed again on each call, so an unreadable date logs its error every time.
 */
#include "content/defs/avatar_def.h"

#include <chrono>

#include "core/log/game_log.h"

std::optional<int64_t> ParseDayMonthYear(std::string_view text) {
  // The length is tested first, which keeps this line's indexes and the fixed positions read below
  // within the text.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const auto day = number(0, 2);
  const auto month = number(3, 2);
  const auto year = number(6, 4);
  if (!day || !month || !year) return std::nullopt;
  // Digits alone are not enough: 31/02/2023 gets this far and is refused by ok().
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  if (!date.ok()) return std::nullopt;
  const auto midnight = std::chrono::sys_days{date};
  // For 01/02/2023 this is 19389 days of 86400000 ms, or 1675209600000.
  return std::chrono::duration_cast<std::chrono::milliseconds>(midnight.time_since_epoch()).count();
}

int64_t AvatarDef::m_RequiresRegistrationDate() const {
  if (m_strRequiresRegistrationDate.empty()) return 0;
  const std::optional<int64_t> limit = ParseDayMonthYear(m_strRequiresRegistrationDate);
  if (!limit) {
    GameUtils::GameLog::LogError("Avatar " + m_Id + " has a registration date that is not dd/MM/yyyy: \"" +
                                 m_strRequiresRegistrationDate + "\"");
    return 0;
  }
  return *limit;
}

bool AvatarDef::IsClaimableFor(int64_t creationTime) const {
  const int64_t limit = m_RequiresRegistrationDate();
  // Without the test for 0, an avatar with no limit would be claimable by an account whose
  // creation time is 0.
  return limit != 0 && limit >= creationTime;
}

Raid::Avatar AvatarDef::ToSimData() const {
  Raid::Avatar avatar;
  avatar.m_Id = m_Id;
  avatar.m_RequiredRegistrationDate = m_RequiresRegistrationDate();
  avatar.m_Blocked = m_RequiresUnlock;
  return avatar;
}

void ReadFields(Raid::Json::FieldReader& read, AvatarDef& def) {
  read("m_RequiresUnlock", def.m_RequiresUnlock);
  read("m_strRequiresRegistrationDate", def.m_strRequiresRegistrationDate);
}
