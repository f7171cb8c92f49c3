// The running client's wiring of the fight layer: the start-up with the UI,
// accounts and fight layers registered as the program registers them; the
// skill tooltip's card is the large card, and a card's click reaches the
// popups manager.
#include "fight/register_managers.h"

#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/register_managers.h"
#include "content/defs/power_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "core/utils/manager_access.h"
#include "engine/core/device_profile.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/card_handler.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/power_handler.h"
#include "fight/cards/skill_details_upgrades.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/card_played_layout.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/hud/tab_item_layout.h"
#include "fight/scene/selector_template.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/tutorials/dialogue_manager.h"
#include "fight/widgets/combat_log_layout.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "sim/combat/skill.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_registry.h"
#include "ui/register_managers.h"
#include "ui/testing/screen_driver.h"
#include "ui/testing/screen_snapshot.h"
#include "ui/tooltips/info_tooltip_handler.h"
#include "ui/tooltips/info_tooltip_manager.h"
#include "ui/tooltips/info_tooltip_provider.h"
#include "ui/tooltips/tolk_tooltip_manager.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {
namespace {

using engine::testing::The;

// The fight layer goes last: it looks for the persistent UI manager on the root's object and
// leaves the grey-out material unset when there is none.
void RegisterAsMain(shell::PersistentManagers& root) {
  ui::RegisterManagers(root);
  account::RegisterManagers(root);
  fight::RegisterManagers(root);
}

// The same start-up less the fight layer. It is the control case, in which nothing from that layer
// fills the tooltip card templates.
void RegisterWithoutFight(shell::PersistentManagers& root) {
  ui::RegisterManagers(root);
  account::RegisterManagers(root);
}

// The skill details popup as the skill book will bring it: here only its
// two upgrade calls, counted.
class UpgradesStandIn : public ui::PopupHandler, public SkillDetailsUpgrades {
 public:
  // Borrowed from the test, which has to set it before a button is tapped, since both overrides
  // write through it unchecked.
  std::vector<std::string>* calls = nullptr;
  void OnUpgradeButtonClicked() override { calls->push_back("upgrade"); }
  void OnMaxUpgradeButtonClicked() override { calls->push_back("max"); }
};

// Each test starts a whole client through StartClient with the registration it wants, then builds
// canvases, skills and hovered objects on top of it. Tooltip cards can be read only after the
// tooltip manager's own set-up has run, which Tooltips does.
class FightWiring : public shell_testing::StartupTest {
 protected:
  // The pictures the cards asked for arrive before the engine goes (a load
  // under way holds itself through its completion).
  ~FightWiring() override { harness_.Step(3); }

  // The server configuration is written before the root starts. The client then steps until the
  // current step has passed the last one; if it never does, the journal is printed to show where
  // it stopped. EXPECT is used because ASSERT cannot appear in a function that returns a value.
  shell::PersistentManagers& StartClient(const std::function<void(shell::PersistentManagers&)>& registration) {
    WriteServerConfig();
    shell::PersistentManagers& root = Start(registration);
    const bool reached = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    if (!reached) harness_.GetJournal().Print(std::cerr);
    EXPECT_TRUE(reached) << root.CurrentStep() << " " << root.CurrentStepName();
    return root;
  }

  // The card tooltip manager, set up as the second start-up sequence does.
  ui::TolkTooltipManager& Tooltips(shell::PersistentManagers& root) {
    // The cast checks that the root's tooltip place holds this very kind of manager; any other
    // kind gives null.
    auto& manager = The(dynamic_cast<ui::TolkTooltipManager*>(root.m_TooltipManager.Get()), "the tooltip manager");
    // The set-up is a task, so the engine is stepped afterwards to let it run before the caller
    // asks for a card.
    engine::StartTask(manager, manager.Setup());
    harness_.Step(2);
    return manager;
  }

  // Makes a new canvas on each call, so objects that should share one must keep the returned
  // reference.
  engine::Object& Canvas() {
    engine::Object& canvas = harness_->CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    return canvas;
  }

