// The mastery description templates: matching an effect or a pair by key
// fields, the automatic description composed from them, and the texts
// taken from the localisation table by position.
#include "content/describe/mastery_descriptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/database/addressable_manager.h"
#include "content/describe/condition_descriptions.h"
#include "content/describe/condition_sentences.h"
#include "content/describe/description_tables.h"
#include "content/testing/catalogue_fixture.h"
#include "sim/combat/skill.h"

namespace {

using Effect = MasteryDef::MasteryEffect;
using Kind = Raid::MasteryEffectType;

// The second quality has the same sign as the first, and the key reads the first one, so of the
// value just its sign affects which template matches.
Effect IncreaseStat(Raid::SkillValueType stat, float value, bool second = false) {
  Effect effect;
  effect.m_TypeOfEffect = Kind::INCREASE_STAT;
  effect.m_StatModified = stat;
  effect.m_ApplyToSecond = second;
  effect.m_QualityValues = {value, value * 2};
  return effect;
}

Effect PassiveHealth(float value) {
  Effect effect;
  effect.m_TypeOfEffect = Kind::PASSIVE_BONUS;
  effect.m_PassiveStatModified = Raid::PassiveStatType::HEALTH;
  effect.m_QualityValues = {value};
  return effect;
}

// Expiration and target are key fields for this kind, so a stored template has to carry
// END_OF_ROUND and SELF as well as the right directions to match.
Effect AddStats(Raid::CharacterStats stats) {
  Effect effect;
  effect.m_TypeOfEffect = Kind::ADD_STAT_CHANGES;
  effect.m_StatChangesExpiration = Raid::Expiration::END_OF_ROUND;
  effect.m_StatChangesTarget = Raid::TargetType::SELF;
  effect.m_QualityStatChangesValues = {stats};
  return effect;
}

class MasteryDescriptionsTest : public content_testing::CatalogueFixture {
 protected:
  // The folder reaches the base class before the member initialiser of templates runs, so Load can
  // already use the fixture.
  MasteryDescriptionsTest() : CatalogueFixture("tables/describe") {}

  // Passes the table explicitly, so the result does not depend on a table held elsewhere. An
  // effect's position in the list becomes its number in the text.
  std::string Automatic(std::vector<Effect> effects) {
    MasteryDef mastery;
    mastery.m_MasteryEffects = std::move(effects);
    mastery.BuildAutomaticDescription(templates.get());
    return mastery.m_AutomaticMasteryDescription;
  }

