/*
 * Checks the encoder through its two public entries with one table of texts, then the spellings of
 * booleans and enumerations in a query.
 */
#include "net/rest/request_encoding.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors/backend_response_code.h"

namespace net {
namespace {

TEST(RequestEncoding, OnlyTheUnreservedSetPassesUnchanged) {
  struct Case {
    std::string value;
    std::string encoded;
  };
  // Escaping goes by byte, so the two-byte letter in the second row becomes two escapes. A "%" is
  // itself escaped to "%25".
  const std::vector<Case> cases = {
      {"Hero_07-a.b~c", "Hero_07-a.b~c"},
      {"\xC3\xB1/x", "%C3%B1%2Fx"},
      {"a b&c", "a%20b%26c"},
      {"../users?x=1#y", "..%2Fusers%3Fx%3D1%23y"},
      {"+%", "%2B%25"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(EncodePathSegment(c.value), c.encoded);
    EXPECT_EQ(EncodeQueryValue(c.value), c.encoded);
  }
}

TEST(RequestEncoding, BooleansAndEnumerationsInAQuery) {
  EXPECT_EQ(QueryBool(true), "True");
  EXPECT_EQ(QueryBool(false), "False");
  EXPECT_EQ(QueryEnum(BackendResponseCode::NOT_ENOUGH_CURRENCY), "NOT_ENOUGH_CURRENCY");
}

}  // namespace
}  // namespace net
