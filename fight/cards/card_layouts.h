// The card templates: one per kind of skill card a screen shows (fight
// hand, timeline, mulligan, combat log, menus, results summary, image
// exporter, skill book slot, reward), the large tooltip card for desktop
// and phone, the keyword effect card, and the small skill widgets of the
// menus (progression bar, next-level description, upgrade lines, tracking
// slot, vanity orbs reward). Each is laid out at the 1920 × 1080 reference
// and registered in the engine's template store under its address; a
// screen instantiates the one it needs. The names of their controls are
// the members of `CardControls`.
#pragma once

namespace engine {
class Engine;
}

namespace fight {

struct CardTemplates {
  static constexpr const char* kHandCard = "Cards/HandCard";
  static constexpr const char* kTimelineCard = "Cards/TimelineCard";
  static constexpr const char* kMulliganCard = "Cards/MulliganCard";
  static constexpr const char* kCombatLogCard = "Cards/CombatLogCard";
  static constexpr const char* kMenuCard = "Cards/MenuCard";
  static constexpr const char* kSummaryCard = "Cards/SummaryCard";
  static constexpr const char* kExportCard = "Cards/ExportCard";
  static constexpr const char* kSkillSlotCard = "Cards/SkillSlotCard";
  static constexpr const char* kRewardCard = "Cards/RewardCard";
  static constexpr const char* kLargeCard = "Cards/LargeCard";
  static constexpr const char* kLargeCardMobile = "Cards/LargeCardMobile";
  static constexpr const char* kEffectCard = "Cards/EffectCard";
  static constexpr const char* kSpellProgression = "Cards/SpellProgression";
  static constexpr const char* kNextLevelDescription = "Cards/NextLevelDescription";
  static constexpr const char* kUpgradeInfo = "Cards/UpgradeInfo";
  static constexpr const char* kTrackingSlot = "Cards/TrackingSlot";
  static constexpr const char* kVanityOrbsReward = "Cards/VanityOrbsReward";
};

struct CardControls {
  // The face.
  static constexpr const char* kTrail = "Trail";
  static constexpr const char* kPicture = "Picture";
  static constexpr const char* kMask = "Mask";
  static constexpr const char* kInnerVfx = "InnerVFX";
  static constexpr const char* kFrame = "Frame";
  static constexpr const char* kManaGlow = "ManaGlow";
  static constexpr const char* kManaGem = "ManaGem";
  static constexpr const char* kManaCost = "ManaCost";
  static constexpr const char* kInstant = "Instant";
  static constexpr const char* kCombatValue = "CombatValue";
  static constexpr const char* kSecondCombatValue = "SecondCombatValue";
  static constexpr const char* kBadgeBackground = "Background";
  static constexpr const char* kBadgeText = "Text";
  static constexpr const char* kName = "Name";
  static constexpr const char* kLevel = "Level";
  static constexpr const char* kLevelText = "LevelText";
  static constexpr const char* kMarker = "Marker";
  static constexpr const char* kDescription = "Description";
  static constexpr const char* kCollectible = "Collectible";
  static constexpr const char* kCollectibleNumber = "CollectibleNumber";
  static constexpr const char* kRuneSlot = "RuneSlot";
  static constexpr const char* kRuneImage = "RuneImage";
  static constexpr const char* kKeywords = "Keywords";
  static constexpr const char* kKeywordsFrame = "KeywordsFrame";
  static constexpr const char* kTooltips = "Tooltips";
  static constexpr const char* kGamepadSelector = "GamepadSelector";
  static constexpr const char* kDetailsButton = "Details";
  // The large card.
  static constexpr const char* kPlayableGlow = "PlayableGlow";
  static constexpr const char* kComboVfx = "ComboVFX";
  // The fight hand's card: its flying copy and its animations.
  static constexpr const char* kAnimatedCard = "AnimatedCard";
  static constexpr const char* kReleaseAnimation = "ReleaseAnimation";
  static constexpr const char* kUltimateDrawAnimation = "UltimateDrawAnimation";
  static constexpr const char* kDiscardAnimation = "DiscardAnimation";
  // The played card of the timeline.
  static constexpr const char* kCancelSkill = "CancelSkill";
  static constexpr const char* kSwapSkill = "SwapSkill";
  static constexpr const char* kComboActive = "ComboActive";
  static constexpr const char* kComboMissing = "ComboMissing";
  static constexpr const char* kShake1 = "Shake1";
  static constexpr const char* kShake2 = "Shake2";
  // The mulligan card.
  static constexpr const char* kHighlight = "Highlight";
  static constexpr const char* kConfirmButton = "ConfirmButton";
  static constexpr const char* kSelectedSequence = "SelectedSequence";
  static constexpr const char* kDiscardedSequence = "DiscardedSequence";
  static constexpr const char* kLevelBanner = "LevelBanner";
  static constexpr const char* kLevelNumber = "LevelNumber";
  static constexpr const char* kEffectColumn = "EffectColumn";
  static constexpr const char* kEffectCards = "EffectCards";
  // The effect card.
  static constexpr const char* kEffectIcon = "Icon";
  static constexpr const char* kEffectTitle = "Title";
  static constexpr const char* kEffectDescription = "Explanation";
  // The reward card and the progression bar.
  static constexpr const char* kCard = "Card";
  static constexpr const char* kNew = "New";
  static constexpr const char* kUpgradeable = "Upgradeable";
  static constexpr const char* kProgressBar = "ProgressBar";
  static constexpr const char* kBarBackground = "BarBackground";
  static constexpr const char* kBarFill = "BarFill";
  static constexpr const char* kBarFx = "BarFx";
  static constexpr const char* kBarText = "BarText";
  static constexpr const char* kUpgradeArrow = "UpgradeArrow";
  static constexpr const char* kUnlocking = "Unlocking";
  // The next-level description.
  static constexpr const char* kNextLevel = "NextLevel";
  static constexpr const char* kUpgradeButton = "UpgradeButton";
  static constexpr const char* kMaxUpgradeButton = "MaxUpgradeButton";
  static constexpr const char* kUpgradeButtonText = "UpgradeButtonText";
  // The upgrade lines.
  static constexpr const char* kLines = "Lines";
  static constexpr const char* kLinesTitle = "Title";
  static constexpr const char* kLine = "Line";
  static constexpr const char* kLineIcon = "Icon";
  static constexpr const char* kLineAmount = "Amount";
  static constexpr const char* kLineNew = "New";
  static constexpr const char* kCondition = "Condition";
  // The tracking slot and the vanity orbs reward.
  static constexpr const char* kTrackingText = "TrackingText";
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kAmount = "Amount";
  static constexpr const char* kOrb = "Orb";
  static constexpr const char* kSkillName = "SkillName";
};

// How many line slots the upgrade list has.
inline constexpr int kUpgradeInfoLineSlots = 5;
// How many effect cards the large card's column holds before it grows.
inline constexpr int kLargeCardPooledEffectCards = 2;

// Registers every card template once per engine, each kind handed its
// services from the engine's seats (`FindCardSeats`), found once here.
void RegisterCardTemplates(engine::Engine& engine);

}  // namespace fight
