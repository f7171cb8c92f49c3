// The power choice's part of the raid screen: the three offered item cards
// with their prompts, the row of the player's heroes that takes the chosen
// power (set up as the offer opens), the flip buttons between cards and
// arena, the small first offer's extra panel and the panel of the
// opponent's chosen power.
#pragma once

namespace engine {
class Object;
}

namespace fight {

class ItemVisualizationManager;
struct ItemVisualizationServices;
struct RaidWidget;
struct RaidWidgetSeats;

struct ItemVisualizationControls {
  static constexpr const char* kItems = "Items";
  static constexpr const char* kPowersUI = "PowersUI";
  static constexpr const char* kItemCard = "ItemCard";
  static constexpr const char* kTexts = "Texts";
  static constexpr const char* kChoosePower = "ChoosePower";
  static constexpr const char* kChoosePowerTarget = "ChoosePowerTarget";
  static constexpr const char* kSingleOffer = "SingleOffer";
  static constexpr const char* kShowArena = "ShowArena";
  static constexpr const char* kShowItems = "ShowItems";
  static constexpr const char* kEnemyChosen = "EnemyChosen";
  static constexpr const char* kOpening = "Opening";
  static constexpr const char* kTargetRow = "TargetRow";
  static constexpr const char* kPortrait = "Portrait";  // + the slot
};

// The hero slots of the target row.
inline constexpr int kTargetRowSlots = 3;
// The item cards' horizontal spacing at the reference screen.
inline constexpr float kItemCardSpacing = 420.0f;
// How long the opponent's chosen power stays on screen after it arrived.
inline constexpr float kEnemyChoiceHoldSeconds = 1.6f;

// The part under `parent`; its manager, handed `services`, is on its root.
ItemVisualizationManager& BuildItemVisualizationLayout(engine::Object& parent,
                                                       const ItemVisualizationServices& services);
// The same part on `root` (a template's root), which gets the manager.
ItemVisualizationManager& FillItemVisualizationLayout(engine::Object& root, const ItemVisualizationServices& services);

// The power choice, among the main powers. Its manager's services (the
// fight's controller among them) are of rooms above the widgets' seats, so
// each copy finds them in its engine as it is filled.
RaidWidget PowerChoiceWidget(const RaidWidgetSeats& seats);

}  // namespace fight