  std::shared_ptr<const MasteryDescriptions> templates = Load<MasteryDescriptions>("MasteryTemplates");
};

TEST_F(MasteryDescriptionsTest, AnEffectFindsTheFirstTemplateOfItsKeyFields) {
  // Ends the test here if the table did not load, before the pointer is dereferenced.
  ASSERT_TRUE(templates);
  struct Case {
    const char* name;
    Effect effect;
    std::string text;
  };
  // Two rows are near misses. The first heal differs from the second heal in m_ApplyToSecond
  // alone, and the attack of 2 turns one direction from NONE to UP, which is enough to lose the
  // match.
  const Case cases[] = {
      // The first template also stores second-effect fields; being a single
      // template, they are not compared.
      {"damage", IncreaseStat(Raid::SkillValueType::DAMAGE, 1.5f), "Damage +[qualityValue]"},
      {"negative damage", IncreaseStat(Raid::SkillValueType::DAMAGE, -2.0f), "Damage -[qualityValue]"},
      {"second heal", IncreaseStat(Raid::SkillValueType::HEAL, 3.0f, true), "Second heal +[qualityValue]"},
      {"first heal", IncreaseStat(Raid::SkillValueType::HEAL, 3.0f), MasteryDescriptions::kNotFound},
      {"stats up and crit down", AddStats({10, 0, 0, -5, 0}), "Health [qualityHealth], crit [qualityCrit]"},
      {"stats with attack too", AddStats({10, 2, 0, -5, 0}), MasteryDescriptions::kNotFound},
      {"passive", PassiveHealth(20), "Passive health +[qualityValue]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(templates->GetMasteryEffectDescription(c.effect), c.text) << c.name;
  }
}

TEST_F(MasteryDescriptionsTest, APairIsMatchedInItsOrderOnly) {
  ASSERT_TRUE(templates);
  const Effect health = PassiveHealth(20);
  const Effect damage = IncreaseStat(Raid::SkillValueType::DAMAGE, 1.0f);
  EXPECT_EQ(templates->GetMasteryEffectsDescription(health, damage),
            "Health +[0_qualityValue] and damage +[1_qualityValue]");
  // The lookup itself does not try the other order; the automatic description does, as the next
  // test shows.
  EXPECT_EQ(templates->GetMasteryEffectsDescription(damage, health), MasteryDescriptions::kNotFound);
}

TEST_F(MasteryDescriptionsTest, TheAutomaticDescriptionNumbersEachEffect) {
  ASSERT_TRUE(templates);
  const Effect damage = IncreaseStat(Raid::SkillValueType::DAMAGE, 1.0f);
  const Effect health = PassiveHealth(20);
  const Effect stats = AddStats({10, 0, 0, -5, 0});
  // An empty list gives a fixed sentence, not the marker for a missing template.
  EXPECT_EQ(Automatic({}), "This mastery doesn't have any effects");
  // A single text has no effect number, so index 0 is inserted: "[qualityValue]" becomes
  // "[0_qualityValue]".
  EXPECT_EQ(Automatic({damage}), "Damage +[0_qualityValue]");
  // Three effects give a heading and one line each from the single templates. Health and damage
  // pair texts are not used once there are more than two effects.
  EXPECT_EQ(Automatic({damage, health, stats}),
            "Effects:\nDamage +[0_qualityValue]\nPassive health +[1_qualityValue]\n"
            "Health [2_qualityHealth], crit [2_qualityCrit]");
  EXPECT_EQ(Automatic({health, damage}), "Health +[0_qualityValue] and damage +[1_qualityValue]");
  // Found only in the reverse order: the numbers are swapped back, so the
  // damage (effect 0 here) keeps its own value.
  EXPECT_EQ(Automatic({damage, health}), "Health +[1_qualityValue] and damage +[0_qualityValue]");
  // Two effects without a pair template give the marker alone, although each has a single template
  // of its own.
  EXPECT_EQ(Automatic({damage, damage}), MasteryDescriptions::kNotFound);
  // In a longer list a missing template costs just its own line. The effect still uses up number
  // 1, so health keeps number 2.
  EXPECT_EQ(Automatic({damage, IncreaseStat(Raid::SkillValueType::HEAL, 1.0f), health}),
            "Effects:\nDamage +[0_qualityValue]\n[#error MATCHING TEMPLATE NOT FOUND]\n"
            "Passive health +[2_qualityValue]");

  MasteryDef withoutTemplates;
  withoutTemplates.m_MasteryEffects = {damage};
  // Starts with a text so that the check can tell clearing it from leaving it alone.
  withoutTemplates.m_AutomaticMasteryDescription = "old";
  withoutTemplates.BuildAutomaticDescription(nullptr);
  EXPECT_EQ(withoutTemplates.m_AutomaticMasteryDescription, "");
}

TEST_F(MasteryDescriptionsTest, TextsComeFromTheirPositionsWithTheMarksKept) {
  ASSERT_TRUE(templates);
  // The loaded table is const and LoadTranslations overwrites texts in place, so the test
  // translates a copy.
  MasteryDescriptions copy = *templates;
  copy.LoadTranslations();
  ASSERT_EQ(copy.m_Descriptions.size(), 7u);
  // The no-break marks are still in the text at this stage.
  EXPECT_EQ(copy.m_Descriptions[0].m_Description, "{nb}Damage +[qualityValue]{/nb}");
  EXPECT_EQ(copy.m_Descriptions[1].m_Description, "Damage -[qualityValue]");
  // A missing translation replaces the stored text with an empty one; the old text is not a
  // fallback.
  EXPECT_EQ(copy.m_Descriptions[2].m_Description, "") << "no text for TID_MD2";
  EXPECT_EQ(copy.m_Descriptions[0].m_DescriptionEditor, "damage up");
  // The missing text leaves nothing in the journal under "game".
  EXPECT_EQ(h.GetJournal().Count("game"), 0u);
}

}  // namespace

namespace {

// The definition database loads the two tables the holder names and
// translates them once the definitions are in.
class HeldTablesTest : public MasteryDescriptionsTest {
 protected:
  // Setup is a task that needs stepping, so it is started and then driven until the manager
  // reports that it has loaded; false means the limit of 400 was reached first.
  bool RunSetup() {
    engine::StartTask(manager, manager.Setup());
    return h.StepUntil([&] { return manager.m_IsLoaded; }, 400);
  }

  // The reference is bound to a component of an object made by the fixture, so each test starts
  // with a manager that has not run its setup.
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
};

TEST_F(HeldTablesTest, TheHolderBringsBothTablesTranslated) {
  // Checked before setup, because both accessors have to cope with a game that has not loaded its
  // tables.
  EXPECT_EQ(DescriptionTables::Masteries(), nullptr);
  EXPECT_EQ(ConditionSentences::Active(Raid::Skill()), std::nullopt) << "no table yet";
  ASSERT_TRUE(RunSetup());
  const ConditionDescriptions* conditions = DescriptionTables::Conditions();
  const MasteryDescriptions* masteries = DescriptionTables::Masteries();
  ASSERT_NE(conditions, nullptr);
  ASSERT_NE(masteries, nullptr);
  EXPECT_EQ(conditions->m_Descriptions[0].m_Description, "If you kill,");
  // The skill templates reach the held condition table.
  Raid::Skill onKill;
  Raid::SkillCondition kill;
  kill.m_ConditionData = Raid::ConditionData();
  kill.m_ConditionData->m_Condition = Raid::ConditionType::ON_KILL;
  onKill.m_SkillCondition = kill;
  EXPECT_EQ(ConditionSentences::Active(onKill), "If you kill,");
  // The same condition yields a sentence for the active form and an empty text for the passive
  // one.
  EXPECT_EQ(ConditionSentences::Passive(onKill), "") << "not a passive";
  EXPECT_EQ(masteries->m_Descriptions[0].m_Description, "{nb}Damage +[qualityValue]{/nb}");
  // The stored tables stay as written.
  EXPECT_EQ(templates->m_Descriptions[0].m_Description, "Damage +[qualityValue]");

  // The automatic description reads the held templates.
  MasteryDef mastery;
  mastery.m_MasteryEffects = {IncreaseStat(Raid::SkillValueType::DAMAGE, 1.0f)};
  // Without an argument the held table is used. Its texts are translated, so the number goes in
  // between the no-break marks.
  mastery.BuildAutomaticDescription();
  EXPECT_EQ(mastery.m_AutomaticMasteryDescription, "{nb}Damage +[0_qualityValue]{/nb}");
}

}  // namespace
