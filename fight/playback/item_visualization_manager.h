// `ItemVisualizationManager`: the fight screen's power choice. It shows up
// to three offered item cards over the dimmed arena, lets the player flip
// between the cards and the arena, closes the choice again, shows the power
// the opponent chose, and loads a 3D power card's picture before setting it.
// The raid screen places it and finds it (`RaidUIManager::PowerChoice`);
// it fills the power offer's slot while it lives.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/links/power_offer_links.h"
#include "sim/records/power.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class MemoryManager;
class PowerDef;

namespace engine {
class Engine;
}

namespace ui {
class UIAnimationHandler;
}

namespace fight {

class ChosenEnemyItemHandler;
class GameManager;
class ItemCardHandler;
class PowerCard3DHandler;
class RaidUIManager;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct ItemVisualizationManagerRefs : ui::kit::Refs<ItemVisualizationManagerRefs> {
  engine::Ref<engine::Object> m_ContainerTexts;
  engine::Ref<engine::Object> m_TextChoosePower;
  engine::Ref<engine::Object> m_TextChoosePowerTarget;
  engine::Ref<engine::Object> m_ContainerPowersUI;
  engine::Ref<engine::Object> m_TutorialSingleOfferContainer;
  engine::Ref<ChosenEnemyItemHandler> m_PowerEnemyChosen;
  // The offer's slots, index = slot id; the scene gives three.
  std::vector<engine::Ref<ItemCardHandler>> m_ItemCards;
  engine::Ref<ui::UIAnimationHandler> m_AnimatorSequencer;
  engine::Ref<engine::Object> m_ShowArenaButton;
  engine::Ref<engine::Object> m_ShowItemsButton;
  // The fight's 3D power cards, made interactable when an offer opens.
  std::vector<engine::Ref<PowerCard3DHandler>> m_PowerCards3D;

  // The fight screen hands its 3D power cards over once both are built.
  static constexpr std::array kOptional{std::string_view("m_PowerCards3D")};
};

// What the power choice uses of the rest of the game, handed in where its
// widget is filled (`FindItemVisualizationServices`).
struct ItemVisualizationServices : ui::kit::Services<ItemVisualizationServices> {
  // The seat of the power offer, which it takes while it lives.
  Slot<PowerOfferLinks>* m_Seat = nullptr;
  // The fight's controller: its screen and its autoplay.
  ui::kit::Source<GameManager> m_Game;
  // The memory manager that loads a 3D card's picture.
  ui::kit::Source<MemoryManager> m_Memory;
};

class ItemVisualizationManager : public engine::Component,
                                 public fight::PowerOfferLinks,
                                 public ItemVisualizationManagerRefs,
                                 public ItemVisualizationServices {
 public:
  // How long the offer stays untouchable after it opened.
  static constexpr float kOpenSeconds = 2.0f;

  explicit ItemVisualizationManager(const ItemVisualizationServices& services = {});
  ItemVisualizationManager(const ItemVisualizationManager&) = default;

  bool m_ShowingItems = false;
  bool m_EnemyChosenAnimPlaying = false;
  bool m_PowerChoiceOpen = false;

  // The item visualisation of that fight's screen; none without one.
  static ItemVisualizationManager* OfFight(const GameManager& game);
  // The power choice the screen placed, found through its registration;
  // null when not placed.
  static ItemVisualizationManager* OnScreen(const RaidUIManager& screen);

  void OnCreate() override;
  void OnDestroyed() override;

  engine::Task SetupAndShowItemCards(std::vector<Raid::Power> powers, bool tutorialSingleOffer) override;
  engine::Task ShowEnemyChosenItem(std::string powerDefId);
  void DelayItemCardSetup(PowerCard3DHandler& card, const PowerDef& power) override;
  void ShowPowersUI(bool show);
  void HidePowerCards() override;
  void OnShowItemsButtonClicked();
  void OnPowerEnemyChosenAnimEnd() { m_EnemyChosenAnimPlaying = false; }
  void SetItemsVisibility(bool visible, bool flag);
  void SetPowerCardsInteractability(bool interactable) override;
  void Stop3DPowersHovering(const PowerCard3DHandler* except) override;
  void Stop3DPowersSelecting() override;

  // fight::PowerOfferLinks
  const std::vector<engine::Ref<ItemCardHandler>>& OfferedCards() const override { return m_ItemCards; }
  ItemCardHandler* Card(std::size_t slot) const override;
  void ShowChoosePowerText(bool shown) override;
  void ShowChoosePowerTargetText(bool shown) override;

 private:
  engine::Task LoadThenSetImage(engine::Ref<PowerCard3DHandler> card, const PowerDef* power);
  RaidUIManager* Screen() const;
};

// The power choice's services as the engine holds them.
ItemVisualizationServices FindItemVisualizationServices(engine::Engine& engine);

}  // namespace fight
