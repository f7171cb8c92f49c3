/*
 * Picks which shared instance of a skill an asset id refers to, keeps the collectible ones keyed
 * by their own id, and reads or writes the record as JSON.
 */
#include "model/player/skill_data.h"

#include "sim/json/json_fields.h"
#include "sim/records/match_data_json.h"

namespace Model {

SkillData::Instance SkillData::GetInstance(const Raid::AssetId& assetId) const {
  if (assetId.m_CollectibleId && !assetId.m_CollectibleId->empty()) return GetCollectible(*assetId.m_CollectibleId);
  // With no base and no collectible this returns the null base, so begin() below is not read on an
  // empty map.
  if (m_Base || m_Collectibles.Count() == 0) return m_Base;
  return m_Collectibles.begin()->second;
}

SkillData::Instance SkillData::GetCollectible(const std::string& collectibleId) const {
  const Instance* found = m_Collectibles.Find(collectibleId);
  return found != nullptr ? *found : nullptr;
}

void SkillData::AddCollectible(Instance instance) {
  if (!instance || !instance->IsCollectible() || !instance->m_Collectible->m_Id) return;
  // The key is read before the assignment empties the pointer, since std::move itself is only a
  // cast.
  m_Collectibles[*instance->m_Collectible->m_Id] = std::move(instance);
}

void SkillData::RemoveCollectible(const std::string& collectibleId) { m_Collectibles.Remove(collectibleId); }

namespace {

template <class V, class R>
void SkillDataFields(V& visit, R& r) {
  visit("m_Copies", r.m_Copies);
  visit("m_VanityOrbs", r.m_VanityOrbs);
  visit("m_Base", r.m_Base);
  visit("m_Collectibles", r.m_Collectibles);
}

}  // namespace

RAID_JSON_RECORD(SkillData, SkillDataFields)

}  // namespace Model
