// The target selectors the fight screen drives while a skill is aimed or
// confirmed: the marks on each character's spawn point and the map's two
// area selectors.
#include "fight/playback/targeting_vfx_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/testing/the.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/hand_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

using engine::testing::The;
using Icon = SelectorVFXAnimators::SelectorIcon;
using Kind = Raid::TargetType;

// What one layer of a selector shows.
struct Shown {
  // The order matters to the brace lists in the tests: {true, true, false} reads as shown and
  // hovered but not selected, and an empty {} gives three false values, the same as `hidden`.
  bool show, hover, selected;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// gtest finds this operator when it prints a failed comparison, so a mismatch names the three
// flags rather than dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
  return out << "{show " << s.show << ", hover " << s.hover << ", selected " << s.selected << "}";
}

Shown Of(const engine::Animator& a) { return {a.GetBool("show"), a.GetBool("hover"), a.GetBool("selected")}; }

// The tests name `hero`, `ally`, `foe1`, `foe2` and `foe3`. Only `ally` is added here, which gives
// the hero's side a second member; without one, a group mark could not be told from a mark on the
// caster alone.
class TargetSelectors : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    AddCharacter("ally", true);
    targeting = scene.raidUi->m_TargetingVFXManager.Get();
    // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on to use a
    // null `targeting`.
    ASSERT_NE(targeting, nullptr);
    // The map's area selectors.
    auto controller = std::make_shared<engine::AnimatorController>();
    // These are the names that Of() reads. Both area selectors share this one controller, yet the
    // tests expect different flags on each, so the values belong to the animator and not to the
    // controller.
    for (const char* name : {"show", "hover", "selected"})
      controller->parameters.push_back({name, engine::ParameterType::Bool});
    engine::AnimatorState idle;
    idle.name = "hidden";
    controller->states.push_back(idle);
    engine::Object& root = e.CreateObject("MapSetup");
    MapSetupHandler& map = root.Add<MapSetupHandler>();
    for (const bool allies : {true, false}) {
      engine::Animator& selector = e.CreateObject(allies ? "Allies" : "Enemies", &root).Add<engine::Animator>();
      selector.SetController(controller);
      (allies ? map.m_SelectorAllies : map.m_SelectorEnemies) = &selector;
    }
    game->m_MapSetupHandler = &map;
    h.Step();
  }

  // A skill of the hero's whose damage reaches `kind` and nothing else.
  Raid::SkillPtr OfKind(Kind kind) {
    Raid::SkillPtr skill = Skill("skill_0001");
    skill->m_OwnerId = "hero";
    skill->m_TargetDamage1 = kind;
    // With the status effects gone, m_TargetDamage1 alone decides whom the skill reaches, which is
    // what lets a case list its marks exactly.
    if (skill->m_RaidStatusEffects) skill->m_RaidStatusEffects->clear();
    return skill;
  }
  CharacterHandler& View(const std::string& id) { return The(characters->GetCharacterHandlerById(id)); }
  const SelectorVFXAnimators& Selector(const std::string& id) {
    return The(The(View(id).m_SpawnPoint).GetTargetingAnimator());
  }
  // The icon layer of the character's selector.
  Shown Icons(const std::string& id) { return Of(The(Selector(id).m_AnimatorIcons)); }
  // `allies` picks a fixed selector of the map, whoever is in control: when the second player is
  // controlled, the own side's area is Area(false).
  Shown Area(bool allies) {
    const MapSetupHandler& map = The(game->m_MapSetupHandler);
    return Of(The(allies ? map.m_SelectorAllies : map.m_SelectorEnemies));
  }

  TargetingVFXManager* targeting = nullptr;
  const Shown hidden{false, false, false};
  // An aimed mark has `show` set and a confirmed one has only `selected`, so comparing whole
  // values also catches a confirmed mark that leaves `show` on.
  const Shown shown{true, false, false};
  const Shown selected{false, false, true};
};

