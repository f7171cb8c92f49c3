/*
 * Encodes a text byte by byte into a query-string value, without regard to whether its UTF-8 is
 * valid.
 */
#include "sim/values/url_encoding.h"

namespace Raid {

namespace {

bool StaysAsIs(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
}

}  // namespace

std::string UrlEncodeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (StaysAsIs(c)) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      // Where char is signed, 0xC3 would be negative and index before kHex; as unsigned it gives C
      // and 3.
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

}  // namespace Raid
