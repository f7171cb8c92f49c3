/*
 * Lists the JSON members of the guild documents. Fields templates pass names and field references
 * to a visitor and RAID_JSON_RECORD binds them to their types; a GuildMember reached through
 * GuildData or through GuildMemberResponse therefore uses the same list.
 */
#include "model/guild/guild_data.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void GuildMemberFields(V& visit, R& r) {
  // The role can be read as 3 or as "LEADER" in any letter case, and is written as 3.
  visit("m_Role", r.m_Role);
  visit("m_Donated", r.m_Donated);
  visit("m_DonatedWeekly", r.m_DonatedWeekly);
  visit("m_LastDonationTime", r.m_LastDonationTime);
  visit("m_JoinTime", r.m_JoinTime);
}

template <class V, class R>
void WeeklyDataFields(V& visit, R& r) {
  visit("m_Score", r.m_Score);
  visit("m_SkillDonation", r.m_SkillDonation);
}

template <class V, class R>
void GuildDataFields(V& visit, R& r) {
  // GuildData inherits from InstanceData, whose members are visited first and would otherwise be
  // missing.
  InstanceDataFields(visit, r);
  visit("m_Tag", r.m_Tag);
  visit("m_Name", r.m_Name);
  visit("m_NameLowercase", r.m_NameLowercase);
  visit("m_Description", r.m_Description);
  visit("m_Icon", r.m_Icon);
  visit("m_Frame", r.m_Frame);
  visit("m_Location", r.m_Location);
  visit("m_RequiredTrophies", r.m_RequiredTrophies);
  visit("m_JoinMethod", r.m_JoinMethod);
  visit("m_LastActionTime", r.m_LastActionTime);
  visit("m_MemberAmount", r.m_MemberAmount);
  visit("m_Full", r.m_Full);
  // Both maps have string keys and keep their order, with a WeeklyData or GuildMember record as
  // the value.
  visit("m_WeeklyData", r.m_WeeklyData);
  visit("m_Members", r.m_Members);
  visit("m_RequestAmount", r.m_RequestAmount);
}

template <class V, class R>
void GuildMemberResponseFields(V& visit, R& r) {
  visit("m_GuildMember", r.m_GuildMember);
  visit("m_UserId", r.m_UserId);
  visit("m_Username", r.m_Username);
  visit("m_AvatarId", r.m_AvatarId);
  visit("m_Trophies", r.m_Trophies);
  visit("m_LeaguePVE", r.m_LeaguePVE);
  visit("m_DivisionPVE", r.m_DivisionPVE);
  visit("m_Score", r.m_Score);
}

template <class V, class R>
void GuildRequestFields(V& visit, R& r) {
  visit("m_Player", r.m_Player);
  visit("m_Msg", r.m_Msg);
}

}  // namespace

RAID_JSON_RECORD(GuildMember, GuildMemberFields)
RAID_JSON_RECORD(GuildData::WeeklyData, WeeklyDataFields)
RAID_JSON_RECORD(GuildData, GuildDataFields)
RAID_JSON_RECORD(GuildMemberResponse, GuildMemberResponseFields)
RAID_JSON_RECORD(GuildRequestResponse, GuildRequestFields)

}  // namespace Model
