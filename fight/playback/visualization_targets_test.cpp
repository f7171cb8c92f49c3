// The marks of a skill being aimed, on a sample raid's first stage, as its
// views show them: the vulnerable label of a target both weak and fortified
// follows the element table alone, and a skill at a random enemy shows the
// random icon on the other side only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils/hierarchy.h"
#include "engine/core/journal.h"
#include "engine/testing/the.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/playback/target_indicator.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/spawn_point_handler.h"
#include "fight/scene/targeting_points.h"
#include "fight/testing/fight_fixture.h"
#include "sim/combat/character.h"
#include "sim/database/game_database.h"
#include "sim/match/simulator.h"
#include "sim/records/element_resistances.h"
#include "sim/testing/combat_world.h"

namespace fight {

namespace {

using Raid::StatusEffectType;
using Raid::TargetType;
using Icon = SelectorVFXAnimators::SelectorIcon;
using engine::testing::The;

// Adds one more status effect without replacing those present, so two calls make a target weak and
// fortified at once.
void Attach(Raid::Character& character, StatusEffectType kind) {
  Raid::StatusEffectData status;
  // The effect starts out empty and has to be created before Edit can set its kind.
  status.m_StatusEffect.emplace();
  status.m_StatusEffect.Edit().m_Effect = kind;
  character.m_AttachedStatusEffects.push_back(status);
}

// Gives each character of the first stage a bare view with just the parts these tests read: a
// spawn point with its selector, and a HUD with its vulnerable label. The views and the snapshot
// refer to the match's own characters, so a change made through enemies_ reaches the playback.
class TargetMarks : public fight_testing::FightFixture {
 protected:
  void SetUp() override {
    StartMatch("raid_0001", Raid::SimulationType::RAID_PVE);
    playback_->Setup();
    engine::Object& root = game_->GetObject().GetScene()->CreateRoot("CharacterManager");
    characters_ = &root.Add<CharacterManager>(fight::FindCharacterManagerServices(root.GetEngine()));
    game_->m_CharacterManager = characters_;
    heroes_ = Side(true);
    enemies_ = Side(false);
    // The tests take the front of both lists, which would be undefined on an empty one. A fatal
    // failure here keeps the test body from running.
    ASSERT_FALSE(heroes_.empty());
    ASSERT_GE(enemies_.size(), 2u);
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    for (const auto* side : {&heroes_, &enemies_}) {
      for (const Raid::CharacterPtr& character : *side) {
        engine::Scene& scene = *game_->GetObject().GetScene();
        engine::Object& object = scene.CreateRoot(character->m_Id);
        CharacterHandler& view =
            object.Add<CharacterHandler>(fight::FindCharacterViewServices(object.GetEngine()).m_Handler);
        view.m_Id = character->m_Id;
        // Its spawn point's selector and its HUD's vulnerable label.
        view.m_SpawnPoint = &fight::BuildTargetingSpawnPoint(scene.CreateRoot("Spawn_" + character->m_Id));
        engine::Object& hud = scene.CreateRoot("Hud_" + character->m_Id);
        CharacterHUDHandler& bar = hud.Add<CharacterHUDHandler>();
        engine::Object& label = game_->GetEngine().CreateObject("Vulnerable", &hud);
        // Starts hidden, so a label found active was switched on by the code under test.
        label.SetActive(false);
        bar.m_ImageVulnerable = &label;
        view.m_HUD = &bar;
        (character->m_IsPlayer ? characters_->m_PlayerViews : characters_->m_EnemyViews)
            .emplace_back(character->m_Id, character->m_IsPlayer, &object, &view);
        snapshot->m_StageCharacters.push_back(character);
      }
    }
    // Set directly, so the playback has a state to show without a request having gone through the
    // queue.
    playback_->m_CurrentSnapshot = snapshot;
  }
  Raid::SkillPtr SkillOfTheFirstHero(TargetType target) {
    Raid::SkillPtr skill = Raid::Testing::DamageSkill("10", target);
    // The owner makes the first hero the caster, the same hero whose element Resistance looks up.
    skill->m_OwnerId = heroes_.front()->m_Id;
    return skill;
  }
  CharacterHandler& View(const Raid::CharacterPtr& character) {
    return The(characters_->GetCharacterHandlerById(character->m_Id));
  }
  // The icon the character's selector was last set up with.
  std::string IconOf(const Raid::CharacterPtr& character) {
    const SelectorVFXAnimators& selector = The(The(View(character).m_SpawnPoint).GetTargetingAnimator());
    const std::string path = GameUtils::GetHierarchyPath(selector.GetObject());
    std::string icon;
    // The journal keeps every set-up, so the loop runs to the end and the last matching line wins.
    // A selector that was never set up gives an empty string, which is not the same as NONE.
    for (const engine::JournalEntry& line : h.GetJournal().Find("fight.raid", "selector")) {
      if (line.Field("id") == path) icon = line.Field("icon");
    }
    return icon;
  }
  bool VulnerableShown(const Raid::CharacterPtr& character) {
    return The(The(View(character).m_HUD).m_ImageVulnerable).ActiveSelf();
  }
  // The table's value of the caster's element against the element.
  Raid::Decimal Resistance(Raid::Element against) const {
    // Must use the same hero as SkillOfTheFirstHero, or the elements picked by the test would not
    // fit the caster.
    return game_->m_Simulator->Database().GetElementResistances(heroes_.front()->m_Element).GetResistance(against);
  }

