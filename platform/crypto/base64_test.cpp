#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

struct Base64Case {
  std::string plain;
  std::string encoded;
};

// RFC 4648, section 10.
const Base64Case kRfc4648Cases[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
  for (const auto& c : kRfc4648Cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
    const auto decoded = Base64Decode(c.encoded);
    ASSERT_TRUE(decoded.Ok()) << decoded.GetError().message;
    EXPECT_EQ(AsText(decoded.Value()), c.plain);
  }
}

TEST(Base64, RefusesAnythingButCanonicalPaddedText) {
  const std::string kMalformed[] = {
      "Zg",        // padding left out
      "Zg=",       // length not a multiple of 4
      "Z===",      // three padding characters
      "====",      // nothing but padding
      "Zg==Zm8=",  // padding in the middle
      "Zm9v====",  // a whole block of padding
      "Zh==",      // leftover bits set after one byte
      "Zm9=",      // leftover bits set after two bytes
      "Zm9v\n",    // line break
      " Zm9",      // leading space
      "Zm9 v",     // inner space
      "Zm-_",      // URL-safe alphabet
      std::string("Zm\0v", 4),
  };
  for (const auto& text : kMalformed) {
    SCOPED_TRACE(text);
    const auto decoded = Base64Decode(text);
    ASSERT_FALSE(decoded.Ok());
    EXPECT_EQ(decoded.GetError().kind, ErrorKind::kMalformed);
  }
}

TEST(Base64, RoundTripsEveryByteValueAndInputsLargerThanOneOpenSslCall) {
  // Large enough to cross the encoder's and the decoder's internal chunks, and
  // one byte short of whole groups so the padding falls at the very end.
  Bytes data(7 * 1024 * 1024 + 1);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>((i * 7 + i / 256) & 0xFF);
  const std::string text = Base64Encode(data);
  EXPECT_EQ(text.size(), 4 * ((data.size() + 2) / 3));
  EXPECT_EQ(text.find('='), text.size() - 1);
  const auto decoded = Base64Decode(text);
  ASSERT_TRUE(decoded.Ok()) << decoded.GetError().message;
  EXPECT_TRUE(decoded.Value() == data);
}

}  // namespace
}  // namespace platform
