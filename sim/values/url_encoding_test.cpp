/*
 * Compares the encoder's output with fixed texts covering kept characters, spaces, reserved
 * characters, a two-byte UTF-8 letter and control bytes.
 */
#include "sim/values/url_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Raid {
namespace {

TEST(UrlEncodingTest, EncodesAQueryStringValue) {
  struct Case {
    std::string text;
    std::string encoded;
  };
  // The last text is given its length because a plain literal would end at the zero byte and test
  // nothing.
  const std::vector<Case> cases = {
      {"", ""},
      {"AZaz09-_.!*()", "AZaz09-_.!*()"},
      {"a b", "a+b"},
      {"{\"k\":[1,2]}", "%7B%22k%22%3A%5B1%2C2%5D%7D"},
      {"+&=%/?#~'", "%2B%26%3D%25%2F%3F%23%7E%27"},
      {"\xC3\xA9", "%C3%A9"},
      {std::string("\0\n", 2), "%00%0A"},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlEncodeQueryValue(c.text), c.encoded) << c.text;
}

}  // namespace
}  // namespace Raid