  CharacterManager* characters_ = nullptr;
  std::vector<Raid::CharacterPtr> heroes_;
  std::vector<Raid::CharacterPtr> enemies_;
};

TEST_F(TargetMarks, AWeakAndFortifiedTargetIsVulnerableOnlyThroughTheElementTable) {
  // Two enemies weak and fortified at once: one of an element the caster
  // hits harder, one of an element it does not.
  Raid::Element harder = Raid::Element::UNDEFINED;
  Raid::Element notHarder = Raid::Element::UNDEFINED;
  // The conditional picks which variable is assigned, and a later element overwrites an earlier
  // one. A value of 1.5 goes to harder; 1 or 0.5 goes to notHarder, as only values above 1 count.
  for (Raid::Element e : {Raid::Element::FIRE, Raid::Element::NATURE, Raid::Element::NORMAL, Raid::Element::WATER}) {
    (Resistance(e) > Raid::Decimal(1) ? harder : notHarder) = e;
  }
  ASSERT_NE(harder, Raid::Element::UNDEFINED) << "the sample table has an element hit harder";
  ASSERT_NE(notHarder, Raid::Element::UNDEFINED);
  // Weak and fortified together cancel out and leave the decision to the table, as does having
  // neither. The rows with a single effect use the element whose table result is the opposite, so
  // they pass only if the effect overrides the table.
  const struct {
    const char* name;
    bool weak;
    bool fortified;
    Raid::Element element;
    bool vulnerable;
  } cases[] = {
      {"both, hit harder by the table", true, true, harder, true},
      {"both, not hit harder", true, true, notHarder, false},
      {"only weak", true, false, notHarder, true},
      {"only fortified", false, true, harder, false},
      {"neither, hit harder", false, false, harder, true},
  };
  Raid::CharacterPtr target = enemies_.front();
  for (const auto& c : cases) {
    // One target serves all the rows, so effects left from the row before would change the next
    // result.
    target->m_AttachedStatusEffects.clear();
    if (c.weak) Attach(*target, StatusEffectType::ELEMENTAL_WEAKNESS);
    if (c.fortified) Attach(*target, StatusEffectType::FORTIFY);
    target->m_Element = c.element;
    // Hidden again before each row; otherwise a label shown by the previous row could pass for
    // this one's.
    The(The(View(target).m_HUD).m_ImageVulnerable).SetActive(false);
    playback_->UpdateCharacterModelsValidTargetIndicators(SkillOfTheFirstHero(TargetType::ENEMY));
    // Checked first and fatal, so a wrong label is not reported for a target the skill could not
    // aim at.
    ASSERT_TRUE(View(target).m_Targeteable) << c.name;
    EXPECT_EQ(VulnerableShown(target), c.vulnerable) << c.name;
  }
}

// Both sides are checked after one call: every enemy can be targeted and carries the random icon,
// while the heroes' selectors are reset.
TEST_F(TargetMarks, ARandomEnemySkillShowsTheRandomIconOnTheOtherSideOnly) {
  playback_->UpdateCharacterModelsValidTargetIndicators(SkillOfTheFirstHero(TargetType::RANDOM_ENEMY));
  for (const Raid::CharacterPtr& enemy : enemies_) {
    EXPECT_TRUE(View(enemy).m_Targeteable) << enemy->m_Id;
    EXPECT_EQ(IconOf(enemy), "RANDOM") << enemy->m_Id;
  }
  for (const Raid::CharacterPtr& hero : heroes_) {
    // Needs a journal line that says NONE, so the test also proves the heroes' selectors were set
    // up and not merely left alone.
    EXPECT_EQ(IconOf(hero), "NONE") << hero->m_Id;
  }
}

// Tests the choice of icon alone, without a match or views. A random kind gets its icon only on
// the side it aims at, and a plain ENEMY gets the random icon only when the randomised flag is
// set.
TEST(TargetIcons, TheIconFollowsTheMainKindAndTheSide) {
  const struct {
    TargetType kind;
    bool sameSide;
    bool randomised;
    Icon icon;
  } cases[] = {
      {TargetType::RANDOM_ALLY, true, false, Icon::RANDOM}, {TargetType::RANDOM_ALLY, false, false, Icon::NONE},
      {TargetType::ALL_ENEMIES, false, false, Icon::AOE},   {TargetType::ALL_ALLIES, true, false, Icon::AOE},
      {TargetType::ENEMY, false, true, Icon::RANDOM},       {TargetType::ENEMY, false, false, Icon::NONE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fight::TargetIcon(c.kind, c.sameSide, c.randomised), c.icon)
        << static_cast<int>(c.kind) << " same side " << c.sameSide;
  }
}

}  // namespace

}  // namespace fight
