/*
 * Tests the word tables and the nickname generator at three levels. The shipped tables are checked
 * for exact content and bad records for refusal. Scripted draws and keys then pin single nicknames
 * letter by letter, including which ranges are asked for and in what order. Finally, long runs
 * with a repeatable source and with the real one check the length limit, the shares of the parts
 * and the variety. Most tests read the shipped asset file directly, so a change to the tables
 * changes the expected numbers here.
 */
#include "account/nickname/nickname_generator.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/harness.h"

namespace account {
namespace {

// Parses the asset file without an engine, picking the record by its address. A missing or refused
// record fails the calling test and yields empty tables.
NicknameWords ShippedWords() {
  std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/account/nickname_words.json");
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json document = nlohmann::json::parse(text.str());
  std::string error;
  for (const nlohmann::json& entry : document.at("assets"))
    if (entry.at("address") == kNicknameWordsAddress) {
      std::optional<NicknameWords> words = ReadNicknameWords(entry.at("data"), error);
      if (words) return *words;
    }
  ADD_FAILURE() << "no readable word tables: " << error;
  return {};
}

// For a word that appears twice this gives the first index, which is enough because both entries
// yield the same text. The 0 after a failure only lets the test run on to its end.
std::size_t IndexOf(const std::vector<std::string>& table, const std::string& word) {
  for (std::size_t i = 0; i < table.size(); ++i)
    if (table[i] == word) return i;
  ADD_FAILURE() << word << " is not in the table";
  return 0;
}

// Draws answered from a list, in order; every asked range is kept.
struct ScriptedDraws {
  // Once this is empty the source reports failure, which is how a test makes a draw fail at a
  // chosen point.
  std::deque<std::uint64_t> values;
  std::vector<std::uint64_t> ranges;
};

// The draws are captured by reference, so the ScriptedDraws object must outlive the generator and
// can be inspected afterwards. The keys are copied.
NicknameGenerator::Sources Scripted(ScriptedDraws& draws, std::vector<std::uint32_t> keys) {
  NicknameGenerator::Sources sources;
  sources.draw = [&draws](std::uint64_t n) -> std::optional<std::uint64_t> {
    draws.ranges.push_back(n);
    if (draws.values.empty()) return std::nullopt;
    const std::uint64_t value = draws.values.front();
    draws.values.pop_front();
    return value;
  };
  sources.keys = [keys](std::uint64_t) {
    // A new counter for each seed, so every attempt starts again at the first key. It is shared so
    // that copies of the function count together.
    auto next = std::make_shared<std::size_t>(0);
    return [keys, next] { return keys[(*next)++ % keys.size()]; };
  };
  return sources;
}

TEST(NicknameWordsTest, ShippedTablesHoldTheirEntriesInOrderWithTheirRepeats) {
  const NicknameWords words = ShippedWords();
  ASSERT_EQ(words.m_Adjectives.size(), 344u);
  ASSERT_EQ(words.m_Names.size(), 399u);
  EXPECT_EQ(words.m_Adjectives.front(), "amused");
  EXPECT_EQ(words.m_Adjectives.back(), "mil");
  EXPECT_EQ(words.m_Names.front(), "Aldwin");
  EXPECT_EQ(words.m_Names.back(), "Sauron");

  std::map<std::string, int> adjectiveCounts;
  std::size_t longestAdjective = 0;
  for (const std::string& w : words.m_Adjectives) {
    ++adjectiveCounts[w];
    longestAdjective = std::max(longestAdjective, w.size());
  }
  // 344 entries with 339 distinct words leave five repeats, the five words listed below.
  EXPECT_EQ(adjectiveCounts.size(), 339u);
  for (const char* twice : {"blue", "nice", "super", "do", "y"}) EXPECT_EQ(adjectiveCounts[twice], 2) << twice;
  // Matters to the length rule: 7 letters and a three-digit number leave 5 of the 15 characters
  // for the name, so the name never has to vanish.
  EXPECT_EQ(longestAdjective, 7u);

  std::map<std::string, int> nameCounts;
  std::size_t longestName = 0;
  int lowerCase = 0;
  for (const std::string& w : words.m_Names) {
    ++nameCounts[w];
    longestName = std::max(longestName, w.size());
    if (std::islower(static_cast<unsigned char>(w[0])) != 0) ++lowerCase;
  }
  EXPECT_EQ(nameCounts.size(), 397u);
  EXPECT_EQ(nameCounts["Willow"], 2);
  EXPECT_EQ(nameCounts["Drusila"], 2);
  EXPECT_EQ(longestName, 11u);
  EXPECT_EQ(lowerCase, 9);
}

// The bad records cover a value that is not an object, a missing list, an empty list, an entry
// that is not a text, an empty text and a forbidden character.
TEST(NicknameWordsTest, RecordsThatAreNoWordListsAreRefused) {
  const std::vector<std::string> bad = {
      R"([])",
      R"({"names": ["Ann"]})",
      R"({"adjectives": [], "names": ["Ann"]})",
      R"({"adjectives": ["odd"], "names": [3]})",
      R"({"adjectives": ["odd"], "names": [""]})",
      R"({"adjectives": ["o<b>"], "names": ["Ann"]})",
  };
  for (const std::string& text : bad) {
    std::string error;
    EXPECT_FALSE(ReadNicknameWords(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// One nickname worked out by hand: the values the source answers, the sort keys, and the text that
// must come out.
struct DrawCase {
  const char* adjective;
  const char* name;
  std::uint64_t number;
  std::uint64_t selector;
  std::optional<std::uint64_t> numberDrop;  // the extra draw, when made
  std::vector<std::uint32_t> keys;          // adjective, name, number
  const char* expected;
};

TEST(NicknameGeneratorTest, PartsFollowTheDrawsAndTheKeys) {
  const NicknameWords words = ShippedWords();
  const std::vector<DrawCase> cases = {
      // 21 characters: the name is cut to its first five.
      {"ashamed", "Cherlindrea", 123, 5, 0, {2, 1, 0}, "123CherlAshamed"},
      {"ashamed", "Cherlindrea", 123, 5, 0, {0, 1, 2}, "AshamedCherl123"},
      // Equal keys keep the order adjective, name, number.
      {"ashamed", "Cherlindrea", 123, 5, 0, {7, 7, 7}, "AshamedCherl123"},
      {"a", "Ben", 5, 1, 0, {0, 1, 2}, "ABen5"},
      {"7", "Ben", 40, 1, 2, {0, 1, 2}, "7Ben"},
      // A lower-case name stays so, also first.
      {"odd", "devede", 9, 3, 1, {5, 0, 9}, "devedeOdd"},
      // Selector 0: no adjective, always the number, no extra draw.
      {"ashamed", "Ben", 0, 0, std::nullopt, {0, 1, 2}, "Ben0"},
      {"ashamed", "Cherlindrea", 999, 0, std::nullopt, {3, 2, 1}, "999Cherlindrea"},
  };
  for (const DrawCase& c : cases) {
    ScriptedDraws draws;
    // Must match the order in which Attempt draws. Words are given by text and turned into indexes
    // here, so the cases stay readable.
    draws.values = {IndexOf(words.m_Adjectives, c.adjective), IndexOf(words.m_Names, c.name), c.number, c.selector};
    if (c.numberDrop) draws.values.push_back(*c.numberDrop);
    draws.values.push_back(42);  // the seed of the attempt's key generator
    NicknameGenerator generator(words, Scripted(draws, c.keys));
    EXPECT_EQ(generator.Generate(), c.expected) << c.expected;
    // The table sizes come first, then the number, selector, optional drop and seed ranges.
    // Comparing the whole list also proves that exactly one attempt was made.
    std::vector<std::uint64_t> ranges = {344, 399, 1000, 10};
    if (c.numberDrop) ranges.push_back(3);
    ranges.push_back(std::uint64_t{1} << 32);
    EXPECT_EQ(draws.ranges, ranges) << c.expected;
    EXPECT_TRUE(draws.values.empty()) << c.expected;
  }
}

// Two nicknames from one generator must use two different seeds, so the order of the parts is not
// fixed once per generator.
TEST(NicknameGeneratorTest, EachAttemptSeedsItsKeysFromTheRandomSource) {
  const NicknameWords words = ShippedWords();
  ScriptedDraws draws;
  for (std::uint64_t seed : {11u, 12u}) {
    // Adjective 0, name 0, number 1, selector 0: the name is Aldwin, the adjective is left out,
    // and no drop is drawn before the seed.
    for (std::uint64_t v : {std::uint64_t{0}, std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0}})
      draws.values.push_back(v);
    draws.values.push_back(seed);
  }
  std::vector<std::uint64_t> seeds;
  NicknameGenerator::Sources sources = Scripted(draws, {0, 1, 2});
  // Replaces the scripted keys to record the seeds. The keys are all equal, so the parts keep
  // their order and both results read Aldwin1. It must be set before the generator takes its copy
  // of the sources.
  sources.keys = [&seeds](std::uint64_t seed) {
    seeds.push_back(seed);
    return [] { return std::uint32_t{0}; };
  };
  NicknameGenerator generator(words, sources);
  EXPECT_EQ(generator.Generate(), "Aldwin1");
  EXPECT_EQ(generator.Generate(), "Aldwin1");
  EXPECT_EQ(seeds, (std::vector<std::uint64_t>{11, 12}));
}

TEST(NicknameGeneratorTest, AFailingSourceGivesNoNicknameAndSaysSo) {
  // Supplies the journal in which the error line is looked up below.
  engine::Harness harness;
  ScriptedDraws draws;
  draws.values = {1, 2};  // runs dry at the number
  NicknameGenerator generator(ShippedWords(), Scripted(draws, {0, 1, 2}));
  EXPECT_EQ(generator.Generate(), "");
  EXPECT_EQ(harness.GetJournal().Count("game", "The random source failed"), 1u);
}

// Whether `nickname` joins exactly the non-empty `parts` in some order.
bool JoinsInSomeOrder(const std::string& nickname, std::vector<std::string> parts) {
  // An absent part is an empty string; removing it avoids trying orders that differ only in where
  // nothing stands.
  std::erase(parts, std::string());
  // next_permutation stops after the highest order, so starting from the sorted one is what makes
  // the loop visit them all.
  std::sort(parts.begin(), parts.end());
  do {
    std::string joined;
    for (const std::string& p : parts) joined += p;
    if (joined == nickname) return true;
  } while (std::next_permutation(parts.begin(), parts.end()));
  return false;
}

// Rebuilds each nickname's parts from the recorded draws, independently of the generator, and then
// counts how often the adjective and the number appear.
TEST(NicknameGeneratorTest, ManyNicknamesHaveTheExpectedShares) {
  const NicknameWords words = ShippedWords();
  std::mt19937_64 seeded(20261230);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> drawn;  // range, value
  // Only the draw is replaced below, so the real key generator still decides the order of the
  // parts.
  NicknameGenerator::Sources sources = NicknameGenerator::DefaultSources();
  // Unbiased like the real source, but repeatable; every draw is kept.
  sources.draw = [&seeded, &drawn](std::uint64_t n) -> std::optional<std::uint64_t> {
    const std::uint64_t value = std::uniform_int_distribution<std::uint64_t>(0, n - 1)(seeded);
    drawn.emplace_back(n, value);
    return value;
  };
  NicknameGenerator generator(words, sources);
  constexpr int kCount = 10000;
  int withAdjective = 0;
  int withNumber = 0;
  for (int i = 0; i < kCount; ++i) {
    // Leaves just the draws of the next nickname, which the fixed positions read below depend on.
    drawn.clear();
    const std::string nickname = generator.Generate();
    ASSERT_FALSE(nickname.empty());
    ASSERT_LE(nickname.size(), 15u) << nickname;
    for (char ch : nickname) ASSERT_NE(std::isalnum(static_cast<unsigned char>(ch)), 0) << nickname;
    // One attempt: adjective, name, number, selector, [drop], seed.
    ASSERT_GE(drawn.size(), 5u);
    const std::uint64_t selector = drawn[3].second;
    const bool adjective = selector != 0;
    // Six draws mean that a drop was drawn, at position 4, and only the value 0 keeps the number.
    const bool number = selector == 0 || (drawn.size() == 6 && drawn[4].first == 3 && drawn[4].second == 0);
    std::string adjectivePart;
    if (adjective) {
      adjectivePart = words.m_Adjectives[drawn[0].second];
      adjectivePart[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(adjectivePart[0])));
    }
    const std::string numberPart = number ? std::to_string(drawn[2].second) : std::string();
    std::string namePart = words.m_Names[drawn[1].second];
    const std::size_t others = adjectivePart.size() + numberPart.size();
    // The other parts take at most 7 + 3 = 10 characters, so the subtraction cannot wrap and at
    // least five letters of a cut name remain.
    if (others + namePart.size() > 15) namePart.resize(15 - others);
    ASSERT_FALSE(namePart.empty());
    ASSERT_TRUE(JoinsInSomeOrder(nickname, {adjectivePart, namePart, numberPart})) << nickname;
    withAdjective += adjective ? 1 : 0;
    withNumber += number ? 1 : 0;
  }
  // Nine in ten of 10000 is 9000, with a standard deviation of 30, so a margin of 200 is over six
  // deviations.
  EXPECT_GE(withAdjective, 8800);
  EXPECT_LE(withAdjective, 9200);
  // Four in ten gives 4000, with a standard deviation of about 49, so the margin is about four
  // deviations.
  EXPECT_GE(withNumber, 3800);
  EXPECT_LE(withNumber, 4200);
}

// Nothing can be predicted with the system's generator, so only the length rule and the variety
// are checked.
TEST(NicknameGeneratorTest, TheRealSourcesGiveValidNicknames) {
  NicknameGenerator generator(ShippedWords(), NicknameGenerator::DefaultSources());
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string nickname = generator.Generate();
    ASSERT_FALSE(nickname.empty());
    ASSERT_LE(nickname.size(), 15u);
    seen.insert(nickname);
  }
  // 200 draws from millions of nicknames: repeats are all but impossible.
  EXPECT_GT(seen.size(), 190u);
}

}  // namespace
}  // namespace account
