/*
 * Checks UTF-8 conversion in both directions, with valid text of each length and with malformed
 * input.
 */
#include "engine/text/text_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Utf8Test, RoundTripsEveryEncodingLength) {
  // One code point each for one, two, three and four bytes.
  const std::u32string text = {U'a', U'\u00E9', U'\u20AC', U'\U0001F600'};
  const std::string encoded = utf8::Encode(text);
  EXPECT_EQ(encoded, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(utf8::Decode(encoded), text);
}

TEST(Utf8Test, MalformedBytesReadAsReplacementOneByteAtATime) {
  struct Case {
    const char* bytes;
    std::u32string expected;
  };
  // The number of replacements shows how far decoding moves: each rejected lead costs one byte,
  // and the continuation bytes left behind are then rejected one by one, so the three-byte
  // surrogate gives three.
  const Case cases[] = {
      {"\xFF"
       "a",
       {utf8::kReplacement, U'a'}},
      {"\xC3", {utf8::kReplacement}},  // truncated at the end
      {"\xE2\x82"
       "a",
       {utf8::kReplacement, utf8::kReplacement, U'a'}},                                // truncated mid-text
      {"\xC0\xAF", {utf8::kReplacement, utf8::kReplacement}},                          // overlong '/'
      {"\xED\xA0\x80", {utf8::kReplacement, utf8::kReplacement, utf8::kReplacement}},  // surrogate
      {"\x80", {utf8::kReplacement}},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8::Decode(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8Test, InvalidCodePointsEncodeAsReplacement) {
  EXPECT_EQ(utf8::Encode(std::u32string{char32_t{0xD800}}), "\xEF\xBF\xBD");
  // 0x110000 is the first value past the Unicode range.
  EXPECT_EQ(utf8::Encode(std::u32string{char32_t{0x110000}}), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
