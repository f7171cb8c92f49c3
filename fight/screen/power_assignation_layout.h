// The starter power assignment's part of the fight screen: the offer of
// draggable power cards, a panel per hero with its portrait and its three
// equipped-power slots, and the Ready button.
#pragma once

namespace engine {
class Object;
}

namespace fight {

class PowerAssignationManager;
struct PowerAssignationServices;

struct PowerAssignationControls {
  static constexpr const char* kRoot = "PowerAssignation";
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kOffer = "Offer";
  static constexpr const char* kCard = "StarterCard";
  static constexpr const char* kHero = "Hero";
  static constexpr const char* kPortrait = "Portrait";
  static constexpr const char* kHighlight = "Highlight";
  static constexpr const char* kSlot = "Slot";
  static constexpr const char* kIcon = "Icon";
  static constexpr const char* kDelete = "Delete";
  static constexpr const char* kReady = "Ready";
  static constexpr const char* kConfirm = "OnConfirmButtonClicked";
};

// How many cards the offer can show.
inline constexpr int kStarterOfferCards = 5;

// The step's manager and cards take the services the fight screen's build
// hands in.
PowerAssignationManager& BuildPowerAssignationLayout(engine::Object& parent, const PowerAssignationServices& services);

}  // namespace fight
