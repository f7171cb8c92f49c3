/*
 * Builds the screen where a power is chosen: three item cards, the row of heroes to target, the
 * prompts, the two buttons that switch views, and the card showing the enemy's choice. Everything
 * hangs under one root that carries the ItemVisualizationManager, and the code binds the parts
 * into that manager's fields as it creates them. Build makes its own root and Fill takes a given
 * one, so both ways lead to the same content. Buttons and animation ends reach their receivers by
 * method name.
 */
#include "fight/playback/item_visualization_layout.h"

#include <string>

#include "engine/anim/sequencer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/card_seats.h"
#include "fight/cards/chosen_enemy_item_handler.h"
#include "fight/cards/item_card_handler.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/cards/power_target_selector.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/playback/item_visualization_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = ItemVisualizationControls;
namespace kit = ui::kit;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};

// A short punch of the object's scale; with a receiver, the object then
// stays a moment to be read and the sequence's end calls `receiver`.
ui::UIAnimationHandler& Punch(engine::Object& object, const char* id, engine::Component* receiver = nullptr,
                              const char* call = nullptr) {
  // The sequencer and its handler live on a child of their own, while the step below targets the
  // parent, so the whole object is scaled with its contents.
  engine::Object& holder = object.GetEngine().CreateObject(id, &object);
  auto& sequencer = holder.Add<engine::Sequencer>();
  engine::SequencerStep step;
  step.kind = engine::SequencerStep::Kind::PunchScale;
  step.object = &object;
  step.vector = {0.08f, 0.08f, 0.0f};
  step.duration = 0.4f;
  sequencer.steps.push_back(step);
  // The steps are added in playing order: the punch of 0.4 s, the hold, then the callback. Without
  // a receiver the sequence is the punch alone and `call` is not used.
  if (receiver != nullptr) {
    engine::SequencerStep hold;
    hold.kind = engine::SequencerStep::Kind::Interval;
    hold.duration = kEnemyChoiceHoldSeconds;
    sequencer.steps.push_back(hold);
    engine::SequencerStep end;
    end.kind = engine::SequencerStep::Kind::Callback;
    end.component = receiver;
    // The method is given as text, so the compiler does not check it; renaming the receiver's
    // method means changing the string passed in here too.
    end.call = call;
    sequencer.steps.push_back(end);
  }
  auto& handler = holder.Add<ui::UIAnimationHandler>();
  handler.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

// The row of the player's heroes under the cards: one portrait button per
// slot, each calling the selector with its slot; the offer's opening
// sequence sets the portraits up as it starts.
void TargetRow(engine::Object& powers, const ui::UIAnimationHandler& opening) {
  constexpr float kPortraitSide = 110.0f;
  constexpr float kPortraitStep = 150.0f;
  engine::Object& row = kit::Panel(powers, C::kTargetRow, {0.0f, -420.0f},
                                   {kPortraitStep * static_cast<float>(kTargetRowSlots), kPortraitSide});
  PowerTargetSelector& selector =
      row.Add<PowerTargetSelector>(PowerTargetSelectorServicesOf(FindCardSeats(powers.GetEngine())));
  for (int slot = 0; slot < kTargetRowSlots; ++slot) {
    // Centres the portraits on the row: with four slots, for example, x would be -225, -75, 75 and
    // 225.
    const float x = kPortraitStep * (static_cast<float>(slot) - static_cast<float>(kTargetRowSlots - 1) / 2.0f);
    engine::Button& button =
        kit::Button(row, C::kPortrait + std::to_string(slot), "", {x, 0.0f}, {kPortraitSide, kPortraitSide});
    kit::OnClick(button, selector, "OnSlotClicked", static_cast<float>(slot));
    // Images are added in slot order, so an image's index is the same number its button sends to
    // OnSlotClicked.
    selector.m_HeroImages.emplace_back(
        &kit::Image(button.GetObject(), "Hero", {0.0f, 0.0f}, {kPortraitSide - 10.0f, kPortraitSide - 10.0f}));
  }
  // The callback is inserted at time 0 rather than following the punch, so the portraits are set
  // up as the cards appear and not 0.4 s later.
  if (engine::Sequencer* sequencer = opening.m_AmimatorSequencerController.Get()) {
    engine::SequencerStep setup;
    setup.kind = engine::SequencerStep::Kind::Callback;
    setup.placement = engine::SequencerStep::Placement::Insert;
    setup.insertAt = 0.0f;
    setup.component = &selector;
    setup.call = "Setup";
    sequencer->steps.push_back(setup);
  }
}

// Both prompts are built on the same spot and would overlap if shown together, so the caller says
// which one starts active.
engine::Label& Prompt(engine::Object& parent, const char* id, const char* textId, bool shown) {
  engine::Label& label = kit::Label(parent, id, textId, {0.0f, 430.0f}, {1200.0f, 70.0f});
  label.SetFontSize(44.0f);
  label.SetAlignment(engine::TextAlign::Center);
  label.GetObject().SetActive(shown);
  return label;
}

}  // namespace

