/*
 * Places an ELO on the arena road and in the league ladder and turns the result into display text.
 * GetLeagueName chains the helpers: it asks GetLeagueAndDivision for the place, joins the
 * translated parts and optionally wraps them through ColorByLeague. Each look-up has a fallback
 * for a table that is not loaded, so callers get a usable value in any case.
 */
#include "content/game_utils/league_utils.h"

#include <cstddef>
#include <cstdio>
#include <optional>

#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"

namespace GameUtils {

namespace {

int32_t LeagueStartingElo(Raid::League league) {
  const RankingDataSDef* ranking = GameData().GetRankingData();
  return ranking != nullptr ? ranking->GetLeagueStartingElo(league) : -1;
}

// There is no default case; a value outside the four leagues falls through to the empty optional,
// which ColorByLeague takes as "leave the text plain".
std::optional<TolkColorId> LeagueColor(Raid::League league) {
  switch (league) {
    case Raid::League::BRONZE:
      return TolkColorId::BRONZE;
    case Raid::League::SILVER:
      return TolkColorId::SILVER;
    case Raid::League::GOLD:
      return TolkColorId::GOLD;
    case Raid::League::QUILLMAR:
      return TolkColorId::CYAN;
  }
  return std::nullopt;
}

}  // namespace

int32_t GetArenaIndex(int32_t elo) {
  const ProgressionRewardsDataSDef* road = GameData().GetProgressionRewardsData();
  if (elo < 100 || road == nullptr || road->m_Arenas.empty()) return 0;
  const std::vector<Arena>& arenas = road->m_Arenas;
  // Starts at 1 because the answer is the arena before the first one that is too high; the first
  // arena's own start is not consulted. The arenas must be in ascending order. With starts 0, 200
  // and 400, an ELO of 250 stops at index 2 and returns 1.
  for (std::size_t i = 1; i < arenas.size(); ++i) {
    if (arenas[i].m_StartingELO > elo) return static_cast<int32_t>(i - 1);
  }
  return static_cast<int32_t>(arenas.size() - 1);
}

int32_t GetQuillmarLeagueElo() { return LeagueStartingElo(Raid::League::QUILLMAR); }
int32_t GetGoldLeagueElo() { return LeagueStartingElo(Raid::League::GOLD); }

void GetLeagueAndDivision(int32_t elo, Raid::League& league, Raid::Division& division) {
  if (const RankingDataSDef* ranking = GameData().GetRankingData()) {
    ranking->GetLeagueAndDivision(elo, league, division);
    return;
  }
  league = Raid::League::QUILLMAR;
  division = Raid::Division::NONE;
}

std::string ColorByLeague(std::string_view text, Raid::League league) {
  const std::optional<TolkColorId> id = LeagueColor(league);
  if (!id) return std::string(text);
  const TolkColors* colors = GameData().GetTolkColors();
  const engine::Color32 color = colors != nullptr ? colors->GetColor(*id) : TolkColors::kWhite;
  // Eight hex digits and the terminating null.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", static_cast<unsigned>(color.r), static_cast<unsigned>(color.g),
                static_cast<unsigned>(color.b), static_cast<unsigned>(color.a));
  return "<color=#" + std::string(hex) + ">" + std::string(text) + "</color>";
}

std::string GetLeagueName(int32_t elo, bool colored) {
  Raid::League league = Raid::League::BRONZE;
  Raid::Division division = Raid::Division::NONE;
  GetLeagueAndDivision(elo, league, division);
  std::string name = DescriptionTextBuilder::GetLeagueName(league);
  if (division != Raid::Division::NONE) {
    const std::string divisionText = DescriptionTextBuilder::GetDivisionText(division);
    // The space is added together with the division text, so an empty text leaves no trailing
    // blank.
    if (!divisionText.empty()) name += " " + divisionText;
  }
  // The colour goes on last and so covers the division as well as the league name.
  return colored ? ColorByLeague(name, league) : name;
}

}  // namespace GameUtils
