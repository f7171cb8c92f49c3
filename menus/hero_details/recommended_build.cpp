/*
 * Grows a build greedily: `Make` seeds it with the kept loadout cards, then each round scores the
 * remaining candidates with `CalculateSpellScore` and hands the best one to `Take`. The score
 * reads the build, its mean mana, the instant count and the mana weight as they stand, so each
 * pick shifts the scores of the next round. `Make` resets that state first, so one object can
 * serve several loadouts.
 */
#include "menus/hero_details/recommended_build.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/defs/skill_def.h"

namespace menus {

namespace {

bool IsInstant(const SkillInstance& skill) { return skill.m_SkillDef != nullptr && skill.m_SkillDef->m_Instant; }
int ManaCost(const SkillInstance& skill) { return skill.m_SkillDef != nullptr ? skill.m_SkillDef->m_ManaCost : 0; }

}  // namespace

float RecommendedBuild::RarityFactor(Raid::RarityType rarity) {
  switch (rarity) {
    case Raid::RarityType::UNCOMMON:
    case Raid::RarityType::RARE:
      return 1.0f;
    case Raid::RarityType::EPIC:
      return 2.5f;
    case Raid::RarityType::LEGENDARY:
      return 5.0f;
    default:
      return 0.0f;
  }
}

float RecommendedBuild::CalculateSpellScore(const SkillInstance& skill) const {
  // Instants among the kept loadout cards count too: at a limit of 2, two kept ones already push
  // every further instant to the back.
  if (IsInstant(skill) && m_InstantsInBuild >= m_Tuning.m_MaxNumberOfInstants) {
    return -std::numeric_limits<float>::infinity();
  }
  const float n = static_cast<float>(m_RecommendedBuild.size());
  const float cost = static_cast<float>(ManaCost(skill));
  const float rarity = skill.m_SkillDef != nullptr
                           ? RarityFactor(skill.m_SkillDef->m_Rarity) * static_cast<float>(m_Tuning.m_RarityWeight)
                           : 0.0f;
  const int level = skill.m_Level * m_Tuning.m_LevelWeight;
  // The miss is taken on the mean as it would be with this card added. Two cards at mean 6, a
  // target of 2 and a cost of 0 give (6 × 2 + 0) ÷ 3 = 4, a miss of 2. An empty build divides by
  // 1.
  const float manaMiss = std::fabs(m_Tuning.m_MeanMana - (m_BuildMeanMana * n + cost) / (n + 1.0f));
  return rarity + static_cast<float>(level) - manaMiss * m_ManaWeight;
}

bool RecommendedBuild::InBuild(const SkillInstance& skill) const {
  return std::any_of(m_RecommendedBuild.begin(), m_RecommendedBuild.end(), [&](const SkillInstance& held) {
    // Levels are not compared, so the same skill at another level is a duplicate, as are two
    // definition objects sharing an id.
    return held.m_SkillDef == skill.m_SkillDef || (held.m_SkillDef != nullptr && skill.m_SkillDef != nullptr &&
                                                   held.m_SkillDef->m_Id == skill.m_SkillDef->m_Id);
  });
}

void RecommendedBuild::Take(const SkillInstance& skill) {
  if (IsInstant(skill)) ++m_InstantsInBuild;
  // Read before the card is appended, because the old mean covers only the cards held so far.
  const float n = static_cast<float>(m_RecommendedBuild.size());
  m_BuildMeanMana = (m_BuildMeanMana * n + static_cast<float>(ManaCost(skill))) / (n + 1.0f);
  m_RecommendedBuild.push_back(skill);
}

std::vector<SkillInstance> RecommendedBuild::Make(const std::vector<SkillInstance>& loadout,
                                                  const std::vector<SkillInstance>& candidates) {
  m_BuildMeanMana = 0.0f;
  m_InstantsInBuild = 0;
  // With 2 cards and a step of 0.5 the rounds weigh mana by 1, 1.5, 2 and 2.5. With 0 cards the
  // first round ignores mana.
  m_ManaWeight = m_Tuning.m_NumberOfCards * m_Tuning.m_ManaWeightAdded;
  m_RecommendedBuild.clear();
  m_ScoredCandidates.clear();

  // The loadout's first cards stay; a loadout shorter than that stays whole.
  for (std::size_t i = 0; static_cast<float>(i) < m_Tuning.m_NumberOfCards && i < loadout.size(); ++i) {
    const SkillInstance& kept = loadout[i];
    if (IsInstant(kept)) ++m_InstantsInBuild;
    // Holds a plain sum until the division after the loop turns it into the mean.
    m_BuildMeanMana += static_cast<float>(ManaCost(kept));
    m_RecommendedBuild.push_back(kept);
  }
  if (m_Tuning.m_NumberOfCards != 0.0f) {
    // The mean of what was kept: a short loadout divides by its own size.
    const float kept = static_cast<float>(m_RecommendedBuild.size());
    m_BuildMeanMana /= kept < m_Tuning.m_NumberOfCards ? std::max(kept, 1.0f) : m_Tuning.m_NumberOfCards;
  }

  while (m_RecommendedBuild.size() < kBuildSize) {
    m_ScoredCandidates.clear();
    for (const SkillInstance& candidate : candidates) {
      if (candidate.m_SkillDef == nullptr || InBuild(candidate)) continue;
      m_ScoredCandidates.emplace_back(candidate, CalculateSpellScore(candidate));
    }
    // Raised after the scoring, so the step counts from the next round on.
    m_ManaWeight += m_Tuning.m_ManaWeightAdded;
    if (m_ScoredCandidates.empty()) break;
    // Highest first; equal scores keep the candidates' order.
    std::stable_sort(m_ScoredCandidates.begin(), m_ScoredCandidates.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    Take(m_ScoredCandidates.front().first);
  }
  return m_RecommendedBuild;
}

}  // namespace menus
