// `BattlePassTemplate<Item>`: a battle pass definition: parallel rails, one
// per tier (free, premium, VIP), each a row of reward slots reached by
// battle pass experience; and every rule that tells how far a state is, what
// it may claim and what comes next. The game's pass overrides some rules
// (they are virtual and always called through the object).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/battle_pass/battle_pass_state.h"
#include "sim/json/json_fields.h"

namespace Model {

enum class EventType : int32_t { BATTLEPASS = 0 };

// Holds the definition only; a player's progress comes in as a BattlePassState, so one pass can
// serve many states. Rail numbers double as tier numbers: tier 1 opens rails 0 and 1.
template <class Item>
class BattlePassTemplate {
 public:
  struct RailSlot {
    // A slot without a reward can still mark an experience step, but CanClaimSlot refuses it.
    std::optional<Item> m_Reward;
    // With m_Stackable this is the step from the previous slot, otherwise the total needed from
    // zero.
    int32_t m_Value = 0;

    template <class V, class R>
    static void Fields(V& visit, R& r) {
      visit("m_Reward", r.m_Reward);
      visit("m_Value", r.m_Value);
    }
    // A friend defined in the class is found through its argument. A free function template could
    // not deduce Item from the nested type RailSlot.
    friend void FromJson(const Raid::Json::Value& json, RailSlot& out) {
      // The generic lambda is needed because a function template such as Fields cannot itself be
      // passed as an argument.
      Raid::Json::ReadObject(json, out, [](auto& visit, auto& r) { Fields(visit, r); });
    }
    friend void ToJson(Raid::Json::Writer& writer, const RailSlot& in) {
      Raid::Json::WriteObject(writer, in, [](auto& visit, auto& r) { Fields(visit, r); });
    }
  };
  struct Rail {
    std::vector<RailSlot> m_RailItems;

    friend void FromJson(const Raid::Json::Value& json, Rail& out) {
      Raid::Json::ReadObject(json, out, [](auto& visit, auto& r) { visit("m_RailItems", r.m_RailItems); });
    }
    friend void ToJson(Raid::Json::Writer& writer, const Rail& in) {
      Raid::Json::WriteObject(writer, in, [](auto& visit, auto& r) { visit("m_RailItems", r.m_RailItems); });
    }
  };

  virtual ~BattlePassTemplate() = default;

  // An absent rail list counts as zero rails, so the range checks below also keep RailAt from
  // reading an empty optional.
  int32_t RailCount() const { return m_Rails ? static_cast<int32_t>(m_Rails->size()) : 0; }
  int32_t SlotCount(int32_t rail) const {
    if (rail < 0 || rail >= RailCount()) return 0;
    return static_cast<int32_t>(RailAt(rail).m_RailItems.size());
  }

  // Total experience of the slot; -1 for a bad index.
  int32_t GetSlotExperience(int32_t slot, int32_t rail) const {
    if (rail < 0 || rail >= RailCount() || slot < 0 || slot >= SlotCount(rail)) return -1;
    const std::vector<RailSlot>& slots = RailAt(rail).m_RailItems;
    // For values 10, 20, 30 slot 2 needs 30 here, but 60 when the pass is stackable.
    if (!m_Stackable) return slots[static_cast<std::size_t>(slot)].m_Value;
    // Summed in 64 bits so that the additions do not overflow; the result is narrowed to 32 bits
    // at the end.
    int64_t sum = 0;
    for (int32_t i = 0; i <= slot; ++i) sum += slots[static_cast<std::size_t>(i)].m_Value;
    return static_cast<int32_t>(sum);
  }

  virtual bool ClaimSlotInto(int32_t slot, int32_t rail, BattlePassState& state, RailSlot& claimed) const {
    // A refusal leaves both the state and claimed as they were.
    if (!CanClaimSlot(slot, rail, state)) return false;
    // The state may have fewer entries than the pass has rails, so the list must grow before it is
    // indexed.
    state.EnsureRail(rail);
    state.m_Progressions[static_cast<std::size_t>(rail)].m_ClaimedItems.push_back(slot);
    claimed = RailAt(rail).m_RailItems[static_cast<std::size_t>(slot)];
    return true;
  }
  // The claimed slot, or nothing when it cannot be claimed.
  std::optional<RailSlot> ClaimSlot(int32_t slot, int32_t rail, BattlePassState& state) const {
    // Goes through the virtual ClaimSlotInto, so an override of the claim rule applies here too.
    RailSlot claimed;
    if (!ClaimSlotInto(slot, rail, state, claimed)) return std::nullopt;
    return claimed;
  }

  virtual void AddExperience(int32_t rail, int32_t amount, BattlePassState& state) const {
    // Only the rail index is checked, not the tier: a rail that is still locked gathers
    // experience, which counts once the tier is bought.
    if (rail < 0 || rail >= RailCount()) return;
    state.EnsureRail(rail);
    int32_t& experience = state.m_Experience[static_cast<std::size_t>(rail)];
    experience = static_cast<int32_t>(static_cast<int64_t>(experience) + amount);
  }

  virtual std::vector<Item> GetClaimableRewards(int32_t rail, const BattlePassState& state) const {
    std::vector<Item> rewards;
    if (!HasRailAccess(rail, state)) return rewards;
    for (int32_t slot = 0; slot < SlotCount(rail); ++slot) {
      // Reading the reward without a test relies on CanClaimSlot refusing slots that have none; an
      // override must keep that rule. The state does not change during the loop, so with
      // m_NeedsPrevious the base rule lets through at most one slot of the rail.
      if (CanClaimSlot(slot, rail, state))
        rewards.push_back(*RailAt(rail).m_RailItems[static_cast<std::size_t>(slot)].m_Reward);
    }
    return rewards;
  }

