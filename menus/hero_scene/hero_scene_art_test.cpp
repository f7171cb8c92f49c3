// The hero scene's art behind the hero details: the skill book hides it
// while it covers the hero, and closing the book shows it again.
#include <gtest/gtest.h>

#include "core/scene/scene_helpers.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "menus/hero_details/character_details_layout.h"
#include "menus/skill_book/skillbook_layout.h"
#include "menus/testing/hero_details_fixture.h"

namespace menus {
namespace {

class HeroSceneArt : public menus_testing::HeroDetailsFixture {};

TEST_F(HeroSceneArt, TheSkillBookHidesTheHeroScenesArtUntilItCloses) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  Open("hero_0001");
  ASSERT_TRUE(Until([] { return SceneArtReferencer::s_SceneArt.Get() != nullptr; }))
      << "the hero scene registers its art";
  const engine::Object& art = engine::testing::The(SceneArtReferencer::s_SceneArt.Get(), "the scene art");
  EXPECT_TRUE(art.ActiveSelf());

  ASSERT_TRUE(driver_.Tap(CharacterDetailsControls::kSkillbook));
  harness_.Step(2);
  ASSERT_TRUE(Details().m_SkillbookIsOpen);
  EXPECT_FALSE(art.ActiveSelf());

  ASSERT_TRUE(driver_.Tap(SkillbookControls::kBack));
  harness_.Step(2);
  EXPECT_FALSE(Details().m_SkillbookIsOpen);
  EXPECT_TRUE(art.ActiveSelf());
}

}  // namespace
}  // namespace menus
