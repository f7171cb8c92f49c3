/*
 * Checks when GoToSkill lets a card through, using recording slots in place of the player and the
 * menus. A table of cases sets the two tutorial flags, and the calls recorded by the menus slot
 * show whether the request arrived.
 */
#include "content/game_utils/skill_navigation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"

namespace {

class SkillNavigation : public ::testing::Test {
 protected:
  // The slots are filled before each test, because GoToSkill finds the player and the menus
  // through them.
  SkillNavigation() {
    stand_ins.FillAll(h.GetEngine());
    skill.m_Id = "skill_0005";
  }

  engine::Harness h;
  core_testing::RecordingSlots stand_ins;
  SkillDef skill;
};

TEST_F(SkillNavigation, AnOwnedSkillOpensOnlyAfterTheTutorialAndOutsideAMenusTutorial) {
  struct Case {
    const char* name;
    bool completed;
    bool menusTutorial;
    bool reached;
  };
  const Case cases[] = {
      {"the tutorial completed", true, false, true},
      {"before the tutorial's end", false, false, false},
      {"while a menus tutorial runs", true, true, false},
  };
  const SkillInstance card(skill);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The slots live as long as the whole table, so calls from the previous case have to be
    // dropped first.
    stand_ins.menus.calls.clear();
    stand_ins.player.tutorialCompleted = c.completed;
    stand_ins.menus.tutorialRunning = c.menusTutorial;
    GameUtils::GoToSkill(card);
    EXPECT_EQ(stand_ins.menus.calls, c.reached ? std::vector<std::string>{"GoToSkill"} : std::vector<std::string>{});
  }
}

}  // namespace
