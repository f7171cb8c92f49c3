/*
 * Checks how the localization table loads JSON, reports problems and looks up terms. The fixture
 * loads the folder of test tables afresh for each of its tests, with a journal attached, while the
 * LocalizationLoadTest cases start from an empty table and feed it their own input. Expected texts
 * and counts depend on the files in that folder, so a change there must be matched here. Problems
 * accumulate in the table in the order they are found, which several tests rely on.
 */
#include "engine/text/localization.h"

#include "engine/core/journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

// The three helpers below each change one option and leave the rest at their defaults, so a
// differing result can be traced to that option.
TranslateOptions NoDigitRuns() {
  TranslateOptions options;
  options.keepDigitRuns = false;
  return options;
}

TranslateOptions NoRightToLeftFix() {
  TranslateOptions options;
  options.fixRightToLeft = false;
  return options;
}

TranslateOptions ApplyingParameters() {
  TranslateOptions options;
  options.applyParameters = true;
  return options;
}

// Taken from the source directory set at build time, so the tests don't depend on the working
// directory.
const std::filesystem::path kTables = std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "engine/testdata/localization";

class LocalizationTest : public ::testing::Test {
 protected:
  // Keeps the returned count of accepted files for the test that checks it.
  void SetUp() override { accepted = table.LoadFolder(kTables); }

  // Matches by file name alone, since a problem's source may hold the full path, and by a
  // fragment, so the rest of a message can be reworded.
  bool HasProblem(const std::string& file, const std::string& fragment) const {
    for (const auto& problem : table.Problems()) {
      if (std::filesystem::path(problem.source).filename() == file &&
          problem.message.find(fragment) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  // Declared before the table, which is given its address: members are built in this order and
  // destroyed in reverse, so the journal outlives the table.
  Journal journal;
  Localization table{&journal};
  int accepted = 0;
};

TEST_F(LocalizationTest, BadFilesAreReportedByNameAndTheRestLoads) {
  EXPECT_EQ(accepted, 3);  // 01, 02, 04; the broken and the non-object file are rejected
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "Free");
  EXPECT_FALSE(table.HasTerm("MISC/TID_LOST"));
  EXPECT_EQ(table.Translate("MISC/TID_OK"), "OK");  // its bad neighbour in the file is skipped, not the file

  // Several rows name the same file, as one file can have many problems and still load its good
  // terms.
  const struct {
    const char* file;
    const char* fragment;
  } expected[] = {
      {"03_broken.json", "not valid JSON"},
      {"05_not_an_object.json", "must be a JSON object"},
      {"04_partly_bad.json", "\"Klingon\" has no code"},
      {"04_partly_bad.json", "share the code \"pt\""},
      {"04_partly_bad.json", "\"MISC/TID_OK\" has a \"es\" translation that is not a text"},
      {"04_partly_bad.json", "\"MISC/TID_BROKEN\" does not map"},
      {"04_partly_bad.json", "\"MISC/TID_FREE\" has its \"en\" translation again"},
  };
  for (const auto& e : expected) EXPECT_TRUE(HasProblem(e.file, e.fragment)) << e.file << ": " << e.fragment;
  // Seven rows plus one makes eight, so an unexpected extra problem fails here as well.
  EXPECT_EQ(table.Problems().size(), std::size(expected) + 1);  // and the second "ar" of MISC/TID_FREE
  // Each problem is also a journal error naming the file.
  const auto entries = journal.Find("localization");
  // An ASSERT, because the lines below index entries[0] and must not run on an empty list.
  ASSERT_EQ(entries.size(), table.Problems().size());
  EXPECT_EQ(entries[0].level, Level::Error);
  EXPECT_EQ(std::filesystem::path(std::string(entries[0].Field("file"))).filename(), "03_broken.json");
  EXPECT_NE(entries[0].text.find("03_broken.json: not valid JSON"), std::string::npos) << entries[0].text;
  // The "es" value was not a text, so it counts as absent, while the English value of the same
  // term still loaded.
  EXPECT_EQ(table.Translate("MISC/TID_OK", {.overrideLanguage = "es"}), std::nullopt);
}

TEST_F(LocalizationTest, LanguagesKeepTheirCodesAndDirection) {
  ASSERT_EQ(table.Languages().size(), 5U);
  EXPECT_EQ(table.CurrentLanguage(), "English");  // the first one until one is chosen
  EXPECT_EQ(table.CurrentLanguageCode(), "en");
  // Stops the test before the pointer is dereferenced below.
  ASSERT_NE(table.FindLanguage("Portuguese (Brazil)"), nullptr);
  EXPECT_EQ(table.FindLanguage("Portuguese (Brazil)")->code, "pt");
  // A look-up accepts the code as well as the name.
  EXPECT_EQ(table.FindLanguage("pt")->name, "Portuguese (Brazil)");
  EXPECT_TRUE(table.FindLanguage("Arabic")->rightToLeft);
  EXPECT_FALSE(table.FindLanguage("French")->rightToLeft);
}

TEST_F(LocalizationTest, ASwitchShowsAtTheNextLookUp) {
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "Free");
  EXPECT_TRUE(table.SetCurrentLanguage("Portuguese (Brazil)"));
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "Gr\u00e1tis");
  EXPECT_EQ(table.CurrentLanguageCode(), "pt");
  EXPECT_TRUE(table.SetCurrentLanguage("Spanish"));
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "Gratis");

  // Both refused switches must leave Spanish, chosen above, in place.
  EXPECT_FALSE(table.SetCurrentLanguage("es"));  // names only
  EXPECT_FALSE(table.SetCurrentLanguage("Klingon"));
  EXPECT_EQ(table.CurrentLanguage(), "Spanish");
}

