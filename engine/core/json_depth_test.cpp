// The nesting check of outside JSON: the limit exactly, documents far past
// it (which would overflow the stack of a recursive copy), and text that is
// not JSON at all, as text and as a document already built.
#include "engine/core/json_depth.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Nested(std::size_t depth, char open = '[', char close = ']') {
  return std::string(depth, open) + std::string(depth, close);
}

std::string NestedObjects(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
  text += "1";
  text += std::string(depth, '}');
  return text;
}

TEST(JsonDepth, TextIsCheckedBeforeAnythingIsBuilt) {
  struct Case {
    std::string text;
    JsonTextFault fault;
  };
  const Case cases[] = {
      {"1", JsonTextFault::None},
      {"{}", JsonTextFault::None},
      {Nested(kJsonMaxDepth), JsonTextFault::None},
      {NestedObjects(kJsonMaxDepth), JsonTextFault::None},
      {Nested(kJsonMaxDepth + 1), JsonTextFault::TooDeep},
      {NestedObjects(kJsonMaxDepth + 1), JsonTextFault::TooDeep},
      {Nested(100000), JsonTextFault::TooDeep},
      // Too deep is told even when the text would break off later.
      {std::string(100000, '['), JsonTextFault::TooDeep},
      {"", JsonTextFault::NotJson},
      {"{\"a\":", JsonTextFault::NotJson},
      {"[1] [2]", JsonTextFault::NotJson},
      {"<html>", JsonTextFault::NotJson},
  };
  for (const Case& c : cases) {
    const std::string shown = c.text.substr(0, 40);
    EXPECT_EQ(CheckJsonText(c.text), c.fault) << shown;
    const JsonRead read = ReadJsonText(c.text);
    EXPECT_EQ(read.fault, c.fault) << shown;
    EXPECT_EQ(read.document.has_value(), c.fault == JsonTextFault::None) << shown;
  }
  EXPECT_EQ(ReadJsonText("{\"a\":[1,2]}").document->at("a").size(), 2u);
  EXPECT_EQ(CheckJsonText(Nested(3), 2), JsonTextFault::TooDeep);
  EXPECT_EQ(JsonTextFaultText(JsonTextFault::TooDeep), "nested deeper than 256 levels");
}

TEST(JsonDepth, ABuiltDocumentIsMeasuredWithoutRecursion) {
  // nlohmann-json parses and destroys without recursion; only the check
  // touches the deep document here.
  const nlohmann::json deep = nlohmann::json::parse(Nested(200000));
  EXPECT_FALSE(JsonWithinDepth(deep));
  EXPECT_TRUE(JsonWithinDepth(nlohmann::json::parse(Nested(kJsonMaxDepth))));
  EXPECT_FALSE(JsonWithinDepth(nlohmann::json::parse(Nested(kJsonMaxDepth + 1))));
  EXPECT_TRUE(JsonWithinDepth(nlohmann::json::parse(NestedObjects(kJsonMaxDepth))));
  EXPECT_FALSE(JsonWithinDepth(nlohmann::json::parse(NestedObjects(kJsonMaxDepth + 1))));
  EXPECT_TRUE(JsonWithinDepth(nlohmann::json(5)));
  // A wide document is not a deep one.
  nlohmann::json wide = nlohmann::json::array();
  for (int i = 0; i < 1000; ++i) wide.push_back(nlohmann::json::array({i}));
  EXPECT_TRUE(JsonWithinDepth(wide, 2));
  EXPECT_FALSE(JsonWithinDepth(wide, 1));
}

}  // namespace
}  // namespace engine
