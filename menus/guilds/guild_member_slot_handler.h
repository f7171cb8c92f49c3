// `GuildMemberSlotHandler`: one member row: avatar in the frame of the
// member's role, name, role, weekly donations, trophies, PvE league, score
// and, for the leader looking at another member, the edit button. Any text
// or the button may be left out of a row's layout.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "model/guild/guild_data.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace menus {

class GuildMemberListHandler;

// The handles of `GuildMemberSlotHandler` its layout binds, in one value the
// compiler copies.
struct GuildMemberSlotRefs : ui::kit::Refs<GuildMemberSlotRefs> {
  engine::Ref<engine::Image> m_IconArt;
  engine::Ref<engine::Image> m_IconFrame;
  engine::Ref<engine::Label> m_PlayerName;
  engine::Ref<engine::Label> m_RoleText;
  engine::Ref<engine::Label> m_TextDonations;
  engine::Ref<engine::Label> m_TextTrophies;
  engine::Ref<engine::Label> m_TextRaid;
  engine::Ref<engine::Label> m_TextScore;
  engine::Ref<engine::Button> m_EditButton;
  // The member list whose edit panel the edit button opens.
  engine::Ref<GuildMemberListHandler> m_MemberList;

  // A guild card's short member row shows the name, role and trophies only.
  static constexpr std::array kOptional{std::string_view("m_TextDonations"), std::string_view("m_TextRaid"),
                                        std::string_view("m_TextScore"), std::string_view("m_MemberList"),
                                        std::string_view("m_EditButton")};
};

class GuildMemberSlotHandler : public engine::Component, public GuildMemberSlotRefs {
 public:
  GuildMemberSlotHandler();
  GuildMemberSlotHandler(const GuildMemberSlotHandler&) = default;

  std::string m_LeaderFrame;
  std::string m_OfficerFrame;
  std::string m_MemberFrame;
  std::string m_TraineeFrame;

  Model::GuildMemberResponse m_Member;

  void Setup(const Model::GuildMemberResponse& member, bool showEdit);
  void OnEditClicked();
  bool ContainsMember(const std::string& userId) const { return m_Member.m_UserId == userId; }
};

// Higher role first, then more trophies first: negative when `a` goes first.
int CompareByRoleAndTrophies(const Model::GuildMemberResponse& a, const Model::GuildMemberResponse& b);

}  // namespace menus
