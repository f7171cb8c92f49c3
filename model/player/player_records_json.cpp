/*
 * Defines the JSON form of the player records. Each field template passes pairs of key and member
 * to a visitor, and the macros at the end tie a template to its type. The record type is a
 * template parameter, so one list can take a const or a mutable record. The keys are the names in
 * the stored document, so renaming one changes the format even when the member keeps its name.
 */
#include "model/player/player_records.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

// The backend never fixed these two names; the client never reads them.
template <class V, class R>
void ChestCycleStateFields(V& visit, R& r) {
  visit("m_Value", r.m_Value);
  visit("m_Values", r.m_Values);
}

template <class V, class R>
void SkullDataFields(V& visit, R& r) {
  visit("m_FirstSkullTime", r.m_FirstSkullTime);
  visit("m_Skulls", r.m_Skulls);
  visit("m_ChestCycles", r.m_ChestCycles);
}

template <class V, class R>
void PlayerStatsFields(V& visit, R& r) {
  visit("m_PVPMatches", r.m_PVPMatches);
  visit("m_PVPMatchesWon", r.m_PVPMatchesWon);
  visit("m_PVPMaxTrophies", r.m_PVPMaxTrophies);
  visit("m_PVPTrophies", r.m_PVPTrophies);
  visit("m_PVEMatches", r.m_PVEMatches);
  visit("m_PVEMaxLeague", r.m_PVEMaxLeague);
  visit("m_PVEMaxDivision", r.m_PVEMaxDivision);
  visit("m_PVELeague", r.m_PVELeague);
  visit("m_PVEDivision", r.m_PVEDivision);
  visit("m_PVEMaxScore", r.m_PVEMaxScore);
  visit("m_ChestsOpened", r.m_ChestsOpened);
  visit("m_Skulls", r.m_Skulls);
  visit("m_WinStreak", r.m_WinStreak);
  visit("m_MaxWinStreak", r.m_MaxWinStreak);
}

template <class V, class R>
void ChestItemFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Amount", r.m_Amount);
  visit("m_Type", r.m_Type);
}

template <class V, class R>
void PlayerChestFields(V& visit, R& r) {
  visit("m_ChestId", r.m_ChestId);
  visit("m_UseELO", r.m_UseELO);
  visit("m_ELO", r.m_ELO);
  visit("m_League", r.m_League);
  visit("m_Division", r.m_Division);
  visit("m_Items", r.m_Items);
}

}  // namespace

// These stand in Model, outside the unnamed namespace, to match the RAID_JSON_DECLARE lines of the
// header.
RAID_JSON_RECORD(SkullData::ChestCycleState, ChestCycleStateFields)
RAID_JSON_RECORD(SkullData, SkullDataFields)
RAID_JSON_RECORD(PlayerStats, PlayerStatsFields)
RAID_JSON_RECORD(PlayerChest::Item, ChestItemFields)
RAID_JSON_RECORD(PlayerChest, PlayerChestFields)

}  // namespace Model
