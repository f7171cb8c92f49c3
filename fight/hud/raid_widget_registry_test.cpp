#include "fight/hud/raid_widget_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"

namespace fight {
namespace {

// A template whose root says which registration built it.
RaidWidget Widget(const std::string& address, const std::string& mark, std::vector<RaidWidgetPlace> places = {}) {
  return {address,
          [mark](engine::Object& root) {
            root.Add<engine::RectNode>();
            root.GetEngine().CreateObject(mark, &root);
          },
          std::move(places)};
}

// The screen places only its layer's widgets, each once under its own
// name, as asked; a second registration of an address replaces the first
// in its place in the list.
TEST(RaidWidgetRegistryTest, ALayerPlacesItsRegisteredWidgetsAndAReRegistrationReplaces) {
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  RegisterRaidWidget(e, Widget("Fight/Banner", "First", {{RaidLayer::Main, "Banner", {0.0f, 40.0f}, false}}));
  RegisterRaidWidget(e, Widget("Fight/Copied", "Copied"));
  RegisterRaidWidget(e, Widget("Fight/Badge", "Badge", {{RaidLayer::Screen, "Badge"}}));
  RegisterRaidWidget(e, Widget("Fight/Banner", "Second", {{RaidLayer::Main, "Banner", {0.0f, 40.0f}, false}}));

  std::vector<std::string> addresses;
  for (const RaidWidget& widget : RegisteredRaidWidgets(e)) addresses.push_back(widget.address);
  EXPECT_EQ(addresses, (std::vector<std::string>{"Fight/Banner", "Fight/Copied", "Fight/Badge"}));

  engine::Object& main = e.CreateObject("Main");
  main.Add<engine::RectNode>();
  PlaceRaidWidgets(main, RaidLayer::Main);
  ASSERT_EQ(main.ChildCount(), 1u);
  const engine::Object* banner = main.FindChild("Banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->ActiveSelf());
  EXPECT_NE(banner->FindChild("Second"), nullptr) << "built by the later registration";
  EXPECT_EQ(banner->FindChild("First"), nullptr);
}

// A driven widget is found through its registration, by its place's name
// under the part searched, as its handler: not when it has no place, is
// not registered, or was placed elsewhere. A widget of two places is
// placed twice and found by the place's name, its first place without.
TEST(RaidWidgetRegistryTest, TheScreenFindsAPlacedWidgetThroughItsRegistration) {
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  RegisterRaidWidget(e, Widget("Fight/Bar", "Bar", {{RaidLayer::InGame, "Bar"}}));
  RegisterRaidWidget(e, Widget("Fight/Copied", "Copied"));
  RegisterRaidWidget(e, Widget("Fight/Pair", "Pair", {{RaidLayer::InGame, "Left"}, {RaidLayer::InGame, "Right"}}));
  engine::Object& screen = e.CreateObject("Screen");
  // An object of the same name without the handler comes first.
  e.CreateObject("Bar", &screen);
  engine::Object& inGame = e.CreateObject("InGame", &screen);
  engine::Object& other = e.CreateObject("Other");
  inGame.Add<engine::RectNode>();
  PlaceRaidWidgets(inGame, RaidLayer::InGame);

  const engine::RectNode* bar = FindRaidWidget<engine::RectNode>(screen, "Fight/Bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(&bar->GetObject(), inGame.FindChild("Bar"));
  EXPECT_EQ(FindRaidWidget<engine::RectNode>(screen, "Fight/Copied"), nullptr);
  EXPECT_EQ(FindRaidWidget<engine::RectNode>(screen, "Fight/Unknown"), nullptr);
  EXPECT_EQ(FindRaidWidget<engine::RectNode>(other, "Fight/Bar"), nullptr);

  const engine::RectNode* left = FindRaidWidget<engine::RectNode>(screen, "Fight/Pair", "Left");
  const engine::RectNode* right = FindRaidWidget<engine::RectNode>(screen, "Fight/Pair", "Right");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(&left->GetObject(), inGame.FindChild("Left"));
  EXPECT_EQ(&right->GetObject(), inGame.FindChild("Right"));
  EXPECT_EQ(FindRaidWidget<engine::RectNode>(screen, "Fight/Pair"), left);
  EXPECT_EQ(FindRaidWidget<engine::RectNode>(screen, "Fight/Pair", "Middle"), nullptr);
  EXPECT_EQ(FindRaidWidget<engine::RectNode>(screen, "Fight/Bar", "Left"), nullptr) << "another widget's place";
}

}  // namespace
}  // namespace fight
