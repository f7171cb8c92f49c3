/*
 * Loads translation tables from a test folder and checks look-ups, language switches,
 * right-to-left text and the reporting of bad input. The fixture loads the folder afresh for each
 * test, so a language switch in one does not reach another. Tests of loading itself start from an
 * empty table instead.
 */
#include "engine/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
namespace {

// Digits are then reversed with the rest of the text, so "100" comes out as "001".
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

const std::filesystem::path kTables = std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "engine/testdata/localization";

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before loading, so that problems found during the load are forwarded as well.
    table.SetProblemSink([this](const LocalizationProblem& problem) { forwarded.push_back(problem); });
    accepted = table.LoadFolder(kTables);
  }

  // Compares only the file name, since the source carries the folder's path, and takes any message
  // that contains the fragment.
  bool HasProblem(const std::string& file, const std::string& fragment) const {
    for (const auto& problem : table.Problems()) {
      if (std::filesystem::path(problem.source).filename() == file &&
          problem.message.find(fragment) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  Localization table;
  std::vector<LocalizationProblem> forwarded;
  int accepted = 0;
};

TEST_F(LocalizationTest, BadFilesAreReportedByNameAndTheRestLoads) {
  EXPECT_EQ(accepted, 3);  // 01, 02, 04; the broken and the non-object file are rejected
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "Free");
  EXPECT_FALSE(table.HasTerm("MISC/TID_LOST"));
  EXPECT_EQ(table.Translate("MISC/TID_OK"), "OK");  // its bad neighbour in the file is skipped, not the file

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
  // Seven listed problems and one more make eight. The exact count also catches problems nobody
  // expected.
  EXPECT_EQ(table.Problems().size(), std::size(expected) + 1);  // and the second "ar" of MISC/TID_FREE
  EXPECT_EQ(forwarded.size(), table.Problems().size());
  // The entry that is not a text is dropped alone: the term keeps its English "OK" but has no
  // Spanish, and English does not stand in for it.
  EXPECT_EQ(table.Translate("MISC/TID_OK", {.overrideLanguage = "es"}), std::nullopt);
}

TEST_F(LocalizationTest, LanguagesKeepTheirCodesAndDirection) {
  // An assertion, so the test stops here if the languages did not load. The five are English,
  // Portuguese (Brazil), Spanish, Arabic and French.
  ASSERT_EQ(table.Languages().size(), 5U);
  EXPECT_EQ(table.CurrentLanguage(), "English");  // the first one until one is chosen
  EXPECT_EQ(table.CurrentLanguageCode(), "en");
  ASSERT_NE(table.FindLanguage("Portuguese (Brazil)"), nullptr);
  EXPECT_EQ(table.FindLanguage("Portuguese (Brazil)")->code, "pt");
  // FindLanguage takes a name or a code, unlike SetCurrentLanguage, which takes names only.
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

  EXPECT_FALSE(table.SetCurrentLanguage("es"));  // names only
  EXPECT_FALSE(table.SetCurrentLanguage("Klingon"));
  // A refused switch leaves the language chosen before it.
  EXPECT_EQ(table.CurrentLanguage(), "Spanish");
}

TEST_F(LocalizationTest, MissingTermsAndTranslationsAreAbsent) {
  EXPECT_EQ(table.Translate("MISC/TID_NOT_THERE"), std::nullopt);
  EXPECT_EQ(table.Translate("misc/tid_free"), std::nullopt);  // compared exactly
  // The trailing space makes it another key; keys are not trimmed.
  EXPECT_EQ(table.Translate("MISC/TID_FREE "), std::nullopt);
  // Callers must tell an empty text from nullopt, which means there is no translation.
  EXPECT_EQ(table.Translate("MISC/TID_EMPTY"), "");  // an empty translation is still a translation
  table.SetCurrentLanguage("French");
  // The term exists in English, yet a missing French text does not fall back to it.
  EXPECT_EQ(table.Translate("MISC/TID_SERVER_MAINTENANCE"), std::nullopt);  // no French text

  // Near-twins are distinct terms.
  EXPECT_EQ(table.Translate("MISC/TID_SERVER_MAINTENANCE", {.overrideLanguage = "English"}), "Server maintenance");
  // Both the part before the slash and the spelling differ from the term above, and each keeps its
  // own text.
  EXPECT_EQ(table.Translate("INFO/TID_SERVER_MANTEINANCE", {.overrideLanguage = "English"}),
            "Maintenance in progress");
}

TEST_F(LocalizationTest, OverrideLanguageByNameOrCode) {
  EXPECT_EQ(table.Translate("MISC/TID_FREE", {.overrideLanguage = "French"}), "Gratuit");
  EXPECT_EQ(table.Translate("MISC/TID_FREE", {.overrideLanguage = "fr"}), "Gratuit");
  // An unknown override gives nothing rather than the text of the current language.
  EXPECT_EQ(table.Translate("MISC/TID_FREE", {.overrideLanguage = "Klingon"}), std::nullopt);
  EXPECT_EQ(table.CurrentLanguage(), "English");  // an override does not switch
}

TEST_F(LocalizationTest, RightToLeftFixActsOnlyForRightToLeftLanguages) {
  EXPECT_EQ(table.Translate("PERKS/TID_PERKDESC_LEVEL"), "Unlocks at level {0}");  // left to right: untouched
  table.SetCurrentLanguage("Arabic");
  // The stored text is "free 100". Reversing it whole gives "001 eerf"; keeping digit runs turns
  // the number back to "100". The three calls show the default, the plain reversal and the stored
  // text.
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), "100 eerf");
  EXPECT_EQ(table.Translate("MISC/TID_FREE", NoDigitRuns()), "001 eerf");
  EXPECT_EQ(table.Translate("MISC/TID_FREE", NoRightToLeftFix()), "free 100");
  // Placeholders stay whole and unfilled for the caller.
  EXPECT_EQ(table.Translate("PERKS/TID_PERKDESC_LEVEL"), "{0} level");
  // "level" reads the same in both directions, so what shows here is the placeholder: its braces
  // stay in order instead of becoming "}0{".
  EXPECT_EQ(table.Translate("PERKS/TID_PERKDESC_LEVEL", ApplyingParameters()), "{0} level");
}

