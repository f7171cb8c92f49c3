/*
 * Runs the handler on a small map of four layouts in an engine harness. The layout tests check the
 * search, the current choice and which containers stay active; the others cover the area
 * selector's animator flags and the journal lines for camera switches. Tests refer to layouts by
 * their index in the fixture's table, so its order matters.
 */
#include "fight/scene/map_setup_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"

namespace fight {

namespace {

// The second and fourth layouts share the same key, three enemies without a boss, to show that the
// first one wins.
struct Map {
  Map() : handler(h->CreateObject("MapSetup").Add<MapSetupHandler>()) {
    const struct {
      int count;
      bool allies;
      bool boss;
      const char* name;
    } layouts[] = {{3, true, false, "Allies3"},
                   {3, false, false, "Enemies3"},
                   {1, false, true, "Boss1"},
                   {3, false, false, "Enemies3Second"}};
    for (const auto& l : layouts) {
      engine::Object& container = h->CreateObject(l.name);
      // The field order follows `StageConfig`: container, boss, count, allies.
      handler.m_StageConfigs.push_back({&container, l.boss, l.count, l.allies});
    }
  }
  engine::Object* Container(int i) const {
    return handler.m_StageConfigs[static_cast<std::size_t>(i)].m_Container.Get();
  }
  bool Active(int i) const {
    const engine::Object* container = Container(i);
    return container != nullptr && container->ActiveSelf();
  }

  // Must be declared before `handler`: members are initialised in this order, and the handler is
  // created through the harness.
  engine::Harness h;
  MapSetupHandler& handler;
};

TEST(MapSetupHandler, TheFirstMatchingLayoutIsChosen) {
  Map m;
  const struct {
    int count;
    bool allies;
    bool boss;
    int expected;  // index of the layout; -1 for none
  } cases[] = {{3, true, false, 0}, {3, false, false, 1}, {1, false, true, 2}, {0, false, false, -1}};
  for (const auto& c : cases) {
    engine::Object* found = m.handler.GetStageConfigTransform(c.count, c.allies, c.boss);
    EXPECT_EQ(found, c.expected < 0 ? nullptr : m.Container(c.expected)) << c.count;
  }
  // A count of 0 is no team: no error line.
  EXPECT_EQ(m.h.GetJournal().Count("game"), 0u);
}

// There is a layout for three enemies and one for a single boss, but none for three with a boss,
// so a partial match must not count.
TEST(MapSetupHandler, ATeamWithoutALayoutGetsNoneAndTheErrorLine) {
  Map m;
  EXPECT_EQ(m.handler.SetStageConfig(3, false, true), nullptr);
  EXPECT_EQ(
      m.h.GetJournal().Count("game", "There is no configuration for 3 characters, allies: False and isBoss: True"), 1u);
  EXPECT_EQ(m.handler.CurrentStageConfig().m_Container.Get(), nullptr);
}

// The lookup finds layout 0, yet layout 2 stays current.
TEST(MapSetupHandler, LookingALayoutUpLeavesTheCurrentOne) {
  Map m;
  m.handler.SetStageConfig(1, false, true);
  m.handler.GetStageConfigTransform(3, true, false);
  EXPECT_EQ(m.handler.CurrentStageConfig().m_Container.Get(), m.Container(2));
}

// With the boss layout current, both layouts for three enemies go inactive, while the ally layout
// stays active although it was not chosen.
TEST(MapSetupHandler, OnlyTheAllyLayoutsAndTheCurrentOneStayActive) {
  Map m;
  m.handler.SetStageConfig(1, false, true);
  m.handler.ActivateCollidersForCurrentStage();
  EXPECT_TRUE(m.Active(0));
  EXPECT_FALSE(m.Active(1));
  EXPECT_TRUE(m.Active(2));
  EXPECT_FALSE(m.Active(3));
}

TEST(MapSetupHandler, TheAreaSelectorOfOneSideShowsHoverAndSelection) {
  Map m;
  // Both animators share this controller, but each holds its own parameter values, so the allies'
  // flags can be checked as untouched.
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* name : {"show", "hover", "selected"}) {
    controller->parameters.push_back({name, engine::ParameterType::Bool});
  }
  engine::Animator& enemies = m.h->CreateObject("SelectorEnemies").Add<engine::Animator>();
  engine::Animator& allies = m.h->CreateObject("SelectorAllies").Add<engine::Animator>();
  enemies.SetController(controller);
  allies.SetController(controller);
  m.handler.m_SelectorEnemies = &enemies;
  m.handler.m_SelectorAllies = &allies;
  // The arguments are show, enemy side, hover, the unread one and selected.
  m.handler.ShowAOETarget(true, true, true, false, true);
  EXPECT_FALSE(enemies.GetBool("show"));
  EXPECT_TRUE(enemies.GetBool("hover"));
  EXPECT_TRUE(enemies.GetBool("selected"));
  EXPECT_FALSE(allies.GetBool("hover"));
  EXPECT_FALSE(allies.GetBool("selected"));
}

}  // namespace

namespace {

// The priorities start at 1, 0 and 0 for the main, boss and end cameras.
TEST(MapSetupHandler, EachSwitchOfACameraPriorityIsJournalledOnce) {
  Map m;
  engine::Object& cameras = m.h->CreateObject("Cameras");
  const auto camera = [&](const char* name, int priority) -> engine::VirtualCamera& {
    engine::VirtualCamera& made = m.h->CreateObject(name, &cameras).Add<engine::VirtualCamera>();
    made.priority = priority;
    return made;
  };
  engine::VirtualCamera& main = camera("MainCamera", 1);
  engine::VirtualCamera& boss = camera("BossCamera", 0);
  engine::VirtualCamera& end = camera("EndCamera", 0);
  m.handler.m_MainCamera = &main;
  m.handler.m_BossCamera = &boss;
  m.handler.m_EndCamera = &end;
  // The first frame only records the starting priorities; without it the changes below would count
  // as the map's own.
  m.h.Step();
  EXPECT_EQ(m.h.GetJournal().Count(MapSetupHandler::kChannel, "camera"), 0u) << "the map's own set-up";

  // The boss entrance, then the match's end.
  boss.priority = 1;
  main.priority = 0;
  // The second frame changes nothing and must not repeat the lines of the first.
  m.h.Step(2);
  end.priority = 1;
  boss.priority = 0;
  main.priority = 0;  // unchanged: no line
  m.h.Step();
  std::vector<std::string> lines;
  for (const engine::JournalEntry& entry : m.h.GetJournal().Find(MapSetupHandler::kChannel, "camera")) {
    lines.push_back(std::string(entry.Field("name")) + "=" + std::string(entry.Field("priority")));
  }
  // Within a frame the lines follow the handler's camera order, main, boss, end, and not the order
  // of the assignments above: "MainCamera=0" comes first although the boss camera was changed
  // before it.
  EXPECT_EQ(lines, (std::vector<std::string>{"MainCamera=0", "BossCamera=1", "BossCamera=0", "EndCamera=1"}));
}

}  // namespace

}  // namespace fight
