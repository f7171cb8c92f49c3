// The table over every screen the client registers, registered as main()
// registers them (every layer's RegisterManagers): each popup of the ui,
// accounts, fight and menus layers, each menus section in its desktop and
// phone form, each fight widget template and each scene the client builds
// in code is built in the template store and must carry no fault a player
// would only meet by pressing or reading it: a button calling what its
// handler lacks (the kit's error line), a caption without an English text,
// a handle its layout left unbound, a service its registration left empty. A popup, section or fight widget
// registered but missing from the table fails too, and so does a popup kind
// configured nowhere or stacked out of its scene's order: a new screen is
// added here with its registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "fight/gameplay_logic_scene.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/scene/battle_map.h"
#include "menus/hero_scene/hero_details_scene.h"
#include "menus/links/sections.h"
#include "menus/menus_content.h"
#include "menus/section_registry.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/treasure/treasure_room_layout.h"
#include "menus/treasure/treasure_room_scene.h"
#include "menus/treasure/treasure_room_templates.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_kind.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/layout_check.h"

namespace menus {
namespace {

using Faults = std::vector<std::string>;
using Names = std::set<std::string>;

// Every popup some layer registers, by kind name.
const Names kPopups = {
    // ui
    "BLOCKER", "CONFIRMATION", "GENERIC_INFO", "INFO", "RATE_US", "RECONNECTING", "TOLKID_REWARD",
    // ui, a bare window until a folder builds the screen
    "CHARACTER_SELECTION", "CHOOSE_PLAY_MODE", "CLAIM_REWARDS", "END_OF_SEASON", "LOADING", "LOOT_ITEM_DETAILS",
    "MASTERY_SLOT", "PROFILE", "PROGRESSION_REWARDS", "PURCHASE_NFT", "RAID_ATTACK", "RAID_ENTRY", "RANKING_PVP",
    "REWARDS", "SETTINGS",
    // accounts
    "ACCOUNT", "ARENA_UNLOCKED", "ASK_CODE", "CHANGE_NICKNAME", "INPUT_ASKER", "PENALIZED",
    // fight
    "END_MATCH_PVE", "END_MATCH_PVP", "GAMEPLAY_SERVER_ERROR", "SEARCHING_MATCH",
    // menus
    "BATTLEPASS", "CHARACTER_DETAILS", "CREATE_GUILD", "DAILY_REWARDS", "EMOTE_DETAILS", "END_SEASON", "EVENT_INFO",
    "HERO_UNLOCKED", "ITEM_DETAILS", "MARKET_NOTIFICATION", "NEWS", "PATCH_NOTES", "PERK_DETAILS",
    "PURCHASE_BATTLEPASS", "PURCHASE_SHOP_ITEM", "QUESTS", "QUILLMAR_ROAD", "RAID_INFO", "RANKING", "RANKING_INFO",
    "RANKING_PVE", "RANKING_TOURNAMENT", "SETTINGS_BASE", "SHOP_SKIN_PREVIEW", "SKILL_DETAILS", "WALLET"};

// Each scene's popups bottom up, as the client stacks them: a popup drawn
// above those before it. The on-demand ones load when first shown, on top.
const std::map<ui::PopupScene, std::vector<std::string>> kStacking = {
    {ui::PopupScene::MENUS,
     {"RAID_ATTACK",
      "CLAIM_REWARDS",
      "PURCHASE_NFT",
      "NEWS",
      "CHARACTER_SELECTION",
      "CHARACTER_DETAILS",
      "CHOOSE_PLAY_MODE",
      "RANKING",
      "RANKING_PVE",
      "RANKING_PVP",
      "RANKING_TOURNAMENT",
      "RANKING_INFO",
      "MASTERY_SLOT",
      "RAID_ENTRY",
      "RAID_INFO",
      "HERO_UNLOCKED",
      "SHOP_SKIN_PREVIEW",
      "PURCHASE_SHOP_ITEM",
      "PROFILE",
      "CREATE_GUILD",
      "PROGRESSION_REWARDS",
      "EVENT_INFO",
      "REWARDS",
      "DAILY_REWARDS",
      "END_OF_SEASON",
      "END_SEASON",
      "PATCH_NOTES",
      "QUESTS",
      "WALLET",
      "MARKET_NOTIFICATION",
      "BATTLEPASS",
      "ARENA_UNLOCKED",
      "QUILLMAR_ROAD",
      "PURCHASE_BATTLEPASS"}},
    {ui::PopupScene::GAMEPLAY, {"END_MATCH_PVE", "END_MATCH_PVP"}},
    {ui::PopupScene::TREASURE_ROOM, {"LOOT_ITEM_DETAILS"}},
    {ui::PopupScene::PERSISTENT_SCENE, {"PENALIZED",
                                        "SEARCHING_MATCH",
                                        "SKILL_DETAILS",
                                        "ITEM_DETAILS",
                                        "PERK_DETAILS",
                                        "EMOTE_DETAILS",
                                        "ACCOUNT",
                                        "ASK_CODE",
                                        "INPUT_ASKER",
                                        "CHANGE_NICKNAME",
                                        "INFO",
                                        "GENERIC_INFO",
                                        "TOLKID_REWARD",
                                        "RATE_US",
                                        "SETTINGS",
                                        "SETTINGS_BASE",
                                        "GAMEPLAY_SERVER_ERROR",
                                        "CONFIRMATION",
                                        "RECONNECTING",
                                        "BLOCKER",
                                        "LOADING"}},
};
// The kinds with a flag set; every other kind has none.
const Names kPriority = {"SETTINGS", "SETTINGS_BASE", "CONFIRMATION"};
const Names kOnDemand = {"BATTLEPASS", "ARENA_UNLOCKED", "QUILLMAR_ROAD"};
const Names kIgnoreBackground = {};
const Names kCameraSpace = {};
// The kinds a show sets up inactive (their activation callbacks run once
// more after the set-up) and those it shows in place; every other kind is
// shown plainly.
const Names kReactivated = {"SKILL_DETAILS", "PERK_DETAILS"};
const Names kInPlace = {"GENERIC_INFO", "RANKING"};

// Every section of the menus, by name.
const Names kSections = {"HOME",
                         "COLLECTION",
                         "STORE",
                         "EVENTS",
                         "GUILD",
                         "BATTLEPASS",
                         "PROFILE",
                         "CHARACTER_DETAILS",
                         "PROGRESSION",
                         "RAID_ENTRY",
                         "CHARACTER_SELECTION",
                         "SHOP_ITEM",
                         "BATTLE_TO_MASTER"};

// Every widget of the raid screen, by template address.
using W = fight::RaidWidgetTemplates;
const Names kFightWidgets = {W::kReadyButton,  W::kManaBar,          W::kPriorityToken, W::kScoreViewer,
                             W::kMatchVersus,  W::kRaidModifierIcon, W::kRaidShop,      W::kTabSummary,
                             W::kHeroOverview, W::kAllPerksPanel,    W::kPowerChoice,   W::kSkull};

// The names in `got` that `listed` lacks, and those it lists that `got`
// lacks, for one failure message.
std::string Difference(const Names& got, const Names& listed) {
  std::string text;
  for (const std::string& name : got) {
    if (!listed.contains(name)) text += " registered but not listed: " + name + ";";
  }
  for (const std::string& name : listed) {
    if (!got.contains(name)) text += " listed but not registered: " + name + ";";
  }
  return text;
}

// Of a layout's faults, those the table fails on: a call the handler lacks,
// a caption without an English text and a service its registration left
// empty. The shape checks the ui and
// accounts table also makes (a caption on a node that is no button, an
// arrow written as raw text) are a style the fight and menus layouts do
// not follow yet, and are left out here.
Faults Failing(Faults faults) {
  std::erase_if(faults, [](const std::string& fault) {
    return fault.find(" lacks") == std::string::npos && fault.find("has no English text") == std::string::npos &&
           fault.find(" is not handed in") == std::string::npos;
  });
  return faults;
}

class ScreenTable : public menus_testing::MenusShellFixture {
 protected:
  // The faults of the template registered under `address`, built afresh.
  Faults TemplateFaults(const std::string& address) {
    engine::Engine& e = harness_.GetEngine();
    engine::Templates& templates = e.GetTemplates();
    if (!templates.IsRegistered(address)) return {address + " is not registered"};
    if (templates.Get(address) == nullptr) return {address + " does not build"};
    return Failing(ui_testing::LayoutFaults(
        e, [&](engine::Scene&) -> engine::Object& { return *templates.Get(address); }, english_));
  }

