/*
 * Lists and registers the JSON members of the collectible, asset id, emote, equipped rune, player
 * info and aspect records. The skill and hero variant records are registered in
 * match_data_json.cpp, with lists that repeat the base members named here.
 */
#include "sim/records/owned_items_json.h"

#include "sim/json/json_fields.h"

namespace Raid {
namespace {

template <class V, class R>
void CollectibleFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Number", r.m_Number);
  visit("m_Supply", r.m_Supply);
}

template <class V, class R>
void AssetIdFields(V& visit, R& r) {
  visit("m_DefId", r.m_DefId);
  visit("m_CollectibleId", r.m_CollectibleId);
}

// The base's members come first in every owned-item record.
template <class V, class R>
void InstanceFields(V& visit, R& r) {
  // This list is registered for EmoteInstanceData, which adds no members to its base.
  visit("m_Collectible", r.m_Collectible);
  visit("m_DefId", r.m_DefId);
}

template <class V, class R>
void EquippedRuneFields(V& visit, R& r) {
  // Both ids are optional strings, so swapping the two would compile and go unnoticed.
  visit("m_SkillDefId", r.m_SkillDefId);
  visit("m_RuneDefId", r.m_RuneDefId);
}

template <class V, class R>
void PlayerInfoFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Username", r.m_Username);
  visit("m_AvatarId", r.m_AvatarId);
  visit("m_Build", r.m_Build);
  visit("m_Level", r.m_Level);
  visit("m_ELO", r.m_ELO);
  visit("m_MaxELO", r.m_MaxELO);
  visit("m_SeasonMaxELO", r.m_SeasonMaxELO);
  visit("m_League", r.m_League);
  visit("m_Division", r.m_Division);
  visit("m_VictoryELO", r.m_VictoryELO);
  visit("m_DefeatELO", r.m_DefeatELO);
  visit("m_MMTime", r.m_MMTime);
  // The key keeps the member's exact spelling; changing the string changes the JSON form, and
  // documents with the old key would no longer fill this member.
  visit("m_SendedEmotes", r.m_SendedEmotes);
  visit("m_LastSendedEmoteTime", r.m_LastSendedEmoteTime);
}

template <class V, class R>
void AspectFields(V& visit, R& r) {
  visit("m_Unlocked", r.m_Unlocked);
  visit("m_Fragments", r.m_Fragments);
}

}  // namespace

RAID_JSON_RECORD(CollectibleData, CollectibleFields)
RAID_JSON_RECORD(AssetId, AssetIdFields)
RAID_JSON_RECORD(EmoteInstanceData, InstanceFields)
RAID_JSON_RECORD(EquippedRune, EquippedRuneFields)
RAID_JSON_RECORD(PlayerInfo, PlayerInfoFields)
RAID_JSON_RECORD(PlayerDataAspect, AspectFields)

}  // namespace Raid
