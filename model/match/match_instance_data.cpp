/*
 * Names the JSON members of a match instance and its nested replay and result records, and sets
 * the starting disconnection time. The quoted names are the JSON form, so renaming a C++ field
 * need not change them.
 */
#include "model/match/match_instance_data.h"

#include "model/json/device_clock.h"
#include "sim/json/json_fields.h"
#include "sim/match/replay_json.h"
#include "sim/records/match_data_json.h"

namespace Model {

// The time is absolute, in milliseconds, and taken from the device clock at construction, so
// instances built at different moments can start with different values.
MatchInstanceData::MatchInstanceData() : m_DisconnectionTime(DeviceUtcNowMs() + kDisconnectionGraceMs) {}

namespace {

template <class V, class R>
void SimReplayFields(V& visit, R& r) {
  visit("m_MatchData", r.m_MatchData);
  visit("m_Replay", r.m_Replay);
}

template <class V, class R>
void PlayerResultFields(V& visit, R& r) {
  visit("m_Score", r.m_Score);
  visit("m_Skulls", r.m_Skulls);
}

template <class V, class R>
void MatchResultFields(V& visit, R& r) {
  visit("m_EndState", r.m_EndState);
  visit("m_Player1", r.m_Player1);
  visit("m_Checksum", r.m_Checksum);
  visit("m_EndStage", r.m_EndStage);
  visit("m_LootChestIds", r.m_LootChestIds);
  visit("m_PlayersResult", r.m_PlayersResult);
}

template <class V, class R>
void MatchInstanceFields(V& visit, R& r) {
  // Visits the shared instance fields first, ahead of the match's own.
  InstanceDataFields(visit, r);
  visit("m_InitialDisconnectTime", r.m_InitialDisconnectTime);
  visit("m_Date", r.m_Date);
  visit("m_CloseTime", r.m_CloseTime);
  visit("m_MatchData", r.m_MatchData);
  visit("m_Replay", r.m_Replay);
  visit("m_Round", r.m_Round);
  visit("m_Complete", r.m_Complete);
  visit("m_MatchResult", r.m_MatchResult);
  visit("m_Player1State", r.m_Player1State);
  visit("m_Player2State", r.m_Player2State);
  visit("m_DisconnectionTime", r.m_DisconnectionTime);
  visit("m_SimBoard", r.m_SimBoard);
}

}  // namespace

// These stand outside the unnamed namespace but in the same file, where the field templates above
// are still visible.
RAID_JSON_RECORD(MatchInstanceData::SimReplay, SimReplayFields)
RAID_JSON_RECORD(MatchInstanceData::MatchResult::PlayerResult, PlayerResultFields)
RAID_JSON_RECORD(MatchInstanceData::MatchResult, MatchResultFields)
RAID_JSON_RECORD(MatchInstanceData, MatchInstanceFields)

}  // namespace Model
