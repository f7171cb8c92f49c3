// The condition sentences: the key built from a skill's condition, the
// first matching template, the subjects of active and passive skills, and
// the error sentences when nothing matches.
#include "content/describe/condition_descriptions.h"

#include <gtest/gtest.h>

#include <string>

#include "content/testing/catalogue_fixture.h"
#include "sim/combat/skill.h"

namespace {

using Raid::ConditionCharacter;
using Raid::ConditionType;
using Raid::StatusEffectFilter;

// The element defaults to FIRE rather than UNDEFINED, so the cases of other kinds also show that
// the key drops a stored element.
Raid::ConditionData Condition(ConditionType kind, ConditionCharacter character = ConditionCharacter::SELF,
                              Raid::ConditionalFlag conditional = Raid::ConditionalFlag::TRUE,
                              StatusEffectFilter category = StatusEffectFilter::ANY,
                              Raid::Element element = Raid::Element::FIRE) {
  Raid::ConditionData data;
  data.m_Condition = kind;
  data.m_ConditionCharacter = character;
  data.m_Conditional = conditional;
  data.m_ConditionalStatusEffectType = category;
  data.m_ConditionalElement = element;
  return data;
}

// Leaves m_IsPassive alone, so the result also serves as the skill that is not passive in the
// passive test.
Raid::Skill ActiveSkill(const Raid::ConditionData& data) {
  Raid::Skill skill;
  skill.m_Name = "Test";
  Raid::SkillCondition condition;
  condition.m_ConditionData = data;
  skill.m_SkillCondition = condition;
  return skill;
}

// No name is set: it would only enter the key's label, which does not affect the match.
Raid::Skill PassiveSkill(Raid::PassiveTrigger trigger, const Raid::ConditionData& data) {
  Raid::Skill skill;
  skill.m_IsPassive = true;
  Raid::PassiveData passive;
  passive.m_Trigger = trigger;
  passive.m_ConditionData = data;
  skill.m_PassiveData = passive;
  return skill;
}

// The templates are loaded anew for each test, before its body runs. Each test asserts them first,
// because going on with a null pointer would crash instead of failing.
class ConditionDescriptionsTest : public content_testing::CatalogueFixture {
 protected:
  ConditionDescriptionsTest() : CatalogueFixture("tables/describe") {}

