/*
 * Builds the request paths that depend on a locale, a version, a friend code or a match type, by
 * joining fixed prefixes with the given text. The text goes in as it is, without URL escaping, so
 * callers pass values that are already fit for a path or query.
 */
#include "core/paths/endpoints.h"

#include <array>
#include <utility>

namespace GameUtils::Endpoints {

namespace {

std::string Join(std::string_view a, std::string_view b) {
  std::string text(a);
  text += b;
  return text;
}

// The match types' names as the backend spells them in queue paths; a
// value without a name is written as its number.
std::string MatchTypeName(Raid::SimulationType type) {
  using T = Raid::SimulationType;
  // These spellings become part of the path. A new match type needs a row here, and the array size
  // raised, or its queue path ends in a number.
  static constexpr std::array<std::pair<T, std::string_view>, 9> kNames = {{
      {T::UNDEFINED, "UNDEFINED"},
      {T::RAID_PVE, "RAID_PVE"},
      {T::PVP, "PVP"},
      {T::TRAINING, "TRAINING"},
      {T::SANDBOX, "SANDBOX"},
      {T::FRIENDLY_PVP, "FRIENDLY_PVP"},
      {T::TRAINING_ARENA, "TRAINING_ARENA"},
      {T::ENDLESS_PVE, "ENDLESS_PVE"},
      {T::TOURNAMENT, "TOURNAMENT"},
  }};
  for (const auto& [value, name] : kNames) {
    if (value == type) return std::string(name);
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace

std::string TournamentCurrent(std::string_view locale) { return Join("tournaments/current?locale=", locale); }

std::string TournamentRewards(std::string_view locale) { return Join("tournaments/rewards?locale=", locale); }

std::string PatchNotes(std::string_view version, std::string_view locale) {
  return Join(Join(Join("news/patch-notes/", version), "?locale="), locale);
}

namespace Matches {

std::string Queue(Raid::SimulationType matchType, bool instant) {
  // Tested first, so `instant` has no effect on a cancel: the path gets no query.
  if (matchType == Raid::SimulationType::UNDEFINED) return std::string(QueueCancel);
  std::string path = Join("matches/queue/", MatchTypeName(matchType));
  // The path has no query before this point, so "?" is the right separator; a further parameter
  // would need "&".
  if (instant) path += "?instantMatch=true";
  return path;
}

std::string JoinFriendly(std::string_view code) { return Join("matches/FRIENDLY_PVP/join/", code); }

}  // namespace Matches

}  // namespace GameUtils::Endpoints
