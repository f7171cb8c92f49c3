/*
 * Checks capitalising for ASCII, accented and digit starts, and the exception for empty input.
 */
#include "core/text/first_char_to_upper.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

TEST(FirstCharToUpperTest, RaisesTheFirstCodePointOnly) {
  EXPECT_EQ(GameUtils::FirstCharToUpper("legendary skin"), "Legendary skin");
  // "é" takes two bytes in UTF-8, so changing only the first byte would fail here.
  EXPECT_EQ(GameUtils::FirstCharToUpper("épique"), "Épique");
  EXPECT_EQ(GameUtils::FirstCharToUpper("9 lives"), "9 lives");
}

TEST(FirstCharToUpperTest, EmptyInputIsRefused) {
  EXPECT_THROW(GameUtils::FirstCharToUpper(""), std::invalid_argument);
}

}  // namespace
