#include "sim/json/json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "sim/records/character_stats_json.h"
#include "sim/records/economy_json.h"
#include "sim/records/loot_json.h"
#include "sim/records/sim_config_json.h"
#include "sim/records/skill_creation_data_json.h"
#include "sim/records/skill_records_json.h"

namespace Raid {
namespace {

TEST(JsonTest, DecimalsAreReadFromTheirText) {
  struct Case {
    const char* json;
    const char* text;
  };
  const Case cases[] = {
      {R"({"m_Amount": 0.1})", "0.1"},
      {R"({"m_Amount": 1.50})", "1.50"},
      {R"({"m_Amount": -7})", "-7"},
      {R"({"m_Amount": 0.30000000000000000000000000001})", "0.3000000000000000000000000000"},
      {R"({"m_Amount": 79228162514264337593543950335})", "79228162514264337593543950335"},
      {R"({"m_Amount": 2.5e3})", "2500"},
  };
  for (const Case& c : cases) {
    const auto data = Json::Parse<StatusEffectData>(c.json);
    EXPECT_EQ(data.m_Amount.ToString(), c.text) << c.json;
  }
  const auto data = Json::Parse<StatusEffectData>(R"({"m_Amount": 0.1})");
  EXPECT_EQ(data.m_Amount, Decimal::One / Decimal(10)) << "exactly one tenth, not the double nearest it";
}

// A number in exponent form reads as its digits scaled by the exponent:
// exactly, with the scale that gives, never through double.
TEST(JsonTest, DecimalsInExponentFormAreReadExactly) {
  struct Case {
    const char* json;
    const char* text;
    int scale;
  };
  const Case cases[] = {
      {R"({"m_Amount": 1e5})", "100000", 0},
      {R"({"m_Amount": 1E5})", "100000", 0},
      {R"({"m_Amount": 2.5e-3})", "0.0025", 4},
      {R"({"m_Amount": 2.50e-3})", "0.00250", 5},
      {R"({"m_Amount": -1.25E-1})", "-0.125", 3},
      {R"({"m_Amount": 1.50e+1})", "15.0", 1},
      {R"({"m_Amount": 1.1e-1})", "0.11", 2},
      {R"({"m_Amount": 3.3333333333333333333333333333e-1})", "0.3333333333333333333333333333", 28},
      {R"({"m_Amount": 12345678901234567890123456789e-28})", "1.2345678901234567890123456789", 28},
      {R"({"m_Amount": 1e-28})", "0.0000000000000000000000000001", 28},
      {R"({"m_Amount": 1e28})", "10000000000000000000000000000", 0},
  };
  for (const Case& c : cases) {
    const auto data = Json::Parse<StatusEffectData>(c.json);
    EXPECT_EQ(data.m_Amount.ToString(), c.text) << c.json;
    EXPECT_EQ(data.m_Amount.Scale(), c.scale) << c.json;
  }
  EXPECT_EQ(Json::Parse<StatusEffectData>(R"({"m_Amount": 1.1e-1})").m_Amount, Decimal(11) / Decimal(100));
  // A whole number in exponent form is an integer too.
  EXPECT_EQ(Json::Parse<CharacterStats>(R"({"m_Health": 1e3})").m_Health, 1000);
  EXPECT_FALSE(Json::TryParse<StatusEffectData>(R"({"m_Amount": 1e29})").Ok());
}

TEST(JsonTest, MalformedDocumentsGiveClearErrors) {
  struct Case {
    const char* json;
    const char* inMessage;
  };
  const Case cases[] = {
      {R"({"m_Health": 1,})", "at byte"},
      {R"({"m_Health": 1, "m_Attack")", "at byte 27: parse error at line 1, column 27"},
      {"", "at byte"},
      {R"({"m_Health": "ten"})", "m_Health: expected an integer, found a string"},
      {R"({"m_Health": 3000000000})", "m_Health: number 3000000000 is out of range"},
      {R"({"m_Health": 1.5})", "not a whole number"},
      {R"({"m_Health": 1e400})", "at byte"},
      {R"([1, 2])", "expected an object, found an array"},
      {R"({"m_Health": true})", "expected an integer, found a boolean"},
  };
  for (const Case& c : cases) {
    const auto result = Json::TryParse<CharacterStats>(c.json);
    EXPECT_FALSE(result.Ok()) << c.json;
    EXPECT_NE(result.error.find(c.inMessage), std::string::npos) << c.json << " -> " << result.error;
  }
}

TEST(JsonTest, ErrorsNameTheMemberPath) {
  const char* json =
      R"({"m_SimulationType": 1, "m_RaidPVEConfig": {"m_Stages": [{"m_EnemyIds": ["a"]}, {"m_EnemyIds": [7]}]}})";
  try {
    Json::Parse<SimConfig>(json);
    FAIL() << "a number among the enemy ids must not be accepted";
  } catch (const Json::JsonError& error) {
    EXPECT_EQ(error.Path(), "m_RaidPVEConfig.m_Stages[1].m_EnemyIds[0]");
    EXPECT_EQ(error.Reason(), "expected a string, found a number");
    EXPECT_FALSE(error.Position().has_value());
  }
}

TEST(JsonTest, HugeNumbersAndDeepNestingAreErrorsNotCrashes) {
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  const auto nested = Json::TryParse<CharacterStats>(deep);
  EXPECT_FALSE(nested.Ok());
  EXPECT_NE(nested.error.find("nesting deeper"), std::string::npos) << nested.error;

  const std::string deepObject = [] {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += R"({"m_RaidPVEConfig":)";
    return text;
  }();
  EXPECT_FALSE(Json::TryParse<SimConfig>(deepObject).Ok());

  const auto bigDecimal = Json::TryParse<StatusEffectData>(R"({"m_Amount": 1e30})");
  EXPECT_FALSE(bigDecimal.Ok());
  EXPECT_NE(bigDecimal.error.find("m_Amount"), std::string::npos);
  EXPECT_FALSE(Json::TryParse<StatusEffectData>(R"({"m_Amount": 123456789012345678901234567890})").Ok());
  EXPECT_FALSE(Json::TryParse<SimConfig>(R"({"m_EndlessPVEConfig": {"m_BossStatsMultiplier": 1e39}})").Ok());
  EXPECT_FALSE(Json::TryParse<Avatar>(R"({"m_RequiredRegistrationDate": 9223372036854775808})").Ok());
}

TEST(JsonTest, ARepeatedMemberIsReadFromItsLastValueAsTheBackendReadsIt) {
  EXPECT_EQ(Json::Parse<CharacterStats>(R"({"m_Health": 1, "m_Attack": 5, "m_Health": 2})").m_Health, 2);
  // The earlier value is not read at all, whatever it holds.
  EXPECT_EQ(Json::Parse<CharacterStats>(R"({"m_Health": "ten", "m_Health": 3})").m_Health, 3);
  const auto wrongLast = Json::TryParse<CharacterStats>(R"({"m_Health": 3, "m_Health": "ten"})");
  EXPECT_FALSE(wrongLast.Ok());
  EXPECT_NE(wrongLast.error.find("m_Health: expected an integer, found a string"), std::string::npos)
      << wrongLast.error;
}

TEST(JsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  const auto record = Json::Parse<StatusEffectRecord>(R"({"m_Id": "status_effect_0030", "m_Surprise": [1, {}]})");
  EXPECT_TRUE(record.m_HasAmount) << "an absent m_HasAmount keeps the constructor's true";
  EXPECT_EQ(record.m_Id, "status_effect_0030");

  const auto emote = Json::Parse<Emote>(R"({"m_ValidCurrency": 1})");
  EXPECT_EQ(emote.m_ValidCurreny, CurrencyType::UNDEFINED) << "only the stored spelling is read";
  EXPECT_EQ(Json::Parse<Emote>(R"({"m_ValidCurreny": 2})").m_ValidCurreny, CurrencyType::HARD);

  const auto creation = Json::Parse<SkillCreationData>(R"({"m_SkillDefId": "skill_0001"})");
  ASSERT_TRUE(creation.m_LevelProgress.has_value());
  EXPECT_EQ(creation.m_LevelProgress->size(), 10u);
}

TEST(JsonTest, NullAndEmptyStayApart) {
  const auto nulls =
      Json::Parse<SkillCreationData>(R"({"m_LevelProgress": null, "m_HeroDefId": null, "m_SkillCondition": null})");
  EXPECT_FALSE(nulls.m_LevelProgress.has_value());
  EXPECT_FALSE(nulls.m_HeroDefId.has_value());
  EXPECT_FALSE(nulls.m_SkillCondition.has_value());

  const auto levels = Json::Parse<SkillCreationData>(R"({"m_LevelProgress": [{"m_Level": 1}, {"m_Level": 2,
      "m_MasteryProgressDataList": []}], "m_HeroDefId": ""})");
  ASSERT_EQ(levels.m_LevelProgress->size(), 2u);
  EXPECT_FALSE((*levels.m_LevelProgress)[0].m_MasteryProgressDataList.has_value());
  EXPECT_TRUE((*levels.m_LevelProgress)[1].m_MasteryProgressDataList.has_value());
  EXPECT_EQ(levels.m_HeroDefId, std::string());

  const std::string written = Json::Serialize(nulls);
  EXPECT_NE(written.find(R"("m_LevelProgress":null)"), std::string::npos);
  EXPECT_NE(written.find(R"("m_HeroDefId":null)"), std::string::npos);
}

