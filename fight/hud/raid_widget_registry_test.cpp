#include "fight/hud/raid_widget_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"

namespace fight {
namespace {

// A template whose root says which registration built it.
RaidWidget Widget(const std::string& address, const std::string& mark, RaidWidgetPlace place = {}) {
  return {address,
          [mark](engine::Object& root) {
            root.Add<engine::RectNode>();
            root.GetEngine().CreateObject(mark, &root);
          },
          place};
}

// The screen places only its layer's widgets, each once under its own
// name, as asked; a second registration of an address replaces the first
// in its place in the list.
TEST(RaidWidgetRegistryTest, ALayerPlacesItsRegisteredWidgetsAndAReRegistrationReplaces) {
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  RegisterRaidWidget(e, Widget("Fight/Banner", "First", {RaidLayer::Main, "Banner", {0.0f, 40.0f}, false}));
  RegisterRaidWidget(e, Widget("Fight/Copied", "Copied"));
  RegisterRaidWidget(e, Widget("Fight/Badge", "Badge", {RaidLayer::Screen, "Badge"}));
  RegisterRaidWidget(e, Widget("Fight/Banner", "Second", {RaidLayer::Main, "Banner", {0.0f, 40.0f}, false}));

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

}  // namespace
}  // namespace fight
