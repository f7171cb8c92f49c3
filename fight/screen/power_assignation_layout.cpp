/*
 * Builds the starter power step as an inactive tree and connects its parts. The manager is created
 * before the cards and panels because they keep a handle to it, and it in turn collects their
 * handlers in the order they are built. Handles not bound here, such as a card's rect and canvas,
 * are found by the card on its own object. Cards and slots start without a power; their own
 * `Setup` methods fill them later.
 */
#include "fight/screen/power_assignation_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/cards/power_handler.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/screen/draggable_power_card_handler.h"
#include "fight/screen/equipped_power_slot_handler.h"
#include "fight/screen/hero_powers_assignation_handler.h"
#include "fight/screen/power_assignation_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {

namespace {

using C = PowerAssignationControls;
namespace kit = ui::kit;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr float kCardScale = 0.6f;
constexpr engine::Vec2 kPanel{420.0f, 260.0f};
constexpr float kSlotSize = 96.0f;
constexpr engine::Color kSlotColour{0.08f, 0.08f, 0.1f, 0.9f};
constexpr engine::Color kPanelColour{0.14f, 0.14f, 0.2f, 0.92f};

// Builds one empty slot and passes its handler back through `made`. Slots are 130 apart and 96
// wide, which leaves 34 between neighbours: index 0 is at x -130, 1 at 0 and 2 at 130.
void Slot(engine::Object& panel, int index, PowerAssignationManager& manager, EquippedPowerSlotHandler*& made) {
  engine::Object& slot = kit::Panel(panel, std::string(C::kSlot) + std::to_string(index),
                                    {-130.0f + 130.0f * static_cast<float>(index), -60.0f}, {kSlotSize, kSlotSize});
  slot.Add<engine::Image>().SetColor(kSlotColour);
  auto& handler = slot.Add<EquippedPowerSlotHandler>();
  handler.m_Manager = &manager;
  engine::Image& icon = kit::Image(slot, C::kIcon, {0.0f, 0.0f}, {kSlotSize - 12.0f, kSlotSize - 12.0f});
  // The image is disabled, not its object, which also carries the power and tooltip handlers.
  // `EquippedPowerSlotHandler::Setup` switches it on when a power is placed.
  icon.SetEnabled(false);
  auto& power = icon.GetObject().Add<PowerHandler>();
  power.m_ImageIcon = &icon;
  // Resting the pointer on a placed power shows its card.
  auto& tooltip = icon.GetObject().Add<ui::TooltipHandler>();
  tooltip.m_CanShow = true;
  power.m_TooltipHandler = &tooltip;
  handler.m_PowerHandler = &power;
  engine::Image& remove = kit::Image(slot, C::kDelete, {0.0f, 0.0f}, {kSlotSize, kSlotSize});
  remove.SetColor(kit::palette::kCancel.WithAlpha(0.5f));
  // The mark lies over the icon and leaves the pointer to it and its tooltip.
  remove.SetRaycastTarget(false);
  remove.SetEnabled(false);
  handler.m_ContainerDeleteVisuals = &remove;
  made = &handler;
}

// Panels stand 520 apart and are 420 wide, so 100 stays free between them: positions 0, 1 and 2
// lie at x -520, 0 and 520.
void HeroPanel(engine::Object& parent, int position, PowerAssignationManager& manager) {
  engine::Object& panel = kit::Panel(parent, std::string(C::kHero) + std::to_string(position),
                                     {-520.0f + 520.0f * static_cast<float>(position), -300.0f}, kPanel);
  panel.Add<engine::Image>().SetColor(kPanelColour);
  // Cards are dropped on the objects of this layer.
  panel.SetLayer(SkillChosenHandler::kBackgroundSkillsLayer);
  auto& hero = panel.Add<HeroPowersAssignationHandler>();
  hero.m_Manager = &manager;
  hero.m_HeroSlot = position;
  // Sixteen units larger than the panel each way, so it shows as a rim of 8 around it.
  engine::Image& highlight = kit::Image(panel, C::kHighlight, {0.0f, 0.0f}, {kPanel.x + 16.0f, kPanel.y + 16.0f});
  highlight.SetColor(kit::palette::kHighlight.WithAlpha(0.35f));
  highlight.SetRaycastTarget(false);
  // Here the whole object is switched, because `SetHighlight` works on the object's active state
  // and not on the image.
  highlight.GetObject().SetActive(false);
  hero.m_HighlightContainer = &highlight.GetObject();
  engine::Image& portrait = kit::Image(panel, C::kPortrait, {0.0f, 60.0f}, {110.0f, 110.0f});
  // Leaves the pointer to the panel behind it, which is the object a drop looks for.
  portrait.SetRaycastTarget(false);
  hero.m_HeroImage = &portrait;
  // The panels are built for positions 0, 1 and 2 in turn, so handlers are appended in position
  // order.
  manager.m_HeroHandlers.emplace_back(&hero);
  PowerAssignationManager::SlotHandlers& slots = manager.SlotHandlersOf(position);
  for (int i = 0; i < 3; ++i) {
    EquippedPowerSlotHandler* slot = nullptr;
    Slot(panel, i, manager, slot);
    // The place in this array matches the number in the slot object's name, 0 to 2 from left to
    // right.
    slots[static_cast<std::size_t>(i)] = slot;
  }
}

}  // namespace

