/*
 * Checks the TextIds accessors against direct reads of their terms in the shipped table. Some
 * tests add a language to the live table and switch to it, which shows that accessors read at each
 * call. The expected texts also pin the read options: marks and placeholders stay, and digit runs
 * survive the right-to-left fix.
 */
#include "core/text_ids/text_ids.h"

#include <gtest/gtest.h>

#include "core/testing/shipped_files.h"
#include "core/text/text_table.h"
#include "core/text_ids/text_id_lookup.h"
#include "engine/core/harness.h"

namespace {

class TextIdsTest : public ::testing::Test {
 protected:
  engine::Harness harness_{core_testing::WithShippedFiles()};
};

// Each accessor is compared with a read of the literal term, which pins the exact spelling behind
// the name, such as the mixed case in "Tolk".
TEST_F(TextIdsTest, AccessorsAreNamedFromTheirTerms) {
  EXPECT_EQ(TextIds::Error::UserAlreadyExists(), core::ReadTextId("ERROR/USER_ALREADY_EXISTS"));
  EXPECT_EQ(TextIds::Popups::TidNeedToRegisterTolkId(), core::ReadTextId("POPUPS/TID_NEED_TO_REGISTER_Tolk_ID"));
  EXPECT_EQ(TextIds::Skilldesc::TidKdk213(), core::ReadTextId("SKILLDESC/TID_KDK213"));
  EXPECT_EQ(TextIds::Login::Tid2faResent(), core::ReadTextId("LOGIN/TID_2FA_RESENT"));
  EXPECT_EQ(TextIds::MainMenu::TidTextOwned(), "Owned");
  // The placeholder is still there because text ids are read with parameters not applied.
  EXPECT_EQ(TextIds::DailyLogin::TidDayX(), "Day {0}");
}

TEST_F(TextIdsTest, NearTwinTermsStayDistinct) {
  EXPECT_NE(TextIds::Info::TidServerManteinance(), TextIds::Misc::TidServerMaintenance());
  EXPECT_NE(TextIds::Misc::TidServerMaintenance(), TextIds::Error::TidMaintenance());
}

TEST_F(TextIdsTest, EveryCatalogueTermHasAnEnglishText) {
  // Adding or removing a catalogue term changes this count, so the number has to be updated with
  // it.
  EXPECT_EQ(TextIds::AllTerms().size(), 523u);
  for (std::string_view term : TextIds::AllTerms()) {
    EXPECT_FALSE(core::ReadTextId(term).empty()) << term;
  }
  EXPECT_FALSE(TextIds::Quests::TidRerollTooltip().empty());
  EXPECT_FALSE(TextIds::Quests::TidRerollUsed().empty());
}

TEST_F(TextIdsTest, LanguageSwitchShowsAtTheNextReadWithMarksUntouched) {
  engine::Localization& table = core::CurrentTextTable()->Table();
  ASSERT_TRUE(table.LoadJson(R"({"languages": [{"name": "Spanish", "code": "es"}],
      "terms": {"MISC/TID_FREE": {"es": "{nb}Gratis{/nb} {0}"}}})",
                             "test"));
  // Loading Spanish texts does not select Spanish; the switch below does.
  EXPECT_EQ(TextIds::Misc::TidFree(), "Free");
  ASSERT_TRUE(table.SetCurrentLanguage("Spanish"));
  // GetTranslation would give "<nobr>" tags here, while an accessor leaves the marks alone.
  EXPECT_EQ(TextIds::Misc::TidFree(), "{nb}Gratis{/nb} {0}");
  // No Spanish text for it: the English one rather than an empty caption.
  EXPECT_EQ(TextIds::Misc::TidOk(), "OK");
}

TEST_F(TextIdsTest, RightToLeftLanguageIsFixedWithDigitRunsKept) {
  engine::Localization& table = core::CurrentTextTable()->Table();
  ASSERT_TRUE(table.LoadJson(R"({"languages": [{"name": "Mirror", "code": "mr", "rightToLeft": true}],
      "terms": {"MISC/TID_OK": {"mr": "ab 123"}}})",
                             "test"));
  ASSERT_TRUE(table.SetCurrentLanguage("Mirror"));
  // Turning "ab 123" round letter by letter would give "321 ba"; the kept digit run makes it "123
  // ba".
  EXPECT_EQ(TextIds::Misc::TidOk(), "123 ba");
}

}  // namespace
