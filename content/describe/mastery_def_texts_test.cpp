// The texts of a mastery definition: its description filled for a quality
// (values scaled by the caster and truncated, stat changes, status effects
// through the status template of a blank skill, added conditions) and the
// designers' refresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/mastery_def.h"
#include "content/describe/description_texts.h"
#include "engine/core/harness.h"

namespace {

using Effect = MasteryDef::MasteryEffect;
using Kind = Raid::MasteryEffectType;

// Makes a mastery with a single effect, so the placeholders in `raw` start with "0_". The raw text
// is the one that GetMasteryDescription fills in.
MasteryDef Mastery(std::string raw, Effect effect) {
  MasteryDef mastery;
  mastery.m_RawMasteryDescription = std::move(raw);
  mastery.m_MasteryEffects = {std::move(effect)};
  return mastery;
}

// The position in `values` is the quality less one: {2.0, 7.0} means 2 at quality 1 and 7 at
// quality 2.
Effect Values(Kind kind, Raid::SkillValueType stat, std::vector<float> values) {
  Effect effect;
  effect.m_TypeOfEffect = kind;
  effect.m_StatModified = stat;
  effect.m_QualityValues = std::move(values);
  return effect;
}

// Makes an effect with one status entry, so it has a value for quality 1 only. The id is looked up
// in the test tables, so tests that expect its text need the loaded fixture below.
Effect Poison(float amount, float chance, bool guaranteed) {
  Effect effect;
  effect.m_TypeOfEffect = Kind::APPLY_STATUS_EFFECT;
  StatusEffectDataDef entry;
  entry.m_StatusEffectDef = "status_effect_0002";
  entry.m_Amount = amount;
  entry.m_ChancePerHit = chance;
  entry.m_IsGuaranteed = guaranteed;
  entry.m_Target = Raid::TargetType::ENEMY;
  effect.m_QualityStatusEffectValues = {entry};
  return effect;
}

// The product is truncated, not the value before it: 1.5 by attack 3 is 4.5 and reads 4, where
// truncating first would give 3. Heal gives 2.6 x 2 = 5.2, read as 5, and shield 1.25 x 2 = 2.5,
// read as 2. The negative case, -0.5 x 3 = -1.5, reads -1, which rules out rounding down to -2. A
// quality beyond the list leaves the placeholder as written.
TEST(MasteryTextsTest, QualityValuesAreTruncatedAfterScalingByTheCaster) {
  using Raid::SkillValueType;
  // Attack is 3 and support is 2; they differ so that a value scaled by the wrong stat shows up in
  // the text.
  const Raid::CharacterStats caster(100, 3, 2, 0, 0);
  struct Case {
    const char* name;
    Effect effect;
    const Raid::CharacterStats* stats;
    int32_t quality;
    std::string text;
  };
  const Case cases[] = {
      {"damage by attack", Values(Kind::INCREASE_STAT, SkillValueType::DAMAGE, {1.5f}), &caster, 1, "4"},
      {"no stats", Values(Kind::INCREASE_STAT, SkillValueType::DAMAGE, {1.5f}), nullptr, 1, "1"},
      {"heal by support", Values(Kind::INCREASE_STAT, SkillValueType::HEAL, {2.6f}), &caster, 1, "5"},
      {"shield by support", Values(Kind::INCREASE_STAT, SkillValueType::SHIELD, {1.25f}), &caster, 1, "2"},
      {"toward zero", Values(Kind::INCREASE_STAT, SkillValueType::DAMAGE, {-0.5f}), &caster, 1, "-1"},
      {"a passive bonus is not scaled", Values(Kind::PASSIVE_BONUS, SkillValueType::DAMAGE, {2.5f}), &caster, 1, "2"},
      {"quality 0 reads the first", Values(Kind::INCREASE_STAT, SkillValueType::DAMAGE, {2.0f, 7.0f}), nullptr, 0, "2"},
      {"quality 2", Values(Kind::INCREASE_STAT, SkillValueType::DAMAGE, {2.0f, 7.0f}), nullptr, 2, "7"},
      {"beyond the list", Values(Kind::INCREASE_STAT, SkillValueType::DAMAGE, {2.0f}), nullptr, 3, "[0_qualityValue]"},
  };
  // The raw text is just the placeholder, so the whole result is the filled value; the case name
  // tells which row failed.
  for (const Case& c : cases) {
    const MasteryDef mastery = Mastery("[0_qualityValue]", c.effect);
    EXPECT_EQ(GameUtils::GetMasteryDescription(mastery, c.stats, c.quality, true, false), c.text) << c.name;
  }
}

// The attack change is 0, so its placeholder stays in the text, while -4 is filled in: the test is
// for zero, not for positive values.
TEST(MasteryTextsTest, StatChangesFillOnlyTheirNonZeroValues) {
  Effect effect;
  effect.m_TypeOfEffect = Kind::ADD_STAT_CHANGES;
  effect.m_QualityStatChangesValues = {Raid::CharacterStats(10, 0, -4, 5, 0)};
  MasteryDef mastery = Mastery("[0_qualityHealth] [0_qualityAttack] [0_qualityHealing] [0_qualityCrit]", effect);
  // The second copy of the effect shows that the number in a tag picks the effect:
  // "[1_qualityHealth]" reads 10 from it.
  mastery.m_MasteryEffects.push_back(effect);
  mastery.m_RawMasteryDescription += " [1_qualityHealth]";
  EXPECT_EQ(GameUtils::GetMasteryDescription(mastery, nullptr, 1, false, false), "10 [0_qualityAttack] -4 5 10");
}

// Loads a small set of tables through the real manager, since status texts need keyword entries
// and skill templates. The result is kept in `loaded` and checked at the start of each test,
// because GoogleTest's ASSERT macros can't be used in a constructor.
class MasteryStatusTextsTest : public ::testing::Test {
 protected:
  MasteryStatusTextsTest() {
    // The root and the readers are set before Setup is started, so that its loading finds the test
    // tables and can read them.
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "content/testdata/tables/mastery_texts");
    RegisterContentReaders(assets);
    engine::StartTask(manager, manager.Setup());
    // Setup runs as a task and moves on only while the harness is stepped; the limit of 400 keeps
    // a failed load from looping for ever.
    loaded = h.StepUntil([this] { return manager.m_IsLoaded; }, 400);
  }

