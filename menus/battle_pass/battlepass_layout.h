// The BATTLEPASS popup's layout: the battle pass screen with its title and
// season line, experience bar, the scrolling track (paying track above,
// free track below, the fill between), the go-to-slot buttons, the quests,
// upgrade, information and battle-to-master buttons, the two panels, and
// the templates the tracks are made from.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

struct PopupBattlepassServices;

struct BattlepassControls {
  static constexpr const char* kTitle = "BattlepassTitle";
  static constexpr const char* kSeason = "BattlepassSeason";
  static constexpr const char* kEndsIn = "BattlepassEndsIn";
  static constexpr const char* kBack = "BackButton";
  static constexpr const char* kExperienceBar = "ExperienceBar";
  static constexpr const char* kExperienceText = "ExperienceText";
  static constexpr const char* kQuests = "QuestsButton";
  static constexpr const char* kUpgrade = "UpgradeButton";
  static constexpr const char* kInfo = "InfoButton";
  static constexpr const char* kBattleToMaster = "BattleToMasterButton";
  static constexpr const char* kTrack = "Track";
  static constexpr const char* kContent = "Content";
  static constexpr const char* kPayingTrack = "PayingTrack";
  static constexpr const char* kFreeTrack = "FreeTrack";
  static constexpr const char* kTrackFill = "TrackFill";
  static constexpr const char* kLeftGoTo = "LeftGoTo";
  static constexpr const char* kRightGoTo = "RightGoTo";
  static constexpr const char* kGoToPress = "Press";
  static constexpr const char* kGoToLevel = "Level";
  static constexpr const char* kGoToIcon = "Icon";
  static constexpr const char* kInfoPanel = "InfoPanel";
  static constexpr const char* kInfoClose = "CloseInfo";
  static constexpr const char* kQuestsTab = "QuestsTab";
  static constexpr const char* kVanityTab = "VanityTab";
  static constexpr const char* kPurchaseTab = "PurchaseTab";
  static constexpr const char* kQuestsPage = "QuestsPage";
  static constexpr const char* kVanityPage = "VanityPage";
  static constexpr const char* kPurchasePage = "PurchasePage";
  static constexpr const char* kMasterPanel = "BattleToMasterPanel";
  static constexpr const char* kMasterClose = "CloseBattleToMaster";
  // Parts of a reward slot.
  static constexpr const char* kTap = "Tap";
  static constexpr const char* kRewards = "Rewards";
  static constexpr const char* kLevel = "Level";
  static constexpr const char* kExperienceIcon = "ExperienceIcon";
  static constexpr const char* kPayToAdvance = "PayToAdvance";
  static constexpr const char* kPayToAdvanceCost = "Cost";
  static constexpr const char* kNode = "Node";
  // Parts of a reward's visual.
  static constexpr const char* kTier = "Tier";
  static constexpr const char* kName = "Name";
  static constexpr const char* kPicture = "Picture";
  static constexpr const char* kFrame = "Frame";
  static constexpr const char* kHero = "Hero";
  static constexpr const char* kHeroFrame = "HeroFrame";
  static constexpr const char* kClaimed = "Claimed";
  static constexpr const char* kLocked = "Locked";
  static constexpr const char* kMainGlow = "MainGlow";
  static constexpr const char* kSecondaryGlow = "SecondaryGlow";
  static constexpr const char* kClaimEffect = "ClaimEffect";
  // Parts of the cyclic slot.
  static constexpr const char* kCyclicSlot = "CyclicSlot";
  static constexpr const char* kCyclicInfo = "Info";
};

// The column pitch of the track: a slot's width and the tracks' spacing.
inline constexpr float kBattlepassSlotWidth = 200.0f;
inline constexpr int kBattlepassTrackSpacing = 20;
inline constexpr int kBattlepassTrackPadding = 20;

// The name of a slot on the paying or the free track ("PayingSlot3").
std::string BattlepassSlotName(bool paying, int index);

void BuildBattlepassPopupLayout(engine::Object& root, const PopupBattlepassServices& services);

}  // namespace menus
