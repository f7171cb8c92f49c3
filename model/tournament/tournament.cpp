/*
 * Supplies the tournament time tests that take no argument, by passing the server clock's
 * milliseconds to the overloads in the header, and lists the JSON keys of the tournament and its
 * texts.
 */
#include "model/tournament/tournament.h"

#include "core/time/server_now.h"
#include "sim/json/json_fields.h"

namespace Model {

bool Tournament::HasStarted() const { return HasStarted(ServerNowMs()); }
bool Tournament::HasEnded() const { return HasEnded(ServerNowMs()); }
// The clock is read once and that instant is used for both the start and the end test, so the two
// cannot disagree about the time.
bool Tournament::IsRunning() const { return IsRunning(ServerNowMs()); }

namespace {

template <class V, class R>
void InformationFields(V& visit, R& r) {
  visit("m_Name", r.m_Name);
  visit("m_Summary", r.m_Summary);
  visit("m_Description", r.m_Description);
}

template <class V, class R>
void TournamentFields(V& visit, R& r) {
  // The base document's fields come first, then the tournament's own.
  InstanceDataFields(visit, r);
  visit("m_StartDate", r.m_StartDate);
  visit("m_EndDate", r.m_EndDate);
  visit("m_RaidId", r.m_RaidId);
  visit("m_Level", r.m_Level);
  visit("m_Information", r.m_Information);
  visit("m_TolkIdRequired", r.m_TolkIdRequired);
  visit("m_ValidateOwnership", r.m_ValidateOwnership);
  visit("m_IsWeb3", r.m_IsWeb3);
}

}  // namespace

RAID_JSON_RECORD(Tournament::TournamentInformation, InformationFields)
RAID_JSON_RECORD(Tournament, TournamentFields)

}  // namespace Model