PowerAssignationManager& BuildPowerAssignationLayout(engine::Object& parent, const PowerAssignationServices& services) {
  engine::Engine& engine = parent.GetEngine();
  // Has to precede the template lookup below, whose result is dereferenced without a check.
  RegisterCardTemplates(engine);
  engine::Object& root = kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, kScreen);
  kit::Image(root, "Background", {0.0f, 0.0f}, kScreen).SetColor(kit::palette::kDim.WithAlpha(0.72f));
  auto& manager = root.Add<PowerAssignationManager>(services);
  engine::Label& title =
      kit::Label(root, C::kTitle, "GAMEPLAY/TID_GIVE_STARTER_POWERS", {0.0f, 460.0f}, {1200.0f, 70.0f});
  title.SetFontSize(44.0f);
  title.SetAlignment(engine::TextAlign::Center);
  engine::Object& offer = kit::Panel(root, C::kOffer, {0.0f, 160.0f}, {1800.0f, 300.0f});
  const engine::Object* cardTemplate = engine.GetTemplates().Get(PowerCardTemplates::kPowerCard);
  for (int i = 0; i < kStarterOfferCards; ++i) {
    engine::Object& card = engine.Instantiate(*cardTemplate, &offer);
    card.SetName(std::string(C::kCard) + std::to_string(i));
    // Five cards at steps of 340 are centred on the offer: -680, -340, 0, 340 and 680. Changing
    // `kStarterOfferCards` alone would put the row off centre.
    if (auto* rect = card.Get<engine::RectNode>())
      rect->SetAnchoredPosition({-680.0f + 340.0f * static_cast<float>(i), 0.0f});
    card.GetTransform().SetLocalScale({kCardScale, kCardScale, 1.0f});
    // A canvas of its own with overridden sorting lets one card rise from order 1 to 2 while
    // dragged, above those at rest. It must sit on the card's object, where the drag handler looks
    // for it.
    auto& canvas = card.Add<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(DraggablePowerCardHandler::kRestOrder);
    // Only the manager and the face are bound here; the remaining handles are the ones its refs
    // list as optional.
    auto& draggable = card.Add<DraggablePowerCardHandler>(services.m_Cards);
    draggable.m_Manager = &manager;
    draggable.m_PowerCardHandler = card.Get<PowerCardHandler>();
    // Stays hidden until `Setup` finds a power for it, so an offer of fewer than five leaves no
    // blank cards.
    card.SetActive(false);
    manager.m_PowerCards.emplace_back(&draggable);
  }
  for (int position = 0; position < 3; ++position) HeroPanel(root, position, manager);
  // The click handler is given by name, as text, so renaming the manager's method means changing
  // `kConfirm` too. The button starts locked and the manager receives a handle to it.
  engine::Button& ready = kit::Button(root, C::kReady, "GAMEPLAY/TID_BUTTON_READY", {760.0f, -485.0f}, {240.0f, 70.0f},
                                      manager, C::kConfirm);
  ready.SetInteractable(false);
  manager.m_ReadyButton = &ready;
  // The step stays out of sight until the returned manager's object is activated.
  root.SetActive(false);
  return manager;
}

}  // namespace fight