  // Must stay the first member: the two references below are initialised through it, and members
  // are initialised in the order they are declared.
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  AddressableManager& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  bool loaded = false;
};

// Follows one status from template to finished text. GetQualityStatusEffectText stops at the
// template with its "[statusEffect1]" tag; the description calls then put in the keyword and the
// amount.
TEST_F(MasteryStatusTextsTest, AStatusEffectTakesItsBlankSkillTemplateKeywordAmountAndChance) {
  ASSERT_TRUE(loaded);
  const Raid::CharacterStats caster(100, 3, 2, 0, 0);
  const MasteryDef guaranteed = Mastery("Also: [0_qualityStatusEffect]", Poison(2.5f, 100.0f, true));
  EXPECT_EQ(guaranteed.GetQualityStatusEffectText(guaranteed.m_MasteryEffects[0], 1), "Applies [statusEffect1].");
  // Scaled by support (2 x 2.5), styled in the keyword's colour and bold.
  EXPECT_EQ(guaranteed.GetDescription(&caster, 1), "Also: Applies <color=#EA3132><b>Poison 5</b></color>.");
  // Without a caster the amount is not scaled, so 2.5 is truncated to 2, and with the flag off the
  // keyword has no colour or bold.
  EXPECT_EQ(GameUtils::GetMasteryDescription(guaranteed, nullptr, 1, false, false), "Also: Applies Poison 2.");

  // An amount of 0 leaves no number after the keyword, and an effect that isn't guaranteed takes
  // the template that states its chance.
  const MasteryDef chance = Mastery("[0_qualityStatusEffect]", Poison(0.0f, 30.0f, false));
  EXPECT_EQ(GameUtils::GetMasteryDescription(chance, nullptr, 1, false, false), "30% chance to apply Poison.");
}