TEST_F(LocalizationTest, MissingTermsAndTranslationsAreAbsent) {
  EXPECT_EQ(table.Translate("MISC/TID_NOT_THERE"), std::nullopt);
  EXPECT_EQ(table.Translate("misc/tid_free"), std::nullopt);  // compared exactly
  EXPECT_EQ(table.Translate("MISC/TID_FREE "), std::nullopt);
  EXPECT_EQ(table.Translate("MISC/TID_EMPTY"), "");  // an empty translation is still a translation
  // A term without text in the current language yields nothing; it does not fall back to English.
  table.SetCurrentLanguage("French");
  EXPECT_EQ(table.Translate("MISC/TID_SERVER_MAINTENANCE"), std::nullopt);  // no French text

  // Near-twins are distinct terms.
  EXPECT_EQ(table.Translate("MISC/TID_SERVER_MAINTENANCE", {.overrideLanguage = "English"}), "Server maintenance");
  EXPECT_EQ(table.Translate("INFO/TID_SERVER_MANTEINANCE", {.overrideLanguage = "English"}), "Maintenance in progress");
}

TEST_F(LocalizationTest, OverrideLanguageByNameOrCode) {
  EXPECT_EQ(table.Translate("MISC/TID_FREE", {.overrideLanguage = "French"}), "Gratuit");
  EXPECT_EQ(table.Translate("MISC/TID_FREE", {.overrideLanguage = "fr"}), "Gratuit");
  // An unknown override gives no text, rather than the current language's text.
  EXPECT_EQ(table.Translate("MISC/TID_FREE", {.overrideLanguage = "Klingon"}), std::nullopt);
  EXPECT_EQ(table.CurrentLanguage(), "English");  // an override does not switch
}

TEST_F(LocalizationTest, RightToLeftFixActsOnlyForRightToLeftLanguages) {
  EXPECT_EQ(table.Translate("PERKS/TID_PERKDESC_LEVEL"), "Unlocks at level {0}");  // left to right: untouched
  table.SetCurrentLanguage("Arabic");
  // The stored text is "free 100". Reversing all of it gives "001 eerf"; keeping the digit run
  // whole gives "100 eerf".
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "100 eerf");
  EXPECT_EQ(table.Translate("MISC/TID_FREE", NoDigitRuns()), "001 eerf");
  EXPECT_EQ(table.Translate("MISC/TID_FREE", NoRightToLeftFix()), "free 100");
  // Placeholders stay whole and unfilled for the caller.
  EXPECT_EQ(table.Translate("PERKS/TID_PERKDESC_LEVEL"), "{0} level");
  EXPECT_EQ(table.Translate("PERKS/TID_PERKDESC_LEVEL", ApplyingParameters()), "{0} level");
}

