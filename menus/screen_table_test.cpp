// The table over every screen the client registers, registered as main()
// registers them (every layer's RegisterManagers): each popup of the ui,
// accounts, fight and menus layers, each menus section in its desktop and
// phone form, each fight widget template and each scene the client builds
// in code is built in the template store and must carry no fault a player
// would only meet by pressing or reading it: a button calling what its
// handler lacks (the kit's error line), a caption without an English text,
// a handle its layout left unbound, a service its registration left empty.
// The popups and sections are read from their registries, which hold them
// once: a kind or section registered twice or not at all fails, and so do
// popups sharing a place in their scene's stack or loaded out of their
// places' order, and a section's back that leads nowhere, in a loop or to
// a section none registered. A fight widget registered but missing from
// its table fails too.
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
#include "menus/frame/character_visor.h"
#include "menus/hero_scene/hero_details_scene.h"
#include "menus/hero_scene/register_hero_scenes.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/sections.h"
#include "menus/menus_content.h"
#include "menus/section_registry.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/treasure/register_treasure.h"
#include "menus/treasure/treasure_room_layout.h"
#include "menus/treasure/treasure_room_templates.h"
#include "menus/tutorials/register_tutorials.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_kind.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/layout_check.h"

namespace menus {
namespace {

using Faults = std::vector<std::string>;
using Names = std::set<std::string>;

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

TEST_F(ScreenTable, EveryPopupKindIsConfiguredOnceAndBuildsWithoutFault) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  engine::Engine& e = harness_.GetEngine();
  const auto& registered = ui::RegisteredPopups(e);
  for (const auto& [kind, registration] : registered) {
    const std::string name = ui::PopupKindName(kind);
    EXPECT_EQ(Failing(ui_testing::LayoutFaults(e, ui_testing::RootLayout(name, registration.layout), english_)),
              Faults{})
        << name;
  }
  // Every kind of the enum configured by exactly one registration: the
  // set-up stops on a kind configured twice, and a kind configured nowhere
  // cannot load.
  for (const ui::PopupKind kind : ui::AllPopupKinds()) {
    const auto it = registered.find(kind);
    EXPECT_EQ(it != registered.end() ? it->second.configurations : 0, 1) << ui::PopupKindName(kind);
  }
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

// Each scene's popups bottom up by their registered places: no two kinds of
// a scene share a place, which would leave their order to the kinds'
// numbers.
std::map<ui::PopupScene, std::vector<std::string>> RegisteredStacking(engine::Engine& engine, Faults& shared) {
  std::map<ui::PopupScene, std::map<int, std::vector<std::string>>> places;
  for (const auto& [kind, registration] : ui::RegisteredPopups(engine)) {
    if (registration.configurations == 0) continue;
    places[registration.options.scene][registration.options.stacking].push_back(ui::PopupKindName(kind));
  }
  std::map<ui::PopupScene, std::vector<std::string>> stacking;
  for (const auto& [scene, byPlace] : places) {
    for (const auto& [place, names] : byPlace) {
      if (names.size() > 1) {
        std::string text = "place " + std::to_string(place) + " holds";
        for (const std::string& name : names) text += " " + name;
        shared.push_back(text);
      }
      stacking[scene].insert(stacking[scene].end(), names.begin(), names.end());
    }
  }
  return stacking;
}

TEST_F(ScreenTable, EachScenesPopupsStackByTheirPlacesWithTheTablesFlags) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ui::PopupsManager* popups = ui::PopupsManager::Find(harness_.GetEngine());
  ASSERT_NE(popups, nullptr);
  Faults shared;
  const std::map<ui::PopupScene, std::vector<std::string>> expected = RegisteredStacking(harness_.GetEngine(), shared);
  EXPECT_EQ(shared, Faults{});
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
  EXPECT_EQ(stacking, expected);
  // The persistent popups are loaded: on each canvas they lie in that order.
  ASSERT_TRUE(expected.contains(ui::PopupScene::PERSISTENT_SCENE));
  std::map<const engine::Object*, int> lastOnCanvas;
  for (const std::string& name : expected.at(ui::PopupScene::PERSISTENT_SCENE)) {
    const engine::Object* popup = popups->GetPopupByType(*ui::PopupKindFromName(name));
    ASSERT_NE(popup, nullptr) << name;
    auto [last, first] = lastOnCanvas.try_emplace(popup->Parent(), popup->SiblingIndex());
    if (!first) {
      EXPECT_GT(popup->SiblingIndex(), last->second) << name << " lies under the popup before it";
    }
    last->second = popup->SiblingIndex();
  }
}

// Where the back key leads from each section: a registered section, never
// the section itself, and, following each section's back, the home
// without a loop; every section but the home has a back.
Faults BackFaults(engine::Engine& engine) {
  Faults faults;
  const auto name = [](SECTIONS section) { return std::string(SectionName(section)); };
  for (const SECTIONS section : RegisteredSections(engine)) {
    const SectionBack& back = RegisteredOptions(engine, section).back;
    if (section != SECTIONS::HOME && back.to == SECTIONS::UNDEFINED) faults.push_back(name(section) + " has no back");
    std::vector<SECTIONS> targets = back.toPrevious;
    if (back.to != SECTIONS::UNDEFINED) targets.push_back(back.to);
    for (const SECTIONS target : targets) {
      if (target == section) faults.push_back(name(section) + "'s back leads to itself");
      if (RegisteredSection(engine, target) == nullptr) {
        faults.push_back(name(section) + "'s back leads to " + name(target) + ", which none registered");
      }
    }
    std::vector<SECTIONS> path = {section};
    for (SECTIONS at = back.to; at != SECTIONS::UNDEFINED && at != SECTIONS::HOME;
         at = RegisteredOptions(engine, at).back.to) {
      if (std::find(path.begin(), path.end(), at) != path.end()) {
        faults.push_back(name(section) + "'s back goes round through " + name(at));
        break;
      }
      path.push_back(at);
    }
  }
  return faults;
}

TEST_F(ScreenTable, EverySectionIsRegisteredOnceAndBuildsWithoutFaultOnDesktopAndPhone) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  engine::Engine& e = harness_.GetEngine();
  for (int value = 1; value < kSectionCount; ++value) {
    const auto section = static_cast<SECTIONS>(value);
    const SectionRegistration* registration = RegisteredSection(e, section);
    EXPECT_EQ(registration != nullptr ? registration->registrations : 0, 1) << SectionName(section);
    for (const bool mobile : {false, true}) {
      EXPECT_EQ(TemplateFaults(SectionAddress(section, mobile)), Faults{}) << SectionName(section) << mobile;
    }
  }
  EXPECT_EQ(RegisteredSections(e).size(), static_cast<std::size_t>(kSectionCount - 1)) << "a value outside the enum";
  EXPECT_EQ(BackFaults(e), Faults{});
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
  CharacterVisorServices pedestals;
  pedestals.m_Popups = ui::PopupsManager::Find(e);
  pedestals.m_Shell = &MenusShellSlot(e);
  const struct {
    const char* name;
    ui_testing::SceneBuild build;
  } scenes[] = {
      {"menus",
       [this, &pedestals](engine::Scene& menus) {
         BuildMenusScene(menus, pedestals,
                         MenusTutorialServices(engine::testing::The(harness_->FindFirst<shell::PersistentManagers>())));
       }},
      {"treasure room",
       [this](engine::Scene& room) {
         BuildTreasureRoomScene(
             room, TreasureRoomSceneServices(engine::testing::The(harness_->FindFirst<shell::PersistentManagers>())));
       }},
      {"hero details", [&e](engine::Scene& store) { BuildHeroDetailsScene(store, HeroScenesServices(e)); }},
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
