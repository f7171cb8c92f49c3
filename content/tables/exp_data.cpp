/*
 * Names the JSON keys of the experience tables and answers threshold look-ups by account level.
 * The records nest: ExpDataSDef holds ExpData, which holds the level rows and the league rows. A
 * level row stores no level number, so its place in the table alone decides which level it
 * finishes.
 */
#include "content/tables/exp_data.h"

#include <cstddef>

#include "engine/core/engine.h"

namespace {

template <class V, class R>
void ExpInfoByLevelFields(V& visit, R& r) {
  visit("m_Experience", r.m_Experience);
  visit("m_RewardChestId", r.m_RewardChestId);
  visit("m_SoftCurrencyAmount", r.m_SoftCurrencyAmount);
  visit("m_HardCurrencyAmount", r.m_HardCurrencyAmount);
  visit("m_SkinID", r.m_SkinID);
}

template <class V, class R>
void ExpInfoByLeagueFields(V& visit, R& r) {
  visit("m_League", r.m_League);
  visit("m_Experience", r.m_Experience);
}

template <class V, class R>
void ExpDataFields(V& visit, R& r) {
  visit("m_AccountLevelExpTable", r.m_AccountLevelExpTable);
  visit("m_RaidExpTable", r.m_RaidExpTable);
}

template <class V, class R>
void ExpDataSDefFields(V& visit, R& r) {
  visit("m_ExpData", r.m_ExpData);
}

}  // namespace

CONTENT_JSON_RECORD(ExpInfoByLevel, ExpInfoByLevelFields)
CONTENT_JSON_RECORD(ExpInfoByLeague, ExpInfoByLeagueFields)
CONTENT_JSON_RECORD(ExpData, ExpDataFields)
CONTENT_JSON_RECORD(ExpDataSDef, ExpDataSDefFields)

int32_t ExpData::GetAccountLevelExperience(int32_t level) const {
  if (level < 1) return 0;
  // Levels count from 1 and rows from 0, so level 3 reads row 2. The check above keeps the
  // subtraction from going negative, which the cast would turn into a huge index.
  const auto row = static_cast<std::size_t>(level - 1);
  if (row < m_AccountLevelExpTable.size()) return m_AccountLevelExpTable[row].m_Experience;
  // Past the table: the highest level has no threshold of its own, so the
  // last one stands for it rather than reading outside the rows.
  if (engine::Engine* engine = engine::Engine::Current()) {
    engine->GetJournal().Warning("content", "No experience threshold for account level " + std::to_string(level),
                                 {{"level", std::to_string(level)}});
  }
  // Calling back() on an empty vector is undefined, so an empty table answers 0.
  return m_AccountLevelExpTable.empty() ? 0 : m_AccountLevelExpTable.back().m_Experience;
}

// With 10 rows this gives 11, the first level that has no row.
int32_t ExpData::GetMaxAccountLevel() const { return static_cast<int32_t>(m_AccountLevelExpTable.size()) + 1; }