TEST(JsonTest, EnumerationsAreTheirNumbersEvenWithoutAMember) {
  const auto data = Json::Parse<StatusEffectRecord>(R"({"m_Effect": 12, "m_Expiration": 23})");
  EXPECT_EQ(ToNumber(data.m_Effect), 12) << "a gap in the numbering stays that number";
  EXPECT_EQ(data.m_Expiration, Expiration::UNTIL_DAMAGED);
  const std::string written = Json::Serialize(data);
  EXPECT_NE(written.find(R"("m_Effect":12)"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("m_Expiration":23)"), std::string::npos) << written;
}

TEST(JsonTest, WritingKeepsDeclarationOrderAndDecimalText) {
  StatusEffectData data;
  data.m_ChancePerHit = Decimal::Parse("100");
  data.m_Amount = Decimal::Parse("1.50");
  data.m_Id = "status_effect_0037";
  EXPECT_EQ(Json::Serialize(data),
            R"({"m_IsGuaranteed":false,"m_ChancePerHit":100,"m_Target":0,"m_HitsAmount":0,"m_IsFast":false,)"
            R"("m_ResolveAfterExpirations":false,"m_Amount":1.50,"m_Multiplier":0,"m_MultiplierValue":0,)"
            R"("m_Id":"status_effect_0037","m_CasterId":null,"m_Element":4,"m_FirstRound":true,)"
            R"("m_StatusEffect":null})");
}

TEST(JsonTest, FloatsRoundTripThroughTheirShortestText) {
  SimConfig::EndlessPVEConfig endless;
  endless.m_EnemiesStatsMultiplier = 0.1f;
  endless.m_BossStatsMultiplier = 1.25f;
  const std::string written = Json::Serialize(endless);
  EXPECT_NE(written.find(R"("m_EnemiesStatsMultiplier":0.1,)"), std::string::npos) << written;
  EXPECT_EQ(Json::Parse<SimConfig::EndlessPVEConfig>(written), endless);
}

TEST(JsonTest, StringsAreEscapedAndReadBack) {
  Loot loot;
  loot.m_ChestId = "chest \"quoted\" \\ \n \xC3\xA9";
  EXPECT_EQ(Json::Parse<Loot>(Json::Serialize(loot)).m_ChestId, loot.m_ChestId);
}

TEST(JsonTest, StringsAreWrittenAsTheLibraryEscapesThem) {
  // Plain text takes a shorter path; at its borders and beyond it the text
  // must come out as the escaping library writes it.
  const std::string cases[] = {"",      "skill_0042",         " ~",       "\x7F",       "quote \"", "back \\",
                               "tab\t", std::string(1, '\0'), "\xC3\xA9", "broken \xC3"};
  for (const std::string& text : cases) {
    Json::Writer writer;
    writer.String(text);
    EXPECT_EQ(writer.Take(), nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        << text;
  }
}

TEST(JsonTest, SeparatorsStayRightAtEveryNestingDepth) {
  // Each level holds a value, the next level and a value after it, so that
  // a level's "already has a value" flag must survive the levels below it;
  // the depths cross the point where the flags no longer fit in a word.
  for (const int depth : {1, 63, 64, 65, 130}) {
    Json::Writer writer;
    std::string expected;
    const auto level = [&](const auto& self, int n) -> void {
      const std::string digits = std::to_string(n);
      if (n % 2 == 0) {
        writer.BeginArray();
        writer.Integer(n);
        expected += "[" + digits;
        if (n + 1 < depth) {
          expected += ",";
          self(self, n + 1);
        }
        writer.Boolean(true);
        writer.EndArray();
        expected += ",true]";
      } else {
        writer.BeginObject();
        writer.Key("a");
        writer.Integer(n);
        expected += "{\"a\":" + digits;
        if (n + 1 < depth) {
          writer.Key("b");
          expected += ",\"b\":";
          self(self, n + 1);
        }
        writer.Key("c");
        writer.Null();
        writer.EndObject();
        expected += ",\"c\":null}";
      }
    };
    level(level, 0);
    EXPECT_EQ(writer.Text(), expected) << depth;
  }
}

TEST(JsonTest, CreationDataRoundTripsFieldByField) {
  SkillCreationData data;
  data.m_Name = "Ember";
  data.m_SkillDefId = "skill_0042";
  data.m_ManaCost = 3;
  data.m_Damage1 = Decimal::Parse("12.5");
  data.m_MultiplierDamage1 = MultiplierType::ATTACK;
  data.m_RandomStatusAmountMultiplier = 0.3f;
  data.m_RaidStatusEffects = std::vector<std::optional<StatusEffectData>>{std::nullopt, StatusEffectData()};
  (*data.m_RaidStatusEffects)[1]->m_StatusEffect = StatusEffectRecord();
  data.m_SkillCondition =
      SkillCondition(ConditionType::COMBO, TypeOfSkill::ANY, ConditionalFlag::FALSE, 2, ConditionCharacter::SELF,
                     StatusEffectFilter::SPECIFIC, StatusEffectType::BURN, Element::WATER, true, false);
  data.m_SkillCondition->m_ModifierStatChanges =
      SkillStatChanges(CharacterStats(1, -2, 3, 0, 0), Expiration::TWO_ROUNDS, TargetType::ALL_ALLIES,
                       MultiplierType::SUPPORT, Decimal::Parse("0.25"));
  data.m_IsPassive = true;
  data.m_PassiveData =
      PassiveData(PassiveTrigger::ON_KILL, ConditionType::ON_KILL, ConditionalFlag::TRUE, 0, ConditionCharacter::SELF,
                  TypeOfSkill::DAMAGE, StatusEffectFilter::ANY, StatusEffectType::UNDEFINED, Element::FIRE, false,
                  PassiveEffect::SPECIAL, std::nullopt, SkillStatChanges(), std::make_shared<const SpecialEffect>(),
                  Decimal::Parse("0.5"));
  (*data.m_LevelProgress)[2].m_MasteryProgressDataList->push_back({"mastery_0003", 2, Decimal(100), true, false});

  SkillCreationData read = Json::Parse<SkillCreationData>(Json::Serialize(data));
  // The passive's special effect is shared by pointer; compare it by value.
  ASSERT_TRUE(read.m_PassiveData && read.m_PassiveData->m_SpecialEffect);
  EXPECT_EQ(*read.m_PassiveData->m_SpecialEffect, *data.m_PassiveData->m_SpecialEffect);
  EXPECT_EQ(Json::Serialize(read), Json::Serialize(data));
  // Compared in place, not copied: a copied skill condition would gain an
  // empty pool.
  read.m_PassiveData->m_SpecialEffect = data.m_PassiveData->m_SpecialEffect;
  EXPECT_EQ(read, data);
}

}  // namespace
}  // namespace Raid
