/*
 * Fills a reward card from an owned skill card: its face and level, then the panel that counts
 * copies towards the next level. Setup calls SetUpgradeableStatus, which shows or hides the panel
 * and calls SetupProgressBar. The level comes from the fight skill made from the owned card, and
 * the copies from the player's data. Both set-up steps run inside GuardCardSetUp, under the card's
 * id.
 */
#include "fight/cards/skill_card_reward_handler.h"

#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_data.h"
#include "fight/cards/copies_text.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

constexpr const char* kCard = "SkillCardRewardHandler";

// Runs as an argument, before the guarded code starts, so it has to cope with a card without
// definition itself.
std::string IdOf(const SkillInstance& card) { return card.m_SkillDef != nullptr ? card.m_SkillDef->m_Id : ""; }

// Throws instead of returning null, so callers can use the skill unchecked.
Raid::SkillPtr SimSkillOf(const SkillInstance& card) {
  if (card.m_SkillDef == nullptr) throw fight::CardDataError("an owned card without definition");
  Raid::SkillPtr skill = card.ToSimSkill();
  if (skill == nullptr) throw fight::CardDataError("no fight skill of the owned card");
  return skill;
}

}  // namespace

void SkillCardRewardHandler::Setup(const SkillInstance& card, bool isNew, bool upgradeable) {
  fight::GuardCardSetUp(kCard, IdOf(card), [&] {
    const Raid::SkillPtr skill = SimSkillOf(card);
    m_IsNew = isNew;
    const SkillDef& definition = fight::RequireSkillDef(skill->m_SkillDefId.value_or(std::string()));
    SkillVisualsHandler* face = m_SkillVisualsHandler.Get();
    if (face != nullptr) {
      face->SetupVisuals(&definition, nullptr, false, 0, std::string(), false);
      if (SkillVisualsLevel* level = face->m_ContainerLevel.Get()) {
        level->Setup(fight::RequireRarityDef(definition), skill->m_Level, 0);
      }
    }
    SetUpgradeableStatus(upgradeable, card);
  });
}

void SkillCardRewardHandler::SetUpgradeableStatus(bool upgradeable, const SkillInstance& card) {
  engine::Object* panel = m_ContainerUpgradeable.Get();
  // Without a panel the progress bar is left untouched as well.
  if (panel == nullptr) return;
  panel->SetActive(upgradeable);
  SetupProgressBar(upgradeable, card);
}

void SkillCardRewardHandler::SetupProgressBar(bool upgradeable, const SkillInstance& card) {
  fight::GuardCardSetUp(kCard, IdOf(card), [&] {
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    const SkillDef& definition = *card.m_SkillDef;
    // Without player data the card counts as having no copies.
    const int copies = player != nullptr ? player->GetSkillCopies(definition.m_Id) : 0;
    const Raid::SkillPtr skill = SimSkillOf(card);
    // Extra levels do not count towards upgrades: a skill at level 5 with 2 extra levels asks for
    // the copies of level 3, though the face shows 5.
    const int owned = skill->m_Level - skill->m_ExtraLevels;
    // The level is checked first, so no count is asked for beyond the last upgrade level; -1
    // stands for no next step.
    const int needed = owned <= SkillDef::kLastUpgradeLevel && definition.m_HasLevelProgression
                           ? definition.GetCopiesForLevel(owned)
                           : -1;
    const RarityDef& rarity = fight::RequireRarityDef(definition);
    engine::Label* text = m_TextProgressBar.Get();
    engine::Image* bar = m_ImageProgressBar.Get();
    // Below the highest level without a copies count there is no next
    // step to count towards: the surplus form, as at the highest level.
    if (owned < rarity.m_MaxLevel && needed != -1) {
      if (text != nullptr) text->SetText(fight::CopiesAgainstNeededText(copies, needed));
      if (bar != nullptr) bar->SetFillAmount(fight::CopiesFill(copies, needed));
    } else {
      // With nothing left to count towards, the bar is shown full and the text gives the copies
      // alone.
      if (bar != nullptr) bar->SetFillAmount(1.0f);
      if (text != nullptr) text->SetText(fight::SurplusCopiesText(copies));
    }
    if (engine::Image* arrow = m_UpgradeArrow.Get()) arrow->GetObject().SetActive(upgradeable);
    if (engine::Object* effect = m_BarUpgradeableFX.Get()) effect->SetActive(upgradeable);
    // Arrow, effect and colour follow the caller's flag, not the copies counted above, so the
    // caller has to keep the two in agreement.
    if (bar != nullptr) bar->SetColor(upgradeable ? fight::kUpgradeableBarColor : fight::kCopiesBarColor);
  });
}

}  // namespace fight