ItemVisualizationManager& BuildItemVisualizationLayout(engine::Object& parent,
                                                       const ItemVisualizationServices& services) {
  // The panel made here becomes the root, which Fill then sizes and fills like any other.
  return FillItemVisualizationLayout(kit::Panel(parent, C::kItems, {0.0f, 0.0f}, kScreen), services);
}

ItemVisualizationManager& FillItemVisualizationLayout(engine::Object& root, const ItemVisualizationServices& services) {
  engine::Engine& engine = root.GetEngine();
  // The cards' templates with the power cards among them.
  RegisterCardTemplates(engine);
  // A root handed in from elsewhere may have another size, so it is set here for both callers.
  kit::SizeNode(root, kScreen);
  auto& items = root.Add<ItemVisualizationManager>(services);

  engine::Object& powers = kit::Panel(root, C::kPowersUI, {0.0f, 0.0f}, kScreen, false);
  items.m_ContainerPowersUI = &powers;
  items.m_AnimatorSequencer = &Punch(powers, C::kOpening);
  // Must follow the Punch above, because the row adds its setup step to the sequencer created
  // there.
  TargetRow(powers, *items.m_AnimatorSequencer.Get());
  // The template is fetched from the engine's store, so the registration at the top of this
  // function has to come first; the power card further down relies on it too.
  const engine::Object* itemTemplate = engine.GetTemplates().Get(PowerCardTemplates::kItemCard);
  for (int i = 0; i < 3; ++i) {
    engine::Object& card = engine.Instantiate(*itemTemplate, &powers);
    card.SetName(std::string(C::kItemCard) + std::to_string(i));
    // The middle card, i = 1, stands at x = 0 and the others one spacing to either side.
    card.GetTransform().SetLocalPosition({kItemCardSpacing * static_cast<float>(i - 1), -20.0f, 0.0f});
    card.SetActive(false);
    items.m_ItemCards.emplace_back(card.Get<ItemCardHandler>());
  }

  engine::Object& texts = kit::Panel(root, C::kTexts, {0.0f, 0.0f}, {1200.0f, 80.0f}, false);
  items.m_ContainerTexts = &texts;
  items.m_TextChoosePower = &Prompt(texts, C::kChoosePower, "GAMEPLAY/TID_CHOOSE_AN_ITEM", true).GetObject();
  items.m_TextChoosePowerTarget =
      &Prompt(texts, C::kChoosePowerTarget, "GAMEPLAY/TID_CHOOSE_ITEM_HERO", false).GetObject();
  items.m_TutorialSingleOfferContainer = &kit::Panel(root, C::kSingleOffer, {0.0f, 0.0f}, kScreen, false);

  // This button and the next call the same method with no argument, so the call itself does not
  // tell which was pressed. At x 820 and 620 and 180 wide, they leave a gap of 20 between them.
  engine::Button& arena = kit::Button(root, C::kShowArena, "GAMEPLAY/TID_SHOW_ARENA", {820.0f, -460.0f},
                                      {180.0f, 60.0f}, items, "OnShowItemsButtonClicked");
  arena.GetObject().SetActive(false);
  items.m_ShowArenaButton = &arena.GetObject();
  engine::Button& back = kit::Button(root, C::kShowItems, "GAMEPLAY/TID_SHOW_ITEMS", {620.0f, -460.0f}, {180.0f, 60.0f},
                                     items, "OnShowItemsButtonClicked");
  back.GetObject().SetActive(false);
  items.m_ShowItemsButton = &back.GetObject();

  engine::Object& enemy = engine.Instantiate(*engine.GetTemplates().Get(PowerCardTemplates::kPowerCard), &root);
  enemy.SetName(C::kEnemyChosen);
  enemy.GetTransform().SetLocalPosition({640.0f, 120.0f, 0.0f});
  // The handler is added to this copy, not to the template, so other power cards do not get it.
  auto& chosen = enemy.Add<ChosenEnemyItemHandler>();
  chosen.m_PowerCardHandler = enemy.Get<PowerCardHandler>();
  // With the manager as receiver, this sequence holds the card after the punch and then tells the
  // manager that the enemy's choice has been shown.
  chosen.m_Animation = &Punch(enemy, C::kOpening, &items, "OnPowerEnemyChosenAnimEnd");
  enemy.SetActive(false);
  items.m_PowerEnemyChosen = &chosen;
  return items;
}

// Only describes the widget: nothing is built until the function in it is run with a root, and the
// services are looked up then, from that root's engine.
RaidWidget PowerChoiceWidget(const RaidWidgetSeats& /*seats*/) {
  return {
      RaidWidgetTemplates::kPowerChoice,
      [](engine::Object& root) { FillItemVisualizationLayout(root, FindItemVisualizationServices(root.GetEngine())); },
      {{RaidLayer::MainPowers, C::kItems, {0.0f, 0.0f}}}};
}

}  // namespace fight
