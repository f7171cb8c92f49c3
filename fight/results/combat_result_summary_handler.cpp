/*
 * Fills one side of the results panel from a player's scores and adjusts its place and size to the
 * outcome. Setup comes first: it writes the name, skulls, totals and best skill, and hides the
 * raid result, which SetupRaidResult can then show. The highlight methods switch the marks that
 * HighlightNames later reads back. The anchor methods act on the side's own rectangle and do
 * nothing when it has none.
 */
#include "fight/results/combat_result_summary_handler.h"

#include <string>

#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/player_names.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_visuals_handler.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/geometry/rect_transform_helper.h"

namespace fight {

namespace {

constexpr const char* kChannel = "fight.results";

// Returns null for an unknown id after logging a warning, and leaves hiding the card to the
// caller.
const SkillDef* FindSkill(engine::Engine& engine, const std::string& id) {
  const SkillDef* skill = GameUtils::GameData().FindSkillById(id);
  if (skill == nullptr) {
    engine.GetJournal().Warning(kChannel, "no skill definition, the best skill stays hidden", {{"skill", id}});
  }
  return skill;
}

}  // namespace

void CombatResultSummaryHandler::Setup(const Raid::PlayerInfo& player, const Raid::PlayerScores& scores,
                                       int killCount) {
  m_KillCount = killCount;
  ui::kit::SetText(m_TextName, GameUtils::GetPlayerDisplayName(player.m_Id.value_or(std::string()),
                                                               player.m_Username.value_or(std::string()), false));
  // Hidden on every call, so SetupRaidResult has to come after Setup or its text disappears again.
  ui::kit::SetShown(m_RaidResult, false);
  if (engine::Object* skulls = m_SkullContainer.Get()) {
    // Bounded by both the constant and the children present, so a container with fewer skulls is
    // not overrun.
    for (int i = 0; i < kSkullCount && i < static_cast<int>(skulls->ChildCount()); ++i) {
      engine::Object& skull = skulls->Child(static_cast<std::size_t>(i));
      // With a kill count of 2, skulls 0 and 1 are filled, skull 2 is left as it is, and 3 and 4
      // are hidden. With 4, skulls 0 to 3 are filled and only 4 is hidden.
      if (i < killCount) {
        if (auto* animator = skull.Get<engine::Animator>()) {
          animator->SetBool(CombatResultSummaryControls::kSkipParameter, true);
        }
        // The earned skull shows filled at once.
        if (engine::Object* fill = skull.FindChild(CombatResultSummaryControls::kSkullFill)) fill->SetActive(true);
      } else if (i >= 3) {
        // The first three places always remain; the fourth and fifth only
        // when earned.
        skull.SetActive(false);
      }
    }
  }
  ui::kit::SetText(m_TextDamage, std::to_string(scores.m_TotalDamage));
  ui::kit::SetText(m_TextHeal, std::to_string(scores.m_TotalHealing));
  ui::kit::SetText(m_TextShield, std::to_string(scores.m_ShieldGiven));
  ui::kit::SetText(m_TextHighestSpellDamage, std::to_string(scores.m_HighestSkillDamage));
  // Cleared before the early returns, so BestSkillId is empty whenever no skill is found.
  m_BestSkillId.clear();
  if (scores.m_HighestDamageSkillId.empty()) {
    ui::kit::SetShown(m_HighlightSpellContainer, false);
    return;
  }
  const SkillDef* skill = FindSkill(GetEngine(), scores.m_HighestDamageSkillId);
  if (skill == nullptr) {
    ui::kit::SetShown(m_HighlightSpellContainer, false);
    return;
  }
  // Recorded even when there is no card to draw it on.
  m_BestSkillId = skill->m_Id;
  if (SkillVisualsHandler* card = m_HighDamageSpell.Get()) card->SetupVisuals(skill, nullptr, true, 0, {}, true);
}

void CombatResultSummaryHandler::SetupRaidResult(Raid::MatchResult result) {
  // Shown before the switch, so a result without a text of its own still leaves the label visible.
  ui::kit::SetShown(m_RaidResult, true);
  const char* textId = nullptr;
  switch (result) {
    case Raid::MatchResult::VICTORY:
      textId = "GAMEPLAY/TID_VICTORY";
      break;
    case Raid::MatchResult::DEFEAT:
      textId = "GAMEPLAY/TID_DEFEAT";
      break;
    case Raid::MatchResult::OUT_OF_ROUNDS:
      textId = "GAMEPLAY/TID_OUT_OF_ROUNDS";
      break;
    default:
      // A draw keeps the text the label holds.
      return;
  }
  ui::kit::SetText(m_RaidResult, GameUtils::GetTranslation(textId));
}

// Equal totals mark neither side: 120 against 120 damage shows nothing, 121 against 120 marks
// `own`. Each mark is set either way, so a repeated call also removes old ones.
void CombatResultSummaryHandler::SetHighlights(const Raid::PlayerScores& own, const Raid::PlayerScores& other) {
  ui::kit::SetShown(m_DamageHighlight, own.m_TotalDamage > other.m_TotalDamage);
  ui::kit::SetShown(m_HealHighlight, own.m_TotalHealing > other.m_TotalHealing);
  ui::kit::SetShown(m_ShieldHighlight, own.m_ShieldGiven > other.m_ShieldGiven);
}

void CombatResultSummaryHandler::DisableHighlights() {
  ui::kit::SetShown(m_DamageHighlight, false);
  ui::kit::SetShown(m_HealHighlight, false);
  ui::kit::SetShown(m_ShieldHighlight, false);
}

void CombatResultSummaryHandler::SetLooserScale() {
  const float s = GameUtils::IsMobile() ? 0.85f : 0.75f;
  GetObject().GetTransform().SetLocalScale({s, s, s});
}

void CombatResultSummaryHandler::SetPVEQuestAnchorPsoition() {
  engine::RectNode* rect = GetObject().Get<engine::RectNode>();
  if (rect == nullptr) return;
  // The right anchor goes to the parent's full width, and the zero offset then puts the edge
  // exactly there.
  rect->SetAnchorMax({1.0f, 1.0f});
  ui::RectTransformHelper::SetRight(*rect, 0.0f);
}

void CombatResultSummaryHandler::SetPlayerAnchorPosition(Raid::MatchResult result) {
  engine::RectNode* rect = GetObject().Get<engine::RectNode>();
  if (rect == nullptr) return;
  // The winner gets the wider share: the right edge lies at 0.6 of the width after a victory and
  // at 0.4 after a defeat. Other results keep the anchor, but the offset is still reset.
  if (result == Raid::MatchResult::DEFEAT) rect->SetAnchorMax({0.4f, 1.0f});
  if (result == Raid::MatchResult::VICTORY) rect->SetAnchorMax({0.6f, 1.0f});
  ui::RectTransformHelper::SetRight(*rect, 0.0f);
}

// Mirrors SetPlayerAnchorPosition from the left and takes the same result, the player's and not
// the enemy's. For VICTORY both sides then meet at 0.6, which leaves the enemy 0.4 of the width.
void CombatResultSummaryHandler::SetEnemyAnchorPosition(Raid::MatchResult result) {
  engine::RectNode* rect = GetObject().Get<engine::RectNode>();
  if (rect == nullptr) return;
  if (result == Raid::MatchResult::DEFEAT) rect->SetAnchorMin({0.4f, 0.0f});
  if (result == Raid::MatchResult::VICTORY) rect->SetAnchorMin({0.6f, 0.0f});
  ui::RectTransformHelper::SetLeft(*rect, 0.0f);
}

std::string CombatResultSummaryHandler::HighlightNames() const {
  std::string names;
  // Skips a mark that is unset or inactive, and puts a comma only before later names: heal and
  // shield alone give "heal,shield". Only the mark's own active flag counts, not its parents'.
  const auto add = [&names](const engine::Ref<engine::Object>& mark, const char* name) {
    const engine::Object* object = mark.Get();
    if (object == nullptr || !object->ActiveSelf()) return;
    if (!names.empty()) names += ",";
    names += name;
  };
  add(m_DamageHighlight, "damage");
  add(m_HealHighlight, "heal");
  add(m_ShieldHighlight, "shield");
  return names;
}

}  // namespace fight
