// The marks of a skill being aimed, on a sample raid's first stage: the
// vulnerable marker of a target both weak and fortified follows the element
// table alone, and a skill at a random enemy shows the random icon on the
// other side only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fight/client/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/testing/fight_fixture.h"
#include "sim/combat/character.h"
#include "sim/database/game_database.h"
#include "sim/match/simulator.h"
#include "sim/records/element_resistances.h"
#include "sim/testing/combat_world.h"

namespace {

using Raid::StatusEffectType;
using Raid::TargetType;
using Icon = SelectorVFXAnimators::SelectorIcon;

void Attach(Raid::Character& character, StatusEffectType kind) {
  Raid::StatusEffectData status;
  status.m_StatusEffect.emplace();
  status.m_StatusEffect.Edit().m_Effect = kind;
  character.m_AttachedStatusEffects.push_back(status);
}

class TargetMarks : public fight_testing::FightFixture {
 protected:
  void SetUp() override {
    StartMatch("raid_0001", Raid::SimulationType::RAID_PVE);
    playback_->Setup();
    engine::Object& root = game_->GetObject().GetScene()->CreateRoot("CharacterManager");
    characters_ = &root.Add<CharacterManager>();
    game_->m_CharacterManager = characters_;
    heroes_ = Side(true);
    enemies_ = Side(false);
    ASSERT_FALSE(heroes_.empty());
    ASSERT_GE(enemies_.size(), 2u);
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    for (const auto* side : {&heroes_, &enemies_}) {
      for (const Raid::CharacterPtr& character : *side) {
        engine::Object& object = game_->GetObject().GetScene()->CreateRoot(character->m_Id);
        CharacterHandler& view = object.Add<CharacterHandler>();
        view.m_Id = character->m_Id;
        (character->m_IsPlayer ? characters_->m_PlayerViews : characters_->m_EnemyViews)
            .emplace_back(character->m_Id, character->m_IsPlayer, &object, &view);
        snapshot->m_StageCharacters.push_back(character);
      }
    }
    playback_->m_CurrentSnapshot = snapshot;
  }
  Raid::SkillPtr SkillOfTheFirstHero(TargetType target) {
    Raid::SkillPtr skill = Raid::Testing::DamageSkill("10", target);
    skill->m_OwnerId = heroes_.front()->m_Id;
    return skill;
  }
  // The table's value of the caster's element against the element.
  Raid::Decimal Resistance(Raid::Element against) const {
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
  for (Raid::Element e : {Raid::Element::FIRE, Raid::Element::NATURE, Raid::Element::NORMAL, Raid::Element::WATER}) {
    (Resistance(e) > Raid::Decimal(1) ? harder : notHarder) = e;
  }
  ASSERT_NE(harder, Raid::Element::UNDEFINED) << "the sample table has an element hit harder";
  ASSERT_NE(notHarder, Raid::Element::UNDEFINED);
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
    target->m_AttachedStatusEffects.clear();
    if (c.weak) Attach(*target, StatusEffectType::ELEMENTAL_WEAKNESS);
    if (c.fortified) Attach(*target, StatusEffectType::FORTIFY);
    target->m_Element = c.element;
    playback_->UpdateCharacterModelsValidTargetIndicators(SkillOfTheFirstHero(TargetType::ENEMY));
    ASSERT_TRUE(playback_->m_TargetIndicators.contains(target->m_Id)) << c.name;
    EXPECT_EQ(playback_->m_TargetIndicators.at(target->m_Id).vulnerable, c.vulnerable) << c.name;
  }
}

TEST_F(TargetMarks, ARandomEnemySkillShowsTheRandomIconOnTheOtherSideOnly) {
  playback_->UpdateCharacterModelsValidTargetIndicators(SkillOfTheFirstHero(TargetType::RANDOM_ENEMY));
  for (const Raid::CharacterPtr& enemy : enemies_) {
    const TargetIndicator& mark = playback_->m_TargetIndicators.at(enemy->m_Id);
    EXPECT_EQ(mark.icon, Icon::RANDOM) << enemy->m_Id;
    EXPECT_TRUE(mark.otherSide) << enemy->m_Id;
    EXPECT_FALSE(mark.randomised) << "no prediction board: " << enemy->m_Id;
  }
  for (const Raid::CharacterPtr& hero : heroes_) {
    const TargetIndicator& mark = playback_->m_TargetIndicators.at(hero->m_Id);
    EXPECT_EQ(mark.icon, Icon::NONE) << hero->m_Id;
    EXPECT_FALSE(mark.otherSide) << hero->m_Id;
  }
}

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
