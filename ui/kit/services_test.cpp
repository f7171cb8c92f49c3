/*
 * Exercises the listing of services structs, their survival through a template copy, and the
 * reading of seats and sources. The first test fills a struct to different degrees, adds it with a
 * component and compares what ServicesOf reports. The second instantiates an object and uses the
 * services through the copy. The last follows one seat from empty to filled and back, then does
 * the same for a callback source.
 */
#include "ui/kit/services.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"

namespace ui::kit {
namespace {

struct Shell {
  virtual ~Shell() = default;
};
struct Clock {
  int now = 0;
};

struct BannerServices : Services<BannerServices> {
  Shell* m_Shell = nullptr;
  std::function<void(int)> m_OnShown;
};

// Has one member of each permitted kind: plain pointer, slot, source, callback and nested struct,
// plus an optional pointer.
struct PanelServices : Services<PanelServices> {
  Clock* m_Clock = nullptr;
  Slot<Shell>* m_Menus = nullptr;
  Source<Shell> m_Player;
  std::function<void()> m_OnClosed;
  BannerServices m_Banner;
  Shell* m_Tutorial = nullptr;
  // The tutorial's shell is there only in the tutorial's scene.
  static constexpr std::array kOptional{std::string_view("m_Tutorial")};
};

struct ServicedPanel : engine::Component, PanelServices {
  // The services are copied into the base, so the caller's struct may go away afterwards; what its
  // pointers lead to may not. The default argument gives a panel with nothing handed in.
  explicit ServicedPanel(const PanelServices& services = {}) : PanelServices(services) {}
};
struct PlainComponent : engine::Component {};

// Writes an optional member that was left out as "m_Tutorial=empty (optional)", so one comparison
// checks both flags.
std::vector<std::string> Names(const std::vector<ServiceState>& members) {
  std::vector<std::string> names;
  for (const ServiceState& member : members)
    names.push_back(member.name + (member.handedIn ? "=in" : "=empty") + (member.required ? "" : " (optional)"));
  return names;
}

TEST(Services, AServicesStructListsEachMemberByNameWithWhetherItWasHandedIn) {
  engine::Harness h;
  engine::Scene& store = h.GetEngine().GetScenes().Templates();
  Clock clock;
  Slot<Shell> seat;
  struct Case {
    const char* name;
    PanelServices services;
    std::vector<std::string> members;
  };
  PanelServices full;
  full.m_Clock = &clock;
  full.m_Menus = &seat;
  // Counts as handed in although it answers null: the listing tests whether the function is set
  // and does not call it.
  full.m_Player = [] { return nullptr; };
  full.m_OnClosed = [] {};
  // Only the callback of the nested struct is set, so the two banner members must be reported
  // separately, one in and one empty.
  full.m_Banner.m_OnShown = [](int) {};
  const std::vector<Case> cases = {
      {"none handed in",
       {},
       {"m_Clock=empty", "m_Menus=empty", "m_Player=empty", "m_OnClosed=empty", "m_Banner.m_Shell=empty",
        "m_Banner.m_OnShown=empty", "m_Tutorial=empty (optional)"}},
      // An empty seat is handed in: the seat is the service, not what sits
      // there now.
      {"all but the banner's shell",
       full,
       {"m_Clock=in", "m_Menus=in", "m_Player=in", "m_OnClosed=in", "m_Banner.m_Shell=empty", "m_Banner.m_OnShown=in",
        "m_Tutorial=empty (optional)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ServicedPanel& panel = store.CreateRoot("Panel").Add<ServicedPanel>(c.services);
    const std::vector<ComponentServices> services = ServicesOf(panel);
    // One entry, not two: the banner's struct is a member and not a base of the panel, so the cast
    // in its ListOne fails and its members appear under "m_Banner." instead.
    ASSERT_EQ(services.size(), 1u);
    // Searches for a part of the name, because the full one also carries its namespaces.
    EXPECT_NE(services[0].services.find("PanelServices"), std::string::npos) << services[0].services;
    EXPECT_EQ(Names(services[0].members), c.members);
  }
  EXPECT_TRUE(ServicesOf(store.CreateRoot("Plain").Add<PlainComponent>()).empty());
}

TEST(Services, ATemplateCopyKeepsWhatWasHandedIn) {
  engine::Harness h;
  engine::Object& root = h.GetEngine().GetScenes().Templates().CreateRoot("Panel");
  Clock clock{7};
  int closed = 0;
  PanelServices services;
  services.m_Clock = &clock;
  // Captures the counter by reference, so a copied function still raises this same variable.
  services.m_OnClosed = [&closed] { ++closed; };
  root.Add<ServicedPanel>(services);

  engine::Object& copy = engine::Instantiate(root);
  const ServicedPanel& copied = *copy.Get<ServicedPanel>();
  // Were both the same component, the checks below would pass without anything having been copied.
  ASSERT_NE(&copied, root.Get<ServicedPanel>());
  EXPECT_EQ(copied.m_Clock, &clock);
  copied.m_OnClosed();
  EXPECT_EQ(closed, 1);
}

TEST(Services, ASeatAnswersWhatSitsThereNow) {
  Shell shell;
  Slot<Shell> seat;
  // The null needs a type: the template takes its slot type from the argument, which a bare
  // nullptr does not give.
  const Slot<Shell>* none = nullptr;
  EXPECT_EQ(Seated(none), nullptr);
  EXPECT_EQ(Seated(&seat), nullptr);
  seat.Fill(shell);
  EXPECT_EQ(Seated(&seat), &shell);
  seat.Clear();
  EXPECT_EQ(Seated(&seat), nullptr);

  Source<Shell> source;
  // An unset source must answer null without being called, since calling an empty std::function
  // throws.
  EXPECT_EQ(Seated(source), nullptr);
  source = [&shell] { return &shell; };
  EXPECT_EQ(Seated(source), &shell);
}

}  // namespace
}  // namespace ui::kit