// The copy keeps its status entry and changes only its type, so the first empty result comes from
// the type check. Quality 2 asks for index 1 of a list of one and is empty too, while quality 0
// falls back to the first entry.
TEST_F(MasteryStatusTextsTest, OnlyAnApplyStatusEffectWithAnEntryHasAStatusTemplate) {
  ASSERT_TRUE(loaded);
  const MasteryDef mastery = Mastery("", Poison(1.0f, 100.0f, true));
  Effect pool = mastery.m_MasteryEffects[0];
  pool.m_TypeOfEffect = Kind::ADD_STATUS_TO_SPECIAL_POOL;
  EXPECT_EQ(mastery.GetQualityStatusEffectText(pool, 1), "");
  EXPECT_EQ(mastery.GetQualityStatusEffectText(mastery.m_MasteryEffects[0], 2), "");
  EXPECT_EQ(mastery.GetQualityStatusEffectText(mastery.m_MasteryEffects[0], 0), "Applies [statusEffect1].");
}

// Covers both paths of the refresh: a custom text is copied to the raw one and stays as it is,
// while otherwise both texts are made anew.
TEST_F(MasteryStatusTextsTest, TheRefreshKeepsACustomTextAndPreviewsTheAutomaticOne) {
  ASSERT_TRUE(loaded);
  MasteryDef custom = Mastery("old", Values(Kind::INCREASE_STAT, Raid::SkillValueType::DAMAGE, {2.0f}));
  custom.m_HasCustomDescription = true;
  custom.m_MasteryDescription = "Hits harder by [0_qualityValue]";
  custom.RefreshDescription();
  EXPECT_EQ(custom.m_RawMasteryDescription, "Hits harder by [0_qualityValue]");
  // The placeholder is still there: a custom text is not run through the filling step during a
  // refresh.
  EXPECT_EQ(custom.m_MasteryDescription, "Hits harder by [0_qualityValue]");

  // No mastery templates are held here: the automatic description stays
  // empty, and so does its preview.
  MasteryDef automatic = Mastery("old", Values(Kind::INCREASE_STAT, Raid::SkillValueType::DAMAGE, {2.0f}));
  // Old texts are put in both fields so that the empty results show they were replaced, not merely
  // never set.
  automatic.m_MasteryDescription = "old preview";
  automatic.m_DescriptionQualityPreview = 9;
  automatic.RefreshDescription();
  EXPECT_EQ(automatic.m_RawMasteryDescription, "");
  EXPECT_EQ(automatic.m_MasteryDescription, "");
}

// The condition is described by the same skill texts as a skill's own, so the loaded tables are
// needed. ON_KILL gives "If you kill", and the additional HEAL aimed at SELF gives "Heal
// yourself".
TEST_F(MasteryStatusTextsTest, AnAddedConditionReadsAsTheDescriptionOfASkillThatCarriesIt) {
  ASSERT_TRUE(loaded);
  Effect effect;
  effect.m_TypeOfEffect = Kind::ADD_CONDITION;
  SkillConditionData kill;
  kill.m_Condition = Raid::ConditionType::ON_KILL;
  kill.m_Modifier = Raid::ConditionModifier::ADDITIONAL_EFFECT;
  kill.m_ModifierAdditionalEffects = Raid::AdditionalEffect::HEAL;
  kill.m_ModifierTarget = Raid::TargetType::SELF;
  // One condition in the list stands for quality 1, the quality asked for below.
  effect.m_QualityConditionValues = {kill};
  const std::string text =
      GameUtils::GetMasteryDescription(Mastery("[0_qualityCondition]", effect), nullptr, 1, false, false);
  EXPECT_EQ(text, "If you kill, Heal yourself.");
}

}  // namespace