TEST_F(TargetSelectors, AConfirmedSkillMarksWhatItWillAffect) {
  // Death is set both on the stage character and on its view, so the two agree. The cases then
  // tell a group skill, which passes over foe2, from a skill aimed at foe2, which still marks it.
  game->StageCharacter("foe2")->m_IsAlive = false;
  View("foe2").m_IsDead = true;
  const struct {
    const char* name;
    Kind kind;
    std::optional<std::string> target;
    std::vector<std::string> marked;
    // Group kinds light the area of their side as well as the icons. ADJACENT_ALLIES does so here
    // although its aimed form, in the next test, leaves both areas hidden.
    bool alliesArea, enemiesArea;
  } cases[] = {
      {"a chosen enemy", Kind::ENEMY, "foe3", {"foe3"}, false, false},
      {"a chosen enemy that is dead", Kind::ENEMY, "foe2", {"foe2"}, false, false},
      {"a single target without a target", Kind::ENEMY, std::nullopt, {}, false, false},
      {"its caster", Kind::SELF, std::nullopt, {"hero"}, false, false},
      {"a chosen ally", Kind::ALLY, "ally", {"ally"}, false, false},
      {"every living enemy", Kind::ALL_ENEMIES, std::nullopt, {"foe1", "foe3"}, false, true},
      {"every ally", Kind::ALL_ALLIES, std::nullopt, {"hero", "ally"}, true, false},
      {"the ally beside the caster", Kind::ADJACENT_ALLIES, std::nullopt, {"ally"}, true, false},
  };
  for (const auto& c : cases) {
    // Passing true clears the areas too, so nothing that the previous case lit can satisfy this
    // one.
    targeting->HideAllTargetSelectors(true);
    targeting->ShowCharactersAffectedBySkill(*OfKind(c.kind), "hero", c.target);
    // All five characters are checked, not just the expected ones, so a mark on the wrong
    // character fails as well.
    for (const char* id : {"hero", "ally", "foe1", "foe2", "foe3"}) {
      const bool marked = std::find(c.marked.begin(), c.marked.end(), id) != c.marked.end();
      EXPECT_EQ(Icons(id), marked ? selected : hidden) << c.name << ": " << id;
    }
    EXPECT_EQ(Area(true), c.alliesArea ? selected : hidden) << c.name;
    EXPECT_EQ(Area(false), c.enemiesArea ? selected : hidden) << c.name;
  }
}

TEST_F(TargetSelectors, AnAimedGroupSkillShowsItsAreaAndItsSide) {
  const struct {
    const char* name;
    Kind kind;
    // The hover flag reaches the area only: in the hovered case the enemies' area is {true, true,
    // false} while each foe's icon layer stays at `shown`.
    bool hover;
    std::vector<std::string> targetable;
    Icon icon;
    Shown alliesArea, enemiesArea;
  } cases[] = {
      {"all enemies, hovered", Kind::ALL_ENEMIES, true, {"foe1", "foe2", "foe3"}, Icon::AOE, {}, {true, true, false}},
      {"a random enemy", Kind::RANDOM_ENEMY, false, {"foe1", "foe2", "foe3"}, Icon::RANDOM, {}, {true, false, false}},
      {"all allies", Kind::ALL_ALLIES, false, {"hero", "ally"}, Icon::AOE, {true, false, false}, {}},
      {"the ally beside", Kind::ADJACENT_ALLIES, false, {"ally"}, Icon::NONE, {}, {}},
      {"a single target hides both areas", Kind::ENEMY, true, {}, Icon::NONE, {}, {}},
  };
  for (const auto& c : cases) {
    targeting->HideAllTargetSelectors(true);
    targeting->ShowAOETargetIndicators(*OfKind(c.kind), c.hover);
    for (const char* id : {"hero", "ally", "foe1", "foe2", "foe3"}) {
      const bool marked = std::find(c.targetable.begin(), c.targetable.end(), id) != c.targetable.end();
      // The flag on the view and the icon layer are checked separately, since a view could draw
      // the mark without being targetable, or the reverse.
      EXPECT_EQ(View(id).m_Targeteable, marked) << c.name << ": " << id;
      EXPECT_EQ(Icons(id), marked ? shown : hidden) << c.name << ": " << id;
    }
    EXPECT_EQ(Area(true), c.alliesArea) << c.name;
    EXPECT_EQ(Area(false), c.enemiesArea) << c.name;
    // The particle is looked up through the first targetable character, and front() on an empty
    // vector is undefined, so the single-target case skips this. The particle object is active for
    // RANDOM and inactive for both AOE and NONE.
    if (!c.targetable.empty()) {
      const engine::ParticleSystem& particle = The(Selector(c.targetable.front()).m_IconParticle);
      EXPECT_EQ(particle.GetObject().ActiveSelf(), c.icon == Icon::RANDOM) << c.name << ": the icon particle";
    }
  }
}

