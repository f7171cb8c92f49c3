// `RecommendedBuild`: completes a hero's loadout of six skills from the
// skills it could equip, by a weighted score of each candidate's rarity,
// level and how close it brings the build's mean mana cost to a target.
// The first cards of the current loadout stay; a third instant (past the
// limit) scores minus infinity and is taken only when nothing else is left.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "content/defs/skill_instance.h"
#include "sim/records/enums.h"

namespace menus {

// The tuning the hero details screen carries.
struct RecommendedBuildTuning {
  // How many cards of the current loadout stay in the build.
  float m_NumberOfCards = 2.0f;
  int m_MaxNumberOfInstants = 2;
  // The mean mana cost the build aims at.
  float m_MeanMana = 3.0f;
  int m_LevelWeight = 1;
  int m_RarityWeight = 10;
  // The mana term's weight grows by this step each round.
  float m_ManaWeightAdded = 0.5f;
};

class RecommendedBuild {
 public:
  static constexpr std::size_t kBuildSize = 6;

  explicit RecommendedBuild(RecommendedBuildTuning tuning) : m_Tuning(tuning) {}

  // The rarity's weight in the score: 1 for uncommon and rare, 2.5 for
  // epic, 5 for legendary, 0 for every other rarity.
  static float RarityFactor(Raid::RarityType rarity);

  // The build: the loadout's first cards, then the best candidate each
  // round until six skills (or no candidate is left, keeping what it has).
  // A candidate whose definition is already in the build is skipped.
  std::vector<SkillInstance> Make(const std::vector<SkillInstance>& loadout,
                                  const std::vector<SkillInstance>& candidates);

  // The score of one candidate against the build made so far.
  float CalculateSpellScore(const SkillInstance& skill) const;

  RecommendedBuildTuning m_Tuning;
  // Working state of the last `Make`.
  int m_InstantsInBuild = 0;
  float m_BuildMeanMana = 0.0f;
  float m_ManaWeight = 0.0f;
  std::vector<SkillInstance> m_RecommendedBuild;
  std::vector<std::pair<SkillInstance, float>> m_ScoredCandidates;

 private:
  void Take(const SkillInstance& skill);
  bool InBuild(const SkillInstance& skill) const;
};

}  // namespace menus
