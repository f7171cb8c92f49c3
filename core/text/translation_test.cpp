/*
 * Checks GetTranslation and GetTranslationOrTerm against a small table laid over the shipped one,
 * and once with no engine at all.
 */
#include "core/text/translation.h"

#include <gtest/gtest.h>

#include "core/testing/shipped_files.h"
#include "core/text/text_table.h"
#include "engine/core/harness.h"

namespace {

// The harness is a member, so it is built before SetUp runs; that is why CurrentTextTable can be
// used there without a null check.
class TranslationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(core::CurrentTextTable()->Table().LoadJson(
        R"({"languages": [{"name": "English", "code": "en"}, {"name": "Spanish", "code": "es"}],
            "terms": {"TEST/TID_NOBREAK": {"en": "A{nb}B C{/nb}", "es": "X{nb}Y{/nb}"},
                      "TEST/TID_EMPTY": {"en": ""},
                      "TEST/TID_ONLY_SPANISH": {"es": "Hola"}}})",
        "test table"));
  }

  engine::Harness harness_{core_testing::WithShippedFiles()};
};

TEST_F(TranslationTest, NoBreakMarksBecomeRendererTags) {
  EXPECT_EQ(GameUtils::GetTranslation("TEST/TID_NOBREAK"), "A<nobr>B C</nobr>");
  EXPECT_EQ(GameUtils::GetTranslation("TEST/TID_NOBREAK", "Spanish"), "X<nobr>Y</nobr>");
  // The language can be given by its code as well as by its name.
  EXPECT_EQ(GameUtils::GetTranslation("TEST/TID_NOBREAK", "es"), "X<nobr>Y</nobr>");
}

TEST_F(TranslationTest, MissingTermGivesEmptyTextWithoutErrorLine) {
  EXPECT_EQ(GameUtils::GetTranslation("TEST/TID_NOT_THERE"), "");
  // English is current and is also the fallback, so the Spanish text is not offered in its place.
  EXPECT_EQ(GameUtils::GetTranslation("TEST/TID_ONLY_SPANISH"), "");
  // GetTranslation does call LogWarning for both terms; the count of 0 pins that this leaves no
  // line in the journal.
  EXPECT_EQ(harness_.GetJournal().CountAtLeast(engine::Level::Warning), 0u);
}

TEST_F(TranslationTest, OrTermFallsBackToTheTermForMissingOrEmptyTexts) {
  EXPECT_EQ(GameUtils::GetTranslationOrTerm("TEST/TID_NOT_THERE"), "TEST/TID_NOT_THERE");
  EXPECT_EQ(GameUtils::GetTranslationOrTerm("TEST/TID_EMPTY"), "TEST/TID_EMPTY");
  EXPECT_EQ(GameUtils::GetTranslationOrTerm("TEST/TID_NOBREAK"), "A<nobr>B C</nobr>");
}

TEST_F(TranslationTest, ReadsTheShippedEnglishTable) { EXPECT_EQ(GameUtils::GetTranslation("MISC/TID_FREE"), "Free"); }

// A plain TEST and not the fixture: without a harness there is no current engine, so the table
// pointer is null and the look-up is skipped.
TEST(TranslationWithoutEngine, GivesEmptyText) {
  EXPECT_EQ(GameUtils::GetTranslation("MISC/TID_FREE"), "");
  EXPECT_EQ(GameUtils::GetTranslationOrTerm("MISC/TID_FREE"), "MISC/TID_FREE");
}

}  // namespace