TEST_F(TargetSelectors, HidingWithoutTheAreasKeepsThemAndClearsEveryMark) {
  targeting->ShowAOETargetIndicators(*OfKind(Kind::ALL_ENEMIES), true);
  // This sets the hover on the character's own icon layer, apart from the hover of the area, so
  // the hiding below has two kinds of hover to tell apart.
  game->SetCharacterHovered("foe1", true);
  EXPECT_TRUE(Icons("foe1").hover);
  targeting->HideAllTargetSelectors(false);
  for (const char* id : {"hero", "ally", "foe1", "foe2", "foe3"}) {
    EXPECT_EQ(Icons(id), hidden) << id;
    EXPECT_FALSE(View(id).m_Targeteable) << id;
  }
  // The extra parentheses are needed because the preprocessor would otherwise split the macro's
  // arguments at the commas inside the braces.
  EXPECT_EQ(Area(false), (Shown{true, true, false})) << "the area stays";
  targeting->HideAllTargetSelectors(true);
  EXPECT_EQ(Area(false), hidden);
}

TEST_F(TargetSelectors, ADeadViewShowsNoMarkOfBeingTargeted) {
  CharacterHandler& foe = View("foe1");
  foe.m_IsDead = true;
  // The view is asked to show the mark and refuses by itself, so callers need not filter out dead
  // characters first.
  foe.ShowTargeteableIndicator(true, Icon::NONE, true, false, false);
  EXPECT_FALSE(foe.m_Targeteable);
  EXPECT_EQ(Icons("foe1"), hidden);
  foe.ShowTargetedIndicator(true, Icon::NONE);
  EXPECT_EQ(Icons("foe1"), hidden);
  // Being the chosen target still shows.
  foe.ShowTargetSelected(Icon::NONE);
  EXPECT_EQ(Icons("foe1"), selected);
}

TEST_F(TargetSelectors, WhileControllingTheSecondPlayerItsSideIsTheOwnSide) {
  // The skill's owner is still `hero`, so what moves the allied side over to the foes is this flag
  // and not the owner.
  game->m_ControllingPlayer2 = true;
  targeting->ShowAOETargetIndicators(*OfKind(Kind::ALL_ALLIES), false);
  EXPECT_EQ(Area(false), shown) << "the second player's area";
  EXPECT_EQ(Area(true), hidden);
  for (const char* id : {"foe1", "foe2", "foe3"}) EXPECT_TRUE(View(id).m_Targeteable) << id;
  EXPECT_FALSE(View("hero").m_Targeteable);
}

TEST_F(TargetSelectors, TheTargetingEffectsFillTheirSlotWhileTheyLive) {
  // The character views and the controller reach the marks through it.
  EXPECT_EQ(fight::TargetingEffectsSlot(e).Get(), targeting);
  // `targeting` must not be used after this line except as an old address. The slot is read again
  // only after a step, and by then it has to be empty.
  targeting->GetObject().Remove(*targeting);
  h.Step();
  EXPECT_EQ(fight::TargetingEffectsSlot(e).Get(), nullptr);
  // A view's mark then draws nothing, and nothing breaks.
  View("foe1").ShowTargetSelected(Icon::NONE);
  // The same call does mark even a dead view while the effects exist, as the test of the dead view
  // shows, so `hidden` here comes from the empty slot.
  EXPECT_EQ(Icons("foe1"), hidden);
}

}  // namespace

}  // namespace fight
