// The power card templates: the flat power card (tooltip, item choice,
// enemy item, item details, starter assignment), the item choice card that
// carries one, the 3D power card and the hero portrait of a choice. Each is
// laid out at the 1920 × 1080 reference and registered under its address;
// the names of their controls are the members of `PowerCardControls`.
#pragma once

namespace engine {
class Engine;
}

namespace fight {

struct PowerCardTemplates {
  static constexpr const char* kPowerCard = "Cards/PowerCard";
  static constexpr const char* kItemCard = "Cards/ItemCard";
  static constexpr const char* kPowerCard3D = "Cards/PowerCard3D";
  static constexpr const char* kHeroPortrait = "Cards/HeroPortrait";
};

// The 3D card's animator: its states, and its bools by the same names.
struct PowerCard3DStates {
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kHover = "Hover";
  static constexpr const char* kClick = "Click";
  static constexpr const char* kChosen = "Chosen";
  static constexpr const char* kDiscarded = "Discarded";
};

struct PowerCardControls {
  // The 3D card's collider on the UI layer, under its body.
  static constexpr const char* kBody = "Body";
  static constexpr const char* kHitArea = "HitArea";
  // The flat card.
  static constexpr const char* kRarity = "Rarity";
  static constexpr const char* kFrame = "Frame";
  static constexpr const char* kDesktop = "Desktop";
  static constexpr const char* kMobile = "Mobile";
  static constexpr const char* kName = "Name";
  static constexpr const char* kDescription = "Description";
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kKeywords = "Keywords";
  static constexpr const char* kKeywordsFrame = "KeywordsFrame";
  static constexpr const char* kColumn = "Column";
  static constexpr const char* kEffectCards = "EffectCards";
  static constexpr const char* kDetails = "Details";
  // The item choice card.
  static constexpr const char* kRoot = "Root";
  static constexpr const char* kCard = "Card";
  static constexpr const char* kPowerChoices = "PowerChoices";
  static constexpr const char* kPortrait = "Portrait";
  static constexpr const char* kSelectedHighlight = "SelectedHighlight";
  static constexpr const char* kChosenHighlight = "ChosenHighlight";
  static constexpr const char* kSelectedSequence = "SelectedSequence";
  static constexpr const char* kDiscardedSequence = "DiscardedSequence";
  static constexpr const char* kOpenSequence = "OpenSequence";
  // The hero portrait.
  static constexpr const char* kHighlight = "Highlight";
  static constexpr const char* kSprite = "Sprite";
  static constexpr const char* kBorder = "Border";
  // The 3D card.
  static constexpr const char* kPicture = "Picture";
  static constexpr const char* kPictureMobile = "PictureMobile";
  static constexpr const char* kFrameMobile = "FrameMobile";
  static constexpr const char* kCanvasDesktop = "CanvasDesktop";
  static constexpr const char* kCanvasMobile = "CanvasMobile";
  static constexpr const char* kCanvasInteractable = "CanvasInteractable";
  static constexpr const char* kHoverHighlight = "HoverHighlight";
  static constexpr const char* kCommonGem = "CommonGem";
  static constexpr const char* kRareGem = "RareGem";
  static constexpr const char* kEpicGem = "EpicGem";
  static constexpr const char* kLegendaryGem = "LegendaryGem";
};

// The flat card's size at the reference screen.
inline constexpr float kPowerCardWidth = 300.0f;
inline constexpr float kPowerCardHeight = 420.0f;
// How many hero portraits a choice card holds.
inline constexpr int kChoicePortraits = 3;

// Registers the power card templates once per engine, each handed its
// services from the engine's seats.
void RegisterPowerCardTemplates(engine::Engine& engine);

}  // namespace fight