  // Goes from the definition through an instance to the simulation's skill, the form the card and
  // tooltip calls in these tests take.
  Raid::SkillPtr Skill(const std::string& id) {
    return SkillInstance(GameUtils::GameData().GetSkillById(id)).ToSimSkill();
  }

  // The skill's keyworded description as a hovered card hands it over.
  static ui::SkillDescription DescriptionOf(const Raid::Skill& skill) {
    // The result pairs the text with its keywords, and the loop rebuilds that pair in the
    // tooltip's own type. The second half of each keyword is reached through a pointer and
    // dereferenced unchecked, so the list must hold no null there.
    const KeywordedDescription keyworded =
        GameUtils::GameData().GetDescriptionsHolder()->m_SkillDescriptions->GetKeywordedDescription(&skill, true);
    ui::SkillDescription description{keyworded.first, {}};
    for (const KeywordPair& keyword : keyworded.second) description.second.emplace_back(keyword.first, *keyword.second);
    return description;
  }
};

// Checks both halves of the wiring: the tooltip manager ends up with cards of the fight layer's
// types, and the widget templates can be found by address.
TEST_F(FightWiring, TheTooltipsCardIsTheLargeCardAndNoTemplateIsMissing) {
  shell::PersistentManagers& root = StartClient(RegisterAsMain);
  ui::TolkTooltipManager& tooltips = Tooltips(root);
  // A zero count proves something only if the message text is right;
  // WithoutTheFightLayerTheTooltipHasNoCard expects the same two texts once each, which guards
  // against a changed wording.
  EXPECT_EQ(harness_.GetJournal().Count("ui.tooltips", "No skill tooltip card template"), 0u);
  EXPECT_NE(dynamic_cast<CardHandler*>(tooltips.Card()), nullptr);
  EXPECT_EQ(harness_.GetJournal().Count("ui.tooltips", "No power tooltip card template"), 0u);
  EXPECT_NE(dynamic_cast<PowerCardHandler*>(tooltips.PowerCard()), nullptr);
  EXPECT_NE(GameUtils::GetDesaturateMaterial(), nullptr) << "cards can be greyed out";
  for (const char* address :
       {RaidWidgetTemplates::kReadyButton, RaidWidgetTemplates::kManaBar, RaidWidgetTemplates::kPriorityToken,
        RaidWidgetTemplates::kScoreViewer, RaidWidgetTemplates::kMatchVersus, RaidWidgetTemplates::kRaidModifierIcon,
        RaidWidgetTemplates::kRaidShop, RaidWidgetTemplates::kTabSummary, RaidWidgetTemplates::kHeroOverview,
        RaidWidgetTemplates::kAllPerksPanel, RaidWidgetTemplates::kPowerChoice, RaidWidgetTemplates::kSkull,
        CardPlayedControls::kTemplate, CombatLogControls::kSkillEntry, SelectorControls::kTemplate}) {
    // The address is added to the message because the loop would otherwise not tell which template
    // failed.
    EXPECT_TRUE(harness_.GetEngine().GetTemplates().IsRegistered(address)) << address;
  }
}

TEST_F(FightWiring, TheTutorialDialogueIsTheFightLayersPanel) {
  shell::PersistentManagers& root = StartClient(RegisterAsMain);
  // The cast tests the type as well as the presence, so a dialogue manager from elsewhere in the
  // root's place would fail.
  EXPECT_NE(dynamic_cast<DialogueManager*>(root.Dialogue()), nullptr);
}

// Counterpart of the template test: the set-up still completes without the fight layer, and each
// absent card is reported exactly once.
TEST_F(FightWiring, WithoutTheFightLayerTheTooltipHasNoCard) {
  shell::PersistentManagers& root = StartClient(RegisterWithoutFight);
  Tooltips(root);
  EXPECT_EQ(harness_.GetJournal().Count("ui.tooltips", "No skill tooltip card template"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("ui.tooltips", "No power tooltip card template"), 1u);
}

// Covers the way from a hovered object to the large card, first with the keyword column and then
// with that column turned off.
TEST_F(FightWiring, AHoveredCardShowsTheLargeCardWithItsKeywordColumn) {
  shell::PersistentManagers& root = StartClient(RegisterAsMain);
  ui::TolkTooltipManager& tooltips = Tooltips(root);
  auto& card = The(dynamic_cast<CardHandler*>(tooltips.Card()), "the large card");
  engine::Object& source = harness_->CreateObject("HoveredCard", &Canvas());
  source.Add<engine::RectNode>().SetSizeDelta({100.0f, 150.0f});
  auto& hover = source.Add<ui::TooltipHandler>();
  harness_.Step();
  const Raid::SkillPtr skill = Skill("skill_0001");
  const Raid::CharacterStats stats(100, 12, 10, 0, 0);
  // The description is made from the same skill that is passed in, so the card's text and its
  // keyword column belong together.
  hover.SetUpSkill(skill, DescriptionOf(*skill), stats, {}, {}, 2, false, true, false, false);
  hover.ShowCard();
  // The card is not expected at once; 0.6 seconds are stepped before it is checked.
  harness_.StepFor(0.6f);
  // ASSERT stops the test here, so the name and column are not read from a card that never
  // appeared.
  ASSERT_TRUE(card.GetObject().ActiveSelf());
  EXPECT_EQ(The(card.m_SkillName).Text(), "Cinder Cleave");
  EXPECT_TRUE(The(card.m_ControlPivot).GetObject().ActiveSelf()) << "the burn is explained beside the card";

  // The card is hidden and shown again so that the new setting is applied by a fresh show. The
  // setting must remove only the keyword column: the card itself is still expected to be active.
  hover.HideCard();
  card.SetHideTooltips(true);
  hover.ShowCard();
  harness_.StepFor(0.6f);
  ASSERT_TRUE(card.GetObject().ActiveSelf());
  EXPECT_FALSE(The(card.m_ControlPivot).GetObject().ActiveSelf());
}

// One power icon feeds two tooltips, the flat power card through the hover handler and the text
// tooltip through the provider. Both are checked against the same power definition.
TEST_F(FightWiring, APowerIconShowsTheFlatPowerCardAndItsInfoText) {
  shell::PersistentManagers& root = StartClient(RegisterAsMain);
  ui::TolkTooltipManager& tooltips = Tooltips(root);
  auto& card = The(dynamic_cast<PowerCardHandler*>(tooltips.PowerCard()), "the power card");
  auto& info = The(dynamic_cast<ui::InfoTooltipManager*>(root.m_InfoTooltipManager.Get()), "the info tooltips");
  // Tooltips sets up only the card tooltip manager, so the info tooltips need a set-up task of
  // their own.
  engine::StartTask(info, info.Setup());
  engine::Object& object = harness_->CreateObject("PowerIcon", &Canvas());
  object.Add<engine::RectNode>().SetSizeDelta({96.0f, 96.0f});
  object.GetTransform().SetPosition({600.0f, 500.0f, 0.0f});
  auto& hover = object.Add<ui::TooltipHandler>();
  hover.m_CanShow = true;
  auto& provider = object.Add<ui::InfoTooltipProvider>();
  provider.m_UseScreenPosToLocate = true;
  auto& icon = object.Add<PowerHandler>();
  icon.m_ImageIcon = &harness_->CreateObject("Icon", &object).Add<engine::Image>();
  harness_.Step(2);
  const PowerDef& power = GameUtils::GameData().GetPowerById("power_0002");
  // From here on the icon holds the power. The test hands neither the hover handler nor the
  // provider a power directly, so both must obtain it from the icon's object.
  icon.Setup(power);

  engine::PointerEvent enter;
  hover.OnPointerEnter(enter);
  harness_.StepFor(0.6f);
  ASSERT_TRUE(card.GetObject().ActiveSelf());
  // Compares addresses, not contents: the card must point at the game data's own definition, which
  // is why the test keeps a reference and not a copy.
  EXPECT_EQ(card.m_PowerDef, &power);
  // The start-up runs as a phone: the card's phone layout carries the name.
  ASSERT_TRUE(GameUtils::IsMobile());
  EXPECT_EQ(The(card.m_TextPowerNameMobile).Text(), power.Name);
  // With the earlier 0.6 seconds this makes 1.2 since the pointer entered, by which time the fade
  // must have reached full alpha.
  harness_.StepFor(0.6f);
  EXPECT_FLOAT_EQ(The(card.GetCanvasGroup()).GetAlpha(), 1.0f) << "faded in";
  hover.OnPointerExit(enter);
  harness_.Step(2);
  EXPECT_FALSE(card.GetObject().ActiveSelf()) << "gone the frame after the pointer left";

  // The info tooltip reads the icon's power through the same view.
  provider.ShowTooltip();
  harness_.Step(2);
  const ui::InfoTooltipHandler& black = The(info.m_InfoTooltip_Black);
  EXPECT_TRUE(black.IsShown());
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // the text begins with the power's name, a colon and a line break. A match further in would give
  // npos and fail.
  EXPECT_EQ(The(black.m_TooltipText).Text().rfind(power.Name + ":\n", 0), 0u) << The(black.m_TooltipText).Text();
}

// On a desktop, the pointer resting on an item slot that holds an item
// draws the item's power card (the manager's cards held on a canvas); an
// emptied slot shows none.
TEST_F(FightWiring, ThePointerOnAHeldItemSlotDrawsTheItemsPowerCard) {
  // The profile is changed before the client starts, so the whole start-up already sees a desktop
  // without touch.
  engine::DeviceProfile desktop = harness_->GetDevice();
  desktop.platform = "WindowsPlayer";
  desktop.touch = false;
  harness_.SetDevice(desktop);
  shell::PersistentManagers& root = StartClient(RegisterAsMain);
  auto& tooltips = The(dynamic_cast<ui::TolkTooltipManager*>(root.m_TooltipManager.Get()), "the tooltip manager");
  // The container is set before the set-up task starts, so the cards are made with it in place.
  // The Tooltips helper cannot be used here because it starts the set-up at once.
  tooltips.m_TooltipContainer = &Canvas();
  engine::StartTask(tooltips, tooltips.Setup());
  harness_.Step(2);
  auto& card = The(dynamic_cast<PowerCardHandler*>(tooltips.PowerCard()), "the power card");
  TabItemHandler& slot = BuildTabItemSlot(Canvas(), "Slot", {0.0f, 0.0f}, 60.0f, 4.0f);
  slot.SetItem("power_0002");
  harness_.Step();
  // The slot's rectangle is read after a step, once the new slot has been through a frame. The
  // point is kept because the pointer returns to it later.
  const engine::Vec2 over = The(slot.GetObject().Get<engine::RectNode>()).ScreenRect().Center();
  harness_.PointerMove(0, over);
  harness_.StepFor(1.2f);
  ASSERT_TRUE(card.GetObject().ActiveSelf());
  EXPECT_EQ(card.m_PowerDef, &GameUtils::GameData().GetPowerById("power_0002"));
  // An active card could still be invisible, so the last frame's draw list is examined too. An
  // item counts when its object still exists, its colour is not fully transparent and the object
  // lies beneath the card; one such item is enough.
  const engine::DrawList& drawn = harness_->Facility<engine::UiScreen>().LastDrawList();
  std::size_t cardItems = 0;
  for (const engine::DrawItem& item : drawn.items) {
    const engine::Object* object = item.object.Get();
    if (object != nullptr && item.color.a > 0.0f && object->IsDescendantOf(card.GetObject())) ++cardItems;
  }
  EXPECT_GT(cardItems, 0u) << "the card is drawn";
  ui_testing::WriteScreenSnapshot(harness_.GetEngine(), "FightWiring.ItemSlotCard");

  // The pointer leaves, the slot is emptied: coming back shows nothing.
  harness_.PointerMove(0, {1.0f, 1.0f});
  harness_.Step(2);
  slot.SetBlank(Raid::ModificationType::NONE);
  harness_.PointerMove(0, over);
  // The same 1.2 seconds that brought the card up before, so its absence cannot be put down to too
  // short a wait.
  harness_.StepFor(1.2f);
  EXPECT_FALSE(card.GetObject().ActiveSelf());
}

// Opens the details twice from one card face, once freely and once while a tutorial step is
// waiting, and tells the two apart by the number of popups the journal records.
TEST_F(FightWiring, AClickOnAMenuCardOpensTheSkillDetailsUnlessTheTutorialRefuses) {
  StartClient([](shell::PersistentManagers& root) {
    RegisterAsMain(root);
    // The menus build the skill details: a bare window stands in.
    ui::RegisterPopup(root.GetObject(), ui::PopupKind::SKILL_DETAILS, ui::BarePopupLayout(ui::PopupKind::SKILL_DETAILS),
                      {.scene = ui::PopupScene::PERSISTENT_SCENE, .form = ui::PopupShowForm::Reactivated});
  });
  engine::Engine& engine = harness_.GetEngine();
  engine::Object& canvas = Canvas();
  auto& face = The(
      engine.Instantiate(The(engine.GetTemplates().Get(CardTemplates::kMenuCard)), &canvas).Get<SkillVisualsHandler>());
  const Raid::SkillPtr skill = Skill("skill_0004");
  face.SetupVisuals(*skill);
  face.SetupGameplay(skill, {}, {}, -1);
  face.OpenSkillDetails();
  EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "show SKILL_DETAILS"), 1u);