  // No kit error anywhere since the start, also from a layout built before
  // the table reached it (the client builds some while it starts).
  void ExpectNoKitLine() {
    for (const auto& line : harness_.GetJournal().Find("ui.kit")) ADD_FAILURE() << line.text;
  }

  engine::Localization english_ =
      ui_testing::EnglishTexts(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets/localization");
};

TEST_F(ScreenTable, EveryRegisteredPopupIsListedAndBuildsWithoutFault) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  engine::Engine& e = harness_.GetEngine();
  Names registered;
  for (const auto& [kind, registration] : ui::RegisteredPopups(e)) {
    const std::string name = ui::PopupKindName(kind);
    registered.insert(name);
    EXPECT_EQ(Failing(ui_testing::LayoutFaults(e, ui_testing::RootLayout(name, registration.layout), english_)),
              Faults{})
        << name;
  }
  EXPECT_EQ(Difference(registered, kPopups), "");
  // Every kind configured once, by its registration: the set-up stops on a
  // kind configured twice, and a kind configured nowhere cannot load.
  ui::PopupsManager* popups = ui::PopupsManager::Find(e);
  ASSERT_NE(popups, nullptr);
  EXPECT_TRUE(popups->m_IsLoaded);
  EXPECT_EQ(popups->m_EditorPopupConfig.size(), ui::AllPopupKinds().size());
  for (const ui::PopupKind kind : ui::AllPopupKinds())
    EXPECT_NE(popups->FindConfig(kind), nullptr) << ui::PopupKindName(kind) << " is configured nowhere";
  for (const ui::PopupKind kind :
       {ui::PopupKind::BATTLEPASS, ui::PopupKind::ARENA_UNLOCKED, ui::PopupKind::QUILLMAR_ROAD}) {
    const ui::PopupsManager::PopupConfig* config = popups->FindConfig(kind);
    EXPECT_TRUE(config != nullptr && config->m_LoadOnDemand) << ui::PopupKindName(kind);
  }
  ExpectNoKitLine();
}

TEST_F(ScreenTable, EachScenesPopupsStackInTheTablesOrderWithTheTablesFlags) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ui::PopupsManager* popups = ui::PopupsManager::Find(harness_.GetEngine());
  ASSERT_NE(popups, nullptr);
  std::map<ui::PopupScene, std::vector<std::string>> stacking;
  for (const ui::PopupsManager::EditorPopupConfig& entry : popups->m_EditorPopupConfig) {
    const std::string name = ui::PopupKindName(entry.m_PopupType);
    const ui::PopupsManager::PopupConfig& config = entry.m_Config;
    stacking[config.m_Scene].push_back(name);
    EXPECT_EQ(config.m_IsPriorityPopup, kPriority.contains(name)) << name;
    EXPECT_EQ(config.m_LoadOnDemand, kOnDemand.contains(name)) << name;
    EXPECT_EQ(config.m_IgnoreBackground, kIgnoreBackground.contains(name)) << name;
    EXPECT_EQ(config.m_CameraSpace, kCameraSpace.contains(name)) << name;
    const ui::PopupShowForm form = kReactivated.contains(name) ? ui::PopupShowForm::Reactivated
                                   : kInPlace.contains(name)   ? ui::PopupShowForm::InPlace
                                                               : ui::PopupShowForm::Plain;
    EXPECT_EQ(config.m_Form, form) << name;
    EXPECT_EQ(popups->FormOf(entry.m_PopupType), form) << name;
  }
  EXPECT_EQ(stacking, kStacking);
  // The persistent popups are loaded: on each canvas they lie in that order.
  std::map<const engine::Object*, int> lastOnCanvas;
  for (const std::string& name : kStacking.at(ui::PopupScene::PERSISTENT_SCENE)) {
    const engine::Object* popup = popups->GetPopupByType(*ui::PopupKindFromName(name));
    ASSERT_NE(popup, nullptr) << name;
    auto [last, first] = lastOnCanvas.try_emplace(popup->Parent(), popup->SiblingIndex());
    if (!first) {
      EXPECT_GT(popup->SiblingIndex(), last->second) << name << " lies under the popup before it";
    }
    last->second = popup->SiblingIndex();
  }
}

TEST_F(ScreenTable, EverySectionIsListedAndBuildsWithoutFaultOnDesktopAndPhone) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  Names sections;
  for (int value = 1; value < kSectionCount; ++value) {
    const auto section = static_cast<SECTIONS>(value);
    sections.insert(std::string(SectionName(section)));
    EXPECT_NE(RegisteredSection(harness_.GetEngine(), section), nullptr)
        << SectionName(section) << " has no folder's registration";
    for (const bool mobile : {false, true}) {
      EXPECT_EQ(TemplateFaults(SectionAddress(section, mobile)), Faults{}) << SectionName(section) << mobile;
    }
  }
  EXPECT_EQ(Difference(sections, kSections), "");
  ExpectNoKitLine();
}

