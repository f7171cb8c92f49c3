// Catalogue files are outside input: every broken document is a problem
// naming the file, and what the catalogue already held stays as it was.
#include "engine/assets/asset_catalogue.h"

#include "engine/assets/json_spans.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace engine {
namespace {

TEST(CatalogueTest, BrokenDocumentsAreReportedByFileAndKeepWhatWasRead) {
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  const struct {
    const char* what;
    std::string text;
    const char* problem;  // null: no problem
    std::size_t entries;  // after reading it over the two heroes
  } cases[] = {
      {"truncated", R"({"assets": [{"address": "x", "type": "HeroDef")", "is not valid JSON", 2},
      {"empty", "", "is not valid JSON", 2},
      {"a number beyond double", R"({"assets": [{"address": "x", "type": "T", "data": {"n": 1e400}}]})",
       "is not valid JSON", 2},
      {"a list of lists 10,000 deep", R"({"assets": )" + deep + "}", "entry 0 needs a string", 2},
      {"data 10,000 deep", R"({"assets": [{"address": "x", "type": "T", "data": )" + deep + "}]}", nullptr, 3},
      {"assets of the wrong type", R"({"assets": {"address": "x", "type": "T"}})", "member that is not a list", 2},
      {"an address of the wrong type", R"({"assets": [{"address": 5, "type": "T"}]})", "entry 0 needs a string", 2},
      {"labels of the wrong type", R"({"assets": [{"address": "x", "type": "T", "labels": [1]}]})",
       "labels that are not a list of strings", 2},
      // A repeated member counts by its last value, as the JSON reader
      // takes it; a repeated address keeps the first.
      {"a repeated member", R"({"assets": [], "assets": [{"address": "x", "type": "T"}]})", nullptr, 3},
      {"a repeated address", R"({"assets": [{"address": "hero_0001", "type": "T", "data": {"name": "Other"}}]})",
       "already in the catalogue", 2},
  };
  for (const auto& c : cases) {
    Catalogue catalogue;
    catalogue.ReadText(R"({"assets": [{"address": "hero_0001", "type": "HeroDef", "data": {"name": "Ilsa"}},
                                      {"address": "hero_0002", "type": "HeroDef", "labels": ["heroes"]}]})",
                       "a_heroes.json");
    ASSERT_TRUE(catalogue.Problems().empty());
    catalogue.ReadText(c.text, "hostile.json");
    if (c.problem == nullptr) {
      EXPECT_TRUE(catalogue.Problems().empty()) << c.what << ": " << catalogue.Problems().front().message;
    } else {
      ASSERT_EQ(catalogue.Problems().size(), 1u) << c.what;
      EXPECT_EQ(catalogue.Problems()[0].source, "hostile.json") << c.what;
      EXPECT_NE(catalogue.Problems()[0].message.find(c.problem), std::string::npos)
          << c.what << ": " << catalogue.Problems()[0].message;
    }
    EXPECT_EQ(catalogue.Entries().size(), c.entries) << c.what;
    ASSERT_NE(catalogue.Find("hero_0001"), nullptr) << c.what;
    EXPECT_EQ((*catalogue.Find("hero_0001")->data)["name"], "Ilsa") << c.what;
    EXPECT_EQ(catalogue.Find("hero_0001")->source, "a_heroes.json") << c.what;
    EXPECT_TRUE(catalogue.Find("hero_0002")->HasLabel("heroes")) << c.what;
  }
}

TEST(CatalogueTest, AddressesAreFoundAfterManyAddsAndGoneAfterClear) {
  Catalogue catalogue;
  for (int i = 0; i < 2000; ++i) {
    ASSERT_TRUE(catalogue.Add(CatalogueEntry{"asset_" + std::to_string(i), "prefab", {}, nullptr, "code", 0}));
  }
  EXPECT_FALSE(catalogue.Add(CatalogueEntry{"asset_7", "prefab", {}, nullptr, "again", 0}));
  ASSERT_NE(catalogue.Find("asset_1999"), nullptr);
  EXPECT_EQ(catalogue.Find("asset_7")->source, "code");
  EXPECT_EQ(catalogue.Find("asset_2000"), nullptr);
  catalogue.Clear();
  EXPECT_EQ(catalogue.Find("asset_7"), nullptr);
  EXPECT_TRUE(catalogue.Add(CatalogueEntry{"asset_7", "prefab", {}, nullptr, "after", 0}));
  EXPECT_EQ(catalogue.Find("asset_7")->source, "after");
}

// Each entry keeps its data's text as written: the digits of a number that
// a double cannot hold exactly, strings with brackets and escaped quotes,
// nesting, repeated members (the last counts, as for the parsed data).
TEST(CatalogueTest, EntriesKeepTheirDataTextAsWritten) {
  Catalogue catalogue;
  catalogue.ReadText(
      "\xEF\xBB\xBF"
      R"( {"version": [1, {"x": "]"}],
    "assets": [
      {"address": "cost_0001", "type": "CostDef", "data": {"m_Money": 1.99, "m_Big": 79228162514264337593543950335}},
      {"data": {"wrong": 1}, "address": "quote", "type": "T", "data" : {"s": "a \"}] b", "n": [[1], {"k": null}]}},
      {"address": "bare", "type": "T"},
      {"address": "number", "type": "T", "data": -0.10e2 }
    ]})",
      "texts.json");
  ASSERT_TRUE(catalogue.Problems().empty());
  const struct {
    const char* address;
    const char* text;
  } cases[] = {
      {"cost_0001", R"({"m_Money": 1.99, "m_Big": 79228162514264337593543950335})"},
      {"quote", R"({"s": "a \"}] b", "n": [[1], {"k": null}]})"},
      {"bare", "null"},
      {"number", "-0.10e2"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(catalogue.Find(c.address), nullptr) << c.address;
    EXPECT_EQ(catalogue.Find(c.address)->sourceText, c.text) << c.address;
    EXPECT_EQ(nlohmann::json::parse(catalogue.Find(c.address)->sourceText), *catalogue.Find(c.address)->data)
        << c.address;
  }
}

// The walk is only ever given valid documents, but it must not run off
// the end of any text: every prefix of a document is walked safely.
TEST(CatalogueTest, DataTextsOfTruncatedTextStayInsideIt) {
  const std::string doc =
      R"({"assets": [{"address": "a", "type": "T", "data": {"s": "x\"]}", "n": [1, {"k": 2}]}}, 7]})";
  const auto whole = CatalogueDataTexts(doc);
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ(whole[0], std::optional<std::string_view>(R"({"s": "x\"]}", "n": [1, {"k": 2}]})"));
  EXPECT_EQ(whole[1], std::nullopt);
  for (std::size_t length = 0; length < doc.size(); ++length) {
    const std::string prefix = doc.substr(0, length);
    std::vector<std::optional<std::string_view>> texts;
    ASSERT_NO_THROW(texts = CatalogueDataTexts(prefix)) << length;
    for (const auto& text : texts) {
      if (!text || text->empty()) continue;
      EXPECT_GE(text->data(), prefix.data()) << length;
      EXPECT_LE(text->data() + text->size(), prefix.data() + prefix.size()) << length;
    }
  }
  EXPECT_TRUE(CatalogueDataTexts("\"").empty());
  EXPECT_TRUE(CatalogueDataTexts("{\"").empty());
}

}  // namespace
}  // namespace engine
