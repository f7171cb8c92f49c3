// `StructServerDatabase`: every server table in one JSON document, and
// `ServerDatabase`, the static holder that reads it and answers a few
// look-ups over it. A document that does not parse changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/exp_data.h"
#include "content/tables/progression_rewards.h"
#include "content/tables/ranking_data.h"
#include "content/tables/server_definitions.h"

class StructServerDatabase {
 public:
  std::vector<SkullCheckpoint> skullProgression;
  std::vector<RankingData> rankingData;
  DailyOffers dailyOffers;
  std::vector<HeroDefaultData> heroDefaultData;
  ExpData expData;
  std::vector<ProgressionReward> progressionRewards;
  std::vector<int32_t> arenasRatings;
};
CONTENT_JSON_DECLARE(StructServerDatabase)

class ServerDatabase {
 public:
  static void Reset();
  // Parses the text and loads the record; false (with one error line) when
  // it does not parse, and the holder keeps what it held.
  static bool Load(std::string_view json);
  static void Load(const StructServerDatabase& record);
  static bool IsLoaded() { return sm_Loaded; }

  // The row just before the first row above the ELO, or the last row when
  // none is above it; absent for an empty table or an ELO below row 0.
  static std::optional<RankingData> GetRankingData(int32_t elo);
  // The first entry of that exact id; absent when none.
  static std::optional<HeroDefaultData> GetHeroDefaultData(std::string_view heroId);
  // The ids of every hero unlocked at or below the ELO, in table order.
  static std::vector<std::string> GetUnlockedHeroIds(int32_t elo);

  static const std::optional<std::vector<SkullCheckpoint>>& SkullProgression() { return sm_SkullProgression; }
  static const std::optional<std::vector<RankingData>>& Ranking() { return sm_RankingData; }
  static const std::optional<DailyOffers>& Offers() { return sm_DailyOffers; }
  static const std::optional<std::vector<HeroDefaultData>>& HeroDefaults() { return sm_HeroDefaultData; }
  static const std::optional<ExpData>& Experience() { return sm_ExpData; }
  static const std::optional<std::vector<ProgressionReward>>& Rewards() { return sm_ProgressionRewards; }
  static const std::optional<std::vector<int32_t>>& ArenasRatings() { return sm_ArenasRatings; }

 private:
  static inline bool sm_Loaded = false;
  static inline std::optional<std::vector<SkullCheckpoint>> sm_SkullProgression;
  static inline std::optional<std::vector<RankingData>> sm_RankingData;
  static inline std::optional<DailyOffers> sm_DailyOffers;
  static inline std::optional<std::vector<HeroDefaultData>> sm_HeroDefaultData;
  static inline std::optional<ExpData> sm_ExpData;
  static inline std::optional<std::vector<ProgressionReward>> sm_ProgressionRewards;
  static inline std::optional<std::vector<int32_t>> sm_ArenasRatings;
};