  // A lower or equal tier, or one without a rail, changes nothing.
  virtual void UpgradeTier(int32_t tier, BattlePassState& state) const {
    // Tiers may be skipped: with three rails, tier 0 can go straight to 2, while 3 is ignored.
    if (state.m_Tier < tier && tier < RailCount()) state.m_Tier = tier;
  }

  // Walks the rails in order and the slots within each. A derived class that overrides only one of
  // the two overloads hides the other by name unless it adds a using declaration.
  virtual std::vector<Item> GetClaimableRewards(const BattlePassState& state) const {
    std::vector<Item> rewards;
    for (int32_t rail = 0; rail < RailCount(); ++rail) {
      if (!HasRailAccess(rail, state)) continue;
      for (int32_t slot = 0; slot < SlotCount(rail); ++slot) {
        if (CanClaimSlot(slot, rail, state))
          rewards.push_back(*RailAt(rail).m_RailItems[static_cast<std::size_t>(slot)].m_Reward);
      }
    }
    return rewards;
  }

  virtual bool HasRailAccess(int32_t rail, const BattlePassState& state) const {
    return state.m_Tier >= rail && rail < RailCount();
  }

  // The last slot the experience reaches; -1 when none.
  virtual int32_t GetCurrentSlot(int32_t rail, const BattlePassState& state) const {
    if (rail < 0 || rail >= RailCount()) return -1;
    const int32_t experience = state.ExperienceOf(rail);
    const int32_t slots = SlotCount(rail);
    // Stops at the first slot that is out of reach, so totals are expected not to fall along the
    // rail. With totals 0, 100, 250 and experience 120, slot 2 is the first too high and the
    // result is 1.
    for (int32_t i = 0; i < slots; ++i) {
      if (experience < GetSlotExperience(i, rail)) return i - 1;
    }
    // Every slot is reached; a rail without slots gives -1 here as well.
    return slots - 1;
  }

  virtual bool CanClaimSlot(int32_t slot, int32_t rail, const BattlePassState& state) const {
    // Must come first, since the lines below index the rail and the slot unchecked.
    if (state.m_Tier < rail || rail < 0 || rail >= RailCount() || slot < 0 || slot >= SlotCount(rail)) return false;
    const std::vector<RailSlot>& slots = RailAt(rail).m_RailItems;
    if (!slots[static_cast<std::size_t>(slot)].m_Reward) return false;
    // Experience equal to the slot's total is enough.
    if (state.ExperienceOf(rail) < GetSlotExperience(slot, rail)) return false;
    if (m_NeedsPrevious) {
      for (int32_t j = 0; j < slot; ++j) {
        // Earlier slots without a reward are passed over: they can never be claimed, so waiting
        // for them would block the rest of the rail.
        if (slots[static_cast<std::size_t>(j)].m_Reward && !state.IsClaimed(rail, j)) return false;
      }
    }
    // Refuses a second claim of the same slot.
    return !state.IsClaimed(rail, slot);
  }

  bool IsSlotClaimed(int32_t slot, int32_t rail, const BattlePassState& state) const {
    // Also false when the state's tier does not reach the rail, even if a claim is recorded there.
    if (state.m_Tier < rail || rail < 0 || rail >= RailCount() || slot >= SlotCount(rail)) return false;
    return state.IsClaimed(rail, slot);
  }

  // The first rewarded slot not claimed, reached or not; -1 when none.
  int32_t GetFirstUnclaimedSlot(int32_t rail, const BattlePassState& state) const {
    // The result is -1 for a rail above the tier too, not only when everything is claimed.
    if (state.m_Tier < rail || rail < 0 || rail >= RailCount()) return -1;
    const std::vector<RailSlot>& slots = RailAt(rail).m_RailItems;
    for (int32_t i = 0; i < SlotCount(rail); ++i) {
      if (slots[static_cast<std::size_t>(i)].m_Reward && !state.IsClaimed(rail, i)) return i;
    }
    return -1;
  }

  bool IsPastLastSlot(int32_t rail, const BattlePassState& state) const {
    if (rail < 0 || rail >= RailCount()) return false;
    // Strictly past: experience equal to the last slot's total gives false.
    return GetSlotExperience(SlotCount(rail) - 1, rail) < state.ExperienceOf(rail);
  }

  std::optional<std::string> m_Id;
  EventType m_Type = EventType::BATTLEPASS;
  std::optional<std::vector<Rail>> m_Rails;
  bool m_Stackable = false;
  bool m_NeedsPrevious = false;

 protected:
  // Does no checks; callers test the rail against RailCount first.
  const Rail& RailAt(int32_t rail) const { return (*m_Rails)[static_cast<std::size_t>(rail)]; }

  // Protected so that a derived pass can visit these fields together with its own.
  template <class V, class R>
  static void TemplateFields(V& visit, R& r) {
    visit("m_Id", r.m_Id);
    visit("m_Type", r.m_Type);
    visit("m_Rails", r.m_Rails);
    visit("m_Stackable", r.m_Stackable);
    visit("m_NeedsPrevious", r.m_NeedsPrevious);
  }
};

}  // namespace Model
