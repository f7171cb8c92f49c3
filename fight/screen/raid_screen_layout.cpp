/*
 * Builds the whole fight screen under one root object and fills the fields of `RaidUIManager` with
 * references to what it made, so that the manager can drive the widgets later.
 * `BuildRaidScreenLayout` registers the templates first, then adds the manager, then works from
 * the canvas inwards and hands each helper a parent and the manager. Creation order matters twice:
 * later siblings are drawn over earlier ones, and some helpers read manager fields that an earlier
 * step has set. Much of the screen starts hidden or empty and waits for the fight to show it.
 */
#include "fight/screen/raid_screen_layout.h"

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/mulligan_card_handler.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/card_played_layout.h"
#include "fight/hud/combat_bubble_text_handler.h"
#include "fight/hud/death_hit_layout.h"
#include "fight/hud/hero_overview_all_perks_panel.h"
#include "fight/hud/hero_overview_layout.h"
#include "fight/hud/hud_templates.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/mana_bar_layout.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/hud/priority_token_layout.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_shop_handler.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/hud/score_viewer_handler.h"
#include "fight/hud/score_viewer_layout.h"
#include "fight/hud/tab_summary_layout.h"
#include "fight/playback/death_anim_ui_handler.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/playback/targeting_vfx_manager.h"
#include "fight/results/combat_results_layout.h"
#include "fight/results/combat_results_manager.h"
#include "fight/screen/power_assignation_layout.h"
#include "fight/screen/raid_screen_links.h"
#include "fight/screen/raid_screen_services.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/widgets/combat_log_layout.h"
#include "fight/widgets/emotes_layout.h"
#include "fight/widgets/gameplay_hud_layout.h"
#include "fight/widgets/layout_instantiator.h"
#include "fight/widgets/mana_ball_layout.h"
#include "fight/widgets/round_tracker_layout.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace fight {

