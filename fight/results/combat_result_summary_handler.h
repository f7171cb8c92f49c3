// `CombatResultSummaryHandler`: one side of the combat results panel — the
// player's display name, the skulls the side earned, its damage, heal and
// shield totals with a mark where it did better than the other side, the
// card of its highest-damage skill, and (against the environment) the raid
// result. The layout operations move and shrink the side by the result.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "sim/records/enums.h"
#include "sim/records/player_info.h"
#include "sim/records/player_scores.h"

namespace fight {

class SkillVisualsHandler;

struct CombatResultSummaryControls {
  static constexpr const char* kName = "Name";
  static constexpr const char* kRaidResult = "RaidResult";
  static constexpr const char* kSkulls = "Skulls";
  static constexpr const char* kSkullFill = "Fill";
  static constexpr const char* kDamage = "Damage";
  static constexpr const char* kHeal = "Heal";
  static constexpr const char* kShield = "Shield";
  static constexpr const char* kDamageHighlight = "DamageHighlight";
  static constexpr const char* kHealHighlight = "HealHighlight";
  static constexpr const char* kShieldHighlight = "ShieldHighlight";
  static constexpr const char* kBestSkill = "BestSkill";
  static constexpr const char* kBestSkillCard = "Card";
  static constexpr const char* kBestSkillDamage = "BestDamage";
  // The skulls' animator parameter that skips the filling animation.
  static constexpr const char* kSkipParameter = "skip";
};

class CombatResultSummaryHandler : public engine::Component {
 public:
  static constexpr int kSkullCount = 5;

  void Setup(const Raid::PlayerInfo& player, const Raid::PlayerScores& scores, int killCount);
  // Shows the raid result; a draw keeps the text the label holds.
  void SetupRaidResult(Raid::MatchResult result);
  // Marks each total in which `own` is strictly greater than `other`.
  void SetHighlights(const Raid::PlayerScores& own, const Raid::PlayerScores& other);
  void DisableHighlights();
  // The side of the player who lost: 0.85 on a phone layout, else 0.75.
  void SetLooserScale();
  // Widens the side to the panel's right edge.
  void SetPVEQuestAnchorPsoition();
  void SetPlayerAnchorPosition(Raid::MatchResult result);
  void SetEnemyAnchorPosition(Raid::MatchResult result);

  // "damage,heal" of the marks shown, in that order.
  std::string HighlightNames() const;
  // The skill id of the card shown, empty when none.
  const std::string& BestSkillId() const { return m_BestSkillId; }

  engine::Ref<engine::Label> m_TextName;
  engine::Ref<engine::Label> m_RaidResult;
  engine::Ref<engine::Object> m_SkullContainer;
  engine::Ref<engine::Label> m_TextDamage;
  engine::Ref<engine::Label> m_TextHeal;
  engine::Ref<engine::Label> m_TextShield;
  engine::Ref<engine::Object> m_DamageHighlight;
  engine::Ref<engine::Object> m_HealHighlight;
  engine::Ref<engine::Object> m_ShieldHighlight;
  engine::Ref<engine::Object> m_HighlightSpellContainer;
  engine::Ref<SkillVisualsHandler> m_HighDamageSpell;
  engine::Ref<engine::Label> m_TextHighestSpellDamage;

  std::string m_BestSkillId;
  int m_KillCount = 0;
};

}  // namespace fight
