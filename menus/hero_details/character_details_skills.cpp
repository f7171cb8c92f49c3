// The hero details' skill side: the equipped-skill slots, the skill book's
// reload, the ultimate card, the stats visor beside them and the
// recommended build.
#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "engine/core/object.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/hero_details/skill_selector_slot.h"
#include "menus/hero_details/stats_visor_handler.h"
#include "menus/perks/equipable_perk_slot_handler.h"
#include "menus/perks/panel_perks_handler.h"
#include "menus/perks/perks_visor_handler.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"

namespace menus {

// The skills the player chose win, even when that list is empty. The hero's defaults apply without
// a current hero, without player data or without a stored choice. With no displayed variant
// either, the result is empty and every slot turns blank.
std::vector<SkillInstance> PopupCharacterDetailsHandler::CurrentLoadout() const {
  const HeroDef* hero = m_DisplayedVariant != nullptr ? m_DisplayedVariant->m_ParentHero.Get() : nullptr;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (m_CurrentHero && player != nullptr) {
    if (std::optional<std::vector<SkillInstance>> chosen = player->GetChosenSkills(m_CurrentHero)) return *chosen;
  }
  return hero != nullptr ? hero->GetDefaultSkills() : std::vector<SkillInstance>();
}

void PopupCharacterDetailsHandler::ReloadSkillbook() {
  PopupSkillbookHandler* book = m_PopupSkillbookHandler.Get();
  const HeroDef* hero = m_DisplayedVariant != nullptr ? m_DisplayedVariant->m_ParentHero.Get() : nullptr;
  // The hero's definition comes from the displayed variant and not from `m_CurrentHero`, so the
  // book can also be filled for a hero the player does not own.
  if (book != nullptr && hero != nullptr) book->Setup(m_CurrentHero, *hero, m_IsEventMode);
}

void PopupCharacterDetailsHandler::SetupSkillSlots() {
  // Starts true and is cleared by the first slot that has no skill. With six slots and four
  // skills, slots 4 and 5 are blanked and the flag ends false. Missing slots are skipped and do
  // not affect it.
  m_AllSkillSlotsFilled = true;
  const HeroDef* hero = m_DisplayedVariant != nullptr ? m_DisplayedVariant->m_ParentHero.Get() : nullptr;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::vector<SkillInstance> loadout = CurrentLoadout();
  // The order matters: `player` and `hero` are tested for null before the last term uses them.
  const bool locked = !m_CurrentHero || player == nullptr || hero == nullptr || !player->HasHero(hero->m_Id);
  SkillSelectorSlot* remembered = nullptr;
  for (std::size_t i = 0; i < m_SkillSelectorSlots.size(); ++i) {
    SkillSelectorSlot* slot = m_SkillSelectorSlots[i].Get();
    if (slot == nullptr) continue;
    if (i >= loadout.size()) {
      slot->SetupBlank();
      m_AllSkillSlotsFilled = false;
      continue;
    }
    // The slot's present selection is handed back to it, so reloading the skills keeps the marked
    // slot marked.
    slot->Setup(loadout[i], slot->m_Selected, static_cast<int>(i), false, locked);
    slot->Desaturate(locked);
    if (locked) {
      slot->HideProgression(true);
      slot->HideUpgradeable(true);
      slot->m_Clickable = false;
    }
    if (slot->m_Selected) remembered = slot;
  }
  // With no slot remembered, this passes null and clears every mark.
  SelectSkillSelector(remembered);
}

void PopupCharacterDetailsHandler::SelectSkillSelector(SkillSelectorSlot* slot) {
  m_SelectedSkillSelectorSlot = slot;
  // With a null slot or one without a skill, `m_SelectedSkillDef` keeps its earlier value.
  if (slot != nullptr && slot->m_Skill) m_SelectedSkillDef = slot->m_Skill->m_SkillDef;
  for (const engine::Ref<SkillSelectorSlot>& ref : m_SkillSelectorSlots) {
    // Slots are matched by `m_SlotId` and not by address. A null `slot` unmarks them all.
    if (SkillSelectorSlot* each = ref.Get()) each->SetSelected(slot != nullptr && each->m_SlotId == slot->m_SlotId);
  }
}

bool PopupCharacterDetailsHandler::IsEquipped(const std::string& id) const {
  for (const engine::Ref<SkillSelectorSlot>& ref : m_SkillSelectorSlots) {
    const SkillSelectorSlot* slot = ref.Get();
    // The definition is checked before `GetId()` is called. This compares the id of the skill
    // instance, while `SkillDefIsEquipped` compares the id of its definition.
    if (slot != nullptr && slot->m_Skill && slot->m_Skill->m_SkillDef != nullptr && slot->m_Skill->GetId() == id) {
      return true;
    }
  }
  return false;
}

bool PopupCharacterDetailsHandler::SkillDefIsEquipped(const std::string& skillDefId) const {
  for (const engine::Ref<SkillSelectorSlot>& ref : m_SkillSelectorSlots) {
    const SkillSelectorSlot* slot = ref.Get();
    if (slot != nullptr && slot->m_Skill && slot->m_Skill->m_SkillDef != nullptr &&
        slot->m_Skill->m_SkillDef->m_Id == skillDefId) {
      return true;
    }
  }
  return false;
}

void PopupCharacterDetailsHandler::SetupUltimateCard() {
  fight::SkillVisualsHandler* card = m_UltimateCard.Get();
  if (card == nullptr) return;
  const SkillDef* ultimate = m_DisplayedVariant != nullptr ? m_DisplayedVariant->m_Ultimate.Get() : nullptr;
  // The card is hidden for a variant without an ultimate and shown again for the next one that has
  // it.
  card->GetObject().SetActive(ultimate != nullptr);
  if (ultimate == nullptr) return;
  SkillInstance instance(*ultimate);
  instance.m_Level = m_ShownLevel;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // The rune belongs to the player's hero, so without a current hero the card shows the plain
  // ultimate.
  if (player != nullptr && m_CurrentHero) instance.m_RuneId = player->GetSkillRune(m_CurrentHero, ultimate->m_Id);
  const Raid::SkillPtr skill = instance.ToSimSkill();
  if (skill == nullptr) return;
  card->SetupVisuals(*skill);
  const Raid::CharacterStats perks = player != nullptr ? player->GetPerkStats(m_CurrentHero) : Raid::CharacterStats();
  card->SetupGameplay(skill, m_DisplayedVariant->GetStatsAtLevel(m_ShownLevel), perks, -1);
}

void PopupCharacterDetailsHandler::SetupPerkSlots() {
  if (PerksVisorHandler* visor = m_PerksVisor.Get()) {
    // Without a current hero the visor gets level 0 instead of the shown level, which may be a
    // preview.
    visor->Setup(m_CurrentHero, m_DisplayedVariant, m_CurrentHero ? m_ShownLevel : 0, this);
  }
  SetupStatsVisor(nullptr);
}

void PopupCharacterDetailsHandler::GlowPerkSlots(const PerkDef& perk, bool on) {
  const PanelPerksHandler* panel = m_PanelPerks.Get();
  if (panel == nullptr) return;
  for (const engine::Ref<EquipablePerkSlotHandler>& ref : panel->m_PerkSlots) {
    const EquipablePerkSlotHandler* slot = ref.Get();
    const fight::PerkSlotHandler* widget = slot != nullptr ? slot->PerkSlot() : nullptr;
    // With `on` false the glow goes out on every slot, whether the perk fits or not; with `on`
    // true only the slots that can take the perk light up.
    if (widget != nullptr) ui::kit::SetShown(widget->m_PerkGlow, on && slot->CanBeEquipped(perk));
  }
}

// `stats` replaces the player's perk bonus and is not added to it, so a caller can preview another
// set of perks. Null goes back to the player's own bonus, or to an empty one without player data.
void PopupCharacterDetailsHandler::SetupStatsVisor(const Raid::CharacterStats* stats) {
  StatsVisorHandler* visor = m_StatsVisor.Get();
  if (visor == nullptr || m_DisplayedVariant == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const Raid::CharacterStats bonus = stats != nullptr    ? *stats
                                     : player != nullptr ? player->GetPerkStats(m_CurrentHero)
                                                         : Raid::CharacterStats();
  visor->Setup(m_DisplayedVariant->GetStatsAtLevel(m_ShownLevel), bonus);
}

void PopupCharacterDetailsHandler::OnRecommendRecommendBuildButtonClicked() {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || !m_CurrentHero) return;
  RecommendedBuild build(m_BuildTuning);
  const std::vector<SkillInstance> made =
      build.Make(CurrentLoadout(), player->GetEquippedSkillInstances(m_SelectedSkin));
  std::vector<Raid::AssetId> skills;
  skills.reserve(made.size());
  // The order of the build is kept, because a skill's position decides its slot.
  for (const SkillInstance& skill : made) skills.push_back(skill.m_AssetId());
  player->SetHeroSkills(*m_CurrentHero, skills);
  // Must follow `SetHeroSkills`: the slots read the loadout again from the player's data through
  // `CurrentLoadout`.
  SetupSkillSlots();
}

}  // namespace menus
