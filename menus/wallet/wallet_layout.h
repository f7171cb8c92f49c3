// The WALLET popup's layout: a window with its title, back and marketplace
// buttons, the empty text, the clear-all (trash) button and a scrolling
// list of lines, each built from the line template.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace menus {

struct SlotWalletAssetServices;

struct WalletControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kBack = "BackButton";
  static constexpr const char* kMarketplace = "MarketplaceButton";
  static constexpr const char* kTrash = "Trash";
  static constexpr const char* kClear = "ClearButton";
  static constexpr const char* kEmpty = "NoNotifications";
  static constexpr const char* kList = "List";
  static constexpr const char* kContent = "Content";
  static constexpr const char* kHeader = "Header";
  static constexpr const char* kSlotTemplate = "SlotTemplate";
  // Parts of a line.
  static constexpr const char* kSlotButton = "SlotButton";
  static constexpr const char* kAssetName = "AssetName";
  static constexpr const char* kDate = "Date";
  static constexpr const char* kAddedSold = "AddedSold";
  static constexpr const char* kHeroImage = "HeroImage";
  static constexpr const char* kSkillImage = "SkillImage";
  static constexpr const char* kGradient = "Gradient";
  static constexpr const char* kFrame = "Frame";
};

// The name of the list's line `index` (0 for the newest).
std::string WalletSlotName(int index);

// `lines`: what the wallet's lines use.
void BuildWalletPopupLayout(engine::Object& root, const SlotWalletAssetServices& lines);

}  // namespace menus
