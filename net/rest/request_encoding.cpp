/*
 * Escapes a text byte by byte for use in an address. Path segments and query values share one
 * encoder, so both get the same strict treatment: "/" and "&" are escaped in either place.
 */
#include "net/rest/request_encoding.h"

#include <array>

namespace net {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string PercentEncode(std::string_view value) {
  static constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    // Where char is signed, a byte such as 0xC3 is negative and would shift to a bad table index.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      // High half first: 0xC3 gives index 12, then 3, hence "%C3".
      out.push_back(kHex[c >> 4U]);
      out.push_back(kHex[c & 0x0FU]);
    }
  }
  return out;
}

}  // namespace

std::string EncodePathSegment(std::string_view value) { return PercentEncode(value); }

std::string EncodeQueryValue(std::string_view value) { return PercentEncode(value); }

std::string_view QueryBool(bool value) { return value ? "True" : "False"; }

}  // namespace net