  std::shared_ptr<const ConditionDescriptions> templates = Load<ConditionDescriptions>("ConditionTemplates");
};

TEST_F(ConditionDescriptionsTest, AnActiveSkillFindsTheFirstMatchingTemplate) {
  ASSERT_TRUE(templates);
  struct Case {
    const char* name;
    Raid::ConditionData data;
    std::string text;
  };
  // The buffed and debuffed target differ in category alone, and the buffed self misses because
  // the subject counts for HAS_STATUS_EFFECT. The water combo is found for SELF since a combo
  // ignores the subject, while the fire combo misses on its element.
  const Case cases[] = {
      // The kill is always spoken of as TRUE, whatever is stored.
      {"kill stored false",
       Condition(ConditionType::ON_KILL, ConditionCharacter::OTHER, Raid::ConditionalFlag::FALSE,
                 StatusEffectFilter::DEBUFF),
       "kill true"},
      {"buffed target",
       Condition(ConditionType::HAS_STATUS_EFFECT, ConditionCharacter::OTHER, Raid::ConditionalFlag::TRUE,
                 StatusEffectFilter::BUFF),
       "target buffed"},
      {"debuffed target",
       Condition(ConditionType::HAS_STATUS_EFFECT, ConditionCharacter::OTHER, Raid::ConditionalFlag::TRUE,
                 StatusEffectFilter::DEBUFF),
       "target debuffed"},
      {"buffed self",
       Condition(ConditionType::HAS_STATUS_EFFECT, ConditionCharacter::SELF, Raid::ConditionalFlag::TRUE,
                 StatusEffectFilter::BUFF),
       ConditionDescriptions::kActiveNotFound},
      // The element of a non-combo key stays UNDEFINED: the fire template
      // is never found.
      {"shielded target", Condition(ConditionType::HAS_SHIELD, ConditionCharacter::OTHER), "target shielded"},
      {"shielded self", Condition(ConditionType::HAS_SHIELD), "you shielded"},
      {"water combo, any subject",
       Condition(ConditionType::COMBO, ConditionCharacter::SELF, Raid::ConditionalFlag::TRUE, StatusEffectFilter::ANY,
                 Raid::Element::WATER),
       "water combo"},
      {"fire combo",
       Condition(ConditionType::COMBO, ConditionCharacter::OTHER, Raid::ConditionalFlag::TRUE, StatusEffectFilter::ANY,
                 Raid::Element::FIRE),
       ConditionDescriptions::kActiveNotFound},
      {"no condition kind", Condition(ConditionType::NONE), "none"},
      {"closer without template", Condition(ConditionType::CLOSER), ConditionDescriptions::kActiveNotFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(templates->GetConditionDescription(ActiveSkill(c.data)), c.text) << c.name;
  }
  // A skill without a condition returns before any look-up, so it gives an empty text. That
  // differs from the NONE kind above, which is looked up and has a template of its own.
  EXPECT_EQ(templates->GetConditionDescription(Raid::Skill()), "");
}

TEST_F(ConditionDescriptionsTest, APassiveSpeaksOfWhomItsTriggerMeans) {
  ASSERT_TRUE(templates);
  // One condition shared by the first three cases, so only the trigger can change the sentence.
  const Raid::ConditionData other = Condition(ConditionType::HAS_SHIELD, ConditionCharacter::OTHER);
  struct Case {
    Raid::PassiveTrigger trigger;
    Raid::ConditionData data;
    std::string text;
  };
  // With OTHER the trigger decides between caster, target and you. The fourth case keeps the
  // trigger of the first but speaks of SELF, which gives YOU. The last has no template and must
  // return the passive error sentence, not the active one.
  const Case cases[] = {
      {Raid::PassiveTrigger::TARGETED_BY_SKILL, other, "caster shielded"},
      {Raid::PassiveTrigger::DURING_PLAY_SKILL, other, "target shielded"},
      {Raid::PassiveTrigger::START_OF_ROUND, other, "you shielded"},
      {Raid::PassiveTrigger::TARGETED_BY_SKILL, Condition(ConditionType::HAS_SHIELD), "you shielded"},
      {Raid::PassiveTrigger::NONE, Condition(ConditionType::HAS_50_PERCENT_HP),
       ConditionDescriptions::kPassiveNotFound},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(templates->GetPassiveConditionDescription(PassiveSkill(c.trigger, c.data)), c.text)
        << static_cast<int>(c.trigger);
  }
  // Not passive, or passive without data: no sentence.
  EXPECT_EQ(templates->GetPassiveConditionDescription(ActiveSkill(other)), "");
  // Passes the first half of the guard and must be stopped by the second, before the absent
  // passive data is dereferenced.
  Raid::Skill bare;
  bare.m_IsPassive = true;
  EXPECT_EQ(templates->GetPassiveConditionDescription(bare), "");
}

TEST_F(ConditionDescriptionsTest, TheKeyNamesTheSkillAndTextsComeFromTheirPositions) {
  ASSERT_TRUE(templates);
  // The key keeps the subject it was given even for a combo, although matching ignores it there.
  // FIRE comes from the default of the helper.
  const auto key = ConditionDescriptions::CreateConditionTemplate(
      "Fireball", Condition(ConditionType::COMBO, ConditionCharacter::OTHER),
      ConditionDescriptions::ConditionSubject::TARGET);
  EXPECT_EQ(key.m_Description, "[Condition template created for Fireball]");
  EXPECT_EQ(key.m_ComboElement, Raid::Element::FIRE);
  EXPECT_EQ(key.m_ConditionCharacter, ConditionDescriptions::ConditionSubject::TARGET);

  // The loaded templates are const, so the translations are applied to a copy.
  ConditionDescriptions copy = *templates;
  EXPECT_EQ(copy.m_TidTag, "SKILLDESC/TID_CD");
  copy.LoadTranslations();
  EXPECT_EQ(copy.m_Descriptions[0].m_Description, "If you kill,");
  // The table has no text for position 1. Its sentence becomes empty, and position 2 still gets
  // its own text, so a gap does not shift the later ones.
  EXPECT_EQ(copy.m_Descriptions[1].m_Description, "");
  EXPECT_EQ(copy.m_Descriptions[2].m_Description, "If the target is buffed,");
  // The stored m_Tid is neither used nor changed: the ids come from the positions alone.
  EXPECT_EQ(copy.m_Descriptions[0].m_Tid, "editor only");
}

}  // namespace
