// The two word tables of the random nicknames, in their stored order (an
// entry that appears twice is drawn twice as often): read from the
// "NicknameWords" record of the assets ("assets/account/nickname_words.json",
// {"adjectives": [...], "names": [...]}).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

namespace account {

struct NicknameWords {
  std::vector<std::string> m_Adjectives;
  std::vector<std::string> m_Names;
};

inline constexpr const char* kNicknameWordsAddress = "NicknameWords";

// The tables of a record's data; none, with the reason in `error`, when a
// list is missing, empty or holds anything but non-empty texts.
std::optional<NicknameWords> ReadNicknameWords(const nlohmann::json& data, std::string& error);

// The tables of the engine's asset catalogue; none (the reason in `error`)
// when the catalogue has no readable record.
std::optional<NicknameWords> LoadNicknameWords(engine::Engine& engine, std::string& error);

}  // namespace account