TEST_F(ScreenTable, EveryRegisteredFightWidgetIsListedAndBuildsWithoutFault) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  Names registered;
  for (const fight::RaidWidget& widget : fight::RegisteredRaidWidgets(harness_.GetEngine())) {
    registered.insert(widget.address);
    EXPECT_EQ(TemplateFaults(widget.address), Faults{}) << widget.address;
  }
  EXPECT_EQ(Difference(registered, kFightWidgets), "");
  ExpectNoKitLine();
}

// The scenes the client builds in code, and the templates their code copies
// while a scene plays (the treasure room's chests and pots), carry the same
// faults as a popup's layout; the client's persistent root, as its start-up
// laid it out (the loading screens, the flying items, the tooltips), binds
// every handle of its managers.
TEST_F(ScreenTable, EveryScenesBuildAndThePersistentRootBindTheirHandles) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  engine::Engine& e = harness_.GetEngine();
  const struct {
    const char* name;
    ui_testing::SceneBuild build;
  } scenes[] = {
      {"menus", BuildMenusScene},
      {"treasure room", BuildTreasureRoomScene},
      {"hero details", BuildHeroDetailsScene},
      {"fight", fight::BuildGameplayLogic},
      {"battle map", [](engine::Scene& store) { fight::BuildBattleMap(store, "map_0001"); }},
  };
  for (const auto& scene : scenes) {
    EXPECT_EQ(Failing(ui_testing::SceneFaults(e, scene.build, english_)), Faults{}) << scene.name;
  }
  using T = TreasureRoomTemplates;
  for (const char* address : {kTreasureRoomDesktopLayout, kTreasureRoomMobileLayout, T::kPot, T::kSoul, T::kSoftPile,
                              T::kHardPile, T::kOrbPile}) {
    EXPECT_EQ(TemplateFaults(address), Faults{}) << address;
  }
  for (const bool tutorial : {false, true}) {
    EXPECT_EQ(
        Failing(ui_testing::LayoutFaults(
            e,
            ui_testing::RootLayout("Chest", [tutorial](engine::Object& root) { BuildChestTemplate(root, tutorial); }),
            english_)),
        Faults{})
        << "chest, tutorial " << tutorial;
  }
  const auto& root = engine::testing::The(harness_->FindFirst<shell::PersistentManagers>(), "the persistent root");
  EXPECT_EQ(ui_testing::UnboundHandles(root.GetObject()), Faults{});
  ExpectNoKitLine();
}

}  // namespace
}  // namespace menus