namespace {

using C = RaidScreenControls;

// Serves both as the scaler's reference resolution and as the size of the full-screen panels, so
// the two have to stay equal. Positions in this layout are offsets from the centre, within 960
// units to either side and 540 up or down: a button at x 860 that is 180 wide ends at 950, ten
// units inside the right edge.
constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr const char* kManaBallDesktop = "FightManaBallDesktop";
constexpr const char* kManaBallMobile = "FightManaBallMobile";
constexpr engine::Color kBubbleColour{0.96f, 0.94f, 0.88f, 0.95f};
// The full alpha here is replaced by 0 when the panel is built, so this constant gives only the
// tint.
constexpr engine::Color kTimelinePanelColour{0.05f, 0.07f, 0.12f, 1.0f};
constexpr float kTimelineX = 830.0f;
constexpr float kTimelineWidth = 180.0f;
constexpr float kTimelineRestY = -300.0f;
constexpr float kTimelinePanelHeight = 740.0f;
constexpr float kTimelineCardSide = 130.0f;
constexpr float kHandY = -400.0f;
constexpr float kHandScale = 0.6f;
// Distance between the centres of two hands in unscaled screen units. The row's own scale does not
// shrink it, because the scale is applied to the row and not to its parent.
constexpr float kHandSpacing = 560.0f;
constexpr float kHandShift = 100.0f;
// Measured inside the scaled row: 250 units between cards become 250 * 0.6 = 150 units on the
// screen.
constexpr float kHandCardStep = 250.0f;
constexpr int kMulliganOptions = 3;
constexpr int kPowerSlots = 3;
constexpr float kPowerSlotSpacing = 420.0f;
constexpr float kMulliganSpacing = 420.0f;
constexpr engine::Vec2 kHandSize{1000.0f, 340.0f};

// Makes a full-screen panel that can be faded as one. It returns the group and not the object,
// since the manager keeps the group; callers that need a parent for children take `GetObject()`
// from it.
engine::UiGroup& Layer(engine::Object& parent, const char* id) {
  return ui::kit::Panel(parent, id, {0.0f, 0.0f}, kScreen).Add<engine::UiGroup>();
}

// The mana ball has two layouts, registered as templates and given to a `LayoutInstantiator`, so
// nothing of the ball itself is built directly here. The manager keeps the instantiator and has to
// reach the ball through it.
void BuildManaBall(engine::Object& inGame, fight::RaidUIManager& screen) {
  engine::Templates& templates = inGame.GetEngine().GetTemplates();
  // Both templates are registered together, so testing the desktop one answers for both. The test
  // keeps a second screen built in the same engine from registering them again.
  if (!templates.IsRegistered(kManaBallDesktop)) {
    templates.Register(kManaBallDesktop, [](engine::Object& r) { BuildManaBallLayout(r, false); });
    templates.Register(kManaBallMobile, [](engine::Object& r) { BuildManaBallLayout(r, true); });
  }
  engine::Object& holder = ui::kit::Panel(inGame, C::kManaBall, {0.0f, 0.0f}, kScreen);
  LayoutInstantiator& instantiator = holder.Add<LayoutInstantiator>();
  instantiator.m_DesktopTemplate = templates.Get(kManaBallDesktop);
  instantiator.m_MobileTemplate = templates.Get(kManaBallMobile);
  // The holder is its own container: the instantiated layout goes under the same full-screen panel
  // that carries the instantiator.
  instantiator.m_Container = &holder;
  screen.m_ManaBallLayout = &instantiator;
}

// The caller passes the main layer as `inGame`, after the hands and the mulligan are built, which
// is what puts these banners on top of them. Texts start empty except the skip hint, and all of
// the banners start hidden.
void BuildBanners(engine::Object& inGame, fight::RaidUIManager& screen) {
  engine::Object& message = ui::kit::Panel(inGame, C::kGenericMessage, {0.0f, 160.0f}, {1000.0f, 90.0f}, false);
  engine::Image& messageBackground = ui::kit::Image(message, "Background", {0.0f, 0.0f}, {1000.0f, 90.0f});
  // The base colour is read from the manager, so the background starts with the same colour the
  // manager holds as its base.
  messageBackground.SetColor(screen.m_GenericMessageBaseColor);
  screen.m_GenericMessage = &message;
  screen.m_GenericMessageBackground = &messageBackground;
  screen.m_GenericMessageText =
      &ui::kit::CentredLabel(message, C::kGenericMessageText, "", {0.0f, 0.0f}, {960.0f, 80.0f}, 34.0f);

  engine::Object& alteration = ui::kit::Panel(inGame, C::kAlteration, {0.0f, 40.0f}, {1100.0f, 280.0f}, false);
  ui::kit::Image(alteration, "Background", {0.0f, 0.0f}, {1100.0f, 280.0f}).SetColor(ui::kit::palette::kBanner);
  screen.m_ContainerAlteration = &alteration;
  screen.m_TextAlteration =
      &ui::kit::CentredLabel(alteration, C::kAlterationText, "", {0.0f, 0.0f}, {1040.0f, 240.0f}, 40.0f);
  engine::Label& skip = ui::kit::CentredLabel(inGame, C::kPressAnyKey, "GAMEPLAY/TID_PRESS_ANY_KEY", {0.0f, -160.0f},
                                              {700.0f, 50.0f}, 28.0f);
  // Labels are created active, unlike the panels above that are created hidden through their last
  // argument, so each one is switched off by hand. The manager keeps this label's object, not the
  // label, as its text does not change here.
  skip.GetObject().SetActive(false);
  screen.m_PressAnyKeyToSkipText = &skip.GetObject();

  engine::Object& bubble = ui::kit::Panel(inGame, C::kBubble, {0.0f, 0.0f}, {420.0f, 110.0f}, false);
  ui::kit::Image(bubble, "Background", {0.0f, 0.0f}, {420.0f, 110.0f}).SetColor(kBubbleColour);
  CombatBubbleTextHandler& speech = bubble.Add<CombatBubbleTextHandler>();
  // The handler gets the bubble's own node, so moving that node carries the background and the
  // text along.
  speech.m_RectTransform = bubble.Get<engine::RectNode>();
  engine::Label& speechText = ui::kit::CentredLabel(bubble, "Text", "", {0.0f, 0.0f}, {400.0f, 96.0f}, 26.0f);
  speechText.SetColor(ui::kit::palette::kDarkText);
  speech.m_Text = &speechText;
  screen.m_BubbleText = &speech;

  engine::Label& raidTitle = ui::kit::CentredLabel(inGame, C::kRaidTitle, "", {0.0f, 220.0f}, {1200.0f, 100.0f}, 72.0f);
  raidTitle.SetColor(ui::kit::palette::kTitleGold);
  raidTitle.GetObject().SetActive(false);
  screen.m_RaidTitle = &raidTitle;
  engine::Label& bossTitle = ui::kit::CentredLabel(inGame, C::kBossTitle, "", {0.0f, 120.0f}, {1200.0f, 90.0f}, 60.0f);
  bossTitle.SetColor(ui::kit::palette::kTitleGold);
  bossTitle.GetObject().SetActive(false);
  screen.m_BossTitle = &bossTitle;
}

// Fills the in-game layer's corners. The three buttons at x 860 form a column with a step of 70,
// which leaves 10 units between buttons 60 high. Their clicks are bound by call name to the
// manager, so the manager must have calls registered under those names.
void BuildMatchInfo(engine::Object& inGame, fight::RaidUIManager& screen) {
  screen.m_SettingButton = &ui::kit::Button(inGame, C::kSettingsButton, "INFO/TID_SETTINGS", {860.0f, 230.0f},
                                            {180.0f, 60.0f}, screen, C::kShowSettings);
  engine::Button& speed =
      ui::kit::Button(inGame, C::kSpeedButton, "", {860.0f, 300.0f}, {180.0f, 60.0f}, screen, C::kSpeedClicked);
  engine::Label& speedText =
      ui::kit::CentredLabel(speed.GetObject(), "SpeedText", "", {0.0f, 0.0f}, {170.0f, 54.0f}, 28.0f);
  screen.m_SpeedButtonTextfield = &speedText;
  engine::Button& tab = ui::kit::Button(inGame, C::kTabButton, "GAMEPLAY/TID_SUMMARY", {860.0f, 160.0f},
                                        {180.0f, 60.0f}, screen, C::kToggleTab);
  screen.m_TabButton = &tab.GetObject();
  // Created without a click binding, unlike its neighbours: its call,
  // `TogglePredictionVisibility`, belongs to `PredictionModeManager`, which this layout does not
  // hold. The button starts hidden, and the manager keeps its object.
  engine::Button& prediction =
      ui::kit::Button(inGame, C::kPredictionButton, "GAMEPLAY/TID_PREDICTION", {560.0f, -420.0f}, {200.0f, 70.0f});
  prediction.GetObject().SetActive(false);
  // A child of the button, so it hides and shows with it; its own active flag starts off
  // separately. At 180 by 12 it is a bar across the middle of a button 200 wide.
  engine::Image& cross = ui::kit::Image(prediction.GetObject(), C::kPredictionCross, {0.0f, 0.0f}, {180.0f, 12.0f});
  cross.SetColor(engine::Color::Red());
  cross.GetObject().SetActive(false);
  screen.m_PredictionButton = &prediction.GetObject();

  PlaceRaidWidgets(inGame, RaidLayer::InGameMatchInfo);

  // Raids against the game: the score and chest counter, where dropped
  // chests fly to.
  engine::Object& pve = ui::kit::Panel(inGame, C::kPve, {-260.0f, 480.0f}, {420.0f, 90.0f}, false);
  screen.m_ContainerPVE = &pve;
  // Has to come before the score viewer is asked for, because the drop target is attached to the
  // viewer. Without a viewer, `m_DropTarget` is left as it was.
  PlaceRaidWidgets(pve, RaidLayer::InGameScore);
  if (ScoreViewerHandler* score = screen.ScoreViewer()) {
    // The 10 by 10 panel has no image and acts as a point. As a child of the viewer it moves with
    // it, so flying chests keep aiming at the right place.
    screen.m_DropTarget = &ui::kit::Panel(score->GetObject(), C::kDropTarget, {160.0f, 0.0f}, {10.0f, 10.0f});
  }
  screen.m_Stage_Markers = &ui::kit::Panel(inGame, C::kStageMarkers, {0.0f, 500.0f}, {720.0f, 56.0f}, false);
  // The raid's modifiers beside the score, shown by the playback for raids
  // that carry them.
  engine::Object& modifiers = ui::kit::Panel(inGame, C::kModifiers, {-600.0f, 480.0f}, {200.0f, 90.0f}, false);
  screen.m_ContainerModifiers = &modifiers;
  PlaceRaidWidgets(modifiers, RaidLayer::InGameModifiers);
}

// Makes a fixed pool of `kCardPlayedViews` hidden panels, all at the same position, so they
// overlap until something moves them. Their order in `m_LastCardPlayed` matches the number at the
// end of their names.
void BuildCardPlayedViews(engine::Object& inGame, fight::RaidUIManager& screen) {
  for (int k = 0; k < kCardPlayedViews; ++k) {
    engine::Object& view =
        ui::kit::Panel(inGame, C::kCardPlayed + std::to_string(k), {-600.0f, 250.0f}, {620.0f, 380.0f}, false);
    screen.m_LastCardPlayed.emplace_back(&BuildCardPlayedPanel(view));
  }
}

// The timeline of chosen cards on the right, above the hands: a container
// that slides up as cards join, the panel behind it (transparent while the
// timeline is empty, on the timeline's background layer) and a column of
// the two groups, instant slot first, each growing by a slot as a card
// arrives. The ghosts that hold a dragged card's place lie outside the
// column.
void BuildTimeline(engine::Object& hands, fight::RaidUIManager& screen) {
  // The area stays put and the container moves inside it, so the slide is a change of the
  // container's y from its rest value of -300. Background, column and ghosts are all children of
  // the container and travel together.
  engine::Object& area = ui::kit::Panel(hands, C::kTimelineArea, {kTimelineX, 0.0f}, {kTimelineWidth, 40.0f});
  engine::Object& container = ui::kit::Panel(area, C::kTimeline, {0.0f, kTimelineRestY}, {kTimelineWidth, 40.0f});
  screen.m_ContainerUIChosenCards = container.Get<engine::RectNode>();
  // The y of -370 is half of the 740 height, negated, so the panel's top edge meets the
  // container's centre line and it extends downwards. A change to the height needs the same change
  // here. It is created before the column in order to lie behind it.
  engine::Image& panel =
      ui::kit::Image(container, C::kTimelinePanel, {0.0f, -370.0f}, {kTimelineWidth, kTimelinePanelHeight});
  panel.SetColor(kTimelinePanelColour.WithAlpha(0.0f));
  panel.GetObject().SetLayer(SkillChosenHandler::kBackgroundSkillsLayer);
  // It hangs over the ready button: only a dragged played card turns it on.
  panel.SetRaycastTarget(false);
  screen.m_ChosenCardsPanelBackground = &panel;
  engine::Object& column = ui::kit::Panel(container, C::kTimelineLayout, {0.0f, 0.0f}, {kTimelineWidth, 40.0f});
  // With the pivot on the top edge, the column keeps its top in place and grows downwards when its
  // height changes.
  if (engine::RectNode* node = column.Get<engine::RectNode>()) node->SetPivot({0.5f, 1.0f});
  engine::VerticalLayout& layout = column.Add<engine::VerticalLayout>();
  layout.SetChildAlignment(engine::Alignment::UpperCenter);
  // The layout only places its children and leaves their sizes alone. The groups start at
  // `kEmptyGroupSize` and are resized as cards arrive; a layout that controlled height would
  // overwrite those sizes.
  layout.SetChildControlWidth(false);
  layout.SetChildControlHeight(false);
  layout.SetChildForceExpandWidth(false);
  layout.SetChildForceExpandHeight(false);
  screen.m_ContainerChosenCardsLayout = &layout;
  // The vertical layout stacks children in creation order, so creating this group before the
  // normal one is what keeps the instant slot on top.
  engine::Object& instant =
      ui::kit::Panel(column, C::kInstantCards, {0.0f, 0.0f}, fight::RaidUIManager::kEmptyGroupSize);
  engine::Object& normal = ui::kit::Panel(column, C::kNormalCards, {0.0f, 0.0f}, fight::RaidUIManager::kEmptyGroupSize);
  screen.m_ContainerInstantCardsChosen = instant.Get<engine::RectNode>();
  screen.m_ContainerNormalCardsChosen = normal.Get<engine::RectNode>();
  engine::VerticalLayout& normalColumn = normal.Add<engine::VerticalLayout>();
  normalColumn.SetChildAlignment(engine::Alignment::UpperCenter);
  // The layout's spacing is the gap between cards, not the distance between their tops. Taking the
  // card side of 130 off the slot height makes a card plus its gap exactly one
  // `kNormalSlotHeight`.
  normalColumn.SetSpacing(SkillChosenHandler::kNormalSlotHeight - kTimelineCardSide);
  normalColumn.SetChildControlWidth(false);
  normalColumn.SetChildControlHeight(false);
  normalColumn.SetChildForceExpandWidth(false);
  normalColumn.SetChildForceExpandHeight(false);

  engine::Engine& engine = hands.GetEngine();
  const engine::Object* original = engine.GetTemplates().Get(CardTemplates::kTimelineCard);
  // Instantiates a timeline card and marks which kind of slot it is for. It returns null when the
  // template has no `SkillChosenHandler`; the object exists all the same.
  const auto card = [&](engine::Object& parent, const std::string& name, bool instantSlot) {
    engine::Object& object = engine::Instantiate(*original, &parent);
    object.SetName(name);
    SkillChosenHandler* chosen = object.Get<SkillChosenHandler>();
    if (chosen != nullptr) chosen->m_IsInstantSlot = instantSlot;
    return chosen;
  };
  // Runs `kNormalChosenCards` + 1 times: index 0 is the instant slot and the rest are normal ones.
  // `m_ChosenCards` is filled in the same order, so with the handlers present its first entry is
  // the instant card and entry k is normal card k.
  for (int k = 0; k <= kNormalChosenCards; ++k) {
    const bool instantSlot = k == 0;
    engine::Object* parent = &normal;
    if (instantSlot) {
      // The instant group has no layout component of its own, so its slot is placed by hand: -130
      // * 0.5 = -65 puts the slot's centre half a card down and its top edge at the origin. Normal
      // cards go straight into their group, whose layout places them.
      parent = &ui::kit::Panel(instant, C::kInstantSlot, {0.0f, -kTimelineCardSide * 0.5f},
                               {kTimelineCardSide, kTimelineCardSide});
    }
    SkillChosenHandler* chosen = card(*parent, C::kChosenCard + std::to_string(k), instantSlot);
    // The ghost goes under the container, not the column, so that the layout does not count it and
    // leaves no gap for it.
    SkillChosenHandler* ghost = card(container, C::kGhostCard + std::to_string(k), instantSlot);
    // A card and its ghost are used as a pair: if either handler is absent, neither is linked and
    // the card does not join `m_ChosenCards`.
    if (chosen == nullptr || ghost == nullptr) continue;
    ghost->m_IsGhost = true;
    ghost->GetObject().SetActive(false);
    chosen->m_GhostCard = ghost;
    chosen->Delete();
    screen.m_ChosenCards.emplace_back(chosen);
  }
}

// The local side's three hands along the bottom, each a row of card slots
// filled by the heroes' views; the cards start hidden and empty.
void BuildHands(engine::Object& hands, fight::RaidUIManager& screen) {
  engine::Engine& engine = hands.GetEngine();
  const engine::Object* original = engine.GetTemplates().Get(CardTemplates::kHandCard);
  // Maps slots 1 to 3 to the manager's three separate fields. The order of this array decides
  // which hand sits left, middle and right.
  engine::Ref<HandHandler>* rows[] = {&screen.m_HandCharacter1, &screen.m_HandCharacter2, &screen.m_HandCharacter3};
  for (int slot = 1; slot <= 3; ++slot) {
    // Slot 2 is the middle one, and the shift moves all three left to leave room for the timeline:
    // the centres are -560 - 100 = -660, 0 - 100 = -100 and 560 - 100 = 460.
    const float x = kHandSpacing * static_cast<float>(slot - 2) - kHandShift;
    engine::Object& row = ui::kit::Panel(hands, C::kHand + std::to_string(slot), {x, kHandY}, kHandSize);
    row.GetTransform().SetLocalScale({kHandScale, kHandScale, 1.0f});
    HandHandler& hand = row.Add<HandHandler>();
    hand.m_Hand = row.Get<engine::RectNode>();
    for (int k = 0; k < kHandCards; ++k) {
      engine::Object& object = engine::Instantiate(*original, &row);
      object.SetName(C::kHandCard + std::to_string(k));
      // Spreads the cards evenly around the row's centre whatever `kHandCards` is. With three
      // cards the positions would be -250, 0 and 250; with four, -375, -125, 125 and 375.
      const float cardX = kHandCardStep * (static_cast<float>(k) - 0.5f * static_cast<float>(kHandCards - 1));
      if (engine::RectNode* node = object.Get<engine::RectNode>()) {
        node->SetAnchoredPosition({cardX, 0.0f});
        // `m_Skills` holds the nodes and `m_SkillHandlers` the handlers of the same cards. The two
        // lists line up by index as long as the template carries both components.
        hand.m_Skills.emplace_back(node);
      }
      object.SetActive(false);
      if (SkillHandler* card = object.Get<SkillHandler>()) {
        // Orders start at 1 and rise from left to right, so where neighbours overlap the
        // right-hand card is drawn in front.
        card->SetBaseCanvasSortingOrder(k + 1);
        hand.m_SkillHandlers.emplace_back(card);
      }
    }
    *rows[slot - 1] = &hand;
  }
}

// The kill counters' pacing between two players: a death's hit lands on
// the counter of the side that made the kill.
void BuildDeathEffects(engine::Object& inGame, fight::RaidUIManager& screen) {
  // Reads the HUD manager from the screen, so the gameplay HUD has to be built and stored before
  // this runs.
  GameplayHUDManager* hud = screen.m_GameplayHUDManager.Get();
  engine::Object& container = ui::kit::Panel(inGame, C::kDeathEffects, {0.0f, 0.0f}, kScreen);
  DeathAnimUIHandler& deaths = container.Add<DeathAnimUIHandler>(FindDeathAnimUIServices(inGame.GetEngine()));
  deaths.m_GameplayHUDManager = hud;
  deaths.m_ContainerDeathVFX = &container;
  deaths.m_DeathHit = &BuildDeathHit(container);
  // The targets are crossed on purpose: a friendly death is a kill for the enemy, so it flies to
  // the enemy's counter, and an enemy death flies to the player's. Without a HUD manager both
  // targets stay unset.
  if (hud != nullptr) {
    deaths.m_TargetFriendlyDeath = hud->m_ContainerEnemyKillCount;
    deaths.m_TargetEnemyDeath = hud->m_ContainerPlayerKillCount;
  }
  screen.m_DeathAnimUIHandler = &deaths;
}

// The opening choice: one card per offered option, side by side; each
// knows the others, so that selecting one deselects them.
void BuildMulligan(engine::Object& main, fight::RaidUIManager& screen) {
  engine::Object& container = ui::kit::Panel(main, C::kMulligan, {0.0f, 0.0f}, kScreen, false);
  screen.m_MulliganContainer = &container;
  const engine::Object* original = container.GetEngine().GetTemplates().Get(CardTemplates::kMulliganCard);
  // The hidden container is already stored by now, so the manager has something to show even when
  // there is no card template; the list of cards is then empty.
  if (original == nullptr) return;
  std::vector<MulliganCardHandler*> cards;
  for (int option = 0; option < kMulliganOptions; ++option) {
    engine::Object& object = engine::Instantiate(*original, &container);
    object.SetName(C::kMulliganCard + std::to_string(option));
    if (engine::RectNode* node = object.Get<engine::RectNode>()) {
      // Option 1 is in the centre: the three cards stand at -420, 0 and 420.
      node->SetAnchoredPosition({kMulliganSpacing * static_cast<float>(option - 1), 60.0f});
    }
    if (MulliganCardHandler* card = object.Get<MulliganCardHandler>()) cards.push_back(card);
  }
  // A second pass, because each card needs the full list and the later cards do not exist yet
  // while the first are made. Here a card's list includes the card itself, unlike the power cards'
  // list below.
  for (MulliganCardHandler* card : cards) {
    screen.m_MulliganCards.emplace_back(card);
    for (MulliganCardHandler* other : cards) card->m_MulliganCards.emplace_back(other);
  }
}

// The fight's 3D power cards, one per offer slot, hidden until a choice
// sets them up; each knows the others, so that selecting one deselects
// them.
void Build3DPowerCards(engine::Object& container, fight::RaidUIManager& screen) {
  const engine::Object* original = container.GetEngine().GetTemplates().Get(PowerCardTemplates::kPowerCard3D);
  // The cards are stored in the item visualization manager and not in the screen manager, so it
  // must be reachable from the screen by this point. Without it no card is created at all.
  ItemVisualizationManager* items = ItemVisualizationManager::OnScreen(screen);
  if (original == nullptr || items == nullptr) return;
  std::vector<PowerCard3DHandler*> cards;
  for (int slot = 0; slot < kPowerSlots; ++slot) {
    engine::Object& object = engine::Instantiate(*original, &container);
    object.SetName(C::kPowerCard3D + std::to_string(slot));
    // Positioned through the transform, not through a layout node as the 2D cards are. The slots
    // stand at x -420, 0 and 420.
    object.GetTransform().SetLocalPosition({kPowerSlotSpacing * static_cast<float>(slot - 1), 40.0f, 0.0f});
    if (PowerCard3DHandler* card = object.Get<PowerCard3DHandler>()) cards.push_back(card);
  }
  for (PowerCard3DHandler* card : cards) {
    items->m_PowerCards3D.emplace_back(card);
    for (PowerCard3DHandler* other : cards) {
      // Leaves the card itself out, so code that walks `m_OtherPowers` to deselect the others
      // cannot deselect the one just chosen.
      if (other != card) card->m_OtherPowers.emplace_back(other);
    }
  }
}

void BuildTabSummary(engine::Object& canvas, fight::RaidUIManager& screen) {
  // Starts hidden and hangs from the canvas, outside the interface group, so fading that group
  // leaves the summary visible.
  engine::Object& tab = ui::kit::Panel(canvas, C::kTabSummary, {0.0f, 0.0f}, kSummaryTabSize, false);
  screen.m_TabSummaryHandler = &FillSummaryTab(tab);
}

// The debug buttons, over everything the playback hides: the no-visuals
// switch, Auto and the skip to the end of the stage (the scene binds the
// skip to the playback, which the screen's layout does not hold).
void BuildDebugButtons(engine::Object& canvas, fight::RaidUIManager& screen) {
  engine::Object& debug = ui::kit::Panel(canvas, C::kDebugButtons, {0.0f, 0.0f}, kScreen, false);
  screen.m_ContainerDebugButtons = &debug;
  constexpr engine::Vec2 kDebugButton{180.0f, 60.0f};
  // The three buttons differ only in name, height and call. They continue the column at x 860 with
  // the same step of 70: -20, -90 and -160. The captions are left empty.
  const auto button = [&](const char* id, float y, const char* call) -> engine::Button& {
    return ui::kit::Button(debug, id, "", {860.0f, y}, kDebugButton, screen, call);
  };
  // The manager keeps this button's image, so that it can show the state of the switch by changing
  // it.
  screen.m_DebugNoVisualsImage =
      button(C::kNoVisualsButton, -20.0f, C::kNoVisualsClicked).GetObject().Get<engine::Image>();
  button(C::kAutoButton, -90.0f, C::kAutoClicked);
  button(C::kNextStageButton, -160.0f, C::kNextStageClicked);
}

}  // namespace

