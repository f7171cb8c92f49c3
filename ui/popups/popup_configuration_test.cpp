#include "ui/popups/popup_configuration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_rate_us_handler.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/register_popups.h"
#include "ui/testing/popups_fixture.h"
#include "ui/testing/screen_snapshot.h"
#include "ui/toolkit/buttons/close_popup_when_clicked.h"

namespace ui {

namespace {

using popups_testing::PopupsFixture;

// The information layouts with nothing handed in: these tests are about
// the configuration, not what the popups do.
void Info(engine::Object& root) { BuildInfoLayout(root, {}); }
void GenericInfo(engine::Object& root) { BuildGenericInfoLayout(root, {}); }
void RateUs(engine::Object& root) { BuildRateUsLayout(root, {}); }

// The kinds this layer leaves out are configured by their folders'
// registrations; the table test over every registration checks that all
// of them together name every kind once.
TEST(PopupConfigurationTest, TheShippedRegistrationsConfigureAKindAtMostOnce) {
  PopupsFixture f;
  RegisterShippedPopups(*f.managerObject);
  const auto entries = RegisteredPopupConfiguration(f.e);
  ASSERT_FALSE(entries.empty());
  std::map<PopupKind, PopupsManager::PopupConfig> byKind;
  for (const auto& entry : entries)
    EXPECT_TRUE(byKind.emplace(entry.m_PopupType, entry.m_Config).second) << PopupKindName(entry.m_PopupType);
  EXPECT_EQ(byKind.count(PopupKind::UNDEFINED), 0u);
  for (PopupKind kind : {PopupKind::LOADING, PopupKind::CONFIRMATION})
    EXPECT_EQ(byKind[kind].m_Scene, PopupScene::PERSISTENT_SCENE) << PopupKindName(kind);
}

// A registration that names a scene configures its kind after the kinds
// the manager was given (so it stacks above them); a kind configured also
// there, or by a second registration that names a scene, stops the set-up
// as a kind listed twice does.
TEST(PopupConfigurationTest, ARegistrationWithASceneConfiguresItsKindOnce) {
  enum class Also { Nowhere, GivenTheManager, ByAnEarlierRegistration };
  struct Case {
    Also alsoConfigured;
    bool loaded;
  };
  for (const Case& c :
       {Case{Also::Nowhere, true}, Case{Also::GivenTheManager, false}, Case{Also::ByAnEarlierRegistration, false}}) {
    PopupsFixture f;
    f.ConfigureShipped({PopupKind::CONFIRMATION});
    if (c.alsoConfigured == Also::GivenTheManager) f.ConfigureShipped({PopupKind::INFO});
    if (c.alsoConfigured == Also::ByAnEarlierRegistration)
      RegisterPopup(*f.managerObject, PopupKind::INFO, Info, {.scene = PopupScene::MENUS});
    RegisterPopup(*f.managerObject, PopupKind::INFO, Info, {.scene = PopupScene::PERSISTENT_SCENE, .priority = true});
    engine::StartTask(*f.manager, f.manager->Setup());
    EXPECT_EQ(f.h.StepUntil([&] { return f.manager->m_IsLoaded; }, 30), c.loaded) << static_cast<int>(c.alsoConfigured);
    EXPECT_EQ(f.Errors("An item with the same key has already been added. Key: INFO"), c.loaded ? 0u : 1u)
        << static_cast<int>(c.alsoConfigured);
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
    RegisterPopup(*f.managerObject, PopupKind::GENERIC_INFO, GenericInfo, {.scene = PopupScene::MENUS});
    engine::TaskHandle load = engine::StartTask(*f.manager, f.manager->LoadScenePopups(PopupScene::MENUS, true));
    EXPECT_TRUE(f.h.StepUntil([&] { return load.IsDone(); }, 30));
    EXPECT_NE(f.manager->GetPopupByType(PopupKind::GENERIC_INFO), nullptr) << "registered late";
    // A second set-up adds the registration's entry no second time.
    engine::StartTask(*f.manager, f.manager->Setup());
    f.h.Step(3);
    EXPECT_EQ(f.Errors("An item with the same key"), 0u);
  }
}

// Each scene's kinds stack by their places, whatever the order of their
// registrations (kinds of one place in kind order); a later registration
// that names no scene dresses the kind and keeps its configuration.
TEST(PopupConfigurationTest, RegisteredKindsStackByTheirPlacesNotByTheOrderTheyRegistered) {
  PopupsFixture f;
  RegisterPopupLayouts(*f.managerObject);
  constexpr PopupScene kPersistent = PopupScene::PERSISTENT_SCENE;
  RegisterPopup(*f.managerObject, PopupKind::GENERIC_INFO, GenericInfo, {.scene = kPersistent, .stacking = 30});
  RegisterPopup(*f.managerObject, PopupKind::TOLKID_REWARD, BuildTolkIdRewardLayout,
                {.scene = kPersistent, .stacking = 10});
  RegisterPopup(*f.managerObject, PopupKind::INFO, Info, {.scene = PopupScene::MENUS, .stacking = 5});
  RegisterPopup(*f.managerObject, PopupKind::RATE_US, RateUs, {.scene = kPersistent, .stacking = 10});
  int connected = 0;
  RegisterPopup(*f.managerObject, PopupKind::GENERIC_INFO, GenericInfo,
                {.connect = [&connected](const PopupLinks&) { ++connected; }});
  f.SetUp();
  std::vector<PopupKind> order;
  for (const auto& entry : f.manager->m_EditorPopupConfig) order.push_back(entry.m_PopupType);
  EXPECT_EQ(order, (std::vector<PopupKind>{PopupKind::INFO, PopupKind::RATE_US, PopupKind::TOLKID_REWARD,
                                           PopupKind::GENERIC_INFO}));
  std::vector<int> siblings;
  for (PopupKind kind : {PopupKind::RATE_US, PopupKind::TOLKID_REWARD, PopupKind::GENERIC_INFO}) {
    const engine::Object* popup = f.manager->GetPopupByType(kind);
    ASSERT_NE(popup, nullptr) << PopupKindName(kind);
    siblings.push_back(popup->SiblingIndex());
  }
  EXPECT_TRUE(std::is_sorted(siblings.begin(), siblings.end()) &&
              std::adjacent_find(siblings.begin(), siblings.end()) == siblings.end())
      << "drawn bottom up in that order";
  const PopupsManager::PopupConfig* dressed = f.manager->FindConfig(PopupKind::GENERIC_INFO);
  ASSERT_NE(dressed, nullptr);
  EXPECT_EQ(dressed->m_Scene, kPersistent);
  EXPECT_EQ(connected, 1) << "the dressing registration's connection";
}

TEST(PopupConfigurationTest, TheShippedSetStartsAndDrawsTheTopPopupOverTheBackground) {
  PopupsFixture f;
  RegisterShippedPopups(*f.managerObject);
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
