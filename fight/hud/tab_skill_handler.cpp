/*
 * Shows a skill in its slot and opens that skill's details on a press. SetUp stores the skill, its
 * owner and the looked-up definition, then paints picture, border and level from them. Reset
 * empties the slot again, and SetDiscardStatus changes only the picture's material.
 * ShowSkillDetails relies on what SetUp stored and does nothing while any of it is absent.
 */
#include "fight/hud/tab_skill_handler.h"

#include "content/defs/element_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/slots/engine_slot.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "fight/cards/card_sprites.h"
#include "fight/hud/definition_lookup.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/links/hud_screen_links.h"
#include "fight/scene/character_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "ui/popups/popups_manager.h"

namespace fight {

TabSkillHandler::TabSkillHandler() { RegisterCall("ShowSkillDetails", &TabSkillHandler::ShowSkillDetails); }

void TabSkillHandler::SetUp(const std::shared_ptr<const Raid::Skill>& skill, CharacterHandler* owner) {
  // The slot may still be grey from the skill it held before, so the material is cleared first.
  SetDiscardStatus(false);
  m_Skill = skill;
  m_OwnerCharacter = owner;
  const std::string id = skill != nullptr ? skill->m_SkillDefId.value_or("") : std::string();
  m_SkillDef =
      fight::FindDefinition("Skill " + id, [&]() -> const SkillDef& { return GameUtils::GameData().GetSkillById(id); });
  if (engine::Image* picture = m_Sprite.Get()) {
    fight::SetCardSprite(*picture, m_SkillDef != nullptr ? m_SkillDef->m_SquaredImage : std::string());
    // Reset switches this object off, so a slot that is filled again has to switch it back on.
    picture->GetObject().SetActive(true);
    picture->SetColor(engine::Color::White());
  }
  // Without a skill or element definition the border keeps the colour it had.
  if (engine::Image* border = m_Border.Get(); border != nullptr && m_SkillDef != nullptr) {
    if (const ElementDef* element = GameUtils::GameData().GetElementDef(m_SkillDef->m_Element))
      border->SetColor(element->m_ElementColor);
  }
  if (engine::Label* level = m_Level.Get()) {
    // The level is written for heroes only; for any other owner the text is overwritten, so no
    // level from an earlier hero stays behind.
    const bool hero = owner != nullptr && owner->m_IsHero;
    level->SetText(hero && skill != nullptr ? std::to_string(skill->m_Level) : std::string());
  }
}

// The owner stays stored, yet a press does nothing afterwards, since ShowSkillDetails also needs
// the skill and its definition.
void TabSkillHandler::Reset() {
  m_Skill.reset();
  m_SkillDef = nullptr;
  if (engine::Image* picture = m_Sprite.Get()) picture->GetObject().SetActive(false);
  if (engine::Label* level = m_Level.Get()) level->SetText("");
}

void TabSkillHandler::SetDiscardStatus(bool discarded) {
  if (engine::Image* picture = m_Sprite.Get())
    picture->SetMaterial(discarded ? GameUtils::GetDesaturateMaterial() : nullptr);
}

void TabSkillHandler::ShowSkillDetails() {
  const CharacterHandler* owner = m_OwnerCharacter.Get();
  // The owner is looked up at the time of the press, because its view may have gone since SetUp.
  if (!GameUtils::IsGameplaySceneLoaded() || owner == nullptr || m_Skill == nullptr || m_SkillDef == nullptr) return;
  const Raid::Character* character = owner->GetRaidCharacter();
  if (character == nullptr) return;
  GameUtils::PlaySound(SoundId::BUTTON_1);
  // Base stats and their changes are read at the press and passed separately, so the popup gets
  // the owner's stats of this moment rather than those at SetUp.
  const Raid::CharacterStats base = character->GetBaseStats();
  const Raid::CharacterStats changes = character->GetTotalStatChanges();
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine()))
    popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *m_Skill, base, changes, nullptr, false, false,
                                        false);
  const fight::HudScreenLinks* screen = CurrentOf<fight::HudScreenLinks>();
  // The raised order that OnEnabled gives the tab is taken back here, so that the tab does not
  // stay above the details.
  if (TabSummaryHandler* tab = screen != nullptr ? screen->SummaryTab() : nullptr) tab->SetCanvasSortingPriority(false);
}

}  // namespace fight
