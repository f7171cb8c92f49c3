/*
 * Makes a random nickname by drawing table indexes, deciding which parts to keep, cutting the name
 * to fit and sorting the parts by random keys. GenerateNickname loads the word tables on first use
 * and keeps one generator for later calls; Generate repeats Attempt until a result fits. A failed
 * draw ends the whole run at once, while a result that is too long only costs one attempt.
 */
#include "account/nickname/nickname_generator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <mutex>
#include <random>
#include <utility>

#include "core/log/game_log.h"
#include "core/text/first_char_to_upper.h"
#include "engine/core/engine.h"
#include "platform/crypto/secure_random.h"

namespace account {

namespace {

// With the shipped tables one attempt always fits; the bound only keeps a
// broken table (a word too long to cut to fit) from looping for ever.
constexpr int kMaxAttempts = 64;
// Each seed fits in 32 bits, so the cast to the key generator's seed type loses nothing.
constexpr std::uint64_t kSeedRange = std::uint64_t{1} << 32;

struct Part {
  std::uint32_t key;
  std::string text;
};

}  // namespace

NicknameGenerator::Sources NicknameGenerator::DefaultSources() {
  Sources sources;
  sources.draw = [](std::uint64_t n) -> std::optional<std::uint64_t> {
    platform::Result<std::uint64_t> value = platform::SecureRandomBelow(n);
    if (!value) return std::nullopt;
    return value.Value();
  };
  sources.keys = [](std::uint64_t seed) -> std::function<std::uint32_t()> {
    // Held by shared pointer so that copies of the returned function advance one common state
    // instead of each replaying the same keys.
    auto generator = std::make_shared<std::minstd_rand>(static_cast<std::minstd_rand::result_type>(seed));
    return [generator] { return static_cast<std::uint32_t>((*generator)()); };
  };
  return sources;
}

std::string NicknameGenerator::GenerateNickname() {
  // The tables are read once, from the first engine that has them.
  static std::mutex mutex;
  // Stays empty after a failed load, so the next call tries again. The generator owns its words
  // and keeps no reference to the engine they came from.
  static std::optional<NicknameGenerator> generator;
  // Held through Generate as well, so concurrent callers take turns.
  std::lock_guard lock(mutex);
  if (!generator) {
    engine::Engine* engine = engine::Engine::Current();
    std::string error = "no engine runs";
    std::optional<NicknameWords> words = engine != nullptr ? LoadNicknameWords(*engine, error) : std::nullopt;
    if (!words) {
      GameUtils::GameLog::LogError("[NicknameGenerator] No word tables: " + error);
      return {};
    }
    generator.emplace(std::move(*words), DefaultSources());
  }
  return generator->Generate();
}

NicknameGenerator::NicknameGenerator(NicknameWords words, Sources sources)
    : words_(std::move(words)), sources_(std::move(sources)) {}

std::string NicknameGenerator::Generate() const {
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    std::optional<std::string> nickname = Attempt();
    if (!nickname) {
      GameUtils::GameLog::LogError("[NicknameGenerator] The random source failed");
      return {};
    }
    if (!nickname->empty() && nickname->size() <= kMaxLength) return *nickname;
  }
  GameUtils::GameLog::LogError("[NicknameGenerator] No nickname fits the word tables");
  return {};
}

std::optional<std::string> NicknameGenerator::Attempt() const {
  // Caught before drawing, since a draw below 0 has no possible answer.
  if (words_.m_Adjectives.empty() || words_.m_Names.empty()) return std::nullopt;
  const std::optional<std::uint64_t> adjective = sources_.draw(words_.m_Adjectives.size());
  if (!adjective) return std::nullopt;
  const std::optional<std::uint64_t> name = sources_.draw(words_.m_Names.size());
  if (!name) return std::nullopt;
  // Drawn even if the number is dropped later, which keeps the order of draws fixed: adjective,
  // name, number, selector, the optional drop, seed.
  const std::optional<std::uint64_t> number = sources_.draw(kNumberRange);
  if (!number) return std::nullopt;
  const std::optional<std::uint64_t> selector = sources_.draw(kSelectorRange);
  if (!selector) return std::nullopt;
  // A source answering outside its range would index past a table.
  if (*adjective >= words_.m_Adjectives.size() || *name >= words_.m_Names.size() || *number >= kNumberRange ||
      *selector >= kSelectorRange)
    return std::nullopt;

  std::string adjectivePart;
  if (*selector != 0) adjectivePart = GameUtils::FirstCharToUpper(words_.m_Adjectives[*adjective]);
  std::string namePart = words_.m_Names[*name];
  std::string numberPart = std::to_string(*number);
  // Selector 0 always keeps the number. Otherwise one drop value in three keeps it, so its share
  // is 1/10 + 9/10 * 1/3 = 4/10.
  if (*selector != 0) {
    const std::optional<std::uint64_t> drop = sources_.draw(kNumberDropRange);
    if (!drop || *drop >= kNumberDropRange) return std::nullopt;
    if (*drop > 0) numberPart.clear();
  }

  const std::size_t total = adjectivePart.size() + namePart.size() + numberPart.size();
  if (total > kMaxLength) {
    const std::size_t excess = total - kMaxLength;
    // Only the name gives way. With 6 + 11 + 1 = 18 characters the excess is 3 and the name keeps
    // 8. If the other parts alone exceed the limit, the name becomes empty and Generate rejects
    // the result for its length.
    namePart.resize(namePart.size() > excess ? namePart.size() - excess : 0);
  }

  const std::optional<std::uint64_t> seed = sources_.draw(kSeedRange);
  if (!seed) return std::nullopt;
  std::function<std::uint32_t()> keys = sources_.keys(*seed);
  std::array<Part, 3> parts{};
  parts[0].text = std::move(adjectivePart);
  parts[1].text = std::move(namePart);
  parts[2].text = std::move(numberPart);
  // Keys are taken in the order adjective, name, number, as KeySource promises. An empty part
  // takes one too, so the keys of the others do not shift.
  for (Part& part : parts) part.key = keys();
  std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.key < b.key; });

  std::string nickname;
  for (const Part& part : parts) nickname += part.text;
  return nickname;
}

}  // namespace account