TEST(LocalizationLoadTest, UnreadableFileAndFolderAreProblems) {
  Localization table;
  EXPECT_FALSE(table.LoadFile(kTables / "missing.json"));
  EXPECT_EQ(table.LoadFolder(kTables / "missing_folder"), 0);
  // Each failed load adds one problem, in call order. The assertion guards the indexing that
  // follows.
  ASSERT_EQ(table.Problems().size(), 2U);
  EXPECT_NE(table.Problems()[0].message.find("cannot be read"), std::string::npos);
  EXPECT_NE(table.Problems()[1].message.find("cannot be listed"), std::string::npos);
  // Without languages nothing translates and nothing fails.
  EXPECT_EQ(table.CurrentLanguage(), "");
  EXPECT_EQ(table.Translate("MISC/TID_FREE"), std::nullopt);
}

TEST(LocalizationLoadTest, TermsMayComeBeforeTheirLanguage) {
  Localization table;
  EXPECT_TRUE(table.LoadJson(R"({"terms": {"A/TID_X": {"fr": "x"}}})", "terms"));
  // The term is stored under the code "fr", but no language is current yet, so there is nothing to
  // look up.
  EXPECT_EQ(table.Translate("A/TID_X"), std::nullopt);
  EXPECT_TRUE(table.LoadJson(R"({"languages": [{"name": "French", "code": "fr"}]})", "languages"));
  // The first language to arrive becomes the current one, so the earlier term translates without a
  // call to SetCurrentLanguage.
  EXPECT_EQ(table.Translate("A/TID_X"), "x");
  EXPECT_TRUE(table.Problems().empty());
}

}  // namespace
}  // namespace engine
