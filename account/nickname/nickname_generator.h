// `NicknameGenerator`: random nicknames for the change-nickname popup's
// draw button. A nickname joins an adjective-like word (nine times in
// ten), a given name (always) and a number below 1000 (four times in ten),
// in a random order, cut to the user-name limit of 15 characters by
// shortening the name. The draws come from the system's cryptographic
// generator; the order comes from sort keys of a small generator seeded
// from it for each attempt. Both sources can be replaced (tests).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "account/nickname/nickname_words.h"

namespace account {

class NicknameGenerator {
 public:
  static constexpr std::size_t kMaxLength = 15;
  static constexpr std::uint64_t kNumberRange = 1000;
  static constexpr std::uint64_t kSelectorRange = 10;
  static constexpr std::uint64_t kNumberDropRange = 3;

  // A uniform integer in [0, n), or none when the source fails.
  using UniformDraw = std::function<std::optional<std::uint64_t>(std::uint64_t n)>;
  // The sort keys of one attempt: a generator seeded with `seed` whose
  // successive calls give the non-negative keys of the adjective, the name
  // and the number.
  using KeySource = std::function<std::function<std::uint32_t()>(std::uint64_t seed)>;

  struct Sources {
    UniformDraw draw;
    KeySource keys;
  };

  // The system's cryptographic generator (unbiased) and a linear
  // congruential key generator.
  static Sources DefaultSources();

  // A nickname from the tables of the current engine's assets (read once
  // and kept) and the default sources; empty, with an error line, when the
  // tables or the random source are not available.
  static std::string GenerateNickname();

  NicknameGenerator(NicknameWords words, Sources sources);

  // A new nickname of 1 to 15 characters; empty when a draw fails (an error
  // line says why).
  std::string Generate() const;

  const NicknameWords& Words() const { return words_; }

 private:
  // One attempt; none when a draw failed.
  std::optional<std::string> Attempt() const;

  NicknameWords words_;
  Sources sources_;
};

}  // namespace account
