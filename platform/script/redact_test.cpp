#include "platform/script/redact.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Redacted, TellsOnlyWhetherThereWasASecret) {
  EXPECT_EQ(Redacted(""), "<empty>");
  EXPECT_EQ(Redacted("hunter2"), "<redacted>");
  EXPECT_EQ(Redacted(std::string(500, 'x')), "<redacted>");
}

TEST(RedactUrl, HidesSecretParametersAndKeepsTheRest) {
  struct Case {
    const char* url;
    const char* shown;
  };
  const Case cases[] = {
      {"https://example.test/login?authId=abc&deviceId=d1",
       "https://example.test/login?authId=abc&deviceId=<redacted>"},
      {"https://example.test/p?device_id=d1&DEVICEID=d2&deviceIdx=3",
       "https://example.test/p?device_id=<redacted>&DEVICEID=<redacted>&deviceIdx=3"},
      {"https://example.test/cb?token=s3cr3t&x=1", "https://example.test/cb?token=<redacted>&x=1"},
      {"https://example.test/cb?X=1&ID_TOKEN=s3cr3t", "https://example.test/cb?X=1&ID_TOKEN=<redacted>"},
      {"https://example.test/cb#access_token=s3cr3t&state=9",
       "https://example.test/cb#access_token=<redacted>&state=9"},
      {"https://example.test/cb?a=1#code=s3cr3t", "https://example.test/cb?a=1#code=<redacted>"},
      {"https://example.test/cb#x?key=s3cr3t", "https://example.test/cb#x?key=<redacted>"},
      {"https://user:s3cr3t@example.test/p?q=1", "https://user:<redacted>@example.test/p?q=1"},
      {"https://user:s3cr3t@example.test", "https://user:<redacted>@example.test"},
      {"https://example.test/a@b:c", "https://example.test/a@b:c"},
      {"https://example.test/cb?password=", "https://example.test/cb?password=<empty>"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RedactUrl(c.url), c.shown) << c.url;
}

}  // namespace
}  // namespace platform