// Looks up the services from the root's engine and forwards to the overload below, which takes
// them explicitly.
fight::RaidUIManager& BuildRaidScreenLayout(engine::Object& root) {
  return BuildRaidScreenLayout(root, FindRaidScreenServices(root.GetEngine()));
}

fight::RaidUIManager& BuildRaidScreenLayout(engine::Object& root, const RaidScreenServices& services) {
  engine::Engine& engine = root.GetEngine();
  // The three registrations come first because the helpers below fetch templates by name and
  // instantiate them at once.
  RegisterHudTemplates(engine);
  RegisterCardTemplates(engine);
  RegisterRaidWidgetTemplates(engine);
  // The manager is added before any widget, since the helpers write into it and bind button clicks
  // to it.
  fight::RaidUIManager& screen = root.Add<fight::RaidUIManager>(services.screen);
  root.Add<RaidScreenLinks>(services.screen.m_Links);
  screen.m_TargetingVFXManager = &root.Add<TargetingVFXManager>(FindTargetingVFXServices(engine));

  engine::Object& canvasObject = engine.CreateObject(C::kCanvas, &root);
  engine::Canvas& canvas = canvasObject.Add<engine::Canvas>();
  // Scaled by the height, as the menus' landscape canvases are: a screen
  // wider than the reference keeps every widget in view.
  engine::UiScaler& scaler = canvasObject.Add<engine::UiScaler>();
  scaler.SetReferenceResolution(kScreen);
  // Matching the height fully means a 2560 by 1080 screen has a factor of 1080 / 1080 = 1 and a
  // logical width of 2560, so the 1920-wide layout fits with 320 units spare on each side.
  scaler.SetMatchWidthOrHeight(1.0f);
  screen.m_Canvas = &canvas;
  screen.m_AnimatedFloatingTextPrefab = engine.GetTemplates().Get(HudTemplates::kFloatingText);

  // Holds the gameplay widgets and the 3D cards in one group, so they can be hidden together. What
  // is parented to the canvas object itself, such as the results and the debug buttons, is not
  // affected by that.
  engine::UiGroup& interface = Layer(canvasObject, C::kInterface);
  screen.m_UICanvas = &interface;
  engine::Object& main = ui::kit::Panel(interface.GetObject(), C::kGameplayMain, {0.0f, 0.0f}, kScreen);
  screen.m_CanvasGameplayMain = &main;
  engine::UiGroup& inGame = Layer(main, C::kInGame);
  screen.m_CanvasInGame = &inGame;
  engine::Object& widgets = inGame.GetObject();

  // Must precede `BuildDeathEffects`, which takes the kill counters from this field.
  screen.m_GameplayHUDManager = &BuildGameplayHudLayout(widgets, FindGameplayHUDServices(engine));
  BuildDeathEffects(widgets, screen);
  RoundTracker& tracker = BuildRoundTrackerLayout(widgets);
  screen.m_RoundTracker = &tracker;
  screen.m_ButtonReadyHandler = tracker.m_ButtonReadyHandler;
  // The actual button sits two references deep, behind the ready handler and its visuals. If any
  // of them is absent, the click is left unbound and the build carries on.
  if (const ButtonReadyHandler* ready = tracker.m_ButtonReadyHandler.Get()) {
    const ui::ButtonVisuals* visuals = ready->m_ButtonVisuals.Get();
    if (engine::Button* button = visuals != nullptr ? visuals->m_Button.Get() : nullptr)
      ui::kit::OnClick(*button, screen, C::kReadyClicked);
  }
  CombatLogManager& log = BuildCombatLogLayout(widgets, FindCombatLogServices(engine));
  screen.m_CombatLogManager = &log;
  if (engine::Button* logButton = log.m_LogButton.Get()) ui::kit::OnClick(*logButton, screen, C::kToggleLog);
  screen.m_EmotesManager = &BuildEmotesLayout(widgets, FindEmotesServices(engine));
  BuildManaBall(widgets, screen);
  BuildMatchInfo(widgets, screen);
  PlaceRaidWidgets(widgets, RaidLayer::InGame);
  BuildCardPlayedViews(widgets, screen);

  // The dimming background lies over the in-game widgets and under the
  // hands and the banners.
  engine::Object& background = ui::kit::Panel(main, C::kBackground, {0.0f, 0.0f}, kScreen, false);
  ui::kit::Image(background, "Image", {0.0f, 0.0f}, kScreen).SetColor(ui::kit::palette::kDim);
  engine::UiGroup& backgroundGroup = background.Add<engine::UiGroup>();
  // Hidden in two ways, by the inactive panel and by zero alpha: showing it takes both activating
  // the object and raising the alpha, which allows a fade from nothing.
  backgroundGroup.SetAlpha(0.0f);
  screen.m_ImageBackground = &backgroundGroup;

  engine::UiGroup& hands = Layer(main, C::kHands);
  screen.m_CanvasGroupHands = &hands;
  BuildHands(hands.GetObject(), screen);
  BuildTimeline(hands.GetObject(), screen);
  // An empty full-screen panel created before the power widgets, so it lies beneath them and above
  // the hands.
  screen.m_BackgroundPowers = &ui::kit::Panel(main, C::kPowers, {0.0f, 0.0f}, kScreen, false);
  PlaceRaidWidgets(main, RaidLayer::MainPowers);
  BuildPowerAssignationLayout(main, services.powers);
  BuildMulligan(main, screen);
  BuildBanners(main, screen);
  // The registered widgets of the main layer (the versus intro) cover the
  // hands and banners.
  PlaceRaidWidgets(main, RaidLayer::Main);

  // Comes after the main layer inside the interface, so the power cards are in front of the hands
  // and banners. It has to be created before `Build3DPowerCards`, which parents the cards to it.
  engine::Object& container3D = ui::kit::Panel(interface.GetObject(), C::k3DUI, {0.0f, 0.0f}, kScreen);
  screen.m_Container3DUI = &container3D;
  Build3DPowerCards(container3D, screen);
  screen.m_CenterAnchor = &ui::kit::Panel(canvasObject, C::kCenterAnchor, {0.0f, 0.0f}, {10.0f, 10.0f});
  BuildTabSummary(canvasObject, screen);
  PlaceRaidWidgets(canvasObject, RaidLayer::Screen);
  screen.m_CombatResults = &BuildCombatResultsPanel(canvasObject, services.results);
  PlaceRaidWidgets(canvasObject, RaidLayer::ScreenOverResults);
  // Built last on the canvas, so that the debug buttons stay above the results and the widgets
  // placed over them.
  BuildDebugButtons(canvasObject, screen);
  return screen;
}

}  // namespace fight
