// The layout of the progression section (the road with its track, panels
// and chest screen, and the slot templates it lays out) and its control
// names.
#pragma once

namespace engine {
// A forward declaration is enough because the builder below only takes a reference; code that uses
// the object itself needs the full definition.
class Object;
}

namespace menus {

struct PopupProgressionServices;

// The names are static text reached through the type, so no instance is needed. A mistyped name
// still compiles, and several texts differ from their constants: kBar is "EloBar" and kChestImage
// is "QuillmarChest". When renaming a control, search for the text as well as the constant.
struct ProgressionControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kBack = "Back";
  static constexpr const char* kPrevious = "PreviousArena";
  static constexpr const char* kNext = "NextArena";
  static constexpr const char* kInfo = "InfoButton";
  static constexpr const char* kEndsIn = "EndsIn";
  static constexpr const char* kLockedGlow = "SeasonLockedGlow";
  static constexpr const char* kArenaSection = "ArenaSection";
  static constexpr const char* kTrack = "Track";
  static constexpr const char* kSlots = "Slots";
  static constexpr const char* kBars = "Bars";
  static constexpr const char* kBar = "EloBar";
  static constexpr const char* kMaxBar = "MaxEloBar";
  static constexpr const char* kGoldBar = "GoldBar";
  static constexpr const char* kBubble = "EloBubble";
  static constexpr const char* kBubbleText = "BubbleText";
  static constexpr const char* kChestSection = "ChestSection";
  static constexpr const char* kChestImage = "QuillmarChest";
  static constexpr const char* kChestTier = "ChestTier";
  static constexpr const char* kChestElo = "ChestElo";
  static constexpr const char* kChestContent = "ChestContent";
  static constexpr const char* kChestInfo = "ChestInfo";
  static constexpr const char* kRewardInfo = "RewardInfo";
  static constexpr const char* kRewardName = "RewardName";
  static constexpr const char* kRewardUnlock = "RewardUnlock";
  static constexpr const char* kRewardUnlockAmount = "RewardUnlockAmount";
  static constexpr const char* kRewardContents = "RewardContents";
  static constexpr const char* kQuillmarInfo = "QuillmarInfo";
  static constexpr const char* kCloseRewardInfo = "CloseRewardInfo";
  static constexpr const char* kHeroInfo = "HeroInfo";
  static constexpr const char* kHeroName = "HeroName";
  static constexpr const char* kHeroLore = "HeroLore";
  static constexpr const char* kCloseHeroInfo = "CloseHeroInfo";
  static constexpr const char* kArenaInfo = "ArenaInfo";
  static constexpr const char* kTabSkills = "TabSkills";
  static constexpr const char* kTabItems = "TabItems";
  static constexpr const char* kTabLore = "TabLore";
  static constexpr const char* kTabInformation = "TabInformation";
  static constexpr const char* kPanelSkills = "PanelSkills";
  static constexpr const char* kPanelLore = "PanelLore";
  static constexpr const char* kPanelInformation = "PanelInformation";
  static constexpr const char* kLoreText = "LoreText";
  static constexpr const char* kInformationText = "InformationText";
  static constexpr const char* kCloseArenaInfo = "CloseArenaInfo";
  // Inside each slot.
  static constexpr const char* kSlotButton = "Button";
  // Short texts such as "Name" and "Level" recur in each slot, so they single out a control only
  // when the search starts at one slot's object, not at the section's root.
  static constexpr const char* kSlotName = "Name";
  static constexpr const char* kSlotUnlock = "Unlock";
  static constexpr const char* kSlotLevel = "Level";
  static constexpr const char* kSlotNode = "Node";
};

// The road's node pictures and bar looks.
struct ProgressionSprites {
  // These three pictures correspond to three of the four SlotState values; UNLOCKED has none, and
  // SetSlotState gives it no look either. SetSlotState sets no picture for a locked node, so a
  // locked look has to be on the node beforehand.
  static constexpr const char* kNodeLocked = "road_node_locked";
  static constexpr const char* kNodeClaimable = "road_node_claimable";
  static constexpr const char* kNodeClaimed = "road_node_claimed";
  static constexpr const char* kClaimHighlighted = "road_claim_highlighted";
  static constexpr const char* kClaimPlain = "road_claim_plain";
};

// Both arguments are references, so the caller must already have a root object and filled
// services. Nothing is returned: whatever is built has to be reached through `root`.
void BuildProgressionSection(engine::Object& root, const PopupProgressionServices& services);

}  // namespace menus
