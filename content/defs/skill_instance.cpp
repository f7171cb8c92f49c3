/*
 * Builds a skill card from a definition or an owned record, answers which ids it goes by, and
 * decides whether it can be upgraded. The definition is held by plain pointer and the collectible
 * by shared pointer; the id and upgrade methods test these for null before use. The upgrade check
 * joins the card's own level, its rarity's limits and step table, and the copies counted by the
 * player found through the current slots.
 */
#include "content/defs/skill_instance.h"

#include <utility>

#include "content/convert/sim_data_converter.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"

SkillInstance::SkillInstance(const SkillDef& def) : m_SkillDef(&def) {
  if (const RarityDef* rarity = def.GetRarityDef()) m_Level = rarity->m_InitialLevel;
}

// The card keeps only the address of the definition it looks up, so that definition must outlive
// the card and its copies.
SkillInstance::SkillInstance(const Raid::SkillInstanceData& data, std::optional<std::string> runeId)
    : m_SkillDef(&GameUtils::GameData().GetSkillById(data.m_DefId.value_or(""))),
      m_CollectibleData(data.m_Collectible),
      m_Level(data.m_Level),
      m_CosmeticLevel(data.m_CosmeticLevel),
      m_RuneId(std::move(runeId)) {}

Raid::AssetId SkillInstance::m_AssetId() const {
  std::optional<std::string> defId;
  if (m_SkillDef != nullptr) defId = m_SkillDef->m_Id;
  std::optional<std::string> collectibleId;
  if (m_CollectibleData != nullptr) collectibleId = m_CollectibleData->m_Id;
  return Raid::AssetId(std::move(defId), std::move(collectibleId));
}

std::string SkillInstance::GetId() const {
  // A collectible without an id of its own falls through to the definition's id.
  if (m_CollectibleData != nullptr && m_CollectibleData->m_Id) return *m_CollectibleData->m_Id;
  return m_SkillDef != nullptr ? m_SkillDef->m_Id : std::string();
}

bool SkillInstance::CanLevelUp() const {
  if (m_SkillDef == nullptr) return false;
  const RarityDef* rarity = m_SkillDef->GetRarityDef();
  if (rarity == nullptr) {
    GameUtils::GameLog::LogError(
        "Skill " + m_SkillDef->Name + " / " + m_SkillDef->m_Id + " has no rarity definition to level up by", true);
    return false;
  }
  // Tested before the player is looked up, so a card at its maximum is refused without an error
  // line even when nobody is signed in.
  if (m_Level == rarity->m_MaxLevel) return false;
  const ManagerSlots* slots = CurrentSlots();
  const PlayerView* player = slots != nullptr ? slots->player.Get() : nullptr;
  if (player == nullptr) {
    GameUtils::GameLog::LogError("Skill " + m_SkillDef->m_Id + ": no signed-in player to count its copies", true);
    return false;
  }
  const int copies = player->GetSkillCopies(m_SkillDef->m_Id);
  if (m_Level < rarity->m_InitialLevel) {
    GameUtils::GameLog::LogError("Skill " + m_SkillDef->Name + " / " + m_SkillDef->m_Id +
                                     " has less level than the initial level of the rarity.",
                                 true);
    return false;
  }
  // The step is the one that leaves the current level: with an initial level of 2 and steps of 3,
  // 6 and 9 copies, a card at level 3 needs 6. A null step refuses the card whatever the copies.
  const CostPerLevel* step = m_SkillDef->GetLevelStep(m_Level);
  return step != nullptr && copies >= step->m_AmountCopies;
}

Raid::SkillPtr SkillInstance::ToSimSkill() const { return SimDataConverter::CreateSkillFromInstance(*this); }
