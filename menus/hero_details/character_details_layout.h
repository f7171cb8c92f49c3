// The hero details' layout (the CHARACTER_DETAILS popup): the header with
// the hero's name and the close control; the hero column with level,
// rarity, edition, collectible number, the equipped-skill slots, the
// ultimate card, the stats visor and the panel buttons; the skins column
// with its three rows of tiles, the where-to-get and mint buttons; the lore,
// information, tracked-statistics, perks and level-up side panels; the
// parts the hero details tour lifts. Control names are in
// `CharacterDetailsControls`.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupCharacterDetailsServices;

struct CharacterDetailsControls {
  static constexpr const char* kTitle = "Header/Title";
  static constexpr const char* kClose = "CloseButton";
  static constexpr const char* kRotator = "HeroRotator";
  static constexpr const char* kLevel = "HeroPanel/Level";
  static constexpr const char* kRarity = "HeroPanel/Rarity";
  static constexpr const char* kEdition = "HeroPanel/Edition";
  static constexpr const char* kVariantName = "HeroPanel/VariantName";
  static constexpr const char* kCollectibleId = "HeroPanel/CollectibleId";
  static constexpr const char* kCollectibleText = "HeroPanel/CollectibleId/Number";
  static constexpr const char* kInfo = "InfoButton";
  static constexpr const char* kSkillbook = "SkillbookButton";
  static constexpr const char* kLore = "LoreButton";
  static constexpr const char* kTracking = "TrackingButton";
  static constexpr const char* kPerks = "PerksButton";
  static constexpr const char* kLevelUp = "LevelUpButton";
  static constexpr const char* kRecommend = "RecommendButton";
  static constexpr const char* kSkillSlot = "SkillSlot";  // + index
  static constexpr const char* kUltimate = "Ultimate";
  static constexpr const char* kStats = "Stats";
  static constexpr const char* kPerksVisor = "PerksVisor";
  static constexpr const char* kPerkSlot = "PerkSlot";  // + index, in the perks visor
  static constexpr const char* kMasterySlot = "PerksVisor/MasterySlot";
  static constexpr const char* kOwnedRow = "Skins/Owned";
  static constexpr const char* kUnlockedRow = "Skins/Unlocked";
  static constexpr const char* kLockedRow = "Skins/Locked";
  static constexpr const char* kShop = "ShopButton";
  static constexpr const char* kShopText = "ShopButton/Caption";
  static constexpr const char* kMarketplace = "MarketplaceButton";
  static constexpr const char* kMint = "MintButton";
  static constexpr const char* kMintText = "MintButton/Caption";
  static constexpr const char* kSelectSkin = "SelectSkinButton";
  static constexpr const char* kLorePanel = "LorePanel";
  static constexpr const char* kInfoPanel = "HeroInfoPanel";
  static constexpr const char* kTrackingPanel = "TrackingPanel";
  static constexpr const char* kPerksPanel = "PerksPanel";
  static constexpr const char* kLevelUpPanel = "LevelUpPanel";
  // The equipped-skill slots' row, which the hero details tour lifts.
  static constexpr const char* kDeck = "Deck";
  // The tour's drag over the skins and its messages and hint.
  static constexpr const char* kHeroDragOrigin = "HeroDragOrigin";
  static constexpr const char* kHeroDragEnd = "HeroDragEnd";
  static constexpr const char* kClickToContinue = "ClickToContinue";
  // A skin tile's parts.
  static constexpr const char* kTileName = "Name";
  static constexpr const char* kTileCost = "Cost";
  static constexpr const char* kTileLevel = "Level";
  static constexpr const char* kTileCopies = "Copies";
  static constexpr const char* kTileBadge = "Collectible";
};

// The sorting order the hero details tour lifts a part to: above the
// tutorial's dialogue panel.
inline constexpr int kTourLiftSortingOrder = 45;

// The hero details on `root`, handed `services`, which the perks panel's
// widgets take their part of.
void BuildCharacterDetailsLayout(engine::Object& root, const PopupCharacterDetailsServices& services);

}  // namespace menus
