/*
 * Answers what the shop's entries and offers show of a perk, reading its definitions and keeping
 * no state. PerkInitialTarget goes through PerkBoundHero, so the two cannot disagree on the hero.
 */
#include "fight/hud/perk_shop_looks.h"

#include "content/defs/hero_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "core/text/translation.h"

namespace fight {

const HeroDef* PerkBoundHero(const PerkDef& perk) {
  if (perk.m_Type != Raid::PerkType::RUNE) return nullptr;
  const SkillDef* skill = perk.m_Skill.Get();
  return skill != nullptr ? skill->m_ParentHero.Get() : nullptr;
}

std::string PerkInitialTarget(const PerkDef& perk) {
  const HeroDef* hero = PerkBoundHero(perk);
  // Empty covers every case without a hero: another perk type, a missing skill, or a skill with no
  // parent hero.
  return hero != nullptr ? hero->m_Id : std::string();
}

void ShowPerkRarity(const PerkDef& perk, const engine::Ref<engine::Label>& name,
                    const engine::Ref<engine::Image>& background) {
  const RarityDef* rarity = perk.GetRarityDef();
  // A reused widget therefore keeps the previous perk's name and colours.
  if (rarity == nullptr) return;
  if (engine::Label* label = name.Get()) {
    label->SetText(GameUtils::GetTranslation(rarity->m_NameTID));
    label->SetColor(rarity->m_UICosmeticsData.m_TextsColor);
  }
  if (engine::Image* image = background.Get()) image->SetColor(rarity->m_UICosmeticsData.m_ButtonsColor);
}

}  // namespace fight
