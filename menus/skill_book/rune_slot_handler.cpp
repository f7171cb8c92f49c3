/*
 * Fills a rune slot's pictures and chance and, when pressed, opens the skill's details as they
 * would read with that rune. Setup keeps the skill and rune by address, so both must outlive the
 * slot, and OpenSpellDetails reads them back. The preview travels as a card copied by value,
 * turned into a simulation skill and handed to the popups manager with the stats of the skill's
 * hero.
 */
#include "menus/skill_book/rune_slot_handler.h"

#include <optional>
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "engine/ui/image.h"
#include "fight/cards/card_sprites.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"
#include "sim/records/character_stats.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

RuneSlotHandler::RuneSlotHandler(const RuneSlotServices& services) : RuneSlotServices(services) {
  // The layout's button finds the method by this string, so the two spellings must match.
  RegisterCall("OpenSpellDetails", &RuneSlotHandler::OpenSpellDetails);
}

void RuneSlotHandler::Setup(const SkillDef& skill, const RuneDef& rune, int chance) {
  m_SkillDef = &skill;
  m_RuneDef = &rune;
  if (engine::Image* art = m_ImageArt.Get()) fight::SetCardSprite(*art, skill.m_RoundedImage);
  if (engine::Image* icon = m_ImageRune.Get()) {
    fight::SetCardSprite(*icon, rune.m_RuneImage);
    engine::Color colour = engine::Color::White();
    // Stays white when the game data has no palette.
    if (const TolkColors* colours = GameUtils::GameData().GetTolkColors()) {
      colour = colours->GetColor(rune.m_Color).ToColor();
    }
    icon->SetColor(colour);
  }
  ui::kit::SetText(m_TextChance, std::to_string(chance) + "%");
}

// Needs an earlier Setup: neither pointer is checked here, OpenSpellDetails does that before it
// calls.
SkillInstance RuneSlotHandler::GetRunedSkillInstance() const {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  std::optional<SkillInstance> owned = player != nullptr ? player->GetSkillInstance(m_SkillDef->m_Id) : std::nullopt;
  SkillInstance card = owned ? *owned : SkillInstance(GameUtils::GameData().GetSkillById(m_SkillDef->m_Id));
  card.m_RuneId = m_RuneDef->m_Id;
  return card;
}

void RuneSlotHandler::OpenSpellDetails() {
  if (m_SkillDef == nullptr || m_RuneDef == nullptr) return;
  const SkillInstance card = GetRunedSkillInstance();
  const Raid::SkillPtr skill = card.ToSimSkill();
  ui::PopupsManager* popups = m_Popups;
  if (skill == nullptr || popups == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroDef* hero = m_SkillDef->m_ParentHero.Get();
  // A skill without a hero gets default stats; without a player the hero is taken at level 1.
  const Raid::CharacterStats caster =
      hero != nullptr ? hero->GetStatsAtLevel(player != nullptr ? player->m_Level : 1) : Raid::CharacterStats();
  const Raid::CharacterStats modifiers;
  popups->Show<ui::SkillDetailsSetup>(ui::PopupKind::SKILL_DETAILS, *skill, caster, modifiers, &card, false, true,
                                      false);
}

}  // namespace menus
