/*
 * Checks how backend documents are read from JSON text into model types and written back.
 * Json::Read returns a result with an error text and a value that may be absent, while
 * Json::ReadInto fills an object the caller already holds and returns the error text. The cases
 * run from whole fixture files through single naming, default and failure rules to error details
 * that are read in a second step. Values are asserted to be present before they are dereferenced,
 * so a failed read ends the test instead of crashing it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/documents/ranking_documents.h"
#include "model/json/backend_json.h"
#include "model/json/date_time_offset.h"
#include "model/profile/profile_models.h"
#include "model/testing/model_families.h"

namespace Model {
namespace {

std::string Fixture(std::string_view name) {
  std::ifstream in(std::string(SKARNHOLD_MODEL_TESTDATA) + "/" + std::string(name));
  std::stringstream text;
  text << in.rdbuf();
  // The round trip compares texts exactly, so line ends that an editor leaves at the end of a
  // fixture must go: "{}\r\n" becomes "{}". Newlines inside the text stay.
  std::string content = text.str();
  while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
  return content;
}

TEST(ModelJsonTest, EveryFamilysFixtureWritesBackToTheSameText) {
  for (const auto& family : model_testing::kModelFamilies) {
    const std::string text = Fixture(family.fixture);
    // A fixture that cannot be opened reads as an empty string, because the failed stream yields
    // no characters. Stopping here keeps an empty text from passing as a round trip.
    ASSERT_FALSE(text.empty()) << family.fixture;
    EXPECT_EQ(family.roundTrip(text), text) << family.fixture;
  }
}

TEST(ModelJsonTest, NamesIgnoreCaseAndEnumerationsReadAsNumbersOrNames) {
  const auto upper = Json::Read<PlayerData>(R"({"M_SOFTCURRENCY": 12, "m_leaguepve": 3})");
  ASSERT_TRUE(upper.Ok()) << upper.error;
  EXPECT_EQ(upper.value->m_SoftCurrency, 12);
  const auto named = Json::Read<PlayerData>(R"({"m_LeaguePVE": "QUILLMAR"})");
  ASSERT_TRUE(named.Ok()) << named.error;
  EXPECT_EQ(named.value->m_LeaguePVE, upper.value->m_LeaguePVE);
  EXPECT_EQ(named.value->m_LeaguePVE, Raid::League::QUILLMAR);
  const auto nested = Json::Read<PlayerData>(R"({"m_Heroes": [{"M_LEVEL": 7, "m_defid": "variant_1"}]})");
  ASSERT_TRUE(nested.Ok()) << nested.error;
  ASSERT_EQ(nested.value->m_Heroes.size(), 1u);
  EXPECT_EQ(nested.value->m_Heroes[0].m_Level, 7) << "the simulator records nested in a document read the same way";
  EXPECT_EQ(nested.value->m_Heroes[0].m_DefId, "variant_1");
}

TEST(ModelJsonTest, AMemberOfTheWrongTypeNamesItsPathAndReplacesNothing) {
  PlayerData held;
  held.m_SoftCurrency = 99;
  // The valid m_SoftCurrency comes before the bad member, so a reader that wrote members as it
  // went would leave 1 in held. Indexes in the path count from zero, hence [1] for the second
  // chest.
  const std::string error =
      Json::ReadInto(R"({"m_SoftCurrency": 1, "m_Chests": [{"m_ChestId": "c"}, {"m_ELO": "high"}]})", held);
  EXPECT_NE(error.find("m_Chests[1].m_ELO"), std::string::npos) << error;
  EXPECT_EQ(held.m_SoftCurrency, 99);
  EXPECT_TRUE(held.m_Chests.empty());
  const auto broken = Json::Read<PlayerData>(R"({"m_Level": )");
  EXPECT_FALSE(broken.Ok());
  EXPECT_FALSE(broken.value);
}

TEST(ModelJsonTest, AnEmptyTextIsNoDocumentAndMissingMembersKeepTheirDefaults) {
  const auto empty = Json::Read<ShopItemInstanceData>("  ");
  // Blank text is not an error, yet it gives no value, so Ok() alone does not permit a
  // dereference.
  EXPECT_TRUE(empty.Ok());
  EXPECT_FALSE(empty.value);
  const auto bare = Json::Read<ShopItemInstanceData>(R"({"m_Id": "offer", "unknown": [1, 2]})");
  ASSERT_TRUE(bare.value);
  EXPECT_EQ(bare.value->m_DailyDealSlot, -1);
  EXPECT_TRUE(bare.value->m_DisappearOnPurchase);
  const auto ranking = Json::Read<RankingInstanceData>("{}");
  ASSERT_TRUE(ranking.value);
  EXPECT_EQ(ranking.value->m_Ranking.size(), 100u);
  EXPECT_FALSE(ranking.value->m_Ranking[0]);
}

TEST(ModelJsonTest, AReplyWithoutCodeIsASuccessAndAnEmptyPageIsEmpty) {
  const auto reply =
      Json::Read<VornResponse<PaginatedResponse<GuildData>>>(R"({"payload": {"records": [], "total": 0}})");
  ASSERT_TRUE(reply.value);
  EXPECT_TRUE(reply.value->IsSuccess());
  ASSERT_TRUE(reply.value->payload);
  EXPECT_TRUE(reply.value->payload->IsEmptyListing());
  const auto failed = Json::Read<VornResponse<>>(R"({"code": "USER_BANNED"})");
  ASSERT_TRUE(failed.value) << failed.error;
  EXPECT_EQ(failed.value->code, BackendResponseCode::USER_BANNED);
  EXPECT_FALSE(failed.value->IsSuccess());
}

TEST(ModelJsonTest, AnUntypedErrorReadsAsTheTypedDetail) {
  const std::string text = Fixture("selection_error.json");
  const auto typed = Json::Read<VornResponse<UntypedJson, SelectionErrorResponse>>(text);
  const auto untyped = Json::Read<VornResponse<>>(text);
  ASSERT_TRUE(typed.value && untyped.value);
  ASSERT_TRUE(typed.value->error);
  const auto detail = untyped.value->error.ReadAs<SelectionErrorResponse>();
  ASSERT_TRUE(detail.value) << detail.error;
  // Both routes start from the same text: one reads the error as its type at once, the other keeps
  // it untyped until ReadAs.
  EXPECT_EQ(*detail.value, *typed.value->error);
  ASSERT_TRUE(detail.value->notOwnedCollectibles);
  EXPECT_NE(detail.value->notOwnedCollectibles->Find(Raid::CollectibleKind::SKILLS), nullptr);
}

TEST(ModelJsonTest, TheCodeNamesTheDetailAnUntypedErrorReadsAs) {
  const auto banned = Json::Read<VornResponse<>>(R"({"code": 4, "error": {"m_Ban": 1700000000}})");
  ASSERT_TRUE(banned.value);
  const auto ban = banned.value->error.ReadAs<GetPlayerDataResponse>();
  ASSERT_TRUE(ban.value);
  EXPECT_EQ(ban.value->m_Ban, 1700000000);
  const auto penalized = Json::Read<VornResponse<QueueResponse>>(R"({"code": 77, "error": {"penaltyTime": 5}})");
  ASSERT_TRUE(penalized.value);
  const auto penalty = penalized.value->error.ReadAs<QueueErrorResponse>();
  ASSERT_TRUE(penalty.value);
  EXPECT_EQ(penalty.value->penaltyTime, 5);
  // Reading as a type that does not fit still yields a value, so success does not prove the right
  // type was chosen; the caller must go by the code.
  const auto wrong = penalized.value->error.ReadAs<GetPlayerDataResponse>();
  EXPECT_TRUE(wrong.value) << "unknown members are ignored";
  EXPECT_TRUE(VornResponse<>().error.IsNull());
}

TEST(ModelJsonTest, DateTimesWriteFractionsOnlyWhenPresentThenTheOffset) {
  struct Case {
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00Z"},
      {"2024-05-01T10:00:00.5000000+02:00", "2024-05-01T10:00:00.5+02:00"},
      {"2024-05-01T10:00:00+00:00", "2024-05-01T10:00:00Z"},
      {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
  };
  for (const Case& c : cases) {
    const auto parsed = DateTimeOffset::ParseIso(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->ToIsoString(), c.written);
  }
  // In order: a day February lacks even in a leap year, a date without a time, an offset of
  // fifteen hours, and a local time whose UTC instant falls before year 1.
  for (const char* bad :
       {"2024-02-30T00:00:00Z", "2024-05-01", "2024-05-01T10:00:00+15:00", "0001-01-01T00:00:00+01:00"}) {
    EXPECT_FALSE(DateTimeOffset::ParseIso(bad)) << bad;
  }
  EXPECT_EQ(DateTimeOffset::FromUnixMs(0).ToIsoString(), "1970-01-01T00:00:00Z");
  // Two in the morning at +02:00 is midnight UTC, so the offset is subtracted to reach 0.
  EXPECT_EQ(DateTimeOffset::ParseIso("1970-01-01T02:00:00+02:00")->UtcUnixMs(), 0);
}

}  // namespace
}  // namespace Model
