/*
 * Exercises TextTable on real engines, with assets written to a temporary folder or with the
 * shipped files. The tests add small JSON tables on top of the filled one, switch the language and
 * read terms back. Together they pin how bad files are reported, that engines share nothing, and
 * when English stands in.
 */
#include "core/text/text_table.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/testing/shipped_files.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"
#include "platform/testing/temp_dir.h"

namespace {

void Write(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path);
  out << text;
}

TEST(TextTableTest, MalformedTableFileIsReportedByFileAndTheOthersLoad) {
  platform::test_support::TempDir assets;
  Write(assets.Path() / "a_good.json",
        R"({"assets": [{"address": "Localization", "type": "Localization", "data":
            {"languages": [{"name": "English", "code": "en"}],
             "terms": {"TEST/TID_GOOD": {"en": "Good"}}}}]})");
  // Valid JSON with a malformed term: the value is the number 5 where a set of texts by language
  // belongs.
  Write(assets.Path() / "b_bad.json",
        R"({"assets": [{"address": "Localization_bad", "type": "Localization", "data":
            {"languages": [{"name": "English", "code": "en"}], "terms": {"TEST/TID_BAD": 5}}}]})");
  Write(assets.Path() / "c_broken.json", "{ not json");

  engine::Harness harness;
  // The root has to be set before the first Translate, because that call fills the table and later
  // ones do not read the assets again.
  harness->Facility<engine::Assets>().SetRoot(assets.Path());
  core::TextTable& table = harness->Facility<core::TextTable>();

  EXPECT_EQ(table.Translate("TEST/TID_GOOD", core::TextIdOptions()), "Good");
  EXPECT_EQ(table.Translate("TEST/TID_BAD", core::TextIdOptions()), std::nullopt);
  bool badReported = false;
  bool brokenReported = false;
  // The two faults are recognised differently: the malformed table by the entry's "file" field,
  // the unreadable file by its name in the message.
  for (const engine::JournalEntry& entry : harness.GetJournal().AtLeast(engine::Level::Error)) {
    badReported = badReported || entry.Field("file") == "b_bad.json";
    brokenReported = brokenReported || entry.text.find("c_broken.json") != std::string::npos;
  }
  EXPECT_TRUE(badReported);
  EXPECT_TRUE(brokenReported);
}

TEST(TextTableTest, EachEngineHasItsOwnTableAndLanguage) {
  engine::Harness first(core_testing::WithShippedFiles());
  core::TextTable& firstTable = first->Facility<core::TextTable>();
  // Table() fills from the shipped files first, so the French text is added to a table that
  // already has content.
  ASSERT_TRUE(firstTable.Table().LoadJson(
      R"({"languages": [{"name": "French", "code": "fr"}], "terms": {"MISC/TID_FREE": {"fr": "Gratuit"}}})", "test"));
  ASSERT_TRUE(firstTable.Table().SetCurrentLanguage("French"));
  {
    engine::Harness second(core_testing::WithShippedFiles());
    // While both engines live, CurrentTextTable gives the newer one's table, which knows nothing
    // of the French set on the first.
    EXPECT_EQ(core::CurrentTextTable()->Translate("MISC/TID_FREE", core::TextIdOptions()), "Free");
  }
  // Read after the second engine is gone: neither its life nor its end changed the first table's
  // language.
  EXPECT_EQ(firstTable.Translate("MISC/TID_FREE", core::TextIdOptions()), "Gratuit");
}

TEST(TextTableTest, ALanguageWithoutItsOwnTextShowsTheEnglishOne) {
  engine::Harness harness(core_testing::WithShippedFiles());
  core::TextTable& table = harness->Facility<core::TextTable>();
  ASSERT_TRUE(table.Table().LoadJson(
      R"({"languages": [{"name": "Spanish", "code": "es"}],
          "terms": {"MISC/TID_FREE": {"en": "Free", "es": "Gratis"}, "TEST/TID_ONLY_EN": {"en": "Only"}}})",
      "test"));
  ASSERT_TRUE(table.Table().SetCurrentLanguage("Spanish"));
  EXPECT_EQ(table.Translate("MISC/TID_FREE", core::TextIdOptions()), "Gratis");
  // Spanish is current but lacks this term, so the second look-up finds "Only".
  EXPECT_EQ(table.Translate("TEST/TID_ONLY_EN", core::TextIdOptions()), "Only");
  // Neither Spanish nor English has the term, so the second look-up comes back empty as well.
  EXPECT_EQ(table.Translate("TEST/TID_UNKNOWN", core::TextIdOptions()), std::nullopt);
  // A language asked for by name gets only its own texts.
  EXPECT_EQ(table.Translate("TEST/TID_ONLY_EN", core::TextIdOptions("Spanish")), std::nullopt);
}

}  // namespace
