// `RewardTrackSlot`: one slot of a rewards track (the progression road's):
// what it stands for at which unlock value, its state (locked, claimable,
// claimed) and the reward's picture and name. `ProgressionRewardSlot`
// brings the road's behaviour; this base draws a reward and owns the
// slot's record.
#pragma once

#include <cstdint>
#include <string>

#include "content/tables/progression_rewards.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "sim/records/enums.h"
#include "ui/kit/palette.h"
#include "ui/kit/refs.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace menus {

class PopupRewardsTrackHandler;

// The handles of `RewardTrackSlot` its layout binds, in one value the
// compiler copies.
struct RewardTrackSlotRefs : ui::kit::Refs<RewardTrackSlotRefs> {
  engine::Ref<engine::Label> m_TextUnlockAmount;
  engine::Ref<engine::Label> m_TextLevel;
  engine::Ref<engine::Object> m_ContainerChestContents;
  engine::Ref<engine::Label> m_TextChestContentsName;
  engine::Ref<engine::Label> m_TextChestContentsDescription;
  engine::Ref<engine::Image> m_InfoImage;
};

class RewardTrackSlot : public engine::Component, public RewardTrackSlotRefs {
 public:
  enum class SlotType : std::int32_t {
    REWARD = 0,
    HERO = 1,
    NEXT_ARENA = 2,
    CURRENT_ARENA = 3,
    QUILLMAR_CHEST = 4,
    LEAGUE = 5
  };
  // UNLOCKED is never given to a slot.
  enum class SlotState : std::int32_t { LOCKED = 0, UNLOCKED = 1, CLAIMED = 2, CLAIMEABLE = 3 };

  RewardTrackSlot() = default;
  RewardTrackSlot(const RewardTrackSlot&) = default;

  // Node pictures; a locked node keeps the picture of its template.
  std::string m_SpriteLocked;
  std::string m_SpriteClaimeable;
  std::string m_SpriteClaimed;
  engine::Color m_ColorLocked{0.45f, 0.45f, 0.5f, 1.0f};
  engine::Color m_GoldColor = ui::kit::palette::kTrophyGold;
  engine::Color m_ColorClaimeable{0.3f, 0.85f, 0.35f, 1.0f};
  engine::Color m_ColorClaimed{0.85f, 0.85f, 0.9f, 1.0f};

  // None for league slots.
  engine::Ref<PopupRewardsTrackHandler> m_TrackHandler;
  SlotState m_State = SlotState::LOCKED;
  SlotType m_SlotType = SlotType::REWARD;
  std::string m_RewardId;
  std::int32_t m_Amount = 0;
  Raid::ItemType m_ItemType = Raid::ItemType::UNDEFINED;
  // The reward of a reward slot; the default record for the others.
  ProgressionReward m_ShownReward;
  std::int32_t m_UnlockValue = 0;
  // False makes every tap refuse.
  bool m_Interactable = true;

  // The claim a tap starts; the base's ends after one frame and does
  // nothing.
  virtual engine::Task ClaimTask();

 protected:
  // The picture into `image` and the name into `text` by the item type.
  void SetRewardVisuals(engine::Image* image, engine::Label* text, const std::string& id, Raid::ItemType type);
};

}  // namespace menus
