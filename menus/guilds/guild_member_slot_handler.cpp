/*
 * Fills one guild member row from a server reply and orders such replies for a list. Setup stores
 * the member before it writes the controls, and a click on the edit button later hands that stored
 * copy to the member list. The row display and the comparison read the role through the same
 * helper, so a reply without guild details is shown and sorted alike.
 */
#include "menus/guilds/guild_member_slot_handler.h"

#include "core/text/to_upper.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/guilds/guild_member_list_handler.h"
#include "menus/guilds/guild_texts.h"
#include "menus/progression/picture.h"
#include "net/endpoints/guild_api.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

using Role = Model::GuildMember::GuildRole;

// A reply without guild details counts as a trainee, so callers need no null check of their own.
Role RoleOf(const Model::GuildMemberResponse& member) {
  return member.m_GuildMember ? member.m_GuildMember->m_Role : Role::TRAINEE;
}

}  // namespace

GuildMemberSlotHandler::GuildMemberSlotHandler() {
  RegisterCall("OnEditClicked", &GuildMemberSlotHandler::OnEditClicked);
}

void GuildMemberSlotHandler::Setup(const Model::GuildMemberResponse& member, bool showEdit) {
  m_Member = member;
  guilds::ShowAvatar(m_IconArt.Get(), member.m_AvatarId);
  const Role role = RoleOf(member);
  const std::string& frame = role == Role::LEADER    ? m_LeaderFrame
                             : role == Role::OFFICER ? m_OfficerFrame
                             : role == Role::MEMBER  ? m_MemberFrame
                                                     : m_TraineeFrame;
  ShowPicture(m_IconFrame.Get(), frame);
  // Escaping comes after upper-casing, so the case change cannot alter what the escape produced.
  ui::kit::SetText(m_PlayerName, guilds::EscapeRichText(GameUtils::ToUpper(member.m_Username.value_or(""))));
  ui::kit::SetText(m_RoleText, net::GuildApi::GetRoleLabel(role));
  ui::kit::SetText(m_TextDonations,
                   guilds::GroupedNumber(member.m_GuildMember ? member.m_GuildMember->m_DonatedWeekly : 0));
  ui::kit::SetText(m_TextTrophies, guilds::GroupedNumber(member.m_Trophies) + "<sprite name=trophy_icon>");
  ui::kit::SetText(m_TextRaid, guilds::LeagueText(member.m_LeaguePVE, member.m_DivisionPVE));
  ui::kit::SetText(m_TextScore, guilds::GroupedNumber(member.m_Score) + "<sprite name=ring_icon>");
  ui::kit::SetShown(m_EditButton, showEdit);
}

void GuildMemberSlotHandler::OnEditClicked() {
  // Rows built without a member list, such as those on a guild card, do nothing here.
  if (GuildMemberListHandler* list = m_MemberList.Get()) list->ShowEdit(m_Member);
}

// Equal roles with 1200 trophies for `a` and 1500 for `b` give 300, so `b` goes first.
int CompareByRoleAndTrophies(const Model::GuildMemberResponse& a, const Model::GuildMemberResponse& b) {
  const int roleA = static_cast<int>(RoleOf(a));
  const int roleB = static_cast<int>(RoleOf(b));
  if (roleA == roleB) return b.m_Trophies - a.m_Trophies;
  return roleB - roleA;
}

}  // namespace menus
