#include "ui/popups/popup_configuration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_registry.h"
#include "ui/testing/popups_fixture.h"
#include "ui/testing/screen_snapshot.h"

namespace ui {

namespace {

using popups_testing::PopupsFixture;

std::vector<PopupsManager::EditorPopupConfig> ReadShippedConfiguration(PopupsFixture& f) {
  engine::Assets& assets = f.e.Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  auto init = assets.Initialize();
  auto handle = assets.Load<engine::JsonAsset>(kPopupsConfigurationAddress);
  for (int i = 0; i < 5 && !handle.IsDone(); ++i) f.h.Step();
  const engine::JsonAsset* asset = handle.Result();
  if (asset == nullptr || asset->data == nullptr) return {};
  std::string error;
  auto entries = ReadPopupConfiguration(*asset->data, error);
  EXPECT_EQ(error, "");
  return entries;
}

// The kinds the asset leaves out are configured by their folders'
// registrations; the table test over every registration checks that the
// two together name every kind once.
TEST(PopupConfigurationTest, TheShippedConfigurationNamesAKindAtMostOnce) {
  PopupsFixture f;
  const auto entries = ReadShippedConfiguration(f);
  ASSERT_FALSE(entries.empty());
  std::map<PopupKind, PopupsManager::PopupConfig> byKind;
  for (const auto& entry : entries)
    EXPECT_TRUE(byKind.emplace(entry.m_PopupType, entry.m_Config).second) << PopupKindName(entry.m_PopupType);
  EXPECT_EQ(byKind.count(PopupKind::UNDEFINED), 0u);
  for (PopupKind kind : {PopupKind::LOADING, PopupKind::CONFIRMATION})
    EXPECT_EQ(byKind[kind].m_Scene, PopupScene::PERSISTENT_SCENE) << PopupKindName(kind);
}

// A registration that names a scene configures its kind after the asset's
// kinds (so it stacks above them); a kind configured by both stops the
// set-up as a kind listed twice does.
TEST(PopupConfigurationTest, ARegistrationWithASceneConfiguresItsKindOnce) {
  struct Case {
    bool alsoInTheAsset;
    bool loaded;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    PopupsFixture f;
    f.ConfigureShipped({PopupKind::CONFIRMATION});
    if (c.alsoInTheAsset) f.ConfigureShipped({PopupKind::INFO});
    RegisterPopup(*f.managerObject, PopupKind::INFO, BuildInfoLayout,
                  {.scene = PopupScene::PERSISTENT_SCENE, .priority = true});
    engine::StartTask(*f.manager, f.manager->Setup());
    EXPECT_EQ(f.h.StepUntil([&] { return f.manager->m_IsLoaded; }, 30), c.loaded) << c.alsoInTheAsset;
    EXPECT_EQ(f.Errors("An item with the same key has already been added. Key: INFO"), c.loaded ? 0u : 1u);
    if (!c.loaded) continue;
    std::vector<PopupKind> order;
    for (const auto& entry : f.manager->m_EditorPopupConfig) order.push_back(entry.m_PopupType);
    EXPECT_EQ(order, (std::vector<PopupKind>{PopupKind::CONFIRMATION, PopupKind::INFO}));
    const PopupsManager::PopupConfig* info = f.manager->FindConfig(PopupKind::INFO);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->m_IsPriorityPopup);
    EXPECT_EQ(info->m_DesktopAssetReference, "Popups/INFO");
    engine::Object* popup = f.manager->GetPopupByType(PopupKind::INFO);
    ASSERT_NE(popup, nullptr) << "loaded with the persistent popups";
    EXPECT_EQ(popup->Parent(), &f.settings->GetObject()) << "a priority popup";
    // A kind registered after the set-up joins when its scene loads.
    RegisterPopup(*f.managerObject, PopupKind::GENERIC_INFO, BuildGenericInfoLayout, {.scene = PopupScene::MENUS});
    engine::TaskHandle load = engine::StartTask(*f.manager, f.manager->LoadScenePopups(PopupScene::MENUS, true));
    EXPECT_TRUE(f.h.StepUntil([&] { return load.IsDone(); }, 30));
    EXPECT_NE(f.manager->GetPopupByType(PopupKind::GENERIC_INFO), nullptr) << "registered late";
    // A second set-up adds the registration's entry no second time.
    engine::StartTask(*f.manager, f.manager->Setup());
    f.h.Step(3);
    EXPECT_EQ(f.Errors("An item with the same key"), 0u);
  }
}

TEST(PopupConfigurationTest, BadEntriesAreNamed) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"({})", "no \"popups\" list"},
      {R"({"popups": [{"kind": "POPUP_CONFIRMATION", "scene": "MENUS"}]})",
       "unknown popup kind \"POPUP_CONFIRMATION\""},
      {R"({"popups": [{"kind": "CONFIRMATION", "scene": "Lobby"}]})", "unknown scene \"Lobby\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_TRUE(ReadPopupConfiguration(nlohmann::json::parse(c.json), error).empty());
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(PopupConfigurationTest, TheSetUpReadsTheConfigurationAssetAndStopsOnOneItCannotRead) {
  struct Case {
    const char* address;
    bool loaded;
  };
  for (const Case& c : {Case{kPopupsConfigurationAddress, true}, Case{"NoSuchConfiguration", false}}) {
    PopupsFixture f;
    engine::Assets& assets = f.e.Facility<engine::Assets>();
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
    auto init = assets.Initialize();
    for (int i = 0; i < 5 && !init.IsDone(); ++i) f.h.Step();
    RegisterPopupLayouts(*f.managerObject);
    f.manager->m_ConfigurationAddress = c.address;
    engine::StartTask(*f.manager, f.manager->Setup());
    EXPECT_EQ(f.h.StepUntil([&] { return f.manager->m_IsLoaded; }, 30), c.loaded);
    EXPECT_EQ(f.manager->m_IsLoaded, c.loaded) << c.address;
    EXPECT_EQ(f.Errors("The popup configuration"), c.loaded ? 0u : 1u) << c.address;
    EXPECT_EQ(f.manager->GetPopupByType(PopupKind::CONFIRMATION) != nullptr, c.loaded) << c.address;
  }
}

TEST(PopupConfigurationTest, TheShippedSetStartsAndDrawsTheTopPopupOverTheBackground) {
  PopupsFixture f;
  f.manager->m_EditorPopupConfig = ReadShippedConfiguration(f);
  RegisterPopupLayouts(*f.managerObject);
  f.SetUp();
  EXPECT_EQ(f.Errors("Popup "), 0u) << "every layout carries its kind";
  f.manager->Show<PopupGenericInfoHandler>(PopupKind::GENERIC_INFO, "News", "Patch");
  f.manager->ShowPopupConfirmation(
      {.title = "Quit?", .text = "Leave the game", .confirmText = "Yes", .cancelText = "No"});
  f.h.Step();
  const auto& items = f.e.Facility<engine::UiScreen>().LastDrawList().items;
  std::vector<std::string> drawn;
  for (const auto& item : items)
    if (item.kind == "Label" && item.path.find("Popups/CONFIRMATION") != std::string::npos) drawn.push_back(item.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"QUIT?", "Leave the game", "Yes", "No"}));
  std::size_t background = items.size();
  std::size_t window = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].path.ends_with("Popups/CONFIRMATION(Clone)") || items[i].path.ends_with("Popups/CONFIRMATION")) {
      window = i;
      break;
    }
    // The last background before the window is the one dimming what lies
    // under it (a question sits above the other popups, with its own).
    if (items[i].path.ends_with("Background")) background = i;
  }
  ASSERT_LT(background, items.size());
  ASSERT_LT(window, items.size());
  EXPECT_EQ(background + 1, window) << "the background is drawn just before the top popup";
  // The stack as a picture, when SKARNHOLD_UI_SNAPSHOTS names a folder.
  ui_testing::WriteScreenSnapshot(f.e, ui_testing::CurrentTestName());
}

}  // namespace

}  // namespace ui
