#include "fight/playback/targeting_vfx_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/testing/the.h"
#include "fight/client/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/testing/spawned_board.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/status_effect_data.h"

namespace {

using engine::testing::The;
using fight_testing::Hero;
using Icon = SelectorVFXAnimators::SelectorIcon;
using Raid::TargetType;

// Three heroes a side on the battle map, the local user playing player
// one; each view stands on a spawn point with its target selector.
class TargetingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(b.loaded);
    b.board.m_EnemyCharacters = {Hero("e1", "hero_0004_variant_01", false), Hero("e2", "hero_0005_variant_01", false),
                                 Hero("e3", "hero_0006_variant_01", false)};
    ASSERT_TRUE(b.Spawn());
    targeting = &The(b.scene.raidUi->m_TargetingVFXManager);
    // The views' characters as the playback shows them.
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    for (const auto* side : {&b.board.m_AllyCharacters, &b.board.m_EnemyCharacters}) {
      for (const Raid::CharacterPtr& character : *side) {
        character->m_IsAlive = true;
        snapshot->m_StageCharacters.push_back(character);
      }
    }
    b.playback->m_CurrentSnapshot = snapshot;
    b.scene.game->m_Simulator->m_StageCharacters = snapshot->m_StageCharacters;
    b.h.Step();
  }

  CharacterHandler& View(const std::string& id) const { return The(b.characters->GetCharacterHandlerById(id)); }
  static SelectorVFXAnimators& Selector(const CharacterHandler& view) {
    return The(The(The(view.m_SpawnPoint).GetTargetingAnimator()).Get<SelectorVFXAnimators>());
  }
  // What a view's selector shows: "-", "targetable" or "targeted".
  std::string Look(const std::string& id) const {
    const engine::Animator& icons = The(Selector(View(id)).m_AnimatorIcons);
    if (icons.GetBool("selected")) return "targeted";
    return icons.GetBool("show") ? "targetable" : "-";
  }
  // The looks of p1 p2 p3 e1 e2 e3, space-separated.
  std::string Looks() const {
    std::ostringstream all;
    const char* separator = "";
    for (const char* id : {"p1", "p2", "p3", "e1", "e2", "e3"}) {
      all << separator << Look(id);
      separator = " ";
    }
    return all.str();
  }
  // The map's area selector of player one's side (false) or player two's.
  std::string Area(bool secondSide) const {
    const engine::Animator& area = The(secondSide ? b.map->m_SelectorEnemies : b.map->m_SelectorAllies);
    if (area.GetBool("selected")) return "selected";
    if (area.GetBool("show")) return area.GetBool("hover") ? "hover" : "shown";
    return "-";
  }
  static Raid::Skill Skill(TargetType kind, const std::string& owner = "p2") {
    Raid::Skill skill;
    skill.m_HasDamage = true;
    skill.m_TargetDamage1 = kind;
    skill.m_OwnerId = owner;
    return skill;
  }

  fight_testing::Battle b{Raid::SimulationType::PVP};
  TargetingVFXManager* targeting = nullptr;
};

TEST_F(TargetingTest, AConfirmedSkillMarksWhoItWillAffect) {
  const struct {
    const char* name;
    TargetType kind;
    std::optional<std::string> target;
    const char* dead;
    std::string looks;
    std::string ownArea, otherArea;
  } cases[] = {
      {"self: the caster", TargetType::SELF, "e1", nullptr, "- targeted - - - -", "-", "-"},
      {"an enemy: the chosen one", TargetType::ENEMY, "e2", nullptr, "- - - - targeted -", "-", "-"},
      {"a chosen enemy that died meanwhile", TargetType::ENEMY, "e2", "e2", "- - - - targeted -", "-", "-"},
      {"an enemy without a chosen target: nobody", TargetType::ENEMY, std::nullopt, nullptr, "- - - - - -", "-", "-"},
      {"an ally: the chosen one", TargetType::OTHER_ALLY, "p3", nullptr, "- - targeted - - -", "-", "-"},
      {"every living enemy", TargetType::ALL_ENEMIES, std::nullopt, "e2", "- - - targeted - targeted", "-", "selected"},
      {"the caster's neighbours", TargetType::ADJACENT_ALLIES, std::nullopt, nullptr, "targeted - targeted - - -",
       "selected", "-"},
      {"a kind with no mark", TargetType::ALL, std::nullopt, nullptr, "- - - - - -", "-", "-"},
  };
  for (const auto& c : cases) {
    targeting->HideAllTargetSelectors(true);
    if (c.dead != nullptr) View(c.dead).m_IsDead = true;
    targeting->ShowCharactersAffectedBySkill(Skill(c.kind), "p2", c.target);
    if (c.dead != nullptr) View(c.dead).m_IsDead = false;
    EXPECT_EQ(Looks(), c.looks) << c.name;
    EXPECT_EQ(Area(false), c.ownArea) << c.name;
    EXPECT_EQ(Area(true), c.otherArea) << c.name;
  }
}

