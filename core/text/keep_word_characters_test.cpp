/*
 * Compares filtered words with expected ones, including words that end up empty; in the accented
 * row both "É" vanish and the plain "E" stays.
 */
#include "core/text/keep_word_characters.h"

#include <gtest/gtest.h>

namespace {

TEST(KeepWordCharactersTest, KeepsAsciiLettersDigitsAndUnderscoresOnly) {
  const struct {
    const char* text;
    const char* kept;
  } cases[] = {
      {"DRAG_2", "DRAG_2"}, {"CARD,", "CARD"}, {"L'ÉPÉE!", "LPE"},  // accented letters are not ASCII
      {"-+?", ""},          {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GameUtils::KeepWordCharacters(c.text), c.kept) << c.text;
}

}  // namespace
