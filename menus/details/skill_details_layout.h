// The skill details popup's layout: the large card with its level, owner
// and ultimate on the left; the tab row and its containers on the right
// (the upgrade panel with the next level and the price, cosmetics,
// statistics, mint, craft, the maxed card); the close button, the tap area
// that moves an animation on, and the tutorial highlight.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct SkillDetailsServices;

struct SkillDetailsControls {
  static constexpr const char* kClose = "Close";
  static constexpr const char* kCard = "Card";
  static constexpr const char* kLevel = "Level";
  static constexpr const char* kHeroOwner = "HeroOwner";
  static constexpr const char* kUltimate = "Ultimate";
  static constexpr const char* kUltimateBar = "Ultimate/Bar";
  static constexpr const char* kUltimateText = "Ultimate/Percent";
  static constexpr const char* kUltimateSpeed = "Ultimate/Speed";
  static constexpr const char* kCopies = "CardColumn/Copies";
  static constexpr const char* kBuy = "CardColumn/Buy";
  static constexpr const char* kRunes = "Runes";
  static constexpr const char* kPreviewMax = "PreviewMax";
  static constexpr const char* kCardBackground = "CardColumn/CardBackground";
  static constexpr const char* kInfo = "SkillInfo";
  // The tab row.
  static constexpr const char* kTabs = "Tabs";
  static constexpr const char* kUpgradeTab = "Tabs/Upgrade";
  static constexpr const char* kCosmeticsTab = "Tabs/Cosmetics";
  static constexpr const char* kTrackingTab = "Tabs/Tracking";
  static constexpr const char* kMintTab = "Tabs/Mint";
  // The containers.
  static constexpr const char* kUpgradeContainer = "UpgradeContainer";
  static constexpr const char* kCosmeticsContainer = "CosmeticsContainer";
  static constexpr const char* kTrackingContainer = "TrackingContainer";
  static constexpr const char* kMintContainer = "MintContainer";
  static constexpr const char* kCraftContainer = "CraftContainer";
  static constexpr const char* kMaxContainer = "MaxContainer";
  // Inside the upgrade container.
  static constexpr const char* kNextLevel = "NextLevel";
  static constexpr const char* kUpgradeButton = "NextLevel/UpgradeButton";
  static constexpr const char* kMaxUpgradeButton = "NextLevel/MaxUpgradeButton";
  static constexpr const char* kProgress = "Progress";
  static constexpr const char* kProgressText = "Progress/Text";
  static constexpr const char* kCurrencies = "Currencies";
  static constexpr const char* kUpgradeInfo = "UpgradeInfo";
  static constexpr const char* kTrackingLines = "TrackingContainer/Lines";
  static constexpr const char* kMint = "MintContainer/Mint";
  static constexpr const char* kMintText = "MintContainer/Mint/Text";
  static constexpr const char* kCraft = "CraftContainer/Craft";
  static constexpr const char* kSkipAnim = "SkipAnim";
  static constexpr const char* kTutorial = "Tutorial";
};

// The skill details on `root`, handed `services` (their tabs' part too).
void BuildSkillDetailsLayout(engine::Object& root, const SkillDetailsServices& services);

}  // namespace menus
