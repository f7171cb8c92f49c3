/*
 * Holds the server's tables in static members, fills them from one JSON document and answers
 * look-ups by ELO or hero id. The text form of Load parses first and hands the record to the other
 * form, which clears the holder and copies each table in. Before a load, or after Reset, the
 * tables are absent and the look-ups return nothing or an empty list.
 */
#include "content/tables/server_database.h"

#include <cstddef>

#include "core/log/game_log.h"
#include "sim/json/json.h"

namespace {

template <class V, class R>
void ServerDatabaseFields(V& visit, R& r) {
  visit("skullProgression", r.skullProgression);
  visit("rankingData", r.rankingData);
  visit("dailyOffers", r.dailyOffers);
  visit("heroDefaultData", r.heroDefaultData);
  visit("expData", r.expData);
  visit("progressionRewards", r.progressionRewards);
  visit("arenasRatings", r.arenasRatings);
}

}  // namespace

CONTENT_JSON_RECORD(StructServerDatabase, ServerDatabaseFields)

void ServerDatabase::Reset() {
  sm_Loaded = false;
  sm_SkullProgression.reset();
  sm_RankingData.reset();
  sm_DailyOffers.reset();
  sm_HeroDefaultData.reset();
  sm_ExpData.reset();
  sm_ProgressionRewards.reset();
  sm_ArenasRatings.reset();
}

bool ServerDatabase::Load(std::string_view json) {
  Raid::Json::ParseResult<StructServerDatabase> parsed = Raid::Json::TryParse<StructServerDatabase>(json);
  // Returning before Reset is what keeps the earlier tables when the text is bad.
  if (!parsed.Ok()) {
    GameUtils::GameLog::LogError("The server database document does not parse: " + parsed.error);
    return false;
  }
  Load(*parsed.value);
  return true;
}

void ServerDatabase::Load(const StructServerDatabase& record) {
  // References taken earlier to rows or values inside the tables are no longer valid from here on.
  Reset();
  sm_SkullProgression = record.skullProgression;
  sm_RankingData = record.rankingData;
  sm_DailyOffers = record.dailyOffers;
  sm_HeroDefaultData = record.heroDefaultData;
  sm_ExpData = record.expData;
  sm_ProgressionRewards = record.progressionRewards;
  sm_ArenasRatings = record.arenasRatings;
  // Set last, once every table has been copied.
  sm_Loaded = true;
}

// Returns a copy of the row, which stays usable after a later Load or Reset.
std::optional<RankingData> ServerDatabase::GetRankingData(int32_t elo) {
  if (!sm_RankingData || sm_RankingData->empty()) return std::nullopt;
  const std::vector<RankingData>& rows = *sm_RankingData;
  // Below the first band there is no row for the ELO: answering row 0 (or
  // reading before it) would invent a band.
  if (elo < rows.front().m_ELO) return std::nullopt;
  // Row 0 is already known to start at or below the ELO, so the search begins at row 1. With
  // thresholds 0, 100 and 200, an ELO of 100 stops at row 2 and returns row 1.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].m_ELO > elo) return rows[i - 1];
  }
  return rows.back();
}

std::optional<HeroDefaultData> ServerDatabase::GetHeroDefaultData(std::string_view heroId) {
  if (!sm_HeroDefaultData) return std::nullopt;
  for (const HeroDefaultData& hero : *sm_HeroDefaultData) {
    if (hero.m_Id == heroId) return hero;
  }
  return std::nullopt;
}

std::vector<std::string> ServerDatabase::GetUnlockedHeroIds(int32_t elo) {
  std::vector<std::string> ids;
  if (!sm_HeroDefaultData) return ids;
  for (const HeroDefaultData& hero : *sm_HeroDefaultData) {
    // The bound is inclusive: a hero with an unlock ELO of 300 is listed at exactly 300.
    if (hero.m_UnlockELO <= elo) ids.push_back(hero.m_Id);
  }
  return ids;
}
