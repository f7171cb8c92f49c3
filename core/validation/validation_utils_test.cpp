/*
 * Runs IsValidIPv4 over a table of accepted and rejected texts, then over the absent value.
 */
#include "core/validation/validation_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// In "1.2.3.0255" the last part stops after three digits, 025, and the leftover 5 makes the text
// invalid.
TEST(ValidationUtilsTest, IsValidIPv4) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"0.0.0.0", true},
      {"255.255.255.255", true},
      {"192.168.001.010", true},
      {"007.00.1.2", true},
      {"1.2.3.4\n", true},
      {"256.1.1.1", false},
      {"1.2.3", false},
      {"1.2.3.4.5", false},
      {"1.2.3.-4", false},
      {" 1.2.3.4", false},
      {"1.2.3.4 ", false},
      {"1.2.3.4\r\n", false},
      {"1.2.3.4\n\n", false},
      {"1.2.3.4\n5", false},
      {"1..2.3", false},
      {"1.2.3.0255", false},
      {"1.2.3.", false},
      {"\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ValidationUtils::IsValidIPv4(std::string(c.text)), c.valid) << '"' << c.text << '"';
  }
  // Checked apart because the table's entries are all real strings.
  EXPECT_FALSE(ValidationUtils::IsValidIPv4(std::nullopt));
}

}  // namespace
