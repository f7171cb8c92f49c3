#include "ui/popups/popup_configuration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_screen.h"
#include "ui/popups/popup_layouts.h"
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

TEST(PopupConfigurationTest, TheShippedConfigurationNamesEveryKindOnce) {
  PopupsFixture f;
  const auto entries = ReadShippedConfiguration(f);
  ASSERT_FALSE(entries.empty());
  std::map<PopupKind, PopupsManager::PopupConfig> byKind;
  for (const auto& entry : entries)
    EXPECT_TRUE(byKind.emplace(entry.m_PopupType, entry.m_Config).second) << PopupKindName(entry.m_PopupType);
  for (int value = 1; value <= 73; ++value) {
    const auto kind = static_cast<PopupKind>(value);
    if (PopupKindFromName(PopupKindName(kind))) {
      EXPECT_EQ(byKind.count(kind), 1u) << PopupKindName(kind);
    }
  }
  EXPECT_EQ(byKind.count(PopupKind::UNDEFINED), 0u);
  for (PopupKind kind : {PopupKind::LOADING, PopupKind::CONFIRMATION})
    EXPECT_EQ(byKind[kind].m_Scene, PopupScene::PERSISTENT_SCENE) << PopupKindName(kind);
  for (PopupKind kind : {PopupKind::BATTLEPASS, PopupKind::ARENA_UNLOCKED, PopupKind::QUILLMAR_ROAD})
    EXPECT_TRUE(byKind[kind].m_LoadOnDemand) << PopupKindName(kind);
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
  f.manager->ShowPopupGenericInfo("News", "Patch");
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
