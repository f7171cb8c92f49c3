// Guild documents: the guild with its members and weekly totals, a member's
// standing, a member row as the backend lists it and a pending join request.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/documents/instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

class GuildMember {
 public:
  enum class GuildRole : int32_t { TRAINEE = 0, MEMBER = 1, OFFICER = 2, LEADER = 3 };

  GuildRole m_Role = GuildRole::TRAINEE;
  int32_t m_Donated = 0;
  int32_t m_DonatedWeekly = 0;
  int64_t m_LastDonationTime = 0;
  int64_t m_JoinTime = 0;
};

class GuildData : public InstanceData {
 public:
  enum class JoinMethod : int32_t { OPEN = 0, CLOSE = 1, INVITE_ONLY = 2 };

  struct WeeklyData {
    int32_t m_Score = 0;
    int32_t m_SkillDonation = 0;
  };

  // The trophy requirements a guild can choose, in this order.
  static constexpr std::array<int32_t, 10> REQUIRED_TROPHIES{0, 300, 600, 900, 1200, 1500, 2000, 2500, 3000, 3500};
  static constexpr std::string_view DEFAULT_LOCATION = "International";
  static constexpr int32_t MAX_REQUEST_AMOUNT = 50;
  // A guild counts as active this long after its last action.
  static constexpr int64_t kActiveWindowMs = 172'800'000;

  // Active while `nowMs` (the device's UTC time) is less than 48 hours
  // after the last action.
  bool IsActive(int64_t nowMs) const { return nowMs - m_LastActionTime < kActiveWindowMs; }

  std::optional<std::string> m_Tag;
  std::optional<std::string> m_Name;
  std::optional<std::string> m_NameLowercase;
  std::optional<std::string> m_Description;
  int32_t m_Icon = 0;
  int32_t m_Frame = 0;
  std::optional<std::string> m_Location;
  int32_t m_RequiredTrophies = 0;
  JoinMethod m_JoinMethod = JoinMethod::OPEN;
  int64_t m_LastActionTime = 0;
  int32_t m_MemberAmount = 0;
  bool m_Full = false;
  Raid::OrderedDictionary<std::string, WeeklyData> m_WeeklyData;
  Raid::OrderedDictionary<std::string, GuildMember> m_Members;
  int32_t m_RequestAmount = 0;
};

// A guild member row as the backend lists it.
class GuildMemberResponse {
 public:
  std::optional<GuildMember> m_GuildMember;
  std::optional<std::string> m_UserId;
  std::optional<std::string> m_Username;
  std::optional<std::string> m_AvatarId;
  int32_t m_Trophies = 0;
  Raid::League m_LeaguePVE = Raid::League::BRONZE;
  Raid::Division m_DivisionPVE = Raid::Division::NONE;
  int32_t m_Score = 0;
};

class GuildRequestResponse {
 public:
  std::optional<GuildMemberResponse> m_Player;
  std::optional<std::string> m_Msg;
};

RAID_JSON_DECLARE(GuildMember)
RAID_JSON_DECLARE(GuildData::WeeklyData)
RAID_JSON_DECLARE(GuildData)
RAID_JSON_DECLARE(GuildMemberResponse)
RAID_JSON_DECLARE(GuildRequestResponse)

}  // namespace Model
