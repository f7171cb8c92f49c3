// The guild rules: the checks of a new guild and of an update, the list
// look-ups and the activity test on the server clock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/recording_slots.h"
#include "core/testing/shipped_files.h"
#include "core/text/text_table.h"
#include "core/text_ids/text_id_lookup.h"
#include "engine/core/harness.h"
#include "net/endpoints/guild_api.h"

namespace net {
namespace {

// Appends the whole UTF-8 sequence each time, which std::string(count, char) cannot do for a
// character of several bytes.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The baseline that passes every check: a name of 11 units, a tag at the minimum of 3 and an
// allowed trophy value. A case that changes one field can therefore fail only because of that
// field.
Model::CreateGuildRequest ValidGuild() {
  Model::CreateGuildRequest request;
  request.name = "Iron Wolves";
  request.tag = "IRW";
  request.description = "We fight.";
  request.requiredTrophies = 300;
  return request;
}

TEST(GuildRules, ANewGuildFailsAtItsFirstBrokenCheck) {
  struct Case {
    std::string name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(Model::CreateGuildRequest&);
    BackendResponseCode expected;
  };
  // Most limits are tried on both sides, such as 15 and 16 units for the name. "!!!" and "#$%" are
  // three units long so that they pass the length checks and reach the symbol checks. In the last
  // rows "a" plus 14 "é" and "a" plus 7 emoji are both 29 bytes but 15 units, so a byte count
  // would wrongly refuse them; 8 emoji make 1 + 16 = 17.
  const std::vector<Case> cases = {
      {"valid", [](Model::CreateGuildRequest&) {}, BackendResponseCode::SUCCESS},
      {"no name", [](Model::CreateGuildRequest& r) { r.name.reset(); }, BackendResponseCode::GUILD_EMPTY_NAME},
      {"empty tag", [](Model::CreateGuildRequest& r) { r.tag = ""; }, BackendResponseCode::GUILD_EMPTY_TAG},
      {"no description", [](Model::CreateGuildRequest& r) { r.description.reset(); },
       BackendResponseCode::GUILD_EMPTY_DESC},
      {"name of 16", [](Model::CreateGuildRequest& r) { r.name = std::string(16, 'a'); },
       BackendResponseCode::GUILD_LONG_NAME},
      {"name of 15", [](Model::CreateGuildRequest& r) { r.name = std::string(15, 'a'); }, BackendResponseCode::SUCCESS},
      {"tag of 5", [](Model::CreateGuildRequest& r) { r.tag = "ABCDE"; }, BackendResponseCode::SUCCESS},
      {"tag of 6", [](Model::CreateGuildRequest& r) { r.tag = "ABCDEF"; }, BackendResponseCode::GUILD_LONG_TAG},
      {"description of 280", [](Model::CreateGuildRequest& r) { r.description = std::string(280, 'd'); },
       BackendResponseCode::SUCCESS},
      {"description of 281", [](Model::CreateGuildRequest& r) { r.description = std::string(281, 'd'); },
       BackendResponseCode::GUILD_LONG_DESC},
      {"two-letter name", [](Model::CreateGuildRequest& r) { r.name = "ab"; }, BackendResponseCode::GUILD_SHORT_NAME},
      {"two-letter tag", [](Model::CreateGuildRequest& r) { r.tag = "AB"; }, BackendResponseCode::GUILD_SHORT_TAG},
      {"one letter among symbols is enough", [](Model::CreateGuildRequest& r) { r.name = "ab!!c"; },
       BackendResponseCode::SUCCESS},
      {"symbols only name", [](Model::CreateGuildRequest& r) { r.name = "!!!"; },
       BackendResponseCode::GUILD_SYMBOLS_NAME},
      {"spaces pass the name check", [](Model::CreateGuildRequest& r) { r.name = "! !"; },
       BackendResponseCode::SUCCESS},
      {"symbols only tag", [](Model::CreateGuildRequest& r) { r.tag = "#$%"; }, BackendResponseCode::GUILD_SYMBOLS_TAG},
      {"trophies 1000", [](Model::CreateGuildRequest& r) { r.requiredTrophies = 1000; },
       BackendResponseCode::GUILD_INVALID_TROPHIES},
      {"trophies 1200", [](Model::CreateGuildRequest& r) { r.requiredTrophies = 1200; }, BackendResponseCode::SUCCESS},
      // Lengths count text units, not bytes: "é" is one, a character
      // outside the basic plane two.
      {"fifteen units of accented letters", [](Model::CreateGuildRequest& r) { r.name = "a" + Repeat("é", 14); },
       BackendResponseCode::SUCCESS},
      {"sixteen units of accented letters", [](Model::CreateGuildRequest& r) { r.name = "a" + Repeat("é", 15); },
       BackendResponseCode::GUILD_LONG_NAME},
      {"fifteen units with emoji", [](Model::CreateGuildRequest& r) { r.name = "a" + Repeat("\U0001F43A", 7); },
       BackendResponseCode::SUCCESS},
      {"seventeen units with emoji", [](Model::CreateGuildRequest& r) { r.name = "a" + Repeat("\U0001F43A", 8); },
       BackendResponseCode::GUILD_LONG_NAME},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh baseline for each case, so that no change carries over into the next one.
    Model::CreateGuildRequest request = ValidGuild();
    c.change(request);
    EXPECT_EQ(GuildApi::ValidateCreateRequest(request), c.expected);
  }
}

TEST(GuildRules, AnUpdateChecksOnlyAPresentDescriptionAndTheTrophies) {
  struct Case {
    std::optional<std::string> description;
    int trophies;
    BackendResponseCode expected;
  };
  // The rows without a description show that the text checks are skipped: the first passes and the
  // last fails on its trophies alone. The text rows use allowed trophies, 0 or 3500, so their
  // result depends on the description.
  const std::vector<Case> cases = {
      {std::nullopt, 0, BackendResponseCode::SUCCESS},
      {"", 0, BackendResponseCode::GUILD_EMPTY_DESC},
      {std::string(280, 'd'), 3500, BackendResponseCode::SUCCESS},
      {std::string(281, 'd'), 0, BackendResponseCode::GUILD_LONG_DESC},
      {std::nullopt, 1000, BackendResponseCode::GUILD_INVALID_TROPHIES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trophies);
    Model::UpdateGuildRequest request;
    request.description = c.description;
    request.requiredTrophies = c.trophies;
    EXPECT_EQ(GuildApi::ValidateUpdateRequest(request), c.expected);
  }
}

// No harness is started here, so the look-ups by index and value must work without an engine and
// its label texts.
TEST(GuildRules, TheListsConvertBetweenIndexAndValue) {
  EXPECT_EQ(GuildApi::IndexOfLocation("International"), 0);
  EXPECT_EQ(GuildApi::GetLocationAt(0), "International");
  // "AF" is the first country, moved to index 1 by the default location at 0.
  EXPECT_EQ(GuildApi::GetLocationAt(1), "AF");
  EXPECT_EQ(GuildApi::IndexOfLocation("AF"), 1);
  EXPECT_EQ(GuildApi::IndexOfLocation("ZZ"), -1);
  EXPECT_EQ(GuildApi::IndexOfLocation("Afghanistan"), -1) << "the code is compared, not the name";
  // The lower edge: -1 must not be taken for the default location or read in front of the country
  // table.
  EXPECT_THROW(GuildApi::GetLocationAt(-1), std::out_of_range);

  EXPECT_EQ(GuildApi::GetJoinMethodAt(2), GuildApi::JoinMethod::INVITE_ONLY);
  EXPECT_EQ(GuildApi::IndexOfJoinMethod(GuildApi::JoinMethod::CLOSE), 1);
  // 9 is not a listed join method. The search finds no row, so the index is -1 and the label below
  // is empty rather than an exception.
  EXPECT_EQ(GuildApi::IndexOfJoinMethod(static_cast<GuildApi::JoinMethod>(9)), -1);
  EXPECT_EQ(GuildApi::GetJoinMethodLabel(static_cast<GuildApi::JoinMethod>(9)), "");
  // One past the last of the three join methods, the first index that has to be refused.
  EXPECT_THROW(GuildApi::GetJoinMethodAt(3), std::out_of_range);

  // Positions 4 and 9 pin the order of the trophy list. As 9 is accepted and 10 throws below, the
  // list has exactly ten entries.
  EXPECT_EQ(GuildApi::GetRequiredTrophiesAt(4), 1200);
  EXPECT_EQ(GuildApi::IndexOfRequiredTrophies(3500), 9);
  EXPECT_EQ(GuildApi::IndexOfRequiredTrophies(1000), -1);
  EXPECT_THROW(GuildApi::GetRequiredTrophiesAt(10), std::out_of_range);

  EXPECT_EQ(GuildApi::GetRoleAt(3), GuildApi::GuildRole::LEADER);
  EXPECT_EQ(GuildApi::IndexOfRole(GuildApi::GuildRole::OFFICER), 2);
  EXPECT_EQ(GuildApi::GetRoleLabel(static_cast<GuildApi::GuildRole>(7)), "");
}

TEST(GuildRules, TheLabelsKeepTheLanguageOfTheirFirstUse) {
  // The label tables belong to the engine, so a new harness begins with none built, whatever
  // earlier tests have read.
  engine::Harness harness(core_testing::WithShippedFiles());
  // Guards against an empty pass: were the shipped text missing, the comparisons below would match
  // empty strings with each other.
  ASSERT_FALSE(core::ReadTextId("GUILDS/TID_OPEN").empty());
  // This first label call builds the tables, for the roles as well as the join methods, and so
  // fixes their language.
  const std::string open = GuildApi::GetJoinMethodLabel(GuildApi::JoinMethod::OPEN);
  EXPECT_EQ(open, core::ReadTextId("GUILDS/TID_OPEN"));
  EXPECT_EQ(GuildApi::GetJoinMethodLabel(GuildApi::JoinMethod::CLOSE), core::ReadTextId("GUILDS/TID_GUILD_IS_FULL"));
  EXPECT_EQ(GuildApi::GetRoleLabel(GuildApi::GuildRole::LEADER), core::ReadTextId("GUILDS/TID_LEADER"));

  // The language changes only after the tables exist; loaded earlier, "Offen" would be the label
  // they keep.
  ASSERT_TRUE(core::CurrentTextTable()->Table().LoadJson(
      R"({"languages":[{"name":"Testish","code":"tt"}],"terms":{"GUILDS/TID_OPEN":{"tt":"Offen"}}})", "test table"));
  ASSERT_TRUE(core::CurrentTextTable()->Table().SetCurrentLanguage("Testish"));
  // Proves that a direct read already gives the new language. Without it, the last expectation
  // would also hold if the switch had simply not happened.
  ASSERT_EQ(core::ReadTextId("GUILDS/TID_OPEN"), "Offen");
  EXPECT_EQ(GuildApi::GetJoinMethodLabel(GuildApi::JoinMethod::OPEN), open);
}

TEST(GuildRules, AGuildIsActiveForLessThanFortyEightHoursByTheServerClock) {
  engine::Harness harness;
  core_testing::RecordingSlots slots;
  // Connects the recording slots to the harness's engine, so that the clock value set below is the
  // one IsGuildActive reads.
  slots.FillAll(harness.GetEngine(), true);
  // 48 * 3600 * 1000 = 172,800,000 ms.
  constexpr std::int64_t kHours48 = 48LL * 3600 * 1000;
  // Far larger than 48 hours in milliseconds, so that the last action time stays positive in every
  // case: the oldest is 9,827,199,999.
  slots.serverClock.nowMs = 10'000'000'000;
  Model::GuildData guild;
  struct Case {
    std::int64_t age;
    bool active;
  };
  // The limit is exclusive: an age of 172,799,999 ms is still active, 172,800,000 is not.
  for (const Case c : {Case{0, true}, Case{kHours48 - 1, true}, Case{kHours48, false}, Case{kHours48 + 1, false}}) {
    SCOPED_TRACE(c.age);
    guild.m_LastActionTime = slots.serverClock.nowMs - c.age;
    EXPECT_EQ(GuildApi::IsGuildActive(guild), c.active);
  }
}

}  // namespace
}  // namespace net