TEST_F(LocalizationTest, HostileDocumentsAreReportedAndLeaveTheTableAsItWas) {
  // Balanced brackets nested 10000 deep, so the document is well formed and what it tries is the
  // handling of depth. On its own its root is an array, hence the "must be a JSON object" row
  // below.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  const struct {
    std::string json;
    // Whether LoadJson returns true. A document can be accepted and still report a problem, when
    // just some part of it is skipped.
    bool accepted;
    const char* problem;
  } cases[] = {
      {R"({"terms": {"A/TID_NEW": {"en": "x"})", false, "not valid JSON"},
      {R"({"terms": {"A/TID_NEW": {"en": "x", "es": 1e400}}})", false, "number overflow"},
      {R"({"terms": {"A/TID_NEW": {"en": -1e999}}})", false, "number overflow"},
      {R"({"terms": {"A/TID_NEW": {"en": 123456789012345678901234567890}}})", true, "is not a text"},
      {deep, false, "must be a JSON object"},
      {R"({"terms": )" + deep + "}", true, "\"terms\" is not an object"},
      {R"({"terms": {"MISC/TID_FREE": {"en": )" + deep + "}}}", true, "translation that is not a text"},
      {R"({"languages": {"name": "English"}, "terms": "MISC/TID_FREE"})", true, "\"languages\" is not a list"},
      {R"({"languages": [{"name": "English", "code": 7}]})", true, "\"English\" has no code"},
      {R"({"terms": {"MISC/TID_FREE": {"en": "Gratis", "en": "Libre"}}})", true, "translation again"},
      {R"({"languages": [], "languages": [{"name": "English", "code": "xx"}]})", true, "\"languages\" is repeated"},
  };
  for (const auto& c : cases) {
    // Counted before the load so that the search below looks at this row's new problems and can't
    // be satisfied by one from an earlier row or from the folder.
    const std::size_t problems = table.Problems().size();
    EXPECT_EQ(table.LoadJson(c.json, "hostile.json"), c.accepted) << c.json.substr(0, 80);
    ASSERT_GT(table.Problems().size(), problems) << c.json.substr(0, 80);
    const auto reported = std::find_if(
        table.Problems().begin() + static_cast<std::ptrdiff_t>(problems), table.Problems().end(),
        [&](const LocalizationProblem& problem) { return problem.message.find(c.problem) != std::string::npos; });
    ASSERT_NE(reported, table.Problems().end()) << c.json.substr(0, 80) << " -> " << table.Problems().back().message;
    EXPECT_EQ(reported->source, "hostile.json");
    // All rows share one table, so these checks also show that nothing from an earlier row has
    // leaked in. Several rows try to replace the text or code checked here.
    EXPECT_EQ(table.Languages().size(), 5U);
    EXPECT_EQ(table.FindLanguage("English")->code, "en");
    EXPECT_EQ(table.Translate("MISC/TID_FREE"), "Free");
    EXPECT_EQ(table.Translate("MISC/TID_FREE", {.overrideLanguage = "es"}), "Gratis");
    EXPECT_FALSE(table.HasTerm("A/TID_NEW"));
  }
}

TEST(LocalizationLoadTest, UnreadableFileAndFolderAreProblems) {
  Localization table;
  EXPECT_FALSE(table.LoadFile(kTables / "missing.json"));
  EXPECT_EQ(table.LoadFolder(kTables / "missing_folder"), 0);
  // One problem from each failed call, in call order; the size is asserted before both are
  // indexed.
  ASSERT_EQ(table.Problems().size(), 2U);
  EXPECT_NE(table.Problems()[0].message.find("cannot be read"), std::string::npos);
  EXPECT_NE(table.Problems()[1].message.find("cannot be listed"), std::string::npos);
  // Without languages nothing translates and nothing fails.
  EXPECT_EQ(table.CurrentLanguage(), "");
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), std::nullopt);
}

TEST(LocalizationLoadTest, ARepeatedKeyKeepsTheFirst) {
  Localization table;
  EXPECT_TRUE(table.LoadJson(R"({"languages": [{"name": "English", "code": "en"}],
    "terms": {"A/TID_X": {"en": "first", "en": "second"}, "A/TID_Y": {"en": "y"}, "A/TID_X": {"en": "third"}}})",
                             "repeats.json"));
  EXPECT_EQ(table.Translate("A/TID_X"), "first");
  EXPECT_EQ(table.Translate("A/TID_Y"), "y");
  // The inner "en" is reported before the outer "A/TID_X" because its repeat comes first in the
  // document. The "third" text goes with the dropped key and adds no problem.
  ASSERT_EQ(table.Problems().size(), 2U);
  EXPECT_EQ(table.Problems()[0].message, "key \"en\" is repeated; the first is kept");
  EXPECT_EQ(table.Problems()[1].message, "key \"A/TID_X\" is repeated; the first is kept");
}

TEST(LocalizationLoadTest, TermsMayComeBeforeTheirLanguage) {
  Localization table;
  EXPECT_TRUE(table.LoadJson(R"({"terms": {"A/TID_X": {"fr": "x"}}})", "terms"));
  // The "fr" text is already stored, but no language exists yet to be current.
  EXPECT_EQ(table.Translate("A/TID_X"), std::nullopt);
  EXPECT_TRUE(table.LoadJson(R"({"languages": [{"name": "French", "code": "fr"}]})", "languages"));
  // French, as the first language loaded, becomes the current one, and the text stored earlier
  // under its code is found.
  EXPECT_EQ(table.Translate("A/TID_X"), "x");
  EXPECT_TRUE(table.Problems().empty());
}

}  // namespace
}  // namespace engine
