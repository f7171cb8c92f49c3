/*
 * Checks which text a backend result code gives and what is logged when it has none. The tests
 * compare GetErrorText with the translation of the expected id and count lines in the harness
 * journal. The last test needs no harness, as it looks at the enum's numbers and names alone.
 */
#include "core/errors/error_texts.h"

#include <gtest/gtest.h>

#include "core/testing/shipped_files.h"
#include "core/text/translation.h"
#include "engine/core/harness.h"

namespace {

class ErrorTextsTest : public ::testing::Test {
 protected:
  std::size_t GameErrors() { return harness_.GetJournal().Count("game"); }

  engine::Harness harness_{core_testing::WithShippedFiles()};
};

TEST_F(ErrorTextsTest, CodesReadTheirOwnTexts) {
  EXPECT_EQ(GameUtils::ErrorTextGetters().size(), 41u);
  EXPECT_EQ(GameUtils::GetErrorText(BackendResponseCode::USER_ALREADY_EXISTS),
            GameUtils::GetTranslation("ERROR/USER_ALREADY_EXISTS"));
  const std::string linked = GameUtils::GetTranslation("LOGIN/TID_VORN_ALREADY_LINKED");
  // The code is built from its bare number here; it must give the same text as the named code
  // below.
  EXPECT_EQ(GameUtils::GetErrorText(BackendResponseCode{114}), linked);
  EXPECT_EQ(GameUtils::GetErrorText(BackendResponseCode::SEASON_ELO_RESET_RANGE_INVALID), linked);
  EXPECT_EQ(GameUtils::GetErrorText(BackendResponseCode::EMAIL_ALREADY_SENT),
            GameUtils::GetTranslation("LOGIN/TID_WAIT_TO_VERIFY_AGAIN"));
  // The fallback logs under "game", so a count of zero proves that none of the lookups above fell
  // back.
  EXPECT_EQ(GameErrors(), 0u);
}

TEST_F(ErrorTextsTest, EveryTextIsNonEmpty) {
  for (const auto& [code, getter] : GameUtils::ErrorTextGetters()) {
    // The code's name is streamed so that a failure tells which entry is empty.
    EXPECT_FALSE(getter().empty()) << BackendResponseCodeName(code);
  }
}

TEST_F(ErrorTextsTest, CodeWithoutTextLogsItsNameAndGivesTheInternalError) {
  const std::string internal = GameUtils::GetTranslation("ERROR/TID_INTERNAL_ERROR");
  EXPECT_EQ(GameUtils::GetErrorText(BackendResponseCode::USER_NOT_FOUND), internal);
  EXPECT_EQ(harness_.GetJournal().Count("game", "Error code has no tid: USER_NOT_FOUND"), 1u);

  harness_.GetJournal().Clear();
  // A value that has no name is logged as its number.
  EXPECT_EQ(GameUtils::GetErrorText(BackendResponseCode{102}), internal);
  EXPECT_EQ(harness_.GetJournal().Count("game", "Error code has no tid: 102"), 1u);
  EXPECT_EQ(GameUtils::GetErrorText(BackendResponseCode::UNDEFINED), internal);
}

TEST(BackendResponseCodeTest, SharedValuesUseTheirFirstName) {
  // Names that share a number are one value at run time, so the first of them stands for both.
  EXPECT_EQ(BackendResponseCodeName(BackendResponseCode::SEASON_OVERLAPS), "USER_ALREADY_LINKED_STEAM");
  EXPECT_EQ(BackendResponseCodeName(BackendResponseCode::PRODUCT_TIMEOUT), "PRODUCT_TIMEOUT");
  EXPECT_EQ(static_cast<int>(BackendResponseCode::PURCHASE_CANCELLED), 134);
  EXPECT_EQ(static_cast<int>(BackendResponseCode::PURCHASE_ALREADY_PROCESSED), 118);
}

}  // namespace
