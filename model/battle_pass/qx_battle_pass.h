// The game's battle pass: the template with QXBattlePassReward rewards, plus
// its name, dates, shop items, hard-currency prices, leaderboard rewards and
// cyclic rewards: past the free rail's last slot every further step of
// m_CyclicRewardsDeltaExperience earns one more reward, taken in turn from a
// short repeating list. The player's state adds the cyclic rewards claimed
// and the pass's quests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/battle_pass/battle_pass_state.h"
#include "model/battle_pass/battle_pass_template.h"
#include "model/json/date_time_offset.h"
#include "model/quests/quest_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"

namespace Model {

// Equality compares all three members, and a null id differs from an empty one. GetRewardIdsOfType
// skips the null id but would return the empty one.
class QXBattlePassReward {
 public:
  QXBattlePassReward() = default;
  QXBattlePassReward(Raid::ItemType type, std::optional<std::string> id, int32_t amount)
      : m_Type(type), m_Id(std::move(id)), m_Amount(amount) {}
  friend bool operator==(const QXBattlePassReward&, const QXBattlePassReward&) = default;

  Raid::ItemType m_Type = Raid::ItemType::UNDEFINED;
  std::optional<std::string> m_Id;
  int32_t m_Amount = 0;
};

// The constructor stores both bounds as given and does not order them. m_Items may be null, so
// test it before reading the rewards.
class QXBattlePassRankingReward {
 public:
  QXBattlePassRankingReward() = default;
  QXBattlePassRankingReward(int32_t start, int32_t end, std::optional<std::vector<QXBattlePassReward>> items,
                            std::optional<std::string> customImage)
      : m_Start(start), m_End(end), m_Items(std::move(items)), m_CustomImage(std::move(customImage)) {}

  int32_t m_Start = 0;
  int32_t m_End = 0;
  std::optional<std::vector<QXBattlePassReward>> m_Items;
  std::optional<std::string> m_CustomImage;
};

// Holds all that changes as a player advances; the pass itself stays const while claiming and
// writes its results here.
class QXBattlePassState : public BattlePassState {
 public:
  // The last quest received now on the device's UTC clock.
  QXBattlePassState();

  int32_t m_DailyQuestPurchaseAmount = 0;
  DateTimeOffset m_LastQuestPurchaseDay;
  DateTimeOffset m_LastQuestReceived;
  std::optional<std::string> m_LeaderboardIndex = "0_0";
  // A running total for the whole pass, not a position in the reward list. It is compared with the
  // total earned, so it must not restart when the list wraps: at 7 with three rewards, the next
  // one has index 7 % 3 = 1.
  int32_t m_CyclicRewardsClaimed = 0;
  QuestData m_QuestData;
};

// The claim and query methods are const and take the player's state as an argument, so one pass
// can serve many states. The overrides accept any BattlePassState, whereas the purely cyclic
// methods ask for QXBattlePassState because they need its counter.
class QXBattlePassData : public BattlePassTemplate<QXBattlePassReward> {
 public:
  using Base = BattlePassTemplate<QXBattlePassReward>;

  // The answer depends only on the slot number and the rail's size; the state is not consulted.
  bool IsCyclicSlot(int32_t slot, int32_t rail, const BattlePassState& state) const;
  // The total earned at this experience, including rewards already claimed;
  // GetUnclaimedCyclicRewards subtracts those.
  int32_t GetCyclicRewardsEarned(int32_t experience) const;
  int32_t GetUnclaimedCyclicRewards(const QXBattlePassState& state) const;
  int32_t GetNextCyclicSlot(int32_t rail, const QXBattlePassState& state) const;
  // Returns null when nothing can be claimed, and moves the counter only when it returns a reward.
  std::optional<QXBattlePassReward> ClaimNextCyclicReward(QXBattlePassState& state) const;
  std::vector<std::string> GetRewardIdsOfType(Raid::ItemType type) const;
  std::vector<std::string> GetHeroVariantRewardIds() const { return GetRewardIdsOfType(Raid::ItemType::ASPECT); }
  std::vector<std::string> GetEmoteRewardIds() const { return GetRewardIdsOfType(Raid::ItemType::EMOTE); }
  std::vector<std::string> GetSkillRewardIds() const { return GetRewardIdsOfType(Raid::ItemType::SKILL_COPY); }

  // A cyclic slot needs an unclaimed earned reward, must be the next in turn and, when
  // m_NeedsPrevious is set, needs the whole free rail claimed first.
  bool CanClaimSlot(int32_t slot, int32_t rail, const BattlePassState& state) const override;
  int32_t GetCurrentSlot(int32_t rail, const BattlePassState& state) const override;
  // For a cyclic slot the state must really be a QXBattlePassState, since another type has no
  // counter to advance and the claim returns false.
  bool ClaimSlotInto(int32_t slot, int32_t rail, BattlePassState& state, RailSlot& claimed) const override;

  std::optional<std::string> m_NameTID;
  std::optional<std::string> m_CustomImageId;
  DateTimeOffset m_StartDate;
  DateTimeOffset m_EndDate;
  std::optional<std::string> m_PremiumShopItemId;
  std::optional<std::string> m_VIPShopItemId;
  std::optional<std::string> m_UpgradeShopItemId;
  // Experience per cyclic reward, counted from the free rail's last slot. Zero means that no
  // cyclic rewards are earned.
  int32_t m_CyclicRewardsDeltaExperience = 0;
  // The earned count does not look at this list. When it is null or empty, rewards still count as
  // earned but claiming one fails.
  std::optional<std::vector<QXBattlePassReward>> m_CyclicRewards;
  int32_t m_PurchaseExperienceHardCost = 0;
  int32_t m_PurchaseQuestHardCost = 0;
  std::optional<std::vector<QXBattlePassRankingReward>> m_LeaderboardRewards;

  // Visits the template's fields first, then the pass's own. A member missing from this list is
  // not visited, and the quoted name is separate from the member's name, so renaming a member need
  // not change the JSON.
  template <class V, class R>
  static void Fields(V& visit, R& r) {
    TemplateFields(visit, r);
    visit("m_NameTID", r.m_NameTID);
    visit("m_CustomImageId", r.m_CustomImageId);
    visit("m_StartDate", r.m_StartDate);
    visit("m_EndDate", r.m_EndDate);
    visit("m_PremiumShopItemId", r.m_PremiumShopItemId);
    visit("m_VIPShopItemId", r.m_VIPShopItemId);
    visit("m_UpgradeShopItemId", r.m_UpgradeShopItemId);
    visit("m_CyclicRewardsDeltaExperience", r.m_CyclicRewardsDeltaExperience);
    visit("m_CyclicRewards", r.m_CyclicRewards);
    visit("m_PurchaseExperienceHardCost", r.m_PurchaseExperienceHardCost);
    visit("m_PurchaseQuestHardCost", r.m_PurchaseQuestHardCost);
    visit("m_LeaderboardRewards", r.m_LeaderboardRewards);
  }

 private:
  // Experience of the free rail's last slot; -1 without free slots.
  int32_t LastFreeSlotExperience() const;
  // Compares the number of claims with the number of slots, so a pass without free slots counts as
  // fully claimed.
  bool FreeRailFullyClaimed(const BattlePassState& state) const;
  static int32_t CyclicClaimed(const BattlePassState& state);
};

RAID_JSON_DECLARE(QXBattlePassReward)
RAID_JSON_DECLARE(QXBattlePassRankingReward)
RAID_JSON_DECLARE(QXBattlePassState)
RAID_JSON_DECLARE(QXBattlePassData)

}  // namespace Model
