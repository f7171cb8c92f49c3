// `LevelProgressDef`: one level step of a skill card: the level, its token
// cost and the masteries reached at it (only steps above the rarity's
// initial level count).
#pragma once

#include <cstdint>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/mastery_data.h"

class LevelProgressDef {
 public:
  LevelProgressDef() = default;
  LevelProgressDef(int32_t level, int32_t tolkCost) : m_Level(level), m_TolkCost(tolkCost) {}

  friend bool operator==(const LevelProgressDef&, const LevelProgressDef&) = default;

  int32_t m_Level = 0;
  // Stored; nothing reads it.
  int32_t m_TolkCost = 0;
  // Stored; nothing reads it.
  bool m_IsNFTProgress = false;
  std::vector<MasteryData> m_MasteryData;
};

CONTENT_JSON_DECLARE(LevelProgressDef)
