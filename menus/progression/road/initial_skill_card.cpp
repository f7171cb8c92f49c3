/*
 * Turns a content skill into its simulation form, then fills the card from that in two steps,
 * first the look and then the gameplay values.
 */
#include "menus/progression/road/initial_skill_card.h"

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "fight/cards/skill_visuals_handler.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/records/character_stats.h"

namespace menus {

void ShowInitialSkillCard(fight::SkillVisualsHandler& card, const SkillDef& skill, InitialCardLook look) {
  const Raid::SkillPtr sim = SkillInstance(skill).ToSimSkill();
  // A skill that yields no simulation form leaves the card as it was.
  if (sim == nullptr) return;
  card.SetupVisuals(*sim, look.square, !look.trail, false);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroDef* hero = skill.m_ParentHero.Get();
  // A skill without a parent hero gets a caster with empty stats; without a player the hero's
  // stats are those of level 0.
  const Raid::CharacterStats caster =
      hero != nullptr ? hero->GetStatsAtLevel(player != nullptr ? player->m_Level : 0) : Raid::CharacterStats{};
  card.SetupGameplay(sim, caster, Raid::CharacterStats{}, -1);
}

}  // namespace menus
