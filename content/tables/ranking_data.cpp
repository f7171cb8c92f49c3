/*
 * Names the JSON keys of the ranking ladder and searches its rows from the lowest up. Both
 * look-ups stop at the first match, so they rely on the rows ascending by ELO.
 */
#include "content/tables/ranking_data.h"

#include <cstddef>

namespace {

template <class V, class R>
void RankingDataFields(V& visit, R& r) {
  visit("m_ELO", r.m_ELO);
  visit("m_Arena", r.m_Arena);
  visit("m_League", r.m_League);
  visit("m_Division", r.m_Division);
  visit("m_HardCurrencyReward", r.m_HardCurrencyReward);
  visit("m_SoftCurrencyReward", r.m_SoftCurrencyReward);
}

template <class V, class R>
void RankingTableFields(V& visit, R& r) {
  visit("m_RankingData", r.m_RankingData);
}

}  // namespace

CONTENT_JSON_RECORD(RankingData, RankingDataFields)
CONTENT_JSON_RECORD(RankingDataSDef, RankingTableFields)

void RankingDataSDef::GetLeagueAndDivision(int32_t elo, Raid::League& league, Raid::Division& division) const {
  // Writing `i + 1 < size()` avoids `size() - 1`, which would wrap around for an empty table.
  for (std::size_t i = 0; i + 1 < m_RankingData.size(); ++i) {
    // With thresholds 0, 100 and 200, an ELO of 150 is not below 100 but is below 200, so row 1
    // answers.
    if (elo < m_RankingData[i + 1].m_ELO) {
      league = m_RankingData[i].m_League;
      // The top league has no divisions, so whatever its row carries is ignored.
      division = league == Raid::League::QUILLMAR ? Raid::Division::NONE : m_RankingData[i].m_Division;
      return;
    }
  }
  league = Raid::League::QUILLMAR;
  division = Raid::Division::NONE;
}

int32_t RankingDataSDef::GetLeagueStartingElo(Raid::League league) const {
  for (const RankingData& row : m_RankingData) {
    if (row.m_League == league) return row.m_ELO;
  }
  return -1;
}