TEST_F(TargetingTest, AimingAGroupSkillMarksItsSideAndItsAreaSelector) {
  targeting->ShowAOETargetIndicators(Skill(TargetType::ALL_ENEMIES), true);
  EXPECT_EQ(Looks(), "- - - targetable targetable targetable");
  EXPECT_EQ(Area(true), "hover");
  EXPECT_EQ(Area(false), "-") << "the other side's area selector is left";
  const SelectorVFXAnimators& selector = Selector(View("e1"));
  EXPECT_FALSE(The(selector.m_IconParticle).GetObject().ActiveSelf()) << "an area shows no icon";
  EXPECT_TRUE(The(selector.m_HoverColumn).ActiveSelf());

  targeting->HideAllTargetSelectors(true);
  targeting->ShowAOETargetIndicators(Skill(TargetType::RANDOM_ALLY), false);
  EXPECT_EQ(Looks(), "targetable targetable targetable - - -");
  EXPECT_EQ(Area(false), "shown");
  EXPECT_TRUE(The(Selector(View("p1")).m_IconParticle).GetObject().ActiveSelf()) << "the random icon shows";

  targeting->HideAllTargetSelectors(true);
  targeting->ShowAOETargetIndicators(Skill(TargetType::ADJACENT_ALLIES, "p1"), false);
  EXPECT_EQ(Looks(), "- targetable - - - -") << "only the caster's neighbour";
}

TEST_F(TargetingTest, AimingASingleTargetSkillOnlyHidesTheAreaSelectors) {
  b.map->ShowAOETarget(true, false, false, false, false);
  b.map->ShowAOETarget(true, true, false, false, false);
  View("e1").ShowTargeteableIndicator(true, Icon::NONE, true, false, true);
  targeting->ShowAOETargetIndicators(Skill(TargetType::ENEMY), false);
  EXPECT_EQ(Area(false), "-");
  EXPECT_EQ(Area(true), "-");
  EXPECT_EQ(Looks(), "- - - targetable - -") << "no character selector changes";
}

TEST_F(TargetingTest, HidingAllClearsEveryViewAndTheAreaSelectorsOnlyWhenAsked) {
  targeting->ShowAOETargetIndicators(Skill(TargetType::ALL_ENEMIES), false);
  View("p1").ShowTargetSelected(Icon::NONE);
  Selector(View("p1")).UpdateHover(true);
  targeting->HideAllTargetSelectors(false);
  EXPECT_EQ(Looks(), "- - - - - -");
  EXPECT_FALSE(The(Selector(View("p1")).m_AnimatorIcons).GetBool("hover"));
  EXPECT_FALSE(View("e1").m_Targeteable);
  EXPECT_EQ(Area(true), "shown") << "the area selector stays while a chosen target is shown";
  targeting->HideAllTargetSelectors(true);
  EXPECT_EQ(Area(true), "-");
}

TEST_F(TargetingTest, ADeadViewShowsNeitherTargetableNorTargeted) {
  CharacterHandler& dead = View("e3");
  dead.m_IsDead = true;
  dead.ShowTargeteableIndicator(true, Icon::NONE, true, true, true);
  EXPECT_FALSE(dead.m_Targeteable);
  EXPECT_EQ(Look("e3"), "-");
  dead.ShowTargetedIndicator(true, Icon::NONE);
  EXPECT_EQ(Look("e3"), "-");
  dead.ShowTargetSelected(Icon::NONE);
  EXPECT_EQ(Look("e3"), "targeted") << "a confirmed single target is marked even when dead";
}

TEST_F(TargetingTest, AnOpposingViewIsVulnerableWhenOnlyWeakOrOnlyFortifiedSaysSo) {
  // The view's HUD: only its vulnerable label is read.
  CharacterHandler& view = View("e1");
  CharacterHUDHandler& hud = b.h->CreateObject("HUD").Add<CharacterHUDHandler>();
  hud.m_ImageVulnerable = &b.h->CreateObject("Vulnerable", &hud.GetObject());
  view.m_HUD = &hud;
  const auto status = [](Raid::StatusEffectType type) {
    Raid::StatusEffectData effect;
    effect.m_StatusEffect = Raid::StatusEffectRecord();
    effect.m_StatusEffect->m_Effect = type;
    return effect;
  };
  using enum Raid::StatusEffectType;
  // The test's match has no resistance table: every element factor is 1.
  const struct {
    const char* name;
    std::vector<Raid::StatusEffectType> statuses;
    bool vulnerable;
  } cases[] = {
      {"weak", {ELEMENTAL_WEAKNESS}, true},
      {"fortified", {FORTIFY}, false},
      {"weak and fortified, factor 1", {ELEMENTAL_WEAKNESS, FORTIFY}, false},
      {"neither, factor 1", {}, false},
  };
  for (const auto& c : cases) {
    Raid::Character& character = *b.board.m_EnemyCharacters[0];
    character.m_AttachedStatusEffects.clear();
    for (Raid::StatusEffectType type : c.statuses) character.m_AttachedStatusEffects.push_back(status(type));
    targeting->HideAllTargetSelectors(true);
    EXPECT_FALSE(The(hud.m_ImageVulnerable).ActiveSelf()) << "hiding all hides the label";
    targeting->ShowAOETargetIndicators(Skill(TargetType::ALL_ENEMIES), false);
    EXPECT_EQ(Look("e1"), "targetable") << c.name;
    EXPECT_EQ(The(hud.m_ImageVulnerable).ActiveSelf(), c.vulnerable) << c.name;
  }
}

}  // namespace
