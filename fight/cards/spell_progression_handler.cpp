/*
 * Puts a skill's progress widget into one of three states: locked text, copies against the next
 * level's need, or surplus copies. Setup stores the skill before it picks the state, because the
 * next-level state calls RequiredRunestonesToUpgrade, which prices the upgrade from those stored
 * members. When the player's data is null, the upgrade counts as not payable and a trophy
 * requirement as not met.
 */
#include "fight/cards/spell_progression_handler.h"

#include <string>

#include "content/defs/skill_def.h"
#include "core/text_ids/text_ids.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_text_format.h"
#include "fight/cards/copies_text.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// The text of a locked skill, first match wins.
std::string LockedText(const SkillDef& skill, bool holdings, int copies, const Model::PlayerData* player) {
  // -1 marks a skill without loot criteria. It is tested first, so such a skill reads as unlocking
  // at an unknown point whatever copies are held.
  const int eloNeeded = skill.m_HasLootCriteria ? static_cast<int>(skill.m_LootCriteria.m_ELONeeded) : -1;
  if (eloNeeded == -1) return TextIds::MainMenu::TidUnlocksAtUnknown();
  if (holdings && copies < 1) return TextIds::MainMenu::TidUnlockedNoCopies();
  if (holdings) {
    return fight::FormatCardText("WEB3/TID_CRAFTEABLE_SPELL_UNLOCKED", TextIds::Web3::TidCrafteableSpellUnlocked(),
                                 {std::to_string(copies)});
  }
  // Without the player's data the requirement is not known to be met.
  if (player == nullptr || player->m_MaxELO < eloNeeded) {
    // The text ends with an opening no-break tag, as it always has.
    return TextIds::MainMenu::TidUnlocksAt() + " <nobr>" + std::to_string(eloNeeded) +
           " <sprite name=trophy_icon><nobr>";
  }
  // Reached without a holdings entry once the player's highest ELO meets the requirement: with 300
  // needed, 299 still gets the text above and 300 gets this one.
  return TextIds::Popups::TidSkillNotFound();
}

}  // namespace

void SpellProgressionHandler::Setup(const SkillDef& skill, const SkillInstance* instance, bool unlocked, bool holdings,
                                    int level, int copies, int needed) {
  // Only the address of the definition is kept, so it must outlive its use here; the instance is
  // copied and may go away after the call.
  m_SkillDef = &skill;
  m_SkillInstance = instance != nullptr ? std::optional<SkillInstance>(*instance) : std::nullopt;
  if (engine::Object* bar = m_ContainerProgressBar.Get()) bar->SetActive(unlocked);
  if (engine::Label* unlocking = m_TextUnlocking.Get()) unlocking->GetObject().SetActive(!unlocked);
  if (!unlocked) {
    ShowLocked(skill, holdings, copies);
  } else if (level <= kLastLevelWithNext && needed != -1) {
    // Level 9 with a known need still comes here; level 10, or a need of -1 at any level, goes to
    // the surplus state.
    ShowNextLevel(copies, needed);
  } else {
    ShowSurplus(copies);
  }
}

void SpellProgressionHandler::ShowNextLevel(int copies, int needed) {
  // An earlier surplus state may have switched these parts off, so they are switched on again.
  for (const engine::Ref<engine::Object>& part : m_ProgressBarVisuals) {
    if (engine::Object* o = part.Get()) o->SetActive(true);
  }
  ui::kit::SetText(m_TextProgress, fight::CopiesAgainstNeededText(copies, needed));
  const float fill = fight::CopiesFill(copies, needed);
  if (engine::Image* bar = m_ImageProgressBar.Get()) bar->SetFillAmount(fill);
  if (engine::Image* effect = m_ImageProgressBarFx.Get()) effect->SetFillAmount(fill);
  const bool ready = copies >= needed;
  // The player's data is fetched only when the copies suffice: 10 of 10 asks for the cost, 9 of 10
  // does not.
  Model::PlayerData* player = ready ? GameUtils::GetPlayerData() : nullptr;
  // Without the player's data nothing can be paid.
  const bool affordable = ready && player != nullptr && RequiredRunestonesToUpgrade(*player);
  ShowArrow(ready, affordable);
  // The effect depends on payment, the bar's colour on copies alone. Enough copies without enough
  // currency gives the upgradeable colour, an arrow that is not animated and no effect.
  if (engine::Image* effect = m_ImageProgressBarFx.Get()) effect->GetObject().SetActive(affordable);
  if (engine::Image* bar = m_ImageProgressBar.Get()) {
    bar->SetColor(copies < needed ? fight::kCopiesBarColor : fight::kUpgradeableBarColor);
  }
}

void SpellProgressionHandler::ShowSurplus(int copies) {
  for (const engine::Ref<engine::Object>& part : m_ProgressBarVisuals) {
    if (engine::Object* o = part.Get()) o->SetActive(false);
  }
  ui::kit::SetText(m_TextProgress, fight::SurplusCopiesText(copies));
  if (engine::Image* arrow = m_UpgradeArrow.Get()) arrow->GetObject().SetActive(false);
}

void SpellProgressionHandler::ShowLocked(const SkillDef& skill, bool holdings, int copies) {
  ui::kit::SetText(m_TextUnlocking, LockedText(skill, holdings, copies, GameUtils::GetPlayerData()));
  if (engine::Image* arrow = m_UpgradeArrow.Get()) arrow->GetObject().SetActive(false);
}

void SpellProgressionHandler::ShowArrow(bool shown, bool animated) {
  engine::Image* arrow = m_UpgradeArrow.Get();
  if (arrow == nullptr) return;
  arrow->GetObject().SetActive(shown);
  if (engine::Animator* animation = arrow->GetObject().Get<engine::Animator>()) animation->SetEnabled(animated);
}

bool SpellProgressionHandler::RequiredRunestonesToUpgrade(Model::PlayerData& player) const {
  int cost = 0;
  if (m_SkillInstance.has_value()) {
    cost = player.GetSkillUpgradeSoftCost(&*m_SkillInstance, -1);
  } else if (m_SkillDef != nullptr) {
    // `owned` is declared outside the cost call because its address is passed to it; a skill the
    // player has no instance of is passed as null.
    const std::optional<SkillInstance> owned = player.GetSkillInstance(m_SkillDef->m_Id);
    cost = player.GetSkillUpgradeSoftCost(owned.has_value() ? &*owned : nullptr, -1);
  }
  // An exact balance pays: 500 covers a cost of 500. With neither instance nor definition stored,
  // the cost stays 0.
  return player.m_SoftCurrency >= cost;
}

}  // namespace fight
