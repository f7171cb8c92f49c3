/*
 * Checks the dictionary's conversions between its entries and its two parallel lists, first
 * through the load and save hooks, then through JSON records, and last with malformed records. The
 * expected vectors and JSON text are ordered, so they check insertion order as well as content.
 */
#include "core/base/serialized_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

enum class ColorId : int { WHITE = 0, RED = 1, GREEN = 2, BLUE = 3 };
struct ColorsDictionary : SerializedDictionary<ColorId, std::string> {};

// Copies the entries in iteration order, so a comparison also fails when the right pairs come in
// the wrong order.
std::vector<std::pair<ColorId, std::string>> Entries(const ColorsDictionary& dictionary) {
  std::vector<std::pair<ColorId, std::string>> entries;
  for (const auto& [key, value] : dictionary) entries.emplace_back(key, value);
  return entries;
}

TEST(SerializedDictionaryTest, PairsUpToTheShorterListAndALaterKeyWins) {
  ColorsDictionary colors;
  colors.keyData = {ColorId::RED, ColorId::GREEN, ColorId::BLUE};
  // Three keys against two values: the shorter length, 2, bounds the loop and BLUE gets no entry.
  colors.valueData = {"ff0000", "00ff00"};
  colors.OnAfterLoad();
  EXPECT_EQ(Entries(colors),
            (std::vector<std::pair<ColorId, std::string>>{{ColorId::RED, "ff0000"}, {ColorId::GREEN, "00ff00"}}));
  EXPECT_EQ(colors.keyData.size(), 3u) << "the lists are left as they are";

  // RED is inserted at i = 0 and only has its value overwritten at i = 2, so it stays ahead of
  // GREEN.
  colors.keyData = {ColorId::RED, ColorId::GREEN, ColorId::RED};
  colors.valueData = {"first", "green", "last"};
  colors.OnAfterLoad();
  EXPECT_EQ(Entries(colors),
            (std::vector<std::pair<ColorId, std::string>>{{ColorId::RED, "last"}, {ColorId::GREEN, "green"}}));

  // Saving writes one pair per entry, so the repeated RED disappears and the lists shrink from
  // three elements to two.
  colors.OnBeforeSave();
  EXPECT_EQ(colors.keyData, (std::vector<ColorId>{ColorId::RED, ColorId::GREEN}));
  EXPECT_EQ(colors.valueData, (std::vector<std::string>{"last", "green"}));
}

TEST(SerializedDictionaryTest, ReadsAndWritesAnAssetRecordsLists) {
  ColorsDictionary colors;
  std::string error;
  ASSERT_TRUE(colors.ReadJson(nlohmann::json::parse(R"({"keyData": [3, 0], "valueData": ["blue", ""]})"), error));
  EXPECT_EQ(Entries(colors),
            (std::vector<std::pair<ColorId, std::string>>{{ColorId::BLUE, "blue"}, {ColorId::WHITE, ""}}));
  // A new key goes to the end, so RED is written as 1 after the 3 and 0 that were read.
  colors[ColorId::RED] = "red";
  nlohmann::json written = nlohmann::json::object();
  colors.WriteJson(written);
  EXPECT_EQ(written.dump(), R"({"keyData":[3,0,1],"valueData":["blue","","red"]})");

  // A record with neither list still reads successfully, and the three earlier entries are
  // cleared.
  ASSERT_TRUE(colors.ReadJson(nlohmann::json::object(), error));
  EXPECT_TRUE(colors.Empty());
}

TEST(SerializedDictionaryTest, ABadListIsAClearErrorAndLeavesItEmpty) {
  ColorsDictionary colors;
  colors[ColorId::RED] = "red";
  std::string error;
  // The reported index is the number of elements already converted: 1 is accepted, then "x" fails
  // with one element in the list, hence "entry 1".
  EXPECT_FALSE(colors.ReadJson(nlohmann::json::parse(R"({"keyData": [1, "x"], "valueData": ["a", "b"]})"), error));
  EXPECT_NE(error.find("keyData entry 1"), std::string::npos) << error;
  EXPECT_TRUE(colors.Empty());
  EXPECT_FALSE(colors.ReadJson(nlohmann::json::parse(R"({"keyData": 5})"), error));
  EXPECT_EQ(error, "keyData is not a list");
}

}  // namespace
