/*
 * Checks that unusable input gives null and exactly one error line, and that a usable text gives a
 * texture of the requested size.
 */
#include "account/oauth/qr_code_generator.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "net/testing/rest_fixture.h"

namespace account {
namespace {

TEST(QrCodeGenerator, ATextThatCannotBeShownGivesNoTextureAndALogLine) {
  engine::Harness harness;
  struct Case {
    std::string name;
    std::string text;
    int size;
  };
  // 4000 bytes exceed the largest QR symbol, and 300 need at least 61 modules a side, more than 40
  // pixels can show.
  const Case cases[] = {
      {"an empty text", "", 512},
      {"more than a symbol holds", std::string(4000, 'x'), 512},
      {"a symbol larger than the texture", std::string(300, 'x'), 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness.GetJournal().Clear();
    EXPECT_EQ(QrCodeGenerator::Generate(c.text, c.size, c.size), nullptr);
    const auto errors = net_testing::ErrorLines(harness);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(errors[0].starts_with("[QrCodeGenerator] ")) << errors[0];
  }
  // Unequal sides would reveal a swapped width and height.
  const engine::TextureRef small = QrCodeGenerator::Generate("https://login.test/?a=1", 100, 80);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->width, 100);
  EXPECT_EQ(small->height, 80);
}

}  // namespace
}  // namespace account