  // The gameplay scene is built only after the first opening, so that the first call runs with no
  // tutorial in the way.
  fight_testing::GameplayScene scene = fight_testing::BuildGameplayScene(engine, Raid::SimulationType::TRAINING);
  TutorialData::RoundActions step;
  step.m_ActionType = TutorialData::RoundActions::ActionType::READY;
  // With READY as the current action, the tutorial expects something other than a look at the
  // skill details.
  scene.tutorial->m_CurrentAction = step;
  face.OpenSkillDetails();
  // The journal's count is cumulative: it stays at 1 when the second call is refused and would be
  // 2 had the popup been shown again.
  EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "show SKILL_DETAILS"), 1u) << "the tutorial waits for ready";
}

// Only the next-level panel is instantiated, and the test never opens the popup. The taps must
// therefore find the registered skill details on their own and call its upgrade interface.
TEST_F(FightWiring, TheNextLevelPanelsButtonsUpgradeInTheSkillDetailsPopup) {
  std::vector<std::string> calls;
  StartClient([&calls](shell::PersistentManagers& root) {
    RegisterAsMain(root);
    ui::RegisterPopup(root.GetObject(), ui::PopupKind::SKILL_DETAILS,
                      [&calls](engine::Object& popup) {
                        // The popup starts inactive, as the test means to prove that the buttons
                        // reach it without its being shown first.
                        popup.SetActive(false);
                        auto& details = popup.Add<UpgradesStandIn>();
                        details.m_PopupType = ui::PopupKind::SKILL_DETAILS;
                        details.calls = &calls;
                      },
                      {.scene = ui::PopupScene::PERSISTENT_SCENE, .form = ui::PopupShowForm::Reactivated});
  });
  engine::Engine& engine = harness_.GetEngine();
  engine.Instantiate(The(engine.GetTemplates().Get(CardTemplates::kNextLevelDescription)), &Canvas());
  harness_.Step();
  ui_testing::ScreenDriver driver(harness_);
  ASSERT_TRUE(driver.Tap(CardControls::kUpgradeButton));
  ASSERT_TRUE(driver.Tap(CardControls::kMaxUpgradeButton));
  // Comparing the whole list checks the order as well as the number: each tap must produce one
  // call, and neither button may trigger the other's.
  EXPECT_EQ(calls, (std::vector<std::string>{"upgrade", "max"}));
}

}  // namespace
}  // namespace fight
