// `GuildDisplayHandler`: a guild card: the guild's pictures, name with tag,
// foundation date, description, members, requirement, location, weekly
// totals, how it is joined and the action button (join, ask, leave), and,
// when the card shows one, its member list fetched from the backend.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "model/guild/guild_data.h"
#include "model/guild/guild_requests.h"
#include "model/replies/vorn_response.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace net {
template <class R>
class BackendReply;
}

namespace menus {

class GuildMemberSlotHandler;

// The handles of `GuildDisplayHandler` its layout binds, in one value the
// compiler copies.
struct GuildDisplayRefs : ui::kit::Refs<GuildDisplayRefs> {
  engine::Ref<engine::Image> m_ImageIconArt;
  engine::Ref<engine::Image> m_ImageIconFrame;
  engine::Ref<engine::Label> m_TextGuildName;
  engine::Ref<engine::Label> m_TextGuildFounded;
  engine::Ref<engine::Label> m_TextGuildDesc;
  engine::Ref<engine::Label> m_TextMembersAmount;
  engine::Ref<engine::Label> m_TextReqTrophies;
  engine::Ref<engine::Label> m_TextLocation;
  engine::Ref<engine::Label> m_TextSkillDonationsWeekly;
  engine::Ref<engine::Label> m_RaidScoreWeekly;
  engine::Ref<engine::Label> m_TextGuildActionMethod;
  engine::Ref<engine::Label> m_TextGuildActionJoinButton;
  engine::Ref<engine::Button> m_GuildActionButton;
  engine::Ref<engine::Object> m_ContainerGuildMembers;
  engine::Ref<engine::Object> m_LoadingSpinner;
  engine::Ref<engine::Object> m_ErrorLoading;
  std::vector<engine::Ref<GuildMemberSlotHandler>> m_GuildMemberSlots;

  // A guild card that shows no members lays out none of its member parts.
  static constexpr std::array kOptional{std::string_view("m_ContainerGuildMembers"), std::string_view("m_ErrorLoading"),
                                        std::string_view("m_GuildMemberSlots"), std::string_view("m_LoadingSpinner")};
};

class GuildDisplayHandler : public engine::Component, public GuildDisplayRefs {
 public:
  GuildDisplayHandler() = default;
  GuildDisplayHandler(const GuildDisplayHandler&) = default;

  bool m_ShowMemberList = false;

  // Nothing without a guild.
  void Setup(const Model::GuildData* guild);
  void UpdateActionButton(const Model::GuildData& guild);
  void OnMembersReceived(const net::BackendReply<Model::VornResponse<Model::GuildMembersResponse>>& reply);
  void OnMembersFailed(BackendResponseCode code);
  void FillMemberSlots(std::vector<Model::GuildMemberResponse> members);
};

}  // namespace menus
